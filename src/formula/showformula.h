#pragma once
// Laying a formula out over the ten letter cells of the active window.
#include "core/atoomcst.h"

namespace ATOOMCST {

// Lays the formula of row QuestionOrder(QuestionIndex) of FORMULES out on
// Label2(0 .. 9) of the active window, collects its element symbols in
// FormulaParts / FormulaPartCount and, by CurrentTopic, shows the cells or
// the compound's name (Label6) and sets CurrentName. Controls the active
// window lacks are left out; so are characters beyond the last cell and
// symbols beyond the last slot.
void ShowFormula();

}  // namespace ATOOMCST
