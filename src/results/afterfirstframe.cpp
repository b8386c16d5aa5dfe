/*
 * Runs a piece of work once, shortly after the first frame of any window. Each call installs an
 * application-wide event filter of its own. On the first paint of any widget, the filter removes
 * itself, hands the work to a single-shot timer owned by the application, and deletes itself.
 */
#include "results/afterfirstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace results {
namespace {

constexpr int kAfterFirstFrameMs = 500;

// Waits for the first frame of any window, once.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> work) : work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // The filter is removed before anything else, so a later paint can never hand over the
            // already moved-from work.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(kAfterFirstFrameMs, QCoreApplication::instance(), std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(std::function<void()> work)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new FirstFrame(std::move(work)));
}

}  // namespace results
