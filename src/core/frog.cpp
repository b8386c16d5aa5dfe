/*
 * Paints the main window's decoration into a fixed 326 by 219 image, back to front: the twig and
 * leaf, the folded hind leg, the body with its flank and stripes, the head with mouth and front
 * legs, then the eyes. Each later shape covers the earlier ones where they overlap. Toe and Eye
 * leave the painter's pen and brush changed, so every caller sets its own before drawing again.
 */
#include "core/frog.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A leg drawn as a round-capped line from base to tip, with an orange pad of radius 'pad' on the
// tip; it leaves the pen off and the brush orange.
void Toe(QPainter& p, QPointF base, QPointF tip, double pad)
{
    QPen leg(QColor(70, 160, 40), 4.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(leg);
    p.drawLine(base, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 30));
    p.drawEllipse(tip, pad, pad);
}

void Eye(QPainter& p, QPointF centre, double radius)
{
    p.setPen(QPen(QColor(40, 110, 20), 2));
    p.setBrush(QColor(60, 150, 40));
    p.drawEllipse(centre, radius + 4, radius + 3);
    // The focal point lies a third of the radius up and to the left of the centre, so the iris is
    // lightest there.
    QRadialGradient iris(centre, radius, centre - QPointF(radius / 3, radius / 3));
    iris.setColorAt(0.0, QColor(255, 90, 70));
    iris.setColorAt(0.7, QColor(215, 20, 20));
    iris.setColorAt(1.0, QColor(120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::black);
    // The pupil is an upright slit, 0.22 of the radius wide and 0.75 tall.
    p.drawEllipse(centre, radius * 0.22, radius * 0.75);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centre + QPointF(-radius * 0.45, -radius * 0.45), radius * 0.16, radius * 0.16);
}

}  // namespace

QImage PaintTreeFrog()
{
    QImage image(326, 219, QImage::Format_RGB32);
    // An RGB32 image starts with undefined pixels; the fill gives the black background.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The twig, from the lower left to the right, with a leaf.
    QPainterPath twig;
    twig.moveTo(0, 190);
    twig.cubicTo(90, 170, 190, 165, 326, 140);
    p.setPen(QPen(QColor(110, 70, 35), 13, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    p.setPen(QPen(QColor(150, 100, 55), 4, Qt::SolidLine, Qt::RoundCap));
    // The same curve, thinner, lighter and 4 pixels higher, lies along the top of the twig as a
    // highlight.
    p.drawPath(twig.translated(0, -4));
    QPainterPath leaf;
    leaf.moveTo(270, 148);
    leaf.cubicTo(285, 110, 315, 100, 322, 95);
    leaf.cubicTo(318, 125, 300, 145, 270, 148);
    p.setPen(QPen(QColor(20, 90, 20), 2));
    p.setBrush(QColor(40, 130, 40));
    p.drawPath(leaf);

    // Hind leg folded along the body, feet gripping the twig.
    p.setPen(QPen(QColor(40, 110, 20), 2));
    p.setBrush(QColor(80, 175, 50));
    p.drawEllipse(QPointF(215, 140), 44, 22);
    Toe(p, {230, 152}, {252, 166}, 6);
    Toe(p, {232, 152}, {262, 160}, 6);
    Toe(p, {228, 154}, {240, 170}, 6);

    // The body, with the blue flank and its pale stripes.
    QPainterPath body;
    body.moveTo(95, 135);
    body.cubicTo(110, 80, 200, 70, 245, 105);
    body.cubicTo(265, 122, 250, 150, 215, 156);
    body.cubicTo(170, 165, 110, 160, 95, 135);
    QLinearGradient skin(150, 80, 160, 160);
    skin.setColorAt(0.0, QColor(110, 210, 60));
    skin.setColorAt(1.0, QColor(60, 160, 40));
    p.setPen(QPen(QColor(40, 110, 20), 2));
    p.setBrush(skin);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 200));
    p.drawEllipse(QPointF(175, 138), 38, 11);
    p.setBrush(QColor(240, 230, 150));
    for (int x : {152, 170, 188})
        p.drawRoundedRect(QRectF(x, 130, 4, 16), 2, 2);

    // The head, its mouth and the front legs.
    p.setPen(QPen(QColor(40, 110, 20), 2));
    // The head takes the body's gradient, which is in image coordinates, so the two shades match
    // where they meet.
    p.setBrush(skin);
    p.drawEllipse(QPointF(102, 118), 50, 34);
    p.setPen(QPen(QColor(30, 90, 20), 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc runs 130 degrees counter-clockwise from 200,
    // along the lower part of the ellipse, as the mouth.
    p.drawArc(QRectF(60, 110, 80, 34), 200 * 16, 130 * 16);
    Toe(p, {92, 145}, {78, 174}, 6);
    Toe(p, {95, 146}, {92, 178}, 6);
    Toe(p, {132, 148}, {130, 176}, 6);
    Toe(p, {135, 148}, {146, 175}, 6);

    Eye(p, {82, 92}, 17);
    Eye(p, {125, 90}, 17);
    return image;
}
