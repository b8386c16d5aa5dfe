// The teacher's class overview from the school's server, read as the
// teacher's own role, on fixture answers: compared whole. (That it counts
// as the overview from the pupils' files does is shown with the table
// tool's overview from both.)
#include "school/overview.h"
#include "support/schoolserver.h"

#include <QtTest>

using school::ClassOverview;
using school::DrillSummary;
using school::WrongQuestion;

namespace {

const QString kAn = QStringLiteral("an.peeters");     // followed by juf
const QString kBert = QStringLiteral("bert.claes");   // followed by juf
const QString kCas = QStringLiteral("cas.dewit");     // followed by meester

QString Session(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0'));
}

// One answer: pupil, session, drill, topic, table, question, right, first.
QString Answer(const QString& pupil, int session, const QString& drill, int topic, const QString& table,
               const QString& question, bool correct, bool first)
{
    return QStringLiteral("('%1', gen_random_uuid(), '%2', now(), '%3', %4, '%5', '%6', %7, %8)")
        .arg(pupil, Session(session), drill)
        .arg(topic)
        .arg(table, question, correct ? QStringLiteral("true") : QStringLiteral("false"),
             first ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray Show(const ClassOverview& overview)
{
    QByteArray text;
    for (const DrillSummary& d : overview.drills)
        text += QStringLiteral("%1 %2/%3: %4 %5 %6\n").arg(d.pupil, d.drill).arg(d.topic).arg(d.sessions).arg(d.questions).arg(d.rightFirst).toUtf8();
    for (const WrongQuestion& w : overview.wrong)
        text += QStringLiteral("%1/%2 %3 %4: %5 by %6\n").arg(w.drill).arg(w.topic).arg(w.questionTable, w.question).arg(w.wrong).arg(w.pupils).toUtf8();
    return text;
}

}  // namespace

class OverviewTest : public QObject {
    Q_OBJECT

    pgserver::Server server_;

    school::ServerSettings settings() const { return schoolserver::Settings(server_); }

    school::OverviewResult overviewAs(const QString& role)
    {
        qputenv("PGUSER", role.toUtf8());
        return school::ClassOverviewFromServer(settings());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(schoolserver::Start(server_), qPrintable(server_.why()));
        const QString atoom = QStringLiteral("ATOOM");
        const QStringList answers = {
            // An: two sessions of atoompt1, one of benaform; K wrong at first
            // and right at the second try, which does not count.
            Answer(kAn, 1, "atoompt1", 1, atoom, "Na", true, true),
            Answer(kAn, 1, "atoompt1", 1, atoom, "K", false, true),
            Answer(kAn, 1, "atoompt1", 1, atoom, "K", true, false),
            Answer(kAn, 1, "atoompt1", 1, atoom, "Ca", false, true),
            Answer(kAn, 2, "atoompt1", 1, atoom, "K", false, true),
            Answer(kAn, 2, "atoompt1", 1, atoom, "Fe", true, true),
            Answer(kAn, 3, "benaform", 8, "FORMULES", "H2O", true, true),
            // Bert: the same drill with another topic is another drill.
            Answer(kBert, 4, "atoompt1", 1, atoom, "K", false, true),
            Answer(kBert, 4, "atoompt1", 1, atoom, "Ca", true, true),
            Answer(kBert, 5, "benaform", 9, "FORMULES", "NaCl", true, true),
            Answer(kBert, 6, "benaform", 8, "FORMULES", "H2O", false, false),
            // Cas, whom juf does not follow.
            Answer(kCas, 7, "atoompt1", 1, atoom, "K", false, true),
            Answer(kCas, 7, "atoompt1", 1, atoom, "Na", false, true),
        };
        const pgserver::Output made = server_.Psql(
            QStringLiteral("school"),
            {QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kAn),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kBert),
             QStringLiteral("CREATE ROLE \"%1\" LOGIN IN ROLE vonkraam_pupils").arg(kCas),
             QStringLiteral("CREATE ROLE juf LOGIN IN ROLE vonkraam_teachers"),
             QStringLiteral("CREATE ROLE meester LOGIN IN ROLE vonkraam_teachers"),
             QStringLiteral("CREATE ROLE nieuw LOGIN IN ROLE vonkraam_teachers"),
             QStringLiteral("INSERT INTO vonkraam.teacher_pupils VALUES ('juf', '%1'), ('juf', '%2'), ('meester', '%3')")
                 .arg(kAn, kBert, kCas),
             QStringLiteral("INSERT INTO vonkraam.answers (pupil, id, session, answered_at, drill, topic, "
                            "question_table, question, correct, first_answer) VALUES ")
                 + answers.join(QStringLiteral(", ")),
             // Bert gets 22 questions of one session wrong, once each: more
             // than the overview lists.
             QStringLiteral("INSERT INTO vonkraam.answers (pupil, id, session, answered_at, drill, topic, "
                            "question_table, question, correct, first_answer) SELECT '%1', gen_random_uuid(), "
                            "'%2', now(), 'benaform', 9, 'FORMULES', 'Q' || lpad(n::text, 2, '0'), false, true "
                            "FROM generate_series(1, 22) n")
                 .arg(kBert, Session(5))});
        QVERIFY2(made.status == 0, qPrintable(made.err));
    }

    void theOverviewOfATeachersOwnPupils()
    {
        const school::OverviewResult result = overviewAs(QStringLiteral("juf"));
        QVERIFY2(result.ok, qPrintable(result.problem + QStringLiteral(" / ") + result.detail));
        ClassOverview expected;
        expected.drills = {
            {kAn, "atoompt1", 1, 2, 5, 2},
            {kAn, "benaform", 8, 1, 1, 1},
            {kBert, "atoompt1", 1, 1, 2, 1},
            {kBert, "benaform", 9, 1, 23, 1},
        };
        // Every wrong answer counts, a second try's too; the same question in
        // another drill is another line. K is wrong most often; then, as often
        // wrong, the ones wrong last: Bert's 22 questions came after the
        // others.
        expected.wrong = {{"atoompt1", 1, "ATOOM", "K", 3, 2, {}}};
        for (int n = 1; n <= 19; ++n)
            expected.wrong.append({"benaform", 9, "FORMULES", QStringLiteral("Q%1").arg(n, 2, 10, QLatin1Char('0')), 1, 1, {}});
        QCOMPARE(result.overview.wrong.size(), school::kMostWrong);
        QCOMPARE(Show(result.overview), Show(expected));
        QVERIFY(result.overview.wrong.first().last.isValid());
    }

    void anotherTeacherSeesHisOwn()
    {
        const school::OverviewResult result = overviewAs(QStringLiteral("meester"));
        QVERIFY(result.ok);
        ClassOverview expected;
        expected.drills = {{kCas, "atoompt1", 1, 1, 2, 0}};
        // As often wrong, and at the same time: by the question.
        expected.wrong = {{"atoompt1", 1, "ATOOM", "K", 1, 1, {}}, {"atoompt1", 1, "ATOOM", "Na", 1, 1, {}}};
        QCOMPARE(Show(result.overview), Show(expected));
    }

    void aTeacherWithoutPupilsSeesNothing()
    {
        const school::OverviewResult result = overviewAs(QStringLiteral("nieuw"));
        QVERIFY(result.ok);
        QVERIFY(result.overview.drills.isEmpty());
        QVERIFY(result.overview.wrong.isEmpty());
    }

    void aPupilGetsNoOverview()
    {
        const school::OverviewResult result = overviewAs(kAn);
        QVERIFY(!result.ok);
        QCOMPARE(result.problem,
                 QString::fromUtf8("Je bent op de schoolserver (%1) niet ingeschreven als leraar (gebruiker %2).")
                     .arg(school::Describe(settings()), kAn));
        QVERIFY(result.overview.drills.isEmpty());
    }

    void aServerThatIsAway()
    {
        school::ServerSettings away = settings();
        away.port = pgserver::FreePort();
        qputenv("PGUSER", "juf");
        const school::OverviewResult result = school::ClassOverviewFromServer(away);
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, QString::fromUtf8("Geen verbinding met de schoolserver (%1).").arg(school::Describe(away)));
        QVERIFY(!result.detail.isEmpty());
    }
};

QTEST_GUILESS_MAIN(OverviewTest)
#include "tst_overview.moc"
