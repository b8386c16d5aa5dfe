#pragma once
// The table files: a layout file (base name + ".STR", 22-byte records whose
// even records hold the column widths) and a row file (base name + ".CHE",
// records of total width + 2 bytes). Each record is a 2-byte little-endian
// length followed by that many Windows-1252 characters.
//
// A table pair is read from its two files or decoded from bytes handed over
// whole; the decoding is the same either way.
//
// Reading never creates, changes or locks a file. Malformed content gives a
// shorter or empty table, never a failure: widths that cannot make a record
// (negative, or a total of 0 or beyond the largest record) leave the table
// without rows, and no more rows are read than the caller can hold.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace tablefile {

inline constexpr int kLayoutRecordLength = 22;
inline constexpr int kWidthPositions = 13;
// The longest record the format allows is 32767 bytes: 2 for the length.
inline constexpr std::int64_t kMaxTotalWidth = 32765;

// File length / record length, rounded to the nearest whole number with
// halves to the even neighbour.
std::int64_t RecordCount(std::int64_t fileLength, std::int64_t recordLength);

// The file of the current directory with this name, compared without regard
// to case when no file has exactly this name; the name itself when none has.
QString ResolvePath(const QString& name);

// The text of record 'record' (from 1) of a file's bytes: empty when the
// record lies past the end; a length field beyond the record is cut to it.
QByteArrayView RecordText(QByteArrayView file, std::int64_t recordLength, std::int64_t record);

// Where a table's bytes come from: the files base name + ".STR" and
// base name + ".CHE" of the current directory, or the bytes of both files
// handed over whole (no file is touched then).
class Pair {
public:
    // The files; a pair converts from a base name so that every loader reads
    // its files by naming them.
    Pair(const QString& baseName) : baseName_(baseName), files_(true) {}
    Pair(const char* baseName) : Pair(QString::fromUtf8(baseName)) {}
    Pair(QByteArrayView layoutBytes, QByteArrayView rowBytes)
        : layoutBytes_(layoutBytes), rowBytes_(rowBytes)
    {
    }
    bool files() const { return files_; }
    const QString& baseName() const { return baseName_; }
    QByteArrayView layoutBytes() const { return layoutBytes_; }
    QByteArrayView rowBytes() const { return rowBytes_; }

private:
    QString baseName_;
    QByteArrayView layoutBytes_;
    QByteArrayView rowBytes_;
    bool files_ = false;
};

struct Layout {
    std::array<QString, kWidthPositions> texts;      // the width list as read
    std::array<std::int64_t, kWidthPositions> widths{};
    std::array<std::int64_t, kWidthPositions + 1> starts{};  // where each width begins in a row
    int positions = 0;        // W: how many positions the loader considers
    std::int64_t total = 0;   // T: sum of the first W widths
    int columns = 0;          // C: how many of those widths are not 0
    bool usable = false;      // the widths can make records of T + 2 bytes
    std::int64_t recordLength() const { return total + 2; }
};

// Reads the width list of the layout (".STR") and sums its first 'positions'
// widths.
Layout ReadLayout(const Pair& pair, int positions);

// One row of a table, cut into columns by the layout.
class Row {
public:
    Row(const Layout& layout, QByteArrayView text);
    // The bytes of column i (1 .. C), as far as the row text reaches.
    QByteArrayView column(int i) const;
    QByteArrayView text() const { return text_; }

private:
    const Layout& layout_;
    QByteArrayView text_;
};

// The records of the rows (".CHE") that ForEachRow goes through: the bytes
// of at most 'capacity' records, none when the layout is unusable.
struct Records {
    QByteArrayView bytes;
    std::int64_t length = 0;
    int rows = 0;
};
Records ReadRecords(const Pair& pair, const Layout& layout, int capacity);
// What an empty record reads as: T blanks.
QByteArrayView BlankRow(const Layout& layout);

// Reads the rows (".CHE") with the layout's record length and hands
// rows 1 .. min(R, capacity) to 'row' in order (an empty record as T
// blanks); ForEachRecord does the same with records already read. Returns
// how many rows 'row' called usable. A template, so that
// a loader's row handling is one function with the loop: a table of a
// thousand rows would otherwise make a thousand indirect calls.
template <class RowHandler>
int ForEachRecord(const Records& records, const Layout& layout, RowHandler&& row)
{
    int usable = 0;
    for (int r = 1; r <= records.rows; ++r) {
        QByteArrayView text = RecordText(records.bytes, records.length, r);
        if (text.isEmpty())
            text = BlankRow(layout);
        if (row(r, Row(layout, text)))
            ++usable;
    }
    return usable;
}

template <class RowHandler>
int ForEachRow(const Pair& pair, const Layout& layout, int capacity, RowHandler&& row)
{
    return ForEachRecord(ReadRecords(pair, layout, capacity), layout, std::forward<RowHandler>(row));
}

// The last record of the rows (".CHE") as a row (T blanks when it is empty);
// false when the file holds no record.
bool LastRow(const Pair& pair, const Layout& layout,
             const std::function<void(const Row&)>& row);

// The bytes without the blanks at either end.
QByteArrayView WithoutBlanks(QByteArrayView bytes);
// Nothing but blanks (or nothing at all); looks no further than the first
// other byte.
bool IsBlank(QByteArrayView bytes);
// Blanks removed at both ends, then decoded.
QString Trimmed(QByteArrayView bytes);
QString Untrimmed(QByteArrayView bytes);
// The same into a field that is written again and again (see
// cp1252::DecodeInto).
void TrimmedInto(QByteArrayView bytes, QString& text);
void UntrimmedInto(QByteArrayView bytes, QString& text);

}  // namespace tablefile
