// The drill on indices from oxidation numbers, with its hint and answer
// windows, as a pupil meets them: the indices asked from left to right with
// the symbol or group they belong to, the refusals while answering, the
// formulas without indices and the simple substances, the ladders of the
// hint, the worked answer, and every way back.
#include "oxidation/oxtables.h"

using namespace ATOOMCST;

namespace {

// Text1 shows this after a wrong digit. The test also checks that the click beeps once, the text
// gets a black background, and the index cell still holds its question mark.
const QString kGuessing = QStringLiteral(
    "Niet gokken.  Je moet het berekenen a.h.v. de oxidatietrappen.  Druk desnoods op de help-knop om te zien hoe "
    "de berekening gebeurt.");
// Clicking Command3 to move on before every index of the formula is found only puts this text in
// Text1.
const QString kFirstDoThisOne = QStringLiteral("Je moet eerst deze oefening maken.");
// Shown as soon as a formula with only indices of 1 starts, as with NaCl. It is still there after
// a return from the answer window.
const QString kAllIndicesOne = QStringLiteral(
    "Zoals je zelf eenvoudig kunt berekenen, zijn hier alle indices gelijk aan 1.  Dus moet je ze niet schrijven.");
// The rung labels joined by carriage returns, from +VII down to -IV, in the same order as the
// rungs ox::Ladder fills. Line i of a ladder's examples therefore sits beside line i of this text.
const QString kLadder = QStringLiteral("+VII\r+VI\r+V\r+IV\r+III\r+II\r+I\r0\r-I\r-II\r-III\r-IV");

// Fills HULPOG with ladders for O, Al, S and Na only. The drill reads it when it opens, which is
// where the count of 4 comes from. Ca and P are left out on purpose, so calcium phosphate has no
// ladder in the hint.
void WriteLadders()
{
    // Each "rung=examples" string puts its examples under that rung. For example, "+III=Al2O3,
    // AlCl3" fills rung 4 (+VII is 0) and "0=Al (aluminium)" fills rung 7.
    ox::WriteLadders({ox::Ladder("O", {"0=O2 (zuurstofgas)", "-II=H2O (water), CaO"}),
                      ox::Ladder("Al", {"+III=Al2O3, AlCl3", "0=Al (aluminium)"}),
                      ox::Ladder("S", {"+VI=H2SO4 (zwavelzuur), SO3", "+IV=SO2", "-II=H2S"}),
                      ox::Ladder("Na", {"+I=NaCl (keukenzout)"})});
}

// Both tables must be written before the drill opens, because the ladders are read on opening.
// Command1 then starts the first question. A drill window that is not found comes back as null,
// with no click made.
forms::Form* StartDrill(const QList<const char*>& rows)
{
    ox::WriteFormulot(rows);
    WriteLadders();
    forms::Form* drill = ox::OpenDrill("formulesschrijven", "formutik");
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// In this drill the choices are digits one above their index: Option1(7) reads "8", so digit 2 is
// Option1(1).
QString Digit(int value) { return ox::Choice(value - 1); }
// Index cells hold their text after a leading carriage return. So "\r?" is an index not found yet,
// and "\r2" is one answered with 2.
QString Lowered(const QString& text) { return QStringLiteral("\r") + text; }

}  // namespace

// Each slot opens its own session and writes its own FORMULOT and HULPOG, so no slot depends on
// rows left behind by another.
class FormutikTest : public QObject {
    Q_OBJECT

private slots:
    // Before Command1 is pressed, only the start and end buttons show. No formula cell, digit text
    // or owner label is visible yet.
    void opensFromTheMenuNotStarted()
    {
        wt::Session session(wt::Session::NoTables);
        WriteLadders();
        forms::Form* drill = ox::OpenDrill("formulesschrijven", "formutik");
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(CurrentTopic, 12);
        QCOMPARE(drill->caption(), QStringLiteral("Aan de hand van O.T. de juiste formule van een stof vinden"));
        QVERIFY(wt::Visible(drill, "Command1") && wt::Visible(drill, "Command2"));
        for (const char* name : {"Command3", "Command4", "Command5", "Label3", "Label4", "Label6", "Text1"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // The formula is laid out over eleven cells, Label2(0) to Label2(10).
        for (int c = 0; c < 11; ++c)
            QVERIFY(!wt::Visible(drill, ox::Cell(c)));
        QCOMPARE(wt::Caption(drill, "Option1(7)"), QStringLiteral("8"));
        // The focus starts on Command1, which theKeyboardAlone relies on to start with Enter.
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        // The ladders of the hint are read when the drill opens.
        QCOMPARE(HintRowCount, std::int16_t(4));
    }

    // Al2(SO4)3 needs the digits 2, 4 and 3. Al at +III times 2 gives +VI. In the group, S at +VI
    // plus 4 times O at -II gives -II. Three groups give -VI, so the formula sums to 0.
    void indicesAreFoundFromLeftToRight()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kAluminiumSulphate});
        const QStringList cells = {"A", "l", Lowered("?"), "(", "S", "O", Lowered("?"), ")", Lowered("?"), "", ""};
        for (int c = 0; c < 11; ++c)
            QCOMPARE(wt::Caption(drill, ox::Cell(c)), cells[c]);
        // The oxidation numbers are given in the boxes.
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("+III"));
        // Box 4 holds S's +VI and box 5 holds O's -II. Box 0 holds the metal, so the group's atoms
        // sit in later boxes.
        QCOMPARE(wt::Caption(drill, ox::Box(4)), QStringLiteral("+VI"));
        QCOMPARE(wt::Caption(drill, ox::Box(5)), QStringLiteral("-II"));
        // Label3 names what the asked index belongs to; here that is Al, whose index is asked
        // first.
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("Al"));
        QVERIFY(wt::Visible(drill, "Text1"));
        QVERIFY(wt::Visible(drill, Digit(1)));

        // Beeps are counted from here, so the one wrong digit below is the only expected beep.
        const int beeps = wt::Beeps();
        // Digit 3 is wrong for Al, which needs 2.
        wt::Click(drill, Digit(3));
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), kGuessing);
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 0, 0));
        QCOMPARE(wt::Caption(drill, ox::Cell(2)), Lowered("?"));
        // Command3 tries to move on before the formula is finished.
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Caption(drill, "Text1"), kFirstDoThisOne);
        // The hint can be opened and left at any time without changing the question.
        wt::Click(drill, "Command5");
        QVERIFY(wt::Window("Hulpindx"));
        wt::Click(wt::Window("Hulpindx"), "Command1");

        // Owner is Label3 after the click, meaning the next index asked. After the last index it
        // stays on "(SO4)".
        const struct {
            int digit;
            int cell;
            const char* owner;
            const char* text;
        } steps[] = {
            {2, 2, "O", "Dit was raak."},
            {4, 6, "(SO4)", "Hoera!  Toch niet te moeilijk hoop ik.  Knal er maar eentje bij."},
            {3, 8, "(SO4)", "Inderdaad!  Je wordt super!  \r\nEN NU DE VOLGENDE OEFENING."},
        };
        // Each right digit lands in its index cell and turns Text1 green. The cells are 2, 6 and 8
        // because brackets and symbols fill the cells in between.
        for (const auto& step : steps) {
            wt::Click(drill, Digit(step.digit));
            QCOMPARE(wt::Caption(drill, ox::Cell(step.cell)), Lowered(QString::number(step.digit)));
            QCOMPARE(wt::Caption(drill, "Label3"), QString::fromLatin1(step.owner));
            QCOMPARE(wt::Caption(drill, "Text1"), QString::fromLatin1(step.text));
            QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        }
        // Right digits never beep, so the count is still one above the start.
        QCOMPARE(wt::Beeps(), beeps + 1);
        // With the formula done, Command3 clears Text1. There is no next formula, so the index
        // stays at 1 and a second beep is heard.
        wt::Click(drill, "Command3");
        QVERIFY(wt::Caption(drill, "Text1").isEmpty());
        // The only formula: the step beyond it beeps and stays.
        QCOMPARE(QuestionIndex, std::int16_t(1));
        QCOMPARE(wt::Beeps(), beeps + 2);
    }

    // The bracketed owner of one formula must not carry over into the next: each new formula asks
    // its owners again from the metal.
    void bracketedOwnersStartAfreshForEveryFormula()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kCalciumPhosphate, ox::kIronSulphate});
        // Whichever comes first, the other is reached by one step.
        const bool phosphateFirst = ox::ShownRow() == 1;
        // Answers a formula without checking owners, to reach the other formula quickly.
        auto solve = [&](const QList<int>& digits) {
            for (int digit : digits)
                wt::Click(drill, Digit(digit));
        };
        // Label3 is read before each click, so owners[i] is the owner of the index that digits[i]
        // answers.
        auto checkOwners = [&](const QStringList& owners, const QList<int>& digits) {
            for (int i = 0; i < digits.size(); ++i) {
                QCOMPARE(wt::Caption(drill, "Label3"), owners[i]);
                wt::Click(drill, Digit(digits[i]));
            }
        };
        const QStringList phosphateOwners = {"Ca", "O", "(PO4)"};
        const QStringList sulphateOwners = {"Fe", "O", "(SO4)"};
        if (phosphateFirst) {
            // Ca3(PO4)2 takes 3, 4 and 2: three times +II is +VI, and two PO4 groups at -III give
            // -VI.
            checkOwners(phosphateOwners, {3, 4, 2});
            wt::Click(drill, "Command3");
            checkOwners(sulphateOwners, {2, 4, 3});
        } else {
            solve({2, 4, 3});
            wt::Click(drill, "Command3");
            checkOwners(phosphateOwners, {3, 4, 2});
            // Here Command4 leads from the phosphate back to the sulphate, whose owners are asked
            // again from Fe.
            wt::Click(drill, "Command4");
            checkOwners(sulphateOwners, {2, 4, 3});
        }
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("EN NU DE VOLGENDE OEFENING.")));
    }

    // NaCl has every index 1: no digit choice shows, no owner is named, and the message comes in
    // black text.
    void formulaWithoutIndicesAndItsAnswer()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kKitchenSalt});
        QCOMPARE(wt::Caption(drill, "Text1"), kAllIndicesOne);
        QCOMPARE(wt::Fore(drill, "Text1"), forms::Rgb(0, 0, 0));
        for (int k = 0; k < 8; ++k)
            QVERIFY(!wt::Visible(drill, ox::Choice(k)));
        QVERIFY(wt::Caption(drill, "Label3").isEmpty());
        // Nothing to find: the help is the worked answer at once.
        wt::Click(drill, "Command5");
        // With nothing to find, Command5 skips the hint window and opens the worked answer at
        // once, hiding the drill.
        QVERIFY(!wt::Window("Hulpindx"));
        forms::Form* answer = wt::Window("ANTWINDX");
        QVERIFY(answer && answer->isVisible());
        QVERIFY(!drill->isVisible());
        QCOMPARE(answer->caption(), QStringLiteral("Antwoord betreffende het zoeken van indices van een formule"));
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("NaCl"));
        // Each particle line gives the particle's symbol and its oxidation number from the row.
        QCOMPARE(wt::Caption(answer, "Label2(0)"), QStringLiteral("Na ---> O.T. van Na = +I"));
        QCOMPARE(wt::Caption(answer, "Label2(1)"), QStringLiteral("Cl ---> O.T. van Cl = -I"));
        QCOMPARE(wt::Caption(answer, "Label3(0)"), QStringLiteral("+I = +I \rDus: O.T. van Na = +I "));
        QCOMPARE(wt::Caption(answer, "Label4(1)"), QStringLiteral("(-I)"));
        QCOMPARE(wt::Caption(answer, "Label5(1)"), QStringLiteral(" x 1"));
        QCOMPARE(wt::Caption(answer, "Label10"), QStringLiteral("+"));
        // Label8 is the row's total column with a leading space. Label5 adds " x 1" because the
        // index is 1.
        QCOMPARE(wt::Caption(answer, "Label8"), QStringLiteral(" +I - I = 0"));
        QCOMPARE(wt::Caption(answer, "Label13"),
                 QStringLiteral("O.T. van Na = +I\rO.T. van Cl = -I\r\r\rElectr. lading =  0"));
        // The row's charge column is empty, yet the loaded table holds "0" for row 1.
        QCOMPARE(FormulaCharge[1], QStringLiteral("0"));
        // Command1 of the answer returns to the drill with its message unchanged.
        wt::Click(answer, "Command1");
        QVERIFY(!wt::Window("ANTWINDX"));
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(wt::Caption(drill, "Text1"), kAllIndicesOne);
    }

    // The O2 row gives -II for oxygen, but the box shows 0 because the atom stands alone. Its one
    // index is 2.
    void simpleSubstance()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kOxygen});
        QVERIFY(wt::Caption(drill, "Text1").startsWith(QStringLiteral("We hebben hier te maken met een enkelvoudige stof.")));
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(255, 255, 255));
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("0"));
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("O"));
        QVERIFY(wt::Visible(drill, Digit(2)));
        wt::Click(drill, Digit(2));
        // With a single symbol, the index is cell 1, right after O.
        QCOMPARE(wt::Caption(drill, ox::Cell(1)), Lowered("2"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("Goed zo!  \r\nEN NU DE VOLGENDE OEFENING."));

        // The answer shows one particle only.
        wt::Click(drill, "Command5");
        forms::Form* hint = wt::Window("Hulpindx");
        QVERIFY(hint);
        wt::Click(hint, "Command2");
        forms::Form* answer = wt::Window("ANTWINDX");
        QVERIFY(answer && !wt::Window("Hulpindx"));
        // The answer's formula puts an underscore where each index stands, with no digit.
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("O_ "));
        QCOMPARE(wt::Caption(answer, "Label2(0)"), QStringLiteral("O ---> O.T. van O = 0"));
        // A second particle line and the "+" between particles both stay empty.
        QVERIFY(wt::Caption(answer, "Label2(1)").isEmpty());
        QVERIFY(wt::Caption(answer, "Label10").isEmpty());
        QCOMPARE(wt::Caption(answer, "Label7(0)"), QStringLiteral("2"));
        QCOMPARE(wt::Caption(answer, "Label8"), QStringLiteral(" 0"));
        wt::Click(answer, "Command1");
        QCOMPARE(forms::Active(), drill);
        // Returning from the answer keeps the digit already given.
        QCOMPARE(wt::Caption(drill, ox::Cell(1)), Lowered("2"));
    }

    // One right digit is given first, so the test can show that the hint and answer leave the
    // drill's progress as it was.
    void hintShowsTheLaddersOfTheFormula()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kAluminiumSulphate});
        wt::Click(drill, Digit(2));
        wt::Click(drill, "Command5");
        forms::Form* hint = wt::Window("Hulpindx");
        QVERIFY(hint && hint->isVisible());
        QVERIFY(!drill->isVisible());
        QCOMPARE(hint->caption(), QStringLiteral("Hulp in verband met het zoeken van de indices in een formule"));
        // The buttons name the elements of the row's two ladder columns, Al and S.
        QCOMPARE(wt::Caption(hint, "Command3(0)"), QStringLiteral("Ladder met O.T. van Al"));
        QCOMPARE(wt::Caption(hint, "Command3(1)"), QStringLiteral("Ladder met O.T. van S"));
        QCOMPARE(wt::Caption(hint, "Label2(0)"),
                 QStringLiteral("De O.T. van Al in jouw oefening is +III.\rKijk nu welke formules hierbij kunnen "
                                "horen.\rMisschien helpen deze voorbeelden."));
        QVERIFY(wt::Caption(hint, "Label2(1)").startsWith(QStringLiteral("De O.T. van S in jouw oefening is +VI.")));
        QCOMPARE(wt::Caption(hint, "Label6(0)"), kLadder);
        // The rungs of the ladder shown are drawn on red.
        QCOMPARE(wt::Back(hint, "Label6(0)"), forms::Rgb(255, 0, 0));
        // Line i of the examples stands beside rung i.
        const QStringList examples = wt::Caption(hint, "Label3(0)").split(QLatin1Char('\r'));
        QCOMPARE(examples.size(), 12);
        QCOMPARE(examples[4], QStringLiteral("Al2O3, AlCl3"));
        QCOMPARE(examples[7], QStringLiteral("Al (aluminium)"));
        QVERIFY(wt::Caption(hint, "Label4").startsWith(
            QStringLiteral("Van alle bovenstaande formules zou je zelf kunnen berekenen HOEVEEL de O.T. bedraagt "
                           "van Al en S.\rMeestal kom je er")));
        // Label5 starts a key to letters such as M for metal.
        QVERIFY(wt::Caption(hint, "Label5").startsWith(QStringLiteral(" M   = metaal (+I)")));

        // One ladder at a time; the buttons swap them.
        auto shows = [&](int k) {
            return wt::Visible(hint, QStringLiteral("Label3(%1)").arg(k)) && wt::Visible(hint, QStringLiteral("Label6(%1)").arg(k));
        };
        // Ladder 0 starts shown and ladder 1 hidden. Each Command3 button shows its own ladder and
        // hides the other.
        QVERIFY(shows(0) && !wt::Visible(hint, "Label3(1)") && !wt::Visible(hint, "Label6(1)"));
        wt::Click(hint, "Command3(1)");
        QVERIFY(shows(1) && !wt::Visible(hint, "Label3(0)") && !wt::Visible(hint, "Label6(0)"));
        QCOMPARE(wt::Caption(hint, "Label3(1)").split(QLatin1Char('\r'))[1], QStringLiteral("H2SO4 (zwavelzuur), SO3"));
        wt::Click(hint, "Command3(0)");
        QVERIFY(shows(0) && !wt::Visible(hint, "Label3(1)"));

        // "Nu weet ik het": back to the drill as it was.
        wt::Click(hint, "Command1");
        QVERIFY(!wt::Window("Hulpindx"));
        QCOMPARE(forms::Active(), drill);
        // The next owner is still O and the answered index of Al is still in cell 2.
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("O"));
        QCOMPARE(wt::Caption(drill, ox::Cell(2)), Lowered("2"));

        // "Nu weet ik het nog niet": on to the answer, and from there back.
        wt::Click(drill, "Command5");
        wt::Click(wt::Window("Hulpindx"), "Command2");
        forms::Form* answer = wt::Window("ANTWINDX");
        QVERIFY(answer && answer->isVisible());
        // Al_ (SO_ )_ has an underscore for each of the three indices.
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("Al_ (SO_ )_ "));
        QCOMPARE(wt::Caption(answer, "Label2(1)"), QStringLiteral("(SO4) ---> O.T. van S = +VI"));
        QCOMPARE(wt::Caption(answer, "Label3(1)"),
                 QStringLiteral("+VI + 4 x (-II) = -II \rDus: O.T. van (SO4) = -II "));
        QCOMPARE(wt::Caption(answer, "Label4(0)"), QStringLiteral("(+III)"));
        QCOMPARE(wt::Caption(answer, "Label5(0)"), QStringLiteral(" x 2"));
        QCOMPARE(wt::Caption(answer, "Label6(1)"), QStringLiteral("(SO4)"));
        QCOMPARE(wt::Caption(answer, "Label7(1)"), QStringLiteral("3"));
        QCOMPARE(wt::Caption(answer, "Label9"), QStringLiteral("Totale SOM"));
        // The two particles and the total are drawn on blue, red and green.
        QCOMPARE(wt::Back(answer, "Label2(0)"), forms::Rgb(0, 0, 255));
        QCOMPARE(wt::Back(answer, "Label2(1)"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Back(answer, "Label8"), forms::Rgb(0, 255, 0));
        wt::Click(answer, "Command1");
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("O"));
        // After the answer window the drill continues: digit 4 fills O's index in cell 6.
        wt::Click(drill, Digit(4));
        QCOMPARE(wt::Caption(drill, ox::Cell(6)), Lowered("4"));
    }

    // HULPOG has no Ca or P ladder. The hint hides both buttons, both texts and both ladders, and
    // only the closing text names the elements.
    void ladderTheHintTableLacks()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kCalciumPhosphate});
        wt::Click(drill, "Command5");
        forms::Form* hint = wt::Window("Hulpindx");
        QVERIFY(hint);
        for (const char* name : {"Command3(0)", "Command3(1)", "Label2(0)", "Label2(1)", "Label3(0)", "Label6(0)",
                                 "Label3(1)", "Label6(1)"})
            QVERIFY2(!wt::Visible(hint, name), name);
        QVERIFY(wt::Visible(hint, "Label4"));
        QVERIFY(wt::Caption(hint, "Label4").contains(QStringLiteral("bedraagt van Ca en P.")));
        // The window is closed directly rather than by a button. Settle lets the close run before
        // the drill is checked again.
        hint->close();
        wt::Settle();
        QVERIFY(!wt::Window("Hulpindx"));
        QCOMPARE(forms::Active(), drill);
    }

    // SO4 has no index cell for S, whose index is 1. O's index is asked first, and the charge "2-"
    // fills cell 3.
    void ionShowsItsChargeAndItsAnswer()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kSulphate});
        QCOMPARE(wt::Caption(drill, ox::Cell(3)), QStringLiteral("2-"));
        QVERIFY(wt::Visible(drill, ox::Cell(3)));
        // The charge text takes a colour readable against the label background, compared with
        // cyan.
        QCOMPARE(wt::Fore(drill, ox::Cell(3)), forms::ReadableOn(LabelBackColour, forms::Rgb(0, 255, 255)));
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("O"));
        wt::Click(drill, Digit(4));
        wt::Click(drill, "Command5");
        wt::Click(wt::Window("Hulpindx"), "Command2");
        forms::Form* answer = wt::Window("ANTWINDX");
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("SO_ "));
        QVERIFY(wt::Caption(answer, "Label13").endsWith(QStringLiteral("\rElectr. lading =  2-")));
        // S at +VI plus four O at -II gives -II, which matches the charge 2- shown on the last
        // line.
        QCOMPARE(wt::Caption(answer, "Label8"), QStringLiteral(" +VI - VIII = -II"));
        answer->close();
        wt::Settle();
        QCOMPARE(forms::Active(), drill);
    }

    // Command2 ends the drill: the window goes, the topic goes back to 0, and the menu shows.
    void endLeavesForAFreshMenu()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kKitchenSalt});
        wt::Click(drill, "Command2");
        QVERIFY(!wt::Window("formutik"));
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // With the keyboard alone: Enter starts; for each index Tab reaches its
    // digit and Space chooses it.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        // StartDrill is not used here, because Enter has to do the work of the Command1 click.
        ox::WriteFormulot({ox::kAluminiumSulphate});
        WriteLadders();
        forms::Form* drill = ox::OpenDrill("formulesschrijven", "formutik");
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        wt::Key(drill, Qt::Key_Return);
        // Beeps are counted after the start, so none of the key presses below may beep.
        const int beeps = wt::Beeps();
        // The digits are the same 2, 4 and 3 as the clicked run of Al2(SO4)3. Tab moves the focus
        // to each option and Space chooses it.
        for (int digit : {2, 4, 3}) {
            wt::TabTo(drill, Digit(digit));
            wt::Key(drill, Qt::Key_Space);
            QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        }
        QCOMPARE(wt::Beeps(), beeps);
        // The last index, 3 for the group, ends in cell 8 as in the clicked run.
        QCOMPARE(wt::Caption(drill, ox::Cell(8)), Lowered("3"));
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("EN NU DE VOLGENDE OEFENING.")));
    }
};

QTEST_MAIN(FormutikTest)
#include "tst_formutik.moc"
