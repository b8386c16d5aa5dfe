// vonkraam-sound: the beep's tone played through Qt Multimedia. The program
// loads it at the first beep (forms/sound.h), so that starting the program
// loads neither Qt Multimedia nor the sound server's client library.
#include "forms/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtPlugin>

namespace {

class SoundPlugin : public QObject, public forms::SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "nl.vonkraam.SoundOutput/1")
    Q_INTERFACES(forms::SoundOutput)

public:
    bool open(const QUrl& tone) override
    {
        delete tone_;
        tone_ = nullptr;
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        // Loaded now, while the pupil reads the hint: the next beep plays at once.
        tone_ = new QSoundEffect(this);
        tone_->setSource(tone);
        return true;
    }

    void play() override
    {
        if (tone_)
            tone_->play();
    }

private:
    QSoundEffect* tone_ = nullptr;
};

}  // namespace

#include "soundplugin.moc"
