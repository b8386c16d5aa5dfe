#pragma once
// The school's server for a test: a PostgreSQL server of the test's own with
// school.sql loaded into the database "school", and the settings that name
// it as school.conf would.
#include "school/sender.h"
#include "school/settings.h"
#include "support/pgserver.h"

namespace schoolserver {

// Starts 'server' and makes the database "school" with school.sql
// ($VONKRAAM_SCHOOL_SQL) in it. libpq's variables of the environment are
// cleared first: a test sets those it needs. False with the reason in
// server.why().
inline bool Start(pgserver::Server& server)
{
    pgserver::ClearLibpqEnvironment();
    return server.Start()
           && server.CreateSchoolDatabase(QStringLiteral("school"), qEnvironmentVariable("VONKRAAM_SCHOOL_SQL"));
}

// The server's socket and port, and 'dbname'.
inline school::ServerSettings Settings(const pgserver::Server& server, const QString& dbname = QStringLiteral("school"))
{
    school::ServerSettings settings;
    settings.host = server.socketDir();
    settings.port = server.port();
    settings.dbname = dbname;
    return settings;
}

// A connection of the administrator's to the database "school" under the
// connection name 'name', made again after the server was stopped and
// started.
inline QSqlDatabase Admin(const pgserver::Server& server, const QString& name = QStringLiteral("admin"))
{
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid())
        return server.Connect(name, server.superuser(), QStringLiteral("school"));
    if (db.isOpen() && !QSqlQuery(db).exec(QStringLiteral("SELECT 1")))
        db.close();
    if (!db.isOpen())
        db.open();
    return db;
}

// A sender that is quick to send and to try again, for a test.
inline school::SenderOptions Quick()
{
    school::SenderOptions options;
    options.gatherDelay = std::chrono::milliseconds(20);
    options.firstRetry = std::chrono::milliseconds(50);
    options.longestRetry = std::chrono::milliseconds(400);
    options.idleCheck = std::chrono::milliseconds(200);
    options.connect.connectTimeoutSeconds = 2;
    options.connect.statementTimeoutMs = 40000;
    return options;
}

}  // namespace schoolserver
