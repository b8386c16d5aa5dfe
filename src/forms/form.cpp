#include "forms/form.h"

#include "core/cp1252.h"
#include "forms/accessible.h"
#include "forms/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <climits>

namespace forms {
namespace detail {
void Activated(Form* form);
}

namespace {

// Marks a key event that went through the handlers on its way to a control,
// so that its window does not handle it a second time when the control
// passes it on.
constexpr quint64 kSeenByHandlers = quint64(1) << 62;

// The key of a control: its name in lower case, then its index in brackets
// when it is a member of an array ("label1(3)"). Built on the stack: a
// window's handlers reach their controls by name at every turn of a drill
// (a keyboard of a hundred keys by name and index).
using Key = QVarLengthArray<char16_t, 64>;

Key KeyOf(QAnyStringView name, int index)
{
    Key key;
    auto add = [&key](char16_t unit) {
        key.append(unit < 0x80 ? (unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit)
                               : QChar(unit).toLower().unicode());
    };
    name.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            const bool ascii = std::all_of(view.begin(), view.end(),
                                           [](auto c) { return static_cast<unsigned char>(c) < 0x80; });
            if (!ascii) {
                for (QChar c : view.toString())
                    add(c.unicode());
                return;
            }
            for (auto c : view)
                add(char16_t(static_cast<unsigned char>(c)));
        } else {
            for (auto c : view)
                add(QChar(c).unicode());
        }
    });
    if (index >= 0) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
        key.append(u'(');
        for (const char* d = digits; d != end; ++d)
            key.append(char16_t(*d));
        key.append(u')');
    }
    return key;
}

// Labels, lines, shapes and pictures are drawn on the window itself; the
// other controls stand over them whatever their order in the table.
bool DrawnOnWindow(Kind kind)
{
    return kind == Kind::Label || kind == Kind::Line || kind == Kind::Shape || kind == Kind::Picture;
}

// The key codes the handlers see: those of the keyboard, as Windows numbers
// them (Enter 13, Esc 27, PgUp 33, PgDn 34, letters by their capital).
int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    return 0;
}

int ShiftOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// The character of a key as a Windows-1252 code, 0 when there is none.
int CharacterOf(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1)
        return 0;
    char byte = 0;
    if (!cp1252::EncodeChar(text[0], &byte))
        return 0;
    return int(static_cast<unsigned char>(byte));
}

// A stop of the keyboard: a control that is on the screen, in use, and
// takes the focus from Tab. Qt takes Tab from all options of a group but
// the one last focused (its arrows would then choose as they go); here
// every option is a stop of its own.
bool IsTabStop(const Control* c)
{
    const QWidget* w = c->widget();
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    return c->kind() == Kind::Option ? w->focusPolicy() != Qt::NoFocus : (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

// ------------------------------------------------------------------ FocusFrame

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::follow(QWidget* control)
{
    following_ = control;
    if (!control || !control->isVisible()) {
        hide();
        return;
    }
    auto* form = qobject_cast<Form*>(window());
    // About a point and a half wide each, never under two pixels.
    ring_ = std::max(2, int(std::lround(20 * (form ? form->scale() : 1.0 / 15))));
    const QRect box(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    setGeometry(box.adjusted(-ring_, -ring_, ring_, ring_));
    show();
    raise();
    update();
}

QColor FocusFrame::outerColour() const
{
    auto* form = qobject_cast<Form*>(window());
    return ToQColor(ReadableOn(form ? form->backColour() : Rgb(192, 192, 192), -1));
}

QColor FocusFrame::innerColour() const
{
    return outerColour() == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    auto band = [&painter](const QRect& r, int w, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
        painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
    };
    band(rect(), ring_, outerColour());
    band(rect().adjusted(ring_, ring_, -ring_, -ring_), ring_, innerColour());
}

// ------------------------------------------------------------------ Form

Form::Form(const char* name, const char* caption, std::span<const ControlSpec> controls,
           std::span<const MenuSpec> menu, ColourRole window)
    : name_(QString::fromUtf8(name)), role_(window)
{
    InstallAccessibility();
    setObjectName(name_);
    setWindowTitle(QString::fromUtf8(caption));
    setAutoFillBackground(true);
    canvas_ = new QWidget(this);
    canvas_->setAutoFillBackground(true);
    // The window's own colour from the start: changing it once the controls
    // stand on it would pass the new palette down to each of them.
    const RolePair colours = ColoursOf(role_);
    setBackColour(colours.back >= 0 ? colours.back : Rgb(192, 192, 192));
    if (!menu.empty())
        buildMenu(menu);

    std::vector<std::pair<const ControlSpec*, Control*>> made;
    for (bool drawn : {true, false}) {
        for (const ControlSpec& row : controls) {
            if (row.kind == Kind::Timer ? !drawn : DrawnOnWindow(row.kind) == drawn)
                made.emplace_back(&row, create(row));
        }
    }
    // The window's own order is the table's.
    order_.clear();
    for (const ControlSpec& row : controls) {
        for (const auto& [s, c] : made) {
            if (s == &row)
                order_.push_back(c);
        }
    }

    int minLeft = INT_MAX, minTop = INT_MAX, maxRight = 0, maxBottom = 0;
    for (const ControlSpec& row : controls) {
        if (row.kind == Kind::Timer)
            continue;
        QRect box(row.left, row.top, row.width, row.height);
        if (row.kind == Kind::Line)
            box = QRect(QPoint(row.left, row.top), QPoint(row.width, row.height)).normalized();
        minLeft = std::min(minLeft, box.left());
        minTop = std::min(minTop, box.top());
        maxRight = std::max(maxRight, box.x() + box.width());
        maxBottom = std::max(maxBottom, box.y() + box.height());
    }
    if (minLeft == INT_MAX)
        design_ = QSize(9600, 7200);
    else
        design_ = QSize(maxRight + std::max(0, minLeft), maxBottom + std::max(0, minTop));
    frame_ = new FocusFrame(canvas_);
}

Form::~Form()
{
    // The controls go now: nothing may look for a next one to focus.
    closing_ = true;
}

Control* Form::create(const ControlSpec& row)
{
    Control* control = nullptr;
    switch (row.kind) {
    case Kind::Label: control = new Label(this, canvas_, row); break;
    case Kind::Command: control = new Command(this, canvas_, row); break;
    case Kind::Option: control = new Option(this, canvas_, row); break;
    case Kind::List: control = new ListBox(this, canvas_, row); break;
    case Kind::Text:
        if (row.flags & MultiLine)
            control = new AreaText(this, canvas_, row);
        else
            control = new LineText(this, canvas_, row);
        break;
    case Kind::HScroll: control = new ScrollBar(this, canvas_, row); break;
    case Kind::Line: control = new Line(this, canvas_, row); break;
    case Kind::Shape: control = new Shape(this, canvas_, row); break;
    case Kind::Picture: control = new Picture(this, canvas_, row); break;
    case Kind::Timer: control = new Timer(this, row); break;
    }
    const Key key = KeyOf(control->name(), control->index());
    const bool added = byKey_.emplace(std::u16string(key.data(), size_t(key.size())), control).second;
    Q_ASSERT_X(added, "forms::Form", "a control row appears twice");
    Q_UNUSED(added);
    if (QWidget* widget = control->widget()) {
        widget->setObjectName(control->objectNameFor());
        byWidget_.insert(widget, control);
        widget->installEventFilter(this);
        // A control of a window not yet on the screen comes into sight with
        // its window; showing it now would size it to its contents first,
        // measuring a caption for a size the layout replaces.
        if (row.flags & Hidden)
            widget->setVisible(false);
        else if (canvas_->isVisible())
            widget->setVisible(true);
        if (row.flags & Disabled)
            widget->setEnabled(false);
    } else if (auto* timer = dynamic_cast<Timer*>(control)) {
        timer->setObjectName(control->objectNameFor());
    }
    const auto binders = binders_.constFind(control->name().toLower());
    if (binders != binders_.constEnd()) {
        for (const Binder& binder : *binders)
            binder(control->handlers());
    }
    TakeFocusIfClickable(control);
    forgetTabOrder();
    return control;
}

void Form::TakeFocusIfClickable(Control* control)
{
    // Only from the keyboard: a pupil's click on a key leaves the focus
    // where it was (on the button that Enter should press next).
    if (control->kind() == Kind::Label && control->handlers().click)
        control->widget()->setFocusPolicy(Qt::TabFocus);
}

void Form::buildMenu(std::span<const MenuSpec> menu)
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    styleMenuBar();
    std::vector<QMenu*> open;   // the menu at each level that items nest under
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuSpec& row = menu[i];
        const bool hasChildren = i + 1 < menu.size() && menu[i + 1].level > row.level;
        open.resize(size_t(row.level));
        if (hasChildren) {
            QMenu* sub = row.level == 0 ? menuBar_->addMenu(QString::fromUtf8(row.caption))
                                         : open.back()->addMenu(QString::fromUtf8(row.caption));
            sub->setObjectName(QString::fromUtf8(row.name));
            sub->menuAction()->setObjectName(QString::fromUtf8(row.name));
            open.push_back(sub);
            continue;
        }
        auto* item = new MenuItem(this, row);
        if (row.level == 0)
            menuBar_->addAction(item);
        else
            open.back()->addAction(item);
        addAction(item);   // so its shortcut works from anywhere in the window
        menu_.insert(item->name().toLower(), item);
    }
}

Control* Form::control(QAnyStringView name, int index) const
{
    const Key key = KeyOf(name, index);
    const auto found = byKey_.find(std::u16string_view(key.data(), size_t(key.size())));
    return found == byKey_.end() ? nullptr : found->second;
}
Label* Form::label(QAnyStringView name, int index) const { return dynamic_cast<Label*>(control(name, index)); }
Command* Form::command(QAnyStringView name, int index) const { return dynamic_cast<Command*>(control(name, index)); }
Option* Form::option(QAnyStringView name, int index) const { return dynamic_cast<Option*>(control(name, index)); }
ListBox* Form::list(QAnyStringView name, int index) const { return dynamic_cast<ListBox*>(control(name, index)); }
TextBox* Form::text(QAnyStringView name, int index) const { return dynamic_cast<TextBox*>(control(name, index)); }
ScrollBar* Form::hscroll(QAnyStringView name, int index) const { return dynamic_cast<ScrollBar*>(control(name, index)); }
Line* Form::line(QAnyStringView name, int index) const { return dynamic_cast<Line*>(control(name, index)); }
Shape* Form::shape(QAnyStringView name, int index) const { return dynamic_cast<Shape*>(control(name, index)); }
Picture* Form::picture(QAnyStringView name, int index) const { return dynamic_cast<Picture*>(control(name, index)); }
Timer* Form::timer(QAnyStringView name, int index) const { return dynamic_cast<Timer*>(control(name, index)); }
MenuItem* Form::menuItem(QAnyStringView name) const { return menu_.value(name.toString().toLower()); }
QList<MenuItem*> Form::menuItems() const { return menu_.values(); }

Control* Form::loadMember(QAnyStringView name, int index)
{
    if (Control* existing = control(name, index))
        return existing;
    Control* first = control(name, 0);
    if (!first || index < 0)
        return nullptr;
    // A control takes what it needs of its row when it is made.
    const QByteArray nameBytes = first->name().toUtf8();
    const ControlSpec row{first->kind(),  nameBytes.constData(), index,          "",
                          first->left(),  first->top(),         first->width(), first->height(),
                          first->colourRole()};
    Control* member = create(row);
    member->setCaption(first->caption());
    member->setBackColour(first->backColour());
    member->setForeColour(first->foreColour());
    member->setFontSize(first->fontSize());
    member->setAlignment(first->alignment());
    member->setVisible(false);
    order_.push_back(member);
    member->relayout();
    return member;
}

void Form::bind(const char* name, Binder binder)
{
    const QString key = QString::fromUtf8(name).toLower();
    bool found = false;
    for (Control* c : order_) {
        if (c->name().compare(key, Qt::CaseInsensitive) == 0) {
            binder(c->handlers());
            TakeFocusIfClickable(c);
            found = true;
        }
    }
    if (MenuItem* item = menu_.value(key)) {
        Handlers handlers;
        binder(handlers);
        item->click = handlers.click;
        found = true;
    }
    if (!found)
        qFatal("window %s has no control named %s", qPrintable(name_), name);
    binders_[key].push_back(std::move(binder));
}

void Form::setBackColour(Colour colour)
{
    back_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
    QPalette c = canvas_->palette();
    c.setColor(QPalette::Window, ToQColor(colour));
    canvas_->setPalette(c);
}

void Form::styleMenuBar()
{
    // The menu bar is the desktop's, readable on any window colour and at
    // any scale: its colours and font are set outright, so that nothing of
    // the window's own reaches it.
    QPalette colours = QApplication::palette("QMenuBar");
    colours.setResolveMask(~QPalette::ResolveMask(0));
    menuBar_->setPalette(colours);
    QFont font = QApplication::font("QMenuBar");
    font.setResolveMask(QFont::AllPropertiesResolved);
    menuBar_->setFont(font);
}

void Form::applyColourRoles()
{
    const RolePair window = ColoursOf(role_);
    if (window.back >= 0)
        setBackColour(window.back);
    for (Control* c : order_)
        c->applyColourRole();
}

void Form::sizeToScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    relayout();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A window is laid out for the screen before it is shown; showing it
    // then delivers the same size once more, and laying out every control
    // again would double the cost of opening it.
    if (size() != laidOut_ || (menuBar_ ? menuBar_->sizeHint().height() : 0) != laidOutTop_)
        relayout();
}

void Form::relayout()
{
    int top = 0;
    if (menuBar_) {
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), top);
    }
    canvas_->setGeometry(0, top, width(), std::max(1, height() - top));
    const double sx = double(canvas_->width()) / std::max(1, design_.width());
    const double sy = double(canvas_->height()) / std::max(1, design_.height());
    scale_ = std::max(0.01, std::min(sx, sy));
    origin_ = QPointF((canvas_->width() - design_.width() * scale_) / 2.0,
                      (canvas_->height() - design_.height() * scale_) / 2.0);
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(std::max(1, int(std::lround(8.25 * 20 * scale_))));
    windowFont.setBold(true);
    setFont(windowFont);
    for (Control* c : order_)
        c->relayout();
    if (frame_->isVisible())
        frame_->follow(frame_->following());
    laidOut_ = size();
    laidOutTop_ = top;
}

void Form::closeBox()
{
    Unload(name_);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The window decides what its close box means; Qt must not destroy it.
    event->ignore();
    if (closeBox_)
        closeBox_();
    else
        closeBox();
    EnsureAWindow();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // A key that a control did not want travels on to its window: it has
    // been through the handlers already.
    if (event->timestamp() & kSeenByHandlers) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (handleKey(nullptr, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        frame_->follow(static_cast<QWidget*>(watched));
        break;
    case QEvent::FocusOut:
        if (frame_->following() == watched)
            frame_->follow(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (frame_->following() == watched)
            frame_->follow(frame_->following());
        break;
    case QEvent::Show:
        if (Control* control = byWidget_.value(watched))
            control->fitIfPending();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress) {
        if (Control* c = byWidget_.value(watched)) {
            auto* key = static_cast<QKeyEvent*>(event);
            key->setTimestamp(key->timestamp() | kSeenByHandlers);
            return handleKey(c, key);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        detail::Activated(this);
        // A window that gave the focus to none of its controls starts with
        // the first in reading order, as the keyboard goes round.
        if (!focusWidget())
            focusNextPrevChild(true);
    }
    QWidget::changeEvent(event);
}

Control* Form::controlOf(const QWidget* widget) const
{
    for (Control* c : order_) {
        const QWidget* w = c->widget();
        if (w && (w == widget || w->isAncestorOf(widget)))
            return c;
    }
    return nullptr;
}

const std::vector<Control*>& Form::tabOrder()
{
    if (tabOrderKnown_)
        return tabOrder_;
    std::vector<Control*> all;
    for (Control* c : order_) {
        if (c->widget() && c->kind() != Kind::Line && c->kind() != Kind::Shape)
            all.push_back(c);
    }
    std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) {
        return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
    });
    // A line holds what starts above the middle of the shortest control on
    // it; along a line the order is from left to right.
    for (size_t i = 0; i < all.size();) {
        const int top = all[i]->top();
        int shortest = all[i]->height();
        size_t j = i + 1;
        while (j < all.size() && all[j]->top() < top + shortest / 2) {
            shortest = std::min(shortest, all[j]->height());
            ++j;
        }
        std::stable_sort(all.begin() + qsizetype(i), all.begin() + qsizetype(j),
                         [](const Control* a, const Control* b) { return a->left() < b->left(); });
        i = j;
    }
    if (firstInTab_) {
        const auto it = std::find(all.begin(), all.end(), firstInTab_);
        if (it != all.end())
            std::rotate(all.begin(), it, it + 1);
    }
    tabOrder_ = std::move(all);
    tabOrderKnown_ = true;
    return tabOrder_;
}

void Form::putFirstInTabOrder(Control* control)
{
    firstInTab_ = control;
    forgetTabOrder();
}

bool Form::focusNextPrevChild(bool next)
{
    if (closing_)
        return false;
    const std::vector<Control*>& order = tabOrder();
    const qsizetype n = qsizetype(order.size());
    if (n == 0)
        return false;
    // From where the focus is, also when that control has just been hidden
    // or disabled: the round goes on from its place.
    const Control* current = controlOf(focusWidget());
    qsizetype at = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (order[size_t(i)] == current)
            at = i;
    }
    if (at < 0)
        at = next ? n - 1 : 0;
    for (qsizetype step = 1; step <= n; ++step) {
        Control* c = order[size_t(((at + (next ? step : -step)) % n + n) % n)];
        if (IsTabStop(c)) {
            if (c != current)
                c->widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool Form::moveFocusTowards(Control* from, Qt::Key arrow)
{
    const QRect here(from->left(), from->top(), from->width(), from->height());
    const bool sideways = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    auto within = [](int middle, int start, int size) { return middle >= start && middle < start + size; };
    Control* best = nullptr;
    int nearest = INT_MAX;
    for (Control* c : order_) {
        if (c == from || c->kind() != from->kind() || c->name() != from->name() || !IsTabStop(c))
            continue;
        const QRect there(c->left(), c->top(), c->width(), c->height());
        // Only what stands in the row (or column) of the control counts, the
        // next key to the right on the same row however far: a member is in
        // line when its middle is within the span of the other, or the
        // other's middle within its span.
        const bool inLine = sideways ? within(there.center().y(), here.top(), here.height())
                                           || within(here.center().y(), there.top(), there.height())
                                     : within(there.center().x(), here.left(), here.width())
                                           || within(here.center().x(), there.left(), there.width());
        int distance = 0;
        switch (arrow) {
        case Qt::Key_Right: distance = there.center().x() - here.center().x(); break;
        case Qt::Key_Left: distance = here.center().x() - there.center().x(); break;
        case Qt::Key_Down: distance = there.center().y() - here.center().y(); break;
        case Qt::Key_Up: distance = here.center().y() - there.center().y(); break;
        default: return false;
        }
        if (inLine && distance > 0 && distance < nearest) {
            nearest = distance;
            best = c;
        }
    }
    if (!best)
        return false;
    best->widget()->setFocus(Qt::TabFocusReason);
    return true;
}

bool Form::handleKey(Control* control, QKeyEvent* event)
{
    // Tab and Shift+Tab move the focus; they are never typed.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    int keyCode = KeyCodeOf(event);
    const int shift = ShiftOf(event);
    if (keyCode != 0) {
        if (keyPreview_) {
            Form_KeyDown(keyCode, shift);
            if (keyCode == 0)
                return true;
        }
        if (control && control->handlers().keyDown) {
            control->handlers().keyDown(control->index(), keyCode, shift);
            if (keyCode == 0)
                return true;
        }
    }
    const int typed = CharacterOf(event);
    if (typed != 0) {
        int character = typed;
        if (keyPreview_) {
            Form_KeyPress(character);
            if (character == 0)
                return true;
        }
        if (control && control->handlers().keyPress) {
            control->handlers().keyPress(control->index(), character);
            if (character == 0)
                return true;
        }
        if (character != typed) {
            // A handler changed the character: type the new one instead.
            if (auto* box = dynamic_cast<TextBox*>(control)) {
                const char byte = char(character);
                box->insertTyped(cp1252::Decode(&byte, 1));
            }
            return true;
        }
    }
    // Enter presses the control with the focus when it answers a click
    // itself; elsewhere (a list, a text box) it presses the default button.
    const bool pressesItself = control
        && (control->kind() == Kind::Command || control->kind() == Kind::Option
            || (control->kind() == Kind::Label && control->handlers().click));
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !pressesItself) {
        for (Control* c : order_) {
            auto* button = dynamic_cast<Command*>(c);
            if (button && button->isDefaultButton() && button->visible() && button->enabled()) {
                button->click();
                return true;
            }
        }
    }
    return false;
}

}  // namespace forms
