// The content rules of the reaction table: a row that breaks a rule is
// reported at its own row and at the column the fault is in; reactions of
// right chemistry that a pupil can finish pass without a word.
#include "core/cp1252.h"
#include "support/fixture.h"
#include "tabel.h"
#include "tools/checklines.h"

#include <QtTest>

#include <algorithm>

namespace {

// Thirteen widths in the order of the row format below: four substances of a 2-wide coefficient
// and two 34-wide parts, then one 420-wide column for kind and explanation.
const QList<int> kWidths = {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 420};

// A row written as its thirteen columns joined by '|':
// coefficient|part 1|part 2|coefficient|part 3|part 4|coefficient|part 5|part 6|coefficient|part 7|part 8|kind,text
QList<QByteArray> Row(const QString& columns)
{
    // Splitting on '|' keeps empty columns, so "||" is an empty part and trailing bars still give
    // columns; no count of thirteen is enforced here, and each column is encoded to cp1252
    // lossily.
    QList<QByteArray> row;
    for (const QString& column : columns.split(QLatin1Char('|')))
        row << cp1252::EncodeLossy(column);
    return row;
}

// Turns each row string into columns, has the fixture write them as table REACTIES with kWidths,
// and returns the lines the checker reports for dir.path(); dir stays alive until Check has
// returned.
QStringList CheckLines(const QStringList& rows)
{
    fixture::Directory dir;
    QList<QList<QByteArray>> table;
    for (const QString& row : rows)
        table << Row(row);
    fixture::Table(QStringLiteral("REACTIES"), kWidths, table);
    return checklines::Check(dir.path());
}

// Both tests must hold for the same line: with start "REACTIES.CHE:2:8: " and words "1 tot 8", a
// line about row 2 column 9 that mentions "1 tot 8" does not count.
bool Has(const QStringList& lines, const QString& start, const QString& words)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return line.startsWith(start) && line.contains(words); });
}

// A group part: name in brackets, empty index, then the worked sum over its atoms; +6 plus -2
// times 4 gives -2, the written -II.
const QString kSulphate = QStringLiteral("(SO4),,(+VI) + (-II)x4 = -II");
// -2 for oxygen plus +1 for hydrogen gives -1, the written -I.
const QString kHydroxide = QStringLiteral("(OH),,(-II) + (+I) = -I");

// One reaction of each kind, as a teacher writes them.
const QStringList kGood = {
    "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,Een metaal en een niet-metaal geven een zout.",
    "|H,2,0|||Cl,2,0||2|H,,+I|Cl,,-I||||2,Diwaterstof en een niet-metaal geven een zuur.",
    "3|H,2,0|||N,2,0||2|N,,-III|H,3,+I||||3,Zo ontstaat ammoniak.",
    "4|Al,,0||3|O,2,0||2|Al,2,+III|O,3,-II||||4,Aluminium oxideert.",
    "4|P,,0||5|O,2,0||2|P,2,+V|O,5,-II||||5,Fosfor verbrandt.",
    "|S,,+VI|O,3,-II||H,2,+I|O,,-II||H,2,+I|" + kSulphate + "||||6,Zo ontstaat zwavelzuur.",
    "|Ca,,+II|O,,-II||H,2,+I|O,,-II||Ca,,+II|(OH),2,(-II) + (+I) = -I||||7,Zo ontstaat gebluste kalk.",
    "3|H,2,+I|" + kSulphate + "|2|Al,,0|||Al,2,+III|(SO4),3,(+VI) + (-II)x4 = -II|3|H,2,0||8,Het zuur tast het metaal aan.",
    "2|H,3,+I|(PO4),,(+V) + (-II)x4 = -III|3|Ca,,+II|(OH),2,(-II) + (+I) = -I||Ca,3,+II|(PO4),2,(+V) + (-II)x4 = -III|6|H,2,+I|O,,-II|9,Zuur en base neutraliseren elkaar.",
    // Silicon is less electronegative than hydrogen; phosphorus is about as
    // electronegative, and either number is taught for its hydrogen.
    "2|H,2,0|||Si,,0|||Si,,+IV|H,4,-I||||3,Zo ontstaat silaan.",
    "3|H,2,0||2|P,,0||2|P,,-III|H,3,+I||||3,Zo ontstaat fosfine.",
    "3|H,2,0||2|P,,0||2|P,,+III|H,3,-I||||3,Zo ontstaat fosfine.",
};

// The first good row (sodium and chlorine, kind 1); it is put before each faulty row and is also
// the base some rows are cut from.
const QString kSalt = kGood[0];

}  // namespace

// Each data row names a faulty reaction, the column (1 to 13) its message must carry and a phrase
// of that message; the other slots check that good rows give no message at all.
class RulesReactionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each fault case changes one thing, so that, for example, in "index 9" the balance still
    // holds: S and O both carry 9 (columns 8 and 9), and the case asks only for a line at column
    // 8.
    void faultIsReportedAtItsRowAndColumn_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("words");

        // how a part is written
        QTest::newRow("part with one comma") << "2|Na,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,x" << 2 << "twee komma's";
        QTest::newRow("no element") << "2|Xy,,0|||Cl,2,0||2|Xy,,+I|Cl,,-I||||1,x" << 2 << "\"Xy\"";
        QTest::newRow("group without brackets")
            << "|H,2,+I|SO4,,(+VI) + (-II)x4 = -II||Zn,,0|||Zn,,+II|" + kSulphate + "||H,2,0||8,x" << 3
            << "tussen haakjes";
        // Columns here are 1 "2", 2 and 3 HCl, 5 zinc, 8 and 9 the zinc chloride, 12 "H,2,0", so
        // part 8 stands without part 7 in column 11.
        QTest::newRow("second part without first")
            << "2|H,,+I|Cl,,-I||Zn,,0|||Zn,,+II|Cl,2,-I|||H,2,0|8,x" << 12 << "zonder eerste";
        // the limits of the lists
        QTest::newRow("index 9") << "|S,,0||9|O,2,0||2|S,9,+II|O,9,-II||||5,x" << 8 << "1 tot 8";
        QTest::newRow("index 0") << "2|Na,,0|||Cl,2,0||2|Na,0,+I|Cl,,-I||||1,x" << 8 << "1 tot 8";
        QTest::newRow("coefficient 20") << "20|Na,,0||10|Cl,2,0||20|Na,,+I|Cl,,-I||||1,x" << 1 << "1 tot 19";
        QTest::newRow("coefficient that is no number") << "x9|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,x" << 1
                                                       << "\"x9\"";
        // Cut before the first "||||", kSalt keeps nine columns; "|2|||1,x" then puts a
        // coefficient 2 in column 10 with both its parts empty.
        QTest::newRow("coefficient of no substance") << kSalt.left(kSalt.indexOf("||||")) + "|2|||1,x" << 10
                                                     << "er niet is";
        // the notes
        QTest::newRow("note missing") << "2|Na,,|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,x" << 2 << "ontbreekt";
        QTest::newRow("note in arabic figures") << "2|Na,,0|||Cl,2,0||2|Na,,+1|Cl,,-I||||1,x" << 8
                                                << "niet te lezen";
        // +6 plus -2 times 4 is -2, while -III is written, so the message names both the sum and
        // the written value.
        QTest::newRow("worked sum miscounted")
            << "|H,2,+I|(SO4),,(+VI) + (-II)x4 = -III||Zn,,0|||Zn,,+II|" + kSulphate + "||H,2,0||8,x" << 3
            << "komt uit op -2, niet op -3";
        QTest::newRow("group with a plain number")
            << "|H,2,+I|(SO4),,-II||Zn,,0|||Zn,,+II|" + kSulphate + "||H,2,0||8,x" << 3 << "uitgewerkte som";
        // Here the arithmetic holds (+6 - 6 = 0); the fault is that x3 does not match the four
        // oxygens of SO4.
        QTest::newRow("sum of other atoms")
            << "|H,2,+I|" + kSulphate + "||Zn,,0|||Zn,,+II|(SO4),,(+VI) + (-II)x3 = 0||H,2,0||8,x" << 9
            << "telt de atomen";
        QTest::newRow("term without brackets")
            << "|H,2,+I|" + kSulphate + "||Zn,,0|||Zn,,+II|(SO4),,+VI + (-II)x4 = -II||H,2,0||8,x" << 9
            << "tussen haakjes";
        // the oxidation numbers of a substance
        QTest::newRow("product not neutral") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-II||||1,x" << 8 << "nul";
        QTest::newRow("simple substance not 0") << "2|Na,,+I|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,x" << 2 << "nul";
        QTest::newRow("acid not neutral")
            << "|H,,+I|" + kSulphate + "||Zn,,0|||Zn,,+II|" + kSulphate + "||H,2,0||8,x" << 2 << "nul";
        // NaCl2 is still neutral (+2 - 2 = 0) and balanced, with one Na and two Cl on each side,
        // so only sodium's number is wrong.
        QTest::newRow("sodium +II") << "|Na,,0|||Cl,2,0||2|Na,,+II|Cl,2,-I||||1,x" << 8 << "Na heeft in NaCl2";
        // The sum is right (-2 + 1 + 0 = -1), but it has three terms for the two atoms of OH.
        QTest::newRow("a term too many")
            << "|Ca,,+II|O,,-II||H,2,+I|O,,-II||Ca,,+II|(OH),2,(-II) + (+I) + (0) = -I||||7,x" << 9
            << "telt de atomen";
        QTest::newRow("oxygen -I in a group")
            << "|Ca,,+II|O,,-II||H,2,+I|O,,-II||Ca,,+II|(OH),2,(-I) + (0) = -I||||7,x" << 9
            << "O heeft in Ca(OH)2";
        QTest::newRow("hydrogen -I") << "|H,2,0|||S,,0||2|H,,-I|S,,+II||||2,x" << 8 << "H heeft in HS";
        // hydrogen beside one other element follows electronegativity
        QTest::newRow("hydrogen +I beside silicon") << "2|H,2,0|||Si,,0|||Si,,-IV|H,4,+I||||3,x" << 9
                                                    << "H heeft in SiH4 de O.T. -1, niet +1: Si is minder elektronegatief";
        QTest::newRow("hydrogen -I beside sulphur") << "|H,2,0|||S,,0|||H,2,-I|S,,+II||||2,x" << 8
                                                    << "S is elektronegatiever";
        QTest::newRow("hydrogen -I beside carbon") << "2|H,2,0|||C,,0|||C,,+IV|H,4,-I||||3,x" << 9
                                                   << "H heeft in CH4 de O.T. +1, niet -1";
        // simple substances as they are written
        QTest::newRow("chlorine as one atom") << "2|Na,,0||2|Cl,,0||2|Na,,+I|Cl,,-I||||1,x" << 5 << "index 2";
        QTest::newRow("sulphur with an index") << "8|Fe,,0|||S,8,0||8|Fe,,+II|S,,-II||||1,x" << 5 << "zonder index";
        // the balance
        QTest::newRow("one sodium too few") << "|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,x" << 1
                                            << "Na: 1 voor de pijl, 2 erna";
        // The group's atoms are multiplied by the group index: Al2(SO4)3 holds 3 S, against 1 in
        // H2SO4 without a coefficient.
        QTest::newRow("group counted once")
            << "|H,2,+I|" + kSulphate + "|2|Al,,0|||Al,2,+III|(SO4),3,(+VI) + (-II)x4 = -II|3|H,2,0||8,x" << 1
            << "S: 1 voor de pijl, 3 erna";
        // 4, 2 and 4 share the factor 2, so the equation is not in lowest terms even though it
        // balances.
        QTest::newRow("coefficients twice too big") << "4|Na,,0||2|Cl,2,0||4|Na,,+I|Cl,,-I||||1,x" << 1
                                                    << "deelbaar door 2";
        // the kind and the explanation
        QTest::newRow("kind 0") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||0,x" << 13 << "geen reactiesoort";
        QTest::newRow("kind 10") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||10,x" << 13 << "geen reactiesoort";
        QTest::newRow("kind in words") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||een,x" << 13 << "geen reactiesoort";
        QTest::newRow("kind without comma") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1" << 13 << "komma";
        QTest::newRow("no explanation") << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1,  " << 13 << "ontbreekt";
        // With 400 refused here and 399 passing in theLongestExplanationPasses, 399 characters is
        // the longest explanation accepted.
        QTest::newRow("explanation of 400")
            << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1," + QString(400, QLatin1Char('e')) << 13
            << "400 tekens";
        QTest::newRow("explanation of 417")
            << "2|Na,,0|||Cl,2,0||2|Na,,+I|Cl,,-I||||1," + QString(417, QLatin1Char('e')) << 13
            << "417 tekens";
        // end products
        QTest::newRow("no end products") << "2|Na,,0|||Cl,2,0||2||||||1,x" << 8 << "eindproducten ontbreken";
        // the scheme of the kind
        QTest::newRow("acid as a salt") << "|H,2,0|||Cl,2,0||2|H,,+I|Cl,,-I||||1,x" << 13 << "soort 1";
        QTest::newRow("salt of another metal") << "2|Na,,0|||Cl,2,0||2|K,,+I|Cl,,-I||||1,x" << 13 << "soort 1";
        QTest::newRow("salt written the other way") << "2|Na,,0|||Cl,2,0||2|Cl,,-I|Na,,+I||||1,x" << 13
                                                     << "soort 1";
        QTest::newRow("hydride as an acid") << "3|H,2,0|||N,2,0||2|N,,-III|H,3,+I||||2,x" << 13 << "soort 2";
        QTest::newRow("acid as a hydride") << "|H,2,0|||Cl,2,0||2|H,,+I|Cl,,-I||||3,x" << 13 << "soort 3";
        QTest::newRow("hydrogen and oxygen") << "2|H,2,0|||O,2,0||2|H,2,+I|O,,-II||||2,x" << 13 << "soort 2";
        QTest::newRow("non-metal as a metal") << "|C,,0|||O,2,0|||C,,+IV|O,2,-II||||4,x" << 13 << "soort 4";
        QTest::newRow("metal as a non-metal") << "2|Mg,,0|||O,2,0||2|Mg,,+II|O,,-II||||5,x" << 13 << "soort 5";
        QTest::newRow("oxide without oxygen") << "|Fe,,0|||S,,0|||Fe,,+II|S,,-II||||4,x" << 13 << "soort 4";
        QTest::newRow("acid of another rest")
            << "|S,,+VI|O,3,-II||H,2,+I|O,,-II||H,2,+I|(CO3),,(+IV) + (-II)x3 = -II||||6,x" << 13 << "soort 6";
        QTest::newRow("metal oxide as acid")
            << "|Ca,,+II|O,,-II||H,2,+I|O,,-II||Ca,,+II|(OH),2,(-II) + (+I) = -I||||6,x" << 13 << "soort 6";
        QTest::newRow("hydroxide of another metal")
            << "|Ca,,+II|O,,-II||H,2,+I|O,,-II||Mg,,+II|(OH),2,(-II) + (+I) = -I||||7,x" << 13 << "soort 7";
        QTest::newRow("metal in acid without hydrogen")
            << "|H,2,+I|" + kSulphate + "||Zn,,0|||Zn,,+II|" + kSulphate + "||||8,x" << 13 << "soort 8";
        QTest::newRow("metal in acid with water")
            << "|H,2,+I|" + kSulphate + "||Zn,,0|||Zn,,+II|" + kSulphate + "||H,2,+I|O,,-II|8,x" << 13
            << "soort 8";
        QTest::newRow("neutralisation without water")
            << "|H,,+I|Cl,,-I||Na,,+I|" + kHydroxide + "||Na,,+I|Cl,,-I||||9,x" << 13 << "soort 9";
        QTest::newRow("neutralisation with a metal")
            << "2|H,,+I|Cl,,-I||Zn,,0|||Zn,,+II|Cl,2,-I||H,2,0||9,x" << 13 << "soort 9";
        QTest::newRow("two end products where one belongs")
            << "|S,,+VI|O,3,-II||H,2,+I|O,,-II||H,2,+I|" + kSulphate + "||H,2,0||6,x" << 13 << "soort 6";
    }

    // The ": " after the column keeps column 1 from matching the lines of columns 10 to 13.
    void faultIsReportedAtItsRowAndColumn()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        QFETCH(QString, words);
        // The faulty row comes second, after a good one, so the reported row
        // number is shown to be the row's own.
        const QStringList lines = CheckLines({kSalt, row});
        const QString where = QStringLiteral("REACTIES.CHE:2:%1: ").arg(column);
        // The failure message lists every reported line, so a wrong column or wording can be seen.
        QVERIFY2(Has(lines, where, words), qPrintable(where + words + QStringLiteral(" not in:\n") + lines.join('\n')));
        // Every line must be about row 2: the good first row may raise nothing, and the fault may
        // not be reported for another row.
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("REACTIES.CHE:2:")), qPrintable(line));
    }

    // All twelve good rows go into one table, so rows 1 to 12 must each pass, including both
    // numbers for phosphine.
    void rightChemistryPassesSilently()
    {
        const QStringList lines = CheckLines(kGood);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }

    void theLongestExplanationPasses()
    {
        QString row = kSalt;
        // Everything up to and including the last '|' is kept, so only column 13 is replaced: kind
        // 1 and 399 characters, one under the 400 that is refused.
        row = row.left(row.lastIndexOf(QLatin1Char('|')) + 1) + QStringLiteral("1,") + QString(399, QLatin1Char('e'));
        const QStringList lines = CheckLines({row});
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }

    void rowsTheProgramDoesNotShowAreNotChecked()
    {
        // A row without a first symbol is not counted; only its place after
        // the last reaction matters, which the common rules judge.
        const QStringList lines = CheckLines({kSalt, "|,,0|||x||||||||99"});
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }

    // kGood[7] is the aluminium in sulphuric acid row, with a group part and an empty coefficient
    // in its third substance.
    void theToolDumpsWhatTheLoaderRead()
    {
        fixture::Directory dir;
        fixture::Table(QStringLiteral("REACTIES"), kWidths, {Row(kGood[7])});
        QString text, errors;
        QTextStream out(&text), err(&errors);
        QCOMPARE(tabel::Dump(QStringLiteral("reacties"), out, err), 0);
        out.flush();
        // The dump is expected to hold two non-empty lines: "1", then one tab-separated line for
        // the single row.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("1"));
        const QStringList fields = lines[1].split(QLatin1Char('\t'));
        // row, then per substance a coefficient and two parts of three fields
        QCOMPARE(fields.size(), 1 + 4 * 7 + 2);
        QCOMPARE(fields[1], QStringLiteral("3"));
        QCOMPARE(fields.mid(2, 3), (QStringList{"H", "2", "+I"}));
        // Substance 1 takes fields 1 to 7, so field 7 is the note of its second part, the worked
        // sum of (SO4).
        QCOMPARE(fields[7], QStringLiteral("(+VI) + (-II)x4 = -II"));
        // Substance 4 starts at 1 + 3 x 7 = 22 with its coefficient, so fields 23 to 25 are the H2
        // part.
        QCOMPARE(fields.mid(23, 3), (QStringList{"H", "2", "0"}));
        QCOMPARE(fields[29], QStringLiteral("8"));
        QCOMPARE(fields[30], QStringLiteral("Het zuur tast het metaal aan."));
    }
};

QTEST_GUILESS_MAIN(RulesReactionsTest)
#include "tst_rules_reactions.moc"
