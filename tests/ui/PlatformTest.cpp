#include <gtest/gtest.h>

#include <QRawFont>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Twips.h"

using namespace sv;

TEST(Platform, TwipsAndPoints) {
    EXPECT_EQ(px(12000), 800);
    EXPECT_EQ(px(9000), 600);
    EXPECT_EQ(twipRect(5640, 0, 2595, 7695), QRect(376, 0, 173, 513));
    EXPECT_EQ(pointsToPixels(8.25), 11);
    EXPECT_EQ(pointsToPixels(12), 16);
    EXPECT_EQ(pointsToPixels(13.5), 18);
    EXPECT_EQ(pointsToPixels(9.75), 13);
}

// The faces are the font packages' files, read by the game itself: nothing
// is left to the host's choice of a face for their names.
TEST(Platform, TheFacesAreTheFontPackagesFiles) {
    EXPECT_EQ(loadGameFonts(), QStringList()) << "files that could not be read";
    struct Case {
        QFont font;
        QString file;
    };
    for (const Case& c : {Case{screenFont(12), screenFontFile()}, Case{cardFont(36), cardFontFile()}}) {
        SCOPED_TRACE(c.file.toStdString());
        const QRawFont fromFile(c.file, c.font.pixelSize());
        ASSERT_TRUE(fromFile.isValid());
        EXPECT_EQ(c.font.family(), fromFile.familyName());
        EXPECT_EQ(QRawFont::fromFont(c.font).fontTable("head"), fromFile.fontTable("head"));
    }
}

TEST(Platform, FileFilterListsTheSavedGamesPattern) {
    EXPECT_EQ(qtFileFilter(QStringLiteral("Saved Games (*.sav)|*.sav")),
              QStringLiteral("Saved Games (*.sav)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("Pictures|*.gif")), QStringLiteral("Pictures (*.gif)"));
}

TEST(Platform, BoxesStandCentredAndInsideTheScreen) {
    struct Case {
        const char* what;
        QSize box;
        QRect screen;
        std::optional<QRect> owner;
        QRect placed;
    };
    const Case cases[] = {
        {"start-up box at 1024 x 768: the middle of the screen", {300, 200}, {0, 0, 1024, 768},
         std::nullopt, {362, 284, 300, 200}},
        {"over a shown window: the middle of that", {200, 100}, {0, 0, 800, 600}, QRect(0, 0, 400, 300),
         {100, 100, 200, 100}},
        {"an owner at the screen's edge: pulled back inside", {200, 100}, {0, 0, 800, 600},
         QRect(700, 550, 100, 50), {600, 500, 200, 100}},
        {"at 320 x 240 a tall box keeps its buttons on the screen", {320, 300}, {0, 0, 320, 240},
         std::nullopt, {0, -60, 320, 300}},
        {"a box that fits 320 x 240 stands inside it", {300, 160}, {0, 0, 320, 240}, std::nullopt,
         {10, 40, 300, 160}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeBox(c.box, c.screen, c.owner), c.placed) << c.what;
}

TEST(StartMenuPlaces, CentredOnAnEightHundredBySixHundredScreen) {
    struct Case { const char* what; int w, h; double left, top; };
    const Case cases[] = {
        {"imgStarShips", 9600, 7200, 1200, 900},
        {"fraMain", 5295, 4275, 3352.5, 2362.5},
        {"fraNewGame", 9615, 6075, 1192.5, 1462.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(centred(12000, c.w), c.left) << c.what;
        EXPECT_DOUBLE_EQ(centred(9000, c.h), c.top) << c.what;
    }
}
