// atoompt3: combination exercises. The window shows the symbol (or the
// name) of an entry; the pupil clicks the matching name (or symbol) in a
// list of all of them and is told "goed" or "fout", with a running score.
#include "atoms/practised.h"
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "forms/forms.h"
#include "results/results.h"

#include <algorithm>

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Option,  "Option1",  0,  "",                    3480,  120, 3135,  495, OptionColours},
    {Kind::Option,  "Option1",  1,  "",                    3480,  720, 3135,  495, OptionColours},
    {Kind::Command, "Command1", -1, "",                    7080,  480, 2055, 495},
    {Kind::Text,    "Text1",    0,  "",                     360, 1800, 1935,  675, TextColours,  Sans(24), Centre},
    {Kind::Text,    "Text1",    1,  "",                     360, 1800, 4095,  675, TextColours,  Sans(24), Centre},
    {Kind::Label,   "Label2",   -1, "",                    2400, 1560, 6735,  255, LabelColours, {},       Centre},
    {Kind::List,    "List1",    0,  "",                    2400, 1800, 6735, 2760, AsDesigned,   {},       Sorted, {.columns = 4}},
    {Kind::Label,   "Label3",   -1, "",                    4560, 1560, 4575,  255, LabelColours, {},       Centre},
    {Kind::List,    "List1",    1,  "",                    4560, 1800, 4575, 2760, AsDesigned,   {},       Sorted, {.columns = 8}},
    {Kind::Command, "Command2", -1, "Geef mij informatie",  360, 2520, 1935, 495},
    {Kind::Label,   "Label4",   -1, "",                     360, 3120, 1935,  615, LabelColours, {},       Centre},
    {Kind::Label,   "Label1",   -1, "",                     360, 3720, 1935,  615, LabelColours, Sans(24), Border | Centre},
    {Kind::Text,    "Text2",    -1, "",                     360, 4800, 8775, 1815, LabelColours, {},       MultiLine | VScroll},
};


class Atoompt3 : public Form {
public:
    Atoompt3() : Form("atoompt3", "Combinatieoefeningen", kControls)
    {
        OnClick("Option1", &Atoompt3::Option1_Click);
        OnClick("List1", &Atoompt3::List1_Click);
        OnClick("Command2", &Atoompt3::Command2_Click);
        OnClick("Command1", &Atoompt3::Command1_Click);
        OnCloseBox(&Atoompt3::Command1_Click);
    }

    void Form_Load() override
    {
        ShuffleQuestions();
        // The items are the columns as stored, blanks and all, so that they
        // compare equal to the entry they answer.
        const int rows = std::min<int>(RowCount, kTopicRows);
        for (int i = 1; i <= rows; ++i) {
            list("List1", 0)->addItem(TopicColumn2[i]);
            list("List1", 1)->addItem(TopicColumn1[i]);
        }

        RightCount = 0;
        AnswerNumber = 1;
        QuestionIndex = 1;

        if (CurrentTopic == TopicAtoms) {
            option("Option1", 0)->setCaption(QStringLiteral("Symbool  ----> Benaming"));
            option("Option1", 1)->setCaption(QStringLiteral("Benaming ----> Symbool "));
        }
        if (CurrentTopic == TopicClasses) {
            option("Option1", 0)->setCaption(QStringLiteral("Afkorting ----> Benaming "));
            option("Option1", 1)->setCaption(QStringLiteral("Benaming  ----> Afkorting"));
        }
        command("Command1")->setCaption(QStringLiteral("Terug naar menu"));

        label("Label3")->hide();
        label("Label4")->hide();
        label("Label2")->setCaption(QStringLiteral("Klik de juiste benaming aan"));
        label("Label3")->setCaption(CurrentTopic == TopicClasses ? QStringLiteral("Klik de juiste afkorting aan")
                                                                 : QStringLiteral("Klik het juiste symbool aan"));

        const double listPoints = CurrentTopic == TopicClasses ? 13.5 : 8.25;
        for (int k = 0; k <= 1; ++k) {
            list("List1", k)->setFontSize(listPoints);
        }

        label("Label4")->setCaption(ScoreText());
        text("Text2")->hide();

        // Until a direction is chosen there is nothing to prompt, answer or
        // explain: only the two directions and the way back are shown.
        for (int i = 0; i <= 1; ++i) {
            text("Text1", i)->hide();
            list("List1", i)->hide();
        }
        label("Label2")->hide();
        label("Label1")->hide();
        command("Command2")->hide();
    }

    // The pupil chooses a direction: prompt the current entry, the next one
    // that is practised if it is not.
    void Option1_Click(int index)
    {
        const int position = NextPractisedPosition(QuestionIndex);
        if (position == 0) {
            // Nothing can be prompted: the window stays without a direction,
            // so that the lists take no answers and the menu is one click away.
            option("Option1", index)->setValue(false);
            Message(NothingToPractiseMessage());
            return;
        }
        QuestionIndex = std::int16_t(position);
        const int r = CurrentRow();
        if (index == 0) {
            text("Text1", 0)->setText(TopicColumn1[r]);
            label("Label2")->show();
            text("Text1", 0)->show();
            list("List1", 0)->show();
            label("Label3")->hide();
            text("Text1", 1)->hide();
            list("List1", 1)->hide();
        } else {
            text("Text1", 1)->setText(TopicColumn2[r]);
            label("Label3")->show();
            text("Text1", 1)->show();
            list("List1", 1)->show();
            label("Label2")->hide();
            text("Text1", 0)->hide();
            list("List1", 0)->hide();
        }
        label("Label1")->hide();
        command("Command2")->show();
    }

    // The pupil answers by clicking an item.
    void List1_Click(int index)
    {
        // The lists only show once a direction is chosen; without one there
        // is no question to answer.
        if (!option("Option1", 0)->value() && !option("Option1", 1)->value())
            return;

        Label* verdict = label("Label1");
        verdict->show();
        label("Label4")->show();
        int r = CurrentRow();
        if (list("List1", 0)->visible())
            verdict->setCaption(list("List1", 0)->caption() == TopicColumn2[r] ? QStringLiteral("goed")
                                                                                : QStringLiteral("fout"));
        else if (list("List1", 1)->visible())
            verdict->setCaption(list("List1", 1)->caption() == TopicColumn1[r] ? QStringLiteral("goed")
                                                                                : QStringLiteral("fout"));
        const bool right = verdict->caption() == QLatin1String("goed");
        results::Answer(u"atoompt3", r, right);
        if (right) {
            ++RightCount;
            QuestionIndex = std::int16_t(QuestionIndex + 1);
            if (QuestionIndex > RowCount)
                QuestionIndex = 1;
            if (const int position = NextPractisedPosition(QuestionIndex))
                QuestionIndex = std::int16_t(position);
        }
        verdict->setBackColour(right ? Rgb(0, 255, 0) : Rgb(255, 0, 0));
        label("Label4")->setCaption(ScoreText());
        ++AnswerNumber;
        if (QuestionIndex > RowCount)
            QuestionIndex = 1;
        r = CurrentRow();
        if (right) {
            text("Text2")->hide();
            command("Command2")->setCaption(QStringLiteral("Geef mij informatie"));
        }
        if (index == 1)
            text("Text1", 1)->setText(TopicColumn2[r]);
        if (index == 0)
            text("Text1", 0)->setText(TopicColumn1[r]);
    }

    void Command2_Click()
    {
        text("Text2")->setText(TopicColumn8[CurrentRow()]);
        text("Text2")->show();
        command("Command2")->setCaption(QStringLiteral("Lees het ook!"));
    }

    void Command1_Click()
    {
        Unload(u"atoompt3");
        Show(u"blz1");
    }

private:
    QString ScoreText() const
    {
        return QStringLiteral("SCORE") + QChar('\r') + QChar('\r') + numeric::SignedText(RightCount) +
               QStringLiteral("/") + numeric::SignedText(AnswerNumber);
    }

    static int CurrentRow() { return PractisedRow(QuestionIndex); }

    std::int16_t RightCount = 0;
    std::int16_t AnswerNumber = 1;
};

[[maybe_unused]] const bool registered = Register<Atoompt3>("atoompt3");

}  // namespace
