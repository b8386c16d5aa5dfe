// The results as the program has them: Qt SQL stays out of its start, and
// the first drill loads the results plugin, through which an answer is kept
// and read back. Linked as the program is (the windows and the calls that
// hand the answers on), not with the results themselves.
#include "forms/forms.h"
#include "results/client.h"
#include "results/results.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether the dynamic loader has Qt SQL in this process.
bool SqlLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt6Sql");
}

}  // namespace

class ResultsPluginTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // The pupil's results go into the test's own folder; the drill reads
        // the shipped tables from there.
        qputenv("XDG_DATA_HOME", folder_.filePath(QStringLiteral("gegevens")).toLocal8Bit());
        const QDir run(qEnvironmentVariable("VONKRAAM_RUN_DIR"));
        for (const QString& name : run.entryList(QDir::Files))
            QFile::copy(run.filePath(name), folder_.filePath(name));
        QDir::setCurrent(folder_.path());
        results::SetMessenger([this](const QString& text) { messages_ << text; });
    }

    void theMainWindowOpensWithoutQtSql()
    {
        forms::SetMainForm("blz1");
        forms::Form* menu = forms::Show(u"blz1");
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::qWait(50);
        QVERIFY(!SqlLoaded());
        QCOMPARE(results::MistakesFirstIfKnown(), std::nullopt);
    }

    void withoutItsPluginADrillGoesOnAndThePupilHearsItOnce()
    {
        results::client::UsePlugin(QStringLiteral("vonkraam-bestaat-niet"));
        forms::Form* drill = forms::Show(u"benaform");
        QVERIFY(drill);
        auto* start = drill->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        results::Answer(u"benaform", 1, true);
        results::Answer(u"benaform", 2, false);
        QVERIFY(drill->isVisible());
        QCOMPARE(messages_.size(), 1);
        const QString& told = messages_.first();
        QVERIFY2(told.startsWith(QStringLiteral("Je resultaten worden niet bewaard: ")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("vonkraam-bestaat-niet")), qPrintable(told));
        QList<results::DrillSummary> drills;
        QString why;
        QVERIFY(!results::MyDrills(&drills, &why));
        QVERIFY2(why.contains(QStringLiteral("ontbreekt of is kapot")), qPrintable(why));
        QVERIFY(!SqlLoaded());
        forms::Unload(u"benaform");
        messages_.clear();
        results::client::UsePlugin(QStringLiteral("vonkraam-results"));
    }

    void aDrillKeepsItsAnswersThroughThePlugin()
    {
        forms::Form* drill = forms::Show(u"benaform");
        QVERIFY(drill);
        QVERIFY(SqlLoaded());
        auto* start = drill->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        results::Answer(u"benaform", 1, true);
        results::Answer(u"benaform", 2, false);
        QList<results::DrillSummary> drills;
        QString why;
        QVERIFY2(results::MyDrills(&drills, &why), qPrintable(why));
        QCOMPARE(drills.size(), 1);
        QCOMPARE(drills.first().window, QStringLiteral("benaform"));
        QCOMPARE(drills.first().questions, 2);
        QCOMPARE(drills.first().correctFirst, 1);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u'\n')));
        forms::End();
    }

private:
    QTemporaryDir folder_;
    QStringList messages_;
};

QTEST_MAIN(ResultsPluginTest)
#include "tst_resultsplugin.moc"
