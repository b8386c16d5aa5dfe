#pragma once
// A window of the program. A window class hands its control table (and menu
// outline) to this base, binds its handlers by control name, and implements
// them. The base builds the controls, lays the design area (twips) out on
// the screen with one scale factor, and routes clicks, changes, timer ticks
// and keys to the handlers.
#include "forms/controls.h"

#include <QHash>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace forms {

// The frame around the control with the keyboard focus: a black and a white
// ring side by side, so that it stands out on any colour of window and
// control. One per window, over everything else on it.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* parent);
    // Goes round this control, or hides for none.
    void follow(QWidget* control);
    QWidget* following() const { return following_; }
    // Pixels of each ring.
    int ring() const { return ring_; }
    // The outer ring stands out from the window, the inner one from the outer.
    QColor outerColour() const;
    QColor innerColour() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* following_ = nullptr;
    int ring_ = 2;
};

class Form : public QWidget {
    Q_OBJECT
public:
    // 'window' gives the window's own background.
    Form(const char* name, const char* caption, std::span<const ControlSpec> controls,
         std::span<const MenuSpec> menu = {}, ColourRole window = WindowColours);
    ~Form() override;

    const QString& name() const { return name_; }

    // Controls by name (without regard to case) and index (-1 for a single
    // control); null when the window has no such control.
    Control* control(QAnyStringView name, int index = -1) const;
    // The control that this widget is, or is a part of; null for none.
    Control* controlOf(const QWidget* widget) const;
    Label* label(QAnyStringView name, int index = -1) const;
    Command* command(QAnyStringView name, int index = -1) const;
    Option* option(QAnyStringView name, int index = -1) const;
    ListBox* list(QAnyStringView name, int index = -1) const;
    TextBox* text(QAnyStringView name, int index = -1) const;
    ScrollBar* hscroll(QAnyStringView name, int index = -1) const;
    Line* line(QAnyStringView name, int index = -1) const;
    Shape* shape(QAnyStringView name, int index = -1) const;
    Picture* picture(QAnyStringView name, int index = -1) const;
    Timer* timer(QAnyStringView name, int index = -1) const;
    MenuItem* menuItem(QAnyStringView name) const;
    const std::vector<Control*>& controls() const { return order_; }
    QList<MenuItem*> menuItems() const;
    QMenuBar* menuBar() const { return menuBar_; }

    // Creates member 'index' of a control array as a copy of member 0 (its
    // place, font, colours, caption and handlers), hidden like a new member.
    Control* loadMember(QAnyStringView name, int index);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    Colour backColour() const { return back_; }
    void setBackColour(Colour colour);
    const ColourRole& colourRole() const { return role_; }
    // Gives the window and every control the colours of their roles under
    // the current colour scheme. Runs when the window loads, before its
    // load handler.
    void applyColourRoles();
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }

    // Tab and Shift+Tab go round the controls that answer a click (labels
    // with a Click handler included), the text boxes and the scroll bars, in
    // reading order: down the window line by line, each line from left to
    // right. This control comes first in that round, the others after it.
    void putFirstInTabOrder(Control* control);
    // Places changed: the order is worked out again when next needed.
    void forgetTabOrder() { tabOrderKnown_ = false; }
    // Gives the focus to the nearest member of the control's array in the
    // direction of an arrow key; false when there is none that way.
    bool moveFocusTowards(Control* from, Qt::Key arrow);
    FocusFrame* focusFrame() const { return frame_; }

    // The design area in twips and the pixels per twip it is shown at.
    QSize designSize() const { return design_; }
    double scale() const { return scale_; }
    QPointF origin() const { return origin_; }
    QWidget* canvas() const { return canvas_; }
    // Fills the screen and lays the design area out on it.
    void sizeToScreen();

    // Runs when the window is loaded, after it is sized to the screen.
    virtual void Form_Load() {}
    // Keys, when the window previews them, before the control with the focus;
    // setting the code to 0 swallows the key.
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    // The close box. Unless the window says otherwise, it unloads the window
    // and makes sure some window stays on the screen.
    virtual void closeBox();

protected:
    // Binding: arrays receive the member's index, single controls nothing.
    template <class W> void OnClick(const char* name, void (W::*handler)(int));
    template <class W> void OnClick(const char* name, void (W::*handler)());
    template <class W> void OnChange(const char* name, void (W::*handler)(int));
    template <class W> void OnChange(const char* name, void (W::*handler)());
    template <class W> void OnTimer(const char* name, void (W::*handler)());
    template <class W> void OnKeyDown(const char* name, void (W::*handler)(int, int&, int));
    template <class W> void OnKeyPress(const char* name, void (W::*handler)(int, int&));
    // The close box acts as this handler (for example the window's exit button).
    template <class W> void OnCloseBox(void (W::*handler)());

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    using Binder = std::function<void(Handlers&)>;
    void bind(const char* name, Binder binder);
    Control* create(const ControlSpec& row);
    void buildMenu(std::span<const MenuSpec> menu);
    void styleMenuBar();
    void relayout();
    // Returns true when the key was dealt with.
    bool handleKey(Control* control, QKeyEvent* event);
    const std::vector<Control*>& tabOrder();
    // A label takes the focus from the keyboard once it answers a click.
    static void TakeFocusIfClickable(Control* control);

    QString name_;
    QWidget* canvas_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<Control*> order_;
    // By "label2(3)", "command1", looked up with a key built on the stack.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view key) const { return std::hash<std::u16string_view>{}(key); }
    };
    std::unordered_map<std::u16string, Control*, KeyHash, std::equal_to<>> byKey_;
    // The control of each widget the window watches: its events come by the
    // hundred when a keyboard comes into sight.
    QHash<const QObject*, Control*> byWidget_;
    QHash<QString, MenuItem*> menu_;
    QHash<QString, std::vector<Binder>> binders_;
    std::function<void()> closeBox_;
    QSize design_;
    QSize laidOut_;       // the size the controls were last laid out for
    int laidOutTop_ = -1; // and the height of the menu bar then
    double scale_ = 1.0 / 15;
    QPointF origin_;
    Colour back_ = 0;
    ColourRole role_;
    bool keyPreview_ = false;
    FocusFrame* frame_ = nullptr;
    std::vector<Control*> tabOrder_;
    bool tabOrderKnown_ = false;
    Control* firstInTab_ = nullptr;
    bool closing_ = false;
};

template <class W> void Form::OnClick(const char* name, void (W::*handler)(int))
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) { h.click = [self, handler](int i) { (self->*handler)(i); }; });
}
template <class W> void Form::OnClick(const char* name, void (W::*handler)())
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) { h.click = [self, handler](int) { (self->*handler)(); }; });
}
template <class W> void Form::OnChange(const char* name, void (W::*handler)(int))
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) { h.change = [self, handler](int i) { (self->*handler)(i); }; });
}
template <class W> void Form::OnChange(const char* name, void (W::*handler)())
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) { h.change = [self, handler](int) { (self->*handler)(); }; });
}
template <class W> void Form::OnTimer(const char* name, void (W::*handler)())
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) { h.timer = [self, handler](int) { (self->*handler)(); }; });
}
template <class W> void Form::OnKeyDown(const char* name, void (W::*handler)(int, int&, int))
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) {
        h.keyDown = [self, handler](int i, int& key, int shift) { (self->*handler)(i, key, shift); };
    });
}
template <class W> void Form::OnKeyPress(const char* name, void (W::*handler)(int, int&))
{
    auto* self = static_cast<W*>(this);
    bind(name, [self, handler](Handlers& h) {
        h.keyPress = [self, handler](int i, int& key) { (self->*handler)(i, key); };
    });
}
template <class W> void Form::OnCloseBox(void (W::*handler)())
{
    auto* self = static_cast<W*>(this);
    closeBox_ = [self, handler] { (self->*handler)(); };
}

}  // namespace forms
