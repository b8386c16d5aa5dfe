// vonkraam-tabel: the table tool for teachers who edit the exercise content.
#include "resultaten.h"
#include "tabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The help text printed by --help. Its exit codes are the ones main itself returns: 2 through
// Usage or for a missing folder, and 0 or 1 from check.
const char* const kUsage =
    "Gebruik: vonkraam-tabel OPDRACHT [ARGUMENTEN]\n"
    "\n"
    "Het tabelgereedschap van Vonkraam.  De oefenstof staat in tabellen: per tabel een\n"
    "bestand NAAM.STR (de kolombreedtes) en NAAM.CHE (de rijen).  Een leraar zet een tabel\n"
    "om naar een tekstbestand, past dat aan in een rekenblad en maakt er weer een tabel van.\n"
    "\n"
    "Opdrachten:\n"
    "  export NAAM [BESTAND]    schrijft de tabel NAAM uit deze map als tekstbestand dat een\n"
    "                           rekenblad opent (standaard NAAM.tsv; met - naar het scherm):\n"
    "                           rij 1 de kolombreedtes, rij 2 de kolomkoppen, dan de rijen;\n"
    "                           een bestaand bestand wordt nooit overschreven\n"
    "  build BESTAND [MAP]      maakt NAAM.STR en NAAM.CHE van NAAM.tsv, NAAM.csv of NAAM.txt\n"
    "                           zoals een rekenblad het bewaart (tabs, puntkomma's of komma's\n"
    "                           tussen de velden), naast het bestand of in MAP; de tabel die\n"
    "                           er stond, blijft bewaard als NAAM.vorige.STR en NAAM.vorige.CHE\n"
    "  terug NAAM [MAP]         zet die vorige tabel terug (nog eens: weer de nieuwe)\n"
    "  check [MAP]              controleert de tabellen van een map (standaard deze map) en\n"
    "                           toont elk probleem met zijn plaats in het rekenblad:\n"
    "                           BESTAND, rij R, kolom K (kolomkop): uitleg\n"
    "  dump NAAM                toont de tabel NAAM uit deze map zoals het programma ze leest\n"
    "  resultaten [--tsv BESTAND] BESTAND_OF_MAP...\n"
    "                           een klasoverzicht uit de resultatenbestanden van leerlingen\n"
    "                           (een map wordt doorzocht naar *.sqlite); met --tsv ook als\n"
    "                           rekenbladbestand, dat nooit overschreven wordt\n"
    "  resultaten --school [--tsv BESTAND]\n"
    "                           hetzelfde klasoverzicht van de schoolserver uit school.conf,\n"
    "                           met de leerlingen die de school bij jou als leraar zet; je\n"
    "                           meldt je aan als jezelf (zie man vonkraam-tabel)\n"
    "  --help                   toont deze uitleg\n"
    "\n"
    "Afsluitcode: 0 in orde, 1 problemen in de tabellen of het bestand gevonden (of een\n"
    "tabel met een naam die Vonkraam niet leest), 2 verkeerd gebruik of een bestand dat\n"
    "niet gelezen of geschreven kan worden.\n"
    "\n"
    "Voorbeeld, in de map met de tabellen (na installatie ~/.local/share/vonkraam):\n"
    "  vonkraam-tabel export FORMULES     (open FORMULES.tsv in het rekenblad en bewaar het)\n"
    "  vonkraam-tabel build FORMULES.tsv\n"
    "  vonkraam-tabel check\n"
    "\n"
    "De volledige uitleg, met elke tabel en zijn kolommen: man vonkraam-tabel\n";

// Writes the problem and a pointer to --help to stderr, and returns 2, the status for wrong use,
// so a caller can simply return Usage(...).
int Usage(QTextStream& err, const QString& problem)
{
    err << QStringLiteral("vonkraam-tabel: ") << problem << QLatin1Char('\n')
        << QString::fromUtf8("Typ vonkraam-tabel --help voor de uitleg.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // QCoreApplication is built first because app.arguments() below reads the command line through
    // it.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both streams are set to UTF-8 so the Dutch messages, such as "één" in resultaten, print the
    // same whatever the locale says.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // Drops the program name, so args[0] is the command and the rest are its operands.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage(err, QString::fromUtf8("geef een opdracht: export, build, terug, check of dump."));
    const QString& command = args[0];
    // Help is checked before any operand counting. It accepts three spellings, prints to stdout
    // and exits 0.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        out << QString::fromUtf8(kUsage);
        return 0;
    }
    // Counts the arguments after the command: "build FORMULES.tsv MAP" gives 2.
    const qsizetype operands = args.size() - 1;
    // resultaten gets every remaining argument unchecked because it parses its own options (--tsv,
    // --school) and counts its own files.
    if (command == QLatin1String("resultaten"))
        return tabel::Resultaten(args.mid(1), out, err);
    if (command == QLatin1String("dump") && operands == 1)
        return tabel::Dump(args[1], out, err);
    // With one operand, args.value(2) is an empty QString, which these commands receive as their
    // second argument.
    if (command == QLatin1String("export") && (operands == 1 || operands == 2))
        return tabel::Export(args[1], args.value(2), out, err);
    if (command == QLatin1String("build") && (operands == 1 || operands == 2))
        return tabel::Build(args[1], args.value(2), out, err);
    if (command == QLatin1String("terug") && (operands == 1 || operands == 2))
        return tabel::Restore(args[1], args.value(2), out, err);
    if (command == QLatin1String("check") && operands <= 1) {
        // With no operand, check works on the current directory.
        const QString dir = args.value(1, QDir::currentPath());
        // A missing folder is wrong use (exit 2) and is not passed to Check, whose problems give
        // exit 1.
        if (!QFileInfo(dir).isDir()) {
            err << dir << QString::fromUtf8(": de map bestaat niet.\n");
            return 2;
        }
        tabel::Report report(out, tabel::Report::Places::Spreadsheet);
        // Any nonzero result from Check becomes exit status 1.
        return tabel::Check(dir, report) == 0 ? 0 : 1;
    }
    // Reached only by a known command with the wrong number of operands, such as "dump A B", which
    // gets a different message from a truly unknown command. resultaten is absent here because it
    // always returns above.
    for (const char* known : {"dump", "export", "build", "terug", "check"}) {
        if (command == QLatin1String(known))
            return Usage(err, QString::fromUtf8("verkeerd aantal argumenten bij ") + command + QLatin1Char('.'));
    }
    return Usage(err, QString::fromUtf8("onbekende opdracht \"") + command + QStringLiteral("\"."));
}
