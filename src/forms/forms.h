#pragma once
// The windows of the program by name: loaded, shown, hidden and unloaded as
// the windows ask for each other; the active window; the beep; the end.
#include "forms/form.h"

#include <QStringList>
#include <QUrl>
#include <functional>

namespace forms {

using Factory = std::function<Form*()>;

// Makes a window known by its name. Returns true, so that a window's file
// can register it in a static initialiser.
bool Register(const char* name, Factory factory);
template <class W> Form* Create() { return new W; }
// A plain function, not a lambda: registering it at start-up then runs no
// code of the window's own, so the pages of windows not yet opened stay
// unread.
template <class W> bool Register(const char* name)
{
    return Register(name, &Create<W>);
}
bool IsRegistered(QAnyStringView name);
QStringList RegisteredNames();

// The main window: shown again when no other window is left on the screen.
void SetMainForm(const char* name);

// Told of every window that is loaded (before its load handler runs) and
// unloaded (before it goes), by its name; for what lasts from a window's
// opening to its closing without the window having to say so.
using WindowWatcher = std::function<void(const QString& window, bool loaded)>;
void SetWindowWatcher(WindowWatcher watcher);

// The loaded window of this name, or null.
Form* Find(QAnyStringView name);
// Loads the window if it is not loaded (its load handler runs) and returns it.
Form* Load(QAnyStringView name);
// Loads if needed, shows it over the screen and makes it the active window.
Form* Show(QAnyStringView name);
void Hide(QAnyStringView name);
// Hides and destroys the window; its state is gone, and the next Show loads
// it afresh. Safe to call from the window's own handler.
void Unload(QAnyStringView name);
// The window the pupil works in: the one shown last that is still visible.
Form* Active();
// Windows loaded now, in the order they were loaded.
QList<Form*> Loaded();
// Shows the main window when no window is visible.
void EnsureAWindow();

// Ends the program: every window goes, without a question.
void End();
bool Ended();

// The one beep of the program: a short tone of its own.
void Beep();
int BeepCount();
// Where the tone is.
QUrl ToneSource();

// A message for the pupil that needs an answer before going on (a table
// that cannot be written, say).
void Message(const QString& text);
// For tests: messages go here instead of a dialog.
void SetMessageHook(std::function<void(const QString&)> hook);

// A question for the pupil with two answers, the safe one ('no') chosen
// unless the pupil chooses 'yes'. True when the pupil chose 'yes'.
bool Ask(const QString& text, const QString& yes, const QString& no);
// For tests: questions go here instead of a dialog, which answers them.
void SetQuestionHook(std::function<bool(const QString&)> hook);

// For tests: unloads every window, forgets the end, resets the beeps.
void ResetForTests();

}  // namespace forms
