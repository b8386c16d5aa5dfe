/*
 * Records each answer a pupil gives in a drill window into the Store's database, and reads the
 * pupil's own results and mistakes back out of it. Begin opens an in-memory Session for a drill
 * window. Answer works out the question's key, updates the session counters, queues a Write and
 * flushes the queue in one write. End queues an end record and flushes again. All state lives in
 * the single Recorder returned by R(), shared by every call. When writing fails the answers stay
 * queued, up to kMostWaiting, and the pupil is told once that nothing is being kept.
 * PutMistakesFirst reorders a drill's question order so that earlier first-answer mistakes come
 * first.
 */
#include "results/results.h"

#include "results/questions.h"
#include "results/sending.h"
#include "results/store.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <pwd.h>
#include <unistd.h>

namespace results {
namespace {

// Answers that wait: a file that stays unusable for a whole day of drills
// does not fill the memory.
constexpr int kMostWaiting = 20000;

// Key of the pupil's setting row in the settings table; its stored value is "1" or "0".
const QString kMistakesFirstSetting = QStringLiteral("eerst-mijn-fouten");

// The counts of one open drill window. They accumulate until End, or until Wipe resets them.
struct Session {
    QString id;
    QString window;
    int topic = 0;
    QDateTime started;
    QSet<QString> asked;   // table, question and part of each question answered
    // answers counts every answer and correct every right one; questions counts distinct keys in
    // asked, and correctFirst counts keys whose first answer was right.
    int answers = 0;
    int correct = 0;
    int questions = 0;
    int correctFirst = 0;
};

// An answer as it goes into the database, with its session as it stood
// after it; or, without an answer id, the end of a session.
struct Write {
    // Empty for an end record, which Flush turns into an ended_at update only.
    QString answerId;
    QString sessionId;
    QString window;
    int topic = 0;
    // Both times are already stored text from StoredTime, not QDateTime.
    QString started;
    QString at;
    QString table;
    QString question;
    QString part;
    bool correct = false;
    bool first = false;
    int answers = 0;
    // A snapshot of the session counts after this answer, so the row Flush updates always holds
    // the latest counts in queue order.
    int correctAnswers = 0;
    int questions = 0;
    int correctFirst = 0;
};

// One instance, a function-local static behind R(), shared by every function here and by the
// testing hooks.
struct Recorder {
    QList<Session> open;     // the drill windows that are open, last opened last
    QList<Write> waiting;
    std::function<void(const QString&)> messenger;
    // Read by Now; only testing::SetClock sets it.
    std::function<QDateTime()> clock;
    QString pupil;
    // Empty until it is read from the database or set; once filled it is never read again.
    std::optional<bool> mistakesFirst;
    bool told = false;       // the pupil heard that his results are not kept
    // Only testing::SetRecording changes it; while false, Answer ignores everything.
    bool recording = true;
};

// A function-local static so the pointer exists before any call. It defaults to QuestionOf, and
// SetQuestionSource replaces it.
QuestionSource& Source()
{
    static QuestionSource source = &QuestionOf;
    return source;
}

// Every lookup goes through Source, so inside the plugin the program's own tables answer.
Question Asked(QStringView window, int topic, int row) { return Source()(window, topic, row); }

Recorder& R()
{
    static Recorder r;
    return r;
}

// UTC unless a test clock is set.
QDateTime Now() { return R().clock ? R().clock() : QDateTime::currentDateTimeUtc(); }

QString NewId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// An empty text, never a null one: the database takes a null for no value.
QString Text(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// Matches case-insensitively against the kDrills spelling that Begin stored; the first open
// session with that window wins.
Session* OpenSession(QStringView window)
{
    for (Session& s : R().open) {
        if (window.compare(s.window, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

// Nothing kept yet: no file to read, and none is made for looking.
bool NothingKept() { return !Store::Instance().isOpen() && !QFileInfo::exists(DatabasePath()); }

void Tell(const QString& text)
{
    // An empty text, for example a notice from takeNotice when there is none, shows nothing.
    if (R().messenger && !text.isEmpty())
        R().messenger(text);
}

// Once per run: results that cannot be written are not being kept.
void TellNotKept()
{
    if (R().told)
        return;
    // Set before telling, so a messenger that leads to another failure cannot repeat the message;
    // testing::Reset clears it.
    R().told = true;
    Tell(QStringLiteral("Je resultaten worden niet bewaard: %1.  Je kunt gewoon verder oefenen.")
             .arg(Store::Instance().reason()));
}

// Values are bound by position, in the order of the statement's question marks; error is only
// written on failure.
bool Exec(QSqlQuery& query, const QVariantList& values, QSqlError& error)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (query.exec())
        return true;
    error = query.lastError();
    return false;
}

// Writes what waits in one transaction; false, with everything still
// waiting, when it cannot.
bool Flush()
{
    Recorder& r = R();
    if (r.waiting.isEmpty())
        return true;
    // Every answer record runs three statements and an end record runs one; any failing statement
    // returns false out of the lambda, which leaves everything in waiting.
    Store& store = Store::Instance();
    const bool written = store.write([&](QSqlError& error) {
        QSqlQuery& session = store.statement(
            "INSERT OR IGNORE INTO sessions (id, pupil, drill_window, drill_topic, started_at, ended_at, answers,"
            " correct_answers, questions, correct_first) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0)");
        QSqlQuery& answer = store.statement(
            "INSERT INTO answers (id, session_id, pupil, answered_at, drill_window, drill_topic,"
            " question_table, question, question_part, correct, first_answer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QSqlQuery& counts = store.statement(
            "UPDATE sessions SET ended_at = ?, answers = ?, correct_answers = ?, questions = ?, correct_first = ?"
            " WHERE id = ?");
        QSqlQuery& end = store.statement("UPDATE sessions SET ended_at = ? WHERE id = ?");
        for (const Write& w : r.waiting) {
            if (w.answerId.isEmpty()) {
                if (!Exec(end, {w.at, w.sessionId}, error))
                    return false;
                continue;
            }
            // INSERT OR IGNORE lets the first answer of a session create its row with zero counts;
            // later answers leave that row alone, and the counts statement then writes the
            // snapshot.
            if (!Exec(session, {w.sessionId, Pupil(), w.window, w.topic, w.started, w.at}, error)
                || !Exec(answer, {w.answerId, w.sessionId, Pupil(), w.at, w.window, w.topic, w.table, w.question, w.part,
                                  int(w.correct), int(w.first)},
                         error)
                || !Exec(counts, {w.at, w.answers, w.correctAnswers, w.questions, w.correctFirst, w.sessionId}, error))
                return false;
        }
        return true;
    });
    // A notice from the store is shown whether the write succeeded or not.
    Tell(store.takeNotice());
    if (written) {
        r.waiting.clear();
        // The school's server, if there is one, gets them soon.
        NudgeSending();
        return true;
    }
    if (r.waiting.size() > kMostWaiting)
        r.waiting.erase(r.waiting.begin(), r.waiting.begin() + (r.waiting.size() - kMostWaiting));
    TellNotKept();
    return false;
}

// The latest first answer to each question of the drill, per part: wrong
// ones make the question a mistake, the most recent first.
QStringList MistakesOf(const QString& window, int topic)
{
    // The key joins table and question with 0x1f, leaving out the part, so a wrong part marks the
    // whole question.
    QHash<QString, QString> lastWrong;   // table and question -> time of the mistake
    Store& store = Store::Instance();
    const bool read = store.read([&](QSqlError& error) {
        QSqlQuery query(store.db());
        query.setForwardOnly(true);
        // For each table, question and part the query keeps only the newest first answer, ties
        // broken by rowid, so a question answered right last time is no longer a mistake.
        query.prepare(QStringLiteral(
            "SELECT question_table, question, correct, answered_at FROM ("
            " SELECT question_table, question, correct, answered_at, ROW_NUMBER() OVER ("
            "  PARTITION BY question_table, question, question_part ORDER BY answered_at DESC, rowid DESC) AS latest"
            " FROM answers WHERE pupil = ? AND drill_window = ? AND drill_topic = ? AND first_answer = 1)"
            " WHERE latest = 1"));
        query.addBindValue(Pupil());
        query.addBindValue(window);
        query.addBindValue(topic);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
        while (query.next()) {
            if (query.value(2).toInt() != 0)
                continue;
            const QString key = query.value(0).toString() + QChar(0x1f) + query.value(1).toString();
            const QString at = query.value(3).toString();
            // A new key has an empty time in lastWrong, so its first wrong row always enters.
            // Among the parts of one question, the latest wrong time wins.
            if (at > lastWrong.value(key))
                lastWrong.insert(key, at);
        }
        return true;
    });
    // A failed read gives no mistakes, so PutMistakesFirst leaves the order as it is.
    if (!read)
        return {};
    QStringList mistakes = lastWrong.keys();
    // Newest mistake first; equal times fall back to key order, so the result does not depend on
    // hash order.
    std::sort(mistakes.begin(), mistakes.end(), [&](const QString& a, const QString& b) {
        const QString& ta = lastWrong[a];
        const QString& tb = lastWrong[b];
        return ta != tb ? ta > tb : a < b;
    });
    return mistakes;
}

}  // namespace

// Worked out once and cached: first the effective user's account name, then USER, then "leerling".
// testing::SetPupil can set it first.
QString Pupil()
{
    Recorder& r = R();
    if (r.pupil.isEmpty()) {
        if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
            r.pupil = QString::fromLocal8Bit(entry->pw_name);
        if (r.pupil.isEmpty())
            r.pupil = qEnvironmentVariable("USER", QStringLiteral("leerling"));
    }
    return r.pupil;
}

void SetMessenger(std::function<void(const QString&)> messenger) { R().messenger = std::move(messenger); }

// A null source puts QuestionOf back.
void SetQuestionSource(QuestionSource source) { Source() = source ? source : &QuestionOf; }

// Windows that are no drill are ignored. Pupil is called early so the name is cached before any
// write. Calling End first means reopening a window always starts a new session, stored under the
// kDrills spelling.
void Begin(QStringView window, int topic)
{
    const QString drill = DrillWindow(window);
    if (drill.isEmpty())
        return;
    Pupil();
    End(window);
    Session s;
    s.id = NewId();
    s.window = drill;
    s.topic = topic;
    s.started = Now();
    R().open.append(s);
}

void End(QStringView window)
{
    Recorder& r = R();
    Session* s = OpenSession(window);
    if (!s)
        return;
    // A session without answers leaves no trace in the database, because it was never inserted.
    const bool answered = s->answers > 0;
    const QString id = s->id;
    r.open.removeIf([&](const Session& o) { return o.id == id; });
    if (!answered)
        return;
    Write end;
    end.sessionId = id;
    end.at = StoredTime(Now());
    r.waiting.append(end);
    // checkpoint runs only after a successful flush.
    if (Flush())
        Store::Instance().checkpoint();
}

// row is the drill's own row number, and part tells parts of one question apart. A question with
// empty text changes no counter. Example: a question answered wrong, then right, gives answers 2,
// correct 1, questions 1 and correctFirst 0.
void Answer(QStringView window, int row, bool correct, QStringView part)
{
    if (!R().recording)
        return;
    Session* s = OpenSession(window);
    if (!s) {
        // A drill shown without its opening being told (a test, say).
        Begin(window, 0);
        s = OpenSession(window);
        if (!s)
            return;
    }
    const Question q = Asked(s->window, s->topic, row);
    if (q.text.isEmpty())
        return;
    // 0x1f separates the fields, so a table or text cannot run into the next field.
    const QString key = q.table + QChar(0x1f) + q.text + QChar(0x1f) + part.toString();
    const bool first = !s->asked.contains(key);
    if (first) {
        s->asked.insert(key);
        ++s->questions;
        if (correct)
            ++s->correctFirst;
    }
    ++s->answers;
    if (correct)
        ++s->correct;

    Write w;
    w.answerId = NewId();
    w.sessionId = s->id;
    w.window = s->window;
    w.topic = s->topic;
    w.started = StoredTime(s->started);
    w.at = StoredTime(Now());
    // The table and part go through Text so the column gets an empty string rather than NULL;
    // q.text is already known to be non-empty.
    w.table = Text(q.table);
    w.question = q.text;
    w.part = Text(part.toString());
    w.correct = correct;
    w.first = first;
    w.answers = s->answers;
    w.correctAnswers = s->correct;
    w.questions = s->questions;
    w.correctFirst = s->correctFirst;
    R().waiting.append(w);
    // A failed flush keeps this answer waiting, and it goes along with the next write.
    Flush();
}

// Only the cached value; never reads the database.
std::optional<bool> MistakesFirstIfKnown() { return R().mistakesFirst; }

bool MistakesFirst()
{
    Recorder& r = R();
    if (r.mistakesFirst)
        return *r.mistakesFirst;
    // The file is made as soon as anything is kept: without it the pupil
    // has neither mistakes nor the setting, and it is not made for nothing.
    if (NothingKept())
        return false;
    Store& store = Store::Instance();
    bool on = false;
    const bool read = store.read([&](QSqlError& error) {
        QSqlQuery query(store.db());
        query.prepare(QStringLiteral("SELECT value FROM settings WHERE pupil = ? AND name = ?"));
        query.addBindValue(Pupil());
        query.addBindValue(kMistakesFirstSetting);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
        on = query.next() && query.value(0).toString() == QLatin1String("1");
        return true;
    });
    Tell(store.takeNotice());
    // Cached only on a successful read, so after a failure the next call tries again.
    if (read)
        r.mistakesFirst = on;
    return on;
}

bool SetMistakesFirst(bool on)
{
    // The choice holds for this run even if storing it fails.
    R().mistakesFirst = on;
    Store& store = Store::Instance();
    const bool written = store.write([&](QSqlError& error) {
        QSqlQuery& set = store.statement("INSERT OR REPLACE INTO settings (pupil, name, value) VALUES (?, ?, ?)");
        return Exec(set, {Pupil(), kMistakesFirstSetting, on ? QStringLiteral("1") : QStringLiteral("0")}, error);
    });
    Tell(store.takeNotice());
    if (!written)
        TellNotKept();
    return written;
}

// order holds the rows of the last opened drill, in the order they will be asked. The rows that
// are past mistakes move to the front, newest mistake first, and the others follow in their old
// order. Example: order [3, 7, 9] with row 9 at rank 0 and row 3 at rank 1 becomes [9, 3, 7].
void PutMistakesFirst(std::span<std::int16_t> order)
{
    Recorder& r = R();
    if (r.open.isEmpty() || order.empty() || !MistakesFirst())
        return;
    const Session& s = r.open.last();
    const QStringList mistakes = MistakesOf(s.window, s.topic);
    if (mistakes.isEmpty())
        return;
    QHash<QString, int> rank;
    for (int i = 0; i < mistakes.size(); ++i)
        rank.insert(mistakes[i], i);
    std::vector<std::pair<int, std::int16_t>> front;   // rank, row
    std::vector<std::int16_t> rest;
    for (const std::int16_t row : order) {
        const Question q = Asked(s.window, s.topic, row);
        const auto found = q.text.isEmpty() ? rank.constEnd() : rank.constFind(q.table + QChar(0x1f) + q.text);
        if (found != rank.constEnd())
            front.emplace_back(*found, row);
        else
            rest.push_back(row);
    }
    // The sort is stable, so rows with the same question keep their order.
    std::stable_sort(front.begin(), front.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t slot = 0;
    for (const auto& [place, row] : front)
        order[slot++] = row;
    for (const std::int16_t row : rest)
        order[slot++] = row;
}

// With nothing kept it returns true with an empty list and creates no file; why is only written
// when a read fails.
bool MyDrills(QList<DrillSummary>* drills, QString* why)
{
    drills->clear();
    if (NothingKept())
        return true;
    Store& store = Store::Instance();
    const bool read = store.read([&](QSqlError& error) { return Summaries(store.db(), Pupil(), drills, &error); });
    Tell(store.takeNotice());
    if (!read && why)
        *why = store.reason();
    return read;
}

bool MySessions(const QString& window, int topic, QList<SessionShare>* sessions)
{
    Store& store = Store::Instance();
    return store.read([&](QSqlError& error) {
        return SessionShares(store.db(), Pupil(), window, topic, sessions, &error);
    });
}

bool MyMostWrong(const QString& window, int topic, int limit, QList<WrongQuestion>* questions)
{
    Store& store = Store::Instance();
    return store.read([&](QSqlError& error) {
        return MostWrong(store.db(), Pupil(), window, topic, limit, questions, &error);
    });
}

// Removes this pupil's answers and sessions but keeps the settings.
bool Wipe(QString* why)
{
    Recorder& r = R();
    if (NothingKept()) {
        r.waiting.clear();
        return true;
    }
    Store& store = Store::Instance();
    const QString pupil = Pupil();
    const bool wiped = store.write([&](QSqlError& error) {
        QSqlQuery query(store.db());
        // Overwritten, not only let go: what is wiped cannot be read back
        // from the file.
        if (!query.exec(QStringLiteral("PRAGMA secure_delete = ON"))) {
            error = query.lastError();
            return false;
        }
        for (const char* sql : {"DELETE FROM answers WHERE pupil = ?", "DELETE FROM sessions WHERE pupil = ?"}) {
            query.prepare(QString::fromLatin1(sql));
            query.addBindValue(pupil);
            if (!query.exec()) {
                error = query.lastError();
                return false;
            }
        }
        return true;
    });
    Tell(store.takeNotice());
    if (!wiped) {
        if (why)
            *why = store.reason();
        return false;
    }
    // Nor does the log keep a copy.
    QSqlQuery truncate(store.db());
    // Its result is not checked; the wipe counts as done either way.
    truncate.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // What waited is gone too, and an open drill starts counting afresh.
    r.waiting.clear();
    for (Session& s : r.open) {
        // A new id means later answers create a fresh session row instead of updating a deleted
        // one.
        s = Session{NewId(), s.window, s.topic, Now(), {}, 0, 0, 0, 0};
    }
    return true;
}

}  // namespace results

namespace results::testing {

// End is called for each open session, so answered sessions are written before the store closes.
// The pupil, clock, question source and recording flag stay as they were.
void Reset()
{
    Recorder& r = R();
    while (!r.open.isEmpty())
        End(r.open.last().window);
    Store::Instance().close();
    r.waiting.clear();
    r.mistakesFirst.reset();
    r.told = false;
}

void SetClock(std::function<QDateTime()> clock) { R().clock = std::move(clock); }

void SetPupil(const QString& pupil) { R().pupil = pupil; }

int Waiting() { return int(R().waiting.size()); }

void SetRecording(bool on) { R().recording = on; }

}  // namespace results::testing
