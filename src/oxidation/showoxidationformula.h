#pragma once
// Laying a formula of the oxidation table out over the letter cells of the
// active window, with a box and an arrow at every atom symbol.
#include "core/atoomcst.h"
#include "forms/controltable.h"

namespace ATOOMCST {

// The three lines of the arrow from a letter cell down to its box, as the
// two drills' control tables draw them: a shaft and two barbs.
inline constexpr forms::Extra kArrowShaft = {.lineWidth = 3};
inline constexpr forms::Extra kArrowHead = {.lineWidth = 2};

// Lays OxidationFormula of row QuestionOrder(QuestionIndex) out on
// Label2(0 .. L) of the active window, with an oxidation box Label1(c) and
// the three lines of its arrow Line1(3c .. 3c + 2) at every atom symbol, and
// the charge raised after the formula. In the drill on one atom the boxes
// ask "?"; in the drill on indices (topic 12, one cell more) the index
// digits are hidden and the boxes show the table's oxidation numbers.
// Collects the atom symbols in FormulaParts / FormulaPartCount.
void ShowOxidationFormula();

// The row of the current question, or 0 (never loaded, an empty row) when
// the question lies outside the table.
int CurrentOxidationRow();

}  // namespace ATOOMCST
