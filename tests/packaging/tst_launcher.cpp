// vonkraam-start gives every user a folder of tables: filled on the first
// start, completed after an interrupted one, brought up to date by a later
// version, and never overwriting what a pupil or a teacher changed there.
#include "launcher.h"
#include "support/unwritable.h"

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
        launcher::PutStandIn(bin_);
        for (const QString& name : kShipped)
            ship(name, "versie 1 van " + name.toUtf8());
        ship(QStringLiteral("A.tsv"), "bron");
    }
    void ship(const QString& name, const QByteArray& bytes) { Put(QDir(share_).filePath(name), bytes); }
    QString root() const { return root_.path(); }
    QString home() const { return home_; }
    QString folder() const { return home_ + QStringLiteral("/.local/share/vonkraam"); }
    QString inFolder(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString shipped(const QString& name) const { return QDir(share_).filePath(name); }
    launcher::Start start(const QString& workdir = QString(), const QString& dataHome = QString()) const
    {
        return launcher::Run(launcher_, workdir.isEmpty() ? home_ : workdir, home_, dataHome);
    }

private:
    QTemporaryDir root_;
    QString bin_, share_, home_, launcher_;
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
                              && start.err.contains(QStringLiteral("Er is niets verloren gegaan")),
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
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
