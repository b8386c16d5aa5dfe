// A pupil's program killed at any moment while it answers: after every kill
// the results file opens whole and holds every answer whose writing was
// done before the kill.
#include "support/child.h"
#include "support/resultsdb.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 220;

// Answers for ever, and after each one that was written says how many
// were written, on the pipe.
[[noreturn]] void AnswerForever(int report)
{
    results::testing::Reset();
    for (int written = 0;;) {
        results::Answer(u"indexoef", 1 + written % 8, written % 3 != 0);
        if (results::testing::Waiting() == 0) {
            ++written;
            const std::uint32_t n = std::uint32_t(written);
            if (::write(report, &n, sizeof n) != sizeof n)
                _exit(2);
        }
    }
}

}  // namespace

class KillTest : public QObject {
    Q_OBJECT

private slots:
    void everyKillLeavesAWholeFileWithEveryAnswerWritten()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        results::testing::Reset();
        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        // Up to about three answers' time: often in the middle of one.
        std::uniform_int_distribution<int> delay(0, 1500);
        int total = 0;
        int cutMidWrite = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const child::Child answering = child::Start(AnswerForever);
            QVERIFY(answering.pid > 0);
            // The first answer opens the file; the kill comes after it.
            std::uint32_t written = 0;
            QVERIFY(::read(answering.report, &written, sizeof written) == sizeof written);
            usleep(useconds_t(delay(random)));
            ::kill(answering.pid, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(answering.pid, &status, 0), answering.pid);
            // The last report the child made before it died.
            const QByteArray reports = child::ReadToEnd(answering.report);
            if (reports.size() >= int(sizeof written))
                std::memcpy(&written, reports.constData() + reports.size() - reports.size() % sizeof written - sizeof written,
                            sizeof written);
            const QString where = QStringLiteral("kill %1 (seed %2)").arg(kill).arg(seed);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(where));

            QCOMPARE(resultsdb::Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const int kept = resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers"));
            // An answer written after the last report may be there too.
            QVERIFY2(kept >= total + int(written) && kept <= total + int(written) + 1,
                     qPrintable(where + QStringLiteral(": %1 kept, %2 before and %3 written").arg(kept).arg(total).arg(written)));
            if (kept > total + int(written))
                ++cutMidWrite;
            total = kept;
        }
        qInfo("%d kills (seed %u): %d answers kept, %d kills between a write and its report", kKills, seed, total,
              cutMidWrite);
        QVERIFY(total > kKills);
        // Every session the children began is there with its answers.
        QCOMPARE(resultsdb::Count(QStringLiteral("SELECT COUNT(*) FROM answers a LEFT JOIN sessions s"
                                                 " ON s.id = a.session_id WHERE s.id IS NULL")),
                 0);
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "tst_killtest.moc"
