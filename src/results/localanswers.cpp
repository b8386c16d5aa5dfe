#include "results/localanswers.h"

#include "results/overview.h"
#include "results/store.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace results {
namespace {

// A write of the sender's waits this long for the windows' own write, which
// takes a millisecond or two; the windows never wait for the sender longer
// than its own short transaction.
constexpr int kBusyWaitMs = 250;

// The ids this program makes are UUIDs. One that is not (a file put together
// by hand) still gets a UUID of its own, the same one each time, so that it
// is recognised on the server when it is sent again.
QUuid IdOf(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    if (!id.isNull())
        return id;
    static const QUuid space = QUuid::fromString(QStringLiteral("9d2f7a52-4c1e-4f0b-a1c3-6b0e5f8d2a17"));
    return QUuid::createUuidV5(space, text);
}

bool Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql);
}

}  // namespace

LocalAnswers::LocalAnswers(QString path, QString pupil)
    : path_(std::move(path)), pupil_(std::move(pupil)),
      name_(QStringLiteral("vonkraam-resultaten-versturen-%1").arg(quintptr(this), 0, 16))
{
}

LocalAnswers::~LocalAnswers() { Close(); }

LocalAnswers::Opened LocalAnswers::Open()
{
    Close();
    // Nothing kept yet.
    if (!QFileInfo::exists(path_))
        return Opened::NoFile;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // Read and write, never make: a file that went away is not made anew
    // here, where it would have no tables.
    QUrl uri = QUrl::fromLocalFile(path_);
    uri.setQuery(QStringLiteral("mode=rw"));
    db_.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    if (!db_.open()) {
        Close();
        return Opened::Failed;
    }
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        query = QSqlQuery();
        Close();
        return Opened::Failed;
    }
    const int version = query.value(0).toInt();
    query = QSqlQuery();
    // A file still without its tables holds nothing yet; one of a later
    // version is left to that version, as the windows leave it.
    if (version < 1 || version > SchemaVersion()) {
        Close();
        return Opened::NoFile;
    }
    // In write-ahead-log mode reading never holds up a drill's write. The
    // windows leave the file out of it at the end of a run; the first of
    // the two to open it again puts it back.
    QSqlQuery mode(db_);
    const bool logged = mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && mode.next()
                        && mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    mode = QSqlQuery();
    // Nor does a commit of ours wait for the disk while it holds the file:
    // a mark lost with the power is only an answer sent again, which the
    // server recognises.
    if (!logged || !Exec(db_, QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        Close();
        return Opened::Failed;
    }
    return Opened::Yes;
}

void LocalAnswers::Close()
{
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
    }
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

bool LocalAnswers::Unsent(int limit, QList<school::Answer>* answers)
{
    answers->clear();
    localIds_.clear();
    switch (Open()) {
    case Opened::NoFile:
        return true;
    case Opened::Failed:
        return false;
    case Opened::Yes:
        break;
    }
    bool read = false;
    {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(
            "SELECT id, session_id, answered_at, drill_window, drill_topic, question_table, question, correct,"
            " first_answer FROM answers WHERE sent_at IS NULL AND pupil = ? ORDER BY answered_at, rowid LIMIT ?"));
        query.addBindValue(pupil_);
        query.addBindValue(limit);
        if (query.exec()) {
            while (query.next()) {
                school::Answer a;
                const QString id = query.value(0).toString();
                a.id = IdOf(id);
                if (a.id.toString(QUuid::WithoutBraces) != id)
                    localIds_.insert(a.id, id);
                a.session = IdOf(query.value(1).toString());
                a.answeredAt = ReadTime(query.value(2).toString());
                a.drill = query.value(3).toString();
                a.topic = query.value(4).toInt();
                a.questionTable = query.value(5).toString();
                a.question = query.value(6).toString();
                a.correct = query.value(7).toInt() != 0;
                a.firstAnswer = query.value(8).toInt() != 0;
                answers->append(a);
            }
            read = !query.lastError().isValid();
        }
    }
    Close();
    if (!read)
        answers->clear();
    return read;
}

bool LocalAnswers::MarkSent(const QList<QUuid>& ids)
{
    if (ids.isEmpty())
        return true;
    if (Open() != Opened::Yes)
        return false;
    const QString at = StoredTime(QDateTime::currentDateTimeUtc());
    bool done = Exec(db_, QStringLiteral("BEGIN IMMEDIATE"));
    if (done) {
        QSqlQuery mark(db_);
        mark.prepare(QStringLiteral("UPDATE answers SET sent_at = ? WHERE id = ?"));
        for (const QUuid& id : ids) {
            mark.bindValue(0, at);
            // By the id it has in the file, which is the one it was sent
            // with unless the file holds an id of no making of ours.
            mark.bindValue(1, localIds_.value(id, id.toString(QUuid::WithoutBraces)));
            if (!mark.exec()) {
                done = false;
                break;
            }
        }
        mark = QSqlQuery();
        done = done && Exec(db_, QStringLiteral("COMMIT"));
        if (!done)
            Exec(db_, QStringLiteral("ROLLBACK"));
    }
    Close();
    return done;
}

qint64 LocalAnswers::CountUnsent()
{
    switch (Open()) {
    case Opened::NoFile:
        return 0;
    case Opened::Failed:
        return -1;
    case Opened::Yes:
        break;
    }
    qint64 count = -1;
    {
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent_at IS NULL AND pupil = ?"));
        query.addBindValue(pupil_);
        if (query.exec() && query.next())
            count = query.value(0).toLongLong();
    }
    Close();
    return count;
}

}  // namespace results
