// One substance, one name. The naming drills teach one name for every
// formula, and every other window that names a compound must use that same
// name: a pupil who learns koolstofmonoxide in one window and reads
// koolstofoxide in the next is left to wonder which is right, and a pupil
// who types the one he read may be told it is wrong.
//
// The rule reads every text that tells the pupil something as true: the
// names of the formula table, the explanations, the examples of the
// ladders, the statements that are true and the replies, the questions and
// the right choices. A wrong choice or a false statement is wrong on
// purpose, and is left alone. In those texts it finds the systematic names
// of compounds (trivial names such as lachgas or zwavelzuur are not read),
// with the formula written beside them (CO2 = koolstofdioxide, H2S
// (diwaterstofsulfide), CaO heet calciumoxide) or else the formula the name
// itself stands for. Two names for one formula are reported where they
// differ from the formula table's, or, for a formula it does not hold, from
// the name the tables use most.
#include "rules_chemistry.h"
#include "tabel.h"

#include "core/oxidationnumbers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

namespace chemistry = tabel::chemistry;

QString Msg(const char* text) { return QString::fromUtf8(text); }

struct Mention {
    QString formula;  // as written beside the name, or as the name gives it
    QString name;     // as written
    const tabel::Table* table = nullptr;
    int row = 0;
    int column = 0;
};

using Mentions = QHash<QString, QList<Mention>>;  // by composition

bool FormulaCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'(' || c == u')';
}

// A word of the text that is the formula of a compound: element symbols (two
// kinds at least), digits and brackets, nothing else.
bool IsCompoundFormula(const QString& word)
{
    if (word.isEmpty() || !(word[0].isUpper() || word[0] == u'('))
        return false;
    int depth = 0;
    QSet<QString> kinds;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth < 0)
                return false;
        } else if (c.isUpper()) {
            qsizetype end = i + 1;
            while (end < word.size() && word[end].isLower())
                ++end;
            const QString symbol = word.mid(i, end - i);
            if (!oxidation::IsElementSymbol(symbol))
                return false;
            kinds << symbol;
            i = end - 1;
        } else if (!c.isDigit()) {
            return false;
        }
    }
    return depth == 0 && kinds.size() >= 2;
}

qsizetype SkipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// The word of letters that starts at i; empty when none does.
QString WordAt(const QString& text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && text[end].isLetter())
        ++end;
    return text.mid(i, end - i);
}

// The names in one cell, with the formulas they stand for.
void Read(const tabel::Table& table, int row, int column, Mentions& mentions)
{
    const QString text = table.cell(row, column);
    auto add = [&](const QString& formula, const QString& name) {
        mentions[chemistry::Composition(formula)].append({formula, name, &table, row, column});
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isUpper() || c == u'(') {
            // A formula, perhaps with its name beside it.
            qsizetype end = i;
            while (end < text.size() && FormulaCharacter(text[end]))
                ++end;
            const QString formula = text.mid(i, end - i);
            if (IsCompoundFormula(formula)) {
                qsizetype at = SkipBlanks(text, end);
                bool closing = false;
                if (at < text.size() && (text[at] == u'(' || text[at] == u'=')) {
                    closing = text[at] == u'(';
                    at = SkipBlanks(text, at + 1);
                } else if (text.mid(at, 5) == QLatin1String("heet ")) {
                    at = SkipBlanks(text, at + 5);
                } else {
                    at = -1;
                }
                const QString name = at < 0 ? QString() : WordAt(text, at);
                const qsizetype after = at + name.size();
                if (!name.isEmpty() && chemistry::LooksLikeName(name)
                    && (!closing || (after < text.size() && text[after] == u')'))) {
                    add(formula, name);
                    i = after;
                    continue;
                }
                i = end;
                continue;
            }
        }
        if (c.isLetter()) {
            const QString word = WordAt(text, i);
            if (const std::optional<chemistry::Named> named = chemistry::ReadName(word))
                add(named->formula, word);
            i += word.size();
            continue;
        }
        ++i;
    }
}

// The formula table names a compound in its columns 2 to 5 and writes its
// formula in columns 6 to 9.
void ReadFormulaTable(const tabel::Table& table, int row, Mentions& mentions)
{
    if (table.cell(row, 8).isEmpty())
        return;
    QString formula, name;
    for (int c = 6; c <= 9; ++c)
        formula += table.cell(row, c);
    for (int c = 2; c <= 5; ++c)
        name += table.cell(row, c);
    if (!name.isEmpty())
        mentions[chemistry::Composition(formula)].append({formula, name, &table, row, 3});
}

// The cells of one row that tell the pupil something as true.
void ReadRow(const tabel::Table& table, int row, Mentions& mentions)
{
    const QString name = table.kind->name;
    QList<int> columns;
    if (name == QLatin1String("FORMULES")) {
        ReadFormulaTable(table, row, mentions);
        columns = {12};
    } else if (name == QLatin1String("HULPOG")) {
        for (int c = 2; c <= 13; ++c)
            columns << c;
    } else if (name == QLatin1String("atoom") || name == QLatin1String("klasinf")) {
        columns = {8};
    } else if (name.endsWith(QLatin1String("jn"))) {
        if (table.cell(row, 2) == QLatin1String("J"))
            columns << 1;
        columns << 3 << 4;
    } else if (name.endsWith(QLatin1String("mak"))) {
        columns << 1;
        static const QStringList numbers = {Msg("1"), Msg("2"), Msg("3"), Msg("4")};
        const int choice = int(numbers.indexOf(table.cell(row, 6))) + 1;
        if (choice > 0)
            columns << 1 + choice;
        columns << 7 << 8;
    } else if (name == QLatin1String("REACTIES")) {
        columns = {13};
    }
    for (int column : columns)
        Read(table, row, column, mentions);
}

void CheckOneNamePerSubstance(const QList<tabel::Table>& tables, tabel::Report& report)
{
    Mentions mentions;
    for (const tabel::Table& table : tables) {
        const int rows = std::min<int>(int(table.rows.size()), table.kind->capacity);
        if (table.layout.columns < table.kind->minColumns)
            continue;
        for (int r = 1; r <= rows; ++r)
            ReadRow(table, r, mentions);
    }
    struct Problem {
        const Mention* mention;
        const Mention* reference;
    };
    QList<Problem> problems;
    for (const QList<Mention>& found : std::as_const(mentions)) {
        // The name to keep: the formula table's, or the one most used.
        const Mention* reference = nullptr;
        for (const Mention& mention : found) {
            if (mention.table->kind->name == QLatin1String("FORMULES")) {
                reference = &mention;
                break;
            }
        }
        if (!reference) {
            qsizetype most = 0;
            for (const Mention& mention : found) {
                const qsizetype uses = std::count_if(found.begin(), found.end(), [&](const Mention& other) {
                    return other.name.compare(mention.name, Qt::CaseInsensitive) == 0;
                });
                if (uses > most) {
                    most = uses;
                    reference = &mention;
                }
            }
        }
        for (const Mention& mention : found) {
            if (mention.name.compare(reference->name, Qt::CaseInsensitive) != 0)
                problems.append(Problem{&mention, reference});
        }
    }
    // In the order of the tables, their rows and columns.
    auto place = [&](const Mention* m) {
        qsizetype table = 0;
        while (table < tables.size() && &tables[table] != m->table)
            ++table;
        return std::tuple(table, m->row, m->column);
    };
    std::stable_sort(problems.begin(), problems.end(),
                     [&](const Problem& a, const Problem& b) { return place(a.mention) < place(b.mention); });
    QSet<QString> reported;
    for (const auto& [mention, reference] : problems) {
        const QString where = QStringLiteral("%1:%2:%3:%4")
                                  .arg(mention->table->cheName)
                                  .arg(mention->row)
                                  .arg(mention->column)
                                  .arg(mention->name.toLower());
        if (reported.contains(where))
            continue;
        reported << where;
        report.problem(mention->table->cheName, mention->row, mention->column,
                       Msg("%1 heet hier \"%2\", maar \"%3\" in %4: geef één stof in alle tabellen "
                           "dezelfde naam.")
                           .arg(reference->formula, mention->name, reference->name,
                                report.where(reference->table->cheName, reference->row)));
    }
}

[[maybe_unused]] const bool registered = tabel::RegisterFolderCheck(&CheckOneNamePerSubstance);

}  // namespace
