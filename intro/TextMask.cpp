/*
 * Draws a text once into an 8-bit coverage image plus a region of its inked row runs, then blends
 * any colour into a 32-bit picture by that coverage. blend clips to the target, the clip and the
 * mask, skips bare groups of eight pixels and blends the rest, four at a time under SSE2 or one at
 * a time otherwise.
 */
#include "intro/TextMask.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/widgets/TextLabel.h"

namespace sv {

namespace {

// x * a / 255 on the two channels of 0x00ff00ff at once, rounded as the
// raster engine rounds it.
inline quint32 scaleByte(quint32 x, quint32 a) {
    // Bytes 0 and 2 are scaled in 16-bit lanes; each product is at most 255 × 255 = 65025, so
    // neither lane carries into the other.
    quint32 t = (x & 0xff00ff) * a;
    // (t + t/256 + 128) / 256 rounds t/255: for x = 255 and a = 128, t = 32640 and the result is
    // (32640 + 127 + 128) >> 8 = 128.
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    // Bytes 1 and 3 get the same treatment; masking with 0xff00ff00 keeps each lane's high byte,
    // which is the result already in its place.
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Each scaled channel is at most a or 255 − a, so their sum stays within 255 and never carries
// into the next channel.
inline quint32 blendPixel(quint32 c, quint32 a, quint32 d) { return scaleByte(c, a) + scaleByte(d, 255 - a); }

#if defined(__SSE2__)
// scaleByte on eight 16-bit channels.
inline __m128i scale16(__m128i x, __m128i a) {
    const __m128i t = _mm_mullo_epi16(x, a);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
}

// blendPixel on four pixels, their four coverages in `cover`.
inline void blendFour(quint32* d, quint32 cover, __m128i colour16) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    __m128i a = _mm_cvtsi32_si128(int(cover));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);  // each coverage in its pixel's four bytes
    // Widened to 16 bits: aLow holds the coverages of the first two pixels, aHigh those of the
    // last two.
    const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i low = _mm_add_epi16(scale16(colour16, aLow), scale16(_mm_unpacklo_epi8(px, zero), _mm_sub_epi16(full, aLow)));
    const __m128i high =
        _mm_add_epi16(scale16(colour16, aHigh), scale16(_mm_unpackhi_epi8(px, zero), _mm_sub_epi16(full, aHigh)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(low, high));
}
#endif

}  // namespace

TextMask::TextMask(QSize size, const QRect& box, int flags, const QString& text, const QFont& font) {
    // An empty size leaves the coverage null and the ink empty; blend then finds no area and
    // returns.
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
    // runTop is -1 while no run of inked rows is open.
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
            // The first bare row closes the run: ink in rows 3 to 5 and none in row 6 gives a
            // rectangle of height 6 − 3 = 3.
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
#if defined(__SSE2__)
    // set1 repeats the pixel, so its widened channels fill both pixel slots of a 16-bit half.
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(c)), _mm_setzero_si128());
#endif
    const int w = area.width();
    const qsizetype stride = target.bytesPerLine();
    // The row pointer starts at the area's top left, four bytes per pixel.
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
            // memcpy reads the eight coverages as one word; zero means all eight are bare.
            std::memcpy(&eight, a + x, 8);
            if (eight == 0) continue;
#if defined(__SSE2__)
            // On the little-endian machines SSE2 runs on, the low half of eight holds the first
            // four coverages.
            blendFour(d + x, quint32(eight), colour16);
            blendFour(d + x + 4, quint32(eight >> 32), colour16);
#else
            for (int k = x; k < x + 8; ++k) d[k] = blendPixel(c, a[k], d[k]);
#endif
        }
        for (; x < w; ++x) d[x] = blendPixel(c, a[x], d[x]);
    }
}

}  // namespace sv
