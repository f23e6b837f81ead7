// The about screen's figures: the credits, the colour levels, the star points,
// the scrolling and the title's growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "intro/rules/About.h"

using namespace sv;

// The credits must match exactly: fifteen lines, each two separated by CRLF twice, with no line
// break after the last.
TEST(AboutRules, CreditsAreTheFifteenLinesWithAnEmptyLineBetweenEachTwo) {
    const std::string expected =
        "STARVAULT\r\n\r\n"
        "Written by the Starvault developers\r\n\r\n"
        "Copyright (C) 2026 the Starvault developers, free software under the GNU GPL version 3 or later\r\n\r\n"
        "In Association With\r\n\r\n"
        "Orrin Studios\r\n\r\n"
        "and\r\n\r\n"
        "the makers of the free tools it is built with\r\n\r\n"
        "Written in C++ with Qt 6, FluidSynth and SDL2, and set in Liberation Sans (SIL Open Font License 1.1) "
        "and Roboto Condensed (Apache License 2.0)\r\n\r\n"
        "Ship and unit pictures painted by the game's own code\r\n\r\n"
        "Explosion animations painted by the game's own code\r\n\r\n"
        "Sound effects synthesised with SoX\r\n\r\n"
        "Music composed for this game in ABC notation and played with the TimGM6mb SoundFont\r\n\r\n"
        "All Rights Reserved for their Respective Proprietors\r\n\r\n"
        "Programming and coding by the Starvault developers, written from the game's own design without "
        "borrowed examples\r\n\r\n"
        "Concept and story by the Starvault developers";
    EXPECT_EQ(about::creditsText(), expected);
}

TEST(AboutRules, ColourLevelsRunFromOneTo255) {
    struct Case { double r; int level; };
    // The cases fit 1 + 255·r rounded half to even and capped at 255: 0.25 gives 64.75, so 65; 0.5
    // gives 128.5, so 128; 0.9999999 gives 256, capped to 255.
    const Case cases[] = {
        {0.0, 1},                // never black
        {0.5, 128},              // 128.5: the half goes to the even neighbour
        {0.25, 65},              // 64.75
        {254.0 / 255.0, 255},
        {0.9999999, 255},        // 256 counts as 255
    };
    for (const Case& c : cases) EXPECT_EQ(about::colourLevel(c.r), c.level) << c.r;
}

TEST(AboutRules, StarPointsDrawXYThenTheThreeLevels) {
    // Two generators from one seed: copy replays the five draws the first point takes, x, y, red,
    // green and blue in that order.
    Random random(12345), copy(12345);
    const auto points = about::starField(429, 391, random);
    ASSERT_EQ(points.size(), 1000u);
    const double r[5] = {copy.next(), copy.next(), copy.next(), copy.next(), copy.next()};
    // x scales by the width plus one, so with nearbyint's default rounding x runs from 0 to 430
    // inclusive, as the loop checks.
    EXPECT_EQ(points[0].x, static_cast<int>(std::nearbyint(430 * r[0])));
    EXPECT_EQ(points[0].y, static_cast<int>(std::nearbyint(392 * r[1])));
    EXPECT_EQ(points[0].colour.red, about::colourLevel(r[2]));
    EXPECT_EQ(points[0].colour.green, about::colourLevel(r[3]));
    EXPECT_EQ(points[0].colour.blue, about::colourLevel(r[4]));
    for (const auto& p : points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 430);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 392);
        EXPECT_GE(std::min({p.colour.red, p.colour.green, p.colour.blue}), 1);
    }
}

TEST(AboutRules, CreditsComeBackOnlyAfterTheirLastLineHasLeftTheTop) {
    struct Case { int top, height, want; };
    // Each call moves the text up 20: a top of -2980 with 3000 high ends at -3000 with its bottom
    // at 0 and stays, while -2981 would leave the bottom at -1 and restarts at 5895.
    const Case cases[] = {
        {5895, 3000, 5875},  // first step up from the bottom edge
        {-2980, 3000, -3000},  // the last line just at the top edge: still there
        {-2981, 3000, 5895},   // gone: back below the bottom edge
    };
    for (const Case& c : cases) EXPECT_EQ(about::scrolledTop(c.top, c.height, 5895), c.want) << c.top;
}

TEST(AboutRules, TitleGrowsUntilItIsAsWideAsTheWindowLess200) {
    // 6465 less 200 is 6265, and the title grows only while strictly narrower than that.
    EXPECT_TRUE(about::titleGrows(6264, 6465));
    EXPECT_FALSE(about::titleGrows(6265, 6465));
    EXPECT_FALSE(about::titleGrows(6400, 6465));
}
