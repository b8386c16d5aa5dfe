// The middle of a benchmark's rounds, and how sure it is. One run on a
// shared machine gives a median ratio that moves by a few hundredths from
// run to run; whether a goal such as "at most 1.05" is met can only be read
// from the range the true median lies in.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct MedianRange {
    double median, low, high;
};

// The range that holds the median of what was measured with 95 %
// confidence, from the ranks of the values alone: nothing is assumed about
// how the times spread (a few slow rounds are the rule here). The ranks are
// n/2 -/+ 1.96 sqrt(n)/2, the normal approximation of the binomial count of
// values under the median.
inline MedianRange MedianWith95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double n = double(values.size());
    const double spread = 1.96 * std::sqrt(n) / 2;
    const auto rank = [&](double r) { return size_t(std::clamp(r, 1.0, n)) - 1; };
    return {values[values.size() / 2], values[rank(std::floor(n / 2 - spread))],
            values[rank(std::ceil(n / 2 + 1 + spread))]};
}

}  // namespace bench
