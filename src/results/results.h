#pragma once
// What is kept of a pupil's work: every answer a drill judges, with its
// session, in the pupil's own results database (store.h); nothing leaves
// the machine unless school.conf names the school's server (sending.h). A
// drill says only that an answer was judged, right or wrong; the session of
// a drill runs from its window's opening to its closing. Keeping results never stops a drill: what cannot be written now
// is tried again at the next answer, and the pupil hears once per run that
// his results are not being kept.
#include "results/overview.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace results {

// The drill window 'window' opened under topic 'topic', or closed. Windows
// that are no drill are let be. Nothing is read or written here.
void Begin(QStringView window, int topic);
void End(QStringView window);

// A judged answer in drill window 'window': to the question that is row
// 'row' of the drill's question order (see QuestionOf), right or not;
// 'part' names the step of a question asked in steps. A row that holds no
// question is not kept.
void Answer(QStringView window, int row, bool correct, QStringView part = {});

// How the pupil hears about his results file (the windows layer's message).
void SetMessenger(std::function<void(const QString&)> messenger);

// The login name the results are kept under.
QString Pupil();

// "Eerst mijn fouten oefenen", remembered per pupil. Off until the pupil
// turns it on, and off while the database cannot be read.
bool MistakesFirst();
// The setting when it is known without opening the database.
std::optional<bool> MistakesFirstIfKnown();
// False when it could not be kept for a later run (it holds for this one).
bool SetMistakesFirst(bool on);

// Moves the questions that the pupil answered wrong the last time they were
// asked in the drill that is open to the front of 'order' (the rows of the
// order just shuffled), the most recent mistake first, the rest after them
// in the order they had. Does nothing unless "Eerst mijn fouten oefenen" is
// on.
void PutMistakesFirst(std::span<std::int16_t> order);

// The pupil's own results, for his results window. False with the reason
// when they cannot be read.
bool MyDrills(QList<DrillSummary>* drills, QString* why);
bool MySessions(const QString& window, int topic, QList<SessionShare>* sessions);
bool MyMostWrong(const QString& window, int topic, int limit, QList<WrongQuestion>* questions);

// Deletes every result of the pupil (his setting stays). False with the
// reason when it cannot be done.
bool Wipe(QString* why);

}  // namespace results

// For tests and benchmarks.
namespace results::testing {
// Ends every session, closes the database and forgets what this run
// learned (the setting, the message given, answers waiting to be written).
void Reset();
// The time and the pupil the recorder uses; unset: the clock and the login.
void SetClock(std::function<QDateTime()> clock);
void SetPupil(const QString& pupil);
// Answers that wait to be written.
int Waiting();
// Off: judged answers are let go, as if nothing were kept (what a drill does
// without its results, for the benchmark).
void SetRecording(bool on);
}  // namespace results::testing
