#pragma once
// The declarative description of a window's controls: one row per control
// (or per member of a control array), in twips as designed.
#include <cstdint>
#include <span>

namespace forms {

// A colour number: red + 256 * green + 65536 * blue.
using Colour = std::int32_t;
constexpr Colour Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

enum class Kind { Label, Command, Option, List, Text, HScroll, Line, Shape, Picture, Timer };

// Kind-independent flags of a row.
enum Flags : unsigned {
    None = 0,
    Centre = 1u << 0,      // text alignment
    Right = 1u << 1,
    Border = 1u << 2,      // single border (labels)
    MultiLine = 1u << 3,   // text boxes
    VScroll = 1u << 4,     // vertical scroll bar (multi-line text boxes)
    Sorted = 1u << 5,      // list boxes keep their items sorted
    Default = 1u << 6,     // the command button that Enter activates
    Hidden = 1u << 7,      // not visible as designed
    Dotted = 1u << 8,      // line and shape border styles
    DashDot = 1u << 9,
    Dashed = 1u << 10,
    Rounded = 1u << 11,    // shapes: rounded rectangle
    Disabled = 1u << 12,
};
constexpr Flags operator|(Flags a, Flags b) { return Flags(unsigned(a) | unsigned(b)); }

// A font as designed; a null name means the window's font.
struct Font {
    const char* name = nullptr;
    double size = 0;
    bool bold = true;
    bool italic = false;
};
constexpr Font Sans(double size) { return {"MS Sans Serif", size, true, false}; }
constexpr Font Courier(double size) { return {"Courier", size, true, false}; }
constexpr Font CourierNew(double size) { return {"Courier New", size, true, false}; }
constexpr Font Comic(double size, bool italic = false) { return {"Comic Sans MS", size, true, italic}; }
constexpr Font Arial(double size) { return {"Arial", size, true, false}; }

// Where a control's colours come from when its window loads: an entry pair
// of the colour scheme, the window's colour, or colours the window fixes.
// AsDesigned keeps the colours the control is made with (grey labels,
// white lists and text boxes, black lines).
enum class Scheme : std::uint8_t { AsDesigned, Text, Label, Option, Window, Fixed };
struct ColourRole {
    Scheme scheme = Scheme::AsDesigned;
    Colour back = -1;   // Fixed: the background
    Colour fore = -1;   // Fixed and Window: the text colour; -1 keeps the designed one
    constexpr bool operator==(const ColourRole&) const = default;
};
inline constexpr ColourRole AsDesigned{};
inline constexpr ColourRole TextColours{Scheme::Text};
inline constexpr ColourRole LabelColours{Scheme::Label};
inline constexpr ColourRole OptionColours{Scheme::Option};
// The window's background behind text of a fixed colour.
constexpr ColourRole OnWindow(Colour fore = -1) { return {Scheme::Window, -1, fore}; }
constexpr ColourRole Fixed(Colour back, Colour fore = -1) { return {Scheme::Fixed, back, fore}; }
// A window's own role: its background.
inline constexpr ColourRole WindowColours{Scheme::Window};

// What only some kinds use.
struct Extra {
    int columns = 0;        // list boxes: number of columns (0: one plain column)
    int min = 0;            // scroll bars
    int max = 32767;
    int smallChange = 1;
    int value = 0;
    int lineWidth = 1;      // lines and shapes, in design pixels (15 twips)
    Colour colour = -1;     // lines and shapes: border colour; -1 black
    int interval = 0;       // timers, milliseconds
};

struct ControlSpec {
    Kind kind;
    const char* name;
    int index;              // member of a control array, or -1
    const char* caption;    // UTF-8; a carriage return breaks a label's line
    int left, top, width, height;  // twips; a line's ends are (left, top) and (width, height)
    ColourRole colours = {};
    Font font = {};
    unsigned flags = None;
    Extra extra = {};
};

// The menu bar as an outline: level 0 items are on the bar, deeper levels
// nest under the item before them.
struct MenuSpec {
    int level;
    const char* name;
    int index;              // topic code, or -1
    const char* caption;    // "&" marks the accelerator
    int functionKey = 0;    // 1 .. 12: F1 .. F12 as shortcut
    bool checked = false;   // a check mark that stays: decoration only
    bool toggles = false;   // a check item: each choice turns its mark on or off
};

}  // namespace forms
