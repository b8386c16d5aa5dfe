// The help on simple and compound substances: opened by F2 from the main
// menu or by a substance drill, it goes back to where it came from.
#include "info/helpfixture.h"

#include <QPointer>

using namespace ATOOMCST;

// Opens HELP2 from the menu by F2 or its menu item, and from three drill menu items. Each exit, by
// Command1 or the close box, must lead back to where the help came from.
class Help2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The drills that open this help, stood in for where they are missing.
        standin::Ensure("enkelsam");
        // One forbijkl window serves both classify menu items in the data rows below.
        standin::Ensure("forbijkl");
    }

    void f2OnTheMainWindowOpensTheHelp()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Key(menu, Qt::Key_F2);
        forms::Form* help = wt::Window("HELP2");
        QVERIFY(help && help->isVisible());
        QCOMPARE(forms::Active(), help);
        // F2 on the menu sets topic 16.
        QCOMPARE(CurrentTopic, 16);
        QCOMPARE(help->caption(), QStringLiteral("HELP  VOOR  ENKELVOUDIGE  EN  SAMENGESTELDE  STOFFEN"));
    }

    void showsBothHalvesInTheSchemeColours()
    {
        wt::Session session;
        // The colour table is written before the menu is shown, because the main window's load
        // reads it; written afterwards, it would not be seen.
        colours::WriteDistinct();
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "helpenkelsamen");
        forms::Form* help = wt::Window("HELP2");
        QVERIFY(help);
        QCOMPARE(help->backColour(), colours::kWindowBack);
        QCOMPARE(wt::Caption(help, "Label1(0)"), QStringLiteral("\rENKELVOUDIGE STOF"));
        QCOMPARE(wt::Caption(help, "Label1(4)"), QStringLiteral("\rSAMENGESTELDE STOF"));
        QCOMPARE(wt::Caption(help, "Label1(5)"), QStringLiteral("Herken je aan\r2 of meer soorten\ratomen"));
        QCOMPARE(wt::Caption(help, "Label1(3)"), QStringLiteral("Benaming:\r\rIndex  +  Naam van ATOOM"));
        // The formula headings of both halves read the same, on their second line.
        QCOMPARE(wt::Caption(help, "Label1(2)"), QStringLiteral("\rFormule"));
        QCOMPARE(wt::Caption(help, "Label1(6)"), wt::Caption(help, "Label1(2)"));
        // All eight captions, Label1(0) to Label1(7), are centred in the label colours of the
        // table.
        for (int i = 0; i <= 7; ++i) {
            const QString name = QStringLiteral("Label1(%1)").arg(i);
            QCOMPARE(wt::Back(help, name), colours::kLabelBack);
            QCOMPARE(wt::Fore(help, name), colours::kLabelFore);
            QCOMPARE(wt::Control(help, name)->alignment(), Qt::AlignHCenter);
        }
        // The six example boxes, Text1(0) to Text1(5), each begin with "Bijvoorbeeld " and use the
        // text colours at size 13.5.
        for (int i = 0; i <= 5; ++i) {
            const QString name = QStringLiteral("Text1(%1)").arg(i);
            QVERIFY(wt::Caption(help, name).startsWith(QStringLiteral("Bijvoorbeeld ")));
            QCOMPARE(wt::Back(help, name), colours::kTextBack);
            QCOMPARE(wt::Fore(help, name), colours::kTextFore);
            QCOMPARE(wt::Control(help, name)->fontSize(), 13.5);
        }
        QCOMPARE(wt::Caption(help, "Text1(1)"),
                 QStringLiteral("Bijvoorbeeld        O                 O2                 dizuurstof"));
        QCOMPARE(wt::Caption(help, "Text1(5)"),
                 QStringLiteral("Bijvoorbeeld   H S O   H2SO4 (zwavelzuur) Diwaterstofsulfaat"));
        QCOMPARE(wt::Caption(help, "Command1"), QStringLiteral("Help verlaten"));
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
        // A QPointer turns null if the form is deleted, so isNull() tells an unloaded menu from a
        // live one without touching freed memory.
        QPointer<forms::Form> menu = wt::Show("blz1");
        // Switching the menu to its atoms page first gives it a state that a reload would lose.
        wt::Choose(menu, "atomen");
        wt::Choose(menu, "helpenkelsamen");
        forms::Form* help = wt::Window("HELP2");
        QVERIFY(help);
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("HELP2"));
        QCOMPARE(CurrentTopic, 0);
        // Brought forward, not reloaded: the atoms buttons are still there.
        QVERIFY(!menu.isNull());
        QCOMPARE(forms::Active(), menu.data());
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("ATOMEN"));
        for (int i = 0; i <= 5; ++i)
            QVERIFY(wt::Visible(menu, QStringLiteral("Command1(%1)").arg(i)));
    }

    void fromADrillTheDrillComesBack_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("closeBox");
        // Each row names the menu item, the drill window it opens and the topic that item sets.
        QTest::newRow("simple or compound") << "enkelvoudigsamengesteld" << "enkelsam" << 4 << false;
        QTest::newRow("classify formulas") << "formulesklasseren" << "forbijkl" << 5 << false;
        QTest::newRow("classify names") << "benamingenklasseren" << "forbijkl" << 6 << false;
        QTest::newRow("classify names, close box") << "benamingenklasseren" << "forbijkl" << 6 << true;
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
        QCOMPARE(CurrentTopic, topic);
        const QString question = wt::Caption(exercise, "Label1");
        // Hiding the drill before showing the help follows the order of the drill's own help
        // button.
        standin::HideForHelp(qPrintable(drill));
        forms::Form* help = wt::Show("HELP2");
        QVERIFY(help);
        if (closeBox)
            help->close();
        else
            wt::Click(help, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("HELP2"));
        QVERIFY(!exercise.isNull());
        QVERIFY(exercise->isVisible());
        QCOMPARE(forms::Active(), exercise.data());
        // Seeing the mark and the question again proves the drill was brought back, not reloaded.
        QCOMPARE(exercise->property("mark").toInt(), 41);
        QCOMPARE(wt::Caption(exercise, "Label1"), question);
        QCOMPARE(CurrentTopic, topic);
        QVERIFY(!menu.isNull());   // the main window stayed loaded underneath
    }
};

QTEST_MAIN(Help2Test)
#include "tst_help2.moc"
