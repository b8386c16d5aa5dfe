// Every table of the sample content comes back from export and build with
// the same bytes: what a teacher exports and builds again without a change
// is the table that was there, also when a spreadsheet saved it as CSV.
#include "source.h"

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

// A source as spreadsheets save "CSV" under Dutch and Flemish settings: a
// byte order mark, semicolons between the fields, CR LF after each row, and
// a field in quotes when it holds a semicolon, a quote or a line break, or
// every field (LibreOffice's "Alle tekstcellen tussen aanhalingstekens").
QByteArray AsSemicolonCsv(const QList<QStringList>& rows, bool quoteAll)
{
    QString text(QChar(0xFEFF));
    for (const QStringList& row : rows) {
        QStringList fields;
        for (QString field : row) {
            if (quoteAll || field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"'))
                || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
                field = QLatin1Char('"') + field.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
            fields << field;
        }
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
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
        QTest::addColumn<QString>("saved");  // how a spreadsheet saved the export
        for (const QString& source : Sources()) {
            for (const char* saved : {"as exported", "as CSV", "as CSV, every field quoted"})
                QTest::newRow(qPrintable(source + QStringLiteral(", ") + QLatin1String(saved))) << source << saved;
        }
    }
    void everySampleTable()
    {
        QFETCH(QString, source);
        QFETCH(QString, saved);
        const QString name = QFileInfo(source).completeBaseName();
        QTemporaryDir shipped;
        QTemporaryDir rebuilt;
        const QString path = QDir(qEnvironmentVariable("VONKRAAM_CONTENT_DIR")).filePath(source);
        QCOMPARE(Tool({"build", path, shipped.path()}, shipped.path()), 0);

        QCOMPARE(Tool({"export", name}, shipped.path()), 0);
        QString edited = QDir(shipped.path()).filePath(name + ".tsv");
        QVERIFY(QFile::exists(edited));
        if (saved != QLatin1String("as exported")) {
            QString exported;
            QVERIFY(tabel::DecodeSource(Bytes(edited), &exported));
            edited = QDir(rebuilt.path()).filePath(name + ".csv");
            QFile file(edited);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(AsSemicolonCsv(tabel::ParseSource(exported), saved.endsWith(QLatin1String("quoted"))));
        }
        QCOMPARE(Tool({"build", edited, rebuilt.path()}, shipped.path()), 0);

        for (const QString suffix : {".STR", ".CHE"}) {
            const QByteArray before = Bytes(QDir(shipped.path()).filePath(name + suffix));
            QVERIFY(!before.isEmpty());
            QCOMPARE(Bytes(QDir(rebuilt.path()).filePath(name + suffix)), before);
        }
    }
};

QTEST_GUILESS_MAIN(RoundTripTest)
#include "tst_roundtrip.moc"
