// A reaction of the reaction table on the twenty reaction cells: the
// coefficients white on black, the parts in reading order, every index on
// the second line of its cell, no "1" ever written, and the plus sign
// between the end products only when there is a second one.
#include "reactions/showreaction.h"
#include "support/windowtest.h"

using namespace ATOOMCST;
using forms::ControlSpec;
using forms::Kind;

namespace {

// Twenty cells, five per substance, and the two plus signs.
const ControlSpec* Controls()
{
    static std::vector<ControlSpec> controls = [] {
        std::vector<ControlSpec> all;
        const int lefts[] = {240, 720, 1680, 2040, 3000};
        for (int c = 0; c < 20; ++c) {
            const int s = c / 5;
            const int left = lefts[c % 5] + (s >= 2 ? 5880 : 0);
            const int top = s % 2 == 0 ? 240 : 1320;
            all.push_back({Kind::Label, "Label1", c, "", left, top, c % 5 == 1 || c % 5 == 3 ? 975 : 495, 615});
        }
        all.push_back({Kind::Label, "Label3", 0, "+", 3720, 840, 255, 375});
        all.push_back({Kind::Label, "Label3", 1, "+", 5880, 840, 255, 375});
        return all;
    }();
    return controls.data();
}

class ReactionCells : public forms::Form {
public:
    ReactionCells() : Form("reactietest", "Reactie", std::span(Controls(), 22)) {}
};

// Cells without the plus signs, and only the first ten.
class HalfCells : public forms::Form {
public:
    HalfCells() : Form("halvereactie", "Reactie", std::span(Controls(), 10)) {}
};

[[maybe_unused]] const bool registered =
    forms::Register<ReactionCells>("reactietest") && forms::Register<HalfCells>("halvereactie");

const QList<int> kWidths = {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 100};

// Zinc in hydrochloric acid: a fourth substance, H2, with coefficient 1.
const QList<QByteArray> kZinc = {"2", "H,1,+I", "Cl,,-I", "1", "Zn,,0", "", "1", "Zn,,+II", "Cl,2,-I",
                                 "",  "H,2,0",  "",       "8,Zink in zoutzuur."};
// Burning magnesium: one end product.
const QList<QByteArray> kMagnesium = {"2", "Mg,,0", "", "", "O,2,0", "", "2", "Mg,,+II", "O,,-II",
                                      "",  "",      "", "4,Magnesium verbrandt."};

constexpr forms::Colour kBlack = forms::Rgb(0, 0, 0);
constexpr forms::Colour kWhite = forms::Rgb(255, 255, 255);

QString Cell(int c) { return QStringLiteral("Label1(%1)").arg(c); }

// Loads the rows and shows row 'row' on the window shown last.
void ShowRow(const QList<QList<QByteArray>>& rows, int row)
{
    fixture::Table(QStringLiteral("REACTIES"), kWidths, rows);
    LoadReactionTable();
    QuestionIndex = 1;
    QuestionOrder[1] = std::int16_t(row);
    ShowReaction();
}

}  // namespace

class ShowReactionTest : public QObject {
    Q_OBJECT

private slots:
    void everyCellGetsItsPart()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("reactietest");
        ShowRow({kMagnesium, kZinc}, 2);
        // coefficient, part, index, part, index for each substance
        const QStringList captions = {
            "2", "H",  "\r", "Cl", "\r",  "",  "Zn", "\r", "",  "\r",
            "",  "Zn", "\r", "Cl", "\r2", "",  "H",  "\r2", "", "\r",
        };
        for (int c = 0; c < 20; ++c) {
            QCOMPARE(wt::Caption(form, Cell(c)), captions[c]);
            const bool coefficient = c % 5 == 0;
            QCOMPARE(wt::Back(form, Cell(c)), coefficient ? kBlack : LabelBackColour);
            QCOMPARE(wt::Fore(form, Cell(c)), coefficient ? kWhite : LabelForeColour);
        }
        // The cell numbers the windows use agree with the layout.
        QCOMPARE(PartCell(5), 11);
        QCOMPARE(IndexCell(8), 19);
        QCOMPARE(CoefficientCell(4), 15);
    }

    void aOneIsNeverWritten()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("reactietest");
        ShowRow({kZinc}, 1);
        // Emptied in the shared arrays too, where the drill compares them.
        QVERIFY(ReactionCoefficient[1][2].isEmpty());
        QVERIFY(ReactionCoefficient[1][3].isEmpty());
        QCOMPARE(ReactionCoefficient[1][1], QStringLiteral("2"));
        QVERIFY(ReactionIndex[1][1].isEmpty());
        QCOMPARE(ReactionIndex[1][6], QStringLiteral("2"));
        // The cell of a coefficient of one shows nothing, on black.
        QCOMPARE(wt::Caption(form, Cell(5)), QString());
        QCOMPARE(wt::Back(form, Cell(5)), kBlack);
        QCOMPARE(wt::Caption(form, Cell(2)), QStringLiteral("\r"));
        // The drill writes the ones back before it compares; shown again,
        // they are gone again.
        ReactionCoefficient[1][2] = QStringLiteral("1");
        ReactionIndex[1][1] = QStringLiteral("1");
        ShowReaction();
        QVERIFY(ReactionCoefficient[1][2].isEmpty());
        QCOMPARE(wt::Caption(form, Cell(2)), QStringLiteral("\r"));
        // Other texts stay as they are, "01" and "11" included.
        ReactionCoefficient[1][2] = QStringLiteral("11");
        ReactionIndex[1][1] = QStringLiteral("01");
        ShowReaction();
        QCOMPARE(wt::Caption(form, Cell(5)), QStringLiteral("11"));
        QCOMPARE(wt::Caption(form, Cell(2)), QStringLiteral("\r01"));
    }

    void thePlusSignStandsOnlyBeforeAFourthSubstance()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("reactietest");
        ShowRow({kZinc, kMagnesium}, 1);
        QVERIFY(wt::Visible(form, "Label3(1)"));
        ShowRow({kZinc, kMagnesium}, 2);
        QVERIFY(!wt::Visible(form, "Label3(1)"));
        // From one reaction to the next, cells of the earlier one are cleared.
        QCOMPARE(wt::Caption(form, Cell(16)), QString());
        QCOMPARE(wt::Caption(form, Cell(17)), QStringLiteral("\r"));
        QCOMPARE(wt::Caption(form, Cell(15)), QString());
        QCOMPARE(wt::Back(form, Cell(15)), kBlack);
        ShowRow({kZinc, kMagnesium}, 1);
        QVERIFY(wt::Visible(form, "Label3(1)"));
    }

    void whatTheWindowShowsIsLeftToTheWindow()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("reactietest");
        form->label(u"Label1", 12)->hide();
        form->label(u"Label3", 0)->hide();
        ShowRow({kMagnesium}, 1);
        QVERIFY(!wt::Visible(form, Cell(12)));
        QVERIFY(wt::Visible(form, Cell(11)));
        QVERIFY(!wt::Visible(form, "Label3(0)"));
        QCOMPARE(wt::Caption(form, Cell(11)), QStringLiteral("Mg"));
    }

    void nothingToShowLeavesEmptyCells()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("reactietest");
        ShowRow({kZinc}, 1);
        // No table: the counts are 0 and no row is read.
        QFile::remove(QStringLiteral("REACTIES.STR"));
        QFile::remove(QStringLiteral("REACTIES.CHE"));
        LoadReactionTable();
        QuestionIndex = 1;
        ShowReaction();
        for (int c = 0; c < 20; ++c)
            QCOMPARE(wt::Caption(form, Cell(c)), c % 5 == 2 || c % 5 == 4 ? QStringLiteral("\r") : QString());
        QVERIFY(!wt::Visible(form, "Label3(1)"));
        QCOMPARE(CurrentReactionRow(), 0);
    }

    void aWindowWithFewerCellsGetsWhatItHas()
    {
        wt::Session session(wt::Session::NoTables);
        forms::Form* form = wt::Show("halvereactie");
        ShowRow({kZinc}, 1);
        QCOMPARE(wt::Caption(form, Cell(1)), QStringLiteral("H"));
        QCOMPARE(wt::Caption(form, Cell(6)), QStringLiteral("Zn"));
        QVERIFY(!form->label(u"Label1", 10));
    }
};

QTEST_MAIN(ShowReactionTest)
#include "tst_showreaction.moc"
