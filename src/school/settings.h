#pragma once
// Where a school's PostgreSQL server is: the file school.conf, first the
// user's own ($XDG_CONFIG_HOME/vonkraam/school.conf), then the machine's
// (/etc/vonkraam/school.conf). It names the server with libpq's own words,
// one "name = value" a line, # starts a comment:
//
//     host = school.example.be        (a name, an address or a socket folder)
//     port = 5432
//     dbname = vonkraam
//     service = vonkraam              (a section of pg_service.conf instead)
//
// Who connects is never in it: libpq chooses the role (the login name,
// PGUSER, or the service's user) and its password (~/.pgpass, Kerberos,
// peer), as it does for PostgreSQL's own tools.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace school {

struct ServerSettings {
    QString host;     // empty: the service's or libpq's default
    int port = 0;     // 0: the service's or libpq's default
    QString dbname;   // empty only with a service
    QString service;  // a libpq service name, or empty
    QString file;     // the file these came from
};

struct Configuration {
    enum class Status {
        Absent,   // no school.conf: results stay on this machine, and nobody is told
        Valid,
        Invalid,  // 'problem' says what is wrong, in Dutch
    };
    Status status = Status::Absent;
    ServerSettings server;
    QString problem;
};

// The files looked for, in order; the first that exists is the one read.
QStringList ConfigurationFiles();

Configuration ReadConfiguration(const QStringList& files = ConfigurationFiles());
Configuration ParseConfiguration(const QByteArray& bytes, const QString& file);

// The server as a person recognises it in a message: "school.example.be,
// poort 5432, databank vonkraam" or "dienst vonkraam".
QString Describe(const ServerSettings& server);

}  // namespace school
