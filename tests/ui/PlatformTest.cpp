#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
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

TEST(Platform, FileFilterListsTheSavedGamesPattern) {
    EXPECT_EQ(qtFileFilter(QStringLiteral("Saved Games (*.sav)|*.sav")),
              QStringLiteral("Saved Games (*.sav)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("Pictures|*.gif")), QStringLiteral("Pictures (*.gif)"));
}
