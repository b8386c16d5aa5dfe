// The oxidation table's loader and the reading of oxidation numbers,
// charges and atom counts on small fixture tables and formulas.
#include "core/atoomcst.h"
#include "core/oxidationnumbers.h"
#include "support/fixture.h"

#include <QtTest>

using namespace ATOOMCST;

namespace {

// The thirteen column widths of FORMULOT; the fixture rows below fill the columns in this order.
const QList<int> kWidths = {11, 9, 9, 9, 9, 24, 24, 9, 9, 18, 2, 2, 3};

// One full row. Column 1 is the formula and columns 2 to 5 hold "symbol,oxidation" for each atom.
// Columns 6 and 7 hold the worked sum of each particle, and columns 8 and 9 hold "particle,index".
// Column 10 is the total sum, columns 11 and 12 are ladder elements, and column 13 is the
// formula's charge, empty here.
const QList<QByteArray> kIronSulphate = {"Fe2(SO4)3", "Fe,+III", "S,+VI", "O,-II", "",
                                         "+III = +III", "+VI + 4 x (-II) = -II", "Fe,2", "(SO4),3",
                                         "+VI - VI = 0", "Fe", "S", ""};

}  // namespace

class OxidationTableTest : public QObject {
    Q_OBJECT

private slots:
    void rowIsSplitIntoItsFields()
    {
        fixture::Directory dir;
        fixture::Table("FORMULOT", kWidths, {kIronSulphate});
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(1));
        QCOMPARE(QuestionCount, std::int16_t(1));
        QCOMPARE(OxidationFormula[1], QStringLiteral("Fe2(SO4)3"));
        QCOMPARE(AtomSymbol1[1], QStringLiteral("Fe"));
        // Columns 2 to 5 are split at their comma: "Fe,+III" gives symbol "Fe" and oxidation
        // "+III". Column 5 is empty, so both fields of atom 4 stay empty.
        QCOMPARE(AtomOxidation1[1], QStringLiteral("+III"));
        QCOMPARE(AtomSymbol3[1], QStringLiteral("O"));
        QCOMPARE(AtomOxidation3[1], QStringLiteral("-II"));
        QVERIFY(AtomSymbol4[1].isEmpty() && AtomOxidation4[1].isEmpty());
        // The sum column is kept whole, while ParticleCharge takes what follows its "=": "+VI + 4
        // x (-II) = -II" gives "-II".
        QCOMPARE(ParticleSumText2[1], QStringLiteral("+VI + 4 x (-II) = -II"));
        QCOMPARE(ParticleCharge1[1], QStringLiteral("+III"));
        QCOMPARE(ParticleCharge2[1], QStringLiteral("-II"));
        // Column 9, "(SO4),3", is split like the atom columns, with the brackets kept: particle
        // "(SO4)" and index "3".
        QCOMPARE(ParticleText2[1], QStringLiteral("(SO4)"));
        QCOMPARE(ParticleIndex2[1], QStringLiteral("3"));
        QCOMPARE(TotalSum[1], QStringLiteral("+VI - VI = 0"));
        QCOMPARE(LadderElement1[1], QStringLiteral("Fe"));
        QCOMPARE(LadderElement2[1], QStringLiteral("S"));
        QVERIFY(FormulaCharge[1].isEmpty());
    }

    void blanksAroundTheSplitsAreTrimmed()
    {
        fixture::Directory dir;
        fixture::Table("FORMULOT", kWidths,
                       {{"  SO4  ", " S , +VI ", "O,-II", "", "", "  +VI = +VI  ", "-II", " O , 4 ", "", " x ",
                         " S", "", " 2- "}});
        LoadOxidationTable();
        // Every field is trimmed on both sides, and so is each half of a split: " S , +VI " gives
        // "S" and "+VI", and " O , 4 " gives "O" and "4".
        QCOMPARE(OxidationFormula[1], QStringLiteral("SO4"));
        QCOMPARE(AtomSymbol1[1], QStringLiteral("S"));
        QCOMPARE(AtomOxidation1[1], QStringLiteral("+VI"));
        QCOMPARE(ParticleSumText1[1], QStringLiteral("+VI = +VI"));
        QCOMPARE(ParticleCharge1[1], QStringLiteral("+VI"));
        // A sum without "=" has no result.
        QCOMPARE(ParticleSumText2[1], QStringLiteral("-II"));
        QVERIFY(ParticleCharge2[1].isEmpty());
        QCOMPARE(ParticleText1[1], QStringLiteral("O"));
        QCOMPARE(ParticleIndex1[1], QStringLiteral("4"));
        // The total sum is taken as it stands after trimming, with no check that it holds "=".
        QCOMPARE(TotalSum[1], QStringLiteral("x"));
        QCOMPARE(LadderElement1[1], QStringLiteral("S"));
        // The charge column is trimmed like the rest, leaving "2-".
        QCOMPARE(FormulaCharge[1], QStringLiteral("2-"));
    }

    void columnWithoutCommaLeavesBothFieldsEmpty()
    {
        fixture::Directory dir;
        // "Na +I" has no comma, so atom 1 gets neither a symbol nor an oxidation number, rather
        // than the whole text as its symbol.
        fixture::Table("FORMULOT", kWidths, {{"NaCl", "Na +I", "Cl,-I,x"}});
        LoadOxidationTable();
        QVERIFY(AtomSymbol1[1].isEmpty());
        QVERIFY(AtomOxidation1[1].isEmpty());
        // Only the first comma splits.
        QCOMPARE(AtomSymbol2[1], QStringLiteral("Cl"));
        // Everything after the first comma, ",x" included, becomes the oxidation number.
        QCOMPARE(AtomOxidation2[1], QStringLiteral("-I,x"));
    }

    void rowsWithoutFormulaAreNotUsableAndEveryFieldIsEmptiedFirst()
    {
        fixture::Directory dir;
        // A first load of two full rows makes the later loads run over filled fields.
        fixture::Table("FORMULOT", kWidths, {kIronSulphate, kIronSulphate});
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(2));
        QList<QByteArray> noFormula = kIronSulphate;
        noFormula[0] = "   ";
        // Row 2's formula is only blanks, so that row is not counted. Its other fields are still
        // stored at index 2, as AtomSymbol1[2] shows.
        fixture::Table("FORMULOT", kWidths, {kIronSulphate, noFormula});
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(1));
        QCOMPARE(QuestionCount, std::int16_t(1));
        QCOMPARE(AtomSymbol1[2], QStringLiteral("Fe"));
        // A layout of fewer columns leaves the later fields empty, not as
        // they were.
        fixture::Table("FORMULOT", {11, 9}, {{"O2", "O,0"}});
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(1));
        QCOMPARE(AtomSymbol1[1], QStringLiteral("O"));
        // With only two columns, row 1's later atom, sum and ladder fields, full from the load
        // before, come back empty.
        QVERIFY(AtomSymbol2[1].isEmpty());
        QVERIFY(TotalSum[1].isEmpty());
        QVERIFY(LadderElement1[1].isEmpty());
    }

    void blankRecordIsAnEmptyRow()
    {
        fixture::Directory dir;
        fixture::Write("FORMULOT.STR", fixture::Layout({"4", "6"}));
        // A layout of widths 4 and 6. The first record is empty, and the second holds "O2  " and
        // "O,0".
        fixture::Write("FORMULOT.CHE", fixture::Record("", 12) + fixture::Record("O2  O,0", 12));
        LoadOxidationTable();
        // The usable row is counted, the blank one is not.
        QCOMPARE(RowCount, std::int16_t(1));
        // The blank record still takes index 1, so the usable row lands at index 2 while RowCount
        // is 1.
        QVERIFY(OxidationFormula[1].isEmpty());
        QCOMPARE(OxidationFormula[2], QStringLiteral("O2"));
    }

    void missingTableHasNoRows()
    {
        fixture::Directory dir;
        // Both counters start at 9, so the checks show that a missing table sets them back to zero
        // instead of leaving them.
        RowCount = QuestionCount = 9;
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(0));
        QCOMPARE(QuestionCount, std::int16_t(0));
    }

    void tableStopsAtCapacity()
    {
        fixture::Directory dir;
        QList<QList<QByteArray>> rows;
        // Three rows beyond kOxidationRows; the count stops at the capacity.
        for (int r = 0; r < kOxidationRows + 3; ++r)
            rows << QList<QByteArray>{"O2"};
        fixture::Table("FORMULOT", {3}, rows);
        LoadOxidationTable();
        QCOMPARE(RowCount, std::int16_t(kOxidationRows));
    }

    void malformedFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("str");
        QTest::addColumn<QByteArray>("che");
        QTest::newRow("empty files") << QByteArray() << QByteArray();
        QTest::newRow("length field beyond record") << fixture::Layout({"3"}) << QByteArray("\xff\xff" "abc", 5);
        // One width more than the thirteen columns the loader fills, with a record of commas that
        // gives every split something to cut.
        QTest::newRow("fourteen widths") << fixture::Layout(QList<QByteArray>(14, "2")) << QByteArray(300, ',');
        QTest::newRow("garbage") << QByteArray(1000, '\xff') << QByteArray(1000, '=');
    }
    void malformedFilesNeverCrash()
    {
        QFETCH(QByteArray, str);
        QFETCH(QByteArray, che);
        fixture::Directory dir;
        fixture::Write("FORMULOT.STR", str);
        fixture::Write("FORMULOT.CHE", che);
        LoadOxidationTable();
        QVERIFY(QuestionCount >= 0 && QuestionCount <= kOxidationRows);
        // In every case the two counters come out equal.
        QCOMPARE(RowCount, QuestionCount);
    }

    void oxidationNumbersInTheirExactForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");   // 99: not an oxidation number
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("+I") << "+I" << 1;
        QTest::newRow("+IV") << "+IV" << 4;
        QTest::newRow("+VII") << "+VII" << 7;
        QTest::newRow("-III") << "-III" << -3;
        QTest::newRow("-VII") << "-VII" << -7;
        QTest::newRow("+VIII is beyond") << "+VIII" << 99;
        QTest::newRow("no sign") << "III" << 99;
        QTest::newRow("small letters") << "+iii" << 99;
        QTest::newRow("blank inside") << "+ III" << 99;
        QTest::newRow("arabic") << "+3" << 99;
        QTest::newRow("signed zero") << "+0" << 99;
        QTest::newRow("empty") << "" << 99;
    }
    void oxidationNumbersInTheirExactForms()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<int> read = oxidation::OxidationValue(text);
        QCOMPARE(read.value_or(99), value);
    }

    void chargeGivesTheSumOfOxidationNumbers_data()
    {
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("sum");
        // ChargeSum turns a charge written as a digit then a sign into a signed Roman sum: "2-"
        // gives "-II", and a lone sign counts as 1. An empty charge, "0", a size over 7 such as
        // "8-", and a sign written first all give "0".
        QTest::newRow("2-") << "2-" << "-II";
        QTest::newRow("1+") << "1+" << "+I";
        QTest::newRow("+ alone") << "+" << "+I";
        QTest::newRow("- alone") << "-" << "-I";
        QTest::newRow("7+") << "7+" << "+VII";
        QTest::newRow("3-") << "3-" << "-III";
        QTest::newRow("none") << "" << "0";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("8-") << "8-" << "0";
        QTest::newRow("sign first") << "-2" << "0";
    }
    void chargeGivesTheSumOfOxidationNumbers()
    {
        QFETCH(QString, charge);
        QFETCH(QString, sum);
        QCOMPARE(oxidation::ChargeSum(charge), sum);
        // IsCharged is true exactly when ChargeSum gives something other than "0", so "8-" and
        // "-2" count as uncharged.
        QCOMPARE(oxidation::IsCharged(charge), sum != QLatin1String("0"));
    }

    void atomsAreCountedWhereTheyAreWritten_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("atoms");
        // Each atom is listed where it is written. Its count is multiplied by the index of every
        // group that encloses it, and "*" marks atoms inside brackets. For Fe2(SO4)3 that gives S
        // as 1 × 3 = 3 and O as 4 × 3 = 12.
        QTest::newRow("Fe2(SO4)3") << "Fe2(SO4)3" << "Fe2 S3* O12*";
        QTest::newRow("H2SO4") << "H2SO4" << "H2 S1 O4";
        QTest::newRow("CCl4") << "CCl4" << "C1 Cl4";
        QTest::newRow("Ca3(PO4)2") << "Ca3(PO4)2" << "Ca3 P2* O8*";
        QTest::newRow("two-digit index") << "C12H22O11" << "C12 H22 O11";
        QTest::newRow("index 9") << "S9" << "S9";
        // A symbol written twice is listed twice, not merged.
        QTest::newRow("symbol twice") << "NH4NO3" << "N1 H4 N1 O3";
        QTest::newRow("two groups") << "(NH4)2(SO4)" << "N2* H8* S1* O4*";
        // The inner group's 6 multiplies C and N, and the outer group has no index, so Fe stays at
        // 1.
        QTest::newRow("nested") << "K3(Fe(CN)6)" << "K3 Fe1* C6* N6*";
        // An unclosed bracket still marks the atoms after it, with a group index of 1.
        QTest::newRow("unclosed bracket") << "Ca(OH" << "Ca1 O1* H1*";
        // A closing bracket with no opening one, and the "2" after it, are passed over; Na and Cl
        // keep a count of 1.
        QTest::newRow("stray close") << "Na)2Cl" << "Na1 Cl1";
        // The blank and the charge after it add no atoms.
        QTest::newRow("blank and charge") << "SO4 2-" << "S1 O4";
        // Counts are capped, also when a group multiplies a large one.
        QTest::newRow("huge group index") << "(H999999)999999" << "H1000000*";
    }
    void atomsAreCountedWhereTheyAreWritten()
    {
        QFETCH(QString, formula);
        QFETCH(QString, atoms);
        QStringList written;
        for (const oxidation::Occurrence& atom : oxidation::Occurrences(formula))
            written << atom.symbol + QString::number(atom.count) + (atom.bracketed ? QStringLiteral("*") : QString());
        QCOMPARE(written.join(QLatin1Char(' ')), atoms);
    }

    void periodicTableGroups_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("group");
        // Noble gases are group 0, and Cu, Zn and Fe get 1, 2 and 8, the numbers the main groups
        // use. La and Ac are group 3, while the tested lanthanides Ce and Lu and actinides Th and
        // Pu have kNoGroup.
        QTest::newRow("H") << "H" << 1;
        QTest::newRow("He") << "He" << 0;
        QTest::newRow("Al") << "Al" << 3;
        QTest::newRow("Cl") << "Cl" << 7;
        QTest::newRow("Fe") << "Fe" << 8;
        QTest::newRow("Cu") << "Cu" << 1;
        QTest::newRow("Zn") << "Zn" << 2;
        QTest::newRow("La") << "La" << 3;
        QTest::newRow("Ce") << "Ce" << oxidation::kNoGroup;
        QTest::newRow("Lu") << "Lu" << oxidation::kNoGroup;
        QTest::newRow("Hf") << "Hf" << 4;
        QTest::newRow("Rn") << "Rn" << 0;
        QTest::newRow("Ac") << "Ac" << 3;
        QTest::newRow("Th") << "Th" << oxidation::kNoGroup;
        QTest::newRow("Pu") << "Pu" << oxidation::kNoGroup;
    }
    void periodicTableGroups()
    {
        QFETCH(QString, symbol);
        QFETCH(int, group);
        int cell = -1;
        // A linear search over every cell. If no symbol matches, cell stays -1 and the QVERIFY
        // fails before the group is read.
        for (int k = 0; k < oxidation::kElementCount; ++k) {
            if (oxidation::ElementSymbol(k) == symbol)
                cell = k;
        }
        QVERIFY(cell >= 0);
        QCOMPARE(oxidation::ElementGroupOf(cell), group);
        QVERIFY(oxidation::IsElementSymbol(symbol));
    }

    void elementsEndAtPlutonium()
    {
        // Cell 0 is H and cell 93 is Pu. Cell 94 gives an empty symbol, and Am is not accepted as
        // a symbol.
        QCOMPARE(oxidation::ElementSymbol(0), QStringLiteral("H"));
        QCOMPARE(oxidation::ElementSymbol(93), QStringLiteral("Pu"));
        QVERIFY(oxidation::ElementSymbol(94).isEmpty());
        QVERIFY(!oxidation::IsElementSymbol(u"Am"));
        QVERIFY(!oxidation::IsElementSymbol(u""));
        // Symbols are matched case-sensitively, so "h" is not H.
        QVERIFY(!oxidation::IsElementSymbol(u"h"));
        // A cell outside the table, such as -1, has no group.
        QCOMPARE(oxidation::ElementGroupOf(-1), oxidation::kNoGroup);
    }
};

QTEST_GUILESS_MAIN(OxidationTableTest)
#include "tst_oxidationtable.moc"
