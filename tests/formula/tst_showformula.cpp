// Formulas on letter cells: capitals, small letters, brackets and lowered
// indices each in their own cell, size and colour; the symbols collected on
// the way; and what each topic shows of it.
#include "formula/showformula.h"
#include "support/windowtest.h"

#include <QImage>

using namespace ATOOMCST;
using forms::ControlSpec;
using forms::Kind;

namespace {

// A window with every control the layout may ask for.
const ControlSpec kFullControls[] = {
    {Kind::Label, "Label2", 0,  "", 240 + 600 * 0, 2400,  615, 1215},
    {Kind::Label, "Label2", 1,  "", 240 + 600 * 1, 2400,  615, 1215},
    {Kind::Label, "Label2", 2,  "", 240 + 600 * 2, 2400,  615, 1215},
    {Kind::Label, "Label2", 3,  "", 240 + 600 * 3, 2400,  615, 1215},
    {Kind::Label, "Label2", 4,  "", 240 + 600 * 4, 2400,  615, 1215},
    {Kind::Label, "Label2", 5,  "", 240 + 600 * 5, 2400,  615, 1215},
    {Kind::Label, "Label2", 6,  "", 240 + 600 * 6, 2400,  615, 1215},
    {Kind::Label, "Label2", 7,  "", 240 + 600 * 7, 2400,  615, 1215},
    {Kind::Label, "Label2", 8,  "", 240 + 600 * 8, 2400,  615, 1215},
    {Kind::Label, "Label2", 9,  "", 240 + 600 * 9, 2400,  615, 1215},
    {Kind::Label, "Label6", -1, "",           240, 3840, 6015, 615, forms::AsDesigned, forms::Sans(24), forms::Centre},
    {Kind::Label, "Label1", 0,  "", 240 + 600 * 0, 1200,  495, 375},
    {Kind::Label, "Label1", 1,  "", 240 + 600 * 1, 1200,  495, 375},
    {Kind::Label, "Label1", 2,  "", 240 + 600 * 2, 1200,  495, 375},
    {Kind::Label, "Label1", 3,  "", 240 + 600 * 3, 1200,  495, 375},
    {Kind::Label, "Label1", 4,  "", 240 + 600 * 4, 1200,  495, 375},
    {Kind::Label, "Label1", 5,  "", 240 + 600 * 5, 1200,  495, 375},
    {Kind::Label, "Label1", 6,  "", 240 + 600 * 6, 1200,  495, 375},
    {Kind::Label, "Label1", 7,  "", 240 + 600 * 7, 1200,  495, 375},
    {Kind::Label, "Label1", 8,  "", 240 + 600 * 8, 1200,  495, 375},
    {Kind::Label, "Label1", 9,  "", 240 + 600 * 9, 1200,  495, 375},
};

class FullCells : public forms::Form {
public:
    FullCells() : Form("formeltest", "Formule", kFullControls) {}
};

// The same with three lines under each mark, as the oxidation drill has them.
class FullCellsWithLines : public forms::Form {
public:
    static const ControlSpec* Controls()
    {
        static std::vector<ControlSpec> controls = [] {
            std::vector<ControlSpec> all(std::begin(kFullControls), std::end(kFullControls));
            for (int i = 0; i < 30; ++i) {
                const int x = 240 + 600 * (i / 3) + 150 * (i % 3 + 1);
                all.push_back({Kind::Line, "Line1", i, "", x, 1575, x, 2400});
            }
            return all;
        }();
        return controls.data();
    }
    FullCellsWithLines() : Form("oxtest", "Formule", std::span(Controls(), std::size(kFullControls) + 30)) {}
};

// A window with only four cells, named in small letters, and nothing else.
const ControlSpec kFewControls[] = {
    {Kind::Label, "label2", 0, "",  240, 2400, 615, 1215},
    {Kind::Label, "label2", 1, "",  840, 2400, 615, 1215},
    {Kind::Label, "label2", 2, "", 1440, 2400, 615, 1215},
    {Kind::Label, "label2", 3, "", 2040, 2400, 615, 1215},
};
class FewCells : public forms::Form {
public:
    FewCells() : Form("weinigcellen", "Formule", kFewControls) {}
};

[[maybe_unused]] const bool registered = forms::Register<FullCells>("formeltest")
    && forms::Register<FullCellsWithLines>("oxtest") && forms::Register<FewCells>("weinigcellen");

const QList<int> kWidths = {1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 250};

// One FORMULES row with the formula in columns 6 to 9 and a name in 2 to 5.
QList<QByteArray> Row(const QByteArray& a, const QByteArray& b, const QByteArray& c, const QByteArray& d,
                      const QList<QByteArray>& name = {"", "", "", ""})
{
    return {"S", name[0], name[1], name[2], name[3], a, b, c, d, "MxRy", "B", ""};
}

constexpr forms::Colour kLabelBack = forms::Rgb(255, 255, 192);
constexpr forms::Colour kLabelFore = forms::Rgb(0, 0, 128);
constexpr forms::Colour kTextBack = forms::Rgb(224, 255, 224);
constexpr forms::Colour kTextFore = forms::Rgb(128, 0, 0);
constexpr forms::Colour kRed = forms::Rgb(255, 0, 0);

// Loads the table and lays out row 'row' on the window shown last.
void LayOut(int row)
{
    LoadFormulaTable();
    QuestionIndex = 3;
    QuestionOrder[3] = std::int16_t(row);
    ShowFormula();
}

QString CellName(int k) { return QStringLiteral("Label2(%1)").arg(k); }

// Each cell as the layout promises it, in a short notation: "C" a capital
// (centred, 37.5), "a" a small letter (left, 37.5), "(" and ")" brackets
// (43.5, pushed against their contents), "^4" a lowered digit of a group
// (centred, 24), "_2" a character of an index column (left, 21, red), "."
// an empty cell.
struct CellLook {
    QString text;
    Qt::Alignment alignment;
    double size;
    forms::Colour colour;
};
std::optional<CellLook> Expected(const QString& token)
{
    if (token == QLatin1String("."))
        return std::nullopt;
    if (token.startsWith(QLatin1Char('^')))
        return CellLook{QStringLiteral("\r") + token.mid(1), Qt::AlignHCenter, 24, kLabelFore};
    if (token.startsWith(QLatin1Char('_')))
        return CellLook{QStringLiteral("\r") + token.mid(1), Qt::AlignLeft, 21, kRed};
    if (token == QLatin1String("("))
        return CellLook{token, Qt::AlignRight, 43.5, kLabelFore};
    if (token == QLatin1String(")"))
        return CellLook{token, Qt::AlignLeft, 43.5, kLabelFore};
    if (token[0].isUpper())
        return CellLook{token, Qt::AlignHCenter, 37.5, kLabelFore};
    return CellLook{token, Qt::AlignLeft, 37.5, kLabelFore};
}

// The rows of the picture that hold ink of this colour, top and bottom.
std::pair<int, int> InkRows(QWidget* cell, forms::Colour colour)
{
    const QImage image = cell->grab().toImage();
    const QColor ink = forms::ToQColor(colour);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

}  // namespace

class ShowFormulaTest : public QObject {
    Q_OBJECT

private:
    void useColours()
    {
        LabelBackColour = kLabelBack;
        LabelForeColour = kLabelFore;
        TextBackColour = kTextBack;
        TextForeColour = kTextFore;
    }

private slots:
    void cellsFollowTheCharacters_data()
    {
        QTest::addColumn<QByteArrayList>("columns");   // 6, 7, 8, 9
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("Ca(OH)2") << QByteArrayList{"Ca", "", "(OH)", "2"} << "C a ( O H ) _2 . . ."
                                 << QStringList{"Ca", "O", "H"};
        QTest::newRow("Na2SO4") << QByteArrayList{"Na", "2", "SO4", ""} << "N a _2 S O ^4 . . . ."
                                << QStringList{"Na", "S", "O"};
        QTest::newRow("no indices") << QByteArrayList{"Na", "", "Cl", ""} << "N a C l . . . . . ."
                                    << QStringList{"Na", "Cl"};
        QTest::newRow("zero digit") << QByteArrayList{"C", "4", "H10", ""} << "C _4 H ^1 . . . . . ."
                                    << QStringList{"C", "H"};
        QTest::newRow("letter as index") << QByteArrayList{"Fe", "x", "O", "y"} << "F e _x O _y . . . . ."
                                         << QStringList{"Fe", "O"};
        QTest::newRow("Al2(SO4)3") << QByteArrayList{"Al", "2", "(SO4)", "3"} << "A l _2 ( S O ^4 ) _3 ."
                                   << QStringList{"Al", "S", "O"};
        QTest::newRow("repeated symbol") << QByteArrayList{"NH4", "", "NO3", ""} << "N H ^4 N O ^3 . . . ."
                                         << QStringList{"N", "H", "N", "O"};
        QTest::newRow("empty row") << QByteArrayList{"", "", "", ""} << ". . . . . . . . . ."
                                   << QStringList{};
        // Longer than the row of cells: the rest is not shown, its symbols
        // still count.
        QTest::newRow("too long") << QByteArrayList{"CaMg", "", "(SiO3)", "2"} << "C a M g ( S i O ^3 )"
                                  << QStringList{"Ca", "Mg", "Si", "O"};
        // More capitals than slots: the eighth and later are dropped, with
        // the small letters after them.
        QTest::newRow("too many symbols") << QByteArrayList{"ABCD", "", "EFGHiJ", ""} << "A B C D E F G H i J"
                                          << QStringList{"A", "B", "C", "D", "E", "F", "G"};
    }

    void cellsFollowTheCharacters()
    {
        QFETCH(QByteArrayList, columns);
        QFETCH(QString, cells);
        QFETCH(QStringList, symbols);
        wt::Session session(wt::Session::NoTables);
        useColours();
        // A longer formula first: nothing of it may stay behind.
        fixture::Table("FORMULES", kWidths,
                       {Row("(NH4)", "3", "PO4", "x"), Row(columns[0], columns[1], columns[2], columns[3])});
        CurrentTopic = TopicSimpleCompound;
        forms::Form* form = wt::Show("formeltest");
        LayOut(1);
        LayOut(2);

        const QStringList tokens = cells.split(QLatin1Char(' '));
        QCOMPARE(tokens.size(), 10);
        for (int k = 0; k < 10; ++k) {
            const QString cell = CellName(k);
            auto* label = form->label(u"Label2", k);
            QVERIFY(wt::Visible(form, cell));
            QCOMPARE(wt::Back(form, cell), kLabelBack);
            const std::optional<CellLook> look = Expected(tokens[k]);
            if (!look) {
                QCOMPARE(wt::Caption(form, cell), QString());
                QCOMPARE(wt::Fore(form, cell), kLabelFore);
                continue;
            }
            QCOMPARE(wt::Caption(form, cell), look->text);
            QCOMPARE(label->alignment(), look->alignment);
            QCOMPARE(label->fontSize(), look->size);
            QCOMPARE(wt::Fore(form, cell), look->colour);
        }
        QCOMPARE(FormulaPartCount, int(symbols.size()));
        for (int j = 1; j <= 7; ++j)
            QCOMPARE(FormulaParts[j], symbols.value(j - 1));
    }

    // A small letter before any capital belongs to no symbol.
    void smallLetterAtTheStart()
    {
        wt::Session session(wt::Session::NoTables);
        useColours();
        fixture::Table("FORMULES", kWidths, {Row("eNa", "", "Cl", "")});
        CurrentTopic = TopicClassifyFormulas;
        forms::Form* form = wt::Show("formeltest");
        LayOut(1);
        QCOMPARE(wt::Caption(form, CellName(0)), QStringLiteral("e"));
        QCOMPARE(form->label(u"Label2", 0)->alignment(), Qt::AlignLeft);
        QCOMPARE(FormulaParts[0], QStringLiteral("e"));
        QCOMPARE(FormulaPartCount, 2);
        QCOMPARE(FormulaParts[1], QStringLiteral("Na"));
        QCOMPARE(FormulaParts[2], QStringLiteral("Cl"));
        // It does not pile up from one formula to the next.
        LayOut(1);
        QCOMPARE(FormulaParts[0], QStringLiteral("e"));
    }

    // What the pupil sees: the cells (topics 4, 5), the name (6, 8) or
    // nothing new (9); the name is kept for 6, 8 and 9.
    void topicsShowFormulaOrName_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("cellsShown");   // 1 shown, 0 hidden, -1 as they were
        QTest::addColumn<int>("nameShown");
        QTest::addColumn<bool>("nameSet");
        QTest::newRow("4 simple or compound") << 4 << 1 << -1 << false;
        QTest::newRow("5 classify formulas") << 5 << 1 << 0 << false;
        QTest::newRow("6 classify names") << 6 << 0 << 1 << true;
        QTest::newRow("7 no change") << 7 << -1 << -1 << false;
        QTest::newRow("8 name to formula") << 8 << 0 << 1 << true;
        QTest::newRow("9 formula to name") << 9 << -1 << -1 << true;
    }

    void topicsShowFormulaOrName()
    {
        QFETCH(int, topic);
        QFETCH(int, cellsShown);
        QFETCH(int, nameShown);
        QFETCH(bool, nameSet);
        const QList<QByteArray> name = {"di", "waterstof", "mono", "oxide"};
        const QString joined = QString::fromLatin1(name.join());
        for (const bool startVisible : {false, true}) {
            wt::Session session(wt::Session::NoTables);
            useColours();
            fixture::Table("FORMULES", kWidths, {Row("H", "2", "O", "", name)});
            forms::Form* form = wt::Show("formeltest");
            for (int k = 0; k < 10; ++k)
                form->label(u"Label2", k)->setVisible(startVisible);
            form->label(u"Label6")->setVisible(startVisible);
            form->label(u"Label6")->setCaption(QStringLiteral("vorige"));
            CurrentName = QStringLiteral("vorige");
            CurrentTopic = topic;
            LayOut(1);

            const bool cells = cellsShown < 0 ? startVisible : cellsShown == 1;
            for (int k = 0; k < 10; ++k)
                QCOMPARE(wt::Visible(form, CellName(k)), cells);
            QCOMPARE(wt::Caption(form, CellName(0)), QStringLiteral("H"));
            QCOMPARE(wt::Visible(form, "Label6"), nameShown < 0 ? startVisible : nameShown == 1);
            QCOMPARE(wt::Caption(form, "Label6"), nameShown == 1 ? joined : QStringLiteral("vorige"));
            QCOMPARE(CurrentName, nameSet ? joined : QStringLiteral("vorige"));
            QCOMPARE(FormulaPartCount, 2);
        }
    }

    // Topic 11: a question mark over every one-letter atom with its three
    // lines; H and O come with their O.T. given.
    void oxidationMarks_data()
    {
        QTest::addColumn<QByteArrayList>("columns");
        QTest::addColumn<QString>("marks");   // per cell: "-" no mark, else the mark
        QTest::newRow("H2O") << QByteArrayList{"H", "2", "O", ""} << "+I - -II - - - - - - -";
        QTest::newRow("FeS") << QByteArrayList{"Fe", "", "S", ""} << "- - ? - - - - - - -";
        QTest::newRow("H2SO4") << QByteArrayList{"H", "2", "SO4", ""} << "+I - ? -II - - - - - -";
        QTest::newRow("Ca(OH)2") << QByteArrayList{"Ca", "", "(OH)", "2"} << "- - - -II +I - - - - -";
        QTest::newRow("NaCl") << QByteArrayList{"Na", "", "Cl", ""} << "- - - - - - - - - -";
    }

    void oxidationMarks()
    {
        QFETCH(QByteArrayList, columns);
        QFETCH(QString, marks);
        wt::Session session(wt::Session::NoTables);
        useColours();
        // Marks of an earlier formula must go.
        fixture::Table("FORMULES", kWidths,
                       {Row("PbCO", "", "HNOS", ""), Row(columns[0], columns[1], columns[2], columns[3])});
        CurrentTopic = TopicOxidationAtom;
        forms::Form* form = wt::Show("oxtest");
        for (int k = 0; k < 10; ++k)
            form->label(u"Label2", k)->hide();
        LayOut(1);
        LayOut(2);
        const QStringList expected = marks.split(QLatin1Char(' '));
        for (int k = 0; k < 10; ++k) {
            const QString mark = QStringLiteral("Label1(%1)").arg(k);
            QVERIFY(wt::Visible(form, CellName(k)));
            QCOMPARE(wt::Back(form, mark), kTextBack);
            QCOMPARE(wt::Fore(form, mark), kTextFore);
            const bool marked = expected[k] != QLatin1String("-");
            QCOMPARE(wt::Visible(form, mark), marked);
            QCOMPARE(wt::Caption(form, mark), marked ? expected[k] : QString());
            for (int i = 3 * k; i <= 3 * k + 2; ++i)
                QCOMPARE(wt::Visible(form, QStringLiteral("Line1(%1)").arg(i)), marked);
        }
    }

    // A window without some of the controls, with its cells named in small
    // letters: what it has is written, the rest is left out.
    void missingControlsAreLeftOut_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic : {4, 5, 6, 8, 9, 11})
            QTest::newRow(qPrintable(QString::number(topic))) << topic;
    }

    void missingControlsAreLeftOut()
    {
        QFETCH(int, topic);
        wt::Session session(wt::Session::NoTables);
        useColours();
        fixture::Table("FORMULES", kWidths, {Row("Al", "2", "(SO4)", "3", {"di", "aluminium", "tri", "sulfaat"})});
        CurrentTopic = topic;
        forms::Form* form = wt::Show("weinigcellen");
        LayOut(1);
        QCOMPARE(wt::Caption(form, "label2(0)"), QStringLiteral("A"));
        QCOMPARE(wt::Caption(form, "label2(1)"), QStringLiteral("l"));
        QCOMPARE(wt::Caption(form, "label2(2)"), QStringLiteral("\r2"));
        QCOMPARE(wt::Fore(form, "label2(2)"), kRed);
        QCOMPARE(wt::Caption(form, "label2(3)"), QStringLiteral("("));
        QCOMPARE(FormulaPartCount, 3);
        QCOMPARE(FormulaParts[3], QStringLiteral("O"));
        QCOMPARE(wt::Visible(form, "label2(0)"), topic != 6 && topic != 8);
    }

    // Without any window on the screen the symbols are still collected.
    void noActiveWindow()
    {
        wt::Session session(wt::Session::NoTables);
        fixture::Table("FORMULES", kWidths, {Row("Mg", "", "Cl", "2", {"", "magnesium", "di", "chloride"})});
        QVERIFY(!forms::Active());
        CurrentTopic = TopicNameToFormula;
        LayOut(1);
        QCOMPARE(FormulaPartCount, 2);
        QCOMPARE(FormulaParts[1], QStringLiteral("Mg"));
        QCOMPARE(CurrentName, QStringLiteral("magnesiumdichloride"));
    }

    // What a chemist must see: an index lower than its letters and smaller.
    void indicesSitLowerAndSmaller()
    {
        wt::Session session(wt::Session::NoTables);
        useColours();
        fixture::Table("FORMULES", kWidths, {Row("Na", "2", "SO4", "")});
        CurrentTopic = TopicSimpleCompound;
        forms::Form* form = wt::Show("formeltest");
        LayOut(1);
        QTest::qWait(1);
        const auto letter = InkRows(form->label(u"Label2", 3), kLabelFore);   // S
        const auto small = InkRows(form->label(u"Label2", 1), kLabelFore);    // a
        const auto index = InkRows(form->label(u"Label2", 2), kRed);          // red 2
        const auto digit = InkRows(form->label(u"Label2", 5), kLabelFore);    // 4
        for (const auto& ink : {letter, small, index, digit})
            QVERIFY(ink.first >= 0);
        for (const auto& lowered : {index, digit}) {
            // Its foot below the foot of the letters, its head below their
            // head, and not as tall as a capital.
            QVERIFY2(lowered.second > letter.second, "an index must reach below the letters");
            QVERIFY2(lowered.second > small.second, "an index must reach below the small letters");
            QVERIFY2(lowered.first > letter.first, "an index must start below the top of the letters");
            QVERIFY2(lowered.second - lowered.first < letter.second - letter.first,
                     "an index must be smaller than a capital");
        }
        // Each is still inside its cell.
        QVERIFY(index.second < form->label(u"Label2", 2)->widget()->height() - 1);
        QVERIFY(digit.second < form->label(u"Label2", 5)->widget()->height() - 1);
    }
};

QTEST_MAIN(ShowFormulaTest)
#include "tst_showformula.moc"
