// ShowReaction: a reaction on the reaction cells, as both reaction drills
// show it.
#include "reactions/showreaction.h"

#include "forms/forms.h"

namespace ATOOMCST {

namespace {

constexpr int kCells = 20;
const forms::Colour kBlack = forms::Rgb(0, 0, 0);
const forms::Colour kWhite = forms::Rgb(255, 255, 255);
// A carriage return lowers what follows to the second line of the cell.
const QString kLowered = QStringLiteral("\r");
const QString kOne = QStringLiteral("1");

}  // namespace

int CurrentReactionRow()
{
    if (QuestionIndex < 1 || QuestionIndex > std::min<int>(QuestionCount, kOrderSlots))
        return 0;
    const int row = QuestionOrder[QuestionIndex];
    return row >= 1 && row <= kReactionRows ? row : 0;
}

void ShowReaction()
{
    forms::Form* form = forms::Active();
    auto cell = [&](int c) { return form ? form->label(u"Label1", c) : nullptr; };
    auto put = [&](int c, const QString& caption) {
        if (forms::Label* label = cell(c))
            label->setCaption(caption);
    };
    forms::Label* plus = form ? form->label(u"Label3", 1) : nullptr;
    if (plus)
        plus->hide();
    for (int c = 0; c < kCells; ++c) {
        if (forms::Label* label = cell(c)) {
            label->setCaption(QString());
            label->setBackColour(LabelBackColour);
            label->setForeColour(LabelForeColour);
        }
    }

    const int r = CurrentReactionRow();
    // A one is never written: not as a coefficient, not as an index.
    for (int s = 1; s <= kReactionSubstances; ++s) {
        if (ReactionCoefficient[r][s] == kOne)
            ReactionCoefficient[r][s].clear();
    }
    for (int p = 1; p <= kReactionParts; ++p) {
        if (ReactionIndex[r][p] == kOne)
            ReactionIndex[r][p].clear();
    }

    for (int s = 1; s <= kReactionSubstances; ++s) {
        put(CoefficientCell(s), ReactionCoefficient[r][s]);
        if (forms::Label* label = cell(CoefficientCell(s))) {
            label->setBackColour(kBlack);
            label->setForeColour(kWhite);
        }
    }
    for (int p = 1; p <= kReactionParts; ++p) {
        put(PartCell(p), ReactionSymbolField(p)[r]);
        put(IndexCell(p), kLowered + ReactionIndex[r][p]);
    }
    if (plus && !ReactionSymbol7[r].isEmpty())
        plus->show();
}

}  // namespace ATOOMCST
