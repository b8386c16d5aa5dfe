// Every reaction of the shipped REACTIES, written in the four steps by a
// pupil who knows the answers: each kind is among the nine, each product
// part can be clicked from the starting substances in the order of its
// scheme, each index is among the digits and each coefficient among the
// numbers, and the reaction ends with the navigation free again.
#include "reactions/reactiondrill.h"

#include <QSet>

using namespace ATOOMCST;

class WalkReactiesTest : public QObject {
    Q_OBJECT

private slots:
    void everyReactionCanBeWrittenInFourSteps()
    {
        wt::Session session;
        forms::Form* drill = rx::StartWriting();
        QVERIFY(drill);
        QVERIFY2(QuestionCount >= 60, "the shipped table holds at least 60 reactions");
        const int beeps = wt::Beeps();
        QSet<int> rows;
        QSet<int> kinds;
        for (int question = 1; question <= QuestionCount; ++question) {
            QCOMPARE(int(QuestionIndex), question);
            rows << rx::Row();
            kinds << ReactionKind[rx::Row()];
            QString why;
            QVERIFY2(rx::Solve(drill, &why), qPrintable(why));
            if (question < QuestionCount) {
                wt::Click(drill, "Command3");
                QVERIFY(wt::Caption(drill, "Text1").isEmpty());
            }
        }
        QCOMPARE(wt::Beeps(), beeps);
        QCOMPARE(rows.size(), int(QuestionCount));
        QCOMPARE(kinds, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void everyReactionIsRecognisedByItsScheme()
    {
        wt::Session session;
        forms::Form* drill = rx::StartKinds();
        QVERIFY(drill);
        const int beeps = wt::Beeps();
        for (int question = 1; question <= QuestionCount; ++question) {
            const int kind = ReactionKind[rx::Row()];
            QVERIFY(kind >= 1 && kind <= 9);
            wt::Click(drill, QStringLiteral("Option1(%1)").arg(kind - 1));
            QCOMPARE(wt::Caption(drill, "Text1"), QStringLiteral("Goed zo!  En nu de volgende oefening."));
            // The explanation a wrong choice shows is there to read.
            QVERIFY(!ReactionExplanation(rx::Row()).trimmed().isEmpty());
            if (question < QuestionCount)
                wt::Click(drill, "Command3");
        }
        QCOMPARE(wt::Beeps(), beeps);
    }
};

QTEST_MAIN(WalkReactiesTest)
#include "tst_walkreacties.moc"
