#include "forms/fontsahead.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace forms {

FontConfigurationAhead::FontConfigurationAhead()
{
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, as always.
    }
}

FontConfigurationAhead::~FontConfigurationAhead() { finish(); }

void FontConfigurationAhead::finish()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace forms
