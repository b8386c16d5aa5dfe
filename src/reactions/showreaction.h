#pragma once
// Laying a reaction out over the twenty reaction cells of the active window.
#include "core/atoomcst.h"

namespace ATOOMCST {

// The cell of the coefficient of substance s (1 .. 4), of part p (1 .. 8)
// and of the index of part p: five cells per substance, coefficient, first
// part, its index, second part, its index.
constexpr int CoefficientCell(int s) { return 5 * (s - 1); }
constexpr int PartCell(int p) { return 5 * ((p - 1) / 2) + 1 + 2 * ((p - 1) % 2); }
constexpr int IndexCell(int p) { return PartCell(p) + 1; }

// Writes row QuestionOrder(QuestionIndex) of REACTIES into Label1(0 .. 19)
// of the active window: coefficients white on black, the parts, and each
// index after a carriage return so that it stands lower than the symbols.
// A coefficient or index "1" is never written: it is emptied in
// ReactionCoefficient / ReactionIndex too. Label3(1), the plus sign between
// the end products, shows only when there is a fourth substance. Which cells
// are visible is left to the window. Controls the window lacks are left out.
void ShowReaction();

// The row of the current reaction, or 0 (never loaded, all empty) when the
// question lies outside the table.
int CurrentReactionRow();

}  // namespace ATOOMCST
