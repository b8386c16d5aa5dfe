/*
 * Keeps one registry of the program's windows: factories by lower-case name, the loaded windows in
 * load order, and the shown windows with the latest at the end, all held by QPointer so that a
 * destroyed window becomes null rather than dangling. Load builds a window through its factory,
 * tells the watcher, sizes it, gives it its colours and only then runs its load handler. Show goes
 * through Load and moves the window to the end of the shown list. Unload takes it out of both
 * lists, stops its timers and deletes it later. Message and Ask go to their hooks when set,
 * otherwise to a dialog over the active window.
 */
#include "forms/forms.h"

#include "forms/sound.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QMap>
#include <QPointer>

namespace forms {
namespace {

struct Registry {
    QMap<QString, Factory> factories;    // by lower-case name
    QList<QPointer<Form>> loaded;        // in load order
    QList<QPointer<Form>> shown;         // the last shown at the end
    QString main;
    bool ended = false;
    int beeps = 0;
    std::function<void(const QString&)> messageHook;
    std::function<bool(const QString&)> questionHook;
    WindowWatcher watcher;
};

// A function-local static is built at its first use, so it exists even when a window's static
// initialiser calls Register before main.
Registry& registry()
{
    static Registry r;
    return r;
}

// Find, Active and Loaded prune before reading, so they never hand out a window that has been
// deleted.
void Prune(QList<QPointer<Form>>& list)
{
    list.removeIf([](const QPointer<Form>& f) { return f.isNull(); });
}

void BringToFront(Form* form)
{
    Registry& r = registry();
    // Removing before appending keeps each window in the list at most once, with the one activated
    // or shown last at the end.
    r.shown.removeIf([form](const QPointer<Form>& f) { return f == form; });
    r.shown.append(form);
}

}  // namespace

namespace detail {
void Activated(Form* form)
{
    Registry& r = registry();
    // A window that has already been unloaded is not put back in the shown list when it is
    // activated.
    if (r.loaded.contains(form))
        BringToFront(form);
}
}  // namespace detail

bool Register(const char* name, Factory factory)
{
    // Registering the same name again replaces the earlier factory; names that differ only in case
    // share one key.
    registry().factories.insert(QString::fromUtf8(name).toLower(), std::move(factory));
    return true;
}

bool IsRegistered(QAnyStringView name) { return registry().factories.contains(name.toString().toLower()); }

QStringList RegisteredNames() { return registry().factories.keys(); }

void SetMainForm(const char* name) { registry().main = QString::fromUtf8(name); }

void SetWindowWatcher(WindowWatcher watcher) { registry().watcher = std::move(watcher); }

Form* Find(QAnyStringView name)
{
    Registry& r = registry();
    Prune(r.loaded);
    for (const QPointer<Form>& f : r.loaded) {
        if (QAnyStringView::compare(f->name(), name, Qt::CaseInsensitive) == 0)
            return f;
    }
    return nullptr;
}

Form* Load(QAnyStringView name)
{
    // A loaded window is returned as it is, and its load handler does not run a second time.
    if (Form* form = Find(name))
        return form;
    Registry& r = registry();
    const auto factory = r.factories.constFind(name.toString().toLower());
    if (factory == r.factories.constEnd())
        return nullptr;
    Form* form = (*factory)();
    r.loaded.append(form);
    if (r.watcher)
        r.watcher(form->name(), true);
    form->sizeToScreen();
    form->applyColourRoles();
    form->Form_Load();
    return form;
}

Form* Show(QAnyStringView name)
{
    Form* form = Load(name);
    if (!form || !Find(name))   // the load handler may have unloaded it again
        return nullptr;
    if (!form->isVisible())
        form->showFullScreen();
    form->raise();
    form->activateWindow();
    BringToFront(form);
    return form;
}

void Hide(QAnyStringView name)
{
    if (Form* form = Find(name)) {
        form->hide();
        registry().shown.removeAll(form);
    }
}

void Unload(QAnyStringView name)
{
    Registry& r = registry();
    Form* form = Find(name);
    if (!form)
        return;
    // Taking the window out of the lists first means that Find no longer returns it while the
    // object lives on until deleteLater. That delay is what lets a window unload itself from its
    // own handler.
    r.loaded.removeAll(form);
    r.shown.removeAll(form);
    if (r.watcher)
        r.watcher(form->name(), false);
    // Timers die with the window: no tick may reach a window that is gone.
    for (Control* c : form->controls()) {
        if (auto* timer = dynamic_cast<Timer*>(c))
            timer->setEnabled(false);
    }
    form->hide();
    form->deleteLater();
}

Form* Active()
{
    Registry& r = registry();
    Prune(r.shown);
    // Searches from the back: with shown [A, B] and B hidden, the result is A.
    for (auto it = r.shown.crbegin(); it != r.shown.crend(); ++it) {
        if ((*it)->isVisible() && r.loaded.contains(*it))
            return *it;
    }
    return nullptr;
}

QList<Form*> Loaded()
{
    Registry& r = registry();
    Prune(r.loaded);
    QList<Form*> forms;
    for (const QPointer<Form>& f : r.loaded)
        forms << f.data();
    return forms;
}

void EnsureAWindow()
{
    Registry& r = registry();
    // After End, or when no main window is set, nothing is shown again.
    if (r.ended || r.main.isEmpty())
        return;
    for (Form* form : Loaded()) {
        if (form->isVisible())
            return;
    }
    Show(r.main);
}

void End()
{
    Registry& r = registry();
    r.ended = true;
    // Loaded returns a copy, so Unload may change the registry's list while this loop runs.
    for (Form* form : Loaded())
        Unload(form->name());
    QCoreApplication::quit();
}

bool Ended() { return registry().ended; }

QUrl ToneSource() { return QUrl(QStringLiteral("qrc:/vonkraam/beep.wav")); }

void Beep()
{
    ++registry().beeps;
    // The desktop's own beep is silent on most systems, and the pupil learns
    // "wrong" and "end of the list" from it: play our tone (forms/sound.h).
    detail::SoundTheBeep();
}

int BeepCount() { return registry().beeps; }

void Message(const QString& text)
{
    Registry& r = registry();
    if (r.messageHook) {
        r.messageHook(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vonkraam"), text, QMessageBox::Ok, Active());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

void SetMessageHook(std::function<void(const QString&)> hook) { registry().messageHook = std::move(hook); }

bool Ask(const QString& text, const QString& yes, const QString& no)
{
    Registry& r = registry();
    if (r.questionHook)
        return r.questionHook(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vonkraam"), text, QMessageBox::NoButton, Active());
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    // Enter and Escape both give the 'no' answer, so only a deliberate choice of 'yes' returns
    // true.
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

void SetQuestionHook(std::function<bool(const QString&)> hook) { registry().questionHook = std::move(hook); }

void ResetForTests()
{
    Registry& r = registry();
    for (Form* form : Loaded())
        Unload(form->name());
    // Runs the pending deleteLater calls, so that the unloaded windows are destroyed before the
    // next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.shown.clear();
    r.ended = false;
    r.beeps = 0;
}

}  // namespace forms
