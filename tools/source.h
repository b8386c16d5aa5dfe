#pragma once
// The source of a table as a teacher edits it in a spreadsheet: a text file
// whose first row gives the column widths, whose second row may give the
// column headings (its first field starts with "#"), and whose further rows
// are the rows of the table. The fields are separated by TABs, as the export
// writes them, or by semicolons or commas, as spreadsheets save "CSV".
//
// Rows are numbered as the spreadsheet shows them: the widths are row 1,
// the headings row 2, the table's first row row 3 (row 2 when a file has no
// headings). Columns are named by their letters, A for the first.
#include <QList>
#include <QString>
#include <QStringList>

namespace tabel {

// The endings under which a teacher saves a source: the export's, and what
// spreadsheets offer for text with separators.
const QStringList& SourceSuffixes();

// The table a source file builds: its file name without the folder and
// without its endings (FORMULES.tsv and "FORMULES.tsv.csv" both give
// FORMULES).
QString TableNameOf(const QString& sourcePath);

// The text of a source: UTF-8, or UTF-16 when a byte order mark says so (as
// spreadsheets save "Unicode text"); a byte order mark is dropped. False
// when the bytes are not what they claim to be.
bool DecodeSource(const QByteArray& bytes, QString* text);

// The rows of a source's text, each cut into its fields. The separator is
// the one the first row uses: a TAB, else a semicolon, else a comma. A field
// that starts with a double quote and ends with one right before a separator
// or the end of its row is quoted: it may hold separators and line breaks,
// and "" in it stands for one quote. Any other field is taken as it stands,
// quotes included. Blank lines at the end are no rows.
QList<QStringList> ParseSource(const QString& text);

// Whether a row of a source, right after the widths, is the heading row.
bool IsHeadingRow(const QStringList& fields);

// The heading of column c (from 1) of a table that Vonkraam reads; empty
// for the columns of any other table.
QString Heading(const QString& table, int column);

// The heading row of the export: the headings, "kolom N" where there is
// none, the first marked with "# ".
QStringList HeadingRow(const QString& table, int columns);

// The letters of column c (from 1): A to Z, then AA, AB, ...
QString ColumnLetters(int column);

// Where something is in a source, as a teacher looks for it in the
// spreadsheet: "FORMULES.tsv, rij 14, kolom E (naam 2)". Row or column 0
// leaves that part out; a heading may be empty.
QString Place(const QString& source, int row, int column, const QString& heading);

// The source of a table that a teacher edits in a folder: the newest file of
// the table's name with one of the source endings, in any capitals.
struct SourceFile {
    QString name;          // its file name; the export's name when there is none
    bool exists = false;
    bool headings = true;  // it has a heading row (the export's always has)
    int firstRow() const { return headings ? 3 : 2; }
};
SourceFile FindSource(const QString& dir, const QString& table);

}  // namespace tabel
