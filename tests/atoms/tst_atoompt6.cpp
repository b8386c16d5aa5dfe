// The written study as a pupil meets it: opened from the main menu's sixth
// button, a direction chosen, answers typed and judged with Enter, the
// information asked for, and back to the menu.
#include "atoms/drilltables.h"

using namespace ATOOMCST;
using namespace drills;

namespace {

// Shown once when every atom in the table is flagged "N". Both nothingToPractise and
// theLastAtomLeftOutWhileOpen expect exactly this text.
const QString kAllLeftOut =
    QStringLiteral("Er zijn geen atomen om te oefenen: elk atoom in de tabel is gemarkeerd met N.");
// Text2 shows this hint while the atomic-number direction is chosen, until the first right answer.
const QString kHint =
    QStringLiteral("Gebruik het periodiek systeem.  Hierop kun je de atoomnummers terugvinden.");

// Each entry holds symbol, name, number, info and flag, in that order. He and Ne are flagged "N",
// so only H, Na and Fe are practised.
const QList<Entry> kAtoms = {
    {"H", "waterstof", "1", "Waterstof is het lichtste element.", "J"},
    {"He", "helium", "2", "Helium is een edelgas.", "N"},
    {"Na", "natrium", "11", "Natrium is een zacht metaal.", "J"},
    {"Ne", "neon", "10", "Neon geeft rood licht.", "N"},
    {"Fe", "ijzer", "26", "IJzer roest.", "J"},
};

// Na is the only entry not flagged "N", so it is asked every time, right answer or wrong.
const QList<Entry> kSodiumOnly = {
    {"He", "helium", "2", "Helium is een edelgas.", "N"},
    {"Na", "natrium", "11", "Natrium is een zacht metaal.", "J"},
    {"Ne", "neon", "10", "Neon geeft rood licht.", "N"},
};

// The flags here are "J", "N" and empty. For classes the flag is ignored, so all three entries are
// practised. The numbers are empty because classes have no number direction.
const QList<Entry> kClasses = {
    {"MO", "metaaloxide", "", "Een metaal met zuurstof.", "J"},
    {"Z", "zuur", "", "Een zuur begint met H.", "N"},
    {"H", "hydroxide", "", "Een metaal met OH.", ""},
};

// The window as the main menu opens it for a topic.
forms::Form* Open(const char* topicItem = "atomen")
{
    return drills::OpenDrill(topicItem, 5);
}

// Directions are numbered from 1, and their option controls from 0: direction 3 is Option1(2).
QString DirectionName(int direction) { return QStringLiteral("Option1(%1)").arg(direction - 1); }

// The fixture entry that the prompt asks in this direction.
const Entry* Asked(forms::Form* form, const QList<Entry>& entries, int direction)
{
    // The prompt is trimmed before comparing, so blanks around the shown text don't stop the
    // match; the fixture fields are compared as they stand.
    const QString prompt = wt::Caption(form, "Text1(0)").trimmed();
    for (const Entry& e : entries) {
        // Direction 1 shows the symbol, 2 the name and 3 the number. For example, direction 3 with
        // prompt "11" finds Na.
        const QByteArray& shown = direction == 1 ? e.symbol : direction == 2 ? e.name : e.number;
        if (QString::fromLatin1(shown) == prompt)
            return &e;
    }
    // Null when no entry matches, for instance while no direction has been chosen and the prompt
    // is empty.
    return nullptr;
}

// The pupil types an answer and presses Enter.
void Answer(forms::Form* form, const QString& typed)
{
    // Type puts the text into the answer box, Text1(1). The following Return is what makes the
    // window judge it.
    wt::Type(form, QStringLiteral("Text1(1)"), typed);
    wt::Key(form, Qt::Key_Return);
}

QString RightAnswer(const Entry& e, int direction)
{
    // Only direction 1 is answered with the name. Directions 2 and 3 are both answered with the
    // symbol.
    return QString::fromLatin1(direction == 1 ? e.name : e.symbol);
}

}  // namespace

class Atoompt6Test : public QObject {
    Q_OBJECT

private slots:
    // Atoms offer three directions, classes two; the third option is hidden for classes.
    void opensWaitingForADirection_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<QStringList>("directions");
        QTest::newRow("atoms") << QByteArray("atomen")
                               << QStringList{QStringLiteral(" Symbool     ---->   Benaming "),
                                              QStringLiteral(" Benaming    ---->   Symbool  "),
                                              QStringLiteral(" Atoomnummer ---->   Symbool  ")};
        QTest::newRow("classes") << QByteArray("klasseninfo")
                                 << QStringList{QStringLiteral(" Afkorting   ---->   Benaming "),
                                                QStringLiteral(" Benaming    ---->   Afkorting")};
    }

    void opensWaitingForADirection()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(QStringList, directions);
        wt::Session session;
        forms::Form* form = Open(topicItem.constData());
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->caption(), QStringLiteral("Schriftelijk studeren"));
        for (int i = 0; i < directions.size(); ++i) {
            // Every direction caption is padded with blanks to 30 characters.
            QCOMPARE(directions[i].size(), 30);
            QCOMPARE(wt::Caption(form, DirectionName(i + 1)), directions[i]);
            QVERIFY(wt::Visible(form, DirectionName(i + 1)));
            QVERIFY(!form->option(u"Option1", i)->value());
        }
        // The third direction is visible only when three captions are expected.
        QCOMPARE(wt::Visible(form, "Option1(2)"), directions.size() == 3);
        QCOMPARE(wt::Caption(form, "Command1"), QStringLiteral("Terug naar menu"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Informatie"));
        QVERIFY(!wt::Visible(form, "Label1"));
        QVERIFY(!wt::Visible(form, "Text2"));
        // Before a direction is chosen, both boxes are shown empty and the verdict label is
        // hidden.
        QVERIFY(wt::Visible(form, "Text1(0)") && wt::Caption(form, "Text1(0)").isEmpty());
        QVERIFY(wt::Visible(form, "Text1(1)") && wt::Caption(form, "Text1(1)").isEmpty());
        QVERIFY(wt::Visible(form, "Label2") && !wt::Caption(form, "Label2").isEmpty());
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1(1)"));
        QCOMPARE(form->backColour(), WindowBackColour);
        for (const char* name : {"Label1", "Label2", "Text2"}) {
            QCOMPARE(wt::Back(form, QString::fromUtf8(name)), LabelBackColour);
            QCOMPARE(wt::Fore(form, QString::fromUtf8(name)), LabelForeColour);
        }
        QCOMPARE(wt::Back(form, "Option1(0)"), OptionBackColour);
        QCOMPARE(wt::Fore(form, "Option1(1)"), OptionForeColour);
        QCOMPARE(wt::Back(form, "Text1(0)"), TextBackColour);
        QCOMPARE(wt::Fore(form, "Text1(0)"), TextForeColour);
        // Opening with the shipped tables must raise no message box.
        QVERIFY(session.messages().isEmpty());
    }

    // The instruction in Label2 depends on both topic and direction. Atom directions 2 and 3 share
    // one text, because both ask for the symbol.
    void choosingADirectionPromptsAndInstructs_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("atoms 1") << QByteArray("atomen") << 1
                                 << QStringLiteral("Tik de juiste benaming in en druk op ENTER");
        QTest::newRow("atoms 2") << QByteArray("atomen") << 2
                                 << QStringLiteral("Tik het juiste symbool in en druk op ENTER");
        QTest::newRow("atoms 3") << QByteArray("atomen") << 3
                                 << QStringLiteral("Tik het juiste symbool in en druk op ENTER");
        QTest::newRow("classes 1") << QByteArray("klasseninfo") << 1
                                   << QStringLiteral("Tik benaming (enkelvoud) in en druk op ENTER");
        QTest::newRow("classes 2") << QByteArray("klasseninfo") << 2
                                   << QStringLiteral("Tik de juiste afkorting in en druk op ENTER");
    }

    void choosingADirectionPromptsAndInstructs()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(int, direction);
        QFETCH(QString, instruction);
        // Both tables are written so that either topic finds its fixture.
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        WriteTable(QStringLiteral("klasinf"), kClassWidths, kClasses);
        const QList<Entry>& entries = topicItem == "atomen" ? kAtoms : kClasses;
        forms::Form* form = Open(topicItem.constData());
        QVERIFY(form);
        wt::Click(form, DirectionName(direction));
        // StudyMode holds the chosen direction number as is, 1 to 3.
        QCOMPARE(StudyMode, direction);
        QCOMPARE(wt::Caption(form, "Label2"), instruction);
        QVERIFY(Asked(form, entries, direction));
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1(1)"));
        QVERIFY(!wt::Visible(form, "Label1"));
        // Only the atomic number comes with the periodic-table hint.
        QCOMPARE(wt::Visible(form, "Text2"), direction == 3);
        // The information button is offered in every direction except the atomic number.
        QCOMPARE(wt::Visible(form, "Command2"), direction != 3);
        if (direction == 3)
            QCOMPARE(wt::Caption(form, "Text2"), kHint);
    }

    void answersAreJudged_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The name: capitals and blanks around it do not matter.
        QTest::newRow("name") << 1 << "natrium" << true;
        QTest::newRow("name in capitals") << 1 << "NATRIUM" << true;
        QTest::newRow("name mixed") << 1 << "nAtRiUm" << true;
        QTest::newRow("name with blanks around") << 1 << "  Natrium " << true;
        QTest::newRow("name misspelt") << 1 << "natrum" << false;
        QTest::newRow("name empty") << 1 << "" << false;
        // The symbol: exactly as stored, blanks count.
        QTest::newRow("symbol") << 2 << "Na" << true;
        QTest::newRow("symbol in capitals") << 2 << "NA" << false;
        QTest::newRow("symbol in small letters") << 2 << "na" << false;
        QTest::newRow("symbol with a blank after") << 2 << "Na " << false;
        QTest::newRow("symbol with a blank before") << 2 << " Na" << false;
        // The number direction is also answered with the symbol, by the same exact rule.
        QTest::newRow("symbol for a number") << 3 << "Na" << true;
        QTest::newRow("symbol for a number, capitals") << 3 << "NA" << false;
        // Typing the number shown in the prompt counts as wrong.
        QTest::newRow("number typed for a number") << 3 << "11" << false;
    }

    void answersAreJudged()
    {
        QFETCH(int, direction);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        wt::Session session(wt::Session::NoTables);
        // Sodium is the one atom to practise, so it is asked every time.
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kSodiumOnly);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(direction));
        const Entry* asked = Asked(form, kSodiumOnly, direction);
        QVERIFY(asked);
        // Na is the only practised atom, so it is the one asked.
        QCOMPARE(asked->symbol, QByteArray("Na"));
        const QString prompt = wt::Caption(form, "Text1(0)");
        // Saved so that a wrong answer can be shown to leave the position in the order unchanged.
        const int index = QuestionIndex;

        Answer(form, typed);
        QVERIFY(wt::Visible(form, "Label1"));
        QCOMPARE(wt::Caption(form, "Label1"), right ? QStringLiteral("goed") : QStringLiteral("fout"));
        QCOMPARE(wt::Back(form, "Label1"), right ? forms::Rgb(0, 255, 0) : forms::Rgb(255, 0, 0));
        // TypedAnswer keeps the answer upper-cased and trimmed in every direction. For example, "
        // Natrium " is kept as "NATRIUM".
        QCOMPARE(TypedAnswer, typed.toUpper().trimmed());
        // The answer box is emptied either way; the only atom comes back.
        QCOMPARE(wt::Caption(form, "Text1(1)"), QString());
        // With one atom to practise, the same prompt returns even after a right answer.
        QCOMPARE(wt::Caption(form, "Text1(0)"), prompt);
        if (!right)
            QCOMPARE(int(QuestionIndex), index);
        QVERIFY(session.messages().isEmpty());
    }

    // Return in the prompt box, Text1(0), judges the answer box as well.
    void enterInThePromptBoxJudgesToo()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kSodiumOnly);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(2));
        wt::Type(form, "Text1(1)", "Na");
        wt::Widget(form, "Text1(0)")->setFocus();
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        // Other keys judge nothing.
        wt::Click(form, DirectionName(1));
        wt::Type(form, "Text1(1)", "x");
        wt::Key(form, Qt::Key_Tab);
        wt::Key(form, Qt::Key_Escape);
        QVERIFY(!wt::Visible(form, "Label1"));
    }

    // Three atom directions and the classes' name-to-abbreviation direction are walked through
    // twice each.
    void aRightAnswerMovesOnThroughTheWholeOrder_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<int>("direction");
        QTest::newRow("atoms, symbol to name") << QByteArray("atomen") << 1;
        QTest::newRow("atoms, name to symbol") << QByteArray("atomen") << 2;
        QTest::newRow("atoms, number to symbol") << QByteArray("atomen") << 3;
        QTest::newRow("classes, name to abbreviation") << QByteArray("klasseninfo") << 2;
    }

    // Right answers walk the shuffled order; atoms flagged "N" are never
    // asked, while for classes the flag means nothing; after the last entry
    // the order starts again.
    void aRightAnswerMovesOnThroughTheWholeOrder()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(int, direction);
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        WriteTable(QStringLiteral("klasinf"), kClassWidths, kClasses);
        const bool atoms = topicItem == "atomen";
        const QList<Entry>& entries = atoms ? kAtoms : kClasses;
        // The expected set of entries: atoms without "N" (H, Na, Fe), or every class (MO, Z, H).
        QStringList practised;
        for (const Entry& e : entries) {
            if (!atoms || e.flag != "N")
                practised << QString::fromLatin1(e.symbol);
        }
        forms::Form* form = Open(topicItem.constData());
        QVERIFY(form);
        wt::Click(form, DirectionName(direction));
        QStringList asked;
        // Two full rounds, for example 2 × 3 = 6 right answers for the atoms, so the order can be
        // seen starting again.
        for (int round = 0; round < 2 * practised.size(); ++round) {
            const Entry* entry = Asked(form, entries, direction);
            QVERIFY(entry);
            asked << QString::fromLatin1(entry->symbol);
            Answer(form, RightAnswer(*entry, direction));
            QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
            QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(0, 255, 0));
            QCOMPARE(wt::Caption(form, "Text1(1)"), QString());
        }
        // The first round must contain every practised entry once, in any order. Sorting both
        // lists compares them as sets.
        const QStringList firstRound = asked.mid(0, practised.size());
        QStringList sorted = firstRound;
        sorted.sort();
        QStringList expected = practised;
        expected.sort();
        QCOMPARE(sorted, expected);
        // The second round repeats the first round's order exactly.
        QCOMPARE(asked.mid(practised.size()), firstRound);
    }

    void aWrongAnswerAsksTheSameEntryAgain()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(1));
        const QString prompt = wt::Caption(form, "Text1(0)");
        // Two wrong answers in a row: each must show a red "fout", empty the box and keep the
        // prompt.
        for (const char* wrong : {"fout antwoord", "nog fout"}) {
            Answer(form, QString::fromLatin1(wrong));
            QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("fout"));
            QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(255, 0, 0));
            QCOMPARE(wt::Caption(form, "Text1(0)"), prompt);
            QCOMPARE(wt::Caption(form, "Text1(1)"), QString());
        }
        // Then right: the verdict turns green and the next entry is asked.
        const Entry* entry = Asked(form, kAtoms, 1);
        QVERIFY(entry);
        Answer(form, RightAnswer(*entry, 1));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QCOMPARE(wt::Back(form, "Label1"), forms::Rgb(0, 255, 0));
        // With three atoms to practise, a right answer brings a different prompt.
        QVERIFY(wt::Caption(form, "Text1(0)") != prompt);
    }

    void changingTheDirectionKeepsTheEntry()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(1));
        const Entry* entry = Asked(form, kAtoms, 1);
        QVERIFY(entry);
        Answer(form, QStringLiteral("fout"));
        QVERIFY(wt::Visible(form, "Label1"));
        QVERIFY(!TypedAnswer.isEmpty());
        // Text left in the answer box must be cleared by the change of direction.
        wt::Type(form, "Text1(1)", "half");
        for (int direction : {2, 3}) {
            wt::Click(form, DirectionName(direction));
            // The pointer comparison proves that the very same fixture entry is asked in the new
            // direction.
            QCOMPARE(Asked(form, kAtoms, direction), entry);
            QVERIFY(!wt::Visible(form, "Label1"));
            QVERIFY(TypedAnswer.isEmpty());
            QCOMPARE(wt::Caption(form, "Text1(1)"), QString());
        }
    }

    void informationIsOfferedForNamesAndSymbolsOnly()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(2));
        // The entry is looked up before Command2 is clicked, so the shown info can be matched
        // against its info field.
        const Entry* entry = Asked(form, kAtoms, 2);
        QVERIFY(entry);
        wt::Click(form, "Command2");
        // While the information is shown, the button's caption changes to "Lees het!".
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Lees het!"));
        QVERIFY(wt::Visible(form, "Text2"));
        QCOMPARE(wt::Caption(form, "Text2"), QString::fromLatin1(entry->info));
        // Focus stays in the answer box after the button is clicked.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1(1)"));
        // A wrong answer leaves the text; a right one puts it away.
        Answer(form, QStringLiteral("Xx"));
        QVERIFY(wt::Visible(form, "Text2"));
        Answer(form, RightAnswer(*entry, 2));
        QVERIFY(!wt::Visible(form, "Text2"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Informatie"));

        // The atomic number: the periodic-table hint instead, until the
        // first right answer.
        wt::Click(form, DirectionName(3));
        QVERIFY(!wt::Visible(form, "Command2"));
        QCOMPARE(wt::Caption(form, "Text2"), kHint);
        Answer(form, QStringLiteral("Xx"));
        QVERIFY(wt::Visible(form, "Text2"));
        const Entry* numbered = Asked(form, kAtoms, 3);
        QVERIFY(numbered);
        Answer(form, RightAnswer(*numbered, 3));
        QVERIFY(!wt::Visible(form, "Text2"));
        QVERIFY(!wt::Visible(form, "Command2"));

        // Back to names: the button comes back, with its own caption.
        wt::Click(form, DirectionName(1));
        QVERIFY(wt::Visible(form, "Command2"));
        QCOMPARE(wt::Caption(form, "Command2"), QStringLiteral("Informatie"));
        QVERIFY(!wt::Visible(form, "Text2"));
    }

    // Enter judges nothing until a direction is chosen in this opening, also
    // when an earlier opening left a direction behind.
    void enterBeforeADirectionDoesNothing()
    {
        // The same table and window are used twice, to show that a direction chosen in one opening
        // does not carry over to the next.
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kSodiumOnly);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(2));
        wt::Click(form, "Command1");
        QCOMPARE(StudyMode, 2);   // kept for the program, not for this window
        // Reopened: the direction options start unchecked, though StudyMode still holds 2.
        form = Open();
        QVERIFY(form);
        const QString invitation = wt::Caption(form, "Label2");
        Answer(form, QStringLiteral("Na"));
        QVERIFY(!wt::Visible(form, "Label1"));
        // Nothing was asked, and the typed text stays in the box, since it was not judged.
        QCOMPARE(wt::Caption(form, "Text1(0)"), QString());
        QCOMPARE(wt::Caption(form, "Label2"), invitation);
        QCOMPARE(wt::Caption(form, "Text1(1)"), QStringLiteral("Na"));
        // Once chosen, Enter works.
        wt::Click(form, DirectionName(2));
        Answer(form, QStringLiteral("Na"));
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
    }

    // A table without an entry to practise: the pupil is told, and the way
    // back to the menu is all that is left.
    void nothingToPractise_data()
    {
        QTest::addColumn<QByteArray>("topicItem");
        QTest::addColumn<bool>("allLeftOut");   // atoms all flagged "N"; otherwise an empty table
        QTest::addColumn<QString>("message");
        QTest::newRow("atoms all flagged N") << QByteArray("atomen") << true << kAllLeftOut;
        QTest::newRow("atoms, empty table")
            << QByteArray("atomen") << false
            << QStringLiteral("Er zijn geen atomen om te oefenen: de tabel is leeg.");
        QTest::newRow("classes, empty table")
            << QByteArray("klasseninfo") << false
            << QStringLiteral("Er zijn geen verbindingsklassen om te oefenen: de tabel is leeg.");
    }

    void nothingToPractise()
    {
        QFETCH(QByteArray, topicItem);
        QFETCH(bool, allLeftOut);
        QFETCH(QString, message);
        wt::Session session(wt::Session::NoTables);
        // The all-"N" row writes only the atoms table. The empty rows write both tables empty, so
        // either topic finds nothing.
        if (allLeftOut) {
            QList<Entry> leftOut = kAtoms;
            for (Entry& e : leftOut)
                e.flag = "N";
            WriteTable(QStringLiteral("atoom"), kAtomWidths, leftOut);
        } else {
            WriteTable(QStringLiteral("atoom"), kAtomWidths, {});
            WriteTable(QStringLiteral("klasinf"), kClassWidths, {});
        }
        forms::Form* form = Open(topicItem.constData());
        QVERIFY(form && form->isVisible());
        // Opening gives exactly one message, with the row's text.
        QCOMPARE(session.messages(), QStringList{message});
        // All three direction options are disabled, even Option1(2), which classes otherwise hide.
        for (int i = 0; i <= 2; ++i)
            QVERIFY(!wt::Widget(form, DirectionName(i + 1))->isEnabled());
        QVERIFY(!wt::Visible(form, "Command2"));
        QVERIFY(!wt::Caption(form, "Label2").isEmpty());
        QCOMPARE(wt::FocusName(form), QStringLiteral("Command1"));
        // Enter judges nothing when nothing can be asked.
        Answer(form, QStringLiteral("Na"));
        QVERIFY(!wt::Visible(form, "Label1"));
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("atoompt6"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        QVERIFY(wt::Visible(menu, "Command1(5)"));
        // Leaving adds no second message.
        QCOMPARE(session.messages().size(), 1);
    }

    // The last atom to practise is flagged "N" while the window is open (the
    // table read again from the menu): the next right answer finds nothing
    // left to ask and says so instead of searching for ever.
    void theLastAtomLeftOutWhileOpen()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kSodiumOnly);
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(2));
        QList<Entry> leftOut = kSodiumOnly;
        for (Entry& e : leftOut)
            e.flag = "N";
        WriteTable(QStringLiteral("atoom"), kAtomWidths, leftOut);
        // Choosing the topic on the menu reads the atoms table again while the drill window stays
        // open.
        wt::Choose(wt::Window("blz1"), "atomen");
        QVERIFY(form->isVisible());
        Answer(form, QStringLiteral("Na"));
        // The current answer is still judged right. Finding no next atom, the window shows the
        // all-left-out message once.
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
        QCOMPARE(session.messages(), QStringList{kAllLeftOut});
        // The direction options are disabled, so no new direction can be chosen.
        QVERIFY(!wt::Widget(form, "Option1(0)")->isEnabled());
        wt::Click(form, "Command1");
        QVERIFY(!wt::Window("atoompt6"));
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    void leavingShowsTheMenuWithItsButtons_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Terug naar menu") << false;
        QTest::newRow("close box") << true;
    }

    void leavingShowsTheMenuWithItsButtons()
    {
        QFETCH(bool, closeBox);
        wt::Session session;
        forms::Form* form = Open();
        QVERIFY(form);
        wt::Click(form, DirectionName(1));
        if (closeBox)
            form->close();
        else
            wt::Click(form, "Command1");
        wt::Settle();
        QVERIFY(!wt::Window("atoompt6"));
        forms::Form* menu = wt::Window("blz1");
        QVERIFY(menu && menu->isVisible());
        // The atoms item leaves topic 1 behind, and the menu's Label1 shows "ATOMEN".
        QCOMPARE(CurrentTopic, 1);
        QVERIFY(wt::Visible(menu, "Command1(5)"));
        QCOMPARE(wt::Caption(menu, "Label1"), QStringLiteral("ATOMEN"));
    }

    // On the shipped atoms: right answers in every direction, never an atom
    // that the table leaves out.
    void shippedAtomsArePractised()
    {
        wt::Session session;
        forms::Form* form = Open();
        QVERIFY(form);
        // Requires more than ten loaded rows, so ten rounds per direction never run out of rows.
        QVERIFY(RowCount > 10);
        for (int direction = 1; direction <= 3; ++direction) {
            wt::Click(form, DirectionName(direction));
            for (int round = 0; round < 10; ++round) {
                // QuestionOrder maps the current position to a table row. That row's TopicColumn9
                // must not be "N", confirming that left-out atoms are never asked.
                const int r = QuestionOrder[std::size_t(QuestionIndex)];
                QVERIFY(TopicColumn9[std::size_t(r)] != QLatin1String("N"));
                // As in RightAnswer, direction 1 takes the name column and directions 2 and 3 the
                // symbol column. The value is trimmed before it is typed.
                const QString answer = direction == 1 ? TopicColumn2[std::size_t(r)] : TopicColumn1[std::size_t(r)];
                Answer(form, answer.trimmed());
                QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
            }
        }
        QVERIFY(session.messages().isEmpty());
    }

    // With the keyboard alone: Shift+Tab back to the directions, Space on
    // one, the answer typed where the focus then is, Enter.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        WriteTable(QStringLiteral("atoom"), kAtomWidths, kAtoms);
        forms::Form* form = Open();
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1(1)"));
        // The true argument makes TabTo move backwards, as Shift+Tab does, from the answer box to
        // the first direction.
        wt::TabTo(form, DirectionName(1), true);
        wt::Key(form, Qt::Key_Space);
        // Choosing a direction with Space puts focus back in the answer box.
        QCOMPARE(wt::FocusName(form), QStringLiteral("Text1(1)"));
        const Entry* asked = Asked(form, kAtoms, 1);
        QVERIFY(asked);
        // Keys go to whatever widget has focus, which is the answer box here.
        QTest::keyClicks(form->focusWidget(), RightAnswer(*asked, 1));
        wt::Key(form, Qt::Key_Return);
        QCOMPARE(wt::Caption(form, "Label1"), QStringLiteral("goed"));
    }
};

QTEST_MAIN(Atoompt6Test)
#include "tst_atoompt6.moc"
