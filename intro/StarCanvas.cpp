#include "intro/StarCanvas.h"

#include <algorithm>

#include "platform/Twips.h"

namespace sv {

StarCanvas::StarCanvas(QSize pixels) { resize(pixels); }

void StarCanvas::resize(QSize pixels) {
    image_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(background_);
    drawn_.clear();
    wholeChanged_ = true;
}

void StarCanvas::setBackground(const QColor& c) {
    background_ = c.rgb();
    image_.fill(background_);
    drawn_.clear();
    wholeChanged_ = true;
}

void StarCanvas::clear() {
    // Everything but the points drawn since the last clear already has the
    // background's colour.
    for (const QRect& r : drawn_) {
        fillRect(r, background_);
        if (!wholeChanged_) changed_.push_back(r);
    }
    drawn_.clear();
}

void StarCanvas::fillRect(const QRect& r, QRgb colour) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, colour);
    }
}

QRegion StarCanvas::takeChanged() {
    QRegion region;
    if (wholeChanged_) {
        region = QRegion(image_.rect());
    } else if (!changed_.empty()) {
        // Bands of kBand rows; in each, the changes closer than kGap pixels
        // are joined: a few hundred rectangles at most for a thousand points, each a
        // whole band high, so that they make a region as they are.
        constexpr int kBand = 32, kGap = 64;
        spans_.clear();
        for (const QRect& r : changed_)
            for (int band = r.top() / kBand; band <= r.bottom() / kBand; ++band)
                spans_.push_back({band, r.left(), r.right()});
        std::sort(spans_.begin(), spans_.end(),
                  [](const Span& a, const Span& b) { return a.band != b.band ? a.band < b.band : a.left < b.left; });
        rects_.clear();
        for (size_t i = 0; i < spans_.size();) {
            Span joined = spans_[i++];
            while (i < spans_.size() && spans_[i].band == joined.band && spans_[i].left <= joined.right + kGap)
                joined.right = std::max(joined.right, spans_[i++].right);
            const int top = joined.band * kBand;
            rects_.emplace_back(joined.left, top, joined.right - joined.left + 1,
                                std::min(kBand, image_.height() - top));
        }
        region.setRects(rects_.data(), int(rects_.size()));
    }
    changed_.clear();
    wholeChanged_ = false;
    return region;
}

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
    const QRect r(QPoint(xa, std::max(y0, 0)), QPoint(xb - 1, std::min(y0 + size, h) - 1));
    if (r.isEmpty()) return;
    drawn_.push_back(r);
    if (!wholeChanged_) changed_.push_back(r);
}

}  // namespace sv
