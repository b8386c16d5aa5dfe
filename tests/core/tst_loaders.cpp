// The loaders of the shared module on small fixture tables.
#include "core/atoomcst.h"
#include "support/fixture.h"

#include <QtTest>

using namespace ATOOMCST;

class LoadersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function, so each test starts with the table names set
    // again by SetTableNames, whatever an earlier test left in the shared state.
    void init() { SetTableNames(); }

    void topicTableKeepsBlanksAndCountsUsableRows()
    {
        fixture::Directory dir;
        // The topic is set before the table is loaded, because LoadTopicTable picks its table by
        // CurrentTopic; TopicAtoms reads the table named "atoom".
        CurrentTopic = TopicAtoms;
        fixture::Table("atoom", {2, 10, 1, 1, 1, 3, 1, 20, 1},
                       {{"H", "waterstof", "", "", "", "1", "", "  Een gas.  ", "J"},
                        {"", "", "", "", "", "", "", "blanks only", "N"},
                        {"He", "helium", "", "", "", "2", "", "Edelgas", "n"}});
        LoadTopicTable();
        // The blank row in the middle is not counted, but its text is stored.
        QCOMPARE(RowCount, std::int16_t(2));
        // Columns 1, 2 and 6 keep their padding up to the column width: "H" in a width of 2 gives
        // "H ", "waterstof" in 10 gives "waterstof ", and "1" in 3 gives "1  ".
        QCOMPARE(TopicColumn1[1], QStringLiteral("H "));
        QCOMPARE(TopicColumn2[1], QStringLiteral("waterstof "));
        QCOMPARE(TopicColumn6[1], QStringLiteral("1  "));
        // Column 8 is trimmed instead: "  Een gas.  " comes back as "Een gas.".
        QCOMPARE(TopicColumn8[1], QStringLiteral("Een gas."));
        QCOMPARE(TopicColumn9[1], QStringLiteral("J"));
        // Rows keep their place from index 1. The row with a blank first column still fills index
        // 2, as two blanks of column 1's width, and the third row lands at index 3.
        QCOMPARE(TopicColumn1[2], QStringLiteral("  "));
        // Column 9 is stored as written, so a small "n" is not turned into "N".
        QCOMPARE(TopicColumn9[3], QStringLiteral("n"));
    }

    void topicTableOfTheCurrentTopic()
    {
        fixture::Directory dir;
        fixture::Table("atoom", {2, 10}, {{"H", "waterstof"}});
        // The classes table has a first column of width 3, so "HR" is read as "HR ".
        fixture::Table("klasinf", {3, 10}, {{"MO", "metaaloxide"}, {"HR", "zuur"}});
        CurrentTopic = TopicAtoms;
        LoadTopicTable();
        QCOMPARE(RowCount, std::int16_t(1));
        // Switching the topic and loading again replaces the count: one row for atoms, then two
        // for classes.
        CurrentTopic = TopicClasses;
        LoadTopicTable();
        QCOMPARE(RowCount, std::int16_t(2));
        QCOMPARE(TopicColumn1[2], QStringLiteral("HR "));
        // Topics without an information table read nothing.
        CurrentTopic = TopicMolecules;
        LoadTopicTable();
        QCOMPARE(RowCount, std::int16_t(0));
        // Besides giving zero rows, the load leaves no file named ".STR" in the directory.
        QVERIFY(!QFile::exists(".STR"));
    }

    void quizTableYesNoLayout()
    {
        fixture::Directory dir;
        CurrentTopic = TopicAtoms;
        // In the yes/no layout column 2 is the answer, trimmed from " N " to "N". Column 3 goes to
        // QuizReplyTrue and column 4 to QuizReplyFalse.
        fixture::Table("atoomjn", {30, 3, 20, 20}, {{"H is een metaal.", " N ", "Fout.", "Juist."}});
        QuizTableName = YesNoTableName[CurrentTopic];
        // RowCount is set to an odd value first, so the last check shows that LoadQuizTable counts
        // into QuestionCount and leaves RowCount as it was.
        RowCount = 77;
        LoadQuizTable();
        QCOMPARE(QuestionCount, std::int16_t(1));
        QCOMPARE(QuizQuestion[1], QStringLiteral("H is een metaal."));
        QCOMPARE(QuizAnswer[1], QStringLiteral("N"));
        QCOMPARE(QuizReplyTrue[1], QStringLiteral("Fout."));
        QCOMPARE(QuizReplyFalse[1], QStringLiteral("Juist."));
        QCOMPARE(RowCount, std::int16_t(77));
    }

    void quizTableChoiceLayout()
    {
        fixture::Directory dir;
        CurrentTopic = TopicClasses;
        // In the choice layout columns 2 to 5 are the four choices and column 6 is the trimmed
        // answer. The replies come the other way round from the yes/no layout: column 7 goes to
        // QuizReplyFalse and column 8 to QuizReplyTrue.
        fixture::Table("klasmak", {20, 5, 5, 5, 5, 3, 10, 10},
                       {{"Vraag", "a", "b", "c", "d", " 2 ", "Helaas", "Goed"}});
        QuizTableName = ChoiceTableName[CurrentTopic];
        LoadQuizTable();
        QCOMPARE(QuestionCount, std::int16_t(1));
        QCOMPARE(QuizChoice1[1], QStringLiteral("a"));
        QCOMPARE(QuizChoice4[1], QStringLiteral("d"));
        QCOMPARE(QuizAnswer[1], QStringLiteral("2"));
        QCOMPARE(QuizReplyFalse[1], QStringLiteral("Helaas"));
        QCOMPARE(QuizReplyTrue[1], QStringLiteral("Goed"));
    }

    void quizTableOfNeitherNameIsEmpty()
    {
        fixture::Directory dir;
        CurrentTopic = TopicAtoms;
        fixture::Table("klasjn", {30, 3}, {{"Vraag", "J"}});
        // The name belongs to another topic and matches neither the yes/no nor the choice name of
        // the atoms topic, so nothing is read and QuizQuestion[1] stays empty.
        QuizTableName = QStringLiteral("klasjn");
        LoadQuizTable();
        QCOMPARE(QuestionCount, std::int16_t(0));
        QVERIFY(QuizQuestion[1].isEmpty());
    }

    void formulaTableTrimsClearsAndCountsBoth()
    {
        fixture::Directory dir;
        // Twelve columns, 100 characters in all; the same widths come back in the tests below.
        const QList<int> widths{1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 40};
        fixture::Table("FORMULES", widths,
                       {{"S", "", "natrium", "", "chloride", "Na", "", "Cl", "", "MxRy", "B", "Keukenzout."},
                        {"", "", "", "", "", "", "2", "", "", "", "", ""},
                        {"E", "di", "waterstof", "", "", "H", "2", "", "", "nMx", "", ""}});
        LoadFormulaTable();
        // Both counters come out at 3, so the middle row, whose only field is column 7, is counted
        // too. Unlike in the topic table, a blank first column does not drop a formula row.
        QCOMPARE(QuestionCount, std::int16_t(3));
        QCOMPARE(RowCount, std::int16_t(3));
        QCOMPARE(FormulaColumn3[1], QStringLiteral("natrium"));
        QCOMPARE(FormulaColumn12[1], QStringLiteral("Keukenzout."));
        // A table with fewer columns clears the ones it does not have.
        fixture::Table("FORMULES", {1, 6}, {{"E", "di"}});
        LoadFormulaTable();
        QCOMPARE(QuestionCount, std::int16_t(1));
        QVERIFY(FormulaColumn3[1].isEmpty());
        QVERIFY(FormulaColumn12[1].isEmpty());
    }

    void aTableReadAgainKeepsNothingOfTheLastOne()
    {
        fixture::Directory dir;
        const QList<int> widths{1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 40};
        fixture::Table("FORMULES", widths,
                       {{"S", "", "waterstof", "", "chloride", "Na", "", "Cl", "", "MxRy", "B", "Keukenzout."}});
        LoadFormulaTable();
        const QString kept = FormulaColumn3[1];   // a copy taken before the table is read again
        // Shorter fields, a field that empties, and a Windows-1252 byte of its
        // own (0x92, the right single quote) where Latin-1 has none.
        fixture::Table("FORMULES", widths,
                       {{"E", "", "zink", "", "", "Zn", "", "", "", "", "", "zink\x92s"}});
        LoadFormulaTable();
        // The shorter "zink" leaves no tail of "waterstof", and column 5, empty in the new row,
        // drops "chloride".
        QCOMPARE(FormulaColumn3[1], QStringLiteral("zink"));
        QVERIFY(FormulaColumn5[1].isEmpty());
        // Byte 0x92 is decoded as U+2019, so the records are read as Windows-1252 and not as
        // Latin-1.
        QCOMPARE(FormulaColumn12[1], QStringLiteral("zink\u2019s"));
        // The copy taken before the second load still holds the old text, so reloading does not
        // write into strings already handed out.
        QCOMPARE(kept, QStringLiteral("waterstof"));
        fixture::Table("HULPOG", {5, 5}, {{"abcde", "fghij"}});
        LoadHintTable();
        // The hint table follows the same rule: one-letter fields read over five-letter ones leave
        // nothing of the old text behind.
        fixture::Table("HULPOG", {5, 5}, {{"a", "b"}});
        LoadHintTable();
        QCOMPARE(HintColumn1[1], QStringLiteral("a"));
        QCOMPARE(HintColumn2[1], QStringLiteral("b"));
    }

    // A drill reads FORMULES again at every start. Read again unchanged, it
    // gives back what the files hold, whatever a drill did to the fields in
    // between; changed within the same length (and within the same second),
    // it gives the new text.
    void aTableReadAgainUnchangedGivesItsOwnFields()
    {
        fixture::Directory dir;
        const QList<int> widths{1, 6, 12, 6, 14, 4, 1, 7, 1, 7, 1, 40};
        const QList<QList<QByteArray>> rows{
            {"S", "", "waterstof", "", "chloride", "Na", "", "Cl", "", "MxRy", "B", "Keukenzout."},
            {"E", "", "zink", "", "", "Zn", "", "", "", "", "", "zink\x92s"},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
        };
        fixture::Table("FORMULES", widths, rows);
        LoadFormulaTable();
        QCOMPARE(QuestionCount, std::int16_t(2));
        // What benaform does to a name in the middle of a drill.
        FormulaColumn3[1] = QStringLiteral("ammonium");
        FormulaColumn12[2].clear();
        // Reading the same files again brings back "waterstof" and the cleared "zink’s" from the
        // files, not the values set just before.
        LoadFormulaTable();
        QCOMPARE(QuestionCount, std::int16_t(2));
        QCOMPARE(FormulaColumn3[1], QStringLiteral("waterstof"));
        QCOMPARE(FormulaColumn12[2], QStringLiteral("zink\u2019s"));
        QCOMPARE(FormulaColumn6[2], QStringLiteral("Zn"));
        // A field changed in the fields handed out changes nothing kept,
        // however often the table is read again.
        for (int again = 0; again < 3; ++again) {
            FormulaColumn6[2] = QStringLiteral("Cu");
            FormulaColumn3[1].append(QStringLiteral("chloride"));
            LoadFormulaTable();
            QCOMPARE(FormulaColumn6[2], QStringLiteral("Zn"));
            QCOMPARE(FormulaColumn3[1], QStringLiteral("waterstof"));
            QCOMPARE(QuestionCount, std::int16_t(2));
        }

        QList<QList<QByteArray>> changed = rows;
        // Row 2, column 6: "Zr" has the length of "Zn", so the record file keeps its size, and the
        // load must still show the new text.
        changed[1][5] = "Zr";
        fixture::Table("FORMULES", widths, changed);
        LoadFormulaTable();
        QCOMPARE(FormulaColumn6[2], QStringLiteral("Zr"));
        QCOMPARE(FormulaColumn3[1], QStringLiteral("waterstof"));
        // The same rows under other widths of the same total are another
        // table.
        fixture::Write("FORMULES.STR",
                       fixture::Layout({"1", "6", "6", "12", "14", "4", "1", "7", "1", "7", "1", "40"}));
        // Only the layout file is rewritten, with the widths of columns 3 and 4 swapped to 6 and
        // 12. Column 3 now starts at offset 7 and takes six characters, "waters". Column 4 takes
        // the next twelve, "tof" and blanks, which trim to "tof".
        LoadFormulaTable();
        QCOMPARE(FormulaColumn3[1], QStringLiteral("waters"));
        QCOMPARE(FormulaColumn4[1], QStringLiteral("tof"));
    }

    void formulaTableStopsAtCapacity()
    {
        fixture::Directory dir;
        QList<QList<QByteArray>> rows;
        // There are five rows more than the arrays hold, and the load stops at kFormulaRows
        // instead of writing past them.
        for (int r = 0; r < kFormulaRows + 5; ++r)
            rows << QList<QByteArray>{"E"};
        fixture::Table("FORMULES", {1}, rows);
        LoadFormulaTable();
        QCOMPARE(QuestionCount, std::int16_t(kFormulaRows));
    }

    void hintTable()
    {
        fixture::Directory dir;
        // The second row has a blank first column. It is not counted in HintRowCount, but its
        // second column still lands at index 2.
        fixture::Table("HULPOG", {5, 5}, {{"a", "b"}, {"", "c"}});
        LoadHintTable();
        QCOMPARE(HintRowCount, std::int16_t(1));
        QCOMPARE(HintColumn2[2], QStringLiteral("c"));
    }

    void emptyRecordIsNotUsable()
    {
        fixture::Directory dir;
        // A layout with one column of width 4 and a single empty record: an empty record gives no
        // usable row.
        fixture::Write("HULPOG.STR", fixture::Layout({"4"}));
        fixture::Write("HULPOG.CHE", fixture::Record("", 6));
        LoadHintTable();
        QCOMPARE(HintRowCount, std::int16_t(0));
    }

    void layoutMissingBesideRows()
    {
        fixture::Directory dir;
        // There are records but no layout file, so no columns are known and no row is counted.
        fixture::Write("HULPOG.CHE", fixture::Record("abc", 5) + fixture::Record("def", 5));
        LoadHintTable();
        QCOMPARE(HintRowCount, std::int16_t(0));
    }

    void malformedFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("str");
        QTest::addColumn<QByteArray>("che");
        QTest::newRow("empty files") << QByteArray() << QByteArray();
        // Each case breaks one thing: a layout cut to 30 bytes with a four-byte record, a length
        // field larger than its record, a negative width, a width far beyond any int, and bytes
        // that form no layout at all.
        QTest::newRow("odd lengths") << fixture::Layout({"3"}).left(30) << QByteArray("\x03\x00" "ab", 4);
        QTest::newRow("length field beyond record") << fixture::Layout({"3"}) << QByteArray("\xff\xff" "abc", 5);
        QTest::newRow("negative width") << fixture::Layout({"-5", "10"}) << QByteArray(100, 'x');
        QTest::newRow("huge width") << fixture::Layout({"1e300"}) << QByteArray(100, 'x');
        QTest::newRow("garbage") << QByteArray(1000, '\xff') << QByteArray(1000, '\xff');
    }
    void malformedFilesNeverCrash()
    {
        QFETCH(QByteArray, str);
        QFETCH(QByteArray, che);
        fixture::Directory dir;
        fixture::Write("FORMULES.STR", str);
        fixture::Write("FORMULES.CHE", che);
        LoadFormulaTable();
        // Whatever the files hold, the load must return and leave QuestionCount within 0 to
        // kFormulaRows.
        QVERIFY(QuestionCount >= 0 && QuestionCount <= kFormulaRows);
    }
};

// Builds main with a QCoreApplication and no widgets, which is all the loaders use.
QTEST_GUILESS_MAIN(LoadersTest)
#include "tst_loaders.moc"
