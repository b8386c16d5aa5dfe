// The content rules of the oxidation table and the ladder table: a row that
// breaks a rule is reported at its own row and at the column the fault is
// in; rows of right chemistry that the windows can show pass without a word.
#include "oxidation/oxrows.h"
#include "support/fixture.h"
#include "tabel.h"
#include "tools/checklines.h"

#include <QtTest>

#include <algorithm>

namespace {

// Thirteen widths, one for each column of Row, in the order the comment below gives.
const QList<int> kWidths = {11, 9, 9, 9, 9, 32, 32, 9, 9, 24, 2, 2, 3};

// A row written as its thirteen columns joined by '|':
// formula|atom 1|atom 2|atom 3|atom 4|sum 1|sum 2|particle 1|particle 2|total|ladder 1|ladder 2|charge
QList<QByteArray> Row(const QString& columns)
{
    QList<QByteArray> row;
    for (const QString& column : columns.split(QLatin1Char('|')))
        row << column.toLatin1();
    return row;
}

// The ladders the FORMULOT rows below may name.
QList<QList<QByteArray>> Ladders()
{
    QList<QList<QByteArray>> rows;
    // Fourteen elements with their ladders from ox::Ladder. Zn is not among them, and the "ladder
    // HULPOG lacks" case relies on that.
    for (const char* element : {"H", "O", "N", "S", "Al", "Fe", "Na", "Cl", "Cr", "C", "P", "Ca", "Mn", "K"})
        rows << ox::Ladder(element);
    return rows;
}

QStringList Report(const QString& dir)
{
    return checklines::Check(dir);
}

// Called with withLadders false, it leaves HULPOG out so the check has no ladder table to look in.
// laddersNeedTheHintTable relies on this.
QStringList CheckLines(const QStringList& rows, bool withLadders = true)
{
    fixture::Directory dir;
    QList<QList<QByteArray>> table;
    for (const QString& row : rows)
        table << Row(row);
    fixture::Table(QStringLiteral("FORMULOT"), kWidths, table);
    if (withLadders)
        fixture::Table(QStringLiteral("HULPOG"), ox::kLadderWidths, Ladders());
    return Report(dir.path());
}

// Writes only the HULPOG table, so the ladder rules are checked without any FORMULOT rows.
QStringList CheckLadders(const QList<QList<QByteArray>>& rows)
{
    fixture::Directory dir;
    fixture::Table(QStringLiteral("HULPOG"), ox::kLadderWidths, rows);
    return Report(dir.path());
}

// A right row used as row 1. The particles Fe,2 and (SO4),3 give 2 x (+III) = +VI and 3 x (-II) =
// -VI, so the total ends in 0. The empty charge column matches that neutral total.
const QString kIronSulphate =
    QStringLiteral("Fe2(SO4)3|Fe,+III|S,+VI|O,-II||+III = +III|+VI + 4 x (-II) = -II|Fe,2|(SO4),3|+VI - VI = 0|Fe|S|");

bool Has(const QStringList& lines, const QString& start, const QString& words)
{
    // A line must carry both the place and the words. Other lines may be present.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return line.startsWith(start) && line.contains(words); });
}

}  // namespace

class RulesOxidationTest : public QObject {
    Q_OBJECT

private slots:
    void faultIsReportedAtItsRowAndColumn_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("words");

        // how the formula is written
        QTest::newRow("no such element") << "Xy2O|Xy,+I|O,-II||||||||Xy||" << 1 << "\"Xy\"";
        QTest::newRow("beyond plutonium") << "Am|Am,0|||||||||||" << 1 << "\"Am\"";
        QTest::newRow("small letter first") << "aO|O,0|||||||||||" << 1 << "kleine letter";
        // The 60 in C60 is two digits in a row and is reported in the formula column. In the next
        // case, 9 falls outside 2 to 8.
        QTest::newRow("two-digit index") << "C60|C,0||||0 = 0||C,60||0|C||" << 1 << "twee na elkaar";
        QTest::newRow("index 9") << "S9|S,0||||0 = 0||S,9||0|S||" << 1 << "2 tot 8";
        QTest::newRow("index 1 written") << "H1Cl|H,+I|Cl,-I||||||||H||" << 1 << "index 1";
        QTest::newRow("digit after a bracket opens") << "Ca(2OH)|Ca,+II|O,-II|H,+I|||||||Ca||" << 1 << "volgt niet";
        QTest::newRow("nested brackets") << "K3(Fe(CN)6)|K,+I|||||||||K||" << 1 << "niet in een andere";
        QTest::newRow("closing bracket alone") << "NaOH)2|Na,+I|||||||||Na||" << 1 << "zonder";
        QTest::newRow("bracket without index") << "Ca(OH)|Ca,+II|O,-II|H,+I|||||||Ca||" << 1 << "index van de groep";
        QTest::newRow("bracket left open") << "Ca(OH2|Ca,+II|||||||||Ca||" << 1 << "niet gesloten";
        QTest::newRow("blank and charge in the formula") << "SO4 2-|S,+VI|O,-II||||||||S||" << 1 << "teken";
        // the limits of the cells and the drills
        QTest::newRow("eleven characters") << "Al2(Cr2O7)3|Al,+III|Cr,+VI|O,-II|||||||Al||" << 1 << "10 lettervakjes";
        // Ten characters fit the cells, but with the charge "2-" added the formula no longer fits.
        QTest::newRow("ten characters and a charge")
            << "Fe2(SO4)3O|Fe,+III|S,+VI|O,-II|O,-II||||||Fe||2-" << 1 << "met de lading";
        // N, H, Mg, P and O are five symbols, one over four, and are reported at the formula.
        QTest::newRow("five atom symbols") << "NH4MgPO4|N,-III|H,+I|Mg,+II|P,+V||||||N||" << 1 << "hoogstens 4";
        // the atom columns
        QTest::newRow("atom without comma")
            << "NaCl|Na +I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 2 << "komma";
        QTest::newRow("atom out of order")
            << "NaCl|Cl,-I|Na,+I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 2 << "is Na, niet \"Cl\"";
        QTest::newRow("arabic oxidation number")
            << "NaCl|Na,+1|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 2 << "\"+1\"";
        QTest::newRow("small roman numeral")
            << "NaCl|Na,+I|Cl,-i|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 3 << "\"-i\"";
        QTest::newRow("an atom too many")
            << "NaCl|Na,+I|Cl,-I||O,-II|+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 5 << "maar 2";
        // N appears as -III and again as +V. The second number, in column 4, is the one reported.
        QTest::newRow("one element, two numbers")
            << "NH4NO3|N,-III|H,+I|N,+V|O,-II|-III + 4 x (+I) = +I|+V + 3 x (-II) = -I|NH4,1|NO3,1|+I - I = 0|N|H|"
            << 4 << "andere O.T.";
        QTest::newRow("simple substance not 0") << "O2|O,-II||||0 = 0||O,2||0|O||" << 2 << "O.T. 0";
        QTest::newRow("ion of one element") << "O2|O,0||||0 = 0||O,2||-II|O||2-" << 13 << "één atoomsymbool";
        // chemistry: the atoms give the charge
        QTest::newRow("sulphate with sulphur +IV")
            << "SO4|S,+IV|O,-II|||+IV = +IV|-II = -II|S,1|O,4|+IV - VIII = -II|S|O|2-" << 2 << "kloppen niet";
        // +III + 2 x (-I) gives +I, not the neutral charge, so it is reported at column 2.
        QTest::newRow("iron(III) chloride as FeCl2")
            << "FeCl2|Fe,+III|Cl,-I|||+III = +III|-I = -I|Fe,1|Cl,2|+III - II = 0|Fe|Cl|" << 2 << "kloppen niet";
        // chemistry: hydrogen beside one other element follows electronegativity
        QTest::newRow("hydrogen +I beside silicon")
            << "SiH4|Si,-IV|H,+I|||-IV = -IV|+I = +I|Si,1|H,4|-IV + IV = 0|H||" << 3 << "-I, niet +I";
        QTest::newRow("sodium hydride the wrong way round")
            << "NaH|Na,-I|H,+I|||-I = -I|+I = +I|Na,1|H,1|-I + I = 0|Na|H|" << 3 << "Na is minder elektronegatief";
        QTest::newRow("hydrogen -I beside sulphur")
            << "H2S|H,-I|S,+II|||-I = -I|+II = +II|H,2|S,1|-II + II = 0|H|S|" << 2 << "+I, niet -I";
        QTest::newRow("hydrogen -I in hydroxide")
            << "OH|O,0|H,-I|||0 = 0|-I = -I|O,1|H,1|0 - I = -I|O|H|1-" << 3 << "elektronegatiever";
        QTest::newRow("charge not written as a charge")
            << "SO4|S,+VI|O,-II|||+VI = +VI|-II = -II|S,1|O,4|+VI - VIII = -II|S|O|-2" << 13 << "geen lading";
        // the particles
        QTest::newRow("particle without comma")
            << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na 1|Cl,1|+I - I = 0|Na|Cl|" << 8 << "komma";
        QTest::newRow("particle index 0")
            << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,0|Cl,1|+I - I = 0|Na|Cl|" << 8 << "\"0\"";
        QTest::newRow("first particle missing") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I||Cl,1|+I - I = 0|Na|Cl|"
                                                << 8 << "ontbreekt";
        // With (SO4),2 the particles give Al2(SO4)2, not the formula, reported at the second
        // particle, column 9.
        QTest::newRow("particles give another formula")
            << "Al2(SO4)3|Al,+III|S,+VI|O,-II||+III = +III|+VI + 4 x (-II) = -II|Al,2|(SO4),2|+VI - IV = 0|Al|S|"
            << 9 << "niet de formule";
        // the particle sums
        QTest::newRow("particle sum missing") << "NaCl|Na,+I|Cl,-I||||-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 6
                                              << "ontbreekt";
        QTest::newRow("particle sum unreadable")
            << "NaCl|Na,+I|Cl,-I|||+I = +I|min een = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 7 << "niet te lezen";
        QTest::newRow("particle sum without result")
            << "NaCl|Na,+I|Cl,-I|||+I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|" << 6 << "eindigt op";
        QTest::newRow("particle charge beyond VII")
            << "Cr2O7|Cr,+VI|O,-II|||2 x (+VI) = +XII|-II = -II|Cr2,1|O,7|+XII - XIV = -II|Cr|O|2-" << 6
            << "als O.T. geschreven";
        // +VI + 4 x (-II) is -2, but the sum is written as -I.
        QTest::newRow("particle sum miscounted")
            << "Al2(SO4)3|Al,+III|S,+VI|O,-II||+III = +III|+VI + 4 x (-II) = -I|Al,2|(SO4),3|+VI - III = +III|Al|S|"
            << 7 << "komt uit op -2";
        // The sum uses 3 oxygens, while S and four O together carry -2, so the terms belong to
        // other atoms.
        QTest::newRow("particle sum of other atoms")
            << "Al2(SO4)3|Al,+III|S,+VI|O,-II||+III = +III|+VI + 3 x (-II) = 0|Al,2|(SO4),3|+VI = 0|Al|S|" << 7
            << "dragen samen -2";
        // the total sum
        QTest::newRow("total missing") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1||Na|Cl|" << 10 << "ontbreekt";
        // +I - II gives -1, but the total ends in 0.
        QTest::newRow("total miscounted") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - II = 0|Na|Cl|" << 10
                                          << "komt uit op -1";
        // The atoms give -II, but the charge column is empty, so the total is reported for not
        // ending in that charge.
        QTest::newRow("total not ending in the charge")
            << "SO4|S,+VI|O,-II|||+VI = +VI|-II = -II|S,1|O,4|+VI - VIII = -II|S|O|" << 10 << "niet \"-II\"";
        QTest::newRow("total of other terms")
            << "H2O|H,+I|O,-II|||+I = +I|-II = -II|H,2|O,1|+I - I = 0|H|O|" << 10 << "+II en -II";
        QTest::newRow("total unreadable") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I -- I = 0|Na|Cl|" << 10
                                          << "niet te lezen";
        // the ladders of the index hint
        QTest::newRow("no ladder") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|||" << 11
                                   << "minstens één";
        QTest::newRow("second ladder alone") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0||Cl|" << 11
                                             << "zonder eerste";
        QTest::newRow("ladder of an element not in the formula")
            << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|S|" << 12 << "niet in de formule";
        QTest::newRow("ladder HULPOG lacks")
            << "ZnO|Zn,+II|O,-II|||+II = +II|-II = -II|Zn,1|O,1|+II - II = 0|Zn|O|" << 11 << "geen ladder voor Zn";
        QTest::newRow("same ladder twice") << "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Na|" << 12
                                           << "dezelfde ladder";
    }

    // Same pattern as the formula test: the faulty row is row 2, and every line must name row 2.
    void faultIsReportedAtItsRowAndColumn()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        QFETCH(QString, words);
        // The faulty row comes second, after a good one, so the reported row
        // number is shown to be the row's own.
        const QStringList lines = CheckLines({kIronSulphate, row});
        // The trailing ": " keeps column 1 from matching a place with column 11, 12 or 13.
        const QString where = QStringLiteral("FORMULOT.CHE:2:%1: ").arg(column);
        QVERIFY2(Has(lines, where, words), qPrintable(where + words + QStringLiteral(" not in:\n") + lines.join('\n')));
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("FORMULOT.CHE:2:")), qPrintable(line));
    }

    void rightChemistryPassesSilently()
    {
        // Twenty right rows, so the faulty row added below becomes row 21. PH3 appears twice with
        // opposite numbers and both must pass, so a repeated formula is not reported here.
        const QStringList good = {
            kIronSulphate,
            "O2|O,0||||0 = 0||O,2||0|O||",
            "Fe|Fe,0||||0 = 0||Fe,1||0|Fe||",
            "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|",
            "H2SO4|H,+I|S,+VI|O,-II||+I = +I|+VI + 4 x (-II) = -II|H,2|SO4,1|+II - II = 0|H|S|",
            "Ca(OH)2|Ca,+II|O,-II|H,+I||+II = +II|-II + (+I) = -I|Ca,1|(OH),2|+II - II = 0|Ca|O|",
            "(NH4)2SO4|N,-III|H,+I|S,+VI|O,-II|-III + 4 x (+I) = +I|+VI + 4 x (-II) = -II|(NH4),2|SO4,1|+II - II = 0|N|S|",
            "SO4|S,+VI|O,-II|||+VI = +VI|-II = -II|S,1|O,4|+VI - VIII = -II|S|O|2-",
            "NO3|N,+V|O,-II|||+V = +V|-II = -II|N,1|O,3|+V - VI = -I|N|O|-",
            "NH4|N,-III|H,+I|||-III = -III|+I = +I|N,1|H,4|-III + IV = +I|N|H|+",
            "Cr2O7|Cr,+VI|O,-II|||+VI = +VI|-II = -II|Cr,2|O,7|+XII - XIV = -II|Cr|O|2-",
            "CCl4|C,+IV|Cl,-I|||+IV = +IV|-I = -I|C,1|Cl,4|+IV - IV = 0|C|Cl|",
            // The forms a teacher may also write: brackets, "+ (-II)", a
            // total without the intermediate terms.
            "Ca3(PO4)2|Ca,+II|P,+V|O,-II||+II = +II|+V + 4 x (-II) = -III|Ca,3|(PO4),2|+VI + (-VI) = 0|Ca|P|",
            "KMnO4|K,+I|Mn,+VII|O,-II||+I = +I|+VII + 4 x (-II) = -I|K,1|MnO4,1|0|K|Mn|",
            // Hydrogen beside a metal or silicon is -I, beside carbon or
            // nitrogen +I; beside phosphorus, as electronegative as itself,
            // either is taught.
            "NaH|Na,+I|H,-I|||+I = +I|-I = -I|Na,1|H,1|+I - I = 0|Na|H|",
            "SiH4|Si,+IV|H,-I|||+IV = +IV|-I = -I|Si,1|H,4|+IV - IV = 0|H||",
            "CH4|C,-IV|H,+I|||-IV = -IV|+I = +I|C,1|H,4|-IV + IV = 0|C|H|",
            "PH3|P,-III|H,+I|||-III = -III|+I = +I|P,1|H,3|-III + III = 0|P|H|",
            "PH3|P,+III|H,-I|||+III = +III|-I = -I|P,1|H,3|+III - III = 0|P|H|",
            "H3O|H,+I|O,-II|||+I = +I|-II = -II|H,3|O,1|+III - II = +I|H|O|1+",
        };
        QStringList lines = CheckLines(good);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));

        // The same table with one more, faulty row is read and reported, so
        // the silence above comes from rows that pass, not from rows unread.
        lines = CheckLines(QStringList(good) << "NaCl|Na,+II|Cl,-I|||+II = +II|-I = -I|Na,1|Cl,1|+II - I = +I|Na|Cl|");
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("FORMULOT.CHE:%1:").arg(good.size() + 1)), qPrintable(line));
    }

    void laddersNeedTheHintTable()
    {
        // Without HULPOG the ladders named in kIronSulphate cannot be looked up. This is reported
        // once, at row 0 column 11, not at the row naming them.
        const QStringList lines = CheckLines({kIronSulphate}, false);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("FORMULOT.CHE:0:11: ")), qPrintable(lines[0]));
        QVERIFY(lines[0].contains(QStringLiteral("HULPOG")));
    }

    void ladderFaultIsReportedAtItsRowAndRung_data()
    {
        // The rung is left empty for a ladder built with no rungs. The column is counted within
        // the ladder row ox::Ladder builds.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("rung");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("words");
        QTest::newRow("not an element") << "Xy" << "" << 1 << "\"Xy\"";
        // CO2 contains no S, so that example cannot stand on the S ladder.
        QTest::newRow("example without the element") << "S" << "+VI=H2SO4, CO2" << 3 << "geen S";
        QTest::newRow("example on the wrong rung") << "S" << "+IV=H2SO4 (zwavelzuur)" << 5 << "+VI, niet +IV";
        QTest::newRow("iron(III) oxide at +II") << "Fe" << "+II=FeO, Fe2O3" << 7 << "+III, niet +II";
        QTest::newRow("element not at 0") << "O" << "-II=O2" << 11 << "0, niet -II";
        // Fe(NO3)3 leaves both Fe and N open, so nitrogen's number cannot be worked out from this
        // example.
        QTest::newRow("two unknowns") << "N" << "+V=Fe(NO3)3" << 4 << "niet na te rekenen";
        QTest::newRow("unknown symbol") << "C" << "+IV=CQ2" << 5 << "geen formule";
        QTest::newRow("number beyond the ladder") << "Mn" << "+VII=MnO4" << 2 << "+VIII, niet +VII";
        // hydrogen beside silicon is -I, so silicon in silane is +IV
        QTest::newRow("silane at -IV") << "Si" << "-IV=SiH4" << 13 << "+IV, niet -IV";
        QTest::newRow("hydride on the wrong rung of hydrogen") << "H" << "+I=NaH" << 8 << "-I, niet +I";
    }
    void ladderFaultIsReportedAtItsRowAndRung()
    {
        QFETCH(QString, element);
        QFETCH(QString, rung);
        QFETCH(int, column);
        QFETCH(QString, words);
        const QStringList lines = CheckLadders(
            {ox::Ladder("Cl", {"+VII=HClO4 (perchloorzuur)"}), ox::Ladder(qPrintable(element), rung.isEmpty() ? QStringList() : QStringList{rung})});
        const QString where = QStringLiteral("HULPOG.CHE:2:%1: ").arg(column);
        QVERIFY2(Has(lines, where, words), qPrintable(where + words + QStringLiteral(" not in:\n") + lines.join('\n')));
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("HULPOG.CHE:2:")), qPrintable(line));
    }

    void ladderTwiceIsReported()
    {
        // The second Cl ladder, row 3, is the only one reported. The H ladder between them keeps
        // the duplicate from being adjacent.
        const QStringList lines = CheckLadders({ox::Ladder("Cl"), ox::Ladder("H"), ox::Ladder("Cl")});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("HULPOG.CHE:3:1: ")), qPrintable(lines[0]));
    }

    void laddersOfRightExamplesPassSilently()
    {
        // Examples on the right rungs, including hydrides, peroxides, OF2 and elements at 0, must
        // draw no line at all.
        const QStringList lines = CheckLadders({
            ox::Ladder("H", {"+I=H2O (water), HCl, CH4", "0=H2", "-I=NaH (natriumhydride), CaH2, SiH4"}),
            ox::Ladder("Si", {"+IV=SiO2, SiH4"}),
            ox::Ladder("O", {"+II=OF2", "0=O2, O3 (ozon)", "-I=H2O2, Na2O2", "-II=H2O, CaO"}),
            ox::Ladder("N", {"+V=HNO3, KNO3", "-I=NH2OH", "-III=NH3 (ammoniak), NH4Cl, Mg3N2"}),
            ox::Ladder("C", {"+II=HCOOH", "0=C (diamant, grafiet)", "-IV=CH4"}),
            ox::Ladder("P", {"+V=P4O10, Na3PO4", "+III=PCl3"}),
            // Residues known by heart settle a second unknown element.
            ox::Ladder("Fe", {"+III=Fe2(SO4)3, Fe(OH)3, FeCl3", "+II=FeSO4"}),
            ox::Ladder("Pb", {"+II=Pb(NO3)2"}),
            ox::Ladder("Mn", {"+VII=KMnO4 (kaliumpermanganaat)", "+II=MnSO4"}),
        });
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }
};

QTEST_GUILESS_MAIN(RulesOxidationTest)
#include "tst_rules_oxidation.moc"
