#include "school/sender.h"

#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>
#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace school {

struct Sender::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    bool stop = false;
    bool nudged = false;
    bool finished = false;
    SenderStatus status;
    // Held for each call of the source. A thread that Stop() gave up on
    // calls the source no more, so that a sender started after it has the
    // source to itself.
    std::mutex sourceMutex;
    bool abandoned = false;
};

namespace {

using std::chrono::milliseconds;

QString Msg(const char* text)
{
    return QString::fromUtf8(text);
}

// The server's limits on the texts of an answer (school.sql): longer ones
// are cut here, the same way each time, rather than refused there.
constexpr int kMaxDrill = 64;
constexpr int kMaxTable = 64;
constexpr int kMaxQuestion = 1000;

QString Fit(QString text, int length)
{
    text.remove(QChar(0));
    if (text.size() > length) {
        text.truncate(length);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

enum class Outcome { Sent, Refused, Trouble };

// The source, as long as the sender has not been given up on.
class GuardedSource {
public:
    GuardedSource(std::shared_ptr<Sender::Shared> shared, std::shared_ptr<AnswerSource> source)
        : shared_(std::move(shared)), source_(std::move(source))
    {
    }
    bool Unsent(int limit, QList<Answer>* answers)
    {
        std::lock_guard lock(shared_->sourceMutex);
        return !shared_->abandoned && source_->Unsent(limit, answers);
    }
    bool MarkSent(const QList<QUuid>& ids)
    {
        std::lock_guard lock(shared_->sourceMutex);
        return !shared_->abandoned && source_->MarkSent(ids);
    }
    qint64 CountUnsent()
    {
        std::lock_guard lock(shared_->sourceMutex);
        return shared_->abandoned ? -1 : source_->CountUnsent();
    }
    void Close()
    {
        std::lock_guard lock(shared_->sourceMutex);
        if (!shared_->abandoned)
            source_->Close();
    }

private:
    std::shared_ptr<Sender::Shared> shared_;
    std::shared_ptr<AnswerSource> source_;
};

class Worker {
public:
    Worker(std::shared_ptr<Sender::Shared> shared, ServerSettings server, GuardedSource* source, SenderOptions options)
        : shared_(std::move(shared)), server_(std::move(server)), source_(source),
          options_(options), retry_(options.firstRetry),
          name_(QStringLiteral("vonkraam-school-%1").arg(quintptr(shared_.get()), 0, 16))
    {
        if (options_.batchSize < 1)
            options_.batchSize = 1;
    }
    ~Worker() { Disconnect(); }

    void Run()
    {
        QList<Answer> answers;
        while (!Stopping()) {
            if (!source_->Unsent(options_.batchSize, &answers)) {
                Fail(Msg("De antwoorden op deze computer kunnen niet gelezen worden."), QString());
                continue;
            }
            if (answers.isEmpty()) {
                // Nothing to send: no connection is kept open for nothing,
                // which a school's server with many pupils would feel.
                Disconnect();
                Update([](SenderStatus& s) { s.waiting = 0; });
                if (Wait(options_.idleCheck, true))
                    Wait(options_.gatherDelay, false);
                continue;
            }
            if (!db_.isOpen()) {
                const Connected connected = Connect(server_, name_, Role::Pupil, options_.connect);
                db_ = QSqlDatabase::database(name_, false);
                if (!connected.ok) {
                    Disconnect();
                    Fail(connected.problem, connected.detail);
                    continue;
                }
            }
            QList<QUuid> done;
            qint64 sent = 0;
            qint64 refused = 0;
            QString detail;
            const bool whole = SendAll(answers, &done, &sent, &refused, &detail);
            Update([&](SenderStatus& s) {
                s.sent += sent;
                s.refused += refused;
            });
            // What went through before a failure is marked too, so that it
            // is not sent again (which would be harmless, but for nothing).
            const bool marked = done.isEmpty() || source_->MarkSent(done);
            if (!whole) {
                Disconnect();
                Fail(Msg("Geen verbinding met de schoolserver (%1).").arg(Describe(server_)), detail);
                continue;
            }
            if (!marked) {
                Fail(Msg("Op deze computer kan niet bijgehouden worden welke antwoorden al verstuurd zijn."), QString());
                continue;
            }
            retry_ = options_.firstRetry;
            const qint64 waiting = source_->CountUnsent();
            Update([&](SenderStatus& s) {
                s.connected = true;
                s.problem.clear();
                s.detail.clear();
                s.waiting = waiting;
            });
        }
    }

private:
    bool Stopping()
    {
        std::lock_guard lock(shared_->mutex);
        return shared_->stop;
    }

    template <typename Change>
    void Update(Change change)
    {
        std::lock_guard lock(shared_->mutex);
        change(shared_->status);
    }

    // Waits 'time', or until a stop, or with 'onNudge' until a nudge (true
    // then). Without 'onNudge' a nudge only has the waiting answers counted
    // again, for the window that shows how many wait.
    bool Wait(milliseconds time, bool onNudge)
    {
        const auto deadline = std::chrono::steady_clock::now() + time;
        std::unique_lock lock(shared_->mutex);
        while (!shared_->stop) {
            if (!shared_->wake.wait_until(lock, deadline, [&] { return shared_->stop || shared_->nudged; }))
                return false;
            if (shared_->stop)
                return false;
            shared_->nudged = false;
            if (onNudge)
                return true;
            lock.unlock();
            const qint64 waiting = source_->CountUnsent();
            lock.lock();
            shared_->status.waiting = waiting;
        }
        return false;
    }

    // Something failed: say so, and try again after a longer wait each time.
    void Fail(const QString& problem, const QString& detail)
    {
        const qint64 waiting = source_->CountUnsent();
        Update([&](SenderStatus& s) {
            s.connected = false;
            s.problem = problem;
            s.detail = detail;
            s.waiting = waiting;
        });
        const double chance = 0.75 + 0.5 * QRandomGenerator::global()->generateDouble();
        Wait(milliseconds(qint64(double(retry_.count()) * chance)), false);
        retry_ = std::min(retry_ * 2, options_.longestRetry);
    }

    void Disconnect()
    {
        if (db_.isValid()) {
            db_.close();
            db_ = QSqlDatabase();
        }
        if (QSqlDatabase::contains(name_))
            QSqlDatabase::removeDatabase(name_);
    }

    Outcome Insert(const QList<Answer>& answers, qint64* sent, QString* detail)
    {
        // One statement with the values written out by the driver, which
        // quotes them for this connection. A prepared statement with nine
        // parameters an answer costs the server many times more: it
        // evaluates each parameter on its own.
        const QSqlDriver* driver = db_.driver();
        const auto literal = [driver](const QVariant& value) {
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            return driver->formatValue(field);
        };
        QStringList rows;
        rows.reserve(answers.size());
        for (const Answer& a : answers) {
            rows << QLatin1Char('(')
                        + QStringList{literal(a.id.toString(QUuid::WithoutBraces)),
                                      literal(a.session.toString(QUuid::WithoutBraces)),
                                      literal(a.answeredAt.toUTC()),
                                      literal(Fit(a.drill, kMaxDrill)),
                                      literal(a.topic),
                                      literal(Fit(a.questionTable, kMaxTable)),
                                      literal(Fit(a.question, kMaxQuestion)),
                                      literal(a.correct),
                                      literal(a.firstAnswer)}
                              .join(QStringLiteral(", "))
                        + QLatin1Char(')');
        }
        QSqlQuery query(db_);
        const QString sql = QStringLiteral(
                                "INSERT INTO vonkraam.answers (id, session, answered_at, drill, topic, question_table, "
                                "question, correct, first_answer) VALUES ")
                            + rows.join(QStringLiteral(", ")) + QStringLiteral(" ON CONFLICT (pupil, id) DO NOTHING");
        if (query.exec(sql)) {
            *sent = std::max(0, query.numRowsAffected());
            return Outcome::Sent;
        }
        const QSqlError error = query.lastError();
        *detail = error.databaseText();
        // A value the server's checks refuse (class 22, data, or 23, a
        // constraint) will be refused every time; anything else may pass
        // when tried again.
        const QString state = error.nativeErrorCode();
        if (state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")))
            return Outcome::Refused;
        return Outcome::Trouble;
    }
    // Sends a batch; when the server refuses it for what is in it, each
    // answer alone, so that one answer it will never take does not hold up
    // the others. 'done' gets the answers that need no sending again.
    bool SendAll(const QList<Answer>& answers, QList<QUuid>* done, qint64* sent, qint64* refused, QString* detail)
    {
        qint64 inserted = 0;
        const Outcome outcome = Insert(answers, &inserted, detail);
        if (outcome == Outcome::Trouble)
            return false;
        if (outcome == Outcome::Sent) {
            *sent += inserted;
            for (const Answer& a : answers)
                done->append(a.id);
            return true;
        }
        for (const Answer& a : answers) {
            QString why;
            switch (Insert({a}, &inserted, &why)) {
            case Outcome::Trouble:
                *detail = why;
                return false;
            case Outcome::Refused:
                qWarning("vonkraam: the school's server refuses answer %s: %s",
                         qPrintable(a.id.toString(QUuid::WithoutBraces)), qPrintable(why));
                ++*refused;
                break;
            case Outcome::Sent:
                *sent += inserted;
                break;
            }
            done->append(a.id);
        }
        return true;
    }

    std::shared_ptr<Sender::Shared> shared_;
    ServerSettings server_;
    GuardedSource* source_;
    SenderOptions options_;
    milliseconds retry_;
    QString name_;
    QSqlDatabase db_;
};

}  // namespace

QString WaitingText(const SenderStatus& status)
{
    if (status.connected || status.waiting <= 0)
        return QString();
    if (status.waiting == 1)
        return Msg("Niet verbonden met de school: 1 antwoord wacht.");
    return Msg("Niet verbonden met de school: %1 antwoorden wachten.").arg(status.waiting);
}

Sender::Sender(ServerSettings server, std::shared_ptr<AnswerSource> source, SenderOptions options)
    : shared_(std::make_shared<Shared>()), server_(std::move(server)), source_(std::move(source)), options_(options)
{
}

Sender::~Sender()
{
    Stop();
}

void Sender::Start()
{
    if (thread_.joinable() || !source_)
        return;
    // The thread holds the only other reference to the source: it lets go of
    // it on its own thread, where the source opened what it opened.
    thread_ = std::thread([shared = shared_, server = server_, source = std::move(source_), options = options_]() mutable {
        // So that whoever looks at the program's threads knows this one.
        pthread_setname_np(pthread_self(), "vonkraam-school");
        {
            GuardedSource guarded(shared, std::move(source));
            {
                Worker worker(shared, server, &guarded, options);
                worker.Run();
            }
            guarded.Close();
        }
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->ended.notify_all();
    });
}

void Sender::Nudge()
{
    std::lock_guard lock(shared_->mutex);
    shared_->nudged = true;
    shared_->wake.notify_all();
}

SenderStatus Sender::Status() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->status;
}

bool Sender::Stop(std::chrono::milliseconds grace)
{
    if (!thread_.joinable())
        return true;
    bool finished = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stop = true;
        shared_->wake.notify_all();
        finished = shared_->ended.wait_for(lock, grace, [&] { return shared_->finished; });
    }
    if (finished) {
        thread_.join();
    } else {
        // At most the wait for a call of the source that is under way,
        // which the windows' own use of the local store waits for as well.
        std::lock_guard lock(shared_->sourceMutex);
        shared_->abandoned = true;
        thread_.detach();
    }
    return finished;
}

}  // namespace school
