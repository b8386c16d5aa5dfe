// The content rules of the atom and class drill tables: a set of small,
// correct tables passes; one broken cell is reported once, at its own file,
// row and column; the tables shipped with the program pass.
#include "support/fixture.h"
#include "tabel.h"
#include "tools/checklines.h"

#include <QtTest>

namespace {

// One table as fixture::Table writes it: its name, a width for each column, and each row as raw
// cells, one cell per width. An empty row stands for the blank record.
struct TableSource {
    QString name;
    QList<int> widths;
    QList<QList<QByteArray>> rows;
};

// Two usable rows and a blank record after them in every table: the blank
// record is one the program does not use, so the rules must leave it alone.
// The answer columns are wider than their answers, as a teacher may make
// them: the loader trims the blanks, so the rules must not mind them.
QList<TableSource> CleanTables(int atomSymbolWidth = 2, int classSymbolWidth = 3)
{
    const QList<QByteArray> blank;
    // The first column of atoom and klasinf takes its width from the arguments, so
    // symbolColumnWidth can vary it. The defaults 2 and 3 are the widths that pass.
    return {
        {QStringLiteral("atoom"),
         {atomSymbolWidth, 10, 1, 1, 1, 3, 1, 40, 1},
         {{"H", "waterstof", "", "", "", "1", "", "Het lichtste element.", "J"},
          {"He", "helium", "", "", "", "2", "", "Een edelgas.", "N"},
          blank}},
        {QStringLiteral("klasinf"),
         {classSymbolWidth, 20, 1, 1, 1, 3, 1, 40, 1},
         {{"MO", "metaaloxide", "", "", "", "", "", "Een metaal met zuurstof.", "J"},
          {"MOH", "hydroxide", "", "", "", "", "", "Een metaal met OH-groepen.", "J"},
          blank}},
        {QStringLiteral("atoomjn"),
         {60, 4, 40, 40},
         {{"Fe is het symbool van ijzer.", "J", "Juist!", "Fout."},
          {"Kalium heeft het symbool Ka.", "N", "Fout.", "Juist!"},
          blank}},
        {QStringLiteral("klasjn"),
         {60, 4, 40, 40},
         {{"HCl is een zuur.", "J", "Juist!", "Fout."},
          {"NaOH is een zout.", "N", "Fout.", "Juist!"},
          blank}},
        {QStringLiteral("atoommak"),
         {60, 10, 10, 10, 10, 3, 40, 40},
         {{"Symbool van koper?", "Co", "Cu", "K", "Ko", "2", "Fout: Cu.", "Juist!"},
          {"Symbool van lood?", "Pb", "Lo", "L", "Pl", "1", "Fout: Pb.", "Juist!"},
          blank}},
        {QStringLiteral("klasmak"),
         {60, 20, 20, 20, 20, 3, 40, 40},
         {{"Klasse van CO2?", "zout", "zuur", "hydroxide", "niet-metaaloxide", "4", "Fout.", "Juist!"},
          {"Klasse van KCl?", "zout", "zuur", "hydroxide", "metaaloxide", "1", "Fout.", "Juist!"},
          blank}},
    };
}

// fixture::Table takes no directory, so each test creates its fixture::Directory before calling
// Write and then checks that directory's path.
void Write(const QList<TableSource>& tables)
{
    for (const TableSource& table : tables)
        fixture::Table(table.name, table.widths, table.rows);
}

QStringList CheckLines(const QString& dir)
{
    return checklines::Check(dir);
}

}  // namespace

class RulesAtomsTest : public QObject {
    Q_OBJECT

private slots:
    // No line at all: the padded answer columns and the blank record of each table break no rule.
    void cleanTablesPass()
    {
        fixture::Directory dir;
        Write(CleanTables());
        QCOMPARE(CheckLines(dir.path()), QStringList());
    }

    // One cell of the clean tables changed (row 0: the cell in every usable
    // row); "where" is the place the one problem must be reported, empty
    // when the change breaks no rule.
    void oneBrokenCellIsReportedWhereItIs_data()
    {
        // Reports count rows and columns from 1. A change to both usable rows is expected at row 0
        // when it breaks a rule for the whole column, as every atom flagged N does; the same flags
        // in klasinf pass.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("where");

        // A flag must be a capital, so j in place of J is reported.
        QTest::newRow("atom flag in small letters") << "atoom" << 2 << 9 << QByteArray("j") << "atoom.CHE:2:9";
        QTest::newRow("class flag missing") << "klasinf" << 1 << 9 << QByteArray() << "klasinf.CHE:1:9";
        QTest::newRow("every atom flagged N") << "atoom" << 0 << 9 << QByteArray("N") << "atoom.CHE:0:9";
        QTest::newRow("every class flagged N is fine") << "klasinf" << 0 << 9 << QByteArray("N") << "";
        // atoomjn gives its answer column 4 places, yet Neen is reported: the rule wants the
        // letter, not the word.
        QTest::newRow("yes/no answer written out") << "atoomjn" << 2 << 2 << QByteArray("Neen") << "atoomjn.CHE:2:2";
        QTest::newRow("yes/no answer in small letters") << "klasjn" << 1 << 2 << QByteArray("j") << "klasjn.CHE:1:2";
        QTest::newRow("statement missing") << "klasjn" << 2 << 1 << QByteArray() << "klasjn.CHE:2:1";
        QTest::newRow("reply to Waar missing") << "atoomjn" << 1 << 3 << QByteArray() << "atoomjn.CHE:1:3";
        QTest::newRow("reply to Niet waar missing") << "klasjn" << 2 << 4 << QByteArray() << "klasjn.CHE:2:4";
        // 5, the letter b and 2.6 in the right-choice column are each reported at column 6.
        QTest::newRow("right choice 5") << "atoommak" << 1 << 6 << QByteArray("5") << "atoommak.CHE:1:6";
        QTest::newRow("right choice as a letter") << "klasmak" << 2 << 6 << QByteArray("b") << "klasmak.CHE:2:6";
        QTest::newRow("right choice not whole") << "atoommak" << 2 << 6 << QByteArray("2.6") << "atoommak.CHE:2:6";
        // In klasmak row 1 the right choice is 4, held in column 5, so emptying column 5 empties
        // the right answer. Emptying column 3 removes only a wrong choice and breaks nothing.
        QTest::newRow("right choice empty") << "klasmak" << 1 << 5 << QByteArray() << "klasmak.CHE:1:5";
        QTest::newRow("a wrong choice empty is fine") << "klasmak" << 1 << 3 << QByteArray() << "";
        QTest::newRow("question missing") << "atoommak" << 2 << 1 << QByteArray() << "atoommak.CHE:2:1";
        QTest::newRow("reply to a wrong choice missing") << "klasmak" << 1 << 7 << QByteArray() << "klasmak.CHE:1:7";
        QTest::newRow("reply to the right choice missing") << "atoommak" << 2 << 8 << QByteArray() << "atoommak.CHE:2:8";
    }

    void oneBrokenCellIsReportedWhereItIs()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QByteArray, value);
        QFETCH(QString, where);

        fixture::Directory dir;
        QList<TableSource> tables = CleanTables();
        for (TableSource& source : tables) {
            if (source.name != table)
                continue;
            // Only the two usable rows are changed, because the blank record has no cells to
            // index. The indexes r - 1 and column - 1 turn the 1-based place into list positions.
            for (int r = 1; r <= 2; ++r) {
                if (row == 0 || row == r)
                    source.rows[r - 1][column - 1] = value;
            }
        }
        Write(tables);

        const QStringList lines = CheckLines(dir.path());
        if (where.isEmpty()) {
            QCOMPARE(lines, QStringList());
            return;
        }
        // Exactly one line is expected, also when row 0 changes both rows.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(where + QStringLiteral(": ")), qPrintable(lines.first()));
    }

    void symbolColumnWidth_data()
    {
        QTest::addColumn<int>("atomWidth");
        QTest::addColumn<int>("classWidth");
        QTest::addColumn<QStringList>("where");

        // Width problems are reported in the .STR file, not the .CHE. Atom symbols fail at both 1
        // and 3 places, and class abbreviations fail at 2.
        QTest::newRow("as the list expects") << 2 << 3 << QStringList();
        QTest::newRow("atom symbols too wide") << 3 << 3 << QStringList{"atoom.STR:2:1"};
        QTest::newRow("atom symbols too narrow") << 1 << 3 << QStringList{"atoom.STR:2:1"};
        QTest::newRow("class abbreviations too narrow") << 2 << 2 << QStringList{"klasinf.STR:2:1"};
        // When both widths are wrong there are two lines, atoom before klasinf.
        QTest::newRow("both swapped") << 3 << 2 << QStringList{"atoom.STR:2:1", "klasinf.STR:2:1"};
    }

    void symbolColumnWidth()
    {
        QFETCH(int, atomWidth);
        QFETCH(int, classWidth);
        QFETCH(QStringList, where);

        fixture::Directory dir;
        Write(CleanTables(atomWidth, classWidth));
        QStringList places;
        for (const QString& line : CheckLines(dir.path()))
            places << line.section(QStringLiteral(": "), 0, 0);
        QCOMPARE(places, where);
    }

    // The yes/no and multiple-choice drills ask in table order: an order of
    // answers that a simple strategy follows is reported once per strategy
    // at the answer column, with what the strategy scores.
    void rhythmIsReported_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("reported");

        // Twenty statements: more than 13 right is too many.
        QTest::newRow("no rhythm in J/N") << "atoomjn" << "JJNJNNJNNJJJNNJNJJNN" << QStringList();
        // This string holds 16 J out of 20, above the 13 allowed, so always answering Waar would
        // score 16.
        QTest::newRow("mostly J") << "klasjn" << "JJJJNJJJJNJJJJNJJJJN"
                                  << QStringList{"altijd \"Waar\" antwoordt, heeft 16 van de 20"};
        QTest::newRow("mostly N") << "atoomjn" << "NNNJNNNNJNNNJNNNNJNN"
                                  << QStringList{"altijd \"Niet waar\" antwoordt, heeft 16 van de 20"};
        QTest::newRow("runs of three") << "klasjn" << "JJJNNNJJJNNNJJJNNNJJ"
                                       << QStringList{"hetzelfde antwoordt als bij de vorige uitspraak, heeft 14 van"};
        QTest::newRow("mostly opposite") << "atoomjn" << "JNJNNJNJJNJNJNNJNJNJ"
                                         << QStringList{"het omgekeerde antwoordt van de vorige uitspraak, heeft 17"};
        QTest::newRow("alternating from J") << "klasjn" << "JNJNNNJJJNJJJNNNJJNN"
                                            << QStringList{"te beginnen met \"Waar\", heeft 14 van de 20"};
        QTest::newRow("alternating from N") << "atoomjn" << "JJJJJJNJNJNJNJNNNJJN"
                                            << QStringList{"te beginnen met \"Niet waar\", heeft 14 van de 20"};
        // One table can match two strategies, and each strategy gives its own line, in the order
        // listed here.
        QTest::newRow("strict alternation") << "klasjn" << "JNJNJNJNJNJNJNJNJNNJ"
                                            << QStringList{"het omgekeerde antwoordt van de vorige uitspraak, heeft 19",
                                                           "te beginnen met \"Waar\", heeft 18 van de 20"};
        // A short table cannot avoid every rhythm; five statements can.
        QTest::newRow("four alternating statements") << "atoomjn" << "JNJN" << QStringList();
        // Five strictly alternating statements score 5 of 5 on two strategies: the opposite of the
        // last answer, and alternating from Waar.
        QTest::newRow("five alternating statements")
            << "atoomjn" << "JNJNJ"
            << QStringList{"het omgekeerde antwoordt van de vorige uitspraak, heeft 5 van de 5",
                           "te beginnen met \"Waar\", heeft 5 van de 5"};

        // Twenty questions of four choices: more than 8 right is too many.
        QTest::newRow("no rhythm in choices") << "klasmak" << "13244132241332411423" << QStringList();
        // Choice 3 is right 9 times among the 20, one more than the 8 allowed.
        QTest::newRow("mostly choice 3") << "atoommak" << "31343231342313243132"
                                         << QStringList{"altijd keuze 3 aanduidt, heeft 9 van de 20"};
        QTest::newRow("choices in turn from 3") << "klasmak" << "32143332341224333412"
                                                << QStringList{"(3, 4, 1, 2, 3, ...), heeft 13 van de 20"};
        QTest::newRow("same as the last right one")
            << "atoommak" << "22244411133322114433"
            << QStringList{"de keuze aanduidt die bij de vorige vraag juist was, heeft 13 van de 20"};
        QTest::newRow("the one after the last right one")
            << "klasmak" << "12342341341241232341"
            << QStringList{"na de keuze die bij de vorige vraag juist was (na 4 komt 1), heeft 16 van de 20"};
        // Repeating 1, 2, 3, 4 scores 20 under both the choices-in-turn strategy and the
        // choice-after-the-last-right-one strategy.
        QTest::newRow("one, two, three, four")
            << "klasmak" << "12341234123412341234"
            << QStringList{"(1, 2, 3, 4, 1, ...), heeft 20 van de 20",
                           "na de keuze die bij de vorige vraag juist was (na 4 komt 1), heeft 20 van de 20"};
        // Unlike four alternating yes/no statements, four choices in turn are reported.
        QTest::newRow("four questions in turn") << "atoommak" << "1234"
                                                << QStringList{"(1, 2, 3, 4, 1, ...), heeft 4 van de 4",
                                                               "(na 4 komt 1), heeft 4 van de 4"};
    }

    void rhythmIsReported()
    {
        QFETCH(QString, table);
        QFETCH(QString, answers);
        QFETCH(QStringList, reported);

        fixture::Directory dir;
        // Tables whose names end in jn become four-column yes/no tables. The others get eight
        // columns with fixed choices a to d, so only the answer column varies from row to row.
        const bool yesNo = table.endsWith(QLatin1String("jn"));
        QList<QList<QByteArray>> rows;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QByteArray answer = answers.mid(i, 1).toLatin1();
            const QByteArray text = "Vraag " + QByteArray::number(i + 1) + '.';
            if (yesNo)
                rows.append({text, answer, "Juist!", "Fout."});
            else
                rows.append({text, "a", "b", "c", "d", answer, "Fout.", "Juist!"});
        }
        // The answer column is one place wide, enough for the single letter or digit each row
        // holds.
        fixture::Table(table, yesNo ? QList<int>{60, 1, 40, 40} : QList<int>{60, 10, 10, 10, 10, 1, 40, 40}, rows);

        const QStringList lines = CheckLines(dir.path());
        // Every line must come at row 0 of the answer column, which is column 2 for yes/no and
        // column 6 for choices. The lines must also match 'reported' in number and in order.
        const QString where = table + QStringLiteral(".CHE:0:%1: ").arg(yesNo ? 2 : 6);
        QCOMPARE(lines.size(), reported.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(where), qPrintable(lines[i]));
            QVERIFY2(lines[i].contains(reported[i]), qPrintable(lines[i] + QStringLiteral("\nlacks: ") + reported[i]));
        }
    }

    // A multiple-choice question has one right choice: a wrong choice that
    // names the right answer's substance too is reported at its own column.
    void oneRightChoice_data()
    {
        // Choice k sits in column k + 1, after the question. In the first row the right choice is
        // 4, aluminiumtrihydroxide, so aluminiumhydroxide, choice 1, is reported at column 2.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("where");  // the one place reported, empty for none

        QTest::newRow("hydroxide without its prefix")
            << QStringList{"aluminiumhydroxide", "trialuminiumhydroxide", "aluminiumtrioxide", "aluminiumtrihydroxide"}
            << 4 << "klasmak.CHE:1:2";
        QTest::newRow("salt without its prefix")
            << QStringList{"dinatriumsulfide", "dinatriumsulfaat", "natriumdisulfaat", "natriumsulfaat"} << 2
            << "klasmak.CHE:1:5";
        QTest::newRow("the prefixed name beside a right one without")
            << QStringList{"calciumchloride", "calciumdichloride", "dicalciumchloride", "calciumchloraat"} << 1
            << "klasmak.CHE:1:3";
        QTest::newRow("ammonium salt without its prefix")
            << QStringList{"ammoniumsulfaat", "ammoniumsulfiet", "diammoniumsulfaat", "ammoniumdisulfaat"} << 3
            << "klasmak.CHE:1:2";
        // Choice 3 repeats the right choice 1 word for word and is reported at column 4.
        QTest::newRow("the right answer twice")
            << QStringList{"kaliumnitraat", "kaliumnitriet", "kaliumnitraat", "kaliumnitride"} << 1
            << "klasmak.CHE:1:4";
        // A capital does not set a name apart here, yet the last row shows that symbols differing
        // only in case pass.
        QTest::newRow("a name with a capital")
            << QStringList{"Kaliumnitraat", "kaliumnitriet", "kaliumnitraat", "kaliumnitride"} << 3
            << "klasmak.CHE:1:2";
        QTest::newRow("oxide spelled the other way")
            << QStringList{"difosforpentoxide", "difosforpentaoxide", "fosforpentoxide", "difosforpentazuurstof"} << 1
            << "klasmak.CHE:1:3";
        // The right choice 2 is koolstofmonoxide, so koolstofoxide, choice 3, is reported at
        // column 4.
        QTest::newRow("monoxide with mono left out")
            << QStringList{"koolstofdioxide", "koolstofmonoxide", "koolstofoxide", "dikoolstofoxide"} << 2
            << "klasmak.CHE:1:4";

        // Here and below, nothing may be reported: wrong choices whose prefixes differ from the
        // right one's, and formulas, classes and symbols.
        QTest::newRow("wrong counts and other substances")
            << QStringList{"dinatriumsulfide", "dinatriumsulfaat", "natriumdisulfaat", "dinatriumsulfiet"} << 2 << "";
        QTest::newRow("a metal of two charges needs its prefixes")
            << QStringList{"ijzerchloride", "ijzertrichloride", "triijzerchloride", "ijzertrichloraat"} << 2 << "";
        QTest::newRow("an oxide needs its prefixes")
            << QStringList{"diijzertrioxide", "ijzertrioxide", "diijzeroxide", "triijzerdioxide"} << 1 << "";
        QTest::newRow("an acid needs its prefixes")
            << QStringList{"waterstofsulfaat", "diwaterstofsulfaat", "diwaterstofsulfide", "diwaterstofsulfiet"} << 2
            << "";
        QTest::newRow("formulas written wrongly")
            << QStringList{"CaOH2", "Ca2OH", "Ca(OH)2", "CaO2H"} << 3 << "";
        QTest::newRow("classes") << QStringList{"zout", "zuur", "hydroxide", "metaaloxide"} << 3 << "";
        QTest::newRow("symbols that differ in case") << QStringList{"cL", "cl", "CL", "Cl"} << 4 << "";
    }

    void oneRightChoice()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, right);
        QFETCH(QString, where);

        fixture::Directory dir;
        QList<QByteArray> row{"Wat is de naam?"};
        for (const QString& choice : choices)
            row << choice.toLatin1();
        row << QByteArray::number(right) << "Fout." << "Juist!";
        // A single question in klasmak, with choice columns 25 places wide and a one-place
        // right-choice column.
        fixture::Table(QStringLiteral("klasmak"), {60, 25, 25, 25, 25, 1, 40, 40}, {row});

        const QStringList lines = CheckLines(dir.path());
        if (where.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(where + QStringLiteral(": ")), qPrintable(lines.first()));
        // The message must name the choice of the reported column. For klasmak.CHE:1:5, section 2
        // of the place is 5, which gives keuze 4.
        QVERIFY2(lines.first().contains(QStringLiteral("keuze %1").arg(where.section(QLatin1Char(':'), 2).toInt() - 1)),
                 qPrintable(lines.first()));
    }

    // The tables of these drills as the build ships them, apart from the
    // other tables of the run directory, so that a finding here is ours.
    void shippedTablesPass()
    {
        const QString runDir = qEnvironmentVariable("VONKRAAM_RUN_DIR");
        // Without the run directory the test fails instead of passing with nothing checked.
        QVERIFY2(!runDir.isEmpty(), "VONKRAAM_RUN_DIR names no directory: run this test through ctest");
        const QDir run(runDir);
        fixture::Directory dir;
        const QStringList names = {"atoom", "klasinf", "atoomjn", "klasjn", "atoommak", "klasmak"};
        for (const QString& name : names) {
            // The .STR and .CHE files of each table are copied to relative targets, which land in
            // the fresh fixture directory that dir.path() is then checked at.
            for (const QString& file : {name + QStringLiteral(".STR"), name + QStringLiteral(".CHE")})
                QVERIFY2(QFile::copy(run.filePath(file), file), qPrintable(run.filePath(file)));
        }
        QCOMPARE(CheckLines(dir.path()), QStringList());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(RulesAtomsTest)
#include "tst_rules_atoms.moc"
