#pragma once
// The table tool's work, apart from its command line, so the tests can call
// it: dump a table through the program's own loader, build a table pair from
// the source a teacher edits in a spreadsheet and export it again, put back
// the table a build replaced, check the tables of a directory.
#include "core/tablefile.h"

#include <QHash>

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

// Whether Vonkraam reads a table of this name: one of the kinds, or the
// standard colours kleursta (compared without regard to case).
bool IsTableName(const QString& name);
// The names of the tables Vonkraam reads; as a teacher reads them:
// "atoom, klasinf, ... en kleursta".
QStringList TableNames();
QString TableNamesText();
// What a teacher who made a table of another name probably meant, and what
// to do about it.
QString UnknownTableAdvice(const QString& name);

// Makes a directory the current one while it lives, and restores the one
// before.
class InDirectory {
public:
    explicit InDirectory(const QString& dir);
    ~InDirectory();
    bool ok() const { return ok_; }

private:
    QString previous_;
    bool ok_ = false;
};

// Prints the usable-row count, then one line per usable row: its number and
// its stored columns, separated by TABs. Reads the current directory.
// Returns the exit status: 0 fine, 2 unknown name or missing file.
int Dump(const QString& name, QTextStream& out, QTextStream& err);

// Builds NAME.STR and NAME.CHE from a source NAME.tsv (or .csv, .txt), next
// to it or in outDir, over the files of that name in any case when they
// exist; those are kept as NAME.vorige.STR and NAME.vorige.CHE. The source
// is what Export writes or a spreadsheet program saves (source.h). Nothing
// is written when a problem is found. Says on 'out' what it wrote. Returns
// the exit status: 0 built, 1 problems in the source or a name that is no
// table Vonkraam reads (built all the same), 2 a file that cannot be read or
// written.
int Build(const QString& sourcePath, const QString& outDir, QTextStream& out, QTextStream& err);

// Puts the table that the last build of NAME replaced back in its place in
// dir (the current directory when empty), and keeps the one it replaces as
// the previous one: doing it twice gives the same table again. Returns the
// exit status: 0 done, 2 no previous table or a file that cannot be moved.
int Restore(const QString& name, const QString& dir, QTextStream& out, QTextStream& err);

// Writes table NAME of the current directory as a source that a
// spreadsheet program opens and Build turns back into the same bytes: the
// widths, a heading row, the rows, separated by TABs, in UTF-8 with a byte
// order mark; to 'target', to NAME.tsv when it is empty, to 'out' when it is
// "-". An existing file is never overwritten. Returns the exit status:
// 0 written, 1 a layout that no source can give, 2 a missing table or a file
// that cannot be written.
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

// Where the checker's findings go. Every place is numbered here, and only
// here, so that each rule names a row of a table's row file and a column as
// the table stores them, whatever the reader sees.
class Report {
public:
    enum class Places {
        // Each problem alone, at its place in the table files:
        // "FORMULES.CHE:12:5: message" (row 0 or column 0: the whole file
        // or the whole row).
        Stored,
        // For the teacher: each problem at its place in the source the
        // teacher edits, as the spreadsheet shows it ("FORMULES.tsv, rij 14,
        // kolom E (naam 2): message"), and per table a line of what was
        // checked.
        Spreadsheet,
    };
    explicit Report(QTextStream& out, Places places = Places::Stored) : out_(out), places_(places) {}
    void problem(const QString& file, int row, int column, const QString& message);
    // The number a reader sees for row r of a table's row file.
    int rowAsShown(const QString& file, int row);
    // Another place named inside a message: "FORMULES.CHE rij 85", or for
    // the teacher the source and its row as the spreadsheet shows them.
    QString where(const QString& file, int row);
    // Says what was checked of one table (for the teacher only), with the
    // problems reported so far at places in that table.
    void tableChecked(const QString& table, int rows);
    int count() const { return count_; }

private:
    struct Source {
        QString name;
        bool exists = false;
        int firstRow = 3;
    };
    const Source& sourceOf(const QString& table);

    QTextStream& out_;
    Places places_;
    QHash<QString, Source> sources_;
    QHash<QString, int> perTable_;   // by table name in capitals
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
