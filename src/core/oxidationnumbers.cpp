/*
 * Works on the fixed element tables and on oxidation numbers written as a sign and a Roman
 * numeral. The element functions cut two-character slots out of the tables by index.
 * OxidationValue and ChargeSum share one numeral list. Occurrences walks a formula once, keeping a
 * stack of open brackets so that each closing bracket multiplies the atoms inside it.
 */
#include "core/oxidationnumbers.h"

#include "core/numeric.h"

#include <array>
#include <vector>

namespace oxidation {
namespace {

// Indexed by value: kRoman[3] is "III".
constexpr std::array<const char16_t*, 8> kRoman = {u"0", u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII"};

bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool IsSmall(QChar c) { return c >= u'a' && c <= u'z'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString ElementSymbol(int k)
{
    if (k < 0 || k >= kElementCount)
        return QString();
    // Slot k is the bytes at 2k and 2k+1; trimming removes the blank that pads a one-letter
    // symbol, so "H " becomes "H".
    return QString::fromLatin1(kElementSymbols + 2 * k, 2).trimmed();
}

int ElementGroupOf(int k)
{
    if (k < 0 || k >= kElementCount)
        return kNoGroup;
    const QString slot = QString::fromLatin1(kElementGroups + 2 * k, 2);
    if (slot.trimmed().isEmpty())
        return kNoGroup;
    // NumericValue skips the padding blank of a one-digit slot.
    return int(numeric::NumericValue(slot));
}

bool IsElementSymbol(QStringView symbol)
{
    for (int k = 0; k < kElementCount; ++k) {
        if (symbol == ElementSymbol(k))
            return true;
    }
    return false;
}

std::optional<int> OxidationValue(QStringView text)
{
    if (text == u"0")
        return 0;
    if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-'))
        return std::nullopt;
    const QStringView numeral = text.mid(1);
    // The search starts at 1, so "+0" and "-0" give nothing, while "-III" gives -3.
    for (int value = 1; value < int(kRoman.size()); ++value) {
        if (numeral == QStringView(kRoman[value]))
            return text[0] == u'+' ? value : -value;
    }
    return std::nullopt;
}

QString ChargeSum(QStringView charge)
{
    if (charge == u"+")
        return QStringLiteral("+I");
    if (charge == u"-")
        return QStringLiteral("-I");
    // Only a digit from 1 to 7 followed by a sign counts: "3+" gives "+III", but "+3", "8-" and
    // "0+" all fall through to "0".
    if (charge.size() == 2 && charge[0] >= u'1' && charge[0] <= u'7' && (charge[1] == u'+' || charge[1] == u'-'))
        return QString(charge[1]) + QString::fromUtf16(kRoman[charge[0].unicode() - u'0']);
    return QStringLiteral("0");
}

bool IsCharged(QStringView charge) { return ChargeSum(charge) != QLatin1String("0"); }

QList<Occurrence> Occurrences(QStringView formula)
{
    QList<Occurrence> found;
    // For each open bracket: where its atoms start in 'found'.
    std::vector<qsizetype> groups;
    auto number = [&](qsizetype& i) {
        int value = 0;
        bool any = false;
        while (i < formula.size() && IsDigit(formula[i])) {
            // The value is capped at 1000000 so that a long run of digits cannot overflow int;
            // when there are no digits at all, the index is 1.
            value = std::min(value * 10 + formula[i].digitValue(), 1000000);
            any = true;
            ++i;
        }
        return any ? value : 1;
    };
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (IsCapital(c)) {
            qsizetype end = i + 1;
            while (end < formula.size() && IsSmall(formula[end]))
                ++end;
            Occurrence atom;
            atom.symbol = formula.mid(i, end - i).toString();
            atom.bracketed = !groups.empty();
            i = end;
            atom.count = number(i);
            found << atom;
        } else if (c == u'(') {
            // Records where this bracket's atoms will start, so that the closing bracket
            // multiplies exactly those.
            groups.push_back(found.size());
            ++i;
        } else if (c == u')') {
            ++i;
            // In "Fe2(SO4)3" the bracket starts at entry 1, and S and O are found with counts 1
            // and 4; the 3 here makes them 3 and 12. Fe stays 2 and is not bracketed. A closing
            // bracket without an opening one still consumes its number but changes nothing.
            const int multiplier = number(i);
            if (!groups.empty()) {
                for (qsizetype k = groups.back(); k < found.size(); ++k)
                    found[k].count = int(std::min<qint64>(qint64(found[k].count) * multiplier, 1000000));
                groups.pop_back();
            }
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace oxidation
