// Every row of the shipped FORMULES, built on the keyboard of the drill from
// name to formula by a pupil who looks the formula up in the answer window
// and then clicks its symbols, digits and brackets: each one can be built,
// without a wrong key, and ends with every letter cell on the screen.
#include "naming/namingrows.h"

#include "naming/symbolkeyboard.h"

using namespace ATOOMCST;

namespace {

// The keys of a formula as a pupil reads it: a capital with the small
// letters after it is one symbol; a digit or a bracket is a key of its own.
QStringList KeysOfGroup(const QString& group)
{
    QStringList keys;
    for (const QChar c : group) {
        if (c.isLower() && !keys.isEmpty() && keys.last().front().isUpper())
            keys.last() += c;
        else
            keys << QString(c);
    }
    return keys;
}

// An index "(1)" is not written.
QStringList KeysOfIndex(const QString& index)
{
    if (index.isEmpty() || index == QLatin1String("(1)"))
        return {};
    return {index};
}

}  // namespace

class WalkFormulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyFormulaCanBeBuiltOnTheKeyboard()
    {
        wt::Session session;
        forms::Form* menu = wt::Show("blz1");
        wt::Choose(menu, "Benamingnaarformule");
        forms::Form* drill = wt::Window("benaform");
        QVERIFY(drill);
        wt::Click(drill, "Command1");
        QVERIFY2(QuestionCount >= 300, "the shipped table holds at least 300 substances");

        QHash<QString, QString> keyOf;
        for (int k = 0; k < kSymbolKeys; ++k) {
            const QString name = QStringLiteral("Label1(%1)").arg(k);
            keyOf.insert(wt::Caption(drill, name), name);
        }

        const int beeps = wt::Beeps();
        QSet<int> rowsSeen;
        for (int question = 1; question <= QuestionCount; ++question) {
            rowsSeen << naming::ShownRow();
            const QString name = wt::Caption(drill, "Label6");
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(question)));

            // The answer window shows the formula in its parts.
            wt::Click(drill, "Command8");
            forms::Form* answer = wt::Window("antwrd1");
            QVERIFY2(answer, qPrintable(name));
            QCOMPARE(wt::Caption(answer, "Label3"), name);
            QStringList keys = KeysOfGroup(wt::Caption(answer, "Label4(5)"));
            keys += KeysOfIndex(wt::Caption(answer, "Label4(4)"));
            keys += KeysOfGroup(wt::Caption(answer, "Label4(7)"));
            keys += KeysOfIndex(wt::Caption(answer, "Label4(6)"));
            const QString formula = keys.join(QString());
            wt::Click(answer, "Command1");
            QCOMPARE(forms::Active(), drill);

            QVERIFY2(keys.size() <= 11, qPrintable(formula));
            for (const QString& key : keys) {
                QVERIFY2(keyOf.contains(key), qPrintable(formula + QStringLiteral(": no key ") + key));
                QVERIFY2(wt::Caption(drill, "Text3") != QStringLiteral("Je hebt de formule gevonden.  Proficiat."),
                         qPrintable(formula + QStringLiteral(" was found before ") + key));
                wt::Click(drill, keyOf.value(key));
            }
            QVERIFY2(wt::Caption(drill, "Text3") == QStringLiteral("Je hebt de formule gevonden.  Proficiat."),
                     qPrintable(formula));
            QVERIFY2(wt::Beeps() == beeps, qPrintable(formula));
            for (int c = 0; c < 10; ++c) {
                const QString cell = QStringLiteral("label2(%1)").arg(c);
                QVERIFY2(wt::Visible(drill, cell) == !wt::Caption(drill, cell).isEmpty(), qPrintable(formula));
            }
            if (question < QuestionCount)
                wt::Click(drill, "Command4");
        }
        QCOMPARE(rowsSeen.size(), int(QuestionCount));
    }
};

QTEST_MAIN(WalkFormulesTest)
#include "tst_walkformules.moc"
