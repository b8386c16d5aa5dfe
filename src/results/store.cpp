#include "results/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace results {
namespace {

const QString kConnection = QStringLiteral("vonkraam-resultaten");

// How long a write waits for another program that holds the file: long
// enough for another Vonkraam's short transaction, short enough that the
// pupil does not notice. Once a write found the file held, later writes do
// not wait at all until one succeeds.
constexpr int kBusyWaitMs = 100;

// Version 1. Every answer carries all it needs to stand on its own (the
// pupil, the session, the drill and the question), so that it can be sent
// elsewhere and merged with other pupils' answers; its id is made on this
// machine, so that a copy sent twice is recognised. sent_at stays empty
// until a school server has taken the answer.
const SchemaStep kVersion1 = {
    QStringLiteral("CREATE TABLE sessions ("
                   " id TEXT PRIMARY KEY NOT NULL,"
                   " pupil TEXT NOT NULL,"
                   " drill_window TEXT NOT NULL,"
                   " drill_topic INTEGER NOT NULL,"
                   " started_at TEXT NOT NULL,"
                   " ended_at TEXT NOT NULL,"
                   " answers INTEGER NOT NULL,"
                   " correct_answers INTEGER NOT NULL,"
                   " questions INTEGER NOT NULL,"
                   " correct_first INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE answers ("
                   " id TEXT PRIMARY KEY NOT NULL,"
                   " session_id TEXT NOT NULL,"
                   " pupil TEXT NOT NULL,"
                   " answered_at TEXT NOT NULL,"
                   " drill_window TEXT NOT NULL,"
                   " drill_topic INTEGER NOT NULL,"
                   " question_table TEXT NOT NULL,"
                   " question TEXT NOT NULL,"
                   " question_part TEXT NOT NULL,"
                   " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
                   " first_answer INTEGER NOT NULL CHECK (first_answer IN (0, 1)),"
                   " sent_at TEXT)"),
    QStringLiteral("CREATE INDEX answers_by_drill ON answers (pupil, drill_window, drill_topic, answered_at)"),
    QStringLiteral("CREATE INDEX answers_unsent ON answers (answered_at) WHERE sent_at IS NULL"),
    QStringLiteral("CREATE TABLE settings ("
                   " pupil TEXT NOT NULL,"
                   " name TEXT NOT NULL,"
                   " value TEXT NOT NULL,"
                   " PRIMARY KEY (pupil, name))"),
};

bool Exec(QSqlDatabase& db, const QString& sql, QSqlError* error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

int UserVersion(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

QString Quoted(const QString& path) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path)); }

}  // namespace

QString DatabaseFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vonkraam");
}

QString DatabasePath() { return DatabaseFolder() + QStringLiteral("/resultaten.sqlite"); }

const QList<SchemaStep>& SchemaSteps()
{
    static const QList<SchemaStep> steps = {kVersion1};
    return steps;
}

int SchemaVersion() { return int(SchemaSteps().size()); }

Migration Migrate(QSqlDatabase& db, const QList<SchemaStep>& steps, QSqlError* error)
{
    const int version = UserVersion(db, error);
    if (version < 0)
        return Migration::Failed;
    if (version > steps.size())
        return Migration::Newer;
    for (int n = version + 1; n <= steps.size(); ++n) {
        if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
            return Migration::Failed;
        bool done = true;
        for (const QString& statement : steps[n - 1])
            done = done && Exec(db, statement, error);
        done = done && Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(n), error);
        done = done && Exec(db, QStringLiteral("COMMIT"), error);
        if (!done) {
            Exec(db, QStringLiteral("ROLLBACK"), nullptr);
            return Migration::Failed;
        }
    }
    return Migration::Done;
}

Fault FaultOf(const QSqlError& error)
{
    // Qt passes SQLite's own result code on; its low byte is the kind.
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number)
        return Fault::Other;
    switch (code) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return Fault::Locked;
    case 8:   // SQLITE_READONLY
    case 14:  // SQLITE_CANTOPEN
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
        return Fault::Unwritable;
    case 10:  // SQLITE_IOERR
    case 13:  // SQLITE_FULL
        return Fault::Full;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return Fault::Corrupt;
    default:
        return Fault::Other;
    }
}

Store& Store::Instance()
{
    static Store store;
    return store;
}

bool Store::fail(Fault fault, const QString& reason)
{
    fault_ = fault;
    reason_ = reason;
    return false;
}

bool Store::failWith(const QSqlError& error, const QString& doing)
{
    const QString file = Quoted(DatabasePath());
    switch (FaultOf(error)) {
    case Fault::Locked:
        contended_ = true;
        return fail(Fault::Locked, QStringLiteral("het resultatenbestand %1 is in gebruik door een ander programma").arg(file));
    case Fault::Unwritable:
        return fail(Fault::Unwritable,
                    QStringLiteral("de map %1 of het bestand erin kan niet beschreven worden").arg(Quoted(DatabaseFolder())));
    case Fault::Full:
        return fail(Fault::Full, QStringLiteral("de schijf is vol of het resultatenbestand %1 kan niet beschreven worden").arg(file));
    case Fault::Corrupt:
        return fail(Fault::Corrupt, QStringLiteral("het resultatenbestand %1 is beschadigd").arg(file));
    default:
        return fail(Fault::Other, QStringLiteral("het resultatenbestand %1 kan niet %2 (%3)").arg(file, doing, error.text()));
    }
}

void Store::forget()
{
    for (auto& [sql, query] : statements_)
        delete query;
    statements_.clear();
    const bool had = db_.isValid();
    db_ = QSqlDatabase();
    if (had)
        QSqlDatabase::removeDatabase(kConnection);
}

bool Store::open()
{
    if (db_.isOpen())
        return true;
    if (openOnce())
        return true;
    if (fault_ != Fault::Corrupt)
        return false;
    // A damaged file is kept for whoever wants to look at it, under another
    // name, and the pupil's results go on in a new one.
    if (!moveAside())
        return false;
    return openOnce();
}

bool Store::openOnce()
{
    fault_ = Fault::None;
    reason_.clear();
    const QString folder = DatabaseFolder();
    if (!QDir().mkpath(folder))
        return fail(Fault::Unwritable, QStringLiteral("de map %1 kan niet gemaakt worden").arg(Quoted(folder)));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    if (!db_.isValid()) {
        forget();
        return fail(Fault::Other, QStringLiteral("Qt kan geen SQLite-bestanden openen (het pakket libqt6sql6-sqlite ontbreekt)"));
    }
    db_.setDatabaseName(DatabasePath());
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    if (!db_.open()) {
        const QSqlError error = db_.lastError();
        forget();
        return failWith(error, QStringLiteral("geopend worden"));
    }
    QSqlError error;
    // A quick look at every page: a file that is damaged is found now, not
    // halfway through a drill.
    QSqlQuery check(db_);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        error = check.lastError();
        check = QSqlQuery();
        forget();
        return failWith(error, QStringLiteral("gelezen worden"));
    }
    const bool whole = check.value(0).toString() == QLatin1String("ok");
    check = QSqlQuery();
    if (!whole) {
        forget();
        return fail(Fault::Corrupt, QStringLiteral("het resultatenbestand %1 is beschadigd").arg(Quoted(DatabasePath())));
    }
    // A later version's file is left exactly as it is.
    if (UserVersion(db_, &error) > SchemaVersion()) {
        forget();
        return fail(Fault::Newer, QStringLiteral("het resultatenbestand %1 is gemaakt door een nieuwere versie van Vonkraam")
                                      .arg(Quoted(DatabasePath())));
    }
    // The log makes every committed transaction survive a kill; NORMAL writes
    // it to the disk at every checkpoint rather than at every answer.
    if (!Exec(db_, QStringLiteral("PRAGMA journal_mode = WAL"), &error)
        || !Exec(db_, QStringLiteral("PRAGMA synchronous = NORMAL"), &error)) {
        forget();
        return failWith(error, QStringLiteral("beschreven worden"));
    }
    switch (Migrate(db_, SchemaSteps(), &error)) {
    case Migration::Done:
        break;
    case Migration::Newer:
        forget();
        return fail(Fault::Newer, QStringLiteral("het resultatenbestand %1 is gemaakt door een nieuwere versie van Vonkraam")
                                      .arg(Quoted(DatabasePath())));
    case Migration::Failed:
        forget();
        return failWith(error, QStringLiteral("bijgewerkt worden"));
    }
    static const bool closesAtTheEnd = [] {
        qAddPostRoutine([] { Store::Instance().close(); });
        return true;
    }();
    Q_UNUSED(closesAtTheEnd);
    return true;
}

bool Store::moveAside()
{
    const QString path = DatabasePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".beschadigd-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".beschadigd-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside)) {
        return fail(Fault::Corrupt, QStringLiteral("het resultatenbestand %1 is beschadigd en kan niet opzij gezet worden")
                                        .arg(Quoted(path)));
    }
    // The log and its index belong to the damaged file: they go with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    notice_ = QStringLiteral("Je resultatenbestand was beschadigd.  Het staat nu opzij als %1, en Vonkraam houdt je "
                             "resultaten vanaf nu bij in een nieuw bestand.")
                  .arg(Quoted(aside));
    return true;
}

QString Store::takeNotice() { return std::exchange(notice_, QString()); }

QSqlQuery& Store::statement(const char* sql)
{
    for (auto& [known, query] : statements_) {
        if (known == sql)
            return *query;
    }
    auto* query = new QSqlQuery(db_);
    query->prepare(QString::fromUtf8(sql));
    statements_.append({sql, query});
    return *query;
}

bool Store::write(const Work& work)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!open())
            return false;
        QSqlError error;
        if (contended_)
            Exec(db_, QStringLiteral("PRAGMA busy_timeout = 0"), nullptr);
        bool done = Exec(db_, QStringLiteral("BEGIN IMMEDIATE"), &error);
        if (done) {
            done = work(error);
            done = done && Exec(db_, QStringLiteral("COMMIT"), &error);
            if (!done)
                Exec(db_, QStringLiteral("ROLLBACK"), nullptr);
        }
        if (done) {
            if (contended_) {
                contended_ = false;
                Exec(db_, QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyWaitMs), nullptr);
            }
            fault_ = Fault::None;
            reason_.clear();
            return true;
        }
        failWith(error, QStringLiteral("beschreven worden"));
        if (fault_ != Fault::Corrupt)
            return false;
        forget();
        if (!moveAside())
            return false;
    }
    return false;
}

bool Store::read(const Work& work)
{
    if (!open())
        return false;
    QSqlError error;
    if (work(error))
        return true;
    return failWith(error, QStringLiteral("gelezen worden"));
}

void Store::checkpoint()
{
    if (db_.isOpen())
        Exec(db_, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), nullptr);
}

void Store::close()
{
    if (db_.isOpen()) {
        for (auto& [sql, query] : statements_)
            query->finish();
        // Out of log mode at the end, so that the file alone holds
        // everything; while another program has it open, it simply stays.
        Exec(db_, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
        Exec(db_, QStringLiteral("PRAGMA journal_mode = DELETE"), nullptr);
        db_.close();
    }
    forget();
    contended_ = false;
}

}  // namespace results
