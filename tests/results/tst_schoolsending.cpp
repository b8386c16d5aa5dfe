// A pupil's answers on the way to the school's server, from start to end: a
// drill answered with clicks and keys, its answers kept in the results file
// and sent from there by the sender, against a real server. Each arrives
// once; a server that is away, a restart of the program and a server that
// holds a lock lose nothing, send nothing twice and keep no window waiting;
// the results window says what waits and what is wrong; and starting the
// program starts none of this before its first frame.
#include "results/localanswers.h"
#include "results/sending.h"
#include "support/resultsdb.h"
#include "support/schoolserver.h"
#include "support/windowtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>

using namespace ATOOMCST;

namespace {

const QString kPupil = QStringLiteral("an.peeters");
constexpr int kWait = 60000;  // for QTRY_: long enough for a busy machine

// Whether the sender's thread runs in this process.
bool SenderThread()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "vonkraam-school")
            return true;
    }
    return false;
}

// The pupil's answers in his results file, as the server should hold them:
// id, session, drill, topic, table, question, right, first.
QStringList LocalRows(const QString& where = QString())
{
    QStringList rows;
    for (const QVariantList& r : resultsdb::Rows(QStringLiteral(
             "SELECT id, session_id, drill_window, drill_topic, question_table, question, correct, first_answer"
             " FROM answers %1").arg(where))) {
        rows << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                            r[5].toString(), r[6].toInt() ? "true" : "false", r[7].toInt() ? "true" : "false"}
                    .join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

int Unsent() { return resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent_at IS NULL")); }

// The index drill, opened from the menu as a pupil opens it, asking for
// the names of the digits.
forms::Form* OpenIndexDrill()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "indexen");
    forms::Form* drill = wt::Window("indexoef");
    if (drill)
        wt::Click(drill, "Option1(0)");
    return drill;
}

// 'count' answers in the index drill: clicks on the names in turn, and
// every fifth chosen with the keyboard alone. The longest time the pupil's
// click took, recording it included, goes to 'longest'.
void Answer(forms::Form* drill, int count, qint64* longestNs = nullptr)
{
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        if (i % 5 == 4)
            wt::ChooseItemWithKeys(drill, QStringLiteral("List1(0)"), i % 8);
        else
            wt::ClickItem(drill, QStringLiteral("List1(0)"), i % 8);
        if (longestNs)
            *longestNs = std::max(*longestNs, timer.nsecsElapsed());
    }
}

forms::Form* OpenResults()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "mijnresultaten");
    return wt::Window("resultaten");
}

// What the results window says about the school: its line, or "(none)"
// when that is hidden. The window is closed again.
QString SchoolLine()
{
    forms::Form* window = OpenResults();
    if (!window)
        return QStringLiteral("(no window)");
    const QString line = wt::Visible(window, "Label7") ? wt::Caption(window, "Label7") : QStringLiteral("(none)");
    wt::Click(window, "Command1");
    return line;
}

}  // namespace

class SchoolSendingTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;
    QTemporaryDir config_;

    QString conf() const { return config_.filePath(QStringLiteral("school.conf")); }

    void writeConf(const QByteArray& text)
    {
        QFile file(conf());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void writeGoodConf()
    {
        writeConf(QStringLiteral("host = %1\nport = %2\ndbname = school\n")
                      .arg(server_.socketDir())
                      .arg(server_.port())
                      .toUtf8());
    }

    QSqlDatabase admin() { return schoolserver::Admin(server_); }

    // The answers on the server, as LocalRows() writes them; every one of
    // them is the pupil's.
    QStringList serverRows()
    {
        QSqlQuery query(admin());
        if (!query.exec(QStringLiteral("SELECT id, session, drill, topic, question_table, question, correct, "
                                       "first_answer FROM vonkraam.answers WHERE pupil = '%1'").arg(kPupil)))
            return {QStringLiteral("?") + query.lastError().text()};
        return pgserver::Rows(query);
    }
    int serverCount()
    {
        QSqlQuery query(admin());
        return query.exec(QStringLiteral("SELECT count(*) FROM vonkraam.answers")) && query.next() ? query.value(0).toInt() : -1;
    }
    int waitingForALock()
    {
        QSqlQuery query(schoolserver::Admin(server_, QStringLiteral("watcher")));
        if (!query.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1' AND "
                                       "wait_event_type = 'Lock'").arg(kPupil)) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // The sender started and the index drill open, 'before' answers sent;
    // then the server stops, and the pupil answers 50 questions, which
    // wait. The drill goes to 'drill'.
    void fiftyWaiting(int before, forms::Form** drill)
    {
        results::StartSending({conf()}, schoolserver::Quick());
        *drill = OpenIndexDrill();
        QVERIFY(*drill);
        Answer(*drill, before);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QVERIFY(server_.Stop());
        Answer(*drill, 50);
        QCOMPARE(Unsent(), 50);
        QTRY_COMPARE_WITH_TIMEOUT(results::testing::SendingStatus().waiting, qint64(50), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!results::testing::SendingStatus().problem.isEmpty(), kWait);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        QCOMPARE(server_.Psql(QStringLiteral("school"),
                              {QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kPupil)})
                     .status,
                 0);
        qputenv("PGUSER", kPupil.toUtf8());
        results::testing::SetPupil(kPupil);
    }

    void init()
    {
        QVERIFY2(server_.Start(), qPrintable(server_.why()));
        QVERIFY(QSqlQuery(admin()).exec(QStringLiteral("TRUNCATE vonkraam.answers")));
        writeGoodConf();
    }

    void cleanup()
    {
        results::testing::ResetSending();
    }

    void cleanupTestCase()
    {
        for (const QString& name : {QStringLiteral("admin"), QStringLiteral("watcher")}) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    // The program starts sending only after its first frame: before it, it
    // reads no settings, opens no connection and starts no thread.
    void nothingStartsBeforeTheFirstFrame()
    {
        wt::Session session;
        const QStringList connections = QSqlDatabase::connectionNames();
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        QVERIFY(QDir(config_.path()).mkpath(QStringLiteral("vonkraam")));
        QVERIFY(QFile::copy(conf(), config_.filePath(QStringLiteral("vonkraam/school.conf"))));
        results::StartSendingAfterFirstFrame();
        QCoreApplication::processEvents();
        QVERIFY(!results::testing::SendingStarted());
        QVERIFY(!SenderThread());
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        wt::Show("blz1");
        QTRY_VERIFY_WITH_TIMEOUT(results::testing::SendingStarted(), kWait);
        QVERIFY(SenderThread());
        // With nothing to send yet, it makes no results file.
        QTRY_COMPARE_WITH_TIMEOUT(results::testing::SendingStatus().waiting, qint64(0), kWait);
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
        // The end of the program ends it.
        results::StopSending();
        QTRY_VERIFY_WITH_TIMEOUT(!SenderThread(), kWait);
        QVERIFY(QFile::remove(config_.filePath(QStringLiteral("vonkraam/school.conf"))));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void withoutSchoolConfNothingStarts()
    {
        wt::Session session;
        results::StartSending({config_.filePath(QStringLiteral("geen.conf"))}, schoolserver::Quick());
        QVERIFY(results::testing::SendingStarted());
        forms::Form* drill = OpenIndexDrill();
        QVERIFY(drill);
        Answer(drill, 3);
        QCOMPARE(results::testing::SendingStatus().waiting, qint64(-1));
        QCOMPARE(SchoolLine(), QStringLiteral("(none)"));
        QVERIFY(!QSqlDatabase::connectionNames().join(' ').contains(QStringLiteral("versturen")));
        QCOMPARE(serverCount(), 0);
        QVERIFY(session.messages().isEmpty());
    }

    // A drill answered with clicks and keys: every answer arrives once,
    // whole, and is marked sent in the file.
    void theAnswersOfADrillArriveOnceEach()
    {
        wt::Session session;
        results::StartSending({conf()}, schoolserver::Quick());
        forms::Form* drill = OpenIndexDrill();
        QVERIFY(drill);
        Answer(drill, 12);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(LocalRows().size(), 12);
        QCOMPARE(serverRows(), LocalRows());
        // Leaving the drill and coming back: only the new answers go.
        wt::Click(drill, "Command1");
        drill = OpenIndexDrill();
        Answer(drill, 4);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(LocalRows().size(), 16);
        QCOMPARE(serverRows(), LocalRows());
        QTRY_COMPARE_WITH_TIMEOUT(results::testing::SendingStatus().sent, qint64(16), kWait);
        QCOMPARE(SchoolLine(), QStringLiteral("(none)"));
        QVERIFY(session.messages().isEmpty());
    }

    // The server stops; the pupil answers 50 questions and sees in his
    // results window that they wait; the server comes back and all 50
    // arrive, none twice.
    void fiftyAnswersWhileTheServerIsAway()
    {
        wt::Session session;
        forms::Form* drill = nullptr;
        fiftyWaiting(5, &drill);
        QVERIFY(!QTest::currentTestFailed());
        const QString where = school::Describe(schoolserver::Settings(server_));
        wt::Click(drill, "Command1");
        QCOMPARE(SchoolLine(), QString::fromUtf8("Geen verbinding met de schoolserver (%1).\r"
                                                 "Niet verbonden met de school: 50 antwoorden wachten.")
                                   .arg(where));
        // Told once; what waits, every time.
        QCOMPARE(SchoolLine(), QString::fromUtf8("Niet verbonden met de school: 50 antwoorden wachten."));

        QVERIFY2(server_.Start(), qPrintable(server_.why()));
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(serverRows(), LocalRows());
        QCOMPARE(serverCount(), 55);
        QTRY_VERIFY_WITH_TIMEOUT(results::testing::SendingStatus().connected, kWait);
        QCOMPARE(SchoolLine(), QStringLiteral("(none)"));
        QVERIFY(session.messages().isEmpty());
    }

    // The program ends while the server is away, and starts again when it
    // is back: the answers that waited in the file go then, and only those.
    void acrossARestartOfTheProgram()
    {
        wt::Session session;
        forms::Form* drill = nullptr;
        fiftyWaiting(6, &drill);
        QVERIFY(!QTest::currentTestFailed());
        // The end of the program: the sender stops within its bound, and
        // the windows close the results file.
        QElapsedTimer stopping;
        stopping.start();
        QVERIFY(results::StopSending());
        QVERIFY(stopping.elapsed() < 5000);
        forms::ResetForTests();
        results::testing::Reset();
        results::testing::ResetSending();
        QCOMPARE(resultsdb::Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        QCOMPARE(Unsent(), 50);

        QVERIFY2(server_.Start(), qPrintable(server_.why()));
        results::StartSending({conf()}, schoolserver::Quick());
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(serverRows(), LocalRows());
        QCOMPARE(serverCount(), 56);
        QTRY_COMPARE_WITH_TIMEOUT(results::testing::SendingStatus().sent, qint64(50), kWait);
    }

    // The server holds a lock on the answers table: the sender's statement
    // waits for it, and the pupil does not. The longest click is compared
    // with a bound far above what a click takes and far below a wait for
    // the server.
    void aSlowServerKeepsNoWindowWaiting()
    {
        wt::Session session;
        results::StartSending({conf()}, schoolserver::Quick());
        forms::Form* drill = OpenIndexDrill();
        Answer(drill, 2);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);

        QSqlDatabase db = admin();
        QVERIFY(db.transaction());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("LOCK TABLE vonkraam.answers IN ACCESS EXCLUSIVE MODE")));
        Answer(drill, 1);
        QTRY_COMPARE_WITH_TIMEOUT(waitingForALock(), 1, kWait);
        qint64 longest = 0;
        Answer(drill, 50, &longest);
        QElapsedTimer opening;
        opening.start();
        forms::Form* results = OpenResults();
        const qint64 window = opening.nsecsElapsed();
        QVERIFY(results);
        wt::Click(results, "Command1");
        qInfo("the longest of 50 clicks with the server locked: %.1f ms; the results window opened in %.1f ms",
              double(longest) / 1e6, double(window) / 1e6);
        QVERIFY2(longest < 250'000'000, qPrintable(QString::number(double(longest) / 1e6)));
        QCOMPARE(waitingForALock(), 1);
        QCOMPARE(Unsent(), 51);

        // The program ends meanwhile: it does not wait for the lock beyond
        // its bound, and the answers stay in the file.
        drill = OpenIndexDrill();
        QElapsedTimer stopping;
        stopping.start();
        results::StopSending(std::chrono::milliseconds(1000));
        QVERIFY(stopping.elapsed() < 3000);
        QVERIFY(db.rollback());
        forms::ResetForTests();
        results::testing::Reset();
        results::testing::ResetSending();
        QVERIFY(Unsent() >= 51);
        // At the next start they go, once each.
        results::StartSending({conf()}, schoolserver::Quick());
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(serverRows(), LocalRows());
        QCOMPARE(serverCount(), 53);
        QVERIFY(session.messages().isEmpty());
    }

    // A school.conf that is wrong: the results window says so once, and
    // how many answers wait; the drills notice nothing.
    void aWrongSchoolConfIsToldOnce()
    {
        wt::Session session;
        writeConf("host = school.example.be\npoort = 5432\n");
        results::StartSending({conf()}, schoolserver::Quick());
        forms::Form* drill = OpenIndexDrill();
        Answer(drill, 1);
        wt::Click(drill, "Command1");
        const school::Configuration config = school::ReadConfiguration({conf()});
        QCOMPARE(config.status, school::Configuration::Status::Invalid);
        QCOMPARE(SchoolLine(), config.problem + QString::fromUtf8("\rNiet verbonden met de school: 1 antwoord wacht."));
        QCOMPARE(SchoolLine(), QString::fromUtf8("Niet verbonden met de school: 1 antwoord wacht."));
        QVERIFY(session.messages().isEmpty());
    }

    // The results file is damaged while the sender has it open: the drill
    // moves it aside and goes on in a new one, and the sender follows.
    void aDamagedResultsFileStopsNeitherOne()
    {
        wt::Session session;
        results::StartSending({conf()}, schoolserver::Quick());
        forms::Form* drill = OpenIndexDrill();
        Answer(drill, 3);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        wt::Click(drill, "Command1");
        results::testing::Reset();
        QFile file(results::DatabasePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(0));
        file.write(QByteArray(4096, 'x'));
        file.close();
        drill = OpenIndexDrill();
        Answer(drill, 4);
        QCOMPARE(LocalRows().size(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(), 0, kWait);
        QCOMPARE(serverCount(), 7);
        const QStringList onServer = serverRows();
        for (const QString& row : LocalRows())
            QVERIFY2(onServer.contains(row), qPrintable(row));
        // The pupil heard about his file, and about nothing else.
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages().first().contains(QStringLiteral("beschadigd")));
    }

    // The source of the sender reads the pupil's own answers only, leaves
    // a file of a later version alone and makes no file.
    void theSourceReadsWhatIsThePupilsOwn()
    {
        wt::Session session;
        QList<school::Answer> got;
        {
            results::LocalAnswers none(results::DatabasePath(), kPupil);
            QVERIFY(none.Unsent(10, &got));
            QVERIFY(got.isEmpty());
            QCOMPARE(none.CountUnsent(), qint64(0));
        }
        QVERIFY(!QFileInfo::exists(results::DatabasePath()));
        forms::Form* drill = OpenIndexDrill();
        Answer(drill, 2);
        results::testing::SetPupil(QStringLiteral("bert"));
        Answer(drill, 1);
        results::testing::SetPupil(kPupil);
        results::LocalAnswers source(results::DatabasePath(), kPupil);
        QVERIFY(source.Unsent(10, &got));
        QCOMPARE(got.size(), 2);
        QCOMPARE(source.CountUnsent(), qint64(2));
        QVERIFY(source.MarkSent({got.first().id}));
        QCOMPARE(source.CountUnsent(), qint64(1));
        source.Close();
        results::testing::Reset();
        resultsdb::MakeItALaterVersion();
        QVERIFY(source.Unsent(10, &got));
        QVERIFY(got.isEmpty());
        source.Close();
    }
};

QTEST_MAIN(SchoolSendingTest)
#include "tst_schoolsending.moc"
