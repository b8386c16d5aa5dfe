// Writing a table as the source a teacher opens in a spreadsheet.
#include "files.h"
#include "source.h"
#include "tabel.h"

#include <QFileInfo>

#include <limits>

namespace tabel {
namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

// Existence is checked under the name that ResolvePath returns.
bool Exists(const QString& name) { return QFileInfo::exists(tablefile::ResolvePath(name)); }

// A field as a spreadsheet program reads it back unchanged: quoted when it
// holds a TAB or a line break, or starts with a quote.
QString TsvField(const QString& text)
{
    // Text is quoted when it starts with a quote or holds a TAB, CR or LF, and inner quotes are
    // doubled, e.g. a"b stays as it is, while "x becomes """x".
    if (!text.startsWith(QLatin1Char('"')) && !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Missing(const QString& file)
{
    return file + Msg(": het bestand ontbreekt in deze map.  Ga eerst naar de map met de tabellen, na de installatie "
                      "met cd ~/.local/share/vonkraam.\n");
}

}  // namespace

// Returns 0 on success, 1 for an unusable layout, and 2 for missing files or a failed write.
int Export(const QString& name, const QString& target, QTextStream& out, QTextStream& err)
{
    QString base = name;
    // Every listed ending is four characters long, so chop(4) removes exactly the ending that
    // matched.
    for (const char* suffix : {".STR", ".CHE", ".tsv", ".csv", ".txt"}) {
        if (base.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            base.chop(4);
    }
    const QString che = tablefile::ResolvePath(base + QStringLiteral(".CHE"));
    // A name with a slash is refused, so only tables of the current folder are exported.
    if (base.isEmpty() || base.contains(QLatin1Char('/')) || !QFileInfo::exists(che)) {
        err << Missing(base + QStringLiteral(".CHE"));
        // The list of table names is only added when the name is not one the program reads.
        if (!IsTableName(base))
            err << Msg("Vonkraam leest de tabellen ") << TableNamesText() << Msg(".\n");
        return 2;
    }
    // The name as it stands in the directory: building the export writes
    // over these very files.
    base = QFileInfo(che).completeBaseName();
    QString layoutBase = base;
    if (!Exists(base + QStringLiteral(".STR"))) {
        // The standard colours have no layout of their own: they are read
        // with the colour table's.
        if (base.compare(QLatin1String("kleursta"), Qt::CaseInsensitive) == 0
            && Exists(QStringLiteral("KLEURBES.STR"))) {
            layoutBase = QStringLiteral("KLEURBES");
        } else {
            err << Missing(base + QStringLiteral(".STR"));
            return 2;
        }
    }

    const tablefile::Layout layout = tablefile::ReadLayout(layoutBase, tablefile::kWidthPositions);
    bool contiguous = layout.usable;
    // Every width position after the used columns must be zero; a nonzero width there means the
    // columns have a gap.
    for (int p = layout.columns; p < tablefile::kWidthPositions; ++p)
        contiguous = contiguous && layout.widths[p] == 0;
    if (!contiguous) {
        err << layoutBase + QStringLiteral(".STR")
            << Msg(": de kolombreedtes zijn onbruikbaar of sluiten niet aaneen; vonkraam-tabel check toont "
                   "waar.\n");
        return 1;
    }

    QString text(QChar(0xFEFF));  // so that every spreadsheet program reads UTF-8
    // The first line holds the column widths.
    for (int c = 0; c < layout.columns; ++c)
        text += (c ? QStringLiteral("\t") : QString()) + QString::number(layout.widths[c]);
    text += QLatin1Char('\n');
    // The second line holds one heading per column.
    const QStringList headings = HeadingRow(base, layout.columns);
    for (int c = 0; c < headings.size(); ++c)
        text += (c ? QStringLiteral("\t") : QString()) + TsvField(headings[c]);
    text += QLatin1Char('\n');
    int rows = 0;
    // The largest int serves as the row limit, so no limit cuts the export short.
    tablefile::ForEachRow(base, layout, std::numeric_limits<int>::max(), [&](int, const tablefile::Row& row) {
        for (int c = 1; c <= layout.columns; ++c) {
            // The build pads every field to its width again.
            QString field = tablefile::Untrimmed(row.column(c));
            // Only trailing spaces are dropped; leading spaces are part of the field and stay.
            qsizetype end = field.size();
            while (end > 0 && field[end - 1] == QLatin1Char(' '))
                --end;
            field.truncate(end);
            text += (c > 1 ? QStringLiteral("\t") : QString()) + TsvField(field);
        }
        text += QLatin1Char('\n');
        ++rows;
        return false;
    });

    // A target of "-" writes to out, and skips the check for an existing file.
    if (target == QLatin1String("-")) {
        out << text;
        out.flush();
        return 0;
    }
    const QString path = target.isEmpty() ? base + QStringLiteral(".tsv") : target;
    // An existing export is never overwritten, since it may still hold the teacher's edits.
    if (QFileInfo::exists(path)) {
        err << path
            << Msg(": dit bestand bestaat al en wordt niet overschreven.  Werk je er nog aan, open het dan opnieuw "
                   "in het rekenblad.  Wil je opnieuw beginnen van de tabel zoals die nu is, verwijder het dan "
                   "eerst (rm %1) of geef het een andere naam, en typ de opdracht opnieuw.\n")
                   .arg(path);
        return 2;
    }
    // An empty like path copies no permissions, so the new file gets the mode open gives it under
    // the umask.
    Staged file(path, text.toUtf8(), QString());
    // On either failure, the Staged destructor deletes the temporary file.
    if (!file.ok() || !file.moveIntoPlace()) {
        err << path << Msg(": het bestand kan niet geschreven worden: ")
            << WriteFailure(QFileInfo(path).path(), file.error()) << '\n';
        return 2;
    }
    out << Msg("%1: %2 %3 geschreven naar %4.  Open het in het rekenblad, bewaar het na je veranderingen, en typ "
               "dan vonkraam-tabel build %4.\n")
               .arg(base)
               .arg(rows)
               .arg(rows == 1 ? Msg("rij") : Msg("rijen"), path);
    return 0;
}

}  // namespace tabel
