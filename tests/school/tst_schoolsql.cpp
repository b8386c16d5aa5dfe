// school.sql on a real server: loading it again changes nothing, a newer
// schema is refused untouched, and row-level security keeps each pupil's
// answers to himself and his own teachers; nobody changes or removes rows.
#include "school/connection.h"
#include "support/schoolserver.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// kPupilA and kPupilB each add two answers in initTestCase; the tests compare what a role sees
// against "role|id" strings built from these names.
const QString kPupilA = QStringLiteral("an.peeters");
const QString kPupilB = QStringLiteral("bert.claes");
const QString kTeacherA = QStringLiteral("jan.vermeulen");  // follows An
const QString kTeacherB = QStringLiteral("els.maes");       // follows Bert
const QString kOutsider = QStringLiteral("gast");           // may log in, nothing more

// kPupilA inserts the two A ids and kPupilB the two B ids in initTestCase; later tests reuse kIdB1
// and kIdB2 from kPupilA's side, so these exact strings carry meaning across tests.
const QString kIdA1 = QStringLiteral("0b0e0a01-0000-4000-8000-000000000001");
const QString kIdA2 = QStringLiteral("0b0e0a01-0000-4000-8000-000000000002");
const QString kIdB1 = QStringLiteral("0b0e0b01-0000-4000-8000-000000000001");
const QString kIdB2 = QStringLiteral("0b0e0b01-0000-4000-8000-000000000002");
// Every answer the tests insert shares this session; only pupil and id tell the rows apart.
const QString kSession = QStringLiteral("5e550000-0000-4000-8000-000000000001");

QString Insert(const QString& id, const QString& onConflict = QString())
{
    // No pupil column is given, yet the rows show up under the connecting role (an insert by
    // kPupilA appears as "kPupilA|id"), so the server fills it in. onConflict is appended as it
    // stands and is empty by default.
    return QStringLiteral("INSERT INTO vonkraam.answers (id, session, answered_at, drill, topic, question_table, "
                          "question, correct, first_answer) VALUES ('%1', '%2', '2024-03-01 10:00:00+01', "
                          "'atoompt1', 1, 'ATOOM', 'Na', true, true) %3")
        .arg(id, kSession, onConflict);
}

// The schema as pg_dump writes it, without the key it makes up anew each
// time to fence in the dump.
QByteArray Dump(const QString& binDir, const QStringList& arguments)
{
    // Fails empty if pg_dump takes over 60 s; loadingAgainChangesNothing checks the first dump for
    // a known policy, so an empty one cannot pass as equal.
    QProcess dump;
    dump.start(binDir + QStringLiteral("/pg_dump"), arguments);
    if (!dump.waitForFinished(60000))
        return {};
    QByteArray schema;
    // Each piece gets a newline back, the last one too, so the output ends with an extra one; both
    // dumps are treated alike, so the comparison is unaffected.
    for (const QByteArray& line : dump.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("\\restrict ") && !line.startsWith("\\unrestrict "))
            schema += line + '\n';
    }
    return schema;
}

}  // namespace

class SchoolSqlTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;
    // Read once at construction; empty if the variable is unset. It is the script both reload
    // tests hand to the server helper.
    QString script_ = qEnvironmentVariable("VONKRAAM_SCHOOL_SQL");

    // Looks up the connection named after the role without reopening it; initTestCase makes one
    // per role, and cleanupTestCase closes and removes them by the same names.
    QSqlDatabase as(const QString& role) { return QSqlDatabase::database(role, false); }

    // Runs 'sql' as 'role': the rows affected, or -1 with the error in 'error'.
    int exec(const QString& role, const QString& sql, QString* error = nullptr)
    {
        // A statement that changes no rows, such as SET ROLE, is expected to give 0 here; callers
        // tell failure apart only by -1.
        QSqlQuery query(as(role));
        if (!query.exec(sql)) {
            if (error)
                *error = query.lastError().databaseText();
            return -1;
        }
        return query.numRowsAffected();
    }

    // The rows 'sql' gives 'role', each as its fields joined by "|", sorted;
    // null when the query fails.
    std::optional<QStringList> rows(const QString& role, const QString& sql)
    {
        QSqlQuery query(as(role));
        if (!query.exec(sql))
            return std::nullopt;
        return pgserver::Rows(query);
    }

    QStringList visible(const QString& role)
    {
        // A failed query becomes the single entry "query failed", so it cannot be mistaken for a
        // role that simply sees no rows.
        return rows(role, QStringLiteral("SELECT pupil, id FROM vonkraam.answers")).value_or(QStringList{"query failed"});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        // As the administrator's section of the README says.
        const pgserver::Output made = server_.Psql(
            QStringLiteral("school"),
            {QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kPupilA),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kPupilB),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_teachers").arg(kTeacherA),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_teachers").arg(kTeacherB),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN").arg(kOutsider),
             QStringLiteral("INSERT INTO vonkraam.teacher_pupils (teacher, pupil) VALUES ('%1', '%2'), ('%3', '%4')")
                 .arg(kTeacherA, kPupilA, kTeacherB, kPupilB)});
        // A failed role setup or pairing stops the whole test case, since every later test relies
        // on these roles.
        QVERIFY2(made.status == 0, qPrintable(made.err));
        // One connection per role, so row-level security sees each role as the user; the outsider
        // is included to show it can still log in.
        for (const QString& role : {kPupilA, kPupilB, kTeacherA, kTeacherB, kOutsider}) {
            const QSqlDatabase db = server_.Connect(role, role, QStringLiteral("school"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        }
        // Four starting rows, two per pupil, inserted by the pupils themselves;
        // loadingAgainChangesNothing counts on kPupilA having exactly two.
        QCOMPARE(exec(kPupilA, Insert(kIdA1)), 1);
        QCOMPARE(exec(kPupilA, Insert(kIdA2)), 1);
        QCOMPARE(exec(kPupilB, Insert(kIdB1)), 1);
        QCOMPARE(exec(kPupilB, Insert(kIdB2)), 1);
    }

    void cleanupTestCase()
    {
        for (const QString& role : {kPupilA, kPupilB, kTeacherA, kTeacherB, kOutsider}) {
            as(role).close();
            QSqlDatabase::removeDatabase(role);
        }
    }

    void theSchemaHasTheProgramsVersion()
    {
        // Read as a pupil, so pupils must be able to read the version; whatIsRefused checks that
        // they cannot change it.
        QCOMPARE(rows(kPupilA, QStringLiteral("SELECT version FROM vonkraam.schema_version")),
                 QStringList{QString::number(school::kSchemaVersion)});
    }

    void loadingAgainChangesNothing()
    {
        // -s dumps the schema only, so the comparison ignores the answers, which are checked
        // separately.
        const QStringList dump = {"-s", "-h", server_.socketDir(), "-p", QString::number(server_.port()), "-U",
                                  server_.superuser(), "school"};
        const QByteArray schema = Dump(server_.binDir(), dump);
        QVERIFY(schema.contains("CREATE POLICY pupil_adds_own"));

        // The script runs again on the loaded database: it must succeed and write nothing at all
        // to the error stream.
        const pgserver::Output again = server_.Psql(QStringLiteral("school"), {}, script_);
        QVERIFY2(again.status == 0, qPrintable(again.err));
        QVERIFY2(again.err.isEmpty(), qPrintable(again.err));

        QCOMPARE(Dump(server_.binDir(), dump), schema);
        QCOMPARE(visible(kPupilA).size(), 2);
        QCOMPARE(rows(kPupilA, QStringLiteral("SELECT version FROM vonkraam.schema_version")), QStringList{"1"});
    }

    void aNewerSchemaIsRefusedWithNothingChanged()
    {
        // A separate database, so the refused load cannot disturb the "school" database the other
        // tests use.
        QVERIFY2(server_.CreateSchoolDatabase(QStringLiteral("nieuwer"), script_), qPrintable(server_.why()));
        // As a later version might leave it: another version, an index less.
        QCOMPARE(server_.Psql(QStringLiteral("nieuwer"), {QStringLiteral("UPDATE vonkraam.schema_version SET version = 2"),
                                                          QStringLiteral("DROP INDEX vonkraam.answers_wrong")})
                     .status,
                 0);
        const pgserver::Output load = server_.Psql(QStringLiteral("nieuwer"), {}, script_);
        QVERIFY(load.status != 0);
        QVERIFY2(load.err.contains(QString::fromUtf8("Deze databank hoort bij een nieuwere versie van Vonkraam (schema 2)")),
                 qPrintable(load.err));
        // Tuples-only output leaves just the value; "2/0" means the version is still 2 and the
        // index was not recreated.
        const pgserver::Output state = server_.Psql(
            QStringLiteral("nieuwer"),
            {QStringLiteral("\\pset tuples_only on"),
             QStringLiteral("SELECT version || '/' || (SELECT count(*) FROM pg_indexes WHERE indexname = "
                            "'answers_wrong') FROM vonkraam.schema_version")});
        QCOMPARE(state.status, 0);
        QCOMPARE(state.out.trimmed(), QStringLiteral("2/0"));
    }

    void aPupilSeesOnlyHisOwnAnswers()
    {
        // Qt runs the slots in the order they are declared, so this runs before
        // anotherPupilsIdTellsNothing and theGroupRoleIsStillThePupil add rows for kPupilA.
        QCOMPARE(visible(kPupilA), QStringList({kPupilA + "|" + kIdA1, kPupilA + "|" + kIdA2}));
        QCOMPARE(visible(kPupilB), QStringList({kPupilB + "|" + kIdB1, kPupilB + "|" + kIdB2}));
        // Another pupil's rows are hidden, not refused: the query succeeds and returns nothing.
        QCOMPARE(rows(kPupilA, QStringLiteral("SELECT id FROM vonkraam.answers WHERE pupil = '%1'").arg(kPupilB)),
                 QStringList());
    }

    void aTeacherSeesOnlyHisOwnPupilsAnswers()
    {
        // Compared through the pupil's own view, so a teacher sees exactly his pupil's rows, no
        // more and no fewer.
        QCOMPARE(visible(kTeacherA), visible(kPupilA));
        QCOMPARE(visible(kTeacherB), visible(kPupilB));
        // The pairings are filtered too: kTeacherA does not see kTeacherB's pairing.
        QCOMPARE(rows(kTeacherA, QStringLiteral("SELECT teacher, pupil FROM vonkraam.teacher_pupils")),
                 QStringList{kTeacherA + "|" + kPupilA});
    }

    void aResendChangesNothing()
    {
        const QString onConflict = QStringLiteral("ON CONFLICT (pupil, id) DO NOTHING");
        // Same pupil, same id: 0 rows and no error, and kPupilA still has two rows.
        QCOMPARE(exec(kPupilA, Insert(kIdA1, onConflict)), 0);
        QCOMPARE(visible(kPupilA).size(), 2);
    }

    // An id of someone else's does not collide with a pupil's own: the
    // insert goes exactly as with an id nobody has, so a pupil cannot find
    // out which ids exist, and the other pupil's answer stays as it was.
    void anotherPupilsIdTellsNothing()
    {
        const QString onConflict = QStringLiteral("ON CONFLICT (pupil, id) DO NOTHING");
        const QString fresh = QStringLiteral("0b0e0a01-0000-4000-8000-0000000000ff");
        QCOMPARE(exec(kPupilA, Insert(fresh, onConflict)), 1);
        // kIdB1 already exists for kPupilB, but the conflict key is (pupil, id), so kPupilA gets
        // his own row with it and 1 row is affected, just as with the fresh id.
        QCOMPARE(exec(kPupilA, Insert(kIdB1, onConflict)), 1);
        QCOMPARE(visible(kPupilA), QStringList({kPupilA + "|" + kIdA1, kPupilA + "|" + kIdA2,
                                                kPupilA + "|" + fresh, kPupilA + "|" + kIdB1}));
        QCOMPARE(visible(kPupilB), QStringList({kPupilB + "|" + kIdB1, kPupilB + "|" + kIdB2}));
        // Even without ON CONFLICT, no unique violation reveals that kIdB2 exists; kPupilA now has
        // five rows.
        QCOMPARE(exec(kPupilA, Insert(kIdB2)), 1);
    }

    void whatIsRefused_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        // The values after id; columns leaves out pupil, so unless a row names one, the pupil is
        // left to the server.
        const QString answer = QStringLiteral("'%1', '2024-03-01 10:00:00+01', 'atoompt1', 1, 'ATOOM', 'Na', true, true")
                                   .arg(kSession);
        const QString columns = QStringLiteral(
            "id, session, answered_at, drill, topic, question_table, question, correct, first_answer");
        QTest::newRow("a pupil inserts in another's name")
            << kPupilA
            << QStringLiteral("INSERT INTO vonkraam.answers (pupil, %1) VALUES ('%2', gen_random_uuid(), %3)")
                   .arg(columns, kPupilB, answer);
        // Naming the pupil at all is expected to be refused, even when it is the caller's own
        // name.
        QTest::newRow("a pupil inserts in his own name, given")
            << kPupilA
            << QStringLiteral("INSERT INTO vonkraam.answers (pupil, %1) VALUES ('%2', gen_random_uuid(), %3)")
                   .arg(columns, kPupilA, answer);
        // whatIsRefused runs each line separately; SET ROLE must succeed, and only the insert
        // after it must fail.
        QTest::newRow("a pupil, as the group role, in another's name")
            << kPupilA
            << QStringLiteral("SET ROLE vonkraam_pupils\nINSERT INTO vonkraam.answers (pupil, %1) VALUES ('%2', "
                              "gen_random_uuid(), %3)")
                   .arg(columns, kPupilB, answer);
        QTest::newRow("a pupil updates his own") << kPupilA << QStringLiteral("UPDATE vonkraam.answers SET correct = false WHERE pupil = session_user");
        QTest::newRow("a pupil updates another's") << kPupilA << QStringLiteral("UPDATE vonkraam.answers SET correct = false WHERE pupil = '%1'").arg(kPupilB);
        QTest::newRow("a pupil updates all") << kPupilA << QStringLiteral("UPDATE vonkraam.answers SET pupil = 'x'");
        QTest::newRow("a pupil deletes his own") << kPupilA << QStringLiteral("DELETE FROM vonkraam.answers WHERE id = '%1'").arg(kIdA1);
        QTest::newRow("a pupil deletes another's") << kPupilA << QStringLiteral("DELETE FROM vonkraam.answers WHERE pupil = '%1'").arg(kPupilB);
        QTest::newRow("a pupil empties the table") << kPupilA << QStringLiteral("TRUNCATE vonkraam.answers");
        // An existing id with DO UPDATE must be refused rather than quietly turned into an update.
        QTest::newRow("an update that would hide in a resend")
            << kPupilA
            << QStringLiteral("INSERT INTO vonkraam.answers (%1) VALUES ('%2', %3) ON CONFLICT (pupil, id) DO UPDATE SET correct = false")
                   .arg(columns, kIdA1, answer);
        QTest::newRow("a pupil makes himself someone's pupil")
            << kPupilA << QStringLiteral("INSERT INTO vonkraam.teacher_pupils VALUES ('%1', '%2')").arg(kTeacherB, kPupilA);
        QTest::newRow("a pupil reads who teaches whom") << kPupilA << QStringLiteral("SELECT * FROM vonkraam.teacher_pupils");
        QTest::newRow("a pupil changes the version") << kPupilA << QStringLiteral("UPDATE vonkraam.schema_version SET version = 9");
        QTest::newRow("a teacher inserts") << kTeacherA
                                           << QStringLiteral("INSERT INTO vonkraam.answers (%1) VALUES (gen_random_uuid(), %2)").arg(columns, answer);
        QTest::newRow("a teacher updates his pupil's") << kTeacherA << QStringLiteral("UPDATE vonkraam.answers SET correct = false");
        QTest::newRow("a teacher deletes his pupil's") << kTeacherA << QStringLiteral("DELETE FROM vonkraam.answers");
        QTest::newRow("a teacher takes another's pupil")
            << kTeacherA << QStringLiteral("INSERT INTO vonkraam.teacher_pupils VALUES ('%1', '%2')").arg(kTeacherA, kPupilB);
        QTest::newRow("a teacher gives up his pupil") << kTeacherA << QStringLiteral("DELETE FROM vonkraam.teacher_pupils");
        // The outsider can log in but can neither read nor insert.
        QTest::newRow("someone else reads") << kOutsider << QStringLiteral("SELECT * FROM vonkraam.answers");
        QTest::newRow("someone else inserts")
            << kOutsider << QStringLiteral("INSERT INTO vonkraam.answers (%1) VALUES (gen_random_uuid(), %2)").arg(columns, answer);
    }
    void whatIsRefused()
    {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        // Together the two teachers see every pupil's rows, so this snapshot covers the whole
        // table.
        const QStringList before = visible(kTeacherA) + visible(kTeacherB);
        // One statement a line: the driver reads the result of one only.
        QStringList statements = sql.split(QLatin1Char('\n'));
        // With a one-line statement, nothing is left to run before it.
        const QString last = statements.takeLast();
        for (const QString& statement : statements)
            QCOMPARE(exec(role, statement), 0);
        QString error;
        const int affected = exec(role, last, &error);
        // Runs before any check can return, so a failed case never leaves kPupilA's connection in
        // the group role for the next row.
        exec(role, QStringLiteral("RESET ROLE"));
        QVERIFY2(affected == -1, qPrintable(QStringLiteral("%1 rows").arg(affected)));
        QVERIFY2(error.contains(QStringLiteral("permission denied")) || error.contains(QStringLiteral("row-level security")),
                 qPrintable(error));
        // Nothing changed in any pupil's rows, and the pairings are still exactly as set up.
        QCOMPARE(visible(kTeacherA) + visible(kTeacherB), before);
        QCOMPARE(rows(kTeacherA, QStringLiteral("SELECT teacher, pupil FROM vonkraam.teacher_pupils")),
                 QStringList{kTeacherA + "|" + kPupilA});
    }

    // SET ROLE to the group does not make a pupil someone else: his rows
    // stay his.
    void theGroupRoleIsStillThePupil()
    {
        // An id no other test uses, so the lookup below finds only this row.
        const QString id = QStringLiteral("0b0e0a01-0000-4000-8000-0000000000aa");
        QCOMPARE(exec(kPupilA, QStringLiteral("SET ROLE vonkraam_pupils")), 0);
        QCOMPARE(exec(kPupilA, Insert(id)), 1);
        const auto mine = rows(kPupilA, QStringLiteral("SELECT pupil FROM vonkraam.answers WHERE id = '%1'").arg(id));
        // Reset before comparing, so a failing compare does not leave the connection in the group
        // role for later tests.
        exec(kPupilA, QStringLiteral("RESET ROLE"));
        // The row belongs to kPupilA, not to the group role he switched to.
        QCOMPARE(mine, QStringList{kPupilA});
    }
};

// No GUI is needed, only a core application and its event loop.
QTEST_GUILESS_MAIN(SchoolSqlTest)
#include "tst_schoolsql.moc"
