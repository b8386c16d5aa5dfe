// The yes/no questions as a pupil meets them: opened from the main menu's
// fourth button, started, answered with "Waar" or "Niet waar", stepped
// through with the navigation buttons, and left again.
#include "support/windowtest.h"

using namespace ATOOMCST;

namespace {

// A statement of a yes/no fixture: its text, answer column and two replies.
struct Statement {
    // The statement as shown in Text1.
    QByteArray text;
    // Written into the three-wide answer column; the tests use "J", "N", " J ", "j" and "X".
    QByteArray answer;
    // Reply that Text2 shows after "Waar".
    QByteArray replyTrue;
    // Reply that Text3 shows after "Niet waar".
    QByteArray replyFalse;
};

// Writes one row per statement, keeping the field order text, answer, reply to true, reply to
// false.
void WriteStatements(const QString& base, const QList<Statement>& statements)
{
    QList<QList<QByteArray>> rows;
    for (const Statement& s : statements)
        rows << QList<QByteArray>{s.text, s.answer, s.replyTrue, s.replyFalse};
    // The answer column is three wide, so " J " fits with its blanks; longer values are not used.
    fixture::Table(base, {60, 3, 60, 60}, rows);
}

// n statements "Uitspraak k" that are all true.
QList<Statement> TrueStatements(int n)
{
    // For example, n = 2 gives ("Uitspraak 1", "J", "Juist 1", "Fout 1") and ("Uitspraak 2", "J",
    // "Juist 2", "Fout 2"). Tests read the statement number back from Text1 and the replies.
    QList<Statement> statements;
    for (int k = 1; k <= n; ++k) {
        const QByteArray number = QByteArray::number(k);
        statements << Statement{"Uitspraak " + number, "J", "Juist " + number, "Fout " + number};
    }
    return statements;
}

// The window as the main menu opens it for a topic ("atomen" or "klasseninfo").
forms::Form* Open(const char* topicItem = "atomen")
{
    // Goes the pupil's way: the menu, its topic choice, then its Command1(3) button.
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, topicItem);
    wt::Click(menu, QStringLiteral("Command1(3)"));
    // Returns null when the click opened no window; every caller checks the result.
    return wt::Window("atoompt4");
}

forms::Form* OpenAndStart(const char* topicItem = "atomen")
{
    forms::Form* form = Open(topicItem);
    // Start is only pressed on a window that opened.
    if (form)
        wt::Click(form, QStringLiteral("Command1"));
    return form;
}

}  // namespace

class Atoompt4Test : public QObject {
    Q_OBJECT

private slots:
    // Before Start, only Start (Command1) and Command4 show, and Start has the focus. The option
    // captions are already set while hidden.
    void opensWithOnlyStartAndEnd()
    {
        wt::Session session;
        forms::Form* form = Open();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Ja / Neen vragen"));
        QCOMPARE(wt::Caption(form, "Label1"),
                 QStringLiteral("Los de volgende vragen op.\rIs onderstaande uitspraak waar of niet waar?"));
        for (const char* hidden : {"Text1", "Text2", "Text3", "Option1(0)", "Option1(1)", "Command2", "Command3"})
            QVERIFY2(!wt::Visible(form, QString::fromUtf8(hidden)), hidden);
        QVERIFY(wt::Visible(form, "Command1"));
        QVERIFY(wt::Visible(form, "Command4"));
        QCOMPARE(wt::Caption(form, "Option1(0)"), QStringLiteral("Waar"));
        QCOMPARE(wt::Caption(form, "Option1(1)"), QStringLiteral("Niet waar"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        QCOMPARE(form->backColour(), WindowBackColour);
        QCOMPARE(wt::Back(form, "Label1"), LabelBackColour);
        QCOMPARE(wt::Fore(form, "Label1"), LabelForeColour);
        QCOMPARE(wt::Back(form, "Option1(1)"), OptionBackColour);
        QCOMPARE(wt::Fore(form, "Option1(1)"), OptionForeColour);
        QCOMPARE(wt::Back(form, "Text3"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Text3"), TextForeColour);
    }

    void startShowsTheFirstStatementOfTheTopic_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<QString>("table");
        QTest::newRow("atoms") << QByteArray("atomen") << QStringLiteral("atoomjn");
        QTest::newRow("classes") << QByteArray("klasseninfo") << QStringLiteral("klasjn");
    }

    // The test checks the table name the window reads and the statement it shows first.
    void startShowsTheFirstStatementOfTheTopic()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(QString, table);
        wt::Session session(wt::Session::NoTables);
        // Both topics have a table; only the topic's own may be read.
        WriteStatements(QStringLiteral("atoomjn"), {{"Over atomen", "J", "a", "b"}, {"Atomen 2", "N", "c", "d"}});
        WriteStatements(QStringLiteral("klasjn"), {{"Over klassen", "N", "e", "f"}, {"Klassen 2", "J", "g", "h"}});
        forms::Form* form = OpenAndStart(topicItem.constData());
        QVERIFY(form);
        QCOMPARE(QuizTableName, table);
        QCOMPARE(wt::Caption(form, "Text1"),
                 table == QLatin1String("atoomjn") ? QStringLiteral("Over atomen") : QStringLiteral("Over klassen"));
        QVERIFY(wt::Visible(form, "Text1"));
        // Start hides itself and hands the focus to Command2, the way on.
        QVERIFY(!wt::Visible(form, "Command1"));
        QVERIFY(wt::Visible(form, "Command2"));
        QVERIFY(wt::Visible(form, "Command3"));
        QVERIFY(wt::Visible(form, "Option1(0)"));
        QVERIFY(wt::Visible(form, "Option1(1)"));
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Text3"));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
    }

    // The reply shown depends on the option chosen, not on whether the answer was right. "Waar"
    // shows Text2 for both "J" and "N". Blanks around the letter are ignored, but lower-case "j"
    // or any other letter shows no reply.
    void answerShowsTheTablesReply_data()
    {
        QTest::addColumn<QByteArray>("answerColumn");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("shown");   // the reply box shown, or empty for none
        QTest::newRow("true, Waar") << QByteArray("J") << 0 << QStringLiteral("Text2");
        QTest::newRow("true, Niet waar") << QByteArray("J") << 1 << QStringLiteral("Text3");
        QTest::newRow("false, Waar") << QByteArray("N") << 0 << QStringLiteral("Text2");
        QTest::newRow("false, Niet waar") << QByteArray("N") << 1 << QStringLiteral("Text3");
        QTest::newRow("blanks around J") << QByteArray(" J ") << 1 << QStringLiteral("Text3");
        QTest::newRow("lower-case j, Waar") << QByteArray("j") << 0 << QString();
        QTest::newRow("lower-case j, Niet waar") << QByteArray("j") << 1 << QString();
        QTest::newRow("other, Waar") << QByteArray("X") << 0 << QString();
    }

    void answerShowsTheTablesReply()
    {
        QFETCH(QByteArray, answerColumn);
        QFETCH(int, option);
        QFETCH(QString, shown);
        wt::Session session(wt::Session::NoTables);
        const Statement statement{"De uitspraak", answerColumn, "Antwoord op waar", "Antwoord op niet waar"};
        // A second statement follows so that the first is not the last.
        WriteStatements(QStringLiteral("atoomjn"), {statement, {"Tweede", "J", "x", "y"}});
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        wt::Click(form, QStringLiteral("Option1(%1)").arg(option));
        QCOMPARE(wt::Visible(form, "Text2"), shown == QLatin1String("Text2"));
        QCOMPARE(wt::Visible(form, "Text3"), shown == QLatin1String("Text3"));
        if (shown == QLatin1String("Text2"))
            QCOMPARE(wt::Caption(form, "Text2"), QString::fromLatin1(statement.replyTrue));
        if (shown == QLatin1String("Text3"))
            QCOMPARE(wt::Caption(form, "Text3"), QString::fromLatin1(statement.replyFalse));
        // Answering moves the focus to Command2 and leaves the statement as it was.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
        QCOMPARE(wt::Caption(form, "Text1"), QString::fromLatin1(statement.text));
    }

    // Choosing the other option swaps the reply boxes; both never show at once.
    void changingTheAnswerReplacesTheReply()
    {
        wt::Session session(wt::Session::NoTables);
        WriteStatements(QStringLiteral("atoomjn"), TrueStatements(3));
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        wt::Click(form, "Option1(0)");
        QVERIFY(wt::Visible(form, "Text2"));
        QCOMPARE(wt::Caption(form, "Text2"), QStringLiteral("Juist 1"));
        wt::Click(form, "Option1(1)");
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(wt::Visible(form, "Text3"));
        QCOMPARE(wt::Caption(form, "Text3"), QStringLiteral("Fout 1"));
        wt::Click(form, "Option1(0)");
        QVERIFY(wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Text3"));
    }

    // Stepping on or back clears both options and hides both replies. The next reply comes from
    // the new statement's row.
    void steppingOnComesUnanswered()
    {
        wt::Session session(wt::Session::NoTables);
        WriteStatements(QStringLiteral("atoomjn"), TrueStatements(3));
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        wt::Click(form, "Option1(1)");
        wt::Click(form, "Command2");
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Uitspraak 2"));
        QVERIFY(!form->option(u"Option1", 0)->value());
        QVERIFY(!form->option(u"Option1", 1)->value());
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Text3"));
        // The reply shown now is that of statement 2.
        wt::Click(form, "Option1(0)");
        QCOMPARE(wt::Caption(form, "Text2"), QStringLiteral("Juist 2"));
        wt::Click(form, "Command3");
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Uitspraak 1"));
        QVERIFY(!form->option(u"Option1", 0)->value());
        QVERIFY(!wt::Visible(form, "Text2"));
    }

    // Each row gives a table size, a string of clicks, and the state expected afterwards. For
    // example, 3 statements and "nn" reach statement 3 with Command2 hidden, no beep, and no focus
    // checked. Command3 at the first statement beeps and stays visible; it is hidden only when
    // reached by going back.
    void navigation_data()
    {
        QTest::addColumn<int>("statements");
        QTest::addColumn<QString>("clicks");        // n: "Volgende vraag", p: "Vorige vraag"
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<bool>("previousShown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("focus");         // empty where no button is given the focus
        QTest::newRow("previous on the first beeps and stays") << 3 << "p" << 1 << true << true << 1 << "Command3";
        QTest::newRow("next on the last beeps and stays") << 1 << "n" << 1 << true << true << 1 << "Command2";
        QTest::newRow("next") << 3 << "n" << 2 << true << true << 0 << "Command2";
        QTest::newRow("next to the last hides next") << 3 << "nn" << 3 << false << true << 0 << "";
        QTest::newRow("back from the last") << 3 << "nnp" << 2 << true << true << 0 << "Command3";
        QTest::newRow("back to the first hides previous") << 3 << "np" << 1 << true << false << 0 << "Command2";
        QTest::newRow("two statements keep the way to the other") << 2 << "np" << 1 << true << false << 0 << "Command2";
        QTest::newRow("two statements, on to the last") << 2 << "n" << 2 << false << true << 0 << "";
        QTest::newRow("after hiding, next shows previous again") << 3 << "npn" << 2 << true << true << 0
                                                                 << "Command2";
    }

    void navigation()
    {
        QFETCH(int, statements);
        QFETCH(QString, clicks);
        QFETCH(int, index);
        QFETCH(bool, nextShown);
        QFETCH(bool, previousShown);
        QFETCH(int, beeps);
        QFETCH(QString, focus);
        wt::Session session(wt::Session::NoTables);
        WriteStatements(QStringLiteral("atoomjn"), TrueStatements(statements));
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        QCOMPARE(QuestionCount, std::int16_t(statements));
        // Beeps are counted from here, so only those caused by the clicks are compared.
        const int before = wt::Beeps();
        for (QChar click : clicks)
            wt::Click(form, click == QLatin1Char('n') ? QStringLiteral("Command2") : QStringLiteral("Command3"));
        QCOMPARE(int(QuestionIndex), index);
        QCOMPARE(wt::Caption(form, "Text1"), QStringLiteral("Uitspraak %1").arg(index));
        QCOMPARE(wt::Visible(form, "Command2"), nextShown);
        QCOMPARE(wt::Visible(form, "Command3"), previousShown);
        QVERIFY(wt::Visible(form, "Command4"));
        QVERIFY(!wt::Visible(form, "Command1"));
        QCOMPARE(wt::Beeps() - before, beeps);
        if (!focus.isEmpty())
            QCOMPARE(wt::FocusName(form), focus);
    }

    void leavingShowsTheMenuWithItsButtons_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Einde oefening") << false;
        QTest::newRow("close box") << true;
    }

    void leavingShowsTheMenuWithItsButtons()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        // The window is left either through the close box or through Command4.
        if (closeBox)
            form->close();
        else
            wt::Click(form, "Command4");
        // Settle lets the closing run to its end before the windows are checked.
        wt::Settle();
        QVERIFY(!wt::Window("atoompt4"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        // The menu must come back visible, with CurrentTopic as opening "atomen" leaves it and its
        // Command1(3) button shown.
        QCOMPARE(CurrentTopic, 1);
        QVERIFY(wt::Visible(menu, "Command1(3)"));
        // A new opening starts afresh.
        wt::Click(menu, "Command1(3)");
        form = wt::Window("atoompt4");
        // Reopening shows Start again and no statement, so nothing carries over from the earlier
        // run.
        QVERIFY(form && wt::Visible(form, "Command1") && !wt::Visible(form, "Text1"));
    }

    void anEmptyTableSaysSoInsteadOfAnotherTablesStatement()
    {
        wt::Session session(wt::Session::NoTables);
        WriteStatements(QStringLiteral("klasjn"), TrueStatements(2));
        forms::Form* classes = OpenAndStart("klasseninfo");
        QVERIFY(classes);
        QCOMPARE(wt::Caption(classes, "Text1"), QStringLiteral("Uitspraak 1"));
        // Leaving the classes exercise keeps its two statements in the shared columns.
        wt::Click(classes, "Command4");
        // The atoms' table has no usable statement; the classes' stay in
        // the shared columns.
        WriteStatements(QStringLiteral("atoomjn"), {{"", "", "los", ""}});
        forms::Form* form = OpenAndStart();
        QVERIFY(form);
        QCOMPARE(QuestionCount, std::int16_t(0));
        // Text1 names the missing or empty table instead of showing a class statement. The options
        // and the way on stay hidden, while Start stays visible.
        QCOMPARE(wt::Caption(form, "Text1"),
                 QStringLiteral("Er zijn geen vragen om te oefenen: de tabel atoomjn ontbreekt of is leeg."));
        QVERIFY(!wt::Visible(form, "Option1(0)"));
        QVERIFY(!wt::Visible(form, "Option1(1)"));
        QVERIFY(!wt::Visible(form, "Command2"));
        QVERIFY(wt::Visible(form, "Command1"));
        wt::Click(form, "Command4");
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void shippedTablesGiveARepliedStatementForBothTopics_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::newRow("atoms") << QByteArray("atomen");
        QTest::newRow("classes") << QByteArray("klasseninfo");
    }

    void shippedTablesGiveARepliedStatementForBothTopics()
    {
        QFETCH(QByteArray, topicItem);
        wt::Session session;
        forms::Form* form = OpenAndStart(topicItem.constData());
        QVERIFY(form);
        // The tables a plain session provides must hold more than two statements for each topic.
        QVERIFY(QuestionCount > 2);
        // Walk every statement: each has its text and a reply to each answer.
        for (int n = 1; n <= QuestionCount; ++n) {
            QVERIFY(!wt::Caption(form, "Text1").isEmpty());
            wt::Click(form, "Option1(0)");
            QVERIFY(wt::Visible(form, "Text2") && !wt::Caption(form, "Text2").isEmpty());
            wt::Click(form, "Option1(1)");
            QVERIFY(wt::Visible(form, "Text3") && !wt::Caption(form, "Text3").isEmpty());
            // Command2 is hidden on the last statement, so the loop stops stepping there.
            if (wt::Visible(form, "Command2"))
                wt::Click(form, "Command2");
        }
        // After the walk, the index must equal the count, and no message may have appeared.
        QCOMPARE(int(QuestionIndex), int(QuestionCount));
        QVERIFY(session.messages().isEmpty());
    }

    // With the keyboard alone: Enter starts, the arrows go to the answer,
    // Space gives it, Enter goes on to the next statement.
    void theKeyboardAlone()
    {
        wt::Session session;
        forms::Form* form = Open();
        // Start has the focus on opening, so Return presses it.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(QuestionIndex, std::int16_t(1));
        // The answer column is trimmed before comparing, as the window does. For a false
        // statement, one Down press moves from "Waar" to "Niet waar".
        const bool isTrue = QuizAnswer[1].trimmed() == QLatin1String("J");
        wt::TabTo(form, "Option1(0)");
        if (!isTrue)
            wt::Key(form, Qt::Key_Down);
        wt::Key(form, Qt::Key_Space);
        QVERIFY(form->option(u"Option1", isTrue ? 0 : 1)->value());
        const char* reply = isTrue ? "Text2" : "Text3";
        QVERIFY(wt::Visible(form, reply));
        // The reply to the right answer in these tables starts with "Juist!", so the check proves
        // that the right option was chosen.
        QVERIFY2(wt::Caption(form, reply).startsWith(QStringLiteral("Juist!")), qPrintable(wt::Caption(form, reply)));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command2"));
        // With the focus back on Command2, Return steps on to statement 2.
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

QTEST_MAIN(Atoompt4Test)
#include "tst_atoompt4.moc"
