// HELP4: the binary acids a pupil has to know by heart, formula and names.
// Opened from the Help menu and from the drills on classes, names and
// formulas, which hide themselves meanwhile and come back when it closes.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", -1, "Help verlaten", 7560,  240, 1815, 495},
    {Kind::Shape,   "Shape2",   -1, "",              1560,  120, 5535,  615, AsDesigned,   {}, Rounded, {.lineWidth = 4, .colour = Rgb(255, 0, 0)}},
    {Kind::Line,    "Line1",    -1, "",              4320,  720, 4320,  960, AsDesigned,   {}, None,    {.lineWidth = 3, .colour = Rgb(255, 0, 0)}},
    {Kind::Shape,   "Shape1",   -1, "",              2400, 1560, 3855, 5175, AsDesigned,   {}, Rounded, {.lineWidth = 2, .colour = Rgb(0, 0, 255)}},
    {Kind::Label,   "Label1",   0,  "",              1680,  240, 5295,  375, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   1,  "",              3240,  960, 2175,  495, TextColours,  {}, Centre | Border},
    {Kind::Label,   "Label1",   2,  "",              2640, 1680, 3375,  735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   3,  "",              2640, 2520, 3375,  735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   4,  "",              2640, 3360, 3375,  735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   5,  "",              2640, 4200, 3375,  735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   6,  "",              2640, 5040, 3375,  735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   7,  "",              2640, 5880, 3375,  735, LabelColours, {}, Centre},
};

const char* const kTexts[8] = {
    "STUDEER DEZE ZUREN (benamingen + formules)",
    "Eindigen altijd op\r...IDE",
    "H F\rWaterstoffluoride\rFluorwaterstofzuur",
    "H Cl\rWaterstofchloride\rZoutzuur",
    "H Br\rWaterstofbromide\rBroomwaterstofzuur",
    "H I\rWaterstofjodide\rJoodwaterstofzuur",
    "H2 S\rDiwaterstofsulfide\r(Rotte eiergeur)",
    // An empty-looking cell that closes the list.
    "    \r                ",
};

class Help4 : public Form {
public:
    Help4() : Form("HELP4", "Formules en benamingen van binaire zuren", kControls)
    {
        OnClick("Command1", &Help4::Command1_Click);
        OnCloseBox(&Help4::Command1_Click);
    }

    void Form_Load() override
    {
        for (int i = 0; i <= 7; ++i) {
            label("Label1", i)->setCaption(QString::fromUtf8(kTexts[i]));
            label("Label1", i)->setBorder(true);
        }
    }

    // "Help verlaten": back to the drill that asked for the help, or to the
    // main window built anew when the help came from the Help menu.
    void Command1_Click() { LeaveHelp(u"HELP4", MenuReturn::Afresh); }
};

[[maybe_unused]] const bool registered = Register<Help4>("HELP4");

}  // namespace
