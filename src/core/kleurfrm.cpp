// kleurfrm: the pupil chooses the colours of the exercise windows; they are
// kept in the colour table when the pupil goes back to the menu.
#include "core/atoomcst.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

// Buttons and scroll bars of the same name form arrays whose indices pair up, Command1(i) with
// HScroll2(i); an index of -1 marks a single control. The bars with a maximum of 15 pick from
// kPalette, and the three HScroll1 bars give a red, green and blue part from 0 to 255, each
// starting at 192.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", 0,  "Tekst: achtergrondkleur",                600,  360, 3855, 495},
    {Kind::Command, "Command1", 1,  "Tekst: voorgrondkleur",                  600,  840, 3855, 495},
    {Kind::Command, "Command1", 2,  "Vaste tekst (Label): achtergrondkleur",  600, 1560, 3855, 495},
    {Kind::Command, "Command1", 3,  "Vaste tekst (Label): voorgrondkleur",    600, 2040, 3855, 495},
    {Kind::Command, "Command1", 4,  "Optieknop: achtergrondkleur",            600, 2760, 3855, 495},
    {Kind::Command, "Command1", 5,  "Optieknop: voorgrondkleur",              600, 3240, 3855, 495},
    {Kind::HScroll, "HScroll2", 0,  "",                                      4440,  360, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll2", 1,  "",                                      4440, 1080, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll2", 2,  "",                                      4440, 1560, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll2", 3,  "",                                      4440, 2280, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll2", 4,  "",                                      4440, 2760, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll2", 5,  "",                                      4440, 3480, 4455, 255, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::Text,    "Text1",    -1, "",                                      4800,  600, 4095, 495, TextColours,                               {}, MultiLine | Centre},
    {Kind::Label,   "Label1",   -1, "",                                      4800, 1800, 4095, 495, LabelColours,                              {}, Border | Centre},
    {Kind::Option,  "Option1",  -1, "",                                      4800, 3000, 4095, 495, OptionColours},
    {Kind::Command, "Command3", 0,  "Scherm: basiskleuren achtergrond",       600, 4080, 3855, 495},
    {Kind::Command, "Command3", 1,  "Scherm: detailkleuren achtergrond",      600, 4680, 3855, 735},
    {Kind::HScroll, "HScroll3", -1, "",                                      4440, 4080, 4455, 495, AsDesigned,                                {}, None, {.max = 15}},
    {Kind::HScroll, "HScroll1", 0,  "",                                      4440, 4680, 3135, 255, AsDesigned,                                {}, None, {.max = 255, .value = 192}},
    {Kind::HScroll, "HScroll1", 1,  "",                                      4440, 4920, 3135, 255, AsDesigned,                                {}, None, {.max = 255, .value = 192}},
    {Kind::HScroll, "HScroll1", 2,  "",                                      4440, 5160, 3135, 255, AsDesigned,                                {}, None, {.max = 255, .value = 192}},
    {Kind::Label,   "Label2",   0,  "Rood",                                  7560, 4680, 1335, 255, Fixed(Rgb(255, 0, 0), kBlack),             {}, Border | Centre},
    {Kind::Label,   "Label2",   1,  "Groen",                                 7560, 4920, 1335, 255, Fixed(Rgb(0, 255, 0), kBlack),             {}, Border | Centre},
    {Kind::Label,   "Label2",   2,  "Blauw",                                 7560, 5160, 1335, 255, Fixed(Rgb(0, 0, 255), Rgb(255, 255, 255)), {}, Border | Centre},
    {Kind::Command, "Command2", -1, "Terug naar het menu",                    600, 5760, 8295, 495},
};

// The sixteen standard colours, chosen by a scroll value 0 to 15.
constexpr Colour kPalette[16] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255),
};

// Each button shows the scroll bar for one colour, and every change paints a sample control and
// writes the shared colour variable at once. Leaving by the menu button saves the colours; leaving
// by the close box drops them.
class Kleurfrm : public Form {
public:
    // Handlers are bound by control name; those of arrays receive the index of the control that
    // fired.
    Kleurfrm() : Form("kleurfrm", "Kleuren instellen", kControls)
    {
        OnClick("Command1", &Kleurfrm::Command1_Click);
        OnChange("HScroll2", &Kleurfrm::HScroll2_Change);
        OnClick("Command3", &Kleurfrm::Command3_Click);
        OnChange("HScroll3", &Kleurfrm::HScroll3_Change);
        OnChange("HScroll1", &Kleurfrm::HScroll1_Change);
        OnClick("Command2", &Kleurfrm::Command2_Click);
        OnCloseBox(&Kleurfrm::CloseBox_Click);
    }

    void Form_Load() override
    {
        // The samples show the colours as the table holds them: read it
        // again and paint the samples with what it says.
        if (!ColourSchemeUnsaved) {
            // Reading the table again drops any change that was made earlier but not saved; with
            // ColourSchemeUnsaved set, the colours in memory are kept instead.
            LoadColourTable();
            applyColourRoles();
        }
        const char* sliderNames[3] = {"Rood", "Groen", "Blauw"};
        for (int k = 0; k <= 2; ++k)
            label("Label2", k)->setCaption(QString::fromUtf8(sliderNames[k]));
        text("Text1")->setText(QStringLiteral("TEKSTVELD    tekstveld     0123456789"));
        label("Label1")->setCaption(QStringLiteral("LABEL        vast veld     0123456789"));

        // The range 0 to 15 matches the sixteen entries of kPalette, so every value of these bars
        // is a valid index. All bars start hidden until a button brings one up.
        for (int i = 0; i <= 5; ++i) {
            hscroll("HScroll2", i)->setRange(0, 15);
            hscroll("HScroll2", i)->hide();
        }
        hscroll("HScroll3")->setRange(0, 15);
        hscroll("HScroll3")->hide();
        for (int k = 0; k <= 2; ++k) {
            hscroll("HScroll1", k)->hide();
            label("Label2", k)->hide();
        }
    }

    // Shows only the bar for the chosen colour; bars shown earlier stay visible.
    void Command1_Click(int index) { hscroll("HScroll2", index)->show(); }

    void HScroll2_Change(int index)
    {
        // The index is that of the button that showed the bar: even indices set backgrounds and
        // odd ones foregrounds, of the text field, the label and the option button in turn. Sample
        // and shared variable change together, so the sample shows exactly what would be saved.
        const Colour colour = kPalette[hscroll("HScroll2", index)->value()];
        switch (index) {
        case 0:
            text("Text1")->setBackColour(colour);
            TextBackColour = colour;
            break;
        case 1:
            text("Text1")->setForeColour(colour);
            TextForeColour = colour;
            break;
        case 2:
            label("Label1")->setBackColour(colour);
            LabelBackColour = colour;
            break;
        case 3:
            label("Label1")->setForeColour(colour);
            LabelForeColour = colour;
            break;
        case 4:
            option("Option1")->setBackColour(colour);
            OptionBackColour = colour;
            break;
        case 5:
            option("Option1")->setForeColour(colour);
            OptionForeColour = colour;
            break;
        }
    }

    void Command3_Click(int index)
    {
        // Index 0 shows the palette bar and hides the three colour bars with their labels; index 1
        // does the reverse, so only one way of choosing is visible at a time.
        const bool palette = index == 0;
        hscroll("HScroll3")->setVisible(palette);
        for (int k = 0; k <= 2; ++k) {
            hscroll("HScroll1", k)->setVisible(!palette);
            label("Label2", k)->setVisible(!palette);
        }
    }

    // Value 7 picks Rgb(192, 192, 192), and value 15 picks white.
    void HScroll3_Change() { SetWindowColour(kPalette[hscroll("HScroll3")->value()]); }

    void HScroll1_Change(int)
    {
        // A change to any of the three bars rebuilds the colour from all three, which is why the
        // index is not used. At their starting values this gives Rgb(192, 192, 192).
        SetWindowColour(Rgb(hscroll("HScroll1", 0)->value(), hscroll("HScroll1", 1)->value(),
                            hscroll("HScroll1", 2)->value()));
    }

    // The option buttons share the window's background until the pupil
    // gives them one of their own.
    void SetWindowColour(Colour colour)
    {
        setBackColour(colour);
        WindowBackColour = colour;
        // This also overwrites an option background chosen earlier with HScroll2 index 4.
        OptionBackColour = colour;
        option("Option1")->setBackColour(OptionBackColour);
    }

    void Command2_Click()
    {
        QString message;
        // A failed save is reported, but the form is left all the same.
        if (!SaveColourTable(&message))
            Message(message);
        Unload(u"kleurfrm");
        // Unlike the close box, this also unloads the menu and shows it again below instead of
        // only bringing it back.
        Unload(u"blz1");
        CurrentTopic = TopicNone;
        // Reads the table back so that the shared colours are what it holds, unless
        // ColourSchemeUnsaved is set.
        if (!ColourSchemeUnsaved)
            LoadColourTable();
        // The menu's background is set to black whatever WindowBackColour holds.
        Show(u"blz1")->setBackColour(Rgb(0, 0, 0));
    }

    // The close box leaves without saving: the colours go back to the saved
    // ones and the menu comes back as it was.
    void CloseBox_Click()
    {
        // With ColourSchemeUnsaved set, the pupil's choices stay in memory even here.
        if (!ColourSchemeUnsaved)
            LoadColourTable();
        Unload(u"kleurfrm");
        Show(u"blz1");
    }
};

// Register runs during static initialisation, before main; the variable exists only to hold the
// call.
[[maybe_unused]] const bool registered = Register<Kleurfrm>("kleurfrm");

}  // namespace
