// The table file format: record counts, record texts, the width list and
// the numeric value of a text, on fixtures written by the test.
#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/tablefile.h"
#include "support/fixture.h"

#include <QtTest>

class TableFileTest : public QObject {
    Q_OBJECT

private slots:
    void recordCount_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("recordLength");
        QTest::addColumn<qint64>("count");
        // The count is length divided by recordLength, rounded half to even: 76/22 is about 3.45
        // and gives 3, 78/22 about 3.55 gives 4, 77/22 is exactly 3.5 and goes up to the even 4,
        // 55/22 is 2.5 and stays at 2, and 11/22 is 0.5 and goes to 0.
        QTest::newRow("exact") << qint64(66) << qint64(22) << qint64(3);
        QTest::newRow("below half") << qint64(76) << qint64(22) << qint64(3);
        QTest::newRow("above half") << qint64(78) << qint64(22) << qint64(4);
        QTest::newRow("half, odd whole rounds up") << qint64(77) << qint64(22) << qint64(4);
        QTest::newRow("half, even whole stays") << qint64(55) << qint64(22) << qint64(2);
        QTest::newRow("half of one record") << qint64(11) << qint64(22) << qint64(0);
        QTest::newRow("empty") << qint64(0) << qint64(22) << qint64(0);
        // A record length of 0 gives 0 records rather than a division by zero.
        QTest::newRow("no record length") << qint64(10) << qint64(0) << qint64(0);
    }
    void recordCount()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, recordLength);
        QFETCH(qint64, count);
        QCOMPARE(tablefile::RecordCount(length, recordLength), count);
    }

    void recordText()
    {
        // Three 8-byte records: "abc", an empty one, and a last one of only 4 bytes whose length
        // field asks for more than its record holds.
        const QByteArray file = fixture::Record("abc", 8) + fixture::Record("", 8) + QByteArray("\x09\x00xy", 4);
        QCOMPARE(tablefile::RecordText(file, 8, 1).toByteArray(), QByteArray("abc"));
        QVERIFY(tablefile::RecordText(file, 8, 2).isEmpty());
        // A length field beyond its record is cut to the record, and a last
        // record that ends early gives what is there.
        QCOMPARE(tablefile::RecordText(file, 8, 3).toByteArray(), QByteArray("xy"));
        QVERIFY(tablefile::RecordText(file, 8, 4).isEmpty());
        // Records are numbered from 1: record 0 and record 4, past the end, both give empty text.
        QVERIFY(tablefile::RecordText(file, 8, 0).isEmpty());
        // The length field here is far larger than the record, so the text is cut to the 6 bytes
        // that follow it in the 8-byte record.
        const QByteArray tooLong = QByteArray("\xff\x7f", 2) + "123456";
        QCOMPARE(tablefile::RecordText(tooLong, 8, 1).toByteArray(), QByteArray("123456"));
    }

    void layoutOfThreeColumns()
    {
        fixture::Directory dir;
        // Widths 3, 10 and 1 give 3 columns and a total of 14; the record length is 16, the total
        // plus the two bytes that, as in the record texts above, come ahead of each text.
        fixture::Write("T.STR", fixture::Layout({"3", "10", "1"}));
        const tablefile::Layout layout = tablefile::ReadLayout("T", 10);
        QVERIFY(layout.usable);
        QCOMPARE(layout.columns, 3);
        QCOMPARE(layout.total, 14);
        QCOMPARE(layout.recordLength(), 16);
    }

    void layoutOfFiveRecordsReadsTwoWidths()
    {
        fixture::Directory dir;
        // Cut to five 22-byte records, the layout file holds only the first two widths, so 4 + 6
        // gives a total of 10 in 2 columns.
        fixture::Write("T.STR", fixture::Layout({"4", "6", "9"}).left(5 * 22));
        const tablefile::Layout layout = tablefile::ReadLayout("T", 10);
        QCOMPARE(layout.columns, 2);
        QCOMPARE(layout.total, 10);
    }

    void widths_data()
    {
        QTest::addColumn<QList<QByteArray>>("widths");
        QTest::addColumn<int>("positions");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("columns");
        // Worked rows: " 12" and "3" give 15; a width of "abc" or "0" adds nothing and is not
        // counted as a column, so 5 and 2 give 7 in 2 columns; with only 2 positions the third 5
        // is not read, giving 10; "2.5" and "3.5" round half to even to 2 and 4, giving 6.
        QTest::newRow("blanks before the digits") << QList<QByteArray>{" 12", "3"} << 10 << true << qint64(15) << 2;
        QTest::newRow("non-numeric counts 0") << QList<QByteArray>{"5", "abc", "2"} << 10 << true << qint64(7) << 2;
        QTest::newRow("zero in the middle") << QList<QByteArray>{"5", "0", "2"} << 10 << true << qint64(7) << 2;
        QTest::newRow("only W positions") << QList<QByteArray>{"5", "5", "5"} << 2 << true << qint64(10) << 2;
        // A negative width, widths that are all zero, a width too big to hold, or a total beyond
        // what a record can hold each make the layout unusable, with its total and column count
        // set to 0.
        QTest::newRow("negative width") << QList<QByteArray>{"5", "-2"} << 10 << false << qint64(0) << 0;
        QTest::newRow("all zero") << QList<QByteArray>{"0", ""} << 10 << false << qint64(0) << 0;
        QTest::newRow("huge width") << QList<QByteArray>{"99999999999999999999"} << 10 << false << qint64(0) << 0;
        QTest::newRow("total beyond a record") << QList<QByteArray>{"20000", "20000"} << 10 << false << qint64(0) << 0;
        QTest::newRow("fraction rounds half to even") << QList<QByteArray>{"2.5", "3.5"} << 10 << true << qint64(6) << 2;
    }
    void widths()
    {
        QFETCH(QList<QByteArray>, widths);
        QFETCH(int, positions);
        QFETCH(bool, usable);
        QFETCH(qint64, total);
        QFETCH(int, columns);
        fixture::Directory dir;
        fixture::Write("T.STR", fixture::Layout(widths));
        const tablefile::Layout layout = tablefile::ReadLayout("T", positions);
        QCOMPARE(layout.usable, usable);
        QCOMPARE(layout.total, total);
        QCOMPARE(layout.columns, columns);
    }

    void moreThanThirteenWidthsStopAtThirteen()
    {
        fixture::Directory dir;
        QList<QByteArray> widths;
        for (int i = 0; i < 20; ++i)
            widths << "1";
        fixture::Write("T.STR", fixture::Layout(widths));
        // Twenty widths of 1 are written, but with 13 positions only 13 are read, and the last
        // text read, at index 12, is still "1".
        const tablefile::Layout layout = tablefile::ReadLayout("T", 13);
        QCOMPARE(layout.columns, 13);
        QCOMPARE(layout.texts[12], QStringLiteral("1"));
    }

    void rowsAreCutIntoColumns()
    {
        fixture::Directory dir;
        fixture::Write("T.STR", fixture::Layout({"3", "10", "1"}));
        // Each data record is 16 bytes, the record length of the 3, 10 and 1 layout; the first
        // text of 14 characters fills the three columns exactly.
        fixture::Write("T.CHE", fixture::Record("abcdefghijklmn", 16) + fixture::Record("", 16)
                                    + fixture::Record("abcdef", 16));
        const tablefile::Layout layout = tablefile::ReadLayout("T", 10);
        QList<QStringList> rows;
        tablefile::ForEachRow("T", layout, 100, [&](int, const tablefile::Row& row) {
            rows << QStringList{tablefile::Untrimmed(row.column(1)), tablefile::Untrimmed(row.column(2)),
                                tablefile::Untrimmed(row.column(3))};
            return true;
        });
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QStringList{"abc", "defghijklm", "n"}));
        // An empty record reads as T blanks.
        QCOMPARE(rows[1], (QStringList{"   ", "          ", " "}));
        // A short text gives a shorter column and empty ones after it.
        QCOMPARE(rows[2], (QStringList{"abc", "def", ""}));
    }

    void rowsStopAtCapacity()
    {
        fixture::Directory dir;
        // The Table helper writes a one-column layout and four rows; a capacity of 3 stops the
        // walk after row 3, and ForEachRow returns the number of rows it passed to the callback.
        fixture::Table("T", {2}, {{"a"}, {"b"}, {"c"}, {"d"}});
        const tablefile::Layout layout = tablefile::ReadLayout("T", 10);
        int last = 0;
        const int usable = tablefile::ForEachRow("T", layout, 3, [&](int r, const tablefile::Row&) {
            last = r;
            return true;
        });
        QCOMPARE(usable, 3);
        QCOMPARE(last, 3);
    }

    // The fuzzer reaches the decoding through bytes: they must read exactly
    // as the same bytes in files do, malformed or not.
    void bytesReadAsTheirFiles_data()
    {
        QTest::addColumn<QByteArray>("str");
        QTest::addColumn<QByteArray>("che");
        QTest::addColumn<int>("capacity");
        // Data records are 9 bytes here, the widths 3 and 4 plus the two length bytes.
        const QByteArray str = fixture::Layout({"3", "4"});
        const QByteArray che = fixture::Record("Na natr", 9) + fixture::Record("", 9) + fixture::Record("Cl chlo", 9);
        QTest::newRow("whole table") << str << che << 100;
        QTest::newRow("capacity cuts") << str << che << 2;
        // Cutting 3 bytes leaves the last record short; keeping 9 + 4 bytes leaves one record and
        // less than half of the next, which the rounding of the record count drops.
        QTest::newRow("last row cut short") << str << che.left(che.size() - 3) << 100;
        QTest::newRow("half a row rounds away") << str << che.left(9 + 4) << 100;
        // The layout is cut 5 bytes into its second 22-byte record, and 40 bytes of 0xff give
        // length fields that reach beyond their records.
        QTest::newRow("layout cut in a width record") << str.left(22 + 5) << che << 100;
        QTest::newRow("length fields beyond records") << str << QByteArray(40, '\xff') << 100;
        QTest::newRow("no rows") << str << QByteArray() << 100;
        QTest::newRow("no layout") << QByteArray() << che << 100;
        QTest::newRow("negative width") << fixture::Layout({"3", "-4"}) << che << 100;
    }
    void bytesReadAsTheirFiles()
    {
        QFETCH(QByteArray, str);
        QFETCH(QByteArray, che);
        QFETCH(int, capacity);
        fixture::Directory dir;
        fixture::Write("T.STR", str);
        fixture::Write("T.CHE", che);
        struct Read {
            tablefile::Layout layout;
            QStringList rows;
            int usable = 0;
            QString last;
            bool hasLast = false;
        };
        auto read = [&](const tablefile::Pair& pair) {
            Read r;
            r.layout = tablefile::ReadLayout(pair, 10);
            r.usable = tablefile::ForEachRow(pair, r.layout, capacity, [&](int n, const tablefile::Row& row) {
                r.rows << QStringLiteral("%1:%2|%3").arg(n).arg(tablefile::Untrimmed(row.column(1)),
                                                             tablefile::Untrimmed(row.column(2)));
                // The callback's result is false for a blank row, so both readings must meet the
                // same answer on the empty second record.
                return !tablefile::Trimmed(row.text()).isEmpty();
            });
            r.hasLast = tablefile::LastRow(pair, r.layout, [&](const tablefile::Row& row) {
                r.last = tablefile::Untrimmed(row.text());
            });
            return r;
        };
        // The same bytes are read once through the files just written and once straight from
        // memory; every field of the layout, each row passed, the count returned and the last row
        // must be equal.
        const Read files = read(tablefile::Pair("T"));
        const Read bytes = read(tablefile::Pair(str, che));
        QCOMPARE(bytes.layout.texts, files.layout.texts);
        QCOMPARE(bytes.layout.usable, files.layout.usable);
        QCOMPARE(bytes.layout.total, files.layout.total);
        QCOMPARE(bytes.layout.columns, files.layout.columns);
        QCOMPARE(bytes.rows, files.rows);
        QCOMPARE(bytes.usable, files.usable);
        QCOMPARE(bytes.hasLast, files.hasLast);
        QCOMPARE(bytes.last, files.last);
    }

    void missingFilesGiveNoRowsAndAreNotCreated()
    {
        fixture::Directory dir;
        const tablefile::Layout layout = tablefile::ReadLayout("T", 10);
        QVERIFY(!layout.usable);
        QCOMPARE(tablefile::ForEachRow("T", layout, 100, [](int, const tablefile::Row&) { return true; }), 0);
        // Reading a missing table leaves the directory empty: no file is made for the name asked
        // for.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void namesResolveWithoutRegardToCase()
    {
        fixture::Directory dir;
        fixture::Write("kleurbes.che", "x");
        // A name that matches a file only in case resolves to the file's own name; one that
        // matches no file comes back as it was given.
        QCOMPARE(tablefile::ResolvePath("KLEURBES.CHE"), QStringLiteral("kleurbes.che"));
        QCOMPARE(tablefile::ResolvePath("ANDERS.CHE"), QStringLiteral("ANDERS.CHE"));
    }

    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("leading blanks") << "   42" << 42.0;
        // Blanks are skipped even between digits, so " 1 2 3" reads as 123, while reading stops at
        // the first other character, as in "12abc" giving 12.
        QTest::newRow("blanks inside") << " 1 2 3" << 123.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("negative") << "-7" << -7.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("exponent") << "1.5e2" << 150.0;
        // An exponent marker with no digits after it is ignored, and a sign with no digits reads
        // as 0.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("colour with its sign blank") << " 16777215      " << 16777215.0;
        QTest::newRow("sign alone") << "-" << 0.0;
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numeric::NumericValue(text), value);
    }

    void roundsHalfToEven()
    {
        QCOMPARE(numeric::RoundHalfEven(2.5), 2);
        QCOMPARE(numeric::RoundHalfEven(3.5), 4);
        QCOMPARE(numeric::RoundHalfEven(-2.5), -2);
        QCOMPARE(numeric::RoundHalfEven(1.6), 2);
        // SignedText puts a blank where the minus sign goes for a value that is not negative, so 5
        // and -5 have the same width.
        QCOMPARE(numeric::SignedText(5), QStringLiteral(" 5"));
        QCOMPARE(numeric::SignedText(-5), QStringLiteral("-5"));
    }

    void windows1252RoundTrip()
    {
        QByteArray all;
        // All 256 byte values, decoded and encoded again, must come back byte for byte.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::Decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0x80], QChar(0x20AC));    // the euro sign
        QCOMPARE(text[0xEB], QChar(0x00EB));    // e with diaeresis, as in coëfficiënt
        QCOMPARE(text[0x81], QChar(0x0081));    // a byte the code page leaves open
        QByteArray back;
        QVERIFY(cp1252::Encode(text, &back));
        QCOMPARE(back, all);
        // Encoding fails on the Greek capital delta, which the code page cannot hold, and sets bad
        // to its position, 2.
        qsizetype bad = -1;
        QVERIFY(!cp1252::Encode(QStringLiteral("ab\u0394c"), &back, &bad));
        QCOMPARE(bad, qsizetype(2));
    }

    // Every position of a text against the eight-byte steps of the decoding:
    // a byte of the code page's own range is found wherever it stands, and
    // the other high bytes stay the Latin-1 characters they are.
    void windows1252HighBytesAnywhere()
    {
        // Lengths up to 19 put each tested byte in every position of the first, second and third
        // eight-byte step, and also in a tail shorter than a step.
        for (int length = 1; length <= 19; ++length) {
            for (int at = 0; at < length; ++at) {
                for (const auto& [byte, character] : {std::pair{char(0x80), QChar(0x20AC)},
                                                      std::pair{char(0x9F), QChar(0x0178)},
                                                      std::pair{char(0xEB), QChar(0x00EB)}}) {
                    QByteArray bytes(length, 'a');
                    bytes[at] = byte;
                    QString expected(length, QLatin1Char('a'));
                    expected[at] = character;
                    QCOMPARE(cp1252::Decode(bytes), expected);
                }
            }
        }
    }

    // A field read again keeps its buffer but never a character of its
    // earlier text; a field read as nothing is null, as a fresh one is.
    void decodingIntoAFieldLeavesNothingBehind()
    {
        QString field;
        cp1252::DecodeInto("Natriumchloride", 15, field);
        QCOMPARE(field, QStringLiteral("Natriumchloride"));
        cp1252::DecodeInto("\x80 Na", 4, field);
        QCOMPARE(field, QStringLiteral("\u20AC Na"));
        // The copy must keep its text after field is decoded into again, so DecodeInto may not
        // write into a buffer another QString still shares.
        const QString shared = field;
        cp1252::DecodeInto("Cl", 2, field);
        QCOMPARE(field, QStringLiteral("Cl"));
        QCOMPARE(shared, QStringLiteral("\u20AC Na"));
        cp1252::DecodeInto("", 0, field);
        QVERIFY(field.isNull());
    }

    // Runs of blanks of every length at either end, around the eight-byte
    // steps in which they are passed over.
    void blanksAtEitherEnd()
    {
        // Runs of 0 to 18 blanks on each side cross the eight-byte steps; with an empty middle the
        // bytes are all blanks, so they count as blank and the field becomes null, not just empty.
        for (int before = 0; before <= 18; ++before) {
            for (int after = 0; after <= 18; ++after) {
                for (const QByteArray& middle : {QByteArray("x"), QByteArray("Na, 2"), QByteArray()}) {
                    const QByteArray bytes = QByteArray(before, ' ') + middle + QByteArray(after, ' ');
                    QCOMPARE(tablefile::WithoutBlanks(bytes).toByteArray(), middle);
                    QCOMPARE(tablefile::IsBlank(bytes), middle.isEmpty());
                    QString field = QStringLiteral("old");
                    tablefile::TrimmedInto(bytes, field);
                    QCOMPARE(field, QString::fromLatin1(middle));
                    QCOMPARE(field.isNull(), middle.isEmpty());
                }
            }
        }
        // Only spaces count as blanks: a tab makes the bytes not blank and stops the trimming at
        // either end.
        QVERIFY(!tablefile::IsBlank("        \t"));
        QCOMPARE(tablefile::WithoutBlanks(" \t Cl \t ").toByteArray(), QByteArray("\t Cl \t"));
    }
};

QTEST_GUILESS_MAIN(TableFileTest)
#include "tst_tablefile.moc"
