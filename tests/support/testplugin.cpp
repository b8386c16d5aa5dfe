// A plugin that only says who it is, for the test of the plugin loader.
#include <QObject>
#include <QtPlugin>

class TestPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "nl.vonkraam.TestPlugin")
public:
    Q_INVOKABLE QString who() const { return QStringLiteral("testplugin"); }
};

#include "testplugin.moc"
