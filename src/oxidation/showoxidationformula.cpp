// ShowOxidationFormula: the formula on letter cells as the formula drills
// show it, with the oxidation number of each atom in a box above an arrow.
#include "oxidation/showoxidationformula.h"

#include "core/numeric.h"
#include "core/oxidationnumbers.h"
#include "forms/forms.h"

namespace ATOOMCST {

namespace {

constexpr int kSymbolSlots = 7;   // FormulaParts(1 .. 7)

constexpr double kBracketSize = 43.5;
constexpr double kLetterSize = 37.5;
constexpr double kIndexSize = 21;
constexpr forms::Colour kIndexColour = forms::Rgb(255, 0, 0);
constexpr forms::Colour kChargeColour = forms::Rgb(0, 255, 255);

// A carriage return lowers what follows to the second line of the cell.
const QString kLowered = QStringLiteral("\r");
const QString kAsked = QStringLiteral("?");

bool IsCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool IsSmall(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool IsIndexDigit(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

class Layout {
public:
    Layout(forms::Form* form, int lastCell) : form_(form), lastCell_(lastCell) {}

    forms::Label* cell(int c) const
    {
        return form_ && c >= 0 && c <= lastCell_ ? form_->label(u"Label2", c) : nullptr;
    }
    forms::Label* box(int c) const
    {
        return form_ && c >= 0 && c <= lastCell_ ? form_->label(u"Label1", c) : nullptr;
    }

    void put(int c, const QString& text, Qt::Alignment alignment, double size)
    {
        if (forms::Label* label = cell(c)) {
            label->setCaption(text);
            label->setAlignment(alignment);
            label->setFontSize(size);
        }
    }

    // The "?" box of an atom symbol and the arrow from its cell to the box.
    void ask(int c)
    {
        if (forms::Label* label = box(c)) {
            label->setCaption(kAsked);
            label->show();
        }
        if (!form_ || c < 0 || c > lastCell_)
            return;
        for (int i = 3 * c; i <= 3 * c + 2; ++i) {
            if (forms::Line* line = form_->line(u"Line1", i))
                line->show();
        }
    }

private:
    forms::Form* form_;
    int lastCell_;
};

}  // namespace

int CurrentOxidationRow()
{
    if (QuestionIndex < 1 || QuestionIndex > std::min<int>(QuestionCount, kOrderSlots))
        return 0;
    const int row = QuestionOrder[QuestionIndex];
    return row >= 0 && row <= kOxidationRows ? row : 0;
}

void ShowOxidationFormula()
{
    const bool indices = CurrentTopic == TopicFormulaFromOxidation;
    const int lastCell = indices ? 10 : 9;
    const int lastLine = indices ? 32 : 29;
    const int row = CurrentOxidationRow();

    FormulaPartCount = 0;
    for (QString& part : FormulaParts)
        part.clear();

    forms::Form* form = forms::Active();
    Layout layout(form, lastCell);
    for (int c = 0; c <= lastCell; ++c) {
        if (forms::Label* cell = layout.cell(c)) {
            cell->setCaption(QString());
            cell->setBackColour(LabelBackColour);
            cell->setForeColour(LabelForeColour);
        }
    }
    for (int c = 0; c <= lastCell; ++c) {
        if (forms::Label* box = layout.box(c)) {
            box->setCaption(QString());
            box->hide();
            box->setBackColour(TextBackColour);
            box->setForeColour(TextForeColour);
        }
    }
    for (int i = 0; form && i <= lastLine; ++i) {
        if (forms::Line* line = form->line(u"Line1", i))
            line->hide();
    }

    const QString& formula = OxidationFormula[row];
    bool slotsFull = false;
    for (int c = 0; c < formula.size(); ++c) {
        const QChar ch = formula[c];
        if (ch == QLatin1Char('(') || ch == QLatin1Char(')')) {
            layout.put(c, QString(ch), Qt::AlignHCenter, kBracketSize);
        } else if (IsCapital(ch)) {
            layout.put(c, QString(ch), Qt::AlignHCenter, kLetterSize);
            // Symbols beyond the last slot are dropped, with their small letters.
            slotsFull = FormulaPartCount >= kSymbolSlots;
            if (!slotsFull)
                FormulaParts[++FormulaPartCount] = QString(ch);
            layout.ask(c);
        } else if (IsSmall(ch)) {
            layout.put(c, QString(ch), Qt::AlignLeft, kLetterSize);
            if (!slotsFull)
                FormulaParts[FormulaPartCount] += ch;
            // A two-letter symbol has one box and one arrow, at its capital.
            if (c > 0)
                layout.ask(c - 1);
        } else if (IsIndexDigit(ch)) {
            layout.put(c, kLowered + ch, Qt::AlignLeft, kIndexSize);
            if (forms::Label* cell = layout.cell(c))
                cell->setForeColour(forms::ReadableOn(LabelBackColour, kIndexColour));
        }
    }

    for (int c = 0; c <= lastCell; ++c) {
        if (forms::Label* cell = layout.cell(c)) {
            cell->show();
            // The drill on indices hides the digits for the pupil to find.
            if (indices && numeric::NumericValue(cell->caption()) != 0)
                cell->hide();
        }
    }

    // A charge of "+" or "-" alone is a charge too, though it reads as no
    // number: the help window counts it, so the pupil must see it.
    const QString& charge = FormulaCharge[row];
    if (numeric::NumericValue(charge) != 0 || oxidation::IsCharged(charge)) {
        if (forms::Label* cell = layout.cell(int(formula.size()))) {
            cell->setCaption(charge);
            cell->setAlignment(Qt::AlignLeft);
            cell->setFontSize(kIndexSize);
            cell->setForeColour(forms::ReadableOn(LabelBackColour, kChargeColour));
            cell->show();
        }
    }

    if (!indices)
        return;
    // Every atom of a simple substance has oxidation number 0.
    if (FormulaPartCount == 1)
        AtomOxidation1[row] = QStringLiteral("0");
    int atom = 0;
    for (int c = 0; c <= lastCell; ++c) {
        forms::Label* box = layout.box(c);
        if (!box)
            continue;
        if (box->caption() == kAsked)
            ++atom;
        if (atom >= 1 && atom <= 4)
            box->setCaption(AtomOxidationField(atom)[row]);
    }
}

}  // namespace ATOOMCST
