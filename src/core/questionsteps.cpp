#include "core/questionsteps.h"

#include "core/atoomcst.h"
#include "forms/forms.h"

using namespace ATOOMCST;

void StepToNextQuestion(forms::Command* next, forms::Command* previous)
{
    // Past the step there is always a question before this one, so the way
    // back stays open, also in a table of two questions.
    next->setVisible(QuestionCount != QuestionIndex + 1);
    previous->show();
    ++QuestionIndex;
    if (QuestionIndex > QuestionCount) {
        QuestionIndex = QuestionCount;
        forms::Beep();
    }
}

void StepToPreviousQuestion(forms::Command* previous, forms::Command* next)
{
    // Past the step there is always a question after this one.
    previous->setVisible(QuestionIndex != 2);
    next->show();
    --QuestionIndex;
    if (QuestionIndex < 1) {
        QuestionIndex = 1;
        forms::Beep();
    }
}
