// cpack -G DEB makes a Debian package that holds what an installation holds,
// takes its dependencies from the binaries, needs no maintainer scripts,
// passes lintian without an error, and whose unpacked table tool passes its
// unpacked tables.
#include "installed.h"

#include <QTemporaryDir>
#include <QtTest>

using installed::Command;

class PackageTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString deb_;
    QString root_;

    QString field(const QString& name) const
    {
        return Command(QStringLiteral("dpkg-deb"), {"--field", deb_, name}).out.trimmed();
    }

private slots:
    void initTestCase()
    {
        const QString out = scratch_.path() + QStringLiteral("/pakket");
        const installed::Run cpack = Command(qEnvironmentVariable("VONKRAAM_CPACK"),
                                             {"-G", "DEB", "-B", out, "--config",
                                              qEnvironmentVariable("VONKRAAM_BUILD_DIR") + "/CPackConfig.cmake"},
                                             qEnvironmentVariable("VONKRAAM_BUILD_DIR"));
        QVERIFY2(cpack.status == 0, qPrintable(cpack.out + cpack.err));
        const QStringList debs = QDir(out).entryList({QStringLiteral("vonkraam_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb_ = QDir(out).filePath(debs.first());
        root_ = scratch_.path() + QStringLiteral("/uitgepakt");
        const installed::Run unpack = Command(QStringLiteral("dpkg-deb"), {"-x", deb_, root_});
        QVERIFY2(unpack.status == 0, qPrintable(unpack.err));
    }

    void itHoldsTheInstalledFiles()
    {
        QStringList expected;
        for (const QString& file : installed::Files())
            expected << QStringLiteral("usr/") + file;
        QCOMPARE(installed::Found(root_), expected);
    }

    void itsDependenciesComeFromTheBinaries()
    {
        QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("vonkraam"));
        const QString depends = field(QStringLiteral("Depends"));
        // dpkg-shlibdeps states the versions; a hand-typed list would not.
        // The sound plugin's libraries too: the beep needs them.
        for (const char* library : {"libc6 (>= ", "libqt6core6 (>= ", "libqt6widgets6 (>= ", "libstdc++6 (>= ",
                                    "libqt6multimedia6 (>= ", "libqt6sql6 (>= ", "libqt6charts6 (>= "})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // What Qt loads at run time: its platform plugins and its SQLite driver.
        QVERIFY2(depends.contains(QStringLiteral("qt6-qpa-plugins")), qPrintable(depends));
        QVERIFY2(depends.contains(QStringLiteral("libqt6sql6-sqlite")), qPrintable(depends));
        // A school's server is for some schools only: its driver is
        // recommended, and a pupil's computer without it still drills.
        QVERIFY2(!depends.contains(QStringLiteral("libqt6sql6-psql")), qPrintable(depends));
        const QStringList recommends = field(QStringLiteral("Recommends")).split(QStringLiteral(", "));
        QVERIFY2(recommends.contains(QStringLiteral("libqt6sql6-psql")), qPrintable(recommends.join(", ")));
        QVERIFY2(recommends.contains(QStringLiteral("fonts-liberation")), qPrintable(recommends.join(", ")));
        QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("education"));
    }

    void itCarriesTheSoundPlugin()
    {
        const QString plugin = root_ + QStringLiteral("/usr/") + installed::Plugins().first();
        QCOMPARE(installed::PluginInterface(plugin), QStringLiteral("nl.vonkraam.SoundOutput/1"));
    }

    void itNeedsNoMaintainerScripts()
    {
        const QString control = scratch_.path() + QStringLiteral("/control");
        QCOMPARE(Command(QStringLiteral("dpkg-deb"), {"--control", deb_, control}).status, 0);
        QCOMPARE(QDir(control).entryList(QDir::Files, QDir::Name), (QStringList{"control", "md5sums"}));
    }

    void theUnpackedToolPassesTheUnpackedTables()
    {
        const installed::Run check = Command(root_ + QStringLiteral("/usr/bin/vonkraam-tabel"),
                                             {"check", root_ + QStringLiteral("/usr/share/vonkraam")});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        // One line a table, each without problems.
        const QStringList lines = check.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), installed::Tables().filter(QStringLiteral(".CHE"), Qt::CaseInsensitive).size());
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(QStringLiteral(" gecontroleerd, geen problemen.")), qPrintable(line));
    }

    void lintianFindsNoError()
    {
        const installed::Run lintian = Command(QStringLiteral("lintian"), {"--fail-on", "error", "--allow-root", deb_});
        if (!lintian.out.isEmpty())
            qInfo("%s", qPrintable(lintian.out));
        QVERIFY2(lintian.status == 0, qPrintable(lintian.err));
        QVERIFY2(!lintian.out.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)),
                 qPrintable(lintian.out));
    }
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
