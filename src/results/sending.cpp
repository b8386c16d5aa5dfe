/*
 * Keeps one run-wide sending state, made on first use, which StartSending fills once: it reads
 * school.conf and builds a sender over the pupil's answers in the results file only when that
 * configuration is valid. Later calls reach the sender only if it exists, so without a school
 * server they do nothing. The problem shown last is remembered, so each problem is given to the
 * pupil once.
 */
#include "results/sending.h"

#include "results/afterfirstframe.h"
#include "results/localanswers.h"
#include "results/results.h"
#include "results/store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace results {
namespace {

// started is set even when no server is named. sender stays null without a valid school.conf, and
// becomes null again after StopSending.
struct Sending {
    bool started = false;
    school::Configuration config;
    std::unique_ptr<school::Sender> sender;
    QString told;   // the problem the pupil was shown last
};

Sending& S()
{
    static Sending s;
    return s;
}

// The answers in the results file that no server has, read here on the
// windows' thread: only for the results window, which reads the file anyway.
qint64 UnsentHere()
{
    Store& store = Store::Instance();
    // A closed store with no file yet gives 0, because opening the store would create the folder
    // and a new database.
    if (!store.isOpen() && !QFileInfo::exists(DatabasePath()))
        return 0;
    // Stays -1 when the read fails, since read's false result is not checked here.
    qint64 count = -1;
    store.read([&](QSqlError& error) {
        QSqlQuery query(store.db());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent_at IS NULL AND pupil = ?"));
        query.addBindValue(Pupil());
        if (!query.exec() || !query.next()) {
            error = query.lastError();
            return false;
        }
        count = query.value(0).toLongLong();
        return true;
    });
    return count;
}

}  // namespace

void StartSending(const QStringList& files, const school::SenderOptions& options)
{
    Sending& s = S();
    // started is set before school.conf is read, so a missing or wrong file is not read again in
    // this run.
    if (s.started)
        return;
    s.started = true;
    s.config = school::ReadConfiguration(files);
    if (s.config.status != school::Configuration::Status::Valid)
        return;
    auto source = std::make_shared<LocalAnswers>(DatabasePath(), Pupil());
    s.sender = std::make_unique<school::Sender>(s.config.server, std::move(source), options);
    s.sender->Start();
}

void StartSendingAfterFirstFrame()
{
    AfterFirstFrame([] { StartSending(); });
    StopSendingAtTheEnd();
}

void StopSendingAtTheEnd()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { StopSending(); });
}

void NudgeSending()
{
    if (S().sender)
        S().sender->Nudge();
}

bool StopSending(std::chrono::milliseconds grace)
{
    Sending& s = S();
    if (!s.sender)
        return true;
    const bool ended = s.sender->Stop(grace);
    // The sender is dropped even when Stop did not end it within grace, so later calls see no
    // sender and return true.
    s.sender.reset();
    return ended;
}

QString TakeSchoolProblem()
{
    Sending& s = S();
    QString problem;
    if (s.config.status == school::Configuration::Status::Invalid)
        problem = s.config.problem;
    else if (s.sender)
        problem = s.sender->Status().problem;
    // Example: a server problem P is returned once, then comes back empty while P lasts. Once the
    // status shows no problem, told is cleared, so P is given again if it returns.
    if (problem.isEmpty() || problem == s.told) {
        // A problem that went away is told again when it comes back.
        if (problem.isEmpty())
            s.told.clear();
        return QString();
    }
    s.told = problem;
    return problem;
}

QString SchoolWaitingText()
{
    Sending& s = S();
    if (s.sender)
        return school::WaitingText(s.sender->Status());
    // With no sender and no invalid school.conf (no file, or sending already stopped), there is
    // nothing to show.
    if (s.config.status != school::Configuration::Status::Invalid)
        return QString();
    // A school.conf that names no server the way it should: every answer
    // waits.
    school::SenderStatus status;
    status.waiting = UnsentHere();
    return school::WaitingText(status);
}

}  // namespace results

namespace results::testing {

bool SendingStarted() { return S().started; }

school::SenderStatus SendingStatus() { return S().sender ? S().sender->Status() : school::SenderStatus{}; }

void ResetSending()
{
    StopSending(std::chrono::milliseconds(60000));
    // Replaces the whole state, which clears started, config and told.
    S() = {};
}

}  // namespace results::testing
