#pragma once
// What the results window asks of the chart plugin (vonkraam-charts): a
// line chart drawn into a picture. Qt Charts stays out of the program until
// the first chart is drawn.
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtPlugin>

namespace results {

struct ChartPoint {
    QDateTime when;
    double percent = 0;   // 0 .. 100
};

struct ChartLook {
    QSize size;            // pixels
    QColor back;           // the chart's background
    QColor fore;           // its text and axes
    QColor line;           // the line and its points
    QString font;          // family
    int pixelSize = 12;    // of the axis labels
};

class ChartPainter {
public:
    virtual ~ChartPainter() = default;
    // The points joined by a line over time, the share from 0 to 100 % up.
    virtual QImage LineChart(const QList<ChartPoint>& points, const ChartLook& look) = 0;
};

}  // namespace results

#define VONKRAAM_CHART_PAINTER_IID "nl.vonkraam.ChartPainter/1"
Q_DECLARE_INTERFACE(results::ChartPainter, VONKRAAM_CHART_PAINTER_IID)
