// The selection marker: corner brackets and cross-hair ticks, drawn pixel by
// pixel with QPainter.
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "assets/paint/MapArt.h"

namespace sv::paint {

QImage paintMarker() {
    QImage img(64, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor bright(150, 255, 150), core(0, 225, 40), shadow(0, 0, 0, 110);
    // Corner brackets: two pixels thick, the outer line lighter, a faint
    // dark edge inside so they stay visible over bright bodies. They stop one
    // pixel short of the picture's edge.
    auto bracket = [&](int x, int y, int sx, int sy) {
        const int lx = 11, ly = 7;
        auto hline = [&](int row, int len, QColor col) {
            int x0 = sx > 0 ? x : x - len + 1;
            p.fillRect(x0, row, len, 1, col);
        };
        auto vline = [&](int colm, int len, QColor col) {
            int y0 = sy > 0 ? y : y - len + 1;
            p.fillRect(colm, y0, 1, len, col);
        };
        hline(y, lx, bright);
        vline(x, ly, bright);
        hline(y + sy, lx - 1, core);
        vline(x + sx, ly - 1, core);
        // The dark inner edge, starting where the lines leave the corner.
        int x0 = sx > 0 ? x + 2 : x - lx + 1, y0 = sy > 0 ? y + 2 : y - ly + 1;
        p.fillRect(x0, y + 2 * sy, lx - 2, 1, shadow);
        p.fillRect(x + 2 * sx, y0, 1, ly - 2, shadow);
    };
    bracket(1, 1, 1, 1);
    bracket(62, 1, -1, 1);
    bracket(1, 30, 1, -1);
    bracket(62, 30, -1, -1);
    // Cross-hair ticks reaching toward the middle, brightening as they near it.
    const int mx = 32, my = 16;
    auto tick = [&](int x0, int y0, int dx, int dy, int len) {
        for (int i = 0; i < len; ++i) {
            QColor col = core;
            col.setAlpha(110 + 145 * i / std::max(1, len - 1));
            p.fillRect(x0 + dx * i, y0 + dy * i, 1, 1, col);
        }
    };
    tick(7, my, 1, 0, 20);        // left, ends at x 26
    tick(57, my, -1, 0, 20);      // right, ends at x 38
    tick(mx, 4, 0, 1, 8);         // top, ends at y 11
    tick(mx, 28, 0, -1, 8);       // bottom, ends at y 21
    // Small nibs across the inner ends frame the gap.
    p.fillRect(26, my - 1, 1, 3, core);
    p.fillRect(38, my - 1, 1, 3, core);
    p.fillRect(mx - 1, 11, 3, 1, core);
    p.fillRect(mx - 1, 21, 3, 1, core);
    p.end();
    return img;
}

}  // namespace sv::paint
