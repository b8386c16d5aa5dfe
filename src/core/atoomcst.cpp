#include "core/atoomcst.h"

#include "core/tablefile.h"

#include <cmath>
#include <vector>

namespace ATOOMCST {

int CurrentTopic = 0;
TableNames TopicTableName;
TableNames YesNoTableName;
TableNames ChoiceTableName;
QString QuizTableName;
std::int16_t RowCount = 0;
std::int16_t QuestionCount = 0;
std::int16_t QuestionIndex = 0;
std::array<std::int16_t, kOrderSlots + 1> QuestionOrder{};

TopicTexts TopicColumn1, TopicColumn2, TopicColumn3, TopicColumn4, TopicColumn5,
    TopicColumn6, TopicColumn7, TopicColumn8, TopicColumn9;
TopicTexts QuizQuestion, QuizAnswer, QuizReplyTrue, QuizReplyFalse;
TopicTexts QuizChoice1, QuizChoice2, QuizChoice3, QuizChoice4;
FormulaTexts FormulaColumn1, FormulaColumn2, FormulaColumn3, FormulaColumn4,
    FormulaColumn5, FormulaColumn6, FormulaColumn7, FormulaColumn8, FormulaColumn9,
    FormulaColumn10, FormulaColumn11, FormulaColumn12;
std::int16_t HintRowCount = 0;
HintTexts HintColumn1, HintColumn2, HintColumn3, HintColumn4, HintColumn5,
    HintColumn6, HintColumn7, HintColumn8, HintColumn9, HintColumn10, HintColumn11,
    HintColumn12, HintColumn13;

std::array<QString, 8> FormulaParts;
int FormulaPartCount = 0;
QString CurrentName;

std::int16_t ExpectedAnswer = 0;
QString TypedAnswer;
int StudyMode = 0;
std::int16_t MemoryTickCount = 0;

std::int32_t TextBackColour = 0;
std::int32_t TextForeColour = 0;
std::int32_t LabelBackColour = 0;
std::int32_t LabelForeColour = 0;
std::int32_t WindowBackColour = 0;
std::int32_t OptionBackColour = 0;
std::int32_t OptionForeColour = 0;

QString ClassHelpText1, ClassHelpText2, ClassHelpText3, ClassHelpText4,
    ClassHelpText5, ClassHelpText6, ClassHelpText7;

void SetTableNames()
{
    TopicTableName[TopicAtoms] = QStringLiteral("atoom");
    YesNoTableName[TopicAtoms] = QStringLiteral("atoomjn");
    ChoiceTableName[TopicAtoms] = QStringLiteral("atoommak");
    TopicTableName[TopicClasses] = QStringLiteral("klasinf");
    YesNoTableName[TopicClasses] = QStringLiteral("klasjn");
    ChoiceTableName[TopicClasses] = QStringLiteral("klasmak");
}

// A small permuted congruential generator with a fixed start, so that every
// launch on every platform replays the same sequence of question orders.
namespace {

constexpr std::uint64_t kStartState = 0x853c49e6748fea9bULL;
constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
std::uint64_t randomState = kStartState;

std::uint32_t NextRandom()
{
    const std::uint64_t old = randomState;
    randomState = old * 6364136223846793005ULL + kIncrement;
    const auto shifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rotation = std::uint32_t(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

}  // namespace

float Rnd()
{
    // 24 bits: every value is exact in single precision and below 1.
    return float(NextRandom() >> 8) * (1.0f / 16777216.0f);
}

namespace {
OrderPreference orderPreference = nullptr;
}

void SetOrderPreference(OrderPreference preference) { orderPreference = preference; }

void ShuffleQuestions()
{
    const int rows = std::clamp<int>(RowCount, 0, kOrderSlots);
    // In single precision r * rows + 1 can round up to rows + 1 for r just
    // below 1; such a draw names no slot and is drawn again. With no rows the
    // draw always names slot 1.
    const int lastSlot = std::max(rows, 1);
    auto drawSlot = [&] {
        for (;;) {
            const float scaled = Rnd() * float(rows);
            const float shifted = scaled + 1.0f;
            const int slot = int(std::floor(shifted));
            if (slot >= 1 && slot <= lastSlot)
                return slot;
        }
    };
    for (int i = 1; i <= rows; ++i)
        QuestionOrder[i] = 0;
    QuestionOrder[drawSlot()] = 1;
    for (int i = 2; i <= rows; ++i) {
        int slot = drawSlot();
        while (QuestionOrder[slot] != 0)
            slot = drawSlot();
        QuestionOrder[slot] = std::int16_t(i);
    }
    if (orderPreference && rows > 0)
        orderPreference(std::span(QuestionOrder).subspan(1, std::size_t(rows)));
}

namespace {

using tablefile::Row;
using tablefile::Trimmed;
using tablefile::TrimmedInto;
using tablefile::Untrimmed;

const QString& TopicName(const TableNames& names)
{
    static const QString none;
    return CurrentTopic >= 0 && CurrentTopic < kTopicCount ? names[CurrentTopic] : none;
}

}  // namespace

void LoadTopicTable() { LoadTopicTable(TopicName(TopicTableName)); }

void LoadTopicTable(const tablefile::Pair& pair)
{
    const tablefile::Layout layout = tablefile::ReadLayout(pair, 10);
    TopicTexts* columns[] = {&TopicColumn1, &TopicColumn2, &TopicColumn3, &TopicColumn4,
                             &TopicColumn5, &TopicColumn6, &TopicColumn7, &TopicColumn8,
                             &TopicColumn9};
    const int kept = std::min(layout.columns, 9);
    const int count = tablefile::ForEachRow(pair, layout, kTopicRows, [&](int r, const Row& row) {
        // Columns 1 to 7 keep their blanks: the information list lines up the
        // padded symbols and names in a fixed-pitch font.
        for (int i = 1; i <= kept; ++i)
            (*columns[i - 1])[r] = i <= 7 ? Untrimmed(row.column(i)) : Trimmed(row.column(i));
        return !Trimmed(row.column(1)).isEmpty() || !Trimmed(row.column(2)).isEmpty();
    });
    RowCount = std::int16_t(count);
}

void LoadQuizTable() { LoadQuizTable(QuizTableName); }

void LoadQuizTable(const tablefile::Pair& pair)
{
    enum class Layout { None, YesNo, Choice };
    Layout kind = Layout::None;
    if (QuizTableName == TopicName(YesNoTableName))
        kind = Layout::YesNo;
    else if (QuizTableName == TopicName(ChoiceTableName))
        kind = Layout::Choice;

    const tablefile::Layout layout = tablefile::ReadLayout(pair, 10);
    const int count = tablefile::ForEachRow(pair, layout, kTopicRows, [&](int r, const Row& row) {
        QuizQuestion[r].clear();
        QuizAnswer[r].clear();
        auto column = [&](int i) { return Trimmed(row.column(i)); };
        if (kind == Layout::YesNo) {
            TopicTexts* targets[] = {&QuizQuestion, &QuizAnswer, &QuizReplyTrue, &QuizReplyFalse};
            for (int i = 1; i <= std::min(layout.columns, 4); ++i)
                (*targets[i - 1])[r] = column(i);
        } else if (kind == Layout::Choice) {
            TopicTexts* targets[] = {&QuizQuestion, &QuizChoice1, &QuizChoice2, &QuizChoice3,
                                     &QuizChoice4, &QuizAnswer, &QuizReplyFalse, &QuizReplyTrue};
            for (int i = 1; i <= std::min(layout.columns, 8); ++i)
                (*targets[i - 1])[r] = column(i);
        }
        return !QuizQuestion[r].isEmpty() || !QuizAnswer[r].isEmpty();
    });
    QuestionCount = std::int16_t(count);
}

void LoadFormulaTable() { LoadFormulaTable(QStringLiteral("FORMULES")); }

namespace {

// The formula table as last read from its files. The drills read FORMULES
// again at every start, and a table whose bytes did not change since need
// not be decoded again: from its second reading on, its fields are kept and
// handed over shared, so that a drill that changes one of them changes its
// own copy and not this one. Keeping them costs a little at the reading
// that keeps them, which a table read only once (or changed at every
// reading) never pays. Bytes handed over whole (the table tool, one table
// after another) are not kept.
struct DecodedFormulaTable {
    bool known = false;    // the layout and the rows of the last reading
    std::array<std::int64_t, tablefile::kWidthPositions> widths{};
    int positions = 0;
    QByteArray rows;
    bool kept = false;     // and its fields
    std::vector<std::array<QString, 12>> fields;   // record r at r - 1
    int count = 0;
};

DecodedFormulaTable& LastFormulaTable()
{
    static DecodedFormulaTable last;
    return last;
}

}  // namespace

void LoadFormulaTable(const tablefile::Pair& pair)
{
    FormulaTexts* columns[] = {&FormulaColumn1, &FormulaColumn2, &FormulaColumn3, &FormulaColumn4,
                               &FormulaColumn5, &FormulaColumn6, &FormulaColumn7, &FormulaColumn8,
                               &FormulaColumn9, &FormulaColumn10, &FormulaColumn11, &FormulaColumn12};
    const tablefile::Layout layout = tablefile::ReadLayout(pair, 12);
    const tablefile::Records records = tablefile::ReadRecords(pair, layout, kFormulaRows);
    DecodedFormulaTable& last = LastFormulaTable();
    const bool keep = pair.files() && layout.usable;
    const bool same = keep && last.known && last.positions == layout.positions && last.widths == layout.widths
                      && last.rows == records.bytes;
    if (same && last.kept) {
        for (int r = 1; r <= records.rows; ++r) {
            for (int i = 0; i < 12; ++i)
                (*columns[i])[r] = last.fields[r - 1][i];
        }
        RowCount = QuestionCount = std::int16_t(last.count);
        return;
    }
    // Let go of the fields kept, so that the new text is written into the
    // fields' own buffers rather than into copies.
    last.kept = false;
    last.fields.clear();
    const int kept = std::min(layout.columns, 12);
    const int count = tablefile::ForEachRecord(records, layout, [&](int r, const Row& row) {
        // Into the fields of the last load: a field mostly keeps its length.
        for (int i = 1; i <= 12; ++i) {
            if (i <= kept)
                TrimmedInto(row.column(i), (*columns[i - 1])[r]);
            else
                (*columns[i - 1])[r].clear();
        }
        return !FormulaColumn1[r].isEmpty() || !FormulaColumn7[r].isEmpty();
    });
    RowCount = QuestionCount = std::int16_t(count);
    if (!keep) {
        last.known = false;
        return;
    }
    if (!same) {
        last.known = true;
        last.widths = layout.widths;
        last.positions = layout.positions;
        last.rows = records.bytes.toByteArray();
        return;
    }
    last.kept = true;
    last.fields.resize(size_t(std::max(records.rows, 0)));
    for (int r = 1; r <= records.rows; ++r) {
        for (int i = 0; i < 12; ++i)
            last.fields[r - 1][i] = (*columns[i])[r];
    }
    last.count = count;
}

void LoadHintTable() { LoadHintTable(QStringLiteral("HULPOG")); }

void LoadHintTable(const tablefile::Pair& pair)
{
    HintTexts* columns[] = {&HintColumn1, &HintColumn2, &HintColumn3, &HintColumn4, &HintColumn5,
                            &HintColumn6, &HintColumn7, &HintColumn8, &HintColumn9, &HintColumn10,
                            &HintColumn11, &HintColumn12, &HintColumn13};
    const tablefile::Layout layout = tablefile::ReadLayout(pair, 13);
    const int count = tablefile::ForEachRow(pair, layout, kHintRows, [&](int r, const Row& row) {
        for (int i = 1; i <= 13; ++i) {
            if (i <= layout.columns)
                TrimmedInto(row.column(i), (*columns[i - 1])[r]);
            else
                (*columns[i - 1])[r].clear();
        }
        return !HintColumn1[r].isEmpty();
    });
    HintRowCount = std::int16_t(count);
}

}  // namespace ATOOMCST

namespace ATOOMCST::testing {
void RestartRandomSequence() { randomState = kStartState; }
}  // namespace ATOOMCST::testing
