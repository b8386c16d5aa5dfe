// Every row of the shipped formula table, named in the formula-to-name
// drill as a pupil who knows the answers: each piece of the name is an
// entry of its list, the lists open in the right order and build the whole
// name, and the name can then be typed to the end.
#include "support/windowtest.h"

#include <QListWidget>

using namespace ATOOMCST;

namespace {

const QString kTypedRight = QStringLiteral("Goed zo.  Druk op PgDn of ENTER voor volgende oefening.  Druk op PgUp voor vorige oefening.  Je kunt ook gewoon de gewenste knoppen aanklikken.");
const QStringList kPrefixes = {QStringLiteral("(mono)"), QStringLiteral("di"),    QStringLiteral("tri"),
                               QStringLiteral("tetra"),  QStringLiteral("penta"), QStringLiteral("hexa"),
                               QStringLiteral("hepta"),  QStringLiteral("octo")};

QString List(int n) { return QStringLiteral("List%1").arg(n); }

// The entry of list 1 or 3 that gives this prefix of the name: the prefix
// itself, or before "oxide" the one that loses its last letter there.
QString PrefixEntry(const QString& prefix, bool beforeOxide)
{
    for (const QString& entry : kPrefixes) {
        if (entry == prefix)
            return entry;
        if (beforeOxide && entry.size() > 3 && entry != QLatin1String("(mono)") && entry.chopped(1) == prefix)
            return entry;
    }
    return QString();
}

bool Enabled(forms::Form* drill, int n) { return wt::Widget(drill, List(n))->isEnabled(); }

}  // namespace

class WalkFormbenaTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowCanBeClickedAndTyped()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "formulenaarbenaming");
        forms::Form* drill = wt::Window("formbena");
        QVERIFY(drill);
        wt::Click(drill, "Command1");
        QVERIFY2(QuestionCount >= 200, "the shipped table holds the whole formula table");
        const int beeps = wt::Beeps();
        for (int question = 1; question <= QuestionCount; ++question) {
            QCOMPARE(QuestionIndex, question);
            const int row = QuestionOrder[QuestionIndex];
            const QString pieces[5] = {QString(), FormulaColumn2[row], FormulaColumn3[row], FormulaColumn4[row],
                                       FormulaColumn5[row]};
            const QString name = pieces[1] + pieces[2] + pieces[3] + pieces[4];
            const QByteArray nameBytes = name.toUtf8();
            const char* shown = nameBytes.constData();
            QCOMPARE(CurrentName, name);
            QString built;
            for (int n = 1; n <= 4; ++n) {
                const QString& piece = pieces[n];
                if (piece.isEmpty()) {
                    QVERIFY2(!Enabled(drill, n), shown);
                    continue;
                }
                QVERIFY2(Enabled(drill, n), qPrintable(name + QStringLiteral(": ") + List(n)));
                const QString entry = n == 1 || n == 3 ? PrefixEntry(piece, n == 3 && pieces[4] == QLatin1String("oxide"))
                                                       : piece;
                const int item = wt::ItemRow(drill, List(n), QLatin1Char(' ') + entry + QLatin1Char(' '));
                QVERIFY2(item >= 0, qPrintable(name + QStringLiteral(": no entry for ") + piece));
                wt::ClickItem(drill, List(n), item);
                built += piece;
                QCOMPARE(wt::Caption(drill, "Label6"), built);
            }
            QCOMPARE(wt::Caption(drill, "Label6"), name);
            QVERIFY2(wt::Visible(drill, "Command9"), shown);
            for (int n = 1; n <= 4; ++n)
                QVERIFY2(!Enabled(drill, n), shown);

            // The same name typed, key by key, then Enter.
            wt::Click(drill, "Command9");
            wt::Type(drill, "Text1", name);
            QCOMPARE(wt::Caption(drill, "Text1"), name);
            wt::Key(drill, Qt::Key_Return);
            QCOMPARE(wt::Caption(drill, "Text3"), kTypedRight);
            wt::Click(drill, "Command9");
            if (question < QuestionCount)
                wt::Key(drill, Qt::Key_PageDown);
        }
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(WalkFormbenaTest)
#include "tst_walkformbena.moc"
