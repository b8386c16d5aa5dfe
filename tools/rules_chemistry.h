#pragma once
// What the content rules know of chemistry, shared by the rules of every
// table: the elements a pupil names, the groups with a name of their own,
// the index prefixes, which elements count as metals, the oxidation number
// of hydrogen beside another element, and how a systematic name reads as a
// formula.
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace tabel::chemistry {

// An element a pupil names, with the positive charges it takes: the ion
// charges of the metals and hydrogen, and for the non-metals the oxidation
// numbers their oxides show. A zero ends the list.
struct Element {
    const char* symbol;
    const char* name;
    std::array<int, 5> charges;
};

// What a named group does in a formula.
enum class Role { Cation, AcidRest, Oxide, Hydroxide, Hydride };

// A group that carries a name of its own: ammonium, and every negative ion
// a pupil meets as the second half of a name.
struct Group {
    const char* name;
    const char* formula;
    int charge;
    Role role;
};

std::span<const Element> Elements();
std::span<const Group> Groups();
const Element* ElementBySymbol(const QString& symbol);
// Looked up by name, because one formula can carry two names (MnO4 in
// permanganaat and manganaat, O in oxide and monoxide).
const Group* GroupByName(const QString& name);
QList<const Group*> GroupsByFormula(const QString& formula);

// The non-metals as the symbol keyboard colours them; every other element
// counts as a metal, so that the classes the tables give agree with what the
// pupil sees on the keys.
bool IsNonMetal(const QString& symbol);
bool IsMetal(const QString& symbol);

// The prefix of an index (2 to 8; nothing for 1): di, tri, tetra, ...; before
// "oxide" the vowel of tetra .. octo falls away, di and tri keep it.
QString PrefixFor(int index, bool beforeOxide);

// The oxidation number of hydrogen in a compound of hydrogen and one other
// element: -1 beside an element that pulls at electrons clearly less than
// hydrogen does (the metals, B, Si), +1 beside one that pulls clearly more
// (C, N, O, S, Se, the halogens); nothing beside an element whose pull is
// about hydrogen's own (P, As, Te), where either may be taught.
std::optional<int> HydrogenBeside(const QString& partner);
// Why, in words that complete "... niet +I: ", for a partner the rule decides.
QString HydrogenReason(const QString& partner);

// The substance that a systematic name stands for.
struct Named {
    QString formula;      // as the tables write it: Al(OH)3, (NH4)2SO4, SiH4
    QString composition;  // its atoms counted, the same for every way of writing it
};

// Whether a word is built as the name of a compound of two groups: an index
// prefix, an element or ammonium, an index prefix, a group (koolstofdioxide,
// natriumsulfaat, waterstofsulfide), whatever it stands for.
bool LooksLikeName(const QString& word);

// The compound a name stands for, read as the naming drills teach: every
// prefix is an index, no prefix is 1 (di-ijzertrioxide is Fe2O3). A salt or
// hydroxide named without any prefix (natriumsulfaat) is read by the charges
// when its metal has one charge. Nothing when the name is none, or stands
// for no substance (a ratio that no charge balances), or for a salt whose
// metal has several charges and no prefix says which.
std::optional<Named> ReadName(const QString& word);

// The atoms of a formula counted, in a form that compares equal for every
// way of writing the same formula.
QString Composition(const QString& formula);

}  // namespace tabel::chemistry
