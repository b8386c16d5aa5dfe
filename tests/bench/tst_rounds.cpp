// The confidence range of a median must hold the true median as often as it
// says, however skewed the times: drawn many times from distributions whose
// median is known, it must cover it in about 95 of 100 draws.
#include "rounds.h"

#include <QtTest>
#include <random>

class TestRounds : public QObject {
    Q_OBJECT
private slots:
    void theRangeHoldsTheTrueMedianAsOftenAsItSays_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("shape");
        // Symmetric, and skewed to the slow side as timings are.
        QTest::newRow("30 rounds, normal") << 30 << 0;
        QTest::newRow("100 rounds, normal") << 100 << 0;
        QTest::newRow("100 rounds, lognormal") << 100 << 1;
        QTest::newRow("400 rounds, lognormal") << 400 << 1;
        QTest::newRow("101 rounds, exponential") << 101 << 2;
    }
    void theRangeHoldsTheTrueMedianAsOftenAsItSays()
    {
        QFETCH(int, rounds);
        QFETCH(int, shape);
        std::mt19937_64 random(20261214 + rounds * 3 + shape);
        std::normal_distribution<double> normal(1.05, 0.04);
        std::lognormal_distribution<double> lognormal(0.0, 0.3);
        std::exponential_distribution<double> exponential(2.0);
        // The medians of the three: the mean of the normal, exp(0) of the
        // lognormal, ln 2 / rate of the exponential.
        const double trueMedian = shape == 0 ? 1.05 : shape == 1 ? 1.0 : std::log(2.0) / 2.0;
        const int draws = 4000;
        int covered = 0;
        double width = 0;
        for (int d = 0; d < draws; ++d) {
            std::vector<double> values(static_cast<size_t>(rounds));
            for (double& v : values)
                v = shape == 0 ? normal(random) : shape == 1 ? lognormal(random) : exponential(random);
            const bench::MedianRange range = bench::MedianWith95(values);
            QVERIFY(range.low <= range.median && range.median <= range.high);
            covered += range.low <= trueMedian && trueMedian <= range.high;
            width += range.high - range.low;
        }
        const double coverage = double(covered) / draws;
        // Ranks are whole numbers, so the range is a little wider than 95 %
        // needs; never narrower.
        QVERIFY2(coverage >= 0.94 && coverage <= 0.985, qPrintable(QString::number(coverage)));
        // More rounds give a narrower range.
        if (rounds >= 400)
            QVERIFY2(width / draws < 0.1, qPrintable(QString::number(width / draws)));
    }

    void aFewRoundsGiveTheWholeRangeAndOneRoundItself()
    {
        const bench::MedianRange one = bench::MedianWith95({1.07});
        QCOMPARE(one.low, 1.07);
        QCOMPARE(one.high, 1.07);
        const bench::MedianRange five = bench::MedianWith95({1.10, 0.98, 1.02, 1.05, 1.01});
        QCOMPARE(five.median, 1.02);
        QCOMPARE(five.low, 0.98);
        QCOMPARE(five.high, 1.10);
    }
};

QTEST_APPLESS_MAIN(TestRounds)
#include "tst_rounds.moc"
