// A connection to the school's server as the role libpq chooses (PGUSER,
// the login name, a service of pg_service.conf, a password from ~/.pgpass),
// and one clear Dutch message for each way it can fail.
#include "school/connection.h"
#include "support/schoolserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

using school::Role;
using school::ServerSettings;

// Registers school::Role as a metatype so that QTest::addColumn<Role> and QFETCH(Role, role) can
// carry the role through the test data table.
Q_DECLARE_METATYPE(school::Role)

namespace {

// A pupil with no password, reached over the socket. The pg_service.conf written in initTestCase
// also names this pupil as its user, so every row that uses the service expects this role.
const QString kPupil = QStringLiteral("an.peeters");
const QString kTeacher = QStringLiteral("jan.vermeulen");
// A login role in neither vonkraam_pupils nor vonkraam_teachers, so connecting as a pupil must
// fail for it.
const QString kOutsider = QStringLiteral("gast");
// The only role given a password ('geheim'), used by the ~/.pgpass test.
const QString kPasswordPupil = QStringLiteral("bert.claes");

QString LoginName()
{
    // The effective user's name from the password database, the user libpq falls back on when
    // nothing names one. It is empty if getpwuid finds no entry.
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Each step runs only if the one before succeeded, and a short write counts as a failure.
    // Owner-only permissions matter because libpq ignores a .pgpass that group or others can read.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

class ConnectTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;
    QTemporaryDir scratch_;

    ServerSettings local() const { return schoolserver::Settings(server_); }

    // The role the connection 'name' is, as the server sees it.
    static QString sessionUser(const QString& name)
    {
        // Passing false to database() hands back the connection without opening it. If the query
        // fails, the result is an empty string, so the QCOMPARE that follows fails instead of
        // reading a missing row.
        QSqlQuery query(QSqlDatabase::database(name, false));
        return query.exec(QStringLiteral("SELECT session_user")) && query.next() ? query.value(0).toString() : QString();
    }

    static void forget(const QString& name)
    {
        // Close first; the temporary handle dies at the end of this statement, so removeDatabase
        // finds no copy of it alive here. Freeing the name lets the next test reuse it.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase skips every test, since they all need this server.
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        // "nieuwer" gets the real schema from the file named by VONKRAAM_SCHOOL_SQL. The line
        // after it raises schema_version to 2, which makes the "a newer schema" row fail. "leeg"
        // stays without school.sql for the "school.sql not loaded" row.
        QVERIFY2(server_.CreateSchoolDatabase(QStringLiteral("nieuwer"), qEnvironmentVariable("VONKRAAM_SCHOOL_SQL")),
                 qPrintable(server_.why()));
        QVERIFY2(server_.CreateDatabase(QStringLiteral("leeg")), qPrintable(server_.why()));
        QCOMPARE(server_.Psql(QStringLiteral("nieuwer"), {QStringLiteral("UPDATE vonkraam.schema_version SET version = 2")}).status, 0);
        // Roles are shared by the whole cluster, so creating them from "school" makes them usable
        // in every database. A role for LoginName() lets the "nobody named" row connect as the OS
        // user.
        const pgserver::Output made = server_.Psql(
            QStringLiteral("school"),
            {QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kPupil),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils PASSWORD 'geheim'").arg(kPasswordPupil),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(LoginName()),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_teachers").arg(kTeacher),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN").arg(kOutsider)});
        QVERIFY2(made.status == 0, qPrintable(made.err));
        QVERIFY(Write(scratch_.filePath(QStringLiteral("pg_service.conf")),
                      QStringLiteral("[vonkraam_test]\nhost=%1\nport=%2\ndbname=school\nuser=%3\n")
                          .arg(server_.socketDir())
                          .arg(server_.port())
                          .arg(kPupil)
                          .toUtf8()));
        // Serves as HOME in aPasswordFromThePupilsPgpass, where libpq looks for .pgpass.
        QVERIFY(QDir().mkpath(scratch_.filePath(QStringLiteral("thuis"))));
    }

    // Runs after each test function, and after each data row, so no environment variable leaks
    // into the next case.
    void cleanup()
    {
        for (const char* key : {"PGUSER", "PGSERVICEFILE", "PGPASSFILE"})
            qunsetenv(key);
    }

    // Before anything loads Qt's SQL drivers: a machine without the
    // PostgreSQL driver is told which package it lacks.
    void withoutTheDriver()
    {
        // QtTest runs the slots in declaration order, so this test comes first after initTestCase,
        // before any driver has been loaded. The paths are swapped only around Connect and put
        // back straight away.
        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({scratch_.filePath(QStringLiteral("geen-plugins"))});
        const school::Connected connected = school::Connect(local(), QStringLiteral("zonder"), Role::Pupil);
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!connected.ok);
        QCOMPARE(connected.problem,
                 QString::fromUtf8("Vonkraam kan de schoolserver niet bereiken: het onderdeel voor PostgreSQL ontbreekt op "
                                   "deze computer (het pakket libqt6sql6-psql)."));
        // A failed Connect leaves no connection registered under its name.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("zonder")));
        // With the paths restored the driver is found, so the failure above came from the paths
        // alone.
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")));
    }

    void asTheRoleLibpqChooses_data()
    {
        // An empty pguser leaves PGUSER unset; an empty service means the test server's local()
        // settings are used.
        QTest::addColumn<QString>("pguser");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("role");
        QTest::newRow("PGUSER") << kPupil << "" << kPupil;
        QTest::newRow("nobody named: the login name") << "" << "" << LoginName();
        QTest::newRow("a service of pg_service.conf, its user") << "" << "vonkraam_test" << kPupil;
        // libpq's order: what the service names goes before the environment.
        QTest::newRow("a service, its user before PGUSER") << LoginName() << "vonkraam_test" << kPupil;
    }
    void asTheRoleLibpqChooses()
    {
        QFETCH(QString, pguser);
        QFETCH(QString, service);
        QFETCH(QString, role);
        if (!pguser.isEmpty())
            qputenv("PGUSER", pguser.toUtf8());
        ServerSettings settings = local();
        if (!service.isEmpty()) {
            // Every field is cleared, so host, port and dbname can come only from the service
            // entry in the file that PGSERVICEFILE points to.
            settings = {};
            settings.service = service;
            qputenv("PGSERVICEFILE", scratch_.filePath(QStringLiteral("pg_service.conf")).toUtf8());
        }
        const school::Connected connected = school::Connect(settings, QStringLiteral("pupil"), Role::Pupil);
        QVERIFY2(connected.ok, qPrintable(connected.problem + QStringLiteral(" / ") + connected.detail));
        QVERIFY(connected.problem.isEmpty());
        QCOMPARE(sessionUser(QStringLiteral("pupil")), role);
        forget(QStringLiteral("pupil"));
    }

    // Over TCP the server asks for a password, and libpq finds it in the
    // pupil's own ~/.pgpass.
    void aPasswordFromThePupilsPgpass()
    {
        ServerSettings settings = local();
        // A numeric host makes libpq use TCP instead of the socket directory.
        settings.host = QStringLiteral("127.0.0.1");
        qputenv("PGUSER", kPasswordPupil.toUtf8());
        const QByteArray home = qgetenv("HOME");
        // The real HOME is kept so it can be restored; libpq reads .pgpass from the HOME set here.
        qputenv("HOME", scratch_.filePath(QStringLiteral("thuis")).toUtf8());
        const QString pgpass = scratch_.filePath(QStringLiteral("thuis/.pgpass"));

        // With no .pgpass there is no password, so this first attempt must fail.
        QFile::remove(pgpass);
        school::Connected connected = school::Connect(settings, QStringLiteral("tcp"), Role::Pupil);
        QVERIFY(!connected.ok);
        forget(QStringLiteral("tcp"));

        // The .pgpass format is host:port:database:user:password; each field must match the
        // connection for libpq to use the line.
        QVERIFY(Write(pgpass, QStringLiteral("127.0.0.1:%1:school:%2:geheim\n").arg(server_.port()).arg(kPasswordPupil).toUtf8()));
        connected = school::Connect(settings, QStringLiteral("tcp"), Role::Pupil);
        // HOME is restored before the checks, because a failing QVERIFY returns from the function
        // and would leave HOME pointing into the scratch directory.
        qputenv("HOME", home);
        QVERIFY2(connected.ok, qPrintable(connected.problem + QStringLiteral(" / ") + connected.detail));
        QCOMPARE(sessionUser(QStringLiteral("tcp")), kPasswordPupil);
        forget(QStringLiteral("tcp"));
    }

    void aStatementMayWaitSoLong()
    {
        qputenv("PGUSER", kPupil.toUtf8());
        school::ConnectOptions options;
        // 4321 is not a whole number of seconds, so the server reports it in milliseconds, as
        // "4321ms".
        options.statementTimeoutMs = 4321;
        QVERIFY(school::Connect(local(), QStringLiteral("pupil"), Role::Pupil, options).ok);
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("pupil"), false));
        QVERIFY(query.exec(QStringLiteral("SHOW statement_timeout")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("4321ms"));
        QCOMPARE(sessionUser(QStringLiteral("pupil")), kPupil);
        // QPSQL passed our connect options through to libpq.
        QVERIFY(query.exec(QStringLiteral("SHOW application_name")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("vonkraam"));
        forget(QStringLiteral("pupil"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("dbname");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("pguser");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("problem");
        const QString socket = server_.socketDir();
        const int port = server_.port();
        // A free port on which nothing listens, so connecting to it fails both over the socket and
        // over TCP.
        const int silent = pgserver::FreePort();
        const QString at = QStringLiteral("%1, poort %2, databank %3");
        const QString none = QString::fromUtf8("Geen verbinding met de schoolserver (%1).");
        QTest::newRow("nothing listens on the port")
            << socket << silent << "school" << "" << kPupil << Role::Pupil << none.arg(at.arg(socket).arg(silent).arg("school"));
        QTest::newRow("nothing listens at the address")
            << "127.0.0.1" << silent << "school" << "" << kPupil << Role::Pupil
            << none.arg(at.arg("127.0.0.1").arg(silent).arg("school"));
        QTest::newRow("a host name nobody knows")
            << "vonkraam-school.invalid" << port << "school" << "" << kPupil << Role::Pupil
            << none.arg(at.arg("vonkraam-school.invalid").arg(port).arg("school"));
        // With no host, port or dbname, the message names the service ("dienst bestaat_niet")
        // instead of an address.
        QTest::newRow("a service pg_service.conf does not have")
            << "" << 0 << "" << "bestaat_niet" << kPupil << Role::Pupil << none.arg("dienst bestaat_niet");
        QTest::newRow("a database that does not exist")
            << socket << port << "geen" << "" << kPupil << Role::Pupil << none.arg(at.arg(socket).arg(port).arg("geen"));
        // An unknown role gets the same message as an unreachable server, with only the detail
        // telling them apart.
        QTest::newRow("a role that does not exist")
            << socket << port << "school" << "" << "onbekend" << Role::Pupil << none.arg(at.arg(socket).arg(port).arg("school"));
        QTest::newRow("school.sql not loaded")
            << socket << port << "leeg" << "" << kPupil << Role::Pupil
            << QString::fromUtf8("De databank op de schoolserver (%1) is niet ingericht voor Vonkraam: de beheerder laadt "
                                 "er school.sql in.").arg(at.arg(socket).arg(port).arg("leeg"));
        QTest::newRow("a newer schema")
            << socket << port << "nieuwer" << "" << kPupil << Role::Pupil
            << QString::fromUtf8("De databank op de schoolserver (%1) hoort bij een nieuwere versie van Vonkraam: op deze "
                                 "computer is die nieuwere versie ook nodig.").arg(at.arg(socket).arg(port).arg("nieuwer"));
        QTest::newRow("someone who is no pupil")
            << socket << port << "school" << "" << kOutsider << Role::Pupil
            << QString::fromUtf8("Je bent op de schoolserver (%1) niet ingeschreven als leerling (gebruiker gast).")
                   .arg(at.arg(socket).arg(port).arg("school"));
        // The two-argument arg() fills %1 and %2 in a single pass.
        QTest::newRow("a teacher, as a pupil")
            << socket << port << "school" << "" << kTeacher << Role::Pupil
            << QString::fromUtf8("Je bent op de schoolserver (%1) niet ingeschreven als leerling (gebruiker %2).")
                   .arg(at.arg(socket).arg(port).arg("school"), kTeacher);
        QTest::newRow("a pupil, as a teacher")
            << socket << port << "school" << "" << kPupil << Role::Teacher
            << QString::fromUtf8("Je bent op de schoolserver (%1) niet ingeschreven als leraar (gebruiker %2).")
                   .arg(at.arg(socket).arg(port).arg("school"), kPupil);
    }
    void failures()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, dbname);
        QFETCH(QString, service);
        QFETCH(QString, pguser);
        QFETCH(Role, role);
        QFETCH(QString, problem);
        qputenv("PGUSER", pguser.toUtf8());
        // Set for every row, so the service row finds the file, which has no [bestaat_niet]
        // section.
        qputenv("PGSERVICEFILE", scratch_.filePath(QStringLiteral("pg_service.conf")).toUtf8());
        // A fresh ServerSettings, so only the row's fields reach Connect.
        ServerSettings settings;
        settings.host = host;
        settings.port = port;
        settings.dbname = dbname;
        settings.service = service;
        const school::Connected connected = school::Connect(settings, QStringLiteral("wrong"), role);
        QVERIFY(!connected.ok);
        QCOMPARE(connected.problem, problem);
        // Every failure still carries a non-empty detail beside the short message, and it leaves
        // no open connection behind.
        QVERIFY(!connected.detail.isEmpty());
        QVERIFY(!QSqlDatabase::database(QStringLiteral("wrong"), false).isOpen());
        forget(QStringLiteral("wrong"));
    }

    // The counterpart of "a pupil, as a teacher": a member of vonkraam_teachers passes the teacher
    // check.
    void aTeacherAsATeacher()
    {
        qputenv("PGUSER", kTeacher.toUtf8());
        const school::Connected connected = school::Connect(local(), QStringLiteral("teacher"), Role::Teacher);
        QVERIFY2(connected.ok, qPrintable(connected.problem));
        QCOMPARE(sessionUser(QStringLiteral("teacher")), kTeacher);
        forget(QStringLiteral("teacher"));
    }
};

// Creates a QCoreApplication, whose libraryPaths withoutTheDriver changes, and runs the slots
// without a GUI.
QTEST_GUILESS_MAIN(ConnectTest)
#include "tst_connect.moc"
