#pragma once
// A PostgreSQL server of a test's own: a fresh cluster in a scratch folder,
// on a free port, with its Unix socket in that folder, stopped and removed
// when the object goes, also when the test fails. When the test dies
// without cleaning up, the server goes with it. The cluster is a copy of one
// that initdb made once and that stays in the temporary folder
// (vonkraam-pg-template-*), which is much faster than initdb.
//
// PostgreSQL refuses to run as root, and CI runs the tests as root: then the
// server runs as the "postgres" system user (or "nobody" where that does not
// exist), and the scratch folder belongs to that user. As any other user it
// runs as that user.
//
// Local connections are trusted: a test connects as any role by naming it.
// TCP connections (127.0.0.1 only) must give the role's password.
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pgserver {

struct Output {
    int status = -1;  // the exit status, or -1 when the program did not run or crashed
    QString out;
    QString err;
};

class Server {
public:
    // 'settings' ("name=value") go to the server after ours, which favour
    // speed over safety (no fsync): a benchmark may want the real thing.
    explicit Server(const QStringList& settings = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Makes the cluster on the first call, then starts the server and waits
    // until it accepts connections. False, with the reason in why(), when
    // PostgreSQL is missing or does not start.
    bool Start();
    // A fast shutdown: clients are disconnected, the data stays.
    bool Stop();
    bool running() const;
    QString why() const { return why_; }

    QString socketDir() const { return socketDir_; }
    // The server's main process, 0 when it does not run.
    qint64 pid() const { return running() ? postmaster_->processId() : 0; }
    int port() const { return port_; }
    QString superuser() const { return QStringLiteral("vonkraam_admin"); }
    QString binDir() const { return binDir_; }

    // psql as the superuser: -c for each of 'commands', or -f 'file' when
    // 'file' is given; stops at the first error.
    Output Psql(const QString& database, const QStringList& commands, const QString& file = QString()) const;
    // A new database, and the same with school.sql loaded into it.
    bool CreateDatabase(const QString& name);
    bool CreateSchoolDatabase(const QString& name, const QString& script);

    // A connection on the calling thread as 'role' through the socket,
    // opened; 'name' is its QSqlDatabase connection name.
    QSqlDatabase Connect(const QString& name, const QString& role, const QString& database) const;

private:
    bool InitCluster();
    bool MakeTemplate(const QString& cluster);
    bool Launch();

    QTemporaryDir scratch_;
    QString binDir_;
    QString dataDir_;
    QString socketDir_;
    QStringList settings_;
    QString why_;
    int port_ = 0;
    bool initialised_ = false;
    std::unique_ptr<QProcess> postmaster_;
};

// Each row of an executed query as its fields joined by "|", sorted.
QStringList Rows(QSqlQuery& query);

// Unsets libpq's variables of the environment (PGUSER, PGSERVICEFILE, ...).
void ClearLibpqEnvironment();

// The folder of PostgreSQL's server programs: $VONKRAAM_PG_BINDIR, the
// newest /usr/lib/postgresql/*/bin, or the folder of "postgres" on the PATH.
QString FindBinDir();

// A TCP port on 127.0.0.1 that nothing listens on right now.
int FreePort();

}  // namespace pgserver
