// The chart plugin: Qt Charts draws the results window's line chart into a
// picture.
#include "results/chartpainter.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QObject>
#include <QValueAxis>

namespace {

// The plugin metadata and interfaces tie this class to the painter's interface id, so a
// qobject_cast of its instance to results::ChartPainter succeeds.
class ChartPlugin : public QObject, public results::ChartPainter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VONKRAAM_CHART_PAINTER_IID)
    Q_INTERFACES(results::ChartPainter)

public:
    // The series and axes belong to the chart, and the chart belongs to the view on the stack, so
    // the whole scene is freed on return.
    QImage LineChart(const QList<results::ChartPoint>& points, const results::ChartLook& look) override
    {
        auto* series = new QLineSeries;
        for (const results::ChartPoint& p : points)
            series->append(double(p.when.toMSecsSinceEpoch()), p.percent);
        series->setPointsVisible(true);
        // The pen grows with the label size: pixelSize 12 gives 12/5 = 2, and 20 gives 4.
        series->setPen(QPen(look.line, std::max(2, look.pixelSize / 5)));
        // The markers never shrink below 6: 12 × 0.6 = 7.2, but 8 × 0.6 = 4.8 becomes 6.
        series->setMarkerSize(std::max(6.0, look.pixelSize * 0.6));
        series->setColor(look.line);

        auto* chart = new QChart;
        chart->addSeries(series);
        chart->legend()->hide();
        chart->setBackgroundBrush(look.back);
        chart->setBackgroundRoundness(0);
        chart->setMargins(QMargins(look.pixelSize / 2, look.pixelSize / 2, look.pixelSize, look.pixelSize / 2));

        QFont font(look.font);
        font.setPixelSize(look.pixelSize);
        QColor grid = look.fore;
        grid.setAlpha(70);

        auto* time = new QDateTimeAxis;
        // Without points both ends are now, so the span is 0 and the axis shows ten minutes around
        // the present.
        QDateTime first = points.isEmpty() ? QDateTime::currentDateTime() : points.first().when.toLocalTime();
        QDateTime last = points.isEmpty() ? first : points.last().when.toLocalTime();
        const qint64 span = first.secsTo(last);
        // Room left and right so that no point stands on an axis; sessions
        // of one day are told apart by their hour, of longer by their day.
        const qint64 room = std::max<qint64>(span / 10, 5 * 60);
        time->setRange(first.addSecs(-room), last.addSecs(room));
        if (span < 36 * 3600)
            time->setFormat(QStringLiteral("HH:mm"));
        else if (span < 300 * 24 * 3600)
            time->setFormat(QStringLiteral("d/M"));
        else
            time->setFormat(QStringLiteral("M/yy"));
        // One point gives clamp(2, 3, 6) = 3 ticks; ten points give 6.
        time->setTickCount(std::clamp(int(points.size()) + 1, 3, 6));
        // 0 to 100 % in steps of 20, with room for the points at either end.
        auto* share = new QValueAxis;
        // The range runs 6 beyond 0 and 100, so points at 0 % or 100 % are not cut in half by the
        // plot's edge.
        share->setRange(-6, 106);
        share->setTickType(QValueAxis::TicksDynamic);
        share->setTickAnchor(0);
        share->setTickInterval(20);
        share->setLabelFormat(QStringLiteral("%d %%"));
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(time), static_cast<QAbstractAxis*>(share)}) {
            axis->setLabelsFont(font);
            axis->setLabelsColor(look.fore);
            axis->setLinePenColor(look.fore);
            axis->setGridLineColor(grid);
        }
        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(share, Qt::AlignLeft);
        // Each axis is attached to the series only after it has been added to the chart.
        series->attachAxis(time);
        series->attachAxis(share);

        QChartView view(chart);
        view.setRenderHint(QPainter::Antialiasing);
        view.setFrameShape(QFrame::NoFrame);
        view.setBackgroundBrush(look.back);
        // Resizing before grab() gives the picture exactly look.size pixels, even though the view
        // is never shown.
        view.resize(look.size);
        return view.grab().toImage();
    }
};

}  // namespace

#include "chartplugin.moc"
