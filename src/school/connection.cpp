/*
 * Connect registers a QPSQL connection under the caller's name on the calling thread and opens it
 * through libpq. On the open connection, Check then runs three statements in order: the role's
 * group membership, the schema version, and the statement time limit. Any failure comes back as a
 * Connected that is not ok, with a Dutch problem for the user and the server's or libpq's own
 * words as detail. The connection is then closed but still registered, so the caller removes it by
 * name whether it succeeded or not.
 */
#include "school/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace school {

namespace {

// Reads the literal as UTF-8, so the accented Dutch texts come through as written.
QString Msg(const char* text)
{
    return QString::fromUtf8(text);
}

// A result that is not ok; the detail is trimmed so the log line has no surrounding blanks.
Connected Failed(const QString& problem, const QString& detail)
{
    Connected result;
    result.problem = problem;
    result.detail = detail.trimmed();
    return result;
}

// Is this our schema, in our version, and is the role what it must be?
// The statement time limit is set here too.
Connected Check(QSqlDatabase& db, const QString& where, Role role, const ConnectOptions& options)
{
    QSqlQuery query(db);
    // The role passes when it is a MEMBER of this group in PostgreSQL's sense, which includes
    // membership through other roles.
    const QString group = role == Role::Pupil ? QStringLiteral("vonkraam_pupils") : QStringLiteral("vonkraam_teachers");
    const QString notReady = Msg("De databank op de schoolserver (%1) is niet ingericht voor Vonkraam: de beheerder "
                                 "laadt er school.sql in.").arg(where);
    query.prepare(QStringLiteral("SELECT session_user::text, pg_has_role(session_user, ?, 'MEMBER')"));
    query.addBindValue(group);
    // pg_has_role raises an error when the group role does not exist, so a server without
    // school.sql lands here and is told to load it.
    if (!query.exec() || !query.next())
        return Failed(notReady, query.lastError().databaseText());
    const QString user = query.value(0).toString();
    if (!query.value(1).toBool()) {
        const QString problem = role == Role::Pupil
                                    ? Msg("Je bent op de schoolserver (%1) niet ingeschreven als leerling (gebruiker %2).")
                                    : Msg("Je bent op de schoolserver (%1) niet ingeschreven als leraar (gebruiker %2).");
        return Failed(problem.arg(where, user), QStringLiteral("%1 is no member of %2").arg(user, group));
    }
    // A missing schema_version table also gets the not-set-up message.
    if (!query.exec(QStringLiteral("SELECT version FROM vonkraam.schema_version")) || !query.next())
        return Failed(notReady, query.lastError().databaseText());
    // With kSchemaVersion 1, a stored 1 passes, a 0 sends the administrator to load this version's
    // school.sql, and a 2 asks for the newer program.
    const int version = query.value(0).toInt();
    const QString versions = QStringLiteral("schema version %1, this program knows %2").arg(version).arg(kSchemaVersion);
    if (version < kSchemaVersion)
        return Failed(Msg("De databank op de schoolserver (%1) hoort bij een oudere versie van Vonkraam: de beheerder "
                          "laadt er de school.sql van deze versie in.").arg(where),
                      versions);
    if (version > kSchemaVersion)
        return Failed(Msg("De databank op de schoolserver (%1) hoort bij een nieuwere versie van Vonkraam: op deze "
                          "computer is die nieuwere versie ook nodig.").arg(where),
                      versions);
    // A statement that waits longer than this (a lock held by the
    // administrator) gives up, so that the sender can stop and try again.
    query.prepare(QStringLiteral("SELECT set_config('statement_timeout', ?, false)"));
    // The third argument, false, keeps the setting for the whole session rather than one
    // transaction, so it holds for every later statement on this connection.
    query.addBindValue(QString::number(options.statementTimeoutMs));
    if (!query.exec())
        return Failed(Msg("Geen verbinding met de schoolserver (%1).").arg(where), query.lastError().databaseText());
    Connected result;
    result.ok = true;
    return result;
}

}  // namespace

// The driver is checked before addDatabase, so with QPSQL missing nothing is registered under
// 'name'.
Connected Connect(const ServerSettings& server, const QString& name, Role role, const ConnectOptions& options)
{
    const QString where = Describe(server);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        Connected result;
        result.problem = Msg("Vonkraam kan de schoolserver niet bereiken: het onderdeel voor PostgreSQL ontbreekt op "
                             "deze computer (het pakket libqt6sql6-psql).");
        result.detail = QStringLiteral("QPSQL driver not available");
        return result;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // An empty host, a port of 0 and an empty dbname are left unset, so libpq takes them from the
    // service or its environment.
    if (!server.host.isEmpty())
        db.setHostName(server.host);
    if (server.port != 0)
        db.setPort(server.port);
    if (!server.dbname.isEmpty())
        db.setDatabaseName(server.dbname);
    // QPSQL appends these to libpq's connection string as they stand (a ';'
    // becomes a blank), so only values we checked go in: the service name
    // holds letters, digits and _ . - only.
    QStringList connectOptions;
    if (!server.service.isEmpty())
        connectOptions << QStringLiteral("service=") + server.service;
    // With service "school" and the default timeout, the joined string is
    // "service=school;connect_timeout=10;application_name=vonkraam".
    connectOptions << QStringLiteral("connect_timeout=%1").arg(options.connectTimeoutSeconds)
                   << QStringLiteral("application_name=vonkraam");
    db.setConnectOptions(connectOptions.join(QLatin1Char(';')));
    if (!db.open()) {
        const Connected failed = Failed(Msg("Geen verbinding met de schoolserver (%1).").arg(where), db.lastError().databaseText());
        db.close();
        return failed;
    }
    const Connected checked = Check(db, where, role, options);
    // On success the connection stays open for the caller.
    if (!checked.ok)
        db.close();
    return checked;
}

}  // namespace school
