// HELP2: how to tell a simple substance from a compound one, with three
// examples of each. Opened from the Help menu and from the two substance
// drills, which hide themselves meanwhile and come back when it closes.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   0,  "",  360,  240, 1815, 735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   1,  "", 2280,  240, 1335, 735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   2,  "", 3720,  240, 2055, 735, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   3,  "", 5880,  240, 3255, 735, LabelColours, {}, Centre},
    {Kind::Text,    "Text1",    0,  "",  360,  960, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Text,    "Text1",    1,  "",  360, 1560, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Text,    "Text1",    2,  "",  360, 2160, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Label,   "Label1",   4,  "",  360, 3240, 1815, 855, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   5,  "", 2280, 3240, 1335, 855, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   6,  "", 3720, 3240, 2055, 855, LabelColours, {}, Centre},
    {Kind::Label,   "Label1",   7,  "", 5880, 3240, 3255, 855, LabelColours, {}, Centre},
    {Kind::Text,    "Text1",    3,  "",  360, 4080, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Text,    "Text1",    4,  "",  360, 4680, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Text,    "Text1",    5,  "",  360, 5280, 8775, 690, TextColours,  Sans(13.5)},
    {Kind::Command, "Command1", -1, "", 7080, 6120, 2055, 495},
};

// The column headings of each half: what it is, how to recognise it, the
// formula, the name. A heading that starts with a line break sits on the
// second line of its cell.
const char* const kHeadings[8] = {
    "\rENKELVOUDIGE STOF",
    "Herken je aan\r1 soort atoom in de formule",
    "\rFormule",
    "Benaming:\r\rIndex  +  Naam van ATOOM",
    "\rSAMENGESTELDE STOF",
    "Herken je aan\r2 of meer soorten\ratomen",
    "\rFormule",
    "Benaming:\r\rIndex + naam van ATOOM(groep) + index + naam van ATOOM(groep)",
};

// The example rows; their blanks line the parts up under the headings.
const char* const kExamples[6] = {
    "Bijvoorbeeld        O                 O                (mono)zuurstof",
    "Bijvoorbeeld        O                 O2                 dizuurstof",
    "Bijvoorbeeld        O                 O3            trizuurstof (= ozon)",
    "Bijvoorbeeld    H O         H2O (water)          Diwaterstofoxide",
    "Bijvoorbeeld    H Cl        HCl (zoutzuur)      Waterstofchloride",
    "Bijvoorbeeld   H S O   H2SO4 (zwavelzuur) Diwaterstofsulfaat",
};

class Help2 : public Form {
public:
    Help2() : Form("HELP2", "HELP  VOOR  ENKELVOUDIGE  EN  SAMENGESTELDE  STOFFEN", kControls)
    {
        OnClick("Command1", &Help2::Command1_Click);
        OnCloseBox(&Help2::Command1_Click);
    }

    void Form_Load() override
    {
        for (int i = 0; i <= 7; ++i) {
            Label* heading = label("Label1", i);
            heading->setAlignment(Qt::AlignHCenter);
            heading->setCaption(QString::fromUtf8(kHeadings[i]));
        }
        for (int i = 0; i <= 5; ++i)
            text("Text1", i)->setText(QString::fromUtf8(kExamples[i]));
        command("Command1")->setCaption(QStringLiteral("Help verlaten"));
    }

    // "Help verlaten": back to the drill that asked for the help, or to the
    // main window as it was when the help came from the Help menu.
    void Command1_Click() { LeaveHelp(u"HELP2", MenuReturn::AsItWas); }
};

[[maybe_unused]] const bool registered = Register<Help2>("HELP2");

}  // namespace
