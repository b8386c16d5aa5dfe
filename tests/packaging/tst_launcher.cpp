// vonkraam-start gives every user a folder of tables: filled on the first
// start, completed after an interrupted one, brought up to date by a later
// version, and never overwriting what a pupil or a teacher changed there.
#include "launcher.h"
#include "core/atoomcst.h"
#include "support/fixture.h"
#include "support/unwritable.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Every name in a folder, hidden ones too, sorted.
QStringList Names(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A filled folder: the installed tables and the note of what was put there.
QStringList Filled(const QStringList& tables)
{
    QStringList names = tables;
    names << QStringLiteral(".vonkraam-geleverd");
    names.sort();
    return names;
}

const QStringList kShipped = {"A.CHE", "A.STR", "B.CHE", "B.STR", "KLEURBES.CHE", "KLEURBES.STR", "kleursta.che"};

// An installed Vonkraam in a scratch folder, and a user's home beside it;
// both paths hold blanks.
class Installation {
public:
    Installation()
    {
        // Open to all, for a test that gives up root to find a folder it
        // cannot write.
        QFile::setPermissions(root_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                | QFile::ExeOther);
        QDir root(root_.path());
        root.mkpath(QStringLiteral("school programma/bin"));
        root.mkpath(QStringLiteral("school programma/share/vonkraam"));
        root.mkpath(QStringLiteral("thuis van Jan"));
        bin_ = root.filePath(QStringLiteral("school programma/bin"));
        share_ = root.filePath(QStringLiteral("school programma/share/vonkraam"));
        home_ = root.filePath(QStringLiteral("thuis van Jan"));
        launcher_ = QDir(bin_).filePath(QStringLiteral("vonkraam-start"));
        QFile::copy(qEnvironmentVariable("VONKRAAM_LAUNCHER"), launcher_);
        // The settings for every user are read from this installation's
        // own folder, not from the machine's /etc.
        systemSettings_ = root.filePath(QStringLiteral("etc van de school/vonkraam.conf"));
        root.mkpath(QStringLiteral("etc van de school"));
        QFile script(launcher_);
        if (script.open(QIODevice::ReadWrite)) {
            QByteArray text = script.readAll();
            const QByteArray line = "\nsystem_settings=/etc/vonkraam/vonkraam.conf\n";
            QVERIFY2(text.contains(line), "the launcher reads no system settings");
            text.replace(line, "\nsystem_settings='" + QFile::encodeName(systemSettings_) + "'\n");
            script.resize(0);
            script.write(text);
        }
        launcher::PutStandIn(bin_);
        for (const QString& name : kShipped)
            ship(name, "versie 1 van " + name.toUtf8());
        ship(QStringLiteral("A.tsv"), "bron");
    }
    void ship(const QString& name, const QByteArray& bytes) { Put(QDir(share_).filePath(name), bytes); }
    void setSystemSettings(const QByteArray& text) { Put(systemSettings_, text); }
    // The user's own settings, in ~/.config.
    void setOwnSettings(const QByteArray& text)
    {
        QDir().mkpath(home_ + QStringLiteral("/.config/vonkraam"));
        Put(home_ + QStringLiteral("/.config/vonkraam/vonkraam.conf"), text);
    }
    QString root() const { return root_.path(); }
    QString home() const { return home_; }
    QString folder() const { return home_ + QStringLiteral("/.local/share/vonkraam"); }
    QString inFolder(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString shipped(const QString& name) const { return QDir(share_).filePath(name); }
    launcher::Start start(const QString& workdir = QString(), const QString& dataHome = QString()) const
    {
        return launcher::Run(launcher_, workdir.isEmpty() ? home_ : workdir, home_, dataHome);
    }
    launcher::Start start(const launcher::Options& options) const
    {
        return launcher::Run(launcher_, home_, home_, options);
    }
    // Another user of the same computer, from the menu.
    launcher::Start startAs(const QString& home) const
    {
        QDir().mkpath(home);
        return launcher::Run(launcher_, home, home);
    }

private:
    QTemporaryDir root_;
    QString bin_, share_, home_, launcher_, systemSettings_;
};

QString Canonical(const QString& dir) { return QDir(dir).canonicalPath(); }

// For checks that may run in a child process: says what went wrong.
bool Expect(bool ok, const launcher::Start& start)
{
    if (!ok)
        qWarning("exit %d, ran in \"%s\", said: %s", start.status, qPrintable(start.ranIn), qPrintable(start.err));
    return ok;
}

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QFile::exists(qEnvironmentVariable("VONKRAAM_LAUNCHER"))); }

    void firstStartFillsTheUsersFolder()
    {
        Installation in;
        const launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QVERIFY2(start.err.isEmpty(), qPrintable(start.err));
        QCOMPARE(start.ranIn, Canonical(in.folder()));
        QCOMPARE(Names(in.folder()), Filled(kShipped));
        for (const QString& name : kShipped)
            QCOMPARE(Bytes(in.inFolder(name)), Bytes(in.shipped(name)));
        // The copies belong to the user, who may change them.
        QVERIFY(QFileInfo(in.inFolder(QStringLiteral("KLEURBES.CHE"))).permissions() & QFile::WriteOwner);
    }

    void secondStartKeepsWhatWasChanged()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        Put(in.inFolder(QStringLiteral("KLEURBES.CHE")), "kleuren van de leerling");
        Put(in.inFolder(QStringLiteral("A.CHE")), "rijen van de leraar");
        QVERIFY(QFile::remove(in.inFolder(QStringLiteral("B.STR"))));
        const launcher::Start again = in.start();
        QCOMPARE(again.status, 0);
        QCOMPARE(again.ranIn, Canonical(in.folder()));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), QByteArray("kleuren van de leerling"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("rijen van de leraar"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.STR"))), Bytes(in.shipped(QStringLiteral("A.STR"))));
        // A table that went missing comes back.
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("B.STR"))), Bytes(in.shipped(QStringLiteral("B.STR"))));
    }

    void aFolderWithTablesIsUsedAsItIs_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("holdsTables");
        QTest::newRow("a table pair") << QStringList{"FORMULES.STR", "FORMULES.CHE"} << true;
        QTest::newRow("other capitals") << QStringList{"atoom.str", "atoom.che"} << true;
        QTest::newRow("only colours") << QStringList{"KLEURBES.STR", "KLEURBES.CHE", "kleursta.che"} << false;
        QTest::newRow("half a pair") << QStringList{"atoom.STR"} << false;
        QTest::newRow("only sources") << QStringList{"atoom.tsv"} << false;
    }
    void aFolderWithTablesIsUsedAsItIs()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, holdsTables);
        Installation in;
        const QString work = in.root() + QStringLiteral("/les 3");
        QVERIFY(QDir().mkpath(work));
        for (const QString& name : files)
            Put(work + QLatin1Char('/') + name, "tabel");
        const launcher::Start start = in.start(work);
        QCOMPARE(start.status, 0);
        QCOMPARE(start.ranIn, Canonical(holdsTables ? work : in.folder()));
        QCOMPARE(QDir(in.folder()).exists(), !holdsTables);
        QCOMPARE(Names(work), files.isEmpty() ? QStringList() : (files.sort(), files));
    }

    void theFolderFollowsXdgDataHome()
    {
        Installation in;
        const QString data = in.root() + QStringLiteral("/eigen gegevens");
        const launcher::Start start = in.start(QString(), data);
        QCOMPARE(start.status, 0);
        QCOMPARE(start.ranIn, Canonical(data + QStringLiteral("/vonkraam")));
        QVERIFY(!QDir(in.folder()).exists());
        // A relative XDG_DATA_HOME means nothing: the default holds.
        const launcher::Start relative = in.start(QString(), QStringLiteral("gegevens"));
        QCOMPARE(relative.status, 0);
        QCOMPARE(relative.ranIn, Canonical(in.folder()));
    }

    // An interrupted first start leaves some tables, perhaps half a table,
    // and a file under a temporary name; the pupil may already have chosen
    // colours. The next start completes the folder and keeps the colours.
    void anInterruptedStartIsCompleted()
    {
        Installation in;
        QVERIFY(QDir().mkpath(in.folder()));
        QVERIFY(QFile::copy(in.shipped(QStringLiteral("A.STR")), in.inFolder(QStringLiteral("A.STR"))));
        Put(in.inFolder(QStringLiteral("KLEURBES.CHE")), "gekozen kleuren");
        const QString leftover = in.inFolder(QStringLiteral(".vonkraam-nieuw.999.B.CHE"));
        Put(leftover, "versie 1");
        QFile old(leftover);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        old.close();
        const launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QCOMPARE(Names(in.folder()), Filled(kShipped));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), QByteArray("gekozen kleuren"));
        for (const char* name : {"A.CHE", "B.STR", "B.CHE", "KLEURBES.STR", "kleursta.che"})
            QCOMPARE(Bytes(in.inFolder(name)), Bytes(in.shipped(name)));
    }

    // A later version: a new table comes in; a table nobody touched follows
    // the new version; a table a teacher changed stays the teacher's, both
    // its files; so do the pupil's colours.
    void aLaterVersionReachesTheFolder()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        Put(in.inFolder(QStringLiteral("A.CHE")), "rijen van de leraar");
        Put(in.inFolder(QStringLiteral("KLEURBES.CHE")), "kleuren van de leerling");
        for (const char* name : {"A.STR", "A.CHE", "B.STR", "B.CHE", "KLEURBES.STR", "KLEURBES.CHE", "kleursta.che"})
            in.ship(name, "versie 2 van " + QByteArray(name));
        in.ship(QStringLiteral("C.STR"), "nieuw");
        in.ship(QStringLiteral("C.CHE"), "nieuw");
        const launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("rijen van de leraar"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.STR"))), QByteArray("versie 1 van A.STR"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), QByteArray("kleuren van de leerling"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.STR"))), QByteArray("versie 1 van KLEURBES.STR"));
        for (const char* name : {"B.STR", "B.CHE", "kleursta.che", "C.STR", "C.CHE"})
            QCOMPARE(Bytes(in.inFolder(name)), Bytes(in.shipped(name)));

        // The teacher gives the table back: the next start puts the new one in.
        QVERIFY(QFile::remove(in.inFolder(QStringLiteral("A.CHE"))));
        QVERIFY(QFile::remove(in.inFolder(QStringLiteral("A.STR"))));
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("versie 2 van A.CHE"));
    }

    // A teacher's own table under other capitals is the one the program
    // reads: it is neither replaced nor doubled.
    void aTeachersTableInOtherCapitalsStays()
    {
        Installation in;
        QVERIFY(QDir().mkpath(in.folder()));
        Put(in.inFolder(QStringLiteral("b.str")), "breedtes van de leraar");
        Put(in.inFolder(QStringLiteral("b.che")), "rijen van de leraar");
        QCOMPARE(in.start().status, 0);
        QVERIFY(!QFile::exists(in.inFolder(QStringLiteral("B.STR"))));
        QVERIFY(!QFile::exists(in.inFolder(QStringLiteral("B.CHE"))));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("b.che"))), QByteArray("rijen van de leraar"));
        QVERIFY(QFile::exists(in.inFolder(QStringLiteral("A.CHE"))));
    }

    void anUnwritableHomeStopsWithAMessage()
    {
        Installation in;
        Put(in.home() + QStringLiteral("/brief.txt"), "van de leerling");
        const QStringList before = Names(in.home());
        QVERIFY(unwritable::Run(in.home(), [&] {
            const launcher::Start start = in.start();
            return Expect(start.status == 1 && start.ranIn.isEmpty()
                              && start.err.startsWith(QStringLiteral("Vonkraam kan niet starten: de map "))
                              && start.err.contains(QStringLiteral("kan niet gemaakt worden")),
                          start);
        }));
        QCOMPARE(Names(in.home()), before);
        QCOMPARE(Bytes(in.home() + QStringLiteral("/brief.txt")), QByteArray("van de leerling"));
    }

    // A folder that needs a new table but takes no file: a message, and
    // everything in it stays as it was.
    void aFolderThatTakesNoFileLosesNothing()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        Put(in.inFolder(QStringLiteral("KLEURBES.CHE")), "kleuren van de leerling");
        in.ship(QStringLiteral("C.STR"), "nieuw");
        in.ship(QStringLiteral("C.CHE"), "nieuw");
        const QStringList before = Names(in.folder());
        QVERIFY(unwritable::Run(in.folder(), [&] {
            const launcher::Start start = in.start();
            return Expect(start.status == 1 && start.ranIn.isEmpty()
                              && start.err.contains(QStringLiteral("kunnen niet in"))
                              && start.err.contains(QStringLiteral("Er is niets veranderd")),
                          start);
        }));
        QCOMPARE(Names(in.folder()), before);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), QByteArray("kleuren van de leerling"));
    }

    // A complete folder is only read: a school may keep it read-only.
    void aCompleteReadOnlyFolderStarts()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        const QString folder = Canonical(in.folder());
        QVERIFY(unwritable::Run(in.folder(), [&] {
            const launcher::Start start = in.start();
            return Expect(start.status == 0 && start.ranIn == folder, start);
        }));
    }

    // ------------------------------------------------------------ a full disk, a start broken off

    // Every file is copied before any takes its place: a disk too full for
    // one of them changes nothing, not even on the first start.
    void aFullDiskAtTheFirstStartChangesNothing()
    {
        Installation in;
        in.ship(QStringLiteral("B.CHE"), QByteArray(8000, 'x'));
        const launcher::Start full = in.start(launcher::Options::RoomPerFile(1000));
        QCOMPARE(full.status, 1);
        QVERIFY(full.ranIn.isEmpty());
        QVERIFY2(full.err.contains(QStringLiteral("Er is niets veranderd")), qPrintable(full.err));
        QVERIFY(!QDir(in.folder()).exists());
        // With room again, the next start fills the folder.
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Names(in.folder()), Filled(kShipped));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("B.CHE"))), QByteArray(8000, 'x'));
    }

    void aFullDiskAtALaterVersionChangesNothing()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        for (const char* name : {"A.STR", "A.CHE"})
            in.ship(name, "versie 2 van " + QByteArray(name));
        in.ship(QStringLiteral("B.CHE"), QByteArray(8000, 'x'));
        const launcher::Start full = in.start(launcher::Options::RoomPerFile(1000));
        QCOMPARE(full.status, 1);
        QCOMPARE(Names(in.folder()), Filled(kShipped));
        // A, which would have fitted, waits for B too.
        for (const QString& name : kShipped)
            QCOMPARE(Bytes(in.inFolder(name)), "versie 1 van " + name.toUtf8());
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("versie 2 van A.CHE"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("B.CHE"))), QByteArray(8000, 'x'));
    }

    // A start that was broken off leaves files under a temporary name that
    // carries its process number: the next start removes them at once,
    // but not those of a start that is still running.
    void leftoversOfABrokenOffStartGoAtTheNextStart()
    {
        Installation in;
        QCOMPARE(in.start().status, 0);
        QProcess ended;
        ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(ended.waitForFinished());
        const QByteArray gone = ended.readAllStandardOutput().trimmed();
        const QByteArray running = QByteArray::number(QCoreApplication::applicationPid());
        Put(in.inFolder(".vonkraam-nieuw." + gone + ".B.CHE"), "half");
        Put(in.inFolder(".vonkraam-nieuw." + gone + ".geleverd"), "half");
        Put(in.inFolder(".vonkraam-nieuw." + running + ".A.CHE"), "bezig");
        QCOMPARE(in.start().status, 0);
        QStringList expected = Filled(kShipped) << ".vonkraam-nieuw." + running + ".A.CHE";
        expected.sort();
        QCOMPARE(Names(in.folder()), expected);
    }

    // Starts killed at every moment, each followed by a plain one: the
    // folder is whole every time, with nothing left behind.
    void startsKilledAtAnyMomentLeaveNothingBehind()
    {
        QStringList all = kShipped;
        auto install = [&](Installation& in) {
            // More tables, for a start that takes a while.
            for (char table = 'C'; table <= 'G'; ++table) {
                for (const char* suffix : {".STR", ".CHE"}) {
                    const QString name = QString(QLatin1Char(table)) + QLatin1String(suffix);
                    in.ship(name, QByteArray(4000, table));
                    if (!all.contains(name))
                        all << name;
                }
            }
        };
        // The moments are spread over how long a whole start takes here.
        QElapsedTimer timer;
        {
            Installation in;
            install(in);
            timer.start();
            QCOMPARE(in.start().status, 0);
        }
        const qint64 whole = timer.elapsed();
        int leftBehind = 0;
        for (int tenth = 0; tenth <= 10; ++tenth) {
            Installation in;
            install(in);
            in.start(launcher::Options::KillAfter(int(whole * tenth / 10)));
            if (!QDir(in.folder()).entryList({QStringLiteral(".vonkraam-nieuw.*")}, QDir::Files | QDir::Hidden).isEmpty())
                ++leftBehind;
            const launcher::Start next = in.start();
            QCOMPARE(next.status, 0);
            QCOMPARE(Names(in.folder()), Filled(all));
            for (const QString& name : all)
                QCOMPARE(Bytes(in.inFolder(name)), Bytes(in.shipped(name)));
        }
        qInfo("a start takes %lld ms; %d of 11 killed starts left temporary files for the next one to remove", whole,
              leftBehind);
    }

    // ------------------------------------------------------------ the class folder

    // A school names a class folder for every user: a pupil who starts
    // Vonkraam from the menu gets the class's tables in their own folder, and
    // the installed ones of the tables the class folder does not hold.
    void theClassFolderReachesThePupils()
    {
        Installation in;
        const QString klas = in.root() + QStringLiteral("/klas 3A");
        QVERIFY(QDir().mkpath(klas));
        Put(klas + QStringLiteral("/a.str"), "breedtes van de klas");
        Put(klas + QStringLiteral("/A.CHE"), "rijen van de klas");
        Put(klas + QStringLiteral("/B.CHE"), "half een tabel");
        Put(klas + QStringLiteral("/A.tsv"), "bron van de leraar");
        in.setSystemSettings("# De klasmap van 3A\nklasmap=" + QFile::encodeName(klas) + "\n");

        launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QVERIFY2(start.err.isEmpty(), qPrintable(start.err));
        QCOMPARE(start.ranIn, Canonical(in.folder()));
        QCOMPARE(Names(in.folder()), Filled(kShipped));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.STR"))), QByteArray("breedtes van de klas"));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("rijen van de klas"));
        for (const char* name : {"B.STR", "B.CHE", "KLEURBES.STR", "KLEURBES.CHE", "kleursta.che"})
            QCOMPARE(Bytes(in.inFolder(name)), Bytes(in.shipped(name)));

        // The teacher changes the class's table: the next start brings it.
        Put(klas + QStringLiteral("/A.CHE"), "nieuwe rijen van de klas");
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("nieuwe rijen van de klas"));
        // ... and takes it out again: the installed table comes back.
        QVERIFY(QFile::remove(klas + QStringLiteral("/a.str")));
        QVERIFY(QFile::remove(klas + QStringLiteral("/A.CHE")));
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.STR"))), Bytes(in.shipped(QStringLiteral("A.STR"))));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), Bytes(in.shipped(QStringLiteral("A.CHE"))));
        // Nothing was ever written in the class folder.
        QCOMPARE(Names(klas), (QStringList{"A.tsv", "B.CHE"}));
    }

    // The pupils share a class folder but not their colours: each saves
    // them in their own folder, and a new pupil starts with the class's.
    void eachPupilsColoursStayTheirOwn()
    {
        Installation in;
        const QString klas = in.root() + QStringLiteral("/klas");
        QVERIFY(QDir().mkpath(klas));
        {
            fixture::Directory scratch;
            const QList<QByteArray> colours = {" 16777215", " 0", " 12648447", " 8388608", " 6307840", " 0",
                                               " 6307840", " 16777215"};
            fixture::Table(QStringLiteral("KLEURBES"), {10, 10, 10, 10, 10, 10, 10, 10}, {colours});
            for (const char* name : {"KLEURBES.STR", "KLEURBES.CHE"})
                QVERIFY(QFile::copy(QLatin1String(name), klas + QLatin1Char('/') + QLatin1String(name)));
        }
        // The class's standard colours, for "Standaardkleuren".
        Put(klas + QStringLiteral("/kleursta.che"), "standaardkleuren van de klas");
        in.setSystemSettings("klasmap=" + QFile::encodeName(klas) + "\n");
        const QByteArray classColours = Bytes(klas + QStringLiteral("/KLEURBES.CHE"));

        const launcher::Start first = in.start();
        QCOMPARE(first.status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), classColours);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("kleursta.che"))), QByteArray("standaardkleuren van de klas"));
        // The pupil chooses colours in Vonkraam, which saves them where it runs.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(first.ranIn));
        ATOOMCST::LoadColourTable();
        ATOOMCST::TextBackColour = 255;
        QString message;
        const bool saved = ATOOMCST::SaveColourTable(&message);
        QDir::setCurrent(previous);
        QVERIFY2(saved, qPrintable(message));
        const QByteArray own = Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE")));
        QVERIFY(own != classColours);
        QCOMPARE(Bytes(klas + QStringLiteral("/KLEURBES.CHE")), classColours);

        // Another pupil gets the class's colours, not the first pupil's.
        const QString other = in.root() + QStringLiteral("/thuis van An");
        const launcher::Start second = in.startAs(other);
        QCOMPARE(second.status, 0);
        QCOMPARE(Bytes(other + QStringLiteral("/.local/share/vonkraam/KLEURBES.CHE")), classColours);
        // The first pupil's stay, whatever the class folder holds later.
        Put(klas + QStringLiteral("/KLEURBES.CHE"), "andere kleuren van de klas");
        QCOMPARE(in.start().status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("KLEURBES.CHE"))), own);
    }

    void theClassSettingIsRead_data()
    {
        QTest::addColumn<QByteArray>("everybody");  // the settings for every user
        QTest::addColumn<QByteArray>("own");        // the user's own; none when empty
        QTest::addColumn<QByteArray>("tables");     // whose tables the user gets
        QTest::newRow("for everybody") << QByteArray("klasmap=KLAS\n") << QByteArray() << QByteArray("klas");
        QTest::newRow("blanks, quotes, a Windows line end")
            << QByteArray("  # voor de klas\r\n  klasmap = \"KLAS\"  \r\n") << QByteArray() << QByteArray("klas");
        QTest::newRow("no line end") << QByteArray("klasmap=KLAS") << QByteArray() << QByteArray("klas");
        QTest::newRow("the last line counts") << QByteArray("klasmap=ANDER\nklasmap=KLAS\n") << QByteArray()
                                              << QByteArray("klas");
        QTest::newRow("the user's own wins") << QByteArray("klasmap=KLAS\n") << QByteArray("klasmap='ANDER'\n")
                                             << QByteArray("ander");
        QTest::newRow("the user's own turns it off") << QByteArray("klasmap=KLAS\n") << QByteArray("klasmap=\n")
                                                     << QByteArray("versie 1");
        QTest::newRow("~ is the home folder") << QByteArray() << QByteArray("klasmap=~/mijn klas\n")
                                              << QByteArray("thuis");
        QTest::newRow("a comment is no setting") << QByteArray("# klasmap=KLAS\ntaal=nl\n") << QByteArray()
                                                 << QByteArray("versie 1");
    }
    void theClassSettingIsRead()
    {
        QFETCH(QByteArray, everybody);
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, tables);
        Installation in;
        const QString klas = in.root() + QStringLiteral("/klas 3A");
        const QString ander = in.root() + QStringLiteral("/klas 4B");
        const QString thuis = in.home() + QStringLiteral("/mijn klas");
        const QList<std::pair<QString, QByteArray>> folders = {{klas, "klas"}, {ander, "ander"}, {thuis, "thuis"}};
        for (const auto& [folder, whose] : folders) {
            QVERIFY(QDir().mkpath(folder));
            for (const char* name : {"A.STR", "A.CHE"})
                Put(folder + QLatin1Char('/') + QLatin1String(name), whose + " " + name);
        }
        auto withFolders = [&](QByteArray text) {
            return text.replace("KLAS", QFile::encodeName(klas)).replace("ANDER", QFile::encodeName(ander));
        };
        if (!everybody.isEmpty())
            in.setSystemSettings(withFolders(everybody));
        if (!own.isEmpty())
            in.setOwnSettings(withFolders(own));
        const launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QVERIFY2(start.err.isEmpty(), qPrintable(start.err));
        QVERIFY2(Bytes(in.inFolder(QStringLiteral("A.CHE"))).startsWith(tables),
                 Bytes(in.inFolder(QStringLiteral("A.CHE"))).constData());
    }

    void theUsersSettingsFollowXdgConfigHome()
    {
        Installation in;
        const QString klas = in.root() + QStringLiteral("/klas");
        const QString config = in.root() + QStringLiteral("/eigen instellingen");
        QVERIFY(QDir().mkpath(klas));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/vonkraam")));
        Put(klas + QStringLiteral("/A.STR"), "klas");
        Put(klas + QStringLiteral("/A.CHE"), "klas");
        Put(config + QStringLiteral("/vonkraam/vonkraam.conf"), "klasmap=" + QFile::encodeName(klas));
        QCOMPARE(in.start(launcher::Options::ConfigHome(config)).status, 0);
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("klas"));
    }

    // A class folder that cannot be reached (a network drive not connected,
    // a name mistyped) does not keep a pupil from working: a warning, and
    // the tables the pupil already has.
    void anUnreachableClassFolderKeepsWhatThePupilHas()
    {
        Installation in;
        const QString klas = in.root() + QStringLiteral("/klas");
        QVERIFY(QDir().mkpath(klas));
        Put(klas + QStringLiteral("/A.STR"), "klas");
        Put(klas + QStringLiteral("/A.CHE"), "klas");
        in.setSystemSettings("klasmap=" + QFile::encodeName(klas) + "\n");
        QCOMPARE(in.start().status, 0);
        QVERIFY(QDir(klas).rename(klas, klas + QStringLiteral(" (weg)")));

        const launcher::Start start = in.start();
        QCOMPARE(start.status, 0);
        QCOMPARE(start.ranIn, Canonical(in.folder()));
        QVERIFY2(start.err.startsWith(QStringLiteral("De klasmap ") + klas + QStringLiteral(" (genoemd in ")),
                 qPrintable(start.err));
        QVERIFY(start.err.contains(QStringLiteral("niet bereikbaar")));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("klas"));

        // A new pupil gets the installed tables meanwhile.
        const QString other = in.root() + QStringLiteral("/thuis van An");
        QCOMPARE(in.startAs(other).status, 0);
        QCOMPARE(Bytes(other + QStringLiteral("/.local/share/vonkraam/A.CHE")), Bytes(in.shipped(QStringLiteral("A.CHE"))));

        // A name that is no full path is refused the same way.
        in.setSystemSettings("klasmap=klas\n");
        const launcher::Start relative = in.start();
        QCOMPARE(relative.status, 0);
        QVERIFY2(relative.err.contains(QStringLiteral("geen volledige mapnaam")), qPrintable(relative.err));
        QCOMPARE(Bytes(in.inFolder(QStringLiteral("A.CHE"))), QByteArray("klas"));
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
