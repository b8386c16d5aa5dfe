/*
 * Decodes a table pair. ReadLayout turns the even layout records into up to kWidthPositions
 * widths, their total T and each column's start. ReadRecords, ForEachRecord and LastRow cut the
 * row bytes into records of T + 2 bytes, which Row slices into columns. File bytes land in two
 * static buffers, and the views handed out point into them. The blank helpers trim column bytes
 * before decoding.
 */
#include "core/tablefile.h"

#include "core/cp1252.h"
#include "core/numeric.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstring>

namespace tablefile {
namespace {

// A row whose record is empty reads as T blanks; T is at most kMaxTotalWidth.
const QByteArray& Blanks()
{
    // Empty records and BlankRow view the start of this one array; a usable layout has T at most
    // kMaxTotalWidth, so the view stays inside it.
    static const QByteArray blanks(kMaxTotalWidth, ' ');
    return blanks;
}

// The bytes of a file, at most 'limit' of them, read into a buffer that the
// loads share: a table is read whole, and fresh memory for every load would
// cost more than the reading itself.
class FileBytes {
public:
    // size_ keeps the whole file length even when only 'limit' bytes are read, because the record
    // count goes by it. A file that opens under neither name leaves size 0 and no bytes.
    FileBytes(const QString& name, std::int64_t limit, QByteArray& buffer)
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            // Table names are matched without regard to case.
            file.setFileName(ResolvePath(name));
            if (!file.open(QIODevice::ReadOnly))
                return;
        }
        size_ = file.size();
        const std::int64_t wanted = std::min(size_, limit);
        if (wanted <= 0)
            return;
        // Resizing the shared buffer may move it, so views from an earlier load into the same
        // buffer must not be used after this.
        buffer.resize(qsizetype(wanted));
        const qint64 got = file.read(buffer.data(), wanted);
        view_ = QByteArrayView(buffer.constData(), std::max<qint64>(got, 0));
    }
    std::int64_t size() const { return size_; }
    QByteArrayView bytes() const { return view_; }

private:
    QByteArrayView view_;
    std::int64_t size_ = 0;
};

// The bytes of one file of a pair, at most 'limit' of them, and the whole
// length that the record count goes by.
class PairBytes {
public:
    PairBytes(const Pair& pair, QLatin1String suffix, std::int64_t limit, QByteArray& buffer)
    {
        if (pair.files()) {
            const FileBytes file(pair.baseName() + suffix, limit, buffer);
            view_ = file.bytes();
            size_ = file.size();
            return;
        }
        // ".STR" selects the layout bytes and any other suffix the row bytes; size_ is the whole
        // length, while the view is cut to 'limit'.
        const QByteArrayView whole = suffix == QLatin1String(".STR") ? pair.layoutBytes() : pair.rowBytes();
        size_ = whole.size();
        view_ = whole.first(qsizetype(std::clamp<std::int64_t>(limit, 0, whole.size())));
    }
    std::int64_t size() const { return size_; }
    QByteArrayView bytes() const { return view_; }

private:
    QByteArrayView view_;
    std::int64_t size_ = 0;
};

QByteArray& LayoutBuffer()
{
    static QByteArray buffer;
    return buffer;
}

QByteArray& RowBuffer()
{
    static QByteArray buffer;
    return buffer;
}

}  // namespace

// With 22-byte records: 50 bytes leave 6 over, so 2; 55 leave 11, exactly half with 2 even, so 2;
// 77 leave 11 with 3 odd, so 4.
std::int64_t RecordCount(std::int64_t fileLength, std::int64_t recordLength)
{
    if (fileLength <= 0 || recordLength <= 0)
        return 0;
    const std::int64_t whole = fileLength / recordLength;
    const std::int64_t rest = fileLength % recordLength;
    if (2 * rest > recordLength || (2 * rest == recordLength && (whole % 2) == 1))
        return whole + 1;
    return whole;
}

QString ResolvePath(const QString& name)
{
    if (name.isEmpty() || QFileInfo::exists(name))
        return name;
    const QFileInfo info(name);
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // A bare name stays bare: "abc.str" found as "ABC.STR" returns "ABC.STR", while
        // "dir/abc.str" gets its directory put before the entry.
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.path() == QLatin1String(".") && !name.startsWith(QLatin1String("./"))
                       ? entry
                       : dir.filePath(entry);
    }
    return name;
}

QByteArrayView RecordText(QByteArrayView file, std::int64_t recordLength, std::int64_t record)
{
    if (recordLength < 2 || record < 1)
        return {};
    // Records count from 1: with 22-byte records, record 2 starts at byte 22, has its length in
    // bytes 22 and 23, and its text from byte 24.
    const std::int64_t start = (record - 1) * recordLength;
    if (start + 2 > file.size())
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(file.data() + start);
    std::int64_t length = p[0] | (p[1] << 8);
    // Cut to the record's room, then to the bytes left, so a length field never reads past its
    // record or the end.
    length = std::min(length, recordLength - 2);
    length = std::min<std::int64_t>(length, file.size() - start - 2);
    return file.sliced(start + 2, length);
}

Layout ReadLayout(const Pair& pair, int positions)
{
    Layout layout;
    layout.positions = std::clamp(positions, 0, kWidthPositions);
    // Only the first kWidthPositions even records can land in the list.
    const PairBytes file(pair, QLatin1String(".STR"), std::int64_t(2 * kWidthPositions) * kLayoutRecordLength,
                         LayoutBuffer());
    const std::int64_t records = RecordCount(file.size(), kLayoutRecordLength);
    int k = 0;
    // i runs over the odd records 1, 3, 5 and reads the even record after each, so position k
    // comes from record 2k + 2.
    for (std::int64_t i = 1; i <= records && k < kWidthPositions; i += 2, ++k) {
        const QByteArrayView text = RecordText(file.bytes(), kLayoutRecordLength, i + 1);
        if (!text.isEmpty())
            layout.texts[k] = cp1252::Decode(text.data(), text.size());
    }

    bool sane = true;
    for (int p = 0; p < layout.positions; ++p) {
        const double value = numeric::NumericValue(layout.texts[p]);
        const std::int64_t width = numeric::RoundHalfEven(value);
        // A width out of range leaves its position 0 and makes the whole layout unusable; the rest
        // are still summed.
        if (width < 0 || width > kMaxTotalWidth) {
            sane = false;
            continue;
        }
        layout.widths[p] = width;
        layout.total += width;
        if (width != 0)
            ++layout.columns;
    }
    layout.usable = sane && layout.total > 0 && layout.total <= kMaxTotalWidth;
    // An unusable layout keeps no total and no columns, so ReadRecords, LastRow and Row::column
    // give nothing for it.
    if (!layout.usable) {
        layout.total = 0;
        layout.columns = 0;
    }
    // starts are running sums over all positions: widths 3, 0, 5 give starts 0, 3, 3, 8.
    for (int p = 0; p < kWidthPositions; ++p)
        layout.starts[p + 1] = layout.starts[p] + layout.widths[p];
    return layout;
}

Row::Row(const Layout& layout, QByteArrayView text) : layout_(layout), text_(text) {}

QByteArrayView Row::column(int i) const
{
    // Column i takes width position i - 1, cut to the text: with starts 0, 3, widths 3, 5 and text
    // "ab", column 1 is "ab" and column 2 empty.
    if (i < 1 || i > layout_.columns)
        return {};
    const std::int64_t start = layout_.starts[i - 1];
    if (start >= text_.size())
        return {};
    return text_.sliced(start, std::min<std::int64_t>(layout_.widths[i - 1], text_.size() - start));
}

Records ReadRecords(const Pair& pair, const Layout& layout, int capacity)
{
    Records records;
    if (!layout.usable || capacity <= 0)
        return records;
    records.length = layout.recordLength();
    // The bytes stay in the shared row buffer (or the pair's own bytes)
    // after the reader goes.
    const PairBytes file(pair, QLatin1String(".CHE"), std::int64_t(capacity) * records.length, RowBuffer());
    // Only capacity records' worth of bytes is read, and rows is capped at capacity, while the
    // count goes by the whole length.
    records.bytes = file.bytes();
    records.rows = int(std::min<std::int64_t>(RecordCount(file.size(), records.length), capacity));
    return records;
}

QByteArrayView BlankRow(const Layout& layout) { return QByteArrayView(Blanks().constData(), layout.total); }

bool LastRow(const Pair& pair, const Layout& layout, const std::function<void(const Row&)>& row)
{
    if (!layout.usable)
        return false;
    const std::int64_t length = layout.recordLength();
    QByteArray read;
    QByteArrayView last;
    if (pair.files()) {
        // Only the last record is read: the file may be long.
        const QString path = ResolvePath(pair.baseName() + QLatin1String(".CHE"));
        // With 100 bytes and 12-byte records, the count is 8 (4 over, under half), so the read
        // starts at byte 84.
        const std::int64_t records = RecordCount(QFileInfo(path).size(), length);
        if (records < 1)
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek((records - 1) * length))
            return false;
        read = file.read(length);
        last = read;
    } else {
        const std::int64_t records = RecordCount(pair.rowBytes().size(), length);
        if (records < 1)
            return false;
        last = pair.rowBytes().sliced(qsizetype((records - 1) * length));
    }
    // The view starts at the last record, so that record is record 1 of it.
    QByteArrayView text = RecordText(last, length, 1);
    if (text.isEmpty())
        text = QByteArrayView(Blanks().constData(), layout.total);
    // The Row points into 'read', which goes when this returns: the callback must copy what it
    // keeps.
    row(Row(layout, text));
    return true;
}

namespace {

constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;

// The first byte from 'begin' on that is not a blank. The columns of a row
// are mostly blanks: they are passed over eight at a time.
VONKRAAM_NOT_TRACED const char* PastBlanks(const char* begin, const char* end)
{
    std::uint64_t word;
    // memcpy reads the eight bytes whatever their alignment; the byte loop finishes what the word
    // loop leaves.
    while (end - begin >= 8 && (std::memcpy(&word, begin, 8), word == kEightBlanks))
        begin += 8;
    while (begin < end && *begin == ' ')
        ++begin;
    return begin;
}

}  // namespace

VONKRAAM_NOT_TRACED QByteArrayView WithoutBlanks(QByteArrayView bytes)
{
    const char* end = bytes.data() + bytes.size();
    const char* begin = PastBlanks(bytes.data(), end);
    std::uint64_t word;
    // The same from the end, never past 'begin', so all blanks give an empty view.
    while (end - begin >= 8 && (std::memcpy(&word, end - 8, 8), word == kEightBlanks))
        end -= 8;
    while (end > begin && end[-1] == ' ')
        --end;
    return QByteArrayView(begin, end - begin);
}

bool IsBlank(QByteArrayView bytes)
{
    const char* end = bytes.data() + bytes.size();
    return PastBlanks(bytes.data(), end) == end;
}

QString Trimmed(QByteArrayView bytes)
{
    const QByteArrayView kept = WithoutBlanks(bytes);
    return cp1252::Decode(kept.data(), kept.size());
}

QString Untrimmed(QByteArrayView bytes)
{
    return cp1252::Decode(bytes.data(), bytes.size());
}

void TrimmedInto(QByteArrayView bytes, QString& text)
{
    const QByteArrayView kept = WithoutBlanks(bytes);
    cp1252::DecodeInto(kept.data(), kept.size(), text);
}

void UntrimmedInto(QByteArrayView bytes, QString& text)
{
    cp1252::DecodeInto(bytes.data(), bytes.size(), text);
}

}  // namespace tablefile
