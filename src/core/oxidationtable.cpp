// FORMULOT: the table of the oxidation-number drills. Most of its columns
// hold two values, a symbol and its oxidation number, a particle and its
// index, or a worked sum and its result, split where the table marks them.
#include "core/atoomcst.h"
#include "core/tablefile.h"

#include <algorithm>

namespace ATOOMCST {

OxidationTexts OxidationFormula;
OxidationTexts AtomSymbol1, AtomSymbol2, AtomSymbol3, AtomSymbol4;
OxidationTexts AtomOxidation1, AtomOxidation2, AtomOxidation3, AtomOxidation4;
OxidationTexts ParticleSumText1, ParticleSumText2, ParticleCharge1, ParticleCharge2;
OxidationTexts ParticleText1, ParticleText2, ParticleIndex1, ParticleIndex2;
OxidationTexts TotalSum, LadderElement1, LadderElement2, FormulaCharge;

std::array<std::int16_t, kElementCells> ElementGroup{};

OxidationTexts& AtomSymbolField(int k)
{
    OxidationTexts* fields[] = {&AtomSymbol1, &AtomSymbol2, &AtomSymbol3, &AtomSymbol4};
    return *fields[std::clamp(k, 1, 4) - 1];
}

OxidationTexts& AtomOxidationField(int k)
{
    OxidationTexts* fields[] = {&AtomOxidation1, &AtomOxidation2, &AtomOxidation3, &AtomOxidation4};
    return *fields[std::clamp(k, 1, 4) - 1];
}

namespace {

using tablefile::Trimmed;

// "Fe,+III" into "Fe" and "+III"; without a comma both stay empty.
void SplitAtComma(QByteArrayView column, QString& first, QString& second)
{
    const qsizetype comma = column.indexOf(',');
    if (comma < 0)
        return;
    first = Trimmed(column.first(comma));
    second = Trimmed(column.sliced(comma + 1));
}

// A worked sum stays whole; its result is what follows the first "=".
void SplitSum(QByteArrayView column, QString& sum, QString& result)
{
    sum = Trimmed(column);
    const qsizetype equals = column.indexOf('=');
    if (equals >= 0)
        result = Trimmed(column.sliced(equals + 1));
}

}  // namespace

void LoadOxidationTable() { LoadOxidationTable(QStringLiteral("FORMULOT")); }

void LoadOxidationTable(const tablefile::Pair& pair)
{
    OxidationTexts* fields[] = {
        &OxidationFormula, &AtomSymbol1,    &AtomSymbol2,      &AtomSymbol3,      &AtomSymbol4,
        &AtomOxidation1,   &AtomOxidation2, &AtomOxidation3,   &AtomOxidation4,   &ParticleSumText1,
        &ParticleSumText2, &ParticleCharge1, &ParticleCharge2, &ParticleText1,    &ParticleText2,
        &ParticleIndex1,   &ParticleIndex2, &TotalSum,         &LadderElement1,   &LadderElement2,
        &FormulaCharge,
    };
    const tablefile::Layout layout = tablefile::ReadLayout(pair, 13);
    const int count = tablefile::ForEachRow(pair, layout, kOxidationRows, [&](int r, const tablefile::Row& row) {
        for (OxidationTexts* field : fields)
            (*field)[r].clear();
        // A column the layout does not have reads as empty.
        auto column = [&](int i) { return row.column(i); };
        OxidationFormula[r] = Trimmed(column(1));
        SplitAtComma(column(2), AtomSymbol1[r], AtomOxidation1[r]);
        SplitAtComma(column(3), AtomSymbol2[r], AtomOxidation2[r]);
        SplitAtComma(column(4), AtomSymbol3[r], AtomOxidation3[r]);
        SplitAtComma(column(5), AtomSymbol4[r], AtomOxidation4[r]);
        SplitSum(column(6), ParticleSumText1[r], ParticleCharge1[r]);
        SplitSum(column(7), ParticleSumText2[r], ParticleCharge2[r]);
        SplitAtComma(column(8), ParticleText1[r], ParticleIndex1[r]);
        SplitAtComma(column(9), ParticleText2[r], ParticleIndex2[r]);
        TotalSum[r] = Trimmed(column(10));
        LadderElement1[r] = Trimmed(column(11));
        LadderElement2[r] = Trimmed(column(12));
        FormulaCharge[r] = Trimmed(column(13));
        return !OxidationFormula[r].isEmpty();
    });
    RowCount = QuestionCount = std::int16_t(count);
}

}  // namespace ATOOMCST
