// vonkraam-tabel resultaten --school: the teacher's class overview from the
// school's server, as the teacher's own role. The pupils' answers reach the
// server as they do from their computers (each results file through the
// sender, as its pupil's role), and the overview from the server is the
// overview from the same files, line for line, and so is its spreadsheet
// file; each teacher sees his own pupils; and what goes wrong is said.
#include "overviewrun.h"
#include "results/localanswers.h"
#include "school/sender.h"
#include "support/resultsdb.h"
#include "support/schoolserver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace ATOOMCST;
using overviewrun::Overview;
using overviewrun::Run;

namespace {

// Milliseconds that send() waits for a pupil's answers to be marked as sent.
constexpr int kWait = 60000;

// The overview without its first line, which says where it came from.
QString Body(const QString& overview) { return overview.section(QLatin1Char('\n'), 1); }

QString FirstLine(const QString& overview) { return overview.section(QLatin1Char('\n'), 0, 0); }

// An unreadable file yields a fixed text rather than empty bytes, so the contains() check on it
// fails.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

}  // namespace

// initTestCase starts one server shared by all slots, creates the roles, builds and sends the
// pupils' files and writes a working school.conf; each later slot only sets PGUSER and runs the
// overview, and relies on that state.
class SchooloverzichtTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;
    // Holds the config home, the pupils' homes, the class folder and the .tsv files; QTemporaryDir
    // removes it with the object.
    QTemporaryDir scratch_;
    QString klas_;

    // For "an" this gives klas_/an.sqlite, the same file the overview reads from disk and the
    // sender reads from.
    QString file(const QString& pupil) const { return klas_ + QStringLiteral("/%1.sqlite").arg(pupil); }

    // Truncating makes each call replace the previous text, and XDG_CONFIG_HOME is pointed at home
    // so the tool finds vonkraam/school.conf there.
    void useConf(const QByteArray& text)
    {
        const QString home = scratch_.filePath(QStringLiteral("config"));
        QVERIFY(QDir(home).mkpath(QStringLiteral("vonkraam")));
        QFile conf(home + QStringLiteral("/vonkraam/school.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(text);
        qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    }
    QByteArray goodConf() const
    {
        // The host is the server's socket directory, and the port and database come from the
        // running server.
        return QStringLiteral("host = %1\nport = %2\ndbname = school\n").arg(server_.socketDir()).arg(server_.port()).toUtf8();
    }

    // The pupil's file to the server as his computer sends it.
    void send(const QString& pupil)
    {
        // The sender connects with the pupil's own role, as it would from that pupil's computer.
        qputenv("PGUSER", pupil.toUtf8());
        school::Sender sender(schoolserver::Settings(server_),
                              std::make_shared<results::LocalAnswers>(file(pupil), pupil), schoolserver::Quick());
        sender.Start();
        // Done once no answer in the pupil's file still has sent_at NULL, that is, all are marked
        // sent.
        QTRY_COMPARE_WITH_TIMEOUT(
            resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent_at IS NULL"), file(pupil)), 0, kWait);
        QVERIFY(sender.Stop(std::chrono::milliseconds(60000)));
    }

private slots:
    // Three pupils; an and bert on the same morning, so that their mistakes
    // tie in time; cis with more questions wrong than the overview lists.
    // Fe (cell 25) is row 26 of the oxidation drill, Na 11, Cl 17.
    void initTestCase()
    {
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        // juf is linked to all three pupils and meester only to cis, which
        // eachTeacherSeesHisOwnPupils relies on.
        QCOMPARE(server_.Psql(QStringLiteral("school"),
                              {QStringLiteral("CREATE ROLE an LOGIN IN ROLE vonkraam_pupils"),
                               QStringLiteral("CREATE ROLE bert LOGIN IN ROLE vonkraam_pupils"),
                               QStringLiteral("CREATE ROLE cis LOGIN IN ROLE vonkraam_pupils"),
                               QStringLiteral("CREATE ROLE juf LOGIN IN ROLE vonkraam_teachers"),
                               QStringLiteral("CREATE ROLE meester LOGIN IN ROLE vonkraam_teachers"),
                               QStringLiteral("INSERT INTO vonkraam.teacher_pupils VALUES ('juf', 'an'), "
                                              "('juf', 'bert'), ('juf', 'cis'), ('meester', 'cis')")})
                     .status,
                 0);
        klas_ = scratch_.filePath(QStringLiteral("klas"));
        const QDate morning(2026, 4, 1);
        // Rows 1 to 30, each once wrong and once right: 30 questions wrong, more than the 20 the
        // overview lists.
        QList<std::pair<int, bool>> many;
        for (int row = 1; row <= 30; ++row)
            many << std::pair{row, false} << std::pair{row, true};
        // Per pupil: name, day, and sessions of exercise, topic and (row, right) answers.
        const QList<std::tuple<QString, QDate, QList<std::tuple<const char*, int, QList<std::pair<int, bool>>>>>> pupils = {
            {"an", morning,
             {{"indexoef", TopicIndices, {{1, true}, {2, false}, {3, true}}},
              {"indexoef", TopicIndices, {{2, false}, {2, true}}},
              {"OTUITPS", TopicOxidationTable, {{26, false}, {11, false}}}}},
            {"bert", morning,
             {{"indexoef", TopicIndices, {{4, false}, {4, true}, {5, true}}},
              {"OTUITPS", TopicOxidationTable, {{17, false}, {11, true}}}}},
            {"cis", QDate(2026, 4, 3),
             {{"OTUITPS", TopicOxidationTable, {{26, false}, {26, false}, {17, true}}},
              {"OTUITPS", TopicOxidationTable, many}}},
        };
        // Each file is made in the pupil's own home and then moved into the class folder as
        // <pupil>.sqlite.
        for (const auto& [pupil, day, sessions] : pupils) {
            const QString home = scratch_.filePath(QStringLiteral("thuis/") + pupil);
            resultsdb::PupilFile(home, pupil, day, sessions);
            QVERIFY(QDir().mkpath(klas_));
            QVERIFY(QFile::rename(home + QStringLiteral("/vonkraam/resultaten.sqlite"), file(pupil)));
        }
        // Sent only after all three files are in place, each as its own pupil.
        for (const char* pupil : {"an", "bert", "cis"})
            send(QString::fromLatin1(pupil));
        // Written last, so every slot starts with a conf that points at the running server.
        useConf(goodConf());
    }

    void theSameOverviewAsFromTheFiles()
    {
        qputenv("PGUSER", "juf");
        const Run files = Overview({klas_});
        const Run server = Overview({QStringLiteral("--school")});
        QCOMPARE(server.err, QString());
        QCOMPARE(server.status, 0);
        QCOMPARE(files.status, 0);
        QCOMPARE(FirstLine(files.out), QStringLiteral("Klasoverzicht: 3 leerlingen uit 3 bestanden."));
        // The first lines differ by design, naming files or the server, so only the bodies are
        // compared.
        QCOMPARE(FirstLine(server.out), QStringLiteral("Klasoverzicht: 3 leerlingen op de schoolserver (%1).")
                                            .arg(school::Describe(schoolserver::Settings(server_))));
        // The fixture shows what it must: ties, and more than the 20 most
        // often wrong.
        QVERIFY2(files.out.contains(QStringLiteral("De 20 vragen die de klas het vaakst fout heeft:")), qPrintable(files.out));
        QCOMPARE(Body(server.out), Body(files.out));
    }

    void theSameSpreadsheetFile()
    {
        qputenv("PGUSER", "juf");
        const QString fromFiles = scratch_.filePath(QStringLiteral("bestanden.tsv"));
        const QString fromServer = scratch_.filePath(QStringLiteral("server.tsv"));
        QCOMPARE(Overview({QStringLiteral("--tsv"), fromFiles, klas_}).status, 0);
        QCOMPARE(Overview({QStringLiteral("--school"), QStringLiteral("--tsv"), fromServer}).status, 0);
        // Shows that the file holds Fe, cell 25 of the oxidation drill, as a tab-led field on a
        // CRLF line.
        QVERIFY(Contents(fromFiles).contains("\tFe\r\n"));
        QCOMPARE(Contents(fromServer), Contents(fromFiles));
        // Never over an existing file, from the server either.
        const Run again = Overview({QStringLiteral("--tsv"), fromServer, QStringLiteral("--school")});
        QCOMPARE(again.status, 2);
        QVERIFY(again.err.contains(QStringLiteral("wordt niet overschreven")));
    }

    void eachTeacherSeesHisOwnPupils()
    {
        qputenv("PGUSER", "meester");
        const Run server = Overview({QStringLiteral("--school")});
        QCOMPARE(server.status, 0);
        // Only cis is linked to meester, so the server's body must equal the overview of cis's
        // file alone.
        QCOMPARE(Body(server.out), Body(Overview({file(QStringLiteral("cis"))}).out));
        QVERIFY(FirstLine(server.out).startsWith(QStringLiteral("Klasoverzicht: 1 leerling op de schoolserver")));
    }

    void whatGoesWrongIsSaid_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("said");
        QTest::newRow("no school.conf") << "geen" << "er is geen schoolserver ingesteld";
        QTest::newRow("a wrong school.conf") << "fout" << "De instellingen van de schoolserver in";
        QTest::newRow("a pupil asks") << "leerling" << "niet ingeschreven als leraar (gebruiker an)";
        QTest::newRow("a server that is away") << "weg" << "Geen verbinding met de schoolserver";
        QTest::newRow("files as well") << "bestanden" << "--school leest de schoolserver, geen bestanden";
    }
    void whatGoesWrongIsSaid()
    {
        QFETCH(QString, what);
        QFETCH(QString, said);
        // Only the "leerling" case runs as a pupil's role; every other case runs as juf.
        qputenv("PGUSER", what == QLatin1String("leerling") ? "an" : "juf");
        QStringList args{QStringLiteral("--school")};
        // "geen" points at a folder that is never made; "fout" leaves out host and port and adds
        // an unknown key; "weg" uses a free port where nothing listens; "bestanden" adds a folder
        // to --school.
        if (what == QLatin1String("geen"))
            qputenv("XDG_CONFIG_HOME", scratch_.filePath(QStringLiteral("leeg")).toLocal8Bit());
        else if (what == QLatin1String("fout"))
            useConf("dbname = school\nwachtwoord = geheim\n");
        else if (what == QLatin1String("weg"))
            useConf(QStringLiteral("host = %1\nport = %2\ndbname = school\n")
                        .arg(server_.socketDir())
                        .arg(pgserver::FreePort())
                        .toUtf8());
        else if (what == QLatin1String("bestanden"))
            args << klas_;
        const Run run = Overview(args);
        // Restored before the checks, so a failing check does not leave a broken conf for the next
        // case.
        useConf(goodConf());
        QCOMPARE(run.status, 2);
        // A failure must write nothing to standard output, only its message to the error stream.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }
};

QTEST_MAIN(SchooloverzichtTest)
#include "tst_schooloverzicht.moc"
