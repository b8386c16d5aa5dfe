// The table tool: build then dump gives the rows back; bad sources are
// refused with file, row and column and write nothing; the checker reports
// what the program cannot read.
#include "support/fixture.h"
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
};

Run Tool(const QStringList& arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("VONKRAAM_TOOL"), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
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

    void dumpOfMissingTableCreatesNothing()
    {
        fixture::Directory dir;
        const Run dump = Tool({"dump", "HULPOG"});
        QCOMPARE(dump.status, 1);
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
};

QTEST_GUILESS_MAIN(TabelTest)
#include "tst_tabel.moc"
