// Sorting substances into their classes, from the main menu, by formula
// (topic 5) and by name (topic 6): the verdict, the explanation, moving
// between questions, the help that fits the class, and the way back.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

// Tests the window that sorts substances into their classes, opened from the main menu for topic 5
// (formula) or topic 6 (name). Each test starts a wt::Session, usually with NoTables so that
// fixture::Table supplies its own FORMULES rows in the column widths below, then opens the window
// through the menu and drives it with clicks or keys. The checks read the controls and the shared
// state the window keeps: CurrentTopic, QuestionIndex, QuestionOrder, QuestionCount,
// ExpectedAnswer and CurrentName. Start (Command1) has to come before any answer or move, because
// the questions and options only appear once it is clicked.
const QList<int> kWidths = {1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 250};

// FORMULES rows: kind, name parts (2 to 5), formula (6 to 9), class, B/T.
const QList<QByteArray> kCalciumOxide = {"S", "", "calcium", "", "oxide", "Ca", "", "O", "", "MxOy", "", ""};
// The class field "nMxOy" gives code 2 (non-metal oxide); "MxOy" in the row above gives code 1.
const QList<QByteArray> kCarbonDioxide = {"S", "", "koolstof", "di", "oxide", "C", "", "O", "2", "nMxOy", "", ""};
// For "HxRy" the B/T field picks the arity: B gives binary acid (code 3) and T gives ternary acid
// (code 4), as in the next row.
const QList<QByteArray> kHydrogenChloride = {"S", "", "waterstof", "", "chloride", "H", "", "Cl", "", "HxRy", "B", ""};
const QList<QByteArray> kSulphuricAcid = {"S", "di", "waterstof", "", "sulfaat", "H", "2", "SO4", "", "HxRy", "T", ""};
// Used wherever a single plain row is enough; its class "MxRy" with B gives ExpectedAnswer 5 at
// Start.
const QList<QByteArray> kCalciumChloride = {"S", "", "calcium", "di", "chloride", "Ca", "", "Cl", "2", "MxRy", "B", ""};
// NH4 stands where the metal would, so its explanation is the ammonium text rather than one that
// names the atoms.
const QList<QByteArray> kAmmoniumChloride = {"S", "", "ammonium", "", "chloride", "NH4", "", "Cl", "", "MxRy", "B", ""};
const QList<QByteArray> kSodiumSulphate = {"S", "di", "natrium", "", "sulfaat", "Na", "2", "SO4", "", "MxRy", "T", ""};
const QList<QByteArray> kAmmoniumNitrate = {"S", "", "ammonium", "", "nitraat", "NH4", "", "NO3", "", "MxRy", "T", ""};
// A class of "Mx(OH)y" gives code 7, whatever the OH field is written as ("(OH)" here, "OH" for
// ammonium).
const QList<QByteArray> kCalciumHydroxide = {"S", "", "calcium", "di", "hydroxide", "Ca", "", "(OH)", "2", "Mx(OH)y", "", ""};
const QList<QByteArray> kAmmoniumHydroxide = {"S", "", "ammonium", "", "hydroxide", "NH4", "", "OH", "", "Mx(OH)y", "", ""};
// Kind "E" rows are elements: "nMx" gives code 8 (non-metal) and "Mx" in the next row gives code 9
// (metal).
const QList<QByteArray> kChlorine = {"E", "di", "chloor", "", "", "Cl", "2", "", "", "nMx", "", ""};
const QList<QByteArray> kSodium = {"E", "", "natrium", "", "", "Na", "", "", "", "Mx", "", ""};
// "MxZz" matches no class pattern, so once the row is answered ExpectedAnswer is 0 and Text2 stays
// empty.
const QList<QByteArray> kNoRule = {"S", "", "raadsel", "", "", "Xy", "", "Zz", "", "MxZz", "B", ""};
// The pattern is right but the B/T mark is missing: no rule fits either.
const QList<QByteArray> kNoArity = {"S", "", "waterstof", "", "bromide", "H", "", "Br", "", "HxRy", "", ""};

// The strings below must match the window's texts exactly, trailing blanks included. Tests append
// the atom symbols to the open-ended ones.
const QString kCaption = QStringLiteral("Formules klasseren bij een verbindingsklasse");
const QString kQuestion = QStringLiteral("Klik de juiste verbindingsklasse aan");
const QString kRight = QStringLiteral("Goed zo!");
const QString kWrong = QStringLiteral("Fout");
// Used after "\r\n" for ammonium salts and directly after the hydroxide opening for NH4OH.
const QString kAmmoniumNote = QStringLiteral("Een ammoniumgroep = NH4-groep.  Het is een groep atomen die zich samen gedragen als een metaal. (Nota: we beschouwen het als TERNAIR als het afgeleid is van een oxozuur).  ");
const QString kMetalOxide = QStringLiteral("De getoonde formule is de formule van een metaaloxide.  Metaaloxiden bestaan uit twee soorten atomen.  Het eerste atoom is een metaal (hier ");
const QString kMetalOxideEnd = QStringLiteral(") en een zuurstofatoom (O).");
const QString kNonMetalOxide = QStringLiteral("Hier wordt de formule van een niet-metaaloxide getoond.  Een niet-metaaloxide bestaat uit twee soorten atomen.  Het eerste atoom is een niet-metaal (hier ");
const QString kNonMetalOxideEnd = QStringLiteral(") en een zuurstofatoom (0).  Je weet op de tabel van Mendelejev waar de niet-metalen staan?");
const QString kBinaryAcid = QStringLiteral("We hebben hier te maken met een zuur, want de formule begint met een H (waterstof).  Omdat het een binair zuur is zijn er maar twee ('bi-') soorten atomen.  Hier hebben we ");
const QString kTernaryAcid = QStringLiteral("De getoonde formule is de formule van een zuur.  Zuren beginnen met een H-atoom in de formule.   Ternaire zuren worden ook wel oxozuren genoemd omdat hun formule op zuurstof (oxygen) eindigt.  Een ternair zuur heeft drie ('ter-') verschillende soorten atomen.  In dit geval zijn het ");
const QString kAmmoniumSalt = QStringLiteral("De getoonde formule is de formule van een zout.  ");
const QString kBinarySalt = QStringLiteral("De getoonde formule is de formule van een binair zout.  Ze bestaan uit twee soorten atomen.  Het eerste atoom is een metaal (hier ");
const QString kBinarySaltRest = QStringLiteral(") en een zuurrest ");
const QString kTernarySalt = QStringLiteral("Hier staat een ternair zout.  Zouten beginnen met een metaalatoom in de formule.   Ternaire zouten worden ook wel oxozouten genoemd omdat hun formule op zuurstof (oxygen --> vandaar OXOzout) eindigt.  Een ternair zout heeft drie ('ter-') verschillende soorten atomen.  Je vindt in deze formule de volgende atomen: ");
const QString kAmmoniumHydroxideText = QStringLiteral("De getoonde formule is de formule van een hydroxide.  ");
const QString kHydroxide = QStringLiteral("We hebben hier te maken met een hydroxide, want de formule eindigt op OH (hydroxidegroep genaamd).  Voor deze OH-groep staat een metaal, in dit geval ");
const QString kNonMetal = QStringLiteral("Hier staat een niet-metaal, meer niet!");
const QString kMetal = QStringLiteral("Hier staat alleen een metaal!");

// The option captions with their runs of blanks, in option order 0 .. 8.
const QStringList kOptionCaptions = {
    QStringLiteral("OXIDE Metaaloxide           Mx  Oy"), QStringLiteral("OXIDE niet-Metaaloxide    nMx Oy"), QStringLiteral("ZUUR  Binair zuur             Hx Ry"),
    QStringLiteral("ZUUR  Ternair zuur           Hx Ry"), QStringLiteral("ZOUT  Binair zout             Mx Ry"), QStringLiteral("ZOUT  Ternair zout           Mx Ry"),
    QStringLiteral("HYDROXIDE (base)         Mx  (OH)y"), QStringLiteral("NIET-METALEN               nMx"), QStringLiteral("METALEN                        Mx"),
};

// Only 5 selects the formula item; any other value, not just 6, selects the name item.
const char* MenuItemOf(int topic) { return topic == 5 ? "formulesklasseren" : "benamingenklasseren"; }

// Opens the window from the main menu for topic 5 or 6, as a pupil does.
forms::Form* OpenDrill(int topic)
{
    // Shows the main menu, picks the item as a click would, and looks the drill up by name. That
    // lookup returns null if the window did not open, which opensFromTheMenuNotStarted checks.
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, MenuItemOf(topic));
    return wt::Window("forbijkl");
}

// Options are numbered 0 to 8, so class code c is option c - 1.
QString Option(int index) { return QStringLiteral("Option1(%1)").arg(index); }
// Formula cells run from 0 to 9, and VerifyShown checks all ten.
QString Cell(int k) { return QStringLiteral("Label2(%1)").arg(k); }
// Joins name fields 1 to 4 with nothing between them, e.g. kCalciumChloride gives "calcium" + "di"
// + "chloride" = "calciumdichloride".
QString NameOf(const QList<QByteArray>& row) { return QString::fromLatin1(row[1] + row[2] + row[3] + row[4]); }
// QuestionIndex counts from 1, and QuestionOrder maps it to a 1-based row number, which is why
// callers index rows[ShownRow() - 1].
int ShownRow() { return QuestionOrder[QuestionIndex]; }

// The substance shown: its formula on the cells (topic 5) or its name
// (topic 6), the other one hidden.
void VerifyShown(forms::Form* drill, int topic, const QList<QByteArray>& row)
{
    // Exactly one of the two presentations shows: the name label for topic 6, the cells for topic
    // 5.
    QCOMPARE(wt::Visible(drill, "Label6"), topic == 6);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(wt::Visible(drill, Cell(k)), topic == 5);
    // Only the first character of the formula's first part is checked, e.g. "NH4" puts "N" and
    // "Ca" puts "C" in cell 0. It holds for both topics, so the cells are filled even while
    // hidden.
    QCOMPARE(wt::Caption(drill, Cell(0)), QString::fromLatin1(row[5].left(1)));
    if (topic == 6)
        QCOMPARE(wt::Caption(drill, "Label6"), NameOf(row));
}

}  // namespace

// Each slot builds its own session and table, so no state carries from one test to the next;
// *_data slots supply the rows their slot of the same name fetches.
class ForbijklTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuNotStarted_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("formulas") << 5;
        QTest::newRow("names") << 6;
    }

    void opensFromTheMenuNotStarted()
    {
        QFETCH(int, topic);
        // The session lives until the end of the slot and is created before the fixture table is
        // installed.
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kCalciumChloride});
        forms::Form* drill = OpenDrill(topic);
        QVERIFY(drill && drill->isVisible());
        // Choosing the menu item is what sets CurrentTopic; the window itself has not been started
        // yet.
        QCOMPARE(CurrentTopic, topic);
        QCOMPARE(drill->caption(), kCaption);
        QCOMPARE(drill->backColour(), WindowBackColour);
        for (const char* name : {"Command1", "Command2", "Command5"})
            QVERIFY2(wt::Visible(drill, name), name);
        for (const char* name : {"Command3", "Command4", "Label1", "Label3", "Label4", "Label5", "Label6", "Text2"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // Before Start the nine options are hidden, but their captions and colours are already
        // set.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(!wt::Visible(drill, Option(i)));
            QCOMPARE(wt::Caption(drill, Option(i)), kOptionCaptions[i]);
            QCOMPARE(wt::Back(drill, Option(i)), OptionBackColour);
        }
        for (int i = 0; i < 5; ++i)
            QVERIFY(!wt::Visible(drill, QStringLiteral("Shape1(%1)").arg(i)));
        for (int k = 0; k < 10; ++k)
            QVERIFY(!wt::Visible(drill, Cell(k)));
        QCOMPARE(wt::Caption(drill, "Label1"), kQuestion);
        QCOMPARE(wt::Back(drill, "Label6"), LabelBackColour);
        QCOMPARE(wt::Back(drill, "Text2"), TextBackColour);
        // Start has the focus, so Enter alone starts the drill (see theKeyboardAlone).
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
    }

    void startShowsFormulaOrName_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("formulas") << 5;
        QTest::newRow("names") << 6;
    }

    void startShowsFormulaOrName()
    {
        QFETCH(int, topic);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kCalciumChloride});
        forms::Form* drill = OpenDrill(topic);
        wt::Click(drill, "Command1");
        VerifyShown(drill, topic, kCalciumChloride);
        for (const char* name : {"Command4", "Label1", "Label3", "Label4"})
            QVERIFY2(wt::Visible(drill, name), name);
        for (const char* name : {"Command1", "Command3", "Label5", "Text2"})
            QVERIFY2(!wt::Visible(drill, name), name);
        for (int i = 0; i < 9; ++i)
            QVERIFY(wt::Visible(drill, Option(i)));
        for (int i = 0; i < 5; ++i)
            QVERIFY(wt::Visible(drill, QStringLiteral("Shape1(%1)").arg(i)));
        // ExpectedAnswer is set when the question is shown, before any option is clicked; calcium
        // chloride is a binary salt, code 5.
        QCOMPARE(int(ExpectedAnswer), 5);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
    }

    void answersAreJudgedAndExplained_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("explanation");
        for (int topic : {5, 6}) {
            // Returns the QTestData by reference so each call can go on streaming the row, code
            // and explanation; rows are named like "CaO topic 5".
            auto row = [topic](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1 topic %2").arg(QLatin1String(name)).arg(topic)))
                       << topic;
            };
            // The explanation does not depend on the topic, so each substance gets the same
            // expected text for 5 and 6.
            row("CaO") << kCalciumOxide << 1 << kMetalOxide + "Ca" + kMetalOxideEnd;
            row("CO2") << kCarbonDioxide << 2 << kNonMetalOxide + "C" + kNonMetalOxideEnd;
            row("HCl") << kHydrogenChloride << 3 << kBinaryAcid + "H en Cl ";
            row("H2SO4") << kSulphuricAcid << 4 << kTernaryAcid + "H en S en O ";
            row("CaCl2") << kCalciumChloride << 5 << kBinarySalt + "Ca" + kBinarySaltRest + "Cl";
            // Ammonium salts, binary or ternary, get the salt opening, a line break and the
            // ammonium note, with no atoms named.
            row("NH4Cl") << kAmmoniumChloride << 5 << kAmmoniumSalt + "\r\n" + kAmmoniumNote;
            row("Na2SO4") << kSodiumSulphate << 6 << kTernarySalt + "Na en S en O ";
            // No ammonium correction here: NH4NO3 would list N, H, N, O, but
            // the ammonium text names no atoms.
            row("NH4NO3") << kAmmoniumNitrate << 6 << kAmmoniumSalt + "\r\n" + kAmmoniumNote;
            row("Ca(OH)2") << kCalciumHydroxide << 7 << kHydroxide + "Ca";
            // Unlike the salts, the ammonium hydroxide text has no line break before the note.
            row("NH4OH") << kAmmoniumHydroxide << 7 << kAmmoniumHydroxideText + kAmmoniumNote;
            row("Cl2") << kChlorine << 8 << kNonMetal;
            row("Na") << kSodium << 9 << kMetal;
        }
    }

    void answersAreJudgedAndExplained()
    {
        QFETCH(int, topic);
        QFETCH(QList<QByteArray>, row);
        QFETCH(int, code);
        QFETCH(QString, explanation);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {row});
        forms::Form* drill = OpenDrill(topic);
        wt::Click(drill, "Command1");
        VerifyShown(drill, topic, row);
        QCOMPARE(int(ExpectedAnswer), code);

        // The class's own option: praise on green, no beep.
        int beeps = wt::Beeps();
        // The correct option, code - 1.
        wt::Click(drill, Option(code - 1));
        QCOMPARE(wt::Caption(drill, "Label5"), kRight);
        QCOMPARE(wt::Back(drill, "Label5"), forms::Rgb(0, 255, 0));
        QVERIFY(wt::Visible(drill, "Label5"));
        QCOMPARE(wt::Caption(drill, "Text2"), explanation);
        QVERIFY(wt::Visible(drill, "Text2"));
        // Beeps are counted before the click, so an unchanged count means the right answer makes
        // no sound.
        QCOMPARE(wt::Beeps(), beeps);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));

        // Any other option: a beep, "Fout" on red, and the same explanation
        // of the substance shown.
        wt::Click(drill, Option(code % 9));
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Label5"), kWrong);
        QCOMPARE(wt::Back(drill, "Label5"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Caption(drill, "Text2"), explanation);
        // The options act as one group: choosing the wrong one clears the right one that was
        // chosen before.
        QVERIFY(!drill->option(u"Option1", code - 1)->value());
        QVERIFY(drill->option(u"Option1", code % 9)->value());
    }

    // A row whose class fits no rule: every answer is wrong, unexplained.
    void rowOfNoClass_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::newRow("unknown pattern") << kNoRule;
        QTest::newRow("acid without B or T") << kNoArity;
    }

    void rowOfNoClass()
    {
        QFETCH(QList<QByteArray>, row);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {row});
        forms::Form* drill = OpenDrill(5);
        wt::Click(drill, "Command1");
        // Every one of the nine options is tried on the same question; each click beeps once and
        // leaves Text2 empty.
        for (int i = 0; i < 9; ++i) {
            const int beeps = wt::Beeps();
            wt::Click(drill, Option(i));
            QCOMPARE(wt::Beeps(), beeps + 1);
            QCOMPARE(wt::Caption(drill, "Label5"), kWrong);
            QCOMPARE(wt::Caption(drill, "Text2"), QString());
            // Answering sets ExpectedAnswer to 0 for a row of no class, whichever option was
            // clicked.
            QCOMPARE(int(ExpectedAnswer), 0);
        }
    }

    // Until it is answered, a row of no class keeps the class of the
    // question before it, and so does the Help button (the metal's help);
    // an answer makes it 0, which opens the compound classes help.
    void rowOfNoClassKeepsThePreviousClass()
    {
        wt::Session session(wt::Session::NoTables);
        // QuestionOrder can put the row of no class anywhere. Both other rows are sodium, so any
        // question that is not row 1 has ExpectedAnswer 9.
        fixture::Table("FORMULES", kWidths, {kNoRule, kSodium, kSodium});
        forms::Form* drill = OpenDrill(5);
        wt::Click(drill, "Command1");
        // Come to the row of no class (row 1) from a metal.
        if (ShownRow() == 1) {
            wt::Click(drill, "Command4");
            QCOMPARE(int(ExpectedAnswer), 9);
            wt::Click(drill, "Command3");
        } else {
            while (ShownRow() != 1) {
                QCOMPARE(int(ExpectedAnswer), 9);
                wt::Click(drill, "Command4");
            }
        }
        QCOMPARE(ShownRow(), 1);
        // Arriving at the unanswered row leaves the sodium's 9 in place.
        QCOMPARE(int(ExpectedAnswer), 9);
        VerifyShown(drill, 5, kNoRule);
        // Command5 is Help; with ExpectedAnswer still 9 it opens the metal help, HELP2.
        wt::Click(drill, "Command5");
        QCOMPARE(forms::Active()->name(), QStringLiteral("HELP2"));
        // Command1 on the help window leaves it and brings the drill back, still on row 1.
        wt::Click(forms::Active(), "Command1");
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(ShownRow(), 1);
        // Option(8) is the metal option, and it is still wrong here; this answer is what turns
        // ExpectedAnswer into 0.
        wt::Click(drill, Option(8));
        QCOMPARE(wt::Caption(drill, "Label5"), kWrong);
        QCOMPARE(int(ExpectedAnswer), 0);
        wt::Click(drill, "Command5");
        QCOMPARE(forms::Active()->name(), QStringLiteral("HELP3"));
    }

    void movingThroughTheQuestions()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<QList<QByteArray>> rows = {kCalciumOxide, kHydrogenChloride, kSodium, kChlorine};
        fixture::Table("FORMULES", kWidths, rows);
        forms::Form* drill = OpenDrill(5);
        wt::Click(drill, "Command1");
        // Every table row becomes one question.
        QCOMPARE(int(QuestionCount), 4);
        int beeps = wt::Beeps();
        for (int question = 1; question <= 4; ++question) {
            if (question > 1)
                wt::Click(drill, "Command4");
            QCOMPARE(int(QuestionIndex), question);
            // The row order may be shuffled, so the expected row comes from ShownRow rather than
            // from the question number.
            VerifyShown(drill, 5, rows[ShownRow() - 1]);
            // A new question: no choice, no verdict, no explanation.
            for (int i = 0; i < 9; ++i)
                QVERIFY(!drill->option(u"Option1", i)->value());
            QVERIFY(!wt::Visible(drill, "Label5"));
            QVERIFY(!wt::Visible(drill, "Text2"));
            // Previous (Command3) is hidden on the first question and Next (Command4) on the last.
            QCOMPARE(wt::Visible(drill, "Command3"), question > 1);
            QCOMPARE(wt::Visible(drill, "Command4"), question < 4);
            wt::Click(drill, Option(question % 9));
        }
        // ExpectedAnswer belongs to the question shown now, the fourth.
        QCOMPARE(int(ExpectedAnswer), QList<int>({1, 3, 9, 8})[ShownRow() - 1]);
        beeps = wt::Beeps();

        // Each step back clears the earlier choice, verdict and explanation and sets the class of
        // the row shown again.
        for (int question = 3; question >= 1; --question) {
            wt::Click(drill, "Command3");
            QCOMPARE(int(QuestionIndex), question);
            VerifyShown(drill, 5, rows[ShownRow() - 1]);
            QCOMPARE(int(ExpectedAnswer), QList<int>({1, 3, 9, 8})[ShownRow() - 1]);
            QVERIFY(!wt::Visible(drill, "Label5"));
            QVERIFY(!wt::Visible(drill, "Text2"));
            for (int i = 0; i < 9; ++i)
                QVERIFY(!drill->option(u"Option1", i)->value());
            QVERIFY(wt::Visible(drill, "Command4"));
        }
        // "Vorige vraag" went away when it left the second question.
        QVERIFY(!wt::Visible(drill, "Command3"));
        // Moving back never beeps while a previous question exists.
        QCOMPARE(wt::Beeps(), beeps);
    }

    // Two questions: the start hides "Vorige vraag", the step to the last
    // question hides "Volgende vraag" and brings "Vorige vraag", and back.
    void twoQuestionsKeepTheWayToTheOther()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<QList<QByteArray>> rows = {kCalciumOxide, kSodium};
        fixture::Table("FORMULES", kWidths, rows);
        // Topic 6, so VerifyShown checks the name label rather than the cells.
        forms::Form* drill = OpenDrill(6);
        wt::Click(drill, "Command1");
        QVERIFY(!wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command4");
        QCOMPARE(int(QuestionIndex), 2);
        VerifyShown(drill, 6, rows[ShownRow() - 1]);
        QVERIFY(!wt::Visible(drill, "Command4"));
        QVERIFY(wt::Visible(drill, "Command3"));
        // "Einde oefening" (Command2) stays available on the last question.
        QVERIFY(wt::Visible(drill, "Command2"));
        wt::Click(drill, "Command3");
        QCOMPARE(int(QuestionIndex), 1);
        QVERIFY(wt::Visible(drill, "Command4"));
        QVERIFY(!wt::Visible(drill, "Command3"));
    }

    // One question: both moves are refused with a beep.
    void bothEndsBeep()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kCalciumChloride});
        forms::Form* drill = OpenDrill(5);
        wt::Click(drill, "Command1");
        const int beeps = wt::Beeps();
        // With one question, Next is refused with a beep and the index stays 1.
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(int(QuestionIndex), 1);
        // After the refused step Previous is shown, yet clicking it also only beeps.
        QVERIFY(wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Beeps(), beeps + 2);
        QCOMPARE(int(QuestionIndex), 1);
        VerifyShown(drill, 5, kCalciumChloride);
    }

    // The Help button opens the help of the shown substance's class; its
    // "Help verlaten" brings the drill back as it was.
    void helpFitsTheClass_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<QString>("help");
        for (int topic : {5, 6}) {
            const QString t = QStringLiteral(" topic %1").arg(topic);
            QTest::newRow(qPrintable("metal" + t)) << topic << kSodium << "HELP2";
            QTest::newRow(qPrintable("non-metal" + t)) << topic << kChlorine << "HELP2";
            QTest::newRow(qPrintable("binary acid" + t)) << topic << kHydrogenChloride << "HELP4";
            QTest::newRow(qPrintable("ternary acid" + t)) << topic << kSulphuricAcid << "HELP5";
            QTest::newRow(qPrintable("metal oxide" + t)) << topic << kCalciumOxide << "HELP3";
            QTest::newRow(qPrintable("non-metal oxide" + t)) << topic << kCarbonDioxide << "HELP3";
            QTest::newRow(qPrintable("binary salt" + t)) << topic << kCalciumChloride << "HELP3";
            QTest::newRow(qPrintable("ternary salt" + t)) << topic << kSodiumSulphate << "HELP3";
            QTest::newRow(qPrintable("hydroxide" + t)) << topic << kCalciumHydroxide << "HELP3";
            QTest::newRow(qPrintable("no class, answered" + t)) << topic << kNoRule << "HELP3";
        }
    }

    void helpFitsTheClass()
    {
        QFETCH(int, topic);
        QFETCH(QList<QByteArray>, row);
        QFETCH(QString, help);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {row});
        forms::Form* drill = OpenDrill(topic);
        wt::Click(drill, "Command1");
        // Option(2) is clicked whatever the class, so every row is answered; for kNoRule that sets
        // ExpectedAnswer to 0, hence HELP3.
        wt::Click(drill, Option(2));
        // The verdict and explanation are saved so that they can be compared after returning from
        // help.
        const QString verdict = wt::Caption(drill, "Label5");
        const QString explanation = wt::Caption(drill, "Text2");

        wt::Click(drill, "Command5");
        forms::Form* shown = forms::Active();
        QVERIFY(shown);
        QCOMPARE(shown->name(), help);
        // The drill is hidden while its help is shown.
        QVERIFY(!drill->isVisible());
        wt::Click(shown, "Command1");   // "Help verlaten"
        // Leaving help closes that window rather than hiding it, and the same drill object comes
        // back.
        QVERIFY(!wt::Window(qPrintable(help)));
        QCOMPARE(wt::Window("forbijkl"), drill);
        QVERIFY(drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(CurrentTopic, topic);
        QCOMPARE(int(QuestionIndex), 1);
        VerifyShown(drill, topic, row);
        QVERIFY(drill->option(u"Option1", 2)->value());
        QCOMPARE(wt::Caption(drill, "Label5"), verdict);
        QVERIFY(wt::Visible(drill, "Label5"));
        QCOMPARE(wt::Caption(drill, "Text2"), explanation);
        QVERIFY(wt::Visible(drill, "Text2"));
    }

    // "Einde oefening" and the close box: back to a fresh main menu.
    void endReturnsToAFreshMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Einde oefening") << false;
        QTest::newRow("close box") << true;
    }

    void endReturnsToAFreshMenu()
    {
        QFETCH(bool, closeBox);
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kSodium});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "klasseninfo");   // six buttons on the menu
        wt::Choose(menu, "benamingenklasseren");
        forms::Form* drill = wt::Window("forbijkl");
        wt::Click(drill, "Command1");
        if (closeBox) {
            // Closing through the window itself goes through event handling, so Settle lets it
            // finish before the checks.
            drill->close();
            wt::Settle();
        } else {
            wt::Click(drill, "Command2");
        }
        QVERIFY(!wt::Window("forbijkl"));
        // Leaving the drill resets CurrentTopic to 0.
        QCOMPARE(CurrentTopic, 0);
        menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
        // These two menu controls were shown by the klasseninfo choice; their being hidden proves
        // the menu is fresh.
        QVERIFY(!wt::Visible(menu, "Command1(0)"));
        QVERIFY(!wt::Visible(menu, "Label1"));
    }

    // The shipped table drives the window too.
    void shippedTable()
    {
        // Without NoTables the session uses the shipped FORMULES table, and no fixture row is
        // installed.
        wt::Session session;
        forms::Form* drill = OpenDrill(6);
        wt::Click(drill, "Command1");
        QVERIFY(QuestionCount > 1);
        // For topic 6 the name label shows CurrentName, the name the window keeps for the current
        // question.
        QCOMPARE(wt::Caption(drill, "Label6"), CurrentName);
        QVERIFY(!CurrentName.isEmpty());
        wt::Click(drill, Option(0));
        QVERIFY(ExpectedAnswer >= 1 && ExpectedAnswer <= 9);
        // Option(0) is the metal oxide, so the verdict is right only when the shipped row shown
        // has code 1.
        QCOMPARE(wt::Caption(drill, "Label5"), ExpectedAnswer == 1 ? kRight : kWrong);
        // A shipped row that fits a class always produces some explanation.
        QVERIFY(!wt::Caption(drill, "Text2").isEmpty());
    }

    // With the keyboard alone: Enter starts, Tab and the arrows go to the
    // class, Space chooses it.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {kChlorine});
        forms::Form* drill = OpenDrill(5);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        // Return presses the focused Start button.
        wt::Key(drill, Qt::Key_Return);
        // The non-metals stand first, the metals under them.
        wt::TabTo(drill, Option(7));
        wt::Key(drill, Qt::Key_Down);
        QCOMPARE(wt::FocusName(drill), Option(8));
        wt::Key(drill, Qt::Key_Up);
        wt::Key(drill, Qt::Key_Space);
        QCOMPARE(wt::Caption(drill, "Label5"), kRight);
    }
};

// QTEST_MAIN supplies main(); the moc include follows because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(ForbijklTest)
#include "tst_forbijkl.moc"
