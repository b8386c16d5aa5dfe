/*
 * Reporting queries over the answers table. Each one builds its SQL with optional conditions and
 * collects the bound values in the order their placeholders appear. It runs the query through Run,
 * then copies the rows into plain structs. Times go in and out as UTC ISO strings with
 * milliseconds, which is what MIN, MAX and ORDER BY on answered_at compare as text.
 */
#include "results/overview.h"

#include "results/questions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace results {
namespace {

// Runs a query with its values bound in order; false with its error.
bool Run(QSqlQuery& query, const QString& sql, const QVariantList& values, QSqlError* error)
{
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    // If prepare fails, ok stays false and exec is skipped; the error then comes from prepare.
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok && error)
        *error = query.lastError();
    return ok;
}

// "AND pupil = ?" when a pupil is given.
QString PupilFilter(const QString& pupil, QVariantList& values, const char* joiner)
{
    // An empty pupil adds no condition, so every pupil's answers count.
    if (pupil.isEmpty())
        return QString();
    values << pupil;
    // The joiner decides whether this starts the WHERE clause or extends one. The pupil goes into
    // values here, so the caller must call this where its placeholder falls in the SQL.
    return QLatin1String(joiner) + QStringLiteral(" pupil = ?");
}

}  // namespace

// A local 10:00 at UTC+2 is stored as "…T08:00:00.000Z".
QString StoredTime(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

QDateTime ReadTime(const QString& stored) { return QDateTime::fromString(stored, Qt::ISODateWithMs); }

bool Summaries(const QSqlDatabase& db, const QString& pupil, QList<DrillSummary>* out, QSqlError* error)
{
    out->clear();
    QVariantList values;
    const QString where = PupilFilter(pupil, values, " WHERE");
    QSqlQuery query(db);
    // SUM(first_answer) counts the questions, and the CASE counts the first answers that were
    // right. Three first answers, two of them right, plus a wrong retry, give questions 3 and
    // correctFirst 2.
    const QString sql = QStringLiteral(
        "SELECT pupil, drill_window, drill_topic, COUNT(DISTINCT session_id), SUM(first_answer),"
        " SUM(CASE WHEN first_answer = 1 AND correct = 1 THEN 1 ELSE 0 END), MAX(answered_at)"
        " FROM answers%1 GROUP BY pupil, drill_window, drill_topic"
        " ORDER BY pupil, drill_window, drill_topic").arg(where);
    // An empty table still succeeds, with an empty list.
    if (!Run(query, sql, values, error))
        return false;
    while (query.next()) {
        DrillSummary s;
        s.pupil = query.value(0).toString();
        s.window = query.value(1).toString();
        s.topic = query.value(2).toInt();
        s.sessions = query.value(3).toInt();
        s.questions = query.value(4).toInt();
        s.correctFirst = query.value(5).toInt();
        s.last = ReadTime(query.value(6).toString());
        out->append(s);
    }
    // The SQL's alphabetical order is replaced by menu order, but it still decides ties.
    SortDrills(out);
    return true;
}

void SortDrills(QList<DrillSummary>* drills)
{
    std::stable_sort(drills->begin(), drills->end(), [](const DrillSummary& a, const DrillSummary& b) {
        if (a.pupil != b.pupil)
            return a.pupil < b.pupil;
        return DrillOrder(a.window, a.topic) < DrillOrder(b.window, b.topic);
    });
}

bool SessionShares(const QSqlDatabase& db, const QString& pupil, const QString& window, int topic,
                   QList<SessionShare>* out, QSqlError* error)
{
    out->clear();
    // The window and topic come first, so the pupil appended by PupilFilter lines up with the
    // placeholder at the end.
    QVariantList values{window, topic};
    const QString filter = PupilFilter(pupil, values, " AND");
    QSqlQuery query(db);
    const QString sql = QStringLiteral(
        "SELECT MIN(answered_at) AS started, SUM(first_answer),"
        " SUM(CASE WHEN first_answer = 1 AND correct = 1 THEN 1 ELSE 0 END)"
        " FROM answers WHERE drill_window = ? AND drill_topic = ?%1"
        " GROUP BY session_id ORDER BY started").arg(filter);
    if (!Run(query, sql, values, error))
        return false;
    while (query.next())
        out->append({ReadTime(query.value(0).toString()), query.value(1).toInt(), query.value(2).toInt()});
    return true;
}

bool MostWrong(const QSqlDatabase& db, const QString& pupil, const QString& window, int topic, int limit,
               QList<WrongQuestion>* out, QSqlError* error)
{
    out->clear();
    QVariantList values;
    // The condition "correct = 0" is always present, so the WHERE clause is never empty.
    QStringList conditions{QStringLiteral("correct = 0")};
    if (!pupil.isEmpty()) {
        conditions << QStringLiteral("pupil = ?");
        values << pupil;
    }
    // An empty window means every drill, and the topic is then not bound at all.
    if (!window.isEmpty()) {
        conditions << QStringLiteral("drill_window = ?") << QStringLiteral("drill_topic = ?");
        values << window << topic;
    }
    // The limit is appended last, matching the final LIMIT placeholder.
    values << limit;
    QSqlQuery query(db);
    const QString sql = QStringLiteral(
        "SELECT drill_window, drill_topic, question_table, question, COUNT(*) AS wrong,"
        " COUNT(DISTINCT pupil), MAX(answered_at) AS last"
        " FROM answers WHERE %1"
        " GROUP BY drill_window, drill_topic, question_table, question"
        " ORDER BY wrong DESC, last DESC, question, drill_window, drill_topic, question_table LIMIT ?")
                            .arg(conditions.join(QStringLiteral(" AND ")));
    if (!Run(query, sql, values, error))
        return false;
    while (query.next()) {
        WrongQuestion w;
        w.window = query.value(0).toString();
        w.topic = query.value(1).toInt();
        w.table = query.value(2).toString();
        w.question = query.value(3).toString();
        w.wrong = query.value(4).toInt();
        // Filtered by pupil, this is 1 for every row.
        w.pupils = query.value(5).toInt();
        w.last = ReadTime(query.value(6).toString());
        out->append(w);
    }
    return true;
}

}  // namespace results
