// One loader over the fuzzer's bytes, with no file in between. Input: one
// byte choosing the topic (atoms or compound classes), two bytes giving the
// length of the layout bytes, the layout bytes (".STR"), then the row bytes
// (".CHE"). The build names the loader (FUZZ_LOADER) and, for the quiz
// tables, the table names that choose the layout (FUZZ_QUIZ_NAMES).
#include "core/atoomcst.h"
#include "core/tablefile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// One input allocates a few hundred kilobytes at most: a use after free
// within it is caught with a far smaller quarantine than the default, and
// fresh quarantine pages would cost a third of the fuzzer's speed.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ATOOMCST::SetTableNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ATOOMCST;
    if (size < 3)
        return 0;
    CurrentTopic = (data[0] & 1) ? TopicClasses : TopicAtoms;
#ifdef FUZZ_QUIZ_NAMES
    QuizTableName = FUZZ_QUIZ_NAMES[CurrentTopic];
#endif
    const size_t layoutLength = std::min<size_t>(size - 3, size_t(data[1]) | (size_t(data[2]) << 8));
    const char* layout = reinterpret_cast<const char*>(data + 3);
    const tablefile::Pair pair(QByteArrayView(layout, qsizetype(layoutLength)),
                               QByteArrayView(layout + layoutLength, qsizetype(size - 3 - layoutLength)));
    FUZZ_LOADER(pair);
    ColourSchemeReadable();
    return 0;
}
