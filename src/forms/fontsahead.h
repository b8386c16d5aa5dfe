// The font configuration, read on a thread of its own while the program
// connects to the display.
#pragma once

#include <thread>

namespace forms {

// Made before the QApplication, ended after it: fontconfig reads its rules
// and the caches of every font folder (about 4 ms, the largest step of
// Qt's start that needs no display) on a second processor while the main
// thread loads Qt's display plugin and connects to the X server. Qt asks
// for the same configuration when the first window needs a font, and then
// finds it made. fontconfig makes its configuration once for every thread,
// so a Qt that asked first would only make a copy that it throws away.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;
    // Waits for the reading, if it is still going on.
    void finish();

private:
    std::thread reader_;
};

}  // namespace forms
