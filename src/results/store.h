#pragma once
// The pupil's results database: an SQLite file in the pupil's own data
// folder, opened when it is first needed, in write-ahead-log mode so that a
// kill or a crash leaves every committed answer in place, its schema
// versioned with PRAGMA user_version. What can go wrong with a file on a
// pupil's computer is sorted into a few faults, each with a Dutch reason.
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

namespace results {

enum class Fault {
    None,
    Unwritable,   // the folder or the file cannot be written (read-only, no rights)
    Full,         // the disk is full, or writing failed
    Locked,       // another program holds the file
    Corrupt,      // the file is no (whole) database
    Newer,        // a later version of the program made it
    Other,
};

// The folder and the file: $XDG_DATA_HOME/vonkraam/resultaten.sqlite.
QString DatabaseFolder();
QString DatabasePath();

// The statements that bring a database from version n - 1 to version n are
// step n. The last step's number is the version the program writes.
using SchemaStep = QStringList;
const QList<SchemaStep>& SchemaSteps();
int SchemaVersion();

enum class Migration { Done, Newer, Failed };
// Brings 'db' from its user_version up to the number of steps, each step in
// a transaction of its own together with its new user_version, so that a
// step that fails leaves the database at the version before it. A database
// of a later version than the steps know is left as it is.
Migration Migrate(QSqlDatabase& db, const QList<SchemaStep>& steps, QSqlError* error = nullptr);

// The fault an SQLite error stands for.
Fault FaultOf(const QSqlError& error);

class Store {
public:
    static Store& Instance();

    // Opens the database if it is not open. False with fault() and reason()
    // when it cannot be used now; a later call tries again. A file that is
    // not a whole database is moved aside (never deleted) and a new one
    // started, which notice() then tells.
    bool open();
    bool isOpen() const { return db_.isOpen(); }
    QSqlDatabase& db() { return db_; }

    // The work of a transaction: false, with the error of the statement
    // that failed, when it cannot be done.
    using Work = std::function<bool(QSqlError& error)>;

    // Runs 'work' in one write transaction. False, with nothing changed,
    // when the transaction cannot be made; a database found damaged on the
    // way is moved aside and the work tried once on a new one.
    bool write(const Work& work);

    // Runs 'work' on the open database; false with the fault when it cannot
    // be opened or the work fails.
    bool read(const Work& work);

    // A prepared statement of the open connection, made once.
    QSqlQuery& statement(const char* sql);

    Fault fault() const { return fault_; }
    QString reason() const { return reason_; }
    // What the pupil should hear about what happened to his file (it was
    // damaged and moved aside), once; empty when nothing happened.
    QString takeNotice();

    // Copies what the log holds into the file itself, so that the file alone
    // holds every answer (a teacher copies that file).
    void checkpoint();
    // Closes the file: it is left as one self-contained file.
    void close();

private:
    Store() = default;
    bool openOnce();
    bool fail(Fault fault, const QString& reason);
    bool failWith(const QSqlError& error, const QString& doing);
    bool moveAside();
    void forget();

    QSqlDatabase db_;
    QList<std::pair<const char*, QSqlQuery*>> statements_;
    Fault fault_ = Fault::None;
    QString reason_;
    QString notice_;
    bool contended_ = false;
};

}  // namespace results
