// The two acid help windows: the binary acids and the grid of oxo acids,
// opened by F4 and F5 or by a drill, and the way back from them.
#include "info/helpfixture.h"

#include <QPointer>

using namespace ATOOMCST;

namespace {

// Gives the size of each window's Label1 control array: HELP4 has members 0 to 7, and HELP5 has
// members 0 to 32, which is four headers followed by seven rows of four cells indexed 4r + c, so
// the largest is 4·7 + 4 = 32.
int LabelCount(const QString& window) { return window == QLatin1String("HELP4") ? 8 : 33; }
// The header labels, in the text-box colours.
bool IsHeader(const QString& window, int i) { return window == QLatin1String("HELP4") ? i == 1 : i >= 1 && i <= 4; }

}  // namespace

// Checks the two acid help windows as a pupil meets them: opened by function key or menu item,
// laid out as bordered cells with fixed texts, and closed back to either a fresh main window or
// the drill that called them.
class AcidHelpTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before every other slot, so the three drill forms are in place before
    // any drill row below tries to open one.
    void initTestCase()
    {
        standin::Ensure("forbijkl");
        standin::Ensure("benaform");
        standin::Ensure("formbena");
    }

    void functionKeyOpensTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("caption");
        // Each row pairs a key with the window it must open, the topic number that CurrentTopic
        // must then hold, and the window caption.
        QTest::newRow("F4") << int(Qt::Key_F4) << "HELP4" << 18 << "Formules en benamingen van binaire zuren";
        QTest::newRow("F5") << int(Qt::Key_F5) << "HELP5" << 19 << "Formules en benamingen van ternaire zuren";
    }

    void functionKeyOpensTheWindow()
    {
        QFETCH(int, key);
        QFETCH(QString, window);
        QFETCH(int, topic);
        QFETCH(QString, caption);
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        // The key goes to the main window, not to a drill, so this checks only the path from the
        // menu.
        wt::Key(menu, Qt::Key(key));
        forms::Form* help = wt::Window(qPrintable(window));
        QVERIFY(help && help->isVisible());
        QCOMPARE(forms::Active(), help);
        QCOMPARE(CurrentTopic, topic);
        QCOMPARE(help->caption(), caption);
        QCOMPARE(wt::Caption(help, "Label1(0)"), QStringLiteral("STUDEER DEZE ZUREN (benamingen + formules)"));
        QCOMPARE(wt::Caption(help, "Command1"), QStringLiteral("Help verlaten"));
    }

    void everyLabelHasABorderAndTheHeadersTheTextColours_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::newRow("binary") << "helpbinairezuren" << "HELP4";
        QTest::newRow("ternary") << "helpternairezuren" << "HELP5";
    }

    void everyLabelHasABorderAndTheHeadersTheTextColours()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        wt::Session session;
        // The colours are written before the menu is shown, so the help window should pick them
        // up; header cells are checked against the text constants and every other cell against the
        // label constants.
        colours::WriteDistinct();
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, qPrintable(menuItem));
        forms::Form* help = wt::Window(qPrintable(window));
        QVERIFY(help);
        QCOMPARE(help->backColour(), colours::kWindowBack);
        // For HELP5 this walks Label1(0) to Label1(32), headers included; every cell must have a
        // border and centred text.
        for (int i = 0; i < LabelCount(window); ++i) {
            forms::Label* cell = help->label(u"Label1", i);
            QVERIFY2(cell, qPrintable(QString::number(i)));
            QVERIFY2(cell->border(), qPrintable(QString::number(i)));
            QCOMPARE(cell->alignment(), Qt::AlignHCenter);
            QCOMPARE(cell->backColour(), IsHeader(window, i) ? colours::kTextBack : colours::kLabelBack);
            QCOMPARE(cell->foreColour(), IsHeader(window, i) ? colours::kTextFore : colours::kLabelFore);
        }
        // The member just past the end must not exist, so the count in LabelCount is exact rather
        // than a lower bound.
        QVERIFY(!help->label(u"Label1", LabelCount(window)));
        QCOMPARE(help->line(u"Line1")->borderColour(), forms::Rgb(255, 0, 0));
        QCOMPARE(help->shape(u"Shape2")->borderColour(), forms::Rgb(255, 0, 0));
        QCOMPARE(help->shape(u"Shape2")->borderWidth(), 4);
        // HELP4 has a single Shape1, looked up without an index, while HELP5 has a Shape1 array
        // with members 0 to 3; all of them must be rounded and blue.
        const int frames = window == QLatin1String("HELP4") ? 1 : 4;
        for (int i = 0; i < frames; ++i) {
            forms::Shape* frame = frames == 1 ? help->shape(u"Shape1") : help->shape(u"Shape1", i);
            QVERIFY(frame && frame->rounded());
            QCOMPARE(frame->borderColour(), forms::Rgb(0, 0, 255));
        }
    }

    void binaryAcidsEndInIde()
    {
        wt::Session session;
        wt::Choose(wt::Show("blz1"), "helpbinairezuren");
        forms::Form* help = wt::Window("HELP4");
        QCOMPARE(wt::Caption(help, "Label1(1)"), QStringLiteral("Eindigen altijd op\r...IDE"));
        QCOMPARE(wt::Caption(help, "Label1(3)"), QStringLiteral("H Cl\rWaterstofchloride\rZoutzuur"));
        QCOMPARE(wt::Caption(help, "Label1(6)"), QStringLiteral("H2 S\rDiwaterstofsulfide\r(Rotte eiergeur)"));
        // The last cell only looks empty.
        QCOMPARE(wt::Caption(help, "Label1(7)"), QString(4, ' ') + '\r' + QString(16, ' '));
        // section('\r', 1, 1) takes the second line of a caption, which holds the name. Label1(1)
        // is the header and Label1(7) holds only blanks, so only cells 2 to 6 are checked for the
        // ending.
        for (int i = 2; i <= 6; ++i)
            QVERIFY(wt::Caption(help, QStringLiteral("Label1(%1)").arg(i)).section('\r', 1, 1).endsWith("ide"));
    }

    void ternaryGridKeepsItsTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // The texts are compared exactly as shown, including the zero typed for the letter O in
        // "P02" and "P04", the trailing blank after the chlorate name, and the cells that stay
        // empty.
        QTest::newRow("hypophosphite, written with a zero") << 2 << 1 << "H3 P02\rTriwaterstofhypofosfiet";
        QTest::newRow("phosphate, written with a zero") << 2 << 3 << "H3 P04\rTriwaterstoffosfaat\rFosforzuur";
        QTest::newRow("chlorate, with its trailing blank") << 5 << 3 << "H ClO3\rWaterstofchloraat \rChloorzuur";
        QTest::newRow("perchlorate") << 5 << 4 << "H ClO4\rWaterstofperchloraat\r(Perchloorzuur)";
        QTest::newRow("sulfite") << 1 << 2 << "H2 SO3\rDiwaterstofsulfiet\r(Zwaveligzuur)";
        QTest::newRow("silicate") << 7 << 3 << "H2 SiO3\rDiwaterstofsilicaat\rKiezelzuur";
        QTest::newRow("empty first cell") << 1 << 1 << "";
        QTest::newRow("empty bromite") << 6 << 2 << "";
        QTest::newRow("empty last cell") << 7 << 4 << "";
    }

    void ternaryGridKeepsItsTexts()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        wt::Session session;
        wt::Choose(wt::Show("blz1"), "helpternairezuren");
        forms::Form* help = wt::Window("HELP5");
        // Row r, column c of the grid is Label1(4r + c), under the header of its column.
        forms::Label* cell = help->label(u"Label1", 4 * row + column);
        QVERIFY(cell);
        QCOMPARE(cell->caption(), text);
        forms::Label* header = help->label(u"Label1", column);
        // The cell's horizontal span must lie inside the span of its column header, and the cell
        // must sit lower. For example, row 5, column 3 is Label1(23), which sits under Label1(3).
        QVERIFY(cell->left() >= header->left() && cell->left() + cell->width() <= header->left() + header->width());
        QVERIFY(cell->top() > header->top());
    }

    void ternaryColumnsFollowTheirEndings()
    {
        wt::Session session;
        wt::Choose(wt::Show("blz1"), "helpternairezuren");
        forms::Form* help = wt::Window("HELP5");
        // The table entries are indexed by c − 1. An empty prefix is contained in every name, so
        // in columns 2 and 3 only the ending is actually checked.
        const char* const endings[4] = {"iet", "iet", "aat", "aat"};
        const char* const prefixes[4] = {"hypo", "", "", "per"};
        for (int c = 1; c <= 4; ++c) {
            const QString header = wt::Caption(help, QStringLiteral("Label1(%1)").arg(c));
            QVERIFY(header.endsWith(QString::fromLatin1(endings[c - 1]).toUpper()));
            for (int r = 1; r <= 7; ++r) {
                const QString name = wt::Caption(help, QStringLiteral("Label1(%1)").arg(4 * r + c)).section('\r', 1, 1);
                // Empty cells, such as row 1 column 1 or row 6 column 2, have no name line and are
                // skipped.
                if (name.isEmpty())
                    continue;
                // trimmed() is needed for the chlorate cell, whose name ends in a blank.
                QVERIFY2(name.trimmed().endsWith(QLatin1String(endings[c - 1])), qPrintable(name));
                QVERIFY2(name.contains(QLatin1String(prefixes[c - 1])), qPrintable(name));
            }
        }
    }

    void fromTheMenuTheMainWindowComesBackFresh_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("binary, Help verlaten") << "helpbinairezuren" << "HELP4" << false;
        QTest::newRow("binary, close box") << "helpbinairezuren" << "HELP4" << true;
        QTest::newRow("ternary, Help verlaten") << "helpternairezuren" << "HELP5" << false;
        QTest::newRow("ternary, close box") << "helpternairezuren" << "HELP5" << true;
    }

    void fromTheMenuTheMainWindowComesBackFresh()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(bool, closeBox);
        wt::Session session;
        QPointer<forms::Form> menu = wt::Show("blz1");
        // "atomen" is chosen first so that the main window shows its drill buttons; the fresh
        // window must not show any of Command1(0) to Command1(5).
        wt::Choose(menu, "atomen");
        wt::Choose(menu, qPrintable(menuItem));
        forms::Form* help = wt::Window(qPrintable(window));
        QVERIFY(help);
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        // The checks below expect the help window to be gone and the replacement main window to be
        // in place once wt::Settle returns.
        wt::Settle();
        QVERIFY(!wt::Window(qPrintable(window)));
        QCOMPARE(CurrentTopic, 0);
        // Unloaded and shown again: a new main window in its start-up look.
        QVERIFY(menu.isNull());
        forms::Form* fresh = wt::Window("blz1");
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(forms::Active(), fresh);
        for (int i = 0; i <= 5; ++i)
            QVERIFY(!wt::Visible(fresh, QStringLiteral("Command1(%1)").arg(i)));
        QVERIFY(!wt::Visible(fresh, "Label1"));
        QVERIFY(!wt::Visible(fresh, "Image1"));
    }

    void fromADrillTheDrillComesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("closeBox");
        for (const char* window : {"HELP4", "HELP5"}) {
            // addRow fills %s with the window name. Topics 5 and 6 share the forbijkl form, while
            // 8 and 9 use their own forms, and only one row per window goes through the close box.
            QTest::addRow("%s, classify formulas", window) << window << "formulesklasseren" << "forbijkl" << 5 << false;
            QTest::addRow("%s, classify names", window) << window << "benamingenklasseren" << "forbijkl" << 6 << false;
            QTest::addRow("%s, name to formula", window) << window << "Benamingnaarformule" << "benaform" << 8 << false;
            QTest::addRow("%s, formula to name", window) << window << "formulenaarbenaming" << "formbena" << 9 << false;
            QTest::addRow("%s, formula to name, close box", window)
                << window << "formulenaarbenaming" << "formbena" << 9 << true;
        }
    }

    void fromADrillTheDrillComesBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, menuItem);
        QFETCH(QString, drill);
        QFETCH(int, topic);
        QFETCH(bool, closeBox);
        wt::Session session;
        QPointer<forms::Form> menu = wt::Show("blz1");
        // The drill's question caption is kept so that it can be compared after the help window
        // closes, which shows that the drill was not reloaded.
        QPointer<forms::Form> exercise = standin::Open(menu, qPrintable(menuItem), qPrintable(drill));
        QVERIFY(exercise);
        const QString question = wt::Caption(exercise, "Label1");
        // This time the help window is shown directly with wt::Show after the drill hides itself,
        // instead of being opened by key or menu item.
        standin::HideForHelp(qPrintable(drill));
        forms::Form* help = wt::Show(qPrintable(window));
        QVERIFY(help);
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window(qPrintable(window)));
        // Unlike the menu path, closing the help here must bring back the same drill form, visible
        // and active, with CurrentTopic still holding the drill's topic.
        QVERIFY(!exercise.isNull());
        QVERIFY(exercise->isVisible());
        QCOMPARE(forms::Active(), exercise.data());
        QCOMPARE(exercise->property("mark").toInt(), 41);
        QCOMPARE(wt::Caption(exercise, "Label1"), question);
        QCOMPARE(CurrentTopic, topic);
        // The main window underneath is left alone.
        QVERIFY(!menu.isNull());
    }
};

// QTEST_MAIN supplies main() and runs every private slot in order. Because the Q_OBJECT class is
// declared in this .cpp file, the moc output must be included at the end.
QTEST_MAIN(AcidHelpTest)
#include "tst_acidhelp.moc"
