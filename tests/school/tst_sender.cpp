// The sender against a real server, with answers kept in memory in place of
// the local database: every answer arrives once, whole; a server that stops
// and starts again, a restart of the program, a locked table and an answer
// the server refuses lose nothing and send nothing twice; and no call from
// the windows' thread waits for the server.
#include "school/sender.h"
#include "support/memorysource.h"
#include "support/schoolserver.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <mutex>

using school::Answer;
using school::Sender;
using school::SenderStatus;
using memorysource::MemorySource;

namespace {

const QString kPupil = QStringLiteral("an.peeters");
constexpr int kWait = 60000;  // for QTRY_: long enough for a busy machine
// How long a test lets a sender take to end where it must end: the thread
// of a sender that does not end in time goes on beside the next test.
constexpr std::chrono::milliseconds kEnd(60000);

// An answer as the server should hold it, and as it does: the same fields,
// the same way.
QString Row(const Answer& a)
{
    return QStringList{kPupil,
                       a.id.toString(QUuid::WithoutBraces),
                       a.session.toString(QUuid::WithoutBraces),
                       a.answeredAt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
                       a.drill,
                       QString::number(a.topic),
                       a.questionTable,
                       a.question,
                       a.correct ? QStringLiteral("true") : QStringLiteral("false"),
                       a.firstAnswer ? QStringLiteral("true") : QStringLiteral("false")}
        .join(QLatin1Char('|'));
}

QStringList Rows(const QList<Answer>& answers)
{
    QStringList rows;
    for (const Answer& a : answers)
        rows << Row(a);
    rows.sort();
    return rows;
}

}  // namespace

class SenderTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;

    school::ServerSettings settings() const { return schoolserver::Settings(server_); }

    // A connection of the administrator's, made again after the server was
    // stopped and started. "admin" holds the locks; "watcher" looks at the
    // server's activity, which a connection sees frozen while it is in a
    // transaction.
    QSqlDatabase admin(const QString& name = QStringLiteral("admin")) { return schoolserver::Admin(server_, name); }

    // Every answer on the server, as Row() writes one; "?" when it cannot
    // be read.
    QStringList serverRows()
    {
        QSqlQuery query(admin());
        if (!query.exec(QStringLiteral(
                "SELECT pupil, id, session, to_char(answered_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS'), "
                "drill, topic, question_table, question, correct, first_answer FROM vonkraam.answers")))
            return {QStringLiteral("?") + query.lastError().text()};
        return pgserver::Rows(query);
    }

    // How many of the pupil's statements wait for a lock, and how many
    // connections the pupil has open.
    int pupilBackends(const QString& condition)
    {
        QSqlQuery query(admin(QStringLiteral("watcher")));
        if (!query.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1' %2").arg(kPupil, condition))
            || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    int waitingForALock() { return pupilBackends(QStringLiteral("AND wait_event_type = 'Lock'")); }

    bool lockTheTable()
    {
        QSqlDatabase db = admin();
        return db.transaction()
               && QSqlQuery(db).exec(QStringLiteral("LOCK TABLE vonkraam.answers IN ACCESS EXCLUSIVE MODE"));
    }
    bool unlockTheTable() { return admin().rollback(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        QCOMPARE(server_.Psql(QStringLiteral("school"),
                              {QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kPupil),
                               QStringLiteral("CREATE ROLE juf LOGIN IN ROLE vonkraam_teachers")})
                     .status,
                 0);
        qputenv("PGUSER", kPupil.toUtf8());
    }

    void init()
    {
        QVERIFY(server_.Start());
        QVERIFY(QSqlQuery(admin()).exec(QStringLiteral("TRUNCATE vonkraam.answers")));
    }

    void cleanupTestCase()
    {
        for (const QString& name : {QStringLiteral("admin"), QStringLiteral("watcher")}) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    void theWaitingText_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<qint64>("waiting");
        QTest::addColumn<QString>("text");
        QTest::newRow("not connected, many wait") << false << qint64(50) << "Niet verbonden met de school: 50 antwoorden wachten.";
        QTest::newRow("not connected, one waits") << false << qint64(1) << "Niet verbonden met de school: 1 antwoord wacht.";
        QTest::newRow("not connected, none wait") << false << qint64(0) << "";
        QTest::newRow("not counted yet") << false << qint64(-1) << "";
        QTest::newRow("connected, sending") << true << qint64(50) << "";
    }
    void theWaitingText()
    {
        QFETCH(bool, connected);
        QFETCH(qint64, waiting);
        SenderStatus status;
        status.connected = connected;
        status.waiting = waiting;
        QTEST(school::WaitingText(status), "text");
    }

    void answersArriveOnceEachAndWhole()
    {
        auto source = std::make_shared<MemorySource>();
        // Two full batches and a part of one.
        source->Add(450);
        Sender sender(settings(), source, schoolserver::Quick());
        sender.Start();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QTRY_COMPARE_WITH_TIMEOUT(sender.Status().waiting, qint64(0), kWait);
        const SenderStatus status = sender.Status();
        QVERIFY(status.connected);
        QVERIFY(status.problem.isEmpty());
        QCOMPARE(status.sent, qint64(450));
        QCOMPARE(status.refused, qint64(0));

        // A drill later: a nudge, and only the new answers go.
        source->Add(7);
        sender.Nudge();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QTRY_COMPARE_WITH_TIMEOUT(sender.Status().sent, qint64(457), kWait);

        // With nothing to send, no connection stays open.
        QTRY_COMPARE_WITH_TIMEOUT(pupilBackends(QString()), 0, kWait);
        QVERIFY(sender.Stop(kEnd));
        QVERIFY(!source->calledFromTheWindowsThread());
        QCOMPARE(source->closed(), 1);
    }

    // The server took a batch, but the local store could not note it: the
    // batch goes again, and the server keeps one of each.
    void aResendChangesNothing()
    {
        auto source = std::make_shared<MemorySource>();
        source->Add(30);
        source->failMarks(2);
        Sender sender(settings(), source, schoolserver::Quick());
        sender.Start();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QCOMPARE(sender.Status().sent, qint64(30));
        QVERIFY(sender.Stop(kEnd));
    }

    void theServerStopsMidway()
    {
        auto source = std::make_shared<MemorySource>();
        source->Add(100);
        Sender sender(settings(), source, schoolserver::Quick());
        sender.Start();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);

        QVERIFY(server_.Stop());
        source->Add(50);
        sender.Nudge();
        QTRY_COMPARE_WITH_TIMEOUT(sender.Status().waiting, qint64(50), kWait);
        const SenderStatus down = sender.Status();
        QVERIFY(!down.connected);
        QCOMPARE(down.problem, QString::fromUtf8("Geen verbinding met de schoolserver (%1).").arg(school::Describe(settings())));
        QVERIFY(!down.detail.isEmpty());
        QCOMPARE(school::WaitingText(down), QString::fromUtf8("Niet verbonden met de school: 50 antwoorden wachten."));
        // More answers while it is down: counted as they come.
        source->Add(1);
        sender.Nudge();
        QTRY_COMPARE_WITH_TIMEOUT(school::WaitingText(sender.Status()),
                                  QString::fromUtf8("Niet verbonden met de school: 51 antwoorden wachten."), kWait);

        QVERIFY2(server_.Start(), qPrintable(server_.why()));
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QTRY_VERIFY_WITH_TIMEOUT(sender.Status().connected, kWait);
        QVERIFY(sender.Status().problem.isEmpty());
        QVERIFY(school::WaitingText(sender.Status()).isEmpty());
        QCOMPARE(sender.Status().sent, qint64(151));
        QVERIFY(sender.Stop(kEnd));
    }

    // The program is closed while the server is away, and started again
    // when it is back: what waited goes then, and nothing else.
    void acrossARestartOfTheProgram()
    {
        auto source = std::make_shared<MemorySource>();
        source->Add(20);
        {
            Sender sender(settings(), source, schoolserver::Quick());
            sender.Start();
            QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
            QVERIFY(server_.Stop());
            source->Add(30);
            sender.Nudge();
            QTRY_COMPARE_WITH_TIMEOUT(sender.Status().waiting, qint64(30), kWait);
            QVERIFY(sender.Stop(kEnd));
        }
        QVERIFY2(server_.Start(), qPrintable(server_.why()));
        Sender again(settings(), source, schoolserver::Quick());
        again.Start();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QTRY_COMPARE_WITH_TIMEOUT(again.Status().sent, qint64(30), kWait);
        QVERIFY(again.Stop(kEnd));
    }

    // The administrator holds a lock on the table: the sender's statement
    // waits for it, and the windows' calls do not. Each check below runs
    // while the statement is seen waiting, before and after the calls, and
    // the lock is released only after them.
    void aLockedTableKeepsNobodyWaiting()
    {
        auto source = std::make_shared<MemorySource>();
        auto sender = std::make_unique<Sender>(settings(), source, schoolserver::Quick());
        sender->Start();
        QVERIFY(lockTheTable());
        source->Add(20);
        sender->Nudge();
        QTRY_COMPARE_WITH_TIMEOUT(waitingForALock(), 1, kWait);
        for (int i = 0; i < 100; ++i) {
            sender->Nudge();
            (void)school::WaitingText(sender->Status());
        }
        QCOMPARE(waitingForALock(), 1);
        QVERIFY(unlockTheTable());
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));

        // Closing the program meanwhile does not wait for the lock either;
        // what was under way goes with the next start.
        QVERIFY(lockTheTable());
        source->Add(25);
        sender->Nudge();
        QTRY_COMPARE_WITH_TIMEOUT(waitingForALock(), 1, kWait);
        QVERIFY(!sender->Stop(std::chrono::milliseconds(50)));
        sender.reset();
        QCOMPARE(waitingForALock(), 1);
        QVERIFY(unlockTheTable());
        Sender again(settings(), source, schoolserver::Quick());
        again.Start();
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QVERIFY(!source->calledFromTheWindowsThread());
        QVERIFY(again.Stop(kEnd));
        // The sender given up on has ended too, with nothing left to do.
        QTRY_COMPARE_WITH_TIMEOUT(pupilBackends(QString()), 0, kWait);
    }

    // A lock held longer than a statement may wait: the statement gives up,
    // the sender tries again, and the answers go when the lock is gone.
    void aLockLongerThanAStatementMayWait()
    {
        auto source = std::make_shared<MemorySource>();
        school::SenderOptions options = schoolserver::Quick();
        options.connect.statementTimeoutMs = 300;
        Sender sender(settings(), source, options);
        sender.Start();
        QVERIFY(lockTheTable());
        source->Add(10);
        sender.Nudge();
        QTRY_VERIFY_WITH_TIMEOUT(!sender.Status().problem.isEmpty(), kWait);
        QVERIFY(!sender.Status().connected);
        QCOMPARE(sender.Status().waiting, qint64(10));
        QVERIFY(unlockTheTable());
        QTRY_COMPARE_WITH_TIMEOUT(source->unsent(), qint64(0), kWait);
        QCOMPARE(serverRows(), Rows(source->all()));
        QTRY_VERIFY_WITH_TIMEOUT(sender.Status().connected, kWait);
        QVERIFY(sender.Stop(kEnd));
    }

    // An answer the server will never take does not hold up the others;
    // texts longer than the server keeps are cut, not refused.
    void aRefusedAnswerHoldsUpNothing()
    {
        auto maker = std::make_shared<MemorySource>();
        QList<Answer> fine = maker->Add(5);
        Answer bad = maker->Add(1).first();
        bad.answeredAt = QDateTime();
        Answer longQuestion = maker->Add(1, 2500).first();
        // The bad answer in the middle of a batch.
        auto store = std::make_shared<MemorySource>();
        for (const Answer& a : fine.mid(0, 2))
            store->Put(a);
        store->Put(bad);
        store->Put(longQuestion);
        for (const Answer& a : fine.mid(2))
            store->Put(a);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("the school's server refuses answer %1: .*answered_at")
                                                    .arg(bad.id.toString(QUuid::WithoutBraces))));
        Sender sender(settings(), store, schoolserver::Quick());
        sender.Start();
        QTRY_COMPARE_WITH_TIMEOUT(store->unsent(), qint64(0), kWait);
        longQuestion.question.truncate(1000);
        QCOMPARE(serverRows(), Rows(fine + QList<Answer>{longQuestion}));
        QTRY_COMPARE_WITH_TIMEOUT(sender.Status().refused, qint64(1), kWait);
        QCOMPARE(sender.Status().sent, qint64(6));
        QVERIFY(sender.Stop(kEnd));
    }

    void someoneWhoIsNoPupilSendsNothing()
    {
        qputenv("PGUSER", "juf");
        auto source = std::make_shared<MemorySource>();
        source->Add(3);
        Sender sender(settings(), source, schoolserver::Quick());
        sender.Start();
        QTRY_VERIFY_WITH_TIMEOUT(!sender.Status().problem.isEmpty(), kWait);
        qputenv("PGUSER", kPupil.toUtf8());
        QCOMPARE(sender.Status().problem,
                 QString::fromUtf8("Je bent op de schoolserver (%1) niet ingeschreven als leerling (gebruiker juf).")
                     .arg(school::Describe(settings())));
        QCOMPARE(sender.Status().waiting, qint64(3));
        QVERIFY(sender.Stop(kEnd));
        QCOMPARE(source->unsent(), qint64(3));
        QCOMPARE(serverRows(), QStringList());
    }

    // Waiting to try again, the sender stops at once.
    void anUnreachableServerStopsAtOnce()
    {
        auto source = std::make_shared<MemorySource>();
        source->Add(3);
        school::ServerSettings nowhere = settings();
        nowhere.port = pgserver::FreePort();
        school::SenderOptions options = schoolserver::Quick();
        options.firstRetry = options.longestRetry = std::chrono::milliseconds(600000);
        Sender sender(nowhere, source, options);
        sender.Start();
        QTRY_COMPARE_WITH_TIMEOUT(sender.Status().waiting, qint64(3), kWait);
        QCOMPARE(sender.Status().problem,
                 QString::fromUtf8("Geen verbinding met de schoolserver (%1).").arg(school::Describe(nowhere)));
        QVERIFY(sender.Stop(kEnd));
    }
};

QTEST_GUILESS_MAIN(SenderTest)
#include "tst_sender.moc"
