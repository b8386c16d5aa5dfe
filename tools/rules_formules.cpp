// Content rules of the formula table. Every drill that reads FORMULES trusts
// a row blindly: the classifying drill judges by column 10 and 11, the
// naming drills compare letter by letter with columns 2 to 5, the symbol
// keyboard has to offer every token of columns 6 to 9. A row that is wrong
// chemistry, or that cannot be typed or clicked, teaches the pupil something
// false or leaves him stuck, so the checker recomputes what it can from the
// formula itself and compares.
#include "rules_chemistry.h"
#include "tabel.h"

#include "core/numeric.h"

#include <QSet>

#include <array>
#include <numeric>
#include <tuple>
#include <utility>

namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

// ---------------------------------------------------------------- chemistry

// Every key of the symbol keyboard that is an element, hydrogen to plutonium.
// A formula can only hold what the pupil can click.
constexpr const char* kKeyboardSymbols =
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm "
    "Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu";

using namespace tabel::chemistry;

const QStringList& KeyboardSymbols()
{
    static const QStringList symbols = QString::fromLatin1(kKeyboardSymbols).split(QLatin1Char(' '));
    return symbols;
}

// ---------------------------------------------------------------- formula

// One of the two groups of a formula (column 6 or 8), read as the keyboard
// splits it.
struct ParsedGroup {
    QString text;          // as written, brackets included
    QString bare;          // without the brackets
    bool bracketed = false;
    QStringList symbols;   // element symbols in order, once per appearance
    int atoms = 0;         // symbols counted with the digits after them
    QString fault;         // why the keyboard cannot build it; empty when it can
};

ParsedGroup ParseGroup(const QString& text)
{
    ParsedGroup group;
    group.text = text;
    group.bare = text;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')) && text.size() >= 2) {
        group.bracketed = true;
        group.bare = text.mid(1, text.size() - 2);
    }
    if (group.bare.contains(QLatin1Char('(')) || group.bare.contains(QLatin1Char(')'))) {
        group.fault = Msg("de haakjes moeten de hele groep omsluiten, één paar: \"(\" vooraan en \")\" achteraan.");
        return group;
    }
    // A digit counts the symbol right before it: no digit after a digit (the
    // keyboard has no two-digit numbers) nor at the start of the group.
    bool afterSymbol = false;
    for (qsizetype i = 0; i < group.bare.size(); ++i) {
        const QChar c = group.bare[i];
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            qsizetype end = i + 1;
            while (end < group.bare.size() && group.bare[end].isLower())
                ++end;
            const QString symbol = group.bare.mid(i, end - i);
            if (!KeyboardSymbols().contains(symbol)) {
                group.fault = Msg("\"%1\" is geen symbool van een element van H tot Pu.").arg(symbol);
                return group;
            }
            group.symbols << symbol;
            ++group.atoms;
            afterSymbol = true;
            i = end - 1;
        } else if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
            if (!afterSymbol) {
                group.fault = Msg("het cijfer %1 volgt niet op het symbool dat het telt.").arg(c);
                return group;
            }
            group.atoms += c.digitValue() - 1;
            afterSymbol = false;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            group.fault = Msg("het cijfer %1 staat niet op het toetsenbord (alleen 1 tot 8).").arg(c);
            return group;
        } else {
            group.fault = Msg("het teken \"%1\" staat niet op het toetsenbord.").arg(c);
            return group;
        }
    }
    return group;
}

// The index in column 7 or 9: 1 when empty, 0 when it is no index at all.
int IndexValue(const QString& text)
{
    if (text.isEmpty())
        return 1;
    if (text.size() == 1 && text[0] >= QLatin1Char('2') && text[0] <= QLatin1Char('8'))
        return text[0].digitValue();
    return 0;
}

// ---------------------------------------------------------------- keys

// The name-to-formula drill splits the formula into the keys the pupil
// clicks, one after the other: every character of a group that is not a
// small letter starts a key, a small letter joins the key before it (even
// across the two groups), and an index column is one key as a whole when
// its value is not 0. A key that the keyboard lacks, or more keys than the
// drill keeps (eleven), is a formula the pupil can never finish.
constexpr int kMaxTokens = 11;

struct Token {
    QString text;
    int column = 0;      // where it starts
    int lastColumn = 0;  // where its last character stands
};

struct Tokens {
    QList<Token> keys;
    QString orphan;  // a small letter with no key before it to join
};

Tokens SplitTokens(const std::array<QString, 4>& columns)
{
    Tokens tokens;
    for (int i = 0; i < 4; ++i) {
        const int column = 6 + i;
        const QString& text = columns[size_t(i)];
        if (column == 7 || column == 9) {
            if (numeric::NumericValue(text) != 0)
                tokens.keys.append({text, column, column});
            continue;
        }
        for (const QChar c : text) {
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                if (tokens.keys.isEmpty()) {
                    if (tokens.orphan.isEmpty())
                        tokens.orphan = c;
                    continue;
                }
                tokens.keys.last().text += c;
                tokens.keys.last().lastColumn = column;
            } else {
                tokens.keys.append({QString(c), column, column});
            }
        }
    }
    return tokens;
}

bool IsKey(const QString& token)
{
    static const QStringList signs = {Msg("1"), Msg("2"), Msg("3"), Msg("4"), Msg("5"), Msg("6"), Msg("7"),
                                      Msg("8"), Msg("("), Msg(")")};
    return KeyboardSymbols().contains(token) || signs.contains(token);
}

// Why the keyboard has no key for this token.
QString NoKey(const Token& token)
{
    const QString& text = token.text;
    if (token.column == 7 || token.column == 9)
        return Msg("\"%1\" is geen index die op het toetsenbord staat: één cijfer van 2 tot 8, of leeg voor 1.")
            .arg(text);
    const QChar first = text[0];
    if (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
        return Msg("\"%1\" is geen symbool van een element van H tot Pu: het toetsenbord heeft er geen toets voor.")
            .arg(text);
    if (!first.isDigit() && first != QLatin1Char('(') && first != QLatin1Char(')'))
        return Msg("het teken \"%1\" staat niet op het toetsenbord.").arg(first);
    if (text.size() > 1)
        return Msg("\"%1\": een kleine letter hoort direct achter de hoofdletter van een symbool; het "
                   "toetsenbord heeft geen toets \"%1\".").arg(text);
    return Msg("het cijfer %1 staat niet op het toetsenbord (alleen 1 tot 8).").arg(first);
}

// ---------------------------------------------------------------- names

// What the pupil can pick as the prefix of a group in the formula-to-name
// drill: "(mono)" or the prefix of an index 2 to 8. Before "oxide" the
// drill drops the last letter of tetra .. octo and compares what is left,
// so there only the shortened form can be picked.
bool Offered(const QString& prefix, bool beforeOxide)
{
    if (prefix.isEmpty() || prefix == QLatin1String("(mono)"))
        return true;
    for (int index = 2; index <= 8; ++index) {
        if (prefix == PrefixFor(index, beforeOxide))
            return true;
    }
    return false;
}

// The typing drill takes the name key by key and lets through only the
// character the name expects next, letters compared without regard to
// case. A character that no key gives can never be typed, and the pupil
// who started typing is stuck. A keyboard gives the blank, the printable
// characters of ASCII and the letters with accents of Latin-1; the other
// characters of Windows-1252 (typographic quotes and dashes, the hard
// blank, the soft hyphen, signs such as € or µ) look like keys on one
// keyboard and are missing on the next, or look like a key and are not
// what it gives.
bool Typeable(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x20 && u <= 0x7E)
        return true;
    return u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7;
}

// What an untypeable character is, for a teacher who cannot see it.
QString Shown(QChar c)
{
    const QString code = Msg("U+%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
    if (c.isPrint() && !c.isSpace() && c.category() != QChar::Other_Format)
        return Msg("\"%1\" (%2)").arg(c).arg(code);
    return code;
}

// What a group of the formula stands for, as far as the tables know it.
struct Identity {
    const Element* element = nullptr;   // a single atom
    QString symbol;                     // ... its symbol, even when unnamed
    QList<const Group*> groups;         // a named group with this formula
    bool single() const { return !symbol.isEmpty(); }
    bool ammonium() const { return !groups.isEmpty() && groups.first()->role == Role::Cation; }
};

Identity Identify(const ParsedGroup& group)
{
    Identity identity;
    if (group.symbols.size() == 1 && group.atoms == 1) {
        identity.symbol = group.symbols.first();
        identity.element = ElementBySymbol(identity.symbol);
    }
    identity.groups = GroupsByFormula(group.bare);
    return identity;
}

bool HasRole(const Identity& identity, Role role)
{
    for (const Group* group : identity.groups) {
        if (group->role == role)
            return true;
    }
    return false;
}

// The class pattern that the formula itself shows, or an explanation of why
// it fits none.
struct Derived {
    QString pattern;
    QString why;
    int column = 0;
};

Derived DerivePattern(const Identity& first, const Identity& second, bool hasSecond)
{
    const bool metal = first.single() && IsMetal(first.symbol);
    const bool metalLike = metal || first.ammonium();
    if (!hasSecond) {
        if (first.single())
            return {metal ? Msg("Mx") : Msg("nMx"), {}, 0};
        return {{}, Msg("een stof zonder tweede groep bestaat uit één soort atomen."), 6};
    }
    if (HasRole(second, Role::Oxide)) {
        if (first.single() && first.symbol != QLatin1String("O"))
            return {metal ? Msg("MxOy") : Msg("nMxOy"), {}, 0};
        return {{}, Msg("voor het zuurstofatoom van een oxide staat één metaal of één niet-metaal."), 6};
    }
    if (HasRole(second, Role::Hydroxide)) {
        if (metalLike)
            return {Msg("Mx(OH)y"), {}, 0};
        return {{}, Msg("voor de OH-groep van een hydroxide staat een metaal of ammonium."), 6};
    }
    if (HasRole(second, Role::AcidRest)) {
        if (first.single() && first.symbol == QLatin1String("H"))
            return {Msg("HxRy"), {}, 0};
        if (metalLike)
            return {Msg("MxRy"), {}, 0};
        return {{}, Msg("voor een zuurrest staat waterstof (zuur) of een metaal of ammonium (zout)."), 6};
    }
    return {{}, Msg("de tweede groep is geen zuurrest, oxide of hydroxide die het programma kent."), 8};
}

// ---------------------------------------------------------------- the rows

constexpr int kMaxCells = 10;
constexpr int kMaxCapitals = 7;

class RowChecker {
public:
    RowChecker(const tabel::Table& table, tabel::Report& report, int row)
        : table_(table), report_(report), row_(row)
    {
    }

    void run();

private:
    QString cell(int c) const { return table_.cell(row_, c); }
    void problem(int column, const QString& message)
    {
        report_.problem(table_.cheName, row_, column, message);
    }

    bool checkCells();
    QSet<int> checkTokens();
    bool checkOffered(int column, int index, bool beforeOxide);
    void checkNames(const Identity& first, const Identity& second, const ParsedGroup& group8, int index1,
                    int index2);
    void checkPrefix(int column, int index, bool beforeOxide);
    void checkCharges(const Identity& first, const Identity& second, int index1, int index2);

    const tabel::Table& table_;
    tabel::Report& report_;
    int row_;
    std::array<bool, 2> offered_ = {true, true};  // the prefixes of columns 2 and 4
};

// Columns 6 to 9 go one character per letter cell; the symbols of the
// formula fill at most seven slots.
bool RowChecker::checkCells()
{
    int cells = 0;
    int capitals = 0;
    bool fits = true;
    for (int c = 6; c <= 9; ++c) {
        const QString text = cell(c);
        const int before = cells;
        cells += int(text.size());
        if (before <= kMaxCells && cells > kMaxCells) {
            problem(c, Msg("de formule is %1 tekens lang; er zijn maar %2 lettervakjes.")
                           .arg(cell(6).size() + cell(7).size() + cell(8).size() + cell(9).size())
                           .arg(kMaxCells));
            fits = false;
        }
        for (const QChar ch : text) {
            if (ch.isUpper() && ++capitals == kMaxCapitals + 1) {
                problem(c, Msg("de formule heeft meer dan %1 hoofdletters; er zijn maar %1 plaatsen voor "
                               "de symbolen.").arg(kMaxCapitals));
                fits = false;
            }
        }
    }
    return fits;
}

// Returns the columns that hold a character the keyboard has no key for.
QSet<int> RowChecker::checkTokens()
{
    QSet<int> keyless;
    const Tokens tokens = SplitTokens({cell(6), cell(7), cell(8), cell(9)});
    if (!tokens.orphan.isEmpty()) {
        problem(6, Msg("de formule begint met de kleine letter \"%1\": een symbool begint met een hoofdletter.")
                       .arg(tokens.orphan));
        keyless << 6;
    }
    for (const Token& token : tokens.keys) {
        if (IsKey(token.text) || keyless.contains(token.lastColumn))
            continue;
        problem(token.lastColumn, NoKey(token));
        keyless << token.column << token.lastColumn;
    }
    if (tokens.keys.size() > kMaxTokens)
        problem(tokens.keys[kMaxTokens].column,
                Msg("de formule valt uiteen in %1 toetsen (symbolen, cijfers en haakjes); het venster houdt er "
                    "hoogstens %2 bij.").arg(tokens.keys.size()).arg(kMaxTokens));
    return keyless;
}

void RowChecker::run()
{
    const QString kind = cell(1);
    const QString pattern = cell(10);
    const QString binary = cell(11);
    static const QStringList patterns = {Msg("MxOy"), Msg("nMxOy"), Msg("HxRy"), Msg("MxRy"),
                                         Msg("Mx(OH)y"), Msg("nMx"), Msg("Mx")};
    const bool knownPattern = patterns.contains(pattern);
    const bool simplePattern = pattern == QLatin1String("nMx") || pattern == QLatin1String("Mx");

    if (kind != QLatin1String("E") && kind != QLatin1String("S"))
        problem(1, Msg("\"%1\" is geen soort stof: \"E\" (enkelvoudig) of \"S\" (samengesteld).").arg(kind));
    else if (knownPattern && (kind == QLatin1String("E")) != simplePattern)
        problem(1, (kind == QLatin1String("E")
                        ? Msg("een enkelvoudige stof (E) is een metaal (Mx) of een niet-metaal (nMx), geen %1.")
                        : Msg("een %1 bestaat uit één soort atomen: dat is een enkelvoudige stof (E)."))
                       .arg(pattern));
    if (!knownPattern)
        problem(10, Msg("\"%1\" is geen klassepatroon: MxOy, nMxOy, HxRy, MxRy, Mx(OH)y, nMx of Mx.").arg(pattern));

    // Every piece of the name can be typed, key by key.
    for (int c = 2; c <= 5; ++c) {
        const QString name = cell(c);
        for (const QChar ch : name) {
            if (!Typeable(ch)) {
                problem(c, Msg("\"%1\": het teken %2 geeft geen toets van het toetsenbord, zodat de leerling "
                               "deze naam nooit helemaal kan intikken.").arg(name, Shown(ch)));
                break;
            }
        }
    }

    const QSet<int> keyless = checkTokens();
    const int index1 = IndexValue(cell(7));
    const int index2 = IndexValue(cell(9));
    for (int c : {7, 9}) {
        if (IndexValue(cell(c)) == 0 && !keyless.contains(c))
            problem(c, Msg("\"%1\" is geen index: één cijfer van 2 tot 8, of leeg voor 1.").arg(cell(c)));
    }

    offered_ = {checkOffered(2, index1, false), checkOffered(4, index2, cell(5) == QLatin1String("oxide"))};

    const bool fits = checkCells();
    const ParsedGroup group6 = ParseGroup(cell(6));
    const ParsedGroup group8 = ParseGroup(cell(8));
    const bool hasSecond = !cell(8).isEmpty();
    bool parsed = keyless.isEmpty();
    if (cell(6).isEmpty()) {
        problem(6, Msg("de formule heeft geen eerste groep."));
        parsed = false;
    }
    for (const auto& [column, group] : {std::pair{6, &group6}, std::pair{8, &group8}}) {
        // A group without keys for all its parts has been reported as such.
        if (!group->fault.isEmpty() && !keyless.contains(column)) {
            problem(column, group->fault);
            parsed = false;
        }
    }
    if (!hasSecond && !cell(9).isEmpty())
        problem(9, Msg("een index zonder tweede groep."));

    // Brackets mark a group of atoms that comes more than once, nothing else.
    for (const auto& [column, group, index] : {std::tuple{6, &group6, index1}, std::tuple{8, &group8, index2}}) {
        if (!group->fault.isEmpty() || group->text.isEmpty())
            continue;
        const bool compound = group->atoms > 1;
        if (group->bracketed && (index < 2 || !compound))
            problem(column, index < 2 ? Msg("haakjes alleen rond een groep met een index van 2 of meer.")
                                      : Msg("haakjes alleen rond een groep van meer dan één atoom."));
        else if (!group->bracketed && compound && index >= 2)
            problem(column, Msg("een groep van meer atomen met een index komt tussen haakjes: (%1).")
                                .arg(group->bare));
    }

    if (!parsed || !fits || cell(6).isEmpty())
        return;

    const Identity first = Identify(group6);
    const Identity second = Identify(group8);
    if (!first.single() && !first.ammonium()) {
        problem(6, Msg("de eerste groep is één atoomsoort of ammonium (NH4), niet %1.").arg(group6.bare));
        return;
    }
    const Derived derived = DerivePattern(first, second, hasSecond);
    if (derived.pattern.isEmpty()) {
        problem(derived.column, derived.why);
        return;
    }
    if (knownPattern && derived.pattern != pattern)
        problem(10, Msg("de formule %1%2%3%4 is een %5, geen %6.")
                        .arg(cell(6), cell(7), cell(8), cell(9), derived.pattern, pattern));

    // Binary or ternary: the kinds of atoms, with the ammonium group as one
    // (it stands where the metal of a salt stands).
    if (derived.pattern == QLatin1String("HxRy") || derived.pattern == QLatin1String("MxRy")) {
        QSet<QString> kinds;
        if (first.ammonium())
            kinds << Msg("NH4");
        else
            kinds << first.symbol;
        for (const QString& symbol : group8.symbols)
            kinds << symbol;
        const QString expected = kinds.size() == 2 ? Msg("B") : kinds.size() == 3 ? Msg("T") : QString();
        if (expected.isEmpty())
            problem(11, Msg("%1 soorten atomen: niet binair (2) en niet ternair (3).").arg(kinds.size()));
        else if (binary != expected)
            problem(11, Msg("%1 soorten atomen: dat is \"%2\", niet \"%3\".").arg(kinds.size()).arg(expected, binary));
    } else if (!binary.isEmpty()) {
        problem(11, Msg("\"B\" of \"T\" alleen bij een zuur of een zout; deze kolom blijft leeg."));
    }

    checkNames(first, second, group8, index1, index2);
    if (derived.pattern != QLatin1String("nMx") && derived.pattern != QLatin1String("Mx"))
        checkCharges(first, second, index1, index2);
}

void RowChecker::checkNames(const Identity& first, const Identity& second, const ParsedGroup& group8, int index1,
                            int index2)
{
    const QString name1 = cell(3);
    const QString name2 = cell(5);
    if (first.ammonium()) {
        if (name1 != QLatin1String("ammonium"))
            problem(3, Msg("de NH4-groep heet ammonium, niet \"%1\".").arg(name1));
    } else if (!first.element) {
        problem(6, Msg("het programma kent geen naam voor %1.").arg(first.symbol));
    } else if (name1 != QLatin1String(first.element->name)) {
        problem(3, Msg("%1 heet %2, niet \"%3\".").arg(first.symbol, QLatin1String(first.element->name), name1));
    }

    const Group* named = GroupByName(name2);
    const bool namedRight = named && group8.bare == QLatin1String(named->formula);
    if (group8.text.isEmpty()) {
        if (!name2.isEmpty())
            problem(5, Msg("een naam voor een tweede groep die er niet is."));
    } else if (!namedRight) {
        QStringList names;
        for (const Group* group : second.groups)
            names << QLatin1String(group->name);
        problem(5, Msg("%1 heet %2, niet \"%3\".").arg(group8.bare, names.join(Msg(" of ")), name2));
    }
    // Monoxide names its one oxygen atom itself.
    if (namedRight && name2 == QLatin1String("monoxide") && index2 > 1)
        problem(5, Msg("monoxide staat voor één O-atoom; bij index %1 heet het %2oxide.")
                       .arg(index2)
                       .arg(PrefixFor(index2, true)));

    checkPrefix(2, index1, false);
    checkPrefix(4, index2, name2 == QLatin1String("oxide"));
}

// The prefix in column 2 or 4 is one the pupil can pick. Returns false
// when it is not.
bool RowChecker::checkOffered(int column, int index, bool beforeOxide)
{
    const QString written = cell(column);
    if (!Offered(written, beforeOxide)) {
        QString message = Msg("\"%1\" staat niet in de lijst van voorvoegsels die de leerling kan aanklikken: "
                              "(mono), di, tri, tetra, penta, hexa, hepta, octo").arg(written);
        if (beforeOxide)
            message += Msg(", voor \"oxide\" met tetr, pent, hex, hept en oct in plaats van tetra .. octo");
        if (index == 1)
            message += Msg("; index 1 krijgt geen voorvoegsel");
        else if (index != 0)
            message += Msg("; index %1 vraagt \"%2\"").arg(index).arg(PrefixFor(index, beforeOxide));
        problem(column, message + QLatin1Char('.'));
        return false;
    }
    return true;
}

// The prefix in column 2 or 4 belongs to the index in column 7 or 9.
void RowChecker::checkPrefix(int column, int index, bool beforeOxide)
{
    const QString written = cell(column);
    const QString expected = PrefixFor(index, beforeOxide);
    if (index == 0 || written == expected || !offered_[column == 2 ? 0 : 1])
        return;
    const QString found = written.isEmpty() ? Msg("de kolom is leeg") : Msg("hier staat \"%1\"").arg(written);
    if (index == 1)
        problem(column, Msg("index 1 krijgt geen voorvoegsel (mono wordt nooit geschreven); %1.").arg(found));
    else if (beforeOxide && index >= 4)
        problem(column, Msg("index %1 wordt voor \"oxide\" \"%2\", zonder de laatste klinker; %3.")
                            .arg(index).arg(expected, found));
    else
        problem(column, Msg("index %1 vraagt het voorvoegsel \"%2\"; %3.").arg(index).arg(expected, found));
}

// The positive charges of the first group times its index cancel the
// negative charge of the second group times its index, for one of the
// charges the first group can take.
void RowChecker::checkCharges(const Identity& first, const Identity& second, int index1, int index2)
{
    if (index1 == 0 || index2 == 0)
        return;
    QList<int> charges;
    if (first.ammonium()) {
        charges << first.groups.first()->charge;
    } else if (first.element) {
        for (int charge : first.element->charges) {
            if (charge != 0)
                charges << charge;
        }
    }
    if (charges.isEmpty()) {
        problem(6, Msg("het programma kent geen positieve lading of oxidatietrap voor %1.").arg(first.symbol));
        return;
    }
    const Group* anion = GroupByName(cell(5));
    if (!anion || !second.groups.contains(anion))
        anion = second.groups.value(0);
    if (!anion)
        return;
    const int negative = -anion->charge;
    QStringList tried;
    int column = 7;
    for (int charge : charges) {
        if (charge * index1 == negative * index2)
            return;
        const int g = std::gcd(charge, negative);
        if (negative / g == index1)
            column = 9;
        tried << Msg("+%1").arg(charge);
    }
    problem(column, Msg("de ladingen zijn niet in evenwicht: %1 (%2) x %3 en %4 (%5-) x %6.")
                        .arg(cell(6), tried.join(Msg(" of ")))
                        .arg(index1)
                        .arg(cell(8))
                        .arg(negative)
                        .arg(index2));
}

void CheckFormulaTable(const tabel::Table& table, tabel::Report& report)
{
    // Too few columns is reported with the layout; reading the rows of such
    // a table would only repeat that finding on every row.
    if (table.layout.columns < 12)
        return;
    const int rows = std::min<int>(int(table.rows.size()), table.kind ? table.kind->capacity : 0);
    for (int r = 1; r <= rows; ++r) {
        bool empty = true;
        for (int c = 1; c <= table.layout.columns && empty; ++c)
            empty = table.cell(r, c).isEmpty();
        if (!empty)
            RowChecker(table, report, r).run();
    }
}

static const bool registered = tabel::RegisterContentCheck({QStringLiteral("FORMULES")}, &CheckFormulaTable);

}  // namespace
