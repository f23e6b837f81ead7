// The intro's persistent drawing: a clear that wipes only the points drawn
// must leave what a full clear leaves, and what it reports as changed must
// hold every pixel that changed.
#include <gtest/gtest.h>

#include <QPainter>

#include "core/Random.h"
#include "intro/StarCanvas.h"
#include "platform/Twips.h"

using namespace sv;

TEST(StarCanvas, WipesOnlyItsPointsAndReportsEveryChangedPixel) {
    for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        StarCanvas canvas(size);
        canvas.takeChanged();
        Random random(7);
        std::vector<std::array<int, 3>> stars(1000);
        for (auto& s : stars)
            s = {int(random.next() * twips(size.width())), int(random.next() * twips(size.height())),
                 1 + int(random.next() * 3)};
        qint64 changedArea = 0;
        for (int tick = 0; tick < 12; ++tick) {
            const QImage before = canvas.image().copy();
            if (tick == 6) canvas.setBackground(QColor(85, 85, 85));
            canvas.clear();
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(canvas.background());
            for (auto& s : stars) {
                s[1] = (s[1] + 30 * s[2]) % twips(size.height());
                canvas.drawPoint(s[0], s[1], s[2]);
                const QPoint c = twipPoint(s[0], s[1]);
                QPainter(&expected).fillRect(c.x() - s[2] / 2, c.y() - s[2] / 2, s[2], s[2], Qt::white);
            }
            ASSERT_EQ(canvas.image(), expected) << size.width() << " tick " << tick;
            const QRegion changed = canvas.takeChanged();
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (before.pixel(x, y) != expected.pixel(x, y))
                        ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y << " tick " << tick;
            if (tick == 6) {
                EXPECT_EQ(changed, QRegion(QRect(QPoint(0, 0), size)));
            } else if (tick > 0) {
                for (const QRect& r : changed) changedArea += qint64(r.width()) * r.height();
                EXPECT_LT(changed.rectCount(), 600);
            }
        }
        if (size.width() == 1920) EXPECT_LT(changedArea / 10, qint64(size.width()) * size.height() / 2);
    }
}
