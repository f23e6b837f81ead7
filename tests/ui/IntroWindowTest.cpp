// The intro through its real window on the offscreen screen, its timers on a
// fast simulated clock: it ends in the start menu with and without a click.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <QTest>

#include "assets/paint/IntroArt.h"
#include "intro/IntroWindow.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Twips.h"

using namespace sv;
using namespace sv::intro;

namespace {

const QSize kScreen(800, 600);

QString programFolder() { return QCoreApplication::applicationDirPath(); }

// The stage covering the intro window, and its machine.
const IntroStage& stageOf(const IntroWindow& intro) { return *intro.findChild<IntroStage*>(); }
const IntroMachine& machineOf(const IntroWindow& intro) { return stageOf(intro).machine(); }

// A click on the bare window, away from the pictures and the title card.
void clickBareWindow(IntroWindow& intro) {
    const QPoint at(20, 20);
    QWidget* bare = intro.childAt(at);
    QTest::mouseClick(bare, Qt::LeftButton, {}, bare->mapFrom(&intro, at));
}

TEST(IntroWindow, ThePictureStoreHoldsEveryPictureAtItsSize) {
    IntroPics pics;
    for (int s = 0; s < 3; ++s) {
        const Size size = seriesSize(Series(s));
        for (int f = 0; f < kBlastFrames; ++f)
            EXPECT_EQ(pics.blast(Series(s), f).size(), QSize(size.width / 15, size.height / 15)) << s << " " << f;
        // Frames grow from a flicker: the full blast covers far more than frame 0.
        auto covered = [](const QPixmap& pm) {
            const QImage img = pm.toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
            return n;
        };
        EXPECT_GT(covered(pics.blast(Series(s), 7)), 8 * covered(pics.blast(Series(s), 0))) << s;
    }
    for (int k = 0; k < kTargets; ++k)
        EXPECT_EQ(pics.missile(k).size(), twipSize(Designs::kMissile[k].width, Designs::kMissile[k].height)) << k;
    for (int k = 0; k < kShips; ++k)
        EXPECT_EQ(pics.ship(k).size(), twipSize(Designs::kShip[k].width, Designs::kShip[k].height)) << k;
    EXPECT_EQ(pics.brightStar().size(), QSize(64, 32));
}

TEST(IntroWindow, EveryMissileIsAFallingStreakOfFire) {
    IntroPics pics;
    for (int k = 0; k < kTargets; ++k) {
        const QImage img = pics.missile(k).toImage();
        // The fire that shows (alpha above 32): much taller than wide, its
        // hottest point in the lower half (the head leads, the tail trails).
        QRect fire;
        QPoint hottest;
        int heat = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qAlpha(p) <= 32) continue;
                fire |= QRect(x, y, 1, 1);
                if (qGray(p) * qAlpha(p) > heat) {
                    heat = qGray(p) * qAlpha(p);
                    hottest = {x, y};
                }
            }
        EXPECT_GE(fire.height(), 1.6 * fire.width()) << "missile " << k << ": " << fire.width() << " x " << fire.height();
        EXPECT_GE(hottest.y(), img.height() / 2) << "missile " << k;
    }
}

TEST(IntroWindow, TheWorldPicturesBesideTheProgramAreReadAsGif) {
    const WorldPictures pics(programFolder());
    EXPECT_EQ(pics.size(), QSize(553, 435));
    for (int k = 0; k < kWorldPictures; ++k) EXPECT_EQ(pics.at(k).size(), QSize(553, 435)) << k;
    // Seven different states, not one picture seven times.
    for (int k = 1; k < kWorldPictures; ++k) EXPECT_NE(pics.at(k).toImage(), pics.at(k - 1).toImage()) << k;
    const WorldPictures missing(QStringLiteral("/nonexistent"));
    EXPECT_TRUE(missing.size().isEmpty());
    for (int k = 0; k < kWorldPictures; ++k) EXPECT_TRUE(missing.at(k).isNull()) << k;
}

// Specks: opaque pixels that differ from each of their eight neighbours by
// more than 60 levels in some channel (a dot that stands out of its ground).
int specks(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    auto apart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    int n = 0;
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 1; x + 1 < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            bool alone = qAlpha(c) == 255;
            for (int dy = -1; dy <= 1 && alone; ++dy)
                for (int dx = -1; dx <= 1 && alone; ++dx)
                    if (dx != 0 || dy != 0) alone = apart(c, img.pixel(x + dx, y + dy)) > 60;
            n += alone;
        }
    return n;
}

// The GIF files keep the look of the pictures as painted: no specks that
// the painting does not have, and colours close to the painted ones.
TEST(IntroWindow, TheWorldPicturesKeepThePaintedLookWithoutSpecks) {
    const WorldPictures pics(programFolder());
    for (int k = 0; k < kWorldPictures; ++k) {
        const QImage painted = paint::paintWorld(k).convertToFormat(QImage::Format_ARGB32);
        const QImage read = pics.at(k).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), painted.size()) << k;
        const int inGif = specks(read), inPainting = specks(painted);
        EXPECT_LE(inGif, inPainting + 10) << paint::introFile::world(k).toStdString();
        double off = 0;
        int opaque = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb a = painted.pixel(x, y), b = read.pixel(x, y);
                if (qAlpha(a) < 255 || qAlpha(b) < 255) continue;
                off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                ++opaque;
            }
        EXPECT_GT(opaque, painted.width() * painted.height() / 3) << k;
        EXPECT_LT(off / (3.0 * std::max(opaque, 1)), 3.5) << paint::introFile::world(k).toStdString();
        std::printf("  %-12s specks %4d (painted %4d), mean colour difference %.2f levels\n",
                    paint::introFile::world(k).toStdString().c_str(), inGif, inPainting,
                    off / (3.0 * std::max(opaque, 1)));
    }
}

TEST(IntroWindow, WithoutClicksTheIntroEndsInTheStartMenu) {
    // Also where the world pictures are missing: those steps stay empty.
    for (const QString& folder : {programFolder(), QStringLiteral("/nonexistent")}) {
        Random random(1);
        IntroWindow intro(kScreen, nullptr, folder, random);
        intro.useFastClock(500);
        int menus = 0;
        bool introHidden = false, picturesGone = false;
        intro.showStartMenu = [&] {
            ++menus;
            introHidden = !intro.isVisible();
            // Under the start menu the intro holds none of its pictures.
            picturesGone = stageOf(intro).canvas().image().width() <= 1;
            for (const QLabel* l : intro.findChildren<QLabel*>()) picturesGone &= l->pixmap().isNull();
        };
        intro.run();
        EXPECT_EQ(menus, 1) << folder.toStdString();
        EXPECT_TRUE(introHidden);
        EXPECT_TRUE(picturesGone);
        EXPECT_TRUE(machineOf(intro).closed());
        EXPECT_EQ(machineOf(intro).volleyCount(), 8);
        EXPECT_EQ(machineOf(intro).starTicks(), 60);
    }
}

TEST(IntroWindow, AClickOnAShipDoesNothingAndAClickOnTheWindowAtStageEightEndsIt) {
    Random random(1);
    IntroWindow intro(kScreen, nullptr, programFolder(), random);
    intro.useFastClock(50);
    int menus = 0;
    intro.showStartMenu = [&] { ++menus; };
    bool checked = false;
    QTimer::singleShot(0, &intro, [&] {
        // A click on the title card during the opening ends the bombardment early.
        QWidget* title = intro.findChild<QWidget*>(QStringLiteral("lblTitle"));
        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(title->width() / 2, 5));
        EXPECT_EQ(machineOf(intro).timerInterval(Timer::World), 10);
        QWidget* ship = intro.findChild<QWidget*>(QStringLiteral("imgShip(0)"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ship->isVisible() && ship->y() < 550; }, 20000));
        EXPECT_EQ(machineOf(intro).introStage(), 8);
        QTest::mouseClick(ship, Qt::LeftButton, {}, QPoint(ship->width() / 2, ship->height() / 2));
        EXPECT_FALSE(machineOf(intro).closed());
        EXPECT_EQ(menus, 0);
        clickBareWindow(intro);
        checked = true;
    });
    intro.run();
    EXPECT_TRUE(checked);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(machineOf(intro).closed());
    EXPECT_LT(machineOf(intro).starTicks(), 60);
}

// Records the text and font of the title card each time it is painted.
class CardWatch : public QObject {
public:
    std::map<QString, int> pixels;  // card text -> pixel size it was painted at
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const auto* label = static_cast<QLabel*>(o);
            if (!label->text().isEmpty()) pixels[label->text()] = label->font().pixelSize();
        }
        return false;
    }
};

// After a click during the title card the story cards keep its 50 points;
// on an 800-pixel screen a card that would be cut off at that size is drawn
// at the largest size that fits, and a card that fits keeps its size.
TEST(IntroWindow, EveryCardFitsTheScreenAfterAClickDuringTheTitleCard) {
    Random random(1);
    IntroWindow intro(kScreen, nullptr, programFolder(), random);
    intro.useFastClock(40);
    intro.showStartMenu = [] {};
    auto* title = intro.findChild<QLabel*>(QStringLiteral("lblTitle"));
    CardWatch watch;
    title->installEventFilter(&watch);
    QTimer::singleShot(0, &intro, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return machineOf(intro).titleIndex() == 4; }, 20000));
        clickBareWindow(intro);
        EXPECT_TRUE(QTest::qWaitFor([&] { return machineOf(intro).titleIndex() == 17; }, 60000));
        clickBareWindow(intro);  // stage 8: closes the intro
    });
    intro.run();
    auto widthAt = [&](const QString& text, double points, int pixels) {
        QFont f = cardFont(points);
        f.setPixelSize(pixels);
        const QFontMetrics m(f);
        return std::max(m.horizontalAdvance(text), m.boundingRect(text).width());
    };
    for (int k = 0; k < kCards; ++k) {
        const QString text = QString::fromUtf8(kCardTable[k].text.data(), qsizetype(kCardTable[k].text.size()));
        if (text.isEmpty()) continue;
        const double points = k <= 3 ? 36 : 50;
        ASSERT_TRUE(watch.pixels.count(text)) << text.toStdString();
        const int shown = watch.pixels[text], designed = pointsToPixels(points);
        EXPECT_LE(widthAt(text, points, shown), kScreen.width()) << text.toStdString();
        if (widthAt(text, points, designed) <= kScreen.width())
            EXPECT_EQ(shown, designed) << text.toStdString();
        else
            EXPECT_GT(widthAt(text, points, shown + 1), kScreen.width()) << text.toStdString();
    }
    EXPECT_LT(watch.pixels[QStringLiteral("Escaped Into The Void Of Space")], pointsToPixels(50));
}

TEST(IntroWindow, TheStarFieldIsDrawnOnTheWindowAndTheTitleCardFadesIn) {
    Random random(1);
    IntroWindow intro(kScreen, nullptr, programFolder(), random);
    intro.useFastClock(4);
    intro.showStartMenu = [] {};
    QTimer::singleShot(0, &intro, [&] {
        // The first card darkening: its text grey follows the level.
        EXPECT_TRUE(QTest::qWaitFor([&] { return machineOf(intro).fadeStep() < 0; }, 20000));
        // About 1000 white points on black (a few share a place or leave the screen).
        const QImage& img = stageOf(intro).canvas().image();
        int white = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) white += img.pixel(x, y) == 0xFFFFFFFFu;
        EXPECT_GT(white, 700 + 250 * 4 + 50 * 9 - 300);
        auto* title = intro.findChild<QLabel*>(QStringLiteral("lblTitle"));
        EXPECT_EQ(title->text(), QStringLiteral("KESTREL PRODUCTIONS"));
        const int level = machineOf(intro).fadeLevel();
        EXPECT_GT(level, 0);
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(level, level, level));
        EXPECT_TRUE(title->isVisible());
        clickBareWindow(intro);  // stage 0: to the steps, then on to the end
        intro.useFastClock(5000);
    });
    intro.run();
    EXPECT_TRUE(machineOf(intro).closed());
}

}  // namespace

// A measurement, not a check: run by hand under Xvfb with real timers,
//   QT_QPA_PLATFORM=xcb ui_tests --gtest_also_run_disabled_tests --gtest_filter='*MeasureScrollRate*'
TEST(IntroWindowMeasure, DISABLED_MeasureScrollRate) {
    Random random(1);
    IntroWindow intro(kScreen, nullptr, programFolder(), random);
    intro.showStartMenu = [] {};
    QElapsedTimer clock;
    int ticksAtStart = 0;
    QTimer::singleShot(500, &intro, [&] {
        ticksAtStart = stageOf(intro).scrollTicks();
        clock.start();
        QTimer::singleShot(4000, &intro, [&] {
            const double rate = (stageOf(intro).scrollTicks() - ticksAtStart) * 1000.0 / double(clock.elapsed());
            std::printf("scroll ticks per second over %lld ms: %.1f (nominal 50)\n", clock.elapsed(), rate);
            RecordProperty("scrollTicksPerSecond", int(rate));
            clickBareWindow(intro);  // stage 0: on to the steps
        });
    });
    // Close it once the steps have run and the epilogue begins.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &intro, [&] {
        if (machineOf(intro).introStage() == 8) clickBareWindow(intro);
    });
    poll.start(50);
    intro.run();
    EXPECT_TRUE(machineOf(intro).closed());
}
