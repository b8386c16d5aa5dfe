// The question order: a permutation, the same on every launch.
#include "core/atoomcst.h"

#include <QtTest>
#include <set>

using namespace ATOOMCST;

namespace {

QList<int> Order(int rows)
{
    // Order sets the shared RowCount, shuffles, and reads slots 1 to rows of QuestionOrder, so
    // slot 0 is never part of an order; each call takes further draws from the same random
    // sequence, so three calls in a row give three different orders.
    RowCount = std::int16_t(rows);
    ShuffleQuestions();
    QList<int> order;
    for (int i = 1; i <= rows; ++i)
        order << QuestionOrder[i];
    return order;
}

}  // namespace

class ShuffleTest : public QObject {
    Q_OBJECT

    QList<QList<int>> firstOrders_;

private slots:
    // Taken before anything else draws, so these are the orders a pupil gets
    // right after starting the program.
    void initTestCase()
    {
        for (int i = 0; i < 3; ++i)
            firstOrders_ << Order(10);
    }

    void launchOrdersArePinned()
    {
        // Pinned so that a change of the generator is noticed: a pupil who
        // restarts the program must get these orders again.
        const QList<QList<int>> pinned = {
            {1, 4, 7, 6, 10, 9, 5, 2, 8, 3},
            {10, 8, 7, 9, 5, 3, 6, 1, 2, 4},
            {3, 1, 8, 6, 5, 10, 2, 4, 7, 9},
        };
        // The pinned rows are then checked twice, once against the orders taken at start and once
        // against fresh draws after RestartRandomSequence, so both the first draws and the restart
        // must give the same sequence.
        QCOMPARE(firstOrders_, pinned);
        testing::RestartRandomSequence();
        for (const QList<int>& order : pinned)
            QCOMPARE(Order(10), order);
    }

    void isAPermutation_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("94") << 94;
        // The capacity row fills every slot, so no slot is left past the rows to check.
        QTest::newRow("capacity") << int(kOrderSlots);
    }
    void isAPermutation()
    {
        QFETCH(int, rows);
        // Filling with -1 marks the slot after the last row, which must still hold -1 after the
        // shuffle.
        QuestionOrder.fill(-1);
        const QList<int> order = Order(rows);
        const std::set<int> distinct(order.begin(), order.end());
        QCOMPARE(int(distinct.size()), rows);
        QCOMPARE(*distinct.begin(), 1);
        QCOMPARE(*distinct.rbegin(), rows);
        if (rows < kOrderSlots)
            QCOMPARE(QuestionOrder[rows + 1], std::int16_t(-1));
    }

    void leavesQuestionIndexAndLaterSlotsAlone()
    {
        QuestionOrder.fill(0);
        // Slot 11 lies just past the 10 rows shuffled below, and QuestionIndex is set to a value
        // the shuffle must not reset.
        QuestionOrder[11] = 42;
        QuestionIndex = 7;
        Order(10);
        QCOMPARE(QuestionOrder[11], std::int16_t(42));
        QCOMPARE(QuestionIndex, std::int16_t(7));
    }

    void noRowsPutsOneInSlotOne()
    {
        QuestionOrder.fill(0);
        // With no rows the shuffle still writes 1 into slot 1, and slot 2 keeps the 0 it was
        // filled with.
        Order(0);
        QCOMPARE(QuestionOrder[1], std::int16_t(1));
        QCOMPARE(QuestionOrder[2], std::int16_t(0));
    }

    void tooManyRowsStayWithinTheOrder()
    {
        // A RowCount 50 beyond the slots must be held to kOrderSlots: every slot from 1 to the end
        // then holds a different value.
        RowCount = std::int16_t(kOrderSlots + 50);
        ShuffleQuestions();
        const std::set<int> distinct(QuestionOrder.begin() + 1, QuestionOrder.end());
        QCOMPARE(int(distinct.size()), int(kOrderSlots));
    }

    void drawsLieInUnitInterval()
    {
        for (int i = 0; i < 100000; ++i) {
            const float r = Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    void tableNamesOfAtomsAndClassesOnly()
    {
        // SetTableNames is called twice so that a second call is seen to give the same names;
        // molecules get no topic table name.
        SetTableNames();
        QCOMPARE(TopicTableName[TopicAtoms], QStringLiteral("atoom"));
        QCOMPARE(ChoiceTableName[TopicClasses], QStringLiteral("klasmak"));
        QVERIFY(TopicTableName[TopicMolecules].isEmpty());
        SetTableNames();
        QCOMPARE(YesNoTableName[TopicClasses], QStringLiteral("klasjn"));
    }
};

QTEST_GUILESS_MAIN(ShuffleTest)
#include "tst_shuffle.moc"
