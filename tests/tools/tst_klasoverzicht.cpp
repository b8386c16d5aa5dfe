// vonkraam-tabel resultaten: the class overview a teacher makes from the
// results files he collected, on fixture files of three pupils, compared
// whole; a spreadsheet file of the same; an answer that reaches the teacher
// twice counts once; and the exit codes of the tool's other commands.
#include "overviewrun.h"
#include "support/resultsdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace ATOOMCST;

using overviewrun::Overview;
using overviewrun::Run;

namespace {

// The whole standard output expected for the folder that initTestCase builds. Vragen adds up the
// questions of each session, so an's two sessions give 3 + 1 = 4, and two first answers are right,
// 2 of 4, or 50 %. In the lower block, Fout counts wrong answers and Leerlingen counts the pupils
// who gave them: Fe (row 26) was wrong once for bert and twice for cis, which gives 3 and 2.
const QString kOverview = QStringLiteral(
    "Klasoverzicht: 3 leerlingen uit 3 bestanden.\n"
    "\n"
    "Leerling  Oefening                               Sessies  Vragen  Goed bij 1e antwoord\n"
    "an        Indexen / indices                            2       4                  50 %\n"
    "bert      Indexen / indices                            1       3                  67 %\n"
    "bert      O.T. zoeken op tabel                         1       2                  50 %\n"
    "cis       O.T. zoeken op tabel                         1       3                  67 %\n"
    "\n"
    "De 2 vragen die de klas het vaakst fout heeft:\n"
    "Fout  Leerlingen  Oefening                               Vraag\n"
    "   3           2  O.T. zoeken op tabel                   Fe\n"
    "   3           2  Indexen / indices                      2 = di\n");

// The --tsv file expected for the same folder, compared byte for byte. It has three leading bytes,
// tabs between fields and CR LF after each row. Percentages have no sign, and a blank row
// separates the blocks. The second block has a Tabel column that the printed overview lacks.
const QByteArray kSpreadsheet =
    "\xEF\xBB\xBF"
    "Leerling\tOefening\tSessies\tVragen\tGoed bij eerste antwoord (%)\r\n"
    "an\tIndexen / indices\t2\t4\t50\r\n"
    "bert\tIndexen / indices\t1\t3\t67\r\n"
    "bert\tO.T. zoeken op tabel\t1\t2\t50\r\n"
    "cis\tO.T. zoeken op tabel\t1\t3\t67\r\n"
    "\r\n"
    "Fout\tLeerlingen\tOefening\tTabel\tVraag\r\n"
    "3\t2\tO.T. zoeken op tabel\tperiodiek systeem\tFe\r\n"
    "3\t2\tIndexen / indices\tindices\t2 = di\r\n";

}  // namespace

// Every test but answersInTheLogCount and exitCodes reads the one class folder that initTestCase
// builds inside scratch_, which lives for the whole run.
class KlasoverzichtTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString klas_;

private slots:
    // A class folder as a teacher collects it: a folder per pupil, and one
    // file renamed after its pupil. Fe (cell 25) is row 26, Na 11, Cl 17.
    void initTestCase()
    {
        klas_ = scratch_.filePath(QStringLiteral("klas"));
        // Each session is an exercise, its topic and its answers, each given as a question and
        // whether it was right. In an's second session question 2 is answered wrongly and then
        // rightly, and only the first answer counts towards the percentage.
        resultsdb::PupilFile(klas_ + QStringLiteral("/an"), QStringLiteral("an"), QDate(2026, 4, 1),
                  {{"indexoef", TopicIndices, {{1, true}, {2, false}, {3, true}}},
                   {"indexoef", TopicIndices, {{2, false}, {2, true}}}});
        resultsdb::PupilFile(klas_ + QStringLiteral("/bert"), QStringLiteral("bert"), QDate(2026, 4, 2),
                  {{"indexoef", TopicIndices, {{2, false}, {4, true}, {5, true}}},
                   {"OTUITPS", TopicOxidationTable, {{26, false}, {11, true}}}});
        // cis is written outside klas_, and its database is then moved in as a loose file. So the
        // tool must find a results file lying directly in the class folder as well as inside the
        // pupil folders.
        const QString cis = scratch_.filePath(QStringLiteral("cis"));
        resultsdb::PupilFile(cis, QStringLiteral("cis"), QDate(2026, 4, 3),
                  {{"OTUITPS", TopicOxidationTable, {{26, false}, {26, false}, {17, true}, {11, true}}}});
        QVERIFY(QFile::rename(cis + QStringLiteral("/vonkraam/resultaten.sqlite"), klas_ + QStringLiteral("/cis.sqlite")));
    }

    void overviewComparedWhole()
    {
        const Run run = Overview({klas_});
        // The error text is compared first, so a failing run shows what the tool said.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, kOverview);
    }

    void spreadsheetComparedWhole()
    {
        const QString tsv = scratch_.filePath(QStringLiteral("klas.tsv"));
        // With --tsv the overview is still printed, unchanged, and the same figures also go to the
        // named file.
        const Run run = Overview({QStringLiteral("--tsv"), tsv, klas_});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, kOverview);
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kSpreadsheet);
        // Never over an existing file.
        const Run again = Overview({QStringLiteral("--tsv"), tsv, klas_});
        // A second run with the same file name ends with status 2, and the file keeps its bytes.
        QCOMPARE(again.status, 2);
        QVERIFY(again.err.contains(QStringLiteral("wordt niet overschreven")));
        // The file was read to its end above, so it is closed and opened again to read it from the
        // start.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kSpreadsheet);
    }

    // A file named as well as found in its folder, and a copy of a file
    // under another name: every answer counts once.
    void anAnswerCountsOnce()
    {
        const QString copy = scratch_.filePath(QStringLiteral("kopie-van-an.sqlite"));
        QVERIFY(QFile::copy(klas_ + QStringLiteral("/an/vonkraam/resultaten.sqlite"), copy));
        // klas_ already holds cis.sqlite, which is named here a second time, and the copy holds
        // an's answers under another name. The file count rises to 4, while an still shows 2
        // sessions and 4 questions.
        const Run run = Overview({klas_, klas_ + QStringLiteral("/cis.sqlite"), copy});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString(kOverview).replace(QStringLiteral("uit 3 bestanden"), QStringLiteral("uit 4 bestanden")));
    }

    // Answers still in the log of a program that was killed are read too.
    void answersInTheLogCount()
    {
        QTemporaryDir home;
        // With XDG_DATA_HOME pointing at a fresh directory, results::DatabasePath lies inside it,
        // away from the class folder.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        results::testing::Reset();
        results::testing::SetPupil(QStringLiteral("dirk"));
        results::Begin(u"indexoef", TopicIndices);
        results::Answer(u"indexoef", 3, false);
        // The -wal file shows that the answer is still in the log when the tool reads the
        // database.
        QVERIFY(QFile::exists(results::DatabasePath() + QStringLiteral("-wal")));
        const Run run = Overview({results::DatabasePath()});
        // The pupil state is reset before the checks, because a failing QCOMPARE returns from the
        // function and would skip the reset.
        results::testing::Reset();
        results::testing::SetPupil(QString());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("dirk      Indexen / indices                            1       1                   0 %")),
                 qPrintable(run.out));
    }

    // Status 2 marks a wrong call or a path that does not exist. Status 1 marks a file or folder
    // that holds no results of the program. The column 'what' picks the setup that exitCodes
    // builds.
    void exitCodes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing named") << "" << 2 << "geef de resultatenbestanden";
        QTest::newRow("--tsv without a file") << "--tsv" << 2 << "--tsv";
        QTest::newRow("a path that is not there") << "weg" << 2 << "bestaat niet";
        QTest::newRow("a text file") << "tekst" << 1 << "geen resultatenbestand van Vonkraam";
        QTest::newRow("another SQLite file") << "ander" << 1 << "geen resultatenbestand van Vonkraam";
        QTest::newRow("a folder without results") << "leeg" << 1 << "geen resultatenbestand (*.sqlite)";
    }

    void exitCodes()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QStringList args;
        if (what == QLatin1String("--tsv")) {
            // --tsv comes last, with no file name after it.
            args << klas_ << QStringLiteral("--tsv");
        } else if (what == QLatin1String("weg")) {
            args << dir.filePath(QStringLiteral("weg"));
        } else if (what == QLatin1String("tekst")) {
            // A text file with the .sqlite suffix, so the folder scan picks it up although it is
            // not a database.
            QFile text(dir.filePath(QStringLiteral("jan.sqlite")));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Dit zijn geen resultaten.\n");
            args << dir.path();
        } else if (what == QLatin1String("ander")) {
            // A connection with its own name leaves the default connection alone. db is emptied
            // before removeDatabase, because Qt treats the connection as still in use while a
            // handle to it exists.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
            db.setDatabaseName(dir.filePath(QStringLiteral("ander.sqlite")));
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE boeken (titel TEXT)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("ander"));
            args << dir.filePath(QStringLiteral("ander.sqlite"));
        } else if (what == QLatin1String("leeg")) {
            args << dir.path();
        }
        const Run run = Overview(args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }

    // The files the teacher collected stay as they were.
    void theFilesAreOnlyRead()
    {
        const QString file = klas_ + QStringLiteral("/cis.sqlite");
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        Overview({file});
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        // Reading a SQLite file can leave -wal or -shm files beside it, and none may remain.
        QCOMPARE(QDir(klas_).entryList({QStringLiteral("cis.sqlite*")}, QDir::Files), QStringList{"cis.sqlite"});
    }
};

QTEST_GUILESS_MAIN(KlasoverzichtTest)
#include "tst_klasoverzicht.moc"
