// The school's server at scale: the answers of PUPILS pupils with ANSWERS
// answers each go through the sender into one server, each pupil as his own
// role and CONCURRENT pupils at a time; then the teacher's class overview on
// that data, for a class and for a teacher who follows every pupil, with the
// indexes of school.sql and without them.
//
//   bench_school [pupils] [answers] [concurrent]      (default 1000 200 16)
//
// The server runs with fsync and synchronous commits on, as a school's does.
// The floor of sending is the server writing the same rows into a table like
// the answers table, indexes included, in one statement of its own.
#include "school/overview.h"
#include "school/sender.h"
#include "support/memorysource.h"
#include "support/pgserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kClass = 25;           // pupils a class teacher follows
constexpr int kSessionLength = 20;   // answers in a drill session
constexpr int kQuestions = 60;       // questions a pupil meets, in turn
constexpr int kOverviewRuns = 15;

QString Pupil(int n)
{
    return QStringLiteral("leerling%1").arg(n, 4, 10, QLatin1Char('0'));
}

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "bench_school: %s\n", qPrintable(what));
    std::exit(1);
}

// The processor time of this process (the senders) so far.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of the server's processes that have ended (a
// connection's process ends with it), from the kernel's accounting of the
// server's main process.
double ServerCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command, which is in parentheses: cutime and
    // cstime are the 16th and 17th of the whole line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return fields.size() > 14 ? (fields[13].toDouble() + fields[14].toDouble()) / ticks : 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QSqlQuery Run(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        Fail(sql + QStringLiteral(": ") + query.lastError().text());
    return query;
}

// The median time of the class overview for the teacher of service
// 'teacher', in milliseconds, and the first line of its plan.
double OverviewTime(const QString& teacher, QString* plan)
{
    school::ServerSettings server;
    server.service = teacher;
    const QString name = QStringLiteral("overview-") + teacher;
    double median = 0;
    {
        const school::Connected connected = school::Connect(server, name, school::Role::Teacher);
        if (!connected.ok)
            Fail(connected.problem + QStringLiteral(" ") + connected.detail);
        QSqlDatabase db = QSqlDatabase::database(name, false);
        std::vector<double> times;
        for (int i = 0; i < kOverviewRuns; ++i) {
            school::ClassOverview overview;
            QString detail;
            QElapsedTimer timer;
            timer.start();
            if (!school::ReadClassOverview(db, &overview, &detail))
                Fail(detail);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (overview.drills.isEmpty())
                Fail(QStringLiteral("an empty overview for ") + teacher);
        }
        median = Median(times);
        QSqlQuery explain = Run(db, QStringLiteral("EXPLAIN SELECT pupil, drill, topic, count(DISTINCT session) FROM "
                                                   "vonkraam.answers WHERE first_answer GROUP BY pupil, drill, topic"));
        QStringList lines;
        while (explain.next()) {
            const QString line = explain.value(0).toString().trimmed();
            if (line.contains(QLatin1String("Scan")))
                lines << line.left(line.indexOf(QLatin1String("  (cost"))).remove(QStringLiteral("->")).trimmed();
        }
        *plan = lines.join(QStringLiteral("; "));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return median;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pupils = args.size() > 1 ? args[1].toInt() : 1000;
    const int answers = args.size() > 2 ? args[2].toInt() : 200;
    const int concurrent = args.size() > 3 ? args[3].toInt() : 16;
    if (pupils < 1 || answers < 1 || concurrent < 1)
        Fail(QStringLiteral("usage: bench_school [pupils] [answers] [concurrent]"));

    pgserver::Server server({"fsync=on", "synchronous_commit=on", "full_page_writes=on", "max_connections=100"});
    if (!server.Start() || !server.CreateSchoolDatabase(QStringLiteral("school"), QStringLiteral(VONKRAAM_SCHOOL_SQL)))
        Fail(server.why());
    // Every pupil and teacher, as the administrator makes them; a teacher
    // per class, and the head who follows every pupil.
    const pgserver::Output made = server.Psql(
        QStringLiteral("school"),
        {QStringLiteral("DO $$ BEGIN FOR i IN 1..%1 LOOP EXECUTE format('CREATE ROLE %I LOGIN IN ROLE vonkraam_pupils', "
                        "'leerling' || lpad(i::text, 4, '0')); END LOOP; FOR c IN 0..%2 LOOP EXECUTE format('CREATE ROLE "
                        "%I LOGIN IN ROLE vonkraam_teachers', 'klas' || c); END LOOP; END $$")
             .arg(pupils)
             .arg((pupils - 1) / kClass),
         QStringLiteral("CREATE ROLE directie LOGIN IN ROLE vonkraam_teachers"),
         QStringLiteral("INSERT INTO vonkraam.teacher_pupils SELECT t, 'leerling' || lpad(i::text, 4, '0') FROM "
                        "generate_series(1, %1) i, LATERAL (VALUES ('klas' || ((i - 1) / %2)), ('directie')) v(t)")
             .arg(pupils)
             .arg(kClass)});
    if (made.status != 0)
        Fail(made.err);

    // Each pupil reaches the server through a service of his own, which
    // names him: the sender lets libpq choose the role, as on his machine.
    QTemporaryDir scratch;
    QFile services(scratch.filePath(QStringLiteral("pg_service.conf")));
    if (!services.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("no service file"));
    QStringList names;
    for (int i = 1; i <= pupils; ++i)
        names << Pupil(i);
    names << QStringLiteral("klas0") << QStringLiteral("directie");
    for (const QString& name : names) {
        services.write(QStringLiteral("[%1]\nhost=%2\nport=%3\ndbname=school\nuser=%1\n\n")
                           .arg(name, server.socketDir())
                           .arg(server.port())
                           .toUtf8());
    }
    services.close();
    qputenv("PGSERVICEFILE", services.fileName().toUtf8());

    std::vector<std::shared_ptr<memorysource::MemorySource>> sources;
    for (int i = 0; i < pupils; ++i) {
        auto source = std::make_shared<memorysource::MemorySource>();
        source->setQuestionPool(kQuestions);
        for (int left = answers; left > 0; left -= kSessionLength)
            source->Add(std::min(left, kSessionLength));
        sources.push_back(source);
    }

    // CONCURRENT senders at a time: when a pupil's answers are all on the
    // server, his sender stops and the next pupil's starts.
    QElapsedTimer sending;
    sending.start();
    const double cpuBefore = CpuSeconds();
    const double serverCpuBefore = ServerCpuSeconds(server.pid());
    struct Running {
        std::unique_ptr<school::Sender> sender;
        int pupil;
    };
    std::deque<Running> running;
    int next = 0;
    qint64 problems = 0;
    while (next < pupils || !running.empty()) {
        while (next < pupils && int(running.size()) < concurrent) {
            school::ServerSettings settings;
            settings.service = Pupil(next + 1);
            Running r{std::make_unique<school::Sender>(settings, sources[size_t(next)]), next};
            r.sender->Start();
            running.push_back(std::move(r));
            ++next;
        }
        QThread::usleep(500);
        for (auto it = running.begin(); it != running.end();) {
            if (sources[size_t(it->pupil)]->unsent() == 0) {
                if (!it->sender->Status().problem.isEmpty())
                    ++problems;
                it->sender->Stop(std::chrono::seconds(60));
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    const double sendSeconds = double(sending.nsecsElapsed()) / 1e9;
    const double clientCpu = CpuSeconds() - cpuBefore;
    const double serverCpu = ServerCpuSeconds(server.pid()) - serverCpuBefore;

    QSqlDatabase admin = server.Connect(QStringLiteral("admin"), server.superuser(), QStringLiteral("school"));
    if (!admin.isOpen())
        Fail(admin.lastError().text());
    QSqlQuery counted = Run(admin, QStringLiteral("SELECT count(*), count(DISTINCT (pupil, id)), count(DISTINCT pupil) "
                                                  "FROM vonkraam.answers"));
    counted.next();
    const qint64 total = qint64(pupils) * answers;
    if (counted.value(0).toLongLong() != total || counted.value(1).toLongLong() != total
        || counted.value(2).toInt() != pupils)
        Fail(QStringLiteral("the server holds %1 answers (%2 distinct) of %3 pupils, not %4")
                 .arg(counted.value(0).toLongLong())
                 .arg(counted.value(1).toLongLong())
                 .arg(counted.value(2).toInt())
                 .arg(total));

    Run(admin, QStringLiteral("CREATE TABLE vonkraam.floor (LIKE vonkraam.answers INCLUDING ALL)"));
    QElapsedTimer floorTimer;
    floorTimer.start();
    Run(admin, QStringLiteral("INSERT INTO vonkraam.floor SELECT * FROM vonkraam.answers"));
    const double floorSeconds = double(floorTimer.nsecsElapsed()) / 1e9;
    Run(admin, QStringLiteral("DROP TABLE vonkraam.floor"));

    // As autovacuum leaves a table that has been written to.
    Run(admin, QStringLiteral("VACUUM ANALYZE vonkraam.answers"));
    QString classPlan, allPlan, classPlanBare, allPlanBare;
    const double classIndexed = OverviewTime(QStringLiteral("klas0"), &classPlan);
    const double allIndexed = OverviewTime(QStringLiteral("directie"), &allPlan);
    Run(admin, QStringLiteral("DROP INDEX vonkraam.answers_first_by_drill, vonkraam.answers_wrong"));
    Run(admin, QStringLiteral("ANALYZE vonkraam.answers"));
    const double classBare = OverviewTime(QStringLiteral("klas0"), &classPlanBare);
    const double allBare = OverviewTime(QStringLiteral("directie"), &allPlanBare);
    admin.close();

    std::printf("bench_school: %d pupils x %d answers, %d pupils at a time, fsync on\n", pupils, answers, concurrent);
    std::printf("sending:  %lld answers in %.1f s, %.0f answers/s; the server writing them in one statement of its "
                "own: %.2f s (ratio %.1f)%s\n",
                total, sendSeconds, double(total) / sendSeconds, floorSeconds, sendSeconds / floorSeconds,
                problems ? qPrintable(QStringLiteral("; %1 senders met a problem").arg(problems)) : "");
    std::printf("    processor time: the senders %.1f s, the server's connections %.1f s (%.0f us an answer)\n",
                clientCpu, serverCpu, 1e6 * (clientCpu + serverCpu) / double(total));
    std::printf("overview for a class of %d: %.1f ms with the indexes, %.1f ms without (ratio %.1f)\n", kClass,
                classIndexed, classBare, classBare / classIndexed);
    std::printf("    plans: %s | %s\n", qPrintable(classPlan), qPrintable(classPlanBare));
    std::printf("overview for all %d pupils: %.1f ms with the indexes, %.1f ms without (ratio %.1f)\n", pupils,
                allIndexed, allBare, allBare / allIndexed);
    std::printf("    plans: %s | %s\n", qPrintable(allPlan), qPrintable(allPlanBare));
    return 0;
}
