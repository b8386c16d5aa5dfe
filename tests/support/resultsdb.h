#pragma once
// The pupil's results file as a test reads it, through a connection of its
// own, and a few drill sessions recorded the way the drills record them,
// for the tests that look at the results.
#include "core/atoomcst.h"
#include "results/questions.h"
#include "results/results.h"
#include "results/store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>
#include <QVariant>
#include <functional>

namespace resultsdb {

// The rows a query gives on the results file (or another), each a list of
// its values; the file is opened for the query and closed again.
inline QList<QVariantList> Rows(const QString& sql, const QString& path = results::DatabasePath())
{
    QList<QVariantList> rows;
    const QString name = QStringLiteral("test-reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                while (query.next()) {
                    QVariantList row;
                    for (int c = 0; c < query.record().count(); ++c)
                        row << query.value(c);
                    rows << row;
                }
            } else {
                qWarning("query failed: %s", qPrintable(query.lastError().text()));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Runs 'work' on a connection of the test's own to the results file (or
// another), opened for it and closed after.
inline void OnFile(const std::function<void(QSqlDatabase&)>& work, const QString& path = results::DatabasePath())
{
    const QString name = QStringLiteral("test-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The results file as a later version of the program leaves it.
inline void MakeItALaterVersion()
{
    OnFile([](QSqlDatabase& db) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(results::SchemaVersion() + 1));
    });
}

inline QVariant Value(const QString& sql, const QString& path = results::DatabasePath())
{
    const QList<QVariantList> rows = Rows(sql, path);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

inline int Count(const QString& sql, const QString& path = results::DatabasePath())
{
    return Value(sql, path).toInt();
}

// A clock the recorder reads, that the test moves.
inline QDateTime& Clock()
{
    static QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    return now;
}

inline void UseClock(const QDateTime& start)
{
    Clock() = start;
    results::testing::SetClock([] { return Clock(); });
}

// One session of a drill with answers to rows of its question order,
// minutes apart: each pair is a row and whether it was answered right.
inline void RecordSession(const char* window, int topic, const QList<std::pair<int, bool>>& answers)
{
    results::Begin(QString::fromLatin1(window), topic);
    for (const auto& [row, right] : answers) {
        Clock() = Clock().addSecs(60);
        results::Answer(QString::fromLatin1(window), row, right);
    }
    Clock() = Clock().addSecs(60);
    results::End(QString::fromLatin1(window));
}

// One pupil's results file, made as his drills make it, in 'folder'
// (which becomes $XDG_DATA_HOME): sessions of a drill and topic, each with
// the rows it asked and whether they were answered right.
inline void PupilFile(const QString& folder, const QString& pupil, const QDate& day,
                      const QList<std::tuple<const char*, int, QList<std::pair<int, bool>>>>& sessions)
{
    qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    results::testing::Reset();
    results::testing::SetPupil(pupil);
    UseClock(QDateTime(day, QTime(10, 0), Qt::UTC));
    for (const auto& [window, topic, answers] : sessions)
        RecordSession(window, topic, answers);
    results::testing::Reset();
    results::testing::SetClock(nullptr);
    results::testing::SetPupil(QString());
}

// Sessions of three drills on four days, the shipped tables loaded as the
// drills load them, the pupil getting better at the indices: what a results
// window with a few sessions shows.
inline void RecordSomeSessions()
{
    using namespace ATOOMCST;
    UseClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    for (int day = 0; day < 4; ++day) {
        Clock() = QDateTime(QDate(2026, 3, 2 + 2 * day), QTime(9, 0), Qt::UTC);
        QList<std::pair<int, bool>> indices;
        for (int pair = 1; pair <= 8; ++pair)
            indices << std::pair{pair, pair <= 4 + day};
        RecordSession("indexoef", TopicIndices, indices);
        CurrentTopic = TopicSimpleCompound;
        LoadFormulaTable();
        RecordSession("enkelsam", TopicSimpleCompound, {{1, true}, {2, day > 1}, {40, false}, {40, true}, {3, true}});
        CurrentTopic = TopicAtoms;
        SetTableNames();
        QuizTableName = YesNoTableName[TopicAtoms];
        LoadQuizTable();
        RecordSession("atoompt4", TopicAtoms, {{1, false}, {2, true}, {3, day % 2 == 0}});
    }
    CurrentTopic = TopicNone;
    results::testing::SetClock(nullptr);
}

}  // namespace resultsdb
