/*
 * Shared by the oxidation-table drills: StepFormula lets a drill move between formulas only when
 * the caller's flag allows it, reporting in Text1, and MorePraise and LastPraise pick a praise by
 * the number of the right answer.
 */
#include "oxidation/formulasteps.h"

#include "core/questionsteps.h"

#include <algorithm>

namespace formulasteps {

namespace {

const char* const kFirstDoThisOne = "Je moet eerst deze oefening maken.";
constexpr int kPraised = 4;
const char* const kMore[kPraised] = {
    "",
    "Hoera!  Toch niet te moeilijk hoop ik.  Knal er maar eentje bij.",
    "Juist!  Doe maar verder.  Je wordt een superchemicus.",
    "Inderdaad!  Je wordt super.",
};
const char* const kLast[kPraised] = {"Goed zo!  ", "Juist!  ", "Inderdaad!  Je wordt super!  ", "Hoera!  Keigoed! "};

}  // namespace

const char* const kNextExercise = "EN NU DE VOLGENDE OEFENING.";

bool StepFormula(forms::Form* drill, bool mayMoveOn, bool forward)
{
    forms::TextBox* feedback = drill->text(u"Text1");
    if (!mayMoveOn) {
        feedback->setText(QString::fromUtf8(kFirstDoThisOne));
        return false;
    }
    feedback->setText(QString());
    if (forward)
        StepToNextQuestion(drill->command(u"Command3"), drill->command(u"Command4"));
    else
        StepToPreviousQuestion(drill->command(u"Command4"), drill->command(u"Command3"));
    return true;
}

QString MorePraise(int answered)
{
    // Answer 1 gives the empty first entry, since each drill writes its own first praise; 2 gives
    // kMore[1]; 0 or 5 give an empty string.
    return answered >= 1 && answered <= kPraised ? QString::fromUtf8(kMore[answered - 1]) : QString();
}

// Clamped, so 0 reads kLast[0] and 6 reads kLast[3].
QString LastPraise(int answered) { return QString::fromUtf8(kLast[std::clamp(answered, 1, kPraised) - 1]); }

}  // namespace formulasteps
