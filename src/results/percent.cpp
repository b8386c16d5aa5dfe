// A share as the results show it; apart from the rest of the overview, so
// that the program has it without the results plugin.
#include "results/overview.h"

#include <cmath>

namespace results {

QString Percent(int part, int whole)
{
    if (whole <= 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 %").arg(int(std::lround(100.0 * part / whole)));
}

}  // namespace results
