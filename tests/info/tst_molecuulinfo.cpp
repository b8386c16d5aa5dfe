// The molecule information as a pupil reads it: two pages switched by two
// buttons, the large formula letters on the second page only, and "Menu"
// back to a fresh main window.
#include "info/helpfixture.h"

#include <QPointer>

using namespace ATOOMCST;

namespace {

forms::Form* OpenFromMenu(forms::Form* menu)
{
    wt::Choose(menu, "Moleculeninfo");
    return wt::Window("molecuulinfo");
}

const char* const kLetters[4] = {"Label2(0)", "Label3(0)", "Label2(1)", "Label3(1)"};

// What the pupil sees: the page text and which large letters stand beside it.
QStringList Look(forms::Form* info)
{
    QStringList look{wt::Caption(info, "Label1")};
    for (const char* letter : kLetters)
        look << QStringLiteral("%1 %2").arg(QLatin1String(letter)).arg(wt::Visible(info, letter));
    return look;
}

}  // namespace

class MolecuulinfoTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheFirstPageWithoutLargeLetters()
    {
        wt::Session session;
        colours::WriteDistinct();
        forms::Form* menu = wt::Show("blz1");
        forms::Form* info = OpenFromMenu(menu);
        QVERIFY(info);
        QCOMPARE(CurrentTopic, 2);
        QCOMPARE(forms::Active(), info);
        QCOMPARE(info->caption(), QStringLiteral("Algemene informatie over moleculen"));
        const QStringList lines = wt::Caption(info, "Label1").split('\r');
        QCOMPARE(lines.first(), QString());   // the page begins with an empty line
        QVERIFY(lines[1].startsWith(QStringLiteral("Een verbinding is een verbinding van atomen.  Zo kun")));
        QVERIFY(lines.last().endsWith(QStringLiteral("ook een MOLECULE noemen.")));
        // An empty line stands before the last paragraph only.
        QCOMPARE(lines.indexOf(QString(), 1), lines.size() - 2);
        for (const char* letter : kLetters)
            QVERIFY2(!wt::Visible(info, letter), letter);
        QCOMPARE(wt::Back(info, "Label1"), colours::kLabelBack);
        QCOMPARE(wt::Fore(info, "Label1"), colours::kLabelFore);
        for (const char* letter : kLetters) {
            QCOMPARE(wt::Back(info, letter), colours::kLabelBack);
            QCOMPARE(wt::Fore(info, letter), colours::kLabelFore);
        }
        QCOMPARE(info->backColour(), colours::kWindowBack);
        QCOMPARE(wt::Caption(info, "Command3"), QStringLiteral("Informatie  2"));
        QCOMPARE(wt::Control(info, "Label1")->fontSize(), 12.0);
        QCOMPARE(wt::Control(info, "Label3(1)")->fontSize(), 13.5);
    }

    void secondPageShowsTheExamplesBesideTheLargeLetters()
    {
        wt::Session session;
        forms::Form* info = OpenFromMenu(wt::Show("blz1"));
        wt::Click(info, "Command3");
        const QStringList lines = wt::Caption(info, "Label1").split('\r');
        QVERIFY(lines.first().startsWith(QStringLiteral("Als vele eenheden aan elkaar gebonden zitten")));
        for (const char* letter : kLetters)
            QVERIFY2(wt::Visible(info, letter), letter);
        QCOMPARE(wt::Caption(info, "Label2(0)"), QStringLiteral("H"));
        QCOMPARE(wt::Caption(info, "Label3(0)"), QStringLiteral("2"));
        // The example lines keep clear of the letters: twenty blanks each,
        // one more before the continued sentence.
        const QString twenty(20, ' ');
        const int first = lines.indexOf(twenty + QStringLiteral("Dit is de formule van één molecule diwaterstof,"));
        QVERIFY(first > 0);
        QCOMPARE(lines[first + 1], twenty + QStringLiteral(" dat bestaat uit 2 GEBONDEN waterstofatomen."));
        QCOMPARE(lines[first + 2], twenty + QStringLiteral("Het getal 2 heet hier 'index'."));
        QCOMPARE(lines[first + 3], QString());
        QCOMPARE(lines[first + 4], twenty + QStringLiteral("Dit is als je bedoelt: er zijn 2 LOSSE waterstofatomen."));
        QCOMPARE(lines[first + 5], twenty + QStringLiteral("Het getal 2 heet hier 'coëfficiënt'."));
        QCOMPARE(lines.size(), first + 6);
    }

    void firstPageAgainIsTheOpeningLook()
    {
        wt::Session session;
        forms::Form* info = OpenFromMenu(wt::Show("blz1"));
        const QStringList opening = Look(info);
        wt::Click(info, "Command3");
        QVERIFY(Look(info) != opening);
        wt::Click(info, "Command2");
        QCOMPARE(Look(info), opening);
        // Back and forth again changes nothing.
        wt::Click(info, "Command2");
        QCOMPARE(Look(info), opening);
    }

    void menuGoesBackToAFreshMainWindow_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Menu") << false;
        QTest::newRow("close box") << true;
    }

    void menuGoesBackToAFreshMainWindow()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        QPointer<forms::Form> menu = wt::Show("blz1");
        // A topic with its drill buttons first: they must not survive.
        wt::Choose(menu, "atomen");
        QVERIFY(wt::Visible(menu, "Command1(0)"));
        forms::Form* info = OpenFromMenu(menu);
        wt::Click(info, "Command3");
        if (closeBox)
            info->close();
        else
            wt::Click(info, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("molecuulinfo"));
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(menu.isNull());   // the old main window is gone
        forms::Form* fresh = wt::Window("blz1");
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(forms::Active(), fresh);
        QVERIFY(!wt::Visible(fresh, "Command1(0)"));
        QVERIFY(!wt::Visible(fresh, "Label1"));
        // Opening it again starts on the first page.
        info = OpenFromMenu(fresh);
        QVERIFY(wt::Caption(info, "Label1").startsWith('\r'));
        QVERIFY(!wt::Visible(info, "Label2(0)"));
    }
};

QTEST_MAIN(MolecuulinfoTest)
#include "tst_molecuulinfo.moc"
