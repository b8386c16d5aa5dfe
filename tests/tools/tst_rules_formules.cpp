// The content rules of the formula table: a row that breaks a rule is
// reported at its own row and at the column the fault is in; rows of good
// chemistry that a pupil can click and type pass without a word.
#include "core/cp1252.h"
#include "support/fixture.h"
#include "tabel.h"
#include "tools/checklines.h"

#include <QtTest>

#include <algorithm>

namespace {

// Twelve widths, one for each column in the order the comment on Row lists them. fixture::Table
// receives them together with the rows, and Row itself never pads or cuts a column to its width.
const QList<int> kWidths = {1, 6, 12, 6, 14, 5, 1, 7, 1, 7, 1, 250};

// A row written as its twelve columns joined by '|', the way a teacher
// reads it: kind|prefix|name|prefix|name|group|index|group|index|class|B/T|text
QList<QByteArray> Row(const QString& columns)
{
    QList<QByteArray> row;
    // QString::split keeps empty parts by default. Two bars in a row therefore give an empty
    // column, so a row written with eleven bars always yields the twelve columns the widths
    // expect.
    for (const QString& column : columns.split(QLatin1Char('|')))
        row << cp1252::EncodeLossy(column);
    return row;
}

// Writes the rows as the FORMULES table into a fresh fixture directory and returns what
// checklines::Check reports for it. The tests expect each line to begin with a place
// FILE:row:column followed by ": ", with rows counted from 1 in the order given.
QStringList CheckLines(const QStringList& rows)
{
    // fixture::Table is given only a table name, widths and rows, never dir. The directory is a
    // local that stays alive until the return, so the check below reads it while it still exists.
    fixture::Directory dir;
    QList<QList<QByteArray>> table;
    for (const QString& row : rows)
        table << Row(row);
    fixture::Table(QStringLiteral("FORMULES"), kWidths, table);
    return checklines::Check(dir.path());
}

// A binary salt with no fault. The fault cases put it first so the row under test lands at row 2,
// and the good-chemistry test uses it as row 1.
const QString kKitchenSalt = QStringLiteral("S||natrium||chloride|Na||Cl||MxRy|B|Keukenzout.");

}  // namespace

// Every slot builds its own directory through CheckLines, so no table is shared between cases or
// between the two checks of one slot.
class RulesFormulesTest : public QObject {
    Q_OBJECT

private slots:
    // Column is the 1-based place in the twelve-column row where the fault must be reported. Words
    // is a fragment the message at that place must contain. For example, "no kind" writes X in the
    // first column, so it expects column 1 and the words "soort stof".
    void faultIsReportedAtItsRowAndColumn_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("words");

        // kind of substance
        QTest::newRow("no kind") << "X||natrium||chloride|Na||Cl||MxRy|B|x" << 1 << "soort stof";
        // Iron with kind S, no second element and class Mx is reported at the kind column 1, not
        // at the class column.
        QTest::newRow("metal marked compound") << "S||ijzer|||Fe||||Mx||x" << 1 << "enkelvoudige stof";
        // names the typing drill can take: a capital can be typed, but the
        // element is not spelled that way
        QTest::newRow("capital in a name") << "S||Natrium||chloride|Na||Cl||MxRy|B|x" << 3 << "heet natrium";
        // The names sit in columns 3 and 5 and their prefixes in 2 and 4. A hard blank inside the
        // second name "chloride" is therefore expected at 5, and the soft hyphen inside "natrium"
        // below at 3.
        QTest::newRow("hard blank in a name") << QString::fromUtf8("S||natrium||chlo\u00a0ride|Na||Cl||MxRy|B|x")
                                              << 5 << "U+00A0";
        QTest::newRow("soft hyphen in a name") << QString::fromUtf8("S||na\u00adtrium||chloride|Na||Cl||MxRy|B|x")
                                               << 3 << "U+00AD";
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("S||natrium||chlori\u2019de|Na||Cl||MxRy|B|x")
                                                << 5 << "intikken";
        QTest::newRow("euro sign") << QString::fromUtf8("S|di|\u20ac||sulfaat|H|2|SO4||HxRy|T|x") << 3
                                   << "intikken";
        QTest::newRow("control character") << QString::fromUtf8("S||natrium||chlor\u0001de|Na||Cl||MxRy|B|x")
                                           << 5 << "U+0001";
        // prefixes the lists offer
        QTest::newRow("mono not in the list") << "S|mono|natrium||chloride|Na||Cl||MxRy|B|x" << 2 << "lijst";
        QTest::newRow("mon before oxide") << "S||koolstof|mon|oxide|C||O||nMxOy||x" << 4 << "lijst";
        // The row of "penta before oxide" below is the same, so the report at column 4 must
        // satisfy both cases: one line naming the offered "tetr, pent" and one naming "pent".
        QTest::newRow("penta not offered before oxide") << "S|di|stikstof|penta|oxide|N|2|O|5|nMxOy||x" << 4
                                                        << "tetr, pent";
        QTest::newRow("shortened before chloride") << "S||tin|tetr|chloride|Sn||Cl|4|MxRy|B|x" << 4 << "lijst";
        QTest::newRow("first prefix shortened") << "S|pent|fosfor||x|P|5|Cl||HxRy|B|x" << 2 << "lijst";
        // keys of the keyboard
        QTest::newRow("small letter first") << "S||natrium||chloride|na||Cl||MxRy|B|x" << 6 << "kleine letter";
        QTest::newRow("small letter after a digit") << "S|di|waterstof||sulfaat|H|2|SO4a||HxRy|T|x" << 8
                                                    << "\"4a\"";
        QTest::newRow("two-digit index") << "S||koolstof|di|chloride|C||Cl|12|MxRy|B|x" << 9 << "geen index";
        QTest::newRow("blank in a group") << "S||natrium||chloride|Na||C l||MxRy|B|x" << 8 << "teken \" \"";
        // The keys count (NH4)=5, 3=1, (PO4)=5 and 2=1, twelve in all and one over eleven. The
        // report lands on the last index, column 9.
        QTest::newRow("twelve keys") << "S|tri|ammonium|di|fosfaat|(NH4)|3|(PO4)|2|MxRy|T|x" << 9
                                     << "hoogstens 11";
        // prefixes and indices
        QTest::newRow("mono written") << "S|mono|natrium||chloride|Na||Cl||MxRy|B|x" << 2 << "geen voorvoegsel";
        QTest::newRow("prefix missing") << "S||calcium||chloride|Ca||Cl|2|MxRy|B|x" << 4 << "\"di\"";
        QTest::newRow("penta before oxide") << "S|di|stikstof|penta|oxide|N|2|O|5|nMxOy||x" << 4 << "\"pent\"";
        QTest::newRow("tetr before chloride") << "S||tin|tetr|chloride|Sn||Cl|4|MxRy|B|x" << 4 << "\"tetra\"";
        QTest::newRow("index 9") << "S||calcium|di|chloride|Ca||Cl|9|MxRy|B|x" << 9 << "geen index";
        // the letter cells and the keyboard
        QTest::newRow("eleven cells") << "S|di|ammonium||dichromaat|(NH4)|2|Cr2O7||MxRy|T|x" << 8 << "lettervakjes";
        // H plus C, N, O, S, B, F and P makes eight capital letters, reported at the group holding
        // seven of them, column 8.
        QTest::newRow("eight capitals") << "S||waterstof||x|H||CNOSBFP||HxRy|T|x" << 8 << "hoofdletters";
        QTest::newRow("no such element") << "S||natrium||chloride|Na||Cx||MxRy|B|x" << 8 << "\"Cx\"";
        QTest::newRow("beyond plutonium") << "E||americium|||Am||||Mx||x" << 6 << "\"Am\"";
        QTest::newRow("digit 0 in a group") << "S|di|waterstof||sulfaat|H|2|SO0||HxRy|T|x" << 8 << "cijfer 0";
        QTest::newRow("open bracket") << "S||natrium||hydroxide|Na||(OH||Mx(OH)y||x" << 8 << "haakjes";
        QTest::newRow("brackets without index") << "S||natrium||hydroxide|Na||(OH)||Mx(OH)y||x" << 8 << "index van 2";
        QTest::newRow("brackets missing") << "S||calcium|di|hydroxide|Ca||OH|2|Mx(OH)y||x" << 8 << "(OH)";
        // class pattern against the formula
        QTest::newRow("salt called oxide") << "S||natrium||chloride|Na||Cl||MxOy|B|x" << 10 << "is een MxRy";
        QTest::newRow("unknown class") << "S||natrium||chloride|Na||Cl||zout|B|x" << 10 << "klassepatroon";
        QTest::newRow("acid called salt") << "S||waterstof||chloride|H||Cl||MxRy|B|x" << 10 << "is een HxRy";
        QTest::newRow("non-metal oxide called metal oxide") << "S||koolstof|di|oxide|C||O|2|MxOy||x" << 10
                                                            << "is een nMxOy";
        QTest::newRow("hydroxide without metal") << "S||waterstof||hydroxide|H||OH||Mx(OH)y||x" << 6
                                                 << "metaal of ammonium";
        QTest::newRow("acid rest after a non-metal") << "S||koolstof|tetra|chloride|C||Cl|4|MxRy|B|x" << 6
                                                     << "zuurrest";
        // binary or ternary
        QTest::newRow("oxo acid called binary") << "S|di|waterstof||sulfaat|H|2|SO4||HxRy|B|x" << 11 << "\"T\"";
        QTest::newRow("ammonium counted as N and H") << "S||ammonium||chloride|NH4||Cl||MxRy|T|x" << 11 << "\"B\"";
        QTest::newRow("binary oxide") << "S||calcium||oxide|Ca||O||MxOy|B|x" << 11 << "zuur of een zout";
        // names against the formula
        QTest::newRow("wrong metal name") << "S||kalium||chloride|Na||Cl||MxRy|B|x" << 3 << "natrium";
        QTest::newRow("ammonium named stikstof") << "S||stikstof||chloride|NH4||Cl||MxRy|B|x" << 3 << "ammonium";
        QTest::newRow("sulfiet for SO4") << "S|di|natrium||sulfiet|Na|2|SO4||MxRy|T|x" << 5 << "sulfaat";
        QTest::newRow("second name on an element") << "E|di|waterstof||oxide|H|2|||nMx||x" << 5 << "tweede groep";
        // charges
        QTest::newRow("NaCl2") << "S||natrium|di|chloride|Na||Cl|2|MxRy|B|x" << 9 << "evenwicht";
        QTest::newRow("AlO3") << "S||aluminium|tri|oxide|Al||O|3|MxOy||x" << 7 << "evenwicht";
        QTest::newRow("SO, sulphur is +4 or +6") << "S||zwavel||oxide|S||O||nMxOy||x" << 9 << "+4 of +6";
        QTest::newRow("monoxide of two oxygens") << "S||koolstof|di|monoxide|C||O|2|nMxOy||x" << 5 << "dioxide";
        QTest::newRow("Na3PO4 as Na2PO4") << "S|di|natrium||fosfaat|Na|2|PO4||MxRy|T|x" << 7 << "evenwicht";
    }

    void faultIsReportedAtItsRowAndColumn()
    {
        QFETCH(QString, row);
        QFETCH(int, column);
        QFETCH(QString, words);
        // The faulty row comes second, after a good one, so the reported row
        // number is shown to be the row's own.
        const QStringList lines = CheckLines({kKitchenSalt, row});
        // The trailing ": " keeps a place from matching a longer column. "FORMULES.CHE:2:1: " does
        // not prefix "FORMULES.CHE:2:10: ".
        const QString where = QStringLiteral("FORMULES.CHE:2:%1: ").arg(column);
        // One single line must carry both the place and the words. Other lines at row 2 are
        // allowed.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(where) && line.contains(words);
        });
        QVERIFY2(found, qPrintable(where + words + QStringLiteral(" not in:\n") + lines.join('\n')));
        // Every line must name row 2. This shows kKitchenSalt draws nothing and that no fault is
        // reported against another row.
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("FORMULES.CHE:2:")), qPrintable(line));
    }

    // The typing drill takes any character a key gives: a capital, a blank,
    // a bracket, a digit, a sign, an accented letter. Those names are not
    // reported as untypeable (the formula here is one no key builds, so no
    // rule on the names themselves speaks).
    void namesAKeyboardGivesAreTypeable()
    {
        // The second group "Xx" is no element, so each of these rows is sure to draw a line. The
        // names hold capitals, blanks, brackets, digits, signs and accented letters that the name
        // rules could otherwise object to.
        const QStringList rows = {
            QString::fromUtf8("S||Koper (II)||chloride 2+|Cu||Xx||MxRy|B|x"),
            QString::fromUtf8("S||ijzer[3]||ë-ç_à~ÿ É!|Fe||Xx||MxRy|B|x"),
        };
        // kKitchenSalt goes first, so these rows are rows 2 and 3.
        const QStringList lines = CheckLines(QStringList{kKitchenSalt} + rows);
        // Without this, a check that read nothing would pass the loop below.
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines) {
            QVERIFY2(line.contains(QStringLiteral("\"Xx\"")), qPrintable(line));
            // Columns 2 to 5 are the prefixes and names. The pattern ":2: " cannot hit the row
            // number of a place like "FORMULES.CHE:2:8: ", because the row number is followed by a
            // digit, not a blank.
            for (int c = 2; c <= 5; ++c)
                QVERIFY2(!line.contains(QStringLiteral(":%1: ").arg(c)), qPrintable(line));
        }
    }

    void goodChemistryPassesSilently()
    {
        // Twenty-four rows: oxides, hydroxides, ammonium salts, acids and elements, each written
        // as the rules above demand.
        const QStringList good = {
            kKitchenSalt,
            "S|di|stikstof|pent|oxide|N|2|O|5|nMxOy||Met water salpeterzuur.",
            "S|tetra|fosfor|hex|oxide|P|4|O|6|nMxOy||Twee keer P2O3.",
            "S|di|mangaan|hept|oxide|Mn|2|O|7|MxOy||Mangaan +VII.",
            "S|di|ijzer|tri|oxide|Fe|2|O|3|MxOy||Roest.",
            "S|di|waterstof||oxide|H|2|O||nMxOy||Water.",
            "S||koolstof||monoxide|C||O||nMxOy||Kolendamp.",
            "S|di|stikstof||monoxide|N|2|O||nMxOy||Lachgas.",
            "S||calcium|di|hydroxide|Ca||(OH)|2|Mx(OH)y||Gebluste kalk.",
            "S||natrium||hydroxide|Na||OH||Mx(OH)y||Bijtende soda.",
            "S||ammonium||hydroxide|NH4||OH||Mx(OH)y||Ammonia.",
            "S||ammonium||chloride|NH4||Cl||MxRy|B|Salmiak.",
            "S|di|ammonium||sulfaat|(NH4)|2|SO4||MxRy|T|Meststof.",
            "S|tri|ammonium||fosfaat|(NH4)|3|PO4||MxRy|T|Meststof.",
            "S|di|aluminium|tri|sulfaat|Al|2|(SO4)|3|MxRy|T|Waterzuivering.",
            "S|di|kwik|di|chloride|Hg|2|Cl|2|MxRy|B|Kalomel.",
            "S||kalium||permanganaat|K||MnO4||MxRy|T|Paars.",
            "S|di|kalium||manganaat|K|2|MnO4||MxRy|T|Groen.",
            "S|di|waterstof||sulfaat|H|2|SO4||HxRy|T|Zwavelzuur.",
            "S||waterstof||perchloraat|H||ClO4||HxRy|T|Perchloorzuur.",
            "S|di|waterstof||sulfide|H|2|S||HxRy|B|Rotte eieren.",
            "E|di|chloor|||Cl|2|||nMx||Geelgroen gas.",
            "E|octo|zwavel|||S|8|||nMx||Gele ringen.",
            "E||ijzer|||Fe||||Mx||Roest.",
        };
        QStringList lines = CheckLines(good);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));

        // The same table with one more, faulty row is read and reported, so
        // the silence above comes from rows that pass, not from rows unread.
        lines = CheckLines(QStringList(good) << "S||natrium||chloride|Na||Cl|2|MxRy|B|x");
        // The added row gives Cl an index 2 without the prefix "di". Exactly two lines come back,
        // at the prefix column 4 and the index column 9, on row good.size() + 1, which is 25.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("FORMULES.CHE:%1:4: ").arg(good.size() + 1)), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("FORMULES.CHE:%1:9: ").arg(good.size() + 1)), qPrintable(lines[1]));
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication. The moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(RulesFormulesTest)
#include "tst_rules_formules.moc"
