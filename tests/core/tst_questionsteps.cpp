// "Volgende vraag" and "Vorige vraag" of every drill that steps through its
// questions with them, on the smallest table that has a next question: two
// rows. Whichever way the pupil goes, a way to the other question stays on
// the screen.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

struct Drill {
    const char* window;
    const char* topicItem;   // the menu item that opens it
    int drillButton;         // for the atom drills: the button of the main window
    const char* table;
    const char* start;
    const char* next;
    const char* previous;
};

const Drill kDrills[] = {
    {"benaform", "Benamingnaarformule", -1, "FORMULES", "Command1", "Command4", "Command3"},
    {"formbena", "formulenaarbenaming", -1, "FORMULES", "Command1", "Command4", "Command3"},
    {"enkelsam", "enkelvoudigsamengesteld", -1, "FORMULES", "Command1", "Command2", "Command3"},
    {"forbijkl", "formulesklasseren", -1, "FORMULES", "Command1", "Command4", "Command3"},
    {"forbijkl", "benamingenklasseren", -1, "FORMULES", "Command1", "Command4", "Command3"},
    {"otuitfor", "otvanéénatoom", -1, "FORMULOT", "Command1", "Command3", "Command4"},
    {"formutik", "formulesschrijven", -1, "FORMULOT", "Command1", "Command3", "Command4"},
    {"atoompt4", "atomen", 3, "atoomjn", "Command1", "Command2", "Command3"},
    {"atoompt5", "atomen", 4, "atoommak", "Command1", "Command2", "Command3"},
    {"atoompt4", "klasseninfo", 3, "klasjn", "Command1", "Command2", "Command3"},
    {"atoompt5", "klasseninfo", 4, "klasmak", "Command1", "Command2", "Command3"},
};

forms::Form* Open(const Drill& drill)
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, drill.topicItem);
    if (drill.drillButton >= 0)
        wt::Click(menu, QStringLiteral("Command1(%1)").arg(drill.drillButton));
    return wt::Window(drill.window);
}

}  // namespace

class QuestionStepsTest : public QObject {
    Q_OBJECT

private slots:
    void aWayToTheOtherQuestionStaysOpen_data()
    {
        QTest::addColumn<int>("drill");
        for (int i = 0; i < int(std::size(kDrills)); ++i)
            QTest::addRow("%s from %s", kDrills[i].window, kDrills[i].topicItem) << i;
    }

    void aWayToTheOtherQuestionStaysOpen()
    {
        QFETCH(int, drill);
        const Drill& d = kDrills[drill];
        wt::Session session;
        QVERIFY(fixture::FirstRowsBuiltWithTheTool(QString::fromUtf8(d.table), 2));
        forms::Form* form = Open(d);
        QVERIFY(form);
        wt::Click(form, d.start);
        QCOMPARE(QuestionCount, 2);
        QCOMPARE(QuestionIndex, 1);
        const int beeps = wt::Beeps();
        for (int round = 0; round < 2; ++round) {
            wt::Click(form, d.next);
            QCOMPARE(QuestionIndex, 2);
            QVERIFY2(wt::Visible(form, d.previous), "no way back from the last question");
            wt::Click(form, d.previous);
            QCOMPARE(QuestionIndex, 1);
            QVERIFY2(wt::Visible(form, d.next), "no way forward from the first question");
        }
        // Never past either end, so never a beep.
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(QuestionStepsTest)
#include "tst_questionsteps.moc"
