/*
 * Reads the school server settings. ReadConfiguration walks the candidate paths in order and stops
 * at the first one that exists. It reports that file as unreadable or too large, or hands its
 * bytes to ParseConfiguration. ParseConfiguration decodes the bytes as strict UTF-8 and checks
 * each "name = value" line into the ServerSettings of a Configuration. The first fault returns
 * Invalid with a Dutch message; otherwise the status ends as Valid. Describe turns accepted
 * settings back into a short phrase, and the anonymous helpers share the Invalid result and the
 * message wording.
 */
#include "school/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

namespace school {

namespace {

// Larger than any sensible school.conf: a file this size is not one.
constexpr qint64 kMaxBytes = 64 * 1024;

// Decodes the UTF-8 literals that every message here is written in.
QString Msg(const char* text)
{
    return QString::fromUtf8(text);
}

// An Invalid result carries only the problem text; its server settings stay default-constructed,
// so callers must look at status before reading them.
Configuration Invalid(const QString& problem)
{
    Configuration config;
    config.status = Configuration::Status::Invalid;
    config.problem = problem;
    return config;
}

// Builds the per-line message: %1 is the file, %2 the 1-based line number, %3 the clause saying
// what is wrong, for example "geeft \"port\" geen waarde."
QString Wrong(const QString& file, int line, const QString& what)
{
    return Msg("De instellingen van de schoolserver in %1 kloppen niet: regel %2 %3").arg(file).arg(line).arg(what);
}

// Strips one matching pair of double or single quotes and trims what is inside, so "\" school \""
// gives "school" and "\"\"" gives an empty value that the caller then refuses. A single quote
// character or mismatched quotes such as 'a" are kept as written.
QString Unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2).trimmed();
    return value;
}

}  // namespace

// Order matters: ReadConfiguration takes the first path that exists and never merges, so a user's
// file hides the machine's file completely.
QStringList ConfigurationFiles()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/vonkraam/school.conf"),
            QStringLiteral("/etc/vonkraam/school.conf")};
}

Configuration ReadConfiguration(const QStringList& files)
{
    for (const QString& path : files) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        // The first file that exists is the one meant: one that cannot be
        // read is reported, not passed over for the next.
        QFile file(path);
        // A directory also passes exists(), so it is reported here rather than opened.
        if (info.isDir() || !file.open(QIODevice::ReadOnly))
            return Invalid(Msg("De instellingen van de schoolserver in %1 kunnen niet gelezen worden.").arg(path));
        // Reads one byte past the limit so an oversized file can be told apart from one exactly at
        // the limit: a 65,537-byte file yields 65,537 bytes and is refused, while a 65,536-byte
        // file passes.
        const QByteArray bytes = file.read(kMaxBytes + 1);
        if (bytes.size() > kMaxBytes)
            return Invalid(Msg("De instellingen van de schoolserver in %1 kloppen niet: het bestand is te groot.").arg(path));
        return ParseConfiguration(bytes, path);
    }
    // No candidate exists: the default Configuration, with status Absent and empty settings.
    return {};
}

Configuration ParseConfiguration(const QByteArray& bytes, const QString& file)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence refuses the whole file, not just the line it is on.
    if (utf8.hasError())
        return Invalid(Msg("De instellingen van de schoolserver in %1 kloppen niet: het bestand is geen UTF-8-tekst.").arg(file));

    // Static, so it is built once for all calls. Only ASCII letters, digits, '_', '.' and '-'
    // match, so "vonk raam" or "a/b" are refused.
    static const QRegularExpression serviceName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    Configuration config;
    ServerSettings& server = config.server;
    server.file = file;
    // Keys already given, lowercased, so "Host" followed by "HOST" counts as a repeat.
    QStringList seen;
    // Splits on '\n' only; a '\r' left by CRLF line endings is removed by trimmed() below.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = lines[i].trimmed();
        // Only a '#' at the start of a line makes a comment: "host = a # b" keeps "a # b" as the
        // host.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals is -1 when there is no '=' and 0 when the line starts with one, so there is no
        // name; both are refused. Only the first '=' splits the line, so "dbname = a=b" gives
        // "a=b".
        if (equals <= 0)
            return Invalid(Wrong(file, number, Msg("is geen \"naam = waarde\".")));
        // Key names are case-insensitive; values keep their case.
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = Unquoted(line.mid(equals + 1).trimmed());
        // Tabs and other control characters inside the value are refused. Leading and trailing
        // ones were already removed by trimmed().
        for (QChar c : value) {
            if (c.category() == QChar::Other_Control)
                return Invalid(Wrong(file, number, Msg("bevat een stuurteken.")));
        }
        // Checked before the list of known keys, so credentials get their own explanation instead
        // of the generic unknown-key message.
        if (key == QLatin1String("user") || key == QLatin1String("password") || key == QLatin1String("passfile")
            || key == QLatin1String("sslpassword"))
            return Invalid(Wrong(file, number,
                                 Msg("noemt \"%1\": een gebruikersnaam of wachtwoord hoort niet in dit bestand. "
                                     "Elke leerling meldt zich aan als zichzelf (~/.pgpass, Kerberos of pg_service.conf).")
                                     .arg(key)));
        if (key != QLatin1String("host") && key != QLatin1String("port") && key != QLatin1String("dbname")
            && key != QLatin1String("service"))
            return Invalid(Wrong(file, number,
                                 Msg("noemt \"%1\", en dat kent Vonkraam niet (wel: host, port, dbname, service).").arg(key)));
        if (seen.contains(key))
            return Invalid(Wrong(file, number, Msg("noemt \"%1\" een tweede keer.").arg(key)));
        seen << key;
        // An empty value is refused even though an empty field in ServerSettings means "use the
        // default"; leaving the line out is the way to get the default.
        if (value.isEmpty())
            return Invalid(Wrong(file, number, Msg("geeft \"%1\" geen waarde.").arg(key)));
        if (key == QLatin1String("host")) {
            server.host = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            const int port = value.toInt(&ok);
            // The range starts at 1 because 0 in ServerSettings::port means "not set", and
            // Describe leaves a 0 port out.
            if (!ok || port < 1 || port > 65535)
                return Invalid(Wrong(file, number, Msg("geeft als poort \"%1\", en dat is geen getal van 1 tot 65535.").arg(value)));
            server.port = port;
        } else if (key == QLatin1String("dbname")) {
            server.dbname = value;
        } else {
            if (!serviceName.match(value).hasMatch())
                return Invalid(Wrong(file, number,
                                     Msg("geeft als dienst \"%1\": een dienstnaam bestaat uit letters, cijfers, _ . en -.").arg(value)));
            server.service = value;
        }
    }
    // A service alone is enough, while a host needs a dbname as well: "service = x" is Valid, but
    // "host = h" alone is Invalid at the next check.
    if (server.host.isEmpty() && server.service.isEmpty())
        return Invalid(Msg("De instellingen van de schoolserver in %1 kloppen niet: er staat geen server (host) of dienst (service) in.").arg(file));
    if (server.service.isEmpty() && server.dbname.isEmpty())
        return Invalid(Msg("De instellingen van de schoolserver in %1 kloppen niet: er staat geen databank (dbname) in.").arg(file));
    // Valid is set only after every line and both cross-checks have passed.
    config.status = Configuration::Status::Valid;
    return config;
}

// Joins the non-empty parts in a fixed order: service, host, port, dbname. Host "s" with port 5432
// gives "s, poort 5432", and all fields empty give an empty string.
QString Describe(const ServerSettings& server)
{
    QStringList parts;
    if (!server.service.isEmpty())
        parts << Msg("dienst %1").arg(server.service);
    if (!server.host.isEmpty())
        parts << server.host;
    if (server.port != 0)
        parts << Msg("poort %1").arg(server.port);
    if (!server.dbname.isEmpty())
        parts << Msg("databank %1").arg(server.dbname);
    return parts.join(QStringLiteral(", "));
}

}  // namespace school
