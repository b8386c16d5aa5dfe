// otuitfor: the oxidation number of every atom of a formula, found one atom
// after the other among fifteen choices. Each right answer fills the box
// above its atom; only a formula done may be left for another.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "oxidation/formulasteps.h"
#include "oxidation/showoxidationformula.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Red is the backing of the big atom box Label3, blue of the reminder Label5, green of Text1 after
// a right choice, and black on white after a wrong one.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label2",    0, "",                   480,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    1, "",                  1080,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    2, "",                  1680,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    3, "",                  2280,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    4, "",                  2880,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    5, "",                  3480,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    6, "",                  4080,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    7, "",                  4680,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    8, "",                  5280,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Label,   "Label2",    9, "",                  5880,  240,  615, 1215, LabelColours,         {},         Hidden},
    {Kind::Line,    "Line1",     0, "",                   720, 1080,  720, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     1, "",                   600, 1440,  720, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     2, "",                   840, 1440,  720, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     3, "",                  1320, 1080, 1320, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     4, "",                  1200, 1440, 1320, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     5, "",                  1440, 1440, 1320, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     6, "",                  1920, 1080, 1920, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     7, "",                  1800, 1440, 1920, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     8, "",                  2040, 1440, 1920, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     9, "",                  2520, 1080, 2520, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    10, "",                  2400, 1440, 2520, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    11, "",                  2640, 1440, 2520, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    12, "",                  3120, 1080, 3120, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    13, "",                  3000, 1440, 3120, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    14, "",                  3240, 1440, 3120, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    15, "",                  3720, 1080, 3720, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    16, "",                  3600, 1440, 3720, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    17, "",                  3840, 1440, 3720, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    18, "",                  4320, 1080, 4320, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    19, "",                  4200, 1440, 4320, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    20, "",                  4440, 1440, 4320, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    21, "",                  4920, 1080, 4920, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    22, "",                  4800, 1440, 4920, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    23, "",                  5040, 1440, 4920, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    24, "",                  5520, 1080, 5520, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    25, "",                  5400, 1440, 5520, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    26, "",                  5640, 1440, 5520, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    27, "",                  6120, 1080, 6120, 1680, AsDesigned,           {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    28, "",                  6000, 1440, 6120, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    29, "",                  6240, 1440, 6120, 1680, AsDesigned,           {},         Hidden, kArrowHead},
    {Kind::Label,   "Label1",    0, "",                   480, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    1, "",                  1080, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    2, "",                  1680, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    3, "",                  2280, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    4, "",                  2880, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    5, "",                  3480, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    6, "",                  4080, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    7, "",                  4680, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    8, "",                  5280, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    9, "",                  5880, 1680,  615,  495, TextColours,          Sans(13.5), Border | Centre | Hidden},
    {Kind::Option,  "Option1",   0, " 0",                7200, 1560,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   1, "+I",                7200, 2040,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   2, "+II",               7200, 2520,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   3, "+III",              7200, 3000,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   4, "+IV",               7200, 3480,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   5, "+V",                7200, 3960,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   6, "+VI",               7200, 4440,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   7, "+VII",              7200, 4920,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   8, "-I",                8400, 2040,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   9, "-II",               8400, 2520,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",  10, "-III",              8400, 3000,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",  11, "-IV",               8400, 3480,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",  12, "-V",                8400, 3960,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",  13, "-VI",               8400, 4440,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Option,  "Option1",  14, "-VII",              8400, 4920,  855,  375, OptionColours,        Sans(9.75), Hidden},
    {Kind::Label,   "Label6",   -1, "Zoek de O.T. van:",  360, 2520, 2415,  495, TextColours,          Sans(12),   Centre | Hidden},
    {Kind::Label,   "Label3",   -1, "",                   360, 3120, 2415, 1695, Fixed(kRed, kWhite),  Arial(72),  Border | Centre | Hidden},
    {Kind::Label,   "Label5",   -1, "",                  3240, 2520, 3255, 2295, Fixed(kBlue, kWhite), Sans(12),   Border | Centre | Hidden},
    {Kind::Text,    "Text1",    -1, "",                   360, 4920, 6135, 1815, AsDesigned,           Sans(12),   MultiLine | VScroll | Hidden},
    {Kind::Command, "Command2", -1, "Einde oefening",    7440,  120, 1815, 495},
    {Kind::Command, "Command1", -1, "Start oefening",    7440,  720, 1815, 495},
    {Kind::Label,   "Label4",   -1, "OXIDATIETRAP",      7200,  960, 2055,  375, OptionColours,        Sans(12),   Border | Centre | Hidden},
    {Kind::Command, "Command5", -1, "Help",              8400, 1440,  855,  495, AsDesigned,           {},         Hidden},
    {Kind::Command, "Command3", -1, "Volgende oefening", 7320, 5640, 1815,  495, AsDesigned,           {},         Hidden},
    {Kind::Command, "Command4", -1, "Vorige oefening",   7320, 6240, 1815,  495, AsDesigned,           {},         Hidden},
};

// kCells matches the ten Label1 answer boxes (indices 0 to 9), and kOptions matches the fifteen
// Option1 choices (indices 0 to 14).
constexpr int kCells = 10;
constexpr int kOptions = 15;


// Shown in Label5 from load on; each "\r" starts a new line of the reminder.
const char* const kReminder = "Onthou\r------------\rO.T. van\rH = +I\rO = -II\rin samengestelde stoffen";
// Shown in Text1 after every wrong choice, in place of any praise.
const char* const kGuessing =
    "Niet gokken.  Gebruik zo weinig mogelijk je tabel van Mendelejev.  Probeer de O.T. op een wiskundige "
    "manier te berekenen.  Druk desnoods op de help-knop om inzicht bij te schaven.";
// The praise of the first right answer while atoms remain.
const char* const kFirstAtom = "Dit was raak. Zoek nu de OXIDATIETRAP (of oxidatiegetal) van het tweede atoom.";

// One drill form: a formula is shown, its atoms are asked one at a time in Label3, and each right
// choice is copied into the next answer box still showing "?".
class Otuitfor : public Form {
public:
    Otuitfor() : Form("otuitfor", "Zoeken van de O.T. van een atoom in een formule", kControls)
    {
        // Every Option1 index goes to Option1_Click, which receives the index of the choice
        // clicked.
        OnClick("Command1", &Otuitfor::Command1_Click);
        OnClick("Command2", &Otuitfor::Command2_Click);
        OnClick("Command3", &Otuitfor::Command3_Click);
        OnClick("Command4", &Otuitfor::Command4_Click);
        OnClick("Command5", &Otuitfor::Command5_Click);
        OnClick("Option1", &Otuitfor::Option1_Click);
        // Closing the window ends the drill just as "Einde oefening" does.
        OnCloseBox(&Otuitfor::Command2_Click);
    }

    // The reminder is set once, at load; later starts only show Label5 again.
    void Form_Load() override
    {
        label("Label5")->setCaption(QString::fromUtf8(kReminder));
        command("Command1")->setFocus();
    }

    // "Start oefening": a fresh read of the table and a fresh order.
    void Command1_Click()
    {
        // This caption stands while the table is read and shuffled; the button is hidden at the
        // end of this method anyway.
        command("Command1")->setCaption(QStringLiteral("Even laden"));
        LoadOxidationTable();
        // The question index is reset only after the new shuffle, so the formula shown is the
        // first of the new order.
        ShuffleQuestions();
        QuestionIndex = 1;
        ShowFormulaAsked();
        // A choice left selected by an earlier run would otherwise still look chosen for the new
        // formula.
        for (int k = 0; k < kOptions; ++k)
            option("Option1", k)->setValue(false);
        command("Command5")->show();
        for (const char* name : {"Label4", "Label5", "Label6", "Label3"})
            label(name)->show();
        command("Command3")->show();
        command("Command1")->hide();
        // Focus goes to "Volgende oefening" because it is shown just above, and the start button
        // is hidden.
        command("Command3")->setFocus();
    }

    // A choice: right when it is the oxidation number of the atom asked.
    void Option1_Click(int k)
    {
        // Any choice, right or wrong, stops moving on. Only a right answer for the last atom sets
        // it back to true, and ShowFormulaAsked does the same for a fresh formula, so a
        // half-answered formula blocks StepFormula's check.
        MayMoveOn = false;
        text("Text1")->show();
        // Kept so ShowNextFormula can clear this choice, which stays selected after the last
        // atom's right answer.
        ChosenOption = k;
        // Trimming turns the caption " 0" into "0", the form ExpectedAnswer gives for a simple
        // substance.
        const QString choice = option("Option1", k)->caption().trimmed();
        // Every choice is recorded against the current row, wrong ones included, before any
        // feedback.
        results::Answer(u"otuitfor", CurrentOxidationRow(), choice == ExpectedAnswer());
        // A wrong choice leaves AtomAsked and the answer boxes as they are, so the same atom stays
        // asked.
        if (choice != ExpectedAnswer()) {
            Beep();
            Feedback(kBlack, kWhite, QString::fromUtf8(kGuessing));
            return;
        }
        text("Text1")->setBackColour(kGreen);
        text("Text1")->setForeColour(kBlack);
        // The untrimmed caption, for example "+VI", goes into the leftmost box still showing "?".
        // If no box shows "?", nothing is filled, but the atom count still advances below.
        for (int c = 0; c < kCells; ++c) {
            if (label("Label1", c)->caption() == QLatin1String("?")) {
                label("Label1", c)->setCaption(option("Option1", k)->caption());
                break;
            }
        }
        // The test compares the 1-based atom just answered with the formula's atom count. For a
        // three-atom formula: the first right answer gives kFirstAtom and asks atom 2; the second
        // gives MorePraise(2) and asks atom 3; the third, with AtomAsked equal to 3, goes to the
        // else branch. A one-atom formula goes to the else branch at once.
        if (AtomAsked != FormulaPartCount) {
            text("Text1")->setText(AtomAsked == 1 ? QString::fromUtf8(kFirstAtom) : formulasteps::MorePraise(AtomAsked));
            ++AtomAsked;
            // FormulaParts is indexed from 1, like AtomAsked. An index past its end leaves the
            // atom box empty rather than reading outside the list.
            label("Label3")->setCaption(AtomAsked < int(FormulaParts.size()) ? FormulaParts[AtomAsked] : QString());
            // Clearing the choice lets the same caption be clicked again for the next atom.
            option("Option1", k)->setValue(false);
        } else {
            // Only here, with every atom answered right, may the drill step to another formula.
            text("Text1")->setText(formulasteps::LastPraise(AtomAsked) + QString::fromUtf8(formulasteps::kNextExercise));
            MayMoveOn = true;
        }
    }

    // "Volgende oefening"
    void Command3_Click()
    {
        // StepFormula gets the form and whether the formula is done; true asks for the next
        // question. The formula is redrawn only when it returns true.
        if (formulasteps::StepFormula(this, MayMoveOn, true))
            ShowNextFormula();
    }

    // "Vorige oefening"
    void Command4_Click()
    {
        // Same as "Volgende oefening", with false asking for the previous question instead.
        if (formulasteps::StepFormula(this, MayMoveOn, false))
            ShowNextFormula();
    }

    // "Help": how the numbers of this formula are found; the drill waits
    // hidden, as it is.
    void Command5_Click() { OpenHelp(u"otuitfor", u"hulpOT"); }

    // "Einde oefening": back to a fresh main menu.
    void Command2_Click() { BackToFreshMenu(u"otuitfor"); }

private:
    // The oxidation number of the atom asked: every atom of a simple
    // substance has 0.
    QString ExpectedAnswer() const
    {
        // With a single part the substance is simple, so the answer is "0" whatever the table
        // holds for that row.
        if (FormulaPartCount == 1)
            return QStringLiteral("0");
        // The table has oxidation fields only for atoms 1 to 4. Outside that range no answer is
        // expected, and every trimmed caption differs from the empty text, so every choice counts
        // as wrong.
        if (AtomAsked < 1 || AtomAsked > 4)
            return QString();
        // The table text is compared exactly with the trimmed caption, so it must be written the
        // same way, for example "+VI" or "-II".
        return AtomOxidationField(AtomAsked)[CurrentOxidationRow()];
    }

    // Colours and message always change together, so a hint never keeps the green of an earlier
    // praise.
    void Feedback(Colour back, Colour fore, const QString& message)
    {
        text("Text1")->setBackColour(back);
        text("Text1")->setForeColour(fore);
        text("Text1")->setText(message);
    }

    // The formula of the current question, its first atom asked; a formula
    // without atoms (a table without rows) asks nothing.
    void ShowFormulaAsked()
    {
        // AtomAsked and MayMoveOn are reset here on every formula shown, whether from a start or a
        // step, so no state carries over from the previous formula.
        ShowOxidationFormula();
        AtomAsked = 1;
        MayMoveOn = true;
        // Index 1 is the first atom, because FormulaParts counts from 1.
        label("Label3")->setCaption(FormulaParts[1]);
        // With no parts the choices are hidden, so Option1_Click cannot run for an empty formula.
        for (int k = 0; k < kOptions; ++k)
            option("Option1", k)->setVisible(FormulaPartCount > 0);
    }

    // Used after each successful step in either direction.
    void ShowNextFormula()
    {
        ShowFormulaAsked();
        // Only this one option needs clearing: each earlier right choice was cleared at once, and
        // a wrong choice is replaced by the next click.
        option("Option1", ChosenOption)->setValue(false);
        // Focus goes to whichever step button is visible, "Volgende" first.
        if (command("Command3")->visible())
            command("Command3")->setFocus();
        else if (command("Command4")->visible())
            command("Command4")->setFocus();
    }

    // 1-based index of the atom being asked, into both FormulaParts and AtomOxidationField.
    int AtomAsked = 1;
    // True while the shown formula may be left: set when a formula is shown and after its last
    // right answer, false after any other choice.
    bool MayMoveOn = false;
    // Option1 index, 0 to 14, of the last choice clicked.
    int ChosenOption = 0;
};

// Registered under the name that hulpOT's "Help verlaten" shows again, and the name passed to the
// results and the help call.
[[maybe_unused]] const bool registered = Register<Otuitfor>("otuitfor");

}  // namespace
