/*
 * Keeps a list of filled squares drawn on a widget and repaints them over a solid background. Both
 * paintEvent and drawing() replay the list in order, and a left press is reported as a signal.
 */
#include "map/DrawingSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace sv {

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    // Every pixel of the update rect is painted here, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setBackground(const QColor& c) {
    background_ = c;
    update();
}

void DrawingSurface::drawPoint(QPoint pixel, const QColor& colour, int size) {
    // Size 3 at (10, 10) gives the square from (9, 9) to (11, 11). Size 0 or 1 gives a single
    // pixel.
    const QRect area = size <= 1 ? QRect(pixel, QSize(1, 1))
                                 : QRect(pixel.x() - size / 2, pixel.y() - size / 2, size, size);
    // A square wholly above or left of the origin is dropped, so it neither grows the list nor
    // asks for a repaint.
    if (area.right() < 0 || area.bottom() < 0) return;  // never on the surface
    dots_.push_back({area, colour.rgba()});
    update(area);
}

void DrawingSurface::clearDrawing() {
    dots_.clear();
    dots_.shrink_to_fit();
    update();
}

void DrawingSurface::paintDots(QPainter& p, const QRect& clip) const {
    // In the order drawn: later points cover earlier ones.
    for (const Dot& d : dots_)
        if (d.area.intersects(clip)) p.fillRect(d.area, QColor::fromRgba(d.colour));
}

QImage DrawingSurface::drawing() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintDots(p, image.rect());
    return image;
}

void DrawingSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), background_);
    paintDots(p, e->rect());
}

void DrawingSurface::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace sv
