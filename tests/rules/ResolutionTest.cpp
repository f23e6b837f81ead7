// The warning that start-up shows on a screen other than 800 x 600.
#include <gtest/gtest.h>

#include <string>

#include "app/rules/Resolution.h"

using namespace sv;

// resolutionWarning returns "" only for exactly 800 x 600. Every other size gets a warning whose
// first line quotes width then height, including 0 x 0, one pixel off either way, and the 600 x
// 800 swap.
TEST(Resolution, OnlyAnExact800x600ScreenGoesWithoutAWarning) {
    struct Case { int w, h; const char* firstLine; };  // nullptr: no warning
    const Case cases[] = {
        {800, 600, nullptr},
        {1024, 768, "The Current Resolution of Your Screen is:  1024 x 768"},
        {640, 480, "The Current Resolution of Your Screen is:  640 x 480"},
        {799, 600, "The Current Resolution of Your Screen is:  799 x 600"},
        {800, 601, "The Current Resolution of Your Screen is:  800 x 601"},
        {600, 800, "The Current Resolution of Your Screen is:  600 x 800"},  // turned on its side
        {1920, 1080, "The Current Resolution of Your Screen is:  1920 x 1080"},
        {0, 0, "The Current Resolution of Your Screen is:  0 x 0"},
    };
    for (const Case& c : cases) {
        const std::string warning = resolutionWarning(c.w, c.h);
        if (!c.firstLine) {
            EXPECT_EQ(warning, "") << c.w << "x" << c.h;
            continue;
        }
        // The first line runs up to the first CR LF. Without one, find yields npos and substr
        // takes the whole warning.
        EXPECT_EQ(warning.substr(0, warning.find("\r\n")), c.firstLine) << c.w << "x" << c.h;
    }
}

// The full text: the size line and three paragraphs joined by CR LF CR LF. The last paragraph ends
// with no break and no full stop.
TEST(Resolution, TheWarningsParagraphsAreSeparatedByEmptyLines) {
    EXPECT_EQ(resolutionWarning(1024, 768),
              "The Current Resolution of Your Screen is:  1024 x 768\r\n\r\n"
              "If your Screen's Resolution is below 800 x 600 then you may have difficulty with this game in that you "
              "may not be able to see the entire screen.\r\n\r\n"
              "This game was designed for a 800 x 600 screen resolution and may not appear as intended for anything "
              "above or below 800 x 600.\r\n\r\n"
              "In this Case we strongly recommend that you change the setting of your Screen Resolution to 800 x 600 "
              "or higher");
}
