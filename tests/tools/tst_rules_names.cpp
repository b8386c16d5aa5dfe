// One substance, one name: a compound that two tables name in two ways is
// reported where its name differs from the formula table's, or from the
// name the other tables agree on; trivial names, false statements and wrong
// choices are left alone.
#include "core/cp1252.h"
#include "oxidation/oxrows.h"
#include "support/fixture.h"
#include "tabel.h"
#include "tools/checklines.h"

#include <QtTest>

namespace {

// A table of the fixture: its name, and its rows written as their columns
// joined by '|'.
struct Source {
    // Chooses the widths through Widths and names the file the reports cite, such as REACTIES.CHE.
    QString name;
    // Each row is split on '|' into its columns by CheckLines.
    QStringList rows;
};

// Any name other than the five tested falls through to the last return, so it gets the widths
// written there for klasmak.
QList<int> Widths(const QString& name)
{
    if (name == QLatin1String("FORMULES"))
        return {1, 6, 12, 6, 14, 5, 1, 7, 1, 7, 1, 250};
    if (name == QLatin1String("REACTIES"))
        return {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 404};
    // Ladder rows are built by ox::Ladder, so they take its widths from the same place.
    if (name == QLatin1String("HULPOG"))
        return ox::kLadderWidths;
    if (name == QLatin1String("klasinf"))
        return {3, 20, 1, 1, 1, 3, 1, 700, 1};
    if (name == QLatin1String("klasjn"))
        return {200, 1, 300, 300};
    return {200, 60, 60, 60, 60, 1, 300, 300};  // klasmak
}

// The problems of a directory holding these tables, each as its place
// FILE:row:column and its message.
QStringList CheckLines(const QList<Source>& sources)
{
    // All the tables go into one directory and are checked together, which is what lets a name in
    // one table be compared with a name in another.
    fixture::Directory dir;
    for (const Source& source : sources) {
        QList<QList<QByteArray>> rows;
        for (const QString& row : source.rows) {
            QList<QByteArray> columns;
            // The default split keeps empty parts, so empty columns hold their places.
            for (const QString& column : row.split(QLatin1Char('|')))
                columns << cp1252::EncodeLossy(column);
            rows << columns;
        }
        fixture::Table(source.name, Widths(source.name), rows);
    }
    return checklines::Check(dir.path());
}

// A ladder of HULPOG as its columns joined by '|'.
QString LadderRow(const char* element, const QStringList& rungs)
{
    // ox::Ladder gives bytes, which are read back as Latin-1 and later re-encoded by CheckLines
    // with cp1252::EncodeLossy. For the ASCII rungs used here both encodings give the same bytes.
    QStringList columns;
    for (const QByteArray& column : ox::Ladder(element, rungs))
        columns << QString::fromLatin1(column);
    return columns.join(QLatin1Char('|'));
}

// The formula table's rows that set the reference names, for example "koolstofmonoxide" for CO.
const QString kCarbonMonoxide = QStringLiteral("S||koolstof||monoxide|C||O||nMxOy||Kolendamp.");
const QString kHydrogenSulphide = QStringLiteral("S|di|waterstof||sulfide|H|2|S||HxRy|B|Rotte eieren.");
const QString kSodiumSulphate = QStringLiteral("S|di|natrium||sulfaat|Na|2|SO4||MxRy|T|Vulstof.");
const QString kLaughingGas = QStringLiteral("S|di|stikstof||monoxide|N|2|O||nMxOy||Lachgas.");
// The product name goes into the thirteenth column through %1. This is why reaction names are
// reported at column 13.
const QString kCarbonBurns = QStringLiteral("2|C,,0|||O,2,0||2|C,,+II|O,,-II||||5,Er ontstaat %1.");
const QString kPhosphorusBurns = QStringLiteral("4|P,,0||5|O,2,0||2|P,2,+V|O,5,-II||||5,Er ontstaat %1.");

// The text lands in the eighth column, hence the place klasinf.CHE:1:8 in the cases below.
QString ClassInfo(const QString& text)
{
    return QStringLiteral("nMO|niet-metaaloxide||||||%1|J").arg(text);
}

}  // namespace

// QTest::addColumn needs QList<Source> registered as a metatype for the tables column.
Q_DECLARE_METATYPE(QList<Source>)

class RulesNamesTest : public QObject {
    Q_OBJECT

private slots:
    void twoNamesForOneSubstance_data()
    {
        QTest::addColumn<QList<Source>>("tables");
        // Words is ignored when where is empty, because no line at all is then allowed.
        QTest::addColumn<QString>("where");  // the one place reported, empty for none
        QTest::addColumn<QString>("words");

        // CO is "koolstofmonoxide" in the formula table, so the reaction's "koolstofoxide" is the
        // one reported, at its own place, citing the row it differs from.
        QTest::newRow("monoxide without mono in a reaction")
            << QList<Source>{{"FORMULES", {kCarbonMonoxide}}, {"REACTIES", {kCarbonBurns.arg(QStringLiteral("koolstofoxide"))}}}
            << "REACTIES.CHE:1:13"
            << "CO heet hier \"koolstofoxide\", maar \"koolstofmonoxide\" in FORMULES.CHE rij 1";
        QTest::newRow("acid without its prefix on a ladder")
            << QList<Source>{{"FORMULES", {kHydrogenSulphide}},
                             {"HULPOG", {LadderRow("S", {"-II=H2S (waterstofsulfide), Na2S"})}}}
            << "HULPOG.CHE:1:11" << "\"diwaterstofsulfide\"";
        QTest::newRow("salt without its prefix in an explanation")
            << QList<Source>{{"FORMULES", {kSodiumSulphate}}, {"klasinf", {ClassInfo("Zo heet Na2SO4 natriumsulfaat.")}}}
            << "klasinf.CHE:1:8" << "Na2SO4 heet hier \"natriumsulfaat\"";
        QTest::newRow("named beside its formula")
            << QList<Source>{{"FORMULES", {kSodiumSulphate}}, {"klasinf", {ClassInfo("Na2SO4 = natriumsulfaat.")}}}
            << "klasinf.CHE:1:8" << "\"dinatriumsulfaat\"";
        // With no formula table, the reaction's spelling is measured against the name klasjn gives
        // for P2O5, and the report stays on the reaction.
        QTest::newRow("two spellings without the formula table")
            << QList<Source>{{"klasjn", {"P2O5 heet difosforpentoxide.|J|Juist!|Fout."}},
                             {"REACTIES", {kPhosphorusBurns.arg(QStringLiteral("difosforpentaoxide"))}}}
            << "REACTIES.CHE:1:13" << "maar \"difosforpentoxide\" in klasjn.CHE rij 1";
        // Both rows give the formula NO. The second row's name, column 3, is reported against the
        // first row's.
        QTest::newRow("the formula table naming one formula twice")
            << QList<Source>{{"FORMULES", {"S||stikstof||monoxide|N||O||nMxOy||x", "S||stikstof||oxide|N||O||nMxOy||x"}}}
            << "FORMULES.CHE:2:3" << "\"stikstofmonoxide\" in FORMULES.CHE rij 1";

        // The capital in "Dinatriumsulfaat" and the words after a comma in the reaction draw
        // nothing, and neither does a ladder naming CO as the formula table does.
        QTest::newRow("one name everywhere")
            << QList<Source>{{"FORMULES", {kCarbonMonoxide, kSodiumSulphate}},
                             {"REACTIES", {kCarbonBurns.arg(QStringLiteral("koolstofmonoxide, een giftig gas"))}},
                             {"HULPOG", {LadderRow("C", {"+II=CO (koolstofmonoxide), HCOOH"})}},
                             {"klasinf", {ClassInfo("CO = koolstofmonoxide; Na2SO4 heet Dinatriumsulfaat.")}}}
            << "" << "";
        // "lachgas" and "zwavelzuur" differ from the formula table's names without being reported.
        QTest::newRow("trivial names are not read")
            << QList<Source>{{"FORMULES", {kLaughingGas}},
                             {"HULPOG", {LadderRow("N", {"+I=N2O (lachgas)"}),
                                         LadderRow("S", {"+VI=H2SO4 (zwavelzuur), SO3"})}}}
            << "" << "";
        // The klasjn statement marked N and the wrong klasmak options name substances falsely on
        // purpose, and none of them is reported.
        QTest::newRow("a false statement and a wrong choice are wrong on purpose")
            << QList<Source>{{"FORMULES", {kCarbonMonoxide, kSodiumSulphate}},
                             {"klasjn", {"CO heet koolstofoxide.|N|Fout.  CO heet koolstofmonoxide.|Juist!  CO heet "
                                         "koolstofmonoxide."}},
                             {"klasmak", {"Wat is de naam van Na2SO4?|natriumdisulfaat|dinatriumsulfaat|"
                                          "dinatriumsulfiet|trinatriumsulfaat|2|Fout.  Het is dinatriumsulfaat.|Juist!"}}}
            << "" << "";
    }

    void twoNamesForOneSubstance()
    {
        QFETCH(QList<Source>, tables);
        QFETCH(QString, where);
        QFETCH(QString, words);
        const QStringList lines = CheckLines(tables);
        if (where.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
            return;
        }
        // When a place is expected it must be the only line, so nothing else in the tables may be
        // reported.
        QCOMPARE(lines.size(), 1);
        // The ": " stops "REACTIES.CHE:1:13" from matching a longer column such as 130.
        QVERIFY2(lines[0].startsWith(where + QStringLiteral(": ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(words), qPrintable(lines[0] + QStringLiteral("\nlacks: ") + words));
    }

    void everyOtherNameIsReportedOnceInTableOrder()
    {
        // klasinf names CO wrongly twice in one cell and REACTIES once. The second reaction row
        // agrees with the formula table and must stay silent.
        const QStringList lines = CheckLines({
            {"FORMULES", {kCarbonMonoxide}},
            {"klasinf", {ClassInfo("CO = koolstofoxide, en nog eens: koolstofoxide.")}},
            {"REACTIES", {kCarbonBurns.arg(QStringLiteral("koolstofoxide")), kCarbonBurns.arg(QStringLiteral("koolstofmonoxide"))}},
        });
        QStringList places;
        for (const QString& line : lines)
            places << line.section(QStringLiteral(": "), 0, 0);
        // Exactly one place per differing table is expected, klasinf before REACTIES: the two
        // repeats in one cell give a single line.
        QCOMPARE(places, (QStringList{"klasinf.CHE:1:8", "REACTIES.CHE:1:13"}));
    }
};

QTEST_GUILESS_MAIN(RulesNamesTest)
#include "tst_rules_names.moc"
