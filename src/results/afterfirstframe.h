#pragma once
// Work that waits until the program has shown itself: the program's side and
// the results plugin's both start the school's sender this way.
#include <functional>

namespace results {

// Runs 'work' once, half a second after the first frame of any window: the
// pupil's first moments in the program are his own. Without an application
// object, never.
void AfterFirstFrame(std::function<void()> work);

}  // namespace results
