// A formula of the oxidation table on the letter cells of the two drills:
// letters, brackets and lowered red indices in their own cells, a box and an
// arrow at every atom symbol, the charge raised after the formula, and what
// the drill on indices hides and fills in.
#include "oxidation/oxtables.h"

#include "oxidation/showoxidationformula.h"

using namespace ATOOMCST;

namespace {

constexpr forms::Colour kRed = forms::Rgb(255, 0, 0);
constexpr forms::Colour kCyan = forms::Rgb(0, 255, 255);

// Writes the rows as the formula table, opens the drill from the menu item into the named window
// and clicks Command1 to start it; when the drill does not open it returns null and clicks
// nothing.
forms::Form* StartDrill(const char* menuItem, const char* window, const QList<const char*>& rows)
{
    ox::WriteFormulot(rows);
    forms::Form* drill = ox::OpenDrill(menuItem, window);
    if (drill)
        wt::Click(drill, "Command1");
    return drill;
}

// Cell c of the Label2 control array; there is no range check, so callers keep c within the cells
// the form has.
forms::Label* CellOf(forms::Form* drill, int c) { return drill->label(u"Label2", c); }

// Collects, in ascending order, the indices among the first 'lines' Line1 controls that are
// visible, so a test can compare which arrows are drawn against one list.
QList<int> VisibleLines(forms::Form* drill, int lines)
{
    QList<int> visible;
    for (int i = 0; i < lines; ++i) {
        if (drill->line(u"Line1", i)->visible())
            visible << i;
    }
    return visible;
}

}  // namespace

class ShowOxidationFormulaTest : public QObject {
    Q_OBJECT

private slots:
    // Iron sulphate should give one cell per letter, bracket and index. The second letter of a
    // symbol is left-aligned against the first. Brackets are larger, and indices are smaller, red
    // and carry a leading "\r".
    void cellsBoxesAndArrowsOfTheDrillOnOneAtom()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill("otvanéénatoom", "otuitfor", {ox::kIronSulphate});
        const struct {
            const char* text;
            Qt::Alignment alignment;
            double size;
            forms::Colour colour;
        } cells[] = {
            {"F", Qt::AlignHCenter, 37.5, LabelForeColour}, {"e", Qt::AlignLeft, 37.5, LabelForeColour},
            {"\r2", Qt::AlignLeft, 21, kRed},               {"(", Qt::AlignHCenter, 43.5, LabelForeColour},
            {"S", Qt::AlignHCenter, 37.5, LabelForeColour}, {"O", Qt::AlignHCenter, 37.5, LabelForeColour},
            {"\r4", Qt::AlignLeft, 21, kRed},               {")", Qt::AlignHCenter, 43.5, LabelForeColour},
            {"\r3", Qt::AlignLeft, 21, kRed},
        };
        for (int c = 0; c < int(std::size(cells)); ++c) {
            forms::Label* cell = CellOf(drill, c);
            QCOMPARE(cell->caption(), QString::fromLatin1(cells[c].text));
            QCOMPARE(cell->alignment(), cells[c].alignment);
            QCOMPARE(cell->fontSize(), cells[c].size);
            QCOMPARE(cell->foreColour(), cells[c].colour);
            QCOMPARE(cell->backColour(), LabelBackColour);
            QVERIFY(cell->visible());
        }
        // The cell right after the last index stays visible but empty.
        QVERIFY(CellOf(drill, 9)->caption().isEmpty() && CellOf(drill, 9)->visible());
        for (int c = 0; c < 10; ++c) {
            // Only the first cell of each atom symbol gets a box: Fe at 0, S at 4, O at 5, each
            // showing "?" until answered.
            const bool boxed = c == 0 || c == 4 || c == 5;
            QCOMPARE(wt::Visible(drill, ox::Box(c)), boxed);
            QCOMPARE(wt::Caption(drill, ox::Box(c)), boxed ? QStringLiteral("?") : QString());
            QCOMPARE(wt::Back(drill, ox::Box(c)), TextBackColour);
        }
        // Arrows 0–2 and 12–17 are drawn for this formula; every other of the first 30 lines is
        // hidden.
        QCOMPARE(VisibleLines(drill, 30), (QList<int>{0, 1, 2, 12, 13, 14, 15, 16, 17}));
        // FormulaParts is read from 1: the three atom symbols in the order they appear.
        QCOMPARE(FormulaPartCount, 3);
        QCOMPARE(FormulaParts[1], QStringLiteral("Fe"));
        QCOMPARE(FormulaParts[2], QStringLiteral("S"));
        QCOMPARE(FormulaParts[3], QStringLiteral("O"));
    }

    void theDrillOnIndicesHidesTheDigitsAndFillsTheBoxes()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill("formulesschrijven", "formutik", {ox::kIronSulphate});
        // As the layout leaves it, before the drill asks its questions.
        ShowOxidationFormula();
        // Here the digits in cells 2, 6 and 8 are hidden for the pupil to give, while cells 9 and
        // 10 stay visible.
        for (int c = 0; c < 11; ++c)
            QCOMPARE(CellOf(drill, c)->visible(), c != 2 && c != 6 && c != 8);
        // Instead of "?", the boxes already hold the table's oxidation numbers for Fe, S and O.
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("+III"));
        QCOMPARE(wt::Caption(drill, ox::Box(4)), QStringLiteral("+VI"));
        QCOMPARE(wt::Caption(drill, ox::Box(5)), QStringLiteral("-II"));
        QVERIFY(!wt::Visible(drill, ox::Box(1)));
        // The arrows match the atom drill, checked over 33 lines so that no extra arrow appears
        // further on.
        QCOMPARE(VisibleLines(drill, 33), (QList<int>{0, 1, 2, 12, 13, 14, 15, 16, 17}));
    }

    void anElementsBoxShowsZero()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* drill = StartDrill("formulesschrijven", "formutik", {ox::kOxygen});
        // A single element gets "0" both in its box and in AtomOxidation1 for row 1.
        QCOMPARE(wt::Caption(drill, ox::Box(0)), QStringLiteral("0"));
        QCOMPARE(AtomOxidation1[1], QStringLiteral("0"));
    }

    void chargeIsRaisedAfterTheFormula_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("charge");   // empty: no charge cell
        // Each row is a pipe-separated table row whose last field is the charge; "0" and an empty
        // field both leave the charge cell empty.
        QTest::newRow("2-") << ox::kSulphate << "2-";
        QTest::newRow("- alone") << ox::kNitrate << "-";
        QTest::newRow("+ alone") << "NH4|N,-III|H,+I|||-III = -III|+I = +I|N,1|H,4|-III + IV = +I|N|H|+" << "+";
        QTest::newRow("0") << "CO2|C,+IV|O,-II|||+IV = +IV|-II = -II|C,1|O,2|+IV - IV = 0|C|O|0" << "";
        QTest::newRow("none") << "CO2|C,+IV|O,-II|||+IV = +IV|-II = -II|C,1|O,2|+IV - IV = 0|C|O|" << "";
    }
    void chargeIsRaisedAfterTheFormula()
    {
        QFETCH(QString, row);
        QFETCH(QString, charge);
        // Each row runs in both drills, each with a fresh session, so nothing of one drill carries
        // into the other.
        for (const char* window : {"otuitfor", "formutik"}) {
            wt::Session session(wt::Session::NoTables);
            const QByteArray bytes = row.toLatin1();
            const bool indices = QByteArrayView(window) == "formutik";
            forms::Form* drill =
                StartDrill(indices ? "formulesschrijven" : "otvanéénatoom", window, {bytes.constData()});
            // Every data row shows three formula cells, so the charge lands in cell 3.
            forms::Label* cell = CellOf(drill, 3);
            QCOMPARE(cell->caption(), charge);
            // The charge cell is visible even when it has no caption.
            QVERIFY(cell->visible());
            if (!charge.isEmpty()) {
                // Cyan, or as dark a cyan as the label colour needs to read.
                QCOMPARE(cell->foreColour(), forms::ReadableOn(LabelBackColour, kCyan));
                // Even when darkened for contrast, the colour keeps the hue of cyan.
                QCOMPARE(forms::ToQColor(cell->foreColour()).hsvHue(), forms::ToQColor(kCyan).hsvHue());
                QCOMPARE(cell->fontSize(), 21.0);
                QCOMPARE(cell->alignment(), Qt::AlignLeft);
            }
        }
    }

    void aShorterFormulaLeavesNothingOfALongerOne()
    {
        wt::Session session(wt::Session::NoTables);
        // The second row, sulphate, is shorter than iron sulphate, so its cells must clear what
        // the first left.
        forms::Form* drill = StartDrill("otvanéénatoom", "otuitfor", {ox::kIronSulphate, ox::kSulphate});
        for (int step = 0; step < 2; ++step) {
            const QString formula = OxidationFormula[ox::ShownRow()];
            // Starting one past the formula's length, every remaining cell up to 9 must be empty
            // and unboxed.
            for (int c = int(formula.size()) + 1; c < 10; ++c) {
                QVERIFY(CellOf(drill, c)->caption().isEmpty());
                QVERIFY(!wt::Visible(drill, ox::Box(c)));
            }
            if (step == 0)
                wt::Click(drill, wt::Visible(drill, "Command3") ? "Command3" : "Command4");
        }
    }

    void noWindowWithCellsAndNoRowAreHarmless()
    {
        wt::Session session(wt::Session::NoTables);
        ox::WriteFormulot({ox::kIronSulphate});
        LoadOxidationTable();
        // Question 1 maps to table row 1, and window blz1 has no formula cells, so the call must
        // only set the parts.
        QuestionOrder[1] = 1;
        QuestionIndex = 1;
        CurrentTopic = TopicFormulaFromOxidation;
        wt::Show("blz1");
        ShowOxidationFormula();
        QCOMPARE(FormulaPartCount, 3);
        // A question outside the table is an empty formula.
        QuestionIndex = 2;
        // Question 2 has no order entry here, so its row is 0; showing row 0 leaves no formula
        // parts, and a negative index also gives 0.
        QCOMPARE(CurrentOxidationRow(), 0);
        ShowOxidationFormula();
        QCOMPARE(FormulaPartCount, 0);
        QuestionIndex = -5;
        QCOMPARE(CurrentOxidationRow(), 0);
    }
};

QTEST_MAIN(ShowOxidationFormulaTest)
#include "tst_showoxidationformula.moc"
