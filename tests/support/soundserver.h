#pragma once
// A PulseAudio server of a test's own, in a scratch folder, reached through
// a socket there; no sound card needed. Devices are added as null sinks,
// which play into a monitor that a test records from.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace sound {

class Server {
public:
    Server() = default;
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Starts the server without any device; empty on success, else why not.
    QString start()
    {
        if (!dir_.isValid())
            return QStringLiteral("no scratch folder");
        QProcessEnvironment env = environment();
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                       QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        if (!server_.waitForStarted(10000))
            return QStringLiteral("pulseaudio cannot be started (./dev installs it): ") + server_.errorString();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (server_.state() != QProcess::Running)
                return QStringLiteral("pulseaudio stopped: ") + QString::fromLocal8Bit(server_.readAll());
            if (control({QStringLiteral("info")}).isEmpty())
                return QString();
            QThread::msleep(50);
        }
        return QStringLiteral("pulseaudio does not answer");
    }

    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    // What a client sets to reach this server.
    QString address() const { return QStringLiteral("unix:") + socket(); }

    // A device that plays into nothing, and whose monitor can be recorded.
    QString addNullDevice(const QString& name)
    {
        return control({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                        QStringLiteral("sink_name=") + name});
    }

    // Runs pactl on the server: empty on success, else its complaint.
    QString control(const QStringList& arguments) const
    {
        QProcess pactl;
        pactl.setProcessEnvironment(environment());
        pactl.setProcessChannelMode(QProcess::MergedChannels);
        pactl.start(QStringLiteral("pactl"), arguments);
        if (!pactl.waitForFinished(10000))
            return QStringLiteral("pactl: ") + pactl.errorString();
        if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return QStringLiteral("pactl %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                     QString::fromLocal8Bit(pactl.readAll()));
        return QString();
    }

    // The environment of the server and its clients.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            env.insert(QString::fromLatin1(name), dir_.path());
        env.insert(QStringLiteral("PULSE_SERVER"), address());
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

private:
    QString socket() const { return dir_.filePath(QStringLiteral("native")); }

    QTemporaryDir dir_;
    QProcess server_;
};

// Records what a device of a server plays, as 16-bit mono samples.
class Recorder {
public:
    Recorder(const Server& server, const QString& device)
    {
        parec_.setProcessEnvironment(server.environment());
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--device=") + device + QStringLiteral(".monitor"),
                                               QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"),
                                               QStringLiteral("--latency-msec=20")});
    }
    ~Recorder()
    {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
    bool started() { return parec_.waitForStarted(10000); }
    // The loudest sample recorded since the last call.
    int loudest()
    {
        pending_ += parec_.readAllStandardOutput();
        int loudest = 0;
        const qsizetype whole = pending_.size() & ~qsizetype(1);
        for (qsizetype at = 0; at < whole; at += 2) {
            const auto sample = qint16(quint16(quint8(pending_[at])) | quint16(quint8(pending_[at + 1])) << 8);
            loudest = std::max(loudest, std::abs(int(sample)));
        }
        pending_.remove(0, whole);
        return loudest;
    }

private:
    QProcess parec_;
    QByteArray pending_;
};

}  // namespace sound
