// Content rules of the reaction table. Both reaction drills trust every
// field of REACTIES: the kind drill judges the pupil's scheme by the kind,
// the writing drill lets the pupil build the end products by clicking the
// parts of the starting substances in the order of the scheme, asks every
// index from a list of 0 to 8 and every coefficient from a list of 0 to 19,
// and builds its hint on the indices from the oxidation-number notes. A
// reaction that breaks one of these leaves the pupil locked in a reaction he
// cannot finish; a reaction that does not balance, or a note that does not
// add up, teaches wrong chemistry.
//
// The checker recomputes what it can: the atoms on both sides of the arrow,
// every note's worked sum, the oxidation numbers of every substance adding
// up to zero, and the shape that the kind's scheme asks for.
#include "rules_chemistry.h"
#include "tabel.h"

#include "core/atoomcst.h"
#include "core/oxidationnumbers.h"

#include <QHash>
#include <QMap>

#include <numeric>
#include <optional>

namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

namespace chemistry = tabel::chemistry;
using oxidation::Occurrence;

constexpr int kMaxIndex = 8;          // the index list offers 0 to 8
constexpr int kMaxCoefficient = 19;   // the coefficient list offers 0 to 19
constexpr int kMaxExplanation = 399;  // eight lines of 50 characters, and one less
constexpr int kKinds = 9;
constexpr int kMaxAtomCount = 99;     // of one element in a worked sum

// The elements whose simple substance is a molecule of two atoms.
constexpr const char* kDiatomic = "H N O F Cl Br I";

bool InList(const char* list, const QString& symbol)
{
    static QHash<const char*, QStringList> split;
    if (!split.contains(list))
        split.insert(list, QString::fromLatin1(list).split(QLatin1Char(' ')));
    return split.value(list).contains(symbol);
}

using chemistry::IsMetal;
// A non-metal that can stand as "nM" in a scheme: hydrogen and oxygen have
// schemes of their own.
bool IsSchemeNonMetal(const QString& symbol)
{
    return chemistry::IsNonMetal(symbol) && symbol != QLatin1String("H") && symbol != QLatin1String("O");
}

// The oxidation numbers every pupil knows for an element in a compound.
// Hydrogen is +I except beside an element less electronegative than itself;
// in a compound of hydrogen and one other element 'partner' names that
// element, and the number follows from it (nothing when either is taught).
std::optional<int> KnownNumber(const QString& symbol, const QString& partner)
{
    static const QHash<QString, int> kKnown = {
        {"H", 1},  {"O", -2}, {"F", -1},  {"Li", 1}, {"Na", 1}, {"K", 1},  {"Rb", 1}, {"Cs", 1},
        {"Be", 2}, {"Mg", 2}, {"Ca", 2},  {"Sr", 2}, {"Ba", 2}, {"Zn", 2}, {"Al", 3}, {"Ag", 1},
    };
    if (symbol == QLatin1String("H") && !partner.isEmpty())
        return chemistry::HydrogenBeside(partner);
    if (kKnown.contains(symbol))
        return kKnown.value(symbol);
    return std::nullopt;
}

QString Signed(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

// ---------------------------------------------------------------- notes

// A note as the hint reads it: a plain oxidation number ("+I"), or a worked
// sum of the atoms of a group, "(+VI) + (-II)x4 = -II", whose result is the
// oxidation number of the whole part.
struct Note {
    bool ok = false;
    QString why;
    bool worked = false;
    struct Term {
        int value = 0;
        int times = 1;
    };
    QList<Term> terms;
    int left = 0;     // the terms added up
    int result = 0;   // the number of the part
};

Note ReadNote(const QString& text)
{
    Note note;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) {
        const std::optional<int> value = oxidation::OxidationValue(text);
        if (!value) {
            note.why = Msg("\"%1\" is geen O.T.: 0, +I tot +VII, -I tot -VII, of een som zoals "
                           "(+VI) + (-II)x4 = -II.").arg(text);
            return note;
        }
        note.result = *value;
        note.ok = true;
        return note;
    }
    note.worked = true;
    const QString resultText = text.mid(equals + 1).trimmed();
    const std::optional<int> result = oxidation::OxidationValue(resultText);
    if (!result) {
        note.why = Msg("na \"=\" hoort de O.T. van het deel (0, +I tot +VII, -I tot -VII), niet \"%1\".")
                       .arg(resultText);
        return note;
    }
    note.result = *result;
    QString sum = text.left(equals);
    sum.remove(QLatin1Char(' '));
    qsizetype i = 0;
    while (true) {
        if (i >= sum.size() || sum[i] != u'(') {
            note.why = Msg("elke term van de som staat tussen haakjes, b.v. (-II)x4.");
            return note;
        }
        const qsizetype close = sum.indexOf(QLatin1Char(')'), i);
        if (close < 0) {
            note.why = Msg("een haakje wordt niet gesloten.");
            return note;
        }
        const QString number = sum.mid(i + 1, close - i - 1);
        const std::optional<int> value = oxidation::OxidationValue(number);
        if (!value) {
            note.why = Msg("\"%1\" is geen O.T.").arg(number);
            return note;
        }
        Note::Term term{*value, 1};
        i = close + 1;
        if (i < sum.size() && sum[i] == u'x') {
            qsizetype end = ++i;
            while (end < sum.size() && sum[end].isDigit())
                ++end;
            bool ok = false;
            term.times = sum.mid(i, end - i).toInt(&ok);
            if (!ok || term.times < 2 || term.times > kMaxAtomCount) {
                note.why = Msg("na \"x\" hoort het aantal atomen (2 tot %1).").arg(kMaxAtomCount);
                return note;
            }
            i = end;
        }
        note.terms << term;
        note.left += term.value * term.times;
        if (i >= sum.size())
            break;
        if (sum[i] != u'+') {
            note.why = Msg("de termen van de som worden opgeteld met \"+\".");
            return note;
        }
        ++i;
    }
    note.ok = true;
    return note;
}

// ---------------------------------------------------------------- rows

struct Part {
    bool present = false;
    QString symbol;     // as written: Na, (SO4)
    QString atoms;      // without brackets: Na, SO4
    int index = 1;
    bool indexKnown = true;
    std::optional<int> number;   // the oxidation number of the part
    Note note;
    QList<Occurrence> occurrences;
    bool known = false;          // a symbol of elements
};

class ReactionRow {
public:
    ReactionRow(const tabel::Table& table, tabel::Report& report, int row)
        : table_(table), report_(report), row_(row)
    {
    }
    void run();

private:
    static int PartColumn(int p) { return 3 * ((p - 1) / 2) + 2 + (p - 1) % 2; }
    static int CoefficientColumn(int s) { return 3 * (s - 1) + 1; }
    static QString SubstanceName(int s)
    {
        static const char* const names[] = {"", "het eerste beginproduct", "het tweede beginproduct",
                                            "het eerste eindproduct", "het tweede eindproduct"};
        return Msg(names[s]);
    }
    QString cell(int c) const { return table_.cell(row_, c); }
    void problem(int column, const QString& message) { report_.problem(table_.cheName, row_, column, message); }
    bool substancePresent(int s) const { return parts_[2 * s - 1].present || parts_[2 * s].present; }
    int partCount(int s) const { return int(parts_[2 * s - 1].present) + int(parts_[2 * s].present); }
    QString formula(int s) const;

    void readParts();
    void readCoefficients();
    void readKind();
    void checkNeutral();
    void checkSimpleSubstances();
    void checkBalance();
    void checkShape();

    const tabel::Table& table_;
    tabel::Report& report_;
    int row_;
    Part parts_[ATOOMCST::kReactionParts + 1];
    int coefficients_[ATOOMCST::kReactionSubstances + 1] = {0, 1, 1, 1, 1};
    bool coefficientsKnown_ = true;
    bool partsKnown_ = true;
    int kind_ = 0;
};

QString ReactionRow::formula(int s) const
{
    QString text;
    for (int p = 2 * s - 1; p <= 2 * s; ++p) {
        if (parts_[p].present)
            text += parts_[p].symbol + (parts_[p].index > 1 ? QString::number(parts_[p].index) : QString());
    }
    return text;
}

void ReactionRow::run()
{
    readParts();
    readCoefficients();
    readKind();
    if (cell(PartColumn(5)).isEmpty()) {
        problem(PartColumn(5), Msg("de eindproducten ontbreken: de leerling kan de reactie niet afmaken."));
        return;
    }
    if (!partsKnown_)
        return;
    checkNeutral();
    checkSimpleSubstances();
    if (coefficientsKnown_)
        checkBalance();
    if (kind_ >= 1 && kind_ <= kKinds)
        checkShape();
}

void ReactionRow::readParts()
{
    for (int p = 1; p <= ATOOMCST::kReactionParts; ++p) {
        Part& part = parts_[p];
        const int column = PartColumn(p);
        const QString text = cell(column);
        if (text.isEmpty())
            continue;
        const qsizetype first = text.indexOf(QLatin1Char(','));
        const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
        if (second < 0) {
            problem(column, Msg("hier horen het symbool, de index en de O.T.-notitie, gescheiden door twee "
                                "komma's (b.v. Na,2,+I of (SO4),,(+VI) + (-II)x4 = -II)."));
            partsKnown_ = false;
            continue;
        }
        part.present = true;
        part.symbol = text.left(first).trimmed();
        const QString index = text.mid(first + 1, second - first - 1).trimmed();
        const QString noteText = text.mid(second + 1).trimmed();

        // The symbol: one element, or a group of elements in brackets.
        part.atoms = part.symbol;
        const bool bracketed = part.symbol.startsWith(QLatin1Char('(')) && part.symbol.endsWith(QLatin1Char(')'));
        if (bracketed)
            part.atoms = part.symbol.mid(1, part.symbol.size() - 2);
        part.occurrences = oxidation::Occurrences(part.atoms);
        int atoms = 0;
        bool elements = !part.atoms.isEmpty();
        QString rebuilt;
        for (const Occurrence& atom : part.occurrences) {
            elements = elements && oxidation::IsElementSymbol(atom.symbol) && !atom.bracketed;
            atoms += atom.count;
            rebuilt += atom.symbol + (atom.count > 1 ? QString::number(atom.count) : QString());
        }
        if (!elements || rebuilt != part.atoms || (bracketed ? atoms < 2 : atoms != 1)) {
            problem(column, bracketed ? Msg("\"%1\" is geen groep van elementen tussen haakjes.").arg(part.symbol)
                                      : Msg("\"%1\" is geen symbool van een element; een atoomgroep staat tussen "
                                            "haakjes, b.v. (SO4).").arg(part.symbol));
            partsKnown_ = false;
            continue;
        }
        part.known = true;

        if (!index.isEmpty()) {
            bool ok = false;
            part.index = index.toInt(&ok);
            if (!ok || index != QString::number(part.index) || part.index < 1 || part.index > kMaxIndex) {
                problem(column, Msg("de index \"%1\" kan niet gekozen worden: een index is leeg (1) of 1 tot %2.")
                                    .arg(index).arg(kMaxIndex));
                part.indexKnown = false;
                partsKnown_ = false;
            }
        }

        if (noteText.isEmpty()) {
            problem(column, Msg("de O.T.-notitie van %1 ontbreekt; de hint bij de indexen heeft ze nodig.")
                                .arg(part.symbol));
            partsKnown_ = false;
            continue;
        }
        const Note note = ReadNote(noteText);
        if (!note.ok) {
            problem(column, Msg("de O.T.-notitie van %1 is niet te lezen: %2").arg(part.symbol, note.why));
            partsKnown_ = false;
            continue;
        }
        if (note.worked && note.left != note.result) {
            problem(column, Msg("de som van %1 komt uit op %2, niet op %3.")
                                .arg(part.symbol, Signed(note.left), Signed(note.result)));
            partsKnown_ = false;
            continue;
        }
        if (bracketed && !note.worked) {
            problem(column, Msg("een atoomgroep krijgt een uitgewerkte som, b.v. (+VI) + (-II)x4 = -II."));
            partsKnown_ = false;
            continue;
        }
        if (note.worked) {
            bool matches = note.terms.size() == part.occurrences.size();
            for (qsizetype k = 0; matches && k < note.terms.size(); ++k)
                matches = note.terms[k].times == part.occurrences[k].count;
            if (!matches) {
                QStringList atomsWritten;
                for (const Occurrence& atom : part.occurrences)
                    atomsWritten << QStringLiteral("%1 x %2").arg(atom.count).arg(atom.symbol);
                problem(column, Msg("de som van %1 telt de atomen van de groep niet: één term per element, in "
                                    "volgorde (%2).").arg(part.symbol, atomsWritten.join(QStringLiteral(", "))));
                partsKnown_ = false;
                continue;
            }
        }
        part.number = note.result;
        part.note = note;
    }
    // Two parts of a substance: the second never stands alone.
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        if (!parts_[2 * s - 1].present && parts_[2 * s].present) {
            problem(PartColumn(2 * s), Msg("%1 heeft een tweede deel zonder eerste.").arg(SubstanceName(s)));
            partsKnown_ = false;
        }
    }
}

void ReactionRow::readCoefficients()
{
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        const int column = CoefficientColumn(s);
        const QString text = cell(column);
        if (text.isEmpty())
            continue;
        if (!substancePresent(s)) {
            problem(column, Msg("een coëfficiënt voor een stof die er niet is."));
            continue;
        }
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || text != QString::number(value) || value < 1 || value > kMaxCoefficient) {
            problem(column, Msg("de coëfficiënt \"%1\" kan niet gekozen worden: een coëfficiënt is leeg (1) of 1 "
                                "tot %2.").arg(text).arg(kMaxCoefficient));
            coefficientsKnown_ = false;
            continue;
        }
        coefficients_[s] = value;
    }
}

void ReactionRow::readKind()
{
    const QString text = cell(13);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString kind = (comma < 0 ? text : text.left(comma)).trimmed();
    bool ok = false;
    kind_ = kind.toInt(&ok);
    if (!ok || kind != QString::number(kind_) || kind_ < 1 || kind_ > kKinds) {
        problem(13, Msg("\"%1\" is geen reactiesoort: de kolom begint met 1 tot %2 en een komma.")
                        .arg(kind).arg(kKinds));
        kind_ = 0;
    }
    if (comma < 0) {
        problem(13, Msg("na de reactiesoort horen een komma en de uitleg."));
        return;
    }
    const QString explanation = text.mid(comma + 1).trimmed();
    if (explanation.isEmpty())
        problem(13, Msg("de uitleg ontbreekt: een fout antwoord toont ze."));
    else if (explanation.size() > kMaxExplanation)
        problem(13, Msg("de uitleg is %1 tekens lang; het programma toont hoogstens %2 tekens en laat een "
                        "langere weg.").arg(explanation.size()).arg(kMaxExplanation));
}

// The oxidation numbers of the parts of every substance, times their
// indices, add up to zero.
void ReactionRow::checkNeutral()
{
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        if (!substancePresent(s))
            continue;
        int sum = 0;
        QStringList terms;
        for (int p = 2 * s - 1; p <= 2 * s; ++p) {
            if (!parts_[p].present)
                continue;
            sum += *parts_[p].number * parts_[p].index;
            terms << QStringLiteral("(%1) x %2").arg(Signed(*parts_[p].number)).arg(parts_[p].index);
        }
        if (sum != 0)
            problem(PartColumn(2 * s - 1), Msg("de O.T. van %1 (%2) tellen niet op tot nul: %3 = %4.")
                                               .arg(SubstanceName(s), formula(s), terms.join(QStringLiteral(" + ")),
                                                    Signed(sum)));
        if (partCount(s) < 2)
            continue;
        // In a compound the numbers every pupil knows must hold.
        QStringList elements;
        for (int p = 2 * s - 1; p <= 2 * s; ++p) {
            for (const Occurrence& atom : parts_[p].occurrences) {
                if (!elements.contains(atom.symbol))
                    elements << atom.symbol;
            }
        }
        // The other element of a compound of hydrogen and one more.
        QString partner;
        if (elements.size() == 2 && elements.contains(QStringLiteral("H")))
            partner = elements[elements[0] == QLatin1String("H") ? 1 : 0];
        for (int p = 2 * s - 1; p <= 2 * s; ++p) {
            const Part& part = parts_[p];
            if (!part.present)
                continue;
            for (qsizetype k = 0; k < part.occurrences.size(); ++k) {
                const QString& symbol = part.occurrences[k].symbol;
                const int number = part.note.worked ? part.note.terms.value(k).value : *part.number;
                const std::optional<int> known = KnownNumber(symbol, partner);
                if (!known || *known == number)
                    continue;
                QString message = Msg("%1 heeft in %2 de O.T. %3, niet %4").arg(symbol, formula(s), Signed(*known),
                                                                                 Signed(number));
                if (symbol == QLatin1String("H") && !partner.isEmpty())
                    message += Msg(": ") + chemistry::HydrogenReason(partner);
                problem(PartColumn(p), message + QLatin1Char('.'));
            }
        }
    }
}

// A simple substance as it is written: the diatomic gases as H2, O2, N2, F2,
// Cl2, Br2, I2; every other element as one atom.
void ReactionRow::checkSimpleSubstances()
{
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        const Part& part = parts_[2 * s - 1];
        if (partCount(s) != 1 || part.occurrences.size() != 1 || part.symbol.startsWith(QLatin1Char('(')))
            continue;
        const bool diatomic = InList(kDiatomic, part.symbol);
        if (diatomic && part.index != 2)
            problem(PartColumn(2 * s - 1), Msg("het element %1 bestaat als molecule van twee atomen: %1 met index 2.")
                                               .arg(part.symbol));
        else if (!diatomic && part.index != 1)
            problem(PartColumn(2 * s - 1), Msg("het element %1 wordt als één atoom geschreven, zonder index.")
                                               .arg(part.symbol));
    }
}

// Every element has as many atoms before the arrow as after it, with the
// smallest whole coefficients.
void ReactionRow::checkBalance()
{
    // Wide enough for any table: a column holds at most 32765 characters.
    QMap<QString, qint64> left, right;
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        QMap<QString, qint64>& side = s <= 2 ? left : right;
        for (int p = 2 * s - 1; p <= 2 * s; ++p) {
            if (!parts_[p].present)
                continue;
            for (const Occurrence& atom : parts_[p].occurrences)
                side[atom.symbol] += qint64(coefficients_[s]) * parts_[p].index * atom.count;
        }
    }
    QStringList unequal;
    QMap<QString, qint64> all = left;
    for (auto it = right.cbegin(); it != right.cend(); ++it)
        all.insert(it.key(), 0);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const qint64 before = left.value(it.key());
        const qint64 after = right.value(it.key());
        if (before != after)
            unequal << Msg("%1: %2 voor de pijl, %3 erna").arg(it.key()).arg(before).arg(after);
    }
    if (!unequal.isEmpty()) {
        problem(CoefficientColumn(1), Msg("de reactie is niet in evenwicht; %1.").arg(unequal.join(QStringLiteral("; "))));
        return;
    }
    int divisor = 0;
    for (int s = 1; s <= ATOOMCST::kReactionSubstances; ++s) {
        if (substancePresent(s))
            divisor = std::gcd(divisor, coefficients_[s]);
    }
    if (divisor > 1)
        problem(CoefficientColumn(1), Msg("de coëfficiënten zijn niet de kleinste: ze zijn alle deelbaar door %1.")
                                          .arg(divisor));
}

// The reaction has the shape of its kind's scheme, so that the pupil can
// build the end products by clicking the parts of the starting substances.
void ReactionRow::checkShape()
{
    static const char* const kSchemes[] = {
        "", "M + nM ---> MR", "H2 + nM ---> HR", "H2 + nM ---> nMH", "M + O2 ---> MO", "nM + O2 ---> nMO",
        "nMO + H2O ---> HR", "MO + H2O ---> MOH", "HR + M ---> MR + H2", "HR + MOH ---> MR + H2O",
    };
    auto sym = [&](int p) { return parts_[p].present ? parts_[p].symbol : QString(); };
    auto atoms = [&](int p) { return parts_[p].present ? parts_[p].atoms : QString(); };
    auto one = [&](int s) { return partCount(s) == 1; };
    auto two = [&](int s) { return partCount(s) == 2; };
    const QString H = QStringLiteral("H");
    const QString O = QStringLiteral("O");
    const QString OH = QStringLiteral("OH");
    auto isH2 = [&](int s) { return one(s) && sym(2 * s - 1) == H; };
    auto isO2 = [&](int s) { return one(s) && sym(2 * s - 1) == O; };
    auto isWater = [&](int s) { return two(s) && sym(2 * s - 1) == H && sym(2 * s) == O; };
    // An acid rest: a non-metal, or a group that is not the hydroxide group.
    auto isRest = [&](int p) {
        return parts_[p].present
            && (parts_[p].occurrences.size() > 1 ? atoms(p) != OH : IsSchemeNonMetal(sym(p)));
    };
    auto isAcid = [&](int s) { return two(s) && sym(2 * s - 1) == H && isRest(2 * s); };

    QString fault;
    auto need = [&](bool condition, const char* what) {
        if (!condition && fault.isEmpty())
            fault = Msg(what);
    };
    switch (kind_) {
    case 1:
        need(one(1) && IsMetal(sym(1)), "het eerste beginproduct is een metaal (M)");
        need(one(2) && IsSchemeNonMetal(sym(3)), "het tweede beginproduct is een niet-metaal (nM)");
        need(two(3) && sym(5) == sym(1) && sym(6) == sym(3), "het eindproduct is het zout MR van dat metaal en dat niet-metaal");
        break;
    case 2:
    case 3:
        need(isH2(1), "het eerste beginproduct is diwaterstof (H2)");
        need(one(2) && IsSchemeNonMetal(sym(3)), "het tweede beginproduct is een niet-metaal (nM)");
        if (kind_ == 2)
            need(two(3) && sym(5) == H && sym(6) == sym(3), "het eindproduct is het zuur HR: eerst H, dan het niet-metaal");
        else
            need(two(3) && sym(5) == sym(3) && sym(6) == H, "het eindproduct is nMH: eerst het niet-metaal, dan H");
        break;
    case 4:
    case 5:
        if (kind_ == 4)
            need(one(1) && IsMetal(sym(1)), "het eerste beginproduct is een metaal (M)");
        else
            need(one(1) && IsSchemeNonMetal(sym(1)), "het eerste beginproduct is een niet-metaal (nM)");
        need(isO2(2), "het tweede beginproduct is dizuurstof (O2)");
        need(two(3) && sym(5) == sym(1) && sym(6) == O, "het eindproduct is het oxide van dat element");
        break;
    case 6:
        need(two(1) && IsSchemeNonMetal(sym(1)) && sym(2) == O, "het eerste beginproduct is een niet-metaaloxide (nMO)");
        need(isWater(2), "het tweede beginproduct is water (H2O)");
        need(two(3) && sym(5) == H && parts_[6].occurrences.size() == 2
                 && parts_[6].occurrences[0].symbol == sym(1) && parts_[6].occurrences[1].symbol == O,
             "het eindproduct is het zuur HR, met de zuurrest van dat niet-metaal en O");
        break;
    case 7:
        need(two(1) && IsMetal(sym(1)) && sym(2) == O, "het eerste beginproduct is een metaaloxide (MO)");
        need(isWater(2), "het tweede beginproduct is water (H2O)");
        need(two(3) && sym(5) == sym(1) && atoms(6) == OH, "het eindproduct is het hydroxide van dat metaal (MOH)");
        break;
    case 8:
        need(isAcid(1), "het eerste beginproduct is een zuur (HR)");
        need(one(2) && IsMetal(sym(3)), "het tweede beginproduct is een metaal (M)");
        need(two(3) && sym(5) == sym(3) && sym(6) == sym(2), "het eerste eindproduct is het zout MR van dat metaal en die zuurrest");
        need(isH2(4), "het tweede eindproduct is diwaterstof (H2)");
        break;
    case 9:
        need(isAcid(1), "het eerste beginproduct is een zuur (HR)");
        need(two(2) && IsMetal(sym(3)) && atoms(4) == OH, "het tweede beginproduct is een hydroxide (MOH)");
        need(two(3) && sym(5) == sym(3) && sym(6) == sym(2), "het eerste eindproduct is het zout MR van dat metaal en die zuurrest");
        need(isWater(4), "het tweede eindproduct is water (H2O)");
        break;
    }
    if (kind_ < 8 && substancePresent(4) && fault.isEmpty())
        fault = Msg("deze soort heeft één eindproduct");
    if (!fault.isEmpty())
        problem(13, Msg("de reactie past niet bij soort %1 (%2): %3.").arg(kind_).arg(Msg(kSchemes[kind_]), fault));
}

void CheckReactionTable(const tabel::Table& table, tabel::Report& report)
{
    const int rows = std::min<int>(int(table.rows.size()), table.kind ? table.kind->capacity : 0);
    for (int r = 1; r <= rows; ++r) {
        // Rows the program does not count are not shown either.
        const QString first = table.cell(r, 2);
        const qsizetype comma = first.indexOf(QLatin1Char(','));
        if (comma <= 0 || first.left(comma).trimmed().isEmpty())
            continue;
        ReactionRow(table, report, r).run();
    }
}

[[maybe_unused]] const bool registered =
    tabel::RegisterContentCheck({QStringLiteral("REACTIES")}, &CheckReactionTable);

}  // namespace
