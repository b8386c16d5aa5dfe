// The drill on the oxidation number of each atom of a formula, and its help
// window, as a pupil meets them: the atoms asked in order, right and wrong
// choices, the refusals while answering, moving between formulas, the
// worked help and back, and leaving for the menu.
#include "oxidation/oxtables.h"


using namespace ATOOMCST;

namespace {

// The full warning that a wrong choice puts in Text1. It is compared whole, so any change to the
// drill's wording must be made here too. A finished formula given another choice also shows it.
const QString kGuessing = QStringLiteral(
    "Niet gokken.  Gebruik zo weinig mogelijk je tabel van Mendelejev.  Probeer de O.T. op een wiskundige manier "
    "te berekenen.  Druk desnoods op de help-knop om inzicht bij te schaven.");
// The refusal shown in Text1 when Command3 is clicked while an atom is still being answered. The
// tests pair it with QuestionIndex staying where it was.
const QString kFirstDoThisOne = QStringLiteral("Je moet eerst deze oefening maken.");

// Writes the given rows, opens otuitfor from the otvanéénatoom menu and clicks Command1, so the
// first formula is already asked on return. If the form cannot be opened, the result is null and
// nothing is clicked.
forms::Form* StartDrill(const QList<const char*>& rows)
{
    ox::WriteFormulot(rows);
    forms::Form* drill = ox::OpenDrill("otvanéénatoom", "otuitfor");
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// The value of a help box "count x (number) = product".
int Product(const QString& box)
{
    // Takes what follows the last '=' and trims it, so " 3 x (+VI) =  18" gives 18 and " 12 x
    // (-II) = -24" gives -24. A box with no '=' gives lastIndexOf -1, so mid(0) takes the whole
    // text; an empty box then yields toInt 0 and adds nothing to a total.
    return box.mid(box.lastIndexOf(QLatin1Char('=')) + 1).trimmed().toInt();
}

}  // namespace

// Every slot makes its own wt::Session with NoTables before it touches a form. Several slots also
// read or compare the globals CurrentTopic, QuestionIndex and QuestionCount.
class OtuitforTest : public QObject {
    Q_OBJECT

private slots:
    // Before Command1 is clicked, only Command1 and Command2 show. The caption, colours, topic
    // number and the remembering label are already set.
    void opensFromTheMenuNotStarted()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = ox::OpenDrill("otvanéénatoom", "otuitfor");
        QVERIFY(drill && drill->isVisible());
        // Topic 11 belongs to this drill; endLeavesForAFreshMenu expects it back at 0 after
        // leaving.
        QCOMPARE(CurrentTopic, 11);
        QCOMPARE(drill->caption(), QStringLiteral("Zoeken van de O.T. van een atoom in een formule"));
        QCOMPARE(drill->backColour(), WindowBackColour);
        QVERIFY(wt::Visible(drill, "Command1") && wt::Visible(drill, "Command2"));
        for (const char* name : {"Command3", "Command4", "Command5", "Label3", "Label4", "Label5", "Label6", "Text1"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // The drill has 15 choices, indexed 0 to 14, and 10 cells with their boxes; none of them
        // shows before the start.
        for (int k = 0; k < 15; ++k)
            QVERIFY(!wt::Visible(drill, ox::Choice(k)));
        for (int c = 0; c < 10; ++c)
            QVERIFY(!wt::Visible(drill, ox::Cell(c)) && !wt::Visible(drill, ox::Box(c)));
        QCOMPARE(wt::Caption(drill, "Label5"),
                 QStringLiteral("Onthou\r------------\rO.T. van\rH = +I\rO = -II\rin samengestelde stoffen"));
        QCOMPARE(wt::Back(drill, "Label5"), forms::Rgb(0, 0, 255));
        QCOMPARE(wt::Back(drill, "Label3"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Back(drill, "Option1(3)"), OptionBackColour);
        QCOMPARE(wt::Caption(drill, "Option1(0)"), QStringLiteral(" 0"));
        QCOMPARE(wt::Caption(drill, "Option1(14)"), QStringLiteral("-VII"));
        // Focus on Command1 at opening is what lets Enter alone start the drill in
        // theKeyboardAlone.
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
    }

    void atomsAreAskedInOrderAndFillTheirBoxes()
    {
        wt::Session session(wt::Session::NoTables);
        // Iron sulphate asks three atoms, Fe, S and O, whose answers go to boxes 0, 4 and 5. The
        // loop below demands that exactly those boxes show.
        forms::Form* drill = StartDrill({ox::kIronSulphate});
        QVERIFY(!wt::Visible(drill, "Command1"));
        for (const char* name : {"Command3", "Command5", "Label3", "Label4", "Label5", "Label6"})
            QVERIFY2(wt::Visible(drill, name), name);
        // Command4 (back) stays hidden on the first formula, since there is none before it.
        QVERIFY(!wt::Visible(drill, "Command4"));
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("Fe"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        const QList<int> boxes = {0, 4, 5};
        for (int c = 0; c < 10; ++c)
            QCOMPARE(wt::Visible(drill, ox::Box(c)), boxes.contains(c));

        // A wrong choice beeps, warns and changes nothing else.
        const int beeps = wt::Beeps();
        wt::Click(drill, ox::ChoiceFor("+II"));
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), kGuessing);
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 0, 0));
        QCOMPARE(wt::Fore(drill, "Text1"), forms::Rgb(255, 255, 255));
        // A wrong number leaves the box at "?"; only the right number fills it.
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("?"));
        // While answering, the pupil cannot leave the formula.
        wt::Click(drill, "Command3");
        // Command3 is refused while Fe is unanswered: the text changes but QuestionIndex stays at
        // 1.
        QCOMPARE(wt::Caption(drill, "Text1"), kFirstDoThisOne);
        QCOMPARE(QuestionIndex, std::int16_t(1));

        // Each step gives the right number, the box it fills, the atom Label3 shows afterwards and
        // the praise in Text1. After the last O, Label3 still reads O because no atom follows.
        const struct {
            const char* number;
            int box;
            const char* next;
            const char* text;
        } steps[] = {
            {"+III", 0, "S", "Dit was raak. Zoek nu de OXIDATIETRAP (of oxidatiegetal) van het tweede atoom."},
            {"+VI", 4, "O", "Hoera!  Toch niet te moeilijk hoop ik.  Knal er maar eentje bij."},
            {"-II", 5, "O", "Inderdaad!  Je wordt super!  EN NU DE VOLGENDE OEFENING."},
        };
        for (const auto& step : steps) {
            wt::Click(drill, ox::ChoiceFor(step.number));
            QCOMPARE(wt::Caption(drill, ox::Box(step.box)), QString::fromLatin1(step.number));
            QCOMPARE(wt::Caption(drill, "Label3"), QString::fromLatin1(step.next));
            QCOMPARE(wt::Caption(drill, "Text1"), QString::fromUtf8(step.text));
            QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        }
        // Right choices never beep: the count is still only the one wrong click above the start.
        QCOMPARE(wt::Beeps(), beeps + 1);
        // The last choice stays selected; the others were cleared.
        QVERIFY(static_cast<forms::Option*>(wt::Control(drill, ox::ChoiceFor("-II")))->value());
        QVERIFY(!static_cast<forms::Option*>(wt::Control(drill, ox::ChoiceFor("+VI")))->value());

        // Done: another choice starts answering again, for the last atom.
        wt::Click(drill, ox::ChoiceFor("+I"));
        // After the formula is finished, a further choice counts as a new answer to its last atom:
        // it warns and blocks Command3 again.
        QCOMPARE(wt::Caption(drill, "Text1"), kGuessing);
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Caption(drill, "Text1"), kFirstDoThisOne);
    }

    // For the element oxygen alone, the number -II is wrong and beeps; only choice 0 (caption "
    // 0") is right.
    void anElementHasZeroWhateverTheTableSays()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kOxygen});
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("O"));
        const int beeps = wt::Beeps();
        wt::Click(drill, ox::ChoiceFor("-II"));
        QCOMPARE(wt::Beeps(), beeps + 1);
        wt::Click(drill, ox::Choice(0));
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral(" 0"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("Goed zo!  EN NU DE VOLGENDE OEFENING."));
    }

    void movingBetweenFormulas()
    {
        wt::Session session(wt::Session::NoTables);
        // Three rows give three formulas; which one is shown first is not fixed, so the
        // expectations below are indexed by ShownRow.
        forms::Form* drill = StartDrill({ox::kKitchenSalt, ox::kSulphuricAcid, ox::kCarbonTetrachloride});
        // Rows 1 to 3 are NaCl, H2SO4 and CCl4: their first atoms and numbers.
        const QStringList firstAtoms = {"Na", "H", "C"};
        // The right numbers of each row, in the order its atoms are asked.
        const QList<QStringList> numbers = {{"+I", "-I"}, {"+I", "+VI", "-II"}, {"+IV", "-I"}};
        // ShownRow is 1-based, hence the "- 1" when indexing firstAtoms and numbers.
        const int first = ox::ShownRow();
        QCOMPARE(wt::Caption(drill, "Label3"), firstAtoms[first - 1]);
        // Nothing chosen yet: the pupil may skip.
        wt::Click(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(2));
        const int second = ox::ShownRow();
        QVERIFY(second != first);
        QCOMPARE(wt::Caption(drill, "Label3"), firstAtoms[second - 1]);
        QVERIFY(wt::Visible(drill, "Command3"));
        // In the middle of the list both Command3 and Command4 show.
        QVERIFY(wt::Visible(drill, "Command4"));
        // A formula done may be left; its last choice is cleared.
        for (const QString& number : numbers[second - 1])
            wt::Click(drill, ox::ChoiceFor(number));
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("EN NU DE VOLGENDE OEFENING.")));
        // Going back from a finished formula returns to index 1 and the same row. It also resets
        // the form: Text1 empty, all 15 choices unselected, and every shown box back to "?".
        wt::Click(drill, "Command4");
        QCOMPARE(QuestionIndex, std::int16_t(1));
        QCOMPARE(ox::ShownRow(), first);
        QVERIFY(!wt::Visible(drill, "Command4"));
        QVERIFY(wt::Visible(drill, "Command3"));
        QVERIFY(wt::Caption(drill, "Text1").isEmpty());
        for (int k = 0; k < 15; ++k)
            QVERIFY(!static_cast<forms::Option*>(wt::Control(drill, ox::Choice(k)))->value());
        for (int c = 0; c < 10; ++c)
            QVERIFY(!wt::Visible(drill, ox::Box(c)) || wt::Caption(drill, ox::Box(c)) == QLatin1String("?"));
        // To the last formula, where the next button goes, and one back.
        const int beeps = wt::Beeps();
        // Two clicks reach index 3, the last formula, where Command3 hides. Command4 then returns
        // to 2 with both buttons shown, and none of these moves beeps.
        wt::Click(drill, "Command3");
        wt::Click(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(3));
        QVERIFY(!wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command4");
        QCOMPARE(QuestionIndex, std::int16_t(2));
        QVERIFY(wt::Visible(drill, "Command3") && wt::Visible(drill, "Command4"));
        QCOMPARE(wt::Beeps(), beeps);
    }

    void helpShowsTheWorkAndReturnsToTheDrillAsItWas()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kIronSulphate});
        // One right answer first, so the return from help can be checked against a drill in the
        // middle of a formula. Text1 is saved for that comparison.
        wt::Click(drill, ox::ChoiceFor("+III"));
        const QString text = wt::Caption(drill, "Text1");
        // Command5 opens hulpOT as the active window and hides the drill.
        wt::Click(drill, "Command5");
        forms::Form* help = wt::Window("hulpOT");
        QVERIFY(help && help->isVisible());
        QCOMPARE(forms::Active(), help);
        QVERIFY(!drill->isVisible());
        QCOMPARE(help->caption(), QStringLiteral("Hoe zoek ik de O.T. van atomen in een formule?"));
        // The doubled space before the count is part of the expected text, as is " 2 x Fe" in the
        // first atom's line.
        QCOMPARE(wt::Caption(help, "Label1"), QStringLiteral("Je moet de O.T. zoeken van  3 atomen."));
        QCOMPARE(wt::Caption(help, "Label3(0)"),
                 QStringLiteral(" In de formule zit  2 x Fe.  O.T. van 1 atoom Fe = +III."));
        // Label6(k) holds the product line of atom k. With three atoms, Label3(3) stays empty.
        QCOMPARE(wt::Caption(help, "Label6(1)"), QStringLiteral(" 3 x (+VI) =  18"));
        QCOMPARE(wt::Caption(help, "Label6(2)"), QStringLiteral(" 12 x (-II) = -24"));
        QVERIFY(wt::Caption(help, "Label3(3)").isEmpty());

        // Command1 of the help closes it. The same drill form comes back active with its boxes,
        // asked atom and text unchanged, and answering goes on with S.
        wt::Click(help, "Command1");
        QVERIFY(!wt::Window("hulpOT"));
        QCOMPARE(wt::Window("otuitfor"), drill);
        QVERIFY(drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("+III"));
        QCOMPARE(wt::Caption(drill, ox::Box(4)), QStringLiteral("?"));
        QCOMPARE(wt::Caption(drill, "Label3"), QStringLiteral("S"));
        QCOMPARE(wt::Caption(drill, "Text1"), text);
        wt::Click(drill, ox::ChoiceFor("+VI"));
        QCOMPARE(wt::Caption(drill, ox::Box(4)), QStringLiteral("+VI"));
    }

    void helpWorksOutEveryFormula_data()
    {
        // Each row gives a formula row, the task line, the expected product lines in atom order,
        // the expected sum and whether the formula carries a charge.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("charged");
        // The products add up to the sum: 2 + 6 - 8 = 0 for H2SO4; for sulphate, 6 - 8 = -2, shown
        // as "-II".
        QTest::newRow("H2SO4") << ox::kSulphuricAcid << "Je moet de O.T. zoeken van  3 atomen."
                               << QStringList{" 2 x (+I) =  2", " 1 x (+VI) =  6", " 4 x (-II) = -8"} << "0" << false;
        QTest::newRow("Al2(SO4)3") << ox::kAluminiumSulphate << "Je moet de O.T. zoeken van  3 atomen."
                                   << QStringList{" 2 x (+III) =  6", " 3 x (+VI) =  18", " 12 x (-II) = -24"} << "0"
                                   << false;
        QTest::newRow("SO4 2-") << ox::kSulphate << "Je moet de O.T. zoeken van  2 atomen."
                                << QStringList{" 1 x (+VI) =  6", " 4 x (-II) = -8"} << "-II" << true;
        QTest::newRow("CCl4") << ox::kCarbonTetrachloride << "Je moet de O.T. zoeken van  2 atomen."
                              << QStringList{" 1 x (+IV) =  4", " 4 x (-I) = -4"} << "0" << false;
        QTest::newRow("Fe, one atom") << ox::kIron << "Je moet de O.T. zoeken van  1 atoom."
                                      << QStringList{" 1 x (0) =  0"} << "0" << false;
        // A charge written "-" is a charge: its explanation and its sum.
        QTest::newRow("NO3 -") << ox::kNitrate << "Je moet de O.T. zoeken van  2 atomen."
                               << QStringList{" 1 x (+V) =  5", " 3 x (-II) = -6"} << "-I" << true;
        // A symbol written twice is counted where it is written.
        QTest::newRow("NH4NO3")
            << "NH4NO3|N,-III|H,+I|N,+V|O,-II|-III + 4 x (+I) = +I|+V + 3 x (-II) = -I|NH4,1|NO3,1|+I - I = 0|N|H|"
            << "Je moet de O.T. zoeken van  4 atomen."
            << QStringList{" 1 x (-III) = -3", " 4 x (+I) =  4", " 1 x (+V) =  5", " 3 x (-II) = -6"} << "0" << false;
        // An index of two digits counts whole.
        QTest::newRow("C12H22O11") << "C12H22O11|C,0|H,+I|O,-II||||||0|C||"
                                   << "Je moet de O.T. zoeken van  3 atomen."
                                   << QStringList{" 12 x (0) =  0", " 22 x (+I) =  22", " 11 x (-II) = -22"} << "0"
                                   << false;
    }
    void helpWorksOutEveryFormula()
    {
        QFETCH(QString, row);
        QFETCH(QString, task);
        QFETCH(QStringList, boxes);
        QFETCH(QString, sum);
        QFETCH(bool, charged);
        wt::Session session(wt::Session::NoTables);
        // The Latin-1 bytes are held in a named QByteArray so that constData stays valid for as
        // long as StartDrill uses the pointer.
        const QByteArray bytes = row.toLatin1();
        forms::Form* drill = StartDrill({bytes.constData()});
        wt::Click(drill, "Command5");
        forms::Form* help = wt::Window("hulpOT");
        QVERIFY(help);
        QCOMPARE(wt::Caption(help, "Label1"), task);
        int total = 0;
        // Four help boxes are always read. boxes.value(k) gives an empty string past the list's
        // end, so unused boxes must be empty, and Label3(k) must be empty exactly for those k.
        for (int k = 0; k < 4; ++k) {
            const QString box = wt::Caption(help, QStringLiteral("Label6(%1)").arg(k));
            QCOMPARE(box, boxes.value(k));
            QCOMPARE(wt::Caption(help, QStringLiteral("Label3(%1)").arg(k)).isEmpty(), k >= boxes.size());
            total += Product(box);
        }
        // Count x number always adds up to the sum the charge demands.
        QCOMPARE(wt::Caption(help, "Label7"), QStringLiteral("SOM = ") + sum);
        // OxidationValue turns the sum text into a number. value_or(99) makes a failed parse fail
        // the compare, because no total in the data comes near 99.
        QCOMPARE(total, oxidation::OxidationValue(sum).value_or(99));
        const QString explanation = wt::Caption(help, "Label2");
        // The explanation opens one way for a charged formula and another way otherwise. Either
        // way it ends by naming the sum.
        QCOMPARE(explanation.startsWith(QStringLiteral("Indien er een elektrische lading staat")), charged);
        QCOMPARE(explanation.startsWith(QStringLiteral("Er staat rechtsboven bij de formule geen elektrische lading.")),
                 !charged);
        QVERIFY(explanation.endsWith(QStringLiteral(".    Daarom is de SOM VAN O.T.= ") + sum));
        QCOMPARE(wt::Back(help, "Label6(0)"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Fore(help, "Label7"), forms::Rgb(255, 0, 0));
        QVERIFY(wt::Caption(help, "Label5").startsWith(QStringLiteral("Als je een atoom hebt")));
    }

    void closingTheHelpBoxAlsoReturns()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kKitchenSalt});
        wt::Click(drill, "Command5");
        // This test closes the help through the window itself rather than Command1. wt::Settle
        // runs before the checks, and the drill must show again.
        wt::Window("hulpOT")->close();
        wt::Settle();
        QVERIFY(!wt::Window("hulpOT"));
        QVERIFY(drill->isVisible());
    }

    void endLeavesForAFreshMenu()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({ox::kKitchenSalt});
        // Command2 destroys the drill, puts CurrentTopic back to 0 and shows the menu blz1 with
        // Command1(0) hidden.
        wt::Click(drill, "Command2");
        QVERIFY(!wt::Window("otuitfor"));
        QCOMPARE(CurrentTopic, 0);
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!wt::Visible(menu, "Command1(0)"));
    }

    void tableWithoutRowsAsksNothing()
    {
        wt::Session session(wt::Session::NoTables);
        // No rows are written, so the start leaves QuestionCount at 0 and shows no choices.
        // Command3 only beeps, yet the help and the end still work.
        forms::Form* drill = ox::OpenDrill("otvanéénatoom", "otuitfor");
        wt::Click(drill, "Command1");
        QCOMPARE(QuestionCount, std::int16_t(0));
        for (int k = 0; k < 15; ++k)
            QVERIFY(!wt::Visible(drill, ox::Choice(k)));
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Beeps(), beeps + 1);
        wt::Click(drill, "Command5");
        QVERIFY(wt::Window("hulpOT"));
        wt::Click(wt::Window("hulpOT"), "Command1");
        wt::Click(drill, "Command2");
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // With the keyboard alone: Enter starts; for each atom Tab and the
    // arrows reach its oxidation number and Space chooses it; then on to
    // the next formula.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        ox::WriteFormulot({ox::kKitchenSalt, ox::kSulphuricAcid});
        forms::Form* drill = ox::OpenDrill("otvanéénatoom", "otuitfor");
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        wt::Key(drill, Qt::Key_Return);
        // Which of the two rows comes first is not fixed. The formula text at ShownRow is trimmed
        // and matched against "NaCl" to pick the numbers to answer.
        const bool salt = OxidationFormula[ox::ShownRow()].trimmed() == QLatin1String("NaCl");
        const QStringList numbers = salt ? QStringList{"+I", "-I"} : QStringList{"+I", "+VI", "-II"};
        const int beeps = wt::Beeps();
        for (const QString& number : numbers) {
            // TabTo brings focus to the choice and Space selects it. Each right answer turns Text1
            // green, and no beep sounds along the way.
            wt::TabTo(drill, ox::ChoiceFor(number));
            wt::Key(drill, Qt::Key_Space);
            QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        }
        QCOMPARE(wt::Beeps(), beeps);
        QVERIFY(wt::Caption(drill, "Text1").endsWith(QStringLiteral("EN NU DE VOLGENDE OEFENING.")));
        // Command3 is pressed from the keyboard too, moving on to the second formula.
        wt::PressWithKeys(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

QTEST_MAIN(OtuitforTest)
#include "tst_otuitfor.moc"
