// formbena: the formula of a substance stands on the letter cells and the
// pupil gives its name, either by clicking its four pieces in four lists
// (prefix and name of the first group, prefix and name of the second) or,
// once a question is settled, by typing it letter by letter.
#include "core/atoomcst.h"
#include "core/cp1252.h"
#include "core/questionsteps.h"
#include "core/routes.h"
#include "formula/showformula.h"
#include "forms/forms.h"
#include "results/results.h"

#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <utility>
#include <vector>

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Extra kRedFrame = {.lineWidth = 3, .colour = Rgb(255, 0, 0)};
constexpr Extra kGreenFrame = {.lineWidth = 3, .colour = Rgb(0, 255, 0)};

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label, "Label3", -1, "Klik op de juiste indices en atomen of atoomgroepen, om de benaming te vormen.", 240, 0, 7095, 375, Fixed(Rgb(255, 0, 0), Rgb(255, 255, 255)), {}, Centre | Hidden},
    {Kind::Shape, "Shape2", -1, "", 120, 360, 7335, 3495, AsDesigned, {}, Rounded | Hidden, kRedFrame},
    {Kind::Shape, "Shape1", 0, "", 240, 480, 1095, 3015, AsDesigned, {}, Rounded | Hidden, kGreenFrame},
    {Kind::Shape, "Shape1", 1, "", 1320, 480, 2415, 3255, AsDesigned, {}, Rounded | Hidden, kGreenFrame},
    {Kind::Shape, "Shape1", 2, "", 3840, 480, 1095, 3015, AsDesigned, {}, Rounded | Hidden, kGreenFrame},
    {Kind::Shape, "Shape1", 3, "", 4920, 480, 2415, 3255, AsDesigned, {}, Rounded | Hidden, kGreenFrame},
    {Kind::Label, "label1", 0, "Index atoom (groep)", 360, 600, 855, 735, LabelColours, {}, Border | Centre | Hidden},
    {Kind::Label, "label1", 1, "Naam van atoom of atoomgroep", 1440, 600, 2175, 735, LabelColours, Sans(12), Border | Centre | Hidden},
    {Kind::Label, "label1", 2, "Index atoom (groep)", 3960, 600, 855, 735, LabelColours, {}, Border | Centre | Hidden},
    {Kind::Label, "label1", 3, "Naam van atoom of atoomgroep", 5040, 600, 2175, 735, LabelColours, Sans(12), Border | Centre | Hidden},
    {Kind::List, "List1", -1, "", 360, 1440, 855, 1950, AsDesigned, Sans(9.75), Hidden | Disabled},
    {Kind::List, "List2", -1, "", 1440, 1440, 2175, 2130, AsDesigned, Sans(12), Sorted | Hidden | Disabled},
    {Kind::List, "List3", -1, "", 3960, 1440, 855, 1950, AsDesigned, Sans(9.75), Hidden | Disabled},
    {Kind::List, "List4", -1, "", 5040, 1440, 2175, 2130, AsDesigned, Sans(12), Sorted | Hidden | Disabled},
    {Kind::Text, "Text1", -1, "", 360, 1800, 6855, 855, TextColours, Sans(24), Hidden},
    {Kind::Label, "Label4", -1, "Zoek de benaming  van:", 0, 3960, 3255, 495, Fixed(Rgb(255, 0, 0), Rgb(255, 255, 255)), Sans(12), Centre | Hidden},
    {Kind::Label, "label2", 0, "", 3360 + 600 * 0, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 1, "", 3360 + 600 * 1, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 2, "", 3360 + 600 * 2, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 3, "", 3360 + 600 * 3, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 4, "", 3360 + 600 * 4, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 5, "", 3360 + 600 * 5, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 6, "", 3360 + 600 * 6, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 7, "", 3360 + 600 * 7, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 8, "", 3360 + 600 * 8, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Label, "label2", 9, "", 3360 + 600 * 9, 3960, 615, 1215, LabelColours, {}, Hidden},
    {Kind::Text, "Text2", -1, "", 120, 4560, 3135, 1215, TextColours, {}, MultiLine | VScroll | Hidden},
    {Kind::Label, "Label6", -1, "", 3360, 5280, 6015, 495, LabelColours, Sans(13.5), Border | Centre | Hidden},
    {Kind::Text, "Text3", -1, "", 120, 5880, 9255, 855, TextColours, {}, MultiLine | VScroll | Hidden},
    {Kind::Command, "Command2", -1, "Einde oefening", 7560, 120, 1815, 495, AsDesigned, {}, None},
    {Kind::Command, "Command3", -1, "Vorige vraag", 7560, 720, 1815, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command1", -1, "Start oefening", 7560, 960, 1815, 495, AsDesigned, {}, None},
    {Kind::Command, "Command4", -1, "Volgende vraag", 7560, 1200, 1815, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command5", -1, "Help: klassen", 7560, 1920, 1815, 375, AsDesigned, {}, Hidden},
    {Kind::Command, "Command6", -1, "Help: binaire zuren", 7560, 2280, 1815, 375, AsDesigned, {}, Hidden},
    {Kind::Command, "Command7", -1, "Help: ternaire zuren", 7560, 2640, 1815, 375, AsDesigned, {}, Hidden},
    {Kind::Command, "Command8", -1, "Antwoord", 7560, 3120, 1815, 375, AsDesigned, {}, Hidden},
    {Kind::Command, "Command9", -1, "Naam intikken", 7560, 3480, 1815, 375, AsDesigned, {}, Hidden},
};

constexpr int kCells = 10;
constexpr int kLists = 4;
constexpr int kPrefixCount = 8;
const char* const kPrefixes[kPrefixCount] = {"(mono)", "di", "tri", "tetra", "penta", "hexa", "hepta", "octo"};

struct LatinRoot {
    QStringView symbol;
    QStringView line;
};

const QString kPrompt = QStringLiteral("Tik NAAM + druk ENTER");
const QString kSolveFirst = QStringLiteral("Eerst deze oefening oplossen a.u.b.  ");
const QString kIndexHintStart = QStringLiteral("Zie je in de formule als eerste cijfer het getal ");
const QString kIndexHintEnd = QStringLiteral(" staan.  Zoek nu de naam van de index die met dit getal overeenkomt en klik die aan.");
const QString kRightIndex1 = QStringLiteral("Goede index!");
const QString kWrongName1 = QStringLiteral("Dat denk je maar.  Het symbool van ");
const QString kWrongName2 = QStringLiteral("  is toch niet ");
const QString kWrongName3 = QStringLiteral(".  ");
const QString kAmmoniumHint = QStringLiteral("De NH4-groep heeft een speciale naam.  Als je weet dat NH3 = ammoniak gaat er misschien een lichtje branden.  ");
const QString kFirstAtomHint = QStringLiteral("Wat je moet doen is eenvoudig.  Geef de naam van het eerste atoom in de formule.  Je kent toch wel de namen van de atomen.  Zo niet, moet je met het programma 'ATOMEN' eens oefeningen maken.  ");
const QString kNameFound = QStringLiteral("Je hebt de benaming gevonden.  Goed zo!");
const QString kRightChoice = QStringLiteral("Prima.  Je keuze is juist!");
const QString kRightIndex2 = QStringLiteral("Goede index");
const QString kWholeNameFound = QStringLiteral("Je hebt de naam gevonden.  En nu de volgende oefening.");
const QString kWrongChoice = QStringLiteral("Oei.  Verkeerde keuze!  ");
const QString kAcid = QStringLiteral("De formule die je ziet is de formule van een zuur.  Wist je dat de formule van een zuur ALTIJD met een H (=waterstof) begint en eindigt op een ZUURREST.  ");
const QString kSalt = QStringLiteral("Zouten bestaan uit een M (metaal) en een ZUURREST.  ");
const QString kFindRestName = QStringLiteral("Nu moet je van de zuurrest de NAAM zoeken.  ");
const QString kBinaryRest = QStringLiteral("Bij een binaire stof is de naam van de ZUURREST = naam ATOOM + uitgang '-ide'.  Ken je hiervan de naam niet meer, dan moet je de knop 'Help: binaire zuren' eens indrukken.  ");
const QString kTernaryRest = QStringLiteral("Merk op dat het hier om een ternaire stof gaat.  Je kan uit het 2e soort atoom de naam afleiden.  Maar je moet ook nog het voorvoegsel (b.v. PER-, HYPO-)  en achtervoegsel (-AAT, -IET) kennen.  HINT: ");
const QString kTernaryHelp = QStringLiteral("Klik eventueel op 'Help: ternaire zuren' en zoek de naam van de zuurrest.  ");
const QString kHydroxideSeen = QStringLiteral("De formule die getoond wordt is de formule van een hydroxide of base.  Dat zie je toch aan de OH-groep (hydroxidegroep)!  ");
const QString kHydroxideGroup = QStringLiteral("Een hydroxide heeft een OH-groep.  Deze groep krijgt ook de naam '-HYDROXIDE'.  Als er meer dan 1 OH-groep voorkomt zet men die tussen haakjes!  Zo komt bij een -dihydroxide de OH-groep 2x voor.  Bij een -trihydroxide komt de OH-groep 3 maal voor.");
const QString kMetalOxideLabel = QStringLiteral(" (metaaloxide)");
const QString kMetalFirst = QStringLiteral("M (metaal)");
const QString kNonMetalOxideLabel = QStringLiteral(" (niet-metaaloxide)");
const QString kNonMetalFirst = QStringLiteral("nM (niet-metaal)");
const QString kOxideIs = QStringLiteral("Het is een ");
const QString kOxideSeen = QStringLiteral(".  Dat zie je toch aan de formule.  Die eindigt op zuurstof (O = oxygen) en juist ervoor staat er een ");
const QString kOxideAlways1 = QStringLiteral("Wist je dat de formule van een ");
const QString kOxideAlways2 = QStringLiteral(" ALTIJD met een ");
const QString kOxideAlways3 = QStringLiteral(" begint en eindigt op de uitgang '-oxide'.  Onthou dit maar goed.  ");
const QString kOxideEnd = QStringLiteral("Een oxide (zowel metaaloxide als niet-metaaloxide) heeft een formule die eindigt op een O-atoom.  Trouwens de naam -oxide duidt op oxideren, verbinden met zuurstof!  Oxygen (Latijn) = zuurstof.");
const QString kToClicking = QStringLiteral("Naam KLIKKEN");
const QString kToTyping = QStringLiteral("Naam INTIKKEN");
const QString kWrongLetter = QStringLiteral("Verkeerde letter.  Indien je nog niet goed de benaming van de formules kunt vinden, raad ik je aan om de benaming samen te stellen door te KLIKKEN.  (Na de oefening verschijnt een knop die je kunt aanklikken)");
const QString kNotTheName = QStringLiteral("Dit is niet de benaming die we zoeken.");
const QString kTypedRight = QStringLiteral("Goed zo.  Druk op PgDn of ENTER voor volgende oefening.  Druk op PgUp voor vorige oefening.  Je kunt ook gewoon de gewenste knoppen aanklikken.");

const LatinRoot kLatinRoots[] = {
    {u"S", u"Zwavel: S --> solfer --> Sulfur (Latijn) --> SULF....   "},
    {u"N", u"Stikstof: N --> Nitrogen (Latijn) --> NITR....   "},
    {u"Cl", u"Chloor: Cl --> Chloros (Latijn) -- > CHLOR....   "},
    {u"F", u"Fluor: F --> FLUOR....  "},
    {u"Br", u"Broom: Br --> BROM....  "},
    {u"I", u"Jood (Iood): I --> JOD....   "},
    {u"C", u"Koolstof: C  --> Carbo (Latijn) --> CARBON....   "},
    {u"P", u"Fosfor: P -->  Phosphor (Latijn)  --> FOSF....   "},
    {u"Cr", u"Chroom: Cr  --> CHROM....   "},
    {u"Si", u"Silicium: Si --> SILIK....   "},
};

const QString kBlank = QStringLiteral(" ");
const QString kLineBreak = QStringLiteral("\r\n");
const QString kOxide = QStringLiteral("oxide");
const QString kAmmonium = QStringLiteral("NH4");
const QString kBracketedAmmonium = QStringLiteral("(NH4)");
const QString kAcidClass = QStringLiteral("HxRy");
const QString kSaltClass = QStringLiteral("MxRy");
const QString kHydroxideClass = QStringLiteral("Mx(OH)y");
const QString kMetalOxideClass = QStringLiteral("MxOy");
const QString kNonMetalOxideClass = QStringLiteral("nMxOy");
const QString kBinary = QStringLiteral("B");
const QString kTernary = QStringLiteral("T");

// The prefixes whose last vowel falls away before "oxide" (pentoxide).
bool DropsVowelBeforeOxide(const QString& prefix)
{
    return prefix == QLatin1String("tetra") || prefix == QLatin1String("penta") || prefix == QLatin1String("hexa")
        || prefix == QLatin1String("hepta") || prefix == QLatin1String("octo");
}

// Key codes of the window's key preview.
constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kReturn = 13;
constexpr int kBackspace = 8;

// A typed character is the one the name expects when they are equal, letters
// without regard to case.
bool SameCharacter(QChar typed, QChar expected)
{
    return typed == expected || typed.toCaseFolded() == expected.toCaseFolded();
}

class Formbena : public Form {
public:
    Formbena() : Form("formbena", "Formule   --->   Benaming", kControls)
    {
        OnClick("Command1", &Formbena::Command1_Click);
        OnClick("Command2", &Formbena::Command2_Click);
        OnClick("Command3", &Formbena::Command3_Click);
        OnClick("Command4", &Formbena::Command4_Click);
        OnClick("Command5", &Formbena::Command5_Click);
        OnClick("Command6", &Formbena::Command6_Click);
        OnClick("Command7", &Formbena::Command7_Click);
        OnClick("Command8", &Formbena::Command8_Click);
        OnClick("Command9", &Formbena::Command9_Click);
        OnClick("List1", &Formbena::List1_Click);
        OnClick("List2", &Formbena::List2_Click);
        OnClick("List3", &Formbena::List3_Click);
        OnClick("List4", &Formbena::List4_Click);
        OnKeyPress("Text1", &Formbena::Text1_KeyPress);
        OnCloseBox(&Formbena::Command2_Click);
    }

    void Form_Load() override
    {
        TypingMode = -1;
        TypedPos = 1;
        for (int i = 1; i <= kPrefixCount; ++i)
            IndexPrefixes[i] = QString::fromLatin1(kPrefixes[i - 1]);
        for (int i = 1; i <= kPrefixCount; ++i) {
            AddEntry(list("List1"), IndexPrefixes[i]);
            AddEntry(list("List3"), IndexPrefixes[i]);
        }
        setKeyPreview(true);
        text("Text1")->setText(kPrompt);
        // Nothing but the pupil's keys goes into the name: no menu to paste
        // from, nothing dropped in.
        text("Text1")->widget()->setContextMenuPolicy(Qt::NoContextMenu);
        text("Text1")->widget()->setAcceptDrops(false);
        command("Command1")->show();
        command("Command2")->show();
        if (command("Command1")->visible())
            command("Command1")->setFocus();
    }

    // Esc, PgUp and PgDn stand for the buttons, shown or not. The key goes
    // no further, so that a list with the focus does not take it as a choice.
    void Form_KeyDown(int& keyCode, int) override
    {
        switch (keyCode) {
        case kEscape:
            keyCode = 0;
            Command2_Click();
            break;
        case kPageUp:
            keyCode = 0;
            Command3_Click();
            break;
        case kPageDown:
            keyCode = 0;
            Command4_Click();
            break;
        default:
            break;
        }
    }

    // "Start oefening"
    void Command1_Click()
    {
        label("Label3")->show();
        label("Label4")->show();
        shape("Shape2")->show();
        LoadFormulaTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        ShowFormula();

        // Each distinct name enters its list once; the lists sort themselves.
        const int count = std::max<int>(0, QuestionCount);
        FirstNames.assign(size_t(count) + 1, QString());
        SecondNames.assign(size_t(count) + 1, QString());
        for (int r = 1; r <= count; ++r) {
            FirstNames[size_t(r)] = FormulaColumn3[r].trimmed();
            SecondNames[size_t(r)] = FormulaColumn5[r].trimmed();
        }
        for (int r = 1; r <= count; ++r) {
            for (int s = r + 1; s <= count; ++s) {
                if (FirstNames[size_t(s)] == FirstNames[size_t(r)])
                    FirstNames[size_t(s)].clear();
                if (SecondNames[size_t(s)] == SecondNames[size_t(r)])
                    SecondNames[size_t(s)].clear();
            }
            if (!FirstNames[size_t(r)].isEmpty())
                AddEntry(list("List2"), FirstNames[size_t(r)]);
            if (!SecondNames[size_t(r)].isEmpty())
                AddEntry(list("List4"), SecondNames[size_t(r)]);
        }

        command("Command1")->hide();
        command("Command3")->hide();
        command("Command2")->show();
        for (const char* name : {"Command4", "Command5", "Command6", "Command7", "Command8", "Command9"})
            command(name)->show();
        for (int k = 0; k < kCells; ++k)
            label("label2", k)->show();
        TextBox* explanation = text("Text2");
        explanation->setText(Column(FormulaColumn12));
        text("Text3")->setText(QString());
        text("Text3")->hide();
        explanation->show();
        label("Label6")->setCaption(QString());
        label("Label6")->show();
        label("Label4")->show();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
        for (int n = 0; n < kLists; ++n) {
            label("label1", n)->show();
            label("label1", n)->setEnabled(false);
        }
        if (Column(FormulaColumn2).isEmpty()) {
            CloseList(1);
            list("List2")->setEnabled(true);
        } else {
            ActivateList(1);
        }
        for (int n = 1; n <= kLists; ++n)
            ListOf(n)->show();
        ReadyToMove = 1;
    }

    // "Volgende vraag"
    void Command4_Click()
    {
        if (text("Text1")->visible())
            text("Text1")->setFocus();
        if (ReadyToMove == 0) {
            Beep();
            text("Text3")->setText(kSolveFirst);
            text("Text3")->show();
            return;
        }
        text("Text1")->setText(QString());
        StepToNextQuestion(command("Command4"), command("Command3"));
        if (text("Text1")->visible()) {
            NextTypedQuestion();
            return;
        }
        ShowMovedQuestion();
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        if (text("Text1")->visible())
            text("Text1")->setFocus();
        if (ReadyToMove == 0) {
            Beep();
            text("Text3")->setText(kSolveFirst);
            return;
        }
        text("Text1")->setText(QString());
        StepToPreviousQuestion(command("Command3"), command("Command4"));
        if (text("Text1")->visible()) {
            NextTypedQuestion();
            return;
        }
        ShowMovedQuestion();
    }

    // The question moved to, as clicking shows it: a fresh formula, its
    // explanation and the lists from their start.
    void ShowMovedQuestion()
    {
        ClearSelections();
        ShowFormula();
        text("Text2")->setText(Column(FormulaColumn12));
        text("Text3")->setText(QString());
        text("Text3")->hide();
        label("Label6")->setCaption(QString());
        SetUpLists();
    }

    // "Help: klassen", "Help: binaire zuren", "Help: ternaire zuren": the
    // drill waits hidden, as it is, until the help is closed.
    void Command5_Click()
    {
        FocusTypingBox();
        OpenHelp(u"formbena", u"HELP3");
    }
    void Command6_Click()
    {
        FocusTypingBox();
        OpenHelp(u"formbena", u"HELP4");
    }
    void Command7_Click()
    {
        FocusTypingBox();
        OpenHelp(u"formbena", u"HELP5");
    }

    // "Antwoord": the worked answer over the drill, which stays as it is
    // behind it; the question is no more solved than it was. It is read
    // afresh from the question in hand, also when an earlier one is still
    // open under the drill.
    void Command8_Click()
    {
        FocusTypingBox();
        Unload(u"antwrd1");
        Show(u"antwrd1");
    }

    // "Einde oefening": back to a fresh main menu.
    void Command2_Click() { BackToFreshMenu(u"formbena"); }

    // The prefix of the first group.
    void List1_Click()
    {
        if (ListsMuted == 1)
            return;
        PrefixChosen(1, Chosen(list("List1")), FormulaColumn2, FormulaColumn7, kRightIndex1);
    }

    // The name of the first atom or group.
    void List2_Click()
    {
        if (ListsMuted == 1)
            return;
        const QString chosen = Chosen(list("List2"));
        StartChoice();
        const QString expected = Column(FormulaColumn3);
        if (expected.isEmpty()) {
            CloseList(2);
            ActivateList(3);
            return;
        }
        results::Answer(u"formbena", CurrentRow(), chosen == expected);
        if (chosen != expected) {
            Beep();
            const QString group = Column(FormulaColumn6);
            // The ammonium group stands with or without its brackets:
            // (NH4)2SO4 needs them.
            const bool ammonium = group == kAmmonium || group == kBracketedAmmonium;
            ShowFeedback(kWrongName1 + group + kWrongName2 + chosen + kWrongName3 + kLineBreak
                         + (ammonium ? kAmmoniumHint : kFirstAtomHint));
            return;
        }
        AppendToName(expected);
        text("Text3")->show();
        if (CurrentName.trimmed() == label("Label6")->caption().trimmed()) {
            Complete(kNameFound);
            return;
        }
        text("Text3")->setText(kRightChoice);
        CloseList(2);
        ActivateList(3);
        if (Column(FormulaColumn4).isEmpty()) {
            CloseList(3);
            ActivateList(4);
        }
        if (Column(FormulaColumn5).isEmpty())
            CloseList(4);
    }

    // The prefix of the second group.
    void List3_Click()
    {
        if (ListsMuted == 1)
            return;
        QString chosen = Chosen(list("List3"));
        // The list offers "penta", the name writes "pentoxide".
        if (DropsVowelBeforeOxide(chosen) && Column(FormulaColumn5) == kOxide)
            chosen.chop(1);
        PrefixChosen(3, chosen, FormulaColumn4, FormulaColumn9, kRightIndex2);
    }

    // A prefix chosen in list 1 or 3: judged against its column, with the
    // index of its group as the hint; an empty prefix passes to the name list.
    void PrefixChosen(int listNumber, const QString& chosen, const FormulaTexts& column,
                      const FormulaTexts& hintColumn, const QString& right)
    {
        StartChoice();
        const QString expected = Column(column);
        if (expected.isEmpty()) {
            CloseList(listNumber);
            ActivateList(listNumber + 1);
            return;
        }
        results::Answer(u"formbena", CurrentRow(), chosen == expected);
        if (chosen != expected) {
            Beep();
            ShowFeedback(kIndexHintStart + Column(hintColumn) + kIndexHintEnd);
            return;
        }
        AppendToName(expected);
        ShowFeedback(right);
        CloseList(listNumber);
        if (CompleteIfWhole())
            return;
        ActivateList(listNumber + 1);
    }

    // The name of the second atom or group.
    void List4_Click()
    {
        if (ListsMuted == 1)
            return;
        const QString chosen = Chosen(list("List4"));
        StartChoice();
        const QString expected = Column(FormulaColumn5);
        if (expected.isEmpty()) {
            CloseList(4);
            CompleteIfWhole();
            return;
        }
        results::Answer(u"formbena", CurrentRow(), chosen == expected);
        if (chosen == expected) {
            AppendToName(expected);
            CloseList(4);
            Complete(kWholeNameFound);
            return;
        }
        Beep();
        ShowFeedback(WrongSecondNameHint());
    }

    // "Naam intikken": from clicking the name to typing it and back.
    void Command9_Click()
    {
        TypingMode = -TypingMode;
        if (TypingMode == 1) {
            command("Command9")->setCaption(kToClicking);
            for (int n = 0; n < kLists; ++n) {
                label("label1", n)->hide();
                shape("Shape1", n)->hide();
            }
            for (int n = 1; n <= kLists; ++n)
                ListOf(n)->hide();
            label("Label3")->hide();
            shape("Shape2")->hide();
            text("Text1")->show();
            label("Label6")->hide();
            text("Text1")->setFocus();
            return;
        }
        command("Command9")->setCaption(kToTyping);
        text("Text1")->setText(QString());
        text("Text1")->hide();
        ClearSelections();
        ShowFormula();
        text("Text2")->setText(Column(FormulaColumn12));
        text("Text3")->setText(QString());
        text("Text3")->hide();
        for (int n = 0; n < kLists; ++n) {
            shape("Shape1", n)->hide();
            label("label1", n)->show();
            label("label1", n)->setEnabled(false);
        }
        shape("Shape2")->show();
        label("Label3")->show();
        for (int n = 1; n <= kLists; ++n)
            ListOf(n)->show();
        SetUpLists();
        label("Label6")->setCaption(QString());
        // Typing hid the name; the pupil who clicks again sees it grow.
        label("Label6")->show();
        if (command("Command3")->visible())
            command("Command3")->setFocus();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
    }

    // Every key typed in the name is judged at once: only the character the
    // name expects next goes into the box.
    void Text1_KeyPress(int, int& keyAscii)
    {
        command("Command9")->hide();
        // A name that no keyboard can finish does not hold the pupil.
        ReadyToMove = NameCanBeTyped() ? 0 : 1;
        TextBox* box = text("Text1");
        if (box->text() == kPrompt)
            box->setText(QString());
        // The box holds the right beginning of the name and nothing else:
        // what came in past the keys (pasted with the mouse, say) goes, and
        // the next character expected is the one after that beginning, also
        // once a right name has been judged.
        const QString typed = RightBeginning(box->text());
        if (typed != box->text())
            box->setText(typed);
        TypedPos = std::int16_t(typed.size() + 1);

        if (keyAscii >= 'A' && keyAscii <= 'Z')
            keyAscii += 32;
        const char byte = char(keyAscii);
        const QChar ch = cp1252::Decode(&byte, 1).at(0);
        const QChar expected = TypedPos <= CurrentName.size() ? CurrentName.at(TypedPos - 1) : QChar();
        // A blank, a bracket, a digit or a capital that the name itself asks
        // for here is let through; anything else outside the letters is not.
        const bool asked = !expected.isNull() && SameCharacter(ch, expected);
        // A sign outside the letters beeps, and is then judged like any
        // other key that is not the next letter: refused with the message,
        // and after the last letter the name is judged.
        if (keyAscii != kReturn && keyAscii != kBackspace && (ch < QLatin1Char('A') || ch > QLatin1Char('z'))
            && !asked)
            Beep();
        if (!asked) {
            keyAscii = 0;
            ShowFeedback(kWrongLetter);
        } else {
            ++TypedPos;
            text("Text3")->setText(QString());
            text("Text3")->hide();
            // The character goes at the end of the box, as the name writes it.
            if (auto* line = dynamic_cast<QLineEdit*>(box->widget())) {
                line->deselect();
                line->end(false);
            }
            char written = 0;
            keyAscii = cp1252::EncodeChar(expected, &written) ? int(static_cast<unsigned char>(written)) : 0;
            if (keyAscii == 0)
                box->setText(typed + expected);
        }
        if (ch != QChar(kReturn) && typed.size() != CurrentName.size())
            return;

        // Enter, or a key after the last letter: the name is judged as it
        // stood before that key, which never goes in.
        TypedAnswer = typed.toUpper().trimmed();
        text("Text3")->show();
        results::Answer(u"formbena", CurrentRow(), TypedAnswer == CurrentName.toUpper().trimmed(), u"intikken");
        if (TypedAnswer != CurrentName.toUpper().trimmed()) {
            text("Text3")->setText(kNotTheName);
            return;
        }
        text("Text3")->setText(kTypedRight);
        TypedPos = 1;
        label("Label6")->setCaption(CurrentName);
        label("Label6")->show();
        ReadyToMove = 1;
        if (command("Command3")->visible())
            command("Command3")->setFocus();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
        command("Command9")->show();
    }

private:
    static int CurrentRow()
    {
        const int row = QuestionIndex >= 0 && QuestionIndex <= kOrderSlots ? QuestionOrder[QuestionIndex] : 0;
        return row >= 0 && row <= kFormulaRows ? row : 0;
    }
    static QString Column(const FormulaTexts& column) { return column[CurrentRow()].trimmed(); }

    ListBox* ListOf(int n) const { return list(QStringLiteral("List%1").arg(n)); }

    // An entry stands in its list with a blank each side; a screen reader
    // says the entry without them.
    static void AddEntry(ListBox* box, const QString& entry)
    {
        const QString shown = kBlank + entry + kBlank;
        box->addItem(shown);
        for (QListWidgetItem* item : box->findItems(shown, Qt::MatchExactly))
            item->setData(Qt::AccessibleTextRole, entry);
    }

    static QString Chosen(const ListBox* box) { return box->caption().trimmed(); }

    // List n (1 .. 4) is the one to choose in: enabled, its heading too,
    // and framed in green.
    void ActivateList(int n)
    {
        ListOf(n)->setEnabled(true);
        label("label1", n - 1)->setEnabled(true);
        shape("Shape1", n - 1)->show();
        // The pupil who chooses with the keys goes on in the next list.
        if (std::exchange(ChoseInAList, false))
            ListOf(n)->setFocus();
    }

    void CloseList(int n)
    {
        ListOf(n)->setEnabled(false);
        label("label1", n - 1)->setEnabled(false);
        shape("Shape1", n - 1)->hide();
    }

    // The first list of the current name is open; a name without a first
    // prefix starts at the names.
    void SetUpLists()
    {
        ChoseInAList = false;
        for (int n = 0; n < kLists; ++n) {
            shape("Shape1", n)->hide();
            label("label1", n)->setEnabled(false);
        }
        for (int n = 1; n <= kLists; ++n)
            ListOf(n)->setEnabled(false);
        ActivateList(Column(FormulaColumn2).isEmpty() ? 2 : 1);
    }

    // The window clears the choices itself: that is no choice of the pupil.
    void ClearSelections()
    {
        ListsMuted = 1;
        for (int n = 1; n <= kLists; ++n) {
            if (ListOf(n)->listIndex() >= 0)
                ListOf(n)->setListIndex(-1);
        }
        ListsMuted = 0;
    }

    // What every choice does first: the question is now being answered, and
    // the pupil stays with it until the name stands, as long as the lists
    // can build it.
    void StartChoice()
    {
        const Control* focus = controlOf(focusWidget());
        ChoseInAList = focus && focus->kind() == Kind::List;
        text("Text3")->setText(QString());
        ReadyToMove = NameCanBeClicked() ? 0 : 1;
        command("Command9")->hide();
    }

    // A prefix of the table that its list does not offer ("mono" for
    // "(mono)", say) can never be chosen.
    bool Offered(const QString& prefix, bool beforeOxide) const
    {
        if (prefix.isEmpty())
            return true;
        for (int i = 1; i <= kPrefixCount; ++i) {
            QString entry = IndexPrefixes[i];
            if (beforeOxide && DropsVowelBeforeOxide(entry))
                entry.chop(1);
            if (entry == prefix)
                return true;
        }
        return false;
    }

    // The names come from the table itself; the prefixes must be offered.
    bool NameCanBeClicked() const
    {
        return Offered(Column(FormulaColumn2), false)
            && Offered(Column(FormulaColumn4), Column(FormulaColumn5) == kOxide);
    }

    // Every character of the name is one a key gives: the blank, the
    // printable characters of ASCII and the accented letters of Latin-1.
    static bool NameCanBeTyped()
    {
        for (const QChar c : CurrentName) {
            const char16_t u = c.unicode();
            const bool key = (u >= 0x20 && u <= 0x7E) || (u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7);
            if (!key)
                return false;
        }
        return true;
    }

    void ShowFeedback(const QString& message)
    {
        text("Text3")->setText(message);
        text("Text3")->show();
    }

    void AppendToName(const QString& piece)
    {
        Label* name = label("Label6");
        name->setCaption(name->caption() + piece);
    }

    // The name stands whole: the pupil may go on, or type it. No list stays
    // open, since a further choice would add to a finished name.
    void Complete(const QString& message)
    {
        ChoseInAList = false;
        for (int n = 1; n <= kLists; ++n)
            CloseList(n);
        ReadyToMove = 1;
        ShowFeedback(message);
        command("Command9")->show();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
        else
            command("Command3")->setFocus();
    }

    // A name may end after any of its pieces; once it stands whole there is
    // nothing left to choose, and the pupil must not wait for a list that
    // has nothing for it.
    bool CompleteIfWhole()
    {
        if (CurrentName.trimmed() != label("Label6")->caption().trimmed())
            return false;
        Complete(kWholeNameFound);
        return true;
    }

    // Why the second name is not this one: by the class of the substance.
    QString WrongSecondNameHint() const
    {
        const QString pattern = Column(FormulaColumn10);
        const QString kind = Column(FormulaColumn11);
        QString hint = kWrongChoice;
        if (pattern == kAcidClass)
            hint += kAcid;
        if (pattern == kSaltClass)
            hint += kSalt;
        if (pattern == kAcidClass || pattern == kSaltClass) {
            hint += kFindRestName;
            if (kind == kBinary)
                hint += kBinaryRest;
            if (kind == kTernary) {
                hint += kTernaryRest;
                for (const LatinRoot& root : kLatinRoots) {
                    if (FormulaParts[2] == root.symbol)
                        hint += root.line;
                }
                hint += kTernaryHelp;
            }
        }
        if (pattern == kHydroxideClass)
            hint = kHydroxideSeen + kHydroxideGroup;
        if (pattern == kMetalOxideClass || pattern == kNonMetalOxideClass) {
            const bool metal = pattern == kMetalOxideClass;
            const QString label = pattern + (metal ? kMetalOxideLabel : kNonMetalOxideLabel);
            const QString& first = metal ? kMetalFirst : kNonMetalFirst;
            hint = kOxideIs + label + kOxideSeen + first + kWrongName3;
            hint += kOxideAlways1 + label + kOxideAlways2 + first + kOxideAlways3;
            hint += kOxideEnd;
        }
        return hint;
    }

    // The longest beginning of the name that the text starts with, letters
    // compared without regard to case, written as the name writes it.
    static QString RightBeginning(const QString& text)
    {
        qsizetype n = 0;
        while (n < text.size() && n < CurrentName.size() && SameCharacter(text.at(n), CurrentName.at(n)))
            ++n;
        return CurrentName.left(n);
    }

    void FocusTypingBox()
    {
        if (text("Text1")->visible())
            text("Text1")->setFocus();
    }

    // Moving while typing: the next formula, an empty box.
    void NextTypedQuestion()
    {
        ShowFormula();
        text("Text2")->setText(Column(FormulaColumn12));
        text("Text3")->setText(QString());
        text("Text3")->hide();
        label("Label6")->setCaption(QString());
        text("Text1")->setText(QString());
        text("Text1")->setFocus();
    }

    std::array<QString, kPrefixCount + 1> IndexPrefixes;
    std::vector<QString> FirstNames;
    std::vector<QString> SecondNames;
    std::int16_t ReadyToMove = 0;
    std::int16_t ListsMuted = 0;
    bool ChoseInAList = false;   // the choice in hand was made in a list with the focus
    int TypingMode = -1;
    std::int16_t TypedPos = 1;
};

[[maybe_unused]] const bool registered = Register<Formbena>("formbena");

}  // namespace
