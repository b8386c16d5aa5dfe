// cmake --install puts Vonkraam in place as a desktop program: the programs,
// the tables and their sources, the desktop entry, the icon at every size,
// the AppStream metadata and the manual pages; and the installed launcher
// fills a user's folder from the installed tables.
#include "installed.h"
#include "launcher.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using installed::Command;

// QtTest runs these slots in the order they are declared, so initTestCase installs once and every
// later slot inspects that same tree under prefix_.
class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString prefix_;

    // Joins the prefix and a relative path with one slash, so "bin/vonkraam" becomes
    // "<scratch>/school programma/bin/vonkraam".
    QString at(const QString& relative) const { return prefix_ + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        // A prefix with a blank in it, as any folder a school may choose.
        prefix_ = scratch_.path() + QStringLiteral("/school programma");
        // The cmake program and the build folder come from VONKRAAM_CMAKE and VONKRAAM_BUILD_DIR,
        // and the prefix with its blank is handed over as a single argument.
        const installed::Run install = Command(qEnvironmentVariable("VONKRAAM_CMAKE"),
                                               {"--install", qEnvironmentVariable("VONKRAAM_BUILD_DIR"),
                                                "--prefix", prefix_});
        // A failure here stops QtTest from running the remaining slots, and cmake's stderr is
        // shown as the reason.
        QVERIFY2(install.status == 0, qPrintable(install.err));
    }

    void everyFileIsInPlaceAndNothingElse()
    {
        // Requiring one known table first keeps the comparison below from passing on two empty
        // lists.
        QVERIFY(installed::Tables().contains(QStringLiteral("FORMULES.CHE")));
        // Any file found under the prefix but not expected, or expected but absent, makes the two
        // lists differ.
        QCOMPARE(installed::Found(prefix_), installed::Files());
    }

    void theProgramsRun()
    {
        // Each program's path doubles as the failure message, so a failed check names the program
        // that is not executable.
        for (const char* program : {"bin/vonkraam", "bin/vonkraam-start", "bin/vonkraam-tabel"})
            QVERIFY2(QFileInfo(at(program)).isExecutable(), program);
        const installed::Run help = Command(at("bin/vonkraam-tabel"), {"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Gebruik:")));
    }

    void theSoundPluginIsInstalled()
    {
        QCOMPARE(installed::PluginInterface(at(installed::Plugins().first())), QStringLiteral("nl.vonkraam.SoundOutput/1"));
    }

    void theInstalledTablesPassTheCheck()
    {
        const installed::Run check = Command(at("bin/vonkraam-tabel"), {"check", at("share/vonkraam")});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        // One line a table, each without problems.
        const QStringList lines = check.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The filter is case-insensitive, so a lower-case "kleursta.che" counts as a table too;
        // the check prints one line for each.
        QCOMPARE(lines.size(), installed::Tables().filter(QStringLiteral(".CHE"), Qt::CaseInsensitive).size());
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(QStringLiteral(" gecontroleerd, geen problemen.")), qPrintable(line));
    }

    void theIconComesInEverySize()
    {
        for (int size : installed::kIconSizes) {
            // Both %1 take the same size, so 48 gives "48x48/apps/<id>.png".
            const QString png = at(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(installed::kAppId));
            QCOMPARE(installed::PngSize(png), QSize(size, size));
        }
        QFile svg(at(QStringLiteral("share/icons/hicolor/scalable/apps/") + installed::kAppId + QStringLiteral(".svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        // Reading through to the end brings out a parse error anywhere in the file, not just at
        // its root.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void theDesktopEntryValidates()
    {
        const QString entry = at(QStringLiteral("share/applications/") + installed::kAppId + QStringLiteral(".desktop"));
        const installed::Run validate = Command(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validate.status == 0, qPrintable(validate.err + validate.out));
        // A zero exit status alone is not enough: any "error:" on stdout fails the test as well.
        QVERIFY2(!validate.out.contains(QStringLiteral("error:")), qPrintable(validate.out));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each expected key must match a whole line exactly, so trailing blanks or a different
        // value fail.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : {QStringLiteral("Exec=vonkraam-start"), QStringLiteral("Icon=") + installed::kAppId,
                                    QStringLiteral("Categories=Education;Science;Chemistry;"),
                                    QStringLiteral("GenericName=Scheikunde inoefenen")})
            QVERIFY2(lines.contains(line), qPrintable(line));
    }

    void theMetadataValidates()
    {
        const QString metainfo = at(QStringLiteral("share/metainfo/") + installed::kAppId + QStringLiteral(".metainfo.xml"));
        // --no-net keeps the validation from going online.
        const installed::Run validate = Command(QStringLiteral("appstreamcli"), {"validate", "--no-net", metainfo});
        QVERIFY2(validate.status == 0, qPrintable(validate.out + validate.err));
    }

    void theManualPagesRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        // Both of these pages carry the same NAME line, naming both programs.
        QTest::newRow("vonkraam") << "vonkraam.1.gz" << "vonkraam, vonkraam-start";
        QTest::newRow("vonkraam-start") << "vonkraam-start.1.gz" << "vonkraam, vonkraam-start";
        QTest::newRow("vonkraam-tabel") << "vonkraam-tabel.1.gz" << "vonkraam-tabel";
    }
    void theManualPagesRead()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        // Fixing the width keeps man from wrapping the NAME line, which would break the match
        // below.
        qputenv("MANWIDTH", "100");
        // -l reads the installed file itself, -P cat turns off the pager, and --warnings makes
        // formatting problems show on stderr, which must stay empty.
        const installed::Run man = Command(QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-P", "cat", "-l",
                                                                   at(QStringLiteral("share/man/man1/") + page)});
        QVERIFY2(man.status == 0, qPrintable(man.err));
        QVERIFY2(man.err.isEmpty(), qPrintable(man.err));
        // Under the NAAM heading, man indents the text by seven blanks.
        QVERIFY2(man.out.contains(QStringLiteral("NAAM\n       ") + name + QStringLiteral(" - ")), qPrintable(man.out));
    }

    // Last: it puts a stand-in for the program in the installed tree.
    void theInstalledLauncherFillsAFolder()
    {
        // Only done here, after every other check, because it changes the installed bin folder.
        QVERIFY(launcher::PutStandIn(at("bin")));
        const QString home = scratch_.path() + QStringLiteral("/thuis");
        QVERIFY(QDir().mkpath(home));
        const launcher::Start start = launcher::Run(at("bin/vonkraam-start"), home, home);
        QCOMPARE(start.status, 0);
        QVERIFY2(start.err.isEmpty(), qPrintable(start.err));
        const QString folder = home + QStringLiteral("/.local/share/vonkraam");
        // The canonical path makes a symlinked scratch folder still compare equal.
        QCOMPARE(start.ranIn, QDir(folder).canonicalPath());
        // QDir::Files without QDir::Hidden leaves out any dot-file, so only the copied tables are
        // compared, sorted by name.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), installed::Tables());
    }
};

// A QCoreApplication main, with no GUI.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
