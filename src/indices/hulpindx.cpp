// Hulpindx: a hint for the indices of the formula of the drill on indices.
// Beside the oxidation ladder of an element of the formula stand example
// formulas for every rung; the element's number in the exercise is named.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "oxidation/showoxidationformula.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command3",  0, "",                         120,  120, 5055,  495, AsDesigned,          Sans(13.5), Hidden},
    {Kind::Command, "Command3",  1, "",                        5280,  120, 3975,  495, AsDesigned,          Sans(13.5), Hidden},
    {Kind::Label,   "Label2",    0, "",                         120,  720, 5055,  615, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label2",    1, "",                        5280,  720, 3975,  615, LabelColours,        {},         Hidden},
    {Kind::Label,   "Label6",    0, "",                         120, 1320,  495, 3495, Fixed(kRed, kWhite), Arial(12),  Border | Centre | Hidden},
    {Kind::Label,   "Label3",    0, "",                         600, 1320, 7095, 3495, TextColours,         Arial(12),  Border | Hidden},
    {Kind::Label,   "Label6",    1, "",                        2280, 1320,  495, 3495, Fixed(kRed, kWhite), Arial(12),  Border | Centre | Hidden},
    {Kind::Label,   "Label3",    1, "",                        2760, 1320, 6495, 3495, TextColours,         Arial(12),  Border | Hidden},
    {Kind::Label,   "Label4",   -1, "",                         120, 4800, 9135,  495, LabelColours,        {},         Border | Hidden},
    {Kind::Label,   "Label5",   -1, "",                         120, 5280, 9135,  855, TextColours,         Sans(9.75), Border},
    {Kind::Command, "Command1", -1, "Nu weet ik het",          1920, 6240, 2655, 495},
    {Kind::Command, "Command2", -1, "Nu weet ik het nog niet", 4800, 6240, 2655, 495},
};


const char* const kLadder = "+VII\r+VI\r+V\r+IV\r+III\r+II\r+I\r0\r-I\r-II\r-III\r-IV";
const char* const kLegend =
    " M   = metaal (+I)     b.v. Na in NaCl                     R   = zuurrest (-I)     b.v. Cl in HCl" "\r"
    "  M'  = metaal (+II)    b.v. Ca in CaO                      R'  = zuurrest (-II)    b.v. S in H2S" "\r"
    "  M'' = metaal (+III)   b.v. Al in Al2O3                     R'' = zuurrest (-III)   b.v. PO4 in H3PO4";
const char* const kRemarkStart = "Van alle bovenstaande formules zou je zelf kunnen berekenen HOEVEEL de O.T. bedraagt van ";
const char* const kRemarkEnd = "Meestal kom je er als je weet dat O.T. van H = +I en van O = -II.  Enkelvoudige stof: O.T. = 0.";

class Hulpindx : public Form {
public:
    Hulpindx() : Form("Hulpindx", "Hulp in verband met het zoeken van de indices in een formule", kControls)
    {
        OnClick("Command1", &Hulpindx::Command1_Click);
        OnClick("Command2", &Hulpindx::Command2_Click);
        OnClick("Command3", &Hulpindx::Command3_Click);
        OnCloseBox(&Hulpindx::Command1_Click);
    }

    void Form_Load() override
    {
        for (int k = 0; k <= 1; ++k)
            label("Label6", k)->setCaption(QString::fromUtf8(kLadder));

        const int row = CurrentOxidationRow();
        QString elements;
        if (!LadderElement1[row].isEmpty()) {
            elements = LadderElement1[row];
            label("Label4")->show();
        }
        if (!LadderElement2[row].isEmpty())
            elements += QStringLiteral(" en ") + LadderElement2[row];
        label("Label4")->setCaption(QString::fromUtf8(kRemarkStart) + elements + QStringLiteral(".\r")
                                    + QString::fromUtf8(kRemarkEnd));
        label("Label5")->setCaption(QString::fromUtf8(kLegend));

        QString number;
        if (ShowLadder(0, LadderElement1[row], number)) {
            label("Label3", 0)->show();
            label("Label6", 0)->show();
            label("Label3", 1)->hide();
            label("Label6", 1)->hide();
        }
        // The second ladder waits for its button.
        ShowLadder(1, LadderElement2[row], number);
    }

    // "Ladder met O.T. van ...": this element's ladder and examples instead
    // of the other's.
    void Command3_Click(int k)
    {
        label("Label3", k)->show();
        label("Label6", k)->show();
        label("Label3", 1 - k)->hide();
        label("Label6", 1 - k)->hide();
    }

    // "Nu weet ik het": back to the exercise as it was.
    void Command1_Click()
    {
        Unload(u"Hulpindx");
        Show(u"formutik");
    }

    // "Nu weet ik het nog niet": on to the worked answer.
    void Command2_Click()
    {
        Unload(u"Hulpindx");
        Show(u"ANTWINDX");
    }

private:
    // Fills the examples, button and explanation of ladder k when HULPOG
    // has the element. The element's number in the exercise is that of the
    // last of its atoms; without one the number found before stays.
    bool ShowLadder(int k, const QString& element, QString& number)
    {
        int found = 0;
        for (int h = 1; h <= std::min<int>(HintRowCount, kHintRows); ++h) {
            if (HintColumn1[h] == element) {
                found = h;
                break;
            }
        }
        if (found == 0)
            return false;
        const HintTexts* rungs[] = {&HintColumn2, &HintColumn3, &HintColumn4,  &HintColumn5,
                                    &HintColumn6, &HintColumn7, &HintColumn8,  &HintColumn9,
                                    &HintColumn10, &HintColumn11, &HintColumn12, &HintColumn13};
        QStringList examples;
        for (const HintTexts* rung : rungs)
            examples << (*rung)[found];
        label("Label3", k)->setCaption(examples.join(QLatin1Char('\r')));

        const int row = CurrentOxidationRow();
        for (int atom = 1; atom <= 4; ++atom) {
            if (AtomSymbolField(atom)[row] == element)
                number = AtomOxidationField(atom)[row];
        }
        command("Command3", k)->setCaption(QStringLiteral("Ladder met O.T. van ") + element);
        label("Label2", k)->setCaption(QStringLiteral("De O.T. van ") + element + QStringLiteral(" in jouw oefening is ")
                                       + number + QStringLiteral(".\rKijk nu welke formules hierbij kunnen horen.\r")
                                       + QStringLiteral("Misschien helpen deze voorbeelden."));
        command("Command3", k)->show();
        label("Label2", k)->show();
        return true;
    }
};

[[maybe_unused]] const bool registered = Register<Hulpindx>("Hulpindx");

}  // namespace
