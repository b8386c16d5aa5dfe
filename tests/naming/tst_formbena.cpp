// Naming a substance from its formula, as a pupil does it: the four lists
// that build the name piece by piece, the hints after a wrong piece, the
// refusal to move on before the name stands, typing the name instead, and
// the help and answer windows and back.
#include "support/windowtest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

using namespace ATOOMCST;

namespace {

const QList<int> kWidths = {1, 6, 14, 6, 16, 5, 1, 7, 1, 7, 1, 250};

// FORMULES rows: kind, name pieces (2 to 5), formula (6 to 9), class, B/T,
// explanation.
const QList<QByteArray> kSalt = {"S", "", "natrium", "", "chloride", "Na", "", "Cl", "", "MxRy", "B", "Keukenzout."};
const QList<QByteArray> kSulphuricAcid = {"S", "di", "waterstof", "", "sulfaat", "H", "2", "SO4", "", "HxRy", "T", "Accuzuur."};
const QList<QByteArray> kSlakedLime = {"S", "", "calcium", "di", "hydroxide", "Ca", "", "(OH)", "2", "Mx(OH)y", "", "Kalkwater."};
const QList<QByteArray> kPhosphorusPentoxide = {"S", "di", "fosfor", "pent", "oxide", "P", "2", "O", "5", "nMxOy", "", "Droogmiddel."};
const QList<QByteArray> kIronOxide = {"S", "di", "ijzer", "tri", "oxide", "Fe", "2", "O", "3", "MxOy", "", "Roest."};
const QList<QByteArray> kAmmoniumChloride = {"S", "", "ammonium", "", "chloride", "NH4", "", "Cl", "", "MxRy", "B", "Salmiak."};
const QList<QByteArray> kAmmoniumSulphate = {"S", "di", "ammonium", "", "sulfaat", "(NH4)", "2", "SO4", "", "MxRy", "T", "Kunstmest."};
const QList<QByteArray> kChlorine = {"E", "di", "chloor", "", "", "Cl", "2", "", "", "nMx", "", "Een geelgroen gas."};
const QList<QByteArray> kSodium = {"E", "", "natrium", "", "", "Na", "", "", "", "Mx", "", "Een zacht metaal."};
const QList<QByteArray> kPotassiumChloride = {"S", "", "kalium", "", "chloride", "K", "", "Cl", "", "MxRy", "B", "Strooizout."};
const QList<QByteArray> kSodiumNitrate = {"S", "", "natrium", "", "nitraat", "Na", "", "NO3", "", "MxRy", "T", "Chilisalpeter."};

// Names that hold more than small letters: brackets and capitals of the
// Stock notation, a digit and signs of a hydrate, a blank, a capital first.
const QList<QByteArray> kIronChlorideStock = {"S", "", "ijzer(III)", "", "chloride", "Fe", "", "Cl", "3", "MxRy", "B", ""};
const QList<QByteArray> kBlueVitriol = {"S", "", "koper", "", "sulfaat-5-water", "Cu", "", "SO4", "", "MxRy", "T", ""};
const QList<QByteArray> kLime = {"S", "", "gebluste kalk", "", "", "Ca", "", "(OH)", "2", "Mx(OH)y", "", ""};
const QList<QByteArray> kGlauberSalt = {"S", "", "Glauberzout", "", "", "Na", "2", "SO4", "", "MxRy", "T", ""};

const QString kCaption = QStringLiteral("Formule   --->   Benaming");
const QString kPrompt = QStringLiteral("Tik NAAM + druk ENTER");
const QString kSolveFirst = QStringLiteral("Eerst deze oefening oplossen a.u.b.  ");
const QString kNameFound = QStringLiteral("Je hebt de benaming gevonden.  Goed zo!");
const QString kRightChoice = QStringLiteral("Prima.  Je keuze is juist!");
const QString kWholeNameFound = QStringLiteral("Je hebt de naam gevonden.  En nu de volgende oefening.");
const QString kIndexHint = QStringLiteral("Zie je in de formule als eerste cijfer het getal %1 staan.  Zoek nu de naam van de index die met dit getal overeenkomt en klik die aan.");
const QString kWrongName = QStringLiteral("Dat denk je maar.  Het symbool van %1  is toch niet %2.  \r\n");
const QString kAmmoniumHint = QStringLiteral("De NH4-groep heeft een speciale naam.  Als je weet dat NH3 = ammoniak gaat er misschien een lichtje branden.  ");
const QString kFirstAtomHint = QStringLiteral("Wat je moet doen is eenvoudig.  Geef de naam van het eerste atoom in de formule.  Je kent toch wel de namen van de atomen.  Zo niet, moet je met het programma 'ATOMEN' eens oefeningen maken.  ");
const QString kWrongChoice = QStringLiteral("Oei.  Verkeerde keuze!  ");
const QString kHydroxide = QStringLiteral("De formule die getoond wordt is de formule van een hydroxide of base.  Dat zie je toch aan de OH-groep (hydroxidegroep)!  Een hydroxide heeft een OH-groep.  Deze groep krijgt ook de naam '-HYDROXIDE'.  Als er meer dan 1 OH-groep voorkomt zet men die tussen haakjes!  Zo komt bij een -dihydroxide de OH-groep 2x voor.  Bij een -trihydroxide komt de OH-groep 3 maal voor.");
const QString kWrongLetter = QStringLiteral("Verkeerde letter.  Indien je nog niet goed de benaming van de formules kunt vinden, raad ik je aan om de benaming samen te stellen door te KLIKKEN.  (Na de oefening verschijnt een knop die je kunt aanklikken)");
const QString kNotTheName = QStringLiteral("Dit is niet de benaming die we zoeken.");
const QString kTypedRight = QStringLiteral("Goed zo.  Druk op PgDn of ENTER voor volgende oefening.  Druk op PgUp voor vorige oefening.  Je kunt ook gewoon de gewenste knoppen aanklikken.");
const QStringList kPrefixEntries = {QStringLiteral(" (mono) "), QStringLiteral(" di "),    QStringLiteral(" tri "),
                                    QStringLiteral(" tetra "),  QStringLiteral(" penta "), QStringLiteral(" hexa "),
                                    QStringLiteral(" hepta "),  QStringLiteral(" octo ")};

QString Piece(const QList<QByteArray>& row, int column) { return QString::fromLatin1(row[column - 1]); }
QString NameOf(const QList<QByteArray>& row) { return Piece(row, 2) + Piece(row, 3) + Piece(row, 4) + Piece(row, 5); }
QString Entry(const QString& piece) { return QLatin1Char(' ') + piece + QLatin1Char(' '); }
QString List(int n) { return QStringLiteral("List%1").arg(n); }
QString Frame(int n) { return QStringLiteral("Shape1(%1)").arg(n - 1); }
QString Heading(int n) { return QStringLiteral("label1(%1)").arg(n - 1); }
QString Cell(int k) { return QStringLiteral("label2(%1)").arg(k); }
int ShownRow() { return QuestionOrder[QuestionIndex]; }

// The table holds exactly these rows; the drill is opened from the menu and
// started. The rows come in shuffled order: tests look for the one they want.
forms::Form* StartWith(const QList<QList<QByteArray>>& rows)
{
    fixture::Table(QStringLiteral("FORMULES"), kWidths, rows);
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "formulenaarbenaming");
    forms::Form* drill = wt::Window("formbena");
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// Moves on with "Volgende vraag" (and back round with "Vorige vraag") until
// the question is the row whose name is given.
bool GoTo(forms::Form* drill, const QString& name)
{
    for (int step = 0; step < 2 * QuestionCount; ++step) {
        if (CurrentName == name)
            return true;
        if (QuestionIndex < QuestionCount && wt::Visible(drill, "Command4"))
            wt::Click(drill, "Command4");
        else
            wt::Click(drill, "Command3");
    }
    return CurrentName == name;
}

bool ListEnabled(forms::Form* drill, int n) { return wt::Widget(drill, List(n))->isEnabled(); }
bool HeadingEnabled(forms::Form* drill, int n) { return wt::Widget(drill, Heading(n))->isEnabled(); }

// Each list's box, heading and frame: enabled or shown.
QList<bool> ListStates(forms::Form* drill)
{
    QList<bool> states;
    for (int n = 1; n <= 4; ++n)
        states << ListEnabled(drill, n) << HeadingEnabled(drill, n) << wt::Visible(drill, Frame(n));
    return states;
}

// Exactly list n is open for a choice: enabled, its heading enabled, framed.
void VerifyActive(forms::Form* drill, int active)
{
    for (int n = 1; n <= 4; ++n) {
        QVERIFY2(ListEnabled(drill, n) == (n == active), qPrintable(List(n)));
        QVERIFY2(HeadingEnabled(drill, n) == (n == active), qPrintable(Heading(n)));
        QVERIFY2(wt::Visible(drill, Frame(n)) == (n == active), qPrintable(Frame(n)));
    }
}

void Choose(forms::Form* drill, int n, const QString& piece)
{
    const int row = wt::ItemRow(drill, List(n), Entry(piece));
    QVERIFY2(row >= 0, qPrintable(List(n) + QStringLiteral(" lacks ") + piece));
    wt::ClickItem(drill, List(n), row);
}

QStringList Entries(forms::Form* drill, int n)
{
    auto* list = qobject_cast<QListWidget*>(wt::Widget(drill, List(n)));
    QStringList entries;
    for (int i = 0; list && i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QLineEdit* TypingBox(forms::Form* drill) { return qobject_cast<QLineEdit*>(wt::Widget(drill, "Text1")); }

// Builds the name of the question by clicking, then switches to typing.
void SwitchToTyping(forms::Form* drill)
{
    wt::Click(drill, "Command9");
    QVERIFY(wt::Visible(drill, "Text1"));
}

}  // namespace

class FormbenaTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuNotStarted()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table(QStringLiteral("FORMULES"), kWidths, {kSalt});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "formulenaarbenaming");
        forms::Form* drill = wt::Window("formbena");
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(CurrentTopic, 9);
        QCOMPARE(drill->caption(), kCaption);
        QVERIFY(wt::Visible(drill, "Command1"));
        QVERIFY(wt::Visible(drill, "Command2"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        for (const char* name : {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9",
                                 "Label3", "Label4", "Label6", "Shape2", "Text1", "Text2", "Text3"})
            QVERIFY2(!wt::Visible(drill, name), name);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(!wt::Visible(drill, List(n)));
            QVERIFY(!ListEnabled(drill, n));
            QVERIFY(!wt::Visible(drill, Heading(n)));
            QVERIFY(!wt::Visible(drill, Frame(n)));
        }
        QCOMPARE(wt::Caption(drill, "Text1"), kPrompt);
        QCOMPARE(Entries(drill, 1), kPrefixEntries);
        QCOMPARE(Entries(drill, 3), kPrefixEntries);
        QVERIFY(Entries(drill, 2).isEmpty());
        QCOMPARE(wt::Back(drill, "Label3"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Fore(drill, "Label4"), forms::Rgb(255, 255, 255));
        QCOMPARE(static_cast<forms::Shape*>(wt::Control(drill, "Shape1(2)"))->borderColour(), forms::Rgb(0, 255, 0));
    }

    // The names of all rows, each once, sorted; the prefixes as offered.
    void startFillsTheListsOnceEach()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kPotassiumChloride, kSodiumNitrate, kSodium, kChlorine, kSulphuricAcid});
        QVERIFY(drill);
        QCOMPARE(Entries(drill, 2), QStringList({QStringLiteral(" chloor "), QStringLiteral(" kalium "),
                                                 QStringLiteral(" natrium "), QStringLiteral(" waterstof ")}));
        QCOMPARE(Entries(drill, 4), QStringList({QStringLiteral(" chloride "), QStringLiteral(" nitraat "),
                                                 QStringLiteral(" sulfaat ")}));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(wt::Visible(drill, List(n)));
        for (int k = 0; k < 10; ++k)
            QVERIFY(wt::Visible(drill, Cell(k)));
        for (const char* name : {"Command2", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9",
                                 "Label3", "Label4", "Label6", "Shape2", "Text2"})
            QVERIFY2(wt::Visible(drill, name), name);
        for (const char* name : {"Command1", "Command3", "Text1", "Text3"})
            QVERIFY2(!wt::Visible(drill, name), name);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        QCOMPARE(wt::Caption(drill, "Label6"), QString());
    }

    // A screen reader says each entry without its blanks, and each cell the
    // letter or digit it shows.
    void entriesAndCellsHaveSpokenNames()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kAmmoniumSulphate});
        for (int n = 1; n <= 4; ++n) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wt::Widget(drill, List(n)));
            QVERIFY(list);
            const QStringList entries = Entries(drill, n);
            QCOMPARE(list->childCount(), entries.size());
            for (int i = 0; i < list->childCount(); ++i)
                QCOMPARE(list->child(i)->text(QAccessible::Name), entries[i].trimmed());
        }
        QString spoken;
        for (int k = 0; k < 10; ++k) {
            QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(wt::Widget(drill, Cell(k)));
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), wt::Caption(drill, Cell(k)).trimmed());
            spoken += cell->text(QAccessible::Name);
        }
        QCOMPARE(spoken, QStringLiteral("(NH4)2SO4"));
    }

    // The examples: every piece in its list, the lists opened one after the
    // other, pieces the name lacks skipped.
    void buildingTheName_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<QList<int>>("lists");       // the lists chosen in, in order
        QTest::addColumn<QStringList>("choices");    // the entry chosen in each
        QTest::addColumn<QString>("last");           // Text3 at the end
        QTest::newRow("NaCl") << kSalt << QList<int>{2, 4} << QStringList{"natrium", "chloride"} << kWholeNameFound;
        QTest::newRow("H2SO4") << kSulphuricAcid << QList<int>{1, 2, 4} << QStringList{"di", "waterstof", "sulfaat"}
                               << kWholeNameFound;
        QTest::newRow("Ca(OH)2") << kSlakedLime << QList<int>{2, 3, 4} << QStringList{"calcium", "di", "hydroxide"}
                                 << kWholeNameFound;
        // Penta loses its last letter before "oxide".
        QTest::newRow("P2O5") << kPhosphorusPentoxide << QList<int>{1, 2, 3, 4}
                              << QStringList{"di", "fosfor", "penta", "oxide"} << kWholeNameFound;
        // Tri keeps it.
        QTest::newRow("Fe2O3") << kIronOxide << QList<int>{1, 2, 3, 4} << QStringList{"di", "ijzer", "tri", "oxide"}
                               << kWholeNameFound;
        // A simple substance is named after the first name.
        QTest::newRow("Cl2") << kChlorine << QList<int>{1, 2} << QStringList{"di", "chloor"} << kNameFound;
        QTest::newRow("Na") << kSodium << QList<int>{2} << QStringList{"natrium"} << kNameFound;
    }

    void buildingTheName()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(QList<int>, lists);
        QFETCH(QStringList, choices);
        QFETCH(QString, last);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({row});
        const int beeps = wt::Beeps();
        QCOMPARE(CurrentName, NameOf(row));
        // After the start a name without a first prefix has List2 enabled,
        // without heading or frame.
        if (lists.first() == 2) {
            QVERIFY(ListEnabled(drill, 2));
            QVERIFY(!HeadingEnabled(drill, 2));
            QVERIFY(!wt::Visible(drill, Frame(2)));
            QVERIFY(!ListEnabled(drill, 1));
        } else {
            VerifyActive(drill, 1);
        }
        QString built;
        for (int i = 0; i < lists.size(); ++i) {
            Choose(drill, lists[i], choices[i]);
            built += Piece(row, lists[i] + 1);
            QCOMPARE(wt::Caption(drill, "Label6"), built);
            QVERIFY(wt::Visible(drill, "Text3"));
            if (i + 1 < lists.size()) {
                VerifyActive(drill, lists[i + 1]);
                QVERIFY(!wt::Visible(drill, "Command9"));
            }
        }
        QCOMPARE(wt::Caption(drill, "Label6"), NameOf(row));
        QCOMPARE(wt::Caption(drill, "Text3"), last);
        QVERIFY(wt::Visible(drill, "Command9"));
        QCOMPARE(wt::Beeps(), beeps);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!ListEnabled(drill, n));
    }

    // The hint after a wrong piece, by the list and the substance.
    void aWrongPieceBeepsAndExplains_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<QStringList>("before");   // right pieces, in lists 1 .. before.size() as needed
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("hint");
        QTest::newRow("first prefix") << kSulphuricAcid << QStringList{} << 1 << "tri" << kIndexHint.arg(2);
        QTest::newRow("second prefix") << kSlakedLime << QStringList{"calcium"} << 3 << "tri" << kIndexHint.arg(2);
        QTest::newRow("first name") << kSalt << QStringList{} << 2 << "kalium"
                                    << kWrongName.arg("Na", "kalium") + kFirstAtomHint;
        QTest::newRow("ammonium") << kAmmoniumChloride << QStringList{} << 2 << "natrium"
                                  << kWrongName.arg("NH4", "natrium") + kAmmoniumHint;
        // The brackets that (NH4)2SO4 needs do not hide the ammonium group.
        QTest::newRow("bracketed ammonium") << kAmmoniumSulphate << QStringList{"di"} << 2 << "natrium"
                                            << kWrongName.arg("(NH4)", "natrium") + kAmmoniumHint;
        QTest::newRow("hydroxide") << kSlakedLime << QStringList{"calcium", "di"} << 4 << "chloride"
                                   << kHydroxide;
    }

    void aWrongPieceBeepsAndExplains()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(QStringList, before);
        QFETCH(int, list);
        QFETCH(QString, wrong);
        QFETCH(QString, hint);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({row, kSalt, kPotassiumChloride, kAmmoniumChloride});
        QVERIFY(GoTo(drill, NameOf(row)));
        for (const QString& piece : before) {
            for (int n = 1; n <= 4; ++n) {
                if (ListEnabled(drill, n)) {
                    Choose(drill, n, piece);
                    break;
                }
            }
        }
        QVERIFY(ListEnabled(drill, list));
        const QString built = wt::Caption(drill, "Label6");
        const QList<bool> lists = ListStates(drill);
        const int beeps = wt::Beeps();
        Choose(drill, list, wrong);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text3"), hint);
        QVERIFY(wt::Visible(drill, "Text3"));
        // The name stays as it was and the same list waits for the right piece.
        QCOMPARE(wt::Caption(drill, "Label6"), built);
        QCOMPARE(ListStates(drill), lists);
        QVERIFY(!wt::Visible(drill, "Command9"));
    }

    // A ternary acid: after the class lines, the Latin root of its second atom.
    void aWrongSecondNameOfATernaryAcidGivesTheRoot()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSulphuricAcid, kSalt});
        QVERIFY(GoTo(drill, NameOf(kSulphuricAcid)));
        Choose(drill, 1, QStringLiteral("di"));
        Choose(drill, 2, QStringLiteral("waterstof"));
        Choose(drill, 4, QStringLiteral("chloride"));
        const QString hint = wt::Caption(drill, "Text3");
        QVERIFY(hint.startsWith(kWrongChoice + QStringLiteral("De formule die je ziet is de formule van een zuur.")));
        QVERIFY(hint.contains(QStringLiteral("HINT: Zwavel: S --> solfer --> Sulfur (Latijn) --> SULF....   Klik eventueel op 'Help: ternaire zuren'")));
    }

    // From the first choice on the pupil must finish the name before moving.
    void movingIsRefusedWhileBuilding()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSulphuricAcid, kSalt, kSlakedLime});
        QVERIFY(GoTo(drill, NameOf(kSalt)));
        const int question = QuestionIndex;
        Choose(drill, 2, QStringLiteral("calcium"));
        QVERIFY(!wt::Visible(drill, "Command9"));
        drill->text(u"Text3")->hide();
        const int beeps = wt::Beeps();
        // PgUp refuses without showing the refusal when the box was hidden.
        wt::Key(drill, Qt::Key_PageUp);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text3"), kSolveFirst);
        QVERIFY(!wt::Visible(drill, "Text3"));
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), beeps + 2);
        QVERIFY(wt::Visible(drill, "Text3"));
        QCOMPARE(wt::Caption(drill, "Text3"), kSolveFirst);
        if (wt::Visible(drill, "Command4")) {
            wt::Click(drill, "Command4");
            QCOMPARE(wt::Beeps(), beeps + 3);
        }
        QCOMPARE(QuestionIndex, question);
        // Finishing the name frees the way.
        Choose(drill, 2, QStringLiteral("natrium"));
        Choose(drill, 4, QStringLiteral("chloride"));
        wt::Key(drill, question == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QVERIFY(QuestionIndex != question);
        QCOMPARE(wt::Caption(drill, "Label6"), QString());
    }

    // After a move the first list of the new name is open, framed and with
    // its heading, even when it is the second list.
    void aMoveOpensTheFirstListOfTheNewName()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kSulphuricAcid, kSodium});
        for (int step = 0; step < 2; ++step) {
            wt::Key(drill, Qt::Key_PageDown);
            QCOMPARE(wt::Caption(drill, "Label6"), QString());
            QVERIFY(!wt::Visible(drill, "Text3"));
            VerifyActive(drill, FormulaColumn2[ShownRow()].isEmpty() ? 2 : 1);
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(qobject_cast<QListWidget*>(wt::Widget(drill, List(n)))->selectedItems().size(), 0);
        }
        QVERIFY(!wt::Visible(drill, "Command4"));
        const int beeps = wt::Beeps();
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(QuestionIndex, QuestionCount);
        wt::Key(drill, Qt::Key_PageUp);
        wt::Key(drill, Qt::Key_PageUp);
        QCOMPARE(QuestionIndex, 1);
        QVERIFY(!wt::Visible(drill, "Command3"));
        QCOMPARE(wt::Caption(drill, "Text2"), FormulaColumn12[ShownRow()]);
    }

    // Typing natriumchloride: capitals count as small letters, signs beep,
    // a wrong letter is refused with a message, Enter judges.
    void typingTheName()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt});
        Choose(drill, 2, QStringLiteral("natrium"));
        Choose(drill, 4, QStringLiteral("chloride"));
        QCOMPARE(wt::Caption(drill, "Command9"), QStringLiteral("Naam intikken"));
        SwitchToTyping(drill);
        QCOMPARE(wt::Caption(drill, "Command9"), QStringLiteral("Naam KLIKKEN"));
        QCOMPARE(wt::Caption(drill, "Text1"), kPrompt);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Text1"));
        for (const char* name : {"Label3", "Shape2", "Label6"})
            QVERIFY2(!wt::Visible(drill, name), name);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(!wt::Visible(drill, List(n)));
            QVERIFY(!wt::Visible(drill, Heading(n)));
            QVERIFY(!wt::Visible(drill, Frame(n)));
        }

        const int beeps = wt::Beeps();
        wt::Type(drill, "Text1", QStringLiteral("N"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("n"));
        QVERIFY(!wt::Visible(drill, "Command9"));
        wt::Type(drill, "Text1", QStringLiteral("at"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        wt::Type(drill, "Text1", QStringLiteral("x"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        QCOMPARE(wt::Caption(drill, "Text3"), kWrongLetter);
        QVERIFY(wt::Visible(drill, "Text3"));
        QCOMPARE(wt::Beeps(), beeps);
        for (const QString& sign : {QStringLiteral("1"), QStringLiteral(" "), QStringLiteral(".")}) {
            const int before = wt::Beeps();
            wt::Type(drill, "Text1", sign);
            QCOMPARE(wt::Beeps(), before + 1);
            QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        }
        wt::Key(drill, Qt::Key_Backspace);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        QCOMPARE(wt::Caption(drill, "Text3"), kWrongLetter);
        // Enter too early: judged wrong, the beginning stays.
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kNotTheName);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        QCOMPARE(TypedAnswer, QStringLiteral("NAT"));
        wt::Type(drill, "Text1", QStringLiteral("riumchloride"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("natriumchloride"));
        QVERIFY(!wt::Visible(drill, "Text3"));
        QVERIFY(!wt::Visible(drill, "Command9"));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        QCOMPARE(TypedAnswer, QStringLiteral("NATRIUMCHLORIDE"));
        QVERIFY(wt::Visible(drill, "Label6"));
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("natriumchloride"));
        QVERIFY(wt::Visible(drill, "Command9"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
    }

    // After the last letter any key judges; that key stays out.
    void aKeyAfterTheLastLetterJudges()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kSulphuricAcid});
        QVERIFY(GoTo(drill, NameOf(kSalt)));
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", QStringLiteral("natriumchloridex"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("natriumchloride"));
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
    }

    // A sign that is refused (a digit, a blank, a dot) beeps and still goes
    // through the check of the letter and, after the last one, the verdict:
    // the right name is judged right, and the pupil may go on.
    void aRefusedKeyAfterTheLastLetterJudgesToo()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kPotassiumChloride, kSalt});
        QVERIFY(GoTo(drill, NameOf(kPotassiumChloride)));
        const int question = QuestionIndex;
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", QStringLiteral("kal"));
        int beeps = wt::Beeps();
        wt::Type(drill, "Text1", QStringLiteral("1"));
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("kal"));
        QCOMPARE(wt::Caption(drill, "Text3"), kWrongLetter);
        QVERIFY(wt::Visible(drill, "Text3"));
        wt::Type(drill, "Text1", QStringLiteral("iumchloride"));
        beeps = wt::Beeps();
        wt::Type(drill, "Text1", QStringLiteral("1"));
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("kaliumchloride"));
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("kaliumchloride"));
        QVERIFY(wt::Visible(drill, "Command9"));
        wt::Key(drill, Qt::Key_PageDown);
        QVERIFY(QuestionIndex != question);
        QVERIFY(wt::Caption(drill, "Text3") != kSolveFirst);
    }

    // Tab in the typing box goes on to the next control: it is no typed
    // key, so it neither beeps nor holds the question.
    void tabLeavesTheTypingBox()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt});
        Choose(drill, 2, QStringLiteral("natrium"));
        Choose(drill, 4, QStringLiteral("chloride"));
        SwitchToTyping(drill);
        const int beeps = wt::Beeps();
        wt::Key(drill, Qt::Key_Tab);
        QCOMPARE(wt::Beeps(), beeps);
        QVERIFY(wt::FocusName(drill) != QStringLiteral("Text1"));
        QVERIFY(wt::Visible(drill, "Command9"));
        QCOMPARE(wt::Caption(drill, "Text1"), kPrompt);
        wt::Key(drill, Qt::Key_PageDown);
        QVERIFY(wt::Caption(drill, "Text3") != kSolveFirst);
    }

    // Moving while typing stays in typing, with an empty box; switching
    // back gives the lists of the same question afresh.
    void typingGoesOnToTheNextQuestionAndBack()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kSulphuricAcid, kSodium});
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", CurrentName);
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        wt::Key(drill, Qt::Key_Return);   // on "Volgende vraag"
        QCOMPARE(QuestionIndex, 2);
        QVERIFY(wt::Visible(drill, "Text1"));
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
        QCOMPARE(wt::Caption(drill, "Label6"), QString());
        QVERIFY(!wt::Visible(drill, "Text3"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Text1"));
        QCOMPARE(wt::Caption(drill, "Text2"), FormulaColumn12[ShownRow()]);
        wt::Type(drill, "Text1", CurrentName);
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);

        wt::Click(drill, "Command9");
        QCOMPARE(wt::Caption(drill, "Command9"), QStringLiteral("Naam INTIKKEN"));
        QVERIFY(!wt::Visible(drill, "Text1"));
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
        for (const char* name : {"Label3", "Shape2"})
            QVERIFY2(wt::Visible(drill, name), name);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(wt::Visible(drill, List(n)));
            QVERIFY(wt::Visible(drill, Heading(n)));
        }
        VerifyActive(drill, FormulaColumn2[ShownRow()].isEmpty() ? 2 : 1);
        QCOMPARE(wt::Caption(drill, "Label6"), QString());
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        // The pupil sees the name grow again, though typing hid it.
        const bool prefixed = !FormulaColumn2[ShownRow()].isEmpty();
        const QString first = prefixed ? FormulaColumn2[ShownRow()] : FormulaColumn3[ShownRow()];
        Choose(drill, prefixed ? 1 : 2, first);
        QVERIFY(wt::Visible(drill, "Label6"));
        QCOMPARE(wt::Caption(drill, "Label6"), first);
    }

    // Names with more than small letters can be typed to the end: the
    // character the name expects passes, letters without regard to case;
    // what it does not expect is still refused.
    void everyCharacterOfTheNameCanBeTyped_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<QString>("keys");
        QTest::newRow("brackets and capitals") << kIronChlorideStock << "ijzer(iii)chloride";
        QTest::newRow("digit and signs") << kBlueVitriol << "kopersulfaat-5-water";
        QTest::newRow("blank") << kLime << "gebluste kalk";
        QTest::newRow("capital first") << kGlauberSalt << "glauberzout";
    }

    void everyCharacterOfTheNameCanBeTyped()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(QString, keys);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({row});
        SwitchToTyping(drill);
        const int beeps = wt::Beeps();
        // A blank at the start is no part of the name.
        wt::Type(drill, "Text1", QStringLiteral(" "));
        QCOMPARE(wt::Beeps(), beeps + 1);
        wt::Type(drill, "Text1", keys);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), NameOf(row));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        QCOMPARE(wt::Caption(drill, "Label6"), NameOf(row));
        QVERIFY(wt::Visible(drill, "Command9"));
    }

    // Further keys after a right name do not spoil it: the pupil is never
    // left with a wrong box that no key can mend.
    void keysAfterARightNameLeaveAWayOn()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kSulphuricAcid});
        QVERIFY(GoTo(drill, NameOf(kSalt)));
        const int question = QuestionIndex;
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", QStringLiteral("natriumchloride"));
        wt::Key(drill, Qt::Key_Return);
        wt::Type(drill, "Text1", QStringLiteral("nat"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("natriumchloride"));
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        const int beeps = wt::Beeps();
        wt::Key(drill, question == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(wt::Beeps(), beeps);
        QVERIFY(QuestionIndex != question);
    }

    // A letter typed with the cursor moved back still lands at the end, so
    // the box always holds a right beginning of the name.
    void aKeyGoesAtTheEndWhereverTheCursorIs()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt});
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", QStringLiteral("natr"));
        wt::Key(drill, Qt::Key_Home);
        wt::Type(drill, "Text1", QStringLiteral("i"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("natri"));
        // Text that came in past the keys (as a paste with the middle mouse
        // button does) goes at the next key, with all that follows it.
        TypingBox(drill)->setCursorPosition(2);
        TypingBox(drill)->insert(QStringLiteral("xyz"));
        wt::Type(drill, "Text1", QStringLiteral("t"));
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("nat"));
        wt::Type(drill, "Text1", QStringLiteral("riumchloride"));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
    }

    // The help buttons hide the drill; closing the help shows it again as
    // it was, half-built name and refusal included.
    void helpAndBackKeepTheQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("help");
        QTest::newRow("klassen") << "Command5" << "HELP3";
        QTest::newRow("binaire zuren") << "Command6" << "HELP4";
        QTest::newRow("ternaire zuren") << "Command7" << "HELP5";
    }

    void helpAndBackKeepTheQuestion()
    {
        QFETCH(QString, button);
        QFETCH(QString, help);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSulphuricAcid, kSalt});
        QVERIFY(GoTo(drill, NameOf(kSulphuricAcid)));
        const int question = QuestionIndex;
        Choose(drill, 1, QStringLiteral("di"));
        wt::Click(drill, button);
        forms::Form* window = wt::Window(qPrintable(help));
        QVERIFY(window && window->isVisible());
        QVERIFY(!drill->isVisible());
        QCOMPARE(CurrentTopic, 9);
        wt::Click(window, "Command1");
        QCOMPARE(wt::Window("formbena"), drill);
        QVERIFY(drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(QuestionIndex, question);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("di"));
        VerifyActive(drill, 2);
        const int beeps = wt::Beeps();
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), beeps + 1);
        Choose(drill, 2, QStringLiteral("waterstof"));
        Choose(drill, 4, QStringLiteral("sulfaat"));
        QCOMPARE(wt::Caption(drill, "Label6"), NameOf(kSulphuricAcid));
    }

    // While typing, the help comes back to the typed beginning.
    void helpWhileTypingKeepsTheBox()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt});
        SwitchToTyping(drill);
        wt::Type(drill, "Text1", QStringLiteral("natr"));
        wt::Click(drill, "Command5");
        wt::Click(wt::Window("HELP3"), "Command1");
        QVERIFY(drill->isVisible());
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("natr"));
        wt::Type(drill, "Text1", QStringLiteral("iumchloride"));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
    }

    // "Antwoord" shows the name over the drill; closing it leaves the
    // question unsolved as it was.
    void theAnswerAndBack()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSlakedLime, kSalt});
        QVERIFY(GoTo(drill, NameOf(kSlakedLime)));
        const int question = QuestionIndex;
        Choose(drill, 2, QStringLiteral("calcium"));
        wt::Click(drill, "Command8");
        forms::Form* answer = wt::Window("antwrd1");
        QVERIFY(answer && answer->isVisible());
        QCOMPARE(forms::Active(), answer);
        QVERIFY(drill->isVisible());
        QCOMPARE(wt::Caption(answer, "Label1"), QStringLiteral("De juiste benaming is:"));
        QCOMPARE(wt::Caption(answer, "Label3"), NameOf(kSlakedLime));
        wt::Click(answer, "Command1");
        QVERIFY(!wt::Window("antwrd1"));
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("calcium"));
        const int beeps = wt::Beeps();
        wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(QuestionIndex, question);
        // Opened again after a move, it answers the new question.
        Choose(drill, 3, QStringLiteral("di"));
        Choose(drill, 4, QStringLiteral("hydroxide"));
        wt::Key(drill, question == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        wt::Click(drill, "Command8");
        QCOMPARE(wt::Caption(wt::Window("antwrd1"), "Label3"), NameOf(kSalt));
    }

    // The answer window left open under the drill (the pupil brought the
    // drill to the front and moved on) answers the question now shown.
    void theAnswerFollowsTheQuestionWhileItStaysOpen()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt, kSulphuricAcid});
        wt::Click(drill, "Command8");
        forms::Form* answer = wt::Window("antwrd1");
        QVERIFY(answer && answer->isVisible());
        const QString first = CurrentName;
        QCOMPARE(wt::Caption(answer, "Label3"), first);
        drill->raise();
        drill->activateWindow();
        wt::Key(drill, QuestionIndex == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QVERIFY(CurrentName != first);
        wt::Click(drill, "Command8");
        QCOMPARE(wt::Caption(wt::Window("antwrd1"), "Label3"), CurrentName);
    }

    // A table the lists or the keys cannot finish does not hold the pupil:
    // a prefix the list does not offer, a character no key gives.
    void anUnfinishableNameLetsThePupilMoveOn_data()
    {
        QTest::addColumn<QList<QByteArray>>("row");
        QTest::addColumn<bool>("typing");
        QTest::newRow("prefix not offered")
            << QList<QByteArray>{"S", "", "koolstof", "mon", "oxide", "C", "", "O", "", "nMxOy", "", ""} << false;
        QTest::newRow("no key for the dash")
            << QList<QByteArray>{"S", "", "koper", "", "sulfaat\x96water", "Cu", "", "SO4", "", "MxRy", "T", ""} << true;
    }

    void anUnfinishableNameLetsThePupilMoveOn()
    {
        QFETCH(QList<QByteArray>, row);
        QFETCH(bool, typing);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({row, kSalt});
        const QString first = QString::fromLatin1(row[2]);
        if (FormulaColumn3[ShownRow()] != first)
            wt::Key(drill, Qt::Key_PageDown);
        QCOMPARE(FormulaColumn3[ShownRow()], first);
        const int question = QuestionIndex;
        if (typing) {
            SwitchToTyping(drill);
            wt::Type(drill, "Text1", QStringLiteral("kopersulfaat"));
            QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("kopersulfaat"));
        } else {
            Choose(drill, 2, QStringLiteral("koolstof"));
            Choose(drill, 3, QStringLiteral("(mono)"));
            QCOMPARE(wt::Caption(drill, "Label6"), QStringLiteral("koolstof"));
        }
        const int beeps = wt::Beeps();
        wt::Key(drill, question == 1 ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(wt::Beeps(), beeps);
        QVERIFY(QuestionIndex != question);
    }

    // Esc ends the drill for a fresh main menu.
    void escapeEndsTheDrill()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartWith({kSalt});
        Choose(drill, 2, QStringLiteral("natrium"));
        wt::Key(drill, Qt::Key_Escape);
        QVERIFY(!wt::Window("formbena"));
        QCOMPARE(CurrentTopic, 0);
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
    }

    // No table: the drill starts on nothing and the pupil can still leave.
    void withoutATableNothingBreaks()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "formulenaarbenaming");
        forms::Form* drill = wt::Window("formbena");
        wt::Click(drill, "Command1");
        QCOMPARE(QuestionCount, 0);
        QVERIFY(Entries(drill, 2).isEmpty());
        wt::Key(drill, Qt::Key_PageDown);
        wt::Key(drill, Qt::Key_PageUp);
        wt::Click(drill, "Command9");
        wt::Type(drill, "Text1", QStringLiteral("abc"));
        wt::Key(drill, Qt::Key_Return);
        wt::Click(drill, "Command2");
        QVERIFY(!wt::Window("formbena"));
    }


    // With the keyboard alone: Enter starts; in each list that opens, the
    // arrows go to the piece and Space chooses it, and the focus goes on to
    // the next list; Enter moves on. The next name is typed: Tab to
    // "Naam intikken", Space, the letters, Enter.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = [] {
            fixture::Table(QStringLiteral("FORMULES"), kWidths, {kPotassiumChloride, kSalt});
            forms::Form* menu = wt::Show("blz1");
            wt::Choose(menu, "formulenaarbenaming");
            return wt::Window("formbena");
        }();
        QVERIFY(drill);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        const int beeps = wt::Beeps();
        const QStringList pieces{FormulaColumn2[ShownRow()].trimmed(), FormulaColumn3[ShownRow()].trimmed(),
                                 FormulaColumn4[ShownRow()].trimmed(), FormulaColumn5[ShownRow()].trimmed()};
        for (int n = 1; n <= 4; ++n) {
            if (pieces[n - 1].isEmpty())
                continue;
            wt::ChooseItemWithKeys(drill, List(n), wt::ItemRow(drill, List(n), Entry(pieces[n - 1])));
        }
        QCOMPARE(wt::Caption(drill, "Text3"), kWholeNameFound);
        QCOMPARE(wt::Beeps(), beeps);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command4"));
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(QuestionIndex, std::int16_t(2));

        wt::PressWithKeys(drill, "Command9");
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Text1"));
        QTest::keyClicks(drill->focusWidget(), CurrentName);
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(FormbenaTest)
#include "tst_formbena.moc"
