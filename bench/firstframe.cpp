// Linked into both windows that bench_startup compares, the program and the
// bare window, without a change to either: at the first painted frame of a
// window it tells the parent on standard output, and the process leaves.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Once the frame is painted and handed to the screen.
            QTimer::singleShot(0, [] {
                const char line[] = "painted\n";
                (void)!write(STDOUT_FILENO, line, sizeof line - 1);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void Watch() { QCoreApplication::instance()->installEventFilter(new FirstFrame); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
