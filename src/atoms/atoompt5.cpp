// atoompt5: multiple-choice questions about atoms or compound classes, four
// choices each; the table holds the reply to a right and to a wrong choice.
#include "atoms/practised.h"
#include "core/atoomcst.h"
#include "core/questionsteps.h"
#include "core/numeric.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",                240,  120, 7335,  495, LabelColours,  Sans(9.75),  Border | Centre},
    {Kind::Text,    "Text1",    -1, "",                240,  720, 7335, 1455, TextColours,   Arial(12),   MultiLine | VScroll},
    {Kind::Option,  "Option1",  0,  "",                480, 2280, 8775,  615, OptionColours, Sans(12)},
    {Kind::Option,  "Option1",  1,  "",                480, 3120, 8775,  615, OptionColours, Sans(12)},
    {Kind::Option,  "Option1",  2,  "",                480, 3960, 8775,  615, OptionColours, Sans(12)},
    {Kind::Option,  "Option1",  3,  "",                480, 4800, 8775,  615, OptionColours, Sans(12)},
    {Kind::Text,    "Text2",    -1, "",                240, 5520, 9135, 1215, TextColours,   Arial(9.75), MultiLine | VScroll},
    {Kind::Text,    "Text3",    -1, "",                240, 5520, 9135, 1215, TextColours,   Arial(9.75), MultiLine | VScroll},
    {Kind::Command, "Command4", -1, "Einde oefening", 7800,  120, 1575, 495},
    {Kind::Command, "Command1", -1, "Start oefening", 7800,  840, 1575, 495},
    // In the place of "Start oefening", which is gone once the exercise runs.
    {Kind::Command, "Command3", -1, "Vorige vraag",   7800,  840, 1575, 495},
    {Kind::Command, "Command2", -1, "Volgende vraag", 7800, 1680, 1575, 495},
};

class Atoompt5 : public Form {
public:
    Atoompt5() : Form("atoompt5", "Multiple Choice", kControls)
    {
        OnClick("Command1", &Atoompt5::Command1_Click);
        OnClick("Option1", &Atoompt5::Option1_Click);
        OnClick("Command2", &Atoompt5::Command2_Click);
        OnClick("Command3", &Atoompt5::Command3_Click);
        OnClick("Command4", &Atoompt5::Command4_Click);
        OnCloseBox(&Atoompt5::Command4_Click);
    }

    void Form_Load() override
    {
        text("Text1")->hide();
        text("Text2")->hide();
        text("Text3")->hide();
        for (int i = 0; i <= 3; ++i)
            option("Option1", i)->hide();
        command("Command1")->show();
        command("Command2")->hide();
        command("Command3")->hide();

        label("Label1")->setCaption(QStringLiteral("Duid het juiste antwoord aan.") + QChar('\r') +
                                    QStringLiteral("Er is telkens maar 1 antwoord het juiste."));
        command("Command1")->setFocus();
    }

    // "Start oefening": the table is read afresh at every start.
    void Command1_Click()
    {
        QuizTableName = CurrentTopic >= 0 && CurrentTopic < kTopicCount ? ChoiceTableName[std::size_t(CurrentTopic)]
                                                                        : QString();
        LoadQuizTable();
        QuestionIndex = 1;
        // The question columns are shared: without a question of its own
        // the table would show one left over from another table.
        if (QuestionCount < 1) {
            text("Text1")->setText(NoQuestionsMessage());
            text("Text1")->show();
            command("Command4")->setFocus();
            return;
        }
        ShowQuestion(QuestionIndex);
        text("Text1")->show();
        command("Command1")->hide();
        command("Command2")->show();
        command("Command3")->show();
        for (int i = 0; i <= 3; ++i) {
            option("Option1", i)->setValue(false);
            option("Option1", i)->show();
        }
        command("Command2")->setFocus();
    }

    // The pupil chooses; choosing again replaces the reply. The answer
    // column holds the number of the right choice as text, read the way the
    // program reads every number from a text.
    void Option1_Click(int index)
    {
        const int chosen = index + 1;
        const std::int64_t right =
            numeric::RoundHalfEven(numeric::NumericValue(Entry(QuizAnswer, QuestionIndex)));
        results::Answer(u"atoompt5", QuestionIndex, chosen == right);
        if (chosen == right) {
            text("Text2")->setText(Entry(QuizReplyTrue, QuestionIndex));
            text("Text2")->show();
            text("Text3")->hide();
        } else {
            text("Text3")->setText(Entry(QuizReplyFalse, QuestionIndex));
            text("Text3")->show();
            text("Text2")->hide();
        }
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Volgende vraag"
    void Command2_Click()
    {
        StepToNextQuestion(command("Command2"), command("Command3"));
        ShowUnanswered();
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        StepToPreviousQuestion(command("Command3"), command("Command2"));
        ShowUnanswered();
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Einde oefening", and the close box.
    void Command4_Click()
    {
        Unload(u"atoompt5");
        Show(u"blz1");
    }

private:
    void ShowQuestion(int n)
    {
        text("Text1")->setText(Entry(QuizQuestion, n));
        const TopicTexts* choices[4] = {&QuizChoice1, &QuizChoice2, &QuizChoice3, &QuizChoice4};
        for (int i = 0; i <= 3; ++i)
            option("Option1", i)->setCaption(Entry(*choices[i], n));
    }

    // A question the pupil steps to comes without a choice or a reply.
    void ShowUnanswered()
    {
        ShowQuestion(QuestionIndex);
        for (int i = 0; i <= 3; ++i)
            option("Option1", i)->setValue(false);
        text("Text2")->hide();
        text("Text3")->hide();
    }
};

[[maybe_unused]] const bool registered = Register<Atoompt5>("atoompt5");

}  // namespace
