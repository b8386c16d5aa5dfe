#pragma once
// What the two drills on the oxidation table share: moving between formulas
// only when the formula shown is done, and the praise for each right answer.
#include "forms/form.h"

#include <QString>

namespace formulasteps {

// "Volgende oefening" (forward) or "Vorige oefening": while the pupil is
// answering (mayMoveOn false) the drill says so in Text1 and stays;
// otherwise Text1 is emptied, the question steps and true is returned.
bool StepFormula(forms::Form* drill, bool mayMoveOn, bool forward);

// After a right answer: the praise while more answers follow (answer 2 to 4;
// the first has each drill's own), and the praise of the last answer (1 to
// 4), before "EN NU DE VOLGENDE OEFENING.".
QString MorePraise(int answered);
QString LastPraise(int answered);
extern const char* const kNextExercise;

}  // namespace formulasteps
