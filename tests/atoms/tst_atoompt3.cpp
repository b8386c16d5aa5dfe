// The combination exercises as a pupil meets them from the main menu: the
// two directions, answering in the lists, the verdict and the score, the
// information button, and tables with nothing to practise.
#include "atoms/drilltables.h"

using namespace ATOOMCST;
using namespace drills;

namespace {

// Every test that does not reach the window through the menu by hand opens it here, so all of them
// go through drills::OpenDrill with the same second argument and only the topic item changes.
forms::Form* OpenExercise(const char* topicItem)
{
    return drills::OpenDrill(topicItem, 2);
}

// The score label as the pupil reads it: "SCORE", an empty line, then right
// answers and answer number, each with the blank of its sign.
QString Score(int right, int answer)
{
    // For example, Score(1, 2) gives "SCORE\r\r 1/ 2". A fresh window shows Score(0, 1). After one
    // right answer and then two wrong ones, the tests expect 1/1, 1/2 and 1/3, so the second
    // number counts answers given and shows 1 before any answer.
    return QStringLiteral("SCORE\r\r ") + QString::number(right) + QStringLiteral("/ ") + QString::number(answer);
}

// The entry of the fixture that a prompt shows, by its symbol or its name.
int EntryPrompted(const QList<Entry>& entries, const QString& prompt, bool bySymbol, const QList<int>& widths)
{
    // The prompt is matched against the stored text padded to its column width: widths[0] for
    // symbols, widths[1] for names. An unpadded prompt would therefore match nothing.
    for (int i = 0; i < entries.size(); ++i) {
        const QString shown = bySymbol ? Padded(entries[i].symbol, widths[0]) : Padded(entries[i].name, widths[1]);
        // Only an exact match counts. With duplicate texts, the lowest index wins.
        if (shown == prompt)
            return i;
    }
    // A result of -1 means no entry shows this prompt. Callers either check for it with QVERIFY2
    // or pass it to removeOne, which removes nothing for -1.
    return -1;
}

// Clicks the list item that answers the prompt of direction 'direction'.
void AnswerRight(forms::Form* form, const QList<Entry>& entries, int direction, const QList<int>& widths)
{
    // Direction 0 prompts a symbol in Text1(0) and is answered with a name in List1(0). Direction
    // 1 prompts a name and is answered with a symbol in List1(1).
    const QString prompt = wt::Caption(form, QStringLiteral("Text1(%1)").arg(direction));
    const int entry = EntryPrompted(entries, prompt, direction == 0, widths);
    // QVERIFY2 inside this void helper returns only from the helper. The calling test goes on
    // after a failure here, but the test is still marked failed.
    QVERIFY2(entry >= 0, qPrintable(prompt));
    const QString answer = direction == 0 ? Padded(entries[entry].name, widths[1])
                                          : Padded(entries[entry].symbol, widths[0]);
    const QString list = QStringLiteral("List1(%1)").arg(direction);
    // The row is found by the padded answer text, so the list items must carry the same padding
    // that Padded gives.
    wt::ClickItem(form, list, wt::ItemRow(form, list, answer));
}

// Five entries whose last field is the flag. Only He and Be carry "N". The tests expect H ("J"),
// Li (lower-case "j") and C (empty flag) to be prompted, so only an exact "N" excludes an atom.
const QList<Entry> kAtoms = {
    {"H", "waterstof", "", "Over waterstof.", "J"},
    {"He", "helium", "", "Over helium.", "N"},
    {"Li", "lithium", "", "Over lithium.", "j"},
    {"Be", "beryllium", "", "Over beryllium.", "N"},
    {"C", "koolstof", "", "Over koolstof.", ""},
};

}  // namespace

// Slots that pass wt::Session::NoTables write their own tables with WriteTable before opening the
// window. The other slots run on the tables a plain session provides.
class Atoompt3Test : public QObject {
    Q_OBJECT

private slots:
    // The two topics differ in their direction captions, the heading over the symbol list and the
    // point size of both lists. The captions carry deliberate runs of blanks that must match
    // exactly.
    void opensWithTheDirectionsOnly_data()
    {
        QTest::addColumn<QString>("topicItem");
        QTest::addColumn<QString>("symbolToName");
        QTest::addColumn<QString>("nameToSymbol");
        QTest::addColumn<QString>("symbolHeading");
        QTest::addColumn<double>("listPoints");
        QTest::newRow("atoms") << "atomen" << "Symbool  ----> Benaming" << "Benaming ----> Symbool "
                               << "Klik het juiste symbool aan" << 8.25;
        QTest::newRow("classes") << "klasseninfo" << "Afkorting ----> Benaming " << "Benaming  ----> Afkorting"
                                 << "Klik de juiste afkorting aan" << 13.5;
    }

    // Checks the window as it stands before a direction is chosen: captions, list contents, which
    // controls show, and colours.
    void opensWithTheDirectionsOnly()
    {
        QFETCH(QString, topicItem);
        QFETCH(QString, symbolToName);
        QFETCH(QString, nameToSymbol);
        QFETCH(QString, symbolHeading);
        QFETCH(double, listPoints);
        wt::Session session;
        forms::Form* form = OpenExercise(qPrintable(topicItem));
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Combinatieoefeningen"));
        QCOMPARE(wt::Caption(form, "Option1(0)"), symbolToName);
        QCOMPARE(wt::Caption(form, "Option1(1)"), nameToSymbol);
        QCOMPARE(wt::Caption(form, "Command1"), QStringLiteral("Terug naar menu"));
        QCOMPARE(wt::Caption(form, "Label2"), QStringLiteral("Klik de juiste benaming aan"));
        QCOMPARE(wt::Caption(form, "Label3"), symbolHeading);
        QCOMPARE(wt::Caption(form, "Label4"), Score(0, 1));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Geef mij informatie"));

        // Both lists hold every entry as stored.
        for (int k = 0; k <= 1; ++k) {
            forms::ListBox* list = form->list(u"List1", k);
            // Both lists carry all RowCount entries, and both use the topic's point size.
            QCOMPARE(list->listCount(), int(RowCount));
            QCOMPARE(list->fontSize(), listPoints);
        }
        // The topic columns are read from index 1 up to RowCount. List1(0) must hold the names
        // (column 2) and List1(1) the symbols (column 1), because each list answers the other
        // direction's prompt.
        for (int i = 1; i <= RowCount; ++i) {
            QVERIFY(wt::ItemRow(form, "List1(0)", TopicColumn2[i]) >= 0);
            QVERIFY(wt::ItemRow(form, "List1(1)", TopicColumn1[i]) >= 0);
        }
        // Only the directions and the way back show until a direction is chosen.
        QVERIFY(wt::Visible(form, "Option1(0)"));
        QVERIFY(wt::Visible(form, "Option1(1)"));
        QVERIFY(wt::Visible(form, "Command1"));
        // Everything except the two directions and the way back stays hidden, including the score
        // label and the information button.
        for (const char* name : {"List1(0)", "List1(1)", "Text1(0)", "Text1(1)", "Label1", "Label2", "Label3",
                                 "Label4", "Command2", "Text2"})
            QVERIFY2(!wt::Visible(form, name), name);
        // Neither direction starts selected, so opening the window prompts nothing.
        QVERIFY(!form->option(u"Option1", 0)->value());
        QVERIFY(!form->option(u"Option1", 1)->value());

        // The colours come from the shared constants, so a change there must keep this window in
        // step.
        QCOMPARE(form->backColour(), WindowBackColour);
        QCOMPARE(wt::Back(form, "Text2"), LabelBackColour);
        QCOMPARE(wt::Fore(form, "Label4"), LabelForeColour);
        QCOMPARE(wt::Back(form, "Option1(1)"), OptionBackColour);
        QCOMPARE(wt::Fore(form, "Option1(0)"), OptionForeColour);
        QCOMPARE(wt::Back(form, "Text1(1)"), TextBackColour);
    }

    // Runs on the plain session tables. It relies on QuestionIndex being 1 on opening and on
    // QuestionOrder mapping it to a row of the topic columns.
    void aDirectionPromptsTheCurrentEntry()
    {
        wt::Session session;
        forms::Form* form = OpenExercise("atomen");
        QCOMPARE(QuestionIndex, std::int16_t(1));
        wt::Click(form, "Option1(0)");
        int r = QuestionOrder[QuestionIndex];
        // The first prompted row must not carry "N" in column 9, the same flag the written tables
        // give as their last field.
        QVERIFY(TopicColumn9[r] != QLatin1String("N"));
        QCOMPARE(wt::Caption(form, "Text1(0)"), TopicColumn1[r]);
        for (const char* name : {"Label2", "Text1(0)", "List1(0)", "Command2"})
            QVERIFY2(wt::Visible(form, name), name);
        for (const char* name : {"Label3", "Text1(1)", "List1(1)", "Label1"})
            QVERIFY2(!wt::Visible(form, name), name);

        // Switching direction keeps the score but swaps which prompt, list and heading show. The
        // row is read again because it can differ after the switch.
        wt::Click(form, "Option1(1)");
        r = QuestionOrder[QuestionIndex];
        QCOMPARE(wt::Caption(form, "Text1(1)"), TopicColumn2[r]);
        for (const char* name : {"Label3", "Text1(1)", "List1(1)"})
            QVERIFY2(wt::Visible(form, name), name);
        for (const char* name : {"Label2", "Text1(0)", "List1(0)", "Label1"})
            QVERIFY2(!wt::Visible(form, name), name);
    }

    void rightThenWrongAnswer()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, "Option1(0)");
        // The first prompt is kept so the test can show that a right answer moves on to another
        // entry.
        const QString firstPrompt = wt::Caption(form, "Text1(0)");

        AnswerRight(form, kAtoms, 0, kAtomWidths);
        QVERIFY(wt::Visible(form, "Label1"));
        QVERIFY(wt::Visible(form, "Label4"));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(0, 255, 0));
        QCOMPARE(wt::Caption(form, "Label4"), Score(1, 1));
        const QString secondPrompt = wt::Caption(form, "Text1(0)");
        // A right answer must bring a different prompt. With only H, Li and C promptable, a repeat
        // of the same entry here would fail.
        QVERIFY(secondPrompt != firstPrompt);

        // A name that belongs to neither prompt (nor is the item chosen last).
        QList<int> others = {0, 2, 4};
        others.removeOne(EntryPrompted(kAtoms, firstPrompt, true, kAtomWidths));
        others.removeOne(EntryPrompted(kAtoms, secondPrompt, true, kAtomWidths));
        QCOMPARE(others.size(), 1);
        const int other = others.first();
        // A wrong answer raises the answer count, shows "fout" in red and keeps the same prompt.
        // The width 14 must equal kAtomWidths[1] for the row to be found.
        wt::ClickItem(form, "List1(0)", wt::ItemRow(form, "List1(0)", Padded(kAtoms[other].name, 14)));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("fout"));
        QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Caption(form, "Label4"), Score(1, 2));
        QCOMPARE(wt::Caption(form, "Text1(0)"), secondPrompt);
        // The same wrong name once more is one more wrong answer.
        wt::ClickItem(form, "List1(0)", wt::ItemRow(form, "List1(0)", Padded(kAtoms[other].name, 14)));
        // The test requires a second click on the item already selected to count as another wrong
        // answer, not to be ignored.
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("fout"));
        QCOMPARE(wt::Caption(form, "Label4"), Score(1, 3));
        // No message box may appear for a full, valid table.
        QVERIFY(session.messages().isEmpty());
    }

    void goingIntoAListAnswersNothing()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, "Option1(0)");
        const QString prompt = wt::Caption(form, "Text1(0)");
        // The pupil tabs into the list of names: nothing is chosen yet.
        wt::Widget(form, "List1(0)")->setFocus(Qt::TabFocusReason);
        // Settle lets the focus change's events run before the checks, so a reaction to the focus
        // change would show.
        wt::Settle();
        QVERIFY(!wt::Visible(form, "Label1"));
        QCOMPARE(wt::Caption(form, "Label4"), Score(0, 1));
        QCOMPARE(wt::Caption(form, "Text1(0)"), prompt);
        // Going along the entries with the keys answers nothing either;
        // choosing one with Space is an answer.
        wt::Key(form, Qt::Key_Down);
        wt::Key(form, Qt::Key_Down);
        // Moving the selection with the arrows must neither show a verdict nor count an answer.
        QVERIFY(!wt::Visible(form, "Label1"));
        QCOMPARE(wt::Caption(form, "Label4"), Score(0, 1));
        wt::Key(form, Qt::Key_Space);
        QVERIFY(wt::Visible(form, "Label1"));
        // Which name the two Down presses reach depends on the prompt order, so the answer may be
        // right or wrong. Either way the answer count becomes 1, so only the label's end is
        // checked.
        QCOMPARE(wt::Caption(form, "Label4").right(2), QStringLiteral(" 1"));
    }

    // Runs on the plain session's class table.
    void everyAbbreviationStandsWholeInItsColumn()
    {
        wt::Session session;
        forms::Form* form = OpenExercise("klasseninfo");
        wt::Click(form, "Option1(1)");
        auto* list = qobject_cast<QListWidget*>(wt::Widget(form, "List1(1)"));
        QVERIFY(list && list->isVisible() && list->count() > 0);
        const QFontMetricsF metrics(list->font());
        // Each item's text is measured with the list's own font against the grid cell width. A
        // longer abbreviation or a larger point size makes this fail.
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(metrics.horizontalAdvance(list->item(i)->text()) <= list->gridSize().width(),
                     qPrintable(list->item(i)->text()));
        // "MOH" is checked by name as an abbreviation the session's class table is expected to
        // hold.
        QVERIFY(wt::ItemRow(form, "List1(1)", QStringLiteral("MOH")) >= 0);
    }

    // One right answer in each direction gives 2/2, so the score is shared across directions.
    // Closing with Command1 and opening again resets it to 0/1.
    void scoreRunsOnAcrossDirectionsAndStartsAgainOnReopening()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, "Option1(0)");
        AnswerRight(form, kAtoms, 0, kAtomWidths);
        wt::Click(form, "Option1(1)");
        AnswerRight(form, kAtoms, 1, kAtomWidths);
        QCOMPARE(wt::Caption(form, "Label4"), Score(2, 2));
        wt::Click(form, "Command1");
        form = OpenExercise("atomen");
        QCOMPARE(wt::Caption(form, "Label4"), Score(0, 1));
    }

    void storedBlanksMatchTheirListItem_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("symbol to name") << 0;
        QTest::newRow("name to symbol") << 1;
    }

    void storedBlanksMatchTheirListItem()
    {
        QFETCH(int, direction);
        wt::Session session(wt::Session::NoTables);
        // With widths 2 and 14, "H" is stored and shown as "H ", and prompt and item must keep
        // that blank for the answer to match.
        const QList<Entry> atoms = {kAtoms[0]};   // "H" stored with a trailing blank
        WriteTable(QStringLiteral("atoom"), kAtomWidths, atoms);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, QStringLiteral("Option1(%1)").arg(direction));
        const QString prompt = wt::Caption(form, QStringLiteral("Text1(%1)").arg(direction));
        // Direction 0 prompts the padded symbol; direction 1 prompts the name padded to 14.
        QCOMPARE(prompt, direction == 0 ? QStringLiteral("H ") : Padded("waterstof", 14));
        const QString list = QStringLiteral("List1(%1)").arg(direction);
        const QString item = direction == 0 ? Padded("waterstof", 14) : QStringLiteral("H ");
        wt::ClickItem(form, list, wt::ItemRow(form, list, item));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QCOMPARE(wt::Caption(form, "Label4"), Score(1, 1));
    }

    // Two entries share one name, so List1(0) shows two identical items.
    void eitherOfTwoEqualNamesIsRight()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<Entry> twins = {
            {"Aa", "dezelfde", "", "Over Aa.", "J"},
            {"Bb", "dezelfde", "", "Over Bb.", "J"},
        };
        WriteTable(QStringLiteral("atoom"), kAtomWidths, twins);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, "Option1(0)");
        QCOMPARE(form->list(u"List1", 0)->listCount(), 2);
        QCOMPARE(form->list(u"List1", 0)->list(0), form->list(u"List1", 0)->list(1));
        QStringList prompts;
        for (int item = 0; item <= 1; ++item) {
            prompts << wt::Caption(form, "Text1(0)");
            // Item 0 and then item 1 are clicked whatever the prompt is, and both must be right.
            // The answer is therefore judged by the item's text, not by its row.
            wt::ClickItem(form, "List1(0)", item);
            QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        }
        QCOMPARE(wt::Caption(form, "Label4"), Score(2, 2));
        prompts.sort();
        // Sorting makes the check independent of prompt order: over two answers each entry is
        // prompted once.
        QCOMPARE(prompts, (QStringList{QStringLiteral("Aa"), QStringLiteral("Bb")}));
    }

    // Per direction, ten right answers are given (twice the table size), and every prompted entry
    // is recorded.
    void atomsFlaggedNAreNeverPrompted()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        QSet<int> prompted;
        for (int direction = 0; direction <= 1; ++direction) {
            wt::Click(form, QStringLiteral("Option1(%1)").arg(direction));
            for (int answer = 0; answer < 2 * int(kAtoms.size()); ++answer) {
                prompted << EntryPrompted(kAtoms, wt::Caption(form, QStringLiteral("Text1(%1)").arg(direction)),
                                          direction == 0, kAtomWidths);
                AnswerRight(form, kAtoms, direction, kAtomWidths);
                QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
            }
        }
        for (int i = 0; i < kAtoms.size(); ++i)
            QCOMPARE(prompted.contains(i), kAtoms[i].flag != "N");
    }

    // Both class entries carry "N", yet both must be prompted and no message may appear. The flag
    // therefore applies to atoms only.
    void classesIgnoreTheFlag()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<Entry> classes = {
            {"MO", "metaaloxide", "", "Over metaaloxiden.", "N"},
            {"HR", "zuur", "", "Over zuren.", "N"},
        };
        WriteTable(QStringLiteral("klasinf"), kClassWidths, classes);
        forms::Form* form = OpenExercise("klasseninfo");
        wt::Click(form, "Option1(0)");
        QSet<int> prompted;
        // Four answers give room to see both entries prompted.
        for (int answer = 0; answer < 4; ++answer) {
            prompted << EntryPrompted(classes, wt::Caption(form, "Text1(0)"), true, kClassWidths);
            AnswerRight(form, classes, 0, kClassWidths);
        }
        QCOMPARE(prompted, (QSet<int>{0, 1}));
        QVERIFY(session.messages().isEmpty());
    }

    void informationUntilTheNextRightAnswer()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        wt::Click(form, "Option1(1)");
        // The entry is found by its padded name, because direction 1 prompts names.
        const int entry = EntryPrompted(kAtoms, wt::Caption(form, "Text1(1)"), false, kAtomWidths);
        wt::Click(form, "Command2");
        QVERIFY(wt::Visible(form, "Text2"));
        // The information shown is the entry's fourth field as stored, and the button caption
        // changes while it shows.
        QCOMPARE(wt::Caption(form, "Text2"), QString::fromLatin1(kAtoms[entry].info));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Lees het ook!"));

        // A wrong answer keeps it.
        const int other = entry == 0 ? 2 : 0;
        wt::ClickItem(form, "List1(1)", wt::ItemRow(form, "List1(1)", Padded(kAtoms[other].symbol, 2)));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("fout"));
        QVERIFY(wt::Visible(form, "Text2"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Lees het ook!"));

        // Only a right answer hides the information and restores the button caption; the wrong
        // answer before it left both alone.
        AnswerRight(form, kAtoms, 1, kAtomWidths);
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QVERIFY(!wt::Visible(form, "Text2"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Geef mij informatie"));
    }

    // Three cases: a table whose rows are all flagged "N", and an atom or class table with no rows
    // at all.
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
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // Removing these two files leaves no atom table. In the flagged case, only He and Be, both
        // "N", are written back.
        QFile::remove(QStringLiteral("atoom.CHE"));
        QFile::remove(QStringLiteral("atoom.STR"));
        if (!emptyTable)
            WriteTable(QStringLiteral("atoom"), kAtomWidths, {kAtoms[1], kAtoms[3]});

        forms::Form* form = OpenExercise(qPrintable(topicItem));
        // RowCount must be 0 for an empty table and 2 for the flagged one, not the five rows read
        // earlier.
        QCOMPARE(RowCount, std::int16_t(emptyTable ? 0 : 2));
        for (int direction = 0; direction <= 1; ++direction) {
            wt::Click(form, QStringLiteral("Option1(%1)").arg(direction));
            // Each direction click adds exactly one message. Only the flagged case mentions
            // "gemarkeerd met N".
            QCOMPARE(session.messages().size(), direction + 1);
            const QString message = session.messages().last();
            QVERIFY(message.startsWith(QStringLiteral("Er zijn geen ")));
            QCOMPARE(message.contains(QStringLiteral("gemarkeerd met N")), !emptyTable);
            // Still no direction: nothing to answer, nothing prompted.
            QVERIFY(!form->option(u"Option1", direction)->value());
            for (const char* name : {"List1(0)", "List1(1)", "Text1(0)", "Text1(1)", "Label1", "Command2"})
                QVERIFY2(!wt::Visible(form, name), name);
        }
        // Command1 must still close the window and show the menu when nothing could be practised.
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("atoompt3"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void countOfALargerTableStaysWithinTheInformationTable()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "atomen");
        // A count 50 rows beyond the information table is left behind. Opening must still limit
        // both lists to kTopicRows items.
        LeaveTheCountOfALargerTable(kTopicRows + 50);
        wt::Click(menu, "Command1(2)");
        forms::Form* form = wt::Window("atoompt3");
        QVERIFY(form);
        QCOMPARE(form->list(u"List1", 0)->listCount(), kTopicRows);
        QCOMPARE(form->list(u"List1", 1)->listCount(), kTopicRows);
        wt::Click(form, "Option1(0)");
        forms::ListBox* names = form->list(u"List1", 0);
        for (int answer = 0; answer < 20; ++answer) {
            const int row = QuestionOrder[QuestionIndex];
            // Twenty right answers must never prompt a row beyond kTopicRows.
            QVERIFY(row <= kTopicRows);
            const int item = wt::ItemRow(form, "List1(0)", TopicColumn2[row]);
            // When the right item is already selected, another item is clicked first, so the right
            // answer is always given by moving the selection. That extra click is an answer of its
            // own, but Label1 is checked only after the right one.
            if (item == names->listIndex())
                wt::ClickItem(form, "List1(0)", (item + 1) % names->listCount());
            wt::ClickItem(form, "List1(0)", item);
            QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        }
        QVERIFY(QuestionOrder[QuestionIndex] <= kTopicRows);
        // Asking for information on the last prompted row, then leaving, must not fail for a row
        // at the table's end.
        wt::Click(form, "Command2");
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("atoompt3"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void backToTheMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Terug naar menu") << false;
        QTest::newRow("close box") << true;
    }

    void backToTheMenu()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        // The window is opened for klasseninfo and left either with Command1 or with the close
        // box.
        forms::Form* form = OpenExercise("klasseninfo");
        wt::Click(form, "Option1(0)");
        if (closeBox) {
            form->close();
            // Settle lets the close event finish before the window list is checked.
            wt::Settle();
        } else {
            wt::Click(form, "Command1");
        }
        QVERIFY(!wt::Window("atoompt3"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        // The menu must become the active window again, keep the drill's topic in CurrentTopic,
        // and keep its Command1(2) button shown.
        QCOMPARE(forms::Active(), menu);
        QCOMPARE(CurrentTopic, 3);
        QVERIFY(wt::Visible(menu, "Command1(2)"));
    }

    // With the keyboard alone: a direction with Space, the right name found
    // along the list and chosen with Space.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = OpenExercise("atomen");
        // PressWithKeys chooses the direction from the keyboard; the list then shows just as it
        // does after a click.
        wt::PressWithKeys(form, "Option1(0)");
        QVERIFY(wt::Visible(form, "List1(0)"));
        const QString prompt = wt::Caption(form, "Text1(0)");
        const int entry = EntryPrompted(kAtoms, prompt, true, kAtomWidths);
        QVERIFY2(entry >= 0, qPrintable(prompt));
        const int row = wt::ItemRow(form, "List1(0)", Padded(kAtoms[entry].name, kAtomWidths[1]));
        // The right name's row is reached and chosen with keys alone, and the score counts it like
        // a click.
        wt::ChooseItemWithKeys(form, "List1(0)", row);
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QCOMPARE(wt::Caption(form, "Label4"), Score(1, 1));
    }
};

QTEST_MAIN(Atoompt3Test)
#include "tst_atoompt3.moc"
