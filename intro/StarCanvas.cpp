/*
 * Keeps the star field as a pixel image in one background colour and draws square white points on
 * it at twip positions. Each point's clipped rectangle goes into drawn_, so clear() repaints only
 * those rectangles instead of the whole image. resize() and setBackground() refill the whole image
 * and empty drawn_.
 */
#include "intro/StarCanvas.h"

#include <algorithm>

#include "platform/widgets/Twips.h"

namespace sv {

StarCanvas::StarCanvas(QSize pixels) { resize(pixels); }

void StarCanvas::resize(QSize pixels) {
    // At least 1x1, so an empty size still gives an image that scanLine can address.
    image_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(background_);
    drawn_.clear();
}

void StarCanvas::setBackground(const QColor& c) {
    background_ = c.rgb();
    image_.fill(background_);
    drawn_.clear();
}

void StarCanvas::clear() {
    // Everything but the points drawn since the last clear already has the
    // background's colour.
    for (const QRect& r : drawn_) fillRect(r, background_);
    drawn_.clear();
}

void StarCanvas::fillRect(const QRect& r, QRgb colour) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, colour);
    }
}

void StarCanvas::drawPoint(int xTwips, int yTwips, int size) {
    const QPoint centre = twipPoint(xTwips, yTwips);
    // The square spans size pixels from half a size before the centre: size 3 at x 10 covers
    // 9..11, and size 4 covers 8..11.
    const int x0 = centre.x() - size / 2, y0 = centre.y() - size / 2;
    const int w = image_.width(), h = image_.height();
    const int xa = std::max(x0, 0), xb = std::min(x0 + size, w);
    if (xa >= xb) return;
    for (int y = std::max(y0, 0); y < std::min(y0 + size, h); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = xa; x < xb; ++x) row[x] = 0xFFFFFFFFu;
    }
    const QRect r(QPoint(xa, std::max(y0, 0)), QPoint(xb - 1, std::min(y0 + size, h) - 1));
    // A point wholly above or below the image draws no row and leaves an empty rectangle, which is
    // not recorded.
    if (r.isEmpty()) return;
    drawn_.push_back(r);
}

}  // namespace sv
