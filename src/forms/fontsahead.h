// The fonts, made ready on a thread of their own while the program starts.
#pragma once

#include <latch>
#include <thread>

namespace forms {

// Made before the QApplication: reads fontconfig's configuration (its rules
// and the caches of every font folder, about 4 ms, the largest step of Qt's
// start that needs no display) on a second processor while the main thread
// loads Qt's display plugin and connects to the X server. Once the
// application is made (applicationMade()), it also fills Qt's font database
// with the installed fonts, and looks up the application's font, while the
// main thread builds the first window; that window's first measurement of a
// text then finds the database filled and the font's stand-ins known, or
// waits for them. All of it is what Qt would otherwise do on the main thread
// when the first window needs a font. fontconfig and Qt's font database are
// each made once, under their own locks, for every thread.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;
    void applicationMade();
    // Waits for the work to end: before the application goes.
    void finish();

private:
    std::latch go_{1};
    bool told_ = false;
    bool withApplication_ = false;   // read by the thread only after go_
    std::thread reader_;
};

}  // namespace forms
