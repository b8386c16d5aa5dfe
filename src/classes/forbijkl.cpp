// forbijkl: the pupil sorts a substance into one of nine classes. Topic 5
// shows its formula, topic 6 its name; ShowFormula makes the difference, the
// judging is the same for both.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "core/questionsteps.h"
#include "formula/showformula.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Runs a drill in which the pupil sorts one FORMULES row at a time into one of nine compound
// classes by ticking an option button. "Start oefening" loads the table, shuffles the question
// order and shows the first formula. The step buttons move through that order. Each step and each
// answer work out the expected class from columns 10 and 11 of the current row into the shared
// ExpectedAnswer. The handlers share QuestionOrder, QuestionIndex, ExpectedAnswer and
// FormulaParts, so "Start oefening" must run before any other handler reads a row.
constexpr Extra kFrame = {.lineWidth = 2, .colour = Rgb(255, 0, 0)};

// Positions are in twips. Option1 index i stands for class code i + 1, so indices 7 and 8
// (non-metals, metals) sit at the top although they come last in the codes. The ten Label2 cells
// step 600 twips apart: index 3 starts at 360 + 1800 = 2160. Command1 and Command4 share one spot,
// so the handlers keep exactly one of them visible.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label3",   -1, "Enkelvoudige stoffen ",                         360,  120, 4095,  255, LabelColours, {},         Centre},
    {Kind::Shape,   "Shape1",   4,  "",                                              360,  480, 4095,  855, AsDesigned,   {},         None, kFrame},
    {Kind::Option,  "Option1",  7,  "NIET-METALEN               nMx",                600,  600, 3495,  255, OptionColours},
    {Kind::Option,  "Option1",  8,  "METALEN                        Mx",             600,  960, 3495,  255, OptionColours},
    {Kind::Label,   "Label4",   -1, "Samengestelde stoffen",                         360, 1560, 4095,  255, LabelColours, {},         Centre},
    {Kind::Shape,   "Shape1",   0,  "",                                              360, 1920, 4095,  855, AsDesigned,   {},         None, kFrame},
    {Kind::Option,  "Option1",  0,  "OXIDE Metaaloxide           Mx  Oy",            600, 2040, 3495,  255, OptionColours},
    {Kind::Option,  "Option1",  1,  "OXIDE niet-Metaaloxide    nMx Oy",              600, 2400, 3495,  255, OptionColours},
    {Kind::Shape,   "Shape1",   1,  "",                                              360, 2760, 4095,  855, AsDesigned,   {},         None, kFrame},
    {Kind::Option,  "Option1",  2,  "ZUUR  Binair zuur             Hx Ry",           600, 2880, 3495,  255, OptionColours},
    {Kind::Option,  "Option1",  3,  "ZUUR  Ternair zuur           Hx Ry",            600, 3240, 3495,  255, OptionColours},
    {Kind::Shape,   "Shape1",   2,  "",                                              360, 3600, 4095,  855, AsDesigned,   {},         None, kFrame},
    {Kind::Option,  "Option1",  4,  "ZOUT  Binair zout             Mx Ry",           600, 3720, 3495,  255, OptionColours},
    {Kind::Option,  "Option1",  5,  "ZOUT  Ternair zout           Mx Ry",            600, 4080, 3495,  255, OptionColours},
    {Kind::Shape,   "Shape1",   3,  "",                                              360, 4440, 4095,  495, AsDesigned,   {},         None, kFrame},
    {Kind::Option,  "Option1",  6,  "HYDROXIDE (base)         Mx  (OH)y",            600, 4560, 3495,  255, OptionColours},
    {Kind::Label,   "Label2",   0,  "",                                    360 + 600 * 0, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   1,  "",                                    360 + 600 * 1, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   2,  "",                                    360 + 600 * 2, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   3,  "",                                    360 + 600 * 3, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   4,  "",                                    360 + 600 * 4, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   5,  "",                                    360 + 600 * 5, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   6,  "",                                    360 + 600 * 6, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   7,  "",                                    360 + 600 * 7, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   8,  "",                                    360 + 600 * 8, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label2",   9,  "",                                    360 + 600 * 9, 5160,  615, 1215, LabelColours},
    {Kind::Label,   "Label6",   -1, "",                                              360, 5280, 6015,  615, LabelColours, Sans(24),   Centre},
    {Kind::Label,   "Label1",   -1, "",                                             4680,  120, 4575, 1095, LabelColours, Sans(18),   Centre},
    {Kind::Label,   "Label5",   -1, "",                                             4680, 1440, 2175,  615, AsDesigned,   Sans(24),   Centre},
    {Kind::Command, "Command5", -1, "Help",                                         7440, 1440, 1815, 495},
    {Kind::Text,    "Text2",    -1, "",                                             4680, 2040, 4575, 2895, TextColours,  Sans(9.75), MultiLine | VScroll},
    {Kind::Command, "Command3", -1, "Vorige vraag",                                 6840, 5160, 2415, 495},
    {Kind::Command, "Command1", -1, "Start oefening",                               6840, 5640, 2415, 495},
    {Kind::Command, "Command4", -1, "Volgende vraag",                               6840, 5640, 2415, 495},
    {Kind::Command, "Command2", -1, "Einde oefening",                               6840, 6240, 2415, 495},
};

// These counts must match the option indices 0 .. 8 and the Shape1 indices 0 .. 4 in kControls;
// the show, hide and clear loops rely on that.
constexpr int kOptionCount = 9;
constexpr int kFrameCount = 5;

// The class codes: each is its option button's index plus 1.
enum ClassCode : std::int16_t {
    NoClass = 0, MetalOxide = 1, NonMetalOxide = 2, BinaryAcid = 3, TernaryAcid = 4,
    BinarySalt = 5, TernarySalt = 6, Hydroxide = 7, NonMetal = 8, Metal = 9,
};

// How a row's class pattern (column 10) and binary/ternary mark (column 11)
// give its class; the first rule that fits wins.
struct ClassRule {
    // Compared exactly, and so case-sensitively, with the trimmed column 10 of the row.
    QString pattern;
    QString arity;   // empty: any
    ClassCode code;
};
const QString kBinary = QStringLiteral("B");
const QString kTernary = QStringLiteral("T");
// Only the two HxRy rules and the two MxRy rules share a pattern, and they are told apart by the
// mark. For example, pattern "MxRy" with mark "T" skips BinarySalt on the mark and gives
// TernarySalt (6). An HxRy or MxRy row whose mark is neither "B" nor "T" fits no rule.
const ClassRule kClassRules[] = {
    {QStringLiteral("MxOy"), QString(), MetalOxide},
    {QStringLiteral("nMxOy"), QString(), NonMetalOxide},
    {QStringLiteral("HxRy"), kBinary, BinaryAcid},
    {QStringLiteral("HxRy"), kTernary, TernaryAcid},
    {QStringLiteral("MxRy"), kBinary, BinarySalt},
    {QStringLiteral("MxRy"), kTernary, TernarySalt},
    {QStringLiteral("Mx(OH)y"), QString(), Hydroxide},
    {QStringLiteral("nMx"), QString(), NonMetal},
    {QStringLiteral("Mx"), QString(), Metal},
};

const QString kQuestion = QStringLiteral("Klik de juiste verbindingsklasse aan");
const QString kRight = QStringLiteral("Goed zo!");
const QString kWrong = QStringLiteral("Fout");
constexpr Colour kRightColour = Rgb(0, 255, 0);
constexpr Colour kWrongColour = Rgb(255, 0, 0);

const QString kAmmonium = QStringLiteral("ammonium");
const QString kAmmoniumNote = QStringLiteral("Een ammoniumgroep = NH4-groep.  Het is een groep atomen die zich samen gedragen als een metaal. (Nota: we beschouwen het als TERNAIR als het afgeleid is van een oxozuur).  ");
// Three characters long; Option1_Click chops exactly three characters to drop the last one.
const QString kAtomSeparator = QStringLiteral(" en ");
const QString kLineBreak = QStringLiteral("\r\n");

// Each of these texts is a prefix or a piece; Option1_Click glues them to the formula parts, as in
// kMetalOxide + first atom + kMetalOxideEnd.
const QString kMetalOxide = QStringLiteral("De getoonde formule is de formule van een metaaloxide.  Metaaloxiden bestaan uit twee soorten atomen.  Het eerste atoom is een metaal (hier ");
const QString kMetalOxideEnd = QStringLiteral(") en een zuurstofatoom (O).");
const QString kNonMetalOxide = QStringLiteral("Hier wordt de formule van een niet-metaaloxide getoond.  Een niet-metaaloxide bestaat uit twee soorten atomen.  Het eerste atoom is een niet-metaal (hier ");
const QString kNonMetalOxideEnd = QStringLiteral(") en een zuurstofatoom (0).  Je weet op de tabel van Mendelejev waar de niet-metalen staan?");
const QString kBinaryAcid = QStringLiteral("We hebben hier te maken met een zuur, want de formule begint met een H (waterstof).  Omdat het een binair zuur is zijn er maar twee ('bi-') soorten atomen.  Hier hebben we ");
const QString kTernaryAcid = QStringLiteral("De getoonde formule is de formule van een zuur.  Zuren beginnen met een H-atoom in de formule.   Ternaire zuren worden ook wel oxozuren genoemd omdat hun formule op zuurstof (oxygen) eindigt.  Een ternair zuur heeft drie ('ter-') verschillende soorten atomen.  In dit geval zijn het ");
const QString kAmmoniumSalt = QStringLiteral("De getoonde formule is de formule van een zout.  ");
const QString kBinarySalt = QStringLiteral("De getoonde formule is de formule van een binair zout.  Ze bestaan uit twee soorten atomen.  Het eerste atoom is een metaal (hier ");
const QString kBinarySaltRest = QStringLiteral(") en een zuurrest ");
const QString kTernarySalt = QStringLiteral("Hier staat een ternair zout.  Zouten beginnen met een metaalatoom in de formule.   Ternaire zouten worden ook wel oxozouten genoemd omdat hun formule op zuurstof (oxygen --> vandaar OXOzout) eindigt.  Een ternair zout heeft drie ('ter-') verschillende soorten atomen.  Je vindt in deze formule de volgende atomen: ");
const QString kAmmoniumHydroxide = QStringLiteral("De getoonde formule is de formule van een hydroxide.  ");
const QString kHydroxide = QStringLiteral("We hebben hier te maken met een hydroxide, want de formule eindigt op OH (hydroxidegroep genaamd).  Voor deze OH-groep staat een metaal, in dit geval ");
const QString kNonMetal = QStringLiteral("Hier staat een niet-metaal, meer niet!");
const QString kMetal = QStringLiteral("Hier staat alleen een metaal!");

class Forbijkl : public Form {
public:
    // The window's close box runs the same handler as "Einde oefening", so both ways out leave
    // alike.
    Forbijkl() : Form("forbijkl", "Formules klasseren bij een verbindingsklasse", kControls)
    {
        OnClick("Command1", &Forbijkl::Command1_Click);
        OnClick("Command4", &Forbijkl::Command4_Click);
        OnClick("Command3", &Forbijkl::Command3_Click);
        OnClick("Option1", &Forbijkl::Option1_Click);
        OnClick("Command5", &Forbijkl::Command5_Click);
        OnClick("Command2", &Forbijkl::Command2_Click);
        OnCloseBox(&Forbijkl::Command2_Click);
    }

    // Hides everything except "Start oefening", so no question can be answered before a table is
    // loaded and shuffled. The loop bound 9 covers all ten Label2 cells.
    void Form_Load() override
    {
        for (int k = 0; k <= 9; ++k)
            label("Label2", k)->hide();
        for (int i = 0; i < kOptionCount; ++i)
            option("Option1", i)->hide();
        text("Text2")->hide();
        command("Command3")->hide();
        command("Command4")->hide();
        label("Label1")->setCaption(kQuestion);
        for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label1"})
            label(name)->hide();
        if (command("Command1")->visible())
            command("Command1")->setFocus();
        for (int i = 0; i < kFrameCount; ++i)
            shape("Shape1", i)->hide();
    }

    // "Start oefening"
    void Command1_Click()
    {
        // The order matters. ShuffleQuestions permutes 1 .. RowCount, which LoadFormulaTable has
        // just set. QuestionIndex starts at 1 because QuestionOrder slot 0 is unused. ShowFormula
        // and ClassifyCurrentRow both read the row through QuestionIndex, so they must come after
        // it.
        LoadFormulaTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        ShowFormula();
        command("Command1")->hide();
        command("Command3")->hide();
        command("Command4")->show();
        for (int i = 0; i < kOptionCount; ++i)
            option("Option1", i)->show();
        for (int i = 0; i < kFrameCount; ++i)
            shape("Shape1", i)->show();
        label("Label3")->show();
        label("Label4")->show();
        label("Label1")->show();
        // Sets ExpectedAnswer before any answer, so that Help already fits the first substance.
        ClassifyCurrentRow();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
    }

    // "Volgende vraag"
    void Command4_Click()
    {
        // After the step, the options are cleared so the old choice is not shown against the new
        // formula. The class is worked out again so Help fits the new row.
        StepToNextQuestion(command("Command4"), command("Command3"));
        ShowFormula();
        ClearOptions();
        text("Text2")->hide();
        label("Label5")->hide();
        ClassifyCurrentRow();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
    }

    // "Vorige vraag"
    void Command3_Click()
    {
        // Same sequence as the forward step, in the other direction.
        StepToPreviousQuestion(command("Command3"), command("Command4"));
        ShowFormula();
        ClearOptions();
        ClassifyCurrentRow();
        text("Text2")->hide();
        label("Label5")->hide();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
    }

    // The pupil's class, judged at once; the explanation is about the
    // substance shown, whatever was chosen.
    void Option1_Click(int)
    {
        // Reset first because ClassifyCurrentRow leaves the class untouched when no rule fits.
        // Without the reset, a class from an earlier row could be judged and explained here.
        ExpectedAnswer = NoClass;
        QString atoms;
        // Joins FormulaParts[1 .. FormulaPartCount] with " en " and drops the trailing separator.
        // For example, parts H, S, O give "H en S en O en ", which becomes "H en S en O". With no
        // parts the text stays empty.
        for (int j = 1; j <= FormulaPartCount; ++j)
            atoms += FormulaParts[j] + kAtomSeparator;
        atoms.chop(3);

        int chosen = NoClass;
        // If several options read as set, the highest index wins. Option1(4) gives code 5,
        // BinarySalt.
        for (int i = 0; i < kOptionCount; ++i) {
            if (option("Option1", i)->value())
                chosen = i + 1;
        }
        ClassifyCurrentRow();
        // An ammonium row is recognised only by an exact, trimmed "ammonium" in column 3. For
        // salts and hydroxides it swaps the atom-based text for the ammonium note.
        const bool ammonium = FormulaColumn3[CurrentRow()].trimmed() == kAmmonium;
        const QString note = ammonium ? kAmmoniumNote : QString();
        TextBox* explanation = text("Text2");
        explanation->setText(QString());

        Label* verdict = label("Label5");
        // The answer is recorded under the table row, not under the question number, before the
        // verdict is shown.
        results::Answer(u"forbijkl", CurrentRow(), chosen == ExpectedAnswer);
        if (chosen == ExpectedAnswer) {
            verdict->setCaption(kRight);
            verdict->setBackColour(kRightColour);
        } else {
            Beep();
            verdict->setCaption(kWrong);
            verdict->setBackColour(kWrongColour);
        }
        verdict->show();

        // The texts for oxides, binary salts and hydroxides name the first part; the binary salt
        // text also names the second part as the acid rest.
        const QString& first = FormulaParts[1];
        const QString& second = FormulaParts[2];
        switch (ExpectedAnswer) {
        case MetalOxide:
            explanation->setText(kMetalOxide + first + kMetalOxideEnd);
            break;
        case NonMetalOxide:
            explanation->setText(kNonMetalOxide + first + kNonMetalOxideEnd);
            break;
        case BinaryAcid:
            explanation->setText(kBinaryAcid + atoms);
            break;
        case TernaryAcid:
            explanation->setText(kTernaryAcid + atoms);
            break;
        case BinarySalt:
            // For ammonium salts a line break separates the general sentence from the note; the
            // hydroxide text below joins them with no break.
            explanation->setText(ammonium ? kAmmoniumSalt + kLineBreak + note
                                          : kBinarySalt + first + kBinarySaltRest + second);
            break;
        case TernarySalt:
            explanation->setText(ammonium ? kAmmoniumSalt + kLineBreak + note : kTernarySalt + atoms);
            break;
        case Hydroxide:
            explanation->setText(ammonium ? kAmmoniumHydroxide + note : kHydroxide + first);
            break;
        case NonMetal:
            explanation->setText(kNonMetal);
            break;
        case Metal:
            explanation->setText(kMetal);
            break;
        // The explanation stays empty from the reset above, yet is still shown at the end.
        default:
            break;   // a row of no known class: nothing to explain
        }

        // Command4 gets focus last, so it wins whenever both are visible; Command3 keeps focus
        // only when Command4 is hidden.
        if (command("Command3")->visible())
            command("Command3")->setFocus();
        if (command("Command4")->visible())
            command("Command4")->setFocus();
        explanation->show();
    }

    // "Help": the help that fits the class of the substance shown; the drill
    // waits hidden, as it is, until the help is closed.
    void Command5_Click()
    {
        // HELP3 is the default. It serves the oxides, salts and hydroxide, and also a row of no
        // known class.
        const char16_t* help = u"HELP3";
        if (ExpectedAnswer == NonMetal || ExpectedAnswer == Metal)
            help = u"HELP2";
        else if (ExpectedAnswer == BinaryAcid)
            help = u"HELP4";
        else if (ExpectedAnswer == TernaryAcid)
            help = u"HELP5";
        OpenHelp(u"forbijkl", help);
    }

    // "Einde oefening": back to a fresh main menu.
    void Command2_Click() { BackToFreshMenu(u"forbijkl"); }

private:
    // Maps the question number through the shuffled order to a FORMULES row. Question 1 gives the
    // row in QuestionOrder[1].
    static int CurrentRow() { return QuestionOrder[QuestionIndex]; }

    // A row that fits no rule leaves the class as it was.
    static void ClassifyCurrentRow()
    {
        const int row = CurrentRow();
        // Both columns are trimmed, so blanks around a code in the table do not stop a match.
        const QString pattern = FormulaColumn10[row].trimmed();
        const QString arity = FormulaColumn11[row].trimmed();
        for (const ClassRule& rule : kClassRules) {
            if (pattern == rule.pattern && (rule.arity.isEmpty() || arity == rule.arity)) {
                ExpectedAnswer = rule.code;
                return;
            }
        }
    }

    // Unchecks all nine options, so no choice from the last question remains set.
    void ClearOptions()
    {
        for (int i = 0; i < kOptionCount; ++i)
            option("Option1", i)->setValue(false);
    }
};

// Registers the window when the program starts; the flag itself is never read.
[[maybe_unused]] const bool registered = Register<Forbijkl>("forbijkl");

}  // namespace
