// resultaten: the pupil's own results. Per drill the sessions, the
// questions and the share right at the first answer; for the drill chosen
// in the list, that share per session as a line chart and the questions
// most often answered wrong.
#include "core/atoomcst.h"
#include "forms/forms.h"
#include "forms/plugins.h"
#include "results/chartpainter.h"
#include "results/questions.h"
#include "results/results.h"
#include "results/sending.h"

#include <QLocale>
#include <QResizeEvent>

using namespace forms;
using namespace ATOOMCST;

namespace {

// Its columns match the widths used in Form_Load: the title padded to kTitleWidth, then 7, 6 and
// 20 characters, each after two spaces.
const char* const kHeader = "Oefening                               Sessies  Vragen  Goed bij 1e antwoord";
// Longer titles are cut off, because leftJustified is called with truncation on.
constexpr int kTitleWidth = 37;
// The limit handed to MyMostWrong.
constexpr int kMostWrong = 10;
// The sessions a screen reader hears one by one; of more, the last ones.
constexpr int kSpokenSessions = 12;

// Label5 is the large message shown in place of the results, Label6 shows a problem and Label7
// shows the school server's state; all three start hidden.
const ControlSpec kControls[] = {
    // kind, name, index, caption, left, top, width, height (twips), colours, font, flags, extra
    {Kind::Label,   "Label1",   -1, "Mijn resultaten", 120,  120, 7095,  495, LabelColours, Sans(13.5), Border | Centre},
    {Kind::Command, "Command1", -1, "Terug naar menu", 7440,  120, 2055,  495},
    {Kind::Label,   "Label2",   -1, kHeader,           120,  735, 9375,  255, LabelColours, Courier(9)},
    {Kind::List,    "List1",    -1, "",                120,  990, 9375, 1935, AsDesigned,   Courier(9)},
    {Kind::Label,   "Label3",   -1, "",                120, 3060, 5055,  495, LabelColours, {},         Centre},
    {Kind::Picture, "Image1",   -1, "",                120, 3615, 5055, 3255},
    {Kind::Label,   "Label4",   -1, "Vaakst fout",    5280, 3060, 4215,  495, LabelColours, {},         Centre},
    {Kind::Text,    "Text1",    -1, "",               5280, 3615, 4215, 3255, TextColours,  {},         MultiLine | VScroll},
    {Kind::Label,   "Label5",   -1, "",                120, 2400, 9375,  615, LabelColours, Sans(18),   Border | Centre | Hidden},
    {Kind::Label,   "Label6",   -1, "",                120, 6960, 9375,  495, LabelColours, {},         Hidden},
    {Kind::Label,   "Label7",   -1, "",                120, 7575, 9375,  495, LabelColours, {},         Hidden},
};

const QString kNoResults = QStringLiteral("Je hebt nog geen oefeningen gemaakt.");
const QString kCrLf = QStringLiteral("\r\n");

// Belgian Dutch, for the month names that Day writes.
QLocale Dutch() { return QLocale(QLocale::Dutch, QLocale::Belgium); }

QString Day(const QDateTime& time) { return Dutch().toString(time.toLocalTime().date(), QStringLiteral("d MMMM yyyy")); }

// Short enough for a line of the mistakes: 14/12/2026 om 09:05.
QString Moment(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("d/M/yyyy 'om' HH:mm"));
}

class Resultaten : public Form {
public:
    // The close box runs the same handler as the button.
    Resultaten() : Form("resultaten", "Mijn resultaten", kControls)
    {
        OnClick("Command1", &Resultaten::Command1_Click);
        OnClick("List1", &Resultaten::List1_Click);
        OnCloseBox(&Resultaten::Command1_Click);
    }

    void Form_Load() override
    {
        setKeyPreview(true);
        // The school's state is shown before any early return, so it also appears when there are
        // no results.
        ShowSchool();
        QString why;
        if (!results::MyDrills(&drills_, &why)) {
            ShowEmpty(QStringLiteral("Je resultaten kunnen niet gelezen worden."));
            // The reason comes from MyDrills.
            label("Label6")->setCaption(QStringLiteral("Waarom: %1.").arg(why));
            label("Label6")->show();
            return;
        }
        if (drills_.isEmpty()) {
            ShowEmpty(kNoResults);
            return;
        }
        ListBox* list = this->list("List1");
        for (const results::DrillSummary& d : drills_) {
            const QString title = results::DrillTitle(d.window, d.topic);
            list->addItem(QStringLiteral("%1  %2  %3  %4")
                              .arg(title.leftJustified(kTitleWidth, QLatin1Char(' '), true))
                              .arg(d.sessions, 7)
                              .arg(d.questions, 6)
                              .arg(results::Percent(d.correctFirst, d.questions), 20));
        }
        // The drill practised last comes first to see.
        int latest = 0;
        // The strictly greater comparison means the first of several equal times wins.
        for (int i = 1; i < drills_.size(); ++i) {
            if (drills_[i].last > drills_[latest].last)
                latest = i;
        }
        list->setFocus();
        list->setListIndex(latest);
    }

    void Form_KeyDown(int& keyCode, int) override
    {
        // Setting keyCode to 0 uses up the Esc key.
        if (keyCode == 27) {
            keyCode = 0;
            Command1_Click();
        }
    }

    // A drill of the list: its sessions and its mistakes.
    void List1_Click()
    {
        const int chosen = list("List1")->listIndex();
        // Guards against no selection (-1) as well as an index past the list.
        if (chosen < 0 || chosen >= drills_.size())
            return;
        const results::DrillSummary& drill = drills_[chosen];
        const QString title = results::DrillTitle(drill.window, drill.topic);
        // '\r' starts a second line in the caption.
        label("Label3")->setCaption(title + QChar('\r') + QStringLiteral("goed bij het eerste antwoord, per sessie"));

        sessions_.clear();
        // The result is not checked; after a failed read sessions_ stays empty and DrawChart hides
        // the chart.
        results::MySessions(drill.window, drill.topic, &sessions_);
        Picture* chart = picture("Image1");
        chart->setAccessibleName(QStringLiteral("Grafiek: ") + title);
        // Set before DrawChart, which puts this description in its problem message when the chart
        // cannot be drawn.
        chart->setAccessibleDescription(Summary(title));
        DrawChart();

        QList<results::WrongQuestion> wrong;
        results::MyMostWrong(drill.window, drill.topic, kMostWrong, &wrong);
        QStringList lines;
        for (const results::WrongQuestion& w : wrong) {
            lines << w.question
                  << QStringLiteral("  %1 keer fout, laatst %2").arg(w.wrong).arg(Moment(w.last));
        }
        if (lines.isEmpty())
            lines << QStringLiteral("Geen enkele vraag fout.  Goed zo!");
        // Each question takes two lines, its text followed by its count and last time.
        text("Text1")->setText(lines.join(kCrLf));
    }

    // "Terug naar menu", Esc and the close box.
    void Command1_Click()
    {
        Unload(u"resultaten");
        Show(u"blz1");
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Redrawn only when there are sessions.
        Form::resizeEvent(event);
        // The chart is drawn for its size, not stretched.
        if (!sessions_.isEmpty())
            DrawChart();
    }

private:
    // The school's server: what keeps the answers from it, told once, and
    // how many wait for it.
    void ShowSchool()
    {
        QStringList lines;
        for (const QString& line : {results::TakeSchoolProblem(), results::SchoolWaitingText()}) {
            if (!line.isEmpty())
                lines << line;
        }
        Label* school = label("Label7");
        // Any lines are joined with '\r'; the label is hidden when both are empty.
        school->setCaption(lines.join(QChar('\r')));
        school->setVisible(!lines.isEmpty());
    }

    void ShowEmpty(const QString& message)
    {
        for (const char* name : {"Label2", "Label3", "Label4"})
            label(name)->hide();
        list("List1")->hide();
        picture("Image1")->hide();
        text("Text1")->hide();
        label("Label5")->setCaption(message);
        label("Label5")->show();
        // Focus goes to the button, since the list is hidden.
        command("Command1")->setFocus();
    }

    void DrawChart()
    {
        Picture* chart = picture("Image1");
        if (sessions_.isEmpty()) {
            chart->hide();
            return;
        }
        QString why;
        QObject* plugin = LoadPlugin(QStringLiteral("vonkraam-charts"), &why);
        auto* painter = qobject_cast<results::ChartPainter*>(plugin);
        if (!painter) {
            // Without the chart the pupil still reads the numbers.
            chart->hide();
            Label* problem = label("Label6");
            problem->setCaption(QStringLiteral("De grafiek kan niet getoond worden (%1).  %2")
                                    .arg(why.isEmpty() ? QStringLiteral("geen grafiekenmodule") : why,
                                         chart->accessibleDescription()));
            problem->show();
            return;
        }
        QList<results::ChartPoint> points;
        for (const results::SessionShare& s : sessions_)
            points.append({s.started, s.questions > 0 ? 100.0 * s.correctFirst / s.questions : 0.0});
        // The lambda keeps its own copy of the points and builds the look each time it runs, so
        // the chart follows the current size. Example: a height of 220 gives a pixel size of
        // max(9, 10) = 10, and the size is at least 40 by 40.
        chart->setSource([chart, painter, points] {
            results::ChartLook look;
            look.size = chart->QWidget::size().expandedTo(QSize(40, 40));
            look.back = ToQColor(LabelBackColour);
            look.fore = ToQColor(ReadableOn(LabelBackColour, LabelForeColour));
            look.line = ToQColor(ReadableOn(LabelBackColour, Rgb(0, 0, 255)));
            look.font = chart->QWidget::font().family();
            look.pixelSize = std::max(9, chart->QWidget::height() / 22);
            return painter->LineChart(points, look);
        });
        chart->show();
    }

    // What the chart shows, in words, for whoever cannot see it.
    QString Summary(const QString& title) const
    {
        // The highest and lowest shares cover all sessions, but only the last kSpokenSessions are
        // read out: with 15 sessions, indexes 3 to 14.
        const int count = int(sessions_.size());
        if (count == 0)
            return title + QStringLiteral(": nog geen sessies met vragen.");
        QStringList shares;
        // Starting at 0 and 100 means the first share sets both.
        int highest = 0, lowest = 100;
        for (int i = 0; i < count; ++i) {
            const results::SessionShare& s = sessions_[i];
            const int share = s.questions > 0 ? int(std::lround(100.0 * s.correctFirst / s.questions)) : 0;
            highest = std::max(highest, share);
            lowest = std::min(lowest, share);
            if (i >= count - kSpokenSessions)
                shares << QStringLiteral("%1 %").arg(share);
        }
        QString text = title + QStringLiteral(": goed bij het eerste antwoord, per sessie.  ");
        // A single session gets one date and no highest or lowest.
        if (count == 1)
            return text + QStringLiteral("1 sessie, op %1: %2.").arg(Day(sessions_.first().started), shares.first());
        text += QStringLiteral("%1 sessies, van %2 tot %3").arg(count).arg(Day(sessions_.first().started),
                                                                           Day(sessions_.last().started));
        text += count > kSpokenSessions ? QStringLiteral("; de laatste %1: ").arg(kSpokenSessions) : QStringLiteral(": ");
        text += shares.join(QStringLiteral(", ")) + QStringLiteral(".  ");
        text += QStringLiteral("Hoogste %1 %, laagste %2 %.").arg(highest).arg(lowest);
        return text;
    }

    QList<results::DrillSummary> drills_;
    QList<results::SessionShare> sessions_;
};

// Registers the form under "resultaten" when the program starts.
[[maybe_unused]] const bool registered = Register<Resultaten>("resultaten");

}  // namespace
