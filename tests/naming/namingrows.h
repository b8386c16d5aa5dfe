#pragma once
// FORMULES rows as a teacher writes them, for the tests of the drills on
// names and formulas, and the way a pupil reaches those drills.
#include "support/windowtest.h"

namespace naming {

// The shipped table's column widths.
inline const QList<int> kWidths = {1, 6, 12, 6, 14, 5, 1, 7, 1, 7, 1, 250};

// simple|prefix 1|name 1|prefix 2|name 2|group 1|index 1|group 2|index 2|class|B/T|explanation
inline const char* const kSalt = "S||natrium||chloride|Na||Cl||MxRy|B|Keukenzout.";
inline const char* const kSulphuricAcid = "S|di|waterstof||sulfaat|H|2|SO4||HxRy|T|Zwavelzuur.";
inline const char* const kLime = "S||calcium|di|hydroxide|Ca||(OH)|2|Mx(OH)y||Gebluste kalk.";
inline const char* const kRust = "S|di|ijzer|tri|oxide|Fe|2|O|3|MxOy||Roest.";
inline const char* const kNitrogen = "E|di|stikstof|||N|2|||nMx||Stikstofgas.";
inline const char* const kSulphurDioxide = "S||zwavel|di|oxide|S||O|2|nMxOy||Zwaveldioxide.";
inline const char* const kPotassiumNitrate = "S||kalium||nitraat|K||NO3||MxRy|T|Salpeter.";
inline const char* const kAmmoniumChloride = "S||ammonium||chloride|NH4||Cl||MxRy|B|Salmiak.";
inline const char* const kAmmoniumSulphate = "S|di|Ammonium||sulfaat|(NH4)|2|SO4||MxRy|T|Kunstmest.";
inline const char* const kAmmoniumHydroxide = "S||ammonium||hydroxide|NH4||OH||Mx(OH)y||Ammonia.";
inline const char* const kHydrogenChloride = "S||waterstof||chloride|H||Cl||HxRy|B|Zoutzuur.";
inline const char* const kPhosphoricAcid = "S|tri|waterstof||fosfaat|H|3|PO4||HxRy|T|Fosforzuur.";
inline const char* const kCalciumCarbonate = "S||calcium||carbonaat|Ca||CO3||MxRy|T|Kalksteen.";
inline const char* const kCopper = "E||koper|||Cu||||Mx||Koper.";

inline QList<QByteArray> Row(const char* columns)
{
    QList<QByteArray> row;
    for (const QByteArray& column : QByteArray(columns).split('|'))
        row << column;
    return row;
}

inline void WriteFormules(const QList<const char*>& rows)
{
    QList<QList<QByteArray>> table;
    for (const char* row : rows)
        table << Row(row);
    fixture::Table(QStringLiteral("FORMULES"), kWidths, table);
}

// The row of the question shown.
inline int ShownRow() { return ATOOMCST::QuestionOrder[ATOOMCST::QuestionIndex]; }

}  // namespace naming
