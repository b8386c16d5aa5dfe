/*
 * Reads the teacher's class overview from the school's server with two queries over
 * vonkraam.answers: one counts first answers per pupil, drill and topic, the other lists the
 * questions answered wrong most often, at most kMostWrong of them. ClassOverviewFromServer
 * connects as a teacher under a fixed connection name, reads through ReadClassOverview, and then
 * closes and removes that connection in every outcome.
 */
#include "school/overview.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace school {

namespace {

// The same counts as those of the pupils' results files (results/overview),
// texts in the order of their characters' codes as there, and every tie
// broken the same way. The rows a teacher may see are the server's business
// (row-level security); the indexes of school.sql cover both queries.
const char kDrillsSql[] =
    "SELECT pupil, drill, topic, count(DISTINCT session), count(*), count(*) FILTER (WHERE correct)"
    " FROM vonkraam.answers WHERE first_answer"
    " GROUP BY pupil, drill, topic"
    " ORDER BY pupil COLLATE \"C\", drill COLLATE \"C\", topic";

const char kWrongSql[] =
    "SELECT drill, topic, question_table, question, count(*), count(DISTINCT pupil), max(answered_at)"
    " FROM vonkraam.answers WHERE NOT correct"
    " GROUP BY drill, topic, question_table, question"
    " ORDER BY count(*) DESC, max(answered_at) DESC, question COLLATE \"C\", drill COLLATE \"C\", topic,"
    " question_table COLLATE \"C\""
    " LIMIT ?";

}  // namespace

// When the second query fails, the drills read by the first query stay in 'overview'.
bool ReadClassOverview(QSqlDatabase db, ClassOverview* overview, QString* detail)
{
    *overview = {};
    QSqlQuery query(db);
    // Each row is read once, in order, so the query need not keep earlier rows.
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(kDrillsSql))) {
        *detail = query.lastError().databaseText();
        return false;
    }
    while (query.next()) {
        // The columns follow DrillSummary's field order, so the three counts become sessions,
        // questions and rightFirst.
        overview->drills.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                 query.value(3).toLongLong(), query.value(4).toLongLong(),
                                 query.value(5).toLongLong()});
    }
    query.prepare(QString::fromLatin1(kWrongSql));
    // Binds the LIMIT to kMostWrong, 20.
    query.addBindValue(kMostWrong);
    if (!query.exec()) {
        *detail = query.lastError().databaseText();
        return false;
    }
    while (query.next()) {
        overview->wrong.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
                                query.value(3).toString(), query.value(4).toLongLong(), query.value(5).toLongLong(),
                                query.value(6).toDateTime()});
    }
    return true;
}

OverviewResult ClassOverviewFromServer(const ServerSettings& server, const ConnectOptions& options)
{
    const QString name = QStringLiteral("vonkraam-school-overview");
    OverviewResult result;
    {
        const Connected connected = Connect(server, name, Role::Teacher, options);
        // false fetches the connection without opening it; when Connect found no driver, nothing
        // was registered, and closing the invalid handle does nothing.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!connected.ok) {
            result.problem = connected.problem;
            result.detail = connected.detail;
        } else if (!ReadClassOverview(db, &result.overview, &result.detail)) {
            result.problem = QString::fromUtf8("De schoolserver (%1) kan het klasoverzicht niet geven.").arg(Describe(server));
        } else {
            result.ok = true;
        }
        db.close();
    }
    // Runs on every path, so the next call can register the same name again.
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace school
