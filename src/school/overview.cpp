#include "school/overview.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace school {

namespace {

// Both read first answers only, which the two indexes of school.sql cover;
// the rows a teacher may see are the server's business (row-level security).
const char kDrillsSql[] =
    "SELECT pupil, drill, topic, count(DISTINCT session), count(*), count(*) FILTER (WHERE correct)"
    " FROM vonkraam.answers WHERE first_answer"
    " GROUP BY pupil, drill, topic"
    " ORDER BY pupil, drill, topic";

const char kWrongSql[] =
    "SELECT question_table, question, count(*), count(DISTINCT pupil)"
    " FROM vonkraam.answers WHERE first_answer AND NOT correct"
    " GROUP BY question_table, question"
    " ORDER BY count(*) DESC, question_table, question"
    " LIMIT ?";

}  // namespace

bool ReadClassOverview(QSqlDatabase db, ClassOverview* overview, QString* detail)
{
    *overview = {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(kDrillsSql))) {
        *detail = query.lastError().databaseText();
        return false;
    }
    while (query.next()) {
        overview->drills.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                 query.value(3).toLongLong(), query.value(4).toLongLong(),
                                 query.value(5).toLongLong()});
    }
    query.prepare(QString::fromLatin1(kWrongSql));
    query.addBindValue(kMostWrong);
    if (!query.exec()) {
        *detail = query.lastError().databaseText();
        return false;
    }
    while (query.next()) {
        overview->wrong.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toLongLong(),
                                query.value(3).toLongLong()});
    }
    return true;
}

OverviewResult ClassOverviewFromServer(const ServerSettings& server, const ConnectOptions& options)
{
    const QString name = QStringLiteral("vonkraam-school-overview");
    OverviewResult result;
    {
        const Connected connected = Connect(server, name, Role::Teacher, options);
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
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace school
