// Start-up: from process start to the first painted frame of the main
// window, against a bare Qt window with a menu bar of the same size, the two
// alternating in one run. Peak memory of each from the kernel's accounting.
//
//   bench_startup [runs]        (default 15 of each)
#include "forms/forms.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Tells the parent at the first frame, then leaves at once.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const char line[] = "painted\n";
                (void)!write(STDOUT_FILENO, line, sizeof line - 1);
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

int Vonkraam(int argc, char** argv)
{
    QDir::setCurrent(QStringLiteral(VONKRAAM_RUN_DIR));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    forms::Form* menu = forms::Show(u"blz1");
    FirstFrame frame(menu);
    return app.exec();
}

// The same menu bar: the same menus with the same number of items.
int Bare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Menu"));
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    auto* bar = new QMenuBar(&window);
    const std::pair<const char*, int> menus[] = {{"Atomen", 1},  {"Verbindingen ", 6}, {"Formules + Benamingen", 7},
                                                 {"Reacties", 2}, {"Kleuren", 2},       {"Help", 6}};
    for (const auto& [title, items] : menus) {
        QMenu* m = bar->addMenu(QString::fromUtf8(title));
        for (int i = 0; i < items; ++i)
            m->addAction(QStringLiteral("Item %1").arg(i));
    }
    bar->addAction(QStringLiteral("Einde"));
    bar->setGeometry(0, 0, 800, bar->sizeHint().height());
    FirstFrame frame(&window);
    // Full screen, as the program's windows are, also without a window
    // manager to maximise it.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunChild(const char* self, const char* mode)
{
    int pipes[2];
    if (pipe(pipes) != 0)
        return {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, args, environ) != 0)
        return {-1, -1};
    close(pipes[1]);
    char buffer[16] = {};
    const ssize_t got = read(pipes[0], buffer, sizeof buffer - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipes[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    // A child that never painted (no display, say) has nothing to measure.
    if (got <= 0 || std::strncmp(buffer, "painted", 7) != 0) {
        std::fprintf(stderr, "bench_startup: the %s window did not paint\n", mode);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "bare") == 0 ? Bare(argc, argv) : Vonkraam(argc, argv);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY") && !getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 15;
    std::vector<double> vonkraamTime, bareTime;
    std::vector<long> vonkraamPeak, barePeak;
    RunChild(argv[0], "vonkraam");   // warm the file cache for both
    RunChild(argv[0], "bare");
    for (int i = 0; i < runs; ++i) {
        const Sample v = RunChild(argv[0], "vonkraam");
        const Sample b = RunChild(argv[0], "bare");
        vonkraamTime.push_back(v.milliseconds);
        vonkraamPeak.push_back(v.peakKilobytes);
        bareTime.push_back(b.milliseconds);
        barePeak.push_back(b.peakKilobytes);
    }
    const double vt = Median(vonkraamTime), bt = Median(bareTime);
    const long vp = Median(vonkraamPeak), bp = Median(barePeak);
    std::printf("platform %s, %d runs of each, alternating\n", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "default", runs);
    std::printf("first frame: vonkraam %.1f ms, bare window %.1f ms, ratio %.2f\n", vt, bt, vt / bt);
    std::printf("peak memory: vonkraam %ld KiB, bare window %ld KiB, ratio %.2f\n", vp, bp, double(vp) / double(bp));
    return 0;
}
