#pragma once
// Writing the tool's files so that a teacher never finds one half written,
// and saying in a teacher's words why a file could not be written.
#include <QByteArray>
#include <QString>

namespace tabel {

// Why a folder took no file (errno 'error'), and what a teacher can do
// about it.
QString WriteFailure(const QString& dir, int error);

// Removes the hidden files that a Staged of a tool that has ended left in
// dir (it was stopped half-way).
void RemoveLeftovers(const QString& dir);

// Renames a file over another; false with errno set when it cannot.
bool Rename(const QString& from, const QString& to);

// A file written under a hidden name beside the one it is meant for, and on
// disk before it takes that name: what is not moved into place is removed
// again.
class Staged {
public:
    // The file takes the permissions of 'like' when that exists: a table
    // that the pupils could read in a class folder, they can read again.
    Staged(const QString& target, const QByteArray& bytes, const QString& like);
    ~Staged();
    Staged(const Staged&) = delete;
    Staged& operator=(const Staged&) = delete;

    bool ok() const { return created_ && !error_; }
    int error() const { return error_; }  // errno of what failed
    bool moveIntoPlace();

private:
    QString target_;
    QString path_;
    bool created_ = false;
    int error_ = 0;
};

}  // namespace tabel
