// Content rules for the tables of the six atom and class drills. The format
// checks see that the program can read a table; these see that the windows
// can use what it reads: they take the symbol width, the flags and the
// answer codes at face value and have no way to report a bad one.
#include "rules_chemistry.h"
#include "tabel.h"

#include <algorithm>
#include <cmath>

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

// The window calls every choice but one wrong, so no other choice may be
// right as well: the right answer written again, or another name of the
// same substance, such as the name of a salt or hydroxide without its
// prefixes (natriumsulfaat beside dinatriumsulfaat), which the charges make
// just as right.
void CheckOneRightChoice(const tabel::Table& table, tabel::Report& report, int r, int choice)
{
    const QString key = table.cell(r, 1 + choice);
    const std::optional<tabel::chemistry::Named> keyNamed = tabel::chemistry::ReadName(key);
    for (int k = 1; k <= 4; ++k) {
        const QString other = table.cell(r, 1 + k);
        if (k == choice || other.isEmpty())
            continue;
        // Letters in another case are another answer: cl is not Cl.
        if (other == key) {
            report.problem(table.cheName, r, 1 + k,
                           Msg("keuze %1 is dezelfde als het juiste antwoord, keuze %2: de leerling die ze "
                               "kiest, krijgt te horen dat ze fout is.").arg(k).arg(choice));
            continue;
        }
        const std::optional<tabel::chemistry::Named> named = tabel::chemistry::ReadName(other);
        if (keyNamed && named && named->composition == keyNamed->composition)
            report.problem(table.cheName, r, 1 + k,
                           Msg("keuze %1, %2, is ook een juiste naam van %3, net als het juiste antwoord %4: de "
                               "leerling die ze kiest, krijgt te horen dat ze fout is.  Neem een keuze die echt "
                               "fout is.")
                               .arg(k)
                               .arg(Quoted(other), keyNamed->formula, Quoted(key)));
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
        else
            CheckOneRightChoice(table, report, r, choice);
        if (table.cell(r, 7).isEmpty())
            report.problem(table.cheName, r, 7, Msg("de reactie op een fout antwoord ontbreekt."));
        if (table.cell(r, 8).isEmpty())
            report.problem(table.cheName, r, 8, Msg("de reactie op het juiste antwoord ontbreekt."));
    }
}

// ---------------------------------------------------------------- rhythm

// The yes/no and multiple-choice windows ask their questions in table
// order, and the reply to every answer tells the pupil the right one. An
// order whose answers follow a simple rhythm is then a key to the table: a
// pupil who notices that the answer is always the opposite of the last one
// scores well without reading a question. Each strategy below is one a
// pupil can hit on; none may score much more than blind guessing.
//
// "Much more" is more than 65 % of the questions for J/N and more than 40 %
// for four choices: on a table of thirty questions a pupil guessing at
// random gets there about once in twenty tries (J/N) or once in fifty
// (four choices), so a strategy that does is no luck. A short table cannot avoid every rhythm (two
// statements are always the same or opposite), so a strategy may always
// score chance plus two questions. The first question has no previous
// answer to follow; a strategy that follows the previous answer is counted
// as right there, the best the pupil can be lucky.
struct Strategy {
    QString who;  // completes "wie ... heeft ... goed"
    int right = 0;
};

int Allowed(int questions, double chance, double share)
{
    return std::max(int(std::floor(share * questions)), int(std::floor(chance * questions)) + 2);
}

void ReportRhythm(const tabel::Table& table, tabel::Report& report, int column, const QList<Strategy>& strategies,
                  int questions, double chance, double share, const QString& noun, const QString& advice)
{
    const int allowed = Allowed(questions, chance, share);
    for (const Strategy& strategy : strategies) {
        if (strategy.right <= allowed)
            continue;
        report.problem(table.cheName, 0, column,
                       Msg("wie %1, heeft %2 van de %3 %4 goed (%5 %) zonder ze te lezen; blind gokken geeft "
                           "er ongeveer %6, en meer dan %7 mag het niet zijn: %8")
                           .arg(strategy.who)
                           .arg(strategy.right)
                           .arg(questions)
                           .arg(noun)
                           .arg(std::lround(100.0 * strategy.right / questions))
                           .arg(std::lround(chance * questions))
                           .arg(allowed)
                           .arg(advice));
    }
}

// The answers in the order the window asks them: the rows before the
// first unusable one, as many as the loader counts.
QStringList AskedAnswers(const tabel::Table& table, int column)
{
    QStringList answers;
    for (int r = 1; r <= std::min(RowsLoaded(table), table.usableRows); ++r)
        answers << table.cell(r, column);
    return answers;
}

void CheckYesNoRhythm(const tabel::Table& table, tabel::Report& report)
{
    if (!HasAllColumns(table))
        return;
    const QStringList answers = AskedAnswers(table, 2);
    const int n = int(answers.size());
    if (n == 0)
        return;
    const QString yes = QStringLiteral("J");
    const QString no = QStringLiteral("N");
    auto opposite = [&](const QString& answer) {
        return answer == yes ? no : answer == no ? yes : QString();
    };
    auto valid = [&](const QString& answer) { return answer == yes || answer == no; };

    QList<Strategy> strategies = {
        {Msg("altijd \"Waar\" antwoordt")},
        {Msg("altijd \"Niet waar\" antwoordt")},
        {Msg("telkens hetzelfde antwoordt als bij de vorige uitspraak")},
        {Msg("telkens het omgekeerde antwoordt van de vorige uitspraak")},
        {Msg("om beurten \"Waar\" en \"Niet waar\" antwoordt, te beginnen met \"Waar\"")},
        {Msg("om beurten \"Niet waar\" en \"Waar\" antwoordt, te beginnen met \"Niet waar\"")},
    };
    for (int i = 0; i < n; ++i) {
        const QString& answer = answers[i];
        strategies[0].right += answer == yes;
        strategies[1].right += answer == no;
        if (i == 0) {
            strategies[2].right += valid(answer);
            strategies[3].right += valid(answer);
        } else {
            strategies[2].right += valid(answer) && answer == answers[i - 1];
            strategies[3].right += valid(answer) && answer == opposite(answers[i - 1]);
        }
        strategies[4].right += answer == (i % 2 == 0 ? yes : no);
        strategies[5].right += answer == (i % 2 == 0 ? no : yes);
    }
    ReportRhythm(table, report, 2, strategies, n, 0.5, 0.65, Msg("uitspraken"),
                 Msg("zet de uitspraken in een andere volgorde."));
}

void CheckChoiceRhythm(const tabel::Table& table, tabel::Report& report)
{
    if (!HasAllColumns(table))
        return;
    static const QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4")};
    QList<int> answers;  // 1 to 4, or 0 for an answer no choice can match
    for (const QString& answer : AskedAnswers(table, 6))
        answers << int(numbers.indexOf(answer)) + 1;
    const int n = int(answers.size());
    if (n == 0)
        return;

    QList<Strategy> strategies;
    for (int k = 1; k <= 4; ++k)
        strategies.append({Msg("altijd keuze %1 aanduidt").arg(k)});
    for (int k = 1; k <= 4; ++k) {
        QStringList run;
        for (int j = 0; j < 5; ++j)
            run << QString::number((k - 1 + j) % 4 + 1);
        strategies.append({Msg("de keuzes om beurten aanduidt (%1, ...)").arg(run.join(Msg(", ")))});
    }
    const int same = int(strategies.size());
    strategies.append({Msg("telkens de keuze aanduidt die bij de vorige vraag juist was")});
    strategies.append({Msg("telkens de keuze aanduidt na de keuze die bij de vorige vraag juist was (na 4 "
                           "komt 1)")});
    for (int i = 0; i < n; ++i) {
        const int answer = answers[i];
        if (answer == 0)
            continue;
        strategies[answer - 1].right += 1;
        for (int k = 1; k <= 4; ++k)
            strategies[3 + k].right += answer == (k - 1 + i) % 4 + 1;
        if (i == 0) {
            strategies[same].right += 1;
            strategies[same + 1].right += 1;
        } else {
            strategies[same].right += answer == answers[i - 1];
            strategies[same + 1].right += answer == answers[i - 1] % 4 + 1;
        }
    }
    ReportRhythm(table, report, 6, strategies, n, 0.25, 0.40, Msg("vragen"),
                 Msg("zet de vragen in een andere volgorde of wissel de keuzes van plaats."));
}

[[maybe_unused]] const bool topicRules =
    tabel::RegisterContentCheck({QStringLiteral("atoom"), QStringLiteral("klasinf")}, &CheckTopicTable);
[[maybe_unused]] const bool yesNoRules =
    tabel::RegisterContentCheck({QStringLiteral("atoomjn"), QStringLiteral("klasjn")}, &CheckYesNoTable);
[[maybe_unused]] const bool choiceRules =
    tabel::RegisterContentCheck({QStringLiteral("atoommak"), QStringLiteral("klasmak")}, &CheckChoiceTable);
[[maybe_unused]] const bool yesNoRhythm =
    tabel::RegisterContentCheck({QStringLiteral("atoomjn"), QStringLiteral("klasjn")}, &CheckYesNoRhythm);
[[maybe_unused]] const bool choiceRhythm =
    tabel::RegisterContentCheck({QStringLiteral("atoommak"), QStringLiteral("klasmak")}, &CheckChoiceRhythm);

}  // namespace
