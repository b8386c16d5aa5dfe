#pragma once
// The sound of the beep. Qt Multimedia and the sound server's client
// library are heavy to load, and most sessions beep late or never: they live
// in the plugin vonkraam-sound, which the first beep loads (forms/plugins.h).
// Without a screen, a sound server or a device the beep stays silent, and
// says nothing on the console.
#include <QObject>
#include <QUrl>

namespace forms {

// What the sound plugin offers the program.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Gets the tone ready on the default sound device; false when there is
    // no device to play it on.
    virtual bool open(const QUrl& tone) = 0;
    // Plays the tone once from its start.
    virtual void play() = 0;
};

// What the beeps found when they first looked for a way to sound.
enum class Sound {
    NotLooked,   // no beep yet
    Silent,      // no screen, sound server, device or plugin: the beep is counted only
    Playing,     // the plugin is loaded and plays the tone at every beep
};
Sound BeepSound();

namespace detail {
// The sound of one beep: looks for a device at the first call.
void SoundTheBeep();
}

// For tests: forgets what the beeps found, so that the next one looks again;
// with 'withoutScreen' a beep sounds without a screen as well.
void ResetSoundForTests(bool withoutScreen = false);

}  // namespace forms

Q_DECLARE_INTERFACE(forms::SoundOutput, "nl.vonkraam.SoundOutput/1")
