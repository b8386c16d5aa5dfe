// The indices drill and its help window as a pupil meets them: the two
// directions, right and wrong answers with the score, the round through the
// eight pairs, the help and back, and leaving for the menu.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

// The pairs as a chemist knows them: the prefix of index n.
const QStringList kPrefixes = {"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octo"};

// The two option captions as the pupil reads them, trailing spaces included; both are 23
// characters wide, and QCOMPARE fails on any change of spacing.
const QString kDigitToName = QStringLiteral("Cijfer   ----> Benaming");
const QString kNameToDigit = QStringLiteral("Benaming ----> Cijfer  ");

// Goes the pupil's way, from the main menu through the "indexen" item, so that whatever that item
// sets (the topic checked as 7) is set; the window is then looked up by name, and a missing one
// comes back as null.
forms::Form* OpenDrill()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "indexen");
    return wt::Window("indexoef");
}

// What the box asks in the direction chosen.
QString Asked(forms::Form* drill, int direction)
{
    // Direction 0 reads the box Text1(0), direction 1 the box Text1(1).
    return wt::Caption(drill, QStringLiteral("Text1(%1)").arg(direction));
}

// The answer to what is asked: the prefix of a digit, or the digit of a prefix.
QString RightAnswer(const QString& asked, int direction)
{
    // Direction 0 asks a digit: "3" gives index 2, so "tri". A digit outside 1 to 8 makes value()
    // return an empty string. Direction 1 asks a prefix: "penta" has index 4, so "5". An unknown
    // prefix gives indexOf -1 and so "0".
    if (direction == 0)
        return kPrefixes.value(asked.toInt() - 1);
    return QString::number(kPrefixes.indexOf(asked) + 1);
}

// Any entry that differs from the right one will do, and "di"/"tri" and "1"/"2" are in every list.
// For example, right "di" gives "tri" and right "5" gives "1".
QString WrongAnswer(const QString& asked, int direction)
{
    const QString right = RightAnswer(asked, direction);
    if (direction == 0)
        return right == QLatin1String("di") ? QStringLiteral("tri") : QStringLiteral("di");
    return right == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

// Finds the row by its text, since the lists are sorted. A missing entry fails with the answer as
// message instead of clicking row -1.
void Answer(forms::Form* drill, int direction, const QString& answer)
{
    const QString list = QStringLiteral("List1(%1)").arg(direction);
    const int row = wt::ItemRow(drill, list, answer);
    QVERIFY2(row >= 0, qPrintable(answer));
    wt::ClickItem(drill, list, row);
}

// Builds the score label's text. For example, Score(1, 2) gives "SCORE\r\r 1/ 2": right answers,
// then answers given.
QString Score(int right, int given)
{
    return QStringLiteral("SCORE\r\r %1/ %2").arg(right).arg(given);
}

// A control that is not a QListWidget gives a null cast, so the loop never runs and the list comes
// back empty; the comparison then fails instead of crashing.
QStringList Items(forms::Form* drill, const QString& list)
{
    QStringList items;
    auto* box = qobject_cast<QListWidget*>(wt::Widget(drill, list));
    for (int i = 0; box && i < box->count(); ++i)
        items << box->item(i)->text();
    return items;
}

}  // namespace

// Each slot starts its own wt::Session and reaches the drill through the menu. Besides the
// controls, it reads the globals CurrentTopic, QuestionIndex, QuestionOrder and RowCount to see
// the drill's state.
class IndexoefTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuWithNothingAsked()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        // The menu item leaves topic 7 set for the drill.
        QCOMPARE(CurrentTopic, 7);
        QCOMPARE(drill->caption(), QStringLiteral("Oefeningen op indices"));
        QCOMPARE(drill->backColour(), WindowBackColour);
        QCOMPARE(wt::Caption(drill, "Command1"), QStringLiteral("Terug naar menu"));
        QCOMPARE(wt::Caption(drill, "Command2"), QStringLiteral("Help"));
        QCOMPARE(wt::Caption(drill, "Option1(0)"), kDigitToName);
        QCOMPARE(wt::Caption(drill, "Option1(1)"), kNameToDigit);
        for (const char* name : {"Command1", "Command2", "Option1(0)", "Option1(1)"})
            QVERIFY2(wt::Visible(drill, name), name);
        // Before a direction is chosen, no question, list, answer label or score is shown.
        for (const char* name : {"Text1(0)", "Text1(1)", "List1(0)", "List1(1)", "Label1", "Label2", "Label3", "Label4"})
            QVERIFY2(!wt::Visible(drill, name), name);
        // The lists keep their items sorted: a place in a list says nothing
        // about the pair.
        QCOMPARE(Items(drill, "List1(0)"),
                 (QStringList{"di", "hepta", "hexa", "mono", "octo", "penta", "tetra", "tri"}));
        // With single digits, the sorted and the numeric order agree.
        QCOMPARE(Items(drill, "List1(1)"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        // The score label is hidden, yet its caption already reads 0/1 before any answer.
        QCOMPARE(wt::Caption(drill, "Label4"), Score(0, 1));
        QCOMPARE(wt::Back(drill, "Label4"), LabelBackColour);
        QCOMPARE(wt::Back(drill, "Option1(1)"), OptionBackColour);
        QCOMPARE(wt::Back(drill, "Text1(0)"), TextBackColour);
        // RowCount must equal eight, the number of entries in kPrefixes and in each list.
        QCOMPARE(RowCount, std::int16_t(8));
    }

    void eachDirectionShowsItsQuestionAndList_data()
    {
        QTest::addColumn<int>("direction");
        // Row 0 asks a digit and wants a prefix; row 1 asks the reverse.
        QTest::newRow("digit to prefix") << 0;
        QTest::newRow("prefix to digit") << 1;
    }
    void eachDirectionShowsItsQuestionAndList()
    {
        QFETCH(int, direction);
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, QStringLiteral("Option1(%1)").arg(direction));
        // Flips 0 and 1, so the other direction's box and list can be checked hidden.
        const int other = 1 - direction;
        QVERIFY(wt::Visible(drill, QStringLiteral("Text1(%1)").arg(direction)));
        QVERIFY(wt::Visible(drill, QStringLiteral("List1(%1)").arg(direction)));
        QVERIFY(!wt::Visible(drill, QStringLiteral("Text1(%1)").arg(other)));
        QVERIFY(!wt::Visible(drill, QStringLiteral("List1(%1)").arg(other)));
        // Each direction has its own instruction label, Label2 for 0 and Label3 for 1, and only
        // one of them is shown.
        QCOMPARE(wt::Visible(drill, "Label2"), direction == 0);
        QCOMPARE(wt::Visible(drill, "Label3"), direction == 1);
        QCOMPARE(wt::Caption(drill, direction == 0 ? "Label2" : "Label3"),
                 direction == 0 ? QStringLiteral("Klik de juiste benaming aan") : QStringLiteral("Klik het juiste cijfer aan "));
        const QString asked = Asked(drill, direction);
        // This catches a question that names no pair: an empty string from value() for a bad
        // digit, or "0" from indexOf -1 for an unknown prefix.
        QVERIFY2(!RightAnswer(asked, direction).isEmpty() && RightAnswer(asked, direction) != QLatin1String("0"),
                 qPrintable(asked));
        // The first question is the first pair of the shuffled order.
        const int pair = QuestionOrder[1];
        // QuestionOrder is read from index 1. If QuestionOrder[1] is 3, direction 0 asks "3" and
        // direction 1 asks "tri".
        QCOMPARE(asked, direction == 0 ? QString::number(pair) : kPrefixes[pair - 1]);
    }

    void wrongAnswerKeepsTheQuestionRightAnswerMovesOn_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("digit to prefix") << 0;
        QTest::newRow("prefix to digit") << 1;
    }
    void wrongAnswerKeepsTheQuestionRightAnswerMovesOn()
    {
        QFETCH(int, direction);
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, QStringLiteral("Option1(%1)").arg(direction));
        const QString first = Asked(drill, direction);

        // A wrong answer shows "fout" on red and counts as given (0/1). The question stays, and
        // QuestionIndex stays at its starting value 1.
        Answer(drill, direction, WrongAnswer(first, direction));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("fout"));
        QCOMPARE(wt::Back(drill, "Label1"), forms::Rgb(255, 0, 0));
        QVERIFY(wt::Visible(drill, "Label4"));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(0, 1));
        QCOMPARE(Asked(drill, direction), first);
        QCOMPARE(QuestionIndex, std::int16_t(1));

        // The right answer shows "goed" on green and moves to the next pair. The score becomes
        // 1/2, since both answers count as given.
        Answer(drill, direction, RightAnswer(first, direction));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("goed"));
        QCOMPARE(wt::Back(drill, "Label1"), forms::Rgb(0, 255, 0));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(1, 2));
        QCOMPARE(QuestionIndex, std::int16_t(2));
        QVERIFY(Asked(drill, direction) != first);
        // Neither answer beeps.
        QCOMPARE(forms::BeepCount(), 0);
    }

    // The entry clicked last stays selected; clicking it again answers the
    // new question, here wrongly.
    void clickingTheSameEntryAgainIsANewAnswer()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Option1(0)");
        const QString first = Asked(drill, 0);
        Answer(drill, 0, RightAnswer(first, 0));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("goed"));
        // This is the first question's answer again, which no longer fits the question now asked.
        // The result is "fout" and a score of 1/2.
        Answer(drill, 0, RightAnswer(first, 0));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("fout"));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(1, 2));
    }

    void eighthRightAnswerWrapsToTheFirstPair()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Option1(0)");
        QStringList asked;
        // Eight right answers in a row walk the whole order once.
        for (int i = 0; i < 8; ++i) {
            asked << Asked(drill, 0);
            Answer(drill, 0, RightAnswer(asked.last(), 0));
            QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("goed"));
        }
        // All eight pairs, each once, then the same order again.
        QStringList sorted = asked;
        // Sorting the digits that were asked lets the check ignore the shuffled order.
        sorted.sort();
        QCOMPARE(sorted, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        // After the eighth pair, QuestionIndex goes from 8 back to 1 instead of 9.
        QCOMPARE(QuestionIndex, std::int16_t(1));
        // The wrap does not reshuffle, so the first question comes again.
        QCOMPARE(Asked(drill, 0), asked.first());
        QCOMPARE(wt::Caption(drill, "Label4"), Score(8, 8));
    }

    void switchingDirectionAsksTheSamePair()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Option1(0)");
        // One right answer first, so the pair being switched is the second in the order, not the
        // first.
        Answer(drill, 0, RightAnswer(Asked(drill, 0), 0));
        const QString digit = Asked(drill, 0);
        wt::Click(drill, "Option1(1)");
        // The other direction asks the same pair. For example, digit "5" becomes "penta" in
        // Text1(1).
        QCOMPARE(Asked(drill, 1), kPrefixes[digit.toInt() - 1]);
        // Switching hides the previous "goed" or "fout".
        QVERIFY(!wt::Visible(drill, "Label1"));
        // The answer is compared with the visible list only.
        Answer(drill, 1, digit);
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("goed"));
        // The score carries over the switch: 2/2.
        QCOMPARE(wt::Caption(drill, "Label4"), Score(2, 2));
    }

    void helpAndBackLeavesTheDrillAsItWas()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Option1(1)");
        const QString first = Asked(drill, 1);
        // A wrong answer before the help gives visible state, "fout" and 0/1, that must survive
        // the trip.
        Answer(drill, 1, WrongAnswer(first, 1));
        wt::Click(drill, "Command2");
        forms::Form* help = wt::Window("HELP1");
        QVERIFY(help && help->isVisible());
        QCOMPARE(forms::Active(), help);
        // The drill is hidden while the help shows, and the topic stays that of the drill.
        QVERIFY(!drill->isVisible());
        QCOMPARE(CurrentTopic, 7);

        wt::Click(help, "Command1");
        QVERIFY(!wt::Window("HELP1"));
        // The very same drill object comes back, not a reloaded one, with its question, answer
        // label and score intact.
        QCOMPARE(wt::Window("indexoef"), drill);
        QVERIFY(drill->isVisible());
        QCOMPARE(forms::Active(), drill);
        QCOMPARE(CurrentTopic, 7);
        QCOMPARE(Asked(drill, 1), first);
        QVERIFY(wt::Visible(drill, "List1(1)"));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("fout"));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(0, 1));
        // The drill still answers after the return, and the score counts on to 1/2.
        Answer(drill, 1, RightAnswer(first, 1));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(1, 2));
    }

    void backToTheMenuAndAFreshStart()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::Click(drill, "Option1(0)");
        Answer(drill, 0, RightAnswer(Asked(drill, 0), 0));
        // Command1 unloads the drill, so looking it up by name gives null.
        wt::Click(drill, "Command1");
        QVERIFY(!wt::Window("indexoef"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(forms::Active(), menu);
        // The topic stays: only this drill leaves it so.
        QCOMPARE(CurrentTopic, 7);

        // The reopened drill starts afresh: nothing asked, the score hidden at 0/1, and
        // QuestionIndex back to 1.
        drill = OpenDrill();
        QVERIFY(!wt::Visible(drill, "Text1(0)"));
        QVERIFY(!wt::Visible(drill, "Label4"));
        QCOMPARE(wt::Caption(drill, "Label4"), Score(0, 1));
        QCOMPARE(QuestionIndex, std::int16_t(1));
    }

    void closeBoxLeavesForTheMenu()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        // The window's close box is the other way out, and it must also lead back to the menu.
        drill->close();
        wt::Settle();
        QVERIFY(!wt::Window("indexoef"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void helpFromTheMenuReturnsToTheMenu()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        // F1 on the menu opens the same help window as the drill's button, but with topic 15.
        wt::Key(menu, Qt::Key_F1);
        forms::Form* help = wt::Window("HELP1");
        QVERIFY(help && help->isVisible());
        QCOMPARE(CurrentTopic, 15);
        QCOMPARE(help->caption(), QStringLiteral("HELP  VOOR  INDEX"));
        QCOMPARE(help->backColour(), WindowBackColour);
        QCOMPARE(wt::Caption(help, "Command1"), QStringLiteral("Help verlaten"));
        QCOMPARE(wt::Back(help, "Label1"), LabelBackColour);
        QCOMPARE(wt::Fore(help, "Label1"), LabelForeColour);
        const QString text = wt::Caption(help, "Label1");
        const QStringList lines = text.split(QLatin1Char('\r'));
        // Sixteen lines, each ended by a carriage return, the first empty.
        QCOMPARE(lines.size(), 17);
        QVERIFY(lines.first().isEmpty() && lines.last().isEmpty());
        // The eight pairs fill consecutive parts, mono at 3 through octo at 10.
        QCOMPARE(lines[3], QStringLiteral("(Mono)   = 1"));
        QCOMPARE(lines[10], QStringLiteral("Octo       = 8"));
        QCOMPARE(lines[15], QStringLiteral("De indexnaam 'mono' wordt meestal niet uitgesproken of geschreven."));

        wt::Click(help, "Command1");
        QVERIFY(!wt::Window("HELP1"));
        // Leaving a help opened from the menu resets the topic to 0, unlike the return to the
        // drill, which keeps 7.
        QCOMPARE(CurrentTopic, 0);
        QCOMPARE(wt::Window("blz1"), menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(forms::Active(), menu);
    }

    // With the keyboard alone: a direction with Space, the right prefix
    // found along the list and chosen with Space.
    void theKeyboardAlone()
    {
        wt::Session session;
        forms::Form* drill = OpenDrill();
        wt::PressWithKeys(drill, "Option1(0)");
        QVERIFY(wt::Visible(drill, "List1(0)"));
        const QString right = RightAnswer(Asked(drill, 0), 0);
        // The row is found by text; the keyboard helper then walks the sorted list to it.
        wt::ChooseItemWithKeys(drill, "List1(0)", wt::ItemRow(drill, "List1(0)", right));
        QCOMPARE(wt::Caption(drill, "Label1"), QStringLiteral("goed"));
        // The first answer is right, so the score is 1/1.
        QCOMPARE(wt::Caption(drill, "Label4"), Score(1, 1));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(IndexoefTest)
#include "tst_indexoef.moc"
