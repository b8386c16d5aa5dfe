/*
 * Switches windows with the forms Show, Hide and Unload calls. The global CurrentTopic, through
 * the table below, says which drill a closed help window gives back; past TopicReactionWriting,
 * the main window 'blz1' comes back instead.
 */
#include "core/routes.h"

#include "core/atoomcst.h"
#include "forms/forms.h"

using namespace ATOOMCST;

namespace {

// Indexed by topic number: topic 4 opens "enkelsam", and a null entry opens nothing.
const char* const kTopicWindows[] = {
    nullptr,       nullptr,   "molecuulinfo", nullptr,  "enkelsam", "forbijkl", "forbijkl",
    "indexoef",    "benaform", "formbena",    "OTUITPS", "otuitfor", "formutik", "soortrea",
    "reacschr",    "HELP1",   "HELP2",        "HELP3",  "HELP4",    "HELP5",    "HELP6",
};

}  // namespace

QString WindowOfTopic(int topic)
{
    if (topic < 0 || topic >= int(std::size(kTopicWindows)) || !kTopicWindows[topic])
        return QString();
    return QString::fromLatin1(kTopicWindows[topic]);
}

void BackToFreshMenu(QAnyStringView window)
{
    forms::Unload(window);
    CurrentTopic = TopicNone;
    forms::Unload(u"blz1");
    forms::Show(u"blz1");
}

void OpenHelp(QAnyStringView drill, QAnyStringView help)
{
    forms::Hide(drill);
    // When the help cannot be shown, the drill hidden above is shown again.
    if (!forms::Show(help))
        forms::Show(drill);
}

void LeaveHelp(QAnyStringView help, MenuReturn menu)
{
    forms::Unload(help);
    if (CurrentTopic > TopicReactionWriting) {
        CurrentTopic = TopicNone;
        if (menu == MenuReturn::Afresh)
            forms::Unload(u"blz1");
        forms::Show(u"blz1");
        return;
    }
    const QString drill = WindowOfTopic(CurrentTopic);
    if (!drill.isEmpty())
        forms::Show(drill);
    forms::EnsureAWindow();
}
