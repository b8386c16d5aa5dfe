// "Eerst mijn fouten oefenen": with the item checked, a drill asks first the
// questions the pupil answered wrong the last time they were asked, the
// most recent first, then the rest in the order the shuffle gave; without
// it, the order is the shuffle's, draw for draw.
#include "naming/namingrows.h"
#include "support/resultsdb.h"
#include "support/windowtest.h"

#include <QMenu>
#include <QMenuBar>

using namespace ATOOMCST;

namespace {

// Eight substances; the tests refer to them by their formulas.
const QList<const char*> kRows = {naming::kSalt,          naming::kSulphuricAcid, naming::kLime,
                                  naming::kRust,          naming::kNitrogen,      naming::kSulphurDioxide,
                                  naming::kPotassiumNitrate, naming::kCopper};

int RowOf(const QString& formula)
{
    for (int r = 1; r <= RowCount; ++r) {
        if (results::QuestionOf(u"enkelsam", TopicSimpleCompound, r).text == formula)
            return r;
    }
    return -1;
}

// The pupil's earlier work in the drill: Fe2O3 wrong long ago, N2 wrong and
// then right in a later session (no longer a mistake), SO2 wrong last,
// NaCl wrong at the first answer and right at the second (a mistake).
void EarlierSessions()
{
    CurrentTopic = TopicSimpleCompound;
    LoadFormulaTable();
    resultsdb::UseClock(QDateTime(QDate(2026, 2, 2), QTime(10, 0), Qt::UTC));
    resultsdb::RecordSession("enkelsam", TopicSimpleCompound,
                             {{RowOf("Fe2O3"), false}, {RowOf("N2"), false}, {RowOf("Cu"), true}});
    resultsdb::Clock() = resultsdb::Clock().addDays(1);
    resultsdb::RecordSession("enkelsam", TopicSimpleCompound,
                             {{RowOf("N2"), true}, {RowOf("NaCl"), false}, {RowOf("NaCl"), true}, {RowOf("SO2"), false}});
    results::testing::SetClock(nullptr);
    // Another drill's mistakes are not this drill's.
    resultsdb::RecordSession("formbena", TopicFormulaToName, {{RowOf("KNO3"), false}});
}

// The order the menu's drill gets when the pupil presses "Start oefening",
// from the program's first shuffle on.
QList<int> OrderAtStart()
{
    ATOOMCST::testing::RestartRandomSequence();
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "enkelvoudigsamengesteld");
    forms::Form* drill = wt::Window("enkelsam");
    wt::Click(drill, "Command1");
    QList<int> order;
    for (int i = 1; i <= RowCount; ++i)
        order << QuestionOrder[i];
    wt::Click(drill, "Command4");
    return order;
}

// The shuffle alone, as it stands without any results.
QList<int> ShuffledOnly()
{
    ATOOMCST::testing::RestartRandomSequence();
    RowCount = std::int16_t(kRows.size());
    ShuffleQuestions();
    QList<int> order;
    for (int i = 1; i <= RowCount; ++i)
        order << QuestionOrder[i];
    return order;
}

QList<int> Rows(const QStringList& formulas)
{
    QList<int> rows;
    for (const QString& f : formulas)
        rows << RowOf(f);
    return rows;
}

void ToggleInTheMenu()
{
    wt::Choose(wt::Show("blz1"), "eerstmijnfouten");
}

}  // namespace

class MistakesFirstTest : public QObject {
    Q_OBJECT

private slots:
    void uncheckedTheOrderIsTheShuffles()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules(kRows);
        EarlierSessions();
        const QList<int> shuffled = ShuffledOnly();
        const float nextDraw = Rnd();
        QCOMPARE(OrderAtStart(), shuffled);
        QCOMPARE(Rnd(), nextDraw);
        QVERIFY(!results::MistakesFirst());
    }

    void checkedTheMistakesComeFirstMostRecentFirst()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules(kRows);
        EarlierSessions();
        const QList<int> shuffled = ShuffledOnly();
        const float nextDraw = Rnd();
        ToggleInTheMenu();
        QVERIFY(results::MistakesFirst());

        QList<int> expected = Rows({"SO2", "NaCl", "Fe2O3"});
        for (int row : shuffled) {
            if (!expected.contains(row))
                expected << row;
        }
        QCOMPARE(OrderAtStart(), expected);
        // The same draws were made: later shuffles are as they would be.
        QCOMPARE(Rnd(), nextDraw);
        // The question shown first is the latest mistake.
        QCOMPARE(results::QuestionOf(u"enkelsam", TopicSimpleCompound, QuestionOrder[1]).text, QStringLiteral("SO2"));
    }

    // The mistakes are questions, not rows: a teacher who sorts the table
    // differently changes nothing.
    void mistakesFollowTheQuestionsNotTheRows()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules(kRows);
        EarlierSessions();
        QList<const char*> reversed(kRows.rbegin(), kRows.rend());
        naming::WriteFormules(reversed);
        ToggleInTheMenu();
        const QList<int> order = OrderAtStart();
        QCOMPARE(order.mid(0, 3), Rows({"SO2", "NaCl", "Fe2O3"}));
    }

    // Checked and unchecked again: the shuffle's order once more. The
    // setting is the pupil's: it is still there in a later run.
    void theSettingIsRemembered()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules(kRows);
        EarlierSessions();
        ToggleInTheMenu();
        forms::Form* menu = wt::Show("blz1");
        QVERIFY(menu->menuItem(u"eerstmijnfouten")->isChecked());

        results::testing::Reset();   // a later run of the program
        forms::ResetForTests();
        menu = wt::Show("blz1");
        QVERIFY(!results::MistakesFirstIfKnown().has_value());
        QVERIFY(!menu->menuItem(u"eerstmijnfouten")->isChecked());
        auto* resultsMenu = menu->menuBar()->findChild<QMenu*>(QStringLiteral("menuresultaten"));
        QVERIFY(resultsMenu);
        emit resultsMenu->aboutToShow();
        QVERIFY(menu->menuItem(u"eerstmijnfouten")->isChecked());

        ToggleInTheMenu();
        QVERIFY(!menu->menuItem(u"eerstmijnfouten")->isChecked());
        results::testing::Reset();
        QVERIFY(!results::MistakesFirst());
        QCOMPARE(OrderAtStart(), ShuffledOnly());
    }

    // The periodic table asks its order from the first place: the latest
    // mistake stands there.
    void thePeriodicTableAsksTheLatestMistakeFirst()
    {
        wt::Session session(wt::Session::NoTables);
        resultsdb::UseClock(QDateTime(QDate(2026, 2, 2), QTime(10, 0), Qt::UTC));
        // Fe is cell 25, Na cell 10, Cl cell 16 (rows one more).
        resultsdb::RecordSession("OTUITPS", TopicOxidationTable, {{26, false}, {11, true}, {17, false}});
        results::testing::SetClock(nullptr);
        ToggleInTheMenu();
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "otzoekenoptabel");
        forms::Form* drill = wt::Window("OTUITPS");
        wt::Click(drill, "Command1");
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Caption(drill, "Label7(0)"), QStringLiteral("Cl"));
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Caption(drill, "Label7(0)"), QStringLiteral("Fe"));
    }

    // A pupil without a results file gets none by starting a drill.
    void noFileNoMistakes()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules(kRows);
        QCOMPARE(OrderAtStart(), ShuffledOnly());
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
    }
};

QTEST_MAIN(MistakesFirstTest)
#include "tst_mistakesfirst.moc"
