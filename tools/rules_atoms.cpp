// Content rules for the tables of the six atom and class drills. The format
// checks see that the program can read a table; these see that the windows
// can use what it reads: they take the symbol width, the flags and the
// answer codes at face value and have no way to report a bad one.
#include "tabel.h"

#include <algorithm>

namespace {

QString Msg(const char* text) { return QString::fromUtf8(text); }

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Rows past the capacity are never loaded, and the format checks already
// say so: judging them as well would only repeat that.
int RowsLoaded(const tabel::Table& table)
{
    return std::min<int>(int(table.rows.size()), table.kind->capacity);
}

// A table with fewer columns than the windows read has already been
// reported; every later cell of it would read as empty and drown that one
// message in a complaint per row.
bool HasAllColumns(const tabel::Table& table)
{
    return table.layout.usable && table.layout.columns >= table.kind->minColumns;
}

void CheckTopicTable(const tabel::Table& table, tabel::Report& report)
{
    if (!table.layout.usable)
        return;
    const bool atoms = table.kind->name == QLatin1String("atoom");
    // The information list lines the padded symbol up with the names and
    // finds the clicked row again by the first characters of its line, so
    // the width is part of what the window expects, not a matter of taste.
    const int symbolWidth = atoms ? 2 : 3;
    if (table.layout.widths[0] != symbolWidth)
        report.problem(table.kind->name + QStringLiteral(".STR"), 2, 1,
                       Msg("de eerste kolom (%1) moet precies %2 tekens breed zijn, niet %3: de lijst van "
                           "het informatievenster rekent op die breedte om de kolommen onder elkaar te "
                           "zetten en de aangeklikte rij terug te vinden.")
                           .arg(atoms ? Msg("het symbool") : Msg("de afkorting"))
                           .arg(symbolWidth)
                           .arg(table.layout.widths[0]));
    if (!HasAllColumns(table))
        return;

    int asked = 0;
    for (int r = 1; r <= RowsLoaded(table); ++r) {
        if (table.cell(r, 1).isEmpty() && table.cell(r, 2).isEmpty())
            continue;
        const QString flag = table.cell(r, 9);
        if (flag != QLatin1String("J") && flag != QLatin1String("N"))
            report.problem(table.cheName, r, 9,
                           Msg("de vlag moet \"J\" of \"N\" zijn, als hoofdletter, niet ")
                               + Quoted(flag) + QLatin1Char('.'));
        if (flag != QLatin1String("N"))
            ++asked;
    }
    // The memory training, the combination exercises and the written study
    // step over the rows flagged "N": when every row is, nothing is left
    // for them to ask.
    if (atoms && asked == 0)
        report.problem(table.cheName, 0, 9,
                       Msg("geen enkel atoom is met \"J\" gemarkeerd: de geheugentraining, de "
                           "combinatieoefeningen en het schriftelijk studeren hebben dan niets om te vragen."));
}

void CheckYesNoTable(const tabel::Table& table, tabel::Report& report)
{
    if (!HasAllColumns(table))
        return;
    for (int r = 1; r <= RowsLoaded(table); ++r) {
        if (table.cell(r, 1).isEmpty() && table.cell(r, 2).isEmpty())
            continue;
        if (table.cell(r, 1).isEmpty())
            report.problem(table.cheName, r, 1, Msg("de uitspraak ontbreekt."));
        const QString answer = table.cell(r, 2);
        // Any other answer, even a small j, leaves the pupil without a reply.
        if (answer != QLatin1String("J") && answer != QLatin1String("N"))
            report.problem(table.cheName, r, 2,
                           Msg("het antwoord moet \"J\" (waar) of \"N\" (niet waar) zijn, niet ")
                               + Quoted(answer) + Msg(": bij een ander antwoord toont het venster geen reactie."));
        if (table.cell(r, 3).isEmpty())
            report.problem(table.cheName, r, 3, Msg("de reactie op het antwoord \"Waar\" ontbreekt."));
        if (table.cell(r, 4).isEmpty())
            report.problem(table.cheName, r, 4, Msg("de reactie op het antwoord \"Niet waar\" ontbreekt."));
    }
}

void CheckChoiceTable(const tabel::Table& table, tabel::Report& report)
{
    if (!HasAllColumns(table))
        return;
    static const QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4")};
    for (int r = 1; r <= RowsLoaded(table); ++r) {
        if (table.cell(r, 1).isEmpty() && table.cell(r, 6).isEmpty())
            continue;
        if (table.cell(r, 1).isEmpty())
            report.problem(table.cheName, r, 1, Msg("de vraag ontbreekt."));
        // The window takes the nearest whole number of whatever it finds, so
        // "2.6" would quietly make the third choice the right one and "b"
        // none at all: only the plain number says what the teacher means.
        const QString answer = table.cell(r, 6);
        const int choice = int(numbers.indexOf(answer)) + 1;
        if (choice == 0)
            report.problem(table.cheName, r, 6,
                           Msg("het juiste antwoord moet het nummer 1, 2, 3 of 4 van een keuze zijn, niet ")
                               + Quoted(answer) + QLatin1Char('.'));
        else if (table.cell(r, 1 + choice).isEmpty())
            report.problem(table.cheName, r, 1 + choice,
                           Msg("het juiste antwoord is keuze %1, maar die keuze is leeg.").arg(choice));
        if (table.cell(r, 7).isEmpty())
            report.problem(table.cheName, r, 7, Msg("de reactie op een fout antwoord ontbreekt."));
        if (table.cell(r, 8).isEmpty())
            report.problem(table.cheName, r, 8, Msg("de reactie op het juiste antwoord ontbreekt."));
    }
}

[[maybe_unused]] const bool topicRules =
    tabel::RegisterContentCheck({QStringLiteral("atoom"), QStringLiteral("klasinf")}, &CheckTopicTable);
[[maybe_unused]] const bool yesNoRules =
    tabel::RegisterContentCheck({QStringLiteral("atoomjn"), QStringLiteral("klasjn")}, &CheckYesNoTable);
[[maybe_unused]] const bool choiceRules =
    tabel::RegisterContentCheck({QStringLiteral("atoommak"), QStringLiteral("klasmak")}, &CheckChoiceTable);

}  // namespace
