// ANTWINDX: the worked answer of the drill on indices, as a coloured
// diagram: the formula asked without its indices, the oxidation numbers
// given, each particle with its charge and index, the sum that must come out
// and the formula that results.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "oxidation/showoxidationformula.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// The diagram's palette. Magenta marks the headings and the arrows to the answer, yellow the asked
// and given boxes, blue the first particle, red and dark red the second, and green the total.
constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kDarkRed = Rgb(192, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// Arrow styles. The particle and answer arrows are two wide in their particle's colour, and the
// green arrow to the total is three wide.
constexpr Extra kBlueLine = {.lineWidth = 2, .colour = kBlue};
constexpr Extra kRedLine = {.lineWidth = 2, .colour = kRed};
constexpr Extra kDarkRedLine = {.lineWidth = 2, .colour = kDarkRed};
constexpr Extra kMagentaLine = {.lineWidth = 2, .colour = kMagenta};
constexpr Extra kGreenLine = {.lineWidth = 3, .colour = kGreen};

// Controls with index 0 belong to the first particle and those with index 1 to the second. Each
// row holds one step: Label2 at top 2040 gives the element's number, Label3 at 2880 the worked
// sum, Label4 × Label5 at 4680 the charge times index with Label10 and "=" Label11 before the
// total in Label8, and Label6/Label7 at 6000 the answer.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label14",  -1, "GEVRAAGD",           3120,  120, 2415,  495, Fixed(kMagenta),       Sans(13.5), Border | Centre},
    {Kind::Label,   "Label1",   -1, "",                   2760,  600, 3135,  735, Fixed(kYellow),        Sans(24),   Border | Centre},
    {Kind::Label,   "Label12",  -1, "GEGEVEN",            7440,  120, 1575,  495, Fixed(kMagenta),       Sans(13.5), Border | Centre},
    {Kind::Label,   "Label13",  -1, "",                   7200,  600, 2055, 1335, Fixed(kYellow),        Sans(9.75), Border},
    {Kind::Label,   "Label2",    0, "",                    120, 2040, 4095,  495, Fixed(kBlue, kWhite),  Sans(12),   Border | Centre},
    {Kind::Label,   "Label2",    1, "",                   4440, 2040, 4095,  495, Fixed(kRed, kWhite),   Sans(12),   Border | Centre},
    {Kind::Label,   "Label3",    0, "",                    120, 2880, 4095,  735, Fixed(kBlue, kWhite),  Sans(13.5), Border | Right},
    {Kind::Label,   "Label3",    1, "",                   4440, 2880, 4095,  735, Fixed(kRed, kWhite),   Sans(13.5), Border | Right},
    {Kind::Label,   "Label4",    0, "",                   2040, 4680,  975,  495, Fixed(kBlue, kWhite),  Sans(13.5), Centre},
    {Kind::Label,   "Label4",    1, "",                   4320, 4680,  975,  495, Fixed(kRed, kWhite),   Sans(13.5), Centre},
    {Kind::Label,   "Label5",    0, "",                   3000, 4680,  855,  495, Fixed(kBlack, kWhite), Sans(13.5)},
    {Kind::Label,   "Label5",    1, "",                   5280, 4680,  855,  495, Fixed(kBlack, kWhite), Sans(13.5)},
    {Kind::Label,   "Label10",  -1, "",                   3840, 4680,  495,  495, LabelColours,          Sans(18),   Centre},
    {Kind::Label,   "Label11",  -1, "=",                  6120, 4680,  495,  495, LabelColours,          Sans(18),   Centre},
    {Kind::Label,   "Label8",   -1, "",                   6600, 4680, 2775,  495, Fixed(kGreen),         Sans(13.5), Centre},
    {Kind::Label,   "Label9",   -1, "",                   6600, 5160, 2775,  495, Fixed(kGreen),         Sans(13.5), Centre},
    {Kind::Label,   "Label6",    0, "",                   2160, 6000, 1215,  495, Fixed(kBlue, kWhite),  Sans(18),   Centre},
    {Kind::Label,   "Label6",    1, "",                   4080, 6000, 1215,  495, Fixed(kRed, kWhite),   Sans(18),   Centre},
    {Kind::Label,   "Label7",    0, "",                   3360, 6000,  735,  495, Fixed(kBlack, kWhite), Sans(18),   Centre},
    {Kind::Label,   "Label7",    1, "",                   5280, 6000,  735,  495, Fixed(kBlack, kWhite), Sans(18),   Centre},
    {Kind::Command, "Command1", -1, "Verlaat helpscherm", 6840, 6000, 2175,  495, AsDesigned,            Sans(8.25)},
    // From the formula to the first particle, down to its sum and on to the
    // sum row (blue); the same for the second particle (red, dark red); from
    // the sum row to the answer (magenta); from the given values to the
    // total (green).
    {Kind::Line, "Line1", 0, "", 3600, 1320, 2280, 2040, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line1", 1, "", 2280, 2040, 2640, 1920, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line1", 2, "", 2520, 1800, 2280, 2040, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line2", 0, "", 2160, 2520, 2160, 2880, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line2", 1, "", 2160, 2880, 2280, 2640, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line2", 2, "", 2040, 2640, 2160, 2880, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line3", 0, "", 2520, 4680, 2640, 4440, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line3", 1, "", 2400, 4440, 2520, 4680, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line3", 2, "", 3720, 3600, 2520, 4320, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line3", 3, "", 2520, 4320, 2520, 4680, AsDesigned, {}, None, kBlueLine},
    {Kind::Line, "Line4", 0, "", 5880, 1800, 6000, 2040, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line4", 1, "", 5640, 1920, 6000, 2040, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line4", 2, "", 5040, 1320, 6000, 2040, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line5", 0, "", 7800, 2880, 7920, 2640, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line5", 1, "", 7680, 2640, 7800, 2880, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line5", 2, "", 7800, 2520, 7800, 2880, AsDesigned, {}, None, kRedLine},
    {Kind::Line, "Line6", 0, "", 4920, 4440, 4800, 4680, AsDesigned, {}, None, kDarkRedLine},
    {Kind::Line, "Line6", 1, "", 4680, 4440, 4800, 4680, AsDesigned, {}, None, kDarkRedLine},
    {Kind::Line, "Line6", 2, "", 7800, 3600, 4800, 4320, AsDesigned, {}, None, kDarkRedLine},
    {Kind::Line, "Line6", 3, "", 4800, 4320, 4800, 4680, AsDesigned, {}, None, kDarkRedLine},
    {Kind::Line, "Line7", 0, "", 4080, 6000, 4200, 5760, AsDesigned, {}, None, kMagentaLine},
    {Kind::Line, "Line7", 1, "", 3960, 5760, 4080, 6000, AsDesigned, {}, None, kMagentaLine},
    {Kind::Line, "Line7", 2, "", 4080, 5520, 4080, 6000, AsDesigned, {}, None, kMagentaLine},
    {Kind::Line, "Line7", 3, "", 5280, 5160, 4080, 5520, AsDesigned, {}, None, kMagentaLine},
    {Kind::Line, "Line7", 4, "", 2880, 5160, 4080, 5520, AsDesigned, {}, None, kMagentaLine},
    {Kind::Line, "Line8", 0, "", 9000, 4800, 9000, 1800, AsDesigned, {}, None, kGreenLine},
    {Kind::Line, "Line8", 1, "", 8880, 4440, 9000, 4680, AsDesigned, {}, None, kGreenLine},
    {Kind::Line, "Line8", 3, "", 9000, 4680, 9120, 4440, AsDesigned, {}, None, kGreenLine},
};

// The element a particle starts with: Al for Al, S for (SO4).
QString FirstElement(const QString& particle)
{
    // Leading '(' are stripped first, so "(SO4)" is read as "SO4". An empty particle gives an
    // empty element.
    QString rest = particle;
    while (rest.startsWith(QLatin1Char('(')))
        rest.remove(0, 1);
    QString element = rest.left(1);
    // A second letter counts only when it is lowercase. "Al2" gives "Al", but "SO4" gives "S"
    // because 'O' is uppercase.
    if (rest.size() > 1 && rest[1] >= QLatin1Char('a') && rest[1] <= QLatin1Char('z'))
        element += rest[1];
    return element;
}

// The worked answer for the row CurrentOxidationRow points at. Every caption is built in
// Form_Load, and the button and close box both lead back to formutik.
class Antwindx : public Form {
public:
    Antwindx() : Form("ANTWINDX", "Antwoord betreffende het zoeken van indices van een formule", kControls)
    {
        OnClick("Command1", &Antwindx::Command1_Click);
        // The close box takes the same path as the button, so closing this window also brings
        // formutik back.
        OnCloseBox(&Antwindx::Command1_Click);
    }

    // Every particle cell and the "+" are cleared first. Without a second particle, the red cells
    // and Label10 then stay empty.
    void Form_Load() override
    {
        for (int k = 0; k <= 1; ++k) {
            for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label7", "Label6"})
                label(name, k)->setCaption(QString());
        }
        label("Label10")->setCaption(QString());

        // One row number indexes all the parallel tables read below: formula, particles, atoms and
        // charge.
        const int row = CurrentOxidationRow();
        // The formula asked, each index a blank to fill.
        QString asked;
        // Each digit 1–9 becomes "_ " and every other character stays. For example, "Al2(SO4)3"
        // becomes "Al_ (SO_ )_ ". A two-digit index such as 12 gives "_ _ ", and a 0 stays
        // visible.
        for (const QChar c : OxidationFormula[row])
            asked += c >= QLatin1Char('1') && c <= QLatin1Char('9') ? QStringLiteral("_ ") : QString(c);
        label("Label1")->setCaption(asked);

        ShowParticle(0, ParticleText1[row], ParticleSumText1[row], ParticleCharge1[row], ParticleIndex1[row], row);
        // The leading space sets the total apart from the edge of its green box.
        label("Label8")->setCaption(QLatin1Char(' ') + TotalSum[row]);
        label("Label9")->setCaption(QStringLiteral("Totale SOM"));

        // Atom 1 is always listed. Atoms 2–4 each add a line break even when their symbol is
        // empty, so the charge always lands on the fifth line of Label13.
        QString given = QStringLiteral("O.T. van ") + AtomSymbol1[row] + QStringLiteral(" = ") + AtomOxidation1[row];
        for (int atom = 2; atom <= 4; ++atom) {
            given += QLatin1Char('\r');
            if (!AtomSymbolField(atom)[row].isEmpty())
                given += QStringLiteral("O.T. van ") + AtomSymbolField(atom)[row] + QStringLiteral(" = ")
                    + AtomOxidationField(atom)[row];
        }
        // An empty charge is written back into the shared FormulaCharge table as "0". Later
        // readers of that row then see "0" as well.
        if (FormulaCharge[row].isEmpty())
            FormulaCharge[row] = QStringLiteral("0");
        given += QStringLiteral("\rElectr. lading =  ") + FormulaCharge[row];
        label("Label13")->setCaption(given);

        // The second particle, and the "+" between the two products, appear only when the row has
        // a second particle text.
        if (!ParticleText2[row].isEmpty()) {
            ShowParticle(1, ParticleText2[row], ParticleSumText2[row], ParticleCharge2[row], ParticleIndex2[row], row);
            label("Label10")->setCaption(QStringLiteral("+"));
        }
    }

    // "Verlaat helpscherm": back to the exercise as it was.
    void Command1_Click()
    {
        // This window is unloaded before the exercise is shown again.
        Unload(u"ANTWINDX");
        Show(u"formutik");
    }

private:
    // Particle k: its first element's number, its worked sum, its charge
    // times its index, and the particle as it stands in the answer.
    void ShowParticle(int k, const QString& particle, const QString& sum, const QString& charge,
                      const QString& index, int row)
    {
        // The particle's first element is looked up among atoms 1–4, and the first match gives its
        // number. With no match the number stays empty, and the caption ends in "= ".
        const QString element = FirstElement(particle);
        QString number;
        for (int atom = 1; atom <= 4; ++atom) {
            if (AtomSymbolField(atom)[row] == element) {
                number = AtomOxidationField(atom)[row];
                break;
            }
        }
        // This is the top row: the particle, then the number of its first element.
        label("Label2", k)->setCaption(particle + QStringLiteral(" ---> O.T. van ") + element + QStringLiteral(" = ")
                                       + number);
        // The line break splits the worked sum from its conclusion, the particle's charge.
        label("Label3", k)->setCaption(sum + QStringLiteral(" \rDus: O.T. van ") + particle + QStringLiteral(" = ")
                                       + charge + QLatin1Char(' '));
        // This is the product row, e.g. "(charge)" in Label4 followed by " x 2" in Label5 for an
        // index of 2. Label10 and Label11 sit between these products.
        label("Label4", k)->setCaption(QLatin1Char('(') + charge + QLatin1Char(')'));
        label("Label5", k)->setCaption(QStringLiteral(" x ") + index);
        // The answer row repeats the index in Label7 beside the particle in Label6, so the formula
        // is read off the two cells.
        label("Label7", k)->setCaption(index);
        label("Label6", k)->setCaption(particle);
    }
};

// The form is registered under "ANTWINDX" during static initialisation. This is the same name
// Command2 of Hulpindx and Unload here use, and the stored result only forces the call.
[[maybe_unused]] const bool registered = Register<Antwindx>("ANTWINDX");

}  // namespace
