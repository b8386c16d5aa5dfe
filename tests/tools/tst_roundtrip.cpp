// Every table of the sample content comes back from export and build with
// the same bytes: what a teacher exports and builds again without a change
// is the table that was there.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int Tool(const QStringList& arguments, const QString& dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(qEnvironmentVariable("VONKRAAM_TOOL"), arguments);
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    const QByteArray err = process.readAllStandardError();
    if (!err.isEmpty())
        qWarning("%s", err.constData());
    return process.exitCode();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Sources()
{
    const QDir content(qEnvironmentVariable("VONKRAAM_CONTENT_DIR"));
    return content.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
}

}  // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!Sources().isEmpty(), "no content/*.tsv found"); }

    void everySampleTable_data()
    {
        QTest::addColumn<QString>("source");
        for (const QString& source : Sources())
            QTest::newRow(qPrintable(source)) << source;
    }
    void everySampleTable()
    {
        QFETCH(QString, source);
        const QString name = QFileInfo(source).completeBaseName();
        QTemporaryDir shipped;
        QTemporaryDir rebuilt;
        const QString path = QDir(qEnvironmentVariable("VONKRAAM_CONTENT_DIR")).filePath(source);
        QCOMPARE(Tool({"build", path, shipped.path()}, shipped.path()), 0);

        QCOMPARE(Tool({"export", name}, shipped.path()), 0);
        const QString exported = QDir(shipped.path()).filePath(name + ".tsv");
        QVERIFY(QFile::exists(exported));
        QCOMPARE(Tool({"build", exported, rebuilt.path()}, shipped.path()), 0);

        for (const QString suffix : {".STR", ".CHE"}) {
            const QByteArray before = Bytes(QDir(shipped.path()).filePath(name + suffix));
            QVERIFY(!before.isEmpty());
            QCOMPARE(Bytes(QDir(rebuilt.path()).filePath(name + suffix)), before);
        }
    }
};

QTEST_GUILESS_MAIN(RoundTripTest)
#include "tst_roundtrip.moc"
