#include "forms/sound.h"

#include "forms/forms.h"
#include "forms/plugins.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace forms {
namespace {

struct State {
    Sound sound = Sound::NotLooked;
    SoundOutput* output = nullptr;
    bool withoutScreen = false;
};

State& state()
{
    static State s;
    return s;
}

// Qt's sound output on Linux talks to a PulseAudio server (PipeWire offers
// one too). Without one there is no sound to make, and loading the plugin
// would only cost time: look for the server's socket first.
bool SoundServerThere()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

// A sound system that answers but has no device still explains itself on
// the console; the pupil has nothing to do about it.
QtMessageHandler gPrevious = nullptr;
void QuietAboutSound(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg)
        return;
    gPrevious(type, context, message);
}

SoundOutput* OpenOutput()
{
    if (!state().withoutScreen && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return nullptr;
    if (!SoundServerThere())
        return nullptr;
    gPrevious = qInstallMessageHandler(QuietAboutSound);
    auto* output = qobject_cast<SoundOutput*>(LoadPlugin(QStringLiteral("vonkraam-sound")));
    const bool ready = output && output->open(ToneSource());
    qInstallMessageHandler(gPrevious);
    return ready ? output : nullptr;
}

}  // namespace

Sound BeepSound() { return state().sound; }

namespace detail {
void SoundTheBeep()
{
    State& s = state();
    if (s.sound == Sound::NotLooked) {
        s.output = OpenOutput();
        s.sound = s.output ? Sound::Playing : Sound::Silent;
    }
    if (s.output)
        s.output->play();
}
}  // namespace detail

void ResetSoundForTests(bool withoutScreen)
{
    State& s = state();
    s.sound = Sound::NotLooked;
    s.output = nullptr;
    s.withoutScreen = withoutScreen;
}

}  // namespace forms
