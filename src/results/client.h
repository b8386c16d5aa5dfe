#pragma once
// The program's side of the results (client.cpp): results.h's calls, handed
// to the results plugin.
#include <QString>

namespace results::client {

// For tests: the plugin that the calls go to from the next call on, by its
// base name (by default "vonkraam-results"); the pupil may hear again that
// his results are not kept.
void UsePlugin(const QString& base);

}  // namespace results::client
