// HELP1: what the index prefixes in the names of substances mean. Opened
// from the Help menu (F1) and from the indices drill, which waits hidden
// meanwhile and comes back as it was.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",  240,  120, 9015, 6015, LabelColours, Sans(12), Border | Centre},
    {Kind::Command, "Command1", -1, "", 7560, 6240, 1695, 495},
};

// Every line ends in a carriage return, the first one empty.
const char* const kHelpText =
    "\r"
    "Indexen of indices zijn van het Latijn afkomstige afkortingen die in benamingen van stoffen gebruikt worden.\r"
    "\r"
    "(Mono)   = 1\r"
    "Di          = 2\r"
    "Tri         = 3\r"
    "Tetr(a)   = 4\r"
    "Pent(a)   = 5\r"
    "Hex(a)    = 6\r"
    "Hept(a)   = 7\r"
    "Octo       = 8\r"
    "\r"
    "De hierboven tussen haakjes vermelde letters kunnen wegvallen.  Dit gebeurt als er een klinker volgt.\r"
    "We schrijven b.v. niet 'dichloorheptaoxide', maar 'dichloorheptoxide'.  Deze laatste benaming is gemakkelijker uit te spreken.\r"
    "\r"
    "De indexnaam 'mono' wordt meestal niet uitgesproken of geschreven.\r"
    ;

class Help1 : public Form {
public:
    Help1() : Form("HELP1", "HELP  VOOR  INDEX", kControls)
    {
        OnClick("Command1", &Help1::Command1_Click);
        OnCloseBox(&Help1::Command1_Click);
    }

    void Form_Load() override
    {
        command("Command1")->setCaption(QStringLiteral("Help verlaten"));
        label("Label1")->setCaption(QString::fromUtf8(kHelpText));
    }

    // "Help verlaten": back to the indices drill as it was, or, opened from
    // the Help menu, to the main window as it was.
    void Command1_Click() { LeaveHelp(u"HELP1", MenuReturn::AsItWas); }
};

[[maybe_unused]] const bool registered = Register<Help1>("HELP1");

}  // namespace
