// HELP5: the ternary (oxo) acids a pupil has to know by heart, in a grid by
// number of oxygen atoms. Opened from the Help menu and from the drills on
// classes, names and formulas, which hide themselves meanwhile and come back
// when it closes.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", -1, "Help verlaten", 7320,  240, 1815, 495},
    {Kind::Shape,   "Shape2",   -1, "",              1320,  120, 5535,  615, AsDesigned,   {}, Rounded, {.lineWidth = 4, .colour = Rgb(255, 0, 0)}},
    {Kind::Line,    "Line1",    -1, "",              6000,  720, 6000,  960, AsDesigned,   {}, None,    {.lineWidth = 3, .colour = Rgb(255, 0, 0)}},
    // One frame per column.
    {Kind::Shape,   "Shape1",   0,  "",               120, 1560, 2295, 5175, AsDesigned,   {}, Rounded, {.lineWidth = 2, .colour = Rgb(0, 0, 255)}},
    {Kind::Shape,   "Shape1",   1,  "",              2640, 1560, 2055, 5175, AsDesigned,   {}, Rounded, {.lineWidth = 2, .colour = Rgb(0, 0, 255)}},
    {Kind::Shape,   "Shape1",   2,  "",              4920, 1560, 2055, 5175, AsDesigned,   {}, Rounded, {.lineWidth = 2, .colour = Rgb(0, 0, 255)}},
    {Kind::Shape,   "Shape1",   3,  "",              7200, 1560, 2055, 5175, AsDesigned,   {}, Rounded, {.lineWidth = 2, .colour = Rgb(0, 0, 255)}},
    {Kind::Label,   "Label1",   0,  "",              1440,  240, 5295,  375, LabelColours, {}, Centre},
    // The column headers.
    {Kind::Label,   "Label1",   1,  "",               120,  960, 2295,  495, TextColours,  {}, Centre | Border},
    {Kind::Label,   "Label1",   2,  "",              2640,  960, 2055,  495, TextColours,  {}, Centre | Border},
    {Kind::Label,   "Label1",   3,  "",              4920,  960, 2055,  495, TextColours,  {}, Centre | Border},
    {Kind::Label,   "Label1",   4,  "",              7200,  960, 2055,  495, TextColours,  {}, Centre | Border},
    // The grid: row r (1 .. 7) and column c (1 .. 4) is Label1(4 * r + c).
    // row 1
    {Kind::Label,   "Label1",   5,  "",               240, 1680, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   6,  "",              2760, 1680, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   7,  "",              5040, 1680, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   8,  "",              7320, 1680, 1815,  615, LabelColours, {}, Centre},
    // row 2
    {Kind::Label,   "Label1",   9,  "",               240, 2400, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   10, "",              2760, 2400, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   11, "",              5040, 2400, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   12, "",              7320, 2400, 1815,  615, LabelColours, {}, Centre},
    // row 3
    {Kind::Label,   "Label1",   13, "",               240, 3120, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   14, "",              2760, 3120, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   15, "",              5040, 3120, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   16, "",              7320, 3120, 1815,  615, LabelColours, {}, Centre},
    // row 4
    {Kind::Label,   "Label1",   17, "",               240, 3840, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   18, "",              2760, 3840, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   19, "",              5040, 3840, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   20, "",              7320, 3840, 1815,  615, LabelColours, {}, Centre},
    // row 5
    {Kind::Label,   "Label1",   21, "",               240, 4560, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   22, "",              2760, 4560, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   23, "",              5040, 4560, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   24, "",              7320, 4560, 1815,  615, LabelColours, {}, Centre},
    // row 6
    {Kind::Label,   "Label1",   25, "",               240, 5280, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   26, "",              2760, 5280, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   27, "",              5040, 5280, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   28, "",              7320, 5280, 1815,  615, LabelColours, {}, Centre},
    // row 7
    {Kind::Label,   "Label1",   29, "",               240, 6000, 2055,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   30, "",              2760, 6000, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   31, "",              5040, 6000, 1815,  615, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   32, "",              7320, 6000, 1815,  615, LabelColours, {}, Centre},
};

const char* const kHeaders[5] = {
    "STUDEER DEZE ZUREN (benamingen + formules)",
    "2 O-atomen minder\r...HYPO...IET",
    "1 O-atoom minder\r...IET",
    "Normaal aantal O\r...AAT",
    "1 O-atoom meer\r...PER...AAT",
};

// Columns: ...HYPO...IET, ...IET, ...AAT, ...PER...AAT. The phosphorus
// formulas are written with a zero and "Waterstofchloraat " keeps its blank,
// as the pupils have always seen them.
const char* const kGrid[7][4] = {
    {"", "H2 SO3\rDiwaterstofsulfiet\r(Zwaveligzuur)", "H2 SO4\rDiwaterstofsulfaat\rZwavelzuur", ""},
    {"H3 P02\rTriwaterstofhypofosfiet", "H3 P03\rTriwaterstoffosfiet\r(Fosforigzuur)",
     "H3 P04\rTriwaterstoffosfaat\rFosforzuur", ""},
    {"", "", "H2 CO3\rDiwaterstofcarbonaat\rKoolzuur", ""},
    {"H NO\rWaterstofhyponitriet", "H NO2\rWaterstofnitriet\r(Salpeterigzuur)", "H NO3\rWaterstofnitraat\rSalpeterzuur",
     ""},
    {"H ClO\rWaterstofhypochloriet", "H ClO2\rWaterstofchloriet\r(Chlorigzuur)", "H ClO3\rWaterstofchloraat \rChloorzuur",
     "H ClO4\rWaterstofperchloraat\r(Perchloorzuur)"},
    {"H BrO\rWaterstofhypobromiet", "", "H BrO3\rWaterstofbromaat\rBroomzuur", ""},
    {"", "", "H2 SiO3\rDiwaterstofsilicaat\rKiezelzuur", ""},
};

class Help5 : public Form {
public:
    Help5() : Form("HELP5", "Formules en benamingen van ternaire zuren", kControls)
    {
        OnClick("Command1", &Help5::Command1_Click);
        OnCloseBox(&Help5::Command1_Click);
    }

    void Form_Load() override
    {
        for (int i = 0; i <= 4; ++i)
            label("Label1", i)->setCaption(QString::fromUtf8(kHeaders[i]));
        for (int r = 1; r <= 7; ++r) {
            for (int c = 1; c <= 4; ++c)
                label("Label1", 4 * r + c)->setCaption(QString::fromUtf8(kGrid[r - 1][c - 1]));
        }
        for (int i = 0; i <= 32; ++i)
            label("Label1", i)->setBorder(true);
    }

    // "Help verlaten": back to the drill that asked for the help, or to the
    // main window built anew when the help came from the Help menu.
    void Command1_Click() { LeaveHelp(u"HELP5", MenuReturn::Afresh); }
};

[[maybe_unused]] const bool registered = Register<Help5>("HELP5");

}  // namespace
