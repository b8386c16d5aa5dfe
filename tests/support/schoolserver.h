#pragma once
// The school's server for a test: a PostgreSQL server of the test's own with
// school.sql loaded into the database "school", and the settings that name
// it as school.conf would.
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

}  // namespace schoolserver
