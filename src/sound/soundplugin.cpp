// vonkraam-sound: the beep's tone played through Qt Multimedia. The program
// loads it at the first beep (forms/sound.h), so that starting the program
// loads neither Qt Multimedia nor the sound server's client library.
#include "forms/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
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
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        // Loaded now, while the pupil reads the hint: the next beep plays at
        // once. The application owns it: the plugin object itself outlives
        // the application and Qt Multimedia's own state, and a tone
        // destroyed that late would reach for what is gone.
        tone_ = new QSoundEffect(QCoreApplication::instance());
        tone_->setSource(tone);
        return true;
    }

    void play() override
    {
        if (tone_)
            tone_->play();
    }

private:
    QPointer<QSoundEffect> tone_;
};

}  // namespace

#include "soundplugin.moc"
