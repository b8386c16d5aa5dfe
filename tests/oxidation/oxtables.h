#pragma once
// What the tests of the oxidation-number windows share: FORMULOT rows written
// the way a teacher reads them, a few ladders, and the way a pupil opens a
// drill from the main menu.
#include "oxidation/oxrows.h"
#include "support/windowtest.h"

#include "core/oxidationnumbers.h"

namespace ox {

inline const QList<int> kWidths = {11, 9, 9, 9, 9, 32, 32, 9, 9, 24, 2, 2, 3};

// formula|atom 1|atom 2|atom 3|atom 4|sum 1|sum 2|particle 1|particle 2|total|ladder 1|ladder 2|charge
inline const char* const kIronSulphate =
    "Fe2(SO4)3|Fe,+III|S,+VI|O,-II||+III = +III|+VI + 4 x (-II) = -II|Fe,2|(SO4),3|+VI - VI = 0|Fe|S|";
inline const char* const kAluminiumSulphate =
    "Al2(SO4)3|Al,+III|S,+VI|O,-II||+III = +III|+VI + 4 x (-II) = -II|Al,2|(SO4),3|+VI - VI = 0|Al|S|";
inline const char* const kCalciumPhosphate =
    "Ca3(PO4)2|Ca,+II|P,+V|O,-II||+II = +II|+V + 4 x (-II) = -III|Ca,3|(PO4),2|+VI - VI = 0|Ca|P|";
// Column 2 says -II on purpose: an element has 0 whatever the table says.
inline const char* const kOxygen = "O2|O,-II||||0 = 0||O,2||0|O||";
inline const char* const kKitchenSalt = "NaCl|Na,+I|Cl,-I|||+I = +I|-I = -I|Na,1|Cl,1|+I - I = 0|Na|Cl|";
inline const char* const kSulphuricAcid =
    "H2SO4|H,+I|S,+VI|O,-II||+I = +I|+VI + 4 x (-II) = -II|H,2|SO4,1|+II - II = 0|H|S|";
inline const char* const kSulphate = "SO4|S,+VI|O,-II|||+VI = +VI|-II = -II|S,1|O,4|+VI - VIII = -II|S|O|2-";
inline const char* const kNitrate = "NO3|N,+V|O,-II|||+V = +V|-II = -II|N,1|O,3|+V - VI = -I|N|O|-";
inline const char* const kCarbonTetrachloride = "CCl4|C,+IV|Cl,-I|||+IV = +IV|-I = -I|C,1|Cl,4|+IV - IV = 0|C|Cl|";
inline const char* const kIron = "Fe|Fe,0||||0 = 0||Fe,1||0|Fe||";

inline QList<QByteArray> Row(const char* columns)
{
    QList<QByteArray> row;
    for (const QByteArray& column : QByteArray(columns).split('|'))
        row << column;
    return row;
}

inline void WriteFormulot(const QList<const char*>& rows)
{
    QList<QList<QByteArray>> table;
    for (const char* row : rows)
        table << Row(row);
    fixture::Table(QStringLiteral("FORMULOT"), kWidths, table);
}

// The ladders, each the element and its twelve rungs, +VII down to -IV.
inline void WriteLadders(const QList<QList<QByteArray>>& ladders)
{
    fixture::Table(QStringLiteral("HULPOG"), kLadderWidths, ladders);
}

// The menu item of a topic and the window it opens.
inline forms::Form* OpenDrill(const char* menuItem, const char* window)
{
    forms::Form* menu = wt::Show("blz1");
    wt::Choose(menu, menuItem);
    return wt::Window(window);
}

inline QString Cell(int c) { return QStringLiteral("Label2(%1)").arg(c); }
inline QString Box(int c) { return QStringLiteral("Label1(%1)").arg(c); }
inline QString Choice(int k) { return QStringLiteral("Option1(%1)").arg(k); }

// The choice of the drill on one atom that gives this oxidation number:
// " 0", "+I" .. "+VII" are 0 to 7, "-I" .. "-VII" are 8 to 14; empty for
// a text that is no oxidation number.
inline QString ChoiceFor(const QString& number)
{
    const std::optional<int> value = oxidation::OxidationValue(number);
    if (!value)
        return QString();
    return Choice(*value >= 0 ? *value : 7 - *value);
}

// The row of the question shown.
inline int ShownRow() { return ATOOMCST::QuestionOrder[ATOOMCST::QuestionIndex]; }

}  // namespace ox
