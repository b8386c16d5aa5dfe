// atoompt6: the pupil types the name of a symbol, the symbol of a name, or
// (atoms) the symbol of an atomic number, and presses Enter; a right answer
// moves on to the next entry of the shuffled table, a wrong one asks again.
#include "atoms/practised.h"
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "results/results.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr int kEnter = 13;

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Option,  "Option1",  0,  "",  480,  120, 3135,  495, OptionColours},
    {Kind::Option,  "Option1",  1,  "",  480,  720, 3135,  495, OptionColours},
    {Kind::Option,  "Option1",  2,  "",  480, 1320, 3135,  495, OptionColours},
    {Kind::Command, "Command1", -1, "", 5880,  480, 2415, 495},
    {Kind::Label,   "Label2",   -1, "", 5520, 1560, 3495,  615, LabelColours, Sans(12), Centre},
    {Kind::Text,    "Text1",    0,  "",  120, 2280, 4575,  855, TextColours,  Sans(24), Centre},
    {Kind::Text,    "Text1",    1,  "", 4800, 2280, 4695,  855, AsDesigned,   Sans(24), Centre},
    {Kind::Label,   "Label1",   -1, "", 8280, 3120, 1215,  615, LabelColours, Sans(24), Border | Centre},
    {Kind::Command, "Command2", -1, "", 3480, 3360, 2535, 495},
    {Kind::Text,    "Text2",    -1, "",  840, 3960, 7815, 2655, LabelColours, {},       MultiLine | VScroll},
};

// The directions as the options show them, 30 characters each.
const char* const kAtomDirections[3] = {
    " Symbool     ---->   Benaming ",
    " Benaming    ---->   Symbool  ",
    " Atoomnummer ---->   Symbool  ",
};
const char* const kClassDirections[2] = {
    " Afkorting   ---->   Benaming ",
    " Benaming    ---->   Afkorting",
};

const QString kRight = QStringLiteral("goed");
const QString kWrong = QStringLiteral("fout");
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

// Leading and trailing blanks off, as the pupil's answer and the table's
// names are compared.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

class Atoompt6 : public Form {
public:
    Atoompt6() : Form("atoompt6", "Schriftelijk studeren", kControls)
    {
        OnClick("Option1", &Atoompt6::Option1_Click);
        OnKeyDown("Text1", &Atoompt6::Text1_KeyDown);
        OnClick("Command2", &Atoompt6::Command2_Click);
        OnClick("Command1", &Atoompt6::Command1_Click);
        OnCloseBox(&Atoompt6::Command1_Click);
    }

    void Form_Load() override
    {
        ShuffleQuestions();
        QuestionIndex = 1;
        const bool atoms = CurrentTopic == TopicAtoms;
        const int first = NextPractisedPosition(QuestionIndex);
        if (first != 0)
            QuestionIndex = std::int16_t(first);

        for (int i = 0; i <= 2; ++i) {
            if (atoms)
                option("Option1", i)->setCaption(QString::fromUtf8(kAtomDirections[i]));
            else if (i <= 1)
                option("Option1", i)->setCaption(QString::fromUtf8(kClassDirections[i]));
        }
        if (!atoms)
            option("Option1", 2)->hide();

        command("Command1")->setCaption(QStringLiteral("Terug naar menu"));
        command("Command2")->setCaption(QStringLiteral("Informatie"));

        label("Label1")->hide();
        text("Text1", 0)->setText(QString());
        text("Text1", 0)->show();
        text("Text1", 1)->setText(QString());
        text("Text1", 1)->show();
        text("Text1", 1)->setFocus();
        text("Text2")->hide();

        // Until the pupil picks a direction in this window there is no
        // prompt to answer, whatever direction an earlier visit left behind.
        label("Label2")->setCaption(QStringLiteral("Kies eerst links wat je wilt oefenen."));
        if (first == 0)
            NothingToPractise();
    }

    // The pupil picks a direction; the entry stays the one that was asked.
    void Option1_Click(int index)
    {
        if (nothingToPractise_)
            return;
        text("Text2")->hide();
        command("Command2")->setCaption(QStringLiteral("Informatie"));
        command("Command2")->show();
        TypedAnswer.clear();
        text("Text1", 1)->setText(QString());

        StudyMode = index + 1;
        directionChosen_ = true;
        text("Text1", 0)->setText(Prompt());

        const bool atoms = CurrentTopic == TopicAtoms;
        QString instruction;
        switch (StudyMode) {
        case 1:
            instruction = atoms ? QStringLiteral("Tik de juiste benaming in en druk op ENTER")
                                : QStringLiteral("Tik benaming (enkelvoud) in en druk op ENTER");
            break;
        case 2:
            instruction = atoms ? QStringLiteral("Tik het juiste symbool in en druk op ENTER")
                                : QStringLiteral("Tik de juiste afkorting in en druk op ENTER");
            break;
        default:
            instruction = QStringLiteral("Tik het juiste symbool in en druk op ENTER");
            break;
        }
        label("Label2")->setCaption(instruction);
        label("Label2")->show();
        text("Text1", 0)->show();
        text("Text1", 1)->show();

        if (StudyMode == 3) {
            // An atomic number needs the periodic table, not the atom's story.
            text("Text2")->setText(
                QStringLiteral("Gebruik het periodiek systeem.  Hierop kun je de atoomnummers terugvinden."));
            text("Text2")->show();
            command("Command2")->hide();
        }
        label("Label1")->hide();
        text("Text1", 1)->setFocus();
    }

    // Enter judges the answer, from either box.
    void Text1_KeyDown(int, int& keyCode, int)
    {
        if (keyCode != kEnter || !directionChosen_ || nothingToPractise_)
            return;
        Label* verdict = label("Label1");
        verdict->show();
        const QString typed = text("Text1", 1)->text();
        TypedAnswer = TrimBlanks(typed.toUpper());
        const int r = Row();

        bool right = false;
        if (StudyMode == 1)
            right = TrimBlanks(Entry(TopicColumn2, r).toUpper()) == TypedAnswer;
        else
            right = TrimBlanks(Entry(TopicColumn1, r)) == typed;   // capitals and blanks count
        verdict->setCaption(right ? kRight : kWrong);
        results::Answer(u"atoompt6", r, right);

        if (right) {
            text("Text2")->hide();
            command("Command2")->setCaption(QStringLiteral("Informatie"));
            NextIndex();
            const int next = NextPractisedPosition(QuestionIndex);
            if (next == 0) {
                verdict->setBackColour(kGreen);
                NothingToPractise();
                return;
            }
            QuestionIndex = std::int16_t(next);
        }
        verdict->setBackColour(right ? kGreen : kRed);
        if (QuestionIndex > RowCount)
            QuestionIndex = 1;
        text("Text1", 0)->setText(Prompt());
        text("Text1", 1)->setText(QString());
    }

    // "Informatie": the story of the entry asked.
    void Command2_Click()
    {
        command("Command2")->setCaption(QStringLiteral("Lees het!"));
        text("Text2")->setText(Entry(TopicColumn8, Row()));
        text("Text2")->show();
        text("Text1", 1)->setFocus();
    }

    // "Terug naar menu", and the close box.
    void Command1_Click()
    {
        Unload(u"atoompt6");
        Show(u"blz1");
    }

private:
    // The row of the entry asked.
    static int Row() { return PractisedRow(QuestionIndex); }

    static QString Prompt()
    {
        switch (StudyMode) {
        case 1: return Entry(TopicColumn1, Row());
        case 2: return Entry(TopicColumn2, Row());
        case 3: return Entry(TopicColumn6, Row());
        default: return QString();
        }
    }

    // One step on in the shuffled order, back to its start after the last.
    static void NextIndex()
    {
        ++QuestionIndex;
        if (QuestionIndex > RowCount)
            QuestionIndex = 1;
    }

    // A table without a single entry to ask: say so, and leave only the way
    // back to the menu.
    void NothingToPractise()
    {
        nothingToPractise_ = true;
        for (int i = 0; i <= 2; ++i)
            option("Option1", i)->setEnabled(false);
        command("Command2")->hide();
        text("Text2")->hide();
        text("Text1", 0)->setText(QString());
        text("Text1", 1)->setText(QString());
        label("Label2")->setCaption(QStringLiteral("Er is niets om te oefenen."));
        command("Command1")->setFocus();
        Message(NothingToPractiseMessage());
    }

    bool directionChosen_ = false;
    bool nothingToPractise_ = false;
};

[[maybe_unused]] const bool registered = Register<Atoompt6>("atoompt6");

}  // namespace
