#pragma once
// The pupil's answers to the school's server, when school.conf names one:
// a sender on a thread of its own takes them from his results file (every
// answer is kept there first) and sends what the server does not have yet.
// Without school.conf nothing of this starts. Every call here is for the
// windows' thread and returns at once: none waits for the server, the
// network or the results file.
#include "school/sender.h"
#include "school/settings.h"

#include <QString>
#include <QStringList>
#include <chrono>

namespace results {

// Reads school.conf ('files', the first that exists) and, when it names a
// server, starts sending this pupil's answers there. Once per run: later
// calls do nothing.
void StartSending(const QStringList& files = school::ConfigurationFiles(), const school::SenderOptions& options = {});

// StartSending() after the program's first frame, so that starting the
// program reads no settings, loads no database driver and starts no
// thread; and StopSending() when the program ends.
void StartSendingAfterFirstFrame();
// StopSending() when the program ends.
void StopSendingAtTheEnd();

// Answers were written to the results file: the sender sends them soon.
void NudgeSending();

// Ends the sender, waiting for it at most 'grace'. What it did not send
// stays in the results file and goes at the next start.
bool StopSending(std::chrono::milliseconds grace = std::chrono::milliseconds(1000));

// For the results window. What keeps the answers from the school's server,
// in Dutch (a wrong school.conf, a server that cannot be reached): each
// problem once, empty after that and while all is well.
QString TakeSchoolProblem();
// "Niet verbonden met de school: N antwoorden wachten." when answers wait
// for a server that cannot be reached; empty otherwise.
QString SchoolWaitingText();

}  // namespace results

namespace results::testing {
// Whether StartSending() ran, and the sender's state (empty without one).
bool SendingStarted();
school::SenderStatus SendingStatus();
// Stops the sender and forgets that sending was started and what was told.
void ResetSending();
}  // namespace results::testing
