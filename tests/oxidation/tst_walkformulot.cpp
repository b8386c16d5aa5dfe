// Every formula of the shipped oxidation table, walked through both drills
// as a pupil who knows the answers: each atom has its number among the
// choices, each index its digit, the help adds up, and the hint and answer
// windows have something to show.
#include "oxidation/oxtables.h"


using namespace ATOOMCST;

namespace {

// The index digits of a formula, left to right, as the pupil writes them.
QList<int> Digits(const QString& formula)
{
    QList<int> digits;
    for (const QChar c : formula) {
        if (c.isDigit())
            digits << c.digitValue();
    }
    return digits;
}

}  // namespace

class WalkFormulotTest : public QObject {
    Q_OBJECT

private slots:
    void everyFormulaIsSolvableAtomByAtom()
    {
        wt::Session session;
        forms::Form* drill = ox::OpenDrill("otvanéénatoom", "otuitfor");
        wt::Click(drill, "Command1");
        QVERIFY2(QuestionCount >= 80, "the shipped table holds at least 80 formulas");
        const int beeps = wt::Beeps();
        for (int question = 1; question <= QuestionCount; ++question) {
            const int row = ox::ShownRow();
            const QString formula = OxidationFormula[row];
            const QList<oxidation::Occurrence> atoms = oxidation::Occurrences(formula);
            QVERIFY2(atoms.size() >= 1 && atoms.size() <= 4, qPrintable(formula));
            for (int atom = 1; atom <= atoms.size(); ++atom) {
                QCOMPARE(wt::Caption(drill, "Label3"), atoms[atom - 1].symbol);
                const QString number = atoms.size() == 1 ? QStringLiteral("0") : AtomOxidationField(atom)[row];
                const QString choice = ox::ChoiceFor(number);
                QVERIFY2(!choice.isEmpty(), qPrintable(formula + QStringLiteral(": ") + number));
                wt::Click(drill, choice);
                QVERIFY2(wt::Back(drill, "Text1") == forms::Rgb(0, 255, 0), qPrintable(formula));
            }
            QVERIFY2(wt::Caption(drill, "Text1").endsWith(QStringLiteral("EN NU DE VOLGENDE OEFENING.")),
                     qPrintable(formula));

            // The help explains this formula with numbers that add up.
            wt::Click(drill, "Command5");
            forms::Form* help = wt::Window("hulpOT");
            int total = 0;
            for (int k = 0; k < atoms.size(); ++k) {
                const QString box = wt::Caption(help, QStringLiteral("Label6(%1)").arg(k));
                total += box.mid(box.lastIndexOf(QLatin1Char('=')) + 1).trimmed().toInt();
            }
            const QString sum = wt::Caption(help, "Label7").mid(6);
            QVERIFY2(oxidation::OxidationValue(sum) == total, qPrintable(formula));
            wt::Click(help, "Command1");
            if (question < QuestionCount)
                wt::Click(drill, "Command3");
        }
        QCOMPARE(wt::Beeps(), beeps);
    }

    void everyFormulaIsSolvableIndexByIndex()
    {
        wt::Session session;
        forms::Form* drill = ox::OpenDrill("formulesschrijven", "formutik");
        wt::Click(drill, "Command1");
        const int beeps = wt::Beeps();
        for (int question = 1; question <= QuestionCount; ++question) {
            const int row = ox::ShownRow();
            const QString formula = OxidationFormula[row];
            const QList<int> digits = Digits(formula);
            for (int digit : digits) {
                const QString owner = wt::Caption(drill, "Label3");
                QVERIFY2(!owner.isEmpty() && formula.contains(owner), qPrintable(formula + QStringLiteral(": ") + owner));
                QVERIFY2(digit >= 1 && digit <= 8, qPrintable(formula));
                wt::Click(drill, ox::Choice(digit - 1));
                QVERIFY2(wt::Back(drill, "Text1") == forms::Rgb(0, 255, 0), qPrintable(formula));
            }
            // The boxes show the table's numbers, every one a number the
            // ladder knows.
            for (int c = 0; c < 11; ++c) {
                if (wt::Visible(drill, ox::Box(c)))
                    QVERIFY2(oxidation::OxidationValue(wt::Caption(drill, ox::Box(c))), qPrintable(formula));
            }
            // The hint names a ladder when there was something to find; the
            // answer always draws the first particle.
            wt::Click(drill, "Command5");
            if (forms::Form* hint = wt::Window("Hulpindx")) {
                QVERIFY2(wt::Visible(hint, "Command3(0)"), qPrintable(formula));
                QVERIFY2(!wt::Caption(hint, "Label3(0)").remove(QLatin1Char('\r')).isEmpty(), qPrintable(formula));
                wt::Click(hint, "Command2");
            }
            forms::Form* answer = wt::Window("ANTWINDX");
            QVERIFY2(answer, qPrintable(formula));
            QVERIFY2(!wt::Caption(answer, "Label2(0)").endsWith(QStringLiteral("= ")), qPrintable(formula));
            QVERIFY2(!wt::Caption(answer, "Label2(1)").endsWith(QStringLiteral("= ")), qPrintable(formula));
            wt::Click(answer, "Command1");
            if (question < QuestionCount)
                wt::Click(drill, "Command3");
        }
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(WalkFormulotTest)
#include "tst_walkformulot.moc"
