#include "core/questionsteps.h"

#include "core/atoomcst.h"
#include "forms/forms.h"

using namespace ATOOMCST;

void StepToNextQuestion(forms::Command* next, forms::Command* previous)
{
    if (QuestionCount == QuestionIndex + 1) {
        next->hide();
    } else {
        next->show();
        previous->show();
    }
    ++QuestionIndex;
    if (QuestionIndex > QuestionCount) {
        QuestionIndex = QuestionCount;
        forms::Beep();
    }
}

void StepToPreviousQuestion(forms::Command* previous, forms::Command* next)
{
    if (QuestionIndex == 2) {
        previous->hide();
    } else {
        previous->show();
        next->show();
    }
    --QuestionIndex;
    if (QuestionIndex < 1) {
        QuestionIndex = 1;
        forms::Beep();
    }
}
