// HELP6: the nine kinds of reaction, each told in plain words with examples
// from daily life. Opened from the Help menu (F6) only; it goes back to the
// main window built anew.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Laid out in twips. Label1 holds the instruction, Command1 the exit button, Option1(0 .. 8) one
// button per kind of reaction, and Label2 the panel where the chosen kind's explanation appears.
// Within a group the option tops step by 480; between groups they step by 720 (2400 to 3120, 3600
// to 4320, 4800 to 5520). That wider gap is what sets the four groups apart on screen.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",               240,  120, 4695, 1095, LabelColours,  Sans(12),      Border | Centre},
    {Kind::Command, "Command1", -1, "",              6360,  240, 1935,  495},
    // Four groups: kinds 1 to 3, 4 and 5, 6 and 7, 8 and 9. All nine share
    // one size, at which the longest scheme fits its button, so that their
    // columns line up.
    {Kind::Option,  "Option1",  0,  "",               240, 1440, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  1,  "",               240, 1920, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  2,  "",               240, 2400, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  3,  "",               240, 3120, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  4,  "",               240, 3600, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  5,  "",               240, 4320, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  6,  "",               240, 4800, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  7,  "",               240, 5520, 4575,  375, OptionColours, Courier(12)},
    {Kind::Option,  "Option1",  8,  "",               240, 6000, 4575,  375, OptionColours, Courier(12)},
    {Kind::Label,   "Label2",   -1, "",              4920, 1320, 4455, 5175, TextColours,   Sans(9.75),    Border},
};

// The schemes of the nine kinds, in a fixed-pitch font so that their
// columns line up: M a metal, nM a non-metal, R an acid rest.
const char* const kSchemes[9] = {
    " M   + nM   --->   M R",
    " H2  + nM   --->   H R",
    " H2  + nM   --->  nM H",
    " M   + O2   --->   M O",
    "nM   + O2   --->  nM O",
    "nM O + H2O  --->   H R",
    " M O + H2O  --->   M OH",
    " H R + M    --->   M R + H2",
    " H R + M OH --->   M R + H2O",
};

// "\r\r" leaves an empty line between two paragraphs, "\r" only breaks the line.
const char* const kExplanations[9] = {
    // 0
    "Als men een metaal laat reageren met een bepaald niet-metaal dan ontstaat er een zout.  In dit geval een binair zout." "\r\r"
    "Eenvoudigweg betekent dit: een zout kan je maken (bereiden) uit een metaal en een niet-metaal." "\r\r"
    "B.v.: indien met ijzer (= metaal) laat reageren met zwavel (= niet-metaal) bekomen we FeS (ijzersulfide genoemd)." "\r\r"
    "Men kan ook op andere manieren zouten bereiden.  Hiervoor moet je bij andere soorten reacties kijken.",
    // 1
    "Als je diwaterstof (= waterstofgas) laat reageren met een niet-metaal dan ontstaat er een zuur (een binair zuur in dit geval)." "\r\r"
    "Eenvoudigweg betekent dit: als je een diwaterstof (wordt meestal waterstofgas genoemd) in contact brengt met een niet-metaal (zoals dichloor, meestal chloorgas genoemd), ontstaat er een zuur (zoals waterstofchloride, ook wel zoutzuur of maagzuur genoemd).",
    // 2
    "Als men een diwaterstofgas laat reageren met een bepaald niet-metaal dan kan er een bepaalde verbinding ontstaan die geen zuur (HR) of zout (MR) is." "\r\r"
    "Eenvoudigweg betekent dit: een verbinding tussen nM en H2 kan je maken (bereiden) uit een niet-metaal en diwaterstofg." "\r\r"
    "B.v.: indien met koolstof (niet-metaal) laat reageren met diwaterstof bekomen we CH4 (metaan = aardgas = moerasgas)." "\r\r"
    "B.v.: indien met distikstof (= een niet-metaal) laat reageren met diwaterstof bekomen we NH3 (ammoniak).",
    // 3
    "Als men een metaal laat reageren met zuurstof uit de lucht dan ontstaat er een metaaloxide." "\r\r"
    "Eenvoudigweg betekent dit: als je een metaal (zoals ijzer) laat roesten (= oxideren) ontstaat er een metaaloxide (zoals ijzeroxide = roest)." "\r\r"
    "Roesten is een verbrandingsreactie.  Oxideren is een verbrandingsreactie.  Dizuurstof (= zuurstof uit de lucht) bindt zich aan het metaal.  Alzo ontstaat een oxide, in dit geval een metaaloxide." "\r\r"
    "Het achtervoegsel '-oxide' duidt immers op een geoxideerde stof = een stof verbonden met zuurstof (Oxygen = Latijnse naam voor zuurstof).",
    // 4
    "Als men een niet-metaal laat reageren met zuurstof uit de lucht dan ontstaat er een niet-metaaloxide." "\r\r"
    "Eenvoudigweg betekent dit: als je een niet-metaal (b.v. koolstof) laat verbranden (= oxideren) ontstaat er een niet-metaaloxide (b.v. koolstofdioxide = gas dat je ook in spuitwater aantreft)." "\r\r"
    "Oxideren is een verbrandingsreactie.  Dizuurstof (= zuurstof uit de lucht) bindt zich aan het niet-metaal.  Alzo ontstaat een oxide, in dit geval een niet-metaaloxide." "\r\r"
    "Het achtervoegsel '-oxide' duidt immers op een geoxideerde stof = een stof verbonden met zuurstof (Oxygen = Latijnse naam voor zuurstof).",
    // 5
    "Als men een niet-metaaloxide laat reageren met water dan ontstaat er een zuur, in dit geval een ternair zuur." "\r\r"
    "Eenvoudigweg betekent dit: als je een niet-metaaloxide (zoals koolstofdioxide) in water brengt, ontstaat er een zuur (zoals koolzuur = zure prikkelende stof die ook in spuitwater aanwezig is).",
    // 6
    "Als men een metaaloxide laat reageren met water dan ontstaat er een hydroxide." "\r\r"
    "Eenvoudigweg betekent dit: als je een metaaloxide (zoals dinatriumoxide) in water brengt, ontstaat er een hydroxide (zoals natriumhydroxide)." "\r"
    "Een hydroxide heet ook wel 'base'",
    // 7
    "Als je een zuur (binair of ternair) laat reageren met een metaal, dan ontstaat er een zout (binair of ternair)." "\r\r"
    "Eenvoudigweg betekent dit: als je een zuur (zoals HCl = zoutzuur) in contact brengt met een metaal (zoals ijzer), dan wordt het ijzer aangetast." "\r"
    "Er ontstaan dan twee stoffen, namelijk een zout (zoals b.v. ijzerdichloride) en diwaterstof (meestal gewoon waterstofgas genoemd).",
    // 8
    "Als je een zuur (binair of ternair) laat reageren met een hydroxide (= base) dan ontstaat er een zout (binair of ternair) en water." "\r\r"
    "Eenvoudigweg betekent dit: als je een zuur (zoals HCl = zoutzuur) in contact brengt met een hydroxide (zoals NaOH = natriumhydroxide), ontstaan er twee stoffen, namelijk een zout (zoals NaCl = keukenzout) en water.",
};

// The window has two parts. Form_Load fills every caption, and Option1_Click swaps the text of
// Label2 whenever the pupil picks a kind. Nothing else is kept between clicks: what shows always
// depends only on which option is set.
class Help6 : public Form {
public:
    // The close box is bound to the same handler as the button. Closing the window by its frame
    // therefore also passes through LeaveHelp and rebuilds the main window.
    Help6() : Form("HELP6", "VERSCHILLENDE SOORTEN REACTIES", kControls)
    {
        OnClick("Command1", &Help6::Command1_Click);
        OnClick("Option1", &Help6::Option1_Click);
        OnCloseBox(&Help6::Command1_Click);
    }

    // The captions are written here rather than taken from the control table. Label2 starts empty,
    // so no explanation shows until a kind is chosen.
    void Form_Load() override
    {
        command("Command1")->setCaption(QStringLiteral("Help verlaten"));
        label("Label1")->setCaption(QStringLiteral("Indexen werden hier niet aangegeven.\r"
                                                   "Klik op een bepaalde reactie voor meer uitleg."));
        // Option k shows kSchemes[k], and Option1_Click reads kExplanations[k] for the same k. The
        // two arrays must therefore stay in the same order. For example, option 4 is the fifth
        // kind, the non-metal burning in oxygen.
        for (int k = 0; k < 9; ++k)
            option("Option1", k)->setCaption(QString::fromUtf8(kSchemes[k]));
        label("Label2")->setCaption(QString());
    }

    // The index of the clicked option is ignored. The handler scans all nine options instead and
    // shows the explanation of the first one whose value is set.
    void Option1_Click(int)
    {
        for (int k = 0; k < 9; ++k) {
            if (option("Option1", k)->value()) {
                // The text holds "\r" breaks, so the label draws its paragraphs on separate lines.
                label("Label2")->setCaption(QString::fromUtf8(kExplanations[k]));
                // Once one option is found the scan stops. If no option is set, Label2 keeps
                // whatever text it had.
                return;
            }
        }
    }

    // "Help verlaten": only the Help menu opens this window, so the main
    // window comes back in its start-up look.
    void Command1_Click() { LeaveHelp(u"HELP6", MenuReturn::Afresh); }
};

// The registration runs during static initialisation. It files the window under "HELP6", the same
// name that LeaveHelp is given when the window closes. The flag itself is never read.
[[maybe_unused]] const bool registered = Register<Help6>("HELP6");

}  // namespace
