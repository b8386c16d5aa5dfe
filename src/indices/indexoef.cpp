// indexoef: the eight index prefixes of the names of substances, from digit
// to prefix or from prefix to digit. A wrong answer keeps the question; a
// right one moves on through the eight pairs and round again.
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/routes.h"
#include "forms/forms.h"
#include "results/results.h"

#include <array>

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kRight = Rgb(0, 255, 0);
constexpr Colour kWrong = Rgb(255, 0, 0);

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", -1, "",     6840,  360, 2415, 495},
    {Kind::Command, "Command2", -1, "Help", 6840, 1200, 2415, 495},
    {Kind::Option,  "Option1",   0, "",     3360,  480, 3135,  495, OptionColours},
    {Kind::Option,  "Option1",   1, "",     3360, 1080, 3135,  495, OptionColours},
    {Kind::Text,    "Text1",     0, "",     2640, 3000, 1935, 1935, TextColours,  Sans(24),   Centre | Hidden},
    {Kind::Text,    "Text1",     1, "",     2640, 3000, 4095, 1935, TextColours,  Sans(24),   Centre | Hidden},
    {Kind::List,    "List1",     0, "",     4680, 3000, 3495, 2910, AsDesigned,   Sans(13.5), Sorted | Hidden},
    {Kind::List,    "List1",     1, "",     6960, 3000, 1215, 2910, AsDesigned,   Sans(13.5), Sorted | Hidden},
    {Kind::Label,   "Label1",   -1, "",     3000, 5400, 1215,  615, LabelColours, Sans(24),   Border | Centre | Hidden},
    {Kind::Label,   "Label2",   -1, "",     4680, 2640, 3495,  255, LabelColours, {},         Centre | Hidden},
    {Kind::Label,   "Label3",   -1, "",     6960, 2400, 1215,  495, LabelColours, {},         Centre | Hidden},
    {Kind::Label,   "Label4",   -1, "",      240, 3000, 2175, 1455, LabelColours, Sans(13.5), Centre | Hidden},
};

constexpr int kPairs = 8;
constexpr int kSlots = 11;   // PrefixNames(0 .. 10), PrefixDigits(0 .. 10)
const char* const kPrefixes[kPairs] = {"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octo"};


class Indexoef : public Form {
public:
    Indexoef() : Form("indexoef", "Oefeningen op indices", kControls)
    {
        OnClick("Command1", &Indexoef::Command1_Click);
        OnClick("Command2", &Indexoef::Command2_Click);
        OnClick("Option1", &Indexoef::Option1_Click);
        OnClick("List1", &Indexoef::List1_Click);
        OnCloseBox(&Indexoef::Command1_Click);
    }

    void Form_Load() override
    {
        // Nothing typed in the boxes is read: the pointer says so.
        for (int k = 0; k <= 1; ++k)
            text("Text1", k)->widget()->setCursor(Qt::ForbiddenCursor);

        for (int k = 1; k <= kPairs; ++k) {
            PrefixNames[k] = QString::fromLatin1(kPrefixes[k - 1]);
            PrefixDigits[k] = QString::number(k);
        }
        RowCount = kPairs;
        ShuffleQuestions();
        for (int k = 1; k <= RowCount; ++k) {
            list("List1", 0)->addItem(PrefixNames[k]);
            list("List1", 1)->addItem(PrefixDigits[k]);
        }
        AttemptNumber = 1;
        CorrectCount = 0;
        QuestionIndex = 1;

        option("Option1", 0)->setCaption(QStringLiteral("Cijfer   ----> Benaming"));
        option("Option1", 1)->setCaption(QStringLiteral("Benaming ----> Cijfer  "));
        command("Command1")->setCaption(QStringLiteral("Terug naar menu"));
        label("Label2")->setCaption(QStringLiteral("Klik de juiste benaming aan"));
        label("Label3")->setCaption(QStringLiteral("Klik het juiste cijfer aan "));
        label("Label3")->hide();
        label("Label4")->hide();
        label("Label4")->setCaption(ScoreText());
    }

    // The direction: digit to prefix (0) or prefix to digit (1). The same
    // pair is then asked the other way round.
    void Option1_Click(int k)
    {
        const int n = CurrentPair();
        if (k == 0) {
            text("Text1", 0)->setText(PrefixDigits[n]);
            label("Label2")->show();
            label("Label3")->hide();
            text("Text1", 0)->show();
            list("List1", 0)->show();
            text("Text1", 1)->hide();
            list("List1", 1)->hide();
        } else {
            text("Text1", 1)->setText(PrefixNames[n]);
            label("Label3")->show();
            label("Label2")->hide();
            text("Text1", 1)->show();
            list("List1", 1)->show();
            text("Text1", 0)->hide();
            list("List1", 0)->hide();
        }
        label("Label1")->hide();
    }

    // An answer: the lists are sorted, so the clicked text is compared, not
    // its place in the list.
    void List1_Click(int k)
    {
        label("Label1")->show();
        label("Label4")->show();
        int n = CurrentPair();
        bool right = false;
        if (list("List1", 0)->visible())
            right = list("List1", 0)->caption() == PrefixNames[n];
        else if (list("List1", 1)->visible())
            right = list("List1", 1)->caption() == PrefixDigits[n];
        label("Label1")->setCaption(right ? QStringLiteral("goed") : QStringLiteral("fout"));
        results::Answer(u"indexoef", n, right);
        if (right) {
            ++CorrectCount;
            ++QuestionIndex;
        }
        label("Label1")->setBackColour(right ? kRight : kWrong);
        label("Label4")->setCaption(ScoreText());
        ++AttemptNumber;
        // After the eighth pair the same order starts again.
        if (QuestionIndex > RowCount)
            QuestionIndex = 1;
        n = CurrentPair();
        if (k == 1)
            text("Text1", 1)->setText(PrefixNames[n]);
        else
            text("Text1", 0)->setText(PrefixDigits[n]);
    }

    // "Terug naar menu": the drill is over; the menu comes back as it was.
    void Command1_Click()
    {
        Unload(u"indexoef");
        Show(u"blz1");
    }

    // "Help": the drill waits hidden, as it is, until the help is closed.
    void Command2_Click() { OpenHelp(u"indexoef", u"HELP1"); }

private:
    // Slot n of the two arrays: the pair at the current place in the order.
    static int CurrentPair()
    {
        const int n = QuestionIndex >= 1 && QuestionIndex <= kOrderSlots ? QuestionOrder[QuestionIndex] : 0;
        return n >= 0 && n < kSlots ? n : 0;
    }

    QString ScoreText() const
    {
        return QStringLiteral("SCORE\r\r") + numeric::SignedText(CorrectCount) + QLatin1Char('/')
            + numeric::SignedText(AttemptNumber);
    }

    std::array<QString, kSlots> PrefixNames;
    std::array<QString, kSlots> PrefixDigits;
    std::int16_t CorrectCount = 0;
    std::int16_t AttemptNumber = 1;
};

[[maybe_unused]] const bool registered = Register<Indexoef>("indexoef");

}  // namespace
