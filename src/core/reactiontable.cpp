// REACTIES: the table of the two reaction drills. A part column holds the
// symbol of a formula part, its index and its oxidation-number note, split
// at the first two commas (the note may hold commas of its own); the last
// column holds the kind of the reaction, a comma and its explanation.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/tablefile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ATOOMCST {

std::array<std::array<QString, kReactionSubstances + 1>, kReactionRows + 1> ReactionCoefficient;
std::array<std::array<QString, kReactionParts + 1>, kReactionRows + 1> ReactionIndex;
ReactionTexts ReactionSymbol1, ReactionSymbol2, ReactionSymbol3, ReactionSymbol4,
    ReactionSymbol5, ReactionSymbol6, ReactionSymbol7, ReactionSymbol8;
ReactionTexts ReactionNote1, ReactionNote2, ReactionNote3, ReactionNote4,
    ReactionNote5, ReactionNote6, ReactionNote7, ReactionNote8;
std::array<std::int16_t, kReactionRows + 1> ReactionKind{};
ReactionTexts ReactionExplanation1, ReactionExplanation2, ReactionExplanation3,
    ReactionExplanation4, ReactionExplanation5, ReactionExplanation6, ReactionExplanation7,
    ReactionExplanation8;

namespace {

// Looked up once, not for every part of every row.
ReactionTexts* const kSymbolFields[] = {&ReactionSymbol1, &ReactionSymbol2, &ReactionSymbol3, &ReactionSymbol4,
                                        &ReactionSymbol5, &ReactionSymbol6, &ReactionSymbol7, &ReactionSymbol8};
ReactionTexts* const kNoteFields[] = {&ReactionNote1, &ReactionNote2, &ReactionNote3, &ReactionNote4,
                                      &ReactionNote5, &ReactionNote6, &ReactionNote7, &ReactionNote8};
ReactionTexts* const kExplanationFields[] = {&ReactionExplanation1, &ReactionExplanation2, &ReactionExplanation3,
                                             &ReactionExplanation4, &ReactionExplanation5, &ReactionExplanation6,
                                             &ReactionExplanation7, &ReactionExplanation8};

}  // namespace

ReactionTexts& ReactionSymbolField(int p) { return *kSymbolFields[std::clamp(p, 1, kReactionParts) - 1]; }

ReactionTexts& ReactionNoteField(int p) { return *kNoteFields[std::clamp(p, 1, kReactionParts) - 1]; }

ReactionTexts& ReactionExplanationField(int k) { return *kExplanationFields[std::clamp(k, 1, kExplanationLines) - 1]; }

QString ReactionExplanation(int r)
{
    QString text;
    if (r < 1 || r > kReactionRows)
        return text;
    for (int k = 1; k <= kExplanationLines; ++k)
        text += ReactionExplanationField(k)[r];
    return text;
}

QString ReactionPartOxidation(int r, int p)
{
    if (r < 1 || r > kReactionRows || p < 1 || p > kReactionParts)
        return QString();
    const QString& note = ReactionNoteField(p)[r];
    const qsizetype equals = note.indexOf(QLatin1Char('='));
    return equals < 0 ? note : note.mid(equals + 1);
}

std::array<QString, 5> ProductPartOxidations(int r)
{
    std::array<QString, 5> numbers;
    for (int k = 1; k <= 4; ++k)
        numbers[k] = ReactionPartOxidation(r, 4 + k);
    return numbers;
}

namespace {

using tablefile::TrimmedInto;

// "Na, 2, +I" into its symbol, index and note. Without a comma nothing is
// found; with one, only the symbol. All three are written, found or not, so
// that nothing of an earlier table stays behind.
void SplitPart(QByteArrayView column, QString& symbol, QString& index, QString& note)
{
    const qsizetype first = column.indexOf(',');
    if (first < 0) {
        symbol.clear();
        index.clear();
        note.clear();
        return;
    }
    TrimmedInto(column.first(first), symbol);
    const QByteArrayView rest = column.sliced(first + 1);
    const qsizetype second = rest.indexOf(',');
    if (second < 0) {
        index.clear();
        note.clear();
        return;
    }
    TrimmedInto(rest.first(second), index);
    TrimmedInto(rest.sliced(second + 1), note);
}

// "4, Een metaaloxide ..." into the kind and the explanation lines. An
// explanation the eight lines cannot hold leaves them all empty; a column
// without a comma leaves the lines as they were.
void SplitKind(QByteArrayView column, int r)
{
    const qsizetype comma = column.indexOf(',');
    // The number ends before the comma, which no number holds: only that
    // much is decoded for it.
    const double value = numeric::NumericValue(tablefile::Untrimmed(comma < 0 ? column : column.first(comma)));
    const std::int64_t kind = numeric::RoundHalfEven(value);
    ReactionKind[r] = std::int16_t(std::clamp<std::int64_t>(kind, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
    if (comma < 0)
        return;
    // One character a byte: the length is known before decoding, and an
    // explanation too long for the lines is never decoded.
    const QByteArrayView explanation = tablefile::WithoutBlanks(column.sliced(comma + 1));
    const qsizetype lines = explanation.size() / kExplanationLineLength;
    for (int k = 1; k <= kExplanationLines; ++k) {
        const qsizetype from = (k - 1) * qsizetype(kExplanationLineLength);
        QString& line = (*kExplanationFields[k - 1])[r];
        if (lines < kExplanationLines && k <= lines + 1)
            tablefile::UntrimmedInto(
                explanation.sliced(from, std::min<qsizetype>(kExplanationLineLength, explanation.size() - from)), line);
        else
            line.clear();
    }
}

}  // namespace

void LoadReactionTable() { LoadReactionTable(QStringLiteral("REACTIES")); }

void LoadReactionTable(const tablefile::Pair& pair)
{
    const tablefile::Layout layout = tablefile::ReadLayout(pair, 13);
    const int count = tablefile::ForEachRow(pair, layout, kReactionRows, [&](int r, const tablefile::Row& row) {
        if (tablefile::IsBlank(row.text())) {
            // A blank row (an empty record reads as one): no parts, kind 0,
            // and without a comma the explanation lines stay as they were.
            // Known without cutting it into columns.
            for (int s = 1; s <= kReactionSubstances; ++s)
                ReactionCoefficient[r][s].clear();
            for (int p = 1; p <= kReactionParts; ++p) {
                (*kSymbolFields[p - 1])[r].clear();
                ReactionIndex[r][p].clear();
                (*kNoteFields[p - 1])[r].clear();
            }
            ReactionKind[r] = 0;
            return false;
        }
        // A column the layout does not have reads as empty. Columns 1, 4, 7
        // and 10 hold the coefficients, the two after each the parts.
        for (int s = 1; s <= kReactionSubstances; ++s) {
            const int column = 3 * (s - 1) + 1;
            TrimmedInto(row.column(column), ReactionCoefficient[r][s]);
            for (int half = 0; half < 2; ++half) {
                const int p = 2 * s - 1 + half;
                SplitPart(row.column(column + 1 + half), (*kSymbolFields[p - 1])[r], ReactionIndex[r][p],
                          (*kNoteFields[p - 1])[r]);
            }
        }
        SplitKind(row.column(13), r);
        return !ReactionSymbol1[r].isEmpty();
    });
    RowCount = QuestionCount = std::int16_t(count);
}

}  // namespace ATOOMCST
