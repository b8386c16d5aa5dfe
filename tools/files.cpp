/*
 * Provides the file helpers that building, exporting and restoring share: turning an errno into a
 * message for the teacher, renaming, and staging a file's full contents under a hidden per-process
 * name in the target folder before renaming it into place. A Staged object writes and syncs its
 * bytes in its constructor and records any errno. Its destructor deletes the temporary file unless
 * moveIntoPlace has succeeded, so callers must check ok() before moving anything. Hidden names are
 * the shared prefix, the process id and a dot, so RemoveLeftovers can tell which process made each
 * one.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabel {
namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Why a folder took no file, and what a teacher can do about it.
QString WriteFailure(const QString& dir, int error)
{
    const QString shown = QDir(dir).absolutePath();
    // The folder is checked first, so a missing folder is reported whatever the errno is.
    if (!QFileInfo(dir).isDir())
        return Msg("de map %1 bestaat niet.").arg(shown);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Msg("de schijf is vol (of de ruimte die je erop hebt, is op).  Maak ruimte vrij en probeer het "
                   "opnieuw.");
    case EACCES:
    case EPERM:
    case EROFS:
        return Msg("je mag niet schrijven in de map %1.  Werk in je eigen map (cd ~/.local/share/vonkraam), "
                   "geef een map waarin je wel mag schrijven, of vraag de beheerder om schrijfrechten.")
            .arg(shown);
    default:
        return Msg("het schrijven in de map %1 is mislukt.  Probeer het opnieuw; lukt het weer niet, vraag dan de "
                   "beheerder om hulp.")
            .arg(shown);
    }
}

namespace {

const QString kStagedPrefix = QStringLiteral(".vonkraam-tabel.");

}  // namespace

void RemoveLeftovers(const QString& dir)
{
    const QDir folder(dir);
    for (const QString& name : folder.entryList({kStagedPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool number = false;
        // The pid is the text between the prefix and the next dot, e.g.
        // ".vonkraam-tabel.4321.X.STR" gives 4321.
        const qint64 pid = name.mid(kStagedPrefix.size()).section(QLatin1Char('.'), 0, 0).toLongLong(&number);
        // Only the files of a tool that no longer runs: another may be
        // writing its own right now.
        if (number && pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

bool Rename(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

Staged::Staged(const QString& target, const QByteArray& bytes, const QString& like) : target_(target)
{
    const QFileInfo info(target);
    path_ = info.dir().filePath(kStagedPrefix + QString::number(::getpid()) + QLatin1Char('.') + info.fileName());
    struct stat old {};
    const QByteArray name = QFile::encodeName(path_);
    // The mode of like is read before the staged file is created.
    const bool hadOne = ::stat(QFile::encodeName(like).constData(), &old) == 0;
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    created_ = true;
    // Exactly as before, whatever the teacher's own default for new files.
    if (hadOne)
        ::fchmod(fd, old.st_mode & 0777);
    for (qsizetype done = 0; done < bytes.size();) {
        // write may write less than asked, so the loop continues from done; EINTR is retried, and
        // a write of zero bytes is counted as a full disk.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (!(n < 0 && errno == EINTR)) {
            error_ = n < 0 ? errno : ENOSPC;
            break;
        }
    }
    // fsync makes a full disk show up here, before any rename.
    if (!error_ && ::fsync(fd) != 0)
        error_ = errno;
    if (::close(fd) != 0 && !error_)
        error_ = errno;
}

Staged::~Staged()
{
    if (created_)
        ::unlink(QFile::encodeName(path_).constData());
}

bool Staged::moveIntoPlace()
{
    if (!Rename(path_, target_)) {
        error_ = errno;
        return false;
    }
    // After the rename the staged name no longer exists, so the destructor has nothing to delete.
    created_ = false;
    return true;
}

}  // namespace tabel
