// molecuulinfo: two pages of reading on compounds and molecules, the second
// with the two examples of dihydrogen written large beside the text.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "",               240,  240, 9135, 5655, LabelColours, Sans(12)},
    // H with the index 2: one molecule of dihydrogen.
    {Kind::Label,   "Label2",   0,  "H",              600, 3720,  375,  495, LabelColours, Sans(24)},
    {Kind::Label,   "Label3",   0,  "2",              960, 4080,  255,  375, LabelColours, Sans(13.5)},
    // The coefficient 2 before H: two loose hydrogen atoms.
    {Kind::Label,   "Label3",   1,  "2",              600, 5160,  255,  375, LabelColours, Sans(13.5)},
    {Kind::Label,   "Label2",   1,  "H",              840, 5040,  375,  495, LabelColours, Sans(24)},
    {Kind::Command, "Command2", -1, "Informatie 1",  1680, 6120, 1455, 495},
    {Kind::Command, "Command3", -1, "Informatie  2", 3240, 6120, 1455, 495},
    {Kind::Command, "Command1", -1, "Menu",          6960, 6120, 1935, 495},
};

class Molecuulinfo : public Form {
public:
    Molecuulinfo() : Form("molecuulinfo", "Algemene informatie over moleculen", kControls)
    {
        OnClick("Command1", &Molecuulinfo::Command1_Click);
        OnClick("Command2", &Molecuulinfo::Command2_Click);
        OnClick("Command3", &Molecuulinfo::Command3_Click);
        OnCloseBox(&Molecuulinfo::Command1_Click);
    }

    void Form_Load() override
    {
        // The empty first line sets the text off from the top of the page.
        InfoPage1 = QStringLiteral(
            "\r"
            "Een verbinding is een verbinding van atomen.  Zo kun je zeggen dat een watermolecule een verbinding is van 1 zuurstofatoom en 2 waterstofatomen.\r"
            "Het kan ook gebeuren dat de atomen, die met elkaar verbonden zijn, elektrisch geladen zijn.  Het ene atoom (of atoomgroep) is positief en het andere atoom (of atoomgroep) is negatief geladen.\r"
            "Zowel geladen als niet-geladen atomen kunnen verbindingen vormen.\r"
            "Atomen kunnen met elkaar verbonden zijn en vormen alzo een eenheid.  Zo'n eenheid noemt men ook een MOLECULE.\r\r"
            "Nu kan men ook eenheden hebben die aan elkaar gekoppeld zitten tot grote gehelen.  Zo zitten bijvoorbeeld veel NaCl(keukenzout)-eenheden bij elkaar en vormen een korrel keukenzout.  Zodoende kunnen we zeggen dat in een korrel keukenzout vele eenheden zitten.  Zo'n eenheid mogen we eigenlijk ook een MOLECULE noemen.");
        // The twenty blanks before each example line leave room for the large
        // formula letters at the left.
        InfoPage2 = QStringLiteral(
            "Als vele eenheden aan elkaar gebonden zitten, spreken we ook wel van een ROOSTER.  Zo kan men zeggen dat een keukenzoutkorrel een rooster is waarin vele NaCl-eenheden voorkomen.\r"
            "1 atoom alleen kan dus geen molecule zijn.  2 of meer losse atomen kunnen ook geen molecule zijn.  Om van een molecule te kunnen spreken moeten de atomen met elkaar verbonden zijn, vandaar dat men zegt dat een molecule een VERBINDING is.  Het is een verbinding van aan ELKAAR GEBONDEN atomen, die samen een eenheid vormen.\r\r"
            "Je kan aan de schrijfwijze duidelijk zien of men te maken heeft met LOSSE ATOMEN of met een MOLECULE.  Hieronder staan twee voorbeelden.\r\r"
            "                    Dit is de formule van één molecule diwaterstof,\r"
            "                     dat bestaat uit 2 GEBONDEN waterstofatomen.\r"
            "                    Het getal 2 heet hier 'index'.\r\r"
            "                    Dit is als je bedoelt: er zijn 2 LOSSE waterstofatomen.\r"
            "                    Het getal 2 heet hier 'coëfficiënt'.");

        ShowLargeLetters(false);
        label("Label1")->setCaption(InfoPage1);
    }

    // "Menu": back to a fresh main window.
    void Command1_Click() { BackToFreshMenu(u"molecuulinfo"); }

    // "Informatie 1"
    void Command2_Click()
    {
        label("Label1")->setCaption(InfoPage1);
        ShowLargeLetters(false);
    }

    // "Informatie  2"
    void Command3_Click()
    {
        label("Label1")->setCaption(InfoPage2);
        ShowLargeLetters(true);
    }

private:
    // The large letters belong to the examples of the second page only.
    void ShowLargeLetters(bool visible)
    {
        for (int i = 0; i <= 1; ++i) {
            label("Label2", i)->setVisible(visible);
            label("Label3", i)->setVisible(visible);
        }
    }

    QString InfoPage1;
    QString InfoPage2;
};

[[maybe_unused]] const bool registered = Register<Molecuulinfo>("molecuulinfo");

}  // namespace
