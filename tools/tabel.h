#pragma once
// The table tool's work, apart from its command line, so the tests can call
// it: dump a table through the program's own loader, build a table pair from
// a UTF-8 TSV source, check the tables of a directory.
#include "core/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tabel {

// What the program does with a table: which loader reads it, how many
// width positions it considers, how many rows it can hold.
struct TableKind {
    QString name;        // base name as the program opens it
    int positions = 0;   // W
    int capacity = 0;    // rows the arrays hold
    int minColumns = 0;  // columns the windows read
};

// The kind of a known table name (compared without regard to case); null
// when the tool does not know the name.
const TableKind* KindOf(const QString& name);
const QList<TableKind>& Kinds();

// Prints the usable-row count, then one line per usable row: its number and
// its stored columns, separated by TABs. Reads the current directory.
// Returns the exit status: 0 fine, 2 unknown name or missing file.
int Dump(const QString& name, QTextStream& out, QTextStream& err);

// Builds NAME.STR and NAME.CHE from FILE.tsv (next to it, or in outDir),
// over the files of that name in any case when they exist. The source is
// what Export writes or a spreadsheet program saves: UTF-8 or UTF-16 with a
// byte order mark, quoted fields. Nothing is written when a problem is
// found. Returns the exit status: 0 built, 1 problems in the source, 2 a
// file that cannot be read or written.
int Build(const QString& tsvPath, const QString& outDir, QTextStream& err);

// Writes table NAME of the current directory as a TSV source that a
// spreadsheet program opens and Build turns back into the same bytes: to
// 'target', to NAME.tsv when it is empty, to 'out' when it is "-". An
// existing file is never overwritten. Returns the exit status: 0 written,
// 1 a layout that no source can give, 2 a missing table or a file that
// cannot be written.
int Export(const QString& name, const QString& target, QTextStream& out, QTextStream& err);

// One table as the checker sees it: every record of its row file, cut into
// its columns with their blanks.
struct Table {
    const TableKind* kind = nullptr;
    QString cheName;                // the row file's name, for the messages
    tablefile::Layout layout;
    QList<QStringList> rows;        // rows[r - 1][c - 1]: column c of row r
    int usableRows = 0;             // as the program's loader counts them

    // Column c (from 1) of row r (from 1), blanks removed at both ends.
    QString cell(int r, int c) const;
    // ... as stored, with its blanks.
    QString rawCell(int r, int c) const;
};

class Report {
public:
    explicit Report(QTextStream& out) : out_(out) {}
    void problem(const QString& file, int row, int column, const QString& message);
    int count() const { return count_; }

private:
    QTextStream& out_;
    int count_ = 0;
};

// Content rules for some tables, added by the files that know them.
using ContentCheck = void (*)(const Table&, Report&);
bool RegisterContentCheck(const QStringList& tableNames, ContentCheck check);

// Content rules that compare the tables of a directory with each other,
// added by the files that know them; they see every table the check read.
using FolderCheck = void (*)(const QList<Table>&, Report&);
bool RegisterFolderCheck(FolderCheck check);

// Checks every known table in dir. Returns the number of problems.
int Check(const QString& dir, Report& report);

}  // namespace tabel
