// atoompt4: statements about atoms or compound classes that the pupil calls
// true or false; the table holds the reply to each of the two answers.
#include "atoms/practised.h"
#include "core/atoomcst.h"
#include "core/questionsteps.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",                240,  240, 6135,  615, LabelColours,  Sans(12),   Border | Centre},
    {Kind::Text,    "Text1",    -1, "",                240, 1200, 6135, 1935, TextColours,   Sans(13.5), MultiLine | VScroll | Centre},
    {Kind::Option,  "Option1",  0,  "Waar",           6720, 2520, 2655,  300, OptionColours, Sans(12)},
    {Kind::Option,  "Option1",  1,  "Niet waar",      6720, 2880, 2655,  300, OptionColours, Sans(12)},
    {Kind::Text,    "Text2",    -1, "",                240, 3720, 6135, 2175, TextColours,   Sans(12),   MultiLine | VScroll},
    {Kind::Text,    "Text3",    -1, "",                240, 3720, 6135, 2175, TextColours,   Sans(12),   MultiLine | VScroll},
    {Kind::Command, "Command3", -1, "Vorige vraag",   6720, 1200, 2655, 495},
    {Kind::Command, "Command2", -1, "Volgende vraag", 6720, 1800, 2655, 495},
    {Kind::Command, "Command1", -1, "Start oefening", 6720, 4800, 2655, 495},
    {Kind::Command, "Command4", -1, "Einde oefening", 6720, 5400, 2655, 495},
};

class Atoompt4 : public Form {
public:
    Atoompt4() : Form("atoompt4", "Ja / Neen vragen", kControls)
    {
        OnClick("Command1", &Atoompt4::Command1_Click);
        OnClick("Option1", &Atoompt4::Option1_Click);
        OnClick("Command2", &Atoompt4::Command2_Click);
        OnClick("Command3", &Atoompt4::Command3_Click);
        OnClick("Command4", &Atoompt4::Command4_Click);
        OnCloseBox(&Atoompt4::Command4_Click);
    }

    void Form_Load() override
    {
        text("Text1")->hide();
        text("Text2")->hide();
        text("Text3")->hide();
        option("Option1", 0)->hide();
        option("Option1", 1)->hide();
        command("Command1")->show();
        command("Command2")->hide();
        command("Command3")->hide();

        label("Label1")->setCaption(QStringLiteral("Los de volgende vragen op.") + QChar('\r') +
                                    QStringLiteral("Is onderstaande uitspraak waar of niet waar?"));
        command("Command1")->setFocus();
    }

    // "Start oefening": the table is read afresh at every start.
    void Command1_Click()
    {
        QuizTableName = CurrentTopic >= 0 && CurrentTopic < kTopicCount ? YesNoTableName[std::size_t(CurrentTopic)]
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
        text("Text1")->setText(Entry(QuizQuestion, QuestionIndex));
        text("Text1")->show();
        command("Command1")->hide();
        command("Command2")->show();
        command("Command3")->show();
        option("Option1", 0)->show();
        option("Option1", 1)->show();
        command("Command2")->setFocus();
    }

    // The pupil answers. The table gives a reply to each answer, and that
    // reply itself says whether the answer was right; a statement whose
    // answer column is neither "J" nor "N" has no usable replies.
    void Option1_Click(int)
    {
        const QString answer = Entry(QuizAnswer, QuestionIndex).trimmed();
        if (answer == QLatin1String("J") || answer == QLatin1String("N")) {
            const bool saysTrue = option("Option1", 0)->value();
            results::Answer(u"atoompt4", QuestionIndex, saysTrue == (answer == QLatin1String("J")));
            if (saysTrue) {
                text("Text2")->setText(Entry(QuizReplyTrue, QuestionIndex));
                text("Text2")->show();
                text("Text3")->hide();
            } else {
                text("Text3")->setText(Entry(QuizReplyFalse, QuestionIndex));
                text("Text3")->show();
                text("Text2")->hide();
            }
        }
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Volgende vraag"
    void Command2_Click()
    {
        StepToNextQuestion(command("Command2"), command("Command3"));
        ShowStatement();
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        StepToPreviousQuestion(command("Command3"), command("Command2"));
        ShowStatement();
        // The pupil who steps back most likely steps back again.
        if (command("Command2")->visible())
            command("Command2")->setFocus();
        if (command("Command3")->visible())
            command("Command3")->setFocus();
    }

    // "Einde oefening", and the close box.
    void Command4_Click()
    {
        Unload(u"atoompt4");
        Show(u"blz1");
    }

private:
    // A new statement comes unanswered.
    void ShowStatement()
    {
        text("Text1")->setText(Entry(QuizQuestion, QuestionIndex));
        option("Option1", 0)->setValue(false);
        option("Option1", 1)->setValue(false);
        text("Text2")->hide();
        text("Text3")->hide();
    }
};

[[maybe_unused]] const bool registered = Register<Atoompt4>("atoompt4");

}  // namespace
