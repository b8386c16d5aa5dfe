// HELP3: an overview of the classes of compound substances, with a "?" per
// class that lays a longer explanation with a worked example over the table.
// Opened from the Help menu and from the drills on classes, names and
// formulas, which hide themselves meanwhile and come back when it closes.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

// Red is used for the title frame, the tree of lines from the title down to the groups, and the
// pointer line that runs down to the first "?".
constexpr Colour kRed = Rgb(255, 0, 0);
// Blue is used only for the four group frames (Shape1 0 to 3). The red title frame and the lines
// stand out against them.
constexpr Colour kBlue = Rgb(0, 0, 255);

// Label1 has 29 cells, indexed 0 to 28, and every one starts with an empty caption; Form_Load
// fills them from kCaptions by the same index. Cell 0 is the title and cells 1 to 4 are the column
// heads. Each group then has a side label at left 600, followed by rows of three cells: name,
// abbreviation and recognition rule. The hydroxide group has no name cell, so it has only cells 26
// to 28.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   0,  "",                   240,  240, 5295,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   1,  "",                  1800,  960, 1935,  375, TextColours,  {},         Border | Centre},
    {Kind::Label,   "Label1",   2,  "",                  3840,  960,  975,  375, TextColours,  {},         Border | Centre},
    {Kind::Label,   "Label1",   3,  "",                  4920,  960, 2295,  375, TextColours,  {},         Border | Centre},
    {Kind::Label,   "Label1",   4,  "",                  7320,  960, 1815,  375, TextColours,  {},         Border | Centre},
    // Oxides
    {Kind::Label,   "Label1",   5,  "",                   600, 1800, 1215,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   6,  "",                  1800, 1560, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   7,  "",                  3840, 1560,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   8,  "",                  4920, 1560, 3615,  375, LabelColours, {},         Border},
    {Kind::Label,   "Label1",   9,  "",                  1800, 2040, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   10, "",                  3840, 2040,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   11, "",                  4920, 2040, 3615,  375, LabelColours, {},         Border},
    // Acids
    {Kind::Label,   "Label1",   12, "",                   600, 3360, 1215,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   13, "",                  1800, 3120, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   14, "",                  3840, 3120,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   15, "",                  4920, 3120, 3615,  375, LabelColours, {},         Border},
    {Kind::Label,   "Label1",   16, "",                  1800, 3600, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   17, "",                  3840, 3600,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   18, "",                  4920, 3600, 3615,  375, LabelColours, {},         Border},
    // Salts
    {Kind::Label,   "Label1",   19, "",                   600, 4920, 1215,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   20, "",                  1800, 4680, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   21, "",                  3840, 4680,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   22, "",                  4920, 4680, 3615,  375, LabelColours, {},         Border},
    {Kind::Label,   "Label1",   23, "",                  1800, 5160, 1935,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   24, "",                  3840, 5160,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   25, "",                  4920, 5160, 3615,  375, LabelColours, {},         Border},
    // Hydroxides
    {Kind::Label,   "Label1",   26, "",                   600, 6240, 1215,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   27, "",                  3840, 6240,  975,  375, LabelColours, {},         Border | Centre},
    {Kind::Label,   "Label1",   28, "",                  4920, 6240, 3615,  375, LabelColours, {},         Border},
    // One "?" per row of the table.
    {Kind::Command, "Command2", 0,  "?",                 8640, 1560,  495, 375},
    {Kind::Command, "Command2", 1,  "?",                 8640, 2040,  495, 375},
    {Kind::Command, "Command2", 2,  "?",                 8640, 3120,  495, 375},
    {Kind::Command, "Command2", 3,  "?",                 8640, 3600,  495, 375},
    {Kind::Command, "Command2", 4,  "?",                 8640, 4680,  495, 375},
    {Kind::Command, "Command2", 5,  "?",                 8640, 5160,  495, 375},
    {Kind::Command, "Command2", 6,  "?",                 8640, 6240,  495, 375},
    // Frames of the title and of the four groups.
    {Kind::Shape,   "Shape2",   -1, "",                   120,  120, 5535,  615, AsDesigned,   {},         Rounded, {.lineWidth = 4, .colour = kRed}},
    {Kind::Shape,   "Shape1",   0,  "",                   600, 1440, 8655, 1095, AsDesigned,   {},         Rounded, {.lineWidth = 2, .colour = kBlue}},
    {Kind::Shape,   "Shape1",   1,  "",                   600, 3000, 8655, 1095, AsDesigned,   {},         Rounded, {.lineWidth = 2, .colour = kBlue}},
    {Kind::Shape,   "Shape1",   2,  "",                   600, 4560, 8655, 1095, AsDesigned,   {},         Rounded, {.lineWidth = 2, .colour = kBlue}},
    {Kind::Shape,   "Shape1",   3,  "",                   600, 6120, 8655,  615, AsDesigned,   {},         Rounded, {.lineWidth = 2, .colour = kBlue}},
    // A tree from the title to the groups, and a line from "HERKEN JE AAN ..."
    // down to the first "?". A line's two ends stand in place of its place and size.
    {Kind::Line,    "Line1",    0,  "",                   240,  720,  240, 6360, AsDesigned,   {},         None,    {.lineWidth = 4, .colour = kRed}},
    {Kind::Line,    "Line1",    1,  "",                   240, 1920,  600, 1920, AsDesigned,   {},         None,    {.lineWidth = 3, .colour = kRed}},
    {Kind::Line,    "Line1",    2,  "",                   240, 3480,  600, 3480, AsDesigned,   {},         None,    {.lineWidth = 3, .colour = kRed}},
    {Kind::Line,    "Line1",    3,  "",                   240, 5040,  600, 5040, AsDesigned,   {},         None,    {.lineWidth = 3, .colour = kRed}},
    {Kind::Line,    "Line1",    4,  "",                   240, 6360,  600, 6360, AsDesigned,   {},         None,    {.lineWidth = 3, .colour = kRed}},
    {Kind::Line,    "Line1",    5,  "",                  9000, 1200, 9000, 1560, AsDesigned,   {},         None,    {.lineWidth = 4, .colour = kRed}},
    // The explanation comes last so that it lies over the table and its frames.
    {Kind::Label,   "Label2",   -1, "",                   120,  840, 8415, 5895, TextColours,  Sans(9.75), Border | Hidden},
    {Kind::Command, "Command3", -1, "Sluit dit venster", 6480, 6000, 1815,  495, AsDesigned,   {},         Hidden},
    {Kind::Command, "Command1", -1, "Help verlaten",     7320,  120, 1815, 495},
};

// Entry i is the caption of Label1 index i, so the order must follow kControls exactly. For
// example, entries 5 to 11 are "Oxiden" and then the metal-oxide and non-metal-oxide rows, three
// cells each. Inserting a cell anywhere shifts every caption after it.
const char* const kCaptions[29] = {
    "VERBINDINGSKLASSEN van samengestelde stoffen",
    "SOORTEN", "AFKORT.", "BENAMING", "HERKEN JE AAN ...",
    "Oxiden",
    "Metaaloxiden", " Mx Oy", "index x - metaal M - index y - oxide",
    "Niet-metaaloxiden", "nMx Oy", "index x - niet-metaal nM - index y - oxide",
    "Zuren",
    "Binaire", "Hx Ry", "index x - waterstof - index y - restgroep",
    "Ternaire (Oxozuren)", "Hx Ry", "index x - waterstof - index y - restgroep",
    "Zouten",
    "Binaire", "Mx Ry", "index x - metaal M - index y - restgroep",
    "Ternaire", "Mx Ry", "index x - metaal M - index y - restgroep",
    "Hydroxiden",
    "Mx (OH)y", "index x - metaal M - index y - hydroxide",
};

// Help3 is a form with two layers. Underneath is the fixed table of compound classes. On top,
// Label2 and Command3 are shown and hidden together as one overlay, filled with the text of
// whichever row's "?" was clicked.
class Help3 : public Form {
public:
    // "HELP3" is both the form's name and the key that the close handler passes to LeaveHelp. The
    // second argument is the window title, and kControls gives the layout.
    Help3() : Form("HELP3", "HELP  VOOR  VERBINDINGSKLASSEN", kControls)
    {
        // Command1 is a single button, so its handler takes no argument.
        OnClick("Command1", &Help3::Command1_Click);
        // Command2 is the indexed group of seven "?" buttons, so its handler receives the index of
        // the button that was clicked.
        OnClick("Command2", &Help3::Command2_Click);
        // Command3 only exists while an explanation is showing.
        OnClick("Command3", &Help3::Command3_Click);
        // Clicking anywhere on the explanation label closes it, the same as Command3 does.
        OnClick("Label2", &Help3::Label2_Click);
        // The close box goes through the same handler as "Help verlaten". Closing the window
        // therefore returns to the drill or the menu exactly as the button does.
        OnCloseBox(&Help3::Command1_Click);
    }

    // Form_Load runs on every load. It fills the table captions, builds the seven texts and makes
    // sure the overlay starts out hidden.
    void Form_Load() override
    {
        // The bound 28 matches the 29 entries of kCaptions and Label1 indices 0 to 28. A larger
        // bound would read past the end of the array.
        for (int i = 0; i <= 28; ++i) {
            // The captions are stored as UTF-8 and converted here, so any accented letters in the
            // table survive.
            label("Label1", i)->setCaption(QString::fromUtf8(kCaptions[i]));
            // Every table cell gets a border, including the recognition cells that are not
            // centred.
            label("Label1", i)->setBorder(true);
        }
        // The control spec already marks Label2 as Hidden. Hiding it again here means every load
        // starts with the bare table visible.
        label("Label2")->hide();
        // The texts must be built before any "?" can be clicked, because Command2_Click only reads
        // them and never builds them.
        BuildClassHelpTexts();
        // Command3 is hidden together with Label2, so the table never shows a close button with no
        // explanation behind it.
        command("Command3")->hide();
    }

    // "Help verlaten": back to the drill that asked for the help, or to the
    // main window as it was when the help came from the Help menu.
    void Command1_Click() { LeaveHelp(u"HELP3", MenuReturn::AsItWas); }

    // "?": the explanation of its row. The buttons stay usable beside it, so
    // another "?" simply puts its own text in.
    void Command2_Click(int index)
    {
        // Entry i points at the text for the "?" in row i: 0 metal oxides, 1 non-metal oxides, 2
        // binary acids, 3 ternary acids, 4 binary salts, 5 ternary salts, 6 hydroxides. This
        // matches the top positions of Command2 0 to 6 in kControls. Pointers are stored so the
        // array always reflects whatever BuildClassHelpTexts last wrote.
        const QString* const texts[7] = {&ClassHelpText1, &ClassHelpText2, &ClassHelpText3, &ClassHelpText4,
                                         &ClassHelpText5, &ClassHelpText6, &ClassHelpText7};
        // An index outside 0 to 6 returns without changing anything, so the array is never read
        // out of bounds.
        if (index < 0 || index > 6)
            return;
        // Label2 is declared after the table in kControls, so it covers the table and frames while
        // it is shown.
        Label* explanation = label("Label2");
        // Any previous text is simply replaced. Clicking "?" 2 and then "?" 5 leaves only the
        // ternary-salt text on screen.
        explanation->setCaption(*texts[index]);
        // Command1 lies above Label2's top edge (it spans 120 to 615 twips, and Label2 starts at
        // 840), so "Help verlaten" remains reachable while the text is shown.
        explanation->show();
        // Command3 sits inside Label2's area (6480 to 8295 across, 6000 to 6495 down). Because it
        // is declared after Label2, it is drawn over the text.
        command("Command3")->show();
    }

    // "Sluit dit venster": the table again.
    void Command3_Click() { HideExplanation(); }

    // A click on the explanation puts it away as well.
    void Label2_Click() { HideExplanation(); }

private:
    // Command3_Click and Label2_Click both close the overlay through this method. Hiding the two
    // controls together keeps them in step.
    void HideExplanation()
    {
        // After this, the "?" buttons and the table are uncovered again. A later "?" click puts
        // the overlay back.
        label("Label2")->hide();
        // Command3 goes away with its text, so it cannot be clicked when there is nothing to
        // close.
        command("Command3")->hide();
    }

    // This method writes the seven texts that Command2_Click shows. It is static and uses no
    // controls, so it only fills the strings. Inside a label caption "\r" breaks a line and "\r\r"
    // leaves a blank line. Each text has the same layout: a heading, how to recognise the class, a
    // worked example formula, and how its name is built.
    static void BuildClassHelpTexts()
    {
        // This is the text for the metal-oxide row (index 0), worked through with the example
        // Fe2O3.
        ClassHelpText1 = QStringLiteral(
            "METAALOXIDEN\r\r"
            "Metaaloxiden herken je aan de 2 soorten atomen.\r"
            "In de formule zie je vooraan een metaal (M), direkt gevolgd door een zuurstof (O).\r\r"
            "Bijvoorbeeld: Fe2O3 \r"
            "Eerst staat er Fe (Ferrum = ijzer = een metaal), dan volgt er O (Oxygen = zuurstof).\r"
            "Merk op dat er geen ander atoom tussen staat.  De benaming van deze stof is di-ijzer-tri-oxide (kortweg: diijzertrioxide).\r"
            "Oxide duidt op oxideren.  Een oxide is een stof die geoxideerd (geroest, verbrand) is, d.w.z. verbonden is met zuurstof.  In ons voorbeeld is ijzer (Fe) verbonden met zuurstof (O).  Er zijn hier 2 Fe-atomen gebonden aan 3 O-atomen.  We schrijven dit als Fe2O3.  De getallen 2 (di) en 3 (tri) in de formule noemen met indexen (of indices).\r"
            "Bij een oxide eindigt de benaming altijd op -OXIDE.  Dus deze stof heet diijzertrioxide en niet diijzertrizuurstof.\r\r"
            "Nota: H2O (water) mag men als een metaal- of niet-metaaloxide beschouwen.");
        // This is the text for the non-metal-oxide row (index 1), with the example N2O7. It ends
        // with the same note about water as text 1.
        ClassHelpText2 = QStringLiteral(
            "niet-METAALOXIDEN\r\r"
            "Niet-metaaloxiden herken je aan de 2 soorten atomen. \r"
            "In de formule zie je vooraan een niet-metaal (nM), direkt gevolgd door een zuurstof (O).\r\r"
            "Bijvoorbeeld: N2O7 \r"
            "Eerst staat er N (Nitrogen = stikstof = een niet-metaal), dan volgt er O (Oxygen = zuurstof).\r"
            "Merk op dat er geen ander atoom tussen staat.  De benaming van deze stof is di-stikstof-hept(a)-oxide (zeg: distikstofheptoxide).\r"
            "Oxide duidt op oxideren.  Een oxide is een stof die geoxideerd (verbrand) is, d.w.z. verbonden is met zuurstof.  In ons voorbeeld is stikstof (N) verbonden met zuurstof (O).  Er zijn hier 2 N-atomen gebonden aan 7 O-atomen.  We schrijven dit als N2O7.  De getallen 2 (di) en 7 (hepta) in de formule noemen met indexen (of indices).\r"
            "Bij een oxide eindigt de benaming altijd op -OXIDE.  Dus deze stof heet distikstofheptoxide en niet distikstofheptazuurstof.\r\r"
            "Nota: H2O (water) mag men als een metaal- of niet-metaaloxide beschouwen.");
        // This is the text for binary acids (index 2), with the example HCl.
        ClassHelpText3 = QStringLiteral(
            "BINAIRE ZUREN\r\r"
            "Binaire zuren herken je aan het feit dat ze maar 2 soorten atomen hebben.\r"
            "Het eerste atoom is altijd H (waterstof) en het tweede is een niet-metaal.  Dit niet-metaal wordt hier zuurrest (R) genoemd.  R is gewoon de afkorting van 'Rest'.  R = rest(groep)\r\r"
            "Bijvoorbeeld: HCl (zoutzuur).\r"
            "De formule begint met H (Hydrogen = waterstof) en eindigt met Cl (Chloros = chloor).  Er zijn twee soorten atomen, daarom is het een binaire stof.  Het is een zuur, want de formule begint met H.  De naam is (mono)-waterstof-(mono)-chloride of beter: waterstofchloride want 'mono' wordt niet vernoemd.\r"
            "De benaming eindigt altijd op -IDE.  Hier heet de restgroep '-CHLORIDE'.  Schrijf dus niet HCl = waterstofchloor, maar waterstofchloride.\r\r"
            "Nota: NH4- (ammonium, afgeleid van NH3 = ammoniak) gedraagt zich als een metaal.  NH4Cl = ammoniumchloride.");
        // This is the text for ternary acids or oxo-acids (index 3), with the example H2SO4, where
        // SO4 is the acid-residue group.
        ClassHelpText4 = QStringLiteral(
            "TERNAIRE ZUREN OF OXOZUREN\r\r"
            "Ternaire zuren herken je aan het feit dat ze 3 soorten atomen hebben.\r"
            "Het eerste atoom is altijd H (waterstof) en de andere twee atomen zijn niet-metalen.  Deze twee niet-metalen vormen hier de zuurrest (R).  R is gewoon de afkorting van 'Rest'.  R = rest(groep)  Ternaire zuren worden ook oxozuren genoemd, omdat hun formule eindigt op een zuurstofatoom (O --> doet denken aan oxygen, oxide, oxo, ...)\r\r"
            "Bijvoorbeeld: H2 SO4 (zwavelzuur).\r"
            "De formule begint met H (Hydrogen = waterstof) en eindigt met SO4 (S = sulfur = solfer = zwavel, O = oxygen = zuurstof).  Er zijn drie soorten atomen, daarom is het een ternaire stof (ter -> 3).  Het is een zuur, want de formule begint met H.\r"
            "De naam is di-waterstof-(mono)-sulfaat of beter: diwaterstofsulfaat want 'mono' wordt niet vernoemd.\r"
            "De benaming van de restgroepen MOET JE VAN BUITEN LEREN.  Je kunt anders niet weten dat SO4 = sulfaat.  De naam van een zuur kan eindigen op allerlei uitgangen.  In dit geval is het -AAT.  Hier '-SULFAAT'.");
        // This is the text for binary salts (index 4), with the example NaCl.
        ClassHelpText5 = QStringLiteral(
            "BINAIRE ZOUTEN\r\r"
            "Binaire zouten herken je aan het feit dat ze maar 2 soorten atomen hebben.\r"
            "Het eerste atoom is altijd een metaal, het tweede is een niet-metaal.  Dit niet-metaal wordt hier zuurrest (R) genoemd.  R is gewoon de afkorting van 'Rest'.  R = rest(groep)\r\r"
            "Bijvoorbeeld: NaCl (keukenzout).\r"
            "De formule begint met Na (Natrium) en eindigt met Cl (Chloros = chloor).  Er zijn twee soorten atomen, daarom is het een binaire stof.  Het is een zout, want de formule begint met metaal.  De naam is (mono)-natrium-(mono)-chloride of beter: natriumchloride want 'mono' wordt niet vernoemd.\r"
            "De benaming eindigt altijd op -IDE.  Hier heet de restgroep '-CHLORIDE'.  Schrijf dus niet NaCl = natriumchloor, maar natriumchloride.");
        // This is the text for ternary salts (index 5), with the example KClO3. It refers back to
        // the residue names in text 4.
        ClassHelpText6 = QStringLiteral(
            "TERNAIRE ZOUTEN OF OXOZOUTEN\r\r"
            "Ternaire zouten herken je aan het feit dat ze 3 soorten atomen hebben.\r"
            "Het eerste atoom is altijd een metaal en de andere twee atomen zijn niet-metalen.  Deze twee niet-metalen vormen hier de zuurrest (R).  R is gewoon de afkorting van 'Rest'.  R = rest(groep)  Ternaire zouten worden ook oxozouten genoemd, omdat hun formule eindigt op een zuurstofatoom (O --> doet denken aan oxygen, oxide, oxo, ...)\r\r"
            "Bijvoorbeeld: K ClO3 (kaliumchloraat (= springstof)).\r"
            "De formule begint met K (Kalium) en eindigt met ClO3 (Cl = chloor, O = zuurstof).  Er zijn drie soorten atomen, daarom is het een ternaire stof (ter -> 3).  Het is een zout, want de formule begint met een metaal (K) en eindigt op een restgroep (die bestaat uit 1 Cl-atoom en 3 O-atomen).\r"
            "De naam is (mono)-kalium-(mono)-chloraat of beter: kaliumchloraat want 'mono' wordt niet vernoemd.\r"
            "De benaming van de restgroepen MOET JE VAN BUITEN LEREN.  Het zijn dezelfde als bij de ternaire zuren.");
        // This is the text for hydroxides (index 6), with the example Al(OH)3, showing why a
        // repeated OH group goes in brackets.
        ClassHelpText7 = QStringLiteral(
            "HYDROXIDEN OF BASEN\r\r"
            "Hydroxiden herken je aan het feit dat hun formule eindigt op OH.\r"
            "De formule begint met een metaal (M) en eindigt op 1 of meer OH-groepen.  Als er meer OH-groepen zijn dat worden deze tussen haakjes geplaatst.\r\r"
            "Bijvoorbeeld: Al (OH)3\r"
            "De formule begint met Al (Aluminium = metaal) en eindigt met OH (0 = zuurstof, H = waterstof).  Er zijn drie soorten atomen. Het is een hydroxide (of base genoemd) want de formule begint met een metaal (Al) en eindigt op een OH-groep (die bestaat uit 1 O-atoom en 1 H-atoom).  Omdat deze groep (die trouwens hydroxide-groep genoemd wordt) 3 x voorkomt schrijven we OH tussen haakjes.  We schrijven dus (OH)3.\r"
            "Al(OH)3 heet dus (mono)-aluminium-tri-hydroxide of beter: aluminiumtrihydroxide want 'mono' wordt niet vernoemd.\r"
            "De naam van hydroxiden eindigen altijd op '-HYDROXIDE'.  Schrijf dus niet Al(OH)3 = aluminiumtrizuurstofwaterstof, maar aluminiumtrihydroxide.\r\r"
            "Nota: NH4- (ammonium-) gedraagt zich als een metaal.  NH4OH = ammoniumhydroxide.");
    }
};

// Register<Help3> is called during static initialisation with the key "HELP3", the same string as
// the form name and the LeaveHelp argument. The bool exists only so that this call runs.
[[maybe_unused]] const bool registered = Register<Help3>("HELP3");

}  // namespace
