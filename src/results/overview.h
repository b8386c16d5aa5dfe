#pragma once
// What the answers add up to, for the pupil's results window and for the
// teacher's class overview: read from the answers alone, so that the same
// questions can be asked of one pupil's file, of several merged, or of a
// school's server.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace results {

// One pupil's work in one drill.
struct DrillSummary {
    QString pupil;
    QString window;
    int topic = 0;
    int sessions = 0;
    int questions = 0;       // first answers: each question once per session
    int correctFirst = 0;    // ... of which right
    QDateTime last;          // the last answer
};

// One drill session's share right at the first answer.
struct SessionShare {
    QDateTime started;       // its first answer
    int questions = 0;
    int correctFirst = 0;
};

// A question and how often it was answered wrong.
struct WrongQuestion {
    QString window;
    int topic = 0;
    QString table;
    QString question;
    int wrong = 0;
    int pupils = 0;          // pupils who answered it wrong
    QDateTime last;          // the last wrong answer
};

// Every pupil's drills (only 'pupil''s when given), by pupil and then in
// the order of the menu. False with the database's error when it cannot be
// read.
bool Summaries(const QSqlDatabase& db, const QString& pupil, QList<DrillSummary>* out, QSqlError* error);

// By pupil, then in the order of the menu; drills in the same place keep
// the order they had.
void SortDrills(QList<DrillSummary>* drills);

// The sessions of one pupil in one drill, oldest first.
bool SessionShares(const QSqlDatabase& db, const QString& pupil, const QString& window, int topic,
                   QList<SessionShare>* out, QSqlError* error);

// The questions answered wrong most often, at most 'limit': of everybody or
// of one pupil, of every drill or of one (empty window).
bool MostWrong(const QSqlDatabase& db, const QString& pupil, const QString& window, int topic, int limit,
               QList<WrongQuestion>* out, QSqlError* error);

// A share as the pupil reads it: "67 %"; "-" without questions.
QString Percent(int part, int whole);

// Times as stored: UTC, ISO 8601 with milliseconds.
QString StoredTime(const QDateTime& time);
QDateTime ReadTime(const QString& stored);

}  // namespace results
