/*
 * Finds, reads and cuts up the text sources of tables that teachers edit in spreadsheets, and
 * builds the headings and spreadsheet positions used to point into them. FindSource matches folder
 * entries to a table through TableNameOf and SourceSuffixes and keeps the newest one. It then runs
 * DecodeSource and ParseSource on that file to learn whether the row after the widths is a heading
 * row. ParseSource takes its separator from the first row alone, so every later row is cut with
 * it. Heading, HeadingRow, ColumnLetters and Place turn column numbers into the words and letters
 * a teacher sees.
 */
#include "source.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace tabel {

const QStringList& SourceSuffixes()
{
    // Built once on the first call; each caller gets a reference to this same list.
    static const QStringList suffixes = {QStringLiteral(".tsv"), QStringLiteral(".csv"), QStringLiteral(".txt")};
    return suffixes;
}

QString TableNameOf(const QString& sourcePath)
{
    QString name = QFileInfo(sourcePath).fileName();
    // A spreadsheet that adds its own ending to "FORMULES.tsv" still saves
    // the table FORMULES.
    for (bool chopped = true; chopped;) {
        chopped = false;
        for (const QString& suffix : SourceSuffixes()) {
            // The size test keeps at least one character, so a file named just ".tsv" keeps its
            // whole name.
            if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) {
                name.chop(suffix.size());
                chopped = true;
            }
        }
    }
    return name;
}

bool DecodeSource(const QByteArray& bytes, QString* text)
{
    // A byte order mark picks the encoding; without one the bytes are read as UTF-8.
    const auto bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    *text = decoder.decode(bytes);
    // A mark that a converter copied along behind its own is no text either.
    if (text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    // The text is filled in even when this returns false.
    return !decoder.hasError();
}

namespace {

// The separator of a source: what its first row, the widths, is cut with.
QChar SeparatorOf(const QString& text)
{
    // With no line feed, end is -1 and the whole text counts as the first row.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QStringView first = QStringView(text).left(end < 0 ? text.size() : end);
    // The order sets priority: a first row holding both a TAB and a semicolon is cut by TABs.
    for (QChar separator : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        if (first.contains(separator))
            return separator;
    }
    return QLatin1Char('\t');
}

}  // namespace

QList<QStringList> ParseSource(const QString& text)
{
    const QChar separator = SeparatorOf(text);
    QList<QStringList> rows;
    QStringList fields;
    const qsizetype n = text.size();
    // Only a line feed, a CR before a line feed, a CR at the very end, or the end of the text ends
    // a row; a lone CR inside a line stays in the field.
    auto rowEndsAt = [&](qsizetype i) {
        return i == n || text[i] == QLatin1Char('\n')
               || (text[i] == QLatin1Char('\r') && (i + 1 == n || text[i + 1] == QLatin1Char('\n')));
    };
    qsizetype i = 0;
    for (;;) {
        QString field;
        bool quoted = false;
        // If the quote never closes, or is followed by anything other than a separator or a row
        // end, quoted stays false and i is unmoved. The field is then read again as it stands, so
        // "a"b;c gives the field "a"b with its quotes.
        if (i < n && text[i] == QLatin1Char('"')) {
            QString value;
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == QLatin1Char('"')) {
                    if (j + 1 < n && text[j + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += text[j++];
            }
            // When j + 1 == n, rowEndsAt returns true first, so text[j + 1] is never read past the
            // end.
            if (j < n && (rowEndsAt(j + 1) || text[j + 1] == separator)) {
                field = value;
                i = j + 1;
                quoted = true;
            }
        }
        if (!quoted) {
            const qsizetype begin = i;
            while (i < n && text[i] != separator && !rowEndsAt(i))
                ++i;
            field = text.mid(begin, i - begin);
        }
        fields << field;
        // A separator means another field of the same row follows. At the end of the text it still
        // yields one empty last field: "a;" gives a and "".
        if (i < n && text[i] == separator) {
            ++i;
            continue;
        }
        rows << fields;
        fields.clear();
        // Steps over the CR of a CR LF pair so the line feed below is the one skipped.
        if (i < n && text[i] == QLatin1Char('\r'))
            ++i;
        if (i >= n)
            break;
        ++i;  // the line feed
        // A final line feed opens no extra empty row.
        if (i == n)
            break;
    }
    // Blank lines parse as one empty field and are dropped only from the end; an empty text gives
    // no rows.
    while (!rows.isEmpty() && rows.last().size() == 1 && rows.last().first().isEmpty())
        rows.removeLast();
    return rows;
}

bool IsHeadingRow(const QStringList& fields)
{
    // An empty row is never a heading row.
    return !fields.isEmpty() && fields.first().startsWith(QLatin1Char('#'));
}

QString Heading(const QString& table, int column)
{
    // What each column holds, in the words of the windows that show it. No
    // heading starts with a sign or a digit, which a spreadsheet would take
    // for a number or a formula.
    static const QList<QPair<QStringList, QStringList>> known = {
        {{"atoom"},
         {"symbool", "naam", "niet gebruikt", "niet gebruikt", "niet gebruikt", "atoomnummer", "niet gebruikt",
          "uitleg", "te kennen: J of N"}},
        {{"klasinf"},
         {"afkorting", "naam", "niet gebruikt", "niet gebruikt", "niet gebruikt", "niet gebruikt", "niet gebruikt",
          "uitleg", "J of N"}},
        {{"atoomjn", "klasjn"}, {"uitspraak", "waar: J of N", "reactie op Waar", "reactie op Niet waar"}},
        {{"atoommak", "klasmak"},
         {"vraag", "keuze 1", "keuze 2", "keuze 3", "keuze 4", "juiste keuze: 1 tot 4", "reactie op een fout antwoord",
          "reactie op het juiste antwoord"}},
        {{"FORMULES"},
         {"soort: E of S", "voorvoegsel 1", "naam 1", "voorvoegsel 2", "naam 2", "groep 1", "index 1", "groep 2",
          "index 2", "klasse", "B of T", "uitleg"}},
        {{"HULPOG"},
         {"element", "bij +VII", "bij +VI", "bij +V", "bij +IV", "bij +III", "bij +II", "bij +I", "bij 0", "bij -I",
          "bij -II", "bij -III", "bij -IV"}},
        {{"FORMULOT"},
         {"formule", "atoom 1,O.T.", "atoom 2,O.T.", "atoom 3,O.T.", "atoom 4,O.T.", "som deeltje 1",
          "som deeltje 2", "deeltje 1,index", "deeltje 2,index", "totale som", "ladder 1", "ladder 2", "lading"}},
        {{"REACTIES"},
         {"co\u00ebffici\u00ebnt 1", "stof 1 deel 1: symbool,index,O.T.", "stof 1 deel 2",
          "co\u00ebffici\u00ebnt 2", "stof 2 deel 1", "stof 2 deel 2", "co\u00ebffici\u00ebnt 3", "stof 3 deel 1",
          "stof 3 deel 2", "co\u00ebffici\u00ebnt 4", "stof 4 deel 1", "stof 4 deel 2", "soort 1 tot 9,uitleg"}},
        {{"KLEURBES", "kleursta"},
         {"tekst: achtergrond", "tekst: voorgrond", "vaste tekst: achtergrond", "vaste tekst: voorgrond",
          "scherm: achtergrond", "niet gebruikt", "optieknop: achtergrond", "optieknop: voorgrond", "vrij", "vrij"}},
    };
    for (const auto& [tables, headings] : known) {
        for (const QString& name : tables) {
            // Table names match in any capitals. value() gives an empty heading for column 0 or
            // past the list, so Heading("formules", 5) is "naam 2" and column 13 is empty.
            if (name.compare(table, Qt::CaseInsensitive) == 0)
                return headings.value(column - 1);
        }
    }
    return QString();
}

QStringList HeadingRow(const QString& table, int columns)
{
    QStringList row;
    // A column count of zero or less gives an empty row, which the guard below leaves unmarked.
    for (int c = 1; c <= columns; ++c) {
        const QString heading = Heading(table, c);
        row << (heading.isEmpty() ? QStringLiteral("kolom %1").arg(c) : heading);
    }
    if (!row.isEmpty())
        row.first().prepend(QStringLiteral("# "));
    return row;
}

QString ColumnLetters(int column)
{
    QString letters;
    // Letters are counted in base 26 with no zero digit: 26 gives Z, and 27 gives A with c
    // becoming 1, then A again, so AA.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

QString Place(const QString& source, int row, int column, const QString& heading)
{
    QString place = source;
    if (row > 0)
        place += QStringLiteral(", rij %1").arg(row);
    if (column > 0) {
        place += QStringLiteral(", kolom ") + ColumnLetters(column);
        if (!heading.isEmpty())
            place += QStringLiteral(" (") + heading + QLatin1Char(')');
    }
    return place;
}

SourceFile FindSource(const QString& dir, const QString& table)
{
    SourceFile source;
    // Set before the search so a table with no source still gets the export's name.
    source.name = table + QStringLiteral(".tsv");
    QDateTime newest;
    const QDir folder(dir);
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        // Skips files of other tables and a file named exactly the table with no ending.
        if (TableNameOf(info.fileName()).compare(table, Qt::CaseInsensitive) != 0
            || info.fileName().compare(table, Qt::CaseInsensitive) == 0)
            continue;
        const bool isSource = std::any_of(SourceSuffixes().begin(), SourceSuffixes().end(), [&](const QString& s) {
            return info.fileName().endsWith(s, Qt::CaseInsensitive);
        });
        // Only a strictly newer file replaces the one kept, so on equal times the first file
        // listed wins.
        if (!isSource || (source.exists && info.lastModified() <= newest))
            continue;
        source.name = info.fileName();
        source.exists = true;
        newest = info.lastModified();
    }
    if (!source.exists)
        return source;
    QFile file(folder.filePath(source.name));
    QString text;
    // A source far beyond any table is not looked into: the export's layout
    // is the better guess then.
    if (file.size() < (64 << 20) && file.open(QIODevice::ReadOnly) && DecodeSource(file.readAll(), &text)) {
        const QList<QStringList> rows = ParseSource(text);
        // Rows[0] holds the widths; a file with fewer than two rows is treated as having headings.
        source.headings = rows.size() < 2 || IsHeadingRow(rows[1]);
    }
    return source;
}

}  // namespace tabel
