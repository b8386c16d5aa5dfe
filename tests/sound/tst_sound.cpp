// The beep's sound: the first beep loads the sound plugin and plays the tone
// where there is a sound device, here a device of a PulseAudio server of the
// test's own; without a server or a device the beep is counted, silent and
// quiet on the console. Qt Multimedia is loaded only by the plugin, only
// when there is a server to play on.
#include "forms/forms.h"
#include "forms/sound.h"
#include "support/soundserver.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether a library whose file name starts so is loaded in this process.
bool Loaded(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QByteArray("/") + library);
}

QStringList gConsole;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { gConsole << message; }

// One beep, with what it printed on the console.
QStringList BeepAndListen()
{
    gConsole.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    forms::Beep();
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    return gConsole;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

    sound::Server server_;
    QTemporaryDir emptyRuntime_;

private slots:
    void initTestCase()
    {
        // The program itself does not bring the sound libraries.
        QVERIFY(!Loaded("libQt6Multimedia.so"));
        QVERIFY(!Loaded("libpulse.so"));
    }

    void withoutASoundServerTheBeepIsSilentAndQuiet()
    {
        qunsetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", emptyRuntime_.path().toLocal8Bit());
        forms::ResetSoundForTests(true);
        const int before = forms::BeepCount();
        QCOMPARE(BeepAndListen(), QStringList());
        QCOMPARE(forms::BeepCount(), before + 1);
        QCOMPARE(forms::BeepSound(), forms::Sound::Silent);
        // Not even loaded, for nothing to play on.
        QVERIFY(!Loaded("libQt6Multimedia.so"));
        QVERIFY(!Loaded("libpulse.so"));
    }

    void withoutADeviceTheBeepIsSilentAndQuiet()
    {
        const QString why = server_.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        qputenv("PULSE_SERVER", server_.address().toLocal8Bit());
        forms::ResetSoundForTests(true);
        const int before = forms::BeepCount();
        QCOMPARE(BeepAndListen(), QStringList());
        QCOMPARE(forms::BeepCount(), before + 1);
        QCOMPARE(forms::BeepSound(), forms::Sound::Silent);
        QVERIFY(Loaded("vonkraam-sound.so"));
    }

    void withADeviceTheFirstBeepPlaysTheTone()
    {
        QVERIFY2(server_.control({QStringLiteral("info")}).isEmpty(), "the server of the test is not running");
        const QString why = server_.addNullDevice(QStringLiteral("luidspreker"));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        sound::Recorder recorder(server_, QStringLiteral("luidspreker"));
        QVERIFY(recorder.started());
        // The sound system learns of a new device in its own time; a
        // session starts with its devices, and its first beep plays.
        QElapsedTimer clock;
        clock.start();
        do {
            forms::ResetSoundForTests(true);
            QCOMPARE(BeepAndListen(), QStringList());
        } while (forms::BeepSound() != forms::Sound::Playing && clock.elapsed() < 10000 && (QTest::qWait(100), true));
        QCOMPARE(forms::BeepSound(), forms::Sound::Playing);
        QVERIFY(Loaded("libQt6Multimedia.so"));
        // Heard on the device: loud, as the tone is.
        int loudest = 0;
        QTRY_VERIFY_WITH_TIMEOUT((loudest = std::max(loudest, recorder.loudest())) > 32767 / 10, 10000);

        // And again at the next beep, once the first has faded.
        QTest::qWait(500);
        recorder.loudest();
        QCOMPARE(BeepAndListen(), QStringList());
        loudest = 0;
        QTRY_VERIFY_WITH_TIMEOUT((loudest = std::max(loudest, recorder.loudest())) > 32767 / 10, 10000);
    }

    void withoutAScreenTheBeepIsSilent()
    {
        // Headless, as the tests and the monkey run: nobody is listening.
        QVERIFY2(server_.control({QStringLiteral("info")}).isEmpty(), "the server of the test is not running");
        sound::Recorder recorder(server_, QStringLiteral("luidspreker"));
        QVERIFY(recorder.started());
        // The tone of the test before may still be sounding: listen only
        // once the device has been quiet for a while.
        const auto quietFor = [&recorder](int ms) {
            QTest::qWait(ms);
            return recorder.loudest() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(300), 10000);
        forms::ResetSoundForTests(false);
        QCOMPARE(BeepAndListen(), QStringList());
        QCOMPARE(forms::BeepSound(), forms::Sound::Silent);
        QTest::qWait(1000);
        QCOMPARE(recorder.loudest(), 0);
    }

    void cleanupTestCase() { server_.stop(); }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
