// The table tool: build then dump gives the rows back; bad sources are
// refused with file, row and column and write nothing; the checker reports
// what the program cannot read.
#include "support/fixture.h"
#include "support/unwritable.h"
#include "tools/checklines.h"
#include "tabel.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Encodes the text as UTF-8 and writes it over any earlier content. If the file cannot be opened,
// nothing is written and nothing is reported, so the test only notices through the tool's later
// answer.
void WriteText(const QString& name, const QString& text)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

// Result of one run of the tool, as returned by Tool().
struct Run {
    // The exit code as QProcess reports it.
    int status = 0;
    QString out;
    QString err;
    // The raw standard output, kept beside the decoded text so that tests can compare a byte order
    // mark or single Windows-1252 bytes exactly.
    QByteArray outBytes;
};

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray ReadBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Like WriteText, but for inputs that must reach the tool byte for byte: other encodings, marks,
// or text that is not valid UTF-8.
void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Starts the program named by VONKRAAM_TOOL in the current working directory and waits up to 30
// seconds for it. Input is written to standard input only when there is some. The write channel is
// always closed, so a tool that reads standard input sees its end instead of waiting.
Run Tool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(qEnvironmentVariable("VONKRAAM_TOOL"), arguments);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    // Standard output is drained once, and the same bytes feed both the decoded text and outBytes.
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
}

}  // namespace

// Tests the table tool by running it as a separate process and reading its exit status, output and
// the files it leaves. Every test writes its files by relative name and later looks for them under
// dir.path() or QDir(), so each test relies on the fixture::Directory it creates being the working
// directory while it lives. The exit codes the tests expect are 0 on success, 1 when a source or
// table has problems, and 2 for wrong use and file or disk errors.
class TabelTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs the tool named by this variable, so a wrong path stops the suite here
    // instead of failing each test on empty output.
    void initTestCase() { QVERIFY(QFile::exists(qEnvironmentVariable("VONKRAAM_TOOL"))); }

    void buildThenDumpGivesTheRowsBack()
    {
        fixture::Directory dir;
        const QString rows = QStringLiteral(
            "S\t\tnatrium\t\tchloride\tNa\t\tCl\t\tMxRy\tB\tKeukenzout: één van de bekendste zouten.\n"
            "S\tdi\twaterstof\t\tsulfaat\tH\t2\tSO4\t\tHxRy\tT\tZwavelzuur (€ 3 per liter).\n");
        // The first line holds one width per field, twelve in all. The two rows follow with no
        // heading row; their empty fields and the é and € characters must survive build and dump.
        WriteText("FORMULES.tsv", QStringLiteral("1\t6\t12\t6\t14\t4\t1\t7\t1\t7\t1\t60\n") + rows);
        Run build = Tool({"build", "FORMULES.tsv"});
        QCOMPARE(build.status, 0);
        QVERIFY(build.err.isEmpty());
        // Dump takes the table name without an ending and reads the files built above.
        Run dump = Tool({"dump", "FORMULES"});
        QCOMPARE(dump.status, 0);
        // Dump prints the row count, then each row after its 1-based number and a TAB. For this
        // table the fields come back exactly as in the source, with no padding.
        QCOMPARE(dump.out, QStringLiteral("2\n1\t") + rows.section('\n', 0, 0) + QStringLiteral("\n2\t")
                               + rows.section('\n', 1, 1) + QStringLiteral("\n"));
    }

    void topicDumpKeepsBlanks()
    {
        fixture::Directory dir;
        // Widths 2, 10, 1, 1, 1, 3, 1, 20, 1 for nine fields, one row, no heading row.
        WriteText("atoom.tsv", QStringLiteral("2\t10\t1\t1\t1\t3\t1\t20\t1\nH\twaterstof\t\t\t\t1\t\tEen gas.\tJ\n"));
        QCOMPARE(Tool({"build", "atoom.tsv"}).status, 0);
        const Run dump = Tool({"dump", "atoom"});
        // Here the fields come back padded with blanks to their widths: "H" in width 2 becomes "H
        // ", "1" in width 3 becomes "1  ", and an empty field of width 1 becomes a single blank.
        // The eighth field "Een gas." is shown without padding.
        QCOMPARE(dump.out, QStringLiteral("1\n1\tH \twaterstof \t \t \t \t1  \t \tEen gas.\tJ\n"));
    }

    void buildRefusesBadSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("where");
        // Places as the spreadsheet shows them: the widths are row 1, the
        // heading row (when there is one) row 2.
        QTest::newRow("too wide") << "3\t5\nabc\tabcdef\n" << "T.tsv, rij 2, kolom B:";
        // The Greek capital delta has no place in Windows-1252, so the field is refused even
        // though it fits its width of 5.
        QTest::newRow("not Windows-1252") << "3\t5\nabc\t\u0394x\n" << "T.tsv, rij 2, kolom B:";
        // A width that is not a number is reported on row 1, the widths row.
        QTest::newRow("bad width") << "3\tvijf\nabc\tab\n" << "T.tsv, rij 1, kolom B:";
        // One width on row 1 but two fields on row 2: the surplus field is column B.
        QTest::newRow("too many fields") << "3\nabc\tdef\n" << "T.tsv, rij 2, kolom B:";
        // "abcd" has 4 characters against a width of 3. It is the third line, so row 3; the valid
        // row above it does not shift the count.
        QTest::newRow("second row") << "3\nabc\nabcd\n" << "T.tsv, rij 3, kolom A:";
        // The heading row starting with "#" is row 2, so the bad data is row 3. The message names
        // column B by its heading, "twee".
        QTest::newRow("after the headings") << "3\t5\n# een\ttwee\nabc\tabcdef\n" << "T.tsv, rij 3, kolom B (twee):";
        // The quoted "a\nb" spans two source lines but is one spreadsheet row (row 2) and fits
        // width 3. The next row, "abcd", is therefore row 3, not row 4.
        QTest::newRow("a field over two lines") << "3\t5\n\"a\nb\"\tx\nabcd\tx\n" << "T.tsv, rij 3, kolom A:";
        // With semicolons and CRLF, the quoted "a;b;c;d" is one field of 7 characters against
        // width 5. Row 2, column B shows that the semicolons inside quotes do not split it.
        QTest::newRow("semicolons") << "3;5\r\nabc;\"a;b;c;d\"\r\n" << "T.tsv, rij 2, kolom B:";
    }
    // For every refused source: exit 1, a message that starts with the place and says nothing was
    // written, empty standard output, and no layout (.STR) or row (.CHE) file.
    void buildRefusesBadSources()
    {
        QFETCH(QString, source);
        QFETCH(QString, where);
        fixture::Directory dir;
        WriteText("T.tsv", source);
        const Run build = Tool({"build", "T.tsv"});
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.startsWith(where), qPrintable(build.err));
        QVERIFY(build.err.contains(QStringLiteral("Er is niets geschreven")));
        QVERIFY(build.out.isEmpty());
        QVERIFY(!QFile::exists("T.STR"));
        QVERIFY(!QFile::exists("T.CHE"));
    }

    // The columns of a table that Vonkraam reads are named as the export's
    // heading row names them, also when the source has lost that row.
    void buildNamesTheColumnOfAKnownTable()
    {
        fixture::Directory dir;
        // HULPOG is a table the program knows, so column B is named "bij +VII" even though this
        // source has no heading row. "HClO4 (perchloorzuur)" has 21 characters against a width of
        // 10.
        WriteText("HULPOG.tsv", QStringLiteral("2\t10\nCl\tHClO4 (perchloorzuur)\n"));
        const Run build = Tool({"build", "HULPOG.tsv"});
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.startsWith(QStringLiteral("HULPOG.tsv, rij 2, kolom B (bij +VII): de tekst is 21 tekens lang")),
                 qPrintable(build.err));
    }

    // ------------------------------------------------------------ command line

    void helpGoesToStandardOutput()
    {
        // All three spellings must give exit 0 and the usage on standard output with nothing on
        // standard error. Each must mention every command with its argument.
        for (const char* option : {"--help", "-h", "help"}) {
            const Run run = Tool({option});
            QCOMPARE(run.status, 0);
            QVERIFY(run.err.isEmpty());
            QVERIFY(run.out.startsWith(QStringLiteral("Gebruik: vonkraam-tabel OPDRACHT")));
            for (const char* command : {"export NAAM", "build BESTAND", "terug NAAM", "check [MAP]", "dump NAAM"})
                QVERIFY2(run.out.contains(QLatin1String(command)), command);
        }
    }

    // Wrong use must give exit 2, a message, a pointer to --help, and nothing on standard output.
    void wrongUseExitsWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "geef een opdracht";
        QTest::newRow("unknown command") << QStringList{"bouw", "x.tsv"} << "onbekende opdracht \"bouw\"";
        QTest::newRow("dump without a name") << QStringList{"dump"} << "verkeerd aantal argumenten bij dump";
        // Only the part of the message shared by every command is matched here, while the dump and
        // build rows also match the command's name.
        QTest::newRow("export with three") << QStringList{"export", "A", "B", "C"} << "verkeerd aantal argumenten";
        QTest::newRow("build without a file") << QStringList{"build"} << "verkeerd aantal argumenten bij build";
        QTest::newRow("check with two") << QStringList{"check", "a", "b"} << "verkeerd aantal argumenten";
    }
    void wrongUseExitsWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        fixture::Directory dir;
        const Run run = Tool(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("vonkraam-tabel --help")));
        QVERIFY(run.out.isEmpty());
    }

    // Missing inputs also exit with 2: a source that does not exist, a folder for check that does
    // not exist, and export of a table whose row file (.CHE) is absent.
    void fileErrorsExitWithTwo()
    {
        fixture::Directory dir;
        const Run build = Tool({"build", "ontbreekt.tsv"});
        QCOMPARE(build.status, 2);
        QVERIFY(build.err.startsWith(QStringLiteral("ontbreekt.tsv: dit bestand bestaat niet")));
        const Run check = Tool({"check", dir.path() + "/geen-map"});
        QCOMPARE(check.status, 2);
        QVERIFY(check.err.contains(QStringLiteral("de map bestaat niet")));
        const Run exported = Tool({"export", "FORMULES"});
        QCOMPARE(exported.status, 2);
        QVERIFY(exported.err.startsWith(QStringLiteral("FORMULES.CHE: het bestand ontbreekt")));
    }

    void buildIntoAnUnwritableDirectoryExitsWithTwo()
    {
        fixture::Directory dir;
        WriteText("T.tsv", QStringLiteral("3\nabc\n"));
        // The third argument of build is the folder to write into; "dicht" is that folder.
        QDir().mkdir(QStringLiteral("dicht"));
        const QString target = dir.path() + QStringLiteral("/dicht");
        // The checks on the tool's answer run inside the callback given to unwritable::Run. The
        // test passes only when Run returns true. The answer must be exit 2 and must name both the
        // problem and the usual folder.
        const bool refused = unwritable::Run(target, [&] {
            const Run build = Tool({"build", "T.tsv", target});
            return build.status == 2 && build.err.contains(QStringLiteral("kan niet geschreven worden"))
                   && build.err.contains(QStringLiteral("je mag niet schrijven in de map"))
                   && build.err.contains(QStringLiteral("~/.local/share/vonkraam"));
        });
        QVERIFY(refused);
        // Hidden files are listed too, so a work file left behind in the folder would also fail
        // the test.
        QVERIFY(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // ------------------------------------------------------------ export

    // Every byte a table can hold comes back from export and build: quotes,
    // TABs and line breaks inside a field, blanks in front, the characters of
    // Windows-1252 that UTF-8 writes in several bytes, an empty row.
    void exportThenBuildGivesTheSameBytes()
    {
        fixture::Directory dir;
        // The first row has quotes, a TAB and a leading blank. The second has CRLF inside a field,
        // high Windows-1252 bytes and an inner quote. The third is empty. The fourth has a
        // trailing line feed, a lone quote and byte 0x81.
        const QList<QList<QByteArray>> rows = {
            {"\"Waar\" of niet", "a\tb", " 12"},
            {"twee\r\nregels", "\x80 \xe9\xe8", "x\"y"},
            {"", "", ""},
            {"eind\n", "\"", "\x81"},
        };
        // fixture::Table writes HULPOG.STR (layout, widths 16, 8, 4) and HULPOG.CHE (rows). The
        // row file is kept as the reference.
        fixture::Table("HULPOG", {16, 8, 4}, rows);
        const QByteArray che = ReadBytes("HULPOG.CHE");
        const Run exported = Tool({"export", "HULPOG"});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.err.isEmpty());
        const QByteArray tsv = ReadBytes("HULPOG.tsv");
        // The export is UTF-8 with a byte order mark. Then come the widths, a "# " heading row
        // with HULPOG's column names, and the rows: a field with quotes or a TAB is wrapped in
        // quotes with each inner quote doubled, while a leading blank stays unquoted.
        QVERIFY2(tsv.startsWith("\xef\xbb\xbf" "16\t8\t4\n# element\tbij +VII\tbij +VI\n\"\"\"Waar\"\" of niet\"\t\"a\tb\"\t 12\n"),
                 tsv.constData());

        // Building into "terug" leaves the original files in place for the comparison.
        QDir().mkdir(QStringLiteral("terug"));
        const Run build = Tool({"build", "HULPOG.tsv", "terug"});
        QCOMPARE(build.status, 0);
        QCOMPARE(ReadBytes("terug/HULPOG.CHE"), che);
        // Once built by the tool, the layout comes back byte for byte as well.
        QVERIFY(QFile::remove("HULPOG.tsv"));
        // The fixture's layout is replaced by the one the tool built. Later exports then start
        // from a tool-written .STR.
        QVERIFY(QFile::remove("HULPOG.STR"));
        QVERIFY(QFile::rename("terug/HULPOG.STR", "HULPOG.STR"));
        QCOMPARE(Tool({"export", "HULPOG"}).status, 0);
        QCOMPARE(Tool({"build", "HULPOG.tsv", "terug"}).status, 0);
        // Export then build must give back the tool's own layout byte for byte, and the rows once
        // more.
        QCOMPARE(ReadBytes("terug/HULPOG.STR"), ReadBytes("HULPOG.STR"));
        QCOMPARE(ReadBytes("terug/HULPOG.CHE"), che);
    }

    void exportNeverOverwrites()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5, 5}, {{"a", "b"}});
        WriteText("HULPOG.tsv", QStringLiteral("werk van de leraar"));
        const Run exported = Tool({"export", "HULPOG"});
        // An existing HULPOG.tsv makes export fail with 2 and leaves the file exactly as it was.
        QCOMPARE(exported.status, 2);
        QVERIFY(exported.err.contains(QStringLiteral("bestaat al")));
        QCOMPARE(ReadBytes("HULPOG.tsv"), QByteArray("werk van de leraar"));
        // A second argument names another target file, which is written.
        QCOMPARE(Tool({"export", "HULPOG", "kopie.tsv"}).status, 0);
        // endsWith skips the byte order mark at the start of the file.
        QVERIFY(ReadBytes("kopie.tsv").endsWith("5\t5\n# element\tbij +VII\na\tb\n"));
    }

    void exportToTheScreen()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5, 5}, {{"ab", "c d"}});
        // "-" as the target sends the export to standard output.
        const Run exported = Tool({"export", "HULPOG", "-"});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.outBytes, QByteArray("\xef\xbb\xbf" "5\t5\n# element\tbij +VII\nab\tc d\n"));
        // Only the two table files exist afterwards, so writing to the screen created no file.
        QVERIFY(QDir().entryList(QDir::Files).size() == 2);
    }

    // A teacher types the name in any capitals; the export carries the
    // table's own name, so that building it replaces the very same files.
    void exportAndBuildKeepTheTablesOwnName()
    {
        fixture::Directory dir;
        fixture::Table("FORMULES", {1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 20}, {{"E", "", "natrium", "", "", "Na"}});
        // The lower-case name finds the table, and the file written carries the table's own
        // capitals.
        QCOMPARE(Tool({"export", "formules"}).status, 0);
        QVERIFY(QFile::exists("FORMULES.tsv"));
        // The source now has a lower-case name, yet building it must replace the FORMULES files.
        QVERIFY(QFile::rename("FORMULES.tsv", "formules.tsv"));
        QCOMPARE(Tool({"build", "formules.tsv"}).status, 0);
        // The name-sorted, case-sensitive list shows the upper-case table files plus the .vorige
        // copies of what they replaced, and no lower-case table files.
        QStringList tables = QDir().entryList({"*.STR", "*.CHE"}, QDir::Files, QDir::Name);
        QCOMPARE(tables, (QStringList{"FORMULES.CHE", "FORMULES.STR", "FORMULES.vorige.CHE", "FORMULES.vorige.STR"}));
        // A new file of a known table gets the name the program opens.
        fixture::Directory fresh;
        WriteText("hulpog.tsv", QStringLiteral("3\nabc\n"));
        QCOMPARE(Tool({"build", "hulpog.tsv"}).status, 0);
        tables = QDir().entryList({"*.STR", "*.CHE"}, QDir::Files, QDir::Name);
        QCOMPARE(tables, (QStringList{"HULPOG.CHE", "HULPOG.STR"}));
    }

    // The standard colours have only a row file, read with the colour
    // table's layout: so they are in an installed folder.
    void exportOfTheStandardColours()
    {
        fixture::Directory dir;
        // Only the layout of KLEURBES is kept; its row file is removed.
        fixture::Table("KLEURBES", {10, 10}, {{" 255", " 0"}});
        QVERIFY(QFile::remove("KLEURBES.CHE"));
        // A table built under the name "standaard" provides a row file. Renamed to kleursta.che
        // with its layout removed, kleursta has a row file and no layout.
        fixture::Table("standaard", {10, 10}, {{" 16777215", " 8"}});
        QVERIFY(QFile::rename("standaard.CHE", "kleursta.che"));
        QVERIFY(QFile::remove("standaard.STR"));
        const QByteArray che = ReadBytes("kleursta.che");
        const Run exported = Tool({"export", "kleursta", "-"});
        QCOMPARE(exported.status, 0);
        // The widths and heading names come from the colour table's layout, because kleursta has
        // none of its own.
        QCOMPARE(exported.outBytes,
                 QByteArray("\xef\xbb\xbf" "10\t10\n# tekst: achtergrond\ttekst: voorgrond\n 16777215\t 8\n"));
        QCOMPARE(Tool({"export", "kleursta"}).status, 0);
        QCOMPARE(Tool({"build", "kleursta.tsv"}).status, 0);
        // Export to a file then build must write the same row file back, read here under the
        // lower-case name.
        QCOMPARE(ReadBytes("kleursta.che"), che);
    }

    void exportRefusesALayoutNoSourceCanGive()
    {
        fixture::Directory dir;
        // A zero width in the middle column: export exits 1, points to the check command, and
        // writes no source.
        fixture::Table("HULPOG", {5, 0, 5}, {{"a", "", "b"}});
        const Run exported = Tool({"export", "HULPOG"});
        QCOMPARE(exported.status, 1);
        QVERIFY(exported.err.contains(QStringLiteral("vonkraam-tabel check")));
        QVERIFY(!QFile::exists("HULPOG.tsv"));
    }

    // ------------------------------------------------------------ spreadsheets

    // What spreadsheet programs save when a teacher saves the export: each
    // must build the same table as the plain source.
    void buildReadsWhatSpreadsheetsSave_data()
    {
        QTest::addColumn<QByteArray>("saved");
        // Widths 4 and 12. Rows: "Na" with 'zegt "ja"' (9 characters), and "Cl" with an empty
        // second field. Every other row of data must build the same files as this plain source.
        const QByteArray plain = "4\t12\nNa\tzegt \"ja\"\nCl\t\n";
        QTest::newRow("plain") << plain;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + plain;
        QTest::newRow("carriage returns") << QByteArray("4\t12\r\nNa\tzegt \"ja\"\r\nCl\t\r\n");
        QTest::newRow("no last line feed") << QByteArray("4\t12\nNa\tzegt \"ja\"\nCl");
        // Every field is quoted, the widths too, with inner quotes doubled.
        QTest::newRow("quoted fields") << QByteArray("\"4\"\t\"12\"\n\"Na\"\t\"zegt \"\"ja\"\"\"\n\"Cl\"\t\"\"\n");
        QTest::newRow("trailing blank lines") << plain + "\n\n";
        // A row starting with "# " is a heading row and adds no table row.
        QTest::newRow("heading row") << QByteArray("4\t12\n# element\tbij +VII\nNa\tzegt \"ja\"\nCl\t\n");
        // What spreadsheets save as "CSV" under Dutch and Flemish settings,
        // where the comma is the decimal sign, and under English ones.
        QTest::newRow("semicolons") << QByteArray("\xef\xbb\xbf" "4;12\r\nNa;\"zegt \"\"ja\"\"\"\r\nCl;\r\n");
        QTest::newRow("semicolons, all quoted") << QByteArray("\"4\";\"12\"\r\n\"Na\";\"zegt \"\"ja\"\"\"\r\n\"Cl\";\"\"\r\n");
        QTest::newRow("commas") << QByteArray("4,12\nNa,zegt \"ja\"\nCl,\n");
        // The empty cells after the last column on every row, the widths and headings included,
        // must not count as columns.
        QTest::newRow("empty cells after the last column") << QByteArray("4;12;;\r\n# element;bij +VII;;\r\nNa;zegt \"ja\";;\r\nCl;;;\r\n");
        const QString text = QString::fromUtf8(plain);
        QByteArray utf16le("\xff\xfe");
        // The plain text is all ASCII, so each character splits into its low byte and a zero high
        // byte. For example, 'N' (0x4E) becomes 4E 00 in little-endian order and 00 4E in
        // big-endian order.
        for (QChar c : text)
            utf16le += char(c.unicode() & 0xFF), utf16le += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 little-endian") << utf16le;
        QByteArray utf16be("\xfe\xff");
        for (QChar c : text)
            utf16be += char(c.unicode() >> 8), utf16be += char(c.unicode() & 0xFF);
        QTest::newRow("UTF-16 big-endian") << utf16be;
        // A UTF-8 file turned into UTF-16 as a whole, its mark included.
        QByteArray twoMarks("\xff\xfe\xff\xfe");
        for (QChar c : text)
            twoMarks += char(c.unicode() & 0xFF), twoMarks += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 with the mark of the UTF-8 it came from") << twoMarks;
    }
    void buildReadsWhatSpreadsheetsSave()
    {
        QFETCH(QByteArray, saved);
        fixture::Directory dir;
        for (const char* folder : {"gewoon", "bewaard"})
            QVERIFY(QDir().mkdir(QLatin1String(folder)));
        // The reference source has "Cl" without a trailing TAB, so a missing last field must build
        // the same as an empty one.
        WriteBytes("gewoon/HULPOG.tsv", "4\t12\nNa\tzegt \"ja\"\nCl\n");
        QCOMPARE(Tool({"build", "gewoon/HULPOG.tsv"}).status, 0);
        // Named .csv, the source still gives the table HULPOG. As the reads below show, the files
        // land next to the source in bewaard/.
        WriteBytes("bewaard/HULPOG.csv", saved);
        const Run build = Tool({"build", "bewaard/HULPOG.csv"});
        QCOMPARE(build.status, 0);
        QVERIFY2(build.err.isEmpty(), qPrintable(build.err));
        QCOMPARE(ReadBytes("bewaard/HULPOG.STR"), ReadBytes("gewoon/HULPOG.STR"));
        QCOMPARE(ReadBytes("bewaard/HULPOG.CHE"), ReadBytes("gewoon/HULPOG.CHE"));
    }

    // A quote that does not close a field is part of the text.
    void buildKeepsQuotesThatOpenNoField()
    {
        fixture::Directory dir;
        // In the first row, the quote closing "Waar" is followed by text, not a separator, so the
        // quotes are text. In the second row, the quote before "open" is never closed.
        WriteText("HULPOG.tsv", QStringLiteral("20\t5\n\"Waar\" is goed\tx\n\"open\ty\n"));
        QCOMPARE(Tool({"build", "HULPOG.tsv"}).status, 0);
        const Run exported = Tool({"export", "HULPOG", "-"});
        // Export treats both fields as text with quotes: each field is wrapped in quotes and every
        // quote inside it doubled.
        QCOMPARE(exported.outBytes,
                 QByteArray("\xef\xbb\xbf" "20\t5\n# element\tbij +VII\n\"\"\"Waar\"\" is goed\"\tx\n\"\"\"open\"\ty\n"));
    }

    void buildRefusesTextThatIsNotUtf8()
    {
        fixture::Directory dir;
        // Byte E9 after "caf" starts a multi-byte UTF-8 sequence that the following newline does
        // not continue, so the file is not valid UTF-8.
        WriteBytes("T.tsv", "5\ncaf\xe9\n");
        const Run build = Tool({"build", "T.tsv"});
        // Such a source is refused with exit 1, a message about UTF-8, and neither table file.
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.contains(QStringLiteral("niet als Unicode (UTF-8) bewaard")), qPrintable(build.err));
        QVERIFY(!QFile::exists("T.STR"));
        QVERIFY(!QFile::exists("T.CHE"));
    }

    void dumpOfMissingTableCreatesNothing()
    {
        fixture::Directory dir;
        const Run dump = Tool({"dump", "HULPOG"});
        // A missing table exits with 2, and the message names the layout file.
        QCOMPARE(dump.status, 2);
        QVERIFY(dump.err.contains(QStringLiteral("HULPOG.STR")));
        // Dump must not create the files it could not find.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(Tool({"dump", "onbekend"}).status, 2);
    }

    void checkReportsWhatTheProgramCannotRead()
    {
        fixture::Directory dir;
        // A zero width in the middle: the last column would never be read.
        QList<QList<QByteArray>> rows;
        // Twenty-two rows with the first field of the fourth row (r == 3) empty. Together with the
        // middle width 0, each row leaves the third field unreadable.
        for (int r = 0; r < 22; ++r)
            rows << QList<QByteArray>{r == 3 ? "" : "x", "", "y"};
        fixture::Table("HULPOG", {5, 0, 5}, rows);
        // FORMULES gets a layout and no row file.
        fixture::Write("FORMULES.STR", fixture::Layout({"1"}));
        // Places come as "file:row:column:", with rows counted from 1. Row 0 marks a problem that
        // has no row of its own, as the missing file below shows.
        const QStringList lines = checklines::Check(dir.path());
        auto has = [&](const QString& start) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        };
        QVERIFY2(has("HULPOG.STR:6:3:"), qPrintable(lines.join('\n')));   // width after a gap
        QVERIFY2(has("HULPOG.CHE:21:0:"), qPrintable(lines.join('\n')));  // beyond 20 rows
        // The empty row is row 4 because r == 3 counts from 0.
        QVERIFY2(has("HULPOG.CHE:4:0:"), qPrintable(lines.join('\n')));   // an empty row before others
        QVERIFY2(has("FORMULES.CHE:0:0:"), qPrintable(lines.join('\n'))); // the row file is missing
        // The tool's check exits with 1 when there are problems.
        const Run run = Tool({"check", dir.path()});
        QCOMPARE(run.status, 1);
    }

    void checkOfACleanDirectorySaysWhatItChecked()
    {
        fixture::Directory dir;
        // HULPOG has content rules: its rows are ladders of real elements.
        fixture::Table("HULPOG", {5, 6}, {{"Cl", "HClO4"}, {"Na", ""}});
        QVERIFY(checklines::Check(dir.path()).isEmpty());
        const Run run = Tool({"check", dir.path()});
        QCOMPARE(run.status, 0);
        // With no problems, check exits 0 and says how many rows of which table it checked.
        QCOMPARE(run.out, QStringLiteral("HULPOG: 2 rijen gecontroleerd, geen problemen.\n"));
    }

    // "All right" must not look like "nothing checked".
    void checkOfAFolderWithoutTablesSaysSo_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("only a source") << QStringList{"FORMULES.tsv"};
        // The .vorige files of an earlier build do not count as tables.
        QTest::newRow("only a previous table") << QStringList{"HULPOG.vorige.STR", "HULPOG.vorige.CHE"};
    }
    void checkOfAFolderWithoutTablesSaysSo()
    {
        QFETCH(QStringList, files);
        fixture::Directory dir;
        // Only the file names matter here; every file gets the same small content.
        for (const QString& file : files)
            WriteText(file, QStringLiteral("5\nabc\n"));
        // Without a folder, check uses the working directory, which the message names.
        const Run run = Tool({"check"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.startsWith(QDir::currentPath() + QStringLiteral(": in deze map staan geen tabellen van Vonkraam")),
                 qPrintable(run.out));
        // The advice names the usual folder of the tables.
        QVERIFY(run.out.contains(QStringLiteral("cd ~/.local/share/vonkraam")));
    }

    // A table saved under a name that Vonkraam never opens is the table a
    // teacher will look for in vain.
    void checkListsTablesItDoesNotKnow()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5, 6}, {{"Cl", "HClO4"}});
        fixture::Table("HULPOG.vorige", {5, 6}, {{"Na", ""}});
        fixture::Table("FORMULES nieuw", {1, 6}, {{"E", ""}});
        const Run run = Tool({"check"});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly two lines: HULPOG.vorige, the kept copy of an earlier table, gives no line of
        // its own.
        QCOMPARE(lines.size(), 2);
        // One row is written "1 rij", in the singular.
        QCOMPARE(lines[0], QStringLiteral("HULPOG: 1 rij gecontroleerd, geen problemen."));
        // The layout and row file of the unknown name are reported together, and a known table
        // contained in the name is suggested.
        QVERIFY2(lines[1].startsWith(QStringLiteral("FORMULES nieuw.CHE en FORMULES nieuw.STR: Vonkraam leest geen "
                                                    "tabel met de naam \"FORMULES nieuw\"")),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].contains(QStringLiteral("Bedoel je FORMULES?")));
    }

    // The checker reads the table files but names the place in the source
    // the teacher edits: the row as the spreadsheet numbers it, the column
    // by its letter and its heading.
    void checkNamesPlacesInTheSource_data()
    {
        QTest::addColumn<QString>("source");  // how the teacher's source was made
        QTest::addColumn<QString>("place");
        QTest::newRow("exported") << "export" << "atoom.tsv, rij 4, kolom I (te kennen: J of N): ";
        // Without the heading row, the same table row is spreadsheet row 3.
        QTest::newRow("without its heading row") << "old" << "atoom.tsv, rij 3, kolom I (te kennen: J of N): ";
        QTest::newRow("saved as CSV") << "csv" << "atoom.csv, rij 4, kolom I (te kennen: J of N): ";
        // With no source, places are numbered as an export would number them.
        QTest::newRow("not there") << "none" << "atoom.tsv, rij 4, kolom I (te kennen: J of N): ";
    }
    void checkNamesPlacesInTheSource()
    {
        QFETCH(QString, source);
        QFETCH(QString, place);
        fixture::Directory dir;
        // Row 2 has a flag the windows do not know.
        fixture::Table("atoom", {2, 14, 1, 1, 1, 3, 1, 300, 1},
                       {{"H", "waterstof", "", "", "", "1", "", "Een gas.", "J"},
                        {"He", "helium", "", "", "", "2", "", "Een edelgas.", "x"}});
        if (source == QLatin1String("export")) {
            QCOMPARE(Tool({"export", "atoom"}).status, 0);
        } else if (source == QLatin1String("old")) {
            // This older source lacks the heading row, and only its row count matters here; its
            // single row has just two of the nine fields.
            WriteText("atoom.tsv", QStringLiteral("2\t14\t1\t1\t1\t3\t1\t300\t1\nH\twaterstof\n"));
        } else if (source == QLatin1String("csv")) {
            WriteText("atoom.csv", QStringLiteral("2;14;1;1;1;3;1;300;1\r\n# symbool;naam\r\nH;waterstof\r\n"));
        }
        // The table-file place does not depend on the source: row 2, column 9 of atoom.CHE,
        // reported once.
        QCOMPARE(checklines::Check(dir.path()).filter(QStringLiteral("atoom.CHE:2:9: ")).size(), 1);
        const Run run = Tool({"check"});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.filter(place).size() == 1, qPrintable(run.out));
        QVERIFY(lines.contains(QStringLiteral("atoom: 2 rijen gecontroleerd, 1 probleem.")));
        // Without a source the teacher is told how to get it.
        QCOMPARE(run.out.contains(QStringLiteral("vonkraam-tabel export atoom maakt het")), source == QLatin1String("none"));

        // The widths are row 1 of every source.
        fixture::Table("atoom", {3, 14, 1, 1, 1, 3, 1, 300, 1}, {{"H", "waterstof", "", "", "", "1", "", "Een gas.", "J"}});
        const Run widths = Tool({"check"});
        QVERIFY2(widths.out.contains(QStringLiteral(", rij 1, kolom A (symbool): de eerste kolom")), qPrintable(widths.out));
    }

    // A rule over the whole folder names its other place as the teacher
    // finds it too, and the table's line counts its problem: the line of a
    // table comes after every rule has run.
    void checkCountsProblemsFoundAcrossTables()
    {
        fixture::Directory dir;
        // FORMULES has two rows: table row 2 (koolstof monoxide) is spreadsheet row 4 of its
        // export.
        fixture::Table("FORMULES", {1, 6, 12, 6, 14, 5, 1, 7, 1, 7, 1, 250},
                       {{"S", "", "natrium", "", "chloride", "Na", "", "Cl", "", "MxRy", "B", "Keukenzout."},
                        {"S", "", "koolstof", "", "monoxide", "C", "", "O", "", "nMxOy", "", "Giftig gas."}});
        fixture::Table("klasinf", {3, 20, 1, 1, 1, 3, 1, 700, 1},
                       {{"nMO", "niet-metaaloxide", "", "", "", "", "", "CO = koolstofoxide.", "J"}});
        // Both tables are exported first, so the places can be named in their .tsv files.
        QCOMPARE(Tool({"export", "FORMULES"}).status, 0);
        QCOMPARE(Tool({"export", "klasinf"}).status, 0);
        const Run run = Tool({"check"});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The problem belongs to klasinf's only row, spreadsheet row 3, column H (the eighth
        // field, the text). It names its other place in FORMULES.tsv.
        const QStringList problem = lines.filter(QStringLiteral("klasinf.tsv, rij 3, kolom H"));
        QVERIFY2(problem.size() == 1, qPrintable(run.out));
        QVERIFY2(problem[0].contains(QStringLiteral("in FORMULES.tsv rij 4")), qPrintable(problem[0]));
        // The problem counts for klasinf alone; FORMULES reports none.
        QVERIFY2(lines.contains(QStringLiteral("klasinf: 1 rij gecontroleerd, 1 probleem.")), qPrintable(run.out));
        QVERIFY2(lines.contains(QStringLiteral("FORMULES: 2 rijen gecontroleerd, geen problemen.")), qPrintable(run.out));
    }

    // The windows show as many rows as the table has usable ones, from the
    // top: an empty row among them is shown empty and the last row is lost.
    // The message says so, in the spreadsheet's rows.
    void checkSaysWhatAnEmptyRowDoes()
    {
        fixture::Directory dir;
        // Four rows, the second empty: three filled rows.
        fixture::Table("HULPOG", {5, 6}, {{"Cl", "HClO4"}, {"", ""}, {"Na", ""}, {"O", ""}});
        // What the program loads: three rows, the empty one among them.
        const QStringList shown = Tool({"dump", "HULPOG"}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Dump gives the count line and three rows. The count is the three filled rows, so O, the
        // fourth row, is never loaded.
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0], QStringLiteral("3"));
        // Row 2 comes out empty, and row 3 is "Na".
        QVERIFY(shown[2].startsWith(QStringLiteral("2\t\t")));
        QVERIFY(shown[3].startsWith(QStringLiteral("3\tNa\t")));
        QVERIFY(checklines::Check(dir.path()).contains(QStringLiteral(
            "HULPOG.CHE:2:0: deze rij is leeg, maar er volgen nog gevulde rijen.  Vonkraam telt de gevulde rijen (3) "
            "en toont er zoveel van bovenaf: rij 1 tot 3, met daarin 1 lege rij die leeg op het scherm komt.  Rij 4, "
            "een gevulde rij, komt nooit aan bod.  Haal de lege rijen weg.")));
        const Run run = Tool({"check"});
        // Without a source, table row r becomes spreadsheet row r + 2: the empty row 2 is "rij 4",
        // rows 1 to 3 become 3 to 5, and the lost row 4 becomes 6.
        QVERIFY2(run.out.startsWith(QStringLiteral("HULPOG.tsv, rij 4: deze rij is leeg, maar er volgen nog gevulde "
                                                   "rijen.  Vonkraam telt de gevulde rijen (3) en toont er zoveel van "
                                                   "bovenaf: rij 3 tot 5, met daarin 1 lege rij die leeg op het scherm "
                                                   "komt.  Rij 6, een gevulde rij, komt nooit aan bod.")),
                 qPrintable(run.out));

        // Two empty rows lose two rows.
        fixture::Table("HULPOG", {5, 6}, {{"Cl", ""}, {"", ""}, {"", ""}, {"Na", ""}, {"O", ""}, {"H", ""}});
        QVERIFY(Tool({"check"}).out.contains(QStringLiteral(
            "rij 3 tot 6, met daarin 2 lege rijen die leeg op het scherm komen.  De 2 gevulde rijen vanaf rij 7 komen "
            "nooit aan bod.")));
    }

    // ------------------------------------------------------------ what was done

    void buildSaysWhatItWroteAndKeepsWhatItReplaced()
    {
        fixture::Directory dir;
        // The second row has only its first field.
        WriteText("HULPOG.tsv", QStringLiteral("5\t6\nCl\tHClO4\nNa\n"));
        Run build = Tool({"build", "HULPOG.tsv"});
        QCOMPARE(build.status, 0);
        QCOMPARE(build.out, QStringLiteral("HULPOG: 2 rijen in HULPOG.STR en HULPOG.CHE gezet.\n"));
        QVERIFY(!QFile::exists("HULPOG.vorige.CHE"));
        const QByteArray first = ReadBytes("HULPOG.CHE");

        // A build from an unchanged source says so and keeps no previous copy.
        build = Tool({"build", "HULPOG.tsv"});
        QCOMPARE(build.out, QStringLiteral("HULPOG: de tabel in HULPOG.STR en HULPOG.CHE was al zo (2 rijen); er is "
                                           "niets veranderd.\n"));
        QVERIFY(!QFile::exists("HULPOG.vorige.CHE"));

        // What a build stopped half-way left goes with the next one.
        QProcess ended;
        // The shell prints its own process id and exits, which gives the id of a process known to
        // have ended.
        ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(ended.waitForFinished());
        // A hidden work file named like one left by a build from that ended process.
        WriteText(".vonkraam-tabel." + QString::fromLatin1(ended.readAllStandardOutput().trimmed()) + ".HULPOG.CHE",
                  QStringLiteral("half"));
        // A third row changes the table, so this build replaces it and keeps the old one.
        WriteText("HULPOG.tsv", QStringLiteral("5\t6\nCl\tHClO4\nNa\nO\n"));
        build = Tool({"build", "HULPOG.tsv"});
        QCOMPARE(build.status, 0);
        QCOMPARE(build.out, QStringLiteral("HULPOG: 3 rijen in HULPOG.STR en HULPOG.CHE gezet.  De tabel die er stond, "
                                           "is bewaard als HULPOG.vorige.STR en HULPOG.vorige.CHE; vonkraam-tabel "
                                           "terug HULPOG zet hem terug.\n"));
        // The kept copy is the row file of the first build.
        QCOMPARE(ReadBytes("HULPOG.vorige.CHE"), first);
        // Nothing of the work is left lying about.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"HULPOG.CHE", "HULPOG.STR", "HULPOG.tsv", "HULPOG.vorige.CHE", "HULPOG.vorige.STR"}));

        // Into another folder, the message says where.
        QVERIFY(QDir().mkdir(QStringLiteral("klas")));
        // A build into another folder gives the folder's absolute path in front of the first file
        // name only.
        build = Tool({"build", "HULPOG.tsv", "klas"});
        QCOMPARE(build.out, QStringLiteral("HULPOG: 3 rijen in %1/HULPOG.STR en HULPOG.CHE gezet.\n")
                                .arg(QDir(QStringLiteral("klas")).absolutePath()));
    }

    // Whoever could read the table (the pupils, in a class folder) can read
    // the new one, also when the teacher's own files are private.
    void buildKeepsWhoMayReadTheTable()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5}, {{"Cl"}});
        // The existing row file is readable by everyone.
        QVERIFY(::chmod("HULPOG.CHE", 0644) == 0);
        WriteText("HULPOG.tsv", QStringLiteral("5\nNa\n"));
        QProcess process;
        // The child process runs with umask 077, which would make files it creates private.
        process.setChildProcessModifier([] { ::umask(077); });
        process.start(qEnvironmentVariable("VONKRAAM_TOOL"), {"build", "HULPOG.tsv"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        struct stat info {};
        QVERIFY(::stat("HULPOG.CHE", &info) == 0);
        // The new row file still has the old file's mode, 0644, despite that umask.
        QCOMPARE(info.st_mode & 0777, mode_t(0644));
        // Bytes 2 and 3 hold the new row's "Na", so the row file was actually replaced.
        QCOMPARE(ReadBytes("HULPOG.CHE").mid(2, 2), QByteArray("Na"));
    }

    void buildOfATableVonkraamDoesNotRead_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("advice");
        QTest::newRow("saved under another name") << "FORMULES nieuw.tsv" << "FORMULES nieuw" << 1
                                                  << "Bedoel je FORMULES?";
        // "atoommak kopie" also contains atoom, another table's name. The longer name, atoommak,
        // is the one suggested.
        QTest::newRow("the longest name it holds") << "atoommak kopie.csv" << "atoommak kopie" << 1
                                                   << "Bedoel je atoommak?";
        QTest::newRow("no name of a table") << "oefening.tsv" << "oefening" << 1 << "Vonkraam leest alleen de tabellen "
                                                                               "atoom, klasinf,";
        // Both endings are dropped, leaving the known name FORMULES and exit 0.
        QTest::newRow("an ending added by the spreadsheet") << "FORMULES.tsv.csv" << "FORMULES" << 0 << "";
        QTest::newRow("the standard colours") << "kleursta.tsv" << "kleursta" << 0 << "";
    }
    void buildOfATableVonkraamDoesNotRead()
    {
        QFETCH(QString, source);
        QFETCH(QString, table);
        QFETCH(int, status);
        QFETCH(QString, advice);
        fixture::Directory dir;
        // A single-row source with widths 1 and 6.
        WriteText(source, QStringLiteral("1\t6\nE\n"));
        const Run build = Tool({"build", source});
        QCOMPARE(build.status, status);
        // With an unknown name the table is still written and reported. Exit 1 and the warning on
        // standard error come on top of that.
        QVERIFY2(build.out.startsWith(table + QStringLiteral(": 1 rij in ") + table + QStringLiteral(".STR en ")),
                 qPrintable(build.out));
        QVERIFY(QFile::exists(table + QStringLiteral(".CHE")));
        if (status == 0) {
            QVERIFY(build.err.isEmpty());
            return;
        }
        QVERIFY2(build.err.startsWith(QStringLiteral("Let op: Vonkraam leest geen tabel met de naam \"%1\"").arg(table)),
                 qPrintable(build.err));
        QVERIFY2(build.err.contains(advice), qPrintable(build.err));
    }

    void terugPutsThePreviousTableBack()
    {
        fixture::Directory dir;
        WriteText("HULPOG.tsv", QStringLiteral("5\nCl\n"));
        QCOMPARE(Tool({"build", "HULPOG.tsv"}).status, 0);
        const QByteArray first = ReadBytes("HULPOG.CHE");
        // Nothing to put back yet.
        Run terug = Tool({"terug", "HULPOG"});
        QCOMPARE(terug.status, 2);
        QVERIFY2(terug.err.startsWith(QStringLiteral("HULPOG: er is geen vorige tabel om terug te zetten")),
                 qPrintable(terug.err));
        QCOMPARE(ReadBytes("HULPOG.CHE"), first);

        QVERIFY(QFile::remove("HULPOG.tsv"));
        WriteText("HULPOG.tsv", QStringLiteral("7\nNatrium\nO\n"));
        QCOMPARE(Tool({"build", "HULPOG.tsv"}).status, 0);
        const QByteArray second = ReadBytes("HULPOG.CHE");
        const QByteArray secondLayout = ReadBytes("HULPOG.STR");

        // Terug swaps the current and the previous table: the first build is back, and the second
        // is now .vorige.
        terug = Tool({"terug", "HULPOG"});
        QCOMPARE(terug.status, 0);
        QCOMPARE(terug.out, QStringLiteral(
                                "HULPOG: de vorige tabel staat weer in HULPOG.STR en HULPOG.CHE (1 rij).  De tabel die "
                                "er stond, is nu HULPOG.vorige.STR en HULPOG.vorige.CHE: nog eens vonkraam-tabel terug "
                                "HULPOG zet hem weer in de plaats.  HULPOG.tsv is niet veranderd: wil je verder werken "
                                "aan de tabel die nu weer in de plaats staat, verwijder HULPOG.tsv dan en typ "
                                "vonkraam-tabel export HULPOG.\n"));
        QCOMPARE(ReadBytes("HULPOG.CHE"), first);
        QCOMPARE(ReadBytes("HULPOG.vorige.CHE"), second);

        // Twice: the table of the last build again, from another folder.
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(Tool({"terug", "HULPOG.tsv", dir.path()}).status, 0);
        QDir::setCurrent(dir.path());
        QCOMPARE(ReadBytes("HULPOG.CHE"), second);
        QCOMPARE(ReadBytes("HULPOG.STR"), secondLayout);
        QCOMPARE(ReadBytes("HULPOG.vorige.CHE"), first);
    }

    // A disk too full for the new table: the old one stays as it was, and
    // nothing is left behind.
    void buildOnAFullDiskChangesNothing()
    {
        fixture::Directory dir;
        WriteText("HULPOG.tsv", QStringLiteral("5\nCl\n"));
        QCOMPARE(Tool({"build", "HULPOG.tsv"}).status, 0);
        QVERIFY(QFile::remove("HULPOG.tsv"));
        const QByteArray layout = ReadBytes("HULPOG.STR");
        const QByteArray rows = ReadBytes("HULPOG.CHE");
        // Twenty rows in a width of 200 make the new table larger than the 1000-byte limit below
        // allows.
        QString source = QStringLiteral("200\n");
        for (int r = 0; r < 20; ++r)
            source += QStringLiteral("Cl\n");
        WriteText("HULPOG.tsv", source);
        // The full listing, hidden files included, is compared after the failed build.
        const QStringList before = QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name);

        QProcess process;
        // In the child only, SIGXFSZ is ignored, so a write past the limit fails with an error
        // instead of ending the process. The 1000-byte file size limit carries over into the tool
        // it starts.
        process.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(qEnvironmentVariable("VONKRAAM_TOOL"), {"build", "HULPOG.tsv"});
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // A full disk exits with 2 and says nothing changed. The old layout and rows stay byte for
        // byte, and no work file is left in the listing.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(err.contains(QStringLiteral("de schijf is vol")) && err.contains(QStringLiteral("Er is niets veranderd")),
                 qPrintable(err));
        QCOMPARE(ReadBytes("HULPOG.STR"), layout);
        QCOMPARE(ReadBytes("HULPOG.CHE"), rows);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    }

    void exportSaysWhatItWroteAndWhatNext()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5}, {{"Cl"}});
        Run exported = Tool({"export", "HULPOG"});
        QCOMPARE(exported.status, 0);
        // The message names the file written and the next step, the build command.
        QCOMPARE(exported.out, QStringLiteral("HULPOG: 1 rij geschreven naar HULPOG.tsv.  Open het in het rekenblad, "
                                              "bewaar het na je veranderingen, en typ dan vonkraam-tabel build "
                                              "HULPOG.tsv.\n"));
        // The second export finds its own .tsv and exits 2, advising to reopen that file or remove
        // it first.
        exported = Tool({"export", "HULPOG"});
        QCOMPARE(exported.status, 2);
        QVERIFY2(exported.err.contains(QStringLiteral("open het dan opnieuw in het rekenblad"))
                     && exported.err.contains(QStringLiteral("verwijder het dan eerst (rm HULPOG.tsv)")),
                 qPrintable(exported.err));
        // In a folder without the table, the teacher is sent to the right one.
        fixture::Directory empty;
        // A fresh, empty folder: the message points to the usual folder of the tables.
        exported = Tool({"export", "HULPOG"});
        QVERIFY(exported.err.contains(QStringLiteral("cd ~/.local/share/vonkraam")));
    }

    void checkWantsColourFieldsWideEnough()
    {
        fixture::Directory dir;
        // Only the first column has width 8, the others 10.
        fixture::Table("KLEURBES", {8, 10, 10, 10, 10, 10, 10, 10}, {{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}});
        const QStringList lines = checklines::Check(dir.path());
        // Exactly one problem: column 1, on row 0 because it is no row's fault.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith(QStringLiteral("KLEURBES.CHE:0:1:")));
    }

    // Colour tables that would leave the pupil's text unreadable or their
    // choice unused, each with the place the checker names.
    void checkReportsColourTablesThatHideText_data()
    {
        QTest::addColumn<QList<QList<QByteArray>>>("rows");
        QTest::addColumn<QString>("place");
        const QList<QByteArray> good = {" 16777215", " 0", " 12648447", " 8388608", " 6307840", " 0", " 6307840",
                                        " 16777215"};
        QList<QByteArray> labelsUnreadable = good;
        // Columns 3 and 4 now hold the same value.
        labelsUnreadable[3] = labelsUnreadable[2];
        QList<QByteArray> optionsUnreadable = good;
        // Column 8 gets the value of column 7, so the two are equal.
        optionsUnreadable[7] = " 6307840";
        // No record at all is a problem of the whole file, at row 0, column 0.
        QTest::newRow("no record") << QList<QList<QByteArray>>{} << "KLEURBES.CHE:0:0:";
        // A second record is reported on row 2.
        QTest::newRow("a second record") << QList<QList<QByteArray>>{good, good} << "KLEURBES.CHE:2:0:";
        QTest::newRow("label text on its own colour") << QList<QList<QByteArray>>{labelsUnreadable}
                                                      << "KLEURBES.CHE:1:4:";
        QTest::newRow("option text on its own colour") << QList<QList<QByteArray>>{optionsUnreadable}
                                                       << "KLEURBES.CHE:1:8:";
    }

    void checkReportsColourTablesThatHideText()
    {
        QFETCH(QList<QList<QByteArray>>, rows);
        QFETCH(QString, place);
        fixture::Directory dir;
        fixture::Table("KLEURBES", {10, 10, 10, 10, 10, 10, 10, 10}, rows);
        const QStringList lines = checklines::Check(dir.path());
        QVERIFY2(!lines.isEmpty(), qPrintable(place));
        // Every line must name the expected place, so each variant reports only its own problem.
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(place), qPrintable(lines.join('\n')));
        QCOMPARE(Tool({"check", dir.path()}).status, 1);
    }
};

// Runs the slots in declaration order with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TabelTest)
#include "tst_tabel.moc"
