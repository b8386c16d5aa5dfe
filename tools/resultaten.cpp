/*
 * Builds a teacher's class overview either from pupils' SQLite results files or from the school
 * server named in school.conf. For files, Resultaten parses the options and Collect lists each
 * file once. An in-memory SQLite database receives the results schema, Merge copies every file's
 * answers rows into it, and results::Summaries and results::MostWrong count them. FromSchool
 * instead converts the server's counts into the same results types. Both paths end in Print and,
 * with --tsv, in WriteTsv. The exit status is the highest status any step reached.
 */
#include "resultaten.h"

#include "results/overview.h"
#include "results/questions.h"
#include "results/store.h"
#include "school/overview.h"
#include "school/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tabel {
namespace {

// kMostWrong caps the most-wrong list at 20 questions. kDrillWidth pads drill titles for
// alignment; leftJustified does not cut a longer title, so it shifts the rest of its row.
constexpr int kMostWrong = 20;
constexpr int kDrillWidth = 37;

// Names of the two Qt SQL connections. Each is added, used inside a scope and removed afterwards,
// so kPupilFile can be reused for every pupil file in turn.
const QString kMerged = QStringLiteral("vonkraam-tabel-klas");
const QString kPupilFile = QStringLiteral("vonkraam-tabel-leerling");

QString Msg(const char* text) { return QString::fromUtf8(text); }

// The files named, and the results files in the folders named, each once.
QStringList Collect(const QStringList& paths, QTextStream& err, int* status)
{
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList found;
            // Searches subfolders too, so one class folder holding a folder per pupil is read as a
            // whole.
            QDirIterator it(path, {QStringLiteral("*.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
            // An empty folder raises the status to at least 1 but never lowers a 2 set earlier.
            if (found.isEmpty()) {
                err << path << Msg(": in deze map staat geen resultatenbestand (*.sqlite).\n");
                *status = std::max(*status, 1);
            }
            // Sorting keeps the merge order of a folder's files the same from run to run.
            found.sort();
            files << found;
        } else if (info.exists()) {
            files << path;
        } else {
            err << path << Msg(": dit bestand of deze map bestaat niet.\n");
            *status = 2;
        }
    }
    // Deduplicates by canonical path and keeps the first occurrence, so naming "klas" and also
    // "klas/anna.sqlite" reads that file once.
    QStringList unique;
    QSet<QString> seen;
    for (const QString& file : files) {
        if (!seen.contains(QFileInfo(file).canonicalFilePath())) {
            seen.insert(QFileInfo(file).canonicalFilePath());
            unique << file;
        }
    }
    return unique;
}

// Why a file gives no answers: a damaged results file, or no results file
// (not SQLite at all, or another program's database).
QString WhatIsWrong(const QSqlError& error)
{
    // SQLite extended result codes keep the primary code in the low byte. SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xff = 11, so every corruption variant gives the "damaged" message.
    const bool damaged = (error.nativeErrorCode().toInt() & 0xff) == 11;   // SQLITE_CORRUPT
    return damaged ? Msg(": is beschadigd.\n") : Msg(": is geen resultatenbestand van Vonkraam.\n");
}

// Copies the answers of one pupil's file into the class database. Returns
// the exit status of that file.
int Merge(QSqlDatabase& merged, const QString& file, QTextStream& err)
{
    int status = 0;
    {
        // The connection and its queries live in this inner scope so they are destroyed before
        // removeDatabase at the end. Qt needs that order to drop the connection cleanly.
        QSqlDatabase pupil = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPupilFile);
        pupil.setDatabaseName(file);
        // Read only: a pupil's file stays exactly as the teacher collected it.
        pupil.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A file that cannot be read or opened is status 2, the same as a missing file.
        if (!QFileInfo(file).isReadable() || !pupil.open()) {
            err << file << Msg(": kan niet gelezen worden.\n");
            status = 2;
        } else {
            QSqlQuery version(pupil);
            QSqlQuery read(pupil);
            read.setForwardOnly(true);
            // A database whose user_version is 0, or that cannot be queried at all, is treated as
            // not a Vonkraam results file and gets status 1.
            const bool ours = version.exec(QStringLiteral("PRAGMA user_version")) && version.next()
                              && version.value(0).toInt() >= 1;
            if (!ours) {
                err << file << WhatIsWrong(version.lastError());
                status = 1;
            } else if (!read.exec(QStringLiteral(
                           "SELECT id, session_id, pupil, answered_at, drill_window, drill_topic, question_table,"
                           " question, question_part, correct, first_answer FROM answers"))) {
                err << file << WhatIsWrong(read.lastError());
                status = 1;
            } else {
                QSqlQuery insert(merged);
                // INSERT OR IGNORE drops a row that clashes with a constraint of the merged schema
                // instead of failing the whole file.
                insert.prepare(QStringLiteral(
                    "INSERT OR IGNORE INTO answers (id, session_id, pupil, answered_at, drill_window, drill_topic,"
                    " question_table, question, question_part, correct, first_answer)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                while (read.next()) {
                    // Binds the eleven columns by position, so this list and the SELECT above must
                    // keep the same order.
                    for (int c = 0; c < 11; ++c)
                        insert.bindValue(c, read.value(c));
                    insert.exec();
                }
                // A read error that shows up only after rows started (corruption midway) appears
                // here once next() stops. The rows already copied stay in the merged database.
                if (read.lastError().isValid()) {
                    err << file << Msg(": is beschadigd.\n");
                    status = 1;
                }
            }
        }
        pupil.close();
    }
    QSqlDatabase::removeDatabase(kPupilFile);
    return status;
}

// Whole-number percentage: Share(2, 3) gives 66.67, rounded to "67". With whole 0 it gives an
// empty field, not a division by zero.
QString Share(int part, int whole) { return whole > 0 ? QString::number(int(std::lround(100.0 * part / whole))) : QString(); }

// The overview as the teacher reads it; 'source' says where its answers
// came from ("uit 3 bestanden").
void Print(QTextStream& out, const QString& source, const QList<results::DrillSummary>& drills,
           const QList<results::WrongQuestion>& wrong)
{
    // A pupil can have several drill rows, so pupils are counted as a set. The name column is
    // never narrower than the "Leerling" header.
    QSet<QString> pupils;
    int pupilWidth = int(QStringLiteral("Leerling").size());
    for (const results::DrillSummary& d : drills) {
        pupils.insert(d.pupil);
        pupilWidth = std::max(pupilWidth, int(d.pupil.size()));
    }
    // For example, "Klasoverzicht: 3 leerlingen uit 2 bestanden."
    out << Msg("Klasoverzicht: %1 %2 %3.\n")
               .arg(pupils.size())
               .arg(pupils.size() == 1 ? Msg("leerling") : Msg("leerlingen"), source);
    if (drills.isEmpty()) {
        out << Msg("Er zijn nog geen antwoorden.\n");
        return;
    }
    out << '\n'
        << QStringLiteral("%1  %2  Sessies  Vragen  Goed bij 1e antwoord\n")
               .arg(Msg("Leerling").leftJustified(pupilWidth), Msg("Oefening").leftJustified(kDrillWidth));
    // The field widths 7, 6 and 20 equal the lengths of "Sessies", "Vragen" and "Goed bij 1e
    // antwoord", so the numbers right-align under their headers.
    for (const results::DrillSummary& d : drills) {
        out << QStringLiteral("%1  %2  %3  %4  %5\n")
                   .arg(d.pupil.leftJustified(pupilWidth),
                        results::DrillTitle(d.window, d.topic).leftJustified(kDrillWidth))
                   .arg(d.sessions, 7)
                   .arg(d.questions, 6)
                   .arg(results::Percent(d.correctFirst, d.questions), 20);
    }
    out << '\n';
    if (wrong.isEmpty()) {
        out << Msg("Niemand heeft een vraag fout beantwoord.\n");
        return;
    }
    // The count shown is the list's own size, which can be below kMostWrong. The widths 4 and 10
    // match "Fout" and "Leerlingen".
    out << Msg("De %1 vragen die de klas het vaakst fout heeft:\n").arg(wrong.size())
        << QStringLiteral("Fout  Leerlingen  %1  Vraag\n").arg(Msg("Oefening").leftJustified(kDrillWidth));
    for (const results::WrongQuestion& w : wrong) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(w.wrong, 4)
                   .arg(w.pupils, 10)
                   .arg(results::DrillTitle(w.window, w.topic).leftJustified(kDrillWidth), w.question);
    }
}

// A TSV field: quoted as spreadsheets quote, when it holds a TAB, a line
// break or a quote.
QString Field(const QString& text)
{
    // Only fields that need it are quoted; quotes are doubled inside, so a"b becomes "a""b".
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Row(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << Field(f);
    // Rows end in CRLF, the line ending spreadsheet programs write themselves.
    return quoted.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

int WriteTsv(const QString& path, const QList<results::DrillSummary>& drills,
             const QList<results::WrongQuestion>& wrong, QTextStream& err)
{
    // An existing file makes the whole command exit 2, even though the overview has already been
    // printed.
    if (QFileInfo::exists(path)) {
        err << path << Msg(": bestaat al en wordt niet overschreven.\n");
        return 2;
    }
    QString text = Row({Msg("Leerling"), Msg("Oefening"), Msg("Sessies"), Msg("Vragen"),
                        Msg("Goed bij eerste antwoord (%)")});
    for (const results::DrillSummary& d : drills) {
        text += Row({d.pupil, results::DrillTitle(d.window, d.topic), QString::number(d.sessions),
                     QString::number(d.questions), Share(d.correctFirst, d.questions)});
    }
    // An empty row separates the two tables within one sheet.
    text += QStringLiteral("\r\n");
    text += Row({Msg("Fout"), Msg("Leerlingen"), Msg("Oefening"), Msg("Tabel"), Msg("Vraag")});
    for (const results::WrongQuestion& w : wrong) {
        text += Row({QString::number(w.wrong), QString::number(w.pupils), results::DrillTitle(w.window, w.topic),
                     w.table, w.question});
    }
    // QSaveFile writes to a temporary file and only commit() gives it the final name, so a failed
    // write leaves no half-written spreadsheet.
    QSaveFile file(path);
    // With a byte order mark, so that every spreadsheet program reads UTF-8.
    if (!file.open(QIODevice::WriteOnly) || file.write("\xEF\xBB\xBF") != 3 || file.write(text.toUtf8()) < 0
        || !file.commit()) {
        err << path << Msg(": kan niet geschreven worden.\n");
        return 2;
    }
    return 0;
}

// The teacher's class overview from the school's server that school.conf
// names, read as the teacher's own role, counted and shown as the overview
// from files.
int FromSchool(const QString& tsv, QTextStream& out, QTextStream& err)
{
    const school::Configuration config = school::ReadConfiguration();
    if (config.status == school::Configuration::Status::Absent) {
        const QStringList files = school::ConfigurationFiles();
        // value() yields empty strings if fewer than two configuration file names come back.
        err << Msg("vonkraam-tabel: er is geen schoolserver ingesteld: %1 en %2 ontbreken.\n")
                   .arg(files.value(0), files.value(1));
        return 2;
    }
    if (config.status == school::Configuration::Status::Invalid) {
        err << Msg("vonkraam-tabel: ") << config.problem << '\n';
        return 2;
    }
    const school::OverviewResult read = school::ClassOverviewFromServer(config.server);
    if (!read.ok) {
        err << Msg("vonkraam-tabel: ") << read.problem << '\n';
        if (!read.detail.isEmpty())
            err << Msg("  (PostgreSQL: ") << read.detail << Msg(")\n");
        return 2;
    }
    // Converts the server's counts into the results types so that Print and WriteTsv serve both
    // sources. Only the drill list is re-sorted; the wrong list keeps the server's order.
    QList<results::DrillSummary> drills;
    for (const school::DrillSummary& d : read.overview.drills) {
        results::DrillSummary s;
        s.pupil = d.pupil;
        s.window = d.drill;
        s.topic = d.topic;
        s.sessions = int(d.sessions);
        s.questions = int(d.questions);
        s.correctFirst = int(d.rightFirst);
        drills << s;
    }
    results::SortDrills(&drills);
    QList<results::WrongQuestion> wrong;
    for (const school::WrongQuestion& w : read.overview.wrong)
        wrong << results::WrongQuestion{w.drill, w.topic, w.questionTable, w.question, int(w.wrong), int(w.pupils), w.last};
    Print(out, Msg("op de schoolserver (%1)").arg(school::Describe(config.server)), drills, wrong);
    // Without --tsv the command succeeds once the overview is printed; otherwise WriteTsv's status
    // is the exit status.
    return tsv.isEmpty() ? 0 : WriteTsv(tsv, drills, wrong, err);
}

}  // namespace

int Resultaten(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList paths;
    QString tsv;
    bool fromSchool = false;
    // --school may appear anywhere. A second --tsv, or --tsv as the last argument, is wrong use
    // (exit 2).
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--tsv")) {
            if (i + 1 >= args.size() || !tsv.isEmpty()) {
                err << Msg("vonkraam-tabel: --tsv wil één bestandsnaam.\n");
                return 2;
            }
            tsv = args[++i];
        } else if (args[i] == QLatin1String("--school")) {
            fromSchool = true;
        } else {
            paths << args[i];
        }
    }
    if (fromSchool) {
        if (!paths.isEmpty()) {
            err << Msg("vonkraam-tabel: --school leest de schoolserver, geen bestanden.\n");
            return 2;
        }
        return FromSchool(tsv, out, err);
    }
    if (paths.isEmpty()) {
        err << Msg("vonkraam-tabel: geef de resultatenbestanden of de mappen waarin ze staan, of --school.\n");
        return 2;
    }
    int status = 0;
    const QStringList files = Collect(paths, err, &status);
    // Nothing to read gives at least 1, or 2 when a named path did not exist.
    if (files.isEmpty())
        return std::max(status, 1);

    QList<results::DrillSummary> drills;
    QList<results::WrongQuestion> wrong;
    {
        // Migrate creates the results schema in the empty in-memory database so that Merge has an
        // answers table to insert into.
        QSqlDatabase merged = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kMerged);
        merged.setDatabaseName(QStringLiteral(":memory:"));
        QSqlError error;
        if (!merged.open() || results::Migrate(merged, results::SchemaSteps(), &error) != results::Migration::Done) {
            err << Msg("vonkraam-tabel: SQLite werkt niet: ") << error.text() << '\n';
            return 2;
        }
        int read = 0;
        for (const QString& file : files) {
            // Each file's status is folded in with max, so one unreadable file makes the exit 2
            // while the others are still counted.
            const int fileStatus = Merge(merged, file, err);
            status = std::max(status, fileStatus);
            // Only fully read files count toward "uit N bestanden", though a file that failed
            // midway may still have contributed rows.
            if (fileStatus == 0)
                ++read;
        }
        results::Summaries(merged, QString(), &drills, &error);
        results::MostWrong(merged, QString(), QString(), 0, kMostWrong, &wrong, &error);
        merged.close();
        Print(out, Msg("uit %1 %2").arg(read).arg(read == 1 ? Msg("bestand") : Msg("bestanden")), drills, wrong);
    }
    // Called after the scope has destroyed the merged handle, for the same reason as in Merge.
    QSqlDatabase::removeDatabase(kMerged);
    // The spreadsheet is written even when some files failed, and its status joins the others.
    if (!tsv.isEmpty())
        status = std::max(status, WriteTsv(tsv, drills, wrong, err));
    return status;
}

}  // namespace tabel
