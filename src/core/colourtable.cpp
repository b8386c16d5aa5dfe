// The colour table KLEURBES: read at start-up, rewritten by the colour
// settings, replaced by the standard colours of kleursta.che.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/tablefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ATOOMCST {

bool ColourSchemeUnsaved = false;
bool ColourWarningGiven = false;

namespace {

const QString kColourTable = QStringLiteral("KLEURBES");
const QString kStandardColours = QStringLiteral("kleursta.che");
// A colour table is one record; a file far beyond that is not one.
constexpr qint64 kMaxColourFileSize = 1 << 20;

std::int32_t ColourValue(QByteArrayView text)
{
    const std::int64_t value = numeric::RoundHalfEven(numeric::NumericValue(tablefile::Untrimmed(text)));
    return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

QByteArrayView Cut(QByteArrayView text, std::int64_t start, std::int64_t width)
{
    if (start >= text.size() || width <= 0)
        return {};
    return text.sliced(start, std::min<std::int64_t>(width, text.size() - start));
}

enum class WriteResult { Written, NotAllowed, Failed };

// Writes the whole file through a scratch file next to it that then takes
// its place in one rename: whatever stops the program half-way (a kill, a
// power cut, a full disk), the table holds either its old bytes or the new
// ones. The scratch file has a fixed name, so a save cut short leaves at most
// that one file behind, and the next save simply starts it afresh.
WriteResult WriteWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // A table reached through a link is replaced where it really lives.
    const QString real = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    if (QFileInfo::exists(real) && !QFileInfo(real).isWritable())
        return WriteResult::NotAllowed;
    const QByteArray target = QFile::encodeName(real);
    const QByteArray scratch = target + ".nieuw";
    ::unlink(scratch.constData());
    struct stat old {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0666;
    const int fd = ::open(scratch.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return errno == ENOSPC || errno == EDQUOT ? WriteResult::Failed : WriteResult::NotAllowed;
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    // On disk before it takes the table's place: after a power cut the
    // table is not left empty.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(scratch.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(scratch.constData());
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

const QString kCannotWrite = QStringLiteral("in deze map mag niet geschreven worden");
const QString kDiskFull = QStringLiteral("de schijf is vol of het bestand kan niet geschreven worden");

QString ColourTablePath()
{
    return tablefile::ResolvePath(kColourTable + QLatin1String(".CHE"));
}

// Whether the last load found a colour record at all.
bool ColourRecordFound = false;

// Reads the colours of the last record of the rows, cut by the colour
// table's layout. False when there is no record.
bool ReadColours(const tablefile::Pair& layoutPair, const tablefile::Pair& rows, std::int32_t (&value)[9])
{
    const tablefile::Layout layout = tablefile::ReadLayout(layoutPair, 10);
    // Every row sets every column it has, so the last row alone decides.
    return tablefile::LastRow(rows, layout, [&](const tablefile::Row& row) {
        for (int k = 1; k <= std::min(layout.columns, 8); ++k)
            value[k] = ColourValue(row.column(k));
    });
}

void SetScheme(const std::int32_t (&value)[9])
{
    TextBackColour = value[1];
    TextForeColour = value[2];
    LabelBackColour = value[3];
    LabelForeColour = value[4];
    WindowBackColour = value[5];
    OptionBackColour = value[7];
    OptionForeColour = value[8];
}

}  // namespace

void LoadColourTable() { LoadColourTable(kColourTable); }

void LoadColourTable(const tablefile::Pair& pair)
{
    std::int32_t value[9] = {};
    ColourRecordFound = ReadColours(pair, pair, value);
    SetScheme(value);
}

bool ColourSchemeReadable()
{
    return ColourRecordFound && TextForeColour != TextBackColour && LabelForeColour != LabelBackColour &&
           OptionForeColour != OptionBackColour;
}

void UseStandardColours()
{
    // The standard colours as shipped, for when kleursta.che is gone too.
    std::int32_t value[9] = {0, 16777215, 0, 12648447, 8388608, 6307840, 0, 6307840, 16777215};
    std::int32_t standard[9] = {};
    if (ReadColours(kColourTable, QStringLiteral("kleursta"), standard)) {
        const bool readable = standard[1] != standard[2] && standard[3] != standard[4] && standard[7] != standard[8];
        if (readable)
            std::copy(std::begin(standard), std::end(standard), std::begin(value));
    }
    SetScheme(value);
    // The table on disk stays as it is until the pupil saves colours.
    ColourSchemeUnsaved = true;
}

bool RestoreStandardColours(QString* message)
{
    const QString source = tablefile::ResolvePath(kStandardColours);
    QFile file(source);
    if (!QFileInfo::exists(source) || !file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = QStringLiteral("De standaardkleuren kunnen niet teruggezet worden: het bestand "
                                      "kleursta.che ontbreekt.  De kleuren blijven zoals ze waren.");
        return false;
    }
    if (file.size() > kMaxColourFileSize) {
        if (message)
            *message = QStringLiteral("De standaardkleuren kunnen niet teruggezet worden: het bestand "
                                      "kleursta.che is geen kleurentabel.  De kleuren blijven zoals ze waren.");
        return false;
    }
    const QByteArray standard = file.readAll();
    const WriteResult written = WriteWhole(ColourTablePath(), standard);
    if (written != WriteResult::Written) {
        if (message)
            *message = QStringLiteral("De standaardkleuren kunnen niet bewaard worden: %1.  De kleuren "
                                      "blijven zoals ze waren.")
                           .arg(written == WriteResult::NotAllowed ? kCannotWrite : kDiskFull);
        return false;
    }
    ColourSchemeUnsaved = false;
    return true;
}

bool SaveColourTable(QString* message)
{
    const tablefile::Layout layout = tablefile::ReadLayout(kColourTable, 10);
    if (!layout.usable) {
        if (message)
            *message = QStringLiteral("De kleuren kunnen niet bewaard worden: de kleurentabel "
                                      "KLEURBES.STR ontbreekt of is onbruikbaar.  De gekozen kleuren "
                                      "blijven gelden tot het programma stopt.");
        ColourSchemeUnsaved = true;
        return false;
    }
    const QString path = ColourTablePath();
    QByteArray old;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (file.size() > kMaxColourFileSize || !file.open(QIODevice::ReadOnly)) {
            if (message)
                *message = QStringLiteral("De kleuren kunnen niet bewaard worden: de kleurentabel "
                                          "KLEURBES.CHE kan niet gelezen worden.  De gekozen kleuren "
                                          "blijven gelden tot het programma stopt.");
            ColourSchemeUnsaved = true;
            return false;
        }
        old = file.readAll();
    }
    const std::int64_t length = layout.recordLength();
    const std::int64_t records = tablefile::RecordCount(old.size(), length);
    const QByteArrayView last = tablefile::RecordText(old, length, records);

    const std::int32_t entries[8] = {TextBackColour, TextForeColour, LabelBackColour, LabelForeColour,
                                     WindowBackColour, 0, OptionBackColour, OptionForeColour};
    QByteArray text;
    std::int64_t start = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::int64_t width = layout.widths[k - 1];
        QByteArray field = numeric::SignedText(entries[k - 1]).toLatin1();
        field = field.leftJustified(qsizetype(width), ' ', true);
        text += field;
        start += width;
    }
    // Columns 9 and 10 are the teacher's: carried along exactly as they are.
    text += Cut(last, start, layout.widths[8]).toByteArray();
    text += Cut(last, start + layout.widths[8], layout.widths[9]).toByteArray();
    text.truncate(qsizetype(length - 2));

    QByteArray record(qsizetype(length), ' ');
    record[0] = char(text.size() & 0xFF);
    record[1] = char((text.size() >> 8) & 0xFF);
    record.replace(2, text.size(), text);
    QByteArray whole = record;
    if (old.size() > length)
        whole += old.mid(qsizetype(length));

    const WriteResult written = WriteWhole(path, whole);
    if (written != WriteResult::Written) {
        if (message)
            *message = QStringLiteral("De kleuren kunnen niet bewaard worden: %1.  De gekozen kleuren "
                                      "blijven gelden tot het programma stopt.")
                           .arg(written == WriteResult::NotAllowed ? kCannotWrite : kDiskFull);
        ColourSchemeUnsaved = true;
        return false;
    }
    ColourSchemeUnsaved = false;
    return true;
}

}  // namespace ATOOMCST
