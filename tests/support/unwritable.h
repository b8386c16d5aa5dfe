#pragma once
// A directory that the program may not write to. The tests run as root in
// CI, for whom permission bits mean nothing: as root the directory is made
// immutable instead (no file can be created, renamed or removed in it).
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unwritable {

class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const QString& dir) : dir_(dir)
    {
        if (geteuid() != 0) {
            permissions_ = QFile::permissions(dir);
            locked_ = QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        } else {
            locked_ = SetImmutable(true);
        }
        // Only a directory that really refuses a new file counts.
        if (locked_) {
            QFile probe(QDir(dir).filePath(QStringLiteral(".probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                locked_ = false;
            }
        }
    }
    ~ReadOnlyDirectory()
    {
        if (geteuid() != 0)
            QFile::setPermissions(dir_, permissions_);
        else
            SetImmutable(false);
    }
    bool locked() const { return locked_; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(dir_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString dir_;
    QFile::Permissions permissions_;
    bool locked_ = false;
};

// Runs the work with 'dir' read-only and returns what it returned. Where the
// directory cannot be locked (root on a file system without the immutable
// flag), the work runs in a child process that has given up root.
inline bool Run(const QString& dir, const std::function<bool()>& work)
{
    {
        ReadOnlyDirectory lock(dir);
        if (lock.locked())
            return work();
    }
    const pid_t child = fork();
    if (child == 0) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                       | QFile::ReadOther | QFile::ExeOther);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        qFatal("could not give up root to test an unwritable directory");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace unwritable
