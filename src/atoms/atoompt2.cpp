// atoompt2: memory training. A timer shows the name and the symbol (or
// abbreviation) of an entry by turns, in print and in script, so that the
// pupil can say the answer before it appears; the TIJD scroll bar sets how
// long each stays.
#include "atoms/practised.h"
#include "core/atoomcst.h"
#include "forms/forms.h"

#include <algorithm>

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",                120,  120, 9255, 1335, LabelColours, Sans(12), Border | Centre},
    {Kind::Label,   "Label3",   -1, "",               1080, 1560, 5415,  255, LabelColours, {},       Centre},
    {Kind::Label,   "Label4",   -1, "",               6600, 1560, 1575,  255, LabelColours, {},       Centre},
    {Kind::Text,    "Text1",    -1, "",               1080, 1920, 5415,  735, TextColours,  Sans(24)},
    {Kind::Text,    "Text2",    -1, "",               6600, 1920, 1575,  735, TextColours,  Sans(24)},
    {Kind::Text,    "Text3",    -1, "",               1080, 2760, 5415,  735, TextColours,  Comic(24, true)},
    {Kind::Text,    "text4",    -1, "",               6600, 2760, 1575,  750, TextColours,  Comic(24, true)},
    {Kind::Text,    "Text5",    -1, "",               1080, 3600, 7095, 1575, TextColours,  {},       MultiLine | VScroll},
    {Kind::Command, "Command3", -1, "",               1080, 5400, 5535, 495},
    {Kind::Command, "Command2", -1, "Einde oefening", 6720, 5400, 1455, 495},
    {Kind::Command, "Command1", -1, "Start oefening", 6720, 6120, 1455, 495},
    {Kind::Label,   "Label2",   -1, "",               2880, 6120, 3735,  255, LabelColours},
    {Kind::HScroll, "HScroll1", -1, "",                  2880, 6360, 3735,  255, AsDesigned, {},               None,
     {.min = 0, .max = 1000, .smallChange = 50}},
    {Kind::Timer,   "Timer1",   -1, "",                  0,    0,    0,    0, AsDesigned,   {},       Disabled},
};


class Atoompt2 : public Form {
public:
    Atoompt2() : Form("atoompt2", "Geheugentraining", kControls)
    {
        OnClick("Command1", &Atoompt2::Command1_Click);
        OnChange("HScroll1", &Atoompt2::HScroll1_Change);
        OnTimer("Timer1", &Atoompt2::Timer1_Timer);
        OnClick("Command3", &Atoompt2::Command3_Click);
        OnClick("Command2", &Atoompt2::Command2_Click);
        OnCloseBox(&Atoompt2::Command2_Click);
    }

    void Form_Load() override
    {
        text("Text5")->hide();

        command("Command2")->show();
        command("Command1")->show();
        command("Command1")->setFocus();

        command("Command3")->setCaption(QStringLiteral("Eerste naam en symbool op het scherm"));
        command("Command3")->hide();

        label("Label1")->setCaption(QStringLiteral(
            "De volgende oefeningen helpen je om het geheugen te trainen.  Telkens zie je een naam of symbool op "
            "het scherm verschijnen.  Jij bedenkt dan welk symbool of welke naam hierbij hoort.  Met de schuifbalk "
            "TIJD kun je de tijd instellen, zodat de computer wacht vooraleer het antwoord te tonen."));
        label("Label2")->setCaption(QStringLiteral(" langzaam               TIJD                   snel "));
        if (CurrentTopic == TopicAtoms) {
            label("Label3")->setCaption(QStringLiteral(" Naam van het atoom "));
            label("Label4")->setCaption(QStringLiteral(" Symbool "));
        }
        if (CurrentTopic == TopicClasses) {
            label("Label3")->setCaption(QStringLiteral(" Naam van de verbindingsklasse "));
            label("Label4")->setCaption(QStringLiteral(" Afkorting "));
        }

        timer("Timer1")->setEnabled(false);
        ScrollBar* speed = hscroll("HScroll1");
        speed->setMaximum(1000);
        speed->setMinimum(0);
        ScrollRange = std::int16_t(speed->maximum() - speed->minimum());
        speed->setValue(800);
        timer("Timer1")->setIntervalMs(IntervalFor(speed->value()));

        QuestionIndex = 0;
        ShuffleQuestions();
    }

    void Command1_Click()
    {
        // A table without an entry to practise would leave the pupil pressing
        // a button that can show nothing: say so and stay at the start.
        if (NextPractisedPosition(1) == 0) {
            Message(NothingToPractiseMessage());
            command("Command2")->setFocus();
            return;
        }
        timer("Timer1")->setEnabled(true);
        Command* next = command("Command3");
        next->show();
        // The button the pupil keeps pressing comes first when tabbing round.
        putFirstInTabOrder(next);
        command("Command1")->hide();
        next->setFocus();
    }

    void HScroll1_Change()
    {
        timer("Timer1")->setIntervalMs(IntervalFor(hscroll("HScroll1")->value()));
        // Enter must keep moving on to the next entry.
        if (command("Command3")->visible())
            command("Command3")->setFocus();
    }

    void Timer1_Timer()
    {
        // The count is shared and outlives the window; past the largest
        // 16-bit number it goes round to the smallest, which keeps the
        // alternation of odd and even.
        MemoryTickCount = std::int16_t(MemoryTickCount == INT16_MAX ? INT16_MIN : MemoryTickCount + 1);
        const int r = CurrentRow();
        const QString symbol = r > 0 ? TopicColumn1[r] : QString();
        const QString name = r > 0 ? TopicColumn2[r] : QString();
        if (MemoryTickCount % 2 != 0) {
            text("Text1")->setText(QString());
            text("Text3")->setText(QString());
            text("Text2")->setText(symbol);
            text("text4")->setText(symbol);
        } else {
            text("Text1")->setText(name);
            text("Text3")->setText(name);
            text("Text2")->setText(QString());
            text("text4")->setText(QString());
        }
    }

    void Command3_Click()
    {
        command("Command3")->setCaption(QStringLiteral("Volgende naam en symbool op het scherm (of druk ENTER)"));
        QuestionIndex = std::int16_t(QuestionIndex + 1);
        if (QuestionIndex > RowCount)
            QuestionIndex = 1;
        const int position = NextPractisedPosition(QuestionIndex);
        if (position == 0) {
            // Only a table without a practised entry gets here; the start
            // button turns it away before, but the order is shared.
            timer("Timer1")->setEnabled(false);
            command("Command3")->hide();
            command("Command2")->setFocus();
            Message(NothingToPractiseMessage());
            return;
        }
        QuestionIndex = std::int16_t(position);
        text("Text5")->setText(TopicColumn8[CurrentRow()]);
        text("Text5")->show();
    }

    void Command2_Click()
    {
        Unload(u"atoompt2");
        Show(u"blz1");
    }

private:
    // Slow at the left end of the scroll bar (5 s), fast at the right (0.2 s).
    int IntervalFor(int value) const { return 5000 - (4800 * value) / ScrollRange; }

    static int CurrentRow() { return PractisedRow(QuestionIndex); }

    std::int16_t ScrollRange = 1000;
};

[[maybe_unused]] const bool registered = Register<Atoompt2>("atoompt2");

}  // namespace
