#pragma once
// The keyboard of element symbols on which a pupil builds a formula: 104
// keys Label1(0 .. 103) of the active window, one for each element from
// hydrogen to plutonium, the index digits 1 to 8 and the two brackets.
#include "core/atoomcst.h"

namespace ATOOMCST {

inline constexpr int kSymbolKeys = 104;    // Label1(0 .. 103)
inline constexpr int kElementKeys = 94;    // keys 0 .. 93: atomic number minus 1
inline constexpr int kFirstDigitKey = 94;  // keys 94 .. 101: "1" .. "8"
inline constexpr int kOpenBracketKey = 102;
inline constexpr int kCloseBracketKey = 103;

// Writes each key's symbol and colours it by kind: non-metals red, noble
// gases pale cyan, metals cyan, hydrogen crimson, digits and brackets green.
// Keys the active window lacks are left out; their visibility is the
// caller's. A screen reader hears each key's symbol, and the element's name
// (or what a digit or bracket is for) as its description.
void ShowSymbolKeyboard();

// The symbol key k carries, as the pupil reads it; empty beyond the keys.
QString SymbolOfKey(int k);

}  // namespace ATOOMCST
