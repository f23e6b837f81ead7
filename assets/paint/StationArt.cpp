// The space station: a ring on spokes round a hub, a mast with a solar panel
// at each end, and lamps. Drawn with QPainter four times larger, then reduced.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using shading::kPi;

QImage paintStation() {
    // Drawing at 116 by 108 and reducing to 29 by 27 averages four by four pixel blocks, which
    // softens edges.
    const int k = 4;  // painted large, then reduced for smooth edges
    QImage big(29 * k, 27 * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // After this scale, every coordinate below is in final-image pixels.
    p.scale(k, k);
    const QPointF c(14.5, 13.8);
    const double rx = 11.4, ry = 6.0;
    const QRectF ringRect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);

    // Qt arc angles count counter-clockwise from three o'clock. So 0 to 180 is the upper (far)
    // half and 180 to 360 the lower (near) half.
    auto arc = [&](double from, double span) {
        QPainterPath path;
        path.arcMoveTo(ringRect, from);
        path.arcTo(ringRect, from, span);
        return path;
    };
    auto tube = [&](const QPainterPath& path, bool front) {
        QLinearGradient g(c.x() - rx, c.y() - ry, c.x() + rx, c.y() + ry);
        g.setColorAt(0, front ? QColor(226, 230, 238) : QColor(150, 156, 170));
        g.setColorAt(1, front ? QColor(96, 102, 120) : QColor(60, 64, 78));
        // There are three strokes: a dark outline 3.3 wide, the gradient body 2.4 wide over it,
        // and a thin highlight shifted up and left. It is brighter on the near half.
        p.strokePath(path, QPen(QColor(28, 32, 44), 3.3, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(path, QPen(QBrush(g), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(path.translated(-0.2, -0.55),
                     QPen(QColor(255, 255, 255, front ? 170 : 80), 0.6, Qt::SolidLine, Qt::FlatCap));
    };
    auto spoke = [&](double degrees) {
        double a = degrees * kPi / 180;
        // Subtracting ry * sin matches the arc's counter-clockwise angles. Spokes at 45 and 135
        // lie on the far half and go before the hub; 225 and 315 go after it.
        QPointF end(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
        p.setPen(QPen(QColor(30, 34, 46), 1.5));
        p.drawLine(c, end);
        p.setPen(QPen(QColor(170, 176, 190), 0.8));
        p.drawLine(c, end);
    };
    auto panel = [&](double y) {
        QRectF r(8.0, y, 13.0, 2.6);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(70, 110, 200));
        g.setColorAt(1, QColor(20, 34, 90));
        p.setPen(QPen(QColor(150, 170, 210), 0.4));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(140, 170, 230, 120), 0.3));
        // Grid lines fall every 1.6 units from 9.6. They stop 0.5 short of the right edge, giving
        // seven lines on the 13-wide panel.
        for (double gx = r.left() + 1.6; gx < r.right() - 0.5; gx += 1.6)
            p.drawLine(QPointF(gx, r.top()), QPointF(gx, r.bottom()));
    };
    auto lamp = [&](QPointF at, QColor colour) {
        QRadialGradient g(at, 1.6);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.3, colour);
        colour.setAlpha(0);
        g.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, 1.6, 1.6);
    };

    tube(arc(0, 180), false);  // the far half of the ring
    spoke(45);
    spoke(135);
    // The mast through the hub, with a solar panel at each end.
    QLinearGradient mast(c.x() - 0.8, 0, c.x() + 0.8, 0);
    mast.setColorAt(0, QColor(220, 224, 232));
    mast.setColorAt(1, QColor(80, 86, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(mast);
    // The mast spans y 2.4 to 25.0, so the panels at 2.6 and 22.0 sit on its ends.
    p.drawRect(QRectF(c.x() - 0.8, 2.4, 1.6, 22.6));
    panel(2.6);
    panel(22.0);
    QRadialGradient hub(c.x() - 1.2, c.y() - 1.4, 4.2);
    hub.setColorAt(0, QColor(250, 250, 255));
    hub.setColorAt(0.45, QColor(160, 168, 186));
    hub.setColorAt(1, QColor(50, 54, 70));
    p.setPen(QPen(QColor(24, 28, 40), 0.5));
    p.setBrush(hub);
    p.drawEllipse(c, 3.3, 3.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 220, 255, 200));
    p.drawEllipse(QRectF(c.x() - 1.2, c.y() - 0.2, 2.4, 1.1));  // the docking light
    spoke(225);
    spoke(315);
    tube(arc(180, 180), true);  // the near half
    // Eight dots at 200, 220, … 340 degrees lie on the near half. They are drawn after it so the
    // ring does not cover them.
    for (int a = 200; a <= 340; a += 20) {
        double t = a * kPi / 180;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 120));
        p.drawEllipse(QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t)), 0.45, 0.45);
    }
    // The red lamp sits just above the mast's top and the green one near its bottom.
    lamp(QPointF(c.x(), 1.7), QColor(255, 50, 40));
    lamp(QPointF(c.x(), 25.4), QColor(60, 255, 90));
    p.end();
    // The 116 by 108 picture is reduced to 29 by 27 with smooth filtering.
    return big.scaled(29, 27, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace sv::paint
