// The pupil's results window, reached from the menu "Resultaten": with no
// results yet, and with a few sessions of three drills; the chart of the
// chosen drill and its words for a screen reader; the way back; wiping the
// results. And what starting the program leaves alone: the results file and
// Qt Charts.
#include "support/resultsdb.h"
#include "support/windowtest.h"

#include <QAccessible>
#include <QFileInfo>
#include <QMenuBar>
#include <ctime>

using namespace ATOOMCST;

namespace {

bool Mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

forms::Form* OpenResults()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "mijnresultaten");
    return wt::Window("resultaten");
}

QStringList ListLines(forms::Form* form, const char* name)
{
    forms::ListBox* list = form->list(QString::fromLatin1(name));
    QStringList lines;
    for (int i = 0; i < list->listCount(); ++i)
        lines << list->list(i);
    return lines;
}

QString Line(const QString& title, int sessions, int questions, const QString& share)
{
    return QStringLiteral("%1  %2  %3  %4").arg(title.leftJustified(37)).arg(sessions, 7).arg(questions, 6).arg(share, 20);
}

}  // namespace

class ResultatenTest : public QObject {
    Q_OBJECT

private slots:
    // The times of the fixture read the same wherever the test runs.
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }

    // First of all, before any chart was drawn in this process.
    void startingLeavesResultsAndChartsAlone()
    {
        wt::Session session;
        QVERIFY(!Mapped("libQt6Charts"));
        forms::Form* menu = wt::Show("blz1");
        QVERIFY(menu);
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
        QVERIFY(!QSqlDatabase::connectionNames().contains(QStringLiteral("vonkraam-resultaten")));
        QVERIFY(!Mapped("libQt6Charts"));
        resultsdb::RecordSomeSessions();
        forms::Form* form = OpenResults();
        QVERIFY(form && form->isVisible());
        QVERIFY(Mapped("libQt6Charts"));
    }

    // The menu "Resultaten" (its place on the bar is the main menu's test).
    void theMenuResultaten()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        QCOMPARE(menu->menuItem(u"mijnresultaten")->text(), QStringLiteral("Mijn resultaten"));
        QCOMPARE(menu->menuItem(u"eerstmijnfouten")->text(), QStringLiteral("Eerst mijn fouten oefenen"));
        QVERIFY(menu->menuItem(u"eerstmijnfouten")->isCheckable());
        QVERIFY(!menu->menuItem(u"eerstmijnfouten")->isChecked());
        QCOMPARE(menu->menuItem(u"resultatenwissen")->text(), QStringLiteral("Mijn resultaten wissen"));
        for (const char* item : {"mijnresultaten", "eerstmijnfouten", "resultatenwissen"})
            QVERIFY(menu->menuItem(QString::fromLatin1(item))->shortcut().isEmpty());
    }

    void withoutResultsItSaysSo()
    {
        wt::Session session;
        forms::Form* form = OpenResults();
        QVERIFY(form && form->isVisible());
        QVERIFY(!wt::Window("blz1")->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Mijn resultaten"));
        QCOMPARE(wt::Caption(form, "Label5"), QStringLiteral("Je hebt nog geen oefeningen gemaakt."));
        QVERIFY(wt::Visible(form, "Label5"));
        for (const char* name : {"List1", "Image1", "Text1", "Label2", "Label3", "Label4"})
            QVERIFY2(!wt::Visible(form, name), name);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        QCOMPARE(form->backColour(), WindowBackColour);
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("resultaten"));
        QVERIFY(wt::Window("blz1")->isVisible());
        // Looking makes no file.
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
    }

    void aFewSessions()
    {
        wt::Session session;
        resultsdb::RecordSomeSessions();
        forms::Form* form = OpenResults();
        QCOMPARE(wt::Caption(form, "Label2"),
                 QStringLiteral("Oefening                               Sessies  Vragen  Goed bij 1e antwoord"));
        // Per drill in the order of the menu; enkelsam asks one substance
        // twice a session, its first answer counting once.
        QCOMPARE(ListLines(form, "List1"),
                 (QStringList{Line("Atomen: ja / neen vragen", 4, 12, "50 %"),
                              Line("Enkelvoudige of samengestelde stoffen", 4, 16, "63 %"),
                              Line("Indexen / indices", 4, 32, "69 %")}));
        // The drill practised last is chosen: the statements.
        QCOMPARE(form->list(u"List1")->listIndex(), 0);
        QCOMPARE(wt::Caption(form, "Label3"),
                 QStringLiteral("Atomen: ja / neen vragen\rgoed bij het eerste antwoord, per sessie"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("List1"));

        // The indices, chosen with the keys (the arrows move, Space
        // chooses): the pupil got better each time.
        wt::Key(form, Qt::Key_Down);
        wt::Key(form, Qt::Key_Down);
        QCOMPARE(form->list(u"List1")->listIndex(), 0);
        wt::Key(form, Qt::Key_Space);
        QCOMPARE(form->list(u"List1")->listIndex(), 2);
        forms::Picture* chart = form->picture(u"Image1");
        QVERIFY(chart->visible());
        const QImage image = chart->image();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart->QWidget::size() * image.devicePixelRatio());
        QCOMPARE(chart->accessibleName(), QStringLiteral("Grafiek: Indexen / indices"));
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("Indexen / indices: goed bij het eerste antwoord, per sessie.  4 sessies, van 2 maart "
                                "2026 tot 8 maart 2026: 50 %, 63 %, 75 %, 88 %.  Hoogste 88 %, laagste 50 %."));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Description), chart->accessibleDescription());

        // The pairs most often wrong, with when.
        QCOMPARE(wt::Caption(form, "Text1").split(QStringLiteral("\r\n")),
                 (QStringList{"8 = octo", "  4 keer fout, laatst 8/3/2026 om 09:08",
                              "7 = hepta", "  3 keer fout, laatst 6/3/2026 om 09:07",
                              "6 = hexa", "  2 keer fout, laatst 4/3/2026 om 09:06",
                              "5 = penta", "  1 keer fout, laatst 2/3/2026 om 09:05"}));

        wt::Key(form, Qt::Key_Escape);
        QVERIFY(!wt::Window("resultaten"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // Only the pupil's own results are shown and wiped, after he said so.
    void wipingAsksFirstAndTakesOnlyThePupilsOwn()
    {
        wt::Session session;
        results::testing::SetPupil(QStringLiteral("broer"));
        resultsdb::RecordSomeSessions();
        results::testing::SetPupil(QString());
        const QString pupil = results::Pupil();
        resultsdb::RecordSession("indexoef", TopicIndices, {{1, true}, {2, false}});
        const int brother = resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE pupil = 'broer'"));
        QVERIFY(brother > 0);

        forms::Form* form = OpenResults();
        QCOMPARE(ListLines(form, "List1"), (QStringList{Line("Indexen / indices", 1, 2, "50 %")}));
        wt::Click(form, "Command1");

        // The session's pupil says no.
        forms::Form* menu = wt::Window("blz1");
        wt::Choose(menu, "resultatenwissen");
        QCOMPARE(session.questions().size(), 1);
        QVERIFY(session.questions().first().startsWith(QStringLiteral("Wil je al je resultaten wissen?")));
        QCOMPARE(resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE pupil = '%1'").arg(pupil)), 2);
        QVERIFY(session.messages().isEmpty());

        forms::SetQuestionHook([](const QString&) { return true; });
        wt::Choose(menu, "resultatenwissen");
        QCOMPARE(session.messages(), QStringList{QStringLiteral("Je resultaten zijn gewist.")});
        QCOMPARE(resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE pupil = '%1'").arg(pupil)), 0);
        QCOMPARE(resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM sessions WHERE pupil = '%1'").arg(pupil)), 0);
        QCOMPARE(resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE pupil = 'broer'")), brother);
        form = OpenResults();
        QCOMPARE(wt::Caption(form, "Label5"), QStringLiteral("Je hebt nog geen oefeningen gemaakt."));
    }

    // A results file that cannot be read: the window says why.
    void anUnreadableFileIsNamed()
    {
        wt::Session session;
        resultsdb::RecordSomeSessions();
        results::testing::Reset();
        resultsdb::MakeItALaterVersion();
        forms::Form* form = OpenResults();
        QCOMPARE(wt::Caption(form, "Label5"), QStringLiteral("Je resultaten kunnen niet gelezen worden."));
        QVERIFY(wt::Visible(form, "Label6"));
        QVERIFY(wt::Caption(form, "Label6").contains(QStringLiteral("nieuwere versie van Vonkraam")));
    }
};

QTEST_MAIN(ResultatenTest)
#include "tst_resultaten.moc"
