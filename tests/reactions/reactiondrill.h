#pragma once
// What the tests of the reaction drills share: small REACTIES fixtures of
// the kinds whose product step has exceptions, and a pupil who knows the
// answers of the reaction on the screen and gives them one by one.
#include "core/numeric.h"
#include "reactions/showreaction.h"
#include "support/windowtest.h"

namespace rx {

inline const QList<int> kWidths = {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 404};

// coefficient, part, part for each substance; the kind and explanation last.
using Fields = QList<QByteArray>;

// Kind 6: CO2 + H2O -> H2CO3.
inline const Fields kCarbonicAcid = {"", "C,,+IV", "O,2,-II", "", "H,2,+I", "O,,-II", "", "H,2,+I",
                                  "(CO3),,(+IV) + (-II)x3 = -II", "", "", "",
                                  "6,Een niet-metaaloxide en water vormen een zuur."};
// Kind 7: Na2O + H2O -> 2 NaOH.
inline const Fields kSodiumHydroxide = {"", "Na,2,+I", "O,,-II", "", "H,2,+I", "O,,-II", "2", "Na,,+I",
                                     "(OH),,(-II) + (+I) = -I", "", "", "",
                                     "7,Een metaaloxide en water vormen een hydroxide."};
// Kind 8: 2 HCl + Zn -> ZnCl2 + H2.
inline const Fields kZincChloride = {"2", "H,,+I", "Cl,,-I", "", "Zn,,0", "", "", "Zn,,+II", "Cl,2,-I", "", "H,2,0",
                                  "", "8,Een zuur en een metaal vormen een zout en diwaterstof."};
// Kind 9: H2SO4 + 2 NaOH -> Na2SO4 + 2 H2O.
inline const Fields kSodiumSulfate = {"", "H,2,+I", "(SO4),,(+VI) + (-II)x4 = -II", "2", "Na,,+I",
                                   "(OH),,(-II) + (+I) = -I", "", "Na,2,+I", "(SO4),,(+VI) + (-II)x4 = -II", "2",
                                   "H,2,+I", "O,,-II", "9,Een zuur en een hydroxide vormen een zout en water."};
// Kind 1: 2 Na + Cl2 -> 2 NaCl.
inline const Fields kSodiumChloride = {"2", "Na,,0", "", "", "Cl,2,0", "", "2", "Na,,+I", "Cl,,-I", "", "", "",
                                    "1,Een metaal en een niet-metaal vormen een zout."};

inline void Write(const QList<Fields>& rows) { fixture::Table(QStringLiteral("REACTIES"), kWidths, rows); }

inline int Row() { return ATOOMCST::CurrentReactionRow(); }

inline QString Cell(forms::Form* form, int cell) { return wt::Caption(form, QStringLiteral("Label1(%1)").arg(cell)); }
inline QString CellName(int cell) { return QStringLiteral("Label1(%1)").arg(cell); }

inline QString Unbracketed(const QString& s) { return s.startsWith(QLatin1Char('(')) ? s.mid(1, s.size() - 2) : s; }

inline int Number(const QString& text)
{
    const int n = int(numeric::NumericValue(text));
    return n == 0 ? 1 : n;
}

constexpr int kProductCells[4] = {11, 13, 16, 18};
constexpr int kStartCells[4] = {1, 3, 6, 8};

// The product parts of the reaction shown, in the order they are built.
inline QList<int> ProductCells(forms::Form* form)
{
    QList<int> cells;
    for (int cell : kProductCells) {
        if (!Cell(form, cell).isEmpty())
            cells << cell;
    }
    return cells;
}

// The starting part whose click builds the product part in 'target'.
inline int SourceOf(forms::Form* form, int target)
{
    const int kind = ATOOMCST::ReactionKind[Row()];
    const QString t = Unbracketed(Cell(form, target));
    for (int cell : kStartCells) {
        const QString c = Unbracketed(Cell(form, cell));
        if (!c.isEmpty() && c == t)
            return cell;
    }
    for (int cell : kStartCells) {
        const QString c = Unbracketed(Cell(form, cell));
        if (kind == 9 && t == QLatin1String("O") && c == QLatin1String("OH"))
            return cell;
        if ((kind == 6 || kind == 7) && target == 13 && !c.isEmpty())
            return cell;
    }
    return -1;
}

// The digit to pick for the index of product part p (5 .. 8).
inline int IndexOf(int p) { return Number(ATOOMCST::ReactionIndex[Row()][p]); }
inline int CoefficientOf(int s) { return Number(ATOOMCST::ReactionCoefficient[Row()][s]); }

// Each step of the reaction on the screen, answered rightly, with the mouse
// or with the keyboard alone; false with a reason where the drill did not
// take an answer.
inline bool Solve(forms::Form* drill, QString* why, bool keys = false)
{
    auto chooseItem = [drill, keys](const char* list, int row) {
        if (keys)
            wt::ChooseItemWithKeys(drill, QString::fromUtf8(list), row);
        else
            wt::ClickItem(drill, QString::fromUtf8(list), row);
    };
    auto press = [drill, keys](const QString& name) {
        if (keys)
            wt::PressWithKeys(drill, name);
        else
            wt::Click(drill, name);
    };
    const int r = Row();
    const forms::Colour green = forms::Rgb(0, 255, 0);
    auto fail = [&](const QString& what) {
        *why = QStringLiteral("row %1: %2 (%3)").arg(r).arg(what, wt::Caption(drill, "Text1").left(80));
        return false;
    };
    const int kind = ATOOMCST::ReactionKind[r];
    if (kind < 1 || kind > 9)
        return fail(QStringLiteral("kind %1").arg(kind));
    chooseItem("List1", kind - 1);
    if (wt::Back(drill, "Text1") != green || wt::Visible(drill, "List1"))
        return fail(QStringLiteral("kind not taken"));
    for (int target : ProductCells(drill)) {
        const int source = SourceOf(drill, target);
        if (source < 0)
            return fail(QStringLiteral("no part to click for cell %1").arg(target));
        press(CellName(source));
        if (wt::Back(drill, "Text1") != green || !wt::Visible(drill, CellName(target)))
            return fail(QStringLiteral("part of cell %1 not taken").arg(target));
    }
    if (!wt::Visible(drill, "List2"))
        return fail(QStringLiteral("no index step"));
    for (int k = 0; k < 4; ++k) {
        if (Cell(drill, kProductCells[k]).isEmpty())
            continue;
        const int digit = IndexOf(5 + k);
        if (digit > 8)
            return fail(QStringLiteral("index %1").arg(digit));
        chooseItem("List2", digit);
        if (wt::Back(drill, "Text1") != green || !wt::Visible(drill, CellName(kProductCells[k] + 1)))
            return fail(QStringLiteral("index of cell %1 not taken").arg(kProductCells[k]));
    }
    if (!wt::Visible(drill, "List3"))
        return fail(QStringLiteral("no coefficient step"));
    for (int s = 1; s <= 4; ++s) {
        if (Cell(drill, 5 * (s - 1) + 1).isEmpty())
            continue;
        const int number = CoefficientOf(s);
        if (number > 19)
            return fail(QStringLiteral("coefficient %1").arg(number));
        chooseItem("List3", number);
        if (wt::Back(drill, "Text1") != green || !wt::Visible(drill, CellName(5 * (s - 1))))
            return fail(QStringLiteral("coefficient of substance %1 not taken").arg(s));
    }
    if (wt::Caption(drill, "Text1") != QStringLiteral("En nu de volgende oefening. "))
        return fail(QStringLiteral("not finished"));
    return true;
}

// Opens the writing drill from the menu and starts it.
inline forms::Form* StartWriting()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "reactiesschrijven");
    forms::Form* drill = wt::Window("reacschr");
    if (drill)
        wt::Click(drill, "Command5");
    return drill;
}

inline forms::Form* StartKinds()
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, "soortenreacties");
    forms::Form* drill = wt::Window("soortrea");
    if (drill)
        wt::Click(drill, "Command5");
    return drill;
}

}  // namespace rx
