// Placeholder painting until the full artwork lands.
#include "assets/Pictures.h"

#include <QPainter>

namespace sv::pictures {

static QPixmap disc(QColor c, int w = 64, int h = 32) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(w / 2.0 - h / 2.0 + 2, 2, h - 4, h - 4));
    return pm;
}

QPixmap sun() { return disc(QColor(255, 220, 60)); }
QPixmap planet(PlanetClass c) { return disc(QColor::fromHsv(int(c) * 40, 180, 220)); }
QPixmap asteroidField() { return disc(QColor(120, 110, 100)); }
QPixmap flag(FlagColour c) {
    static const QColor cols[] = {Qt::gray, Qt::red, Qt::blue, Qt::green, Qt::yellow,
                                  QColor(255, 128, 0), Qt::cyan, Qt::magenta, Qt::white};
    QPixmap pm(14, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(1, 0, 1, 22, Qt::lightGray);
    p.fillRect(2, 1, 11, 8, cols[int(c)]);
    return pm;
}
QPixmap station() { return disc(Qt::gray, 29, 27); }
QPixmap selectionMarker() {
    QPixmap pm(64, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::green);
    p.drawRect(0, 0, 63, 31);
    return pm;
}
QPixmap starField() {
    QPixmap pm(533, 425);
    pm.fill(Qt::black);
    return pm;
}

}  // namespace sv::pictures
