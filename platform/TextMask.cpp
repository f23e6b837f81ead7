#include "platform/TextMask.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <cstring>

#include "platform/TextLabel.h"

namespace sv {

namespace {

// x * a / 255 on the two channels of 0x00ff00ff at once, rounded as the
// raster engine rounds it.
inline quint32 scaleByte(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

}  // namespace

TextMask::TextMask(QSize size, const QRect& box, int flags, const QString& text, const QFont& font) {
    if (size.isEmpty()) return;
    // White glyphs on black: each channel then holds the coverage itself.
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter p(&drawn);
        p.setPen(Qt::white);
        p.setFont(font);
        LaidOutText laidOut;
        laidOut.draw(p, box, flags, text, font, QRect(QPoint(0, 0), size));
    }
    coverage_ = QImage(size, QImage::Format_Grayscale8);
    int runTop = -1, runLeft = 0, runRight = 0;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* to = coverage_.scanLine(y);
        int left = size.width(), right = -1;
        for (int x = 0; x < size.width(); ++x) {
            to[x] = uchar(qBlue(from[x]));
            if (to[x]) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right >= 0) {
            if (runTop < 0) {
                runTop = y;
                runLeft = left;
                runRight = right;
            } else {
                runLeft = std::min(runLeft, left);
                runRight = std::max(runRight, right);
            }
        } else if (runTop >= 0) {
            ink_ += QRect(runLeft, runTop, runRight - runLeft + 1, y - runTop);
            runTop = -1;
        }
    }
    if (runTop >= 0) ink_ += QRect(runLeft, runTop, runRight - runLeft + 1, size.height() - runTop);
}

TextMask TextMask::of(const QLabel& label) {
    const int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) |
                      (label.wordWrap() ? Qt::TextWordWrap : 0);
    return TextMask(label.size(), label.contentsRect(), flags, label.text(), label.font());
}

void TextMask::blend(QImage& target, QPoint at, QRgb colour, const QRect& clip) const {
    const QRect area = clip.intersected(target.rect()).intersected(QRect(at, coverage_.size()));
    if (area.isEmpty()) return;
    const quint32 c = colour | 0xff000000u;
    const int w = area.width();
    const qsizetype stride = target.bytesPerLine();
    uchar* row = target.bits() + area.top() * stride + area.left() * 4;
    for (int y = area.top(); y <= area.bottom(); ++y, row += stride) {
        const uchar* a = coverage_.constScanLine(y - at.y()) + (area.left() - at.x());
        quint32* d = reinterpret_cast<quint32*>(row);
        // The colour by the coverage over what lies beneath by the rest: at
        // 0 the pixel stays, at 255 it takes the colour. Most of a line's box
        // is bare, so eight bare pixels are stepped over at once.
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            quint64 eight;
            std::memcpy(&eight, a + x, 8);
            if (eight == 0) continue;
            for (int k = x; k < x + 8; ++k) d[k] = scaleByte(c, a[k]) + scaleByte(d[k], 255 - a[k]);
        }
        for (; x < w; ++x) d[x] = scaleByte(c, a[x]) + scaleByte(d[x], 255 - a[x]);
    }
}

}  // namespace sv
