// What keeping an answer costs the pupil: recording one judged answer in
// the results file (one transaction), against the drill's own handling of
// the click that gave it, both measured here in one process. Two drills:
// the indices (a light handler) and the simple-or-compound drill (an
// explanation written). The results file lies in a scratch folder.
//
//   bench_results [answers]        (default 400 of each; offscreen without a display)
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "results/results.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Microseconds of one click on an answer of the drill, as the pupil's mouse
// gives it.
double Click(QWidget* target, const QPoint& where)
{
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(target, Qt::LeftButton, {}, where);
    return double(clock.nsecsElapsed()) / 1000.0;
}

struct Figures {
    double handling = 0;   // the click without recording
    double recording = 0;  // the recording alone
};

// The indices drill: a click on an entry of the prefix list.
Figures Indices(int answers)
{
    ATOOMCST::CurrentTopic = ATOOMCST::TopicIndices;
    forms::Form* drill = forms::Show(u"indexoef");
    static_cast<QAbstractButton*>(drill->option(u"Option1", 0))->click();
    auto* list = static_cast<QListWidget*>(drill->list(u"List1", 0)->widget());
    Settle();
    Figures f;
    std::vector<double> handling, recording;
    for (int i = 0; i < answers; ++i) {
        const QPoint where = list->visualItemRect(list->item(i % list->count())).center();
        results::testing::SetRecording(false);
        handling.push_back(Click(list->viewport(), where));
        results::testing::SetRecording(true);
        QElapsedTimer clock;
        clock.start();
        results::Answer(u"indexoef", 1 + i % 8, i % 3 != 0);
        recording.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    forms::Unload(u"indexoef");
    Settle();
    return {Median(handling), Median(recording)};
}

// The simple-or-compound drill: a click on one of its two choices.
Figures SimpleOrCompound(int answers)
{
    ATOOMCST::CurrentTopic = ATOOMCST::TopicSimpleCompound;
    forms::Form* drill = forms::Show(u"enkelsam");
    static_cast<QAbstractButton*>(drill->command(u"Command1"))->click();
    Settle();
    std::vector<double> handling, recording;
    for (int i = 0; i < answers; ++i) {
        QWidget* choice = drill->option(u"Option1", i % 2)->widget();
        results::testing::SetRecording(false);
        handling.push_back(Click(choice, choice->rect().center()));
        results::testing::SetRecording(true);
        QElapsedTimer clock;
        clock.start();
        results::Answer(u"enkelsam", ATOOMCST::QuestionOrder[ATOOMCST::QuestionIndex], i % 2 == 0);
        recording.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    forms::Unload(u"enkelsam");
    Settle();
    return {Median(handling), Median(recording)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY") && !getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir data;
    setenv("XDG_DATA_HOME", qPrintable(data.path()), 1);
    QDir::setCurrent(QStringLiteral(VONKRAAM_RUN_DIR));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    forms::SetMessageHook([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    const int answers = argc >= 2 ? std::max(1, atoi(argv[1])) : 400;
    forms::Show(u"blz1");
    Settle();

    QElapsedTimer opening;
    opening.start();
    results::Answer(u"indexoef", 1, true);   // the file made and opened
    const double firstMs = double(opening.nsecsElapsed()) / 1e6;
    Indices(20);   // warm the fonts and the statements
    const Figures indices = Indices(answers);
    const Figures simple = SimpleOrCompound(answers);
    std::printf("platform %s, %d answers in each drill, medians\n", qPrintable(QGuiApplication::platformName()), answers);
    std::printf("first answer, making and opening the results file: %.2f ms\n", firstMs);
    std::printf("indexoef: recording %.0f us, the drill's handling of the click %.0f us, ratio %.2f\n",
                indices.recording, indices.handling, indices.recording / indices.handling);
    std::printf("enkelsam: recording %.0f us, the drill's handling of the click %.0f us, ratio %.2f\n",
                simple.recording, simple.handling, simple.recording / simple.handling);
    results::testing::Reset();
    return 0;
}
