/*
 * Runs a throwaway PostgreSQL server for tests in its own scratch folder and runs PostgreSQL's
 * client tools against it. Start calls InitCluster once: it finds the server programs, prepares
 * the folders and copies a cached initdb template, which MakeTemplate makes under a file lock.
 * Launch then starts postgres on a free loopback port and waits until its pid file says ready.
 * Psql, CreateDatabase and CreateSchoolDatabase run psql over the socket folder as the superuser,
 * and Connect opens a Qt SQL connection. Each failure leaves its reason in why_, and the server's
 * programs run without PG variables and, under root, as another account.
 */
#include "pgserver.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pgserver {

namespace {

// The user the server runs as when the tests run as root.
struct Account {
    uid_t uid = 0;
    gid_t gid = 0;
    // When false, no user change or chown happens and uid and gid stay 0.
    bool found = false;
};

// Looks accounts up only when the effective uid is 0, trying postgres and then nobody; the first
// one found wins. For any other user, found stays false and the programs keep the test's own user.
Account ServerAccount()
{
    Account account;
    if (geteuid() != 0)
        return account;
    for (const char* name : {"postgres", "nobody"}) {
        if (const passwd* pw = getpwnam(name)) {
            account.uid = pw->pw_uid;
            account.gid = pw->pw_gid;
            account.found = true;
            break;
        }
    }
    return account;
}

// QTemporaryDir replaces the XXXXXX tail, so each Server gets a fresh folder.
QString ScratchTemplate()
{
    // As root, the server's user must be able to reach the folder: /tmp is
    // open to everyone, a root's own TMPDIR may not be.
    const QString base = geteuid() == 0 ? QStringLiteral("/tmp") : QDir::tempPath();
    return base + QStringLiteral("/vonkraam-pg-XXXXXX");
}

// The environment of PostgreSQL's programs: no PG* variable of the test's
// (a test may point libpq elsewhere), and untranslated messages.
QProcessEnvironment CleanEnvironment()
{
    // Takes this process's whole environment and strips every key that starts with PG.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys()) {
        if (key.startsWith(QLatin1String("PG")))
            env.remove(key);
    }
    // C locale, so that the programs' messages do not depend on the machine's language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

// Runs a server program as the server's user, ending with the test process.
void AsServerUser(QProcess& process, int deathSignal)
{
    // The modifier runs in the child between fork and exec. The account and this process's pid are
    // taken here in the parent, because getpid in the child would give the child's own pid.
    const Account account = ServerAccount();
    const pid_t parent = getpid();
    process.setChildProcessModifier([account, deathSignal, parent] {
        if (account.found) {
            // Groups, then gid, then uid, because once setuid gives up root the groups can no
            // longer change. Exit code 126 marks a failed switch.
            if (setgroups(0, nullptr) != 0 || setgid(account.gid) != 0 || setuid(account.uid) != 0)
                _exit(126);
        }
        // After the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, deathSignal);
        // The test may have died before that.
        if (getppid() != parent)
            _exit(125);
    });
}

// A copy of the folder 'from', with the same permissions, given to 'owner'
// when it is found.
bool CopyTree(const QString& from, const QString& to, const Account& owner)
{
    // give does nothing and returns true when no owner was found, so as a normal user the copy
    // keeps the test's own ownership.
    const auto give = [&](const QString& path) {
        return !owner.found || ::chown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0;
    };
    if (!QDir().mkpath(to) || !QFile::setPermissions(to, QFile::permissions(from)) || !give(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        // A symbolic link anywhere in the tree fails the whole copy; it is neither followed nor
        // copied.
        if (info.isSymLink())
            return false;
        // mkpath also makes missing parents, while QFile::copy does not overwrite, so a target
        // that already exists fails the copy.
        const bool copied = info.isDir() ? QDir().mkpath(target) : QFile::copy(path, target);
        if (!copied || !QFile::setPermissions(target, info.permissions()) || !give(target))
            return false;
    }
    return true;
}

// status is set only when the program exits normally. When it cannot start or does not finish in
// time, only err is filled, prefixed with the program's path.
Output RunProgram(QProcess& process, const QString& program, const QStringList& arguments, int timeoutMs)
{
    Output output;
    process.setProcessEnvironment(CleanEnvironment());
    // Nothing of ours is ever read from standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        output.err = program + QStringLiteral(": ") + process.errorString();
        return output;
    }
    // On timeout the process is killed and given 5 s to be reaped before returning.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        output.err = program + QStringLiteral(": did not finish in time");
        return output;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        output.status = process.exitCode();
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

// Gives an empty string when the file cannot be read, so a pid file not written yet simply has no
// lines.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// Joins each row's fields with '|' and sorts the rows, so tests can compare results without
// depending on the order rows arrive in.
QStringList Rows(QSqlQuery& query)
{
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// Unsets every PG-prefixed variable in this process, so libpq used by the test itself does not
// pick any of them up.
void ClearLibpqEnvironment()
{
    for (const QString& key : QProcessEnvironment::systemEnvironment().keys()) {
        if (key.startsWith(QLatin1String("PG")))
            qunsetenv(qPrintable(key));
    }
}

// The environment variable wins when set. Otherwise the version folders are sorted numerically,
// newest first, so 16 comes before 9 where text order would not put it. The first folder holding
// both postgres and initdb as executables is used. The last resort is the folder of postgres on
// PATH, and the result is empty when nothing is found.
QString FindBinDir()
{
    const QString configured = qEnvironmentVariable("VONKRAAM_PG_BINDIR");
    if (!configured.isEmpty())
        return configured;
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(found.begin(), found.end(), [&](const QString& a, const QString& b) { return numeric.compare(a, b) > 0; });
    for (const QString& version : found) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/postgres")).isExecutable()
            && QFileInfo(bin + QStringLiteral("/initdb")).isExecutable())
            return bin;
    }
    const QString postgres = QStandardPaths::findExecutable(QStringLiteral("postgres"));
    return postgres.isEmpty() ? QString() : QFileInfo(postgres).absolutePath();
}

// Binds port 0 on loopback so that the kernel picks a free port, reads the port back and closes
// the socket. Returns 0 on any failure.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// scratch_ is created here, so every Server has its own folder, removed along with the Server.
Server::Server(const QStringList& settings) : scratch_(ScratchTemplate()), settings_(settings) {}

Server::~Server()
{
    // Stops postgres before scratch_ is destroyed and removes the data folder the server is using.
    Stop();
}

bool Server::running() const
{
    // False before the first Launch and after Stop, when postmaster_ is null.
    return postmaster_ && postmaster_->state() == QProcess::Running;
}

bool Server::InitCluster()
{
    if (!scratch_.isValid()) {
        why_ = QStringLiteral("no scratch folder: ") + scratch_.errorString();
        return false;
    }
    binDir_ = FindBinDir();
    if (binDir_.isEmpty()) {
        why_ = QStringLiteral("PostgreSQL's server programs are not installed (Debian: the postgresql package)");
        return false;
    }
    const Account account = ServerAccount();
    // Root with neither account is refused here, since the server would otherwise run as root.
    if (geteuid() == 0 && !account.found) {
        why_ = QStringLiteral("running as root, and there is no postgres or nobody user to run the server as");
        return false;
    }
    dataDir_ = scratch_.filePath(QStringLiteral("data"));
    socketDir_ = scratch_.filePath(QStringLiteral("sock"));
    if (!QDir().mkpath(socketDir_)) {
        why_ = QStringLiteral("cannot make ") + socketDir_;
        return false;
    }
    // Under root, the scratch and socket folders go to the server's user so that postgres can
    // create files in them.
    if (account.found) {
        for (const QString& dir : {scratch_.path(), socketDir_}) {
            if (::chown(QFile::encodeName(dir).constData(), account.uid, account.gid) != 0) {
                why_ = QStringLiteral("cannot give ") + dir + QStringLiteral(" to the server's user");
                return false;
            }
        }
    }
    // A fresh cluster is the same bytes each time: made once by initdb, it is
    // kept as a template beside the scratch folders and copied, which takes
    // a fraction of initdb's time. Its name holds what would make it differ.
    const QFileInfo postgres(binDir_ + QStringLiteral("/postgres"));
    // SHA-1 of the postgres binary's path, size and modification second, a fixed marker and the
    // superuser name, cut to 16 hex digits. A new binary or another superuser leads to a new
    // template name.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash((postgres.absoluteFilePath() + QString::number(postgres.size())
                                  + QString::number(postgres.lastModified().toSecsSinceEpoch())
                                  + QStringLiteral("|1|") + superuser())
                                     .toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    const QString base = QFileInfo(scratch_.path()).absolutePath();
    // The template and its lock lie beside the scratch folders and carry the effective uid in
    // their names, so runs as root and runs as a normal user keep separate templates.
    const QString cluster = base + QStringLiteral("/vonkraam-pg-template-%1-%2").arg(geteuid()).arg(key);
    const QString lockPath = base + QStringLiteral("/vonkraam-pg-template-%1.lock").arg(geteuid());
    // LOCK_EX blocks until no other process holds the lock. Only one process runs initdb for a
    // given key; the others wait and then find PG_VERSION already there.
    const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        why_ = QStringLiteral("cannot lock ") + lockPath;
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    // PG_VERSION marks a whole template, because MakeTemplate only renames a finished copy into
    // place.
    const bool made = QFileInfo::exists(cluster + QStringLiteral("/PG_VERSION")) || MakeTemplate(cluster);
    ::close(lock);
    if (!made)
        return false;
    // Every Server copies the template into its own data folder, owned by the server's user when
    // one was found.
    if (!CopyTree(cluster, dataDir_, account)) {
        why_ = QStringLiteral("cannot copy the cluster ") + cluster + QStringLiteral(" to ") + dataDir_;
        return false;
    }
    // Set only after full success, so a later Start tries the initialisation again after a
    // failure.
    initialised_ = true;
    return true;
}

// initdb writes into dataDir_, which is copied aside as the template and then removed, so
// InitCluster's own copy into dataDir_ meets no existing files.
bool Server::MakeTemplate(const QString& cluster)
{
    QProcess initdb;
    AsServerUser(initdb, SIGKILL);
    // Trust on the local socket, so Psql needs no password; scram-sha-256 on TCP. --no-sync skips
    // initdb's flushes to disk.
    const Output made = RunProgram(initdb, binDir_ + QStringLiteral("/initdb"),
                                   {"-D", dataDir_, "-U", superuser(), "--auth-local=trust",
                                    "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "--no-sync",
                                    "--no-instructions"},
                                   120000);
    if (made.status != 0) {
        why_ = QStringLiteral("initdb failed: ") + made.err + made.out;
        return false;
    }
    // Under another name first, so that a template is whole or not there.
    const QString building = cluster + QStringLiteral(".%1").arg(getpid());
    // Clears whatever an earlier run with the same pid left behind.
    QDir(building).removeRecursively();
    // An empty Account skips chown, so the files keep the owner initdb gave them.
    if (!CopyTree(dataDir_, building, {}) || !QDir().rename(building, cluster)) {
        QDir(building).removeRecursively();
        why_ = QStringLiteral("cannot keep the cluster as ") + cluster;
        return false;
    }
    QDir(dataDir_).removeRecursively();
    return true;
}

bool Server::Launch()
{
    // Another test may take the port between our look and the server's
    // bind: then the server stops at once, and the next port is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The first attempt keeps a port already chosen, so after Stop a new Start comes back on
        // the same port. Each retry takes a new one.
        if (port_ == 0 || attempt > 0)
            port_ = FreePort();
        // A fresh QProcess on each attempt; the previous one, already stopped, is destroyed by
        // this assignment.
        postmaster_ = std::make_unique<QProcess>();
        AsServerUser(*postmaster_, SIGQUIT);
        postmaster_->setProcessEnvironment(CleanEnvironment());
        // Both output streams are appended to one server.log across attempts and restarts, and the
        // failure messages quote that log.
        postmaster_->setStandardOutputFile(scratch_.filePath(QStringLiteral("server.log")), QIODevice::Append);
        postmaster_->setStandardErrorFile(scratch_.filePath(QStringLiteral("server.log")), QIODevice::Append);
        QStringList arguments = {"-D", dataDir_, "-c", QStringLiteral("port=%1").arg(port_), "-c",
                                 "listen_addresses=127.0.0.1", "-c", "unix_socket_directories=" + socketDir_, "-c",
                                 "fsync=off", "-c", "synchronous_commit=off", "-c", "full_page_writes=off", "-c",
                                 "max_connections=60"};
        for (const QString& setting : settings_)
            arguments << QStringLiteral("-c") << setting;
        postmaster_->start(binDir_ + QStringLiteral("/postgres"), arguments);
        if (!postmaster_->waitForStarted(30000)) {
            why_ = QStringLiteral("postgres did not start: ") + postmaster_->errorString();
            return false;
        }
        // The server writes "ready" on the eighth line of its pid file when
        // it accepts connections, as pg_ctl reads it.
        const QString pidFile = dataDir_ + QStringLiteral("/postmaster.pid");
        // Requiring this process's pid on the first line keeps a stale postmaster.pid from being
        // read as the new server's.
        const QString ourPid = QString::number(postmaster_->processId());
        QDeadlineTimer deadline(60000);
        // Polls every 10 ms for up to 60 s, and stops early if postgres exits.
        while (!deadline.hasExpired() && postmaster_->state() == QProcess::Running) {
            const QStringList lines = ReadText(pidFile).split(QLatin1Char('\n'));
            if (lines.size() >= 8 && lines[0].trimmed() == ourPid && lines[7].trimmed() == QLatin1String("ready"))
                return true;
            QThread::msleep(10);
        }
        // Still running but not ready after 60 s: the server is stopped and there is no retry,
        // because a lost port ends the server rather than stalling it.
        if (postmaster_->state() == QProcess::Running) {
            why_ = QStringLiteral("postgres did not become ready:\n") + ReadText(scratch_.filePath("server.log"));
            Stop();
            return false;
        }
        // postgres exited on its own, which is treated as a lost port. The log is kept and the
        // loop tries again; after five attempts the result is false with the last log.
        postmaster_->waitForFinished(1000);
        why_ = QStringLiteral("postgres stopped at start:\n") + ReadText(scratch_.filePath("server.log"));
    }
    return false;
}

bool Server::Start()
{
    if (running())
        return true;
    if (!initialised_ && !InitCluster())
        return false;
    return Launch();
}

// SIGINT asks postgres for a fast shutdown; after 30 s it is killed. The result is true in every
// case.
bool Server::Stop()
{
    if (!postmaster_)
        return true;
    if (postmaster_->state() != QProcess::NotRunning) {
        ::kill(pid_t(postmaster_->processId()), SIGINT);
        if (!postmaster_->waitForFinished(30000)) {
            postmaster_->kill();
            postmaster_->waitForFinished(5000);
        }
    }
    // With postmaster_ null, running is false, but the data folder stays, so Start relaunches
    // without InitCluster.
    postmaster_.reset();
    return true;
}

Output Server::Psql(const QString& database, const QStringList& commands, const QString& file) const
{
    // -X skips the user's psqlrc, and ON_ERROR_STOP makes a failing command give a nonzero exit.
    // The connection goes through the socket folder, where local trust applies.
    QStringList arguments = {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", socketDir_, "-p", QString::number(port_),
                             "-U", superuser(), "-d", database};
    // The -c commands run in order, then the -f file.
    for (const QString& command : commands)
        arguments << QStringLiteral("-c") << command;
    if (!file.isEmpty())
        arguments << QStringLiteral("-f") << file;
    QProcess psql;
    return RunProgram(psql, binDir_ + QStringLiteral("/psql"), arguments, 300000);
}

bool Server::CreateDatabase(const QString& name)
{
    // Run from the postgres database, since a database cannot be created from within itself.
    // Quoting the name keeps its case.
    const Output made = Psql(QStringLiteral("postgres"), {QStringLiteral("CREATE DATABASE \"%1\"").arg(name)});
    if (made.status != 0)
        why_ = made.err;
    return made.status == 0;
}

bool Server::CreateSchoolDatabase(const QString& name, const QString& script)
{
    // Checked before the database is made, so a missing script leaves no empty database behind.
    if (!QFileInfo(script).isFile()) {
        why_ = QStringLiteral("no school.sql at \"%1\" (VONKRAAM_SCHOOL_SQL)").arg(script);
        return false;
    }
    if (!CreateDatabase(name))
        return false;
    const Output loaded = Psql(name, {}, script);
    if (loaded.status != 0)
        why_ = loaded.err;
    return loaded.status == 0;
}

QSqlDatabase Server::Connect(const QString& name, const QString& role, const QString& database) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // A folder as the host name makes libpq connect over the Unix socket there.
    db.setHostName(socketDir_);
    db.setPort(port_);
    db.setUserName(role);
    db.setDatabaseName(database);
    // The result of open is not checked here; callers learn it from isOpen or lastError on the
    // returned connection.
    db.open();
    return db;
}

}  // namespace pgserver
