#pragma once
// Parts of the program that most sessions never use (the sound, the results
// window with its charts) live in plugins of their own, so that starting the
// program does not load the libraries behind them.
#include <QObject>
#include <QString>
#include <QStringList>

namespace forms {

// The folders searched for a plugin, in order: $VONKRAAM_PLUGIN_DIR when set,
// "plugins" beside the program (the build tree), the installed plugin folder
// relative to the program, and the build tree's plugin folder.
QStringList PluginFolders();

// The root object of plugin 'base' (for example "vonkraam-sound"), loaded at
// the first call; null, with the reason in 'why' when given, when no folder
// holds it or it cannot be loaded. A plugin, once loaded, stays loaded.
QObject* LoadPlugin(const QString& base, QString* why = nullptr);

}  // namespace forms
