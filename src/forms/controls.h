#pragma once
// The controls of a window. Each is a Qt widget (a timer excepted) that also
// carries what every control of the program has in common: its name and
// index, its place in twips, its colours as colour numbers, its design font,
// and the handlers its window bound to it.
#include "forms/controltable.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace forms {

class Form;

QColor ToQColor(Colour colour);

// The text colour to draw on a background: the one asked for where it can be
// read there, otherwise black or white, whichever stands out more. A window
// colour the pupil chose may be as dark as black text.
Colour ReadableOn(Colour back, Colour wanted);

// The text colour of a disabled control: a grey that lies towards the
// background, so that the control looks out of use, yet still reads on it.
Colour GreyedOn(Colour back, Colour fore);

// The background and text colour a role gives under the current colour
// scheme; -1 where the role keeps the control's own.
struct RolePair {
    Colour back = -1;
    Colour fore = -1;
};
RolePair ColoursOf(const ColourRole& role);

// The program speaks to a control through what all controls have in common;
// where the Qt widget has a member of the same name, the control's wins.
#define FORMS_CONTROL_MEMBERS                                                                   \
    using Control::show;                                                                       \
    using Control::hide;                                                                       \
    using Control::setVisible;                                                                 \
    using Control::setEnabled;                                                                 \
    using Control::setFocus;                                                                   \
    using Control::hasFocus;                                                                   \
    using Control::width;                                                                      \
    using Control::height;

// Handlers, as the window binds them; the index is the member's index in its
// control array (-1 for a single control).
struct Handlers {
    std::function<void(int)> click;
    std::function<void(int)> change;
    std::function<void(int)> timer;
    std::function<void(int, int&, int)> keyDown;   // index, key code, shift state
    std::function<void(int, int&)> keyPress;       // index, character code
};

class Control {
public:
    Control(Form* form, const ControlSpec& row);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<Control*>(this)->widget(); }
    Form* form() const { return form_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    Kind kind() const { return kind_; }
    // "Label2(3)" for an array member, "Command1" for a single control.
    QString objectNameFor() const;

    // Visible as the window sees it: the control's own flag.
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);

    // The caption of labels, buttons and options; the text of text boxes;
    // the selected item of a list box.
    virtual QString caption() const { return QString(); }
    virtual void setCaption(const QString&) {}

    Colour backColour() const { return back_; }
    Colour foreColour() const { return fore_; }
    const ColourRole& colourRole() const { return role_; }
    // Gives the control the colours of its role under the current scheme.
    void applyColourRole();
    void setBackColour(Colour colour);
    void setForeColour(Colour colour);

    double fontSize() const { return fontSize_; }
    bool fontBold() const { return bold_; }
    const QString& fontName() const { return fontName_; }
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Left-right alignment of the text: Qt::AlignLeft, AlignRight, AlignHCenter.
    Qt::Alignment alignment() const { return alignment_; }
    virtual void setAlignment(Qt::Alignment alignment);

    // Place and size in twips.
    int left() const { return twips_.x(); }
    int top() const { return twips_.y(); }
    int width() const { return twips_.width(); }
    int height() const { return twips_.height(); }
    void setGeometryTwips(int left, int top, int width, int height);
    void setLeft(int left) { setGeometryTwips(left, top(), width(), height()); }
    void setTop(int top) { setGeometryTwips(left(), top, width(), height()); }

    void setFocus();
    bool hasFocus() const;

    Handlers& handlers() { return handlers_; }
    void fireClick() { if (handlers_.click) handlers_.click(index_); }
    void fireChange() { if (handlers_.change) handlers_.change(index_); }

    // Called by the window when its scale changes.
    virtual void relayout();
    // Called when the control comes into sight: fits its caption's font if
    // that waited for it.
    void fitIfPending();

protected:
    // Push colours and font into the widget.
    virtual void applyColours() {}
    virtual void applyFont();
    QFont scaledFont() const;
    // The lines of the caption that must each stay on one line, or none when
    // the caption may wrap in its control.
    virtual QStringList singleLines() const { return {}; }
    // The width in pixels one line of the caption has in the control when
    // shown in this font.
    virtual double lineRoom(const QFont& font) const;
    // The designed font, made just small enough that every single line of
    // the caption fits its control; a caption that fits keeps the design.
    QFont fittedFont() const;
    // fittedFont, measured again only when what it depends on changed: a
    // layout at the same size or a caption set again costs nothing, and an
    // empty caption, which has nothing to fit, keeps the designed font.
    QFont shownFont();
    // What the fit depends on besides the font: the caption's text, and the
    // size of the room it stands in.
    virtual QString fitText() const { return QString(); }
    virtual QSize fitRoom() const;
    // Forgets the last fit, for a change the fit cannot see (a frame).
    void refit() { fit_.reset(); }
    // Until its window lays it out, a control has no size to fit its
    // caption to; the layout gives it its font.
    bool placed() const { return placed_; }
    double scale() const;
    QPointF origin() const;

    Form* form_;
    QString name_;
    int index_;
    Kind kind_;
    unsigned flags_;
    QRect twips_;
    QString fontName_;
    double fontSize_;
    bool bold_;
    bool italic_;
    Colour back_ = Rgb(255, 255, 255);
    Colour fore_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    ColourRole role_;
    Handlers handlers_;

private:
    QFont makeScaledFont(double scale) const;
    struct Fit {
        QString text;
        QSize room;
        QFont designed;
        QFont fitted;
    };
    std::optional<Fit> fit_;
    bool fitPending_ = false;   // shown with the designed font until it is in sight
    // The font at the window's scale, asked for at every fitting and paint.
    struct Scaled {
        QString name;
        double size;
        bool bold, italic;
        double scale;
        QFont font;
    };
    mutable std::optional<Scaled> scaled_;
    bool placed_ = false;   // laid out in its window at least once
};

class Label : public QWidget, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Label(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    void setAlignment(Qt::Alignment alignment) override;
    bool border() const { return border_; }
    void setBorder(bool border);
    // The colour the caption is drawn in: greyed while the label is disabled.
    Colour shownForeColour() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void applyColours() override { update(); }
    void applyFont() override;
    QStringList singleLines() const override;
    double lineRoom(const QFont& font) const override;
    QString fitText() const override { return shown_; }
    // Pixels between the text and the sides of the label.
    int margin() const;

private:
    // The frame, background and caption, on the label or on its copy.
    void draw(QPainter& painter) const;
    QString caption_;
    QString shown_;   // line breaks as Qt draws them
    bool border_ = false;
    bool endsDoubleClick_ = false;   // the next release is the second click of a double-click
};

class Command : public QPushButton, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Command(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override;
    bool isDefaultButton() const { return default_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QStringList singleLines() const override;
    double lineRoom(const QFont& font) const override;
    QString fitText() const override { return text(); }

private:
    bool default_ = false;
};

class Option : public QRadioButton, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Option(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override;
    bool value() const { return isChecked(); }
    // Setting true runs the Click handler, as a pupil's click does; setting
    // false clears the option without a handler.
    void setValue(bool value);

protected:
    void applyColours() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The whole control takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    QStringList singleLines() const override;
    double lineRoom(const QFont& font) const override;
    QString fitText() const override { return text(); }
};

class ListBox : public QListWidget, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    ListBox(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    // The selected item, or the empty text.
    QString caption() const override;
    void addItem(const QString& item);
    void clear();
    int listCount() const { return count(); }
    QString list(int i) const;
    // -1 when nothing is selected. Changing it runs the Click handler.
    int listIndex() const;
    void setListIndex(int i);
    bool sorted() const { return sorted_; }
    // The sort order a person expects: case does not matter, then does.
    static bool Before(const QString& a, const QString& b);

protected:
    void applyColours() override;
    void applyFont() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QStringList singleLines() const override;
    double lineRoom(const QFont& font) const override;
    QString fitText() const override { return widest_; }
    QSize fitRoom() const override { return viewport()->size(); }

private:
    void layoutColumns();
    bool sorted_ = false;
    int columns_ = 0;
    QString widest_;   // multi-column lists: the entry that needs the most room
};

// Text boxes: one line, or several with CR LF between them.
class TextBox : public Control {
public:
    using Control::Control;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual bool multiLine() const = 0;
    // Puts a typed character in place of the key that was pressed.
    virtual void insertTyped(const QString& text) = 0;
    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override { setText(caption); }
};

class LineText : public QLineEdit, public TextBox {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    LineText(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    QString text() const override { return QLineEdit::text(); }
    // A text longer than its box shows its beginning, not its end.
    void setText(const QString& text) override
    {
        QLineEdit::setText(text);
        setCursorPosition(0);
    }
    bool multiLine() const override { return false; }
    void insertTyped(const QString& text) override { insert(text); }
    void setAlignment(Qt::Alignment alignment) override;

protected:
    void applyColours() override;
};

class AreaText : public QTextEdit, public TextBox {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    AreaText(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    QString text() const override;
    void setText(const QString& text) override;
    bool multiLine() const override { return true; }
    void insertTyped(const QString& text) override { insertPlainText(text); }
    void setAlignment(Qt::Alignment alignment) override;

protected:
    void applyColours() override;
};

class ScrollBar : public QScrollBar, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    ScrollBar(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class Line : public QWidget, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Line(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    Colour borderColour() const { return colour_; }
    void setBorderColour(Colour colour);
    int borderWidth() const { return lineWidth_; }
    Qt::PenStyle penStyle() const;
    QPoint start() const { return twips_.topLeft(); }
    QPoint end() const { return end_; }
    void relayout() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint end_;
    QPointF from_, to_;   // in the widget, pixels
    Colour colour_;
    int lineWidth_;
};

// A shape's frame, drawn directly: the border of a box of the given size.
void PaintFrame(QPainter& painter, QSize size, double pen, const QColor& colour, bool rounded);

class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Shape(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    Colour borderColour() const { return colour_; }
    void setBorderColour(Colour colour);
    int borderWidth() const { return lineWidth_; }
    bool rounded() const { return (flags_ & Rounded) != 0; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Colour colour_;
    int lineWidth_;
};

class Picture : public QWidget, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Picture(Form* form, QWidget* parent, const ControlSpec& row);
    QWidget* widget() override { return this; }
    // The picture is made when it is first shown.
    void setSource(std::function<QImage()> source);
    QImage image() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QImage()> source_;
    mutable QImage image_;
};

class Timer : public QTimer, public Control {
    Q_OBJECT
public:
    FORMS_CONTROL_MEMBERS
    Timer(Form* form, const ControlSpec& row);
    QWidget* widget() override { return nullptr; }
    bool visible() const override { return false; }
    void setVisible(bool) override {}
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    int intervalMs() const { return interval(); }
    void setIntervalMs(int milliseconds);
    void relayout() override {}

private:
    void restart();
    bool enabled_ = false;
};

// A menu item; its handler receives the item's index (its topic code).
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(QObject* parent, const MenuSpec& row);
    const QString& name() const { return name_; }
    int index() const { return index_; }
    std::function<void(int)> click;

private:
    QString name_;
    int index_;
    bool keepChecked_;
};

}  // namespace forms
