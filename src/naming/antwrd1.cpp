// antwrd1: the worked answer of the drills on names and formulas. The name
// is cut into its four pieces, and coloured lines lead from each piece to
// the part of the formula it stands for: the prefixes to the indices, the
// names to the groups. It reads the current row each time it is opened and
// is gone again when it closes, so it always shows the question in hand.
#include "core/atoomcst.h"
#include "core/routes.h"
#include "forms/forms.h"

using namespace forms;
using namespace ATOOMCST;

namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kMagenta = Rgb(255, 0, 255);

constexpr Extra kGreenLine = {.lineWidth = 3, .colour = kGreen};
constexpr Extra kCyanLine = {.lineWidth = 3, .colour = kCyan};
constexpr Extra kMagentaLine = {.lineWidth = 3, .colour = kMagenta};

const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Command, "Command1", -1, "Venster sluiten",           7680,  240, 1695,  495},
    {Kind::Label,   "Label1",   -1, "We zoeken de formule van:", 1200,  240, 6015,  375, Fixed(kRed, kWhite), Sans(12),   Centre},
    {Kind::Label,   "Label3",   -1, "",                          1200,  600, 6015,  495, LabelColours,        Sans(13.5), Border | Centre},
    {Kind::Line,    "Line2",    -1, "",                          4200, 1080, 4200, 1560, AsDesigned,          {},         None, {.lineWidth = 5, .colour = kRed}},
    {Kind::Label,   "Label2",   -1, "",                          1200, 1560, 6015,  495, TextColours,         Sans(13.5), Border | Centre},
    // The four pieces of the name, then the four parts of the formula:
    // prefixes and indices green, the first group cyan, the second magenta.
    {Kind::Label,   "Label4",    0, "",                           600, 3240, 1215,  495, Fixed(kGreen),       Sans(13.5), Border | Centre},
    {Kind::Label,   "Label4",    1, "",                          1920, 3240, 2295,  495, Fixed(kCyan),        Sans(13.5), Border | Centre},
    {Kind::Label,   "Label4",    2, "",                          5400, 3240, 1215,  495, Fixed(kGreen),       Sans(13.5), Border | Centre},
    {Kind::Label,   "Label4",    3, "",                          6720, 3240, 2415,  495, Fixed(kMagenta),     Sans(13.5), Border | Centre},
    {Kind::Label,   "Label4",    4, "",                          3480, 5880,  615,  735, Fixed(kGreen),       Sans(24),   Border | Centre},
    {Kind::Label,   "Label4",    5, "",                           480, 5640, 2895,  735, Fixed(kCyan),        Sans(24),   Border | Centre},
    {Kind::Label,   "Label4",    6, "",                          7920, 5880,  615,  735, Fixed(kGreen),       Sans(24),   Border | Centre},
    {Kind::Label,   "Label4",    7, "",                          4920, 5640, 2895,  735, Fixed(kMagenta),     Sans(24),   Border | Centre},
    // From the analysed name down to the pieces, and from the pieces down to
    // the formula.
    {Kind::Line,    "Line1",     0, "",                          4200, 2040, 1560, 3240, AsDesigned,          {},         None, kGreenLine},
    {Kind::Line,    "Line1",     1, "",                          4200, 2040, 3240, 3240, AsDesigned,          {},         None, kCyanLine},
    {Kind::Line,    "Line1",     2, "",                          4200, 2040, 5520, 3240, AsDesigned,          {},         None, kGreenLine},
    {Kind::Line,    "Line1",     3, "",                          4200, 2040, 7800, 3240, AsDesigned,          {},         None, kMagentaLine},
    {Kind::Line,    "Line1",     4, "",                          1560, 3720, 3840, 5880, AsDesigned,          {},         None, kGreenLine},
    {Kind::Line,    "Line1",     5, "",                          3000, 3720, 1800, 5640, AsDesigned,          {},         None, kCyanLine},
    {Kind::Line,    "Line1",     6, "",                          6000, 3720, 8280, 5880, AsDesigned,          {},         None, kGreenLine},
    {Kind::Line,    "Line1",     7, "",                          7800, 3720, 6360, 5640, AsDesigned,          {},         None, kMagentaLine},
};

// A prefix or index that is not written (mono, 1) is shown in small type.
constexpr double kUnwrittenSize = 8.25;
const QString kMono = QStringLiteral("(mono)");
const QString kOne = QStringLiteral("(1)");

class Antwrd1 : public Form {
public:
    Antwrd1() : Form("antwrd1", "Formule en benaming analyseren en antwoord geven", kControls)
    {
        OnClick("Command1", &Antwrd1::Command1_Click);
        OnCloseBox(&Antwrd1::Command1_Click);
    }

    void Form_Load() override
    {
        if (CurrentTopic == TopicNameToFormula)
            label("Label1")->setCaption(QStringLiteral("We zoeken de formule van:"));
        if (CurrentTopic == TopicFormulaToName)
            label("Label1")->setCaption(QStringLiteral("De juiste benaming is:"));

        const int row = CurrentRow();
        const QString prefix1 = FormulaColumn2[row].trimmed();
        const QString name1 = FormulaColumn3[row].trimmed();
        const QString prefix2 = FormulaColumn4[row].trimmed();
        const QString name2 = FormulaColumn5[row].trimmed();
        const QString group1 = FormulaColumn6[row].trimmed();
        const QString index1 = FormulaColumn7[row].trimmed();
        const QString group2 = FormulaColumn8[row].trimmed();
        const QString index2 = FormulaColumn9[row].trimmed();

        const QString shownPrefix1 = prefix1.isEmpty() ? kMono : prefix1;
        QString shownPrefix2;
        if (!name2.isEmpty())
            shownPrefix2 = prefix2.isEmpty() ? kMono : prefix2;

        CurrentName = prefix1 + name1 + prefix2 + name2;
        label("Label2")->setCaption(shownPrefix1 + name1 + shownPrefix2 + name2);
        for (int i = 0; i <= 7; ++i)
            line("Line1", i)->show();
        label("Label3")->setCaption(CurrentName);

        Label* piece = label("Label4", 0);
        piece->setCaption(shownPrefix1);
        if (shownPrefix1 == kMono) {
            piece->setFontSize(kUnwrittenSize);
            line("Line1", 0)->hide();
        }
        label("Label4", 1)->setCaption(name1);
        piece = label("Label4", 2);
        piece->setCaption(shownPrefix2);
        if (shownPrefix2.isEmpty() || shownPrefix2 == kMono) {
            piece->setFontSize(kUnwrittenSize);
            line("Line1", 2)->hide();
        }
        label("Label4", 3)->setCaption(name2);
        ShowIndex(4, index1, 4);
        if (name2.isEmpty()) {
            label("Label4", 2)->setCaption(QString());
            line("Line1", 3)->hide();
        }
        label("Label4", 5)->setCaption(group1);
        ShowIndex(6, index2, 6);
        if (name2.isEmpty()) {
            label("Label4", 6)->setCaption(QString());
            line("Line1", 7)->hide();
        }
        label("Label4", 7)->setCaption(group2);
    }

    // "Venster sluiten": the drill behind comes back exactly as it was; it
    // still refuses to move on before its question is solved.
    void Command1_Click()
    {
        Hide(u"antwrd1");
        Unload(u"antwrd1");
        const QString drill = WindowOfTopic(CurrentTopic);
        if (!drill.isEmpty() && Find(drill))
            Show(drill);
        EnsureAWindow();
    }

private:
    // The row of the question in hand; row 0, which is never loaded, when
    // the order holds no usable row.
    static int CurrentRow()
    {
        const int n = QuestionIndex >= 0 && QuestionIndex <= kOrderSlots ? QuestionOrder[QuestionIndex] : 0;
        return n >= 0 && n <= kFormulaRows ? n : 0;
    }

    // An index that is not written is 1: "(1)" in small type, without the
    // line from its prefix.
    void ShowIndex(int k, const QString& index, int lineIndex)
    {
        Label* cell = label("Label4", k);
        cell->setCaption(index);
        if (index.isEmpty()) {
            cell->setCaption(kOne);
            cell->setFontSize(kUnwrittenSize);
            line("Line1", lineIndex)->hide();
        }
    }
};

[[maybe_unused]] const bool registered = Register<Antwrd1>("antwrd1");

}  // namespace
