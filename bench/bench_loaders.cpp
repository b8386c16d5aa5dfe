// Every loader on a table filled to capacity, against the floor: reading the
// same two files and decoding their bytes into one string.
#include "core/atoomcst.h"
#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray Record(const QByteArray& text, int length)
{
    QByteArray record(2, '\0');
    record[0] = char(text.size() & 0xFF);
    record[1] = char((text.size() >> 8) & 0xFF);
    return (record + text).leftJustified(length, ' ', true);
}

// A table pair whose every column is filled to its width with Dutch text
// (accented letters included), as a full table of content would be.
void WriteTable(const QString& base, const QList<int>& widths, int rows,
                const QString& text = QStringLiteral("Natriumchloride is keukenzout; coëfficiënt en één ion. "))
{
    QByteArray layout;
    int total = 0;
    for (int w : widths) {
        layout += Record("kolom", 22) + Record(QByteArray::number(w), 22);
        total += w;
    }
    QFile str(base + QStringLiteral(".STR"));
    str.open(QIODevice::WriteOnly);
    str.write(layout);
    const QByteArray words = cp1252::EncodeLossy(text);
    QByteArray che;
    for (int r = 0; r < rows; ++r) {
        QByteArray text;
        for (int w : widths) {
            QByteArray column;
            while (column.size() < w)
                column += words.mid((r + column.size()) % words.size());
            text += column.left(std::max(1, w - 1)).leftJustified(w, ' ');
        }
        che += Record(text, total + 2);
    }
    QFile file(base + QStringLiteral(".CHE"));
    file.open(QIODevice::WriteOnly);
    file.write(che);
}

// The floor: the bytes of both files read and decoded into one string.
void Floor(benchmark::State& state, const char* base)
{
    const QString str = QString::fromLatin1(base) + QStringLiteral(".STR");
    const QString che = QString::fromLatin1(base) + QStringLiteral(".CHE");
    QByteArray bytes;
    for (auto _ : state) {
        QFile a(str);
        a.open(QIODevice::ReadOnly);
        QFile b(che);
        b.open(QIODevice::ReadOnly);
        bytes.resize(a.size() + b.size());
        a.read(bytes.data(), a.size());
        b.read(bytes.data() + a.size(), b.size());
        QString text = cp1252::Decode(bytes);
        benchmark::DoNotOptimize(text);
    }
}

void Loader(benchmark::State& state, void (*load)(), int topic, const char* quiz)
{
    ATOOMCST::SetTableNames();
    ATOOMCST::CurrentTopic = topic;
    if (quiz)
        ATOOMCST::QuizTableName = QString::fromLatin1(quiz);
    for (auto _ : state) {
        load();
        benchmark::ClobberMemory();
    }
}

// FORMULES as a drill finds it at every start, changed since the last read:
// two folders whose tables differ in their text, taken in turn. (Read again
// unchanged, the loader hands out what it decoded the last time.)
QString formulasHere, formulasThere;

void FormulaTableChanged(benchmark::State& state)
{
    bool there = false;
    for (auto _ : state) {
        QDir::setCurrent(there ? formulasThere : formulasHere);
        there = !there;
        ATOOMCST::LoadFormulaTable();
        benchmark::ClobberMemory();
    }
    QDir::setCurrent(formulasHere);
}

void Setup()
{
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QList<int> formulaWidths{1, 6, 12, 6, 14, 5, 1, 7, 1, 7, 1, 250};
    WriteTable(QStringLiteral("FORMULES"), formulaWidths, ATOOMCST::kFormulaRows);
    QDir(dir.path()).mkdir(QStringLiteral("anders"));
    formulasHere = dir.path();
    formulasThere = dir.path() + QStringLiteral("/anders");
    QDir::setCurrent(formulasThere);
    WriteTable(QStringLiteral("FORMULES"), formulaWidths, ATOOMCST::kFormulaRows,
               QStringLiteral("Kaliumchloride is geen keukenzout; coëfficiënt en één ion. "));
    QDir::setCurrent(formulasHere);
    WriteTable(QStringLiteral("atoom"), {2, 14, 1, 1, 1, 3, 1, 300, 1}, ATOOMCST::kTopicRows);
    WriteTable(QStringLiteral("atoomjn"), {200, 1, 300, 300}, ATOOMCST::kTopicRows);
    WriteTable(QStringLiteral("atoommak"), {200, 60, 60, 60, 60, 1, 300, 300}, ATOOMCST::kTopicRows);
    WriteTable(QStringLiteral("HULPOG"), {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, ATOOMCST::kHintRows);
    WriteTable(QStringLiteral("KLEURBES"), {10, 10, 10, 10, 10, 10, 10, 10, 20, 10}, 1);
    WriteTable(QStringLiteral("FORMULOT"), {11, 9, 9, 9, 9, 32, 32, 9, 9, 24, 2, 2, 3}, ATOOMCST::kOxidationRows);
    // Commas in every column, so that every part is split into its fields.
    WriteTable(QStringLiteral("REACTIES"), {2, 34, 34, 2, 34, 34, 2, 34, 34, 2, 34, 34, 404}, ATOOMCST::kReactionRows,
               QStringLiteral("(SO4), 2, (+VI) + (-II)x4 = -II, één coëfficiënt. "));
}

}  // namespace

BENCHMARK_CAPTURE(Loader, FORMULES_1100, ATOOMCST::LoadFormulaTable, 0, nullptr);
BENCHMARK(FormulaTableChanged)->Name("Loader/FORMULES_1100_changed");
BENCHMARK_CAPTURE(Floor, FORMULES_1100, "FORMULES");
BENCHMARK_CAPTURE(Loader, atoom_100, ATOOMCST::LoadTopicTable, 1, nullptr);
BENCHMARK_CAPTURE(Floor, atoom_100, "atoom");
BENCHMARK_CAPTURE(Loader, atoomjn_100, ATOOMCST::LoadQuizTable, 1, "atoomjn");
BENCHMARK_CAPTURE(Floor, atoomjn_100, "atoomjn");
BENCHMARK_CAPTURE(Loader, atoommak_100, ATOOMCST::LoadQuizTable, 1, "atoommak");
BENCHMARK_CAPTURE(Floor, atoommak_100, "atoommak");
BENCHMARK_CAPTURE(Loader, HULPOG_20, ATOOMCST::LoadHintTable, 0, nullptr);
BENCHMARK_CAPTURE(Floor, HULPOG_20, "HULPOG");
BENCHMARK_CAPTURE(Loader, FORMULOT_1100, ATOOMCST::LoadOxidationTable, 0, nullptr);
BENCHMARK_CAPTURE(Floor, FORMULOT_1100, "FORMULOT");
BENCHMARK_CAPTURE(Loader, REACTIES_1100, ATOOMCST::LoadReactionTable, 0, nullptr);
BENCHMARK_CAPTURE(Floor, REACTIES_1100, "REACTIES");
BENCHMARK_CAPTURE(Loader, KLEURBES, ATOOMCST::LoadColourTable, 0, nullptr);
BENCHMARK_CAPTURE(Floor, KLEURBES, "KLEURBES");

int main(int argc, char** argv)
{
    Setup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
