#pragma once
// Driving the program's windows in a test as a pupil would: show a window,
// click its controls, type, press keys, choose menu items; then look at
// captions, visibility, colours, focus and beeps.
//
// Every test function that shows windows starts with a wt::Session: it
// makes a fresh temporary directory current (with the shipped tables, or
// with none so that the test writes its own fixtures), forgets every window
// and beep of an earlier test, and catches the program's messages.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "support/fixture.h"

#include <QStringList>
#include <QtTest>

namespace wt {

class Session {
public:
    enum Tables { ShippedTables, NoTables };
    explicit Session(Tables tables = ShippedTables);
    ~Session();
    QString path() const { return dir_.path(); }
    // Messages the program showed the pupil.
    const QStringList& messages() const { return messages_; }
    // Questions the program asked; each was answered with its safe answer.
    const QStringList& questions() const { return questions_; }
    // Where the pupil's own data goes in this session ($XDG_DATA_HOME).
    QString dataHome() const { return QDir(path()).filePath(QStringLiteral("gegevens")); }

private:
    fixture::Directory dir_;
    QStringList messages_;
    QStringList questions_;
};

// Shows a window as the menu would, and returns it.
forms::Form* Show(const char* window);
// The loaded window of this name, or null.
forms::Form* Window(const char* window);

// A control of a window by its object name: "Label2(3)", "Command1".
QWidget* Widget(forms::Form* form, const QString& objectName);
forms::Control* Control(forms::Form* form, const QString& objectName);

// A pupil's click on a visible control (button, option, label).
void Click(forms::Form* form, const QString& objectName);
// A pupil's click on item 'row' of a list box.
void ClickItem(forms::Form* form, const QString& objectName, int row);
// A pupil's double-click, as Qt delivers one from the mouse: press,
// release, double-click, release.
void DoubleClick(forms::Form* form, const QString& objectName);
void DoubleClickItem(forms::Form* form, const QString& objectName, int row);
// The row of the list item with this text, or -1.
int ItemRow(forms::Form* form, const QString& objectName, const QString& text);
// Typing into the control (which gets the focus first).
void Type(forms::Form* form, const QString& objectName, const QString& text);
// One key on the control with the focus of the window (or the window).
void Key(forms::Form* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses Tab (Shift+Tab backwards) until the control has the focus, as a
// pupil without a mouse goes to it; fails when a whole round of the window
// passes without it.
void TabTo(forms::Form* form, const QString& objectName, bool backwards = false);
// With the keyboard alone: Tab to the control, then Space, as a click.
void PressWithKeys(forms::Form* form, const QString& objectName);
// With the keyboard alone: Tab to the list, go to the entry with the arrow
// keys, and choose it with Space.
void ChooseItemWithKeys(forms::Form* form, const QString& objectName, int row);
// Chooses a menu item of the window.
void Choose(forms::Form* form, const char* menuItem);

// The control that has the focus of its window.
QString FocusName(forms::Form* form);
int Beeps();
// Lets deferred work (unloads, timers due) happen.
void Settle();

// Convenience reads.
QString Caption(forms::Form* form, const QString& objectName);
bool Visible(forms::Form* form, const QString& objectName);
forms::Colour Back(forms::Form* form, const QString& objectName);
forms::Colour Fore(forms::Form* form, const QString& objectName);

}  // namespace wt
