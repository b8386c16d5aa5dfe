// school.conf: what it may name, how a wrong one is reported, and which file
// counts when there are two.
#include "school/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using school::Configuration;

namespace {

// The path every ParseConfiguration call here is given. Valid rows expect it back in server.file,
// and invalid rows see it inside the problem text through Wrong.
const QString kFile = QStringLiteral("/etc/vonkraam/school.conf");

// Builds the full expected problem: a fixed sentence naming kFile, a colon, then the row's own
// reason. Each row of invalid_data therefore spells out only the tail.
QString Wrong(const QString& rest)
{
    return QString::fromUtf8("De instellingen van de schoolserver in /etc/vonkraam/school.conf kloppen niet: ") + rest;
}

// Makes the parent folders first, so that a path such as user/school.conf under a fresh
// QTemporaryDir can be written. The result is true only if the file opened and every byte was
// written, so a short write fails the QVERIFY around the call.
bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a file's raw bytes and the four server fields expected after parsing. A field
    // the file leaves out is expected empty, and the port is expected as 0 when no port line is
    // present.
    void valid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("dbname");
        QTest::addColumn<QString>("service");
        QTest::newRow("host, port, database")
            << QByteArray("# de schoolserver\n\nhost = school.example.be\nport = 5433\ndbname = vonkraam\n")
            << "school.example.be" << 5433 << "vonkraam" << "";
        QTest::newRow("a service alone") << QByteArray("service = vonkraam_school\n") << "" << 0 << "" << "vonkraam_school";
        // No blanks around '=' and no final newline, yet dbname is still read. A dbname may stand
        // beside a service.
        QTest::newRow("a service with its database overridden")
            << QByteArray("service=school-1.b\ndbname=oefenen") << "" << 0 << "oefenen" << "school-1.b";
        QTest::newRow("a socket folder, no port") << QByteArray("host = /var/run/postgresql\ndbname = vonkraam\n")
                                                  << "/var/run/postgresql" << 0 << "vonkraam" << "";
        // The file starts with a UTF-8 byte order mark and ends its lines in CRLF, and its keys
        // are written in capitals. None of this changes the parsed values.
        QTest::newRow("saved on Windows: byte order mark, CRLF, capitals")
            << QByteArray("\xEF\xBB\xBFHost = 10.0.0.5\r\nDBNAME = vonkraam\r\n") << "10.0.0.5" << 0 << "vonkraam" << "";
        QTest::newRow("quoted values, blanks around them")
            << QByteArray("  host =  \"school.example.be\"  \n\tdbname = 'school db'\n") << "school.example.be" << 0
            << "school db" << "";
        // A comma list of hosts is not split; it is kept whole as the one host string.
        QTest::newRow("several hosts, as libpq takes them")
            << QByteArray("host = a.example.be,b.example.be\ndbname = v\n") << "a.example.be,b.example.be" << 0 << "v"
            << "";
    }
    // QVERIFY2 prints the parser's problem when a row is not Valid, so a failure shows the reason.
    // A valid result must also carry an empty problem.
    void valid()
    {
        QFETCH(QByteArray, text);
        const Configuration config = school::ParseConfiguration(text, kFile);
        QVERIFY2(config.status == Configuration::Status::Valid, qPrintable(config.problem));
        QVERIFY(config.problem.isEmpty());
        QTEST(config.server.host, "host");
        QTEST(config.server.port, "port");
        QTEST(config.server.dbname, "dbname");
        QTEST(config.server.service, "service");
        QCOMPARE(config.server.file, kFile);
    }

    // Each row pairs a file's bytes with the exact problem text. Line numbers count from 1, and
    // the key is quoted in lowercase even when the file writes PassFile.
    void invalid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        // Shared ending for the three credential rows: a user name, a password or a password file
        // gets the same explanation after the quoted key.
        const QString credentials = QString::fromUtf8(
            ": een gebruikersnaam of wachtwoord hoort niet in dit bestand. Elke leerling meldt zich aan als zichzelf "
            "(~/.pgpass, Kerberos of pg_service.conf).");
        QTest::newRow("a user") << QByteArray("host = s\ndbname = v\nuser = an\n")
                                << Wrong("regel 3 noemt \"user\"" + credentials);
        QTest::newRow("a password") << QByteArray("password = geheim\n")
                                    << Wrong("regel 1 noemt \"password\"" + credentials);
        QTest::newRow("a password file") << QByteArray("host = s\nPassFile = /x\n")
                                         << Wrong("regel 2 noemt \"passfile\"" + credentials);
        // Only host, port, dbname and service are accepted, so "database" is refused even though
        // other tools take it.
        QTest::newRow("a word of psql's but not libpq's")
            << QByteArray("host = s\ndatabase = v\n")
            << Wrong("regel 2 noemt \"database\", en dat kent Vonkraam niet (wel: host, port, dbname, service).");
        // The port must be a whole number from 1 to 65535. "vijf", 0 and 65536 are each refused,
        // with the value quoted as it was written.
        QTest::newRow("a port that is no number")
            << QByteArray("host = s\nport = vijf\ndbname = v\n")
            << Wrong("regel 2 geeft als poort \"vijf\", en dat is geen getal van 1 tot 65535.");
        QTest::newRow("port 0") << QByteArray("port = 0\n")
                                << Wrong("regel 1 geeft als poort \"0\", en dat is geen getal van 1 tot 65535.");
        QTest::newRow("a port too high") << QByteArray("port = 65536\n")
                                         << Wrong("regel 1 geeft als poort \"65536\", en dat is geen getal van 1 tot 65535.");
        // A repeated key is reported at its second line, not its first.
        QTest::newRow("twice the host") << QByteArray("host = a\nhost = b\n")
                                        << Wrong("regel 2 noemt \"host\" een tweede keer.");
        QTest::newRow("no equals sign") << QByteArray("host = s\nschool.example.be\n")
                                        << Wrong("regel 2 is geen \"naam = waarde\".");
        QTest::newRow("no name") << QByteArray("= s\n") << Wrong("regel 1 is geen \"naam = waarde\".");
        QTest::newRow("no value") << QByteArray("host =\n") << Wrong("regel 1 geeft \"host\" geen waarde.");
        // A service name may hold only letters, digits, underscore, dot and hyphen, so the
        // semicolon and '=' here make it invalid.
        QTest::newRow("a service name that would add to libpq's connection string")
            << QByteArray("service = x;host=elders\n")
            << Wrong("regel 1 geeft als dienst \"x;host=elders\": een dienstnaam bestaat uit letters, cijfers, _ . en -.");
        QTest::newRow("a control character") << QByteArray("host = a\x01b\n") << Wrong("regel 1 bevat een stuurteken.");
        // A lone 0xE9 byte is not valid UTF-8. The problem is reported for the whole file, with no
        // line number.
        QTest::newRow("not UTF-8") << QByteArray("host = caf\xE9\n") << Wrong("het bestand is geen UTF-8-tekst.");
        // Once every line parses, a file still needs a host or a service. A file with neither, as
        // in the comments-only row, gets this message rather than the one about dbname.
        QTest::newRow("a database but no server") << QByteArray("dbname = v\nport = 5432\n")
                                                  << Wrong("er staat geen server (host) of dienst (service) in.");
        QTest::newRow("only comments") << QByteArray("# host = s\n\n") << Wrong("er staat geen server (host) of dienst (service) in.");
        // A host needs a dbname, while a service alone is valid without one.
        QTest::newRow("a server but no database") << QByteArray("host = s\n") << Wrong("er staat geen databank (dbname) in.");
    }
    // Only status and problem are compared; the server fields of an invalid result are not looked
    // at.
    void invalid()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        const Configuration config = school::ParseConfiguration(text, kFile);
        QCOMPARE(config.status, Configuration::Status::Invalid);
        QCOMPARE(config.problem, problem);
    }

    // The user's file comes first, under XDG_CONFIG_HOME/vonkraam, and the machine's kFile comes
    // second. The environment stays changed for the rest of this test process.
    void theFilesAreTheUsersThenTheMachines()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("instellingen")).toUtf8());
        QCOMPARE(school::ConfigurationFiles(),
                 QStringList({home.filePath(QStringLiteral("instellingen/vonkraam/school.conf")), kFile}));
        // Without XDG_CONFIG_HOME, the folder it stands for.
        qunsetenv("XDG_CONFIG_HOME");
        // With XDG_CONFIG_HOME unset, the user's file falls back to HOME/.config. Only the first
        // entry is checked here.
        qputenv("HOME", home.path().toUtf8());
        QCOMPARE(school::ConfigurationFiles().value(0), home.filePath(QStringLiteral(".config/vonkraam/school.conf")));
    }

    // One list of two paths is walked through three states. With neither file present the result
    // is Absent. With only the machine file, its values are read. Once the user's file exists it
    // wins, even though it names just a service.
    void theFirstFileThatExistsCounts()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("user/school.conf"));
        const QString machine = dir.filePath(QStringLiteral("etc/school.conf"));
        const QStringList files = {user, machine};

        // Absent is a status of its own, apart from Invalid, and it carries an empty problem.
        QCOMPARE(school::ReadConfiguration(files).status, Configuration::Status::Absent);
        QVERIFY(school::ReadConfiguration(files).problem.isEmpty());

        QVERIFY(Write(machine, "host = machine.example.be\ndbname = v\n"));
        Configuration config = school::ReadConfiguration(files);
        QCOMPARE(config.status, Configuration::Status::Valid);
        QCOMPARE(config.server.host, QStringLiteral("machine.example.be"));
        QCOMPARE(config.server.file, machine);

        QVERIFY(Write(user, "service = eigen\n"));
        config = school::ReadConfiguration(files);
        QCOMPARE(config.status, Configuration::Status::Valid);
        QCOMPARE(config.server.service, QStringLiteral("eigen"));
        // The user's file replaces the machine's file whole; the machine's host is not merged into
        // it.
        QVERIFY(config.server.host.isEmpty());
        QCOMPARE(config.server.file, user);

        // A wrong file of the user's is reported, not passed over for the
        // machine's.
        QVERIFY(Write(user, "host = s\n"));
        // A host without a dbname makes the user's file Invalid, and the problem names the user's
        // path.
        config = school::ReadConfiguration(files);
        QCOMPARE(config.status, Configuration::Status::Invalid);
        QVERIFY(config.problem.contains(user));
    }

    // A folder stands at the file's path, so it exists but cannot be read. That gives a read
    // message that differs from Wrong's sentence.
    void aFileThatCannotBeRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("school.conf"));
        QVERIFY(QDir().mkpath(path));
        const Configuration config = school::ReadConfiguration({path});
        QCOMPARE(config.status, Configuration::Status::Invalid);
        QCOMPARE(config.problem,
                 QString::fromUtf8("De instellingen van de schoolserver in %1 kunnen niet gelezen worden.").arg(path));
    }

    // Two valid lines followed by 70000 comment bytes are still Invalid because of size alone,
    // even though every line would parse.
    void aFileTooLargeToBeOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("school.conf"));
        QVERIFY(Write(path, "host = s\ndbname = v\n" + QByteArray(70000, '#')));
        const Configuration config = school::ReadConfiguration({path});
        QCOMPARE(config.status, Configuration::Status::Invalid);
        QCOMPARE(config.problem,
                 QString::fromUtf8("De instellingen van de schoolserver in %1 kloppen niet: het bestand is te groot.").arg(path));
    }

    // Describe turns a parsed server into a short phrase: host, port and database for a host file,
    // or the service name for a service file.
    void theServerAsAPersonReadsIt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("described");
        QTest::newRow("host, port, database") << QByteArray("host = s.example.be\nport = 5433\ndbname = v\n")
                                              << "s.example.be, poort 5433, databank v";
        QTest::newRow("a service") << QByteArray("service = school\n") << "dienst school";
    }
    void theServerAsAPersonReadsIt()
    {
        QFETCH(QByteArray, text);
        // Only the server part is passed to Describe, and the expected text holds no file path.
        QTEST(school::Describe(school::ParseConfiguration(text, kFile).server), "described");
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
