#pragma once
// Runs a piece of work in a directory that the work may not write to. The
// tests run as root in CI, for whom permission bits mean nothing, so as root
// the work runs in a child process that has given up root.
#include <QDir>
#include <QFile>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace unwritable {

// Makes 'dir' read-only for the work, runs it and returns what it returned.
inline bool Run(const QString& dir, const std::function<bool()>& work)
{
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions before = QFile::permissions(dir);
    QFile::setPermissions(dir, readOnly);
    bool result = false;
    if (geteuid() != 0) {
        result = work();
    } else {
        const pid_t child = fork();
        if (child == 0) {
            const gid_t nobodyGroup = 65534;
            const uid_t nobody = 65534;
            if (setgid(nobodyGroup) != 0 || setuid(nobody) != 0)
                _exit(3);
            _exit(work() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        result = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
            qFatal("could not give up root to test an unwritable directory");
    }
    QFile::setPermissions(dir, before);
    return result;
}

}  // namespace unwritable
