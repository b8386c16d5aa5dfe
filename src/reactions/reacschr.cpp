// reacschr: writing a reaction in four steps. For each reaction of REACTIES
// only the starting substances show; the pupil picks the kind, builds the
// end products by clicking the parts that end up in them in the order of
// the kind's scheme, then finds every index and every coefficient. A begun
// reaction must be finished before the pupil moves on.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "reactions/noreactions.h"
#include "reactions/showreaction.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Red marks the title bar, the scheme row and the arrows; green marks praise and the prompt boxes.
// Black on white is kept for the refusal message.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kMagenta = Rgb(255, 0, 255);
// Label1(0 .. 19): the four substances of a reaction take five cells each.
constexpr int kCells = 20;
constexpr int kKinds = 9;
// Each substance has two part cells, so four substances give eight, one for every symbol of a
// kind's scheme.
constexpr int kSchemeCells = 8;
// The note lines of part j are Line2(6j .. 6j + 5), which makes 48 lines in all.
constexpr int kNoteLines = 6;   // Line2: a bracket under a part and an arrow down to its note
// List2 offers the digits 0 to 8, so a table index above 8 could never be picked. Finishable uses
// this limit to reject such a reaction.
constexpr int kHighestIndex = 8;
// List3 offers 0 to 19, so a table coefficient above 19 could never be picked.
constexpr int kHighestCoefficient = 19;

constexpr Extra kArrow{.colour = kRed};
constexpr Extra kNoteLine{.lineWidth = 2, .colour = kMagenta};
constexpr ColourRole kRedText = OnWindow(kRed);
constexpr ColourRole kGreenBox = Fixed(kGreen, kBlack);

// Where the eight part cells stand (cells 1, 3, 6, 8, 11, 13, 16, 18): the
// scheme row above them and the notes below them share their lefts.
constexpr int kPartLeft[kSchemeCells] = {480, 1320, 2640, 3480, 5520, 6360, 7680, 8520};
// This equals the width of a part cell of Label1. Half of it, 307, puts the note arrow and the
// note centre under the middle of the part.
constexpr int kPartWidth = 615;
constexpr int kPartBottom = 1695;
// Neighbouring parts alternate their notes between two rows, so that notes widened to fit their
// text do not overlap. For example, part 0 has its note at 2040 and part 1 at 2400.
constexpr int NoteTop(int j) { return j % 2 == 0 ? 2040 : 2400; }

// A bracket under part j + 1 and an arrow from it down to its note.
#define NOTE_LINES(j, l)                                                                                       \
    {Kind::Line, "Line2", 6 * (j) + 0, "", (l) + 60,  1740,      (l) + 555, 1740,          AsDesigned, {}, Hidden, kNoteLine}, \
    {Kind::Line, "Line2", 6 * (j) + 1, "", (l) + 60,  1710,      (l) + 60,  1740,          AsDesigned, {}, Hidden, kNoteLine}, \
    {Kind::Line, "Line2", 6 * (j) + 2, "", (l) + 555, 1710,      (l) + 555, 1740,          AsDesigned, {}, Hidden, kNoteLine}, \
    {Kind::Line, "Line2", 6 * (j) + 3, "", (l) + 307, 1740,      (l) + 307, NoteTop(j),    AsDesigned, {}, Hidden, kNoteLine}, \
    {Kind::Line, "Line2", 6 * (j) + 4, "", (l) + 307, NoteTop(j), (l) + 247, NoteTop(j) - 90, AsDesigned, {}, Hidden, kNoteLine}, \
    {Kind::Line, "Line2", 6 * (j) + 5, "", (l) + 307, NoteTop(j), (l) + 367, NoteTop(j) - 90, AsDesigned, {}, Hidden, kNoteLine}

// Substance s fills cells 5(s - 1) to 5(s - 1) + 4: its coefficient, then part, index, part,
// index. Coefficient cells and index cells are 255 wide, while part cells are 615 wide and sit at
// the lefts in kPartLeft.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label6",   -1, "",   240,  120, 9015,  375, Fixed(kRed, kWhite), Sans(13.5), Border | Centre | Hidden},
    // The scheme row: each symbol of the kind's scheme over the part it stands for.
    {Kind::Label,   "Label4",   0,  "",   480,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   1,  "",  1320,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   2,  "",  2640,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   3,  "",  3480,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   4,  "",  5520,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   5,  "",  6360,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   6,  "",  7680,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label4",   7,  "",  8520,  720,  615,  375, kRedText, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label3",   2,  "+", 2160,  720,  255,  375, kRedText, Sans(18),   Centre | Hidden},
    {Kind::Label,   "Label3",   3,  "+", 7200,  720,  255,  495, kRedText, Sans(18),   Centre | Hidden},
    // The arrow of the scheme row; a line's four numbers are its two ends.
    {Kind::Line,    "Line1",    3,  "",  4440,  840, 5160,  840, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    4,  "",  5160,  840, 5040,  750, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    5,  "",  5160,  840, 5040,  930, AsDesigned, {}, Hidden, kArrow},
    // The reaction: per substance coefficient, part, index, part, index.
    {Kind::Label,   "Label1",   0,  "",   240, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   1,  "",   480, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   2,  "",  1080, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   3,  "",  1320, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   4,  "",  1920, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   5,  "",  2400, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   6,  "",  2640, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   7,  "",  3240, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   8,  "",  3480, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   9,  "",  4080, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   10, "",  5280, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   11, "",  5520, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   12, "",  6120, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   13, "",  6360, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   14, "",  6960, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   15, "",  7440, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   16, "",  7680, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   17, "",  8280, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   18, "",  8520, 1320,  615,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label1",   19, "",  9120, 1320,  255,  375, LabelColours, {}, Centre | Hidden},
    {Kind::Label,   "Label3",   0,  "+", 2160, 1200,  255,  375, kRedText, Sans(18), Centre | Hidden},
    {Kind::Label,   "Label3",   1,  "+", 7200, 1200,  255,  375, kRedText, Sans(18), Centre | Hidden},
    // The arrow of the reaction.
    {Kind::Line,    "Line1",    0,  "",  4440, 1440, 5160, 1440, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    1,  "",  5160, 1440, 5040, 1350, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    2,  "",  5160, 1440, 5040, 1530, AsDesigned, {}, Hidden, kArrow},
    NOTE_LINES(0, 480), NOTE_LINES(1, 1320), NOTE_LINES(2, 2640), NOTE_LINES(3, 3480),
    NOTE_LINES(4, 5520), NOTE_LINES(5, 6360), NOTE_LINES(6, 7680), NOTE_LINES(7, 8520),
    // The oxidation-number notes; each is sized to its text when it is written.
    {Kind::Label,   "Label2",   0,  "",   480, 2040,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   1,  "",  1320, 2400,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   2,  "",  2640, 2040,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   3,  "",  3480, 2400,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   4,  "",  5520, 2040,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   5,  "",  6360, 2400,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   6,  "",  7680, 2040,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label2",   7,  "",  8520, 2400,  615,  255, TextColours, {}, Hidden},
    {Kind::Label,   "Label5",   0,  "Klik de juiste reactiesoort aan", 240, 2880, 4695, 375, kGreenBox, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label5",   1,  "Welke index ?", 5040, 2880, 975, 375, kGreenBox, {},         Centre | Hidden},
    {Kind::Label,   "Label5",   2,  "Welke coëfficiënt ?", 6120, 2880, 1095, 375, kGreenBox, {},        Centre | Hidden},
    {Kind::List,    "List1",    -1, "",   240, 3240, 4695, 1830, AsDesigned, Sans(12),   Hidden},
    {Kind::List,    "List2",    -1, "",  5040, 3240,  975, 1830, AsDesigned, Sans(13.5), Hidden},
    {Kind::List,    "List3",    -1, "",  6120, 3240, 1095, 1830, AsDesigned, Sans(13.5), Hidden},
    {Kind::Command, "Command3", -1, "Volgende oefening", 7320, 3120, 1935, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command4", -1, "Vorige oefening",   7320, 3840, 1935, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command5", -1, "Start oefening",    6840, 3840, 2415, 495, AsDesigned, {}, Default},
    {Kind::Command, "Command1", -1, "Einde oefening",    7320, 4560, 1935, 495},
    {Kind::Text,    "Text1",    -1, "",   240, 5160, 9015, 1455, TextColours, {}, MultiLine | VScroll},
};

#undef NOTE_LINES

// The kinds as the list shows them (item k - 1 is kind k) and their scheme
// rows: the symbol over each of the eight parts, empty where none stands.
const char* const kSchemes[kKinds] = {
    " M    + nM   -->  M R", " H2   + nM   -->  H R", " H2   + nM   --> nM H", " M    + O2   -->  M O", "nM    + O2   --> nM O", "nM O  + H2 O -->  H R", " M O  + H2 O -->  M OH", " H R  + M    -->  M R  +  H2", " H R  + M OH -->  M R  +  H2 O",
};
// Column j of a kind's row is the symbol over part cell kAllPartCells[j]. For example, kind 8 puts
// "H2" over cell 16, the first part of the second product.
const char* const kSchemeRows[kKinds][kSchemeCells] = {
    {"M", "", "nM", "", "M", "R", "", ""},
    {"H2", "", "nM", "", "H", "R", "", ""},
    {"H2", "", "nM", "", "nM", "H", "", ""},
    {"M", "", "O2", "", "M", "O", "", ""},
    {"nM", "", "O2", "", "nM", "O", "", ""},
    {"nM", "O", "H2", "O", "H", "R", "", ""},
    {"M", "O", "H2", "O", "M", "OH", "", ""},
    {"H", "R", "M", "", "M", "R", "H2", ""},
    {"H", "R", "M", "OH", "M", "R", "H2", "O"},
};

// Form_Load joins the first five entries line by line and adds the sixth after them as the closing
// paragraph.
const char* const kStrategy[] = {"Reacties schrijven gebeurt altijd in 4 belangrijke stappen:", "1. REACTIESOORT ZOEKEN,", "2. ATOMEN OF ATOOMGROEPEN ZOEKEN DIE SAMEN ZULLEN BINDEN,", "3. INDEXEN ZOEKEN,", "4. COEFFICIENT ZOEKEN.", "Je zult volgens deze strategie moeten werken.   Ik weet wel dat een HR + MOH hetzelfde is dan MOH + HR, want als je nu een zuur bij een hydroxide doet of omgekeerd, het maakt geen verschil.  Toch gaan we ons houden aan het schema dat het SOORT REACTIE ons voorschrijft."};
const char* const kRefusal = "Je bent met deze oefening begonnen.  Je moet ze ook voltooien.  Doe je best!";
const char* const kRightKind = "Goed zo!  Bekijk nu goed welk reactieschema moet gevolgd worden.  Klik nu op de juiste atomen (of atoomgroepen) om de juiste eindproducten te maken.  DOE HET IN DE JUISTE VOLGORDE, namelijk volgens het reactieschema boven de reactie.";
const char* const kBuildTitle = "Klik nu de juiste atomen (of atoomgroepen) aan";
// This prefix is followed by the reaction's own explanation.
const char* const kWrongKind = "Niet juist!  ";
// Each of the three notes is added to the praise just before the part it talks about is asked for.
const char* const kKind9Note = "H (van HR) en OH (van MOH) zullen beide H-atomen leveren om H20 (water) als eindproduct te vormen.  Klik maar op H (van het zuur HR).  ";
const char* const kKind7Note = "O (van MO) en H (van H2O) en O (van H2O) vormen de OH-groep (van MOH).  Klik maar op O of op H.  ";
const char* const kKind6Note = "De zuurrest (R) wordt gevormd door samenvoeging van nMO en O (van H2O).  Klik maar op nM of op O. ";
const char* const kFollowTheScheme = "Kijk goed naar het schema dat je moet volgen.  Het staat boven de formule.";
const char* const kRightPart = "Goed.  Zoek het volgende atoom (of atoomgroep).    ";
const char* const kOnToIndices = "En nu de indexen zoeken.  Zoek de index die hoort bij ";
const char* const kIndexTitle = "Zoek nu de juiste indexen.   M.a.w. schrijf juiste formules.";
const char* const kHint1 = "HINT: zoek de oplossing van volgende vraagtekens zodat de som van de oxidatietrappen = 0.";
// Hint assembles these pieces around the two oxidation numbers of an end product.
const char* const kHint2a = "VERGELIJKING = (";
const char* const kHint2b = ") x ?   +  (";
const char* const kHint2c = ") x ?  =  O.   Zoek de kleinst mogelijke waarden voor deze twee vraagtekens.";
const char* const kHint3 = "Oxidatiegetallen: ";
const char* const kZeroIndex = "Waarom kies je 0 (nul).  Je bedoelt dat er geen enkel atoom (of atoomgroep) mag staan.  Dat is absurd, vind je niet.";
const char* const kRightIndex = "Dit was inderdaad de juiste index bij ";
const char* const kNextIndex = "Zoek nu de index die hoort bij ";
const char* const kWrongIndex = "Reken eens uit wat de juiste index moet zijn.  Dit kun je doen aan de hand van de oxidatiegetallen.  ";
const char* const kHydrogenGas = "We bekomen diwaterstofgas.  Het is een diatomisch molecule.";
const char* const kOnToCoefficients = "En nu de coëfficiënten zoeken.";
const char* const kBalance = "Breng de atoombalans in evenwicht.  Zorg ervoor dat je evenveel atomen van elke soort voor de pijl als achter de pijl hebt staan.  Denk eraan dat een coëfficiënt (= getal voor de formule) het aantal maal de ganse formule aanduidt.";
const char* const kFirstCoefficient = "Zoek eerst het getal voor de formule ";
const char* const kCoefficientTitle = "Zoek nu de juiste coëfficiënten.";
const char* const kZeroCoefficient = "Waarom kies je 0 (nul).  Je bedoelt dat er geen enkele formule mag staan.  Dat is absurd, vind je niet.";
const char* const kRightCoefficient = "Dit was inderdaad de juiste coëfficiënt bij ";
const char* const kWrongCoefficient = "Misschien moet je eerst op een kladpapiertje de reactie eens overschrijven en dan de juiste coëfficiënten berekenen.  Dus links en rechts van de pijl moeten er evenveel atomen staan van elke soort.  HINT: zuurrestgroepen zoals b.v. SO4 kun je als een geheel beschouwen.  Heb je links b.v. 2 SO4-groepen en zul er voor moeten zorgen dat er rechts ook 2 komen te staan.";
const char* const kNextReaction = "En nu de volgende oefening. ";
const char* const kGoOn = "Verder oefenen";

// Lines in Text1 are separated by carriage return plus line feed.
const QString kCrLf = QStringLiteral("\r\n");

// The literals are UTF-8 (for example "coëfficiënt"), so they are decoded as such.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The index step asks the product parts in this order.
struct IndexStep {
    // partCell is the product part whose index is asked, and indexCell is the index cell right
    // after it. position is the slot of ReactionIndex for that part: parts 5 .. 8 are the
    // products. nextPartCell is the part named in the praise, or -1 when there is none. hint picks
    // IndexHint[1] for the first product and IndexHint[2] for the second.
    int partCell, indexCell, position, nextPartCell, hint;
};
// The four rows follow cells 11, 13, 16 and 18: both parts of the first product, then both parts
// of the second.
constexpr IndexStep kIndexSteps[] = {
    {11, 12, 5, 13, 1},
    {13, 14, 6, 16, 1},
    {16, 17, 7, 18, 2},
    {18, 19, 8, -1, 2},
};

// The coefficient step asks the substances in this order.
struct CoefficientStep {
    // substance runs from 1 to 4. firstPartCell is 5(s - 1) + 1 and coefficientCell is 5(s - 1).
    // nextFirstPartCell is the next substance's first part; it is -1 after the last one. before
    // and after wrap the next substance in the praise.
    int substance, firstPartCell, coefficientCell, nextFirstPartCell;
    const char* before;
    const char* after;
};
const CoefficientStep kCoefficientSteps[] = {
    {1, 1, 0, 6, "Zoek nu de coëfficiënt van het tweede beginproduct: ", "."},
    {2, 6, 5, 11, "Zoek nu de coëfficiënt van het eerste eindproduct: ", "."},
    {3, 11, 10, 16, "Zoek nu de coëfficiënt van het tweede eindproduct: ", ". "},
    {4, 16, 15, -1, "", ""},
};

// These are the first and second parts of the end products, in the order in which they are built
// and asked.
constexpr int kProductPartCells[4] = {11, 13, 16, 18};
// These are the parts of the two starting substances: the only cells the pupil clicks.
constexpr int kStartPartCells[4] = {1, 3, 6, 8};
constexpr int kAllPartCells[kSchemeCells] = {1, 3, 6, 8, 11, 13, 16, 18};

// A bracketed group such as (SO4) is clicked and compared as SO4.
QString Unbracketed(const QString& caption)
{
    // A caption that starts with "(" loses its first and last characters. For example, "(SO4)" has
    // size 6, so mid(1, 4) gives "SO4".
    return caption.startsWith(QLatin1Char('(')) ? caption.mid(1, caption.size() - 2) : caption;
}

// The value is rounded half to even before it is truncated. For example, "2.5" gives 2 and "3.5"
// gives 4.
int NumberOf(const QString& text) { return int(numeric::RoundHalfEven(numeric::NumericValue(text))); }

// A reaction moves through four steps, each opened by the one before. The kind is chosen in List1,
// then the products are built by clicking Label1. Next, indices are chosen in List2, which
// OpenIndexStep opens. Last, coefficients are chosen in List3, which OpenCoefficientStep opens.
// MayMoveOn keeps the pupil on a begun reaction until CoefficientsFound.
class Reacschr : public Form {
public:
    Reacschr() : Form("reacschr", "Reacties leren schrijven", kControls)
    {
        // The close box leaves through the same handler as "Einde oefening".
        OnClick("Command1", &Reacschr::Command1_Click);
        OnClick("Command3", &Reacschr::Command3_Click);
        OnClick("Command4", &Reacschr::Command4_Click);
        OnClick("Command5", &Reacschr::Command5_Click);
        OnClick("List1", &Reacschr::List1_Click);
        OnClick("List2", &Reacschr::List2_Click);
        OnClick("List3", &Reacschr::List3_Click);
        OnClick("Label1", &Reacschr::Label1_Click);
        OnCloseBox(&Reacschr::Command1_Click);
    }

    // List2 holds "0" .. "8" and List3 holds "0" .. "19". Their list index therefore equals the
    // number picked, while List1's index plus 1 is the kind.
    void Form_Load() override
    {
        QStringList strategy;
        for (int i = 0; i < 5; ++i)
            strategy << Text(kStrategy[i]);
        text("Text1")->setText(strategy.join(kCrLf) + kCrLf + Text(kStrategy[5]));
        for (int k = 1; k <= kKinds; ++k) {
            SchemeList[k] = Text(kSchemes[k - 1]);
            IndexList[k] = QString::number(k - 1);
        }
        for (int i = 1; i <= 20; ++i)
            CoefficientList[i] = QString::number(i - 1);
        for (int i = 1; i <= 20; ++i)
            list("List3")->addItem(CoefficientList[i]);
        for (int k = 1; k <= kKinds; ++k)
            list("List1")->addItem(SchemeList[k]);
        for (int k = 1; k <= kKinds; ++k)
            list("List2")->addItem(IndexList[k]);
        // This flag starts open, so the first navigation after a start is not refused.
        MayMoveOn = 1;
    }

    // "Start oefening": the table afresh, a new order, the first reaction.
    void Command5_Click()
    {
        command("Command5")->setCaption(Text("Even laden. GEDULD !"));
        // The order matters. The table is loaded first, then shuffled, then the first question is
        // chosen. SetUpReaction(true) also shows the title, Text1 and the reaction arrow, which
        // later calls leave alone.
        LoadReactionTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        SetUpReaction(true);
        command("Command3")->show();
        command("Command4")->show();
        // "Start oefening" is hidden from here on. Its waiting caption is never restored, because
        // the button does not come back while the window is open.
        command("Command5")->hide();
        command("Command3")->setFocus();
        // The check comes after set-up, so an empty table still leaves a cleared window behind the
        // message.
        if (QuestionCount < 1)
            SayThereIsNothing();
    }

    // "Volgende oefening": not before a begun reaction is finished.
    void Command3_Click()
    {
        if (Refused())
            return;
        // Past the move there is always a reaction before this one, so the
        // way back stays open.
        command("Command3")->setVisible(QuestionIndex + 1 != QuestionCount);
        command("Command4")->show();
        ++QuestionIndex;
        // Running past the end clamps the index to the last question and beeps; the same reaction
        // is then set up again.
        if (QuestionIndex > QuestionCount) {
            QuestionIndex = QuestionCount;
            Beep();
        }
        SetUpReaction(false);
    }

    // "Vorige oefening": as "Volgende oefening", the other way.
    void Command4_Click()
    {
        if (Refused())
            return;
        // Past the move there is always a reaction after this one, so the
        // way forward stays open.
        command("Command4")->setVisible(QuestionIndex != 2);
        command("Command3")->show();
        --QuestionIndex;
        if (QuestionIndex < 1) {
            QuestionIndex = 1;
            Beep();
        }
        SetUpReaction(false);
    }

    // "Einde oefening" always leaves, also in the middle of a reaction.
    void Command1_Click()
    {
        // The flag is reset so that a begun reaction never blocks the window the next time it is
        // opened.
        MayMoveOn = 1;
        BackToFreshMenu(u"reacschr");
    }

    // The kind step.
    void List1_Click()
    {
        // From the first click on, the reaction must be finished; a reaction
        // that can never be finished never holds the pupil.
        MayMoveOn = CanBeFinished ? 0 : 1;
        ListBox* kinds = list("List1");
        // After the right kind is found, List1 is hidden, so further clicks on it do nothing.
        if (!kinds->visible())
            return;
        if (QuestionCount < 1) {
            Beep();
            SayThereIsNothing();
            return;
        }
        const int r = CurrentReactionRow();
        // Every pick is recorded, wrong ones too, before any feedback is given.
        results::Answer(u"reacschr", r, ReactionKind[r] == kinds->listIndex() + 1, u"soort");
        if (ReactionKind[r] == kinds->listIndex() + 1) {
            Praise(Text(kRightKind));
            kinds->hide();
            label("Label5", 0)->hide();
            for (int j = 0; j < kSchemeCells; ++j)
                label("Label4", j)->show();
            label("Label6")->setCaption(Text(kBuildTitle));
            for (int k = 3; k <= 5; ++k)
                line("Line1", k)->show();
            label("Label3", 2)->show();
            // The second plus of the scheme row shows only when SetUpReaction found a second end
            // product (Label3(1) visible).
            if (label("Label3", 1)->visible())
                label("Label3", 3)->show();
            return;
        }
        Beep();
        // A wrong kind leaves List1 open, so the pupil can pick again.
        Explain(Text(kWrongKind) + ReactionExplanation(r));
    }

    // The product step: each click on a part of the starting substances
    // reveals the next part of the end products when it is the one the
    // scheme asks for.
    void Label1_Click(int index)
    {
        // Clicks count only in the product step: after the right kind, before the products are
        // built, and while no list is open.
        if (ProductsBuilt == 1 || list("List1")->visible() || list("List2")->visible() || list("List3")->visible())
            return;
        // The parts are revealed in order, so the first hidden product part is the one the scheme
        // asks for next. If all four are visible, TargetCell keeps its last value.
        for (int cell : kProductPartCells) {
            if (!label("Label1", cell)->visible()) {
                TargetCell = cell;
                break;
            }
        }
        // Only the text is compared. A click on any starting part with the same symbol as the
        // target counts, whichever of them it is.
        QString c = Unbracketed(label("Label1", index)->caption());
        const QString t = Unbracketed(label("Label1", TargetCell)->caption());
        const int kind = ReactionKind[CurrentReactionRow()];
        QString note;
        // In kind 9 an OH click also supplies the O of the water.
        if (kind == 9) {
            // The O of the water may come from the OH group.
            if (t == QLatin1String("O") && c == QLatin1String("OH"))
                c = t;
            note = Text(kKind9Note);
        } else if (kind == 7) {
            // In kinds 7 and 6 the second part of the first product is built from several starting
            // parts, so any click there counts as right.
            if (TargetCell == 13)
                c = t;
            note = Text(kKind7Note);
        } else if (kind == 6) {
            if (TargetCell == 13)
                c = t;
            note = Text(kKind6Note);
        }
        results::Answer(u"reacschr", CurrentReactionRow(), c == t, u"eindproducten");
        if (c != t) {
            Beep();
            Explain(Text(kFollowTheScheme));
            return;
        }
        QString praise = Text(kRightPart);
        // The kind's note is added to the praise at cell 13 for kind 9 and at cell 11 for kinds 6
        // and 7. The pupil then reads it before the part it explains is asked.
        if ((kind == 9 && TargetCell == 13) || ((kind == 7 || kind == 6) && TargetCell == 11))
            praise += note;
        Praise(praise);
        label("Label1", TargetCell)->show();
        // ProductPartCount counts up to the last non-empty product cell. When that cell is
        // revealed, the products are complete. For example, a single product with two parts gives
        // a count of 2, so the last cell is 13.
        if (ProductPartCount >= 1 && TargetCell == kProductPartCells[ProductPartCount - 1]) {
            // Cell 11 is always the first part whose index is asked.
            text("Text1")->setText(Text(kOnToIndices) + Caption(11) + QStringLiteral(".  "));
            ProductsBuilt = 1;
        }
        if (ProductsBuilt == 1)
            OpenIndexStep();
    }

    // The index step.
    void List2_Click()
    {
        const int r = CurrentReactionRow();
        const int picked = list("List2")->listIndex();
        // An index of 0 or an empty index in the table is stored back as "1". Later comparisons
        // therefore expect 1 wherever the formula shows no index.
        for (int p = 1; p <= kReactionParts; ++p) {
            if (NumberOf(ReactionIndex[r][p]) == 0)
                ReactionIndex[r][p] = QStringLiteral("1");
        }
        // Taken from this reaction's own notes only: a part without a note
        // shows no number of an earlier reaction.
        PartOxidation = ProductPartOxidations(r);
        // The hints are rebuilt on every click from the captions and notes of the reaction shown.
        IndexHint[1] = Hint(Caption(11), PartOxidation[1], Caption(13), PartOxidation[2]);
        IndexHint[2] = Hint(Caption(16), PartOxidation[3], Caption(18), PartOxidation[4]);
        // The digit 0 (list index 0) is refused outright as an index and counted as a wrong
        // answer.
        if (picked <= 0) {
            results::Answer(u"reacschr", r, false, u"indexen");
            Beep();
            Explain(Text(kZeroIndex));
            return;
        }
        // The step asked is the first one whose part exists and whose index cell is still hidden.
        // The break after it makes one click judge exactly one index.
        for (const IndexStep& step : kIndexSteps) {
            if (Caption(step.partCell).isEmpty() || label("Label1", step.indexCell)->visible())
                continue;
            results::Answer(u"reacschr", r, picked == NumberOf(ReactionIndex[r][step.position]), u"indexen");
            if (picked == NumberOf(ReactionIndex[r][step.position])) {
                QString praise = Text(kRightIndex) + Caption(step.partCell) + QStringLiteral(".  ");
                label("Label1", step.indexCell)->show();
                // If the next part cell is empty, no index is left to find. For example, when the
                // second product is missing, step 2 finds cell 16 empty and sets IndicesFound.
                if (step.nextPartCell > 0 && !Caption(step.nextPartCell).isEmpty())
                    praise += Text(kNextIndex) + Caption(step.nextPartCell) + QStringLiteral(".");
                else
                    IndicesFound = 1;
                Praise(praise);
            } else {
                Beep();
                // The H2 of a kind 8 reaction gets the diatomic-gas remark instead of the
                // oxidation-number hint.
                if (ReactionKind[r] == 8 && step.partCell == 16)
                    Explain(Text(kHydrogenGas));
                else
                    Explain(Text(kWrongIndex) + IndexHint[step.hint] + kCrLf + Text(kNextIndex)
                            + Caption(step.partCell) + QStringLiteral("."));
            }
            break;
        }
        if (IndicesFound == 1)
            OpenCoefficientStep();
    }

    // The coefficient step.
    void List3_Click()
    {
        const int r = CurrentReactionRow();
        const int picked = list("List3")->listIndex();
        // As with the indices, a missing or zero coefficient in the table is stored back as "1".
        for (int s = 1; s <= kReactionSubstances; ++s) {
            if (NumberOf(ReactionCoefficient[r][s]) == 0)
                ReactionCoefficient[r][s] = QStringLiteral("1");
        }
        if (picked <= 0) {
            results::Answer(u"reacschr", r, false, u"coëfficiënten");
            Beep();
            Explain(Text(kZeroCoefficient));
            return;
        }
        // The substance asked is the first one that exists and whose coefficient cell is still
        // hidden. Only that one is judged.
        for (const CoefficientStep& step : kCoefficientSteps) {
            if (Caption(step.firstPartCell).isEmpty() || label("Label1", step.coefficientCell)->visible())
                continue;
            results::Answer(u"reacschr", r, picked == NumberOf(ReactionCoefficient[r][step.substance]),
                            u"coëfficiënten");
            if (picked == NumberOf(ReactionCoefficient[r][step.substance])) {
                QString praise = Text(kRightCoefficient) + FormulaText(step.substance) + QStringLiteral(".  ");
                label("Label1", step.coefficientCell)->show();
                // The praise names the next substance when it exists. When it does not, the
                // coefficients are complete.
                if (step.nextFirstPartCell > 0 && !Caption(step.nextFirstPartCell).isEmpty())
                    praise += Text(step.before) + FormulaText(step.substance + 1) + Text(step.after);
                else
                    CoefficientsFound = 1;
                Praise(praise);
            } else {
                Beep();
                Explain(Text(kWrongCoefficient));
            }
            break;
        }
        // Finishing the last coefficient is the only thing that sets MayMoveOn here, which lets
        // the pupil move on.
        if (CoefficientsFound == 1) {
            text("Text1")->setText(Text(kNextReaction));
            label("Label6")->setCaption(Text(kGoOn));
            list("List3")->hide();
            label("Label5", 2)->hide();
            MayMoveOn = 1;
        }
    }

private:
    // The reaction QuestionOrder(QuestionIndex) at its kind step, with only
    // its starting substances to see.
    void SetUpReaction(bool start)
    {
        // The counters and hint buffers are cleared before they are refilled from the new
        // reaction's captions further down.
        ShowReaction();
        ProductPartCount = 0;
        ProductsBuilt = 0;
        IndicesFound = 0;
        CoefficientsFound = 0;
        TargetCell = 11;
        // Every reaction's hints are worked out from its own notes only.
        for (QString& number : PartOxidation)
            number.clear();
        for (QString& hint : IndexHint)
            hint.clear();
        // The count is the number of the last non-empty product cell. For example, with captions
        // at 11, 13 and 16 and cell 18 empty, it becomes 3.
        for (int k = 0; k < 4; ++k) {
            if (!Caption(kProductPartCells[k]).isEmpty())
                ProductPartCount = std::int16_t(k + 1);
        }
        list("List1")->show();
        // The choice of the reaction before goes without being judged.
        list("List1")->clearSelection();
        list("List2")->hide();
        list("List3")->hide();
        // All cells are hidden first. Then each starting part is shown together with its index
        // cell (cell + 1); coefficients and products stay hidden until their steps.
        for (int c = 0; c < kCells; ++c)
            label("Label1", c)->hide();
        for (int cell : kStartPartCells) {
            if (!Caption(cell).isEmpty()) {
                label("Label1", cell)->show();
                label("Label1", cell + 1)->show();
            }
        }
        // Notes left from a reaction that could not be finished.
        for (int j = 0; j < kSchemeCells; ++j)
            label("Label2", j)->hide();
        // These are all 48 note lines, 6 for each of the 8 parts.
        for (int i = 0; i < kSchemeCells * kNoteLines; ++i)
            line("Line2", i)->hide();
        label("Label6")->setCaption(QStringLiteral("Welk soort reactie is dit?"));
        // Only the first reaction shows the title and Text1. Later reactions just clear the
        // feedback instead of repeating the strategy.
        if (start) {
            label("Label6")->show();
            text("Text1")->show();
        } else {
            text("Text1")->setText(QString());
        }
        // The plus between the two end products shows only when the second product has a first
        // part.
        label("Label3", 1)->setVisible(!Caption(16).isEmpty());
        label("Label5", 0)->show();
        label("Label5", 1)->hide();
        label("Label5", 2)->hide();
        // The reaction arrow and the first plus are shown once. No code here hides them again, so
        // they stay visible across reactions.
        if (start) {
            for (int k = 0; k <= 2; ++k)
                line("Line1", k)->show();
            label("Label3", 0)->show();
        }
        const int kind = ReactionKind[CurrentReactionRow()];
        // The scheme row captions are written even while the row is hidden. A kind outside 1 .. 9
        // leaves them blank.
        for (int j = 0; j < kSchemeCells; ++j)
            label("Label4", j)->setCaption(kind >= 1 && kind <= kKinds ? Text(kSchemeRows[kind - 1][j]) : QString());
        if (!start) {
            for (int j = 0; j < kSchemeCells; ++j)
                label("Label4", j)->hide();
            label("Label3", 2)->hide();
            label("Label3", 3)->hide();
            for (int k = 3; k <= 5; ++k)
                line("Line1", k)->hide();
        }
        // This must run after ProductPartCount has been set, since Finishable walks that many
        // product cells.
        CanBeFinished = Finishable();
        if (command("Command3")->visible())
            command("Command3")->setFocus();
    }

    // Whether a pupil who knows the answers can take the reaction through
    // all four steps: a kind among the nine, end products whose parts can be
    // clicked from the starting substances in order, every index among the
    // digits of the list and every coefficient among its numbers.
    bool Finishable() const
    {
        // With no questions loaded there is no reaction to finish.
        if (QuestionCount < 1)
            return false;
        const int r = CurrentReactionRow();
        const int kind = ReactionKind[r];
        if (kind < 1 || kind > kKinds || ProductPartCount < 1)
            return false;
        for (int k = 0; k < ProductPartCount; ++k) {
            const int target = kProductPartCells[k];
            const QString t = Unbracketed(Caption(target));
            if (t.isEmpty())
                return false;
            // This matches Label1_Click, which accepts any click at this cell for kinds 6 and 7.
            if ((kind == 6 || kind == 7) && target == 13)
                continue;
            bool found = false;
            for (int cell : kStartPartCells) {
                const QString c = Unbracketed(Caption(cell));
                // A part is reachable when some starting part has the same text. For kind 9, an OH
                // may also supply an O.
                if (!c.isEmpty() && (c == t || (kind == 9 && t == QLatin1String("O") && c == QLatin1String("OH"))))
                    found = true;
            }
            if (!found)
                return false;
            // Product part k is slot 4 + k of the index row. For example, cell 16 gives part 3,
            // which is slot 7.
            const int index = NumberOf(ReactionIndex[r][4 + PartNumberInProduct(target)]);
            if (index < 0 || index > kHighestIndex)
                return false;
        }
        // Only the substances that exist are checked against the range that List3 can offer.
        for (const CoefficientStep& step : kCoefficientSteps) {
            if (Caption(step.firstPartCell).isEmpty())
                continue;
            const int coefficient = NumberOf(ReactionCoefficient[r][step.substance]);
            if (coefficient < 0 || coefficient > kHighestCoefficient)
                return false;
        }
        return true;
    }

    // Product part cells 11, 13, 16, 18 are parts 5 .. 8: 1 .. 4 here.
    static int PartNumberInProduct(int cell)
    {
        // Cells that are not product parts give 0.
        for (int k = 0; k < 4; ++k) {
            if (kProductPartCells[k] == cell)
                return k + 1;
        }
        return 0;
    }

    // This returns true when moving on is not allowed. An empty table is reported first. After
    // that, only a begun, unfinished reaction blocks, shown in black and white so it stands apart
    // from praise and explanations.
    bool Refused()
    {
        if (QuestionCount < 1) {
            Beep();
            SayThereIsNothing();
            return true;
        }
        if (MayMoveOn != 0)
            return false;
        Beep();
        TextBox* feedback = text("Text1");
        feedback->setBackColour(kBlack);
        feedback->setForeColour(kWhite);
        feedback->setText(Text(kRefusal));
        return true;
    }

    // The end products are built: the notes show under every part and the
    // indices are asked.
    void OpenIndexStep()
    {
        // This is reached once, when the last product part is revealed.
        const int r = CurrentReactionRow();
        list("List2")->show();
        list("List2")->clearSelection();
        label("Label6")->setCaption(Text(kIndexTitle));
        label("Label5", 1)->show();
        // Empty parts get neither note nor lines. Each note gets a blank on both sides and is then
        // sized to its text.
        for (int j = 0; j < kSchemeCells; ++j) {
            if (Caption(kAllPartCells[j]).isEmpty())
                continue;
            for (int i = 0; i < kNoteLines; ++i)
                line("Line2", kNoteLines * j + i)->show();
            Label* note = label("Label2", j);
            note->setCaption(QStringLiteral(" ") + ReactionNoteField(j + 1)[r] + QStringLiteral(" "));
            SizeToText(note, j);
            note->show();
        }
    }

    // A note is as wide as its text, centred under its part.
    void SizeToText(Label* note, int j)
    {
        // When the window reports no scale, the fallback is 15 twips to the pixel.
        const double pixelsPerTwip = scale() > 0 ? scale() : 1.0 / 15;
        const QFontMetricsF metrics(note->QWidget::font());
        // The text width is measured in pixels, turned into twips and given 90 twips of margin.
        // For example, 30 pixels becomes 450 + 90 = 540.
        const int width = int(metrics.horizontalAdvance(note->caption()) / pixelsPerTwip) + 90;
        const int centre = kPartLeft[j] + kPartWidth / 2;
        // The note is centred under its part but kept inside the window. For example, part 0 has
        // centre 480 + 307 = 787, so a width of 540 gives left 517.
        const int left = std::clamp(centre - width / 2, 0, std::max(0, designSize().width() - width));
        note->setGeometryTwips(left, NoteTop(j), width, 255);
    }

    void OpenCoefficientStep()
    {
        // The first coefficient asked is always that of substance 1; List3_Click takes over from
        // there.
        text("Text1")->setText(Text(kOnToCoefficients) + kCrLf + Text(kBalance) + kCrLf + Text(kFirstCoefficient)
                               + FormulaText(1));
        label("Label6")->setCaption(Text(kCoefficientTitle));
        list("List3")->show();
        list("List3")->clearSelection();
        label("Label5", 2)->show();
        list("List2")->hide();
        label("Label5", 1)->hide();
        // The notes, the scheme row and its arrow and pluses are cleared, leaving only the
        // reaction to balance.
        for (int i = 0; i < kSchemeCells * kNoteLines; ++i)
            line("Line2", i)->hide();
        for (int j = 0; j < kSchemeCells; ++j) {
            label("Label2", j)->hide();
            label("Label4", j)->hide();
        }
        for (int k = 3; k <= 5; ++k)
            line("Line1", k)->hide();
        label("Label3", 2)->hide();
        label("Label3", 3)->hide();
    }

    // The worked hint of one end product from its two parts.
    static QString Hint(const QString& a, const QString& aNumber, const QString& b, const QString& bNumber)
    {
        // The text sets out the sum of (number) x ? for the two parts, equal to zero, followed by
        // each part with its oxidation number.
        return Text(kHint1) + kCrLf + Text(kHint2a) + aNumber + Text(kHint2b) + bNumber + Text(kHint2c) + kCrLf
               + Text(kHint3) + a + QStringLiteral(": ") + aNumber + QStringLiteral("    ") + b + QStringLiteral(" : ")
               + bNumber + QStringLiteral(".  ");
    }

    // Substance s as the messages write it: each part with its index and a blank.
    QString FormulaText(int s) const
    {
        // Substance s starts at cell 5(s - 1) + 1. For example, s = 2 reads cells 6 to 9. mid(1)
        // drops the first character of each index caption.
        const int first = 5 * (s - 1) + 1;
        return Caption(first) + Caption(first + 1).mid(1) + QStringLiteral(" ") + Caption(first + 2)
               + Caption(first + 3).mid(1) + QStringLiteral(" ");
    }

    QString Caption(int cell) const { return label("Label1", cell)->caption(); }

    // Green on black marks a right answer; Explain switches back to the usual text colours.
    void Praise(const QString& message)
    {
        TextBox* feedback = text("Text1");
        feedback->setBackColour(kGreen);
        feedback->setForeColour(kBlack);
        feedback->setText(message);
    }

    void Explain(const QString& message)
    {
        TextBox* feedback = text("Text1");
        feedback->setBackColour(TextBackColour);
        feedback->setForeColour(TextForeColour);
        feedback->setText(message);
    }

    void SayThereIsNothing() { Explain(reactions::NoReactionsText()); }

    // These lists are 1-based, with slot 0 unused. CoefficientList needs 21 slots for items 1 ..
    // 20.
    std::array<QString, kKinds + 1> SchemeList;
    std::array<QString, kKinds + 1> IndexList;
    std::array<QString, 21> CoefficientList;
    // 0 blocks "Volgende" and "Vorige" until the reaction is finished.
    std::int16_t MayMoveOn = 1;
    std::int16_t ProductPartCount = 0;
    // This is the product part that the next right click reveals.
    int TargetCell = 11;
    int ProductsBuilt = 0;
    int IndicesFound = 0;
    int CoefficientsFound = 0;
    // PartOxidation uses slots 1 .. 4, one for each product part; IndexHint uses 1 .. 2, one for
    // each product.
    std::array<QString, 5> PartOxidation;
    std::array<QString, 3> IndexHint;
    // Whether the reaction shown can be taken through all four steps.
    bool CanBeFinished = false;
};

// The window is filed under "reacschr", the same name that Command1_Click passes when it leaves.
[[maybe_unused]] const bool registered = Register<Reacschr>("reacschr");

}  // namespace
