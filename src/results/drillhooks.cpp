// Where the results meet the windows: a drill window's opening and closing
// begin and end its session, the pupil hears about his results file through
// the program's messages, and every shuffle may put the pupil's mistakes
// first. Nothing here reads or writes the results database.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "results/results.h"

namespace {

[[maybe_unused]] const bool hooked = [] {
    forms::SetWindowWatcher([](const QString& window, bool loaded) {
        if (loaded)
            results::Begin(window, ATOOMCST::CurrentTopic);
        else
            results::End(window);
    });
    results::SetMessenger([](const QString& text) { forms::Message(text); });
    ATOOMCST::SetOrderPreference(&results::PutMistakesFirst);
    return true;
}();

}  // namespace
