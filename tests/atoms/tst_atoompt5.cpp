// The multiple-choice questions as a pupil meets them: opened from the main
// menu's fifth button, started, answered by choosing one of four options,
// stepped through with the navigation buttons, and left again.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

// A question of a multiple-choice fixture.
struct Question {
    // The five fields become the eight columns of one table row in WriteQuestions, in declaration
    // order: text, four choices, answer, wrong reply, right reply.
    QByteArray text;
    // WriteQuestions reads these with value(), so a list shorter than four still gives empty
    // columns instead of reading past its end.
    QList<QByteArray> choices;   // four
    // Kept as raw bytes so a row can hold blanks, decimals or a word;
    // theAnswerColumnNamesTheRightChoice depends on this to check how the column is read.
    QByteArray answer;           // the number of the right choice, as the file holds it
    // Shown in Text3 when a wrong option is clicked.
    QByteArray replyWrong;
    // Shown in Text2 when the right option is clicked; Text2 and Text3 are never both visible
    // after a click.
    QByteArray replyRight;
};

// Builds one row per question and hands all rows to fixture::Table, which writes them under the
// table name base; an empty list gives no rows.
void WriteQuestions(const QString& base, const QList<Question>& questions)
{
    QList<QList<QByteArray>> rows;
    for (const Question& q : questions)
        rows << QList<QByteArray>{q.text,   q.choices.value(0), q.choices.value(1), q.choices.value(2),
                                  q.choices.value(3), q.answer, q.replyWrong, q.replyRight};
    // One width for each of the eight columns built above, in the same order.
    fixture::Table(base, {50, 20, 20, 20, 20, 5, 50, 50}, rows);
}

// n questions "Vraag k" whose right choice is the first.
QList<Question> Questions(int n)
{
    // An n of zero or less leaves the loop unrun and returns an empty list.
    QList<Question> questions;
    // Counting from 1 matches the quiz's QuestionIndex, so row k-1 of the list is question k; for
    // example, Questions(3)[1] is "Vraag 2".
    for (int k = 1; k <= n; ++k) {
        const QByteArray number = QByteArray::number(k);
        // Answer "1" makes choice A, Option1(0), the right one. Every caption ends in k, so the
        // rows differ from each other and the navigation checks can tell which question is shown.
        questions << Question{"Vraag " + number,
                              {"A" + number, "B" + number, "C" + number, "D" + number},
                              "1",
                              "Fout " + number,
                              "Juist " + number};
    }
    return questions;
}

// Shows the main menu, picks the topic in it and presses its fifth button, Command1(4). It returns
// whatever wt::Window finds for "atoompt5", which is null when that window is not open, as the
// leaving tests check.
forms::Form* Open(const char* topicItem = "atomen")
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, topicItem);
    wt::Click(menu, QStringLiteral("Command1(4)"));
    return wt::Window("atoompt5");
}

// Command1 is "Start oefening". It is clicked only when the window opened, so a failed open
// reaches the caller's QVERIFY as null instead of being dereferenced.
forms::Form* OpenAndStart(const char* topicItem = "atomen")
{
    forms::Form* form = Open(topicItem);
    if (form)
        wt::Click(form, QStringLiteral("Command1"));
    return form;
}

// Maps 0..3 to the names of the four option controls, Option1(0) to Option1(3).
QString OptionName(int i) { return QStringLiteral("Option1(%1)").arg(i); }

}  // namespace

// QTEST_MAIN runs each private slot as a test. A slot ending in _data supplies the rows that the
// slot of the same name fetches with QFETCH.
class Atoompt5Test : public QObject {
    Q_OBJECT

private slots:
    // Before Start, only Start and End are shown, focus is on Start, and the colours come from the
    // ATOOMCST constants.
    void opensWithOnlyStartAndEnd()
    {
        // A plain session serves the shipped tables. The tests that write their own fixture pass
        // NoTables instead.
        wt::Session session;
        forms::Form* form = Open();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Multiple Choice"));
        QCOMPARE(wt::Caption(form, "Label1"),
                 QStringLiteral("Duid het juiste antwoord aan.\rEr is telkens maar 1 antwoord het juiste."));
        // All nine controls must be hidden before the start. QVERIFY2 reports the name of the one
        // that failed.
        for (const char* hidden : {"Text1", "Text2", "Text3", "Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)",
                                   "Command2", "Command3"})
            QVERIFY2(!wt::Visible(form, QString::fromUtf8(hidden)), hidden);
        QVERIFY(wt::Visible(form, "Command1"));
        QVERIFY(wt::Visible(form, "Command4"));
        QCOMPARE(wt::Caption(form, "Command1"), QStringLiteral("Start oefening"));
        QCOMPARE(wt::Caption(form, "Command4"), QStringLiteral("Einde oefening"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        QCOMPARE(form->backColour(), WindowBackColour);
        QCOMPARE(wt::Back(form, "Label1"), LabelBackColour);
        QCOMPARE(wt::Fore(form, "Label1"), LabelForeColour);
        QCOMPARE(wt::Back(form, "Option1(3)"), OptionBackColour);
        QCOMPARE(wt::Fore(form, "Option1(3)"), OptionForeColour);
        QCOMPARE(wt::Back(form, "Text1"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Text2"), TextForeColour);
    }

    // Each menu item must lead to its own table: "atomen" to atoommak and "klasseninfo" to
    // klasmak.
    void startShowsTheFirstQuestionOfTheTopic_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<QString>("table");
        QTest::newRow("atoms") << QByteArray("atomen") << QStringLiteral("atoommak");
        QTest::newRow("classes") << QByteArray("klasseninfo") << QStringLiteral("klasmak");
    }

    void startShowsTheFirstQuestionOfTheTopic()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(QString, table);
        // Both tables are written, with different first questions, so the test shows that the
        // chosen topic reads only its own table.
        wt::Session session(wt::Session::NoTables);
        // The answers differ between the two tables (2 and 3). The extra row from Questions(2)[1]
        // gives each table a second question.
        const Question atoms{"Over atomen", {"a1", "a2", "a3", "a4"}, "2", "x", "y"};
        const Question classes{"Over klassen", {"k1", "k2", "k3", "k4"}, "3", "x", "y"};
        WriteQuestions(QStringLiteral("atoommak"), {atoms, Questions(2)[1]});
        WriteQuestions(QStringLiteral("klasmak"), {classes, Questions(2)[1]});
        const Question& expected = table == QLatin1String("atoommak") ? atoms : classes;
        forms::Form* form = OpenAndStart(topicItem.constData());
        QVERIFY(form);
        // QuizTableName records which table the start read.
        QCOMPARE(QuizTableName, table);
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(expected.text));
        QVERIFY(wt::Visible(form, "Text1"));
        for (int i = 0; i <= 3; ++i) {
            QVERIFY(wt::Visible(form, OptionName(i)));
            QCOMPARE(wt::Caption(form, OptionName(i)), QString::fromLatin1(expected.choices[i]));
            // No option comes preselected with a new question.
            QVERIFY(!form->option(u"Option1", i)->value());
        }
        QVERIFY(!wt::Visible(form, "Command1"));
        QVERIFY(wt::Visible(form, "Command2"));
        QVERIFY(wt::Visible(form, "Command3"));
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Text3"));
        // After the start, focus goes to Command2, the button for the next question.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
    }

    // The answer column is trimmed and rounded to the nearest whole number, with halves going to
    // the even one, then counted from 1. For example, "2.5" becomes 2, which is Option1(1), and
    // "3.5" becomes 4, which is Option1(3). A word, or a number outside 1..4 such as "5", makes no
    // option right.
    void theAnswerColumnNamesTheRightChoice_data()
    {
        QTest::addColumn<QByteArray>("answerColumn");
        QTest::addColumn<int>("rightOption");   // -1: no choice is right
        QTest::newRow("2") << QByteArray("2") << 1;
        QTest::newRow("blanks around 2") << QByteArray(" 2 ") << 1;
        QTest::newRow("4") << QByteArray("4") << 3;
        QTest::newRow("2.5, halves to even") << QByteArray("2.5") << 1;
        QTest::newRow("3.5, halves to even") << QByteArray("3.5") << 3;
        QTest::newRow("1.4, nearest") << QByteArray("1.4") << 0;
        QTest::newRow("no number") << QByteArray("twee") << -1;
        QTest::newRow("5") << QByteArray("5") << -1;
    }

    void theAnswerColumnNamesTheRightChoice()
    {
        QFETCH(QByteArray, answerColumn);
        QFETCH(int, rightOption);
        wt::Session session(wt::Session::NoTables);
        Question question = Questions(1)[0];
        question.answer = answerColumn;
        // A second row is added so that the table under test holds more than one question.
        WriteQuestions(QStringLiteral("atoommak"), {question, Questions(2)[1]});
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        // Each choice in turn; every choice replaces the reply of the one before.
        for (int i = 0; i <= 3; ++i) {
            // Each click replaces the reply of the click before, so Text2 and Text3 are checked
            // again on every pass.
            wt::Click(form, OptionName(i));
            const bool right = i == rightOption;
            QCOMPARE(wt::Visible(form, "Text2"), right);
            QCOMPARE(wt::Visible(form, "Text3"), !right);
            if (right)
                QCOMPARE(wt::Caption(form, "Text2"), QString::fromLatin1(question.replyRight));
            else
                QCOMPARE(wt::Caption(form, "Text3"), QString::fromLatin1(question.replyWrong));
            // Focus returns to Command2 after every choice, right or wrong.
            QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
        }
    }

    // Moving on or back shows the question unanswered: no option checked and both replies hidden.
    void steppingOnComesUnanswered()
    {
        wt::Session session(wt::Session::NoTables);
        const QList<Question> questions = Questions(3);
        WriteQuestions(QStringLiteral("atoommak"), questions);
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        // Option1(0) is right, because Questions gives every row the answer "1".
        wt::Click(form, OptionName(0));
        QVERIFY(wt::Visible(form, "Text2"));
        wt::Click(form, "Command2");
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(questions[1].text));
        for (int i = 0; i <= 3; ++i) {
            QCOMPARE(wt::Caption(form, OptionName(i)), QString::fromLatin1(questions[1].choices[i]));
            QVERIFY(!form->option(u"Option1", i)->value());
        }
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Text3"));
        // Option1(2) is wrong, so the wrong reply of question 2 shows in Text3.
        wt::Click(form, OptionName(2));
        QCOMPARE(wt::Caption(form, "Text3"), QString::fromLatin1(questions[1].replyWrong));
        wt::Click(form, "Command3");
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(questions[0].text));
        // The four option controls are shared between questions, so this checks that the choice
        // made on question 2 does not stay checked on question 1.
        QVERIFY(!form->option(u"Option1", 2)->value());
        QVERIFY(!wt::Visible(form, "Text3"));
    }

    // Each row starts at question 1 and replays clicks. The index is 1-based, and beeps counts
    // only the beeps heard during those clicks.
    void navigation_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("clicks");        // n: "Volgende vraag", p: "Vorige vraag"
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<bool>("previousShown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("focus");         // empty where no button is given the focus
        // Straight after the start, both navigation buttons are shown. Pressing Previous on
        // question 1 of 3 beeps and leaves the index at 1.
        QTest::newRow("previous on the first beeps and stays") << 3 << "p" << 1 << true << true << 1 << "Command2";
        // With a single question, Next beeps and nothing moves.
        QTest::newRow("next on the last beeps and stays") << 1 << "n" << 1 << true << true << 1 << "Command2";
        QTest::newRow("next") << 4 << "n" << 2 << true << true << 0 << "Command2";
        // Focus is left unchecked here, because Command2 is hidden once the last question is
        // reached.
        QTest::newRow("next to the last hides next") << 3 << "nn" << 3 << false << true << 0 << "";
        QTest::newRow("back from the last") << 3 << "nnp" << 2 << true << true << 0 << "Command2";
        // Going back to question 1 hides Previous and keeps Next.
        QTest::newRow("back to the first hides previous") << 3 << "np" << 1 << true << false << 0 << "Command2";
        QTest::newRow("two questions keep the way to the other") << 2 << "np" << 1 << true << false << 0 << "Command2";
        QTest::newRow("two questions, on to the last") << 2 << "n" << 2 << false << true << 0 << "";
    }

    void navigation()
    {
        QFETCH(int, questions);
        QFETCH(QString, clicks);
        QFETCH(int, index);
        QFETCH(bool, nextShown);
        QFETCH(bool, previousShown);
        QFETCH(int, beeps);
        QFETCH(QString, focus);
        wt::Session session(wt::Session::NoTables);
        const QList<Question> table = Questions(questions);
        WriteQuestions(QStringLiteral("atoommak"), table);
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        // QuestionCount is a 16-bit count, so the expected value is cast to match before
        // comparing.
        QCOMPARE(QuestionCount, std::int16_t(questions));
        // Beeps are measured from this point, so any beep during opening or starting does not
        // count.
        const int before = wt::Beeps();
        for (QChar click : clicks)
            wt::Click(form, click == QLatin1Char('n') ? QStringLiteral("Command2") : QStringLiteral("Command3"));
        QCOMPARE(int(QuestionIndex), index);
        // The index is 1-based, so the fixture row is index - 1.
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(table[index - 1].text));
        QCOMPARE(wt::Caption(form, "Option1(3)"), QString::fromLatin1(table[index - 1].choices[3]));
        QCOMPARE(wt::Visible(form, "Command2"), nextShown);
        QCOMPARE(wt::Visible(form, "Command3"), previousShown);
        QVERIFY(wt::Visible(form, "Command4"));
        QVERIFY(!wt::Visible(form, "Command1"));
        QCOMPARE(wt::Beeps() - before, beeps);
        if (!focus.isEmpty())
            QCOMPARE(wt::FocusName(form), focus);
    }

    // A table whose rows are all unusable: the start shows what entry 1 of
    // the columns holds, and the next question is number 0, with a beep.
    void aTableWithoutUsableRows_data()
    {
        // The second row first fills the shared question columns from another table, to show they
        // are not reused when the atoms table is empty.
        QTest::addColumn<bool>("anotherTableFirst");
        QTest::newRow("first table of the run") << false;
        QTest::newRow("after the classes' questions") << true;
    }

    void aTableWithoutUsableRows()
    {
        QFETCH(bool, anotherTableFirst);
        wt::Session session(wt::Session::NoTables);
        if (anotherTableFirst) {
            // The question columns are shared: the classes' questions stay
            // in them when the atoms' table turns out empty.
            WriteQuestions(QStringLiteral("klasmak"), Questions(3));
            // Opening the classes' questions loads three questions into the shared columns.
            forms::Form* classes = OpenAndStart("klasseninfo");
            QVERIFY(classes);
            QCOMPARE(QuestionCount, std::int16_t(3));
            // Command4 leaves the window before the atoms' table is opened.
            wt::Click(classes, "Command4");
        }
        // Neither question nor answer: not usable, though a choice is filled.
        WriteQuestions(QStringLiteral("atoommak"), {Question{"", {"los", "", "", ""}, "", "", ""}});
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        // The unusable row is not counted, so the count is zero.
        QCOMPARE(QuestionCount, std::int16_t(0));
        // Nothing to practise, said as such; no question of another table.
        QCOMPARE(wt::Caption(form, "Text1"),
                 QStringLiteral("Er zijn geen vragen om te oefenen: de tabel atoommak ontbreekt of is leeg."));
        QVERIFY(wt::Visible(form, "Text1"));
        for (int i = 0; i <= 3; ++i)
            QVERIFY(!wt::Visible(form, OptionName(i)));
        // With no questions, neither navigation button is shown.
        QVERIFY(!wt::Visible(form, "Command2"));
        QVERIFY(!wt::Visible(form, "Command3"));
        // The window stays usable: it can start again and it can be left.
        QVERIFY(wt::Visible(form, "Command1"));
        // With nothing to practise, focus goes to the end button.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command4"));
        wt::Click(form, "Command4");
        // Leaving closes the window, so wt::Window no longer finds it, and the menu is shown
        // again.
        QVERIFY(!wt::Window("atoompt5"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void leavingShowsTheMenuWithItsButtons_data()
    {
        // Both ways out must leave the menu in the same state.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Einde oefening") << false;
        QTest::newRow("close box") << true;
    }

    void leavingShowsTheMenuWithItsButtons()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        forms::Form* form = OpenAndStart("klasseninfo");
        QVERIFY(form);
        if (closeBox)
            form->close();
        else
            wt::Click(form, "Command4");
        // Settle runs before the checks in both rows, so the close box and the button are compared
        // after the same wait.
        wt::Settle();
        QVERIFY(!wt::Window("atoompt5"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        // The classes item leaves topic 3 behind, and the menu's Label1 shows "KLASSEN" for it.
        QCOMPARE(CurrentTopic, 3);
        QVERIFY(wt::Visible(menu, "Command1(4)"));
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("KLASSEN"));
    }

    void shippedTablesHaveOneRightChoicePerQuestion_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::newRow("atoms") << QByteArray("atomen");
        QTest::newRow("classes") << QByteArray("klasseninfo");
    }

    // Clicking every option of every shipped question counts how often Text2, the right reply,
    // appears. The count must be exactly 1 for each question.
    void shippedTablesHaveOneRightChoicePerQuestion()
    {
        QFETCH(QByteArray, topicItem);
        wt::Session session;
        forms::Form* form = OpenAndStart(topicItem.constData());
        QVERIFY(form);
        // Requires more than two shipped questions.
        QVERIFY(QuestionCount > 2);
        for (int n = 1; n <= QuestionCount; ++n) {
            QVERIFY(!wt::Caption(form, "Text1").isEmpty());
            int right = 0;
            for (int i = 0; i <= 3; ++i) {
                QVERIFY(!wt::Caption(form, OptionName(i)).isEmpty());
                wt::Click(form, OptionName(i));
                // A visible Text2 means this click chose the right option.
                if (wt::Visible(form, "Text2")) {
                    ++right;
                    QVERIFY(!wt::Caption(form, "Text2").isEmpty());
                } else {
                    QVERIFY(!wt::Caption(form, "Text3").isEmpty());
                }
            }
            QCOMPARE(right, 1);
            // Next is clicked only while it is shown, because it is hidden on the last question;
            // the loop then simply ends there.
            if (wt::Visible(form, "Command2"))
                wt::Click(form, "Command2");
        }
        // The walk must end on the last question.
        QCOMPARE(int(QuestionIndex), int(QuestionCount));
    }

    // With the keyboard alone: Enter starts, the arrows go to the right
    // choice, Space gives it, Enter goes on to the next question.
    void theKeyboardAlone()
    {
        // Uses the shipped tables, so the right choice is read from the loaded answer column.
        wt::Session session;
        forms::Form* form = Open();
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        wt::Key(form, Qt::Key_Return);
        // QuizAnswer is indexed from 1. A shipped answer "3" gives 3 - 1 = 2, which means two Down
        // presses from Option1(0).
        const int right = QuizAnswer[1].trimmed().toInt() - 1;
        QVERIFY(right >= 0 && right < 4);
        // Tabbing reaches the first option; the Down arrow then moves focus through the option
        // group.
        wt::TabTo(form, OptionName(0));
        for (int i = 0; i < right; ++i)
            wt::Key(form, Qt::Key_Down);
        QCOMPARE(wt::FocusName(form), OptionName(right));
        wt::Key(form, Qt::Key_Space);
        QVERIFY(wt::Visible(form, "Text2"));
        // The right reply of question 1, read from the loaded reply column.
        QCOMPARE(wt::Caption(form, "Text2"), QuizReplyTrue[1]);
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
        wt::Key(form, Qt::Key_Return);
        // Return on Command2 acts as a click and moves the quiz on to question 2.
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

QTEST_MAIN(Atoompt5Test)
#include "tst_atoompt5.moc"
