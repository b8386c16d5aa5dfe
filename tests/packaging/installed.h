#pragma once
// What an installed Vonkraam holds, for the install and the package tests.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPluginLoader>
#include <QProcess>
#include <QSize>
#include <QStringList>

namespace installed {

inline const QString kAppId = QStringLiteral("nl.vonkraam.Vonkraam");
inline const QList<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The sources of the sample tables.
inline QStringList Sources()
{
    return QDir(qEnvironmentVariable("VONKRAAM_CONTENT_DIR")).entryList({QStringLiteral("*.tsv")}, QDir::Files);
}

// The tables a user's folder gets: every sample table, the standard colours
// under the name the program copies them from.
inline QStringList Tables()
{
    QStringList tables;
    for (const QString& source : Sources()) {
        const QString name = QFileInfo(source).completeBaseName();
        if (name == QLatin1String("kleursta"))
            tables << QStringLiteral("kleursta.che");
        else
            tables << name + QStringLiteral(".STR") << name + QStringLiteral(".CHE");
    }
    tables.sort();
    return tables;
}

// The plugins of the program, relative to the prefix: loaded when first
// needed, from the library folder beside the program's.
inline QStringList Plugins()
{
    const QString folder = qEnvironmentVariable("VONKRAAM_INSTALL_LIBDIR") + QStringLiteral("/vonkraam/plugins/");
    return {folder + QStringLiteral("vonkraam-sound.so")};
}

// The interface a plugin file offers, read from its metadata without
// loading it; empty when the file is no plugin.
inline QString PluginInterface(const QString& path)
{
    return QPluginLoader(path).metaData().value(QStringLiteral("IID")).toString();
}

// Every file an installation holds, relative to its prefix, sorted.
inline QStringList Files()
{
    QStringList files = {
        QStringLiteral("bin/vonkraam"),
        QStringLiteral("bin/vonkraam-start"),
        QStringLiteral("bin/vonkraam-tabel"),
        QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        QStringLiteral("share/man/man1/vonkraam.1.gz"),
        QStringLiteral("share/man/man1/vonkraam-start.1.gz"),
        QStringLiteral("share/man/man1/vonkraam-tabel.1.gz"),
        QStringLiteral("share/doc/vonkraam/copyright"),
        QStringLiteral("share/doc/vonkraam/changelog.gz"),
        QStringLiteral("share/vonkraam/school.sql"),
        // The plugin that draws the results window's chart.
        qEnvironmentVariable("VONKRAAM_PLUGIN_INSTALL_DIR") + QStringLiteral("/vonkraam-charts.so"),
        // The plugin that keeps the results, with Qt SQL.
        qEnvironmentVariable("VONKRAAM_PLUGIN_INSTALL_DIR") + QStringLiteral("/vonkraam-results.so"),
    };
    files << Plugins();
    for (int size : kIconSizes)
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + QStringLiteral(".png");
    for (const QString& table : Tables())
        files << QStringLiteral("share/vonkraam/") + table;
    for (const QString& source : Sources())
        files << QStringLiteral("share/vonkraam/") + source;
    files.sort();
    return files;
}

// Every file and link under 'root', relative to it, sorted.
inline QStringList Found(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The width and height a PNG file states; empty when it is no PNG.
inline QSize PngSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    auto number = [&](int at) {
        const auto* p = reinterpret_cast<const unsigned char*>(head.constData() + at);
        return int((p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
    };
    return QSize(number(16), number(20));
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

inline Run Command(const QString& program, const QStringList& arguments, const QString& workdir = QString())
{
    QProcess process;
    if (!workdir.isEmpty())
        process.setWorkingDirectory(workdir);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(30000)) {
        run.err = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    process.waitForFinished(300000);
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace installed
