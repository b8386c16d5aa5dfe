#pragma once
// What the tests of the six atom and class drills share: small information
// tables written as the table files hold them, and the way a pupil opens a
// drill from the main menu.
#include "support/windowtest.h"

namespace drills {

// One entry of an information table, as written in the file.
struct Entry {
    QByteArray symbol, name, number, info, flag;
};

inline const QList<int> kAtomWidths = {2, 14, 1, 1, 1, 3, 1, 300, 1};
inline const QList<int> kClassWidths = {3, 20, 1, 1, 1, 3, 1, 700, 1};

inline void WriteTable(const QString& base, const QList<int>& widths, const QList<Entry>& entries)
{
    QList<QList<QByteArray>> rows;
    for (const Entry& e : entries)
        rows << QList<QByteArray>{e.symbol, e.name, "", "", "", e.number, "", e.info, e.flag};
    fixture::Table(base, widths, rows);
}

// A column as the table stores it: padded with blanks to its width.
inline QString Padded(const QByteArray& text, int width)
{
    return QString::fromLatin1(text.leftJustified(width, ' ', true));
}

// The pupil chooses the topic ("atomen" or "klasseninfo") and presses drill
// button 0 .. 5 of the main window.
inline forms::Form* OpenDrill(const char* topicItem, int button)
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, topicItem);
    wt::Click(menu, QStringLiteral("Command1(%1)").arg(button));
    return wt::Window(qPrintable(QStringLiteral("atoompt%1").arg(button + 1)));
}

// A count left by a larger table (a formula table with more rows than an
// information table holds). The menu's buttons only open a drill for the
// atoms or the classes, so the count is put back under the drill's own
// topic: the drill must not read past its information arrays whatever count
// it finds.
inline void LeaveTheCountOfALargerTable(int rows)
{
    QList<QList<QByteArray>> formulas;
    for (int i = 0; i < rows; ++i)
        formulas << QList<QByteArray>{"E", "", "", "", "", "H", "2"};
    fixture::Table(QStringLiteral("FORMULES"), {1, 1, 1, 1, 1, 2, 1}, formulas);
    const int topic = ATOOMCST::CurrentTopic;
    ATOOMCST::LoadFormulaTable();
    ATOOMCST::CurrentTopic = topic;
}

}  // namespace drills
