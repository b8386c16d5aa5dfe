// Building a table from the source a teacher edited, and putting back the
// table that a build replaced.
#include "files.h"
#include "source.h"
#include "tabel.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tabel {
namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

// Only exactly one takes the singular; zero takes the plural, e.g. 0 gives "0 rijen".
QString Rows(qint64 n) { return n == 1 ? Msg("1 rij") : Msg("%1 rijen").arg(n); }

bool ReadAll(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    // On failure *bytes is left untouched, so a caller's empty buffer stays empty.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// The name to write a table file under: a file of the same name in any case
// is the one the program reads, so a rebuild replaces it instead of leaving
// it beside a new one; a new file of a known table takes the table's name.
QString TargetPath(const QDir& dir, const QString& base, const QString& suffix)
{
    const QString exact = dir.filePath(base + suffix);
    // The existing file's name is preferred whatever its case, so that file is rewritten in place.
    const QString existing = tablefile::ResolvePath(exact);
    if (QFileInfo::exists(existing))
        return existing;
    // Only when no file exists under any case: a base that KindOf maps to a kind takes that kind's
    // name; any other base keeps the name as typed.
    if (const TableKind* kind = KindOf(base))
        return dir.filePath(kind->name + suffix);
    return exact;
}

// Where the table a build replaces is kept: FORMULES.STR as
// FORMULES.vorige.STR.
QString PreviousPath(const QString& path)
{
    const QFileInfo info(path);
    // completeBaseName keeps everything before the last dot, so "A.B.STR" becomes
    // "A.B.vorige.STR", in the same folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".vorige.") + info.suffix());
}

// A path as the teacher reads it: a file of the current folder by its name.
QString Shown(const QString& path)
{
    const QFileInfo info(path);
    // Comparing absolute folders lets a relative path and an absolute path into the current folder
    // both print as a bare file name.
    return info.absolutePath() == QDir::current().absolutePath() ? info.fileName() : info.absoluteFilePath();
}

// The table files and the source of one build.
struct Source {
    QString path;
    // The table name comes from the source path through TableNameOf and names the files written.
    QString table;
    QStringList headings;  // the source's own heading row, when it has one

    QString heading(int column) const
    {
        // Columns are counted from 1 here, while headings is indexed from 0; a missing or blank
        // cell falls back to Heading(table, column).
        const QString own = headings.value(column - 1).trimmed();
        if (own.isEmpty())
            return Heading(table, column);
        // For column 1 the cell's first character is dropped before trimming.
        return column == 1 ? own.mid(1).trimmed() : own;
    }
    // Column 0 stands for the row as a whole, so no heading is looked up for it.
    QString place(int row, int column) const { return Place(path, row, column, column > 0 ? heading(column) : QString()); }
};

}  // namespace

// Returns 0 on success, 1 when the source is refused, and 2 when files cannot be read or written;
// warnUnknown turns a success into 1 for a name the program does not read.
int Build(const QString& sourcePath, const QString& outDir, QTextStream& out, QTextStream& err)
{
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Existence is only checked after the open fails, which tells a missing file apart from
        // one the teacher may not read.
        err << sourcePath
            << (QFileInfo::exists(sourcePath)
                    ? Msg(": het bestand kan niet gelezen worden; je mag het niet lezen.\n")
                    : Msg(": dit bestand bestaat niet (in deze map).  Kijk of de naam juist getypt is; ls toont "
                          "de bestanden van de map.\n"));
        return 2;
    }
    Source source{sourcePath, TableNameOf(sourcePath), {}};
    QString text;
    // Nothing is parsed yet at this point, so this error is reported without a place.
    if (!DecodeSource(file.readAll(), &text)) {
        err << sourcePath
            << Msg(": de tekens van dit bestand zijn niet als Unicode (UTF-8) bewaard.  Bewaar het in het rekenblad "
                   "opnieuw als tekstbestand, met als tekenset \"Unicode (UTF-8)\".\n");
        return 1;
    }
    const QList<QStringList> lines = ParseSource(text);

    int problems = 0;
    // Each problem is counted rather than returned at once, so every row is checked and all faults
    // are listed before the refusal.
    auto problem = [&](int row, int column, const QString& message) {
        err << source.place(row, column) << ": " << message << '\n';
        ++problems;
    };
    // This is the shared ending for every refusal, and it always returns 1 so callers can return
    // its value.
    auto refuse = [&] {
        err << Msg("Er is niets geschreven: verbeter het bestand in het rekenblad, bewaar het en typ de opdracht "
                   "opnieuw.\n");
        return 1;
    };
    if (lines.isEmpty()) {
        problem(1, 0, Msg("het bestand is leeg: rij 1 moet de kolombreedtes geven."));
        return refuse();
    }
    const int firstRow = lines.size() > 1 && IsHeadingRow(lines[1]) ? 2 : 1;
    if (firstRow == 2)
        source.headings = lines[1];

    // A spreadsheet may save empty cells after the last column: they are
    // no columns.
    QStringList widthTexts = lines.first();
    // At least one entry is kept, so an entirely empty first row still yields one width text,
    // which then fails as invalid.
    while (widthTexts.size() > 1 && widthTexts.last().trimmed().isEmpty())
        widthTexts.removeLast();
    QList<int> widths;
    qint64 total = 0;
    for (int c = 0; c < widthTexts.size(); ++c) {
        bool ok = false;
        const int width = widthTexts[c].trimmed().toInt(&ok);
        // An invalid width is reported and skipped, so widths can be shorter than widthTexts; the
        // refusal below keeps that from reaching any output.
        if (!ok || width < 1 || width > tablefile::kMaxTotalWidth) {
            problem(1, c + 1, Msg("een kolombreedte moet een geheel getal van 1 tot 32765 zijn, niet \"")
                                  + widthTexts[c] + Msg("\"."));
            continue;
        }
        widths << width;
        total += width;
    }
    // The check counts widthTexts rather than widths, so too many columns are caught even when
    // some widths were invalid.
    if (widthTexts.size() > tablefile::kWidthPositions)
        problem(1, tablefile::kWidthPositions + 1, Msg("een tabel heeft hoogstens 13 kolommen."));
    // total is summed in 64 bits, so the check itself cannot overflow.
    if (total > tablefile::kMaxTotalWidth)
        problem(1, 0, Msg("de kolommen samen zijn breder dan 32765 tekens."));
    if (problems)
        return refuse();

    // Each record is a two-byte length followed by the padded fields, e.g. widths 3 and 5 give a
    // total of 8 and records of 10 bytes.
    const qint64 recordLength = total + 2;
    QByteArray rows;
    for (int r = firstRow; r < lines.size(); ++r) {
        const QStringList& fields = lines[r];
        const int row = r + 1;
        // Only the first non-empty cell beyond the widths is reported, so a row gets one message
        // for this fault.
        for (int c = int(widths.size()); c < fields.size(); ++c) {
            if (!fields[c].trimmed().isEmpty()) {
                problem(row, c + 1, Msg("hier staat tekst, maar rij 1 geeft deze kolom geen breedte.  Haal de tekst "
                                        "weg, of geef de kolom een breedte in rij 1."));
                break;
            }
        }
        QByteArray record;
        for (int c = 0; c < widths.size(); ++c) {
            // Rows shorter than the widths row get empty fields, which are padded to full width
            // below.
            const QString field = c < fields.size() ? fields[c] : QString();
            QByteArray bytes;
            qsizetype bad = 0;
            // On failure, the character at index bad is the one quoted back to the teacher.
            if (!cp1252::Encode(field, &bytes, &bad)) {
                problem(row, c + 1, Msg("het teken \"") + field.mid(bad, 1)
                                        + Msg("\" kan niet in een tabel van Vonkraam, dat alleen de letters en "
                                              "tekens van de West-Europese talen kent.  Schrijf het anders."));
                continue;
            }
            // Length is measured in encoded bytes, one per character in this single-byte encoding.
            if (bytes.size() > widths[c]) {
                problem(row, c + 1, Msg("de tekst is %1 tekens lang; de kolom is %2 breed.  Maak de tekst korter, "
                                        "of de kolom breder in rij 1.")
                                        .arg(bytes.size())
                                        .arg(widths[c]));
                continue;
            }
            // Fields are left-aligned and padded with spaces, e.g. "ab" in a width of 5 becomes
            // "ab   ".
            record += bytes.leftJustified(widths[c], ' ');
        }
        QByteArray full(2, '\0');
        // The length is stored low byte first, e.g. a 300-byte record gives 0x2C and then 0x01.
        full[0] = char(record.size() & 0xFF);
        full[1] = char((record.size() >> 8) & 0xFF);
        full += record;
        // Truncation is on, so every record is exactly recordLength bytes and all records line up
        // in the file.
        rows += full.leftJustified(qsizetype(recordLength), ' ', true);
    }
    if (problems)
        return refuse();
    // This counts every data line after the optional heading row, including entirely empty ones.
    const qint64 rowCount = lines.size() - firstRow;

    QByteArray layout;
    // A layout record is one length byte, a zero byte and the text, padded with spaces to
    // kLayoutRecordLength; one length byte is enough for these short texts.
    auto layoutRecord = [&](const QByteArray& t) {
        QByteArray record(2, '\0');
        record[0] = char(t.size());
        record += t;
        layout += record.leftJustified(tablefile::kLayoutRecordLength, ' ');
    };
    // Each column gets two layout records: the label "KOLOM n", with n counted from 1, then its
    // width as decimal text.
    for (int c = 0; c < widths.size(); ++c) {
        layoutRecord("KOLOM " + QByteArray::number(c + 1));
        layoutRecord(QByteArray::number(widths[c]));
    }

    // Without an output folder, the table is written beside the source.
    const QDir dir(outDir.isEmpty() ? QFileInfo(sourcePath).path() : outDir);
    const QString table = source.table;
    const QString strPath = TargetPath(dir, table, QStringLiteral(".STR"));
    const QString chePath = TargetPath(dir, table, QStringLiteral(".CHE"));
    // Only the .STR path is shown with its folder; the .CHE name follows bare, since both sit in
    // the same folder.
    const QString files = Shown(strPath) + Msg(" en ") + QFileInfo(chePath).fileName();
    const bool known = IsTableName(table);
    auto warnUnknown = [&] {
        // This is called on every successful path, so a table with an unknown name is still
        // written but reported.
        if (known)
            return 0;
        err << Msg("Let op: Vonkraam leest geen tabel met de naam \"%1\": de naam komt van de bestandsnaam %2.  ")
                   .arg(table, QFileInfo(sourcePath).fileName())
            << UnknownTableAdvice(table) << '\n';
        return 1;
    };

    QByteArray oldLayout;
    QByteArray oldRows;
    const bool hadLayout = QFileInfo::exists(strPath);
    const bool hadRows = QFileInfo::exists(chePath);
    // The old files are read before anything is written, both to detect an unchanged table and to
    // keep them as the previous table.
    if ((hadLayout && !ReadAll(strPath, &oldLayout)) || (hadRows && !ReadAll(chePath, &oldRows))) {
        err << files << Msg(": de tabel die er staat, kan niet gelezen worden; je mag hem niet lezen.  Er is niets "
                            "geschreven.\n");
        return 2;
    }
    // An identical rebuild writes nothing, so the previous copy kept by an earlier build is not
    // overwritten with the same table.
    if (hadLayout && hadRows && oldLayout == layout && oldRows == rows) {
        out << Msg("%1: de tabel in %2 was al zo (%3); er is niets veranderd.\n").arg(table, files, Rows(rowCount));
        return warnUnknown();
    }

    // Staged files left by runs that no longer exist are deleted before new ones are staged in the
    // same folder.
    RemoveLeftovers(dir.path());
    // First everything that might not fit, then the renames: when the disk
    // is full nothing has changed.
    std::vector<std::unique_ptr<Staged>> staged;
    // The third argument names the file whose permissions the staged copy takes, so the previous
    // copies keep the current files' mode.
    staged.push_back(std::make_unique<Staged>(strPath, layout, strPath));
    staged.push_back(std::make_unique<Staged>(chePath, rows, chePath));
    if (hadLayout)
        staged.push_back(std::make_unique<Staged>(PreviousPath(strPath), oldLayout, strPath));
    if (hadRows)
        staged.push_back(std::make_unique<Staged>(PreviousPath(chePath), oldRows, chePath));
    for (const auto& file : staged) {
        // Each Staged object has already tried its write; returning here lets their destructors
        // delete every staged file before any rename.
        if (!file->ok()) {
            err << files << Msg(": de tabel kan niet geschreven worden: ") << WriteFailure(dir.path(), file->error())
                << Msg("  Er is niets veranderd.\n");
            return 2;
        }
    }
    // The previous table is one pair: half of an older one does not stay
    // beside it.
    const bool replaced = hadLayout || hadRows;
    // When only one file of the pair existed, an older previous copy of the other half is removed.
    if (replaced && !hadLayout)
        QFile::remove(PreviousPath(strPath));
    if (replaced && !hadRows)
        QFile::remove(PreviousPath(chePath));
    // The previous table first, so that a failure leaves the table as it was.
    for (auto file = staged.rbegin(); file != staged.rend(); ++file) {
        if (!(*file)->moveIntoPlace()) {
            err << files << Msg(": de tabel kan niet geschreven worden: ")
                << WriteFailure(dir.path(), (*file)->error()) << '\n';
            return 2;
        }
    }
    out << Msg("%1: %2 in %3 gezet.").arg(table, Rows(rowCount), files);
    // The kept copies are only mentioned when something was actually replaced.
    if (replaced)
        out << Msg("  De tabel die er stond, is bewaard als %1 en %2; vonkraam-tabel terug %3 zet hem terug.")
                   .arg(Shown(PreviousPath(strPath)), QFileInfo(PreviousPath(chePath)).fileName(), table);
    out << '\n';
    return warnUnknown();
}

// ---------------------------------------------------------------- terug

int Restore(const QString& name, const QString& dirPath, QTextStream& out, QTextStream& err)
{
    // An empty folder argument means the current folder.
    const QString dir = dirPath.isEmpty() ? QDir::currentPath() : dirPath;
    if (!QFileInfo(dir).isDir()) {
        err << dir << Msg(": de map bestaat niet.\n");
        return 2;
    }
    QString table = TableNameOf(name);
    // The endings are tried in this order, so a name ending in .vorige.STR loses .STR first and
    // then .vorige.
    for (const char* suffix : {".STR", ".CHE", ".vorige"}) {
        if (table.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            table.chop(int(qstrlen(suffix)));
    }
    InDirectory in(dir);
    struct File {
        QString current;
        QString previous;
    };
    QList<File> files;
    for (const QString& suffix : {QStringLiteral(".STR"), QStringLiteral(".CHE")}) {
        const QString previous = tablefile::ResolvePath(table + QStringLiteral(".vorige") + suffix);
        QString current = tablefile::ResolvePath(table + suffix);
        // When no current file exists, TargetPath chooses the name a build would have written.
        if (!QFileInfo::exists(current))
            current = TargetPath(QDir(QStringLiteral(".")), table, suffix);
        // cleanPath drops the "./" that QDir(".") puts before the name.
        files.append({QDir::cleanPath(current), previous});
    }
    const QString where = dirPath.isEmpty() ? QString() : Msg(" in de map ") + QDir(dir).absolutePath();
    // Both previous halves must exist, because restoring only one would mix two tables.
    if (!QFileInfo::exists(files[0].previous) || !QFileInfo::exists(files[1].previous)) {
        err << table << Msg(": er is geen vorige tabel om terug te zetten%1 (%2.vorige.STR en %2.vorige.CHE "
                            "ontbreken).  vonkraam-tabel build bewaart de tabel die het vervangt; pas daarna kan "
                            "terug.\n")
                           .arg(where, table);
        return 2;
    }
    bool swapped = false;
    for (const File& file : files) {
        const bool hasCurrent = QFileInfo::exists(file.current);
        // swapped records whether any current file existed, and so whether a table now sits in the
        // .vorige files for a further restore.
        swapped = swapped || hasCurrent;
        // The aside name has the same prefix and process id as staged files, so RemoveLeftovers
        // can delete it if this process dies halfway through the swap.
        const QString aside = QStringLiteral(".vonkraam-tabel.%1.").arg(::getpid()) + file.current;
        // Three renames swap the current and previous files; without a current file, the previous
        // one simply moves in.
        const bool ok = hasCurrent ? Rename(file.current, aside) && Rename(file.previous, file.current)
                                         && Rename(aside, file.previous)
                                   : Rename(file.previous, file.current);
        if (!ok) {
            err << table << Msg(": de vorige tabel kan niet teruggezet worden: ") << WriteFailure(dir, errno) << '\n';
            return 2;
        }
    }
    const tablefile::Layout layout =
        tablefile::ReadLayout(QFileInfo(files[0].current).completeBaseName(), tablefile::kWidthPositions);
    // The row count comes from the restored .CHE size and the restored layout's record length; an
    // unusable layout reports 0 rows.
    const qint64 rows =
        layout.usable ? tablefile::RecordCount(QFileInfo(files[1].current).size(), layout.recordLength()) : 0;
    out << Msg("%1: de vorige tabel staat weer in %2 en %3%4 (%5).")
               .arg(table, files[0].current, files[1].current, where, Rows(rows));
    if (swapped)
        out << Msg("  De tabel die er stond, is nu %1 en %2: nog eens vonkraam-tabel terug %3 zet hem weer in de "
                   "plaats.")
                   .arg(files[0].previous, files[1].previous, table);
    const SourceFile source = FindSource(dir, table);
    // A source file is left as it was, although it may still describe the table that was just
    // moved aside.
    if (source.exists)
        out << Msg("  %1 is niet veranderd: wil je verder werken aan de tabel die nu weer in de plaats staat, "
                   "verwijder %1 dan en typ vonkraam-tabel export %2.")
                   .arg(source.name, table);
    out << '\n';
    return 0;
}

}  // namespace tabel
