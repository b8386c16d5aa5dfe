// The answer window of the drills on names and formulas: the name cut into
// its pieces, "(mono)" and "(1)" in small type where nothing is written, the
// lines that join what belongs together, the title of each drill, and a
// fresh look at every opening.
#include "naming/namingrows.h"

using namespace ATOOMCST;

namespace {

// Opens the answer window on the only row of a one-row table, as a drill of
// this topic would.
forms::Form* OpenOn(const char* row, int topic)
{
    naming::WriteFormules({row});
    LoadFormulaTable();
    QuestionOrder[1] = 1;
    QuestionIndex = 1;
    CurrentTopic = topic;
    return wt::Show("antwrd1");
}

QString Piece(int k) { return QStringLiteral("Label4(%1)").arg(k); }
QString Joint(int k) { return QStringLiteral("Line1(%1)").arg(k); }

double Size(forms::Form* form, int k) { return form->label(u"Label4", k)->fontSize(); }

}  // namespace

class Antwrd1Test : public QObject {
    Q_OBJECT

private slots:
    void thePiecesOfTheName_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("analysed");
        QTest::addColumn<QStringList>("pieces");      // Label4(0) .. Label4(7)
        QTest::addColumn<QList<int>>("small");        // pieces in small type
        QTest::addColumn<QList<int>>("hiddenLines");  // Line1 members hidden
        QTest::newRow("no prefixes, no indices")
            << naming::kSalt << "natriumchloride" << "(mono)natrium(mono)chloride"
            << QStringList{"(mono)", "natrium", "(mono)", "chloride", "(1)", "Na", "(1)", "Cl"}
            << QList<int>{0, 2, 4, 6} << QList<int>{0, 2, 4, 6};
        QTest::newRow("both prefixes and indices")
            << naming::kRust << "diijzertrioxide" << "diijzertrioxide"
            << QStringList{"di", "ijzer", "tri", "oxide", "2", "Fe", "3", "O"} << QList<int>{} << QList<int>{};
        QTest::newRow("first prefix only") << naming::kSulphuricAcid << "diwaterstofsulfaat"
                                           << "diwaterstof(mono)sulfaat"
                                           << QStringList{"di", "waterstof", "(mono)", "sulfaat", "2", "H", "(1)", "SO4"}
                                           << QList<int>{2, 6} << QList<int>{2, 6};
        QTest::newRow("a group in brackets") << naming::kLime << "calciumdihydroxide" << "(mono)calciumdihydroxide"
                                             << QStringList{"(mono)", "calcium", "di", "hydroxide", "(1)", "Ca", "2", "(OH)"}
                                             << QList<int>{0, 4} << QList<int>{0, 4};
        // No second group: its prefix, name, index and group stay empty and
        // no line leads to them.
        QTest::newRow("simple substance") << naming::kNitrogen << "distikstof" << "distikstof"
                                          << QStringList{"di", "stikstof", "", "", "2", "N", "", ""}
                                          << QList<int>{2, 6} << QList<int>{2, 3, 6, 7};
        QTest::newRow("simple substance without index")
            << naming::kCopper << "koper" << "(mono)koper" << QStringList{"(mono)", "koper", "", "", "(1)", "Cu", "", ""}
            << QList<int>{0, 2, 4, 6} << QList<int>{0, 2, 3, 4, 6, 7};
    }

    void thePiecesOfTheName()
    {
        QFETCH(QString, row);
        QFETCH(QString, name);
        QFETCH(QString, analysed);
        QFETCH(QStringList, pieces);
        QFETCH(QList<int>, small);
        QFETCH(QList<int>, hiddenLines);
        wt::Session session(wt::Session::NoTables);
        forms::Form* answer = OpenOn(qPrintable(row), TopicNameToFormula);
        QVERIFY(answer && answer->isVisible());
        QCOMPARE(answer->caption(), QStringLiteral("Formule en benaming analyseren en antwoord geven"));
        QCOMPARE(wt::Caption(answer, "Label3"), name);
        QCOMPARE(CurrentName, name);
        QCOMPARE(wt::Caption(answer, "Label2"), analysed);
        for (int k = 0; k <= 7; ++k) {
            QCOMPARE(wt::Caption(answer, Piece(k)), pieces[k]);
            const double designed = k <= 3 ? 13.5 : 24;
            QCOMPARE(Size(answer, k), small.contains(k) ? 8.25 : designed);
            QVERIFY2(wt::Visible(answer, Joint(k)) != hiddenLines.contains(k), qPrintable(Joint(k)));
        }
        QVERIFY(wt::Visible(answer, "Line2"));
    }

    void theTitleNamesTheDrill_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("name to formula") << int(TopicNameToFormula) << "We zoeken de formule van:";
        QTest::newRow("formula to name") << int(TopicFormulaToName) << "De juiste benaming is:";
    }

    void theTitleNamesTheDrill()
    {
        QFETCH(int, topic);
        QFETCH(QString, title);
        wt::Session session(wt::Session::NoTables);
        forms::Form* answer = OpenOn(naming::kSalt, topic);
        QCOMPARE(wt::Caption(answer, "Label1"), title);
        // Red with white letters, whatever the colour scheme.
        QCOMPARE(wt::Back(answer, "Label1"), forms::Rgb(255, 0, 0));
        QCOMPARE(wt::Fore(answer, "Label1"), forms::Rgb(255, 255, 255));
        QCOMPARE(wt::Back(answer, "Label2"), forms::Colour(TextBackColour));
        QCOMPARE(wt::Back(answer, "Label3"), forms::Colour(LabelBackColour));
    }

    // Each opening reads the row in hand: after the small type of one
    // question, the next shows its own pieces in their designed sizes.
    void everyOpeningShowsTheQuestionInHand()
    {
        wt::Session session(wt::Session::NoTables);
        naming::WriteFormules({naming::kSalt, naming::kRust});
        LoadFormulaTable();
        CurrentTopic = TopicNameToFormula;
        QuestionOrder[1] = 1;
        QuestionOrder[2] = 2;
        QuestionIndex = 1;
        forms::Form* answer = wt::Show("antwrd1");
        QCOMPARE(wt::Caption(answer, "Label3"), QStringLiteral("natriumchloride"));
        wt::Click(answer, "Command1");
        QVERIFY(!wt::Window("antwrd1"));

        QuestionIndex = 2;
        answer = wt::Show("antwrd1");
        QCOMPARE(wt::Caption(answer, "Label3"), QStringLiteral("diijzertrioxide"));
        QCOMPARE(wt::Caption(answer, Piece(0)), QStringLiteral("di"));
        QCOMPARE(Size(answer, 0), 13.5);
        QCOMPARE(Size(answer, 4), 24.0);
        QVERIFY(wt::Visible(answer, Joint(0)));
        answer->close();
        wt::Settle();
        QVERIFY(!wt::Window("antwrd1"));
        // Some window is always left on the screen.
        QVERIFY(forms::Active());
    }

    // Rows the order does not hold (a missing table) show an empty answer.
    void noTableShowsNothing()
    {
        wt::Session session(wt::Session::NoTables);
        LoadFormulaTable();
        CurrentTopic = TopicNameToFormula;
        QuestionIndex = 1;
        QuestionOrder[1] = 0;
        forms::Form* answer = wt::Show("antwrd1");
        QVERIFY(answer);
        QCOMPARE(wt::Caption(answer, "Label3"), QString());
    }
};

QTEST_MAIN(Antwrd1Test)
#include "tst_antwrd1.moc"
