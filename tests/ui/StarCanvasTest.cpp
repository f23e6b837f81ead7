// The intro's persistent drawing: a clear that wipes only the points drawn
// must leave what a full clear leaves.
#include <gtest/gtest.h>

#include <QPainter>

#include "core/Random.h"
#include "intro/StarCanvas.h"
#include "platform/widgets/Twips.h"

using namespace sv;

// The canvas keeps its drawing from tick to tick; each tick clears it, draws 1000 moving stars and
// compares the whole image with one built from nothing, so any pixel left from an earlier tick
// fails.
TEST(StarCanvas, AClearLeavesOnlyTheBackground) {
    for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        StarCanvas canvas(size);
        // A fixed seed gives the same stars on every run.
        Random random(7);
        std::vector<std::array<int, 3>> stars(1000);
        // x and y are in twips; the third value, 1 to 3, is both the point's pixel size and its
        // speed.
        for (auto& s : stars)
            s = {int(random.next() * twips(size.width())), int(random.next() * twips(size.height())),
                 1 + int(random.next() * 3)};
        for (int tick = 0; tick < 12; ++tick) {
            // The background changes halfway, so later clears must also cover points drawn in the
            // old colour.
            if (tick == 6) canvas.setBackground(QColor(85, 85, 85));
            canvas.clear();
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(canvas.background());
            for (auto& s : stars) {
                // A star falls 30 twips per tick times its size and wraps at the screen's height
                // in twips.
                s[1] = (s[1] + 30 * s[2]) % twips(size.height());
                canvas.drawPoint(s[0], s[1], s[2]);
                const QPoint c = twipPoint(s[0], s[1]);
                // A size-3 point spans c-1 to c+1, since 3/2 is 1; a size-2 point spans c-1 to c.
                QPainter(&expected).fillRect(c.x() - s[2] / 2, c.y() - s[2] / 2, s[2], s[2], Qt::white);
            }
            ASSERT_EQ(canvas.image(), expected) << size.width() << " tick " << tick;
        }
    }
}
