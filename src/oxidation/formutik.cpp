// formutik: a formula with the oxidation number of every atom given and its
// indices hidden. The pupil finds the indices from left to right, each for
// the symbol or bracketed group it belongs to.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "oxidation/formulasteps.h"
#include "oxidation/showoxidationformula.h"
#include "results/results.h"

#include <array>

using namespace forms;
using namespace ATOOMCST;

namespace {

// Feedback colours of Text1: green with black text after a right digit, black with white text
// after a wrong one, white with black text for a simple substance.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// Eleven columns 600 twips apart: Label2(c) in the formula row, an arrow of three lines Line1(3c)
// to Line1(3c + 2) below it, then Label1(c); all start hidden. Option1(k) carries the digit k + 1,
// Label3 shows what the index asked belongs to, and Text1 shows the feedback.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label2",    0, "",                              240,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    1, "",                              840,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    2, "",                             1440,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    3, "",                             2040,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    4, "",                             2640,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    5, "",                             3240,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    6, "",                             3840,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    7, "",                             4440,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    8, "",                             5040,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    9, "",                             5640,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",   10, "",                             6240,  120,  615, 1215, LabelColours,        {},         Hidden},
    {Kind::Line,    "Line1",     0, "",                              480,  960,  480, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     1, "",                              360, 1320,  480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     2, "",                              600, 1320,  480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     3, "",                             1080,  960, 1080, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     4, "",                              960, 1320, 1080, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     5, "",                             1200, 1320, 1080, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     6, "",                             1680,  960, 1680, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",     7, "",                             1560, 1320, 1680, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     8, "",                             1800, 1320, 1680, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",     9, "",                             2280,  960, 2280, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    10, "",                             2160, 1320, 2280, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    11, "",                             2400, 1320, 2280, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    12, "",                             2880,  960, 2880, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    13, "",                             2760, 1320, 2880, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    14, "",                             3000, 1320, 2880, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    15, "",                             3480,  960, 3480, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    16, "",                             3360, 1320, 3480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    17, "",                             3600, 1320, 3480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    18, "",                             4080,  960, 4080, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    19, "",                             3960, 1320, 4080, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    20, "",                             4200, 1320, 4080, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    21, "",                             4680,  960, 4680, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    22, "",                             4560, 1320, 4680, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    23, "",                             4800, 1320, 4680, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    24, "",                             5280,  960, 5280, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    25, "",                             5160, 1320, 5280, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    26, "",                             5400, 1320, 5280, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    27, "",                             5880,  960, 5880, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    28, "",                             5760, 1320, 5880, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    29, "",                             6000, 1320, 5880, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    30, "",                             6480,  960, 6480, 1560, AsDesigned,          {},         Hidden, kArrowShaft},
    {Kind::Line,    "Line1",    31, "",                             6360, 1320, 6480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Line,    "Line1",    32, "",                             6600, 1320, 6480, 1560, AsDesigned,          {},         Hidden, kArrowHead},
    {Kind::Label,   "Label1",    0, "",                              240, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    1, "",                              840, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    2, "",                             1440, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    3, "",                             2040, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    4, "",                             2640, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    5, "",                             3240, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    6, "",                             3840, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    7, "",                             4440, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    8, "",                             5040, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    9, "",                             5640, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   10, "",                             6240, 1560,  615,  495, TextColours,         Sans(13.5), Border | Centre | Hidden},
    {Kind::Option,  "Option1",   0, "1",                            7920, 1560,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   1, "2",                            7920, 1920,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   2, "3",                            7920, 2280,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   3, "4",                            7920, 2640,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   4, "5",                            7920, 3000,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   5, "6",                            7920, 3360,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   6, "7",                            7920, 3720,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   7, "8",                            7920, 4080,  615,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Label,   "Label6",   -1, "Zoek de INDEX die hoort bij:", 1200, 2400, 4815,  375, TextColours,         Sans(9.75), Centre | Hidden},
    {Kind::Label,   "Label3",   -1, "",                             1200, 2880, 4815, 1815, Fixed(kRed, kWhite), Arial(72),  Border | Centre | Hidden},
    {Kind::Text,    "Text1",    -1, "",                              240, 4800, 6735, 1815, AsDesigned,          Sans(12),   MultiLine | VScroll | Hidden},
    {Kind::Command, "Command2", -1, "Einde oefening",               7320,  240, 1815, 495},
    {Kind::Command, "Command1", -1, "Start oefening",               7320,  960, 1815, 495},
    {Kind::Label,   "Label4",   -1, "INDICES",                      7200, 1080, 2055,  375, OptionColours,       Sans(13.5), Border | Centre | Hidden},
    {Kind::Command, "Command3", -1, "Volgende oefening",            7320, 4800, 1815,  495, AsDesigned,          {},         Hidden},
    {Kind::Command, "Command4", -1, "Vorige oefening",              7320, 5400, 1815,  495, AsDesigned,          {},         Hidden},
    {Kind::Command, "Command5", -1, "Help",                         7320, 6120, 1815,  495, AsDesigned,          {},         Hidden},
};

// Label2 cells 0 .. 10; the index arrays have one more slot so they can be used from 1.
constexpr int kCells = 11;
// Option1(0 .. 7), the digits 1 to 8.
constexpr int kOptions = 8;


// An index hidden for the pupil: a lowered question mark.
const QString kHiddenIndex = QStringLiteral("\r?");
// Put before a chosen digit so it replaces the "?" at the same lowered height: choosing Option1(1)
// turns "\r?" into "\r2".
const QString kLowered = QStringLiteral("\r");

// Shown when the formula hides no index, so IndexCount is 0 and the digits are hidden.
const char* const kAllIndicesOne =
    "Zoals je zelf eenvoudig kunt berekenen, zijn hier alle indices gelijk aan 1.  Dus moet je ze niet schrijven.";
const char* const kSimpleSubstance =
    "We hebben hier te maken met een enkelvoudige stof.  Vele stoffen zoals H, N, O, F, Cl, Br, I zijn "
    "DIATOMISCH.  Ze bestaan uit twee atomen.  Andere, zoals P, komen met vier voor.  S-atomen binden zich tot "
    "een groep van acht.";
// Written on any wrong digit, and on any digit while no index is there to ask.
const char* const kGuessing =
    "Niet gokken.  Je moet het berekenen a.h.v. de oxidatietrappen.  Druk desnoods op de help-knop om te zien hoe "
    "de berekening gebeurt.";
// The praise of the first right index while indices remain.
const char* const kFirstIndex = "Dit was raak.";

// Command1 loads and shuffles the formulas, ShowFormulaAsked draws one and gathers its hidden
// indices, Option1 answers them one at a time in IndexAsked order, and Command3 and Command4 move
// on only while MayMoveOn is true.
class Formutik : public Form {
public:
    Formutik() : Form("formutik", "Aan de hand van O.T. de juiste formule van een stof vinden", kControls)
    {
        OnClick("Command1", &Formutik::Command1_Click);
        OnClick("Command2", &Formutik::Command2_Click);
        OnClick("Command3", &Formutik::Command3_Click);
        OnClick("Command4", &Formutik::Command4_Click);
        OnClick("Command5", &Formutik::Command5_Click);
        OnClick("Option1", &Formutik::Option1_Click);
        // Closing the window does what "Einde oefening" does.
        OnCloseBox(&Formutik::Command2_Click);
    }

    void Form_Load() override
    {
        // Only the hint table is read here; the oxidation table is read anew on each press of
        // Start.
        LoadHintTable();
        command("Command1")->setFocus();
    }

    // "Start oefening": a fresh read of the table and a fresh order.
    void Command1_Click()
    {
        // Shown while loading; the button is hidden once the first formula is up.
        command("Command1")->setCaption(QStringLiteral("Even laden"));
        LoadOxidationTable();
        // The table is read and the order reset before ShowFormulaAsked, which looks the formula
        // up through CurrentOxidationRow.
        QuestionIndex = 1;
        ShuffleQuestions();
        text("Text1")->show();
        ShowFormulaAsked();
        command("Command5")->show();
        // Label3 (the owner of the index asked), Label4 (the INDICES header above the digits) and
        // Label6 (the prompt).
        for (const char* name : {"Label3", "Label4", "Label6"})
            label(name)->show();
        command("Command3")->show();
        command("Command1")->hide();
        command("Command3")->setFocus();
    }

    // A digit: right when it is the index asked; it then takes the place of
    // the first hidden index, so indices fill from left to right.
    void Option1_Click(int k)
    {
        // Any digit bars stepping: after a wrong one, or a right one with indices still open,
        // Command3 and Command4 refuse until the last index is found.
        MayMoveOn = false;
        text("Text1")->show();
        // Kept so that stepping to another formula can clear this option.
        ChosenOption = k;
        // Option1(k) carries the digit k + 1: Option1(2) answers 3.
        const int value = k + 1;
        // Recorded before the feedback; the range test makes every digit wrong when the formula
        // has no index to ask, and keeps IndexAnswers in bounds.
        results::Answer(u"formutik", CurrentOxidationRow(),
                        IndexAsked >= 1 && IndexAsked <= IndexCount && value == IndexAnswers[IndexAsked]);
        if (IndexAsked < 1 || IndexAsked > IndexCount || value != IndexAnswers[IndexAsked]) {
            // Wrong: the option stays chosen, nothing is filled in and IndexAsked does not
            // advance.
            Beep();
            text("Text1")->setBackColour(kBlack);
            text("Text1")->setForeColour(kWhite);
            text("Text1")->setText(QString::fromUtf8(kGuessing));
            return;
        }
        text("Text1")->setBackColour(kGreen);
        text("Text1")->setForeColour(kBlack);
        // With "?" in cells 2 and 5, the first right digit lands in cell 2 and the next in cell 5;
        // the caption keeps the lowering prefix.
        for (int c = 0; c < kCells; ++c) {
            if (label("Label2", c)->caption() == kHiddenIndex) {
                label("Label2", c)->setCaption(kLowered + option("Option1", k)->caption());
                break;
            }
        }
        // Not the last index: praise, then ask the next one and clear the option so the same digit
        // can be chosen again.
        if (IndexAsked != IndexCount) {
            // Beyond the fourth index no new praise is written.
            if (IndexAsked <= 4)
                text("Text1")->setText(IndexAsked == 1 ? QString::fromUtf8(kFirstIndex)
                                                       : formulasteps::MorePraise(IndexAsked));
            // IndexAsked was below IndexCount here, so it stays within it; Label3 then names the
            // next symbol or group.
            ++IndexAsked;
            label("Label3")->setCaption(IndexOwners[IndexAsked]);
            option("Option1", k)->setValue(false);
        } else {
            // Last index: LastPraise clamps, so a formula with one index gets the first of its
            // four texts and one with six gets the fourth; the option stays chosen until the next
            // step.
            text("Text1")->setText(formulasteps::LastPraise(IndexAsked) + QStringLiteral("\r\n")
                                   + QString::fromUtf8(formulasteps::kNextExercise));
            // Besides a freshly shown formula, only a completed one lets the pupil step on.
            MayMoveOn = true;
        }
    }

    // "Volgende oefening"
    void Command3_Click()
    {
        // On refusal StepFormula has written its message and nothing changes; otherwise the new
        // formula is drawn and the last chosen digit is cleared.
        if (!formulasteps::StepFormula(this, MayMoveOn, true))
            return;
        ShowFormulaAsked();
        option("Option1", ChosenOption)->setValue(false);
    }

    // "Vorige oefening"
    void Command4_Click()
    {
        if (!formulasteps::StepFormula(this, MayMoveOn, false))
            return;
        ShowFormulaAsked();
        option("Option1", ChosenOption)->setValue(false);
    }

    // "Help": a hint while there are indices to find, else the worked
    // answer; the drill waits hidden, as it is.
    void Command5_Click()
    {
        // The test is the first digit's visibility: ShowFormulaAsked hides the digits only when
        // the formula has no index, and they stay visible after all the indices are found.
        OpenHelp(u"formutik", option("Option1", 0)->visible() ? u"Hulpindx" : u"ANTWINDX");
    }

    // "Einde oefening": back to a fresh main menu.
    void Command2_Click() { BackToFreshMenu(u"formutik"); }

private:
    // The indices ShowOxidationFormula hid, in order, with the symbol or
    // bracketed group each belongs to; each hidden cell shows a "?".
    void CollectIndexQuestions()
    {
        // Clears only the slots of the previous formula, as IndexCount still holds its count here.
        for (int n = 1; n <= IndexCount; ++n) {
            IndexAnswers[n] = 0;
            IndexOwners[n].clear();
        }
        int n = 0;
        // 1-based position in the formula text from which the next '(' is sought, so each
        // bracketed group is used once, in order.
        BracketScanStart = 1;
        const QString formula = OxidationFormula[CurrentOxidationRow()].trimmed();
        for (int c = 0; c < kCells; ++c) {
            Label* cell = label("Label2", c);
            // A cell ShowOxidationFormula left visible is a symbol or bracket; a hidden one is
            // taken to hold an index.
            if (cell->visible())
                continue;
            ++n;
            // The index is read from the caption before the "?" overwrites it; the cell is then
            // shown.
            IndexAnswers[n] = int(numeric::NumericValue(cell->caption()));
            cell->setCaption(kHiddenIndex);
            cell->show();
            // The first cell has no left neighbour, so its owner stays empty.
            if (c == 0)
                continue;
            const QString before = label("Label2", c - 1)->caption();
            if (before != QLatin1String(")")) {
                IndexOwners[n] = before;
                // A single letter a to y on the left is joined to the cell before it: cells "C"
                // and "l" give the owner "Cl".
                const bool small = before.size() == 1 && before[0] >= QLatin1Char('a') && before[0] < QLatin1Char('z');
                if (c > 1 && small)
                    IndexOwners[n] = label("Label2", c - 2)->caption() + before;
            } else {
                // Successive bracketed groups of one formula, in order.
                const qsizetype open = formula.indexOf(QLatin1Char('('), BracketScanStart - 1);
                // For the text "Al2(SO4)3", open is 3 and close is 7, so the owner is "(SO4)" and
                // BracketScanStart becomes 9, and the next search starts just after this ')'. With
                // no pair found, the owner stays empty.
                const qsizetype close = open < 0 ? -1 : formula.indexOf(QLatin1Char(')'), open);
                if (close >= 0) {
                    IndexOwners[n] = formula.mid(open, close - open + 1);
                    BracketScanStart = std::int16_t(close + 2);
                }
            }
        }
        // The new count, 0 when every cell was left visible.
        IndexCount = n;
    }

    void ShowFormulaAsked()
    {
        // ShowOxidationFormula must run first: CollectIndexQuestions reads which Label2 cells it
        // left hidden.
        ShowOxidationFormula();
        CollectIndexQuestions();
        // No index: the digits are hidden, which also makes Help open the worked answer.
        if (IndexCount == 0) {
            text("Text1")->setForeColour(kBlack);
            text("Text1")->setText(QString::fromUtf8(kAllIndicesOne));
            for (int k = 0; k < kOptions; ++k)
                option("Option1", k)->hide();
        }
        // Checked after the test above, so the simple-substance text replaces the all-ones text
        // when both apply.
        if (FormulaPartCount == 1) {
            text("Text1")->setBackColour(kWhite);
            text("Text1")->setForeColour(kBlack);
            text("Text1")->setText(QString::fromUtf8(kSimpleSubstance));
        }
        if (IndexCount != 0) {
            for (int k = 0; k < kOptions; ++k) {
                option("Option1", k)->show();
                option("Option1", k)->setValue(false);
            }
        }
        // A new formula can be left before any digit is chosen; the first digit then sets
        // MayMoveOn to false.
        MayMoveOn = true;
        IndexAsked = 1;
        // Label3 names the owner of the first index; it is empty when there is none.
        label("Label3")->setCaption(IndexOwners[1]);
    }

    // Number of hidden indices in the formula shown.
    int IndexCount = 0;
    // Slot 0 is unused; slot n holds the value of the nth hidden index from the left.
    std::array<int, kCells + 1> IndexAnswers{};       // 1 .. IndexCount
    // The symbol or bracketed group each index belongs to, for example "Cl" or "(SO4)"; empty when
    // none is found.
    std::array<QString, kCells + 1> IndexOwners;      // 1 .. IndexCount
    // 1-based number of the index the pupil is asked for.
    int IndexAsked = 1;
    std::int16_t BracketScanStart = 1;
    // True while stepping to another formula is allowed.
    bool MayMoveOn = false;
    // Option1 index of the last digit chosen, cleared on each step.
    int ChosenOption = 0;
};

// Registers the form under "formutik", the name also given to results::Answer, OpenHelp and
// BackToFreshMenu.
[[maybe_unused]] const bool registered = Register<Formutik>("formutik");

}  // namespace
