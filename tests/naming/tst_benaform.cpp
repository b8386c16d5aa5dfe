// The drill from name to formula as a pupil meets it: the keyboard of
// symbols, building a formula key by key with encouragement, the hints of a
// wrong key (brackets, indices, ammonium, the classes in their order, the
// Latin roots), the refusal to move on while a formula is half built, the
// help and answer windows and the way back from them, and tables that no
// keyboard can build.
#include "naming/namingrows.h"

#include "naming/symbolkeyboard.h"

#include <QAccessible>
#include <QPointer>

using namespace ATOOMCST;

namespace {

const QString kSolveFirst = QStringLiteral("Eerst deze oefening oplossen a.u.b.  ");
const QString kFound = QStringLiteral("Je hebt de formule gevonden.  Proficiat.");
const QString kWrongBracket = QStringLiteral("Verkeerde haakje.  Gebruik het andere haakje.  ");
const QString kGroupHintStart = QStringLiteral("Je hebt te maken met een groep atomen dit één geheel vormen");
const QString kIndexHintStart = QStringLiteral("Je moet nu de juiste index invullen.  Mono = 1");

// Reaches the drill the way a pupil does, through the menu form blz1 and its Benamingnaarformule
// choice, then hands back the window named benaform. Callers check the result with QVERIFY before
// they use it.
forms::Form* OpenDrill()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "Benamingnaarformule");
    return wt::Window("benaform");
}

// The rows are written before the drill opens. The click on Command1 is what starts the first
// question: opensFromTheMenuNotStarted does the same two steps without the click and finds every
// key still hidden. A null form is passed back unclicked.
forms::Form* StartDrill(const QList<const char*>& rows)
{
    naming::WriteFormules(rows);
    forms::Form* drill = OpenDrill();
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// The key that shows this symbol, found as the pupil finds it: by looking.
QString KeyOf(forms::Form* drill, const QString& symbol)
{
    // Scans the key captions in index order. everyKeyIsOneSymbol proves each caption is unique, so
    // the first match is the only one. An empty name means that no key shows the symbol, for
    // example a lower-case "cu".
    for (int k = 0; k < kSymbolKeys; ++k) {
        const QString name = QStringLiteral("Label1(%1)").arg(k);
        if (wt::Caption(drill, name) == symbol)
            return name;
    }
    return QString();
}

void Press(forms::Form* drill, const QString& symbol)
{
    const QString key = KeyOf(drill, symbol);
    // A symbol without a key fails with that symbol in the message, instead of clicking a control
    // with an empty name.
    QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("no key ") + symbol));
    wt::Click(drill, key);
}

// Presses the symbols in list order, one click each, so a list such as {"(", "O", "H", ")"} builds
// a group exactly as the pupil would.
void PressAll(forms::Form* drill, const QStringList& symbols)
{
    for (const QString& symbol : symbols)
        Press(drill, symbol);
}

// Answer cells are label2(0) to label2(9), in lower case, unlike the Label1 keys. Ten cells is the
// longest formula the drill can show.
QString Cell(int c) { return QStringLiteral("label2(%1)").arg(c); }

// Visible cells are how these checks measure progress. Each character of a pressed symbol reveals
// one cell: Na then Cl gives 2 then 4, and Ca(OH)2 ends at 7.
int CellsShown(forms::Form* drill)
{
    int shown = 0;
    for (int c = 0; c < 10; ++c)
        shown += wt::Visible(drill, Cell(c)) ? 1 : 0;
    return shown;
}

// Text3 carries the encouragement, the hints of a wrong key and the refusal to move on.
QString Feedback(forms::Form* drill) { return wt::Caption(drill, "Text3"); }

}  // namespace

// Each slot builds its own wt::Session with NoTables and writes its own rows, so no slot starts
// from rows or a question left behind by another.
class BenaformTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuNotStarted()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules({naming::kSalt});
        forms::Form* drill = OpenDrill();
        QVERIFY(drill && drill->isVisible());
        // The topic is already set when the drill opens, before any question is started.
        QCOMPARE(CurrentTopic, int(TopicNameToFormula));
        QCOMPARE(drill->caption(), QStringLiteral("Benaming   ---->   Formule"));
        QVERIFY(wt::Visible(drill, "Command1") && wt::Visible(drill, "Command2"));
        for (const char* name : {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Label3",
                                 "Label4", "Label6", "Text2", "Text3", "Shape1"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // No symbol key is visible until Command1 is pressed.
        for (int k = 0; k < kSymbolKeys; ++k)
            QVERIFY(!wt::Visible(drill, QStringLiteral("Label1(%1)").arg(k)));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        // Nothing to move to yet.
        const int beeps = wt::Beeps();
        // With no question started, PageDown only beeps and the start button stays.
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QVERIFY(wt::Visible(drill, "Command1"));
    }

    void startShowsTheNameAndTheKeyboard()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        // Label6 shows the name to be turned into a formula, and Text2 shows the extra line from
        // the same row.
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("natriumchloride"));
        QCOMPARE(wt::Caption(drill, "Text2"), QStringLiteral("Keukenzout."));
        for (const char* name : {"Label3", "Label4", "Label6", "Text2", "Shape1", "Command2", "Command4", "Command5",
                                 "Command6", "Command7", "Command8"})
            QVERIFY2(wt::Visible(drill, name), name);
        // Starting hides the start button, and the feedback box stays hidden until the first key
        // is pressed.
        for (const char* name : {"Command1", "Command3", "Text3"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // No cell is shown before the first key, so a fresh question begins empty.
        QCOMPARE(CellsShown(drill), 0);
        // Focus lands on Command4, which movingThroughTheQuestions shows is the way to the next
        // question.
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        for (int k = 0; k < kSymbolKeys; ++k)
            QVERIFY(wt::Visible(drill, QStringLiteral("Label1(%1)").arg(k)));
    }

    void theKeysAndTheirColours_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("colour");
        // Colours are built with forms::Rgb from red, green and blue parts and are compared as the
        // integers it returns.
        const int crimson = forms::Rgb(255, 0, 63), pale = forms::Rgb(192, 255, 255), red = forms::Rgb(255, 0, 0),
                  cyan = forms::Rgb(0, 255, 255), green = forms::Rgb(0, 255, 0);
        QTest::newRow("hydrogen") << 0 << "H" << crimson;
        QTest::newRow("helium") << 1 << "He" << pale;
        QTest::newRow("boron, coloured twice") << 4 << "B" << red;
        QTest::newRow("silicon") << 13 << "Si" << red;
        QTest::newRow("arsenic") << 32 << "As" << red;
        QTest::newRow("tellurium") << 51 << "Te" << red;
        QTest::newRow("astatine") << 84 << "At" << red;
        QTest::newRow("radon") << 85 << "Rn" << pale;
        QTest::newRow("aluminium") << 12 << "Al" << cyan;
        QTest::newRow("germanium") << 31 << "Ge" << cyan;
        QTest::newRow("antimony") << 50 << "Sb" << cyan;
        QTest::newRow("polonium") << 83 << "Po" << cyan;
        QTest::newRow("plutonium") << 93 << "Pu" << cyan;
        // The digit keys come after the element keys, 1 at key 94 and 8 at key 101, with the two
        // brackets just after them.
        QTest::newRow("digit 1") << 94 << "1" << green;
        QTest::newRow("digit 8") << 101 << "8" << green;
        QTest::newRow("opening bracket") << 102 << "(" << green;
        QTest::newRow("closing bracket") << 103 << ")" << green;
    }

    void theKeysAndTheirColours()
    {
        QFETCH(int, key);
        QFETCH(QString, symbol);
        QFETCH(int, colour);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        const QString name = QStringLiteral("Label1(%1)").arg(key);
        QCOMPARE(wt::Caption(drill, name), symbol);
        // Caption and back colour are read from the same key index, so a key moved to another
        // index fails both checks.
        QCOMPARE(wt::Back(drill, name), colour);
    }

    // No key caption carries a blank, so that a clicked key compares equal
    // to a symbol of one letter; every symbol is on one key only.
    void everyKeyIsOneSymbol()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        QSet<QString> seen;
        for (int k = 0; k < kSymbolKeys; ++k) {
            const QString caption = wt::Caption(drill, QStringLiteral("Label1(%1)").arg(k));
            // A blank in a caption would stop KeyOf from finding that key by its plain symbol.
            QVERIFY2(!caption.isEmpty() && !caption.contains(QLatin1Char(' ')), qPrintable(caption));
            // A repeated caption would make KeyOf always reach the first copy, and the second copy
            // could never be found by symbol.
            QVERIFY2(!seen.contains(caption), qPrintable(caption));
            seen << caption;
        }
    }

    // The keys stand as a small periodic table: by group across and by
    // period down, the lanthanides and actinides in rows of their own.
    void theKeysStandAsAPeriodicTable_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("group");   // 0: in a row of its own
        QTest::addColumn<int>("period");
        QTest::newRow("H") << "H" << 1 << 1;
        QTest::newRow("He") << "He" << 18 << 1;
        QTest::newRow("B") << "B" << 13 << 2;
        QTest::newRow("Al") << "Al" << 13 << 3;
        QTest::newRow("K") << "K" << 1 << 4;
        QTest::newRow("Zn") << "Zn" << 12 << 4;
        QTest::newRow("Xe") << "Xe" << 18 << 5;
        QTest::newRow("La") << "La" << 3 << 6;
        QTest::newRow("Hf") << "Hf" << 4 << 6;
        QTest::newRow("Ac") << "Ac" << 3 << 7;
    }

    void theKeysStandAsAPeriodicTable()
    {
        QFETCH(QString, symbol);
        QFETCH(int, group);
        QFETCH(int, period);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        forms::Control* key = wt::Control(drill, KeyOf(drill, symbol));
        QVERIFY(key);
        // Each cell of the grid is 360 wide and 360 high. For B, group 13 and period 2 give left
        // 360 + 360 * 12 = 4680 and top 720 + 360 * 1 = 1080. For La, group 3 and period 6 give
        // left 1080 and top 2520.
        QCOMPARE(key->left(), 360 + 360 * (group - 1));
        QCOMPARE(key->top(), 720 + 360 * (period - 1));
        // Cerium follows lanthanum in its own row, thorium actinium.
        QVERIFY(wt::Control(drill, KeyOf(drill, "Ce"))->top() > wt::Control(drill, KeyOf(drill, "Ac"))->top());
        // These two checks do not depend on the data row, so they run again for every row.
        QVERIFY(wt::Control(drill, KeyOf(drill, "Th"))->top() > wt::Control(drill, KeyOf(drill, "Ce"))->top());
    }

    // A screen reader finds every key as a button that says its symbol and
    // what it stands for, and can press it.
    void aScreenReaderCanUseTheKeys()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        // The key is found by its symbol first, so this check holds wherever natrium sits on the
        // keyboard.
        QAccessibleInterface* na = QAccessible::queryAccessibleInterface(wt::Widget(drill, KeyOf(drill, "Na")));
        QVERIFY(na);
        QCOMPARE(na->role(), QAccessible::Button);
        QCOMPARE(na->text(QAccessible::Name), QStringLiteral("Na"));
        QCOMPARE(na->text(QAccessible::Description), QStringLiteral("natrium"));
        QCOMPARE(QAccessible::queryAccessibleInterface(wt::Widget(drill, KeyOf(drill, "(")))
                     ->text(QAccessible::Description),
                 QStringLiteral("haakje openen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(wt::Widget(drill, KeyOf(drill, "3")))
                     ->text(QAccessible::Description),
                 QStringLiteral("indexcijfer 3"));
        // Every key, digits and brackets included, must have both a name and a description.
        for (int k = 0; k < kSymbolKeys; ++k) {
            QAccessibleInterface* key =
                QAccessible::queryAccessibleInterface(wt::Widget(drill, QStringLiteral("Label1(%1)").arg(k)));
            QVERIFY(!key->text(QAccessible::Name).isEmpty());
            QVERIFY(!key->text(QAccessible::Description).isEmpty());
        }
        // Pressing it as a screen reader does is a click.
        QVERIFY(na->actionInterface());
        // The press action must give the same result as a mouse click: sodiumChloride expects the
        // same feedback after its first correct key.
        na->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        wt::Settle();
        QCOMPARE(Feedback(drill), QStringLiteral("Raak!  En nu?"));
        // A revealed cell says its letter.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(wt::Widget(drill, Cell(0)));
        // Cell 0 holds only the first letter of Na, because each cell shows one character.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("N"));
    }

    // natriumchloride: two keys, two cells each.
    void sodiumChloride()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt});
        const int beeps = wt::Beeps();
        Press(drill, "Na");
        QCOMPARE(CellsShown(drill), 2);
        QVERIFY(wt::Visible(drill, "Text3"));
        QCOMPARE(Feedback(drill), QStringLiteral("Raak!  En nu?"));
        Press(drill, "Cl");
        QCOMPARE(CellsShown(drill), 4);
        QCOMPARE(Feedback(drill), kFound);
        // Correct keys never beep. Only a wrong key, a refused move or a key pressed after the
        // formula is found does.
        QCOMPARE(wt::Beeps(), beeps);
        // Found: keys only beep and change nothing.
        Press(drill, "O");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(Feedback(drill), kFound);
        QCOMPARE(CellsShown(drill), 4);
    }

    // H2SO4: the 2 is the index of the first group, the 4 belongs to the
    // second group and is no index.
    void sulphuricAcid()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSulphuricAcid});
        Press(drill, "H");
        const int beeps = wt::Beeps();
        // H must be followed by its index 2. A 3 is a wrong index, so it beeps, shows the index
        // hint and reveals no cell.
        Press(drill, "3");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QVERIFY(Feedback(drill).startsWith(kIndexHintStart));
        QCOMPARE(CellsShown(drill), 1);
        PressAll(drill, {"2", "S", "O"});
        // After four correct keys (H, 2, S, O) the fourth encouragement appears. It is the same
        // text as the fourth step in encouragementGrowsWithTheFormula, even though a wrong key
        // came in between.
        QCOMPARE(Feedback(drill), QStringLiteral("Het gaat verbazend goed vooruit!"));
        Press(drill, "3");
        // The same wrong 3 gives a different hint here, because the expected 4 is not an index.
        QVERIFY(!Feedback(drill).startsWith(kIndexHintStart));
        // Three atoms found of a ternary acid: the number of O atoms.
        QVERIFY(Feedback(drill).startsWith(QStringLiteral("Het AANTAL O-atomen")));
        QVERIFY(Feedback(drill).endsWith(QStringLiteral("zouten en zuren.")));
        Press(drill, "4");
        QCOMPARE(Feedback(drill), kFound);
        // H, 2, S, O and 4 make five cells.
        QCOMPARE(CellsShown(drill), 5);
    }

    // Ca(OH)2: brackets around the group, then its index.
    void calciumHydroxide()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kLime});
        Press(drill, "Ca");
        // After Ca an opening bracket is expected, so an index digit brings the group hint.
        Press(drill, "2");
        QVERIFY(Feedback(drill).startsWith(kGroupHintStart));
        Press(drill, ")");
        // The closing bracket gets its own prefix, and that prefix is joined to the group hint
        // with nothing in between.
        QVERIFY(Feedback(drill).startsWith(kWrongBracket + kGroupHintStart));
        // Neither wrong key adds a cell, so only C and a stay shown.
        QCOMPARE(CellsShown(drill), 2);
        PressAll(drill, {"(", "O", "H", ")"});
        QCOMPARE(CellsShown(drill), 6);
        // After the closing bracket only the group index can follow, so a 3 gives the index hint
        // and the 2 ends the formula.
        Press(drill, "3");
        QVERIFY(Feedback(drill).startsWith(kIndexHintStart));
        Press(drill, "2");
        QCOMPARE(Feedback(drill), kFound);
        QCOMPARE(CellsShown(drill), 7);
    }

    void encouragementGrowsWithTheFormula()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kLime});
        // One message for each correct key, in order: the first appears after Ca, the fifth after
        // ")".
        const QStringList expected = {"Raak!  En nu?", "Niet opgeven! Doe verder!", "En nu het volgende!",
                                      "Het gaat verbazend goed vooruit!", "Zeker!  Je kunt het!"};
        const QStringList keys = {"Ca", "(", "O", "H", ")"};
        for (int i = 0; i < keys.size(); ++i) {
            Press(drill, keys[i]);
            QCOMPARE(Feedback(drill), expected[i]);
        }
    }

    // The hint of a wrong key follows the class of the substance and how
    // far the pupil has come.
    void classHints_data()
    {
        QTest::addColumn<QString>("row");
        // Keys pressed first, to bring the question to the stage where the hint is wanted.
        QTest::addColumn<QStringList>("right");   // keys pressed first
        QTest::addColumn<QString>("wrong");
        // Each fragment must be found after the end of the one before it.
        QTest::addColumn<QStringList>("fragments");   // in this order
        // Text that must not appear. It keeps the hint of another class or another stage out of
        // this one.
        QTest::addColumn<QString>("absent");
        QTest::newRow("salt, the metal")
            << naming::kPotassiumNitrate << QStringList{} << "Na"
            << QStringList{"De stof kaliumnitraat is een zout.\r\nWist je dat de formule van een zout ALTIJD met een "
                           "metaal (hier: K) begint!  Onthou dit maar goed.  "}
            << "ZUURREST";
        // The same wrong key after K moves the hint from the metal to the acid rest, and it names
        // the Latin root of the acid rest.
        QTest::newRow("ternary salt, the acid rest with its Latin root")
            << naming::kPotassiumNitrate << QStringList{"K"} << "Na"
            << QStringList{"Zouten bestaan uit Metaal en een ZUURREST.  \r\nNu moet je de NAAM van de zuurrest (nitraat) "
                           "omzetten in SYMBOLEN.  \r\nMerk op dat het hier om een ternair zuur gaat",
                           "1e atoom: M (een metaal).  2e atoom: zelf zoeken.",
                           "NITR.... --> Nitrogen (Latijn) --> stikstof: N  De namen van de zuurresten",
                           "Zoek de formule van de zuurrest: nitraat.  "}
            << "Denk eraan";
        QTest::newRow("ternary salt, the number of O atoms")
            << naming::kPotassiumNitrate << QStringList{"K", "N"} << "Na"
            << QStringList{"Het AANTAL O-atomen kan je te weten komen door alle zuren te leren.",
                           "Je weet toch dat dit een ternair zout is (= oxozout)."}
            << "ZUURREST";
        QTest::newRow("carbonate, the Latin root of carbon")
            << naming::kCalciumCarbonate << QStringList{"Ca"} << "Na"
            << QStringList{"(carbonaat)", "CARBON.... --> Carbo (Latijn) --> koolstof: C  "} << "NITR";
        // The index 3 is pressed before the wrong key, so the hint for phosphate comes after the
        // index and not in its place.
        QTest::newRow("phosphate, after its index")
            << naming::kPhosphoricAcid << QStringList{"H", "3"} << "Na"
            << QStringList{"Zuren bestaan uit H en een ZUURREST.  ", "1e atoom: H (waterstof).",
                           "FOSF.... --> Phosphor (Latijn) --> fosfor: P  "}
            << "Zouten";
        QTest::newRow("acid, the hydrogen")
            << naming::kHydrogenChloride << QStringList{} << "Na"
            << QStringList{"De stof waterstofchloride is een zuur.  Wist je dat de formule van een zuur ALTIJD met een "
                           "H (=waterstof) begint!"}
            << "ZUURREST";
        QTest::newRow("binary acid, the acid rest")
            << naming::kHydrogenChloride << QStringList{"H"} << "Na"
            << QStringList{"Zuren bestaan uit H en een ZUURREST.  \r\nNu moet je de NAAM van de zuurrest (chloride) "
                           "omzetten in SYMBOLEN.  Denk eraan: het gaat hier om een binaire stof.  1 soort atoom is H "
                           "(waterstof) en nu moet jij nog het 2e atoomsoort zoeken."}
            << "ternair";
        QTest::newRow("hydroxide, the metal")
            << naming::kLime << QStringList{} << "Na"
            << QStringList{"De stof calciumdihydroxide is een hydroxide of base.", "Klik nu het juiste metaal (Ca) aan."}
            << "OH-groep";
        QTest::newRow("hydroxide, the group")
            << naming::kLime << QStringList{"Ca", "("} << "Na"
            << QStringList{"Een hydroxide heeft een OH-groep.", "zoals je merkt in de benaming calciumdihydroxide.  Als"}
            << "De stof";
        QTest::newRow("metal oxide, the metal")
            << naming::kRust << QStringList{} << "Na"
            << QStringList{"De stof diijzertrioxide is een oxide.  Dat zie je toch aan de benaming!  \r\nWist je dat de "
                           "formules van MxOy (metaaloxide) ALTIJD met een M (metaal) beginnen.",
                           "Klik nu het juiste M (metaal) (Fe) aan."}
            << "niet-metaal";
        QTest::newRow("non-metal oxide, the oxygen")
            << naming::kSulphurDioxide << QStringList{"S"} << "Na"
            << QStringList{"Een oxide (zowel) metaaloxide als niet-metaaloxide heeft een formule die eindigt op een "
                           "O-atoom."}
            << "Wist je";
        // In this row the wrong key is O, not Na.
        QTest::newRow("simple substance")
            << naming::kNitrogen << QStringList{} << "O"
            << QStringList{"Dit is een enkelvoudige stof.", "het juiste symbool (N) aanklikken."} << "De stof";
    }

    void classHints()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, right);
        QFETCH(QString, wrong);
        QFETCH(QStringList, fragments);
        QFETCH(QString, absent);
        wt::Session session(wt::Session::NoTables);
        // The pointer from qPrintable lives until the end of this statement. That covers the whole
        // StartDrill call, including the writing of the rows.
        forms::Form* drill = StartDrill({qPrintable(row)});
        PressAll(drill, right);
        const int beeps = wt::Beeps();
        // Exactly one beep marks the wrong key, and the feedback box must be showing.
        Press(drill, wrong);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QVERIFY(wt::Visible(drill, "Text3"));
        const QString hint = Feedback(drill);
        qsizetype from = 0;
        for (const QString& fragment : fragments) {
            // The search starts where the last fragment ended. For example, a fragment found at 10
            // with length 5 starts the next search at 15, so the fragments must come in the order
            // listed.
            const qsizetype at = hint.indexOf(fragment, from);
            QVERIFY2(at >= 0, qPrintable(fragment + QStringLiteral("\n in \n") + hint));
            from = at + fragment.size();
        }
        QVERIFY2(!hint.contains(absent), qPrintable(hint));
    }

    void ammoniumHints_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("hint");
        QTest::newRow("salt, the group")
            << naming::kAmmoniumChloride << QStringList{}
            << "De stof ammoniumchloride is een zout.  De groep AMMONIUM = NH4 gedraagt zich als een metaal.  Je weet "
               "reeds: zout = M (hier 'NH4') gevolgd door een R.";
        QTest::newRow("salt, the acid rest")
            << naming::kAmmoniumChloride << QStringList{"N", "H", "4"}
            << "Nu moet je het atoom (of de atomen) van de zuurrest zoeken.";
        QTest::newRow("hydroxide, the group")
            << naming::kAmmoniumHydroxide << QStringList{"N"}
            << "De stof ammoniumhydroxide is een hydroxide.  De groep AMMONIUM = NH4 gedraagt zich als een metaal.  Je "
               "weet dat een hydroxide = M (hier 'NH4') gevolgd door een OH.";
        QTest::newRow("hydroxide, the OH group")
            << naming::kAmmoniumHydroxide << QStringList{"N", "H", "4"}
            << "Omdat het een hydroxide is komt nu de OH-groep.";
        // The wrong key falls inside the bracketed group, after "(" and "N", and still gives the
        // opening hint of the salt.
        QTest::newRow("bracketed, within the group")
            << naming::kAmmoniumSulphate << QStringList{"(", "N"}
            << "De stof diAmmoniumsulfaat is een zout.  De groep AMMONIUM = NH4 gedraagt zich als een metaal.  Je weet "
               "reeds: zout = M (hier 'NH4') gevolgd door een R.";
        // Once the group and its index 2 are complete, the hint moves on to the acid rest.
        QTest::newRow("bracketed, the acid rest")
            << naming::kAmmoniumSulphate << QStringList{"(", "N", "H", "4", ")", "2"} << "Nu moet je de zuurrest zoeken.";
    }

    void ammoniumHints()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, right);
        QFETCH(QString, hint);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({qPrintable(row)});
        PressAll(drill, right);
        Press(drill, "Na");
        // The hint text is compared whole, not by fragments.
        QCOMPARE(Feedback(drill), hint);
    }

    // A table that writes "Ammonium" is corrected at the first wrong key.
    void aCapitalAmmoniumIsMendedAtTheFirstWrongKey()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kAmmoniumSulphate});
        // The row shown is the one whose third column is read before and after the keys.
        const int row = naming::ShownRow();
        QCOMPARE(FormulaColumn3[row], QStringLiteral("Ammonium"));
        Press(drill, "(");
        // A correct key leaves the capital in place. Only a wrong key lowers it.
        QCOMPARE(FormulaColumn3[row], QStringLiteral("Ammonium"));
        Press(drill, "Na");
        QCOMPARE(FormulaColumn3[row], QStringLiteral("ammonium"));
    }

    // While a formula is half built, no way leads to another question; the
    // answer window does not release it, finding the formula does.
    void refusesToMoveWhileBuilding()
    {
        wt::Session session(wt::Session::NoTables);
        // Three rows are written, so the question shown first could be any of the three, and the
        // symbols below are chosen to match it.
        forms::Form* drill = StartDrill({naming::kSalt, naming::kRust, naming::kLime});
        const QString name = wt::Caption(drill, "Label6");
        const int row = naming::ShownRow();
        // ShownRow counts the rows from 1 in the order they were written: 1 is salt, 2 is rust, 3
        // is lime. The full formula of each is listed so the question can be finished later.
        const QStringList symbols = row == 1 ? QStringList{"Na", "Cl"}
                                    : row == 2 ? QStringList{"Fe", "2", "O", "3"}
                                               : QStringList{"Ca", "(", "O", "H", ")", "2"};
        Press(drill, symbols[0]);
        int beeps = wt::Beeps();
        // PageDown, Command4 and PageUp are each refused with one beep, and neither the name nor
        // the row changes.
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(Feedback(drill), kSolveFirst);
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Beeps(), ++beeps);
        wt::Key(drill, Qt::Key_PageUp);
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(wt::Caption(drill, "Label6"), name);
        QCOMPARE(naming::ShownRow(), row);

        // Command8 opens the answer window in front of the drill while the formula is half built.
        wt::Click(drill, "Command8");
        forms::Form* answer = wt::Window("antwrd1");
        QVERIFY(answer && answer->isVisible());
        QCOMPARE(forms::Active(), answer);
        QCOMPARE(wt::Caption(answer, "Label3"), name);
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("We zoeken de formule van:"));
        // The drill stays open behind it.
        QVERIFY(drill->isVisible());
        wt::Click(answer, "Command1");
        QVERIFY(!wt::Window("antwrd1"));
        QCOMPARE(forms::Active(), drill);
        // Closing the answer window keeps the cells that were already shown, for example 2 after
        // Na, and it reveals no new ones.
        QCOMPARE(CellsShown(drill), symbols[0].size());
        wt::Key(drill, Qt::Key_PageDown);
        // Having seen the answer does not release the question: PageDown is still refused.
        QCOMPARE(wt::Beeps(), ++beeps);
        QCOMPARE(Feedback(drill), kSolveFirst);

        // The remaining symbols finish the formula, and after that the move is no longer refused.
        PressAll(drill, symbols.mid(1));
        QCOMPARE(Feedback(drill), kFound);
        wt::Key(drill, Qt::Key_PageDown);
        QVERIFY(naming::ShownRow() != row);
        // The new question starts empty: no cells, the feedback box hidden and its text cleared.
        QCOMPARE(CellsShown(drill), 0);
        QVERIFY(!wt::Visible(drill, "Text3"));
        QCOMPARE(Feedback(drill), QString());
    }

    // Untouched questions may be skipped; the ends of the series beep.
    void movingThroughTheQuestions()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill({naming::kSalt, naming::kRust, naming::kLime});
        // The row numbers seen at each step are kept, so the way back can be checked against them.
        QList<int> rows{naming::ShownRow()};
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command4");
        // After the first move both arrows are visible, and focus stays on Command4.
        QVERIFY(wt::Visible(drill, "Command3") && wt::Visible(drill, "Command4"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        rows << naming::ShownRow();
        wt::Click(drill, "Command4");
        rows << naming::ShownRow();
        // Command4 disappears at the third and last question.
        QVERIFY(!wt::Visible(drill, "Command4"));
        // Three different rows were seen, so no question came up twice.
        QCOMPARE(QSet<int>(rows.begin(), rows.end()).size(), 3);
        // Skipping a question nobody has touched never beeps.
        QCOMPARE(wt::Beeps(), beeps);
        wt::Key(drill, Qt::Key_PageDown);
        // PageDown at the last question beeps and stays where it is.
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(naming::ShownRow(), rows[2]);
        wt::Click(drill, "Command3");
        QCOMPARE(naming::ShownRow(), rows[1]);
        // CurrentName follows the question shown, so it equals the caption of Label6.
        QCOMPARE(wt::Caption(drill, "Label6"), CurrentName);
        wt::Click(drill, "Command3");
        QCOMPARE(naming::ShownRow(), rows[0]);
        // Command3 disappears at the first question, and PageUp there beeps.
        QVERIFY(!wt::Visible(drill, "Command3"));
        wt::Key(drill, Qt::Key_PageUp);
        QCOMPARE(wt::Beeps(), beeps + 2);
        QCOMPARE(naming::ShownRow(), rows[0]);
    }

    // Each help hides the drill; closing it brings the drill back with the
    // question as it was, half built and still refusing to move.
    void helpAndBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("help");
        QTest::newRow("classes") << "Command5" << "HELP3";
        QTest::newRow("binary acids") << "Command6" << "HELP4";
        QTest::newRow("ternary acids") << "Command7" << "HELP5";
    }

    void helpAndBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, help);
        wt::Session session(wt::Session::NoTables);
        // QPointer turns into null if the drill form is destroyed while the help is open, so the
        // check after closing can tell a destroyed form from a hidden one.
        QPointer<forms::Form> drill = StartDrill({naming::kLime});
        PressAll(drill, {"Ca", "("});
        // Ca and "(" leave three cells shown, and the wrong Na sets a hint that must still be
        // there when the help is closed.
        Press(drill, "Na");
        const QString hint = Feedback(drill);
        wt::Click(drill, button);
        forms::Form* window = wt::Window(qPrintable(help));
        QVERIFY(window && window->isVisible());
        // The help replaces the drill rather than opening on top of it.
        QVERIFY(!drill->isVisible());
        wt::Click(window, "Command1");
        QVERIFY(!wt::Window(qPrintable(help)));
        QVERIFY(!drill.isNull() && drill->isVisible());
        QCOMPARE(forms::Active(), drill.data());
        // Coming back from the help keeps the drill's topic.
        QCOMPARE(CurrentTopic, int(TopicNameToFormula));
        QCOMPARE(CellsShown(drill), 3);
        QCOMPARE(Feedback(drill), hint);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("calciumdihydroxide"));
        // The question is finished from where it stood, with no key repeated.
        PressAll(drill, {"O", "H", ")", "2"});
        QCOMPARE(Feedback(drill), kFound);
    }

    void escapeGoesToAFreshMenu_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("before the start") << false;
        QTest::newRow("while building") << true;
    }

    void escapeGoesToAFreshMenu()
    {
        QFETCH(bool, started);
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules({naming::kSalt});
        forms::Form* drill = OpenDrill();
        // Only in the started case is the first question begun and a key pressed, so Escape is
        // checked both with and without a half-built formula.
        if (started) {
            wt::Click(drill, "Command1");
            Press(drill, "Na");
        }
        wt::Key(drill, Qt::Key_Escape);
        QVERIFY(!wt::Window("benaform"));
        // Escape resets the topic to 0 and brings back the menu, with the drill window closed.
        QCOMPARE(CurrentTopic, 0);
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
    }

    // Tables the keyboard cannot build hold no pupil: a symbol without a key
    // or an index without a key lets the pupil move on; an index written 0 ends
    // the formula with its last key; a formula longer than the cells is
    // found when the cells run out; no table at all gives an empty question.
    void tablesTheKeyboardCannotBuild_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<bool>("found");
        // Am has no key, so no key can be pressed correctly. Na is then pressed as a wrong key.
        QTest::newRow("an element beyond the keys")
            << "S||americium||oxide|Am|2|O|3|MxOy||Fictief." << QStringList{} << false;
        // The formula stops at the index 9, which has no digit key.
        QTest::newRow("an index above 8")
            << "S|tetra|fosfor|nona|oxide|P|4|O|9|nMxOy||Fictief." << QStringList{"P", "4", "O"} << false;
        // KeyOf compares captions exactly, so the lower-case cu matches no key.
        QTest::newRow("a small letter first") << "E||koper|||cu||||Mx||Fictief." << QStringList{} << false;
        // The two keys Na and Cl already complete the formula, with no index key pressed.
        QTest::newRow("an index written 0") << "S||natrium||chloride|Na||Cl|0|MxRy|B|Fictief." << QStringList{"Na", "Cl"}
                                            << true;
        // These nine keys fill exactly ten cells, "(NH4)2Cr2O" one character each. The formula
        // counts as found there, although Cr2O7 is not complete.
        QTest::newRow("longer than the cells")
            << "S|di|ammonium||dichromaat|(NH4)|2|Cr2O7||MxRy|T|Fictief."
            << QStringList{"(", "N", "H", "4", ")", "2", "Cr", "2", "O"} << true;
    }

    void tablesTheKeyboardCannotBuild()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, right);
        QFETCH(bool, found);
        wt::Session session(wt::Session::NoTables);
        // The fictitious row is written first, so it is row 1, and salt is row 2.
        forms::Form* drill = StartDrill({qPrintable(row), naming::kSalt});
        // If salt is shown first, one step forward reaches row 1.
        if (naming::ShownRow() != 1)
            wt::Click(drill, "Command4");
        QCOMPARE(naming::ShownRow(), 1);
        PressAll(drill, right);
        if (found) {
            QCOMPARE(Feedback(drill), kFound);
        } else {
            // A wrong key is pressed to show that the formula is still not found.
            Press(drill, "Na");
            QVERIFY(Feedback(drill) != kFound);
        }
        // The other question is one step away, and the step is not refused.
        wt::Key(drill, QuestionIndex == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        // Although the formula is unfinished, the move is not refused.
        QVERIFY(Feedback(drill) != kSolveFirst);
        QCOMPARE(naming::ShownRow(), 2);
    }

    // With the keyboard alone: Enter starts, Tab reaches the keys, the
    // arrows go from key to key, Space and Enter press them; PgDn moves on.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        // Salt needs two keys and copper one, so either question can be finished from the
        // keyboard.
        naming::WriteFormules({naming::kSalt, naming::kCopper});
        forms::Form* drill = OpenDrill();
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        // Enter on the focused Command1 starts the drill, just as a click does.
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        // The sixth column of the row shown tells which question came up, so the right key is
        // sought.
        const bool salt = FormulaColumn6[naming::ShownRow()].trimmed() == QLatin1String("Na");
        wt::TabTo(drill, KeyOf(drill, salt ? QStringLiteral("Na") : QStringLiteral("Cu")));
        // Space presses the focused key. For copper that one key ends the formula.
        wt::Key(drill, Qt::Key_Space);
        if (salt) {
            QCOMPARE(Feedback(drill), QStringLiteral("Raak!  En nu?"));
            // Along the third period: Mg, then over the gap to Al, Si, P, S, Cl.
            for (int step = 0; step < 6; ++step)
                wt::Key(drill, Qt::Key_Right);
            // Six presses of Right go from Na to Cl. Mg is the first step, then the gap before Al
            // is skipped.
            QCOMPARE(wt::FocusName(drill), KeyOf(drill, QStringLiteral("Cl")));
            // Enter presses the focused key as Space does.
            wt::Key(drill, Qt::Key_Return);
        }
        QCOMPARE(Feedback(drill), QStringLiteral("Je hebt de formule gevonden.  Proficiat."));
        // Na and Cl reveal four cells; Cu reveals two.
        QCOMPARE(CellsShown(drill), salt ? 4 : 2);
        wt::Key(drill, Qt::Key_PageDown);
        // QuestionIndex counts the position in the series and not the row, so after one move it is
        // 2 whichever question came first.
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(BenaformTest)
#include "tst_benaform.moc"
