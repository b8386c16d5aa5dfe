// The help on the compound classes: the overview table, a "?" per class
// with its explanation over the table, and the way back to where the help
// was opened from.
#include "info/helpfixture.h"

#include <QPointer>

using namespace ATOOMCST;

namespace {

forms::Form* OpenFromMenu()
{
    forms::Form* menu = wt::Show("blz1");
    // This opens the help from the menu item, not by F3.
    wt::Choose(menu, "helpverbindingsklassen");
    return wt::Window("HELP3");
}

// The expected text for each "?" button: Command2(i) shows kExplanations[i]. For example,
// Command2(6) shows ClassHelpText7.
const QString* const kExplanations[7] = {&ClassHelpText1, &ClassHelpText2, &ClassHelpText3, &ClassHelpText4,
                                         &ClassHelpText5, &ClassHelpText6, &ClassHelpText7};

}  // namespace

// Opens HELP3 from the menu by F3 or its item, and from four drill menu items. It checks the
// table, the explanation shown by each "?", and each way back.
class Help3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        standin::Ensure("forbijkl");
        standin::Ensure("benaform");
        standin::Ensure("formbena");
    }

    void f3OnTheMainWindowOpensTheTable()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Key(menu, Qt::Key_F3);
        forms::Form* help = wt::Window("HELP3");
        QVERIFY(help && help->isVisible());
        // F3 sets topic 17. The explanation and its close button start hidden, and there are seven
        // "?" buttons, Command2(0) to Command2(6).
        QCOMPARE(CurrentTopic, 17);
        QCOMPARE(help->caption(), QStringLiteral("HELP  VOOR  VERBINDINGSKLASSEN"));
        QCOMPARE(wt::Caption(help, "Label1(0)"), QStringLiteral("VERBINDINGSKLASSEN van samengestelde stoffen"));
        QVERIFY(!wt::Visible(help, "Label2"));
        QVERIFY(!wt::Visible(help, "Command3"));
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(wt::Caption(help, QStringLiteral("Command2(%1)").arg(i)), QStringLiteral("?"));
    }

    void tableCellsAreBorderedInTheSchemeColours()
    {
        wt::Session session;
        colours::WriteDistinct();
        forms::Form* help = OpenFromMenu();
        QVERIFY(help);
        QCOMPARE(help->backColour(), colours::kWindowBack);
        // All 29 cells are bordered. Cells 1 to 4 use the text colours and the rest the label
        // colours: i=0 is a label cell, i=3 a text-coloured one.
        for (int i = 0; i <= 28; ++i) {
            const QString name = QStringLiteral("Label1(%1)").arg(i);
            auto* cell = help->label(u"Label1", i);
            QVERIFY2(cell->border(), qPrintable(name));
            const bool heading = i >= 1 && i <= 4;
            QCOMPARE(cell->backColour(), heading ? colours::kTextBack : colours::kLabelBack);
            QCOMPARE(cell->foreColour(), heading ? colours::kTextFore : colours::kLabelFore);
        }
        // The naming patterns are left-aligned, the kinds and abbreviations centred.
        QCOMPARE(help->label(u"Label1", 8)->alignment(), Qt::AlignLeft);
        QCOMPARE(help->label(u"Label1", 28)->alignment(), Qt::AlignLeft);
        QCOMPARE(help->label(u"Label1", 7)->alignment(), Qt::AlignHCenter);
        QCOMPARE(wt::Caption(help, "Label1(7)"), QStringLiteral(" Mx Oy"));
        QCOMPARE(help->label(u"Label1", 26)->alignment(), Qt::AlignHCenter);
        QCOMPARE(wt::Back(help, "Label2"), colours::kTextBack);
        QCOMPARE(wt::Fore(help, "Label2"), colours::kTextFore);
        // The table's drawing: six red lines, four blue shapes and one rounded red frame, Shape2.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(help->line(u"Line1", i)->borderColour(), forms::Rgb(255, 0, 0));
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(help->shape(u"Shape1", i)->borderColour(), forms::Rgb(0, 0, 255));
        QCOMPARE(help->shape(u"Shape2")->borderColour(), forms::Rgb(255, 0, 0));
        QVERIFY(help->shape(u"Shape2")->rounded());
    }

    void eachQuestionMarkShowsItsOwnExplanation_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("note");
        // The note column is true for rows 0, 1, 2 and 6, whose text ends in a "Nota: " line after
        // an empty line.
        QTest::newRow("metal oxides") << 0 << "METAALOXIDEN" << true;
        QTest::newRow("non-metal oxides") << 1 << "niet-METAALOXIDEN" << true;
        QTest::newRow("binary acids") << 2 << "BINAIRE ZUREN" << true;
        QTest::newRow("oxo acids") << 3 << "TERNAIRE ZUREN OF OXOZUREN" << false;
        QTest::newRow("binary salts") << 4 << "BINAIRE ZOUTEN" << false;
        QTest::newRow("oxo salts") << 5 << "TERNAIRE ZOUTEN OF OXOZOUTEN" << false;
        QTest::newRow("hydroxides") << 6 << "HYDROXIDEN OF BASEN" << true;
    }

    void eachQuestionMarkShowsItsOwnExplanation()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(bool, note);
        wt::Session session;
        forms::Form* help = OpenFromMenu();
        wt::Click(help, QStringLiteral("Command2(%1)").arg(row));
        QVERIFY(wt::Visible(help, "Label2"));
        QVERIFY(wt::Visible(help, "Command3"));
        QCOMPARE(wt::Caption(help, "Command3"), QStringLiteral("Sluit dit venster"));
        const QString shown = wt::Caption(help, "Label2");
        // Equality with the global text fixes the content; the checks below fix its layout.
        QCOMPARE(shown, *kExplanations[row]);
        // A title, an empty line, then the explanation.
        QVERIFY(shown.startsWith(title + QStringLiteral("\r\r")));
        // An empty line also comes before the example.
        QVERIFY(shown.contains(QStringLiteral("\r\rBijvoorbeeld: ")));
        // section(-1) is the last line and section(-2, -2) the one before. For "…\r\rNota: x" they
        // are "Nota: x" and "", so the note check holds.
        const QString last = shown.section('\r', -1);
        const bool emptyLineBefore = shown.section('\r', -2, -2).isEmpty();
        QCOMPARE(last.startsWith(QStringLiteral("Nota: ")) && emptyLineBefore, note);
        // A trailing '\r' would make the last section empty and break the note check above.
        QVERIFY(!shown.endsWith('\r'));
    }

    void explanationLiesOverTheTable()
    {
        wt::Session session;
        forms::Form* help = OpenFromMenu();
        wt::Click(help, "Command2(0)");
        QWidget* explanation = wt::Widget(help, "Label2");
        QWidget* cell = wt::Widget(help, "Label1(15)");
        // The explanation covers cell 15 of the table completely.
        QVERIFY(explanation->geometry().contains(cell->geometry()));
        // Nothing of the table is painted over it: it is the topmost of them.
        QWidget* canvas = help->canvas();
        // Qt stacks siblings in the order of their parent's children list, and raise() moves a
        // widget to its end. A larger index therefore draws above.
        QVERIFY(canvas->children().indexOf(explanation) > canvas->children().indexOf(cell));
        QVERIFY(canvas->children().indexOf(explanation) >
                canvas->children().indexOf(wt::Widget(help, "Shape1(1)")));
        QVERIFY(canvas->children().indexOf(explanation) >
                canvas->children().indexOf(wt::Widget(help, "Line1(0)")));
        // The "?" buttons stay beside it.
        QVERIFY(!explanation->geometry().intersects(wt::Widget(help, "Command2(3)")->geometry()));
    }

    void aSecondQuestionMarkReplacesTheText()
    {
        wt::Session session;
        forms::Form* help = OpenFromMenu();
        wt::Click(help, "Command2(0)");
        // Opening a second explanation keeps it shown and swaps the text; Command2(6) gives
        // ClassHelpText7, then Command2(2) gives ClassHelpText3.
        wt::Click(help, "Command2(6)");
        QVERIFY(wt::Visible(help, "Label2"));
        QCOMPARE(wt::Caption(help, "Label2"), ClassHelpText7);
        wt::Click(help, "Command2(2)");
        QCOMPARE(wt::Caption(help, "Label2"), ClassHelpText3);
    }

    void theExplanationIsPutAway_data()
    {
        QTest::addColumn<QString>("control");
        // Either the close button or a click on the explanation itself hides both Label2 and
        // Command3.
        QTest::newRow("Sluit dit venster") << "Command3";
        QTest::newRow("click on the explanation") << "Label2";
    }

    void theExplanationIsPutAway()
    {
        QFETCH(QString, control);
        wt::Session session;
        forms::Form* help = OpenFromMenu();
        wt::Click(help, "Command2(4)");
        wt::Click(help, control);
        QVERIFY(!wt::Visible(help, "Label2"));
        QVERIFY(!wt::Visible(help, "Command3"));
        // Putting the explanation away leaves the help window open.
        QVERIFY(help->isVisible());
        // And a "?" brings it back.
        wt::Click(help, "Command2(5)");
        QVERIFY(wt::Visible(help, "Label2"));
        QCOMPARE(wt::Caption(help, "Label2"), ClassHelpText6);
    }

    void fromTheMenuTheMainWindowComesBackAsItWas_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Help verlaten") << false;
        QTest::newRow("close box") << true;
    }

    void fromTheMenuTheMainWindowComesBackAsItWas()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        QPointer<forms::Form> menu = wt::Show("blz1");
        // The menu is on its classes page, which a reload would lose; after the help it must still
        // read "KLASSEN" with its six buttons.
        wt::Choose(menu, "klasseninfo");
        wt::Choose(menu, "helpverbindingsklassen");
        forms::Form* help = wt::Window("HELP3");
        QVERIFY(help);
        wt::Click(help, "Command2(1)");   // closing with an explanation open
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("HELP3"));
        // Back on the menu, the topic is reset to 0 even though an explanation was open when the
        // help closed.
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(!menu.isNull());
        QCOMPARE(forms::Active(), menu.data());
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("KLASSEN"));
        for (int i = 0; i <= 5; ++i)
            QVERIFY(wt::Visible(menu, QStringLiteral("Command1(%1)").arg(i)));
    }

    void fromADrillTheDrillComesBack_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("closeBox");
        // The rows cover topics 5, 6, 8 and 9. One of them leaves by the close box.
        QTest::newRow("classify formulas") << "formulesklasseren" << "forbijkl" << 5 << false;
        QTest::newRow("classify names") << "benamingenklasseren" << "forbijkl" << 6 << false;
        QTest::newRow("name to formula") << "Benamingnaarformule" << "benaform" << 8 << false;
        QTest::newRow("formula to name") << "formulenaarbenaming" << "formbena" << 9 << false;
        QTest::newRow("name to formula, close box") << "Benamingnaarformule" << "benaform" << 8 << true;
    }

    void fromADrillTheDrillComesBack()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, drill);
        QFETCH(int, topic);
        QFETCH(bool, closeBox);
        wt::Session session;
        QPointer<forms::Form> menu = wt::Show("blz1");
        QPointer<forms::Form> exercise = standin::Open(menu, qPrintable(menuItem), qPrintable(drill));
        QVERIFY(exercise);
        const QString question = wt::Caption(exercise, "Label1");
        standin::HideForHelp(qPrintable(drill));
        forms::Form* help = wt::Show("HELP3");
        QVERIFY(help);
        // An explanation is left open before leaving, so the way back is tried from that state
        // too.
        wt::Click(help, "Command2(3)");
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("HELP3"));
        QVERIFY(!exercise.isNull());
        QVERIFY(exercise->isVisible());
        QCOMPARE(forms::Active(), exercise.data());
        QCOMPARE(exercise->property("mark").toInt(), 41);
        QCOMPARE(wt::Caption(exercise, "Label1"), question);
        // Returning to a drill keeps that drill's topic instead of resetting it to 0.
        QCOMPARE(CurrentTopic, topic);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(Help3Test)
#include "tst_help3.moc"
