// hulpOT: how the oxidation numbers of the current formula of the drill on
// one atom are found. For every atom: how many of it the formula holds, its
// number in Arabic figures, and count x number beside the sum that the
// charge of the formula demands.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/oxidationnumbers.h"
#include "forms/forms.h"
#include "oxidation/showoxidationformula.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Extra kRedShaft = {.lineWidth = 3, .colour = kRed};
constexpr Extra kRedHead = {.lineWidth = 2, .colour = kRed};
constexpr Extra kBlackArrow = {.lineWidth = 2};

const char* const kConvert = "Om gemakkelijk te rekenen:  romeinse cijfers in arabische cijfers omzetten";

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",               240,  120, 6615,  495, Fixed(kMagenta, kWhite), Sans(13.5), Border | Centre},
    {Kind::Command, "Command1", -1, "Help verlaten", 7080,  120, 2175, 495},
    {Kind::Label,   "Label4",   -1, kConvert,         240,  840, 9015,  375, TextColours,             Sans(9.75), Centre},
    {Kind::Label,   "Label3",    0, "",               240, 1320, 6615,  495, LabelColours,            Sans(12),   Border},
    {Kind::Label,   "Label3",    1, "",               240, 1800, 6615,  495, LabelColours,            Sans(12),   Border},
    {Kind::Label,   "Label3",    2, "",               240, 2280, 6615,  495, LabelColours,            Sans(12),   Border},
    {Kind::Label,   "Label3",    3, "",               240, 2760, 6615,  495, LabelColours,            Sans(12),   Border},
    {Kind::Label,   "Label6",    0, "",              7080, 1320, 2175,  495, Fixed(kRed, kWhite),     Sans(13.5), Border | Centre},
    {Kind::Label,   "Label6",    1, "",              7080, 1800, 2175,  495, Fixed(kRed, kWhite),     Sans(13.5), Border | Centre},
    {Kind::Label,   "Label6",    2, "",              7080, 2280, 2175,  495, Fixed(kRed, kWhite),     Sans(13.5), Border | Centre},
    {Kind::Label,   "Label6",    3, "",              7080, 2760, 2175,  495, Fixed(kRed, kWhite),     Sans(13.5), Border | Centre},
    {Kind::Label,   "Label2",   -1, "",               240, 3600, 6615,  975, TextColours,             Sans(9.75)},
    {Kind::Label,   "Label7",   -1, "",              7080, 3960, 2175,  495, Fixed(kWhite, kRed),     Sans(12),   Border | Centre},
    {Kind::Label,   "Label5",   -1, "",               240, 4800, 9015, 1815, LabelColours},
    // The count boxes point down to the sum, and so does the charge.
    {Kind::Line, "Line1", 2, "", 8160, 3240, 8160, 3960, AsDesigned, {}, None, kRedShaft},
    {Kind::Line, "Line1", 3, "", 8280, 3720, 8160, 3960, AsDesigned, {}, None, kRedHead},
    {Kind::Line, "Line1", 4, "", 8040, 3720, 8160, 3960, AsDesigned, {}, None, kRedHead},
    {Kind::Line, "Line1", 0, "", 6840, 4080, 7080, 4080, AsDesigned, {}, None, kBlackArrow},
    {Kind::Line, "Line1", 1, "", 6960, 3840, 7080, 4080, AsDesigned, {}, None, kBlackArrow},
    {Kind::Line, "Line1", 5, "", 6720, 3840, 7080, 4080, AsDesigned, {}, None, kBlackArrow},
};

constexpr int kAtoms = 4;

const char* const kMethod =
    "Als je een atoom hebt dat bestaat uit drie atomen en je kent die van H (+I) en die van O (-II) dan "
    "kun je gemakkelijk de O.T. van het derde atoom berekenen, want de som van de O.T. kun je ook vinden." "\r"
    "Indien er echter meerdere onbekende O.T. (buiten H en O) aanwezig zijn, dan moet je dit als volgt "
    "doen.  Leer de formules van de zuren van buiten. Hieruit kun je altijd de O.T. van alle atomen "
    "berekenen.  Vb. H2SO4.  (H=+I, O=-II, dus S=+VI, want de som moet = 0).  Zoek je nu bijvoorbeeld de "
    "O.T. van S in Na2SO4 en je ziet dezelfde zuurrest staan (nl. SO4), dan weet je dat hierin S=+VI.  "
    "Dus in Na2SO4 is de O.T. van S ook +VI." "\r"
    "Zodoende ken je al die van O (-II) en die van S (+VI).  Als je dat weet, wel dan kun je ook die van "
    "Na BEREKENEN.";
const char* const kCharged =
    "Indien er een elektrische lading staat bij een formule staat (en die staat rechtsboven) dan kan "
    "hieruit de som van de O.T. afgelezen worden." "\r"
    "B.v. is de lading van 2- dan is de som van de O.T. = -II";
const char* const kNotCharged =
    "Er staat rechtsboven bij de formule geen elektrische lading.  D.w.z. dat de totale elektrische "
    "lading = 0.  Hieruit mag je besluiten dat de som van de O.T. = 0";

class HulpOT : public Form {
public:
    HulpOT() : Form("hulpOT", "Hoe zoek ik de O.T. van atomen in een formule?", kControls)
    {
        OnClick("Command1", &HulpOT::Command1_Click);
        OnCloseBox(&HulpOT::Command1_Click);
    }

    void Form_Load() override
    {
        const int row = CurrentOxidationRow();
        const QString chargeSum = oxidation::ChargeSum(FormulaCharge[row]);
        int values[kAtoms];
        for (int k = 0; k < kAtoms; ++k)
            values[k] = RomanToNumber(AtomOxidationField(k + 1)[row]);

        label("Label5")->setCaption(QString::fromUtf8(kMethod));
        label("Label1")->setCaption(QStringLiteral("Je moet de O.T. zoeken van ") + numeric::SignedText(FormulaPartCount)
                                    + (FormulaPartCount == 1 ? QStringLiteral(" atoom.") : QStringLiteral(" atomen.")));

        const std::array<int, kAtoms> counts = AtomCounts(row);
        for (int k = 0; k < kAtoms; ++k) {
            const QString& symbol = AtomSymbolField(k + 1)[row];
            const QString& number = AtomOxidationField(k + 1)[row];
            const QString count = numeric::SignedText(counts[k]);
            label("Label3", k)->setCaption(QStringLiteral(" In de formule zit ") + count + QStringLiteral(" x ") + symbol
                                           + QStringLiteral(".  O.T. van 1 atoom ") + symbol + QStringLiteral(" = ")
                                           + number + QLatin1Char('.'));
            label("Label6", k)->setCaption(count + QStringLiteral(" x (") + number + QStringLiteral(") = ")
                                           + numeric::SignedText(std::int64_t(counts[k]) * values[k]));
        }
        // Only the rows of the formula's atoms stay.
        for (int k = std::max(FormulaPartCount, 0); k < kAtoms; ++k) {
            label("Label3", k)->setCaption(QString());
            label("Label6", k)->setCaption(QString());
        }
        label("Label7")->setCaption(QStringLiteral("SOM = ") + chargeSum);

        // The explanation that goes with the charge: "+" and "-" are charges
        // too, though they read as no number.
        QString charge = QString::fromUtf8(chargeSum != QLatin1String("0") ? kCharged : kNotCharged);
        charge += QStringLiteral("\rDe elektrische lading = ") + FormulaCharge[row]
            + QStringLiteral(".    Daarom is de SOM VAN O.T.= ") + chargeSum;
        label("Label2")->setCaption(charge);
    }

    // "Help verlaten": back to the exercise as it was.
    void Command1_Click()
    {
        Unload(u"hulpOT");
        Show(u"otuitfor");
    }

private:
    // An oxidation number in Arabic figures. Any other text gives the number
    // read before it.
    int RomanToNumber(const QString& text)
    {
        if (const std::optional<int> value = oxidation::OxidationValue(text))
            lastNumber_ = *value;
        return lastNumber_;
    }

    // How many atoms of each of the four atom symbols the formula holds.
    // Each place a symbol is written counts for the atom of the table that
    // stands at that place, or else for the first atom of that symbol: a
    // symbol written twice is counted twice, and a bracketed group's atoms
    // are multiplied by the group's index.
    static std::array<int, kAtoms> AtomCounts(int row)
    {
        std::array<int, kAtoms> counts{};
        const QList<oxidation::Occurrence> written = oxidation::Occurrences(OxidationFormula[row]);
        for (qsizetype j = 0; j < written.size(); ++j) {
            int atom = -1;
            if (j < kAtoms && AtomSymbolField(int(j) + 1)[row].trimmed() == written[j].symbol)
                atom = int(j);
            for (int k = 0; k < kAtoms && atom < 0; ++k) {
                if (AtomSymbolField(k + 1)[row].trimmed() == written[j].symbol)
                    atom = k;
            }
            if (atom >= 0)
                counts[atom] = std::min(counts[atom] + written[j].count, 1000000);
        }
        return counts;
    }

    int lastNumber_ = 0;
};

[[maybe_unused]] const bool registered = Register<HulpOT>("hulpOT");

}  // namespace
