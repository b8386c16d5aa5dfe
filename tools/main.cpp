// vonkraam-tabel: the table tool for teachers who edit the exercise content.
#include "tabel.h"

#include <QCoreApplication>
#include <QDir>

namespace {

int Usage(QTextStream& err)
{
    err << QString::fromUtf8(
        "Gebruik:\n"
        "  vonkraam-tabel dump NAAM          toont de tabel NAAM uit deze map zoals het programma ze leest\n"
        "  vonkraam-tabel build BESTAND.tsv [MAP]\n"
        "                                    maakt NAAM.STR en NAAM.CHE van een TSV-bestand (UTF-8)\n"
        "  vonkraam-tabel check [MAP]        controleert de tabellen van een map (standaard: deze map)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage(err);
    const QString& command = args[0];
    if (command == QLatin1String("dump") && args.size() == 2)
        return tabel::Dump(args[1], out, err);
    if (command == QLatin1String("build") && (args.size() == 2 || args.size() == 3))
        return tabel::Build(args[1], args.value(2), err);
    if (command == QLatin1String("check") && args.size() <= 2) {
        tabel::Report report(out);
        const int problems = tabel::Check(args.value(1, QDir::currentPath()), report);
        return problems == 0 ? 0 : 1;
    }
    return Usage(err);
}
