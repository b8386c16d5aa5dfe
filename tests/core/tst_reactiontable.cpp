// The reaction table's loader on small fixture tables: the three fields of a
// part column, the kind and the explanation cut into lines of 50
// characters, the rows it counts, and tables that are missing, empty or too
// long.
#include "core/atoomcst.h"
#include "support/fixture.h"

#include <QtTest>

using namespace ATOOMCST;

namespace {

// Four slots, each a 2-wide coefficient and two 34-wide part columns, then one 420-wide column for
// the kind and the explanation: 4 × 70 + 420 = 700 characters per record.
const QList<int> kWidths = {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 420};

// Sulphuric acid and sodium hydroxide: every column of the table in use.
const QList<QByteArray> kNeutralisation = {
    "",  "H,2,+I",   "(SO4),,(+VI) + (-II)x4 = -II",
    "2", "Na,,+I",   "(OH),,(-II) + (+I) = -I",
    "",  "Na,2,+I",  "(SO4),,(+VI) + (-II)x4 = -II",
    "2", "H,2,+I",   "O,,-II",
    "9,Zuur en base neutraliseren elkaar.",
};

// A row whose first part column holds 'part' and whose column 13 holds 'kind'.
QList<QByteArray> RowWith(const QByteArray& part, const QByteArray& kind = "1,x")
{
    // Slot 1 has coefficient 2, 'part' and an empty part, and slot 2 has "Cl,2,0". Slot 3 has
    // coefficient 2, "Na,,+I" and "Cl,,-I", and slot 4 is empty. Parts 2, 4, 7 and 8 and
    // coefficients 2 and 4 are therefore empty.
    return {"2", part, "", "", "Cl,2,0", "", "2", "Na,,+I", "Cl,,-I", "", "", "", kind};
}

// An explanation of 'length' characters in which every stretch of ten is
// different, so that a piece cut from the wrong place shows.
QByteArray Explanation(int length)
{
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text += char('A' + (i / 10) % 26);
    return text;
}

void Load(const QList<QList<QByteArray>>& rows)
{
    fixture::Table(QStringLiteral("REACTIES"), kWidths, rows);
    // Writes the table files and loads them, so each call replaces the whole table.
    LoadReactionTable();
}

}  // namespace

class ReactionTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyColumnGoesToItsField()
    {
        fixture::Directory dir;
        Load({kNeutralisation});
        QCOMPARE(RowCount, std::int16_t(1));
        QCOMPARE(QuestionCount, std::int16_t(1));
        const QStringList coefficients = {"", "2", "", "2"};
        // Coefficients are indexed by row, then by slot from 1 to 4.
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(ReactionCoefficient[1][s], coefficients[s - 1]);
        const QStringList symbols = {"H", "(SO4)", "Na", "(OH)", "Na", "(SO4)", "H", "O"};
        const QStringList indices = {"2", "", "", "", "2", "", "2", ""};
        const QStringList notes = {"+I", "(+VI) + (-II)x4 = -II", "+I", "(-II) + (+I) = -I",
                                   "+I", "(+VI) + (-II)x4 = -II", "+I", "-II"};
        // Parts 1 to 8 run two per slot. Each part column, "symbol,index,note", fills one symbol
        // field, one index and one note.
        for (int p = 1; p <= 8; ++p) {
            QCOMPARE(ReactionSymbolField(p)[1], symbols[p - 1]);
            QCOMPARE(ReactionIndex[1][p], indices[p - 1]);
            QCOMPARE(ReactionNoteField(p)[1], notes[p - 1]);
        }
        // The kind column "9,Zuur ..." gives kind 9, and the text after the comma becomes the
        // explanation.
        QCOMPARE(ReactionKind[1], std::int16_t(9));
        QCOMPARE(ReactionExplanation1[1], QStringLiteral("Zuur en base neutraliseren elkaar."));
        // ReactionExplanation(1) gives the whole explanation of row 1, joined again from its
        // lines.
        QCOMPARE(ReactionExplanation(1), QStringLiteral("Zuur en base neutraliseren elkaar."));
    }

    void partColumnIsSplitAtItsFirstTwoCommas_data()
    {
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("note");
        // Only the first two commas split. Each field is trimmed, and the note keeps any later
        // commas, so "a, 1, b, c" gives note "b, c". With one comma only the symbol is set; with
        // none, not even the symbol is.
        QTest::newRow("two commas") << QByteArray("Na, 2, +I") << "Na" << "2" << "+I";
        QTest::newRow("empty index") << QByteArray("(SO4),,(+VI) + (-II)x4 = -II") << "(SO4)" << ""
                                     << "(+VI) + (-II)x4 = -II";
        QTest::newRow("one comma") << QByteArray("Na, 2") << "Na" << "" << "";
        QTest::newRow("no comma") << QByteArray("Na") << "" << "" << "";
        QTest::newRow("a note with commas") << QByteArray("a, 1, b, c") << "a" << "1" << "b, c";
        QTest::newRow("blanks everywhere") << QByteArray("  K  ,  3 ,  0  ") << "K" << "3" << "0";
        QTest::newRow("empty column") << QByteArray("") << "" << "" << "";
    }

    void partColumnIsSplitAtItsFirstTwoCommas()
    {
        QFETCH(QByteArray, column);
        QFETCH(QString, symbol);
        QFETCH(QString, index);
        QFETCH(QString, note);
        fixture::Directory dir;
        // The row is loaded over a full one: nothing of it may stay behind.
        Load({kNeutralisation});
        Load({RowWith(column)});
        QCOMPARE(ReactionSymbol1[1], symbol);
        QCOMPARE(ReactionIndex[1][1], index);
        QCOMPARE(ReactionNote1[1], note);
        // Only a row with a first symbol counts.
        QCOMPARE(QuestionCount, std::int16_t(symbol.isEmpty() ? 0 : 1));
        QCOMPARE(RowCount, QuestionCount);
        // The other parts were cleared before the row was read.
        QVERIFY(ReactionSymbol2[1].isEmpty() && ReactionNote2[1].isEmpty());
        QVERIFY(ReactionSymbol7[1].isEmpty() && ReactionIndex[1][7].isEmpty());
        // The other parts come from RowWith and are read as usual: part 3 gives "Cl", and slot 3's
        // coefficient gives "2".
        QCOMPARE(ReactionSymbol3[1], QStringLiteral("Cl"));
        QCOMPARE(ReactionCoefficient[1][3], QStringLiteral("2"));
        QVERIFY(ReactionCoefficient[1][2].isEmpty() && ReactionCoefficient[1][4].isEmpty());
    }

    void explanationIsCutIntoLinesOfFifty_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("filledLines");
        // The explanation is cut into lines of 50. 120 characters fill three lines, the last 20
        // long, and exactly 100 fill two and leave the third empty. 399 characters fill all eight
        // lines, the last 49 long, while 400 or more fill none.
        QTest::newRow("120 characters") << 120 << 3;
        QTest::newRow("exactly 100") << 100 << 2;
        QTest::newRow("49") << 49 << 1;
        QTest::newRow("360") << 360 << 8;
        QTest::newRow("399, the longest") << 399 << 8;
        QTest::newRow("400 vanishes") << 400 << 0;
        // 418 characters: with "4, " in front and two blanks after, the text is longer than the
        // 420-wide column.
        QTest::newRow("far too long") << 420 - 2 << 0;
        QTest::newRow("nothing after the comma") << 0 << 0;
    }

    void explanationIsCutIntoLinesOfFifty()
    {
        QFETCH(int, length);
        QFETCH(int, filledLines);
        fixture::Directory dir;
        // The full row is loaded first, so lines left from its explanation would show if the new
        // load kept them.
        Load({kNeutralisation});
        const QByteArray explanation = Explanation(length);
        Load({RowWith("Na,,0", "4, " + explanation + "  ")});
        QCOMPARE(ReactionKind[1], std::int16_t(4));
        const QString text = QString::fromLatin1(explanation);
        for (int k = 1; k <= 8; ++k) {
            const QString line = ReactionExplanationField(k)[1];
            if (k <= filledLines)
                QCOMPARE(line, text.mid(50 * (k - 1), 50));
            else
                QVERIFY2(line.isEmpty(), qPrintable(QStringLiteral("line %1: %2").arg(k).arg(line)));
        }
        // Joined again, the lines give back the whole text, or nothing when no line was filled.
        QCOMPARE(ReactionExplanation(1), filledLines > 0 ? text : QString());
    }

    void kindIsTheLeadingNumberOfItsColumn_data()
    {
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<int>("kind");
        QTest::newRow("a number and a comma") << QByteArray("7,Uitleg") << 7;
        QTest::newRow("blanks before") << QByteArray("  3 , Uitleg") << 3;
        // The kind is the number before the comma, rounded half to even and clamped to the 16-bit
        // range: 2.5 gives 2, 3.5 gives 4 and 99999 gives 32767. With no number the kind is 0.
        QTest::newRow("a half rounds to even, down") << QByteArray("2.5,x") << 2;
        QTest::newRow("a half rounds to even, up") << QByteArray("3.5,x") << 4;
        QTest::newRow("no number") << QByteArray("x,Uitleg") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("beyond 16 bits") << QByteArray("99999,x") << 32767;
        QTest::newRow("far below") << QByteArray("-99999,x") << -32768;
    }

    void kindIsTheLeadingNumberOfItsColumn()
    {
        QFETCH(QByteArray, column);
        QFETCH(int, kind);
        fixture::Directory dir;
        Load({RowWith("Na,,0", column)});
        QCOMPARE(int(ReactionKind[1]), kind);
    }

    void kindWithoutCommaKeepsTheExplanationOfTheRow()
    {
        fixture::Directory dir;
        Load({RowWith("Na,,0", "1,Een metaal en een niet-metaal.")});
        // A kind with no comma sets the kind but leaves the explanation from the load before.
        Load({RowWith("Na,,0", "5")});
        QCOMPARE(ReactionKind[1], std::int16_t(5));
        QCOMPARE(ReactionExplanation(1), QStringLiteral("Een metaal en een niet-metaal."));
        // A comma clears the lines, also when nothing follows it.
        Load({RowWith("Na,,0", "5,")});
        QVERIFY(ReactionExplanation(1).isEmpty());
    }

    void aBlankRowEmptiesItsPartsAndKeepsItsExplanation()
    {
        fixture::Directory dir;
        Load({kNeutralisation, kNeutralisation});
        // Row 1 all blanks, row 2 an empty record: neither is a reaction.
        QList<QByteArray> blanks;
        for (int i = 0; i < 13; ++i)
            blanks << "";
        // Row 1 is all blanks. Its record is then read back and followed by an empty record of the
        // same size, so row 2 is empty.
        fixture::Table(QStringLiteral("REACTIES"), kWidths, {blanks});
        const QByteArray blankRow = fixture::Read(QStringLiteral("REACTIES.CHE"));
        fixture::Write(QStringLiteral("REACTIES.CHE"), blankRow + fixture::Record("", int(blankRow.size())));
        LoadReactionTable();
        QCOMPARE(RowCount, std::int16_t(0));
        for (int r = 1; r <= 2; ++r) {
            for (int s = 1; s <= 4; ++s)
                QVERIFY(ReactionCoefficient[r][s].isEmpty());
            for (int p = 1; p <= 8; ++p) {
                QVERIFY(ReactionSymbolField(p)[r].isEmpty());
                QVERIFY(ReactionIndex[r][p].isEmpty());
                QVERIFY(ReactionNoteField(p)[r].isEmpty());
            }
            // Both rows have every part and coefficient cleared and kind 0, yet the explanation
            // lines of the earlier full load remain.
            QCOMPARE(ReactionKind[r], std::int16_t(0));
            // No comma in the kind column: the lines stay as they were.
            QCOMPARE(ReactionExplanation(r), QStringLiteral("Zuur en base neutraliseren elkaar."));
        }
    }

    void rowsWithoutFirstSymbolAreNotCounted()
    {
        fixture::Directory dir;
        // Rows 2 and 4, ",2,0" and "   ,,", have no first symbol; rows 1 and 3 are counted. Row 3
        // keeps index 3 instead of moving up.
        Load({kNeutralisation, RowWith(",2,0"), RowWith("Fe,,0"), RowWith("   ,,")});
        QCOMPARE(QuestionCount, std::int16_t(2));
        QCOMPARE(RowCount, std::int16_t(2));
        QCOMPARE(ReactionSymbol1[3], QStringLiteral("Fe"));
    }

    void missingOrEmptyTableGivesNoReactions_data()
    {
        QTest::addColumn<bool>("layout");
        QTest::addColumn<bool>("rows");
        // Every combination of the layout file and the rows file being missing or present but
        // empty.
        QTest::newRow("no files") << false << false;
        QTest::newRow("layout alone") << true << false;
        QTest::newRow("rows alone") << false << true;
        QTest::newRow("both empty") << true << true;
    }

    void missingOrEmptyTableGivesNoReactions()
    {
        QFETCH(bool, layout);
        QFETCH(bool, rows);
        fixture::Directory dir;
        // A full table is loaded first, so the zero counts after it come from the new load and not
        // from untouched globals.
        Load({kNeutralisation});
        QCOMPARE(QuestionCount, std::int16_t(1));
        QFile::remove(QStringLiteral("REACTIES.STR"));
        QFile::remove(QStringLiteral("REACTIES.CHE"));
        if (layout)
            fixture::Write(QStringLiteral("REACTIES.STR"), QByteArray());
        if (rows)
            fixture::Write(QStringLiteral("REACTIES.CHE"), QByteArray());
        LoadReactionTable();
        QCOMPARE(QuestionCount, std::int16_t(0));
        QCOMPARE(RowCount, std::int16_t(0));
    }

    void aTableBeyondTheArraysStopsAtTheirLastRow()
    {
        fixture::Directory dir;
        // Five rows beyond kReactionRows, with only the last one different. That row is past the
        // capacity, so the last stored row is still a "Na" row.
        QList<QList<QByteArray>> rows(kReactionRows + 5, RowWith("Na,,0", "1,x"));
        rows.last() = RowWith("Zn,,0", "4,laatste");
        Load(rows);
        QCOMPARE(int(QuestionCount), kReactionRows);
        QCOMPARE(int(RowCount), kReactionRows);
        QCOMPARE(ReactionSymbol1[kReactionRows], QStringLiteral("Na"));
    }

    void partOxidationIsTheNoteAfterItsEqualsSign_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QString>("oxidation");
        // Not trimmed: the hint writes what follows "=" as it stands.
        QTest::newRow("worked sum") << QByteArray("(+VI) + (-II)x4 = -II") << " -II";
        QTest::newRow("plain number") << QByteArray("+I") << "+I";
        QTest::newRow("empty") << QByteArray("") << "";
        // Only the first "=" splits, so "a = b = c" gives " b = c". Without an "=" the whole note
        // is returned.
        QTest::newRow("two equals signs") << QByteArray("a = b = c") << " b = c";
    }

    void partOxidationIsTheNoteAfterItsEqualsSign()
    {
        QFETCH(QByteArray, note);
        QFETCH(QString, oxidation);
        fixture::Directory dir;
        QList<QByteArray> row = kNeutralisation;
        // List entry 7 is part 5, the first part of slot 3.
        row[7] = "Na,2," + note;
        Load({row});
        QCOMPARE(ReactionPartOxidation(1, 5), oxidation);
    }

    void partOxidationComesFromItsOwnRowOnly()
    {
        fixture::Directory dir;
        // The second reaction's end product has a part without a note: its
        // oxidation number is empty, never the first reaction's.
        QList<QByteArray> second = kNeutralisation;
        second[7] = "Na,2,";
        second[8] = "(SO4),,";
        Load({kNeutralisation, second});
        // Part 5, "+I", has no "=", so its whole note is returned; part 6 gives " -II" from its
        // worked sum.
        QCOMPARE(ReactionPartOxidation(1, 5), QStringLiteral("+I"));
        QCOMPARE(ReactionPartOxidation(1, 6), QStringLiteral(" -II"));
        QCOMPARE(ReactionPartOxidation(2, 5), QString());
        QCOMPARE(ReactionPartOxidation(2, 6), QString());
        // Row 2's parts 5 and 6 have empty notes and give empty text, while part 8, "O,,-II",
        // still gives "-II".
        QCOMPARE(ReactionPartOxidation(2, 8), QStringLiteral("-II"));
        // All four at once, as a window takes them for each reaction.
        const std::array<QString, 5> firstNumbers = ProductPartOxidations(1);
        const std::array<QString, 5> secondNumbers = ProductPartOxidations(2);
        // Entries 1 to 4 hold parts 5 to 8 of the row, and entry 0 is checked empty for row 2.
        QCOMPARE(firstNumbers[1], QStringLiteral("+I"));
        QCOMPARE(firstNumbers[2], QStringLiteral(" -II"));
        QCOMPARE(firstNumbers[3], QStringLiteral("+I"));
        QCOMPARE(firstNumbers[4], QStringLiteral("-II"));
        QVERIFY(secondNumbers[0].isEmpty() && secondNumbers[1].isEmpty() && secondNumbers[2].isEmpty());
        QCOMPARE(secondNumbers[3], QStringLiteral("+I"));
        QCOMPARE(secondNumbers[4], QStringLiteral("-II"));
        // Outside the table or the parts there is nothing.
        QCOMPARE(ReactionPartOxidation(0, 5), QString());
        QCOMPARE(ReactionPartOxidation(kReactionRows + 1, 5), QString());
        QCOMPARE(ReactionPartOxidation(1, 9), QString());
    }
};

QTEST_GUILESS_MAIN(ReactionTableTest)
#include "tst_reactiontable.moc"
