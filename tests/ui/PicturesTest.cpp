/*
 * Checks each embedded picture against a table that pairs the accessor the screens call with the
 * painter that drew it at build time, its expected size and one pixel that must be opaque. That
 * table drives the checks for size, caching through equal cache keys, transparent corners and
 * pixel-for-pixel agreement with the painter. The catalogue must hold each .png name once, and the
 * name lookup must find it. The remaining tests check how pictures look: a mostly clear selection
 * marker with a green cross-hair, planet classes that differ in colour, flags in their colours,
 * and a dark, opaque star field that scales like its stretched picture.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <vector>

#include "assets/Pictures.h"
#include "assets/paint/Catalogue.h"
#include "assets/paint/MapArt.h"

using namespace sv;

namespace {

// The nine planet classes in the order that picture indices 0 to 8 select them; the loop building
// the table counts to 9 to match.
const PlanetClass kPlanetClassList[] = {PlanetClass::Terran,        PlanetClass::Ocean,  PlanetClass::Gaia,
                                PlanetClass::Desert,        PlanetClass::Barren, PlanetClass::Toxic,
                                PlanetClass::Inferno,       PlanetClass::RingedGaseous,
                                PlanetClass::LunarGaseous};

// The int argument of load and painter picks a planet class index or a flag colour value; the
// fixed pictures ignore it.
struct Picture {
    QString name;
    QPixmap (*load)(int);      // the accessor the screens use
    QImage (*painter)(int);    // the code that paints it at build time
    int arg;
    QSize size;
    QPoint solid;  // a pixel that must be fully painted; (-1,-1) for none
};

// Builds 23 entries: five fixed pictures, then nine planets and nine flags. The lambdas capture
// nothing, which lets them convert to the plain function pointers the struct holds.
std::vector<Picture> everyPicture() {
    std::vector<Picture> all = {
        {"sun", [](int) { return pictures::sun(); }, [](int) { return paint::paintSun(); }, 0,
         {64, 32}, {32, 16}},
        {"asteroid field", [](int) { return pictures::asteroidField(); },
         [](int) { return paint::paintAsteroids(); }, 0, {64, 32}, {31, 15}},
        {"station", [](int) { return pictures::station(); }, [](int) { return paint::paintStation(); },
         0, {29, 27}, {14, 13}},
        {"selection marker", [](int) { return pictures::selectionMarker(); },
         [](int) { return paint::paintMarker(); }, 0, {64, 32}, {3, 1}},
        {"star field", [](int) { return pictures::starField(); },
         [](int) { return paint::paintStarField(); }, 0, {533, 425}, {-1, -1}},
    };
    for (int i = 0; i < 9; ++i) {
        all.push_back({QString("planet %1").arg(i), [](int c) { return pictures::planet(kPlanetClassList[c]); },
                       [](int c) { return paint::paintPlanet(kPlanetClassList[c]); }, i, {64, 32}, {32, 16}});
        all.push_back({QString("flag %1").arg(i), [](int c) { return pictures::flag(FlagColour(c)); },
                       [](int c) { return paint::paintFlag(FlagColour(c)); }, i, {14, 22}, {8, 7}});
    }
    return all;
}

// Converts to straight 32-bit ARGB, so qAlpha and the colour channels read unpremultiplied values
// whatever format the pixmap was stored in.
QImage image(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(Pictures, SizesCachingAndTransparency) {
    for (const Picture& p : everyPicture()) {
        SCOPED_TRACE(p.name.toStdString());
        QPixmap pm = p.load(p.arg);
        ASSERT_EQ(pm.size(), p.size);
        // Equal cache keys mean the accessor handed back the same pixmap data again rather than
        // producing a new copy.
        EXPECT_EQ(pm.cacheKey(), p.load(p.arg).cacheKey()) << "loaded again instead of kept";
        // The star field has no solid pixel and skips the corner checks; a later test requires it
        // to be opaque throughout.
        if (p.solid.x() < 0) continue;
        QImage img = image(pm);
        // Last column and row, e.g. 63 and 31 for a 64x32 picture.
        const int r = img.width() - 1, b = img.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(img.pixel(p.solid)), 255);
    }
}

// The program carries exactly what its painter paints, under the name its
// accessor asks for: a stale build, a lossy file or two crossed names show here.
TEST(Pictures, EmbeddedPicturesAreTheirPaintersPixels) {
    for (const Picture& p : everyPicture()) {
        SCOPED_TRACE(p.name.toStdString());
        // Both sides go to premultiplied form, where a fully transparent pixel is stored as all
        // zeros, so colours hidden under alpha 0 can't count as differences.
        const QImage painted = p.painter(p.arg).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage embedded = p.load(p.arg).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(embedded.size(), painted.size());
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) differing += embedded.pixel(x, y) != painted.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(Pictures, EveryCatalogueEntryIsEmbeddedOnce) {
    QStringList seen;
    for (const paint::CatalogueEntry& e : paint::catalogue()) {
        SCOPED_TRACE(e.file.toStdString());
        EXPECT_TRUE(e.file.endsWith(".png"));
        EXPECT_FALSE(seen.contains(e.file)) << "two pictures under one name";
        seen << e.file;
        EXPECT_FALSE(pictures::named(e.file).isNull());
    }
    EXPECT_TRUE(pictures::named("no-such-picture.png").isNull());
}

TEST(Pictures, SelectionMarkerLeavesTheBodyVisible) {
    QImage img = image(pictures::selectionMarker());
    int clear = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) clear += qAlpha(img.pixel(x, y)) == 0;
    // More than 80% of the pixels must be clear: for 64 by 32, 2048 times 8 / 10 in integer
    // arithmetic means more than 1638 clear pixels.
    EXPECT_GT(clear, img.width() * img.height() * 8 / 10);
    for (QPoint centre : {QPoint(31, 15), QPoint(32, 15), QPoint(31, 16), QPoint(32, 16)})
        EXPECT_EQ(qAlpha(img.pixel(centre)), 0) << "the cross-hair must leave a gap in the middle";
    // Cross-hair ticks on each side of the gap, in green.
    for (QPoint tick : {QPoint(20, 16), QPoint(44, 16), QPoint(32, 8), QPoint(32, 24)}) {
        // The ticks sit 12 pixels left and right of the centre and 8 above and below it; green
        // must exceed twice the stronger of red and blue.
        QRgb c = img.pixel(tick);
        EXPECT_GT(qAlpha(c), 0) << tick.x() << "," << tick.y();
        EXPECT_GT(qGreen(c), 2 * std::max(qRed(c), qBlue(c)));
    }
}

TEST(Pictures, PlanetClassesAreClearlyDifferent) {
    std::vector<QImage> planets;
    for (PlanetClass c : kPlanetClassList) planets.push_back(image(pictures::planet(c)));
    for (size_t i = 0; i < planets.size(); ++i)
        for (size_t j = i + 1; j < planets.size(); ++j) {
            // Mean colour difference over the pixels either picture paints.
            double sum = 0;
            int count = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x) {
                    QRgb a = planets[i].pixel(x, y), b = planets[j].pixel(x, y);
                    // Pixels clear in both pictures are skipped, so the shared transparent
                    // surround doesn't dilute the mean.
                    if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
                    // Scales a channel by alpha, so a transparent pixel counts as black against an
                    // opaque one: opaque (200, 0, 0) against a clear pixel adds 200 for red.
                    auto pm = [](QRgb c, int v) { return v * qAlpha(c) / 255; };
                    sum += std::abs(pm(a, qRed(a)) - pm(b, qRed(b))) +
                           std::abs(pm(a, qGreen(a)) - pm(b, qGreen(b))) +
                           std::abs(pm(a, qBlue(a)) - pm(b, qBlue(b)));
                    ++count;
                }
            // The sum covers three channels per counted pixel, so the threshold means a mean of
            // more than 10 per channel on a 0 to 255 scale.
            EXPECT_GT(sum / (3.0 * count), 10.0) << "planet classes " << i << " and " << j;
        }
}

TEST(Pictures, FlagsShowTheirColour) {
    struct Case {
        FlagColour flag;
        QColor colour;  // invalid for nobody's flag
    };
    const Case cases[] = {
        {FlagColour::Red, QColor(255, 0, 0)},      {FlagColour::Blue, QColor(0, 0, 255)},
        {FlagColour::Green, QColor(0, 255, 0)},    {FlagColour::Yellow, QColor(255, 255, 0)},
        {FlagColour::Orange, QColor(255, 128, 0)}, {FlagColour::Cyan, QColor(0, 255, 255)},
        {FlagColour::Purple, QColor(255, 0, 255)}, {FlagColour::White, QColor(255, 255, 255)},
        {FlagColour::Nobody, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flag));
        QImage img = image(pictures::flag(c.flag));
        // The middle of the cloth, clear of its seams and of the pole.
        double r = 0, g = 0, b = 0;
        int n = 0, dark = 0;
        // A 7 by 5 block, x 5 to 11 and y 5 to 9, gives 35 pixels, each required to be opaque;
        // dark counts those with an HSV value below 110.
        for (int y = 5; y <= 9; ++y)
            for (int x = 5; x <= 11; ++x) {
                QColor px = img.pixelColor(x, y);
                ASSERT_EQ(px.alpha(), 255) << x << "," << y;
                r += px.red(), g += px.green(), b += px.blue(), ++n;
                dark += px.value() < 110;
            }
        QColor mean(int(r / n), int(g / n), int(b / n));
        // Three cases: no colour means nobody's flag, zero saturation means white, and every other
        // flag is judged by hue.
        if (!c.colour.isValid()) {
            EXPECT_LT(mean.hsvSaturation(), 30) << "nobody's flag is grey";
            EXPECT_GT(dark, 3) << "nobody's flag carries a dark mark";
        } else if (c.colour.hsvSaturation() == 0) {
            EXPECT_LT(mean.hsvSaturation(), 30);
            EXPECT_GT(mean.value(), 200);
            EXPECT_EQ(dark, 0);
        } else {
            EXPECT_GT(mean.hsvSaturation(), 180);
            // Hue distance wraps around the circle: a mean hue of 355 against red's 0 gives dh 355
            // and a distance of min(355, 5) = 5, which passes.
            int dh = std::abs(mean.hsvHue() - c.colour.hsvHue());
            EXPECT_LE(std::min(dh, 360 - dh), 12) << "hue " << mean.hsvHue();
        }
    }
}

// A background made for its size shows exactly what the whole picture shows
// stretched by its label, at a panel's and a screen's size.
TEST(Pictures, StarFieldMadeForItsSizeShowsAsTheStretchedPicture) {
    // A narrow panel, a screen, and a single pixel as the smallest case.
    for (const QSize size : {QSize(161, 502), QSize(633, 393), QSize(1, 1)}) {
        QLabel stretched, sized;
        for (QLabel* l : {&stretched, &sized}) {
            l->setScaledContents(true);
            l->resize(size);
        }
        stretched.setPixmap(pictures::starField());
        sized.setPixmap(pictures::starFieldFor(size));
        EXPECT_EQ(sized.pixmap().size(), size);
        EXPECT_EQ(image(sized.grab()), image(stretched.grab())) << size.width() << "x" << size.height();
    }
}

TEST(Pictures, StarFieldIsDarkEnoughForTextWithBrightStars) {
    QImage img = image(pictures::starField());
    double sum = 0;
    int bright = 0, lightish = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            ASSERT_EQ(qAlpha(c), 255) << "the background must be opaque";
            int l = qGray(c);
            sum += l;
            bright += l > 200;
            lightish += l > 70;
        }
    const int total = img.width() * img.height();
    // The mean grey level must stay under 24 of 255. Fewer than one pixel in fifty may pass 70,
    // which for 533 by 425 means under 4530 of 226525. More than 100 pixels must pass 200.
    EXPECT_LT(sum / total, 24.0);
    EXPECT_LT(lightish, total / 50) << "too much light ground behind the labels";
    EXPECT_GT(bright, 100) << "no bright stars";
}
