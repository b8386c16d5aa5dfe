// soortrea, recognising the kind of a reaction, driven as a pupil would:
// the start, right and wrong schemes, the way through the reactions, the
// schemes in columns, and a table with nothing to practise.
#include "reactions/reactiondrill.h"

using namespace ATOOMCST;

namespace {

// Drives the reaction-kind drill through its window the way a pupil would, checking both what the
// window shows and the shared state it sets: CurrentTopic, QuestionCount, QuestionIndex and the
// current row. Each test opens its own wt::Session without tables and writes only the reactions it
// needs with rx::Write. It then reaches the drill either from the blz1 menu or through
// rx::StartKinds. Command5 starts the practice, Command3 and Command4 step forward and back,
// Option1(0) to Option1(8) are the nine schemes, Text1 carries the verdict and Command1 closes.
// kGreen is the background Text1 takes after a right choice.
const forms::Colour kGreen = forms::Rgb(0, 255, 0);

}  // namespace

class SoortreaTest : public QObject {
    Q_OBJECT

private slots:
    void theStartShowsTheReactionAndTheSchemes()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kZincChloride, rx::kCarbonicAcid});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "soortenreacties");
        forms::Form* drill = wt::Window("soortrea");
        QVERIFY(drill);
        // The menu choice alone sets the topic and opens the window; the schemes and the answer
        // box stay hidden until Command5 is pressed.
        QCOMPARE(CurrentTopic, int(TopicReactionKinds));
        QVERIFY(!wt::Visible(drill, "Option1(0)"));
        QVERIFY(!wt::Visible(drill, "Text1"));
        // Starting loads the table, so QuestionCount equals the two reactions written above, and
        // focus lands on Command3 so that Space moves on.
        wt::Click(drill, "Command5");
        QCOMPARE(QuestionCount, std::int16_t(2));
        QVERIFY(!wt::Visible(drill, "Command5"));
        QVERIFY(wt::Visible(drill, "Label4"));
        QVERIFY(wt::Visible(drill, "Command3"));
        QVERIFY(wt::Visible(drill, "Command4"));
        QCOMPARE(wt::FocusName(drill), QStringLiteral("Command3"));
        // No scheme is preselected, so only the pupil's own click is judged.
        for (int k = 0; k < 9; ++k) {
            QVERIFY(wt::Visible(drill, QStringLiteral("Option1(%1)").arg(k)));
            QVERIFY(!drill->option(u"Option1", k)->value());
        }
        // The whole reaction, the coefficients on black, the plus sign
        // between the end products only for the hydrogen of kind 8.
        for (int cell = 0; cell < 20; ++cell)
            QVERIFY(wt::Visible(drill, rx::CellName(cell)));
        // The test does not assume which of the two reactions comes first, so each expectation is
        // picked by the kind of the row now shown; kind 8, zinc in acid, is the one with a second
        // end product.
        QCOMPARE(wt::Visible(drill, "Label3(1)"), ReactionKind[rx::Row()] == 8);
        QCOMPARE(wt::Back(drill, "Label1(0)"), forms::Rgb(0, 0, 0));
        // Cell 11 holds the first element of the first end product: Zn for the zinc chloride
        // reaction, H otherwise.
        QCOMPARE(rx::Cell(drill, 11), ReactionKind[rx::Row()] == 8 ? QStringLiteral("Zn") : QStringLiteral("H"));
    }

    void theSchemesStandInColumns_data()
    {
        QTest::addColumn<QSize>("screen");
        // Each size, from 1920x1080 down to 800x600, becomes its own data row named after it, for
        // example "800x600".
        for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720), QSize(1024, 768), QSize(800, 600)})
            QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
    }

    // On every screen the nine schemes are drawn in one fixed-pitch font at
    // one size, from one left edge: their arrows and plus signs stand in
    // columns.
    void theSchemesStandInColumns()
    {
        QFETCH(QSize, screen);
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = wt::Show("soortrea");
        // The layout is allowed to settle after the resize, so any size-dependent font scaling is
        // in place before the fonts are read.
        drill->setGeometry(QRect(QPoint(0, 0), screen));
        wt::Settle();
        const QFont font = drill->option(u"Option1", 0)->font();
        QVERIFY(QFontInfo(font).fixedPitch());
        const QFontMetricsF metrics(font);
        // Fixed pitch is checked twice, by the font info and by an 'M' measuring the same advance
        // as an 'i'.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("M")), metrics.horizontalAdvance(QStringLiteral("i")));
        QVERIFY(font.pixelSize() > 0);
        QList<double> columns;
        for (int k = 0; k < 9; ++k) {
            forms::Option* scheme = drill->option(u"Option1", k);
            QCOMPARE(scheme->fontName(), QStringLiteral("Courier New"));
            QCOMPARE(scheme->font().family(), font.family());
            QCOMPARE(scheme->font().pixelSize(), font.pixelSize());
            QCOMPARE(scheme->QWidget::x(), drill->option(u"Option1", 0)->QWidget::x());
            const QString caption = scheme->caption();
            // Every caption puts its plus sign at character 5 and its arrow at character 12. The
            // first scheme's widths for those prefixes become the reference that the other eight
            // must equal.
            QCOMPARE(caption.indexOf(QStringLiteral("--->")), 12);
            QCOMPARE(caption.indexOf(QLatin1Char('+')), 5);
            const QFontMetricsF own(scheme->font());
            const QList<double> here{own.horizontalAdvance(caption.left(5)), own.horizontalAdvance(caption.left(12))};
            if (columns.isEmpty())
                columns = here;
            QCOMPARE(here, columns);
        }
        // Option1(8) is the scheme of kind 9, acid and hydroxide to salt and water, which the
        // sodium sulfate test below expects as the right answer.
        QCOMPARE(wt::Caption(drill, "Option1(8)"), QStringLiteral(" H R + M OH --->   M R + H2O"));
    }

    void aRightSchemeIsPraisedAndAWrongOneExplained()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumSulfate});
        forms::Form* drill = rx::StartKinds();
        QVERIFY(drill);
        // Beeps are counted from here, so any beep from starting the drill is left out.
        const int beeps = wt::Beeps();
        wt::Click(drill, "Option1(0)");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"),
                 QStringLiteral("Je keuze is niet juist!  Een zuur en een hydroxide vormen een zout en water."));
        QCOMPARE(wt::Back(drill, "Text1"), TextBackColour);
        // A right choice makes no beep; the count stays at the one beep from the wrong choice.
        wt::Click(drill, "Option1(8)");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("Goed zo!  En nu de volgende oefening."));
        QCOMPARE(wt::Back(drill, "Text1"), kGreen);
        // One reaction: both ways beep and stay on it.
        wt::Click(drill, "Command3");
        QCOMPARE(wt::Beeps(), beeps + 2);
        QCOMPARE(QuestionIndex, std::int16_t(1));
        QVERIFY(!drill->option(u"Option1", 8)->value());
        QCOMPARE(wt::Caption(drill, "Text1"), QString());
        // The box keeps its green until the next judged click.
        QCOMPARE(wt::Back(drill, "Text1"), kGreen);
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Beeps(), beeps + 3);
        QCOMPARE(QuestionIndex, std::int16_t(1));
        // Stepping back beeps too and shows the same reaction again.
        QCOMPARE(rx::Cell(drill, 11), QStringLiteral("Na"));
    }

    void thePupilMovesFreelyThroughTheReactions()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumChloride, rx::kZincChloride, rx::kCarbonicAcid});
        forms::Form* drill = rx::StartKinds();
        QVERIFY(drill);
        const int beeps = wt::Beeps();
        // On the first reaction there is nothing earlier, so Command4 beeps and stays.
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Beeps(), beeps + 1);
        QCOMPARE(QuestionIndex, std::int16_t(1));
        QList<int> seen{rx::Row()};
        wt::Click(drill, "Command3");
        seen << rx::Row();
        wt::Click(drill, "Command3");
        seen << rx::Row();
        QVERIFY(!wt::Visible(drill, "Command3"));
        // The rows are sorted before comparing, so the test holds for any order the drill picks.
        // Only the set of rows matters: each of the three appears once.
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
        // Each shows its own plus sign, or none.
        QCOMPARE(wt::Visible(drill, "Label3(1)"), !ReactionSymbol7[rx::Row()].isEmpty());
        wt::Click(drill, "Command1");
        // Closing removes the window and resets the topic.
        QVERIFY(!wt::Window("soortrea"));
        QCOMPARE(CurrentTopic, int(TopicNone));
    }

    // Forward to the last reaction and back: the way forward opens again.
    void backFromTheLastReactionTheWayForwardIsOpen()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kSodiumChloride, rx::kZincChloride});
        forms::Form* drill = rx::StartKinds();
        QVERIFY(drill);
        const int first = rx::Row();
        wt::Click(drill, "Command3");
        QVERIFY(!wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command4");
        // Command4 is hidden back on the first reaction and Command3 is shown again on it.
        QCOMPARE(rx::Row(), first);
        QVERIFY(!wt::Visible(drill, "Command4"));
        QVERIFY(wt::Visible(drill, "Command3"));
        wt::Click(drill, "Command3");
        QVERIFY(rx::Row() != first);
        QVERIFY(wt::Visible(drill, "Command4"));
    }

    void anEmptyTableIsSaidAndTheWindowStaysUsable()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = rx::StartKinds();
        QVERIFY(drill);
        // Without tables nothing is loaded, and Text1 says why instead of judging.
        QCOMPARE(QuestionCount, std::int16_t(0));
        const QString said =
            QStringLiteral("Er zijn geen reacties om te oefenen: de tabel REACTIES ontbreekt of is leeg.");
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        for (int cell = 0; cell < 20; ++cell)
            QCOMPARE(rx::Cell(drill, cell).trimmed(), QString());
        // Neither a choice nor the two commands replace the message; both commands beep.
        wt::Click(drill, "Option1(3)");
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        const int beeps = wt::Beeps();
        wt::Click(drill, "Command3");
        wt::Click(drill, "Command4");
        QCOMPARE(wt::Beeps(), beeps + 2);
        QCOMPARE(wt::Caption(drill, "Text1"), said);
        wt::Click(drill, "Command1");
        // Command1 still leads back to the menu.
        QVERIFY(wt::Window("blz1")->isVisible());
    }

    // With the keyboard alone: Tab to "Start oefening", Space; Tab and the
    // arrows to the scheme of the reaction, Space; on to the next.
    void theKeyboardAlone()
    {
        wt::Session session(wt::Session::NoTables);
        rx::Write({rx::kZincChloride, rx::kCarbonicAcid});
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "soortenreacties");
        forms::Form* drill = wt::Window("soortrea");
        wt::PressWithKeys(drill, "Command5");
        QCOMPARE(QuestionIndex, std::int16_t(1));
        const int kind = ReactionKind[rx::Row()];
        wt::TabTo(drill, "Option1(0)");
        // From Option1(0), each Down moves one scheme on, so kind k is reached after k-1 presses;
        // Space then selects it.
        for (int k = 1; k < kind; ++k)
            wt::Key(drill, Qt::Key_Down);
        const int beeps = wt::Beeps();
        wt::Key(drill, Qt::Key_Space);
        // The right scheme chosen by keys makes no beep, the same as with a click.
        QCOMPARE(wt::Beeps(), beeps);
        QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("Goed zo!  En nu de volgende oefening."));
        QCOMPARE(wt::Back(drill, "Text1"), kGreen);
        wt::PressWithKeys(drill, "Command3");
        QCOMPARE(QuestionIndex, std::int16_t(2));
    }
};

QTEST_MAIN(SoortreaTest)
#include "tst_soortrea.moc"
