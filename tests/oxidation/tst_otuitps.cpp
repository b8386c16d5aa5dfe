// The periodic-table drill as a pupil meets it: the table and its groups,
// an element lit up and its symbol flying into the box, the nine choices
// with their explanations, whole passes through the order, and the way back.
#include "oxidation/oxtables.h"

#include <QPointer>

using namespace ATOOMCST;

namespace {

// The groups as a chemist counts them, the transition metals by their
// subgroup; the lanthanides and actinides have none here.
int GroupOf(const QString& symbol)
{
    // The table is built once, on the first call, by the lambda; later calls only look it up.
    static const QHash<QString, int> kGroups = [] {
        QHash<QString, int> groups;
        // Group 0 holds the noble gases and group 8 the iron and platinum metals. The subgroup
        // metals share the main groups' numbers, e.g. Cu, Ag and Au in 1.
        const QList<QPair<int, const char*>> lists = {
            {1, "H Li Na K Rb Cs Fr Cu Ag Au"},
            {2, "Be Mg Ca Sr Ba Ra Zn Cd Hg"},
            {3, "B Al Ga In Tl Sc Y La Ac"},
            {4, "C Si Ge Sn Pb Ti Zr Hf"},
            {5, "N P As Sb Bi V Nb Ta"},
            {6, "O S Se Te Po Cr Mo W"},
            {7, "F Cl Br I At Mn Tc Re"},
            {0, "He Ne Ar Kr Xe Rn"},
            {8, "Fe Co Ni Ru Rh Pd Os Ir Pt"},
        };
        for (const auto& [group, symbols] : lists) {
            for (const QString& symbol : QString::fromLatin1(symbols).split(QLatin1Char(' ')))
                groups.insert(symbol, group);
        }
        return groups;
    }();
    // Any symbol not listed gives -1, e.g. Ce. startShowsThePeriodicTable expects ElementGroup to
    // hold 9 for those cells.
    return kGroups.value(symbol, -1);
}

// The whole text a wrong choice puts in Text1, compared exactly by rightAndWrongChoices.
const QString kLookAtTheGroup = QStringLiteral(
    "Kijk eens goed naar het nummer van de groep.  Dit nummer helpt je om de juiste O.T. te zoeken.");

forms::Form* StartDrill()
{
    // Command1 only shows the table here; no element is asked until Command3 ("Eerste oefening")
    // is clicked.
    forms::Form* drill = ox::OpenDrill("otzoekenoptabel", "OTUITPS");
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// The cells lit up red: the element asked.
QList<int> LitCells(forms::Form* drill)
{
    // Scans all 94 cells Label1(0) to Label1(93) for a red background.
    QList<int> lit;
    for (int k = 0; k < 94; ++k) {
        if (wt::Back(drill, QStringLiteral("Label1(%1)").arg(k)) == forms::Rgb(255, 0, 0))
            lit << k;
    }
    return lit;
}

QString Asked(forms::Form* drill)
{
    const QList<int> lit = LitCells(drill);
    // Returns the symbol only when exactly one cell is lit. With none or several, the result is
    // empty, which GroupOf maps to -1, so the tests' group checks fail.
    return lit.size() == 1 ? wt::Caption(drill, QStringLiteral("Label1(%1)").arg(lit.first())) : QString();
}

QList<int> VisibleFrames(forms::Form* drill)
{
    QList<int> visible;
    // Label7(0) to Label7(15), sixteen frames. Frame 0 is red and hidden at opening, and 15 is the
    // box where the symbol lands.
    for (int i = 0; i <= 15; ++i) {
        if (wt::Visible(drill, QStringLiteral("Label7(%1)").arg(i)))
            visible << i;
    }
    return visible;
}

// Timer1 running means a flight is under way; it stops on landing.
bool Flying(forms::Form* drill) { return drill->timer(u"Timer1")->enabled(); }

void WaitForTheLanding(forms::Form* drill)
{
    // Polls for up to five seconds until Timer1 is off.
    QTRY_VERIFY_WITH_TIMEOUT(!Flying(drill), 5000);
}

// Records in which order the frames of the flight are shown.
class FrameWatcher : public QObject {
public:
    // Only frames 1 to 15 are watched, not frame 0. A name with no widget is skipped.
    explicit FrameWatcher(forms::Form* drill)
    {
        for (int i = 1; i <= 15; ++i) {
            QWidget* frame = wt::Widget(drill, QStringLiteral("Label7(%1)").arg(i));
            if (frame)
                frame->installEventFilter(this);
        }
    }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Records each frame's name as it is shown. Returning false lets the event through, so the
        // drill behaves as without the watcher.
        if (event->type() == QEvent::Show)
            shown << watched->objectName();
        return false;
    }
};

}  // namespace

class OtuitpsTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuNotStarted()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = ox::OpenDrill("otzoekenoptabel", "OTUITPS");
        QVERIFY(drill && drill->isVisible());
        QCOMPARE(CurrentTopic, 10);
        QCOMPARE(drill->caption(), QStringLiteral("Oxidatietrappen zoeken van een atoom uit het periodiek systeem"));
        QVERIFY(wt::Visible(drill, "Command1") && wt::Visible(drill, "Command2"));
        for (const char* name : {"Command3", "Label2", "Label3", "Label5", "Label6", "Label7(0)", "Text1", "Text2",
                                 "Shape1", "Option1(0)", "Label4(0)", "Label1(0)"})
            QVERIFY2(!wt::Visible(drill, name), name);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        QCOMPARE(wt::Back(drill, "Label7(0)"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Back(drill, "Label1(5)"), WindowBackColour);
        // Black, unless the window's colour is too dark to read it on.
        QCOMPARE(wt::Fore(drill, "Label1(5)"), forms::ReadableOn(WindowBackColour, forms::Rgb(0, 0, 0)));
    }

    void startShowsThePeriodicTable()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        QVERIFY(!wt::Visible(drill, "Command1"));
        QVERIFY(wt::Visible(drill, "Command3"));
        QCOMPARE(wt::Caption(drill, "Command3"), QStringLiteral("Eerste oefening"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        for (const char* name : {"Label2", "Label3", "Label5", "Label6", "Text1", "Text2", "Shape1"})
            QVERIFY2(wt::Visible(drill, name), name);
        QCOMPARE(wt::Caption(drill, "Label1(0)"), QStringLiteral("H"));
        QCOMPARE(wt::Caption(drill, "Label1(25)"), QStringLiteral("Fe"));
        QCOMPARE(wt::Caption(drill, "Label1(93)"), QStringLiteral("Pu"));
        QStringList groups;
        for (int k = 0; k < 16; ++k) {
            QVERIFY(wt::Visible(drill, QStringLiteral("Label4(%1)").arg(k)));
            groups << wt::Caption(drill, QStringLiteral("Label4(%1)").arg(k));
        }
        QCOMPARE(groups.join(QLatin1Char(' ')), QStringLiteral("I II III IV V VI VII VIII I II III IV V VI VII 0"));
        int withoutGroup = 0;
        for (int k = 0; k < 94; ++k) {
            QVERIFY(wt::Visible(drill, QStringLiteral("Label1(%1)").arg(k)));
            const QString symbol = wt::Caption(drill, QStringLiteral("Label1(%1)").arg(k));
            // ElementGroup holds 9 for a cell without a group, and the cell's group otherwise.
            QCOMPARE(ElementGroup[k], std::int16_t(GroupOf(symbol) < 0 ? 9 : GroupOf(symbol)));
            withoutGroup += GroupOf(symbol) < 0;
        }
        // 19 cells have no group: cells 57 to 70 (14) and 89 to 93 (5).
        QCOMPARE(withoutGroup, 19);
        QCOMPARE(RowCount, std::int16_t(94));
    }

    void rightAndWrongChoices()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Caption(drill, "Command3"), QStringLiteral("Volgende oefening"));
        const QString symbol = Asked(drill);
        QVERIFY2(GroupOf(symbol) >= 0, qPrintable(symbol));
        QCOMPARE(wt::Fore(drill, QStringLiteral("Label1(%1)").arg(LitCells(drill).first())), forms::Rgb(255, 255, 255));
        const int right = GroupOf(symbol);
        // (right + 1) % 9 always differs from right and stays within choices 0 to 8; e.g. group 8
        // gives 0.
        const int wrong = (right + 1) % 9;
        wt::Click(drill, ox::Choice(wrong));
        QCOMPARE(wt::Caption(drill, "Text1"), kLookAtTheGroup);
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 0, 0));
        QCOMPARE(wt::Fore(drill, "Text1"), forms::Rgb(255, 255, 255));
        // The right choice turns Text1 green on black text and moves focus to Command3 for the
        // next question.
        wt::Click(drill, ox::Choice(right));
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        QCOMPARE(wt::Fore(drill, "Text1"), forms::Rgb(0, 0, 0));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        QVERIFY(!wt::Caption(drill, "Text1").isEmpty());
        QVERIFY(wt::Caption(drill, "Text1") != kLookAtTheGroup);
        // The next question restores the cell and clears the choice.
        const int cell = LitCells(drill).first();
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Back(drill, QStringLiteral("Label1(%1)").arg(cell)), WindowBackColour);
        QCOMPARE(LitCells(drill).size(), 1);
        QVERIFY(wt::Caption(drill, "Text1").isEmpty());
        for (int k = 0; k < 9; ++k)
            QVERIFY(!static_cast<forms::Option*>(wt::Control(drill, ox::Choice(k)))->value());
    }

    void groupTextsMatchTheirGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("start");
        QTest::newRow("0") << 0 << "Inderdaad.  De oxidatietrap van een edelgas (groep 0) is nul.";
        QTest::newRow("1") << 1 << "Goed zo!  Het zijn de elementen uit groep I";
        QTest::newRow("4") << 4 << "Doe zo verder!  Het zijn de elementen uit groep IV.";
        QTest::newRow("8") << 8 << "Proficiat!  De elementen uit groep VIII";
    }
    void groupTextsMatchTheirGroups()
    {
        QFETCH(int, group);
        QFETCH(QString, start);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        // Questions are drawn until one from the wanted group comes up. 200 covers more than two
        // passes of the 75 grouped elements.
        for (int question = 0; question < 200; ++question) {
            wt::Click(drill, "Command3");
            if (GroupOf(Asked(drill)) != group)
                continue;
            wt::Click(drill, ox::Choice(group));
            QVERIFY2(wt::Caption(drill, "Text1").startsWith(start), qPrintable(wt::Caption(drill, "Text1")));
            return;
        }
        QFAIL("no element of the group was asked");
    }

    // A pass through the order asks every element with a group once, the
    // first of the order first, and the next pass starts with it again; an
    // element without a group is never asked.
    void aPassAsksEveryElementWithAGroupOnce()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        QStringList order;
        QSet<QString> grouped;
        for (int position = 1; position <= 94; ++position) {
            // QuestionOrder holds 1-based cell numbers at positions 1 to 94, hence the "- 1".
            // Cells without a group are dropped, because they are never asked.
            const QString symbol = wt::Caption(drill, QStringLiteral("Label1(%1)").arg(QuestionOrder[position] - 1));
            if (GroupOf(symbol) >= 0) {
                order << symbol;
                grouped << symbol;
            }
        }
        // 94 - 19 = 75 distinct grouped symbols.
        QCOMPARE(grouped.size(), 94 - 19);
        QStringList asked;
        for (int question = 0; question < order.size(); ++question) {
            wt::Click(drill, "Command3");
            asked << Asked(drill);
        }
        QCOMPARE(asked, order);
        // After 75 questions the pass is over, and the next one starts again with the first of the
        // order.
        wt::Click(drill, "Command3");
        QCOMPARE(Asked(drill), order.first());
    }

    // The order of the shuffle begins with an element that has a group: it
    // is the first question.
    void theFirstOfTheOrderIsTheFirstQuestion()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        // The order is overwritten after the start but before the first question, so the drill
        // asks in cell order: H, then He.
        for (int position = 1; position <= 94; ++position)
            QuestionOrder[position] = std::int16_t(position);
        wt::Click(drill, "Command3");
        QCOMPARE(Asked(drill), QStringLiteral("H"));
        wt::Click(drill, "Command3");
        QCOMPARE(Asked(drill), QStringLiteral("He"));
    }

    // When the end of the order holds only elements without a group, and so
    // does its start, the search goes on to an element that has one.
    void endOfTheOrderWithoutGroupsAsksAnElementWithOne()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        // Cerium to lutetium (cells 57 to 70) and thorium to plutonium (89 to
        // 93) have no group: three of them first, the rest last.
        QList<int> noGroup, withGroup;
        for (int cell = 0; cell < 94; ++cell)
            (GroupOf(wt::Caption(drill, QStringLiteral("Label1(%1)").arg(cell))) < 0 ? noGroup : withGroup) << cell;
        // Three cells without a group, then all 75 with one, then the other 16 without. Cell k is
        // stored as k + 1 because the positions hold 1-based cells.
        const QList<int> order = noGroup.mid(0, 3) + withGroup + noGroup.mid(3);
        for (int position = 1; position <= 94; ++position)
            QuestionOrder[position] = std::int16_t(order[position - 1] + 1);
        // 78 questions run past the 16 cells at the end and the 3 at the start. Every element
        // asked must still have a group and be answered right.
        for (int question = 0; question < withGroup.size() + 3; ++question) {
            wt::Click(drill, "Command3");
            const QString symbol = Asked(drill);
            QVERIFY2(GroupOf(symbol) >= 0, qPrintable(symbol + QStringLiteral(" has no group")));
            wt::Click(drill, ox::Choice(GroupOf(symbol)));
            QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        }
    }

    void symbolFliesThroughItsFramesIntoTheBox()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        // A flight long enough to be seen: a frame per refresh of the screen.
        QVERIFY(drill->timer(u"Timer1")->intervalMs() >= 15);
        wt::Click(drill, "Command3");
        const QString symbol = Asked(drill);
        forms::Control* cell = wt::Control(drill, QStringLiteral("Label1(%1)").arg(LitCells(drill).first()));
        // The watcher is attached after Command3 starts the flight, yet all 15 frames are recorded
        // in order. Flying is checked first, so the timer has not stopped yet.
        FrameWatcher watcher(drill);
        QVERIFY(Flying(drill));
        WaitForTheLanding(drill);
        QStringList expected;
        for (int i = 1; i <= 15; ++i)
            expected << QStringLiteral("Label7(%1)").arg(i);
        QCOMPARE(watcher.shown, expected);
        // Landed: one symbol, in the big box.
        QCOMPARE(VisibleFrames(drill), QList<int>{15});
        forms::Control* landed = wt::Control(drill, "Label7(15)");
        QCOMPARE(landed->caption(), symbol);
        // The landed frame must sit at exactly this fixed place and size.
        QCOMPARE(QRect(landed->left(), landed->top(), landed->width(), landed->height()), QRect(5880, 4560, 855, 735));
        QCOMPARE(landed->backColour(), forms::Rgb(255, 0, 0));
        // The frames lie on the straight path from the cell, growing.
        forms::Control* frame = wt::Control(drill, "Label7(5)");
        // Frame 5 lies 5/15 of the way from the cell to the landing corner, rounded by lround. Its
        // font is five points larger than the cell's.
        QCOMPARE(frame->left(), int(std::lround(cell->left() + 5 * (5880.0 - cell->left()) / 15)));
        QCOMPARE(frame->top(), int(std::lround(cell->top() + 5 * (4560.0 - cell->top()) / 15)));
        QCOMPARE(frame->fontSize(), cell->fontSize() + 5);
    }

    void nextDuringAFlightEndsWithOneSymbolInTheBox()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        wt::Click(drill, "Command3");
        const int firstCell = LitCells(drill).first();
        // This waits until mid-flight: one frame visible, number 3 or later, with the timer still
        // running.
        QTRY_VERIFY_WITH_TIMEOUT(VisibleFrames(drill).size() == 1 && VisibleFrames(drill).first() >= 3, 5000);
        QVERIFY(Flying(drill));
        // Next during the flight restores the first cell and lights a new one. The flight ends
        // with only Label7(15) showing, and it holds the new symbol.
        wt::Click(drill, "Command3");
        const QString second = Asked(drill);
        QVERIFY(!second.isEmpty());
        QCOMPARE(wt::Back(drill, QStringLiteral("Label1(%1)").arg(firstCell)), WindowBackColour);
        WaitForTheLanding(drill);
        QCOMPARE(VisibleFrames(drill), QList<int>{15});
        QCOMPARE(wt::Caption(drill, "Label7(15)"), second);
        // And a click after the landing takes the landed symbol away first.
        wt::Click(drill, "Command3");
        QVERIFY(!wt::Visible(drill, "Label7(15)"));
        WaitForTheLanding(drill);
        QCOMPARE(VisibleFrames(drill), QList<int>{15});
    }

    void endLeavesForAFreshMenuAndTheFramesGo()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill();
        wt::Click(drill, "Command3");
        // QPointer turns null once the frame widget is destroyed, which Command2 must do.
        QPointer<QWidget> frame = wt::Widget(drill, "Label7(7)");
        QVERIFY(frame);
        wt::Click(drill, "Command2");
        QVERIFY(!wt::Window("OTUITPS"));
        QVERIFY(!frame);
        QCOMPARE(CurrentTopic, 0);
        QVERIFY(wt::Window("blz1")->isVisible());
        // Opened again, the frames are made anew.
        drill = StartDrill();
        wt::Click(drill, "Command3");
        WaitForTheLanding(drill);
        QCOMPARE(VisibleFrames(drill), QList<int>{15});
    }

    // With the keyboard alone: Enter starts and asks, Tab reaches the
    // choices, the arrows go down them to the group of the element, Space
    // chooses; Enter asks the next element.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = ox::OpenDrill("otzoekenoptabel", "OTUITPS");
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command1"));
        // The first Enter starts the drill and moves focus to Command3; the second asks the first
        // element.
        wt::Key(drill, Qt::Key_Return);
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        wt::Key(drill, Qt::Key_Return);
        const QString first = Asked(drill);
        const int group = GroupOf(first);
        QVERIFY2(group >= 0, qPrintable(first));
        // The choices run from group 0 to 8, so group-many Down presses from Choice(0) reach
        // Choice(group).
        wt::TabTo(drill, ox::Choice(0));
        for (int k = 0; k < group; ++k)
            wt::Key(drill, Qt::Key_Down);
        QCOMPARE(wt::FocusName(drill), ox::Choice(group));
        // Reaching a choice with the arrows does not choose it; Text1 stays empty until Space.
        QVERIFY(wt::Caption(drill, "Text1").isEmpty());
        wt::Key(drill, Qt::Key_Space);
        QCOMPARE(wt::Back(drill, "Text1"), forms::Rgb(0, 255, 0));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        wt::Key(drill, Qt::Key_Return);
        QVERIFY(Asked(drill) != first);
    }
};

QTEST_MAIN(OtuitpsTest)
#include "tst_otuitps.moc"
