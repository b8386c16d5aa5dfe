// The table tool: build then dump gives the rows back; bad sources are
// refused with file, row and column and write nothing; the checker reports
// what the program cannot read.
#include "support/fixture.h"
#include "support/unwritable.h"
#include "tabel.h"

#include <QProcess>
#include <QtTest>

namespace {

void WriteText(const QString& name, const QString& text)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

struct Run {
    int status = 0;
    QString out;
    QString err;
    QByteArray outBytes;
};

QByteArray ReadBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

Run Tool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(qEnvironmentVariable("VONKRAAM_TOOL"), arguments);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
}

QStringList CheckLines(const QString& dir)
{
    QString text;
    QTextStream out(&text);
    tabel::Report report(out);
    tabel::Check(dir, report);
    out.flush();
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QFile::exists(qEnvironmentVariable("VONKRAAM_TOOL"))); }

    void buildThenDumpGivesTheRowsBack()
    {
        fixture::Directory dir;
        const QString rows = QStringLiteral(
            "S\t\tnatrium\t\tchloride\tNa\t\tCl\t\tMxRy\tB\tKeukenzout: één van de bekendste zouten.\n"
            "S\tdi\twaterstof\t\tsulfaat\tH\t2\tSO4\t\tHxRy\tT\tZwavelzuur (€ 3 per liter).\n");
        WriteText("FORMULES.tsv", QStringLiteral("1\t6\t12\t6\t14\t4\t1\t7\t1\t7\t1\t60\n") + rows);
        Run build = Tool({"build", "FORMULES.tsv"});
        QCOMPARE(build.status, 0);
        QVERIFY(build.err.isEmpty());
        Run dump = Tool({"dump", "FORMULES"});
        QCOMPARE(dump.status, 0);
        QCOMPARE(dump.out, QStringLiteral("2\n1\t") + rows.section('\n', 0, 0) + QStringLiteral("\n2\t")
                               + rows.section('\n', 1, 1) + QStringLiteral("\n"));
    }

    void topicDumpKeepsBlanks()
    {
        fixture::Directory dir;
        WriteText("atoom.tsv", QStringLiteral("2\t10\t1\t1\t1\t3\t1\t20\t1\nH\twaterstof\t\t\t\t1\t\tEen gas.\tJ\n"));
        QCOMPARE(Tool({"build", "atoom.tsv"}).status, 0);
        const Run dump = Tool({"dump", "atoom"});
        QCOMPARE(dump.out, QStringLiteral("1\n1\tH \twaterstof \t \t \t \t1  \t \tEen gas.\tJ\n"));
    }

    void buildRefusesBadSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("where");
        QTest::newRow("too wide") << "3\t5\nabc\tabcdef\n" << "T.tsv:1:2:";
        QTest::newRow("not Windows-1252") << "3\t5\nabc\t\u0394x\n" << "T.tsv:1:2:";
        QTest::newRow("bad width") << "3\tvijf\nabc\tab\n" << "T.tsv:1:2:";
        QTest::newRow("too many fields") << "3\nabc\tdef\n" << "T.tsv:1:2:";
        QTest::newRow("second row") << "3\nabc\nabcd\n" << "T.tsv:2:1:";
    }
    void buildRefusesBadSources()
    {
        QFETCH(QString, source);
        QFETCH(QString, where);
        fixture::Directory dir;
        WriteText("T.tsv", source);
        const Run build = Tool({"build", "T.tsv"});
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.startsWith(where), qPrintable(build.err));
        QVERIFY(!QFile::exists("T.STR"));
        QVERIFY(!QFile::exists("T.CHE"));
    }

    // ------------------------------------------------------------ command line

    void helpGoesToStandardOutput()
    {
        for (const char* option : {"--help", "-h", "help"}) {
            const Run run = Tool({option});
            QCOMPARE(run.status, 0);
            QVERIFY(run.err.isEmpty());
            QVERIFY(run.out.startsWith(QStringLiteral("Gebruik: vonkraam-tabel OPDRACHT")));
            for (const char* command : {"export NAAM", "build BESTAND.tsv", "check [MAP]", "dump NAAM"})
                QVERIFY2(run.out.contains(QLatin1String(command)), command);
        }
    }

    void wrongUseExitsWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "geef een opdracht";
        QTest::newRow("unknown command") << QStringList{"bouw", "x.tsv"} << "onbekende opdracht \"bouw\"";
        QTest::newRow("dump without a name") << QStringList{"dump"} << "verkeerd aantal argumenten bij dump";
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

    void fileErrorsExitWithTwo()
    {
        fixture::Directory dir;
        const Run build = Tool({"build", "ontbreekt.tsv"});
        QCOMPARE(build.status, 2);
        QVERIFY(build.err.startsWith(QStringLiteral("ontbreekt.tsv: het bestand kan niet gelezen worden.")));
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
        QDir().mkdir(QStringLiteral("dicht"));
        const QString target = dir.path() + QStringLiteral("/dicht");
        const bool refused = unwritable::Run(target, [&] {
            const Run build = Tool({"build", "T.tsv", target});
            return build.status == 2 && build.err.contains(QStringLiteral("kan niet geschreven worden"));
        });
        QVERIFY(refused);
        QVERIFY(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // ------------------------------------------------------------ export

    // Every byte a table can hold comes back from export and build: quotes,
    // TABs and line breaks inside a field, blanks in front, the characters of
    // Windows-1252 that UTF-8 writes in several bytes, an empty row.
    void exportThenBuildGivesTheSameBytes()
    {
        fixture::Directory dir;
        const QList<QList<QByteArray>> rows = {
            {"\"Waar\" of niet", "a\tb", " 12"},
            {"twee\r\nregels", "\x80 \xe9\xe8", "x\"y"},
            {"", "", ""},
            {"eind\n", "\"", "\x81"},
        };
        fixture::Table("T", {16, 8, 4}, rows);
        const QByteArray che = ReadBytes("T.CHE");
        const Run exported = Tool({"export", "T"});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.err.isEmpty());
        const QByteArray tsv = ReadBytes("T.tsv");
        QVERIFY2(tsv.startsWith("\xef\xbb\xbf" "16\t8\t4\n\"\"\"Waar\"\" of niet\"\t\"a\tb\"\t 12\n"), tsv.constData());

        QDir().mkdir(QStringLiteral("terug"));
        const Run build = Tool({"build", "T.tsv", "terug"});
        QCOMPARE(build.status, 0);
        QCOMPARE(ReadBytes("terug/T.CHE"), che);
        // Once built by the tool, the layout comes back byte for byte as well.
        QVERIFY(QFile::remove("T.tsv"));
        QVERIFY(QFile::remove("T.STR"));
        QVERIFY(QFile::rename("terug/T.STR", "T.STR"));
        QCOMPARE(Tool({"export", "T"}).status, 0);
        QCOMPARE(Tool({"build", "T.tsv", "terug"}).status, 0);
        QCOMPARE(ReadBytes("terug/T.STR"), ReadBytes("T.STR"));
        QCOMPARE(ReadBytes("terug/T.CHE"), che);
    }

    void exportNeverOverwrites()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5, 5}, {{"a", "b"}});
        WriteText("HULPOG.tsv", QStringLiteral("werk van de leraar"));
        const Run exported = Tool({"export", "HULPOG"});
        QCOMPARE(exported.status, 2);
        QVERIFY(exported.err.contains(QStringLiteral("bestaat al")));
        QCOMPARE(ReadBytes("HULPOG.tsv"), QByteArray("werk van de leraar"));
        QCOMPARE(Tool({"export", "HULPOG", "kopie.tsv"}).status, 0);
        QVERIFY(ReadBytes("kopie.tsv").endsWith("5\t5\na\tb\n"));
    }

    void exportToTheScreen()
    {
        fixture::Directory dir;
        fixture::Table("HULPOG", {5, 5}, {{"ab", "c d"}});
        const Run exported = Tool({"export", "HULPOG", "-"});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.outBytes, QByteArray("\xef\xbb\xbf" "5\t5\nab\tc d\n"));
        QVERIFY(QDir().entryList(QDir::Files).size() == 2);
    }

    // A teacher types the name in any capitals; the export carries the
    // table's own name, so that building it replaces the very same files.
    void exportAndBuildKeepTheTablesOwnName()
    {
        fixture::Directory dir;
        fixture::Table("FORMULES", {1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 20}, {{"E", "", "natrium", "", "", "Na"}});
        QCOMPARE(Tool({"export", "formules"}).status, 0);
        QVERIFY(QFile::exists("FORMULES.tsv"));
        QVERIFY(QFile::rename("FORMULES.tsv", "formules.tsv"));
        QCOMPARE(Tool({"build", "formules.tsv"}).status, 0);
        QStringList tables = QDir().entryList({"*.STR", "*.CHE"}, QDir::Files, QDir::Name);
        QCOMPARE(tables, (QStringList{"FORMULES.CHE", "FORMULES.STR"}));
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
        fixture::Table("KLEURBES", {10, 10}, {{" 255", " 0"}});
        QVERIFY(QFile::remove("KLEURBES.CHE"));
        fixture::Table("standaard", {10, 10}, {{" 16777215", " 8"}});
        QVERIFY(QFile::rename("standaard.CHE", "kleursta.che"));
        QVERIFY(QFile::remove("standaard.STR"));
        const QByteArray che = ReadBytes("kleursta.che");
        const Run exported = Tool({"export", "kleursta", "-"});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.outBytes, QByteArray("\xef\xbb\xbf" "10\t10\n 16777215\t 8\n"));
        QCOMPARE(Tool({"export", "kleursta"}).status, 0);
        QCOMPARE(Tool({"build", "kleursta.tsv"}).status, 0);
        QCOMPARE(ReadBytes("kleursta.che"), che);
    }

    void exportRefusesALayoutNoSourceCanGive()
    {
        fixture::Directory dir;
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
        const QByteArray plain = "4\t12\nNa\tzegt \"ja\"\nCl\t\n";
        QTest::newRow("plain") << plain;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + plain;
        QTest::newRow("carriage returns") << QByteArray("4\t12\r\nNa\tzegt \"ja\"\r\nCl\t\r\n");
        QTest::newRow("no last line feed") << QByteArray("4\t12\nNa\tzegt \"ja\"\nCl");
        QTest::newRow("quoted fields") << QByteArray("\"4\"\t\"12\"\n\"Na\"\t\"zegt \"\"ja\"\"\"\n\"Cl\"\t\"\"\n");
        QTest::newRow("trailing blank lines") << plain + "\n\n";
        const QString text = QString::fromUtf8(plain);
        QByteArray utf16le("\xff\xfe");
        for (QChar c : text)
            utf16le += char(c.unicode() & 0xFF), utf16le += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 little-endian") << utf16le;
        QByteArray utf16be("\xfe\xff");
        for (QChar c : text)
            utf16be += char(c.unicode() >> 8), utf16be += char(c.unicode() & 0xFF);
        QTest::newRow("UTF-16 big-endian") << utf16be;
    }
    void buildReadsWhatSpreadsheetsSave()
    {
        QFETCH(QByteArray, saved);
        fixture::Directory dir;
        WriteBytes("A.tsv", "4\t12\nNa\tzegt \"ja\"\nCl\n");
        QCOMPARE(Tool({"build", "A.tsv"}).status, 0);
        WriteBytes("B.tsv", saved);
        const Run build = Tool({"build", "B.tsv"});
        QCOMPARE(build.status, 0);
        QVERIFY(build.err.isEmpty());
        QCOMPARE(ReadBytes("B.STR"), ReadBytes("A.STR"));
        QCOMPARE(ReadBytes("B.CHE"), ReadBytes("A.CHE"));
    }

    // A quote that does not close a field is part of the text.
    void buildKeepsQuotesThatOpenNoField()
    {
        fixture::Directory dir;
        WriteText("T.tsv", QStringLiteral("20\t5\n\"Waar\" is goed\tx\n\"open\ty\n"));
        QCOMPARE(Tool({"build", "T.tsv"}).status, 0);
        const Run exported = Tool({"export", "T", "-"});
        QCOMPARE(exported.outBytes,
                 QByteArray("\xef\xbb\xbf" "20\t5\n\"\"\"Waar\"\" is goed\"\tx\n\"\"\"open\"\ty\n"));
    }

    void buildRefusesTextThatIsNotUtf8()
    {
        fixture::Directory dir;
        WriteBytes("T.tsv", "5\ncaf\xe9\n");
        const Run build = Tool({"build", "T.tsv"});
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.contains(QStringLiteral("geen UTF-8-tekst")), qPrintable(build.err));
        QVERIFY(!QFile::exists("T.STR"));
        QVERIFY(!QFile::exists("T.CHE"));
    }

    void dumpOfMissingTableCreatesNothing()
    {
        fixture::Directory dir;
        const Run dump = Tool({"dump", "HULPOG"});
        QCOMPARE(dump.status, 2);
        QVERIFY(dump.err.contains(QStringLiteral("HULPOG.STR")));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(Tool({"dump", "onbekend"}).status, 2);
    }

    void checkReportsWhatTheProgramCannotRead()
    {
        fixture::Directory dir;
        // A zero width in the middle: the last column would never be read.
        QList<QList<QByteArray>> rows;
        for (int r = 0; r < 22; ++r)
            rows << QList<QByteArray>{r == 3 ? "" : "x", "", "y"};
        fixture::Table("HULPOG", {5, 0, 5}, rows);
        fixture::Write("FORMULES.STR", fixture::Layout({"1"}));
        const QStringList lines = CheckLines(dir.path());
        auto has = [&](const QString& start) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        };
        QVERIFY2(has("HULPOG.STR:6:3:"), qPrintable(lines.join('\n')));   // width after a gap
        QVERIFY2(has("HULPOG.CHE:21:0:"), qPrintable(lines.join('\n')));  // beyond 20 rows
        QVERIFY2(has("HULPOG.CHE:5:0:"), qPrintable(lines.join('\n')));   // a row after an empty one
        QVERIFY2(has("FORMULES.CHE:0:0:"), qPrintable(lines.join('\n'))); // the row file is missing
        const Run run = Tool({"check", dir.path()});
        QCOMPARE(run.status, 1);
    }

    void checkOfACleanDirectoryIsQuiet()
    {
        fixture::Directory dir;
        // HULPOG has content rules: its rows are ladders of real elements.
        fixture::Table("HULPOG", {5, 6}, {{"Cl", "HClO4"}, {"Na", ""}});
        QVERIFY(CheckLines(dir.path()).isEmpty());
        QCOMPARE(Tool({"check", dir.path()}).status, 0);
    }

    void checkWantsColourFieldsWideEnough()
    {
        fixture::Directory dir;
        fixture::Table("KLEURBES", {8, 10, 10, 10, 10, 10, 10, 10}, {{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}});
        const QStringList lines = CheckLines(dir.path());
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
        labelsUnreadable[3] = labelsUnreadable[2];
        QList<QByteArray> optionsUnreadable = good;
        optionsUnreadable[7] = " 6307840";
        QTest::newRow("no record") << QList<QList<QByteArray>>{} << "KLEURBES.CHE:0:0:";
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
        const QStringList lines = CheckLines(dir.path());
        QVERIFY2(!lines.isEmpty(), qPrintable(place));
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(place), qPrintable(lines.join('\n')));
        QCOMPARE(Tool({"check", dir.path()}).status, 1);
    }
};

QTEST_GUILESS_MAIN(TabelTest)
#include "tst_tabel.moc"
