// A bounded, seeded run of random clicks, keys, typing and menu choices over
// whatever windows are open. Every window of the program joins as soon as it
// is registered and reachable from the menu. Nothing may crash or hang (a
// step longer than a second counts as a hang), some window must always be on
// the screen, and nothing outside the run's scratch copy of the tables may
// change. VONKRAAM_MONKEY_SEED and VONKRAAM_MONKEY_STEPS choose a longer or
// different run than the one CI makes.
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMap>
#include <QScrollBar>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kSteps = 2500;
constexpr qint64 kLongestStepMs = 1000;

unsigned EnvironmentNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A step that never returns cannot fail the test by itself: a watchdog on
// its own thread ends the run when a step is still busy after twice the
// longest a step may take (one that returns later than that fails anyway).
class Watchdog {
public:
    explicit Watchdog(unsigned seed) : seed_(seed), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void startStep(int step)
    {
        started_.store(std::chrono::steady_clock::now().time_since_epoch().count());
        step_.store(step);
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            const auto started = std::chrono::steady_clock::time_point(
                std::chrono::steady_clock::duration(started_.load()));
            const int step = step_.load();
            if (step >= 0 && std::chrono::steady_clock::now() - started > std::chrono::milliseconds(2 * kLongestStepMs)) {
                std::fprintf(stderr, "monkey: step %d hangs (seed %u)\n", step, seed_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const unsigned seed_;
    std::atomic<std::chrono::steady_clock::rep> started_{0};
    std::atomic<int> step_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// Size and time of change of every file under a directory.
QMap<QString, QPair<qint64, qint64>> Snapshot(const QString& dir)
{
    QMap<QString, QPair<qint64, qint64>> files;
    if (dir.isEmpty())
        return files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(info.fileName(), {info.size(), info.lastModified().toMSecsSinceEpoch()});
    }
    return files;
}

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
        const unsigned seed = EnvironmentNumber("VONKRAAM_MONKEY_SEED", kSeed);
        const int steps = int(EnvironmentNumber("VONKRAAM_MONKEY_STEPS", kSteps));
        // The shipped tables and the directory the test started in.
        const QStringList outside{qEnvironmentVariable("VONKRAAM_RUN_DIR"), QDir::currentPath()};
        QList<QMap<QString, QPair<qint64, qint64>>> before;
        for (const QString& dir : outside)
            before << Snapshot(dir);

        QElapsedTimer runTime;
        runTime.start();
        wt::Session session;
        QVERIFY(QDir::currentPath() != QDir(outside[1]).absolutePath());
        Watchdog watchdog(seed);
        QElapsedTimer stepTime;
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(std::max(1, n))); };
        wt::Show("blz1");
        QStringList opened;
        for (int step = 0; step < steps; ++step) {
            if (step > 0) {
                QVERIFY2(stepTime.elapsed() <= kLongestStepMs,
                         qPrintable(QStringLiteral("step %1 took %2 ms (seed %3)")
                                        .arg(step - 1)
                                        .arg(stepTime.elapsed())
                                        .arg(seed)));
            }
            stepTime.start();
            watchdog.startStep(step);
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
        if (steps > 0) {
            QVERIFY2(stepTime.elapsed() <= kLongestStepMs,
                     qPrintable(QStringLiteral("the last step took %1 ms (seed %2)").arg(stepTime.elapsed()).arg(seed)));
        }
        watchdog.startStep(-1);
        qInfo("windows visited: %s", qPrintable(opened.join(QStringLiteral(", "))));
        QVERIFY(opened.contains(QStringLiteral("blz1")));
        for (int i = 0; i < outside.size(); ++i)
            QVERIFY2(Snapshot(outside[i]) == before[i], qPrintable(outside[i] + QStringLiteral(" was changed")));
        // Straight to the output: a long run exceeds Qt Test's message limit.
        std::printf("monkey: seed %u, %d steps\n", seed, steps);
        std::printf("monkey: %.1f s\n", double(runTime.elapsed()) / 1000.0);
        std::fflush(stdout);
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
