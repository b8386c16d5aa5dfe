// blz1: the main window. Its menu bar leads to every exercise and help
// window; the topics atoms and compound classes show six drill buttons here.
#include "core/atoomcst.h"
#include "core/frog.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "results/results.h"

#include <QMenu>

using namespace forms;
using namespace ATOOMCST;

namespace {

// Fixed colours that the colour scheme does not touch: dark green for the connecting lines, black
// for the window background.
constexpr Colour kDarkGreen = Rgb(0, 128, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
// One fixed colour pair shared by Label2 and Label3, so both keep the same look whatever scheme
// the pupil picks.
constexpr ColourRole kRedOnBlack = Fixed(kBlack, Rgb(255, 0, 0));

// Buttons are 600 twips apart (tops 120, 720, … 3120) and 495 high. Each line starts at x 3360,
// near a button's right edge (120 + 3255 = 3375), and 240 below that button's top, which is about
// its middle. All lines end at (5040, 1800), on Label1's left edge about halfway down (1440 + 735
// / 2 ≈ 1807).
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", 0,  "1. Algemene uitleg                    ",  120,  120, 3255, 495},
    {Kind::Command, "Command1", 1,  "2. Geheugen oefenen                ",     120,  720, 3255, 495},
    {Kind::Command, "Command1", 2,  "3. Combinatie-oefeningen           ",     120, 1320, 3255, 495},
    {Kind::Command, "Command1", 3,  "4. Ja / neen vragen                  ",   120, 1920, 3255, 495},
    {Kind::Command, "Command1", 4,  "5. Meer-antwoord-keuze-vragen ",          120, 2520, 3255, 495},
    {Kind::Command, "Command1", 5,  "6. Schriftelijk studeren             ",   120, 3120, 3255, 495},
    // Lines run from the right edge of each button into the topic label.
    {Kind::Line,    "Line1",    0,  "",                                       3360,  360, 5040, 1800, AsDesigned,                      {},       DashDot, {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Line,    "Line1",    1,  "",                                       3360,  960, 5040, 1800, AsDesigned,                      {},       Dotted,  {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Line,    "Line1",    2,  "",                                       3360, 1560, 5040, 1800, AsDesigned,                      {},       Dotted,  {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Line,    "Line1",    3,  "",                                       3360, 2160, 5040, 1800, AsDesigned,                      {},       Dotted,  {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Line,    "Line1",    4,  "",                                       3360, 2760, 5040, 1800, AsDesigned,                      {},       Dotted,  {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Line,    "Line1",    5,  "",                                       3360, 3360, 5040, 1800, AsDesigned,                      {},       Dotted,  {.lineWidth = 2, .colour = kDarkGreen}},
    {Kind::Label,   "Label1",   -1, "",                                       5040, 1440, 4095,  735, Fixed(kDarkGreen, Rgb(0, 0, 0)), Sans(24), Centre | Border},
    {Kind::Label,   "Label2",   -1, "",                                        720, 5040, 1935,  975, kRedOnBlack,                     {},       Centre},
    {Kind::Label,   "Label3",   -1, "",                                       1440, 4680,  615,  375, kRedOnBlack,                     Sans(12), Centre},
    {Kind::Picture, "Image1",   -1, "",                                       4800, 2160, 4890, 3285},
};

// Level 0 items are top menus and higher levels nest under the item before them. idx is the topic
// code a shared handler receives; -1 marks items whose own handler needs no code.
const MenuSpec kMenu[] = {
    // level name                      idx caption                                  F-key checked
    {0, "menunaamsymbool", -1, "Atomen"},
    {1, "atomen", 1, "&Symbolen"},
    {0, "menuverbindingen", -1, "Verbindingen "},
    {1, "Moleculeninfo", 2, "&Algemene informatie"},
    {1, "klasseninfo", 3, "Soorten &verbindingsklassen"},
    {1, "menuoefsoorten", -1, "&Oefeningen op soorten"},
    {2, "enkelvoudigsamengesteld", 4, "&Enkelvoudige of samengestelde stoffen"},
    {2, "formulesklasseren", 5, "&Formules klasseren bij hun klasse"},
    {2, "benamingenklasseren", 6, "&Benamingen klasseren bij hun klasse"},
    {0, "menuformulesbenamingen", -1, "Formules + Benamingen"},
    {1, "indexen", 7, "Indexen / indices"},
    {1, "Benamingnaarformule", 8, "Benaming ----> Formule"},
    {1, "formulenaarbenaming", 9, "Formule    ----> Benaming"},
    {1, "menuformulesschrijven", -1, "Formules leren schrijven"},
    {2, "otzoekenoptabel", 10, "O.T. zoeken op tabel"},
    {2, "otvanéénatoom", 11, "O.T. van één atoom zoeken"},
    {2, "formulesschrijven", 12, "Formules schrijven a.h.v. O.T."},
    {0, "menureacties", -1, "Reacties"},
    {1, "soortenreacties", 13, "Soorten reacties"},
    {1, "reactiesschrijven", 14, "Reacties schrijven"},
    {0, "kleuren", -1, "Kleuren"},
    {1, "standaardkleuren", -1, "Standaardkleuren"},
    {1, "Zelfkleuren", -1, "Zelf kleuren instellen"},
    {0, "menuresultaten", -1, "Resultaten"},
    {1, "mijnresultaten", -1, "Mijn resultaten"},
    {1, "eerstmijnfouten", -1, "Eerst mijn fouten oefenen", 0, false, true},
    {1, "resultatenwissen", -1, "Mijn resultaten wissen"},
    {0, "menuhelp", -1, "Help"},
    {1, "helpindex", 15, "Index ", 1, true},
    {1, "helpenkelsamen", 16, "Enkelvoudig / Samengesteld ", 2, true},
    {1, "helpverbindingsklassen", 17, "Verbindingsklassen", 3, true},
    {1, "helpbinairezuren", 18, "Formules binaire zuren  ", 4, true},
    {1, "helpternairezuren", 19, "Formules ternaire zuren", 5, true},
    {1, "helpsoortenreacties", 20, "Soorten reacties", 6, true},
    {0, "einde", -1, "Einde"},
};

// The menu items that open a window of their own, each by its topic code.
const char* const kTopicItems[] = {
    "Moleculeninfo",          "enkelvoudigsamengesteld", "formulesklasseren",  "benamingenklasseren",
    "indexen",                "Benamingnaarformule",     "formulenaarbenaming", "otzoekenoptabel",
    "otvanéénatoom",          "formulesschrijven",       "soortenreacties",    "reactiesschrijven",
    "helpindex",              "helpenkelsamen",          "helpverbindingsklassen", "helpbinairezuren",
    "helpternairezuren",      "helpsoortenreacties",
};

// Indexed by the Command1 button index: button 0 opens atoompt1, and so on up to button 5.
const char* const kDrillWindows[6] = {"atoompt1", "atoompt2", "atoompt3", "atoompt4", "atoompt5", "atoompt6"};

// The start-up form. CurrentTopic decides whether the six drill buttons apply, and every handler
// that changes the topic keeps the buttons in step with it.
class Blz1 : public Form {
public:
    // The main window stays black whatever the colour scheme.
    Blz1() : Form("blz1", "Menu", kControls, kMenu, Fixed(kBlack))
    {
        // Each button of the control array calls Command1_Click with its index, 0 to 5.
        OnClick("Command1", &Blz1::Command1_Click);
        // Both items share one handler, which tells atoms from classes only by the topic code it
        // receives.
        OnClick("atomen", &Blz1::TopicButtons_Click);
        OnClick("klasseninfo", &Blz1::TopicButtons_Click);
        // All 18 items in kTopicItems get the same handler; each is told apart by its menu index.
        for (const char* item : kTopicItems)
            OnClick(item, &Blz1::TopicWindow_Click);
        OnClick("standaardkleuren", &Blz1::standaardkleuren_Click);
        OnClick("Zelfkleuren", &Blz1::Zelfkleuren_Click);
        OnClick("mijnresultaten", &Blz1::mijnresultaten_Click);
        OnClick("eerstmijnfouten", &Blz1::eerstmijnfouten_Click);
        OnClick("resultatenwissen", &Blz1::resultatenwissen_Click);
        OnClick("einde", &Blz1::einde_Click);
        // Closing the window ends the program, just like the Einde item.
        OnCloseBox(&Blz1::einde_Click);
        // The check mark of the pupil's setting is read when the menu opens:
        // starting the program does not open the results database.
        if (auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("menuresultaten"))) {
            // The check mark is refreshed every time the Resultaten menu opens, so it reflects a
            // change made in another window.
            QObject::connect(menu, &QMenu::aboutToShow, this,
                             [this] { menuItem(u"eerstmijnfouten")->setChecked(results::MistakesFirst()); });
        }
        // The picture is painted by code rather than loaded from a file; the accessible name
        // describes it for screen readers.
        picture("Image1")->setSource(PaintTreeFrog);
        picture("Image1")->setAccessibleName(QStringLiteral("Een groene boomkikker met rode ogen op een takje"));
    }

    // Runs again whenever blz1 is unloaded and shown anew, so it must rebuild the start-up look
    // from CurrentTopic alone.
    void Form_Load() override
    {
        // While an unsaved scheme is in memory, the table on disk is not read again, so a reload
        // keeps the colours chosen in this run.
        if (!ColourSchemeUnsaved) {
            LoadColourTable();
            if (!ColourSchemeReadable()) {
                UseStandardColours();
                // The warning is shown at most once per run, even though each reload of the form
                // repeats this check.
                if (!ColourWarningGiven) {
                    ColourWarningGiven = true;
                    Message(QStringLiteral(
                        "De kleurentabel KLEURBES ontbreekt of maakt de tekst onleesbaar.  Vonkraam gebruikt "
                        "daarom de standaardkleuren.  Kies \"Standaardkleuren\" of \"Zelf kleuren instellen\" "
                        "in het menu Kleuren om kleuren te bewaren."));
                }
            }
        }
        // The picture only appears once a drill topic is chosen in TopicButtons_Click.
        picture("Image1")->hide();
        SetTableNames();
        // The six buttons belong to the atoms and the compound classes only.
        if (!DrillTopic()) {
            // Indexes 0 to 5 cover every button and line in kControls.
            for (int i = 0; i <= 5; ++i) {
                command("Command1", i)->hide();
                line("Line1", i)->hide();
            }
        }
        // The caption is cleared first so a topic that is neither atoms nor classes never keeps an
        // old title.
        Label* topic = label("Label1");
        topic->setCaption(QString());
        if (!DrillTopic())
            topic->hide();
        if (CurrentTopic == TopicAtoms)
            topic->setCaption(QStringLiteral("ATOMEN"));
        if (CurrentTopic == TopicClasses)
            topic->setCaption(QStringLiteral("KLASSEN"));
        label("Label2")->setCaption(QStringLiteral("Vonkraam\rchemie oefenen\rversie " VONKRAAM_VERSION));
        // Label3 shows the single character U+00A4.
        label("Label3")->setCaption(QString(QChar(0x00A4)));   // character 164 of Windows-1252
        // Items whose windows the program does not have yet stay visible but
        // cannot be chosen.
        for (const char* item : kTopicItems) {
            // entry->index() is the idx column of kMenu; an item is enabled only if a form is
            // registered for its topic's window.
            MenuItem* entry = menuItem(QString::fromUtf8(item));
            entry->setEnabled(IsRegistered(WindowOfTopic(entry->index())));
        }
        // Zelfkleuren has no topic code, so its window name is checked directly.
        menuItem(u"Zelfkleuren")->setEnabled(IsRegistered(u"kleurfrm"));
        // The mark is set only when a value comes back; otherwise it stays as it is until the menu
        // opens.
        if (const std::optional<bool> known = results::MistakesFirstIfKnown())
            menuItem(u"eerstmijnfouten")->setChecked(*known);
    }

    // "&Symbolen" and "Soorten &verbindingsklassen": the six drill buttons.
    void TopicButtons_Click(int index)
    {
        // Buttons and lines are shown together so each line always has its button.
        for (int i = 0; i <= 5; ++i) {
            command("Command1", i)->show();
            line("Line1", i)->show();
        }
        // CurrentTopic is set before anything else, so DrillTopic holds when a button is clicked
        // later.
        CurrentTopic = index;
        picture("Image1")->show();
        LoadTopicTable();
        Label* topic = label("Label1");
        // Any index other than TopicAtoms is captioned as the classes.
        topic->setCaption(index == TopicAtoms ? QStringLiteral("ATOMEN") : QStringLiteral("KLASSEN"));
        topic->show();
    }

    void TopicWindow_Click(int index)
    {
        // Unless the code equals TopicAtoms or TopicClasses, DrillTopic is false afterwards, so
        // any buttons still showing reset the menu when clicked.
        CurrentTopic = index;
        Show(WindowOfTopic(index));
    }

    // Unloading all six drill windows first means no drill keeps state from an earlier start.
    void Command1_Click(int index)
    {
        // An exercise always starts afresh.
        for (const char* window : kDrillWindows)
            Unload(QString::fromUtf8(window));
        if (!DrillTopic()) {
            // Buttons left over from the atoms or classes after the pupil
            // went on to another topic: they would open a drill on the wrong
            // table (or on none). The menu comes back in its start-up look
            // instead.
            BackToFreshMenu(u"blz1");
            return;
        }
        // index is 0 to 5, matching the six entries of kDrillWindows.
        Show(QString::fromUtf8(kDrillWindows[index]));
    }

    // Static because it reads only CurrentTopic; Form_Load and Command1_Click both depend on it.
    static bool DrillTopic() { return CurrentTopic == TopicAtoms || CurrentTopic == TopicClasses; }

    void standaardkleuren_Click()
    {
        // RestoreStandardColours fills message only when it returns false.
        QString message;
        if (!RestoreStandardColours(&message))
            Message(message);
        // With no topic, the reload below hides the drill buttons. If the restore succeeded,
        // ColourSchemeUnsaved is false, so Form_Load reads the rewritten KLEURBES.
        CurrentTopic = TopicNone;
        Unload(u"blz1");
        Show(u"blz1");
    }

    // The menu is hidden, not unloaded, so its topic and buttons survive while the colour window
    // is open.
    void Zelfkleuren_Click()
    {
        Hide(u"blz1");
        Show(u"kleurfrm");
    }

    void mijnresultaten_Click()
    {
        // Hidden rather than unloaded, as in Zelfkleuren_Click, so the current topic remains.
        Hide(u"blz1");
        Show(u"resultaten");
    }

    // "Eerst mijn fouten oefenen": a switch that the pupil's results keep.
    void eerstmijnfouten_Click()
    {
        // The new state is flipped from the stored setting, not from the check mark, so a stale
        // mark cannot invert the result.
        const bool on = !results::MistakesFirst();
        results::SetMistakesFirst(on);
        menuItem(u"eerstmijnfouten")->setChecked(on);
    }

    void resultatenwissen_Click()
    {
        // Nothing is erased unless the pupil confirms.
        if (!Ask(QStringLiteral("Wil je al je resultaten wissen?  Al je sessies en antwoorden worden dan gewist, ook "
                                "wat \"Eerst mijn fouten oefenen\" gebruikt.  Dat kan niet ongedaan gemaakt worden."),
                 QStringLiteral("Wissen"), QStringLiteral("Niet wissen")))
            return;
        QString why;
        // Wipe supplies the reason in why when it fails; the reason is shown inside the failure
        // message.
        if (results::Wipe(&why))
            Message(QStringLiteral("Je resultaten zijn gewist."));
        else
            Message(QStringLiteral("Je resultaten konden niet gewist worden: %1.").arg(why));
    }

    // Both the Einde item and the close box reach this method.
    void einde_Click() { End(); }
};

// Runs during static initialisation, so blz1 is named as the main form and registered before the
// program shows any window.
[[maybe_unused]] const bool registered = [] {
    SetMainForm("blz1");
    return Register<Blz1>("blz1");
}();

}  // namespace
