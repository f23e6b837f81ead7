#include "intro/StarCanvas.h"

#include "platform/Twips.h"

namespace sv {

StarCanvas::StarCanvas(QSize pixels) { resize(pixels); }

void StarCanvas::resize(QSize pixels) {
    image_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    clear();
}

void StarCanvas::setBackground(const QColor& c) {
    background_ = c.rgb();
    clear();
}

void StarCanvas::clear() { image_.fill(background_); }

void StarCanvas::drawPoint(int xTwips, int yTwips, int size) {
    const QPoint centre = twipPoint(xTwips, yTwips);
    const int x0 = centre.x() - size / 2, y0 = centre.y() - size / 2;
    const int w = image_.width(), h = image_.height();
    const int xa = std::max(x0, 0), xb = std::min(x0 + size, w);
    if (xa >= xb) return;
    for (int y = std::max(y0, 0); y < std::min(y0 + size, h); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = xa; x < xb; ++x) row[x] = 0xFFFFFFFFu;
    }
}

}  // namespace sv
