// benaform: the name of a substance, and its formula to build on a small
// periodic table of keys, one symbol, index digit or bracket at a time, left
// to right. A right key reveals the next part of the formula and earns a
// word of encouragement; a wrong one beeps and gives a hint that depends on
// the class of the substance and on how far the pupil has come. Only a
// question left untouched or solved may be left for another.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/questionsteps.h"
#include "core/routes.h"
#include "formula/showformula.h"
#include "forms/forms.h"
#include "naming/symbolkeyboard.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// The red and white used for the title labels; kWhiteOnRed combines them for Label3 and Label4.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr ColourRole kWhiteOnRed = Fixed(kRed, kWhite);
// The keys stand on the window until the keyboard colours them.
constexpr ColourRole kKey = OnWindow();
// Every key starts hidden, with a border and a centred caption; Command1_Click shows keys 0 up to
// kSymbolKeys - 1 when the drill starts.
constexpr unsigned kKeyFlags = Border | Centre | Hidden;

// The layout the Form constructor builds. Every control but Command1 and Command2 starts hidden,
// so only "Start oefening" and "Einde oefening" are visible before the drill begins. Label1 has
// the 104 key slots (indices 0 to 103) and label2 the ten cells that reveal the formula.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label3",   -1, "Klik op de juiste symbolen / indexcijfers / haakjes, om de formule te vormen.", 120,  120, 6975,  375, kWhiteOnRed, {}, Centre | Hidden},
    {Kind::Shape,   "Shape1",   -1, "",  120,  600, 6975, 3255, AsDesigned, {}, Rounded | Hidden, {.lineWidth = 3, .colour = kRed}},
    // The keys: the elements by group (across) and period (down), the
    // lanthanides and actinides in rows of their own below; the index
    // digits and the brackets in the gap of periods 1 to 3.
    {Kind::Label,   "Label1",    0, "",   360,   720,  375,  375, kKey, {}, kKeyFlags},   // H
    {Kind::Label,   "Label1",    1, "",  6480,   720,  375,  375, kKey, {}, kKeyFlags},   // He
    {Kind::Label,   "Label1",    2, "",   360,  1080,  375,  375, kKey, {}, kKeyFlags},   // Li
    {Kind::Label,   "Label1",    3, "",   720,  1080,  375,  375, kKey, {}, kKeyFlags},   // Be
    {Kind::Label,   "Label1",    4, "",  4680,  1080,  375,  375, kKey, {}, kKeyFlags},   // B
    {Kind::Label,   "Label1",    5, "",  5040,  1080,  375,  375, kKey, {}, kKeyFlags},   // C
    {Kind::Label,   "Label1",    6, "",  5400,  1080,  375,  375, kKey, {}, kKeyFlags},   // N
    {Kind::Label,   "Label1",    7, "",  5760,  1080,  375,  375, kKey, {}, kKeyFlags},   // O
    {Kind::Label,   "Label1",    8, "",  6120,  1080,  375,  375, kKey, {}, kKeyFlags},   // F
    {Kind::Label,   "Label1",    9, "",  6480,  1080,  375,  375, kKey, {}, kKeyFlags},   // Ne
    {Kind::Label,   "Label1",   10, "",   360,  1440,  375,  375, kKey, {}, kKeyFlags},   // Na
    {Kind::Label,   "Label1",   11, "",   720,  1440,  375,  375, kKey, {}, kKeyFlags},   // Mg
    {Kind::Label,   "Label1",   12, "",  4680,  1440,  375,  375, kKey, {}, kKeyFlags},   // Al
    {Kind::Label,   "Label1",   13, "",  5040,  1440,  375,  375, kKey, {}, kKeyFlags},   // Si
    {Kind::Label,   "Label1",   14, "",  5400,  1440,  375,  375, kKey, {}, kKeyFlags},   // P
    {Kind::Label,   "Label1",   15, "",  5760,  1440,  375,  375, kKey, {}, kKeyFlags},   // S
    {Kind::Label,   "Label1",   16, "",  6120,  1440,  375,  375, kKey, {}, kKeyFlags},   // Cl
    {Kind::Label,   "Label1",   17, "",  6480,  1440,  375,  375, kKey, {}, kKeyFlags},   // Ar
    {Kind::Label,   "Label1",   18, "",   360,  1800,  375,  375, kKey, {}, kKeyFlags},   // K
    {Kind::Label,   "Label1",   19, "",   720,  1800,  375,  375, kKey, {}, kKeyFlags},   // Ca
    {Kind::Label,   "Label1",   20, "",  1080,  1800,  375,  375, kKey, {}, kKeyFlags},   // Sc
    {Kind::Label,   "Label1",   21, "",  1440,  1800,  375,  375, kKey, {}, kKeyFlags},   // Ti
    {Kind::Label,   "Label1",   22, "",  1800,  1800,  375,  375, kKey, {}, kKeyFlags},   // V
    {Kind::Label,   "Label1",   23, "",  2160,  1800,  375,  375, kKey, {}, kKeyFlags},   // Cr
    {Kind::Label,   "Label1",   24, "",  2520,  1800,  375,  375, kKey, {}, kKeyFlags},   // Mn
    {Kind::Label,   "Label1",   25, "",  2880,  1800,  375,  375, kKey, {}, kKeyFlags},   // Fe
    {Kind::Label,   "Label1",   26, "",  3240,  1800,  375,  375, kKey, {}, kKeyFlags},   // Co
    {Kind::Label,   "Label1",   27, "",  3600,  1800,  375,  375, kKey, {}, kKeyFlags},   // Ni
    {Kind::Label,   "Label1",   28, "",  3960,  1800,  375,  375, kKey, {}, kKeyFlags},   // Cu
    {Kind::Label,   "Label1",   29, "",  4320,  1800,  375,  375, kKey, {}, kKeyFlags},   // Zn
    {Kind::Label,   "Label1",   30, "",  4680,  1800,  375,  375, kKey, {}, kKeyFlags},   // Ga
    {Kind::Label,   "Label1",   31, "",  5040,  1800,  375,  375, kKey, {}, kKeyFlags},   // Ge
    {Kind::Label,   "Label1",   32, "",  5400,  1800,  375,  375, kKey, {}, kKeyFlags},   // As
    {Kind::Label,   "Label1",   33, "",  5760,  1800,  375,  375, kKey, {}, kKeyFlags},   // Se
    {Kind::Label,   "Label1",   34, "",  6120,  1800,  375,  375, kKey, {}, kKeyFlags},   // Br
    {Kind::Label,   "Label1",   35, "",  6480,  1800,  375,  375, kKey, {}, kKeyFlags},   // Kr
    {Kind::Label,   "Label1",   36, "",   360,  2160,  375,  375, kKey, {}, kKeyFlags},   // Rb
    {Kind::Label,   "Label1",   37, "",   720,  2160,  375,  375, kKey, {}, kKeyFlags},   // Sr
    {Kind::Label,   "Label1",   38, "",  1080,  2160,  375,  375, kKey, {}, kKeyFlags},   // Y
    {Kind::Label,   "Label1",   39, "",  1440,  2160,  375,  375, kKey, {}, kKeyFlags},   // Zr
    {Kind::Label,   "Label1",   40, "",  1800,  2160,  375,  375, kKey, {}, kKeyFlags},   // Nb
    {Kind::Label,   "Label1",   41, "",  2160,  2160,  375,  375, kKey, {}, kKeyFlags},   // Mo
    {Kind::Label,   "Label1",   42, "",  2520,  2160,  375,  375, kKey, {}, kKeyFlags},   // Tc
    {Kind::Label,   "Label1",   43, "",  2880,  2160,  375,  375, kKey, {}, kKeyFlags},   // Ru
    {Kind::Label,   "Label1",   44, "",  3240,  2160,  375,  375, kKey, {}, kKeyFlags},   // Rh
    {Kind::Label,   "Label1",   45, "",  3600,  2160,  375,  375, kKey, {}, kKeyFlags},   // Pd
    {Kind::Label,   "Label1",   46, "",  3960,  2160,  375,  375, kKey, {}, kKeyFlags},   // Ag
    {Kind::Label,   "Label1",   47, "",  4320,  2160,  375,  375, kKey, {}, kKeyFlags},   // Cd
    {Kind::Label,   "Label1",   48, "",  4680,  2160,  375,  375, kKey, {}, kKeyFlags},   // In
    {Kind::Label,   "Label1",   49, "",  5040,  2160,  375,  375, kKey, {}, kKeyFlags},   // Sn
    {Kind::Label,   "Label1",   50, "",  5400,  2160,  375,  375, kKey, {}, kKeyFlags},   // Sb
    {Kind::Label,   "Label1",   51, "",  5760,  2160,  375,  375, kKey, {}, kKeyFlags},   // Te
    {Kind::Label,   "Label1",   52, "",  6120,  2160,  375,  375, kKey, {}, kKeyFlags},   // I
    {Kind::Label,   "Label1",   53, "",  6480,  2160,  375,  375, kKey, {}, kKeyFlags},   // Xe
    {Kind::Label,   "Label1",   54, "",   360,  2520,  375,  375, kKey, {}, kKeyFlags},   // Cs
    {Kind::Label,   "Label1",   55, "",   720,  2520,  375,  375, kKey, {}, kKeyFlags},   // Ba
    {Kind::Label,   "Label1",   56, "",  1080,  2520,  375,  375, kKey, {}, kKeyFlags},   // La
    {Kind::Label,   "Label1",   57, "",  1800,  3000,  375,  375, kKey, {}, kKeyFlags},   // Ce
    {Kind::Label,   "Label1",   58, "",  2160,  3000,  375,  375, kKey, {}, kKeyFlags},   // Pr
    {Kind::Label,   "Label1",   59, "",  2520,  3000,  375,  375, kKey, {}, kKeyFlags},   // Nd
    {Kind::Label,   "Label1",   60, "",  2880,  3000,  375,  375, kKey, {}, kKeyFlags},   // Pm
    {Kind::Label,   "Label1",   61, "",  3240,  3000,  375,  375, kKey, {}, kKeyFlags},   // Sm
    {Kind::Label,   "Label1",   62, "",  3600,  3000,  375,  375, kKey, {}, kKeyFlags},   // Eu
    {Kind::Label,   "Label1",   63, "",  3960,  3000,  375,  375, kKey, {}, kKeyFlags},   // Gd
    {Kind::Label,   "Label1",   64, "",  4320,  3000,  375,  375, kKey, {}, kKeyFlags},   // Tb
    {Kind::Label,   "Label1",   65, "",  4680,  3000,  375,  375, kKey, {}, kKeyFlags},   // Dy
    {Kind::Label,   "Label1",   66, "",  5040,  3000,  375,  375, kKey, {}, kKeyFlags},   // Ho
    {Kind::Label,   "Label1",   67, "",  5400,  3000,  375,  375, kKey, {}, kKeyFlags},   // Er
    {Kind::Label,   "Label1",   68, "",  5760,  3000,  375,  375, kKey, {}, kKeyFlags},   // Tm
    {Kind::Label,   "Label1",   69, "",  6120,  3000,  375,  375, kKey, {}, kKeyFlags},   // Yb
    {Kind::Label,   "Label1",   70, "",  6480,  3000,  375,  375, kKey, {}, kKeyFlags},   // Lu
    {Kind::Label,   "Label1",   71, "",  1440,  2520,  375,  375, kKey, {}, kKeyFlags},   // Hf
    {Kind::Label,   "Label1",   72, "",  1800,  2520,  375,  375, kKey, {}, kKeyFlags},   // Ta
    {Kind::Label,   "Label1",   73, "",  2160,  2520,  375,  375, kKey, {}, kKeyFlags},   // W
    {Kind::Label,   "Label1",   74, "",  2520,  2520,  375,  375, kKey, {}, kKeyFlags},   // Re
    {Kind::Label,   "Label1",   75, "",  2880,  2520,  375,  375, kKey, {}, kKeyFlags},   // Os
    {Kind::Label,   "Label1",   76, "",  3240,  2520,  375,  375, kKey, {}, kKeyFlags},   // Ir
    {Kind::Label,   "Label1",   77, "",  3600,  2520,  375,  375, kKey, {}, kKeyFlags},   // Pt
    {Kind::Label,   "Label1",   78, "",  3960,  2520,  375,  375, kKey, {}, kKeyFlags},   // Au
    {Kind::Label,   "Label1",   79, "",  4320,  2520,  375,  375, kKey, {}, kKeyFlags},   // Hg
    {Kind::Label,   "Label1",   80, "",  4680,  2520,  375,  375, kKey, {}, kKeyFlags},   // Tl
    {Kind::Label,   "Label1",   81, "",  5040,  2520,  375,  375, kKey, {}, kKeyFlags},   // Pb
    {Kind::Label,   "Label1",   82, "",  5400,  2520,  375,  375, kKey, {}, kKeyFlags},   // Bi
    {Kind::Label,   "Label1",   83, "",  5760,  2520,  375,  375, kKey, {}, kKeyFlags},   // Po
    {Kind::Label,   "Label1",   84, "",  6120,  2520,  375,  375, kKey, {}, kKeyFlags},   // At
    {Kind::Label,   "Label1",   85, "",  6480,  2520,  375,  375, kKey, {}, kKeyFlags},   // Rn
    {Kind::Label,   "Label1",   86, "",   360,  2880,  375,  375, kKey, {}, kKeyFlags},   // Fr
    {Kind::Label,   "Label1",   87, "",   720,  2880,  375,  375, kKey, {}, kKeyFlags},   // Ra
    {Kind::Label,   "Label1",   88, "",  1080,  2880,  375,  375, kKey, {}, kKeyFlags},   // Ac
    {Kind::Label,   "Label1",   89, "",  1800,  3360,  375,  375, kKey, {}, kKeyFlags},   // Th
    {Kind::Label,   "Label1",   90, "",  2160,  3360,  375,  375, kKey, {}, kKeyFlags},   // Pa
    {Kind::Label,   "Label1",   91, "",  2520,  3360,  375,  375, kKey, {}, kKeyFlags},   // U
    {Kind::Label,   "Label1",   92, "",  2880,  3360,  375,  375, kKey, {}, kKeyFlags},   // Np
    {Kind::Label,   "Label1",   93, "",  3240,  3360,  375,  375, kKey, {}, kKeyFlags},   // Pu
    {Kind::Label,   "Label1",   94, "",  1920,   720,  255,  375, kKey, {}, kKeyFlags},   // 1
    {Kind::Label,   "Label1",   95, "",  2160,   720,  255,  375, kKey, {}, kKeyFlags},   // 2
    {Kind::Label,   "Label1",   96, "",  2400,   720,  255,  375, kKey, {}, kKeyFlags},   // 3
    {Kind::Label,   "Label1",   97, "",  2640,   720,  255,  375, kKey, {}, kKeyFlags},   // 4
    {Kind::Label,   "Label1",   98, "",  2880,   720,  255,  375, kKey, {}, kKeyFlags},   // 5
    {Kind::Label,   "Label1",   99, "",  3120,   720,  255,  375, kKey, {}, kKeyFlags},   // 6
    {Kind::Label,   "Label1",  100, "",  3360,   720,  255,  375, kKey, {}, kKeyFlags},   // 7
    {Kind::Label,   "Label1",  101, "",  3600,   720,  255,  375, kKey, {}, kKeyFlags},   // 8
    {Kind::Label,   "Label1",  102, "",  2400,  1200,  375,  375, kKey, {}, kKeyFlags},   // (
    {Kind::Label,   "Label1",  103, "",  3120,  1200,  375,  375, kKey, {}, kKeyFlags},   // )
    {Kind::Text,    "Text2",    -1, "", 120, 3960, 3135, 1215, TextColours, {}, MultiLine | VScroll | Hidden},
    {Kind::Label,   "label2",   0, "", 3360, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   1, "", 3960, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   2, "", 4560, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   3, "", 5160, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   4, "", 5760, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   5, "", 6360, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   6, "", 6960, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   7, "", 7560, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   8, "", 8160, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "label2",   9, "", 8760, 3960,  615, 1215, LabelColours, {}, Hidden},
    {Kind::Label,   "Label4",   -1, "Zoek de formule van:",  120, 5280, 3255,  495, kWhiteOnRed,  Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label6",   -1, "",                      3360, 5280, 6015,  495, LabelColours, Sans(13.5), Border | Centre | Hidden},
    {Kind::Text,    "Text3",    -1, "",                       120, 5880, 9255,  855, TextColours,  {},         MultiLine | VScroll | Hidden},
    {Kind::Command, "Command3", -1, "Vorige vraag",          7440,  240, 1935,  495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command4", -1, "Volgende vraag",        7440,  720, 1935,  495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command8", -1, "Antwoord",              7440, 1320, 1935,  495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command5", -1, "Help: klassen",         7440, 1800, 1935,  495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command6", -1, "Help: binaire zuren",   7440, 2280, 1935,  495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command7", -1, "Help: ternaire zuren",  7440, 2760, 1935,  495, AsDesigned, {}, Hidden},
    // In the place of the help on ternary acids, which the start brings.
    {Kind::Command, "Command1", -1, "Start oefening",        7440, 2760, 1935,  495},
    {Kind::Command, "Command2", -1, "Einde oefening",        7440, 3360, 1935,  495},
};

// Label1_Click compares CellPos against this before it looks up a label2 cell, so it never asks
// for a cell past index 9.
constexpr int kCells = 10;   // label2(0 .. 9)

// Shown by MayMove when the pupil tries to leave a half-built formula.
const QString kSolveFirst = QStringLiteral("Eerst deze oefening oplossen a.u.b.  ");
const QString kFound = QStringLiteral("Je hebt de formule gevonden.  Proficiat.");
// Set only when the pupil clicks one bracket where the other bracket was expected. kGroupHint is
// then appended after it.
const QString kWrongBracket = QStringLiteral("Verkeerde haakje.  Gebruik het andere haakje.  ");
// Appended by WrongKey whenever the expected token is a bracket, whatever key was clicked.
const QString kGroupHint = QStringLiteral("Je hebt te maken met een groep atomen dit één geheel vormen zoals de 'hydroxide'groep, en alle 'zuurrest'-groepen.  Normaal zou je alle zuurrestgroepen moeten herkennen, want je moet de zuren van buiten kennen.  Gebruik haakjes als zulke groepen atomen meer dan 1 x (dus di-, tri-, enz.) voorkomen in de benaming.  Ook 'ammonium' (NH4) is een groep atomen.  ");
// Appended by WrongKey when the expected token sits at one of the two index positions
// PrepareTokens recorded.
const QString kIndexHint = QStringLiteral("Je moet nu de juiste index invullen.  Mono = 1, maar wordt meestal niet geschreven.  Di = 2.  Tri = 3.  Tetra = 4.  Penta = 5.  Hexa= 6.  Hepta = 7.  Octo = 8.  Soms valt er een letter weg vb. tetr i.p.v. tetra.  ");

// A word of encouragement for each right key, by the token it was.
const char* const kEncouragements[] = {
    "Raak!  En nu?",
    "Niet opgeven! Doe verder!",
    "En nu het volgende!",
    "Het gaat verbazend goed vooruit!",
    "Zeker!  Je kunt het!",
    "Zolang je doordoet, leer je bij!",
    "Volhouden!  Doe maar door!",
    "Dit is al een lange formule, maar het gaat goed!",
    "Waw!  Je wordt een echte chemicus!",
    "Zelden gezien, zo'n krak!",
    "Gewoon fantastisch!",
};

// Where the name of a ternary acid rest comes from, by its second atom.
struct LatinRoot {
    // Compared with the second formula part in ClassHints; the ten symbols in the table are all
    // different, so at most one line is appended.
    const char* symbol;
    const char* line;
};
// Used only for ternary acids and salts, after the first atom has been found.
const LatinRoot kLatinRoots[] = {
    {"S", "SULF.... --> Sulfur (Latijn) --> solfer --> zwavel: S  "},
    {"N", "NITR.... --> Nitrogen (Latijn) --> stikstof: N  "},
    {"Cl", "CHLOR.... --> Chloros (Latijn) --> Chloor: Cl  "},
    {"F", "FLUOR.... --> Fluor: F  "},
    {"Br", "BROM.... --> Broom: Br  "},
    {"I", "JOD.... --> Iood (Jood): I  "},
    {"C", "CARBON.... --> Carbo (Latijn) --> koolstof: C  "},
    {"P", "FOSF.... --> Phosphor (Latijn) --> fosfor: P  "},
    {"Cr", "CHROM.... --> Chroom: Cr  "},
    {"Si", "SILIK.... --> Silicium: Si  "},
};

// Breaks lines inside the multi-line feedback box Text3.
const QString kCrLf = QStringLiteral("\r\n");

// Turns the narrow string tables above into QString, reading them as UTF-8.
QString U(const char* text) { return QString::fromUtf8(text); }

// Brackets are keys like symbols but are not counted as atoms, and they get the group hint when
// they are expected.
bool IsBracket(const QString& key) { return key == QLatin1String("(") || key == QLatin1String(")"); }

class Benaform : public Form {
public:
    // The Label1 handler receives the index of the clicked key. The close box goes through
    // Command2_Click, so closing the window ends the drill the same way "Einde oefening" does.
    Benaform() : Form("benaform", "Benaming   ---->   Formule", kControls)
    {
        OnClick("Command1", &Benaform::Command1_Click);
        OnClick("Command2", &Benaform::Command2_Click);
        OnClick("Command3", &Benaform::Command3_Click);
        OnClick("Command4", &Benaform::Command4_Click);
        OnClick("Command5", &Benaform::Command5_Click);
        OnClick("Command6", &Benaform::Command6_Click);
        OnClick("Command7", &Benaform::Command7_Click);
        OnClick("Command8", &Benaform::Command8_Click);
        OnClick("Label1", &Benaform::Label1_Click);
        OnCloseBox(&Benaform::Command2_Click);
    }

    // Key preview is turned on so that Form_KeyDown below gets Escape and the page keys for the
    // whole form.
    void Form_Load() override
    {
        setKeyPreview(true);
        command("Command1")->setFocus();
        // TokenPos starts at 0 so that a key click before the drill starts reads the first token
        // slot, which is still empty.
        TokenPos = 0;
    }

    // "Start oefening": the table afresh, in a new order, from question 1.
    void Command1_Click()
    {
        // The order matters here. The table is loaded before it is shuffled, QuestionIndex is set
        // before ShowFormula, and ShowFormula runs before PrepareTokens, which reads the Label6
        // caption as that call left it.
        LoadFormulaTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        ShowFormula();
        ShowSymbolKeyboard();
        for (int k = 0; k < kSymbolKeys; ++k)
            label("Label1", k)->show();
        // The start button hides itself. "Vorige vraag" stays hidden because the drill begins at
        // question 1.
        command("Command1")->hide();
        command("Command3")->hide();
        for (const char* name : {"Command2", "Command4", "Command5", "Command6", "Command7", "Command8"})
            command(name)->show();
        // Text2 shows column 12 of the current row, the same text ShowQuestion puts there on every
        // move.
        text("Text2")->setText(FormulaColumn12[CurrentRow()]);
        text("Text3")->setText(QString());
        text("Text3")->hide();
        text("Text2")->show();
        shape("Shape1")->show();
        for (const char* name : {"Label6", "Label4", "Label3"})
            label(name)->show();
        command("Command4")->setFocus();
        // ReadyToMove is set to 1 after the tokens are prepared, so an untouched first question
        // may be left. AtomsFound and FormulaFound are reset for the new question.
        PrepareTokens();
        ReadyToMove = 1;
        AtomsFound = 0;
        FormulaFound = 0;
    }

    // "Volgende vraag"
    void Command4_Click()
    {
        // MayMove refuses the move only while ReadyToMove is 0, which means the formula is half
        // built.
        if (!MayMove())
            return;
        // Both buttons are handed over so the step can change them at either end of the order. If
        // it leaves "Volgende vraag" hidden, focus goes to "Vorige vraag" instead.
        StepToNextQuestion(command("Command4"), command("Command3"));
        ShowQuestion();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
        else
            command("Command3")->setFocus();
        // ReadyToMove is not touched here. It was 1 for MayMove to pass, so the new question can
        // be left again until its first key is clicked.
        PrepareTokens();
        AtomsFound = 0;
        FormulaFound = 0;
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        if (!MayMove())
            return;
        // Unlike the forward step, focus always goes to "Volgende vraag", since there is a next
        // question after stepping back.
        StepToPreviousQuestion(command("Command3"), command("Command4"));
        ShowQuestion();
        command("Command4")->setFocus();
        PrepareTokens();
        AtomsFound = 0;
        FormulaFound = 0;
    }

    // A key of the keyboard: is it the next token of the formula?
    void Label1_Click(int index)
    {
        // A solved question accepts no more keys; each click only beeps until the pupil moves on.
        if (FormulaFound == 1) {
            Beep();
            return;
        }
        // The key's caption is compared with the token text, not its index, so a caption must
        // match the token exactly, including case.
        const QString key = label("Label1", index)->caption();
        TextBox* feedback = text("Text3");
        // The feedback is cleared on every click. This is why the hints that append in WrongKey
        // and ClassHints start from empty text at each wrong key.
        feedback->setText(QString());
        // A formula that no keys can build does not hold the pupil.
        ReadyToMove = Buildable ? 0 : 1;
        // An empty token means TokenPos has run past the last token. Then nothing is recorded and
        // only the found test below runs.
        const QString expected = Token(TokenPos);
        if (!expected.isEmpty()) {
            // Every click made while a token is still expected is recorded against the row, with
            // whether it matched.
            results::Answer(u"benaform", CurrentRow(), key == expected);
            if (key != expected) {
                Beep();
                feedback->show();
                WrongKey(key, expected);
            } else {
                feedback->show();
                // Only symbols count as atoms. For the tokens Ca, (, O, H, ), 2, AtomsFound is 1
                // after Ca and 3 after H, and stays 3 through the bracket and the digit.
                if (numeric::NumericValue(key) == 0 && !IsBracket(key))
                    ++AtomsFound;
                // TokenPos is read before it is incremented. The values 0 to 10 pick one of the 11
                // encouragements, and a longer formula gets empty text from the twelfth token on.
                feedback->setText(TokenPos <= 10 ? U(kEncouragements[TokenPos]) : QString());
                RevealCell();
                // A two-character token such as Cl reveals two cells, one for each character, so
                // CellPos can move ahead of TokenPos.
                if (expected.size() == 2)
                    RevealCell();
                ++TokenPos;
            }
        }
        // Found when the cells run out, or the next cell has nothing to show,
        // or every token is clicked (an index the table writes as 0 has a
        // cell but no key).
        if (CellPos >= kCells || label("label2", CellPos)->caption().isEmpty()
            || TokenPos >= FormulaTokens.size()) {
            // The || checks CellPos against kCells first, so label2 is never looked up at index 10
            // or more. Reaching here also ends the question for a formula that is not buildable.
            feedback->setText(kFound);
            ReadyToMove = 1;
            FormulaFound = 1;
        }
    }

    // "Help: klassen", "Help: binaire zuren", "Help: ternaire zuren": the
    // drill waits hidden, with its question as it was.
    void Command5_Click() { OpenHelp(u"benaform", u"HELP3"); }
    void Command6_Click() { OpenHelp(u"benaform", u"HELP4"); }
    void Command7_Click() { OpenHelp(u"benaform", u"HELP5"); }

    // "Antwoord": the worked answer over the drill, read afresh from the
    // question in hand. It settles nothing: the question stays open.
    void Command8_Click()
    {
        Unload(u"antwrd1");
        Show(u"antwrd1");
    }

    // "Einde oefening": back to a fresh main menu.
    void Command2_Click() { BackToFreshMenu(u"benaform"); }

    void Form_KeyDown(int& keyCode, int) override
    {
        // Escape ends the drill, Page Up goes to the previous question and Page Down to the next.
        // These are the Windows virtual-key codes 27, 33 and 34. keyCode is zeroed before the
        // handler runs.
        switch (keyCode) {
        case 27: keyCode = 0; Command2_Click(); break;
        case 33: keyCode = 0; Command3_Click(); break;
        case 34: keyCode = 0; Command4_Click(); break;
        default: break;
        }
    }

private:
    // The row of the question in hand; row 0, which is never loaded, when
    // the order holds no usable row.
    static int CurrentRow()
    {
        // For example, QuestionIndex 1 with QuestionOrder[1] = 37 gives row 37. An index outside 0
        // to kOrderSlots, or an entry below 0 or above kFormulaRows, gives row 0.
        const int n = QuestionIndex >= 0 && QuestionIndex <= kOrderSlots ? QuestionOrder[QuestionIndex] : 0;
        return n >= 0 && n <= kFormulaRows ? n : 0;
    }

    // Out-of-range positions, including -1 and positions past the end, give an empty string, which
    // callers treat as no token.
    QString Token(int pos) const { return pos >= 0 && pos < FormulaTokens.size() ? FormulaTokens[pos] : QString(); }

    // Moving on is refused while a formula is half built.
    bool MayMove()
    {
        // ReadyToMove is 1 after the start, after a solved question and while a question is
        // untouched or not buildable.
        if (ReadyToMove != 0)
            return true;
        Beep();
        text("Text3")->setText(kSolveFirst);
        return false;
    }

    // Each caller runs this before PrepareTokens, so the tokens are taken from the row and name
    // that the new question shows.
    void ShowQuestion()
    {
        ShowFormula();
        text("Text2")->setText(FormulaColumn12[CurrentRow()]);
        text("Text3")->setText(QString());
        text("Text3")->hide();
    }

    void RevealCell()
    {
        // A missing cell is skipped, but CellPos still advances. A two-letter token that starts at
        // cell 9 leaves CellPos at 11, which the found test in Label1_Click still treats as out of
        // cells.
        if (Label* cell = label("label2", CellPos))
            cell->show();
        ++CellPos;
    }

    // Splits the formula of the question into the tokens the pupil clicks:
    // a symbol (a capital with its small letters), a digit or a bracket;
    // the index of each group is one token.
    void PrepareTokens()
    {
        // CellPos and TokenPos restart with the token list, so the cells and keys begin from the
        // left.
        FormulaTokens.clear();
        CellPos = 0;
        TokenPos = 0;
        const int row = CurrentRow();
        // These columns of the row are copied once per question for WrongKey and the hints. The
        // name is read from Label6 as the display left it.
        SimpleMark = FormulaColumn1[row].trimmed();
        RestName = FormulaColumn5[row].trimmed();
        ClassPattern = FormulaColumn10[row].trimmed();
        BinaryTernary = FormulaColumn11[row].trimmed();
        ShownName = label("Label6")->caption().trimmed();
        Index1TokenPos = -1;
        Index2TokenPos = -1;
        // Tokens are built as the first group, then its index, then the second group, then its
        // index. For example, columns 6 to 9 holding Ca, 0, (OH), 2 give Ca, (, O, H, ), 2, with
        // Index1TokenPos -1 and Index2TokenPos 5. Al, 2, O, 3 gives Al, 2, O, 3 with index
        // positions 1 and 3.
        SplitGroup(FormulaColumn6[row].trimmed());
        // An index whose numeric value is 0 adds no token and leaves its position at -1, so
        // WrongKey never gives the index hint there.
        if (numeric::NumericValue(FormulaColumn7[row]) != 0) {
            FormulaTokens << FormulaColumn7[row].trimmed();
            Index1TokenPos = std::int16_t(FormulaTokens.size() - 1);
        }
        SplitGroup(FormulaColumn8[row].trimmed());
        if (numeric::NumericValue(FormulaColumn9[row]) != 0) {
            FormulaTokens << FormulaColumn9[row].trimmed();
            Index2TokenPos = std::int16_t(FormulaTokens.size() - 1);
        }
        // A token that no key carries (a symbol beyond plutonium, a digit
        // above 8, a typing error in the table) could never be clicked: the
        // pupil would be held on the question for good.
        Buildable = true;
        // Each token must equal the symbol of some key from 0 to kSymbolKeys - 1. An empty token
        // list leaves Buildable true.
        for (const QString& token : FormulaTokens) {
            bool onAKey = false;
            for (int k = 0; k < kSymbolKeys && !onAKey; ++k)
                onAKey = SymbolOfKey(k) == token;
            Buildable = Buildable && onAKey;
        }
    }

    void SplitGroup(const QString& group)
    {
        // start stops a small letter at the front of this group from being joined to the last
        // token of the group before it.
        const qsizetype start = FormulaTokens.size();
        for (const QChar c : group) {
            // A small letter goes with the capital before it; one with no
            // capital before it in its group stands alone.
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z') && FormulaTokens.size() > start)
                FormulaTokens.last() += c;
            else
                FormulaTokens << QString(c);
        }
    }

    void WrongKey(const QString& key, const QString& expected)
    {
        TextBox* feedback = text("Text3");
        // The swap message is set only when both keys are brackets. A bracket clicked where a
        // symbol or digit was expected gets the ordinary hints instead.
        if ((key == QLatin1String("(") && expected == QLatin1String(")"))
            || (key == QLatin1String(")") && expected == QLatin1String("(")))
            feedback->setText(kWrongBracket);
        // The checks run in order: bracket first, then index position, then hints by class. Only
        // the bracket and index branches append to what is already in the box.
        if (IsBracket(expected)) {
            feedback->setText(feedback->text() + kGroupHint);
        } else if (TokenPos == Index1TokenPos || TokenPos == Index2TokenPos) {
            feedback->setText(feedback->text() + kIndexHint);
        } else {
            const int row = CurrentRow();
            // The capitalised spelling is normalised in the shared table itself, so the row reads
            // as lower case for the rest of the run and both spellings lead to the ammonium hint.
            if (FormulaColumn3[row] == QLatin1String("Ammonium"))
                FormulaColumn3[row] = QStringLiteral("ammonium");
            if (FormulaColumn3[row] == QLatin1String("ammonium"))
                AmmoniumHint(row);
            else
                ClassHints();
        }
    }

    void AmmoniumHint(int row)
    {
        TextBox* feedback = text("Text3");
        // A hydroxide is told apart from a salt by the trimmed column 5 of the row, the same
        // column as RestName.
        const bool hydroxide = FormulaColumn5[row].trimmed() == QLatin1String("hydroxide");
        // A formula starting with a bracket has ammonium more than once, as in (NH4)2...
        const bool bracketed = Token(0) == QLatin1String("(");
        // Unbracketed NH4 takes tokens 0 to 2, so from TokenPos 3 the rest of the formula follows.
        // Bracketed (NH4)2 takes tokens 0 to 5, so the rest starts after TokenPos 5. Before those
        // points the pupil gets the salt or hydroxide explanation.
        if (TokenPos > 2 && !bracketed)
            feedback->setText(hydroxide ? QStringLiteral("Omdat het een hydroxide is komt nu de OH-groep.") : QStringLiteral("Nu moet je het atoom (of de atomen) van de zuurrest zoeken."));
        else if (TokenPos > 5 && bracketed)
            feedback->setText(QStringLiteral("Nu moet je de zuurrest zoeken."));
        else if (!hydroxide)
            feedback->setText(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een zout.  De groep AMMONIUM = NH4 gedraagt zich als een metaal.  Je weet reeds: zout = M (hier 'NH4') gevolgd door een R."));
        else
            feedback->setText(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een hydroxide.  De groep AMMONIUM = NH4 gedraagt zich als een metaal.  Je weet dat een hydroxide = M (hier 'NH4') gevolgd door een OH."));
    }

    // The hints by class, in this order, each on the text as the one before
    // left it.
    void ClassHints()
    {
        TextBox* feedback = text("Text3");
        // set replaces the text and append adds to it. Because each rule below runs on the text
        // the previous rules left, a later set overrides an earlier one.
        auto set = [feedback](const QString& t) { feedback->setText(t); };
        auto append = [feedback](const QString& t) { feedback->setText(feedback->text() + t); };
        // The first and second parts of the formula, named in the hints as the metal and as the
        // key to the Latin root. This file only reads FormulaParts.
        const QString& a1 = FormulaParts[1];
        const QString& a2 = FormulaParts[2];

        // The class introduction appears only at the first token. Later wrong keys in acids and
        // salts get either the AtomsFound hints or nothing.
        if (ClassPattern == QLatin1String("HxRy") && TokenPos == 0)
            set(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een zuur.  Wist je dat de formule van een zuur ALTIJD met een H (=waterstof) begint!  Onthou dit maar goed.  (Nota: ook de formule van water begint met een H.  Maar water heet diwaterstofoxide.)  "));
        if (ClassPattern == QLatin1String("MxRy") && TokenPos == 0)
            set(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een zout.") + kCrLf
                + QStringLiteral("Wist je dat de formule van een zout ALTIJD met een metaal (hier: ") + a1 + QStringLiteral(") begint!  Onthou dit maar goed.  "));

        // Acids and salts share the hints after the first atom and differ only in the words for
        // the class and its first atom.
        if (ClassPattern == QLatin1String("HxRy") || ClassPattern == QLatin1String("MxRy")) {
            const bool acid = ClassPattern == QLatin1String("HxRy");
            const QString kind = acid ? QStringLiteral("zuur") : QStringLiteral("zout");
            const QString first = acid ? QStringLiteral("H (waterstof)") : QStringLiteral("M (een metaal)");
            // After the first symbol, a wrong key is about the acid rest. For a binary substance
            // the pupil is sent to the binary help, and for a ternary one the Latin root of the
            // second atom is added.
            if (AtomsFound == 1) {
                set(acid ? QStringLiteral("Zuren bestaan uit H en een ZUURREST.  ") : QStringLiteral("Zouten bestaan uit Metaal en een ZUURREST.  "));
                append(kCrLf + QStringLiteral("Nu moet je de NAAM van de zuurrest (") + RestName + QStringLiteral(") omzetten in SYMBOLEN.  "));
                if (BinaryTernary == QLatin1String("B"))
                    append(QStringLiteral("Denk eraan: het gaat hier om een binaire stof.  1 soort atoom is ") + first + QStringLiteral(" en nu moet jij nog het 2e atoomsoort zoeken.  Ken je hiervan het symbool niet meer dan moet je de knop 'Help: binaire zuren' eens indrukken.  "));
                if (BinaryTernary == QLatin1String("T")) {
                    append(kCrLf + QStringLiteral("Merk op dat het hier om een ternair zuur gaat (ook wel oxozuur genoemd).  1e atoom: ") + first + QStringLiteral(".  2e atoom: zelf zoeken. 3e atoom: O.  Om het 2e atoom te zoeken, onthou:  "));
                    for (const LatinRoot& root : kLatinRoots) {
                        if (a2 == QLatin1String(root.symbol))
                            append(U(root.line));
                    }
                    append(QStringLiteral("De namen van de zuurresten zijn speciaal en je moet ze van buiten leren.   Ken je ze niet, klik dan op 'Help: ternaire zuren'.  Zoek de formule van de zuurrest: ") + RestName + QStringLiteral(".  "));
                }
            }
            // With two atoms found in a ternary substance, only the number of oxygen atoms is
            // left. This replaces the text set above.
            if (BinaryTernary == QLatin1String("T") && AtomsFound == 2) {
                set(QStringLiteral("Het AANTAL O-atomen kan je te weten komen door alle zuren te leren.  Klik op de knop 'Help: ternaire zuren' en leer de zuren dit op -AAT eindigen uit het hoofd.  Dan ken je ook alle andere formules van zouten en zuren.  "));
                append(QStringLiteral("Je weet toch dat dit een ternair ") + kind + QStringLiteral(" is (= oxo") + kind
                       + QStringLiteral(").  Ternaire stoffen bestaan uit 3 soorten atomen.  Het laatste atoom is altijd een zuurstofatoom.  Nu moet je nog het aantal O-atomen vinden.  Dit moet je van buiten leren: klik eventueel op de knop 'Help: ternaire zuren'.  "));
            }
            if (BinaryTernary == QLatin1String("T") && AtomsFound == 3)
                set(QStringLiteral("Het AANTAL O-atomen kan je te weten komen door alle zuren te leren.  Klik op de knop 'Help: ternaire zuren' en leer de zuren dit op -AAT eindigen uit het hoofd.  Dan ken je ook alle andere formules van zouten en zuren."));
        }

        if (ClassPattern == QLatin1String("Mx(OH)y")) {
            // The introduction at the first token is replaced by the OH-group hint once any symbol
            // has been found.
            if (TokenPos == 0)
                set(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een hydroxide of base.  Dat zie je toch aan de benaming!  Wist je dat de formules van hydroxiden ALTIJD met een M (= metaal) beginnen.  Onthou dit maar goed.  Klik nu het juiste metaal (") + a1
                    + QStringLiteral(") aan.  Kun je dat niet dan moet je de symbolen van de atomen nog eens leren.  "));
            if (AtomsFound > 0)
                set(QStringLiteral("Een hydroxide heeft een OH-groep.  Deze groep krijgt ook de naam '-HYDROXIDE', zoals je merkt in de benaming ") + ShownName + QStringLiteral(".  Als er meer dan 1 OH-groep voorkomt zet men die tussen haakjes!  Zo komt bij een -dihydroxide de OH-groep 2x voor.  Bij een -trihydroxide komt de OH-groep 3 maal voor."));
        }

        if (ClassPattern == QLatin1String("MxOy") || ClassPattern == QLatin1String("nMxOy")) {
            const bool metal = ClassPattern == QLatin1String("MxOy");
            // Text and first atom differ between metal oxides (MxOy) and non-metal oxides (nMxOy).
            const QString label = ClassPattern + (metal ? QStringLiteral(" (metaaloxide)") : QStringLiteral(" (niet-metaaloxide)"));
            const QString first = metal ? QStringLiteral("M (metaal)") : QStringLiteral("nM (niet-metaal)");
            if (TokenPos == 0)
                set(QStringLiteral("De stof ") + ShownName + QStringLiteral(" is een oxide.  Dat zie je toch aan de benaming!  "));
            // This runs at every wrong key of an oxide, after the introduction at TokenPos 0 or on
            // the empty box later. The set below wipes it once a symbol has been found, so it
            // stays visible only while AtomsFound is 0.
            append(kCrLf + QStringLiteral("Wist je dat de formules van ") + label + QStringLiteral(" ALTIJD met een ") + first
                   + QStringLiteral(" beginnen.  Onthou dit maar goed.  Klik nu het juiste ") + first + QStringLiteral(" (") + a1
                   + QStringLiteral(") aan.  Kun je dat niet dan moet je de symbolen van de atomen nog eens leren.  "));
            if (AtomsFound > 0)
                set(QStringLiteral("Een oxide (zowel) metaaloxide als niet-metaaloxide heeft een formule die eindigt op een O-atoom.  Trouwens de naam -oxide duidt op oxideren, verbinden met zuurstof!  Oygen (Latijn) = zuurstof."));
        }

        // An element marked E overrides every earlier hint, because it comes last and replaces the
        // text.
        if (SimpleMark == QLatin1String("E"))
            set(QStringLiteral("Dit is een enkelvoudige stof.  Ze bestaat maar uit 1 atoomsoort.  Nu moet je gewoon het juiste symbool (") + a1 + QStringLiteral(") aanklikken.  Moeilijk kan dat toch niet zijn.  Misschien moet je de symbolen van de atomen nog eens herhalen.  "));
    }

    // The tokens the pupil must click, in order, built by PrepareTokens for the current row.
    QStringList FormulaTokens;
    // TokenPos is the position of the next token to click. CellPos is the next label2 cell to
    // reveal.
    std::int16_t TokenPos = 0;
    std::int16_t CellPos = 0;
    // The positions of the two index tokens, or -1 when that index is not written.
    std::int16_t Index1TokenPos = -1;
    std::int16_t Index2TokenPos = -1;
    // The number of symbol tokens clicked right in this question; it selects the class hints.
    std::int16_t AtomsFound = 0;
    // ReadyToMove is 1 when the pupil may change question and 0 while a formula is half built.
    // FormulaFound is 1 once the formula is complete, and keys then only beep.
    std::int16_t ReadyToMove = 0;
    std::int16_t FormulaFound = 0;
    // False when some token matches no key. Clicks then leave moving on allowed.
    bool Buildable = true;
    QString ShownName;
    QString SimpleMark;
    QString RestName;
    QString ClassPattern;
    QString BinaryTernary;
};

// Initialising this namespace-scope constant calls Register at program start, so the form is known
// under benaform. The value itself is never read.
[[maybe_unused]] const bool registered = Register<Benaform>("benaform");

}  // namespace
