/*
 * Computes the about screen's figures with no window: the translated credits, colour levels and
 * star places from random draws, the credits' scroll step and the title's growth test.
 * randomColour and starField take their draws in a fixed order, so a Random in the same state
 * gives the same results.
 */
#include "intro/rules/About.h"

#include <cmath>

#include "core/Texts.h"

namespace sv::about {

std::string creditsText() {
    // Each entry, marked or not, goes through gameText under the same context below.
    static const char* const kLines[15] = {
        "STARVAULT",
        SV_TEXT_NOOP("sv::AboutScreen", "Written by the Starvault developers"),
        SV_TEXT_NOOP("sv::AboutScreen", "Copyright (C) 2026 the Starvault developers, free software under the GNU GPL "
        "version 3 or later"),
        SV_TEXT_NOOP("sv::AboutScreen", "In Association With"),
        "Orrin Studios",
        SV_TEXT_NOOP("sv::AboutScreen", "and"),
        SV_TEXT_NOOP("sv::AboutScreen", "the makers of the free tools it is built with"),
        SV_TEXT_NOOP("sv::AboutScreen", "Written in C++ with Qt 6, FluidSynth and SDL2, and set in Liberation Sans (SIL Open Font "
        "License 1.1) and Roboto Condensed (Apache License 2.0)"),
        SV_TEXT_NOOP("sv::AboutScreen", "Ship and unit pictures painted by the game's own code"),
        SV_TEXT_NOOP("sv::AboutScreen", "Explosion animations painted by the game's own code"),
        SV_TEXT_NOOP("sv::AboutScreen", "Sound effects synthesised with SoX"),
        SV_TEXT_NOOP("sv::AboutScreen", "Music composed for this game in ABC notation and played with the TimGM6mb SoundFont"),
        SV_TEXT_NOOP("sv::AboutScreen", "All Rights Reserved for their Respective Proprietors"),
        SV_TEXT_NOOP("sv::AboutScreen", "Programming and coding by the Starvault developers, written from the game's own design without "
        "borrowed examples"),
        SV_TEXT_NOOP("sv::AboutScreen", "Concept and story by the Starvault developers"),
    };
    std::string text;
    for (int i = 0; i < 15; ++i) {
        // The separator goes only between entries: fifteen lines, fourteen separators.
        if (i > 0) text += "\r\n\r\n";
        text += gameText("sv::AboutScreen", kLines[i]);
    }
    return text;
}

int colourLevel(double r) {
    // std::nearbyint rounds halves to the even neighbour in the default mode.
    const int level = static_cast<int>(std::nearbyint(255.0 * r + 1.0));
    return level > 255 ? 255 : level;
}

Rgb randomColour(Random& random) {
    const int red = colourLevel(random.next());
    const int green = colourLevel(random.next());
    const int blue = colourLevel(random.next());
    return {red, green, blue};
}

std::vector<StarPoint> starField(int innerWidth, int innerHeight, Random& random) {
    std::vector<StarPoint> points;
    points.reserve(kStarPoints);
    // Draws scale by the size plus one: width 100 and a draw of 0.999 give x = 101.
    const double w = std::floor(innerWidth + 1.0), h = std::floor(innerHeight + 1.0);
    for (int i = 0; i < kStarPoints; ++i) {
        const int x = static_cast<int>(std::nearbyint(w * random.next()));
        const int y = static_cast<int>(std::nearbyint(h * random.next()));
        const Rgb c = randomColour(random);
        points.push_back({x, y, c});
    }
    return points;
}

int scrolledTop(int top, int creditsHeight, int areaHeight) {
    top -= kScrollStep;
    // Wraps only once the whole block is above the top: top -90 with height 100 steps to -110,
    // whose bottom at -10 sends it to areaHeight.
    if (top + creditsHeight < 0) top = areaHeight;
    return top;
}

bool titleGrows(int titleWidth, int windowWidth) { return titleWidth < windowWidth - kTitleMargin; }

}  // namespace sv::about
