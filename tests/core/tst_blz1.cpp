// The main window as a pupil meets it: the menu, the topics with their six
// drill buttons, the standard colours and the end.
#include "support/windowtest.h"

#include "core/tablefile.h"

#include <QMenuBar>

using namespace ATOOMCST;

namespace {
// Widths of the ten columns of the colour tables this test writes: eight 10-wide colour entries, a
// 20-wide ninth column for a name such as "standaard", and a 10-wide tenth.
const QList<int> kColourWidths = {10, 10, 10, 10, 10, 10, 10, 10, 20, 10};
}

// Drives the blz1 main window through the wt helpers; each test slot opens its own wt::Session
// before it shows a window.
class Blz1Test : public QObject {
    Q_OBJECT

private slots:
    // Before any topic is chosen, the menu is black (backColour 0) and CurrentTopic is 0. All six
    // drill buttons and their lines are hidden, and so are Label1 and Image1, while Label2 shows.
    void startsBlackWithMenuAndCreditOnly()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("blz1"));
        QCOMPARE(menu->caption(), QStringLiteral("Menu"));
        QCOMPARE(menu->backColour(), 0);
        QCOMPARE(CurrentTopic, 0);
        for (int i = 0; i <= 5; ++i) {
            QVERIFY(!wt::Visible(menu, QStringLiteral("Command1(%1)").arg(i)));
            QVERIFY(!wt::Visible(menu, QStringLiteral("Line1(%1)").arg(i)));
        }
        QVERIFY(!wt::Visible(menu, "Label1"));
        QVERIFY(!wt::Visible(menu, "Image1"));
        QVERIFY(wt::Visible(menu, "Label2"));
        // Label2's caption splits on '\r' into exactly three lines, and the middle one is checked.
        QCOMPARE(wt::Caption(menu, "Label2").split('\r').size(), 3);
        QCOMPARE(wt::Caption(menu, "Label2").split('\r')[1], QStringLiteral("chemie oefenen"));
        QCOMPARE(wt::Fore(menu, "Label2"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Caption(menu, "Label3"), QString(QChar(0xA4)));
        // Button captions keep their trailing padding: the first one is its text followed by 20
        // spaces, so a trimmed comparison would not match.
        QCOMPARE(wt::Caption(menu, "Command1(0)"), QStringLiteral("1. Algemene uitleg") + QString(20, ' '));
        QCOMPARE(TopicTableName[TopicAtoms], QStringLiteral("atoom"));
    }

    // Choosing a topic sets CurrentTopic (1 for "atomen", 3 for "klasseninfo") and puts the topic
    // name in Label1. It also shows Label1, Image1 and all six buttons.
    void topicsShowTheirButtonsAndLabel()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        QCOMPARE(CurrentTopic, 1);
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("ATOMEN"));
        QVERIFY(wt::Visible(menu, "Label1"));
        QVERIFY(wt::Visible(menu, "Image1"));
        for (int i = 0; i <= 5; ++i)
            QVERIFY(wt::Visible(menu, QStringLiteral("Command1(%1)").arg(i)));
        // The atoms topic leaves 94 in RowCount.
        QCOMPARE(RowCount, std::int16_t(94));
        wt::Choose(menu, "klasseninfo");
        QCOMPARE(CurrentTopic, 3);
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("KLASSEN"));
        // Switching to "klasseninfo" replaces the topic data: entry 1 of TopicColumn1 now has 3
        // characters.
        QCOMPARE(TopicColumn1[1].size(), 3);
    }

    // Every menu item is visible. The items that open another window are enabled only when that
    // window's form is registered.
    void menuItemsOfAbsentWindowsAreDisabled()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        for (forms::MenuItem* item : menu->menuItems())
            QVERIFY(item->isVisible());
        QVERIFY(menu->menuItem(u"einde")->isEnabled());
        QVERIFY(menu->menuItem(u"atomen")->isEnabled());
        QCOMPARE(menu->menuItem(u"Zelfkleuren")->isEnabled(), forms::IsRegistered(u"kleurfrm"));
        QCOMPARE(menu->menuItem(u"indexen")->isEnabled(), forms::IsRegistered(u"indexoef"));
    }

    // "standaardkleuren" can replace the main window, so the test looks it up again by name. It
    // comes back as at start-up: topic 0, buttons and Label1 hidden, and no message to the pupil.
    void standardColoursHideTheButtons()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        wt::Choose(menu, "standaardkleuren");
        menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(!wt::Visible(menu, "Command1(0)"));
        QVERIFY(!wt::Visible(menu, "Label1"));
        QVERIFY(session.messages().isEmpty());
    }

    // Under "klasseninfo" (topic 3) the six buttons open atoompt1 to atoompt6 in order, and each
    // drill becomes the active window. The topic and the menu window itself stay the same across
    // all twelve clicks.
    void eachButtonOpensAFreshDrill()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "klasseninfo");
        const char* const drills[6] = {"atoompt1", "atoompt2", "atoompt3", "atoompt4", "atoompt5", "atoompt6"};
        for (int i = 0; i <= 5; ++i) {
            wt::Click(menu, QStringLiteral("Command1(%1)").arg(i));
            forms::Form* drill = wt::Window(drills[i]);
            QVERIFY2(drill && drill->isVisible(), drills[i]);
            QCOMPARE(forms::Active(), drill);
            // The same button again gives a new window, not the old one.
            wt::Click(menu, QStringLiteral("Command1(%1)").arg(i));
            QVERIFY(wt::Window(drills[i]) && wt::Window(drills[i]) != drill);
            QCOMPARE(CurrentTopic, 3);
            QCOMPARE(wt::Window("blz1"), menu);
        }
    }

    // There are two ways to leave the buttons of "atomen" on the main window while CurrentTopic
    // moves on: open a help topic and close HELP2 again, or choose another topic from the menu.
    void leftoverButtonsBringTheMenuBackInsteadOfAWrongDrill_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("help closed") << "helpenkelsamen";
        QTest::newRow("another topic open") << "formulesklasseren";
    }
    // A drill button whose topic is gone must not open atoompt1. The main window is rebuilt
    // instead, with its buttons hidden, and CurrentTopic returns to TopicNone.
    void leftoverButtonsBringTheMenuBackInsteadOfAWrongDrill()
    {
        QFETCH(QString, after);
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // The data row's menu item name is passed to Choose as UTF-8 bytes.
        wt::Choose(menu, after.toUtf8().constData());
        if (after == QLatin1String("helpenkelsamen"))
            wt::Click(wt::Window("HELP2"), "Command1");
        // The drill buttons are still on the main window, the topic is not.
        QVERIFY(wt::Visible(menu, "Command1(0)"));
        // The topic is read once, so both comparisons use it as it stood before the click.
        const int topic = CurrentTopic;
        QVERIFY(topic != TopicAtoms && topic != TopicClasses);
        wt::Click(menu, "Command1(0)");
        QVERIFY(!wt::Window("atoompt1"));
        forms::Form* fresh = wt::Window("blz1");
        QVERIFY(fresh && fresh != menu && fresh->isVisible());
        QVERIFY(!wt::Visible(fresh, "Command1(0)"));
        QVERIFY(!wt::Visible(fresh, "Label1"));
        // The fresh menu is the start-up menu in every way.
        QCOMPARE(CurrentTopic, int(TopicNone));
    }

    // Checks the menu bar text exactly, trailing blanks included, e.g. "Verbindingen " and
    // "Formules binaire zuren  ".
    void menuBarAsDesigned()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        QStringList titles;
        for (QAction* action : menu->menuBar()->actions())
            titles << action->text();
        // "Resultaten" is the program's own, after the designed "Kleuren".
        QCOMPARE(titles, (QStringList{"Atomen", "Verbindingen ", "Formules + Benamingen", "Reacties", "Kleuren",
                                      "Resultaten", "Help", "Einde"}));
        QCOMPARE(menu->menuItem(u"formulenaarbenaming")->text(), QStringLiteral("Formule    ----> Benaming"));
        QCOMPARE(menu->menuItem(u"helpbinairezuren")->text(), QStringLiteral("Formules binaire zuren  "));
        const char* const help[] = {"helpindex", "helpenkelsamen", "helpverbindingsklassen",
                                    "helpbinairezuren", "helpternairezuren", "helpsoortenreacties"};
        // The six help items are checked, carry F1 to F6 in list order (Qt::Key_F1 + i) and sit at
        // menu indices 15 to 20.
        for (int i = 0; i < 6; ++i) {
            forms::MenuItem* item = menu->menuItem(QString::fromUtf8(help[i]));
            QVERIFY(item->isChecked());
            QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1 + i));
            QCOMPARE(item->index(), 15 + i);
        }
        // Image1 holds a 326 by 219 picture.
        QCOMPARE(menu->picture(u"Image1")->image().size(), QSize(326, 219));
    }

    // Closing the main window with its close box ends the program once wt::Settle has processed
    // the pending events.
    void closeBoxEndsTheProgram()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        menu->close();
        wt::Settle();
        QVERIFY(forms::Ended());
    }

    // A colour table that would hide the text: the run uses the standard
    // colours, the pupil hears about it once, and the table stays untouched
    // until the pupil saves colours.
    void unreadableColoursGiveWayToTheStandardOnes_data()
    {
        // rows are the records written to KLEURBES.CHE. tableThere says whether the file is
        // written at all, so "missing" and "empty" differ only in whether a table with no records
        // exists.
        QTest::addColumn<QList<QList<QByteArray>>>("rows");
        QTest::addColumn<bool>("tableThere");
        // A readable set of eight entries, used only as the base for sameText.
        const QList<QByteArray> good = {" 16777215", " 0", " 12648447", " 8388608", " 6307840", " 0", " 6307840",
                                        " 16777215"};
        QList<QByteArray> sameText = good;
        // Entry 1 gets entry 0's value, so the text foreground equals the text background.
        sameText[1] = sameText[0];
        QTest::newRow("missing") << QList<QList<QByteArray>>{} << false;
        QTest::newRow("empty") << QList<QList<QByteArray>>{} << true;
        QTest::newRow("text on its own colour") << QList<QList<QByteArray>>{sameText} << true;
    }

    // Replaces the session's standard table with a known one: entries 1 to 8, with entry 6 as 0.
    // The colours the run picks up can then be told apart from those of any other table.
    void unreadableColoursGiveWayToTheStandardOnes()
    {
        QFETCH(QList<QList<QByteArray>>, rows);
        QFETCH(bool, tableThere);
        wt::Session session;
        // The standard colours of the session's own kleursta.che.
        fixture::Table("kleurstd", kColourWidths, {{" 1", " 2", " 3", " 4", " 5", " 0", " 7", " 8", "standaard", ""}});
        // QFile::rename does not overwrite an existing target, so whatever file ResolvePath finds
        // for kleursta.che is removed first.
        QFile::remove(tablefile::ResolvePath(QStringLiteral("kleursta.che")));
        QVERIFY(QFile::rename(QStringLiteral("kleurstd.CHE"), QStringLiteral("kleursta.che")));
        // Starts from no user table; it is written again only for the rows where tableThere is
        // true.
        QFile::remove(QStringLiteral("KLEURBES.CHE"));
        if (tableThere)
            fixture::Table("KLEURBES", kColourWidths, rows);
        forms::Form* menu = wt::Show("blz1");
        // Exactly one message is shown, naming "standaardkleuren". The run's colours are those of
        // the standard table: 1, 2 and 3 for the first three entries and 8 for the last.
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages()[0].contains(QStringLiteral("standaardkleuren")));
        QCOMPARE(TextBackColour, 1);
        QCOMPARE(TextForeColour, 2);
        QCOMPARE(LabelBackColour, 3);
        QCOMPARE(OptionForeColour, 8);
        // The menu comes back afresh: once is enough.
        wt::Choose(menu, "standaardkleuren");
        wt::Show("blz1");
        QCOMPARE(session.messages().size(), 1);
        // "Standaardkleuren" saved them, as the message says it would.
        QCOMPARE(fixture::Read("KLEURBES.CHE"), fixture::Read("kleursta.che"));
    }

    // This table has all entries 5 (entry 6 aside), so its text foreground equals its background.
    // The pupil gets one message, after which the scheme in use counts as readable.
    void unreadableColoursAreNotWrittenBack()
    {
        wt::Session session;
        fixture::Table("KLEURBES", kColourWidths, {{" 5", " 5", " 5", " 5", " 5", " 0", " 5", " 5"}});
        const QByteArray before = fixture::Read("KLEURBES.CHE");
        forms::Form* menu = wt::Show("blz1");
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(ColourSchemeReadable());
        // Drills come and go under the standard colours; the table is as it was.
        wt::Choose(menu, "atomen");
        wt::Click(menu, "Command1(0)");
        // A drill's Label2 takes the label background now in use, which differs from the label
        // foreground.
        QCOMPARE(wt::Back(wt::Window("atoompt1"), "Label2"), LabelBackColour);
        QVERIFY(LabelBackColour != LabelForeColour);
        wt::Click(wt::Window("atoompt1"), "Command1");
        QCOMPARE(fixture::Read("KLEURBES.CHE"), before);
        QCOMPARE(session.messages().size(), 1);
    }

    // "einde" from the menu ends the program with no form left loaded.
    void eindeEndsTheProgram()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "einde");
        QVERIFY(forms::Ended());
        QVERIFY(forms::Loaded().isEmpty());
    }
};

QTEST_MAIN(Blz1Test)
#include "tst_blz1.moc"
