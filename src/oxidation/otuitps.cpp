// OTUITPS: the most likely oxidation number of an element follows from its
// group in the periodic table. An element lights up, its symbol flies from
// its cell into the big box, and the pupil chooses among nine numbers.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/oxidationnumbers.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Runs a periodic-table drill. Command1_Click shows the element cells, fills in their symbols and
// groups, and calls ShuffleQuestions to set the order in which they are asked. Each Command3_Click
// moves OrderPosition past elements that have no group, paints the asked cell red, and has
// BuildFlight place copies of Label7(0) between that cell and the big box; Timer1_Timer then shows
// those copies one at a time. Option1_Click compares the clicked option index with the cell's
// group, records the answer, and shows either a hint or that group's explanation. ElementGroup and
// QuestionOrder are read by static helpers, so they are not per-object members of this form.
constexpr Colour kRed = Rgb(255, 0, 0);
// White is the text colour of a highlighted cell on red, and of the hint on black.
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
// A right choice turns Text1 green with black text.
constexpr Colour kGreen = Rgb(0, 255, 0);

// One frame per refresh of the screen: the fifteen frames of a flight take
// about a quarter of a second, long enough to be seen.
constexpr int kFrameInterval = 17;

// Caption of Label3, the strip above the table.
const char* const kTitle = "Periodiek systeem met vermelding van de nummers van de groepen";
// Caption of Label5, the question line to the left of the big box Label7.
const char* const kAsk = "Klik de meest waarschijnlijke O.T. aan van:";

// Positions and sizes are in twips. Every control except Command1 and Command2 starts hidden.
// Command1_Click reveals the table, Command3_Click reveals the options, and Timer1_Timer reveals
// the flight frames. Label1 indices are cell numbers, which Command1_Click fills by index. Label4
// (7) is 1095 wide so it spans three cells. Option1 indices 0 to 8 line up with group numbers and
// kGroupTexts. Label7(0) is only the template that frames 1 to 15 are copied from.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label3",   -1, kTitle,             120,  120, 6975,  375, Fixed(kRed, kWhite), Sans(8.25), Centre | Hidden},
    {Kind::Shape,   "Shape1",   -1, "",                 120,  600, 6975, 3735, AsDesigned,          {},         Rounded | Hidden, {.lineWidth = 3, .colour = kRed}},
    {Kind::Label,   "Label2",   -1, "GROEPEN",         1920,  840, 2175,  495, LabelColours,        Sans(18),   Border | Centre | Hidden},
    {Kind::Label,   "Label4",    0, "I",                360,  840,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    1, "II",               720, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    2, "III",             1080, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    3, "IV",              1440, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    4, "V",               1800, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    5, "VI",              2160, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    6, "VII",             2520, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    7, "VIII",            2880, 1920, 1095,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    8, "I",               3960, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",    9, "II",              4320, 1920,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   10, "III",             4680, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   11, "IV",              5040, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   12, "V",               5400, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   13, "VI",              5760, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   14, "VII",             6120, 1200,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label4",   15, "0",               6480,  840,  375,  375, LabelColours,        Sans(9.75), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    0, "",                 360, 1200,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    1, "",                6480, 1200,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    2, "",                 360, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    3, "",                 720, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    4, "",                4680, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    5, "",                5040, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    6, "",                5400, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    7, "",                5760, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    8, "",                6120, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",    9, "",                6480, 1560,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   10, "",                 360, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   11, "",                 720, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   12, "",                4680, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   13, "",                5040, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   14, "",                5400, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   15, "",                5760, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   16, "",                6120, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   17, "",                6480, 1920,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   18, "",                 360, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   19, "",                 720, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   20, "",                1080, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   21, "",                1440, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   22, "",                1800, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   23, "",                2160, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   24, "",                2520, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   25, "",                2880, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   26, "",                3240, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   27, "",                3600, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   28, "",                3960, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   29, "",                4320, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   30, "",                4680, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   31, "",                5040, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   32, "",                5400, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   33, "",                5760, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   34, "",                6120, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   35, "",                6480, 2280,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   36, "",                 360, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   37, "",                 720, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   38, "",                1080, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   39, "",                1440, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   40, "",                1800, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   41, "",                2160, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   42, "",                2520, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   43, "",                2880, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   44, "",                3240, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   45, "",                3600, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   46, "",                3960, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   47, "",                4320, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   48, "",                4680, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   49, "",                5040, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   50, "",                5400, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   51, "",                5760, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   52, "",                6120, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   53, "",                6480, 2640,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   54, "",                 360, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   55, "",                 720, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   56, "",                1080, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   57, "",                1680, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   58, "",                2040, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   59, "",                2400, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   60, "",                2760, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   61, "",                3120, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   62, "",                3480, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   63, "",                3840, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   64, "",                4200, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   65, "",                4560, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   66, "",                4920, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   67, "",                5280, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   68, "",                5640, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   69, "",                6000, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   70, "",                6360, 3480,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   71, "",                1440, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   72, "",                1800, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   73, "",                2160, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   74, "",                2520, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   75, "",                2880, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   76, "",                3240, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   77, "",                3600, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   78, "",                3960, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   79, "",                4320, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   80, "",                4680, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   81, "",                5040, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   82, "",                5400, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   83, "",                5760, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   84, "",                6120, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   85, "",                6480, 3000,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   86, "",                 360, 3360,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   87, "",                 720, 3360,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   88, "",                1080, 3360,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   89, "",                1680, 3840,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   90, "",                2040, 3840,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   91, "",                2400, 3840,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   92, "",                2760, 3840,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label1",   93, "",                3120, 3840,  375,  375, OnWindow(kBlack),    Sans(8.25), Border | Centre | Hidden},
    {Kind::Label,   "Label5",   -1, kAsk,               360, 4560, 4935,  375, TextColours,         Sans(9.75), Centre | Hidden},
    {Kind::Label,   "Label7",    0, "",                6000, 4560,  855,  735, Fixed(kRed, kWhite), Sans(24),   Border | Centre | Hidden},
    {Kind::Text,    "Text1",    -1, "",                 360, 5160, 4935, 1575, AsDesigned,          Sans(8.25), MultiLine | VScroll | Hidden},
    {Kind::Text,    "Text2",    -1, "",                5400, 5520, 3975, 1215, TextColours,         Sans(8.25), MultiLine | Hidden},
    {Kind::Command, "Command2", -1, "Einde oefening",  7440,  120, 1815,  495, AsDesigned,          Sans(8.25)},
    {Kind::Command, "Command1", -1, "Start oefening",  7440,  720, 1815,  495, AsDesigned,          Sans(8.25)},
    {Kind::Label,   "Label6",   -1, "OXIDATIETRAP",    7200,  960, 2175,  375, OptionColours,       Sans(12),   Border | Centre | Hidden},
    {Kind::Option,  "Option1",   0, " 0",              7440, 1440, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   1, "+I",              7440, 1800, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   2, "+II",             7440, 2160, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   3, "+III",            7440, 2520, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   4, "+IV, (-IV)",      7440, 2880, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   5, "-III, +V",        7440, 3240, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   6, "-II, +VI",        7440, 3600, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   7, "-I, +VII",        7440, 3960, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Option,  "Option1",   8, "+II, +III, +IV",  7440, 4320, 1815,  375, OptionColours,       Sans(9.75), Hidden},
    {Kind::Command, "Command3", -1, "Eerste oefening", 7440, 4920, 1815,  495, AsDesigned,          Sans(8.25), Hidden},
    {Kind::Timer,   "Timer1",   -1, "",                   0,    0,    0,    0, AsDesigned,          {},         Disabled,         {.interval = kFrameInterval}},
};

// The number of Label1 rows in kControls; cell indices run 0 to kCells - 1 and are used as
// ElementGroup indices.
constexpr int kCells = oxidation::kElementCount;   // Label1(0 .. 93)
// Label4 (0) to Label4 (15): the group headings shown by Command1_Click.
constexpr int kGroupLabels = 16;
// Option1 (0) to Option1 (8), one per group number, which is also the size of kGroupTexts.
constexpr int kChoices = 9;
// Frames Label7(1) to Label7(15); frame 15 is the one that stays in the box.
constexpr int kFlightSteps = 15;

// Where a flight ends: the big box right of the question line.
constexpr double kEndTop = 4560;
// With kEndTop, the point every frame moves toward. The last frame lands exactly here, because
// start + 15 × step gives back the end value.
constexpr double kEndLeft = 5880;
constexpr double kEndHeight = 735;
constexpr double kEndWidth = 855;
// Target font size. Its step is rounded to a whole number, so the last frame only reaches it when
// the difference divides evenly.
constexpr double kEndFontSize = 30;

// Put into Text2 at load, so it is already there when Command1_Click makes Text2 visible.
const char* const kStudyText =
    "De O.T. van een atoom van een enkelvoudige stof = 0.  We zoeken hier de O.T. van een atoom in een "
    "samengestelde stof.  Er zijn echter meer verschillende O.T. mogelijk.  Wij leren de belangrijkste.";
// Shown in Text1 on black for every wrong choice, and also when no cell is being asked.
const char* const kLookAtTheGroup =
    "Kijk eens goed naar het nummer van de groep.  Dit nummer helpt je om de juiste O.T. te zoeken.";
// The explanation of a right choice, by group.
const char* const kGroupTexts[kChoices] = {
    // 0
    "Inderdaad.  De oxidatietrap van een edelgas (groep 0) is nul.  Dit komt omdat edelgassen niet "
    "reageren met andere atomen.  (Verbindingen met andere atomen kunnen zeer moeilijk tot stand komen)  "
    "Edelgassen zijn inerte stoffen, ze zijn stabiel en reageren niet met andere stoffen.  Het zijn dus "
    "enkelvoudige stoffen.",
    // 1
    "Goed zo!  Het zijn de elementen uit groep I die als O.T. +I hebben.  Het zijn metalen die 1 "
    "elektron (negatief geladen) afgeven.  Hierdoor worden ze 1 x positief geladen (1+), vandaar dat de "
    "O.T.= +I.",
    // 2
    "Prima!  Elementen uit groep II hebben als O.T. +II.  Het zijn metalen die 2 elektronen (negatief "
    "geladen) afgeven.  Hierdoor worden ze 2 x positief geladen (2+), vandaar dat de O.T.= +II.",
    // 3
    "Je hebt het door!  Elementen uit groep III hebben O.T.= +III.  Het zijn metalen die 3 elektronen "
    "(negatief geladen) afgeven.  Hierdoor worden ze 3 x positief geladen (3+), vandaar dat de O.T.= "
    "+III.",
    // 4
    "Doe zo verder!  Het zijn de elementen uit groep IV.  Meestal is hun O.T. = IV, maar ook +II komt "
    "veel voor.  Koolstof (C) kan ook -IV zijn.  Het zijn metalen en niet-metalen die 4 elektron "
    "(negatief geladen) kunnen afgeven --> O.T.= +IV.  Indien ze 4 elektronen aantrekken is hun O.T.= "
    "-IV.",
    // 5
    "Goed gezien!  Het zijn de elementen uit groep V die als O.T. +V hebben.  Ze gedragen zich als "
    "metalen door 5 elektronen van zich verwijderen --> O.T.= +V.  Ze kunnen zich ook als niet-metaal "
    "gedragen en 3 elektronen naar zich toe trekken --> -III.  Nog andere O.T. zijn mogelijk.  +V en "
    "-III zijn de twee belangrijkste die je moet kennen.",
    // 6
    "Het is juist!  Het zijn de elementen uit groep VI die als O.T. +VI hebben.  Ze kunnen 6 elektronen "
    "van zich verwijderen --> O.T.= +VI.  Ze kunnen ook, zoals niet-metalen doen, elektronen (in dit "
    "geval 2 elektronen) naar zich toe trekken --> -II.  Nog andere O.T. zijn mogelijk.  +VI en -II zijn "
    "de twee belangrijkste die je moet kennen.  Onthou wel dat zuurstof (O) -II is en niet +VI.",
    // 7
    "Goed geklikt!  Het zijn de elementen uit groep VII die als O.T. +VII hebben indien ze 7 elektronen "
    "van zich verwijderen --> O.T.= +VII.  Indien ze 1 elektron naar zich toe trekken --> -I.  Nog "
    "andere O.T. zijn mogelijk.  +VII en -I zijn de twee belangrijkste die je moet kennen.  (Fluor = F "
    "heeft als O.T. alleen maar -I).",
    // 8
    "Proficiat!  De elementen uit groep VIII (ook wel de ijzergroep genaamd omdat Fe het eerste element "
    "is) hebben als voornaamste O.T. +II of +III of +IV.  Het zijn metalen die 2 of 3 of 4 elektronen "
    "afgeven.  Ook andere O.T. kunnen voorkomen.",
};

// One window of the drill. Its state is the position in the shared question order, the cell being
// asked, the last option clicked, and the geometry of the current flight.
class Otuitps : public Form {
public:
    // Closing the window is routed to Command2_Click, so it leaves the same way as the "Einde
    // oefening" button.
    Otuitps() : Form("OTUITPS", "Oxidatietrappen zoeken van een atoom uit het periodiek systeem", kControls)
    {
        OnClick("Command1", &Otuitps::Command1_Click);
        OnClick("Command2", &Otuitps::Command2_Click);
        OnClick("Command3", &Otuitps::Command3_Click);
        OnClick("Option1", &Otuitps::Option1_Click);
        OnTimer("Timer1", &Otuitps::Timer1_Timer);
        OnCloseBox(&Otuitps::Command2_Click);
    }

    void Form_Load() override
    {
        // Text2 stays hidden until Command1_Click, but its text is set once here.
        text("Text2")->setText(QString::fromUtf8(kStudyText));
        // Only Command1 and Command2 are visible at this point, so the start button takes focus.
        command("Command1")->setFocus();
    }

    // "Start oefening": the table, its group numbers, and a fresh order.
    void Command1_Click()
    {
        for (int k = 0; k < kCells; ++k)
            label("Label1", k)->show();
        label("Label2")->show();
        for (int k = 0; k < kGroupLabels; ++k)
            label("Label4", k)->show();
        // The question line, the options heading and the title strip.
        for (const char* name : {"Label5", "Label6", "Label3"})
            label(name)->show();
        text("Text1")->show();
        text("Text2")->show();
        shape("Shape1")->show();
        // The start button disappears for the rest of the session, so ElementGroup and the order
        // are filled only once per opening.
        command("Command1")->hide();
        command("Command2")->show();
        command("Command3")->show();
        // The first question is one key press away; its caption changes after the first click.
        command("Command3")->setFocus();

        for (int k = 0; k < kCells; ++k) {
            // Caption and group are both taken by cell index. Option1_Click later compares an
            // option index with ElementGroup at the asked cell's index.
            label("Label1", k)->setCaption(oxidation::ElementSymbol(k));
            ElementGroup[k] = std::int16_t(oxidation::ElementGroupOf(k));
        }
        // Set before ShuffleQuestions runs. Every later walk through the order in Command3_Click
        // uses it as the last position.
        RowCount = kCells;
        ShuffleQuestions();
        // Positions in the order start at 1, so the first Command3_Click increments this to the
        // first element.
        OrderPosition = 0;
    }

    // "Eerste oefening" / "Volgende oefening": the next element of the order
    // lights up and its symbol flies into the box.
    void Command3_Click()
    {
        // The options stay hidden until a question is asked, which keeps Option1_Click from
        // running with no cell chosen in normal use.
        for (int k = 0; k < kChoices; ++k)
            option("Option1", k)->show();
        // Before any flight the frames are not loaded and no Label7(15) comes back, so the
        // template is hidden instead. After a flight, the frame resting in the box is cleared.
        if (Label* landed = label("Label7", kFlightSteps))
            landed->hide();
        else
            label("Label7", 0)->hide();
        command("Command3")->setCaption(QStringLiteral("Volgende oefening"));
        // Clears the feedback of the previous question.
        text("Text1")->setText(QString());

        ++OrderPosition;
        // Past the last position a new pass starts. The last cell of the old pass is restored
        // here, because after OrderPosition is reset to 1 the next step's CellAt(0) gives -1 and
        // restores nothing.
        if (OrderPosition > RowCount) {
            RestoreCell(CellAt(OrderPosition - 1));
            OrderPosition = 1;
        }
        // Every pass asks the whole order, from its first element on.
        RestoreCell(CellAt(OrderPosition - 1));
        // Clears the radio button picked for the previous question. ChosenOption starts at 0, so
        // the first time this clears option 0.
        option("Option1", ChosenOption)->setValue(false);

        // Elements without a group have no right choice: they are never
        // asked. Past the end of the order the search goes on from its start.
        while (OrderPosition <= RowCount && GroupAt(OrderPosition) == oxidation::kNoGroup)
            ++OrderPosition;
        // The forward search ran off the end. Searching again from position 1 with wrap-around,
        // for example with RowCount 94, position 94 becomes 94 % 94 + 1 = 1 and position 3 becomes
        // 4.
        if (OrderPosition > RowCount) {
            OrderPosition = 1;
            // At most RowCount steps, so an order where no position has a group ends the loop
            // instead of cycling forever.
            for (int tries = 0; tries < RowCount && GroupAt(OrderPosition) == oxidation::kNoGroup; ++tries)
                OrderPosition = OrderPosition % RowCount + 1;
        }

        // Can be -1 when the position holds no valid cell. Option1_Click and BuildFlight both
        // check for that.
        CurrentCell = std::int16_t(CellAt(OrderPosition));
        if (Label* cell = label("Label1", CurrentCell)) {
            // The asked cell stays red on white until RestoreCell runs at the next question.
            cell->setBackColour(kRed);
            cell->setForeColour(kWhite);
        }
        // Frame 0 is the template at the cell, so the animation starts at frame 1.
        FlightFrame = 1;
        // The frames must be placed before the timer starts showing them.
        BuildFlight();
        timer("Timer1")->setEnabled(true);
    }

    // One frame of the flight; the last one stays in the box.
    void Timer1_Timer()
    {
        // The guard covers a flight whose frames were never loaded, for example when BuildFlight
        // returned early; the timer then still runs to its end.
        if (Label* frame = label("Label7", FlightFrame))
            frame->show();
        // Each tick hides the previous frame, so only one copy is visible and the symbol seems to
        // move.
        if (FlightFrame > 1) {
            if (Label* before = label("Label7", FlightFrame - 1))
                before->hide();
        }
        ++FlightFrame;
        // Ticks show frames 1 to 14. On the 14th tick FlightFrame reaches 15, so the flight takes
        // 14 ticks of kFrameInterval, about 238 in all.
        if (FlightFrame == FlightSteps) {
            // Frames 0 to 14, including the template at the cell, are hidden. Only frame 15 then
            // remains, at full size in the box.
            for (int i = 0; i < FlightSteps; ++i) {
                if (Label* frame = label("Label7", i))
                    frame->hide();
            }
            timer("Timer1")->setEnabled(false);
            if (Label* landed = label("Label7", FlightSteps))
                landed->show();
            // Ready for the next flight. Command3_Click also sets this to 1 before starting the
            // timer.
            FlightFrame = 1;
        }
    }

    // A choice: the options answer the group numbers 0 to 8.
    void Option1_Click(int k)
    {
        // Kept so that the next Command3_Click can clear this radio button.
        ChosenOption = k;
        // Every click records an answer, so changing the choice on the same question records
        // again. The element is reported 1-based, so cell 0 is sent as 1.
        if (CurrentCell >= 0 && CurrentCell < kCells)
            results::Answer(u"OTUITPS", CurrentCell + 1, ChosenOption == ElementGroup[CurrentCell]);
        // A click with no valid asked cell is treated like a wrong choice.
        if (CurrentCell < 0 || CurrentCell >= kCells || ChosenOption != ElementGroup[CurrentCell]) {
            text("Text1")->setBackColour(kBlack);
            text("Text1")->setForeColour(kWhite);
            text("Text1")->setText(QString::fromUtf8(kLookAtTheGroup));
            return;
        }
        text("Text1")->setBackColour(kGreen);
        text("Text1")->setForeColour(kBlack);
        // ChosenOption equals the cell's group here, so it indexes the explanation of that group
        // (0 to 8).
        text("Text1")->setText(QString::fromUtf8(kGroupTexts[ChosenOption]));
        // Focus moves to the next-question button only after a right choice; a wrong one leaves
        // the pupil on the options.
        command("Command3")->setFocus();
    }

    // "Einde oefening": back to a fresh main menu; the frames go with the window.
    void Command2_Click() { BackToFreshMenu(u"OTUITPS"); }

private:
    // The cell of the element at a place in the order, or -1 when the order
    // holds no cell there.
    static int CellAt(int position)
    {
        // Positions are 1-based, so QuestionOrder[0] is never read. Positions beyond the order's
        // slots, which RowCount may exceed, give -1.
        if (position < 1 || position > kOrderSlots)
            return -1;
        // The order stores cell numbers counted from 1. For example, a stored 12 means Label1(11).
        const int cell = QuestionOrder[position] - 1;
        // A stored 0 or a number above kCells gives -1, so no label is asked for with a bad index.
        return cell >= 0 && cell < kCells ? cell : -1;
    }

    // Positions without a cell count as having no group. This lets the skip loops in
    // Command3_Click pass over them like ungrouped elements.
    static int GroupAt(int position)
    {
        const int cell = CellAt(position);
        return cell >= 0 ? ElementGroup[cell] : oxidation::kNoGroup;
    }

    void RestoreCell(int k)
    {
        // A -1 from CellAt is ignored. Restoring an already restored cell does no harm.
        if (Label* cell = k >= 0 ? label("Label1", k) : nullptr) {
            cell->setBackColour(WindowBackColour);
            // The text colour is picked to stay readable on the window colour, with black as the
            // preferred choice.
            cell->setForeColour(forms::ReadableOn(WindowBackColour, kBlack));
        }
    }

    // The frames of the flight from the cell asked to the box: copies of
    // Label7(0), made once per opening, placed anew for every flight.
    void BuildFlight()
    {
        Label* cell = label("Label1", CurrentCell);
        Label* first = label("Label7", 0);
        // With no asked cell nothing is placed, and the timer then runs over frames that stay
        // hidden.
        if (!cell)
            return;
        StartTop = cell->top();
        StartLeft = cell->left();
        StartHeight = cell->height();
        StartWidth = cell->width();
        StartFontSize = cell->fontSize();
        // Frame 0 sits exactly over the asked cell, so it has the start size and font.
        first->setGeometryTwips(cell->left(), cell->top(), cell->width(), cell->height());
        first->setFontSize(StartFontSize);
        first->setCaption(cell->caption());

        // Fixed at kFlightSteps. Timer1_Timer reads this field, not the constant, to know when to
        // stop.
        FlightSteps = kFlightSteps;
        // Example: Label1(0) at top 1200, left 360, 375 × 375, font 8.25. This gives topStep (4560
        // − 1200) / 15 = 224, leftStep 368, heightStep 24 and widthStep 32, so frame 15 comes to
        // 4560, 5880, 735 high and 855 wide.
        const double topStep = (kEndTop - StartTop) / FlightSteps;
        const double leftStep = (kEndLeft - StartLeft) / FlightSteps;
        const double heightStep = (kEndHeight - StartHeight) / FlightSteps;
        const double widthStep = (kEndWidth - StartWidth) / FlightSteps;
        // Rounded half to even: for the example, (30 − 8.25) / 15 = 1.45 becomes 1, so frame i
        // gets font 8.25 + i and frame 15 gets 23.25.
        const double fontStep = double(numeric::RoundHalfEven((kEndFontSize - StartFontSize) / FlightSteps));
        for (int i = 1; i <= FlightSteps; ++i) {
            // The frames are created once, on the first flight of this window, and only moved on
            // later flights.
            auto* frame = static_cast<Label*>(FlightLabelsLoaded ? label("Label7", i) : loadMember(u"Label7", i));
            // A frame that could not be had is skipped, and the timer's null checks pass over it.
            if (!frame)
                continue;
            // Each copy takes its border from the template.
            frame->setBorder(first->border());
            // Each coordinate is rounded to whole twips separately from the exact double, so
            // rounding does not add up from frame to frame.
            frame->setGeometryTwips(int(std::lround(StartLeft + i * leftStep)), int(std::lround(StartTop + i * topStep)),
                                    int(std::lround(StartWidth + i * widthStep)),
                                    int(std::lround(StartHeight + i * heightStep)));
            frame->setFontSize(StartFontSize + i * fontStep);
            // Each copy shows the symbol of the asked cell.
            frame->setCaption(cell->caption());
        }
        // Set even if some frames were skipped. Those skipped frames are then looked up, not
        // loaded, on later flights.
        FlightLabelsLoaded = true;
    }

    // A 1-based position in QuestionOrder. It is 0 before the first question and never above
    // RowCount after Command3_Click.
    std::int16_t OrderPosition = 0;
    // The last option clicked, from 0 to 8. Option1_Click sets it and Command3_Click clears its
    // radio button.
    std::int16_t ChosenOption = 0;
    // A 0-based cell index, or -1 before any question or when CellAt found no cell.
    std::int16_t CurrentCell = -1;
    // Geometry and font of the asked cell, in twips, taken by BuildFlight as the start of the
    // flight.
    double StartTop = 0, StartLeft = 0, StartHeight = 0, StartWidth = 0, StartFontSize = 0;
    int FlightSteps = kFlightSteps;
    // The next frame Timer1_Timer will show. It runs from 1 to FlightSteps − 1 during a flight.
    int FlightFrame = 1;
    // Tells BuildFlight whether to load new Label7 members or look up existing ones.
    bool FlightLabelsLoaded = false;
};

// The bool exists only so that this call runs when the file's statics are initialised. Nothing
// reads its value, hence maybe_unused.
[[maybe_unused]] const bool registered = Register<Otuitps>("OTUITPS");

}  // namespace
