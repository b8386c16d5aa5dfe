#include "forms/fontsahead.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <system_error>
#include <utility>

namespace forms {

FontsAhead::FontsAhead()
{
    try {
        reader_ = std::thread([this] {
            FcInit();
            go_.wait();
            if (withApplication_) {
                QFontDatabase::families();
                // The menu bar's font, the application's, names no installed
                // family without a desktop ("Sans Serif"): Qt asks fontconfig
                // for its stand-ins, a sort of every installed font, and keeps
                // them for every thread. The font
                // itself is made again on the main thread, as Qt's fonts are
                // per thread.
                QFontMetricsF(QGuiApplication::font()).height();
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: Qt does it all itself, as always.
    }
}

FontsAhead::~FontsAhead() { finish(); }

void FontsAhead::applicationMade()
{
    if (std::exchange(told_, true))
        return;
    withApplication_ = true;
    go_.count_down();
}

void FontsAhead::finish()
{
    // Without an application Qt has no font database to fill.
    if (!std::exchange(told_, true))
        go_.count_down();
    if (reader_.joinable())
        reader_.join();
}

}  // namespace forms
