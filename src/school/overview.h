#pragma once
// The teacher's class overview from the school's server, read as the
// teacher's own role: the server shows a teacher the answers of his own
// pupils only, so the same query serves every teacher.
//
// Counted as from the pupils' own results files: per pupil and drill the
// sessions, the questions asked (each once per session, by its first
// answer) and how many of those were right at the first answer; then the
// questions the class answered wrong most often, every wrong answer
// counted.
#include "school/connection.h"
#include "school/settings.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace school {

struct DrillSummary {
    QString pupil;
    QString drill;
    int topic = 0;
    qint64 sessions = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;

    bool operator==(const DrillSummary&) const = default;
};

struct WrongQuestion {
    QString drill;
    int topic = 0;
    QString questionTable;
    QString question;
    qint64 wrong = 0;  // wrong answers
    qint64 pupils = 0; // pupils who gave one of them
    QDateTime last;    // the last of them

    bool operator==(const WrongQuestion&) const = default;
};

struct ClassOverview {
    QList<DrillSummary> drills;   // by pupil, drill, topic
    // Most often wrong first, then the one wrong last; at most 'kMostWrong'.
    QList<WrongQuestion> wrong;
};

inline constexpr int kMostWrong = 20;

// Reads the overview through an open connection. False, with the server's
// words in 'detail', when a query fails.
bool ReadClassOverview(QSqlDatabase db, ClassOverview* overview, QString* detail);

struct OverviewResult {
    bool ok = false;
    ClassOverview overview;
    QString problem;  // in Dutch, for the teacher
    QString detail;
};

// Connects as the teacher (school.conf's server, libpq's role) and reads the
// overview; the connection is closed again.
OverviewResult ClassOverviewFromServer(const ServerSettings& server, const ConnectOptions& options = {});

}  // namespace school
