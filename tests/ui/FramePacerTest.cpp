// A window paced to its screen paints at most once per refresh, and always
// shows the latest of the changes it gathered.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "intro/FramePacer.h"

using namespace sv;

namespace {

// Runs the event loop for ms (QTest::qWait sleeps between its passes).
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

class Swatch : public QWidget {
public:
    int colour = 0;
    std::vector<int> painted;
    std::vector<qint64> at;
    QElapsedTimer clock;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(colour, 0, 0));
        painted.push_back(colour);
        at.push_back(clock.elapsed());
    }
};

// A paced window on the screen.
class FramePacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.clock.start();
        w.resize(120, 90);
        pacer = new FramePacer(&w);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    Swatch w;
    FramePacer* pacer = nullptr;
};

TEST_F(FramePacerTest, ChangesFasterThanTheScreenJoinOneFrameAndTheLastIsShown) {
    const int period = pacer->periodMs();
    ASSERT_GE(period, 5);
    w.painted.clear();
    w.at.clear();

    // A change every 2 ms for 300 ms, each asking for a repaint.
    int changes = 0;
    QTimer change;
    change.setTimerType(Qt::PreciseTimer);
    change.setInterval(2);
    QObject::connect(&change, &QTimer::timeout, [&] {
        w.colour = 1 + changes++ % 255;
        w.update();
    });
    change.start();
    spin(300);
    change.stop();
    spin(3 * period);

    ASSERT_FALSE(w.painted.empty());
    EXPECT_GT(changes, 2 * int(w.painted.size())) << "the changes were not gathered into frames";
    for (size_t i = 1; i < w.at.size(); ++i)
        EXPECT_GE(w.at[i] - w.at[i - 1], period - 1) << "two frames within one refresh";
    EXPECT_EQ(w.painted.back(), w.colour) << "the last change is not on the screen";
}

// A single change after a quiet spell is painted at once, not a refresh later.
TEST_F(FramePacerTest, AChangeAfterAQuietSpellIsPaintedAtOnce) {
    QTest::qWait(3 * pacer->periodMs());
    const size_t before = w.painted.size();
    w.colour = 77;
    w.update();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.painted.size(), before + 1);
    EXPECT_EQ(w.painted.back(), 77);
}

}  // namespace
