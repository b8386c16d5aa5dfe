#pragma once
// Runs vonkraam-start as the desktop menu does, with a stand-in for the
// program that notes the folder it was started in.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace launcher {

// Makes 'bin'/vonkraam a stand-in that writes its working folder to the
// file named by VONKRAAM_TEST_LOG.
inline bool PutStandIn(const QString& bin)
{
    const QString path = QDir(bin).filePath(QStringLiteral("vonkraam"));
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\npwd > \"$VONKRAAM_TEST_LOG\"\n");
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

struct Start {
    int status = -1;
    QString err;
    QString ranIn;  // the program's working folder; empty when it did not start
};

// How a start differs from a plain one from the menu.
struct Options {
    QString dataHome;         // XDG_DATA_HOME; unset when empty
    QString configHome;       // XDG_CONFIG_HOME; unset when empty
    qint64 roomPerFile = -1;  // bytes a file may grow to, as on a disk that is nearly full
    int killAfterMs = -1;     // the start and all it started are killed after this long

    static Options DataHome(const QString& dir) { Options o; o.dataHome = dir; return o; }
    static Options ConfigHome(const QString& dir) { Options o; o.configHome = dir; return o; }
    static Options RoomPerFile(qint64 bytes) { Options o; o.roomPerFile = bytes; return o; }
    static Options KillAfter(int ms) { Options o; o.killAfterMs = ms; return o; }
};

// Starts 'launcher' in 'workdir' for a user whose home is 'home'.
inline Start Run(const QString& launcher, const QString& workdir, const QString& home, const Options& options)
{
    const QString log = QDir(QDir::tempPath()).filePath(QStringLiteral("vonkraam-start-%1.log")
                                                            .arg(QCoreApplication::applicationPid()));
    QFile::remove(log);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("VONKRAAM_TEST_LOG"), log);
    // No dialog on a screen: the message goes to the error output only.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const auto& [name, value] : {std::pair{QStringLiteral("XDG_DATA_HOME"), options.dataHome},
                                      std::pair{QStringLiteral("XDG_CONFIG_HOME"), options.configHome}}) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workdir);
    const qint64 room = options.roomPerFile;
    process.setChildProcessModifier([room] {
        // A group of its own, so that a kill reaches everything it started.
        ::setsid();
        if (room >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(room), rlim_t(room)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    process.start(launcher, {});
    Start start;
    if (options.killAfterMs >= 0) {
        process.waitForStarted();
        QThread::msleep(options.killAfterMs);
        ::kill(-pid_t(process.processId()), SIGKILL);
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return start;
    start.status = process.exitCode();
    start.err = QString::fromUtf8(process.readAllStandardError());
    QFile ran(log);
    if (ran.open(QIODevice::ReadOnly))
        start.ranIn = QString::fromUtf8(ran.readAll()).trimmed();
    QFile::remove(log);
    return start;
}

// ... with XDG_DATA_HOME 'dataHome' (unset when empty).
inline Start Run(const QString& launcher, const QString& workdir, const QString& home,
                 const QString& dataHome = QString())
{
    return Run(launcher, workdir, home, Options::DataHome(dataHome));
}

}  // namespace launcher
