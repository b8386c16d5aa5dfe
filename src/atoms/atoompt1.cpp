// atoompt1: the information browser of the atoms and the compound classes.
// Every entry of the information table stands in one fixed-pitch list; a
// click on a line shows that entry's information text.
#include "core/atoomcst.h"
#include "forms/forms.h"

#include <algorithm>

using namespace forms;
using namespace ATOOMCST;

namespace {

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", -1, "Naar menu",                8040,  480, 1215,  495, AsDesigned,                                {},          Default},
    {Kind::List,    "List1",    -1, "",                         2160,  600, 5415, 1230, AsDesigned,                                Courier(12), Sorted},
    {Kind::Text,    "Text1",    -1, "",                         1200, 2280, 7215, 2535, TextColours,                               {},          MultiLine | VScroll},
    {Kind::Label,   "Label1",   -1, "DIT ATOOM MOET JE KENNEN", 1080,  480,  975,  855, Fixed(Rgb(255, 0, 0), Rgb(255, 255, 255)), {},          Border | Centre},
    {Kind::Label,   "Label2",   -1, "",                         2160,  240,  855,  255, LabelColours},
    {Kind::Label,   "Label3",   -1, "",                         3120,  240, 3135,  255, LabelColours},
    {Kind::Label,   "Label4",   -1, "",                         6360,  240, 1215,  255, LabelColours},
    {Kind::Label,   "Label5",   -1, "",                         1200, 2040, 7215,  255, LabelColours,                              {},          Centre},
    {Kind::Label,   "Label6",   -1, "",                          360, 5040, 8895, 1575, LabelColours,                              Sans(12),    Border},
};

class Atoompt1 : public Form {
public:
    Atoompt1() : Form("atoompt1", "Algemene informatie", kControls)
    {
        OnClick("List1", &Atoompt1::List1_Click);
        OnClick("Command1", &Atoompt1::Command1_Click);
        OnCloseBox(&Atoompt1::Command1_Click);
    }

    void Form_Load() override
    {
        // The columns go in as stored: their padding lines them up under the
        // fixed-pitch font, and the click below matches on the padded symbol.
        ListBox* entries = list("List1");
        for (int i = 1; i <= InfoRows(); ++i)
            entries->addItem(QStringLiteral(" ") + TopicColumn1[i] + QStringLiteral("   ") + TopicColumn2[i] +
                             QStringLiteral(" ") + TopicColumn6[i]);

        label("Label1")->hide();

        if (CurrentTopic == TopicAtoms) {
            setCaption(QStringLiteral("Algemene informatie over ATOMEN"));
            label("Label2")->setCaption(QStringLiteral("Symbool"));
            label("Label3")->setCaption(QStringLiteral("Naam van het atoom"));
            label("Label4")->setCaption(QStringLiteral("Atoomnummer"));
            label("Label5")->setCaption(QStringLiteral("Informatie over het atoom"));
            label("Label6")->setCaption(QStringLiteral(
                "Je ziet dat het symbool van een atoom bestaat uit 2 letters.  De eerste letter is ALTIJD een "
                "hoofdletter en de tweede letter (als er die is) is ALTIJD een kleine letter.  Schrijf dus bv. "
                "nooit NA, maar schrijf Na."));
        }
        if (CurrentTopic == TopicClasses) {
            label("Label2")->setCaption(QStringLiteral("Afkorting"));
            label("Label3")->setCaption(QStringLiteral("Naam van de verbindingsklasse"));
            label("Label4")->hide();
            label("Label5")->setCaption(QStringLiteral("Informatie over de verbindingsklasse"));
            setCaption(QStringLiteral("Algemene informatie over KLASSEN"));
            label("Label6")->setCaption(
                QStringLiteral("Je moet weten dat nMO, MO, HR, MOH en MR maar symbolische voorstellingen zijn.") +
                QChar('\r') +
                QStringLiteral("Bijvoorbeeld: M is geen atoom dat op de tabel van Mendelejev staat.  Het is gewoon "
                               "de afkorting die verzonnen werd om een METAAL voor te stellen.  MO is maar een "
                               "afkorting, een symbolische voorstelling."));
        }
        text("Text1")->setText(QStringLiteral("Klik op een bepaald symbool (of naam)"));
    }

    // A line starts with a blank and the padded symbol (2 characters) or
    // abbreviation (3); that head finds the entry again. A table that holds a
    // symbol twice shows the last of them.
    void List1_Click()
    {
        const QString chosen = list("List1")->caption();
        if (CurrentTopic == TopicAtoms) {
            for (int i = 1; i <= InfoRows(); ++i) {
                if (QStringLiteral(" ") + TopicColumn1[i] == chosen.left(3)) {
                    text("Text1")->setText(TopicColumn8[i]);
                    const bool mustKnow = TopicColumn9[i] == QLatin1String("J") || TopicColumn9[i] == QLatin1String("j");
                    label("Label1")->setVisible(mustKnow);
                }
            }
        }
        if (CurrentTopic == TopicClasses) {
            for (int i = 1; i <= InfoRows(); ++i) {
                if (QStringLiteral(" ") + TopicColumn1[i] == chosen.left(4))
                    text("Text1")->setText(TopicColumn8[i]);
            }
        }
    }

    // The rows of the information table. The count is that of the table
    // loaded last, which for another topic's larger table would run past
    // the information arrays.
    static int InfoRows() { return std::clamp<int>(RowCount, 0, kTopicRows); }

    // Back to the menu, which keeps its six drill buttons.
    void Command1_Click()
    {
        Unload(u"atoompt1");
        Show(u"blz1");
    }
};

[[maybe_unused]] const bool registered = Register<Atoompt1>("atoompt1");

}  // namespace
