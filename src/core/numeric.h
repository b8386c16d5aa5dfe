#pragma once
// The numeric value of a text, the one conversion the program uses wherever
// a number is read from a text (column widths, colour numbers, the number of
// the right choice): the leading decimal number, blanks skipped, with an
// optional sign, fraction and exponent. Empty or non-numeric text is 0.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace numeric {

double NumericValue(QStringView text);

// The whole number nearest to a value, halves to the even neighbour,
// clamped to the 64-bit range (not-a-number gives 0).
std::int64_t RoundHalfEven(double value);

// A number written in decimal with one leading blank when it is not
// negative: the sign position.
QString SignedText(std::int64_t value);

}  // namespace numeric
