/*
 * Finds a plugin by its base name in a fixed list of folders and loads it, keeping each loader
 * that succeeds for the rest of the run so that a later call for the same plugin gets the same
 * root object.
 */
#include "forms/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace forms {

QStringList PluginFolders()
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VONKRAAM_PLUGIN_DIR");
    if (!fromEnvironment.isEmpty())
        folders << fromEnvironment;
    const QString programDir = QCoreApplication::applicationDirPath();
    folders << programDir + QStringLiteral("/plugins");
    // The relative folder is a build setting; cleanPath folds its ".." steps so that it compares
    // equal to a folder already in the list.
    folders << QDir::cleanPath(programDir + QStringLiteral("/" VONKRAAM_PLUGIN_RELATIVE_DIR));
    folders << QStringLiteral(VONKRAAM_BUILD_PLUGIN_DIR);
    folders.removeDuplicates();
    return folders;
}

QObject* LoadPlugin(const QString& base, QString* why)
{
    // A loader per plugin for the whole run: unloading a plugin whose
    // objects are still in use would pull the code from under them.
    static QHash<QString, QPluginLoader*> loaders;
    // A plugin loaded once is answered from the loader kept for it, without searching the folders
    // again.
    if (QPluginLoader* known = loaders.value(base)) {
        if (QObject* root = known->instance())
            return root;
    }
    QString reason = QStringLiteral("%1: niet gevonden").arg(base);
    for (const QString& folder : PluginFolders()) {
        const QString file = folder + QLatin1Char('/') + base + QStringLiteral(".so");
        if (!QFileInfo::exists(file))
            continue;
        auto* loader = new QPluginLoader(file, qApp);
        if (QObject* root = loader->instance()) {
            loaders.insert(base, loader);
            return root;
        }
        // Of the folders that held the file, the reason from the last failed load is the one
        // reported.
        reason = loader->errorString();
        delete loader;
    }
    if (why)
        *why = reason;
    return nullptr;
}

}  // namespace forms
