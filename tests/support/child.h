#pragma once
// A child process for the tests that kill a pupil's program or take its
// disk away: it works on its own copy of everything and tells the parent
// what it did through a pipe.
#include <QByteArray>
#include <functional>
#include <unistd.h>

namespace child {

struct Child {
    pid_t pid = -1;
    int report = -1;   // the parent's end of the pipe
};

// Starts 'work' in a child with the writing end of a pipe; 'work' ends the
// child itself (_exit), or is killed. pid -1 when no child could be made.
inline Child Start(const std::function<void(int report)>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(ends[0]);
        work(ends[1]);
        _exit(0);
    }
    ::close(ends[1]);
    if (pid < 0)
        ::close(ends[0]);
    return {pid, pid < 0 ? -1 : ends[0]};
}

// Everything the child wrote until it closed its end (or died); the pipe is
// closed after.
inline QByteArray ReadToEnd(int report)
{
    QByteArray bytes;
    char buffer[1024];
    for (ssize_t n; (n = ::read(report, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(report);
    return bytes;
}

}  // namespace child
