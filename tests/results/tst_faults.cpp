// The results file under what a pupil's computer can do to it: a file of a
// later version, a damaged file, a file another program holds, a folder that
// cannot be written, a full disk. The drill always goes on, the pupil hears
// once that his results are not kept, a damaged file is moved aside (never
// deleted) for a new one, and nothing that was kept is lost. And the schema's
// way from one version to the next.
#include "support/child.h"
#include "support/resultsdb.h"
#include "support/unwritable.h"
#include "support/windowtest.h"

#include <QDirIterator>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ATOOMCST;
using resultsdb::Count;
using resultsdb::Value;

namespace {

const QString kNotKept = QStringLiteral("Je resultaten worden niet bewaard: ");

// The indices drill, open with a direction chosen.
forms::Form* OpenIndices()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "indexen");
    forms::Form* drill = wt::Window("indexoef");
    wt::Click(drill, "Option1(0)");
    return drill;
}

// One answer, right or wrong as the list item falls: the drill judges it and
// counts it, whatever happens to the results.
void AnswerAndSeeItJudged(forms::Form* drill, int item, int answersBefore)
{
    wt::ClickItem(drill, "List1(0)", item);
    const QString verdict = wt::Caption(drill, "Label1");
    QVERIFY2(verdict == QLatin1String("goed") || verdict == QLatin1String("fout"), qPrintable(verdict));
    QVERIFY(wt::Caption(drill, "Label4").endsWith(QStringLiteral("/ %1").arg(answersBefore + 1)));
}

QStringList FilesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A results file with some answers in it, closed.
void KeepSomeAnswers(int answers)
{
    for (int i = 0; i < answers; ++i)
        results::Answer(u"indexoef", 1 + i % 8, i % 3 != 0);
    results::testing::Reset();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A test step after version 1: a new column, filled for the rows there are.
const results::SchemaStep kTestStep2 = {
    QStringLiteral("ALTER TABLE answers ADD COLUMN device TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("UPDATE answers SET device = 'laptop'"),
};

}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    // -------------------------------------------------------------- schema

    void aNewFileGetsTheCurrentSchema()
    {
        wt::Session session;
        QVERIFY(results::Store::Instance().open());
        results::testing::Reset();
        QCOMPARE(Value(QStringLiteral("PRAGMA user_version")).toInt(), results::SchemaVersion());
        QCOMPARE(resultsdb::Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
                 (QList<QVariantList>{{QStringLiteral("answers")}, {QStringLiteral("sessions")},
                                      {QStringLiteral("settings")}}));
        // Closed, the file stands alone: no log beside it.
        QCOMPARE(FilesIn(results::DatabaseFolder()), QStringList{QStringLiteral("resultaten.sqlite")});
        QCOMPARE(Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    }

    // A file of an earlier version is brought up to date with what it
    // holds; done twice, the second time changes nothing.
    void migrationKeepsWhatTheFileHolds()
    {
        wt::Session session;
        KeepSomeAnswers(5);
        const QList<results::SchemaStep> steps = {results::SchemaSteps().at(0), kTestStep2};
        resultsdb::OnFile([&](QSqlDatabase& db) {
            QSqlError error;
            QCOMPARE(results::Migrate(db, steps, &error), results::Migration::Done);
            QCOMPARE(results::Migrate(db, steps, &error), results::Migration::Done);
        });
        QCOMPARE(Value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
        QCOMPARE(resultsdb::Rows(QStringLiteral("SELECT device, COUNT(*) FROM answers GROUP BY device")),
                 (QList<QVariantList>{{QStringLiteral("laptop"), 5}}));
    }

    // A step that fails leaves the file at the version before it, as it was.
    void aFailingStepLeavesTheVersionBefore()
    {
        wt::Session session;
        KeepSomeAnswers(3);
        const QByteArray before = ReadAll(results::DatabasePath());
        const results::SchemaStep broken = {kTestStep2[0], QStringLiteral("UPDATE no_such_table SET x = 1")};
        resultsdb::OnFile([&](QSqlDatabase& db) {
            QSqlError error;
            QCOMPARE(results::Migrate(db, {results::SchemaSteps().at(0), broken}, &error), results::Migration::Failed);
            QVERIFY(error.isValid());
        });
        QCOMPARE(Value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('answers') WHERE name = 'device'")), 0);
        QCOMPARE(ReadAll(results::DatabasePath()), before);
    }

    // A file that a later version of the program made is not touched: the
    // drill goes on without keeping results.
    void aNewerFileIsLeftAlone()
    {
        wt::Session session;
        KeepSomeAnswers(2);
        resultsdb::MakeItALaterVersion();
        const QByteArray before = ReadAll(results::DatabasePath());
        forms::Form* drill = OpenIndices();
        for (int i = 0; i < 3; ++i)
            AnswerAndSeeItJudged(drill, i, i);
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages().first().startsWith(kNotKept));
        QVERIFY(session.messages().first().contains(QStringLiteral("nieuwere versie van Vonkraam")));
        wt::Click(drill, "Command1");
        QCOMPARE(ReadAll(results::DatabasePath()), before);
    }

    // ------------------------------------------------------------ damage

    void aDamagedFileIsMovedAsideAndANewOneStarted_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no database at all") << "garbage";
        QTest::newRow("cut off halfway") << "truncated";
        QTest::newRow("pages overwritten") << "overwritten";
    }

    void aDamagedFileIsMovedAsideAndANewOneStarted()
    {
        QFETCH(QString, damage);
        wt::Session session;
        const QString path = results::DatabasePath();
        if (damage == QLatin1String("garbage")) {
            WriteAll(path, QByteArray("Dit is geen database maar een boodschappenlijstje.\n").repeated(200));
        } else {
            KeepSomeAnswers(600);
            QByteArray bytes = ReadAll(path);
            QVERIFY(bytes.size() > 8 * 4096);
            if (damage == QLatin1String("truncated"))
                bytes.truncate(bytes.size() / 2);
            else
                bytes.replace(3 * 4096, 2 * 4096, QByteArray(2 * 4096, '\xA5'));
            WriteAll(path, bytes);
            QFile::resize(path, bytes.size());
        }
        const QByteArray damaged = ReadAll(path);

        forms::Form* drill = OpenIndices();
        AnswerAndSeeItJudged(drill, 0, 0);
        AnswerAndSeeItJudged(drill, 1, 1);

        // The damaged file is kept, byte for byte, under another name.
        QStringList aside = QDir(results::DatabaseFolder()).entryList({QStringLiteral("resultaten.sqlite.beschadigd-*")});
        aside.removeIf([](const QString& f) { return f.endsWith(QLatin1String("-wal")) || f.endsWith(QLatin1String("-shm")); });
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ReadAll(QDir(results::DatabaseFolder()).filePath(aside.first())), damaged);
        // The pupil is told where it is, once, and his answers go on in a new file.
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages().first().contains(QStringLiteral("beschadigd")));
        QVERIFY(session.messages().first().contains(aside.first()));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM answers")), 2);
        QCOMPARE(Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // ------------------------------------------------------------ a lock

    // Another program holds the file for writing: the answers wait, the
    // pupil is told once, and when the file is free again every answer that
    // waited is written.
    void aHeldFileLosesNothing()
    {
        wt::Session session;
        KeepSomeAnswers(1);
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(results::DatabasePath());
        QVERIFY(other.open());
        QSqlQuery hold(other);
        QVERIFY(hold.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(hold.exec(QStringLiteral("UPDATE settings SET value = value")));

        forms::Form* drill = OpenIndices();
        for (int i = 0; i < 4; ++i)
            AnswerAndSeeItJudged(drill, i, i);
        QCOMPARE(results::testing::Waiting(), 4);
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages().first().startsWith(kNotKept));
        QVERIFY(session.messages().first().contains(QStringLiteral("in gebruik door een ander programma")));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        hold = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));

        AnswerAndSeeItJudged(drill, 4, 4);
        QCOMPARE(results::testing::Waiting(), 0);
        QCOMPARE(session.messages().size(), 1);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM answers WHERE drill_window = 'indexoef'")), 6);
        QCOMPARE(Count(QStringLiteral("SELECT answers FROM sessions ORDER BY started_at DESC LIMIT 1")), 5);
    }

    // --------------------------------------------------- read-only folder

    void aFolderThatCannotBeWrittenDoesNotStopTheDrill_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("no results file yet") << false;
        QTest::newRow("a results file there") << true;
    }

    void aFolderThatCannotBeWrittenDoesNotStopTheDrill()
    {
        QFETCH(bool, fileThere);
        wt::Session session;
        QString locked = session.dataHome();
        QDir().mkpath(locked);
        if (fileThere) {
            KeepSomeAnswers(2);
            locked = results::DatabaseFolder();
        }
        const QStringList before = FilesIn(locked);
        {
            unwritable::ReadOnlyDirectory lock(locked);
            if (!lock.locked())
                QSKIP("this file system cannot make a folder read-only for this user");
            forms::Form* drill = OpenIndices();
            for (int i = 0; i < 3; ++i)
                AnswerAndSeeItJudged(drill, i, i);
            wt::Click(drill, "Command1");
        }
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages().first().startsWith(kNotKept));
        QVERIFY(session.messages().first().contains(QStringLiteral("kan niet")));
        QCOMPARE(FilesIn(locked), before);
        if (fileThere)
            QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM answers")), 2);
    }

    // ---------------------------------------------------------- full disk

    // A child keeps answering while the disk has no room left for the
    // results file: it is told once, answers wait, and the file keeps what
    // was written before, whole.
    void aFullDiskLosesNothingKept()
    {
        wt::Session session;
        KeepSomeAnswers(10);
        const child::Child answering = child::Start([](int report) {
            QStringList told;
            results::SetMessenger([&](const QString& text) { told << text; });
            results::Answer(u"indexoef", 1, true);   // the file open, its log there
            signal(SIGXFSZ, SIG_IGN);
            qint64 room = 0;
            QDirIterator it(results::DatabaseFolder(), QDir::Files);
            while (it.hasNext())
                room = std::max(room, QFileInfo(it.next()).size());
            const rlimit rl{rlim_t(room), rlim_t(room)};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                _exit(3);
            for (int i = 0; i < 200; ++i)
                results::Answer(u"indexoef", 1 + i % 8, i % 2 == 0);
            const QByteArray text = QString::number(results::testing::Waiting()).toUtf8() + '\n' + told.join('\n').toUtf8();
            if (::write(report, text.constData(), size_t(text.size())) != text.size())
                _exit(4);
        });
        QVERIFY(answering.pid > 0);
        const pid_t child = answering.pid;
        const QByteArray report = child::ReadToEnd(answering.report);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the answering child did not finish");
        const QStringList lines = QString::fromUtf8(report).split(QLatin1Char('\n'));
        QVERIFY2(lines.size() == 2, report.constData());
        QVERIFY(lines[0].toInt() > 0);
        QVERIFY2(lines[1].startsWith(kNotKept) && lines[1].contains(QStringLiteral("de schijf is vol")),
                 qPrintable(lines[1]));

        QCOMPARE(Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(Count(QStringLiteral("SELECT COUNT(*) FROM answers")) >= 11);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM answers")), 211 - lines[0].toInt());
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
