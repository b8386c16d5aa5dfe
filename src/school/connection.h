#pragma once
// A connection to the school's server through Qt SQL's QPSQL driver, as the
// role libpq chooses: nothing of ours names the role or holds a password.
// QPSQL hands the host, port and database to libpq, and our connect options
// (the service name, the time limit of a connection attempt) go with them
// into libpq's connection string, so pg_service.conf, ~/.pgpass, PGUSER and
// Kerberos work as they do for psql.
#include "school/settings.h"

#include <QSqlDatabase>
#include <QString>

namespace school {

// The schema version of school.sql that this program reads and writes.
inline constexpr int kSchemaVersion = 1;

enum class Role { Pupil, Teacher };

struct ConnectOptions {
    int connectTimeoutSeconds = 10;  // libpq's connect_timeout (it takes 2 at least)
    int statementTimeoutMs = 30000;  // the longest any of our statements may wait, a lock included
};

struct Connected {
    bool ok = false;
    QString problem;  // in Dutch, for the pupil or the teacher; empty when ok
    QString detail;   // the server's or libpq's own words, for the log
};

// Opens the QPSQL connection 'name' on the calling thread and checks that
// the database holds our schema, in the version we know, and that the role
// is a pupil or a teacher there. A failed connection stays registered under
// 'name', closed: QSqlDatabase::removeDatabase(name) lets go of it either way.
Connected Connect(const ServerSettings& server, const QString& name, Role role, const ConnectOptions& options = {});

}  // namespace school
