// The heaviest drill window: opening benaform (104 keys, 10 cells, 8
// buttons) and pressing "Start oefening", from the menu choice to the first
// painted frame, against opening the information browser atoompt1 to its
// first frame. Both in one process on the shipped tables, alternating (each
// first in every other round), the window unloaded after each run so that
// every opening builds it anew.
//
//   bench_benaform [runs]        (default 30 of each)
//
// Without a display it starts a virtual 1920x1080 X server (Xvfb) for the
// run; see screen.h.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "rounds.h"
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Waits for the first paint of the window after the clock started: of the
// window itself or of anything on it.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    bool painted() const { return painted_; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_)
            painted_ = true;
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

double WaitForFrame(forms::Form* form, const QElapsedTimer& clock)
{
    FirstFrame frame(form);
    form->update();
    while (!frame.painted()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "bench_benaform: %s did not paint\n", qPrintable(form->name()));
            std::exit(1);
        }
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Of each opening of benaform, how long "Start oefening" took: where the
// two windows differ most.
std::vector<double> starts;

double OpenBenaform()
{
    QElapsedTimer clock;
    clock.start();
    ATOOMCST::CurrentTopic = ATOOMCST::TopicNameToFormula;
    forms::Form* form = forms::Show(u"benaform");
    const qint64 shown = clock.nsecsElapsed();
    static_cast<QAbstractButton*>(form->command(u"Command1"))->click();
    starts.push_back(double(clock.nsecsElapsed() - shown) / 1e6);
    const double ms = WaitForFrame(form, clock);
    forms::Unload(u"benaform");
    Settle();
    return ms;
}

double OpenAtoompt1()
{
    QElapsedTimer clock;
    clock.start();
    ATOOMCST::CurrentTopic = ATOOMCST::TopicAtoms;
    ATOOMCST::SetTableNames();
    ATOOMCST::LoadTopicTable();
    forms::Form* form = forms::Show(u"atoompt1");
    const double ms = WaitForFrame(form, clock);
    forms::Unload(u"atoompt1");
    Settle();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Screen screen;
    QDir::setCurrent(QStringLiteral(VONKRAAM_RUN_DIR));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 30;
    forms::Show(u"blz1");
    Settle();
    OpenBenaform();   // warm the file cache and the fonts for both
    OpenAtoompt1();
    starts.clear();
    std::vector<double> benaform, atoompt1, roundRatio;
    for (int i = 0; i < runs; ++i) {
        // Each first in every other round, as in bench_startup.
        if (i % 2 == 0) {
            benaform.push_back(OpenBenaform());
            atoompt1.push_back(OpenAtoompt1());
        } else {
            atoompt1.push_back(OpenAtoompt1());
            benaform.push_back(OpenBenaform());
        }
        roundRatio.push_back(benaform.back() / atoompt1.back());
    }
    using bench::Median;
    const double b = Median(benaform), a = Median(atoompt1);
    std::printf("benaform opened and started against atoompt1 opened (the floor), medians of %d runs of each,\n"
                "alternating, on %s (Qt platform %s)\n",
                runs, screen.what().c_str(), qPrintable(QGuiApplication::platformName()));
    std::printf("  to the first frame: benaform %.1f ms (fastest %.1f), atoompt1 %.1f ms (fastest %.1f), ratio %.2f\n",
                b, *std::min_element(benaform.begin(), benaform.end()), a,
                *std::min_element(atoompt1.begin(), atoompt1.end()), b / a);
    // The two openings of one round follow each other closely, so their
    // ratio is spared the load of the machine as it changes over the run.
    const bench::MedianRange rounds = bench::MedianWith95(roundRatio);
    std::printf("                      median of the ratios of each round %.3f (95 %% between %.3f and %.3f)\n",
                rounds.median, rounds.low, rounds.high);
    std::printf("  of which \"Start oefening\" in benaform: %.2f ms\n", Median(starts));
    return 0;
}
