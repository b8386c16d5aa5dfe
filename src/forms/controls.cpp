#include "forms/controls.h"

#include "core/atoomcst.h"
#include "forms/accessible.h"
#include "forms/form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace forms {

QColor ToQColor(Colour colour)
{
    const auto c = std::uint32_t(colour) & 0xFFFFFFu;
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

namespace {

// The sRGB curve, worked out by the compiler: calling pow() at run time
// would load libm's tables at every start, for colours that are fixed.
namespace srgb {

constexpr double kLn2 = 0.693147180559945309417232121458;

constexpr double Log(double y)
{
    // y = m * 2^k with m near 1, where the atanh series converges in a few
    // terms.
    int k = 0;
    while (y > 1.4142135623730951) {
        y *= 0.5;
        ++k;
    }
    while (y < 0.7071067811865476) {
        y *= 2;
        --k;
    }
    const double t = (y - 1) / (y + 1);
    const double t2 = t * t;
    double term = t, sum = 0;
    for (int n = 1; n < 40; n += 2) {
        sum += term / n;
        term *= t2;
    }
    return 2 * sum + k * kLn2;
}

constexpr double Exp(double z)
{
    const int n = int(z / kLn2 + (z < 0 ? -0.5 : 0.5));
    const double r = z - n * kLn2;
    double term = 1, sum = 1;
    for (int i = 1; i < 30; ++i) {
        term *= r / i;
        sum += term;
    }
    for (int i = 0; i < n; ++i)
        sum *= 2;
    for (int i = 0; i > n; --i)
        sum *= 0.5;
    return sum;
}

// A gamma-encoded channel (0..1) as linear light.
constexpr double Decode(double v) { return v <= 0.03928 ? v / 12.92 : Exp(2.4 * Log((v + 0.055) / 1.055)); }

// Each 8-bit channel value as linear light.
constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[v] = Decode(v / 255.0);
    return table;
}();

// The linear light above which a channel rounds to v + 1 rather than v.
constexpr std::array<double, 256> kRoundsUp = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[v] = Decode((v + 0.5) / 255.0);
    return table;
}();

}  // namespace srgb

double Luminance(Colour colour)
{
    const auto c = std::uint32_t(colour) & 0xFFFFFFu;
    return 0.2126 * srgb::kLinear[c & 0xFF] + 0.7152 * srgb::kLinear[(c >> 8) & 0xFF]
           + 0.0722 * srgb::kLinear[(c >> 16) & 0xFF];
}

double Contrast(Colour a, Colour b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The grey that has the luminance of this colour, so that it stands out
// from a background just as much: the channel value whose curve comes
// nearest to it.
Colour GreyLike(Colour colour)
{
    const double luminance = Luminance(colour);
    const int v = int(std::min<std::ptrdiff_t>(
        255, std::upper_bound(srgb::kRoundsUp.begin(), srgb::kRoundsUp.end(), luminance) - srgb::kRoundsUp.begin()));
    return Rgb(v, v, v);
}

QColor Mixed(const QColor& from, const QColor& to, double t)
{
    auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

Colour ColourOf(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace

Colour ReadableOn(Colour back, Colour wanted)
{
    // 3:1 is the least the usual accessibility rules allow for bold text.
    if (wanted >= 0 && Contrast(wanted, back) >= 3.0)
        return wanted;
    const Colour black = Rgb(0, 0, 0);
    const Colour white = Rgb(255, 255, 255);
    const Colour towards = Contrast(black, back) >= Contrast(white, back) ? black : white;
    if (wanted < 0)
        return towards;
    // Keep the hue the design gives it (a cyan charge, a red mark): darken or
    // lighten it until it reads clearly.
    const QColor from = ToQColor(wanted);
    const QColor to = ToQColor(towards);
    for (int step = 1; step < 8; ++step) {
        const Colour mixed = ColourOf(Mixed(from, to, step / 8.0));
        if (Contrast(mixed, back) >= 4.5)
            return mixed;
    }
    return towards;
}

Colour GreyedOn(Colour back, Colour fore)
{
    // Faded towards the background, halfway at most, and never so far that
    // the text stops reading (3:1, the legibility rule for the program's
    // bold text).
    const Colour readable = ReadableOn(back, fore);
    const QColor from = ToQColor(readable);
    const QColor to = ToQColor(back);
    for (int step = 10; step >= 0; --step) {
        const Colour grey = GreyLike(ColourOf(Mixed(from, to, step / 20.0)));
        if (grey != readable && Contrast(grey, back) >= 3.0)
            return grey;
    }
    // Text that only just reads (white on magenta) has no room to fade: it
    // turns to the grey on the other side of the background that is
    // nearest to it and still reads.
    const bool lighter = Luminance(readable) > Luminance(back);
    Colour nearest = readable;
    for (int v = 0; v <= 255; ++v) {
        const Colour grey = Rgb(v, v, v);
        const bool otherSide = lighter ? Luminance(grey) < Luminance(back) : Luminance(grey) > Luminance(back);
        if (!otherSide || Contrast(grey, back) < 3.0)
            continue;
        if (nearest == readable || Contrast(grey, back) < Contrast(nearest, back))
            nearest = grey;
    }
    return nearest;
}

RolePair ColoursOf(const ColourRole& role)
{
    using namespace ATOOMCST;
    switch (role.scheme) {
    case Scheme::AsDesigned: return {};
    case Scheme::Text: return {TextBackColour, TextForeColour};
    case Scheme::Label: return {LabelBackColour, LabelForeColour};
    case Scheme::Option: return {OptionBackColour, OptionForeColour};
    case Scheme::Window: return {WindowBackColour, role.fore >= 0 ? ReadableOn(WindowBackColour, role.fore) : -1};
    case Scheme::Fixed: return {role.back, role.fore};
    }
    return {};
}

namespace {

// The fonts of the design, by the installed look-alikes that carry their
// shapes and widths (the set-up installs them).
enum class Family { Sans, Mono, Comic };

Family InstalledFamily(const QString& designed)
{
    if (designed.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0
        || designed.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return Family::Mono;
    if (designed.compare(QLatin1String("Comic Sans MS"), Qt::CaseInsensitive) == 0)
        return Family::Comic;
    return Family::Sans;
}

QString FamilyName(Family family)
{
    switch (family) {
    case Family::Mono: return QStringLiteral("Liberation Mono");
    case Family::Comic: return QStringLiteral("Comic Neue");
    case Family::Sans: break;
    }
    return QStringLiteral("Liberation Sans");
}

// The fonts the controls ask for, made once: a window of a hundred keys
// asks for the same few a hundred times on every opening, and making a
// QFont from a family name parses and copies the name each time. The fonts
// go with the application, before Qt's font machinery does.
QFont DesignFont(Family family, int pixels, bool bold, bool italic)
{
    static QHash<quint64, QFont>* made = nullptr;
    if (!made) {
        made = new QHash<quint64, QFont>;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    const quint64 key = (quint64(quint32(pixels)) << 8) | (quint64(family) << 2) | (bold ? 2 : 0) | (italic ? 1 : 0);
    const auto it = made->constFind(key);
    if (it != made->constEnd())
        return *it;
    // A window dragged through many sizes must not keep them all.
    if (made->size() > 256)
        made->clear();
    QFont font(FamilyName(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    made->insert(key, font);
    return font;
}

// Text widths and line heights, remembered for the run: a window of a
// hundred keys measures the same few symbols in the same font on every
// opening, and each measurement shapes the text anew.
struct Measures {
    double lineSpacing = -1;
    // Lines of up to three characters (the keys of the keyboards), by the
    // characters themselves: no string to hash.
    QHash<quint64, double> shortAdvances;
    QHash<QString, double> advances;
};

// The fonts measured here differ only in family, size, weight and slant;
// plain values as the key keep no font alive after the application.
Measures& MeasuresOf(const QFont& font)
{
    using Key = std::tuple<QString, int, bool, bool>;
    static std::map<Key, Measures> known;
    // Fittings ask for the same font many times in a row.
    static Key lastKey;
    static Measures* last = nullptr;
    Key key{font.family(), font.pixelSize(), font.bold(), font.italic()};
    if (last && key == lastKey)
        return *last;
    // Captions come and go with the questions; a long session must not
    // keep them all.
    if (known.size() > 64)
        known.clear();
    last = &known[key];
    lastKey = std::move(key);
    return *last;
}

// A width from 'known', measured once; a long session must not keep every
// caption it ever showed.
template <class Key> double Remembered(QHash<Key, double>& known, const Key& key, const QFont& font, const QString& line)
{
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    if (known.size() > 1024)
        known.clear();
    const double width = QFontMetricsF(font).horizontalAdvance(line);
    known.insert(key, width);
    return width;
}

double Advance(const QFont& font, const QString& line)
{
    Measures& m = MeasuresOf(font);
    if (line.size() > 3)
        return Remembered(m.advances, line, font, line);
    quint64 packed = quint64(line.size()) << 48;
    for (qsizetype i = 0; i < line.size(); ++i)
        packed |= quint64(line[i].unicode()) << (16 * i);
    return Remembered(m.shortAdvances, packed, font, line);
}

double LineSpacing(const QFont& font)
{
    Measures& m = MeasuresOf(font);
    if (m.lineSpacing < 0)
        m.lineSpacing = QFontMetricsF(font).lineSpacing();
    return m.lineSpacing;
}

QString WithLineBreaks(const QString& caption)
{
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// An arrow key on a control of an array goes to the nearest member that
// way; false for any other key.
bool MovedAlongArray(Control* control, QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    event->accept();
    control->form()->moveFocusTowards(control, Qt::Key(key));
    return true;
}

Qt::Alignment AlignmentOf(unsigned flags)
{
    if (flags & Centre)
        return Qt::AlignHCenter;
    if (flags & Right)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

// ------------------------------------------------------------------ Control

Control::Control(Form* form, const ControlSpec& row)
    : form_(form),
      name_(QString::fromUtf8(row.name)),
      index_(row.index),
      kind_(row.kind),
      flags_(row.flags),
      twips_(row.left, row.top, row.width, row.height),
      fontName_(QString::fromUtf8(row.font.name ? row.font.name : "MS Sans Serif")),
      fontSize_(row.font.name ? row.font.size : 8.25),
      bold_(row.font.name ? row.font.bold : true),
      italic_(row.font.name ? row.font.italic : false),
      alignment_(AlignmentOf(row.flags)),
      role_(row.colours)
{
}

void Control::applyColourRole()
{
    const RolePair colours = ColoursOf(role_);
    if (colours.back >= 0)
        setBackColour(colours.back);
    if (colours.fore >= 0)
        setForeColour(colours.fore);
}

QString Control::objectNameFor() const
{
    if (index_ < 0)
        return name_;
    // Once for every control of every window opened: one string, made once.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, index_).ptr;
    QString name;
    name.reserve(name_.size() + (end - digits) + 2);
    name += name_;
    name += QLatin1Char('(');
    name += QLatin1StringView(digits, end - digits);
    name += QLatin1Char(')');
    return name;
}

bool Control::visible() const { return widget() && !widget()->isHidden(); }

void Control::setVisible(bool visible)
{
    if (QWidget* w = widget())
        w->setVisible(visible);
}

bool Control::enabled() const { return widget() && widget()->isEnabled(); }

void Control::setEnabled(bool enabled)
{
    if (QWidget* w = widget())
        w->setEnabled(enabled);
}

void Control::setBackColour(Colour colour)
{
    back_ = colour;
    applyColours();
}

void Control::setForeColour(Colour colour)
{
    fore_ = colour;
    applyColours();
}

void Control::setFontSize(double points)
{
    fontSize_ = points;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    bold_ = bold;
    applyFont();
}

void Control::setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

void Control::setGeometryTwips(int left, int top, int width, int height)
{
    twips_ = QRect(left, top, width, height);
    form_->forgetTabOrder();
    relayout();
}

void Control::setFocus()
{
    QWidget* w = widget();
    // A hidden or disabled control cannot take the focus.
    if (w && !w->isHidden() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    const QWidget* w = widget();
    return w && form_->focusWidget() == w;
}

double Control::scale() const { return form_->scale(); }
QPointF Control::origin() const { return form_->origin(); }

QFont Control::scaledFont() const
{
    const double s = scale();
    if (scaled_ && scaled_->scale == s && scaled_->size == fontSize_ && scaled_->bold == bold_
        && scaled_->italic == italic_ && scaled_->name == fontName_)
        return scaled_->font;
    scaled_ = Scaled{fontName_, fontSize_, bold_, italic_, s, makeScaledFont(s)};
    return scaled_->font;
}

QFont Control::makeScaledFont(double scale) const
{
    // A point is 20 twips.
    return DesignFont(InstalledFamily(fontName_), std::max(1, int(std::lround(fontSize_ * 20.0 * scale))), bold_,
                      italic_);
}

double Control::lineRoom(const QFont&) const
{
    const QWidget* w = widget();
    return w ? w->width() : 0;
}

QFont Control::fittedFont() const
{
    QFont font = scaledFont();
    const QStringList lines = singleLines();
    if (lines.isEmpty())
        return font;
    auto widest = [&lines](const QFont& f) {
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, Advance(f, line));
        return width;
    };
    const double wanted = widest(font);
    double room = lineRoom(font);
    if (wanted <= room || wanted <= 0)
        return font;
    // Text widths grow with the font size, not quite in proportion: start
    // from the proportional guess and step down until the lines fit.
    int pixels = std::max(1, int(std::floor(font.pixelSize() * room / wanted)));
    font.setPixelSize(pixels);
    while (pixels > 1 && widest(font) > lineRoom(font)) {
        font.setPixelSize(--pixels);
    }
    return font;
}

QSize Control::fitRoom() const
{
    const QWidget* w = widget();
    return w ? w->size() : QSize();
}

QFont Control::shownFont()
{
    QFont designed = scaledFont();
    const QString text = fitText();
    if (text.isEmpty())
        return designed;
    const QSize room = fitRoom();
    if (fit_ && fit_->text == text && fit_->room == room && fit_->designed == designed)
        return fit_->fitted;
    // Measuring a caption nobody sees is work lost: a control out of sight
    // keeps the designed font and is fitted when it comes into sight (the
    // window's filter of its events calls fitIfPending). Windows hide many
    // controls as soon as they load.
    const QWidget* w = widget();
    if (w && !w->isVisible()) {
        fitPending_ = true;
        return designed;
    }
    fitPending_ = false;
    QFont fitted = fittedFont();
    fit_ = Fit{text, room, std::move(designed), fitted};
    return fitted;
}

void Control::fitIfPending()
{
    if (fitPending_)
        applyFont();
}

namespace {

// Captions change at every question while their font mostly stays: Qt
// resolves a font set on a widget against its window and the application
// before it finds that nothing changed. Most controls have the window's own
// font (the window's layout gives it the design's default) and need none of
// their own: a window of a hundred keys would resolve a hundred copies.
// When the window's font changes with its size, its layout gives every
// control its font again.
void SetFont(QWidget* widget, const QFont& font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

}  // namespace

void Control::applyFont()
{
    QWidget* w = widget();
    if (w && placed_)
        SetFont(w, shownFont());
}

void Control::relayout()
{
    QWidget* w = widget();
    if (!w)
        return;
    const double s = scale();
    const QPointF o = origin();
    const int x = int(std::lround(o.x() + twips_.x() * s));
    const int y = int(std::lround(o.y() + twips_.y() * s));
    const int right = int(std::lround(o.x() + (twips_.x() + twips_.width()) * s));
    const int bottom = int(std::lround(o.y() + (twips_.y() + twips_.height()) * s));
    placed_ = true;
    w->setGeometry(x, y, std::max(1, right - x), std::max(1, bottom - y));
    applyFont();
}

// ------------------------------------------------------------------ Label

Label::Label(Form* form, QWidget* parent, const ControlSpec& row)
    : QWidget(parent), Control(form, row), border_(row.flags & Border)
{
    back_ = Rgb(192, 192, 192);
    setCaption(QString::fromUtf8(row.caption));
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    shown_ = WithLineBreaks(caption);
    applyFont();
    CaptionChanged(this);
}

int Label::margin() const { return std::max(1, int(std::lround(30 * scale()))); }

QStringList Label::singleLines() const
{
    if (shown_.isEmpty())
        return {};
    // A label that has no room for more lines than its caption holds keeps
    // each line on one line; a taller one lets its text wrap.
    const QStringList lines = shown_.split(QLatin1Char('\n'));
    const double lineHeight = LineSpacing(scaledFont());
    const int room = lineHeight > 0 ? int((QWidget::height() - (border_ ? 2 : 0)) / lineHeight) : 0;
    return lines.size() >= std::max(1, room) ? lines : QStringList();
}

double Label::lineRoom(const QFont&) const { return QWidget::width() - 2 * margin() - (border_ ? 2 : 0); }

void Label::setAlignment(Qt::Alignment alignment)
{
    Control::setAlignment(alignment);
    update();
}

void Label::setBorder(bool border)
{
    border_ = border;
    refit();
    update();
}

void Label::applyFont()
{
    if (placed())
        SetFont(this, shownFont());
    update();
}

Colour Label::shownForeColour() const { return isEnabled() ? fore_ : GreyedOn(back_, fore_); }

namespace {

// The key of a look: numbers as they are, two characters each, rather
// than written out, then the texts.
class LookKey {
public:
    // The font by what the controls' fonts differ in: QFont::key() writes
    // out every attribute as text, at every paint of every key.
    LookKey(QLatin1StringView kind, const QFont& font, const QString& caption)
        : family_(font.family()), caption_(caption)
    {
        key_.reserve(kind.size() + 2 * 80 + family_.size() + caption.size());
        key_ += kind;
        add(quint32(font.pixelSize()));
        add(quint32(qRound(font.pointSizeF() * 64)));
        add(quint32(font.weight()) | (font.italic() ? 1u << 16 : 0u) | (font.underline() ? 1u << 17 : 0u)
            | (font.strikeOut() ? 1u << 18 : 0u) | (font.overline() ? 1u << 19 : 0u)
            | (font.kerning() ? 1u << 20 : 0u) | (quint32(font.hintingPreference()) << 21)
            | (quint32(font.capitalization()) << 24));
        add(quint32(font.stretch()) | (quint32(font.styleStrategy()) << 16));
        add(quint32(qRound(font.letterSpacing() * 64)) ^ (quint32(font.letterSpacingType()) << 31));
        add(quint32(qRound(font.wordSpacing() * 64)));
    }
    void add(quint32 n)
    {
        key_ += QChar(char16_t(n & 0xFFFF));
        key_ += QChar(char16_t(n >> 16));
    }
    QString done() &&
    {
        add(quint32(family_.size()));
        key_ += family_;
        key_ += caption_;
        return std::move(key_);
    }

private:
    QString key_;
    const QString family_;
    const QString& caption_;
};

// Draws a control through a copy kept under 'key' once the same look has
// been drawn before: the first time it is drawn straight onto the control,
// so that a window seen once (the menu at start-up) pays nothing for
// copies, and a window opened again copies what it drew.
template <class Draw>
void DrawThroughCopy(QWidget* control, const QString& key, bool transparent, Draw draw)
{
    static QSet<size_t> seen;
    QPainter painter(control);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        painter.drawPixmap(0, 0, pixmap);
        return;
    }
    const size_t hash = qHash(key);
    if (!seen.contains(hash)) {
        if (seen.size() > 4096)
            seen.clear();
        seen.insert(hash);
        draw(painter);
        return;
    }
    const qreal ratio = control->devicePixelRatioF();
    pixmap = QPixmap(control->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    if (transparent)
        pixmap.fill(Qt::transparent);
    // What a painter on the control itself starts with.
    QPainter onPixmap(&pixmap);
    const QPalette& palette = control->palette();
    onPixmap.setPen(QPen(palette.brush(control->foregroundRole()), 1));
    onPixmap.setBackground(palette.brush(control->backgroundRole()));
    onPixmap.setFont(control->font());
    draw(onPixmap);
    onPixmap.end();
    QPixmapCache::insert(key, pixmap);
    painter.drawPixmap(0, 0, pixmap);
}

}  // namespace

void Label::paintEvent(QPaintEvent*)
{
    // A small label with a caption (a key of a keyboard, a cell) is drawn
    // once for each look and then copied: laying out and blending the
    // glyphs of a hundred keys costs more than copying them. Large labels,
    // mostly explanations that are read once, are drawn as they are.
    constexpr int kLargestCopied = 200 * 200;
    const qreal ratio = devicePixelRatioF();
    const QSize size = rect().size();
    if (shown_.isEmpty() || size.width() * size.height() > kLargestCopied) {
        QPainter painter(this);
        draw(painter);
        return;
    }
    LookKey key(QLatin1StringView("vonkraam-label:"), font(), shown_);
    key.add(uint(size.width()));
    key.add(uint(size.height()));
    key.add(uint(std::lround(ratio * 1000)));
    key.add(uint(back_));
    key.add(uint(shownForeColour()));
    key.add(uint(alignment_));
    key.add(uint(margin()) | (border_ ? 0x80000000u : 0u));
    DrawThroughCopy(this, std::move(key).done(), false, [this](QPainter& painter) { draw(painter); });
}

void Label::draw(QPainter& painter) const
{
    QRect area = rect();
    if (border_) {
        // The one-pixel black frame as two fills: a keyboard of a hundred
        // framed keys would otherwise stroke a hundred outlines.
        painter.fillRect(area, Qt::black);
        area.adjust(1, 1, -1, -1);
    }
    painter.fillRect(area, ToQColor(back_));
    painter.setClipRect(area);
    painter.setPen(ToQColor(shownForeColour()));
    painter.setFont(font());
    const int m = margin();
    painter.drawText(area.adjusted(m, 0, -m, 0), int(alignment_ | Qt::AlignTop) | Qt::TextWordWrap, shown_);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    endsDoubleClick_ = false;
    QWidget::mousePressEvent(event);
}

// Qt delivers a double-click as press, release, double-click, release: the
// first release is the Click, the second belongs to the double-click, which
// no window answers. A pupil's double-click is one answer, not two.
void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    endsDoubleClick_ = true;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(endsDoubleClick_, false))
        return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fireClick();
}

// A label that answers a click takes the focus from the keyboard (see
// Form::bind); Space or Enter then presses it, the arrow keys go to the
// nearest member of its array that way (the next key of a keyboard).
void Label::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!event->isAutoRepeat() && handlers_.click && isVisible() && isEnabled())
            fireClick();
        return;
    default:
        if (!MovedAlongArray(this, event))
            QWidget::keyPressEvent(event);
    }
}

// ------------------------------------------------------------------ Command

Command::Command(Form* form, QWidget* parent, const ControlSpec& row)
    : QPushButton(QString::fromUtf8(row.caption), parent), Control(form, row), default_(row.flags & Default)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { fireClick(); });
    // The caption of a button out of use is greyed, not washed out.
    QPalette p = palette();
    const Colour face = ColourOf(p.color(QPalette::Active, QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               ToQColor(GreyedOn(face, ColourOf(p.color(QPalette::Active, QPalette::ButtonText)))));
    setPalette(p);
}

// The second click of a double-click does not press the button again.
void Command::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void Command::setCaption(const QString& caption)
{
    setText(caption);
    applyFont();
}

QStringList Command::singleLines() const
{
    // "&" marks the accelerator and is not shown; "&&" shows one "&".
    QString shown = text();
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(0xE000), QLatin1Char('&'));
    return shown.isEmpty() ? QStringList() : shown.split(QLatin1Char('\n'));
}

double Command::lineRoom(const QFont&) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return contents.width() - style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
}

// A button is drawn once for each look it takes and then copied: every
// window has its own palette, so the style's own cache never finds a
// button again, and a window of eight buttons would draw eight outlines
// anew at every opening. The key holds all that the drawing reads.
void Command::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    LookKey key(QLatin1StringView("vonkraam-command:"), font(), option.text);
    key.add(uint(option.state));
    key.add(uint(option.features));
    key.add(uint(option.rect.width()));
    key.add(uint(option.rect.height()));
    key.add(uint(std::lround(ratio * 1000)));
    key.add(uint(option.direction));
    const auto styleAddress = quint64(quintptr(style()));
    key.add(quint32(styleAddress));
    key.add(quint32(styleAddress >> 32));
    for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            key.add(option.palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba());

    DrawThroughCopy(this, std::move(key).done(), true, [&](QPainter& painter) {
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    });
}

void Command::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ------------------------------------------------------------------ Option

namespace {

// The circle of an option grows with its caption, so that it stays easy to
// see and to hit on a large screen.
class OptionStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (widget && (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
            return std::max(QProxyStyle::pixelMetric(metric, option, widget), widget->font().pixelSize());
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* SharedOptionStyle()
{
    static QPointer<OptionStyle> style;
    if (!style) {
        style = new OptionStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

Option::Option(Form* form, QWidget* parent, const ControlSpec& row)
    : QRadioButton(QString::fromUtf8(row.caption), parent), Control(form, row)
{
    setStyle(SharedOptionStyle());
    back_ = Rgb(192, 192, 192);
    setAutoFillBackground(true);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fireClick();
    });
    applyColours();
}

void Option::setCaption(const QString& caption)
{
    setText(caption);
    applyFont();
}

QStringList Option::singleLines() const
{
    return text().isEmpty() ? QStringList() : text().split(QLatin1Char('\n'));
}

double Option::lineRoom(const QFont& font) const
{
    // The circle grows with the font (see OptionStyle).
    const int circle = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth), font.pixelSize());
    return QWidget::width() - circle - style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this) - 4;
}

void Option::setValue(bool value)
{
    if (value) {
        setChecked(true);
        return;
    }
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void Option::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(back_));
    p.setColor(QPalette::WindowText, ToQColor(fore_));
    p.setColor(QPalette::Button, ToQColor(back_));
    p.setColor(QPalette::ButtonText, ToQColor(fore_));
    const QColor greyed = ToQColor(GreyedOn(back_, fore_));
    p.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
    setPalette(p);
}

void Option::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter chooses the option with the focus, as Space and a click do.
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        // The arrows go from choice to choice without choosing: every
        // choice is an answer, and only the one the pupil presses counts.
        if (!MovedAlongArray(this, event))
            QRadioButton::keyPressEvent(event);
    }
}

// A double-click chooses once; the second click has nothing to add.
void Option::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// ------------------------------------------------------------------ ListBox

ListBox::ListBox(Form* form, QWidget* parent, const ControlSpec& row)
    : QListWidget(parent), Control(form, row), sorted_(row.flags & Sorted), columns_(row.extra.columns)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // An item too wide for its column shows its first letters, not an
    // ellipsis that would hide a short abbreviation whole.
    setTextElideMode(Qt::ElideNone);
    if (columns_ > 0) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Click comes from the pupil's click on an entry (every click, also on
    // the entry already chosen) or a choice with the keys, never from the
    // list taking the focus.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { fireClick(); });
    applyColours();
}

// The keys move along the entries without choosing (every choice is an
// answer, and the pupil who looks for the right entry passes wrong ones);
// Space or Enter chooses the entry they rest on, as a click does.
void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (event->isAutoRepeat() || currentRow() < 0)
            return;
        setCurrentRow(currentRow());
        item(currentRow())->setSelected(true);
        fireClick();
        return;
    }
    // Without selection, the arrows, Home, End and typed letters move the
    // current entry only.
    const SelectionMode mode = selectionMode();
    setSelectionMode(QAbstractItemView::NoSelection);
    QListWidget::keyPressEvent(event);
    setSelectionMode(mode);
}

bool ListBox::Before(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

int ListBox::listIndex() const
{
    // The entry the focus rests on is not chosen until it is selected.
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

QString ListBox::caption() const
{
    const int row = listIndex();
    return row >= 0 ? item(row)->text() : QString();
}

void ListBox::addItem(const QString& item)
{
    int row = count();
    if (sorted_) {
        int low = 0;
        int high = count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (Before(item, QListWidget::item(mid)->text()))
                high = mid;
            else
                low = mid + 1;
        }
        row = low;
    }
    insertItem(row, item);
    if (columns_ > 0) {
        // The widest entry decides the size of the text in the columns.
        const QFontMetricsF metrics(scaledFont());
        if (widest_.isEmpty() || metrics.horizontalAdvance(item) > metrics.horizontalAdvance(widest_)) {
            widest_ = item;
            applyFont();
        }
    }
}

void ListBox::clear()
{
    QListWidget::clear();
    widest_.clear();
}

QString ListBox::list(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int i)
{
    const int before = listIndex();
    if (i < 0 || i >= count()) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(i);
    }
    // Choosing an entry by program is a choice like the pupil's.
    if (listIndex() != before)
        fireClick();
}

QStringList ListBox::singleLines() const
{
    if (columns_ <= 0 || widest_.isEmpty())
        return {};
    return {widest_};
}

double ListBox::lineRoom(const QFont&) const
{
    // An entry's text stands in its column with a little space each side.
    return double(viewport()->width()) / columns_ - 8;
}

void ListBox::applyFont()
{
    if (!placed())
        return;
    SetFont(this, shownFont());
    layoutColumns();
}

void ListBox::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(back_));
    p.setColor(QPalette::Text, ToQColor(fore_));
    // A list out of use shows its entries, the chosen one too, greyed.
    const QColor greyed = ToQColor(GreyedOn(back_, fore_));
    p.setColor(QPalette::Disabled, QPalette::Text, greyed);
    p.setColor(QPalette::Disabled, QPalette::Highlight, greyed);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, ToQColor(back_));
    setPalette(p);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    applyFont();
}

void ListBox::layoutColumns()
{
    if (columns_ <= 0)
        return;
    const int lineHeight = fontMetrics().height() + 2;
    setGridSize(QSize(std::max(1, viewport()->width() / columns_), lineHeight));
}

// ------------------------------------------------------------------ Text boxes

LineText::LineText(Form* form, QWidget* parent, const ControlSpec& row)
    : QLineEdit(QString::fromUtf8(row.caption), parent), TextBox(form, row)
{
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
    applyColours();
}

void LineText::setAlignment(Qt::Alignment alignment)
{
    Control::setAlignment(alignment);
    QLineEdit::setAlignment(alignment | Qt::AlignVCenter);
}

void LineText::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(back_));
    p.setColor(QPalette::Text, ToQColor(fore_));
    p.setColor(QPalette::Disabled, QPalette::Text, ToQColor(GreyedOn(back_, fore_)));
    setPalette(p);
}

AreaText::AreaText(Form* form, QWidget* parent, const ControlSpec& row) : QTextEdit(parent), TextBox(form, row)
{
    setAcceptRichText(false);
    // Tab moves on to the next control, as everywhere; it is never typed.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy((row.flags & VScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(alignment_);
    setText(QString::fromUtf8(row.caption));
    applyColours();
}

QString AreaText::text() const
{
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void AreaText::setText(const QString& text)
{
    setPlainText(WithLineBreaks(text));
}

void AreaText::setAlignment(Qt::Alignment alignment)
{
    Control::setAlignment(alignment);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void AreaText::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(back_));
    p.setColor(QPalette::Text, ToQColor(fore_));
    p.setColor(QPalette::Disabled, QPalette::Text, ToQColor(GreyedOn(back_, fore_)));
    setPalette(p);
}

// ------------------------------------------------------------------ ScrollBar

ScrollBar::ScrollBar(Form* form, QWidget* parent, const ControlSpec& row)
    : QScrollBar(Qt::Horizontal, parent), Control(form, row)
{
    // The keyboard reaches it too (its arrows move it); a click on it leaves
    // the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setRange(row.extra.min, row.extra.max);
    setSingleStep(row.extra.smallChange);
    setPageStep(1);
    setValue(row.extra.value);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { fireChange(); });
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // The arrows move the thumb the way they point (Qt turns them round on
    // a scroll bar): left is towards the minimum.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

// ------------------------------------------------------------------ Line

Line::Line(Form* form, QWidget* parent, const ControlSpec& row)
    : QWidget(parent),
      Control(form, row),
      end_(row.width, row.height),
      colour_(row.extra.colour < 0 ? 0 : row.extra.colour),
      lineWidth_(row.extra.lineWidth)
{
    // A line's two ends stand in the place of left/top and width/height.
    twips_ = QRect(QPoint(row.left, row.top), QSize(0, 0));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setBorderColour(Colour colour)
{
    colour_ = colour;
    update();
}

Qt::PenStyle Line::penStyle() const
{
    if (flags_ & Dotted)
        return Qt::DotLine;
    if (flags_ & DashDot)
        return Qt::DashDotLine;
    if (flags_ & Dashed)
        return Qt::DashLine;
    return Qt::SolidLine;
}

void Line::relayout()
{
    const double s = scale();
    const QPointF o = origin();
    const QPointF a(o.x() + twips_.x() * s, o.y() + twips_.y() * s);
    const QPointF b(o.x() + end_.x() * s, o.y() + end_.y() * s);
    const double pen = std::max(1.0, lineWidth_ * 15.0 * s);
    const int margin = int(std::ceil(pen)) + 1;
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ToQColor(colour_), std::max(1.0, lineWidth_ * 15.0 * scale()));
    pen.setStyle(penStyle());
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from_, to_);
}

// ------------------------------------------------------------------ Shape

Shape::Shape(Form* form, QWidget* parent, const ControlSpec& row)
    : QWidget(parent),
      Control(form, row),
      colour_(row.extra.colour < 0 ? 0 : row.extra.colour),
      lineWidth_(row.extra.lineWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColour(Colour colour)
{
    colour_ = colour;
    update();
}

namespace {

// The line along the middle of a frame's border, and the radius of its
// corners (none for a square frame).
QRectF FrameLine(QSize size, double pen)
{
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
}

double FrameRadius(const QRectF& line, bool rounded)
{
    return rounded ? std::min(line.width(), line.height()) / 6.0 : 0.0;
}

}  // namespace

void PaintFrame(QPainter& painter, QSize size, double pen, const QColor& colour, bool rounded)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, pen));
    painter.setBrush(Qt::NoBrush);
    const QRectF line = FrameLine(size, pen);
    if (rounded) {
        const double radius = FrameRadius(line, true);
        painter.drawRoundedRect(line, radius, radius);
    } else {
        painter.drawRect(line);
    }
}

namespace {

// A frame with a thick antialiased border, as benaform's, costs more to
// draw than all of that window's keys together: the stroke of the whole
// border is rasterized anew at every opening. So it is drawn once into an
// image, and from then on only copied: four corners and four straight
// strips, all cut from that one drawing, so that they meet without a seam.
// Along a straight side every column (or row) of the strip is the same, but
// the strips are kept whole all the same: a copy at its own size is the
// cheapest to draw.
struct FramePieces {
    QSize size;
    double pen;
    QRgb colour;
    bool rounded;
    std::vector<std::pair<QPoint, QImage>> pieces;
};

const FramePieces* FramePiecesFor(QSize size, double pen, const QColor& colour, bool rounded)
{
    // A handful: the frames of the windows open in one session.
    static std::vector<FramePieces> kept;
    const QRgb rgba = colour.rgba();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->size == size && it->pen == pen && it->colour == rgba && it->rounded == rounded) {
            std::rotate(kept.begin(), it, it + 1);
            return &kept.front();
        }
    }
    // How far the border reaches in from each side, and each corner: the
    // stroke and the pixel its antialiased edge may touch, and the curve.
    const int band = int(std::ceil(pen)) + 1;
    const int corner = int(std::ceil(pen + FrameRadius(FrameLine(size, pen), rounded))) + 1;
    if (2 * corner >= size.width() || 2 * corner >= size.height())
        return nullptr;
    QImage drawing(size, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        PaintFrame(painter, size, pen, colour, rounded);
    }
    FramePieces made{size, pen, rgba, rounded, {}};
    const int w = size.width(), h = size.height();
    const QRect parts[] = {
        {0, 0, corner, corner},                  {w - corner, 0, corner, corner},
        {0, h - corner, corner, corner},         {w - corner, h - corner, corner, corner},
        {corner, 0, w - 2 * corner, band},       {corner, h - band, w - 2 * corner, band},
        {0, corner, band, h - 2 * corner},       {w - band, corner, band, h - 2 * corner},
    };
    for (const QRect& part : parts)
        made.pieces.emplace_back(part.topLeft(), drawing.copy(part));
    if (kept.size() == 8)
        kept.pop_back();
    kept.insert(kept.begin(), std::move(made));
    return &kept.front();
}

}  // namespace

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double pen = std::max(1.0, lineWidth_ * 15.0 * scale());
    const QColor colour = ToQColor(colour_);
    const FramePieces* frame =
        devicePixelRatio() == 1 ? FramePiecesFor(size(), pen, colour, rounded()) : nullptr;
    if (!frame) {
        PaintFrame(painter, size(), pen, colour, rounded());
        return;
    }
    for (const auto& [at, piece] : frame->pieces)
        painter.drawImage(at, piece);
}

// ------------------------------------------------------------------ Picture

Picture::Picture(Form* form, QWidget* parent, const ControlSpec& row) : QWidget(parent), Control(form, row) {}

void Picture::setSource(std::function<QImage()> source)
{
    source_ = std::move(source);
    image_ = QImage();
    update();
}

QImage Picture::image() const
{
    if (image_.isNull() && source_)
        image_ = source_();
    return image_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage picture = image();
    if (!picture.isNull())
        painter.drawImage(rect(), picture);
}

// ------------------------------------------------------------------ Timer

Timer::Timer(Form* form, const ControlSpec& row) : QTimer(form), Control(form, row)
{
    setInterval(row.extra.interval);
    enabled_ = !(row.flags & Disabled) && row.extra.interval > 0;
    connect(this, &QTimer::timeout, this, [this] {
        if (handlers_.timer)
            handlers_.timer(index_);
    });
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::setIntervalMs(int milliseconds)
{
    setInterval(std::max(0, milliseconds));
    restart();
}

void Timer::restart()
{
    // A timer with no interval does not tick.
    if (enabled_ && interval() > 0)
        start();
    else
        stop();
}

// ------------------------------------------------------------------ MenuItem

MenuItem::MenuItem(QObject* parent, const MenuSpec& row)
    : QAction(QString::fromUtf8(row.caption), parent),
      name_(QString::fromUtf8(row.name)),
      index_(row.index),
      keepChecked_(row.checked)
{
    setObjectName(name_);
    if (row.checked) {
        setCheckable(true);
        setChecked(true);
    }
    if (row.toggles)
        setCheckable(true);
    if (row.functionKey >= 1 && row.functionKey <= 12)
        setShortcut(QKeySequence(Qt::Key_F1 + row.functionKey - 1));
    setShortcutContext(Qt::WindowShortcut);
    connect(this, &QAction::triggered, this, [this] {
        // The check mark is a decoration here, not a switch.
        if (keepChecked_)
            setChecked(true);
        if (click)
            click(index_);
    });
}

}  // namespace forms
