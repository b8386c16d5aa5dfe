// ShowSymbolKeyboard: the pupil builds a formula on a small periodic table,
// so the keys carry the symbols in order of atomic number and the colour of
// their kind of element.
#include "naming/symbolkeyboard.h"

#include "forms/forms.h"

#include <array>

namespace ATOOMCST {

namespace {

// 104 slots of two characters; a one-letter symbol is followed by a blank.
const char KeyboardSymbols[] =
    "H HeLiBeB C N O F NeNaMgAlSiP S ClArK CaScTiV CrMnFeCoNiCuZnGaGeAsSeBrKrRbSrY ZrNbMoTcRuRhPdAgCdInSnSbTeI XeCsBaLaCePrNdPmSmEuGdTbDyHoErTmYbLuHfTaW ReOsIrPtAuHgTlPbBiPoAtRnFrRaAcThPaU NpPu1 2 3 4 5 6 7 8 ( ) ";

constexpr forms::Colour kHydrogen = forms::Rgb(255, 0, 63);
constexpr forms::Colour kNobleGas = forms::Rgb(192, 255, 255);
constexpr forms::Colour kMetal = forms::Rgb(0, 255, 255);
constexpr forms::Colour kDigitOrBracket = forms::Rgb(0, 255, 0);
constexpr forms::Colour kNonMetal = forms::Rgb(255, 0, 0);

struct KeyRange {
    int first, last;
};

const KeyRange kNobleGases[] = {{1, 1}, {9, 9}, {17, 17}, {35, 35}, {53, 53}, {85, 85}};
// Boron is among the metals here and turns red with the non-metals after.
const KeyRange kMetals[] = {{2, 4}, {10, 12}, {18, 31}, {36, 50}, {54, 83}, {86, 93}};
const KeyRange kDigitsAndBrackets[] = {{94, 103}};
const KeyRange kNonMetals[] = {{4, 8}, {13, 16}, {32, 34}, {51, 52}, {84, 84}};

// What a screen reader says after the symbol: "Na" alone would be read as a
// word.
const char* const kElementNames[kElementKeys] = {
    "waterstof", "helium", "lithium", "beryllium", "boor", "koolstof", "stikstof", "zuurstof",
    "fluor", "neon", "natrium", "magnesium", "aluminium", "silicium", "fosfor", "zwavel",
    "chloor", "argon", "kalium", "calcium", "scandium", "titaan", "vanadium", "chroom",
    "mangaan", "ijzer", "kobalt", "nikkel", "koper", "zink", "gallium", "germanium",
    "arseen", "seleen", "broom", "krypton", "rubidium", "strontium", "yttrium", "zirkonium",
    "niobium", "molybdeen", "technetium", "ruthenium", "rodium", "palladium", "zilver", "cadmium",
    "indium", "tin", "antimoon", "telluur", "jood", "xenon", "cesium", "barium",
    "lanthaan", "cerium", "praseodymium", "neodymium", "promethium", "samarium", "europium", "gadolinium",
    "terbium", "dysprosium", "holmium", "erbium", "thulium", "ytterbium", "lutetium", "hafnium",
    "tantaal", "wolfraam", "renium", "osmium", "iridium", "platina", "goud", "kwik",
    "thallium", "lood", "bismut", "polonium", "astaat", "radon", "francium", "radium",
    "actinium", "thorium", "protactinium", "uranium", "neptunium", "plutonium",
};

QString MakeSymbolOfKey(int k) { return QString::fromLatin1(KeyboardSymbols + 2 * k, 2).remove(QLatin1Char(' ')); }

QString MakeDescriptionOfKey(int k)
{
    if (k < kElementKeys)
        return QString::fromUtf8(kElementNames[k]);
    if (k < kOpenBracketKey)
        return QStringLiteral("indexcijfer ") + MakeSymbolOfKey(k);
    return k == kOpenBracketKey ? QStringLiteral("haakje openen") : QStringLiteral("haakje sluiten");
}

// The keys' texts never change: made once, then handed out shared at every
// start of a drill.
struct KeyTexts {
    QString symbol;
    QString description;
};

const std::array<KeyTexts, kSymbolKeys>& Keys()
{
    static const std::array<KeyTexts, kSymbolKeys> keys = [] {
        std::array<KeyTexts, kSymbolKeys> made;
        for (int k = 0; k < kSymbolKeys; ++k)
            made[size_t(k)] = {MakeSymbolOfKey(k), MakeDescriptionOfKey(k)};
        return made;
    }();
    return keys;
}

template <std::size_t N> void Paint(forms::Form* form, const KeyRange (&ranges)[N], forms::Colour colour)
{
    for (const KeyRange& range : ranges) {
        for (int k = range.first; k <= range.last; ++k) {
            if (forms::Label* key = form->label(u"Label1", k))
                key->setBackColour(colour);
        }
    }
}

}  // namespace

QString SymbolOfKey(int k)
{
    if (k < 0 || k >= kSymbolKeys)
        return QString();
    return Keys()[size_t(k)].symbol;
}

void ShowSymbolKeyboard()
{
    forms::Form* form = forms::Active();
    if (!form)
        return;
    for (int k = 0; k < kSymbolKeys; ++k) {
        if (forms::Label* key = form->label(u"Label1", k)) {
            const KeyTexts& texts = Keys()[size_t(k)];
            key->setCaption(texts.symbol);
            key->setAccessibleDescription(texts.description);
        }
    }
    if (forms::Label* key = form->label(u"Label1", 0))
        key->setBackColour(kHydrogen);
    Paint(form, kNobleGases, kNobleGas);
    Paint(form, kMetals, kMetal);
    Paint(form, kDigitsAndBrackets, kDigitOrBracket);
    Paint(form, kNonMetals, kNonMetal);
}

}  // namespace ATOOMCST
