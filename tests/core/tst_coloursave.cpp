// The colour save under the worst a pupil's computer can do to it: the
// program killed at any moment while it saves, and a disk that is full.
// Either way the colour table holds the old colours or the new ones, whole,
// and nothing is left behind that a later save trips over.
#include "core/atoomcst.h"
#include "core/tablefile.h"
#include "support/fixture.h"

#include <QElapsedTimer>
#include <QtTest>
#include <array>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ATOOMCST;

namespace {

// Column widths of KLEURBES: eight 10-wide colour entries, a 12-wide ninth column and a 6-wide
// tenth.
const QList<int> kWidths{10, 10, 10, 10, 10, 10, 10, 10, 12, 6};
// The only file besides the two table files that a killed save is allowed to leave behind.
const QString kScratch = QStringLiteral("KLEURBES.CHE.nieuw");

using Scheme = std::array<std::int32_t, 7>;
// Two distinct schemes, so a loaded table shows which save it came from. The seven values map to
// the globals in the order Use assigns them.
const Scheme kOld{16777215, 0, 12648447, 8388608, 6307840, 6307840, 16777215};
const Scheme kNew{0, 65535, 255, 16777215, 32768, 8421504, 0};

// Puts a scheme into the seven global colour entries that SaveColourTable writes and
// LoadColourTable fills.
void Use(const Scheme& s)
{
    TextBackColour = s[0];
    TextForeColour = s[1];
    LabelBackColour = s[2];
    LabelForeColour = s[3];
    WindowBackColour = s[4];
    OptionBackColour = s[5];
    OptionForeColour = s[6];
}

// Reads the seven globals back in the order Use writes them, so Current() == s after Use(s).
Scheme Current()
{
    return {TextBackColour, TextForeColour, LabelBackColour, LabelForeColour, WindowBackColour,
            OptionBackColour, OptionForeColour};
}

// The colour table with the old colours saved in it.
void WriteOldTable()
{
    // Eight zero entries plus the columns "eigen schema" and "v2"; the save then replaces the
    // entries with kOld.
    QList<QByteArray> row;
    for (int k = 0; k < 8; ++k)
        row << "0";
    row << "eigen schema" << "v2";
    fixture::Table("KLEURBES", kWidths, {row});
    Use(kOld);
    QVERIFY(SaveColourTable());
}

// Hidden and system files are listed too, so a dot file left by a save is caught. Sorting by name
// keeps list comparisons independent of directory order.
QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Saves the two colour sets in turn until it is killed; exits only when a
// save fails.
[[noreturn]] void SaveForever()
{
    // i = 0 saves kNew, i = 1 saves kOld, and so on, so each save changes the table. _exit(1)
    // skips the parent's exit handlers in the forked child.
    for (unsigned i = 0;; ++i) {
        Use(i % 2 ? kOld : kNew);
        if (!SaveColourTable())
            _exit(1);
    }
}

}  // namespace

class ColourSaveTest : public QObject {
    Q_OBJECT

private slots:
    // Forks children that save in a loop and kills each one at a random moment. After each kill it
    // checks that the table is whole and that only known files remain.
    void killedWhileSavingLeavesOldOrNewColours()
    {
        fixture::Directory dir;
        WriteOldTable();
        // Reference bytes of the two schemes; after each kill the table must equal one of them.
        const QByteArray oldBytes = fixture::Read("KLEURBES.CHE");
        Use(kNew);
        QVERIFY(SaveColourTable());
        const QByteArray newBytes = fixture::Read("KLEURBES.CHE");
        QVERIFY(oldBytes != newBytes);

        // Kills land anywhere within the first few dozen saves of a child.
        QElapsedTimer clock;
        clock.start();
        constexpr int kTimed = 20;
        for (int i = 0; i < kTimed; ++i) {
            Use(i % 2 ? kOld : kNew);
            QVERIFY(SaveColourTable());
        }
        // Average microseconds per save over the 20 timed saves, at least 10; e.g. 4 ms over 20
        // saves gives 200.
        const qint64 saveMicros = std::max<qint64>(clock.nsecsElapsed() / 1000 / kTimed, 10);
        // The longest delay before a kill is 30 average saves, capped at 20 ms: 200 µs per save
        // gives 6000 µs.
        const qint64 longest = std::min<qint64>(30 * saveMicros, 20000);

        // The seed goes into every failure message and into the summary, so a failing run can be
        // repeated.
        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        std::uniform_int_distribution<qint64> delay(0, longest);
        constexpr int kKills = 500;
        int cutMidSave = 0;
        int sawOld = 0;
        int sawNew = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            // The child never returns into the test: SaveForever runs until it is killed or exits
            // with 1.
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0)
                SaveForever();
            usleep(useconds_t(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            const QString where = QStringLiteral("kill %1 (seed %2)").arg(kill).arg(seed);
            // A child that exited instead of being killed had a save fail.
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(where + QStringLiteral(": a save failed")));

            const QStringList files = Files(dir.path());
            for (const QString& file : files) {
                QVERIFY2(file == QLatin1String("KLEURBES.STR") || file == QLatin1String("KLEURBES.CHE") ||
                             file == kScratch,
                         qPrintable(where + QStringLiteral(": left behind ") + file));
            }
            // A kill that leaves the scratch file is counted as one that landed inside a save.
            if (files.contains(kScratch))
                ++cutMidSave;
            const QByteArray bytes = fixture::Read("KLEURBES.CHE");
            QVERIFY2(bytes == oldBytes || bytes == newBytes, qPrintable(where + QStringLiteral(": torn table")));
            // The table must also load back as a readable scheme equal to one of the two saved.
            LoadColourTable();
            QVERIFY2(ColourSchemeReadable(), qPrintable(where));
            const Scheme loaded = Current();
            QVERIFY2(loaded == kOld || loaded == kNew, qPrintable(where + QStringLiteral(": other colours")));
            (loaded == kOld ? sawOld : sawNew)++;
        }
        qInfo("%d kills (seed %u, up to %lld us after the start): %d in the middle of a save, "
              "old colours %d times, new %d times",
              kKills, seed, longest, cutMidSave, sawOld, sawNew);
        // The children really saved, both ways, and were cut off mid-save.
        QVERIFY(sawOld > 0 && sawNew > 0);
        // Zero here would mean that no delay ever landed inside a save.
        QVERIFY(cutMidSave > 0);

        // What a kill leaves behind is taken over by the next save.
        Use(kOld);
        QVERIFY(SaveColourTable());
        QCOMPARE(Files(dir.path()), (QStringList{"KLEURBES.CHE", "KLEURBES.STR"}));
        QCOMPARE(fixture::Read("KLEURBES.CHE"), oldBytes);
    }

    // A read-only scratch file with junk in it, as a killed save might leave, must neither make
    // the next save fail nor survive it.
    void leftoverScratchFileDoesNotStopTheSave()
    {
        fixture::Directory dir;
        WriteOldTable();
        fixture::Write(kScratch, "half a table");
        QFile::setPermissions(kScratch, QFile::ReadOwner);
        Use(kNew);
        QVERIFY(SaveColourTable());
        QCOMPARE(Files(dir.path()), (QStringList{"KLEURBES.CHE", "KLEURBES.STR"}));
        LoadColourTable();
        QCOMPARE(Current(), kNew);
    }

    void fullDiskKeepsTheOldColours_data()
    {
        // restore picks RestoreStandardColours instead of SaveColourTable.
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("room");  // bytes a file may grow to
        QTest::newRow("save, no room at all") << false << 0;
        QTest::newRow("save, room for half the table") << false << 50;
        QTest::newRow("save, one byte short") << false << -1;
        QTest::newRow("standard colours, room for half") << true << 50;
    }

    // Runs the save in a child under a file size limit and expects it to fail with the full-disk
    // message. The old table, the file list and the colours must all stay as they were.
    void fullDiskKeepsTheOldColours()
    {
        QFETCH(bool, restore);
        QFETCH(int, room);
        fixture::Directory dir;
        WriteOldTable();
        const QByteArray oldBytes = fixture::Read("KLEURBES.CHE");
        if (restore) {
            // The standard table is the old table with "eigen" replaced by "stand". Both words
            // have five letters, so the file differs in content but not in size.
            fixture::Write("kleursta.che", fixture::Read("KLEURBES.CHE").replace("eigen", "stand"));
        }
        const QStringList before = Files(dir.path());
        // A negative room means one byte below the old table's size. The new table has the same
        // field widths and so the same size, and cannot be written whole.
        const qint64 limit = room >= 0 ? room : oldBytes.size() - 1;

        // The limit holds for a child only: the test itself writes freely.
        int pipeEnds[2];
        QVERIFY(pipe(pipeEnds) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of
            // ending the process, so the save gets a failing write it has to handle.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit rl{rlim_t(limit), rlim_t(limit)};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                _exit(3);
            Use(kNew);
            QString message;
            // The message reaches the parent through the pipe, because the child's memory is gone
            // once it exits.
            const bool saved = restore ? RestoreStandardColours(&message) : SaveColourTable(&message);
            const QByteArray text = message.toUtf8();
            if (::write(pipeEnds[1], text.constData(), size_t(text.size())) != text.size())
                _exit(4);
            // Exit code 0 means the save reported failure, which is what the test expects. 1 means
            // it claimed success; 3 and 4 mean the child could not be set up or could not report.
            _exit(saved ? 1 : 0);
        }
        ::close(pipeEnds[1]);
        QByteArray message;
        char buffer[512];
        // read returns 0 only once the child has exited and the parent has closed its own write
        // end, so the loop ends with the whole message.
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, n);
        ::close(pipeEnds[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the saving child crashed");
        QCOMPARE(WEXITSTATUS(status), 0);
        const QString shown = QString::fromUtf8(message);
        QVERIFY2(shown.contains(QStringLiteral("de schijf is vol")), qPrintable(shown));
        QVERIFY(shown.contains(restore ? QStringLiteral("De kleuren blijven zoals ze waren")
                                       : QStringLiteral("De gekozen kleuren blijven gelden")));

        QCOMPARE(fixture::Read("KLEURBES.CHE"), oldBytes);
        // Nothing is left behind beyond the files that existed before the save.
        QCOMPARE(Files(dir.path()), before);
        LoadColourTable();
        QCOMPARE(Current(), kOld);
    }
};

QTEST_GUILESS_MAIN(ColourSaveTest)
#include "tst_coloursave.moc"
