// Content rules of the oxidation-number tables. FORMULOT is read by three
// drills and three help windows that trust every field: the drill on one
// atom asks the numbers of columns 2 to 5, the drill on indices hides the
// digits of the formula, the answer window draws the particles and their
// sums, the help window multiplies counts by numbers. A wrong number there
// teaches wrong chemistry, and a formula the cells cannot hold or a digit
// that cannot be clicked leaves the pupil stuck. HULPOG holds the ladders of
// the index hint, one rung of examples per oxidation number.
//
// The checker recomputes what it can: the atoms of every formula times their
// oxidation numbers give its charge, every worked sum comes out, and every
// example on a ladder really has the element at that rung.
#include "rules_chemistry.h"
#include "tabel.h"

#include "core/atoomcst.h"
#include "core/oxidationnumbers.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

using oxidation::Occurrence;

// What the windows can hold.
constexpr int kMaxAtomSymbols = 4;    // columns 2 to 5
constexpr int kMaxFormulaCells = 10;  // the letter cells of the drill on one atom
constexpr int kFirstIndexDigit = 2;   // an index of 1 is never written
constexpr int kLastIndexDigit = 8;    // the drill on indices offers 1 to 8
constexpr int kLadderRungs = 12;      // +VII down to -IV
constexpr int kTopRung = 7;

// ---------------------------------------------------------------- numbers

QString RomanText(int value);

// A Roman number of any size (a worked sum can reach XIV): its value, or
// nothing when the letters are no Roman number in the usual form.
std::optional<int> RomanValue(QStringView text)
{
    static const QHash<QChar, int> kLetters = {{u'I', 1}, {u'V', 5}, {u'X', 10}, {u'L', 50}, {u'C', 100}};
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int here = kLetters.value(text[i], 0);
        if (here == 0)
            return std::nullopt;
        const int next = i + 1 < text.size() ? kLetters.value(text[i + 1], 0) : 0;
        value += here < next ? -here : here;
    }
    // Only the usual way of writing counts: XIIII or IIV is not a number.
    if (value <= 0 || value >= 100 || RomanText(value).mid(1) != text)
        return std::nullopt;
    return value;
}

// A signed oxidation number of any size: "0", "+XIV", "-II"; also without a
// sign where a sum subtracts it ("+VI - VI").
std::optional<int> SignedRoman(QStringView text, bool signRequired)
{
    if (text == u"0")
        return 0;
    int sign = 1;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        sign = text[0] == u'+' ? 1 : -1;
        text = text.mid(1);
    } else if (signRequired) {
        return std::nullopt;
    }
    const std::optional<int> value = RomanValue(text);
    if (!value)
        return std::nullopt;
    return sign * *value;
}

// A worked sum: terms of oxidation numbers, each perhaps with "n x " before
// it and in brackets, joined by "+" and "-", then "=" and the result.
struct Sum {
    bool ok = false;
    QString why;              // when it cannot be read
    int left = 0;             // the value of the terms
    QList<int> terms;         // the value of each term, with its sign
    bool hasResult = false;
    QString resultText;       // what follows "=", as written
    std::optional<int> result;
};

Sum ReadSum(const QString& text)
{
    Sum sum;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    QString terms = equals < 0 ? text : text.left(equals);
    if (equals >= 0) {
        sum.hasResult = true;
        sum.resultText = text.mid(equals + 1).trimmed();
        if (sum.resultText.contains(QLatin1Char('='))) {
            sum.why = Msg("er staat meer dan één \"=\" in.");
            return sum;
        }
        sum.result = SignedRoman(sum.resultText, false);
        if (!sum.result) {
            sum.why = Msg("na \"=\" staat geen oxidatiegetal (\"%1\").").arg(sum.resultText);
            return sum;
        }
    }
    // Tokens: blanks separate nothing that matters, brackets and operators
    // stand alone.
    QStringList tokens;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            tokens << current;
        current.clear();
    };
    for (const QChar c : terms) {
        if (c == u' ') {
            flush();
        } else if (c == u'(' || c == u')') {
            flush();
            tokens << QString(c);
        } else {
            current += c;
        }
    }
    flush();
    if (tokens.isEmpty()) {
        sum.why = Msg("er staat geen som.");
        return sum;
    }
    qsizetype i = 0;
    int total = 0;
    bool first = true;
    while (i < tokens.size()) {
        int sign = 1;
        if (!first) {
            if (tokens[i] != QLatin1String("+") && tokens[i] != QLatin1String("-")) {
                sum.why = Msg("tussen de termen hoort \"+\" of \"-\", niet \"%1\".").arg(tokens[i]);
                return sum;
            }
            sign = tokens[i] == QLatin1String("-") ? -1 : 1;
            if (++i >= tokens.size()) {
                sum.why = Msg("de som eindigt op een teken.");
                return sum;
            }
        }
        int times = 1;
        bool isNumber = false;
        const int count = tokens[i].toInt(&isNumber);
        if (isNumber && i + 1 < tokens.size() && tokens[i + 1] == QLatin1String("x")) {
            times = count;
            i += 2;
        }
        bool bracketed = false;
        if (i < tokens.size() && tokens[i] == QLatin1String("(")) {
            bracketed = true;
            ++i;
        }
        if (i >= tokens.size()) {
            sum.why = Msg("de som is niet af.");
            return sum;
        }
        const std::optional<int> value = SignedRoman(tokens[i], false);
        if (!value) {
            sum.why = Msg("\"%1\" is geen oxidatiegetal.").arg(tokens[i]);
            return sum;
        }
        ++i;
        if (bracketed) {
            if (i >= tokens.size() || tokens[i] != QLatin1String(")")) {
                sum.why = Msg("een haakje wordt niet gesloten.");
                return sum;
            }
            ++i;
        }
        total += sign * times * *value;
        sum.terms << sign * times * *value;
        first = false;
    }
    sum.left = total;
    sum.ok = true;
    return sum;
}

QString Signed(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// A number as an oxidation number of any size: "0", "+VIII", "-II".
QString RomanText(int value)
{
    static const char* const kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static const char* const kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    if (value == 0)
        return QStringLiteral("0");
    const int size = std::min(std::abs(value), 99);
    return QLatin1String(value > 0 ? "+" : "-") + QLatin1String(kTens[size / 10]) + QLatin1String(kUnits[size % 10]);
}

// ---------------------------------------------------------------- formulas

// What is wrong with how a formula is written, for the cells and the drill
// on indices; empty when nothing is.
QString FormulaFault(const QString& formula)
{
    bool open = false;
    QChar previous;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula[i];
        const bool afterOwner = previous.isLetter() || previous == u')';
        if (c >= u'A' && c <= u'Z') {
            qsizetype end = i + 1;
            while (end < formula.size() && formula[end] >= u'a' && formula[end] <= u'z')
                ++end;
            const QString symbol = formula.mid(i, end - i);
            if (!oxidation::IsElementSymbol(symbol))
                return Msg("\"%1\" is geen symbool van een element van H tot Pu.").arg(symbol);
            i = end - 1;
            previous = formula[i];
            continue;
        }
        if (c >= u'a' && c <= u'z')
            return Msg("de kleine letter \"%1\" volgt niet op een hoofdletter.").arg(c);
        if (c.isDigit()) {
            const int digit = c.digitValue();
            if (previous.isDigit())
                return Msg("een index heeft één cijfer; hier staan er twee na elkaar.");
            if (!afterOwner)
                return Msg("het cijfer %1 volgt niet op een symbool of een \")\".").arg(c);
            if (digit < kFirstIndexDigit || digit > kLastIndexDigit)
                return digit == 1 ? Msg("een index 1 wordt niet geschreven.")
                                  : Msg("het cijfer %1 kan niet gekozen worden: een index is 2 tot 8.").arg(c);
        } else if (c == u'(') {
            if (open)
                return Msg("een groep tussen haakjes staat niet in een andere.");
            open = true;
        } else if (c == u')') {
            if (!open)
                return Msg("een \")\" zonder \"(\".");
            if (previous == u'(')
                return Msg("er staat niets tussen de haakjes.");
            if (i + 1 >= formula.size() || !formula[i + 1].isDigit())
                return Msg("na de haakjes hoort de index van de groep (2 tot 8).");
            open = false;
        } else {
            return Msg("het teken \"%1\" hoort niet in een formule.").arg(c);
        }
        previous = c;
    }
    if (open)
        return Msg("een \"(\" wordt niet gesloten.");
    return QString();
}

bool ChargeWellWritten(const QString& charge)
{
    if (charge.isEmpty() || charge == QLatin1String("0") || charge == QLatin1String("+")
        || charge == QLatin1String("-"))
        return true;
    return charge.size() == 2 && charge[0] >= u'1' && charge[0] <= u'7'
        && (charge[1] == u'+' || charge[1] == u'-');
}

// ---------------------------------------------------------------- FORMULOT

class OxidationRow {
public:
    OxidationRow(const tabel::Table& table, tabel::Report& report, int row, const QSet<QString>& ladders,
                 bool laddersKnown)
        : table_(table), report_(report), row_(row), ladders_(ladders), laddersKnown_(laddersKnown)
    {
    }

    void run();

private:
    QString cell(int c) const { return table_.cell(row_, c); }
    void problem(int column, const QString& message) { report_.problem(table_.cheName, row_, column, message); }
    // "Fe,+III" as its two halves; false when there is no comma.
    bool split(int column, QString& first, QString& second) const;

    void checkAtoms();
    void checkParticles();
    void checkParticleSum(int column, const QString& particle, int firstAtom, int atoms);
    void checkTotal();
    void checkLadders();

    const tabel::Table& table_;
    tabel::Report& report_;
    int row_;
    const QSet<QString>& ladders_;
    bool laddersKnown_;

    QString formula_;
    QString charge_;
    QList<Occurrence> atoms_;
    QList<std::optional<int>> numbers_;   // the oxidation number of each atom, as far as it reads
    bool numbersKnown_ = false;           // every atom has a readable number
    QList<std::optional<int>> particleCharges_ = {std::nullopt, std::nullopt};
    QList<int> particleIndices_ = {0, 0};
};

bool OxidationRow::split(int column, QString& first, QString& second) const
{
    const QString text = cell(column);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    first = text.left(comma).trimmed();
    second = text.mid(comma + 1).trimmed();
    return true;
}

void OxidationRow::run()
{
    formula_ = cell(1);
    charge_ = cell(13);
    if (formula_.isEmpty())
        return;
    const QString fault = FormulaFault(formula_);
    if (!fault.isEmpty()) {
        problem(1, fault);
        return;
    }
    if (!ChargeWellWritten(charge_))
        problem(13, Msg("\"%1\" is geen lading: 1+ of +, 2+ tot 7+, 1- of -, 2- tot 7-, of leeg.").arg(charge_));
    const bool charged = oxidation::IsCharged(charge_);
    const int cells = kMaxFormulaCells - (charged ? 1 : 0);
    if (formula_.size() > cells)
        problem(1, charged ? Msg("de formule is %1 tekens lang; met de lading erachter zijn er %2 lettervakjes.")
                                 .arg(formula_.size()).arg(cells)
                           : Msg("de formule is %1 tekens lang; er zijn %2 lettervakjes.")
                                 .arg(formula_.size()).arg(cells));
    atoms_ = oxidation::Occurrences(formula_);
    if (atoms_.size() > kMaxAtomSymbols) {
        problem(1, Msg("de formule heeft %1 atoomsymbolen; de oefening vraagt er hoogstens %2.")
                       .arg(atoms_.size()).arg(kMaxAtomSymbols));
        return;
    }
    checkAtoms();
    checkParticles();
    checkTotal();
    checkLadders();
}

// Columns 2 to 5: the symbols of the formula in order, each with an
// oxidation number the drill's buttons can give, together giving the charge.
void OxidationRow::checkAtoms()
{
    numbersKnown_ = true;
    for (int k = 0; k < kMaxAtomSymbols; ++k) {
        const int column = 2 + k;
        if (k >= atoms_.size()) {
            numbers_ << std::nullopt;
            if (!cell(column).isEmpty())
                problem(column, Msg("de formule heeft maar %1 atoomsymbolen; deze kolom blijft leeg.")
                                    .arg(atoms_.size()));
            continue;
        }
        QString symbol, number;
        if (!split(column, symbol, number)) {
            problem(column, Msg("hier hoort het %1e atoomsymbool, een komma en zijn O.T. (b.v. %2,+I).")
                                .arg(k + 1).arg(atoms_[k].symbol));
            numbers_ << std::nullopt;
            numbersKnown_ = false;
            continue;
        }
        if (symbol != atoms_[k].symbol)
            problem(column, Msg("het %1e atoomsymbool van %2 is %3, niet \"%4\".")
                                .arg(k + 1).arg(formula_, atoms_[k].symbol, symbol));
        const std::optional<int> value = oxidation::OxidationValue(number);
        if (!value) {
            problem(column, Msg("\"%1\" is geen O.T. zoals de knoppen ze schrijven: 0, +I tot +VII of -I tot -VII.")
                                .arg(number));
            numbersKnown_ = false;
        }
        numbers_ << value;
    }
    if (!numbersKnown_)
        return;

    // One element, one number: the windows explain an element by its symbol.
    for (int a = 0; a < atoms_.size(); ++a) {
        for (int b = a + 1; b < atoms_.size(); ++b) {
            if (atoms_[a].symbol == atoms_[b].symbol && numbers_[a] != numbers_[b])
                problem(2 + b, Msg("%1 staat twee keer in de formule met een andere O.T.; de vensters kunnen "
                                   "dat niet uitleggen.").arg(atoms_[b].symbol));
        }
    }

    // A simple substance: the drills take 0 for every atom of it, whatever
    // the table says, and an ion of one element would have no right answer.
    QSet<QString> kinds;
    for (const Occurrence& atom : atoms_)
        kinds << atom.symbol;
    if (atoms_.size() == 1) {
        if (numbers_[0] != 0)
            problem(2, Msg("een enkelvoudige stof heeft O.T. 0."));
        if (oxidation::IsCharged(charge_))
            problem(13, Msg("een ion van één atoomsymbool kan niet: de oefeningen geven elk element O.T. 0."));
        return;
    }

    // Beside one other element, hydrogen's number follows electronegativity.
    if (kinds.size() == 2 && kinds.contains(QStringLiteral("H"))) {
        QString partner;
        for (const QString& kind : kinds) {
            if (kind != QLatin1String("H"))
                partner = kind;
        }
        const std::optional<int> expected = tabel::chemistry::HydrogenBeside(partner);
        for (int k = 0; k < atoms_.size(); ++k) {
            if (expected && atoms_[k].symbol == QLatin1String("H") && numbers_[k] != expected)
                problem(2 + k, Msg("H heeft hier de O.T. %1, niet %2: %3.")
                                   .arg(RomanText(*expected), RomanText(*numbers_[k]),
                                        tabel::chemistry::HydrogenReason(partner)));
        }
    }

    int sum = 0;
    QStringList terms;
    for (int k = 0; k < atoms_.size(); ++k) {
        sum += atoms_[k].count * *numbers_[k];
        terms << QStringLiteral("%1 x (%2)").arg(atoms_[k].count).arg(Signed(*numbers_[k]));
    }
    const int charge = *oxidation::OxidationValue(oxidation::ChargeSum(charge_));
    if (sum != charge)
        problem(2, Msg("de O.T. kloppen niet: %1 = %2, maar de lading vraagt %3.")
                       .arg(terms.join(QStringLiteral(" + ")), Signed(sum), Signed(charge)));
}

// Columns 8 and 9: the two particles with their indices, written one after
// the other, give the formula; columns 6 and 7 work out their charges.
void OxidationRow::checkParticles()
{
    QString texts[2], indices[2];
    bool present[2] = {false, false};
    for (int p = 0; p < 2; ++p) {
        const int column = 8 + p;
        if (cell(column).isEmpty())
            continue;
        if (!split(column, texts[p], indices[p])) {
            problem(column, Msg("hier hoort een deeltje, een komma en zijn index (b.v. (SO4),3)."));
            return;
        }
        bool ok = false;
        const int index = indices[p].toInt(&ok);
        if (!ok || index < 1 || index > kLastIndexDigit || indices[p] != QString::number(index)) {
            problem(column, Msg("\"%1\" is geen index van 1 tot %2.").arg(indices[p]).arg(kLastIndexDigit));
            return;
        }
        particleIndices_[p] = index;
        present[p] = true;
    }
    if (!present[0]) {
        problem(8, Msg("het eerste deeltje van de formule ontbreekt."));
        return;
    }
    auto written = [&](int p) {
        if (!present[p])
            return QString();
        return texts[p] + (particleIndices_[p] > 1 ? indices[p] : QString());
    };
    if (written(0) + written(1) != formula_) {
        problem(present[1] ? 9 : 8, Msg("de deeltjes met hun indices geven %1, niet de formule %2.")
                                        .arg(written(0) + written(1), formula_));
        return;
    }
    const int firstAtoms = int(oxidation::Occurrences(texts[0]).size());
    checkParticleSum(6, texts[0], 0, firstAtoms);
    if (present[1])
        checkParticleSum(7, texts[1], firstAtoms, int(oxidation::Occurrences(texts[1]).size()));
    else if (!cell(7).isEmpty())
        problem(7, Msg("een som voor een tweede deeltje dat er niet is."));
}

// The sum of a particle: right as arithmetic, and giving what the particle's
// own atoms carry.
void OxidationRow::checkParticleSum(int column, const QString& particle, int firstAtom, int atoms)
{
    const int p = column - 6;
    const Sum sum = ReadSum(cell(column));
    if (cell(column).isEmpty()) {
        problem(column, Msg("de som van het deeltje %1 ontbreekt.").arg(particle));
        return;
    }
    if (!sum.ok) {
        problem(column, Msg("de som van %1 is niet te lezen: %2").arg(particle, sum.why));
        return;
    }
    if (!sum.hasResult) {
        problem(column, Msg("de som van %1 eindigt op \"=\" en de lading van het deeltje.").arg(particle));
        return;
    }
    if (!oxidation::OxidationValue(sum.resultText)) {
        problem(column, Msg("de lading van %1 staat als O.T. geschreven (0, +I tot +VII, -I tot -VII), niet \"%2\".")
                            .arg(particle, sum.resultText));
        return;
    }
    if (sum.left != *sum.result) {
        problem(column, Msg("de som van %1 komt uit op %2, niet op %3.")
                            .arg(particle, Signed(sum.left), sum.resultText));
        return;
    }
    particleCharges_[p] = sum.result;
    if (!numbersKnown_)
        return;
    // The particle's atoms as the particle counts them, without its index.
    const QList<Occurrence> own = oxidation::Occurrences(particle);
    int carried = 0;
    for (int k = 0; k < atoms && firstAtom + k < numbers_.size(); ++k)
        carried += own[k].count * *numbers_[firstAtom + k];
    if (carried != *sum.result)
        problem(column, Msg("de atomen van %1 dragen samen %2, niet %3.")
                            .arg(particle, Signed(carried), sum.resultText));
}

// Column 10: the particles times their indices, adding up to the charge.
void OxidationRow::checkTotal()
{
    const QString text = cell(10);
    const QString expected = oxidation::ChargeSum(charge_);
    if (text.isEmpty()) {
        problem(10, Msg("de totale som ontbreekt; ze komt uit op %1.").arg(expected));
        return;
    }
    const Sum sum = ReadSum(text);
    if (!sum.ok) {
        problem(10, Msg("de totale som is niet te lezen: %1").arg(sum.why));
        return;
    }
    if (sum.hasResult && sum.left != *sum.result) {
        problem(10, Msg("de totale som komt uit op %1, niet op %2.").arg(Signed(sum.left), sum.resultText));
        return;
    }
    const QString result = sum.hasResult ? sum.resultText : text;
    if (result != expected) {
        problem(10, Msg("de totale som eindigt op de lading als O.T.: %1, niet \"%2\".").arg(expected, result));
        return;
    }
    // Worked out, the terms are the particles times their indices, in order.
    if (!sum.hasResult || !particleCharges_[0] || (particleIndices_[1] > 0 && !particleCharges_[1]))
        return;
    QList<int> expectedTerms{particleIndices_[0] * *particleCharges_[0]};
    if (particleIndices_[1] > 0)
        expectedTerms << particleIndices_[1] * *particleCharges_[1];
    if (sum.terms != expectedTerms) {
        QStringList written;
        for (int term : expectedTerms)
            written << RomanText(term);
        problem(10, Msg("de termen van de totale som zijn de deeltjes maal hun index: %1.")
                        .arg(written.join(Msg(" en "))));
    }
}

// Columns 11 and 12: the elements whose ladders the index hint shows.
void OxidationRow::checkLadders()
{
    const QString first = cell(11);
    const QString second = cell(12);
    if (first.isEmpty())
        problem(11, second.isEmpty() ? Msg("de hulp bij de indices vraagt minstens één element met een ladder.")
                                     : Msg("het tweede ladder-element staat zonder eerste."));
    for (int column : {11, 12}) {
        const QString element = cell(column);
        if (element.isEmpty())
            continue;
        bool inFormula = false;
        for (const Occurrence& atom : atoms_)
            inFormula = inFormula || atom.symbol == element;
        if (!inFormula)
            problem(column, Msg("%1 staat niet in de formule %2.").arg(element, formula_));
        else if (laddersKnown_ && !ladders_.contains(element))
            problem(column, Msg("HULPOG heeft geen ladder voor %1.").arg(element));
    }
    if (!first.isEmpty() && first == second)
        problem(12, Msg("twee keer dezelfde ladder."));
}

void CheckOxidationTable(const tabel::Table& table, tabel::Report& report)
{
    if (table.layout.columns < 13)
        return;
    // The ladders the index hint can find, read as the program reads them.
    ATOOMCST::HintRowCount = 0;
    ATOOMCST::LoadHintTable();
    QSet<QString> ladders;
    for (int r = 1; r <= ATOOMCST::HintRowCount; ++r)
        ladders << ATOOMCST::HintColumn1[r];
    const bool laddersKnown = ATOOMCST::HintRowCount > 0;
    if (!laddersKnown)
        report.problem(table.cheName, 0, 11, Msg("HULPOG ontbreekt of is leeg: de hulp bij de indices heeft geen ladders."));
    const int rows = std::min<int>(int(table.rows.size()), table.kind ? table.kind->capacity : 0);
    for (int r = 1; r <= rows; ++r)
        OxidationRow(table, report, r, ladders, laddersKnown).run();
}

// ---------------------------------------------------------------- HULPOG

// The oxidation numbers that a pupil takes as known when he works out the
// number of another element in an example.
std::optional<int> KnownNumber(const QString& symbol, bool hasOxygen)
{
    static const QHash<QString, int> kFixed = {
        {"H", 1},  {"O", -2}, {"F", -1},  {"Li", 1}, {"Na", 1}, {"K", 1},  {"Rb", 1}, {"Cs", 1},
        {"Be", 2}, {"Mg", 2}, {"Ca", 2},  {"Sr", 2}, {"Ba", 2}, {"Al", 3}, {"Zn", 2}, {"Ag", 1},
    };
    if (kFixed.contains(symbol))
        return kFixed.value(symbol);
    // Chloride, bromide and iodide: a halogen without oxygen is -I.
    if (!hasOxygen && (symbol == QLatin1String("Cl") || symbol == QLatin1String("Br") || symbol == QLatin1String("I")))
        return -1;
    return std::nullopt;
}

// Acid residues that stand for their charge as a whole.
struct Residue {
    const char* formula;
    int charge;
};
constexpr Residue kResidues[] = {
    {"SO4", -2}, {"SO3", -2}, {"NO3", -1}, {"NO2", -1}, {"PO4", -3}, {"CO3", -2}, {"ClO3", -1}, {"ClO4", -1},
};

// The oxidation number of 'element' in 'formula', worked out from the
// numbers a pupil knows; nothing when more than one number is unknown or the
// result is no whole number.
std::optional<int> WorkOut(const QString& formula, const QString& element, int charge = 0)
{
    const QList<Occurrence> atoms = oxidation::Occurrences(formula);
    bool hasOxygen = false;
    QSet<QString> kinds;
    for (const Occurrence& atom : atoms) {
        hasOxygen = hasOxygen || atom.symbol == QLatin1String("O");
        kinds << atom.symbol;
    }
    // Hydrogen beside one other element: its number follows
    // electronegativity, and settles the other's.
    std::optional<int> hydrogen;
    if (kinds.size() == 2 && kinds.contains(QStringLiteral("H"))) {
        for (const QString& kind : kinds) {
            if (kind != QLatin1String("H"))
                hydrogen = tabel::chemistry::HydrogenBeside(kind);
        }
        if (element == QLatin1String("H") && hydrogen && charge == 0)
            return hydrogen;
    }
    int known = 0;
    int unknownAtoms = 0;
    bool solvable = true;
    for (const Occurrence& atom : atoms) {
        if (atom.symbol == element) {
            unknownAtoms += atom.count;
            continue;
        }
        const std::optional<int> number =
            atom.symbol == QLatin1String("H") && hydrogen ? hydrogen : KnownNumber(atom.symbol, hasOxygen);
        if (!number) {
            solvable = false;
            break;
        }
        known += atom.count * *number;
    }
    if (solvable && unknownAtoms > 0 && (charge - known) % unknownAtoms == 0)
        return (charge - known) / unknownAtoms;
    if (solvable)
        return std::nullopt;
    // A residue the pupil knows by heart, at the end or in brackets.
    for (const Residue& residue : kResidues) {
        const QString group = QLatin1String(residue.formula);
        if (group.contains(element))
            continue;
        const QString bracketed = QLatin1Char('(') + group + QLatin1Char(')');
        const qsizetype at = formula.indexOf(bracketed);
        if (at > 0 && at + bracketed.size() < formula.size()) {
            const QString rest = formula.left(at);
            const int times = formula.mid(at + bracketed.size()).toInt();
            if (times > 0 && !rest.contains(QLatin1Char('(')))
                return WorkOut(rest, element, charge - times * residue.charge);
        }
        if (formula.endsWith(group) && formula.size() > group.size()
            && !formula.left(formula.size() - group.size()).contains(QLatin1Char('(')))
            return WorkOut(formula.left(formula.size() - group.size()), element, charge - residue.charge);
    }
    return std::nullopt;
}

// The formulas of an example line: the words that start with a capital.
QStringList ExampleFormulas(const QString& line)
{
    QStringList formulas;
    QString word;
    auto flush = [&] {
        while (!word.isEmpty() && (word.endsWith(QLatin1Char('.')) || word.endsWith(QLatin1Char(';'))
                                   || word.endsWith(QLatin1Char(':'))))
            word.chop(1);
        if (!word.isEmpty() && word[0] >= u'A' && word[0] <= u'Z')
            formulas << word;
        word.clear();
    };
    for (const QChar c : line) {
        if (c == u' ' || c == u',')
            flush();
        else
            word += c;
    }
    flush();
    return formulas;
}

void CheckHintTable(const tabel::Table& table, tabel::Report& report)
{
    const int rows = std::min<int>(int(table.rows.size()), table.kind ? table.kind->capacity : 0);
    QSet<QString> seen;
    for (int r = 1; r <= rows; ++r) {
        const QString element = table.cell(r, 1);
        if (element.isEmpty())
            continue;
        auto problem = [&](int column, const QString& message) {
            report.problem(table.cheName, r, column, message);
        };
        if (!oxidation::IsElementSymbol(element)) {
            problem(1, Msg("\"%1\" is geen symbool van een element van H tot Pu.").arg(element));
            continue;
        }
        if (seen.contains(element))
            problem(1, Msg("%1 heeft al een ladder; de hulp toont alleen de eerste.").arg(element));
        seen << element;
        for (int rung = 1; rung <= kLadderRungs && rung + 1 <= table.layout.columns; ++rung) {
            const int column = rung + 1;
            const int value = kTopRung + 1 - rung;
            for (const QString& formula : ExampleFormulas(table.cell(r, column))) {
                const QList<Occurrence> atoms = oxidation::Occurrences(formula);
                bool holdsElement = false;
                for (const Occurrence& atom : atoms)
                    holdsElement = holdsElement || atom.symbol == element;
                // Examples may have indices above 8 (P4O10): only their symbols must be elements.
                bool symbolsKnown = true;
                for (const Occurrence& atom : atoms)
                    symbolsKnown = symbolsKnown && oxidation::IsElementSymbol(atom.symbol);
                if (!symbolsKnown || atoms.isEmpty()) {
                    problem(column, Msg("%1 is geen formule van elementen van H tot Pu.").arg(formula));
                    continue;
                }
                if (!holdsElement) {
                    problem(column, Msg("in %1 zit geen %2.").arg(formula, element));
                    continue;
                }
                const std::optional<int> worked = WorkOut(formula, element);
                if (!worked)
                    problem(column, Msg("de O.T. van %1 in %2 is niet na te rekenen uit H, O, de metalen met één "
                                        "O.T., de halogeniden of een bekende zuurrest.").arg(element, formula));
                else if (*worked != value)
                    problem(column, Msg("in %1 is de O.T. van %2 %3, niet %4.")
                                        .arg(formula, element, RomanText(*worked), RomanText(value)));
            }
        }
    }
}

[[maybe_unused]] const bool registeredFormulot =
    tabel::RegisterContentCheck({QStringLiteral("FORMULOT")}, &CheckOxidationTable);
[[maybe_unused]] const bool registeredHulpog = tabel::RegisterContentCheck({QStringLiteral("HULPOG")}, &CheckHintTable);

}  // namespace
