// Input: one byte choosing the table, two bytes giving the length of the
// layout file, the layout file's bytes, then the row file's bytes. The
// table pair is written to a scratch directory and read by the program's
// own loader for that table (and, for the colour table, saved again).
#include "core/atoomcst.h"
#include "core/numeric.h"
#include "core/tablefile.h"
#include "tabel.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstddef>
#include <cstdint>

namespace {

void Write(const QString& name, const uint8_t* data, size_t size)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

const char* const kBases[] = {"atoom", "klasinf", "atoomjn", "klasmak", "FORMULES", "HULPOG", "KLEURBES", "FORMULOT",
                              "REACTIES"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/vonkraam-fuzz-XXXXXX"));
    QDir::setCurrent(scratch.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ATOOMCST;
    if (size < 3)
        return 0;
    const int which = data[0] % int(std::size(kBases));
    const size_t layoutLength = std::min<size_t>(size - 3, size_t(data[1]) | (size_t(data[2]) << 8));
    const uint8_t* layout = data + 3;
    const uint8_t* rows = layout + layoutLength;
    const size_t rowsLength = size - 3 - layoutLength;

    const QString base = QString::fromLatin1(kBases[which]);
    // Only the table of this run may be present.
    static QString previous;
    if (!previous.isEmpty() && previous != base) {
        QFile::remove(previous + QStringLiteral(".STR"));
        QFile::remove(previous + QStringLiteral(".CHE"));
        QFile::remove(QStringLiteral("kleursta.che"));
    }
    previous = base;
    Write(base + QStringLiteral(".STR"), layout, layoutLength);
    Write(base + QStringLiteral(".CHE"), rows, rowsLength);

    SetTableNames();
    switch (which) {
    case 0:
    case 1:
        CurrentTopic = which == 0 ? TopicAtoms : TopicClasses;
        LoadTopicTable();
        break;
    case 2:
    case 3:
        CurrentTopic = which == 2 ? TopicAtoms : TopicClasses;
        QuizTableName = base;
        LoadQuizTable();
        break;
    case 4:
        LoadFormulaTable();
        RowCount = QuestionCount;
        ShuffleQuestions();
        break;
    case 5:
        LoadHintTable();
        break;
    case 6:
        LoadColourTable();
        SaveColourTable();
        LoadColourTable();
        Write(QStringLiteral("kleursta.che"), rows, rowsLength);
        RestoreStandardColours();
        break;
    case 7:
        LoadOxidationTable();
        ShuffleQuestions();
        break;
    case 8:
        LoadReactionTable();
        ShuffleQuestions();
        QuestionIndex = 1;
        // The layout of a reaction on no window, and its hint numbers.
        for (int p = 1; p <= kReactionParts; ++p)
            ReactionPartOxidation(QuestionCount > 0 ? QuestionOrder[1] : 0, p);
        ReactionExplanation(QuestionCount > 0 ? QuestionOrder[1] : 0);
        break;
    }
    numeric::NumericValue(QString::fromLatin1(reinterpret_cast<const char*>(rows), qsizetype(std::min<size_t>(rowsLength, 64))));

    QString report;
    QTextStream out(&report);
    tabel::Report problems(out);
    tabel::Check(QDir::currentPath(), problems);
    return 0;
}
