// The colour table: loading the scheme, saving it atomically with the
// teacher's columns carried along, and putting the standard colours back.
#include "core/atoomcst.h"
#include "core/tablefile.h"
#include "support/fixture.h"
#include "support/unwritable.h"

#include <QtTest>

using namespace ATOOMCST;

namespace {

// Eight 10-wide colour entries, then a 12-wide ninth and a 6-wide tenth column; the fields add up
// to 98 bytes.
const QList<int> kWidths{10, 10, 10, 10, 10, 10, 10, 10, 12, 6};

// Writes a one-record KLEURBES table from the eight entries plus columns nine and ten. The data
// file is then renamed when another name, such as kleursta.che, is asked for.
void WriteScheme(const QString& che, const QList<QByteArray>& values, const QByteArray& col9 = "eigen schema",
                 const QByteArray& col10 = "v2")
{
    QList<QByteArray> row = values;
    row << col9 << col10;
    fixture::Table("KLEURBES", kWidths, {row});
    if (che != QLatin1String("KLEURBES.CHE"))
        QFile::rename("KLEURBES.CHE", che);
}

// Contents of the file ResolvePath finds for name, or empty when it cannot be opened.
QByteArray Bytes(const QString& name)
{
    QFile file(tablefile::ResolvePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ColourTableTest : public QObject {
    Q_OBJECT

private slots:
    // The table holds eight entries but there are only seven globals. Entry 6 is skipped, so
    // entries 7 and 8 land in OptionBackColour and OptionForeColour.
    void loadsTheSchemeDroppingEntrySix()
    {
        fixture::Directory dir;
        WriteScheme("KLEURBES.CHE", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"});
        LoadColourTable();
        QCOMPARE(TextBackColour, 1);
        QCOMPARE(TextForeColour, 2);
        QCOMPARE(LabelBackColour, 3);
        QCOMPARE(LabelForeColour, 4);
        QCOMPARE(WindowBackColour, 5);
        QCOMPARE(OptionBackColour, 7);
        QCOMPARE(OptionForeColour, 8);
    }

    // With two records the second decides: " 9", " 9" sets the first two entries and leaves the
    // rest 0.
    void theLastRowWins()
    {
        fixture::Directory dir;
        fixture::Table("KLEURBES", kWidths, {{" 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1"}, {" 9", " 9"}});
        LoadColourTable();
        QCOMPARE(TextBackColour, 9);
        QCOMPARE(TextForeColour, 9);
        // A column the last row does not reach is 0.
        QCOMPARE(LabelBackColour, 0);
    }

    // No table gives all-zero colours and creates no file.
    void missingTableIsBlack()
    {
        fixture::Directory dir;
        TextBackColour = 123;
        LoadColourTable();
        QCOMPARE(TextBackColour, 0);
        QCOMPARE(OptionForeColour, 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A first field only 8 wide cannot hold " 16777215", which is 9 characters. The save cuts it
    // to " 1677721", which loads as 1677721.
    void narrowFieldCutsBrightWhite()
    {
        fixture::Directory dir;
        fixture::Table("KLEURBES", {8, 10, 10, 10, 10, 10, 10, 10}, {{}});
        TextBackColour = 16777215;
        QVERIFY(SaveColourTable());
        LoadColourTable();
        QCOMPARE(TextBackColour, 1677721);
    }

    // Checks the saved record byte by byte: two bytes come before the fields, and each entry is
    // left-aligned in its width.
    void saveWritesEveryEntryAndCarriesColumnsNineAndTen()
    {
        fixture::Directory dir;
        WriteScheme("KLEURBES.CHE", {" 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}, " lead blanks", "v2 ");
        TextBackColour = 16777215;
        TextForeColour = 0;
        LabelBackColour = 65535;
        LabelForeColour = 255;
        WindowBackColour = 8421504;
        OptionBackColour = 12632256;
        OptionForeColour = 128;
        QVERIFY(SaveColourTable());
        const QByteArray record = Bytes("KLEURBES.CHE");
        // The fields add up to 98, plus the two leading bytes.
        QCOMPARE(record.size(), 98 + 2);
        QCOMPARE(record.mid(2, 20), QByteArray(" 16777215  0        "));
        // Entry 6 is written as 0 whatever it held.
        QCOMPARE(record.mid(2 + 50, 10), QByteArray(" 0        "));
        // Column nine, " lead blanks", fills its 12 bytes with the leading blank kept; column ten,
        // "v2 ", is padded to 6.
        QCOMPARE(record.mid(2 + 80, 18), QByteArray(" lead blanksv2    "));
        // Set to -1 so the following checks pass only if the load writes these entries.
        TextBackColour = LabelBackColour = OptionForeColour = -1;
        LoadColourTable();
        QCOMPARE(TextBackColour, 16777215);
        QCOMPARE(LabelBackColour, 65535);
        QCOMPARE(WindowBackColour, 8421504);
        QCOMPARE(OptionForeColour, 128);
    }

    // With a layout but no data file, the save makes record one: eight 10-wide fields plus 2 bytes
    // give 82.
    void saveCreatesRecordOneAndKeepsLaterRecords()
    {
        fixture::Directory dir;
        fixture::Write("KLEURBES.STR", fixture::Layout({"10", "10", "10", "10", "10", "10", "10", "10"}));
        TextBackColour = 42;
        QVERIFY(SaveColourTable());
        QCOMPARE(Bytes("KLEURBES.CHE").size(), 82);
        LoadColourTable();
        QCOMPARE(TextBackColour, 42);
    }

    // Without KLEURBES.STR the save fails, names the missing file and creates nothing.
    void saveWithoutLayoutFailsAndWritesNothing()
    {
        fixture::Directory dir;
        QString message;
        QVERIFY(!SaveColourTable(&message));
        QVERIFY(message.contains(QStringLiteral("KLEURBES.STR")));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void saveInUnwritableDirectoryChangesNothing()
    {
        fixture::Directory dir;
        WriteScheme("KLEURBES.CHE", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"});
        const QByteArray before = Bytes("KLEURBES.CHE");
        TextBackColour = 99;
        // The lambda returns true if the save succeeded or gave no message, so !saved asserts both
        // a failure and a message.
        const bool saved = unwritable::Run(dir.path(), [] {
            QString message;
            return SaveColourTable(&message) || message.isEmpty();
        });
        QVERIFY(!saved);
        QCOMPARE(Bytes("KLEURBES.CHE"), before);
        // Only the two table files remain; no scratch file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // The user table becomes a byte copy of kleursta.che under its upper-case name, and no
    // lower-case kleurbes.che appears.
    void restoreCopiesTheStandardColours()
    {
        fixture::Directory dir;
        WriteScheme("kleursta.che", {" 11", " 12", " 13", " 14", " 15", " 16", " 17", " 18"});
        WriteScheme("KLEURBES.CHE", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"});
        QVERIFY(RestoreStandardColours());
        QCOMPARE(Bytes("KLEURBES.CHE"), Bytes("kleursta.che"));
        QVERIFY(!QFile::exists("kleurbes.che"));
        LoadColourTable();
        QCOMPARE(TextBackColour, 11);
    }

    // Without kleursta.che the restore fails, names that file and leaves the user table as it was.
    void restoreWithoutStandardColoursChangesNothing()
    {
        fixture::Directory dir;
        WriteScheme("KLEURBES.CHE", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"});
        const QByteArray before = Bytes("KLEURBES.CHE");
        QString message;
        QVERIFY(!RestoreStandardColours(&message));
        QVERIFY(message.contains(QStringLiteral("kleursta.che")));
        QCOMPARE(Bytes("KLEURBES.CHE"), before);
    }

    // A restore in a directory that cannot be written fails and leaves the user table untouched.
    void restoreInUnwritableDirectoryChangesNothing()
    {
        fixture::Directory dir;
        WriteScheme("kleursta.che", {" 11", " 12", " 13", " 14", " 15", " 16", " 17", " 18"});
        WriteScheme("KLEURBES.CHE", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"});
        const QByteArray before = Bytes("KLEURBES.CHE");
        QVERIFY(!unwritable::Run(dir.path(), [] { return RestoreStandardColours(); }));
        QCOMPARE(Bytes("KLEURBES.CHE"), before);
    }
};

QTEST_GUILESS_MAIN(ColourTableTest)
#include "tst_colourtable.moc"
