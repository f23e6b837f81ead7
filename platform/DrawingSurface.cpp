/*
 * Keeps a drawing in an offscreen image that grows with the widget and never shrinks. Each paint
 * fills the background, then the image over it. A left click emits clicked.
 */
#include "platform/DrawingSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace sv {

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent fills every exposed pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setBackground(const QColor& c) {
    background_ = c;
    update();
}

void DrawingSurface::ensureSize() {
    // The image only grows, so shrinking the window keeps what lies beyond its edge.
    if (image_.width() >= width() && image_.height() >= height() && !image_.isNull()) return;
    QImage bigger(qMax(width(), image_.width()), qMax(height(), image_.height()),
                  QImage::Format_ARGB32_Premultiplied);
    bigger.fill(Qt::transparent);
    // The old drawing is copied to the top-left of the larger image.
    if (!image_.isNull()) {
        QPainter p(&bigger);
        p.drawImage(0, 0, image_);
    }
    image_ = bigger;
}

void DrawingSurface::drawPoint(QPoint pixel, const QColor& colour, int size) {
    ensureSize();
    // A size of 1 or less sets one pixel, if it lies inside the image. Size 4 at (10, 10) fills
    // 8..11 each way.
    if (size <= 1) {
        if (image_.rect().contains(pixel)) image_.setPixelColor(pixel, colour);
    } else {
        QPainter p(&image_);
        p.fillRect(QRect(pixel.x() - size / 2, pixel.y() - size / 2, size, size), colour);
    }
    // The repainted area is wider than the square, so it covers it for any size.
    update(QRect(pixel.x() - size, pixel.y() - size, 2 * size + 1, 2 * size + 1));
}

void DrawingSurface::clearDrawing() {
    if (!image_.isNull()) image_.fill(Qt::transparent);
    update();
}

void DrawingSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), background_);
    if (!image_.isNull()) p.drawImage(e->rect(), image_, e->rect());
}

void DrawingSurface::resizeEvent(QResizeEvent*) { ensureSize(); }

void DrawingSurface::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace sv
