/*
 * Reads numbers out of free text and writes them back. NumericValue copies the sign, digits, point
 * and exponent it accepts into a plain string, skipping blanks among them, then hands that string
 * to std::from_chars. RoundHalfEven and SignedText turn a value into a whole number and then into
 * its text.
 */
#include "core/numeric.h"

#include <charconv>
#include <cmath>
#include <string>

namespace numeric {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double NumericValue(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i].unicode()))
            ++i;
    };
    std::string number;
    skipBlanks();
    // Only a minus is copied, because from_chars accepts no leading plus.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number.push_back('-');
        ++i;
    }
    bool digits = false;
    // Blanks between the digits are skipped: " 1 2" reads as 12.
    for (skipBlanks(); i < n && IsDigit(text[i].unicode()); skipBlanks()) {
        number.push_back(char(text[i].unicode()));
        digits = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        number.push_back('.');
        for (skipBlanks(); i < n && IsDigit(text[i].unicode()); skipBlanks()) {
            number.push_back(char(text[i].unicode()));
            digits = true;
            ++i;
        }
    }
    // A sign or point without any digit, as in "-" or ".", reads as 0.
    if (!digits)
        return 0.0;
    if (i < n) {
        const char16_t e = text[i].unicode();
        // D counts as an exponent letter just like E: "1D3" reads as 1e3, which is 1000.
        if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
            qsizetype j = i + 1;
            std::string exponent = "e";
            while (j < n && IsBlank(text[j].unicode()))
                ++j;
            if (j < n && (text[j] == u'+' || text[j] == u'-'))
                exponent.push_back(char(text[j++].unicode()));
            bool expDigits = false;
            while (j < n && (IsDigit(text[j].unicode()) || IsBlank(text[j].unicode()))) {
                if (IsDigit(text[j].unicode())) {
                    exponent.push_back(char(text[j].unicode()));
                    expDigits = true;
                }
                ++j;
            }
            // An exponent letter without digits is dropped, so "2e" reads as 2, while "1.5e- 3"
            // reads as 0.0015.
            if (expDigits)
                number += exponent;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow; keep the sign of it.
        const bool negative = !number.empty() && number[0] == '-';
        // An out-of-range result with a negative exponent is too small rather than too large:
        // "1e-400" gives 0, while "1e400" and "-1e400" give HUGE_VAL and -HUGE_VAL.
        const bool tiny = number.find("e-") != std::string::npos;
        return tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

std::int64_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // This limit stays just below the 64-bit maximum of about 9.22e18, so the conversions below
    // are always defined.
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit)
        return std::int64_t(kLimit);
    if (value <= -kLimit)
        return -std::int64_t(kLimit);
    // nearbyint rounds in the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::int64_t(std::nearbyint(value));
}

QString SignedText(std::int64_t value)
{
    // 5 gives " 5" and -5 gives "-5", so both texts are one character wider than the digits.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

}  // namespace numeric
