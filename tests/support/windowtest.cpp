/*
 * Drives the program's windows in a test the way a pupil would. Session sets up a fresh state
 * whose hooks record messages and questions instead of showing them. The free functions find
 * windows, controls and list items by object name and send them mouse and key events through
 * QTest. Each action that gets through its checks ends in Settle, so posted events and deferred
 * deletions have run before the test looks. A failed QVERIFY returns only from the helper it is
 * in, so a caller that goes on afterwards checks QTest::currentTestFailed first, as PressWithKeys
 * does.
 */
#include "support/windowtest.h"

#include "results/results.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>

namespace wt {

Session::Session(Tables tables)
{
    forms::SetMessageHook([this](const QString& text) { messages_ << text; });
    // Every question is recorded and answered with false, so no dialog ever waits for a person.
    forms::SetQuestionHook([this](const QString& text) {
        questions_ << text;
        return false;
    });
    // The destructor runs both resets again, so each session starts and ends from the same state.
    forms::ResetForTests();
    results::testing::Reset();
    // The pupil's results go into the session's folder, never into the
    // home of whoever runs the tests.
    qputenv("XDG_DATA_HOME", QDir(path()).filePath(QStringLiteral("gegevens")).toLocal8Bit());
    forms::SetMainForm("blz1");
    // The colour tables are the pupil's, not content: a test that writes its
    // own content still runs under the shipped colours.
    const QString run = qEnvironmentVariable("VONKRAAM_RUN_DIR");
    QDirIterator it(run, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString name = QFileInfo(file).fileName();
        // A colour table is any name starting with KLEURBES. or exactly kleursta.che, both
        // case-insensitive. With ShippedTables every file of the run folder is copied; otherwise
        // only these. QFile::copy does not overwrite a file already in the folder.
        const bool colours = name.startsWith(QLatin1String("KLEURBES."), Qt::CaseInsensitive) ||
                             name.compare(QLatin1String("kleursta.che"), Qt::CaseInsensitive) == 0;
        if (tables == ShippedTables || colours)
            QFile::copy(file, QDir(path()).filePath(name));
    }
    // These are globals that an earlier test may have left changed.
    ATOOMCST::CurrentTopic = 0;
    ATOOMCST::ColourSchemeUnsaved = false;
    ATOOMCST::ColourWarningGiven = false;
}

Session::~Session()
{
    forms::ResetForTests();
    results::testing::Reset();
    forms::SetMessageHook(nullptr);
    // The hook lambdas capture this, so they are cleared before the session's lists are gone.
    forms::SetQuestionHook(nullptr);
}

forms::Form* Show(const char* window)
{
    forms::Form* form = forms::Show(QString::fromUtf8(window));
    Settle();
    return form;
}

// Unlike Show, this only looks the window up: nothing is shown and no events are processed.
forms::Form* Window(const char* window) { return forms::Find(QString::fromUtf8(window)); }

QWidget* Widget(forms::Form* form, const QString& objectName)
{
    if (!form)
        return nullptr;
    return form->findChild<QWidget*>(objectName);
}

forms::Control* Control(forms::Form* form, const QString& objectName)
{
    if (!form)
        return nullptr;
    // Compares objectNameFor() of each control, not QObject::objectName; the first match wins.
    for (forms::Control* c : form->controls()) {
        if (c->objectNameFor() == objectName)
            return c;
    }
    return nullptr;
}

void Click(forms::Form* form, const QString& objectName)
{
    QWidget* widget = Widget(form, objectName);
    QVERIFY2(widget, qPrintable(QStringLiteral("no control ") + objectName));
    QVERIFY2(widget->isVisible(), qPrintable(objectName + QStringLiteral(" is not visible")));
    // A real mouse event at the centre goes through the widget's own event handling, unlike
    // calling click() directly.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    Settle();
}

namespace {

// Item 'row' of a visible list box, scrolled into sight; null when there is
// no such list or item.
QListWidgetItem* ShownItem(forms::Form* form, const QString& objectName, int row)
{
    auto* list = qobject_cast<QListWidget*>(Widget(form, objectName));
    // A hidden list yields null, so ClickItem fails instead of clicking something the pupil cannot
    // see.
    QListWidgetItem* item = list && list->isVisible() ? list->item(row) : nullptr;
    if (item)
        list->scrollToItem(item);
    return item;
}

}  // namespace

void ClickItem(forms::Form* form, const QString& objectName, int row)
{
    QListWidgetItem* item = ShownItem(form, objectName, row);
    QVERIFY2(item, qPrintable(objectName + QStringLiteral(" has no visible item %1").arg(row)));
    QListWidget* list = item->listWidget();
    // The click goes to the viewport because visualItemRect is in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    Settle();
}

namespace {

void DoubleClickAt(QWidget* widget, QPoint at)
{
    // A press and release come before mouseDClick, in the order a real double click delivers:
    // press, release, double click, release.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

}  // namespace

void DoubleClick(forms::Form* form, const QString& objectName)
{
    QWidget* widget = Widget(form, objectName);
    QVERIFY2(widget && widget->isVisible(), qPrintable(objectName + QStringLiteral(" is not visible")));
    DoubleClickAt(widget, widget->rect().center());
}

void DoubleClickItem(forms::Form* form, const QString& objectName, int row)
{
    QListWidgetItem* item = ShownItem(form, objectName, row);
    QVERIFY2(item, qPrintable(objectName + QStringLiteral(" has no visible item %1").arg(row)));
    DoubleClickAt(item->listWidget()->viewport(), item->listWidget()->visualItemRect(item).center());
}

int ItemRow(forms::Form* form, const QString& objectName, const QString& text)
{
    auto* list = qobject_cast<QListWidget*>(Widget(form, objectName));
    if (!list)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return i;
    }
    return -1;
}

void Type(forms::Form* form, const QString& objectName, const QString& text)
{
    QWidget* widget = Widget(form, objectName);
    QVERIFY2(widget && widget->isVisible(), qPrintable(objectName + QStringLiteral(" is not visible")));
    widget->setFocus();
    QTest::keyClicks(widget, text);
    Settle();
}

void Key(forms::Form* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no visible focus widget the key goes to the form itself.
    QWidget* target = form->focusWidget();
    if (!target || !target->isVisible())
        target = form;
    QTest::keyClick(target, key, modifiers);
    Settle();
}

void TabTo(forms::Form* form, const QString& objectName, bool backwards)
{
    // One Tab more than the form has controls goes round the whole focus chain: with 5 controls,
    // at most 6 Tabs, after which the name is never going to come.
    const size_t round = form->controls().size() + 1;
    for (size_t i = 0; i < round && FocusName(form) != objectName; ++i)
        Key(form, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(FocusName(form) == objectName,
             qPrintable(QStringLiteral("Tab never reaches %1 (the focus is on %2)").arg(objectName, FocusName(form))));
}

void PressWithKeys(forms::Form* form, const QString& objectName)
{
    TabTo(form, objectName);
    // A failed QVERIFY in TabTo returned only from TabTo, so the failure stops this function here.
    if (QTest::currentTestFailed())
        return;
    Key(form, Qt::Key_Space);
}

void ChooseItemWithKeys(forms::Form* form, const QString& objectName, int row)
{
    TabTo(form, objectName);
    if (QTest::currentTestFailed())
        return;
    auto* list = qobject_cast<QListWidget*>(Widget(form, objectName));
    QVERIFY(list && row >= 0 && row < list->count());
    // Towards the entry as the pupil sees it: in a list of columns the next
    // column is to the right.
    Key(form, Qt::Key_Home);
    // After Home the first item is current. Each step compares the target's rectangle with the
    // current one: wholly to the right presses Right, wholly to the left presses Left, and in the
    // same column Down or Up by comparing tops.
    const QRect there = list->visualItemRect(list->item(row));
    // Twice the item count bounds a walk that never arrives; QCOMPARE then reports the row where
    // it stopped.
    for (int step = 0; step < 2 * list->count() && list->currentRow() != row; ++step) {
        const QRect here = list->visualItemRect(list->currentItem());
        if (there.left() > here.right())
            Key(form, Qt::Key_Right);
        else if (there.right() < here.left())
            Key(form, Qt::Key_Left);
        else
            Key(form, there.top() > here.top() ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(list->currentRow(), row);
    Key(form, Qt::Key_Space);
}

void Choose(forms::Form* form, const char* menuItem)
{
    forms::MenuItem* item = form->menuItem(QString::fromUtf8(menuItem));
    QVERIFY2(item, menuItem);
    QVERIFY2(item->isEnabled(), menuItem);
    item->trigger();
    Settle();
}

QString FocusName(forms::Form* form)
{
    QWidget* focus = form ? form->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

int Beeps() { return forms::BeepCount(); }

void Settle()
{
    QCoreApplication::processEvents();
    // processEvents does not run deferred deletions, so objects given to deleteLater are destroyed
    // here rather than outliving the step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Caption(forms::Form* form, const QString& objectName)
{
    forms::Control* c = Control(form, objectName);
    // The placeholder names the missing control, so a failing comparison says which one it was.
    return c ? c->caption() : QStringLiteral("<no control %1>").arg(objectName);
}

bool Visible(forms::Form* form, const QString& objectName)
{
    forms::Control* c = Control(form, objectName);
    return c && c->visible();
}

forms::Colour Back(forms::Form* form, const QString& objectName)
{
    forms::Control* c = Control(form, objectName);
    // -1 when the control does not exist, as in Fore.
    return c ? c->backColour() : -1;
}

forms::Colour Fore(forms::Form* form, const QString& objectName)
{
    forms::Control* c = Control(form, objectName);
    return c ? c->foreColour() : -1;
}

}  // namespace wt
