// The colour settings as a pupil uses them: open from the menu, pick
// colours with the scroll bars, go back to the menu, and find the colours
// again after a restart; an unwritable directory and the close box.
#include "core/tablefile.h"
#include "support/unwritable.h"
#include "support/windowtest.h"

using namespace ATOOMCST;
using forms::Rgb;

namespace {

// Reaches the colour settings the way a pupil does, through the "Zelfkleuren" menu item, and
// returns the kleurfrm window.
forms::Form* OpenSettings()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "Zelfkleuren");
    return wt::Window("kleurfrm");
}

// Moves a scroll bar the pupil can see. setValue emits valueChanged, and Settle lets the window
// apply the change before the caller checks it.
void Slide(forms::Form* form, const QString& name, int value)
{
    auto* bar = qobject_cast<QScrollBar*>(wt::Widget(form, name));
    QVERIFY2(bar && bar->isVisible(), qPrintable(name));
    bar->setValue(value);
    wt::Settle();
}

// Bytes of KLEURBES.CHE, or empty when it cannot be opened.
QByteArray TableBytes()
{
    QFile file(tablefile::ResolvePath(QStringLiteral("KLEURBES.CHE")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class KleurfrmTest : public QObject {
    Q_OBJECT

private slots:
    // The form hides the menu and shows the current scheme on its samples. It starts with no
    // palette bar, no window palette and Label2(0) hidden.
    void opensWithTheSchemeOnItsSamples()
    {
        wt::Session session;
        forms::Form* form = OpenSettings();
        QVERIFY(form && form->isVisible());
        QVERIFY(!wt::Window("blz1")->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Kleuren instellen"));
        QCOMPARE(wt::Back(form, "Text1"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Label1"), LabelForeColour);
        QCOMPARE(wt::Back(form, "Option1"), OptionBackColour);
        QCOMPARE(form->backColour(), WindowBackColour);
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("TEKSTVELD    tekstveld     0123456789"));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("LABEL        vast veld     0123456789"));
        for (int i = 0; i <= 5; ++i)
            QVERIFY(!wt::Visible(form, QStringLiteral("HScroll2(%1)").arg(i)));
        QVERIFY(!wt::Visible(form, "HScroll3"));
        QVERIFY(!wt::Visible(form, "Label2(0)"));
        QCOMPARE(wt::Back(form, "Label2(2)"), Rgb(0, 0, 255));
    }

    // bar is the index of Command1 and of HScroll2, and of the scheme entry they drive. value is a
    // palette position, and colour is what that position gives.
    void paletteBarsSetTheSamplesAndTheScheme_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("background");
        QTest::addColumn<forms::Colour>("colour");
        QTest::newRow("text background blue") << 0 << 1 << "Text1" << true << Rgb(0, 0, 128);
        QTest::newRow("text foreground grey") << 1 << 8 << "Text1" << false << Rgb(128, 128, 128);
        QTest::newRow("label background light yellow") << 2 << 14 << "Label1" << true << forms::Colour(65535);
        QTest::newRow("label foreground red") << 3 << 4 << "Label1" << false << Rgb(128, 0, 0);
        QTest::newRow("option background white") << 4 << 7 << "Option1" << true << Rgb(192, 192, 192);
        QTest::newRow("option foreground bright white") << 5 << 15 << "Option1" << false << Rgb(255, 255, 255);
    }
    // Command1(bar) shows the palette bar HScroll2(bar); moving it colours the sample and the
    // matching global entry.
    void paletteBarsSetTheSamplesAndTheScheme()
    {
        QFETCH(int, bar);
        QFETCH(int, value);
        QFETCH(QString, sample);
        QFETCH(bool, background);
        QFETCH(forms::Colour, colour);
        wt::Session session;
        forms::Form* form = OpenSettings();
        wt::Click(form, QStringLiteral("Command1(%1)").arg(bar));
        Slide(form, QStringLiteral("HScroll2(%1)").arg(bar), value);
        QCOMPARE(background ? wt::Back(form, sample) : wt::Fore(form, sample), colour);
        // Bar order: text back, text fore, label back, label fore, option back, option fore.
        // WindowBackColour has its own controls.
        std::int32_t* entries[] = {&TextBackColour, &TextForeColour, &LabelBackColour,
                                   &LabelForeColour, &OptionBackColour, &OptionForeColour};
        QCOMPARE(*entries[bar], colour);
        // The bars shown stay shown.
        wt::Click(form, QStringLiteral("Command1(%1)").arg((bar + 1) % 6));
        QVERIFY(wt::Visible(form, QStringLiteral("HScroll2(%1)").arg(bar)));
    }

    // Command3(1) shows the three sliders HScroll1(0) to HScroll1(2) with Label2(2); Command3(0)
    // shows the palette bar HScroll3 instead. The sliders set both WindowBackColour and
    // OptionBackColour, and with the palette the Option1 sample follows the window colour.
    void windowBackgroundFromPaletteOrSliders()
    {
        wt::Session session;
        forms::Form* form = OpenSettings();
        wt::Click(form, "Command3(1)");
        QVERIFY(wt::Visible(form, "HScroll1(0)") && wt::Visible(form, "Label2(2)"));
        QVERIFY(!wt::Visible(form, "HScroll3"));
        // Sliders at 255, 0 and 0, in that order, give forms::Colour(255).
        Slide(form, "HScroll1(0)", 255);
        Slide(form, "HScroll1(1)", 0);
        Slide(form, "HScroll1(2)", 0);
        QCOMPARE(form->backColour(), forms::Colour(255));
        QCOMPARE(WindowBackColour, 255);
        QCOMPARE(OptionBackColour, 255);
        QCOMPARE(wt::Back(form, "Option1"), forms::Colour(255));
        wt::Click(form, "Command3(0)");
        QVERIFY(wt::Visible(form, "HScroll3"));
        QVERIFY(!wt::Visible(form, "HScroll1(0)") && !wt::Visible(form, "Label2(0)"));
        // Palette position 9 gives Rgb(0, 0, 255).
        Slide(form, "HScroll3", 9);
        QCOMPARE(WindowBackColour, Rgb(0, 0, 255));
        QCOMPARE(wt::Back(form, "Option1"), Rgb(0, 0, 255));
    }

    // Command2 saves and closes the form. The menu comes back black with no topic, and the saved
    // colours survive a reload.
    void backToTheMenuKeepsTheColoursForTheNextStart()
    {
        wt::Session session;
        // The session's starting table, which "standaardkleuren" must reproduce at the end.
        const QByteArray standard = TableBytes();
        forms::Form* form = OpenSettings();
        wt::Click(form, "Command1(2)");
        // Palette positions 14 and 2 are later read back as 65535 and Rgb(0, 128, 0).
        Slide(form, "HScroll2(2)", 14);
        wt::Click(form, "Command1(4)");
        Slide(form, "HScroll2(4)", 2);
        wt::Click(form, "Command2");
        QVERIFY(!wt::Window("kleurfrm"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->backColour(), 0);
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(session.messages().isEmpty());
        // A restart reads the saved colours.
        LabelBackColour = OptionBackColour = -1;
        LoadColourTable();
        QCOMPARE(LabelBackColour, 65535);
        QCOMPARE(OptionBackColour, Rgb(0, 128, 0));
        // The teacher's columns 9 and 10 are carried along unchanged.
        const QByteArray saved = TableBytes();
        QCOMPARE(saved.size(), standard.size());
        // The bytes from 2 + 80 on are columns nine and ten, after the two leading bytes and the
        // eight 10-wide entries.
        QCOMPARE(saved.mid(2 + 80), standard.mid(2 + 80));
        QVERIFY(saved != standard);
        // "Standaardkleuren" brings the standard scheme back at once.
        wt::Choose(wt::Window("blz1"), "standaardkleuren");
        QCOMPARE(TableBytes(), standard);
        // The globals are reloaded too, not only the file.
        QVERIFY(LabelBackColour != 65535);
    }

    // Here the save runs in a read-only directory. The pupil is told the colours were not saved
    // and the file stays unchanged, but the chosen colours stay in force for the run.
    void unwritableDirectoryKeepsTheChosenColoursForThisRun()
    {
        wt::Session session;
        const QByteArray before = TableBytes();
        forms::Form* form = OpenSettings();
        wt::Click(form, "Command1(0)");
        // Palette position 12 gives the text background Rgb(255, 0, 0).
        Slide(form, "HScroll2(0)", 12);
        {
            // The lock lives only for this block, so the directory is writable again for the
            // checks that follow.
            unwritable::ReadOnlyDirectory lock(session.path());
            // Root can write into a directory without write permission, so the test is skipped
            // where the lock cannot take effect.
            if (!lock.locked())
                QSKIP("this machine cannot make a directory unwritable for root");
            wt::Click(form, "Command2");
        }
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages()[0].contains(QStringLiteral("niet bewaard")));
        QCOMPARE(TableBytes(), before);
        QVERIFY(wt::Window("blz1")->isVisible());
        QCOMPARE(TextBackColour, Rgb(255, 0, 0));
        // The next window still gets the chosen colours.
        form = OpenSettings();
        QCOMPARE(wt::Back(form, "Text1"), Rgb(255, 0, 0));
        // The session directory has as many files as the directory named by VONKRAAM_RUN_DIR, so
        // the failed save added no file.
        QCOMPARE(QDir(session.path()).entryList(QDir::Files).size(), QDir(qEnvironmentVariable("VONKRAAM_RUN_DIR")).entryList(QDir::Files).size());
    }

    // With kleursta.che gone, "standaardkleuren" shows one message naming it and changes neither
    // the file nor the colours.
    void standardColoursMissingKeepsTheCurrentOnes()
    {
        wt::Session session;
        QFile::remove(tablefile::ResolvePath(QStringLiteral("kleursta.che")));
        const QByteArray before = TableBytes();
        forms::Form* menu = wt::Show("blz1");
        const std::int32_t label = LabelBackColour;
        wt::Choose(menu, "standaardkleuren");
        QCOMPARE(session.messages().size(), 1);
        QVERIFY(session.messages()[0].contains(QStringLiteral("kleursta.che")));
        QCOMPARE(TableBytes(), before);
        QCOMPARE(LabelBackColour, label);
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // The close box leaves the form without saving. The colours picked on the form are dropped,
    // the table is unchanged, and the same menu window returns with its topic buttons.
    void closeBoxReturnsWithoutSaving()
    {
        wt::Session session;
        const QByteArray before = TableBytes();
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // "atomen" is chosen first so the menu has topic buttons to keep.
        forms::Form* form = OpenSettings();
        const std::int32_t original = TextBackColour;
        wt::Click(form, "Command1(0)");
        Slide(form, "HScroll2(0)", 12);
        form->close();
        wt::Settle();
        QVERIFY(!wt::Window("kleurfrm"));
        QVERIFY(wt::Window("blz1")->isVisible());
        QCOMPARE(wt::Window("blz1"), menu);   // as it was, topic buttons included
        QVERIFY(wt::Visible(menu, "Command1(0)"));
        QCOMPARE(TableBytes(), before);
        QCOMPARE(TextBackColour, original);
    }
};

QTEST_MAIN(KleurfrmTest)
#include "tst_kleurfrm.moc"
