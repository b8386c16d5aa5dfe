// soortrea: a reaction from REACTIES, starting substances left, end products
// right; the pupil clicks the scheme of its kind among nine. No score: the
// pupil moves freely through the shuffled reactions.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "reactions/noreactions.h"
#include "reactions/showreaction.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr int kCells = 20;
constexpr int kKinds = 9;
constexpr int kArrowLines = 9;

constexpr Extra kArrow{.lineWidth = 4, .colour = kRed};
constexpr Extra kFrame{.lineWidth = 3, .colour = kGreen};

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    // Substance 1: coefficient, part, index, part, index.
    {Kind::Label,   "Label1",   0,  "",   240,  240,  495,  615, LabelColours, Sans(18),   Centre | Hidden},
    {Kind::Label,   "Label1",   1,  "",   720,  240,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   2,  "",  1680,  240,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label1",   3,  "",  2040,  240,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   4,  "",  3000,  240,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    // Substance 2.
    {Kind::Label,   "Label1",   5,  "",   240, 1320,  495,  615, LabelColours, Sans(18),   Centre | Hidden},
    {Kind::Label,   "Label1",   6,  "",   720, 1320,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   7,  "",  1680, 1320,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label1",   8,  "",  2040, 1320,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   9,  "",  3000, 1320,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    // Substance 3.
    {Kind::Label,   "Label1",   10, "",  6120,  240,  495,  615, LabelColours, Sans(18),   Centre | Hidden},
    {Kind::Label,   "Label1",   11, "",  6600,  240,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   12, "",  7560,  240,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label1",   13, "",  7920,  240,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   14, "",  8880,  240,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    // Substance 4.
    {Kind::Label,   "Label1",   15, "",  6120, 1320,  495,  615, LabelColours, Sans(18),   Centre | Hidden},
    {Kind::Label,   "Label1",   16, "",  6600, 1320,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   17, "",  7560, 1320,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label1",   18, "",  7920, 1320,  975,  615, LabelColours, Sans(13.5), Centre | Hidden},
    {Kind::Label,   "Label1",   19, "",  8880, 1320,  375,  615, LabelColours, Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label3",   0,  "+", 3720,  840,  255,  375, OnWindow(kRed), Sans(18), Centre | Hidden},
    {Kind::Label,   "Label3",   1,  "+", 5880,  840,  255,  375, OnWindow(kRed), Sans(18), Centre | Hidden},
    {Kind::Label,   "Label5",   0,  "Dit zijn de beginprodukten",   240, 960, 3135, 255, Fixed(kGreen, kBlack), {}, Centre | Hidden},
    {Kind::Label,   "Label5",   1,  "Hier staan de eindprodukten", 6240, 960, 3015, 255, Fixed(kGreen, kBlack), {}, Centre | Hidden},
    // The arrows join both starting substances to both end products; a
    // line's four numbers are its two ends.
    {Kind::Line,    "Line1",    0,  "",  3480,  480, 4200, 1080, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    1,  "",  3480, 1680, 4200, 1080, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    2,  "",  4200, 1080, 5160, 1080, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    3,  "",  5160, 1080, 5880,  480, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    4,  "",  5160, 1080, 5880, 1680, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    5,  "",  5880,  480, 5640,  480, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    6,  "",  5880,  480, 5760,  720, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    7,  "",  5880, 1680, 5640, 1680, AsDesigned, {}, Hidden, kArrow},
    {Kind::Line,    "Line1",    8,  "",  5880, 1680, 5760, 1440, AsDesigned, {}, Hidden, kArrow},
    // The schemes of the nine kinds, in a fixed-pitch font so that their
    // columns line up: M a metal, nM a non-metal, R an acid rest.
    {Kind::Option,  "Option1",  0,  " M   + nM   --->   M R",  240, 2280, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  1,  " H2  + nM   --->   H R",  240, 2760, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  2,  " H2  + nM   --->  nM H",  240, 3240, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  3,  " M   + O2   --->   M O",  240, 3720, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  4,  "nM   + O2   --->  nM O",  240, 4200, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  5,  "nM O + H2O  --->   H R",  240, 4680, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  6,  " M O + H2O  --->   M OH",  240, 5160, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  7,  " H R + M    --->   M R + H2",  240, 5640, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Option,  "Option1",  8,  " H R + M OH --->   M R + H2O",  240, 6120, 3975, 315, OptionColours, CourierNew(9.75), Hidden},
    {Kind::Shape,   "Shape1",   -1, "",   120, 2040, 4215, 4575, AsDesigned, {}, Hidden, kFrame},
    {Kind::Command, "Command5", -1, "Start oefening",    7080, 2280, 1935, 495},
    {Kind::Label,   "Label4",   -1, "SOORTEN REACTIES",  7080, 2280, 1935, 495, Fixed(kRed, kWhite), Sans(9.75), Border | Centre | Hidden},
    {Kind::Command, "Command3", -1, "Volgende oefening", 4920, 2280, 1935, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command4", -1, "Vorige oefening",   4920, 2880, 1935, 495, AsDesigned, {}, Hidden},
    {Kind::Command, "Command1", -1, "Einde oefening",    7080, 2880, 1935, 495},
    {Kind::Label,   "Label2",   -1, "Klik de juiste reactiesoort aan !", 4920, 3600, 4095, 255, TextColours, {}, Border | Centre | Hidden},
    {Kind::Text,    "Text1",    -1, "",  4440, 3960, 4815, 2655, TextColours, Sans(9.75), MultiLine | VScroll | Hidden},
};

class Soortrea : public Form {
public:
    Soortrea() : Form("soortrea", "Het herkennen van een reactiesoort", kControls)
    {
        OnClick("Option1", &Soortrea::Option1_Click);
        OnClick("Command1", &Soortrea::Command1_Click);
        OnClick("Command3", &Soortrea::Command3_Click);
        OnClick("Command4", &Soortrea::Command4_Click);
        OnClick("Command5", &Soortrea::Command5_Click);
        OnCloseBox(&Soortrea::Command1_Click);
    }

    // "Start oefening": the table afresh, a new order, the first reaction.
    void Command5_Click()
    {
        command("Command5")->setCaption(QStringLiteral("EVEN LADEN"));
        LoadReactionTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        ShowReaction();
        command("Command3")->show();
        command("Command4")->show();
        command("Command5")->hide();
        label("Label3", 0)->show();
        label("Label5", 0)->show();
        label("Label5", 1)->show();
        for (int k = 0; k < kKinds; ++k) {
            option("Option1", k)->setValue(false);
            option("Option1", k)->show();
        }
        for (int k = 0; k < kArrowLines; ++k)
            line("Line1", k)->show();
        for (int c = 0; c < kCells; ++c)
            label("Label1", c)->show();
        label("Label4")->show();
        label("Label2")->show();
        text("Text1")->show();
        if (command("Command3")->visible())
            command("Command3")->setFocus();
        shape("Shape1")->show();
        if (QuestionCount < 1)
            SayThereIsNothing();
    }

    void Option1_Click(int)
    {
        for (int k = 0; k < kKinds; ++k) {
            if (option("Option1", k)->value()) {
                ChosenOption = std::int16_t(k);
                break;
            }
        }
        if (QuestionCount < 1) {
            SayThereIsNothing();
            return;
        }
        const int r = CurrentReactionRow();
        TextBox* feedback = text("Text1");
        results::Answer(u"soortrea", r, ReactionKind[r] == ChosenOption + 1);
        if (ReactionKind[r] == ChosenOption + 1) {
            feedback->setBackColour(kGreen);
            feedback->setForeColour(kBlack);
            feedback->setText(QStringLiteral("Goed zo!  En nu de volgende oefening."));
            return;
        }
        Beep();
        feedback->setBackColour(TextBackColour);
        feedback->setForeColour(TextForeColour);
        feedback->setText(QStringLiteral("Je keuze is niet juist!  ") + ReactionExplanation(r));
    }

    // "Volgende oefening"; at the last reaction it beeps and stays.
    void Command3_Click()
    {
        if (QuestionCount < 1) {
            Beep();
            SayThereIsNothing();
            return;
        }
        // Past the move there is always a reaction before this one, so the
        // way back stays open.
        command("Command3")->setVisible(QuestionIndex + 1 != QuestionCount);
        command("Command4")->show();
        ++QuestionIndex;
        if (QuestionIndex > QuestionCount) {
            QuestionIndex = QuestionCount;
            Beep();
        }
        NextReaction();
    }

    // "Vorige oefening"; at the first reaction it beeps and stays.
    void Command4_Click()
    {
        if (QuestionCount < 1) {
            Beep();
            SayThereIsNothing();
            return;
        }
        // Past the move there is always a reaction after this one, so the
        // way forward stays open.
        command("Command4")->setVisible(QuestionIndex != 2);
        command("Command3")->show();
        --QuestionIndex;
        if (QuestionIndex < 1) {
            QuestionIndex = 1;
            Beep();
        }
        NextReaction();
    }

    // "Einde oefening": back to the main menu in its start-up look.
    void Command1_Click() { BackToFreshMenu(u"soortrea"); }

private:
    // The feedback box keeps its colours until the next judged click.
    void NextReaction()
    {
        ShowReaction();
        option("Option1", ChosenOption)->setValue(false);
        text("Text1")->setText(QString());
    }

    // Without reactions the cells stay empty and the pupil is told why;
    // "Einde oefening" leaves as always.
    void SayThereIsNothing()
    {
        TextBox* feedback = text("Text1");
        feedback->setBackColour(TextBackColour);
        feedback->setForeColour(TextForeColour);
        feedback->setText(reactions::NoReactionsText());
    }

    std::int16_t ChosenOption = 0;
};

[[maybe_unused]] const bool registered = Register<Soortrea>("soortrea");

}  // namespace
