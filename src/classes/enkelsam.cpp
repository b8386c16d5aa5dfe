// enkelsam: is the substance shown a simple substance (one kind of atom) or
// a compound? Every choice is explained with the kinds of atoms the formula
// holds.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "core/questionsteps.h"
#include "formula/showformula.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// The ten Label2 boxes stand 600 twips apart: box k sits at left 240 + 600 * k, so box 9 is at
// 5640. Form_Load hides all ten.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",                             240,  120, 5895, 1815, LabelColours,  Sans(24), Border | Centre},
    {Kind::Label,   "Label2",   0,  "",                   240 + 600 * 0, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   1,  "",                   240 + 600 * 1, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   2,  "",                   240 + 600 * 2, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   3,  "",                   240 + 600 * 3, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   4,  "",                   240 + 600 * 4, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   5,  "",                   240 + 600 * 5, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   6,  "",                   240 + 600 * 6, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   7,  "",                   240 + 600 * 7, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   8,  "",                   240 + 600 * 8, 2400,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   9,  "",                   240 + 600 * 9, 2400,  615, 1215, LabelColours},
    {Kind::Option,  "Option1",  0,  "Enkelvoudige stof",           6720, 2520, 2775,  495, OptionColours, Sans(12)},
    {Kind::Option,  "Option1",  1,  "Samengestelde stof",          6720, 3120, 2775,  495, OptionColours, Sans(12)},
    {Kind::Command, "Command3", -1, "Vorige vraag",                6720,  480, 2655, 495},
    {Kind::Command, "Command2", -1, "Volgende vraag",              6720, 1200, 2655, 495},
    {Kind::Command, "Command1", -1, "Start oefening",              6720, 4080, 2655, 495},
    {Kind::Command, "Command5", -1, "Help",                        6720, 4800, 2655, 495},
    {Kind::Command, "Command4", -1, "Einde oefening",              6720, 6000, 2655, 495},
    {Kind::Text,    "Text2",    -1, "",                             240, 4320, 5895, 2175, TextColours,   Sans(12), MultiLine | VScroll},
    {Kind::Text,    "Text3",    -1, "",                             240, 4320, 5895, 2175, TextColours,   Sans(12), MultiLine | VScroll},
};

const QString kQuestion = QStringLiteral("Is onderstaande stof een enkelvoudige of samengestelde stof?");
// These are the codes in FormulaColumn1. Option1_Click expects "Enkelvoudige stof" only for E; any
// other code counts as compound.
const QString kSimple = QStringLiteral("E");
const QString kCompound = QStringLiteral("S");
// The separator is four characters long. Option1_Click's chop(3) removes only three of them, so
// one blank stays after the last symbol.
const QString kAtomSeparator = QStringLiteral(" en ");
const QString kNitrogen = QStringLiteral("N");
// This is the fixed atom list and kind count that replace the plain symbol list when Option1_Click
// finds an ammonium group.
const QString kAmmoniumAtoms = QStringLiteral("N en H en O");
constexpr int kAmmoniumKinds = 3;

// Option1_Click appends the atom list to each explanation. The two compound explanations also get
// the kind count, followed by their "soorten atomen" text.
const QString kRightSimple = QStringLiteral("Inderdaad het is een enkelvoudige stof.  Een enkelvoudige stof bestaat uit 1 soort atoom.  Kijk goed naar de benaming: ENKELvoudig.   1 soort atoom aanwezig: ");
const QString kRightCompound = QStringLiteral("Inderdaad het is een samengestelde stof.  Een samengestelde stof bestaat uit 2 of meerdere VERSCHILLENDE atoom.  De naam 'SAMENGESTELD' is duidelijk!          Hier zijn er ");
const QString kRightCompoundKinds = QStringLiteral(" soorten atomen:");
const QString kWrongSimple = QStringLiteral("Fout.  Het is een enkelvoudige stof.  Tel maar eens het aantal verschillende soorten atomen.    Je vindt maar 1 soort atoom: ");
const QString kWrongCompound = QStringLiteral("Oei...  Je had moeten kiezen voor 'samengestelde stof', want je kunt MEER dan 1 SOORT atoom in de formule vinden.             Er zijn ");
const QString kWrongCompoundKinds = QStringLiteral(" soorten atomen: ");

class Enkelsam : public Form {
public:
    Enkelsam() : Form("enkelsam", "Oefeningen op enkelvoudige en samengestelde stoffen", kControls)
    {
        OnClick("Command1", &Enkelsam::Command1_Click);
        OnClick("Command2", &Enkelsam::Command2_Click);
        OnClick("Command3", &Enkelsam::Command3_Click);
        OnClick("Option1", &Enkelsam::Option1_Click);
        OnClick("Command5", &Enkelsam::Command5_Click);
        OnClick("Command4", &Enkelsam::Command4_Click);
        OnCloseBox(&Enkelsam::Command4_Click);
    }

    // Only "Start oefening" stays usable, so no answer can be given before a table is loaded.
    // Label1 gets its question now but only appears at the start.
    void Form_Load() override
    {
        for (int k = 0; k <= 9; ++k)
            label("Label2", k)->hide();
        text("Text2")->hide();
        text("Text3")->hide();
        option("Option1", 0)->hide();
        option("Option1", 1)->hide();
        command("Command2")->hide();
        command("Command3")->hide();
        command("Command1")->show();
        label("Label1")->setCaption(kQuestion);
        label("Label1")->hide();
        if (command("Command1")->visible())
            command("Command1")->setFocus();
    }

    // "Start oefening": a fresh read of the table and a fresh order.
    void Command1_Click()
    {
        // The table is loaded and QuestionIndex set to 1 before the shuffle. ShowFormula is called
        // only after both.
        LoadFormulaTable();
        QuestionIndex = 1;
        ShuffleQuestions();
        ShowFormula();
        command("Command1")->hide();
        command("Command2")->show();
        command("Command3")->show();
        option("Option1", 0)->show();
        option("Option1", 1)->show();
        label("Label1")->show();
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Volgende vraag"
    void Command2_Click()
    {
        // The step must come first, so that ShowFormula and ClearAnswer work on the new
        // QuestionIndex.
        StepToNextQuestion(command("Command2"), command("Command3"));
        ShowFormula();
        ClearAnswer();
        // If the step left "Volgende vraag" hidden, focus goes to "Vorige vraag" instead.
        if (command("Command2")->visible())
            command("Command2")->setFocus();
        else
            command("Command3")->setFocus();
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        // The step comes first here as well, so the formula shown and the cleared answer belong to
        // the new position.
        StepToPreviousQuestion(command("Command3"), command("Command2"));
        ShowFormula();
        ClearAnswer();
        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // The pupil's choice, judged and explained at once; a wrong choice is
    // not beeped at, the explanation says it.
    void Option1_Click(int)
    {
        // Symbols Na and Cl build "Na en Cl en ", which the chop turns into "Na en Cl ". With
        // FormulaPartCount 0, the list stays empty.
        QString atoms;
        for (int j = 1; j <= FormulaPartCount; ++j)
            atoms += FormulaParts[j] + kAtomSeparator;
        atoms.chop(3);
        // The symbol count equals the number of kinds as long as no symbol repeats.
        int kinds = FormulaPartCount;
        // NH4 puts N or H a second time into the symbols, while the pupil
        // should count kinds: NH4NO3 and NH4OH hold N, H and O. Only symbols
        // that are really there may be compared, or nitrogen (N2), with
        // nothing after its N, would be taken for ammonium.
        const bool thirdRepeatsFirst = FormulaPartCount >= 3 && FormulaParts[3] == FormulaParts[1];
        // NH4NO3 splits into N, H, N, O, where the third repeats the first. NH4OH splits into N,
        // H, O, H, where the fourth repeats the second. Both give 3 kinds. N2 has only its single
        // N, so both tests stay false.
        const bool fourthRepeatsSecond = FormulaPartCount >= 4 && FormulaParts[4] == FormulaParts[2];
        if (FormulaParts[1] == kNitrogen && (thirdRepeatsFirst || fourthRepeatsSecond)) {
            atoms = kAmmoniumAtoms;
            kinds = kAmmoniumKinds;
        }

        // Choosing "Samengestelde stof" is right on every row not coded E, including rows whose
        // code is neither E nor S.
        const bool choseSimple = option("Option1", 0)->value();
        const QString kind = FormulaColumn1[CurrentRow()].trimmed();
        ExpectedAnswer = kind == kSimple ? 1 : 0;
        const bool right = (choseSimple && ExpectedAnswer == 1) || (!choseSimple && ExpectedAnswer == 0);
        // The answer is recorded under the table row, not under the position in the shuffled
        // order.
        results::Answer(u"enkelsam", CurrentRow(), right);
        const QString count = QString::number(kinds);

        // Exactly one case matches each E or S row: a right simple and a wrong compound choice go
        // to different boxes than the other two. A row with any other code gets no explanation,
        // although it is judged and recorded.
        if (right && kind == kSimple)
            Explain("Text2", kRightSimple + atoms);
        if (right && kind == kCompound)
            Explain("Text3", kRightCompound + count + kRightCompoundKinds + atoms);
        if (!right && kind == kSimple)
            Explain("Text3", kWrongSimple + atoms);
        if (!right && kind == kCompound)
            Explain("Text2", kWrongCompound + count + kWrongCompoundKinds + atoms);

        if (command("Command2")->visible())
            command("Command2")->setFocus();
    }

    // "Help": the drill waits hidden, as it is, until the help is closed.
    void Command5_Click()
    {
        OpenHelp(u"enkelsam", u"HELP2");
    }

    // "Einde oefening": back to a fresh main menu.
    void Command4_Click() { BackToFreshMenu(u"enkelsam"); }

private:
    // Returns the table row that the shuffled order holds at the current position.
    static int CurrentRow() { return QuestionOrder[QuestionIndex]; }

    // This clears a new question of its choice and explanation, so a reply to the previous formula
    // never stays in view.
    void ClearAnswer()
    {
        option("Option1", 0)->setValue(false);
        option("Option1", 1)->setValue(false);
        text("Text2")->hide();
        text("Text3")->hide();
    }

    // One explanation box at a time: they lie on top of each other.
    void Explain(const char* box, const QString& explanation)
    {
        // The name's text is compared, not its pointer. Any name other than "Text2" makes Text2
        // the box to hide.
        const char* other = QByteArrayView(box) == "Text2" ? "Text3" : "Text2";
        text(box)->setText(explanation);
        text(box)->show();
        text(other)->hide();
    }
};

// Registration runs during static initialisation and makes the form known by the name "enkelsam".
[[maybe_unused]] const bool registered = Register<Enkelsam>("enkelsam");

}  // namespace
