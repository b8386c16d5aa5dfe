// The plugin loader: a plugin is found in the build tree, loaded once, and
// a missing one is reported rather than crashing the program.
#include "forms/plugins.h"

#include <QTest>
#include <QTemporaryDir>

class TestPlugins : public QObject {
    Q_OBJECT
private slots:
    void loadsOnceAndAnswers()
    {
        QString why;
        QObject* root = forms::LoadPlugin(QStringLiteral("vonkraam-testplugin"), &why);
        QVERIFY2(root, qPrintable(why));
        QString who;
        QVERIFY(QMetaObject::invokeMethod(root, "who", Q_RETURN_ARG(QString, who)));
        QCOMPARE(who, QStringLiteral("testplugin"));
        QCOMPARE(forms::LoadPlugin(QStringLiteral("vonkraam-testplugin")), root);
    }

    void missingPluginIsReported()
    {
        QString why;
        QCOMPARE(forms::LoadPlugin(QStringLiteral("vonkraam-bestaat-niet"), &why), nullptr);
        QVERIFY(why.contains(QStringLiteral("vonkraam-bestaat-niet")));
    }

    void brokenPluginIsReported()
    {
        // A file of the right name that is no library at all.
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("vonkraam-kapot.so")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("geen bibliotheek");
        junk.close();
        qputenv("VONKRAAM_PLUGIN_DIR", dir.path().toLocal8Bit());
        QVERIFY(forms::PluginFolders().startsWith(dir.path()));
        QString why;
        QCOMPARE(forms::LoadPlugin(QStringLiteral("vonkraam-kapot"), &why), nullptr);
        QVERIFY(!why.isEmpty());
        qunsetenv("VONKRAAM_PLUGIN_DIR");
    }
};

QTEST_GUILESS_MAIN(TestPlugins)
#include "tst_plugins.moc"
