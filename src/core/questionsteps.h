#pragma once
// Stepping through the questions of a drill with its "Volgende vraag" and
// "Vorige vraag" buttons, the same in every drill that has them.
#include "forms/controls.h"

// One question on. The step to the last question hides the next button;
// the previous button is shown after every step. Past the last question the
// drill stays on it and beeps.
void StepToNextQuestion(forms::Command* next, forms::Command* previous);

// One question back. The step to the first question hides the previous
// button; the next button is shown after every step. Before the first
// question the drill stays on it and beeps.
void StepToPreviousQuestion(forms::Command* previous, forms::Command* next);
