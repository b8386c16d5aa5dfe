// The memory training as a pupil meets it from the main menu: the TIJD
// scroll bar and the timer, the name and the symbol by turns, the next entry
// by button or Enter, the atoms left out, and tables with nothing to practise.
#include "atoms/drilltables.h"

#include <QScrollBar>

using namespace ATOOMCST;
using namespace drills;

namespace {

forms::Form* OpenTraining(const char* topicItem)
{
    // Drill button 1 opens the memory training, atoompt2.
    return drills::OpenDrill(topicItem, 1);
}

forms::Timer* TimerOf(forms::Form* form) { return form->timer(u"Timer1"); }

// One tick, as the timer gives it.
void Tick(forms::Form* form)
{
    // Calls the timer's timeout through the meta-object, so the test decides when a tick happens.
    // A QVERIFY failure here returns only from Tick, not from the calling test.
    QVERIFY(QMetaObject::invokeMethod(TimerOf(form), "timeout"));
    wt::Settle();
}

// What the four boxes show: name in print, symbol in print, name in script,
// symbol in script.
QStringList Shown(forms::Form* form)
{
    // "text4" is spelled with a small t, as that control is named.
    return {wt::Caption(form, "Text1"), wt::Caption(form, "Text2"), wt::Caption(form, "Text3"),
            wt::Caption(form, "text4")};
}

// Flags J, N, j, N and empty: He and Be are the atoms left out of training. No entry has a number.
const QList<Entry> kMixedAtoms = {
    {"H", "waterstof", "", "Over waterstof.", "J"},
    {"He", "helium", "", "Over helium.", "N"},
    {"Li", "lithium", "", "Over lithium.", "j"},
    {"Be", "beryllium", "", "Over beryllium.", "N"},
    {"C", "koolstof", "", "Over koolstof.", ""},
};

}  // namespace

class Atoompt2Test : public QObject {
    Q_OBJECT

private slots:
    void opensReadyToStart_data()
    {
        QTest::addColumn<QString>("topicItem");
        QTest::addColumn<QString>("nameHeading");
        QTest::addColumn<QString>("symbolHeading");
        QTest::newRow("atoms") << "atomen" << " Naam van het atoom " << " Symbool ";
        QTest::newRow("classes") << "klasseninfo" << " Naam van de verbindingsklasse " << " Afkorting ";
    }

    void opensReadyToStart()
    {
        QFETCH(QString, topicItem);
        QFETCH(QString, nameHeading);
        QFETCH(QString, symbolHeading);
        wt::Session session;
        forms::Form* form = OpenTraining(qPrintable(topicItem));
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Geheugentraining"));
        QCOMPARE(wt::Caption(form, "Label3"), nameHeading);
        QCOMPARE(wt::Caption(form, "Label4"), symbolHeading);
        QCOMPARE(wt::Caption(form, "Label2"), QStringLiteral(" langzaam               TIJD                   snel "));
        QVERIFY(wt::Caption(form, "Label1").startsWith(
            QStringLiteral("De volgende oefeningen helpen je om het geheugen te trainen.  Telkens")));
        QVERIFY(wt::Visible(form, "Command1"));
        QVERIFY(wt::Visible(form, "Command2"));
        QCOMPARE(wt::Caption(form, "Command1"), QStringLiteral("Start oefening"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Einde oefening"));
        QVERIFY(!wt::Visible(form, "Command3"));
        QCOMPARE(wt::Caption(form, "Command3"), QStringLiteral("Eerste naam en symbool op het scherm"));
        QVERIFY(!wt::Visible(form, "Text5"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        QVERIFY(!TimerOf(form)->enabled());
        // The expected values lie on one line, interval = 5000 − 4.8 × value: 800 gives 5000 −
        // 3840 = 1160 ms.
        QCOMPARE(form->hscroll(u"HScroll1")->value(), 800);
        QCOMPARE(form->hscroll(u"HScroll1")->minimum(), 0);
        QCOMPARE(form->hscroll(u"HScroll1")->maximum(), 1000);
        QCOMPARE(TimerOf(form)->intervalMs(), 1160);
        // No entry has been chosen before the exercise starts.
        QCOMPARE(QuestionIndex, std::int16_t(0));
        QCOMPARE(form->backColour(), WindowBackColour);
        QCOMPARE(wt::Back(form, "Label1"), LabelBackColour);
        QCOMPARE(wt::Back(form, "text4"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Text5"), TextForeColour);
    }

    void scrollBarSetsTheInterval_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("interval");
        QTest::newRow("slow end") << 0 << 5000;
        QTest::newRow("as loaded") << 800 << 1160;
        QTest::newRow("fast end") << 1000 << 200;
    }

    void scrollBarSetsTheInterval()
    {
        QFETCH(int, value);
        QFETCH(int, interval);
        wt::Session session;
        forms::Form* form = OpenTraining("atomen");
        // Moves the bar elsewhere first, so the final setValue is always a change, even for 800,
        // the value it is loaded with.
        form->hscroll(u"HScroll1")->setValue(value == 800 ? 0 : 800);
        form->hscroll(u"HScroll1")->setValue(value);
        wt::Settle();
        QCOMPARE(TimerOf(form)->intervalMs(), interval);
    }

    void ticksShowNothingBeforeTheFirstEntry()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        // Focus starts on "Start oefening", so Return starts the exercise.
        wt::Key(form, Qt::Key_Return);   // Enter on "Start oefening"
        QVERIFY(TimerOf(form)->enabled());
        QVERIFY(wt::Visible(form, "Command3"));
        QVERIFY(!wt::Visible(form, "Command1"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command3"));
        Tick(form);
        Tick(form);
        // QStringList(4) holds four empty strings: ticking before the first entry shows nothing in
        // any box.
        QCOMPARE(Shown(form), QStringList(4));
        QVERIFY(!wt::Visible(form, "Text5"));
    }

    void ticksAlternateNameAndSymbol()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        // Value 0 gives 5000 ms, so the real timer cannot tick during the short test.
        form->hscroll(u"HScroll1")->setValue(0);   // long intervals: only our ticks count
        wt::Click(form, "Command1");
        // Return on Command3 shows the first entry.
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(wt::Caption(form, "Command3"), QStringLiteral("Volgende naam en symbool op het scherm (of druk ENTER)"));
        // QuestionOrder maps the current position to a row of the shared columns.
        const int row = QuestionOrder[QuestionIndex];
        const QString symbol = TopicColumn1[row];
        const QString name = TopicColumn2[row];
        QVERIFY(wt::Visible(form, "Text5"));
        QCOMPARE(wt::Caption(form, "Text5"), TopicColumn8[row]);

        const QStringList nameShown = {name, QString(), name, QString()};
        const QStringList symbolShown = {QString(), symbol, QString(), symbol};
        for (int tick = 0; tick < 4; ++tick) {
            const std::int16_t before = MemoryTickCount;
            Tick(form);
            QCOMPARE(MemoryTickCount, std::int16_t(before + 1));
            // Odd counts show the symbol in Text2 and text4; even counts show the name in Text1
            // and Text3.
            QCOMPARE(Shown(form), MemoryTickCount % 2 != 0 ? symbolShown : nameShown);
        }
        // The symbol keeps its stored blanks.
        QCOMPARE(symbol.size(), 2);
    }

    void tickCountGoesRoundAndCarriesOver()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        form->hscroll(u"HScroll1")->setValue(0);
        wt::Click(form, "Command1");
        wt::Click(form, "Command3");
        const int row = QuestionOrder[QuestionIndex];
        // 32766 + 1 = 32767 is odd and shows the symbol. One more tick wraps the 16-bit count to
        // -32768, which is even and shows the name.
        MemoryTickCount = 32766;
        Tick(form);   // 32767: odd
        QCOMPARE(Shown(form), (QStringList{QString(), TopicColumn1[row], QString(), TopicColumn1[row]}));
        Tick(form);   // round to the smallest number, which is even
        QCOMPARE(MemoryTickCount, std::int16_t(-32768));
        QCOMPARE(Shown(form), (QStringList{TopicColumn2[row], QString(), TopicColumn2[row], QString()}));
        Tick(form);
        QCOMPARE(Shown(form), (QStringList{QString(), TopicColumn1[row], QString(), TopicColumn1[row]}));

        // Leaving and coming back does not start the count again.
        const std::int16_t count = MemoryTickCount;
        wt::Click(form, "Command2");
        form = OpenTraining("atomen");
        // MemoryTickCount is shared state, so closing and reopening the window keeps the count.
        QCOMPARE(MemoryTickCount, count);
    }

    void timerTicksByItself()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        // Value 1000 gives 200 ms, so two real ticks arrive well before the 10-second limit.
        form->hscroll(u"HScroll1")->setValue(1000);
        wt::Click(form, "Command1");
        wt::Click(form, "Command3");
        const int row = QuestionOrder[QuestionIndex];
        const std::int16_t start = MemoryTickCount;
        // The difference is cast back to 16 bits so that a wrap past 32767 still counts as
        // progress.
        QTRY_VERIFY_WITH_TIMEOUT(std::int16_t(MemoryTickCount - start) >= 2, 10000);
        const bool odd = MemoryTickCount % 2 != 0;
        QCOMPARE(wt::Caption(form, "Text2"), odd ? TopicColumn1[row] : QString());
        QCOMPARE(wt::Caption(form, "Text1"), odd ? QString() : TopicColumn2[row]);

        // Gone with the window.
        wt::Click(form, "Command2");
        const std::int16_t after = MemoryTickCount;
        // 600 ms spans three 200 ms intervals, yet no tick may arrive after the window is gone.
        QTest::qWait(600);
        QCOMPARE(MemoryTickCount, after);
    }

    void orderStartsAgainAfterTheLastEntry()
    {
        wt::Session session(wt::Session::NoTables);
        // H (J), Li (j) and C (empty flag) are all practised.
        const QList<Entry> atoms = {kMixedAtoms[0], kMixedAtoms[2], kMixedAtoms[4]};
        WriteTable(QStringLiteral("atoom"), kAtomWidths, atoms);
        forms::Form* form = OpenTraining("atomen");
        wt::Click(form, "Command1");
        QStringList seen;
        for (int press = 1; press <= 4; ++press) {
            wt::Key(form, Qt::Key_Return);
            seen << wt::Caption(form, "Text5");
        }
        // QuestionIndex counts from 1: presses one to three show positions 1, 2 and 3, and the
        // fourth press wraps back to 1 and the first text.
        QCOMPARE(QuestionIndex, std::int16_t(1));
        QCOMPARE(seen[3], seen[0]);
        QStringList distinct = seen.mid(0, 3);
        distinct.removeDuplicates();
        // The three entries may come in any order, but each must appear exactly once before the
        // wrap.
        QCOMPARE(distinct.size(), 3);
        for (const Entry& e : atoms)
            QVERIFY(seen.contains(QString::fromLatin1(e.info)));
    }

    void atomsFlaggedNAreNeverShown()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        form->hscroll(u"HScroll1")->setValue(0);
        wt::Click(form, "Command1");
        QSet<QString> infos, symbols;
        // Ten presses go twice round the three entries to practise. At each one, two ticks give
        // one odd count, which puts the symbol on screen.
        for (int press = 0; press < 2 * int(kMixedAtoms.size()); ++press) {
            wt::Key(form, Qt::Key_Return);
            infos << wt::Caption(form, "Text5");
            for (int tick = 0; tick < 2; ++tick) {
                Tick(form);
                symbols << wt::Caption(form, "Text2") << wt::Caption(form, "text4");
            }
        }
        for (const Entry& e : kMixedAtoms) {
            // Only a capital "N" leaves an atom out; "j" and an empty flag keep it.
            const bool leftOut = e.flag == "N";
            QCOMPARE(infos.contains(QString::fromLatin1(e.info)), !leftOut);
            // Symbols are compared as stored, padded to the two-wide column.
            QCOMPARE(symbols.contains(Padded(e.symbol, 2)), !leftOut);
        }
    }

    void classesIgnoreTheFlag()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<Entry> classes = {
            {"MO", "metaaloxide", "", "Over metaaloxiden.", "N"},
            {"HR", "zuur", "", "Over zuren.", "N"},
        };
        WriteTable(QStringLiteral("klasinf"), kClassWidths, classes);
        forms::Form* form = OpenTraining("klasseninfo");
        wt::Click(form, "Command1");
        QSet<QString> infos;
        for (int press = 0; press < 2; ++press) {
            wt::Key(form, Qt::Key_Return);
            infos << wt::Caption(form, "Text5");
        }
        // Both classes are flagged N, yet both are practised, and no "nothing to practise" message
        // appears.
        QCOMPARE(infos.size(), 2);
        QVERIFY(session.messages().isEmpty());
    }

    void enterKeepsAdvancingAfterTheScrollBarMoved()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        wt::Click(form, "Command1");
        wt::Key(form, Qt::Key_Return);
        const std::int16_t position = QuestionIndex;

        // The pupil clicks elsewhere, then on the arrow at the fast end.
        wt::Click(form, "Text1");
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1"));
        auto* bar = qobject_cast<QScrollBar*>(wt::Widget(form, "HScroll1"));
        const int before = bar->value();
        // Clicks three pixels from the right edge, on the arrow at the fast end of the bar.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, bar->height() / 2));
        wt::Settle();
        QVERIFY(bar->value() > before);
        // Changing the bar hands focus back to Command3, so the next Return still advances.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command3"));

        wt::Key(form, Qt::Key_Return);
        QVERIFY(QuestionIndex != position);
        // The new entry is not one of the atoms left out.
        QVERIFY(TopicColumn9[QuestionOrder[QuestionIndex]] != QLatin1String("N"));
    }

    void nothingToPractise_data()
    {
        QTest::addColumn<QString>("topicItem");
        QTest::addColumn<bool>("emptyTable");
        QTest::newRow("every atom flagged N") << "atomen" << false;
        QTest::newRow("atom table without rows") << "atomen" << true;
        QTest::newRow("class table without rows") << "klasseninfo" << true;
    }

    void nothingToPractise()
    {
        QFETCH(QString, topicItem);
        QFETCH(bool, emptyTable);
        wt::Session session(wt::Session::NoTables);
        // An earlier table leaves its rows in the shared columns: the empty
        // table must not show them.
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* menu = wt::Show("blz1");
        // Choosing "atomen" loads the table written above into the shared columns.
        wt::Choose(menu, "atomen");
        // Removes the atom table's files. With emptyTable nothing replaces them, and RowCount must
        // then read 0.
        QFile::remove(QStringLiteral("atoom.CHE"));
        QFile::remove(QStringLiteral("atoom.STR"));
        if (!emptyTable)
            WriteTable(QStringLiteral("atoom"), kAtomWidths, {{"He", "helium", "", "Over helium.", "N"}, {"Be", "beryllium", "", "Over beryllium.", "N"}});

        forms::Form* form = OpenTraining(qPrintable(topicItem));
        QCOMPARE(RowCount, std::int16_t(emptyTable ? 0 : 2));
        wt::Click(form, "Command1");
        QCOMPARE(session.messages().size(), 1);
        const QString message = session.messages().first();
        QVERIFY(message.startsWith(QStringLiteral("Er zijn geen ")));
        // Only a table whose rows are all flagged N gets the explanation about the N flag; an
        // empty table gets only "Er zijn geen ...".
        QCOMPARE(message.contains(QStringLiteral("gemarkeerd met N")), !emptyTable);
        QVERIFY(!TimerOf(form)->enabled());
        QVERIFY(!wt::Visible(form, "Command3"));
        QVERIFY(wt::Visible(form, "Command1"));
        QVERIFY(!wt::Visible(form, "Text5"));
        QCOMPARE(Shown(form), QStringList(4));
        // Focus moves to "Einde oefening", which the Return below relies on.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));

        // Enter now leads back to the menu.
        wt::Key(form, Qt::Key_Return);
        QVERIFY(!wt::Window("atoompt2"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void countOfALargerTableStaysWithinTheInformationTable()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // RowCount is left 50 past the information arrays before the training opens.
        LeaveTheCountOfALargerTable(kTopicRows + 50);
        wt::Click(menu, "Command1(1)");
        forms::Form* form = wt::Window("atoompt2");
        QVERIFY(form);
        form->hscroll(u"HScroll1")->setValue(0);
        wt::Click(form, "Command1");
        // Goes one press past RowCount, so the order has to wrap or stop within the table; every
        // position shown must stay inside the information arrays, which are indexed from 1.
        for (int press = 0; press <= RowCount; ++press) {
            wt::Key(form, Qt::Key_Return);
            Tick(form);
            QVERIFY(QuestionOrder[QuestionIndex] <= kTopicRows);
        }
        wt::Click(form, "Command2");
        QVERIFY(!wt::Window("atoompt2"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void backToTheMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Einde oefening") << false;
        QTest::newRow("close box") << true;
    }

    void backToTheMenu()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        forms::Form* form = OpenTraining("atomen");
        wt::Click(form, "Command1");
        wt::Click(form, "Command3");
        if (closeBox) {
            form->close();
            wt::Settle();
        } else {
            wt::Click(form, "Command2");
        }
        QVERIFY(!wt::Window("atoompt2"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
        // The topic chosen from the menu, 1 for "atomen", survives closing the training.
        QCOMPARE(CurrentTopic, 1);
        QVERIFY(wt::Visible(menu, "Command1(1)"));
    }

    // With the keyboard alone: Enter starts and shows the first entry, the
    // arrows move the TIJD bar, and Enter goes on to the next entry.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kMixedAtoms);
        forms::Form* form = OpenTraining("atomen");
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        // The first Return starts the exercise and moves focus to Command3; the second shows the
        // first entry.
        wt::Key(form, Qt::Key_Return);
        wt::Key(form, Qt::Key_Return);
        const int first = QuestionIndex;
        QCOMPARE(wt::Caption(form, "Text5"), TopicColumn8[QuestionOrder[first]]);
        wt::TabTo(form, "HScroll1");
        const int value = form->hscroll(u"HScroll1")->value();
        const int interval = form->timer(u"Timer1")->intervalMs();
        // The Left arrow lowers the value, which makes the interval longer.
        wt::Key(form, Qt::Key_Left);   // towards "langzaam"
        QVERIFY(form->hscroll(u"HScroll1")->value() < value);
        QVERIFY(form->timer(u"Timer1")->intervalMs() > interval);
        // As with a mouse click, moving the bar returns focus to Command3, so Return goes on to
        // the next entry.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command3"));
        wt::Key(form, Qt::Key_Return);
        QVERIFY(QuestionIndex != first);
        QCOMPARE(wt::Caption(form, "Text5"), TopicColumn8[QuestionOrder[QuestionIndex]]);
    }
};

// Builds a test application that runs every private slot, each _data slot feeding its matching
// test.
QTEST_MAIN(Atoompt2Test)
#include "tst_atoompt2.moc"
