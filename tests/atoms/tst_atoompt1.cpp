// The information browser as a pupil meets it from the main menu: the
// fixed-pitch list of every entry, the information of a clicked line, the
// flag of the atoms to know, and the way back to the menu.
#include "atoms/drilltables.h"

using namespace ATOOMCST;
using namespace drills;

namespace {

// The list line of an entry: its columns padded as the table stores them.
QString LineOf(const Entry& e, const QList<int>& widths)
{
    // Rebuilds the browser's list line from an entry, with each column padded or cut to its width.
    // Using kAtomWidths, H gives " " + "H " + "   " + "waterstof" plus five blanks + " " + "1  ".
    return QStringLiteral(" ") + Padded(e.symbol, widths[0]) + QStringLiteral("   ") + Padded(e.name, widths[1]) +
           QStringLiteral(" ") + Padded(e.number, widths[5]);
}

// The window as the pupil opens it: topic from the menu, then the first button.
forms::Form* OpenBrowser(const char* topicItem)
{
    // Drill button 0 opens the information browser, atoompt1.
    return drills::OpenDrill(topicItem, 0);
}

// The rows cover the edge cases: flags J, small j, N and empty; Co and CO differing only in case;
// CO with no number; and Na twice with identical list lines but different texts.
const QList<Entry> kAtoms = {
    {"H", "waterstof", "1", "Over waterstof.", "J"},
    {"He", "helium", "2", "Over helium.", "j"},
    {"Li", "lithium", "3", "Over lithium.", "N"},
    {"Be", "beryllium", "4", "Over beryllium.", ""},
    {"Co", "kobalt", "27", "Over kobalt.", "J"},
    {"CO", "koolmonoxide", "", "Over koolmonoxide.", "N"},
    {"Na", "natrium", "11", "Eerste tekst over natrium.", "N"},
    {"Na", "natrium", "11", "Laatste tekst over natrium.", "J"},
};

}  // namespace

// Tests whose wt::Session is built with NoTables write their own table with WriteTable before
// opening the browser. The others check against the table the session provides, read back through
// the shared ATOOMCST columns.
class Atoompt1Test : public QObject {
    Q_OBJECT

private slots:
    void listsEveryShippedAtomInOrder()
    {
        wt::Session session;
        forms::Form* form = OpenBrowser("atomen");
        QVERIFY(form && form->isVisible());
        QCOMPARE(forms::Active(), form);
        QCOMPARE(form->caption(), QStringLiteral("Algemene informatie over ATOMEN"));
        QCOMPARE(wt::Caption(form, "Label2"), QStringLiteral("Symbool"));
        QCOMPARE(wt::Caption(form, "Label3"), QStringLiteral("Naam van het atoom"));
        QCOMPARE(wt::Caption(form, "Label4"), QStringLiteral("Atoomnummer"));
        QCOMPARE(wt::Caption(form, "Label5"), QStringLiteral("Informatie over het atoom"));
        QVERIFY(wt::Visible(form, "Label4"));
        QVERIFY(wt::Caption(form, "Label6").contains(QStringLiteral("2 letters.  De eerste letter is ALTIJD")));
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Klik op een bepaald symbool (of naam)"));
        // The must-know label stays hidden until a line with its flag set is clicked, although its
        // caption is already set.
        QVERIFY(!wt::Visible(form, "Label1"));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("DIT ATOOM MOET JE KENNEN"));

        forms::ListBox* list = form->list(u"List1");
        // The shared TopicColumn arrays are indexed from 1 to RowCount, hence the loop bounds
        // below.
        QVERIFY(RowCount > 0);
        QCOMPARE(list->listCount(), int(RowCount));
        for (int i = 1; i <= RowCount; ++i) {
            // The stored columns are already padded, so plain concatenation gives the same text as
            // LineOf.
            const QString line = QStringLiteral(" ") + TopicColumn1[i] + QStringLiteral("   ") + TopicColumn2[i] +
                                 QStringLiteral(" ") + TopicColumn6[i];
            QVERIFY2(wt::ItemRow(form, "List1", line) >= 0, qPrintable(line));
        }
        // Checks that no line sorts before the line above it, using the list's own ordering, so
        // equal neighbours are allowed.
        for (int k = 1; k < list->listCount(); ++k)
            QVERIFY(!forms::ListBox::Before(list->list(k), list->list(k - 1)));
        QCOMPARE(list->fontName(), QStringLiteral("Courier"));
    }

    void appliesTheColourScheme()
    {
        wt::Session session;
        forms::Form* form = OpenBrowser("atomen");
        QCOMPARE(form->backColour(), WindowBackColour);
        for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"}) {
            QCOMPARE(wt::Back(form, name), LabelBackColour);
            QCOMPARE(wt::Fore(form, name), LabelForeColour);
        }
        QCOMPARE(wt::Back(form, "Text1"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Text1"), TextForeColour);
        // Unlike the other colours, Label1's white-on-red does not come from the shared colour
        // scheme.
        QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Fore(form, "Label1"), forms::Rgb(255, 255, 255));
    }

    void clickedLineShowsItsEntry_data()
    {
        QTest::addColumn<int>("entry");        // index in kAtoms of the line clicked
        QTest::addColumn<int>("shownEntry");   // index in kAtoms of the text expected
        QTest::addColumn<bool>("mustKnow");
        // "H" is stored as "H " in its two-wide column, and the line must still match.
        QTest::newRow("one letter with its trailing blank, J") << 0 << 0 << true;
        QTest::newRow("small j") << 1 << 1 << true;
        // The flag label shows for "J" and "j"; any other flag, "N" or empty alike, hides it.
        QTest::newRow("N hides the flag") << 2 << 2 << false;
        QTest::newRow("empty flag hides it") << 3 << 3 << false;
        // Co and CO must each find their own line and text, so matching on the symbol has to be
        // case-sensitive.
        QTest::newRow("Co is not CO") << 4 << 4 << true;
        QTest::newRow("CO is not Co") << 5 << 5 << false;
        // Rows 6 and 7 produce identical list lines, so ItemRow finds the same line for both, and
        // the text expected is that of the later row, index 7.
        QTest::newRow("a symbol twice: the last row wins") << 6 << 7 << true;
    }

    void clickedLineShowsItsEntry()
    {
        QFETCH(int, entry);
        QFETCH(int, shownEntry);
        QFETCH(bool, mustKnow);
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenBrowser("atomen");
        QVERIFY(form);
        // Every table row, including the duplicate Na, became a line of its own.
        QCOMPARE(form->list(u"List1")->listCount(), int(kAtoms.size()));

        // First a line whose flag is the opposite, so that the click must
        // change the flag label.
        const Entry& opposite = mustKnow ? kAtoms[2] : kAtoms[0];
        // kAtoms[2] (Li, flag N) and kAtoms[0] (H, flag J) serve as the lines with the opposite
        // flag.
        wt::ClickItem(form, "List1", wt::ItemRow(form, "List1", LineOf(opposite, kAtomWidths)));
        QCOMPARE(wt::Visible(form, "Label1"), !mustKnow);

        const int row = wt::ItemRow(form, "List1", LineOf(kAtoms[entry], kAtomWidths));
        // Guards the click below, which would otherwise be given row -1.
        QVERIFY(row >= 0);
        wt::ClickItem(form, "List1", row);
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(kAtoms[shownEntry].info));
        QCOMPARE(wt::Visible(form, "Label1"), mustKnow);
    }

    void oneLetterSymbolLineStartsWithBlankLetterBlank()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenBrowser("atomen");
        const int row = wt::ItemRow(form, "List1", LineOf(kAtoms[0], kAtomWidths));
        QVERIFY(row >= 0);
        // A one-letter symbol is padded to the column's width of 2, so the line opens with a
        // blank, the letter and a blank.
        QVERIFY(form->list(u"List1")->list(row).startsWith(QStringLiteral(" H ")));
        // The name column starts at the same place on every line.
        const int nameAt = form->list(u"List1")->list(row).indexOf(QStringLiteral("waterstof"));
        const int heRow = wt::ItemRow(form, "List1", LineOf(kAtoms[1], kAtomWidths));
        // He fills both symbol places and H only one, yet both names start at the same column.
        QCOMPARE(form->list(u"List1")->list(heRow).indexOf(QStringLiteral("helium")), nameAt);
    }

    void clickBesideTheLinesChangesNothing()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, {kAtoms[0]});
        forms::Form* form = OpenBrowser("atomen");
        auto* list = qobject_cast<QListWidget*>(wt::Widget(form, "List1"));
        // With a single entry, a point two pixels above the viewport's bottom lies below every
        // line, so the click hits no item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2));
        wt::Settle();
        // No line is selected, so the text and the flag label must keep their opening state.
        QCOMPARE(form->list(u"List1")->listIndex(), -1);
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Klik op een bepaald symbool (of naam)"));
        QVERIFY(!wt::Visible(form, "Label1"));
    }

    void classesMatchOnTheirAbbreviation()
    {
        wt::Session session(wt::Session::NoTables);
        // MO and MOH share a prefix, and nMO contains MO, so each click must match the whole
        // abbreviation.
        const QList<Entry> classes = {
            {"MO", "metaaloxide", "", "Over metaaloxiden.", "J"},
            {"MOH", "hydroxide", "", "Over hydroxiden.", "J"},
            {"nMO", "niet-metaaloxide", "", "Over niet-metaaloxiden.", ""},
        };
        WriteTable(QStringLiteral("klasinf"), kClassWidths, classes);
        forms::Form* form = OpenBrowser("klasseninfo");
        QVERIFY(form);
        QCOMPARE(form->caption(), QStringLiteral("Algemene informatie over KLASSEN"));
        QCOMPARE(wt::Caption(form, "Label2"), QStringLiteral("Afkorting"));
        QCOMPARE(wt::Caption(form, "Label3"), QStringLiteral("Naam van de verbindingsklasse"));
        QCOMPARE(wt::Caption(form, "Label5"), QStringLiteral("Informatie over de verbindingsklasse"));
        // Classes have no number, so the number heading is hidden.
        QVERIFY(!wt::Visible(form, "Label4"));
        // The explanation's two lines are separated by '\r'.
        const QStringList explanation = wt::Caption(form, "Label6").split(QLatin1Char('\r'));
        QCOMPARE(explanation.size(), 2);
        QCOMPARE(explanation[0],
                 QStringLiteral("Je moet weten dat nMO, MO, HR, MOH en MR maar symbolische voorstellingen zijn."));
        QVERIFY(explanation[1].startsWith(QStringLiteral("Bijvoorbeeld: M is geen atoom")));

        for (const Entry& e : classes) {
            const int row = wt::ItemRow(form, "List1", LineOf(e, kClassWidths));
            QVERIFY(row >= 0);
            wt::ClickItem(form, "List1", row);
            QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(e.info));
            // The flag means nothing for classes.
            QVERIFY(!wt::Visible(form, "Label1"));
        }
    }

    void countOfALargerTableStaysWithinTheInformationTable()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // Leaves RowCount at 50 more than the information arrays hold, while keeping the topic
        // chosen from the menu.
        LeaveTheCountOfALargerTable(kTopicRows + 50);
        QVERIFY(RowCount > kTopicRows);
        wt::Click(menu, "Command1(0)");
        forms::Form* form = wt::Window("atoompt1");
        QVERIFY(form);
        // The list is capped at the information table's size, not at the count that was left
        // behind.
        QCOMPARE(form->list(u"List1")->listCount(), kTopicRows);
        // Clicking the last line that is in range reads the highest valid entry.
        wt::ClickItem(form, "List1", kTopicRows - 1);
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("atoompt1"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void backToTheMenu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Naar menu") << "button";
        QTest::newRow("Enter in the list") << "enter";
        QTest::newRow("close box") << "close";
    }

    void backToTheMenu()
    {
        QFETCH(QString, how);
        wt::Session session;
        forms::Form* form = OpenBrowser("klasseninfo");
        QVERIFY(form);
        QCOMPARE(wt::Caption(form, "Command1"), QStringLiteral("Naar menu"));
        if (how == "button") {
            wt::Click(form, "Command1");
        } else if (how == "enter") {
            wt::ClickItem(form, "List1", 0);
            // The click puts focus in the list, so the Return below goes to the list and not to a
            // button.
            QCOMPARE(wt::FocusName(form), QStringLiteral("List1"));
            wt::Key(form, Qt::Key_Return);
        } else {
            form->close();
            wt::Settle();
        }
        QVERIFY(!wt::Window("atoompt1"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
        // The topic chosen from the menu, 3 for klasseninfo, survives the trip to the drill and
        // back.
        QCOMPARE(CurrentTopic, 3);
        // All six drill buttons are shown again on the menu.
        for (int i = 0; i <= 5; ++i)
            QVERIFY(wt::Visible(menu, QStringLiteral("Command1(%1)").arg(i)));
    }

    // With the keyboard alone: to the list, along it to an entry, Space to
    // read about it; then to "Naar menu" and back.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenBrowser("atomen");
        const int row = wt::ItemRow(form, "List1", LineOf(kAtoms[2], kAtomWidths));
        QVERIFY(row >= 0);
        // Moves through the list with keys only and selects with Space, so the entry's text must
        // appear without any mouse click.
        wt::ChooseItemWithKeys(form, "List1", row);
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Over lithium."));
        // Reaching and pressing "Naar menu" from the keyboard closes the browser like a click
        // does.
        wt::PressWithKeys(form, "Command1");
        QVERIFY(!wt::Window("atoompt1"));
        QCOMPARE(forms::Active(), wt::Window("blz1"));
    }
};

// Builds a test application that runs every private slot, each _data slot feeding its matching
// test.
QTEST_MAIN(Atoompt1Test)
#include "tst_atoompt1.moc"
