// The simple-or-compound drill as a pupil meets it from the main menu:
// start, answers with their explanations, moving between questions, help,
// and the way back.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

// One width for each of the twelve fields in the rows below, in the same order. Every
// fixture::Table call in this file passes them with its FORMULES rows.
const QList<int> kWidths = {1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 250};

// FORMULES rows: kind, name parts (2 to 5), formula (6 to 9), class, B/T.
const QList<QByteArray> kWater = {"S", "di", "waterstof", "", "oxide", "H", "2", "O", "", "nMxOy", "", ""};
// The formula is split as NH4 in field 6 and NO3 in field 8, with no index digits. The expected
// list names N, H and O once each, as 3 kinds, even though both halves hold N or O.
const QList<QByteArray> kAmmoniumNitrate = {"S", "", "ammonium", "", "nitraat", "NH4", "", "NO3", "", "MxRy", "T", ""};
// Same ammonium cation as the nitrate, so the same three-atom list kAmmoniumAtoms is expected. The
// anion OH adds only O and H, which NH4 already holds.
const QList<QByteArray> kAmmoniumHydroxide = {"S", "", "ammonium", "", "hydroxide", "NH4", "", "OH", "", "Mx(OH)y", "", ""};
// Anion Cl brings a new symbol, so the list grows to N, H and Cl, still 3 kinds. Unlike
// kAmmoniumAtoms, it keeps the trailing blank.
const QList<QByteArray> kAmmoniumChloride = {"S", "", "ammonium", "", "chloride", "NH4", "", "Cl", "", "MxRy", "B", ""};
// The cation has no index and the anion's index 2 sits in field 9. The expected list holds only
// the symbols Ca and Cl and never the digit.
const QList<QByteArray> kCalciumChloride = {"S", "", "calcium", "di", "chloride", "Ca", "", "Cl", "2", "MxRy", "B", ""};
// No class or B/T fields, and the formula is cut mid-group as CH3C + OOH. It yields six listed
// symbols with repeats, showing that symbols are not deduplicated across the two halves.
const QList<QByteArray> kAceticAcid = {"S", "", "azijnzuur", "", "", "CH3C", "", "OOH", "", "", "", ""};
// Kind E with index 2. It sits beside the ammonium rows to show that a lone N is not expanded into
// N, H and O.
const QList<QByteArray> kNitrogen = {"E", "di", "stikstof", "", "", "N", "2", "", "", "nMx", "", ""};
const QList<QByteArray> kSodium = {"E", "", "natrium", "", "", "Na", "", "", "", "Mx", "", ""};
// An element with index 8. Only S is listed, so the index is not read as a second atom.
const QList<QByteArray> kSulphur = {"E", "octa", "zwavel", "", "", "S", "8", "", "", "nMx", "", ""};
// Kind "X" is neither E nor S. unknownKindLeavesTheBoxes expects no explanation and ExpectedAnswer
// 0 for it.
const QList<QByteArray> kUnknownKind = {"X", "", "raadsel", "", "", "Xy", "", "", "", "", "", ""};

// Caption of the drill window, checked right after it opens from the menu.
const QString kCaption = QStringLiteral("Oefeningen op enkelvoudige en samengestelde stoffen");
const QString kQuestion = QStringLiteral("Is onderstaande stof een enkelvoudige of samengestelde stof?");
// Each of these prefixes is followed directly by the atom list or count. The multiple blanks
// inside them are part of the expected caption and must match exactly.
const QString kRightSimple = QStringLiteral("Inderdaad het is een enkelvoudige stof.  Een enkelvoudige stof bestaat uit 1 soort atoom.  Kijk goed naar de benaming: ENKELvoudig.   1 soort atoom aanwezig: ");
// A count of kinds follows, then kRightCompoundKinds, then the atom list, e.g. "2" for H2O.
const QString kRightCompound = QStringLiteral("Inderdaad het is een samengestelde stof.  Een samengestelde stof bestaat uit 2 of meerdere VERSCHILLENDE atoom.  De naam 'SAMENGESTELD' is duidelijk!          Hier zijn er ");
// Has no trailing blank, unlike kWrongCompoundKinds, so the atom list follows the colon directly
// in the "right" wording.
const QString kRightCompoundKinds = QStringLiteral(" soorten atomen:");
const QString kWrongSimple = QStringLiteral("Fout.  Het is een enkelvoudige stof.  Tel maar eens het aantal verschillende soorten atomen.    Je vindt maar 1 soort atoom: ");
const QString kWrongCompound = QStringLiteral("Oei...  Je had moeten kiezen voor 'samengestelde stof', want je kunt MEER dan 1 SOORT atoom in de formule vinden.             Er zijn ");
// Ends with a blank before the atom list, unlike kRightCompoundKinds.
const QString kWrongCompoundKinds = QStringLiteral(" soorten atomen: ");
// Has no trailing blank. For ammonium rows the expected explanation ends on "O", while the other
// lists keep their last blank.
const QString kAmmoniumAtoms = QStringLiteral("N en H en O");

// The end and help buttons, visible even before the drill is started.
const QStringList kAlwaysThere = {"Command4", "Command5"};

// Opens the drill from the main menu, as a pupil does.
forms::Form* OpenDrill()
{
    // The drill is reached through the main menu's "enkelvoudigsamengesteld" choice rather than
    // shown directly. The form is then looked up by name, and callers check it for null.
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "enkelvoudigsamengesteld");
    return wt::Window("enkelsam");
}

// The first character of the formula of the question shown.
QString ShownFirstCharacter() { return FormulaColumn6[QuestionOrder[QuestionIndex]].left(1); }

}  // namespace

// Each slot builds its own wt::Session and, except shippedTable, its own FORMULES table before
// opening the drill. So the globals QuestionIndex, QuestionCount, QuestionOrder and the formula
// columns start fresh every time.
class EnkelsamTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuNotStarted()
    {
        // NoTables leaves FORMULES to the fixture on the next line. Only shippedTable uses the
        // default session with the shipped table.
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater});
        forms::Form* drill = OpenDrill();
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        // Opening the drill sets the shared topic number to 4. Returning to the menu resets it to
        // 0, as endReturnsToAFreshMenu checks.
        QCOMPARE(CurrentTopic, 4);
        QCOMPARE(drill->caption(), kCaption);
        QCOMPARE(drill->backColour(), WindowBackColour);
        QVERIFY(wt::Visible(drill, "Command1"));
        for (const QString& name : kAlwaysThere)
            QVERIFY(wt::Visible(drill, name));
        // Before Start only Command1 and the always-there buttons show. The question, options,
        // answer boxes and letter cells stay hidden.
        for (const char* name : {"Command2", "Command3", "Option1(0)", "Option1(1)", "Label1", "Text2", "Text3"})
            QVERIFY2(!wt::Visible(drill, name), name);
        for (int k = 0; k < 10; ++k)
            QVERIFY(!wt::Visible(drill, QStringLiteral("Label2(%1)").arg(k)));
        QCOMPARE(wt::Caption(drill, "Label1"), kQuestion);
        // Colours are set even on hidden controls, so they are checked before Start.
        QCOMPARE(wt::Back(drill, "Label1"), LabelBackColour);
        QCOMPARE(wt::Back(drill, "Option1(0)"), OptionBackColour);
        QCOMPARE(wt::Back(drill, "Text3"), TextBackColour);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
    }

    void startShowsTheFirstQuestion()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        QVERIFY(!wt::Visible(drill, "Command1"));
        for (const char* name : {"Command2", "Command3", "Option1(0)", "Option1(1)", "Label1"})
            QVERIFY2(wt::Visible(drill, name), name);
        QVERIFY(!wt::Visible(drill, "Text2"));
        QVERIFY(!wt::Visible(drill, "Text3"));
        // QuestionIndex counts from 1, and QuestionCount equals the number of usable rows, here
        // one.
        QCOMPARE(int(QuestionIndex), 1);
        QCOMPARE(int(QuestionCount), 1);
        // H2O on the letter cells, the index lowered.
        QCOMPARE(wt::Caption(drill, "Label2(0)"), QString::fromLatin1(kWater[5]));
        // The index cell's caption starts with a carriage return before the digit, so a test for
        // field 7 must include "\r".
        QCOMPARE(wt::Caption(drill, "Label2(1)"), QStringLiteral("\r") + QString::fromLatin1(kWater[6]));
        QCOMPARE(wt::Caption(drill, "Label2(2)"), QString::fromLatin1(kWater[7]));
        // All ten letter cells are shown after Start, although H2O fills only three of them.
        for (int k = 0; k < 10; ++k)
            QVERIFY(wt::Visible(drill, QStringLiteral("Label2(%1)").arg(k)));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command2"));
    }

    void answersAreExplained_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("explanation");
        // The list of atoms names each symbol as the formula has it, each
        // followed by " en ", the last " en " cut to one blank.
        QTest::newRow("H2O compound, right") << kWater << 1 << "Text3"
                                             << kRightCompound + "2" + kRightCompoundKinds + "H en O ";
        // Choosing simple for a compound writes the compound-style "wrong" text into Text2, the
        // box of the option clicked.
        QTest::newRow("H2O simple, wrong") << kWater << 0 << "Text2"
                                           << kWrongCompound + "2" + kWrongCompoundKinds + "H en O ";
        QTest::newRow("Na simple, right") << kSodium << 0 << "Text2" << kRightSimple + "Na ";
        // The compound box Text3 gets the simple-style "wrong" text, which names only S, not the
        // index 8.
        QTest::newRow("S8 compound, wrong") << kSulphur << 1 << "Text3" << kWrongSimple + "S ";
        // NH4 names N or H twice: the pupil is told N, H and O, 3 kinds.
        QTest::newRow("NH4NO3 compound, right") << kAmmoniumNitrate << 1 << "Text3"
                                                << kRightCompound + "3" + kRightCompoundKinds + kAmmoniumAtoms;
        QTest::newRow("NH4OH simple, wrong") << kAmmoniumHydroxide << 0 << "Text2"
                                             << kWrongCompound + "3" + kWrongCompoundKinds + kAmmoniumAtoms;
        QTest::newRow("NH4Cl compound, right") << kAmmoniumChloride << 1 << "Text3"
                                               << kRightCompound + "3" + kRightCompoundKinds + "N en H en Cl ";
        QTest::newRow("CaCl2 compound, right") << kCalciumChloride << 1 << "Text3"
                                               << kRightCompound + "2" + kRightCompoundKinds + "Ca en Cl ";
        // A symbol met again further on is listed and counted again.
        QTest::newRow("CH3COOH compound, right")
            << kAceticAcid << 1 << "Text3" << kRightCompound + "6" + kRightCompoundKinds + "C en H en C en O en O en H ";
        // Nitrogen alone is not ammonium: no H and O are made up for it.
        QTest::newRow("N2 simple, right") << kNitrogen << 0 << "Text2" << kRightSimple + "N ";
        // Both options on N2 give the same single-atom list; only the prefix and box differ.
        QTest::newRow("N2 compound, wrong") << kNitrogen << 1 << "Text3" << kWrongSimple + "N ";
    }

    void answersAreExplained()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(int, option);
        QFETCH(QString, box);
        QFETCH(QString, explanation);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {row});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        // Beeps are counted after Start, so only the answer click is measured.
        const int beeps = wt::Beeps();
        wt::Click(drill, QStringLiteral("Option1(%1)").arg(option));
        QCOMPARE(wt::Caption(drill, box), explanation);
        QVERIFY(wt::Visible(drill, box));
        // Only one box is ever visible after an answer.
        QVERIFY(!wt::Visible(drill, box == QLatin1String("Text2") ? "Text3" : "Text2"));
        // ExpectedAnswer is 1 for an "E" row and 0 otherwise, including unknown kinds.
        QCOMPARE(int(ExpectedAnswer), row[0] == "E" ? 1 : 0);
        // A wrong answer is told, not beeped.
        QCOMPARE(wt::Beeps(), beeps);
        // After an answer, focus returns to "Volgende vraag", so Enter moves on (see
        // theKeyboardAlone).
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command2"));
    }

    // Each click is judged afresh and replaces the explanation.
    void theOtherOptionReplacesTheExplanation()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        wt::Click(drill, "Option1(0)");
        QVERIFY(wt::Visible(drill, "Text2"));
        QVERIFY(wt::Caption(drill, "Text2").startsWith(kWrongCompound));
        wt::Click(drill, "Option1(1)");
        QVERIFY(!wt::Visible(drill, "Text2"));
        QVERIFY(wt::Visible(drill, "Text3"));
        QVERIFY(wt::Caption(drill, "Text3").startsWith(kRightCompound));
        // Choosing option 1 clears option 0, so only one choice is ever set.
        QVERIFY(!drill->option(u"Option1", 0)->value());
    }

    // A kind that is neither "E" nor "S" gets no explanation.
    void unknownKindLeavesTheBoxes()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kUnknownKind});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        // Both options are tried in turn on the same question. Neither opens a box or changes the
        // empty caption.
        for (const char* option : {"Option1(0)", "Option1(1)"}) {
            wt::Click(drill, option);
            QVERIFY(!wt::Visible(drill, "Text2"));
            QVERIFY(!wt::Visible(drill, "Text3"));
            QCOMPARE(wt::Caption(drill, "Text2"), QString());
            QCOMPARE(int(ExpectedAnswer), 0);
        }
    }

    void movingThroughTheQuestions()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater, kSodium, kCalciumChloride, kNitrogen});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        QCOMPARE(int(QuestionCount), 4);
        // Questions may be shown in QuestionOrder rather than table order, so the expected letter
        // is read from the globals.
        QCOMPARE(wt::Caption(drill, "Label2(0)"), ShownFirstCharacter());

        // Back from the first question: a beep, and the question stays.
        int beeps = wt::Beeps();
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(int(QuestionIndex), 1);
        // Right after Start, Command3 is visible on question 1. It is hidden only after moving
        // back to question 1, as checked further down.
        QVERIFY(wt::Visible(drill, "Command3"));

        // An answer is given before moving, so the loop can check that moving clears it.
        wt::Click(drill, "Option1(1)");
        beeps = wt::Beeps();
        for (int question = 2; question <= 4; ++question) {
            wt::Click(drill, "Command2");
            QCOMPARE(int(QuestionIndex), question);
            QCOMPARE(wt::Caption(drill, "Label2(0)"), ShownFirstCharacter());
            // A new question: no choice, no explanation.
            QVERIFY(!drill->option(u"Option1", 0)->value());
            QVERIFY(!drill->option(u"Option1", 1)->value());
            QVERIFY(!wt::Visible(drill, "Text2"));
            QVERIFY(!wt::Visible(drill, "Text3"));
            // "Volgende vraag" goes away on reaching the last question.
            QCOMPARE(wt::Visible(drill, "Command2"), question < 4);
            // On the last question Command2 is hidden, so focus falls to Command3 instead.
            QCOMPARE(wt::FocusName(drill), question < 4 ? QStringLiteral("Command2") : QStringLiteral("Command3"));
            wt::Click(drill, "Option1(0)");
        }
        // Three forward moves within range cost no beeps.
        QCOMPARE(wt::Beeps(), beeps);

        // Moving back from question 4 to 3 shows Command2 again, and the explanation stays
        // cleared.
        wt::Click(drill, "Command3");
        QCOMPARE(int(QuestionIndex), 3);
        QVERIFY(wt::Visible(drill, "Command2"));
        QCOMPARE(wt::Caption(drill, "Label2(0)"), ShownFirstCharacter());
        QVERIFY(!wt::Visible(drill, "Text2"));
        QVERIFY(!wt::Visible(drill, "Text3"));
        wt::Click(drill, "Command3");
        QCOMPARE(int(QuestionIndex), 2);
        QVERIFY(wt::Visible(drill, "Command3"));
        // "Vorige vraag" goes away when it leaves the second question.
        wt::Click(drill, "Command3");
        QCOMPARE(int(QuestionIndex), 1);
        QCOMPARE(wt::Caption(drill, "Label2(0)"), ShownFirstCharacter());
        // Command3 stays visible on question 2 and hides only on arriving at question 1.
        QVERIFY(!wt::Visible(drill, "Command3"));
        QVERIFY(wt::Visible(drill, "Command2"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command2"));
        QCOMPARE(wt::Beeps(), beeps);
    }

    // With two questions the way to the other one is always on the screen.
    void twoQuestionsKeepTheWayToTheOther()
    {
        wt::Session session(wt::Session::NoTables);
        // With two rows, each move lands on an end of the list. At either end exactly one of
        // Command2 and Command3 is visible.
        fixture::Table("FORMULES", kWidths, {kWater, kSodium});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        wt::Click(drill, "Command2");
        QCOMPARE(int(QuestionIndex), 2);
        QVERIFY(!wt::Visible(drill, "Command2"));
        QVERIFY(wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command3");
        QCOMPARE(int(QuestionIndex), 1);
        QVERIFY(wt::Visible(drill, "Command2"));
        QVERIFY(!wt::Visible(drill, "Command3"));
        // Moving never hides the end button.
        QVERIFY(wt::Visible(drill, "Command4"));
    }

    // One question: "Volgende vraag" has nowhere to go.
    void pastTheLastQuestionBeeps()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command2");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(int(QuestionIndex), 1);
        // The question stays on H2O, whose first formula character is "H".
        QCOMPARE(wt::Caption(drill, "Label2(0)"), QStringLiteral("H"));
    }

    // A table without a usable row: the drill still starts and moves, on an
    // empty formula, and refuses each move with a beep.
    void tableWithoutQuestions()
    {
        wt::Session session(wt::Session::NoTables);
        // A single empty row gives zero questions. QuestionIndex still starts at 1 and every
        // letter cell is blank.
        fixture::Table("FORMULES", kWidths, {{}});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        QCOMPARE(int(QuestionCount), 0);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(wt::Caption(drill, QStringLiteral("Label2(%1)").arg(k)), QString());
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command2");
        wt::Click(drill, "Command3");
        // Both moves are refused with one beep each, and the index stays at 1.
        QCOMPARE(wt::Beeps(), beeps + 2);
        QCOMPARE(int(QuestionIndex), 1);
        // Answering on an empty question keeps the window open and the formula blank.
        wt::Click(drill, "Option1(1)");
        QCOMPARE(wt::Caption(drill, "Label2(0)"), QString());
        QVERIFY(drill->isVisible());
    }

    // Help and back: the same question, choice and explanation.
    void helpAndBackKeepsTheQuestion()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater, kSodium, kCalciumChloride});
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        // Moving to question 2 first ensures the check would catch a return to the first question.
        wt::Click(drill, "Command2");
        wt::Click(drill, "Option1(1)");
        const int question = QuestionIndex;
        const QString shown = wt::Caption(drill, "Label2(0)");
        const QString explanation = wt::Caption(drill, "Text3");
        const bool text2 = wt::Visible(drill, "Text2");
        const bool text3 = wt::Visible(drill, "Text3");

        // Command5 opens the form named HELP2, which becomes active while the drill is hidden.
        wt::Click(drill, "Command5");
        forms::Form* help = forms::Active();
        QVERIFY(help);
        QCOMPARE(help->name(), QStringLiteral("HELP2"));
        QVERIFY(!drill->isVisible());
        // Leaving help closes HELP2 and shows the same drill form object again, not a new one.
        wt::Click(help, "Command1");   // "Help verlaten"
        QVERIFY(!wt::Window("HELP2"));
        QCOMPARE(wt::Window("enkelsam"), drill);
        QVERIFY(drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(CurrentTopic, 4);
        QCOMPARE(int(QuestionIndex), question);
        QCOMPARE(wt::Caption(drill, "Label2(0)"), shown);
        QVERIFY(drill->option(u"Option1", 1)->value());
        QCOMPARE(wt::Caption(drill, "Text3"), explanation);
        QCOMPARE(wt::Visible(drill, "Text2"), text2);
        QCOMPARE(wt::Visible(drill, "Text3"), text3);
    }

    // "Einde oefening" and the close box: back to a fresh main menu.
    void endReturnsToAFreshMenu_data()
    {
        // True closes the window directly instead of clicking "Einde oefening".
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Einde oefening") << false;
        QTest::newRow("close box") << true;
    }

    void endReturnsToAFreshMenu()
    {
        QFETCH(bool, closeBox);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kWater});
        forms::Form* menu = wt::Show("blz1");
        // The "atomen" choice is made first so that menu state is set. The checks at the end then
        // show the returned menu does not keep it.
        wt::Choose(menu, "atomen");   // six buttons on the menu
        wt::Choose(menu, "enkelvoudigsamengesteld");
        forms::Form* drill = wt::Window("enkelsam");
        wt::Click(drill, "Command1");
        if (closeBox) {
            // Settle lets the work triggered by closing finish before the checks.
            drill->close();
            wt::Settle();
        } else {
            wt::Click(drill, "Command4");
        }
        QVERIFY(!wt::Window("enkelsam"));
        // Leaving the drill resets the topic from 4 to 0.
        QCOMPARE(CurrentTopic, 0);
        menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
        // Command1(0) and Label1 are hidden on return, as on a menu where no choice has been made.
        QVERIFY(!wt::Visible(menu, "Command1(0)"));
        QVERIFY(!wt::Visible(menu, "Label1"));
    }

    // The shipped table drives the drill too.
    void shippedTable()
    {
        // Without NoTables the session provides the shipped FORMULES table, so contents are
        // unknown here. The checks rely only on the globals and on the prefixes.
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Command1");
        QVERIFY(QuestionCount > 1);
        QCOMPARE(wt::Caption(drill, "Label2(0)"), ShownFirstCharacter());
        wt::Click(drill, "Option1(1)");
        // Field 1 of a row is its kind, so "S" means choosing compound is right.
        const bool compound = FormulaColumn1[QuestionOrder[QuestionIndex]] == QLatin1String("S");
        // "Samengestelde stof" is explained in Text3, right or wrong.
        QVERIFY(wt::Visible(drill, "Text3"));
        QVERIFY(wt::Caption(drill, "Text3").startsWith(compound ? kRightCompound : kWrongSimple));
    }

    // With the keyboard alone: Enter starts, the arrows go to the answer,
    // Space gives it, Enter goes on.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        // Two rows with different first characters, "N" for Na and "H" for H2O. The test can then
        // tell which came first whatever the question order.
        fixture::Table("FORMULES", kWidths, {kSodium, kWater});
        forms::Form* drill = OpenDrill();
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        wt::Key(drill, Qt::Key_Return);
        const bool simple = ShownFirstCharacter() == QLatin1String("N");
        // The answer is reached by Tab to Option1(0). Down moves to Option1(1) when the shown row
        // is water.
        wt::TabTo(drill, "Option1(0)");
        if (!simple)
            wt::Key(drill, Qt::Key_Down);
        // Space gives the highlighted option, which judges it as a click would.
        wt::Key(drill, Qt::Key_Space);
        const char* box = simple ? "Text2" : "Text3";
        QVERIFY(wt::Visible(drill, box));
        QVERIFY(wt::Caption(drill, box).startsWith(simple ? kRightSimple : kRightCompound));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command2"));
        wt::Key(drill, Qt::Key_Return);
        // QuestionIndex is a 16-bit integer, hence the matching type in the comparison.
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

// QTEST_MAIN, unlike the application-less macro in the rounds test, creates an application object
// before the slots run.
QTEST_MAIN(EnkelsamTest)
#include "tst_enkelsam.moc"
