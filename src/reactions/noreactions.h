#pragma once
// What both reaction drills say when REACTIES gives them nothing to show.
#include <QString>

namespace reactions {

inline QString NoReactionsText()
{
    return QStringLiteral("Er zijn geen reacties om te oefenen: de tabel REACTIES ontbreekt of is leeg.");
}

}  // namespace reactions
