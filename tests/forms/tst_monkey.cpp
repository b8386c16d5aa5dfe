// A bounded, seeded run of random clicks, keys, typing and menu choices over
// whatever windows are open. Every window of the program joins as soon as it
// is registered and reachable from the menu. Nothing may crash or hang, and
// some window must always be on the screen.
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QScrollBar>
#include <random>

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kSteps = 2500;

QList<forms::Form*> VisibleWindows()
{
    QList<forms::Form*> visible;
    for (forms::Form* form : forms::Loaded()) {
        if (form->isVisible())
            visible << form;
    }
    return visible;
}

QList<forms::Control*> UsableControls(forms::Form* form)
{
    QList<forms::Control*> usable;
    for (forms::Control* c : form->controls()) {
        QWidget* w = c->widget();
        if (w && w->isVisible() && w->isEnabled())
            usable << c;
    }
    return usable;
}

const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,
                         Qt::Key_Space,  Qt::Key_A,      Qt::Key_N,      Qt::Key_1,        Qt::Key_Backspace,
                         Qt::Key_F1,     Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F4,       Qt::Key_F5,
                         Qt::Key_F6,     Qt::Key_Up,     Qt::Key_Down};
const char* const kWords[] = {"Na", "waterstof", "H", "na", "zuurstof ", "Cl", "xyz", "", "MO", "ijzer"};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomPupil()
    {
        wt::Session session;
        std::mt19937 random(kSeed);
        auto pick = [&](int n) { return int(random() % unsigned(std::max(1, n))); };
        wt::Show("blz1");
        QStringList opened;
        for (int step = 0; step < kSteps; ++step) {
            if (forms::Ended()) {
                forms::ResetForTests();
                wt::Show("blz1");
            }
            const QList<forms::Form*> windows = VisibleWindows();
            QVERIFY2(!windows.isEmpty(), qPrintable(QStringLiteral("no window on the screen at step %1").arg(step)));
            forms::Form* form = forms::Active() ? forms::Active() : windows[pick(int(windows.size()))];
            if (!opened.contains(form->name()))
                opened << form->name();
            const int action = pick(100);
            if (action < 12) {
                // A menu choice on the main window, when it is on the screen.
                forms::Form* menu = forms::Find(u"blz1");
                if (menu && menu->isVisible()) {
                    QList<forms::MenuItem*> items;
                    for (forms::MenuItem* item : menu->menuItems()) {
                        if (item->isEnabled() && item->name() != QLatin1String("einde"))
                            items << item;
                    }
                    if (!items.isEmpty())
                        items[pick(int(items.size()))]->trigger();
                }
            } else if (action < 20) {
                QTest::keyClick(form->focusWidget() && form->focusWidget()->isVisible() ? form->focusWidget() : form,
                                kKeys[pick(int(std::size(kKeys)))]);
            } else if (action < 21) {
                form->close();
            } else {
                const QList<forms::Control*> controls = UsableControls(form);
                if (controls.isEmpty())
                    continue;
                forms::Control* c = controls[pick(int(controls.size()))];
                QWidget* w = c->widget();
                if (auto* list = qobject_cast<QListWidget*>(w)) {
                    if (list->count() > 0) {
                        QListWidgetItem* item = list->item(pick(list->count()));
                        list->scrollToItem(item);
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                    }
                } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                    bar->setValue(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
                } else if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
                    w->setFocus();
                    QTest::keyClicks(w, QString::fromUtf8(kWords[pick(int(std::size(kWords)))]));
                    if (pick(2) == 0)
                        QTest::keyClick(w, Qt::Key_Return);
                    Q_UNUSED(box);
                } else {
                    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                }
            }
            wt::Settle();
        }
        qInfo("windows visited: %s", qPrintable(opened.join(QStringLiteral(", "))));
        QVERIFY(opened.contains(QStringLiteral("blz1")));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
