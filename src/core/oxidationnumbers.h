#pragma once
// Oxidation numbers ("O.T.") as the tables and windows write them, and the
// atoms of a formula as a chemist counts them.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace oxidation {

// The elements hydrogen to plutonium in order of atomic number, two
// characters each, and their group numbers in the same order, two blanks
// for the elements without a group.
inline constexpr int kElementCount = 94;
inline constexpr const char* kElementSymbols =
    "H HeLiBeB C N O F NeNaMgAlSiP S ClArK CaScTiV CrMnFeCoNiCuZnGaGeAsSeBrKrRbSrY ZrNbMoTcRuRhPdAgCdInSnSbTeI XeCsBaLaCePrNdPmSmEuGdTbDyHoErTmYbLuHfTaW ReOsIrPtAuHgTlPbBiPoAtRnFrRaAcThPaU NpPu";
inline constexpr const char* kElementGroups =
    "1 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 8 8 8 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 8 8 8 1 2 3 4 5 6 7 0 1 2 3                             4 5 6 7 8 8 8 1 2 3 4 5 6 7 0 1 2 3           ";
inline constexpr int kNoGroup = 9;

// The symbol of element k (0 = hydrogen), blanks removed; empty beyond.
QString ElementSymbol(int k);
// The group of element k: its number, or kNoGroup.
int ElementGroupOf(int k);
// True for the symbol of an element from hydrogen to plutonium.
bool IsElementSymbol(QStringView symbol);

// "0", "+I" .. "+VII" and "-I" .. "-VII", exactly so: the value; nothing for
// any other text.
std::optional<int> OxidationValue(QStringView text);

// The sum of oxidation numbers that a charge written at a formula demands:
// "1+" or "+" gives "+I", "2-" gives "-II", and so on to 7; any other text,
// no charge, "0" included, gives "0".
QString ChargeSum(QStringView charge);

// True when the charge demands a sum other than 0: the formula is an ion.
bool IsCharged(QStringView charge);

// One atom symbol of a formula where it is written, with the number of
// atoms it stands for there: its own index times the index of every
// bracketed group around it.
struct Occurrence {
    QString symbol;
    int count = 1;
    bool bracketed = false;
};

// The atom symbols of a formula in the order they are written, one entry per
// time a symbol is written. Indices of several digits count whole; anything
// but letters, digits and brackets is passed over.
QList<Occurrence> Occurrences(QStringView formula);

}  // namespace oxidation
