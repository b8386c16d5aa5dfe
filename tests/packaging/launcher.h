#pragma once
// Runs vonkraam-start as the desktop menu does, with a stand-in for the
// program that notes the folder it was started in.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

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

// Starts 'launcher' in 'workdir' for a user whose home is 'home'; an empty
// dataHome leaves XDG_DATA_HOME unset.
inline Start Run(const QString& launcher, const QString& workdir, const QString& home,
                 const QString& dataHome = QString())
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
    if (dataHome.isEmpty())
        env.remove(QStringLiteral("XDG_DATA_HOME"));
    else
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workdir);
    process.start(launcher, {});
    Start start;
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

}  // namespace launcher
