#pragma once
// Small table fixtures that a test writes itself, in a fresh temporary
// directory that becomes the current directory for the test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fixture {

// One record of 'length' bytes: a 2-byte length and the text, padded.
inline QByteArray Record(const QByteArray& text, int length)
{
    QByteArray record(2, '\0');
    record[0] = char(text.size() & 0xFF);
    record[1] = char((text.size() >> 8) & 0xFF);
    record += text;
    if (record.size() < length)
        record += QByteArray(length - record.size(), ' ');
    return record;
}

// The layout file bytes for these width texts (odd records hold a label).
inline QByteArray Layout(const QList<QByteArray>& widths)
{
    QByteArray bytes;
    for (const QByteArray& width : widths) {
        bytes += Record("kolom", 22);
        bytes += Record(width, 22);
    }
    return bytes;
}

inline void Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A table pair: widths and rows of column texts (Windows-1252 bytes), each
// padded to its width.
// The whole of a file, or nothing when it cannot be read.
inline QByteArray Read(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Table(const QString& base, const QList<int>& widths, const QList<QList<QByteArray>>& rows)
{
    QList<QByteArray> widthTexts;
    int total = 0;
    for (int w : widths) {
        widthTexts << QByteArray::number(w);
        total += w;
    }
    Write(base + QStringLiteral(".STR"), Layout(widthTexts));
    QByteArray che;
    for (const QList<QByteArray>& row : rows) {
        QByteArray text;
        for (int c = 0; c < widths.size(); ++c)
            text += row.value(c).leftJustified(widths[c], ' ', true);
        che += Record(text, total + 2);
    }
    Write(base + QStringLiteral(".CHE"), che);
}

// Table NAME of the shipped sample content cut down to its first 'rows'
// rows, built into the current directory with the table tool, as a teacher
// who tries a small table first would. False when the tool refused it.
inline bool FirstRowsBuiltWithTheTool(const QString& name, int rows)
{
    QFile source(qEnvironmentVariable("VONKRAAM_CONTENT_DIR") + QStringLiteral("/") + name + QStringLiteral(".tsv"));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The first line holds the column widths; a heading line after it (marked
    // with '#') names the columns and is not a row of the table.
    const QList<QByteArray> lines = source.readAll().split('\n');
    QByteArray cut;
    int kept = 0;
    for (int i = 0; i < lines.size() && kept <= rows; ++i) {
        cut += lines[i] + '\n';
        if (!(i == 1 && lines[i].startsWith('#')))
            ++kept;
    }
    const QString tsv = name + QStringLiteral(".tsv");
    Write(tsv, cut);
    QProcess tool;
    tool.start(qEnvironmentVariable("VONKRAAM_TOOL"), {QStringLiteral("build"), tsv});
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// A temporary directory that is the current directory while it lives.
class Directory {
public:
    Directory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~Directory() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace fixture
