// ShowFormula: a formula is not one text but a row of one-character cells,
// so that letters, brackets and lowered indices each get their own size,
// alignment and colour.
#include "formula/showformula.h"

#include "forms/forms.h"

namespace ATOOMCST {

namespace {

constexpr int kCells = 10;         // Label2(0 .. 9)
constexpr int kSymbolSlots = 7;    // FormulaParts(1 .. 7)
constexpr int kMarkLines = 30;     // Line1(0 .. 29): three per cell

constexpr double kBracketSize = 43.5;
constexpr double kLetterSize = 37.5;
constexpr double kDigitSize = 24;
constexpr double kIndexSize = 21;
constexpr forms::Colour kIndexColour = forms::Rgb(255, 0, 0);

// A carriage return puts what follows on the second line of the cell, below
// the letters: that is what lowers an index.
const QString kLowered = QStringLiteral("\r");

bool IsCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool IsSmall(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool IsIndexDigit(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

// Writes the characters of one row onto the cells left to right and collects
// the element symbols on the way. The window may lack any of the cells, and
// a formula may be longer than the row of cells: what has no cell is not
// shown, but its symbols are still collected.
class CellWriter {
public:
    explicit CellWriter(forms::Form* form) : form_(form) {}

    // A group of the formula (columns 6 and 8): symbols, brackets, digits.
    void writeGroup(const QString& group)
    {
        for (const QChar c : group) {
            if (c == QLatin1Char('('))
                put(QString(c), Qt::AlignRight, kBracketSize, LabelForeColour);
            else if (c == QLatin1Char(')'))
                put(QString(c), Qt::AlignLeft, kBracketSize, LabelForeColour);
            else if (IsCapital(c)) {
                put(QString(c), Qt::AlignHCenter, kLetterSize, LabelForeColour);
                startSymbol(c);
            } else if (IsSmall(c)) {
                put(QString(c), Qt::AlignLeft, kLetterSize, LabelForeColour);
                continueSymbol(c);
            } else if (IsIndexDigit(c))
                put(kLowered + c, Qt::AlignHCenter, kDigitSize, LabelForeColour);
            else
                skip();   // a zero or anything else: the cell stays empty
        }
    }

    // The index of a group (columns 7 and 9): lowered, small and red, even
    // when it is not a digit, so that the two indices stand out.
    void writeIndex(const QString& index)
    {
        for (const QChar c : index)
            put(kLowered + c, Qt::AlignLeft, kIndexSize, kIndexColour);
    }

    // What cell k shows, as the marks of the oxidation drill compare it.
    const QString& cellText(int k) const { return texts_[k]; }

private:
    forms::Label* nextCell() const
    {
        if (next_ >= kCells || !form_)
            return nullptr;
        return form_->label(u"Label2", next_);
    }

    void put(const QString& text, Qt::Alignment alignment, double size, forms::Colour colour)
    {
        if (forms::Label* cell = nextCell()) {
            cell->setCaption(text);
            cell->setAlignment(alignment);
            cell->setFontSize(size);
            cell->setForeColour(colour);
        }
        if (next_ < kCells)
            texts_[next_] = text;
        ++next_;
    }

    void skip()
    {
        if (forms::Label* cell = nextCell())
            cell->setForeColour(LabelForeColour);
        ++next_;
    }

    void startSymbol(QChar capital)
    {
        // Symbols beyond the last slot are dropped, with their small letters.
        slotFull_ = FormulaPartCount >= kSymbolSlots;
        if (slotFull_)
            return;
        ++FormulaPartCount;
        FormulaParts[FormulaPartCount] = QString(capital);
    }

    void continueSymbol(QChar small)
    {
        // Before any capital this lands in slot 0, which no one reads.
        if (!slotFull_)
            FormulaParts[FormulaPartCount] += small;
    }

    forms::Form* form_;
    int next_ = 0;
    bool slotFull_ = false;
    QString texts_[kCells];
};

// The name of the compound: its parts side by side, as the table splits it.
QString NameOfRow(int row)
{
    return FormulaColumn2[row] + FormulaColumn3[row] + FormulaColumn4[row] + FormulaColumn5[row];
}

void SetCellsVisible(forms::Form* form, bool visible)
{
    for (int k = 0; k < kCells; ++k) {
        if (forms::Label* cell = form->label(u"Label2", k))
            cell->setVisible(visible);
    }
}

// The oxidation drill asks for the O.T. of each one-letter atom: a mark
// above its cell and three lines to the box; H and O come given.
void ClearOxidationMarks(forms::Form* form)
{
    for (int k = 0; k < kCells; ++k) {
        if (forms::Label* mark = form->label(u"Label1", k)) {
            mark->setCaption(QString());
            mark->hide();
        }
    }
    for (int k = 0; k < kCells; ++k) {
        if (forms::Label* mark = form->label(u"Label1", k)) {
            mark->setBackColour(TextBackColour);
            mark->setForeColour(TextForeColour);
        }
    }
    for (int i = 0; i < kMarkLines; ++i) {
        if (forms::Line* line = form->line(u"Line1", i))
            line->hide();
    }
}

void ShowOxidationMarks(forms::Form* form, const CellWriter& cells)
{
    for (int k = 0; k < kCells; ++k) {
        const QString& text = cells.cellText(k);
        for (int j = 1; j <= FormulaPartCount; ++j) {
            if (text != FormulaParts[j])
                continue;
            forms::Label* mark = form->label(u"Label1", k);
            auto setMark = [mark](const QString& caption) {
                if (mark) {
                    mark->setCaption(caption);
                    mark->show();
                }
            };
            setMark(QStringLiteral("?"));
            for (int i = 3 * k; i <= 3 * k + 2; ++i) {
                if (forms::Line* line = form->line(u"Line1", i))
                    line->show();
            }
            if (text == QLatin1String("H"))
                setMark(QStringLiteral("+I"));
            if (text == QLatin1String("O"))
                setMark(QStringLiteral("-II"));
        }
    }
}

}  // namespace

void ShowFormula()
{
    int row = QuestionOrder[QuestionIndex >= 0 && QuestionIndex <= kOrderSlots ? QuestionIndex : 0];
    if (row < 0 || row > kFormulaRows)
        row = 0;   // row 0 is never loaded: an empty formula

    // Slot 0 only gathers small letters that come before any capital; it is
    // emptied too so that it cannot grow from call to call.
    FormulaPartCount = 0;
    for (QString& part : FormulaParts)
        part.clear();

    forms::Form* form = forms::Active();
    if (form) {
        for (int k = 0; k < kCells; ++k) {
            if (forms::Label* cell = form->label(u"Label2", k))
                cell->setCaption(QString());
        }
        for (int k = 0; k < kCells; ++k) {
            if (forms::Label* cell = form->label(u"Label2", k)) {
                cell->setBackColour(LabelBackColour);
                cell->setForeColour(LabelForeColour);
            }
        }
        if (CurrentTopic == TopicOxidationAtom)
            ClearOxidationMarks(form);
    }

    CellWriter cells(form);
    cells.writeGroup(FormulaColumn6[row]);
    cells.writeIndex(FormulaColumn7[row]);
    cells.writeGroup(FormulaColumn8[row]);
    cells.writeIndex(FormulaColumn9[row]);

    if (CurrentTopic == TopicClassifyNames || CurrentTopic == TopicNameToFormula
        || CurrentTopic == TopicFormulaToName)
        CurrentName = NameOfRow(row);
    if (!form)
        return;

    if (CurrentTopic == TopicSimpleCompound || CurrentTopic == TopicClassifyFormulas
        || CurrentTopic == TopicOxidationAtom)
        SetCellsVisible(form, true);
    if (CurrentTopic == TopicOxidationAtom)
        ShowOxidationMarks(form, cells);
    if (CurrentTopic == TopicClassifyFormulas) {
        if (forms::Label* name = form->label(u"Label6"))
            name->hide();
    }
    if (CurrentTopic == TopicClassifyNames || CurrentTopic == TopicNameToFormula) {
        if (forms::Label* name = form->label(u"Label6")) {
            name->setCaption(CurrentName);
            name->show();
        }
        SetCellsVisible(form, false);
    }
}

}  // namespace ATOOMCST
