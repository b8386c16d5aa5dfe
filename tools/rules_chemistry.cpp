// What the content rules know of chemistry; rules_chemistry.h says what.
#include "rules_chemistry.h"

#include "core/oxidationnumbers.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tabel::chemistry {
namespace {

// Each entry is a symbol, the name as it is written inside a compound name, and the positive
// charges. Lists shorter than five are zero-padded by aggregate initialization. Table order
// matters: ElementBySymbol returns the first match, and Readings tries the names in this order. O,
// F and the noble gases have no charges, so ReadName can never build a formula with one of them in
// front.
constexpr Element kElements[] = {
    {"H", "waterstof", {1}},             {"He", "helium", {}},                {"Li", "lithium", {1}},
    {"Be", "beryllium", {2}},            {"B", "boor", {3}},                  {"C", "koolstof", {2, 4}},
    {"N", "stikstof", {1, 2, 3, 4, 5}},  {"O", "zuurstof", {}},               {"F", "fluor", {}},
    {"Ne", "neon", {}},                  {"Na", "natrium", {1}},              {"Mg", "magnesium", {2}},
    {"Al", "aluminium", {3}},            {"Si", "silicium", {4}},             {"P", "fosfor", {3, 5}},
    {"S", "zwavel", {4, 6}},
    // Chloordioxide (+4) is the one oxide of chlorine outside the odd series.
    {"Cl", "chloor", {1, 3, 4, 5, 7}},
    {"Ar", "argon", {}},                 {"K", "kalium", {1}},                {"Ca", "calcium", {2}},
    {"Ti", "titaan", {4}},               {"V", "vanadium", {5}},              {"Cr", "chroom", {2, 3, 6}},
    {"Mn", "mangaan", {2, 4, 7}},        {"Fe", "ijzer", {2, 3}},             {"Co", "kobalt", {2, 3}},
    {"Ni", "nikkel", {2}},               {"Cu", "koper", {1, 2}},             {"Zn", "zink", {2}},
    {"Ga", "gallium", {3}},              {"Ge", "germanium", {4}},            {"As", "arseen", {3, 5}},
    {"Se", "seleen", {4, 6}},            {"Br", "broom", {1, 3, 5}},          {"Kr", "krypton", {}},
    {"Rb", "rubidium", {1}},             {"Sr", "strontium", {2}},            {"Zr", "zirkonium", {4}},
    {"Mo", "molybdeen", {6}},            {"Ag", "zilver", {1}},               {"Cd", "cadmium", {2}},
    {"Sn", "tin", {2, 4}},               {"Sb", "antimoon", {3, 5}},          {"Te", "telluur", {4, 6}},
    {"I", "jood", {5, 7}},               {"Xe", "xenon", {}},                 {"Cs", "cesium", {1}},
    {"Ba", "barium", {2}},               {"W", "wolfraam", {6}},              {"Os", "osmium", {8}},
    {"Pt", "platina", {2, 4}},           {"Au", "goud", {1, 3}},              {"Hg", "kwik", {1, 2}},
    {"Pb", "lood", {2, 4}},              {"Bi", "bismut", {3}},               {"Rn", "radon", {}},
    {"Ra", "radium", {2}},               {"U", "uranium", {4, 6}},            {"Pu", "plutonium", {4}},
};

// Table order is also the order GroupsByFormula returns. For "O" that is oxide then monoxide, and
// for MnO4 permanganaat then manganaat; the formula checker falls back to the first of these.
// Ammonium is the only Cation, and Readings never takes it as a second half.
constexpr Group kGroups[] = {
    {"ammonium", "NH4", 1, Role::Cation},
    {"oxide", "O", -2, Role::Oxide},
    // One oxygen, with mono written: koolstofmonoxide, stikstofmonoxide.
    {"monoxide", "O", -2, Role::Oxide},
    {"hydroxide", "OH", -1, Role::Hydroxide},
    {"fluoride", "F", -1, Role::AcidRest},
    {"chloride", "Cl", -1, Role::AcidRest},
    {"bromide", "Br", -1, Role::AcidRest},
    {"jodide", "I", -1, Role::AcidRest},
    {"sulfide", "S", -2, Role::AcidRest},
    {"selenide", "Se", -2, Role::AcidRest},
    {"sulfaat", "SO4", -2, Role::AcidRest},
    {"sulfiet", "SO3", -2, Role::AcidRest},
    {"thiosulfaat", "S2O3", -2, Role::AcidRest},
    {"nitraat", "NO3", -1, Role::AcidRest},
    {"nitriet", "NO2", -1, Role::AcidRest},
    {"fosfaat", "PO4", -3, Role::AcidRest},
    {"fosfiet", "PO3", -3, Role::AcidRest},
    {"carbonaat", "CO3", -2, Role::AcidRest},
    {"oxalaat", "C2O4", -2, Role::AcidRest},
    {"silicaat", "SiO3", -2, Role::AcidRest},
    {"boraat", "BO3", -3, Role::AcidRest},
    {"arsenaat", "AsO4", -3, Role::AcidRest},
    {"hypochloriet", "ClO", -1, Role::AcidRest},
    {"chloriet", "ClO2", -1, Role::AcidRest},
    {"chloraat", "ClO3", -1, Role::AcidRest},
    {"perchloraat", "ClO4", -1, Role::AcidRest},
    {"hypobromiet", "BrO", -1, Role::AcidRest},
    {"bromiet", "BrO2", -1, Role::AcidRest},
    {"bromaat", "BrO3", -1, Role::AcidRest},
    {"perbromaat", "BrO4", -1, Role::AcidRest},
    {"hypojodiet", "IO", -1, Role::AcidRest},
    {"jodaat", "IO3", -1, Role::AcidRest},
    {"perjodaat", "IO4", -1, Role::AcidRest},
    {"permanganaat", "MnO4", -1, Role::AcidRest},
    {"manganaat", "MnO4", -2, Role::AcidRest},
    {"chromaat", "CrO4", -2, Role::AcidRest},
    {"dichromaat", "Cr2O7", -2, Role::AcidRest},
    // Hydrogen as the negative half: siliciumtetrahydride. No drill asks
    // for it, but the texts use it.
    {"hydride", "H", -1, Role::Hydride},
};

// The non-metals as the keyboard colours them (red, pale cyan for the noble
// gases, crimson for hydrogen).
constexpr const char* kNonMetals = "H He B C N O F Ne Si P S Cl Ar As Se Br Kr Te I Xe At Rn";

// The index prefixes by index; an index of 1 is never written.
constexpr const char* kPrefixes[] = {"", "", "di", "tri", "tetra", "penta", "hexa", "hepta", "octo"};

// The elements that pull at electrons clearly more than hydrogen does (an
// electronegativity of 2.5 and more against hydrogen's 2.2).
constexpr const char* kAboveHydrogen = "C N O S Se F Cl Br I";

// The constant lists use single blanks between symbols, so the split yields no empty entries.
QStringList Split(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

// A prefix as a name may write it: the prefix of an index 2 to 8, and before
// "oxide" also without its last vowel (pentoxide beside pentaoxide). Mono is
// never written, but in monoxide, which is a name of its own.
struct Prefix {
    // The prefix as it appears in the word.
    QString text;
    // The index it stands for, 2 to 8.
    int index;
    // Set for the vowel-less form, which Readings accepts only before exactly "oxide".
    bool onlyBeforeOxide;
};

// Built once on first use. Each index 2 to 8 gives its full prefix, and from 4 upward also the
// shortened form. Index 5, for example, adds "penta" and then "pent".
const QList<Prefix>& Prefixes()
{
    static const QList<Prefix> prefixes = [] {
        QList<Prefix> list;
        for (int index = 2; index <= 8; ++index) {
            list.append({QString::fromLatin1(kPrefixes[index]), index, false});
            // Di and tri keep their vowel before oxide, so they get no second form.
            if (index >= 4)
                list.append({PrefixFor(index, true), index, true});
        }
        return list;
    }();
    return prefixes;
}

// One way to cut a word into prefix, first name, prefix, group.
struct Reading {
    // Both indexes stay 1 when no prefix is written.
    int index1 = 1;
    int index2 = 1;
    // True when either prefix is written. ReadName only uses charges to decide the indexes when
    // this is false.
    bool prefixed = false;
    const Element* element = nullptr;  // the first part, or ammonium when null
    const Group* group = nullptr;
};

// Tries every combination of first prefix, first name, second prefix and group name that spells
// the lowercased word exactly, and returns all of them. For "difosforpentoxide", "di" leaves
// "fosforpentoxide", "fosfor" leaves "pentoxide", and only the second prefix "pent" leaves a group
// name. That gives {2, 5, prefixed, P, oxide}.
QList<Reading> Readings(const QString& word)
{
    static const Group* const ammonium = GroupByName(QStringLiteral("ammonium"));
    const QString w = word.toLower();
    QList<Reading> readings;
    // The empty prefix comes first, so readings without a first prefix are generated before
    // prefixed ones.
    QList<Prefix> firstPrefixes = {{QString(), 1, false}};
    for (const Prefix& prefix : Prefixes()) {
        if (!prefix.onlyBeforeOxide)
            firstPrefixes << prefix;
    }
    QList<Prefix> secondPrefixes = {{QString(), 1, false}};
    secondPrefixes << Prefixes();
    for (const Prefix& p1 : firstPrefixes) {
        if (!w.startsWith(p1.text))
            continue;
        const QString afterPrefix = w.mid(p1.text.size());
        // The first part: an element or ammonium.
        QList<std::pair<const Element*, QString>> firsts;
        for (const Element& element : kElements)
            firsts.append({&element, QString::fromLatin1(element.name)});
        firsts.append({nullptr, QString::fromLatin1(ammonium->name)});
        for (const auto& [element, name] : firsts) {
            // The name must leave something after it; a bare element name is no compound.
            if (!afterPrefix.startsWith(name) || afterPrefix.size() == name.size())
                continue;
            const QString second = afterPrefix.mid(name.size());
            for (const Prefix& p2 : secondPrefixes) {
                if (!second.startsWith(p2.text))
                    continue;
                // The rest must equal a group name exactly. The table's names are lowercase,
                // matching the lowercased word.
                const Group* group = GroupByName(second.mid(p2.text.size()));
                if (!group || group->role == Role::Cation)
                    continue;
                const bool oxide = QLatin1String(group->name) == QLatin1String("oxide");
                if (p2.onlyBeforeOxide && !oxide)
                    continue;
                // Monoxide says its own index.
                if (!p2.text.isEmpty() && group->role == Role::Oxide && !oxide)
                    continue;
                readings.append({p1.index, p2.index, !p1.text.isEmpty() || !p2.text.isEmpty(), element, group});
            }
        }
    }
    // The longest group first: kaliumdichromaat is a dichromaat, not two chromaten.
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        // The sort is stable, so readings whose group names are equally long keep the order in
        // which they were generated.
        return qstrlen(a.group->name) > qstrlen(b.group->name);
    });
    return readings;
}

// Sums the count of every occurrence that oxidation::Occurrences reports, deciding whether a part
// needs brackets.
int AtomCount(const QString& formula)
{
    int atoms = 0;
    for (const oxidation::Occurrence& atom : oxidation::Occurrences(formula))
        atoms += atom.count;
    return atoms;
}

// An index of 1 or less is not written. A part of more than one atom is bracketed before its
// index: "OH" with 3 becomes "(OH)3", while "Cl" with 2 stays "Cl2".
QString Part(const QString& formula, int index)
{
    if (index <= 1)
        return formula;
    if (AtomCount(formula) > 1)
        return QLatin1Char('(') + formula + QLatin1Char(')') + QString::number(index);
    return formula + QString::number(index);
}

}  // namespace

// Both spans view the static arrays, so they stay valid for the whole run.
std::span<const Element> Elements() { return kElements; }
std::span<const Group> Groups() { return kGroups; }

// Exact, case-sensitive comparison; null for a symbol not in the table.
const Element* ElementBySymbol(const QString& symbol)
{
    for (const Element& element : kElements) {
        if (symbol == QLatin1String(element.symbol))
            return &element;
    }
    return nullptr;
}

const Group* GroupByName(const QString& name)
{
    for (const Group& group : kGroups) {
        if (name == QLatin1String(group.name))
            return &group;
    }
    return nullptr;
}

// Every group with this exact formula, in table order; empty when none matches.
QList<const Group*> GroupsByFormula(const QString& formula)
{
    QList<const Group*> found;
    for (const Group& group : kGroups) {
        if (formula == QLatin1String(group.formula))
            found << &group;
    }
    return found;
}

bool IsNonMetal(const QString& symbol)
{
    static const QStringList nonMetals = Split(kNonMetals);
    return nonMetals.contains(symbol);
}

// A symbol that oxidation::IsElementSymbol rejects, such as "NH4", is neither metal nor non-metal
// here.
bool IsMetal(const QString& symbol) { return oxidation::IsElementSymbol(symbol) && !IsNonMetal(symbol); }

QString PrefixFor(int index, bool beforeOxide)
{
    // The clamp keeps the lookup inside the prefix table: 12 reads "octo", and 0 or a negative
    // index reads "". The shortening then drops one letter, turning "tetra" into "tetr" and "octo"
    // into "oct".
    QString prefix = QString::fromLatin1(kPrefixes[std::clamp(index, 0, 8)]);
    if (beforeOxide && index >= 4)
        prefix.chop(1);
    return prefix;
}

// The electronegative list is checked first. So Cl gives +1 and Na gives -1, while P, As, Te and
// any unknown symbol fall through to nothing.
std::optional<int> HydrogenBeside(const QString& partner)
{
    static const QStringList above = Split(kAboveHydrogen);
    if (above.contains(partner))
        return 1;
    if (partner == QLatin1String("B") || partner == QLatin1String("Si") || IsMetal(partner))
        return -1;
    return std::nullopt;
}

QString HydrogenReason(const QString& partner)
{
    // An undecided partner (nullopt) is unequal to -1, so it gets the second wording.
    return HydrogenBeside(partner) == -1
               ? QString::fromUtf8("%1 is minder elektronegatief dan waterstof").arg(partner)
               : QString::fromUtf8("%1 is elektronegatiever dan waterstof").arg(partner);
}

// True for any parse, even one ReadName then rejects because no charge balances it.
bool LooksLikeName(const QString& word) { return !Readings(word).isEmpty(); }

// Returns the first reading that yields indexes, so the longest group name wins. Charges come from
// the element's positive entries, or +1 for ammonium.
std::optional<Named> ReadName(const QString& word)
{
    for (const Reading& reading : Readings(word)) {
        const QString first = reading.element ? QString::fromLatin1(reading.element->symbol) : QStringLiteral("NH4");
        QList<int> charges;
        if (reading.element) {
            for (int charge : reading.element->charges) {
                if (charge > 0)
                    charges << charge;
            }
        } else {
            charges << 1;
        }
        const int negative = -reading.group->charge;
        // Ammonium (no element) counts with the metals.
        const bool metalLike = !reading.element || IsMetal(first);
        const bool salt = metalLike && (reading.group->role == Role::AcidRest || reading.group->role == Role::Hydroxide);
        int index1 = 0;
        int index2 = 0;
        if (std::any_of(charges.begin(), charges.end(),
                        [&](int charge) { return charge * reading.index1 == negative * reading.index2; })) {
            index1 = reading.index1;
            index2 = reading.index2;
        } else if (salt && !reading.prefixed) {
            // Without prefixes the charges say how many of each, when the
            // metal has only one.
            QList<std::pair<int, int>> ratios;
            // Each charge gives the reduced ratio of first to second part. For natriumsulfaat, +1
            // against 2 gives (2,1), so the result is Na2SO4.
            for (int charge : charges) {
                const int g = std::gcd(charge, negative);
                const std::pair<int, int> ratio{negative / g, charge / g};
                if (!ratios.contains(ratio))
                    ratios << ratio;
            }
            // Several distinct ratios mean the name does not fix the formula. For ijzerchloride,
            // +2 and +3 give (1,2) and (1,3), so that reading is dropped.
            if (ratios.size() == 1)
                std::tie(index1, index2) = ratios.first();
        }
        // Zero means neither way gave indexes, so the next reading is tried.
        if (index1 == 0)
            continue;
        Named named;
        named.formula = Part(first, index1) + Part(QString::fromLatin1(reading.group->formula), index2);
        named.composition = Composition(named.formula);
        return named;
    }
    return std::nullopt;
}

// Counts per symbol are summed in a QMap, whose sorted keys make the text independent of writing
// order. A count of 1 is still written: C once and O twice give C1O2.
QString Composition(const QString& formula)
{
    QMap<QString, qint64> atoms;
    for (const oxidation::Occurrence& atom : oxidation::Occurrences(formula))
        atoms[atom.symbol] += atom.count;
    QString text;
    for (auto it = atoms.cbegin(); it != atoms.cend(); ++it)
        text += it.key() + QString::number(it.value());
    return text;
}

}  // namespace tabel::chemistry
