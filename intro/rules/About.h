#pragma once
// The about screen's figures without a window: the credits, the random
// colours and star points, the scrolling of the credits and the title's growth.
#include <string>
#include <vector>

#include "core/Random.h"

namespace sv::about {

// The fifteen credit lines joined by CR LF with an empty line between each two.
std::string creditsText();

// A colour level 255 r + 1 taken to the nearest integer (halves to even),
// 256 counting as 255: 1..255, never 0.
int colourLevel(double r);

struct Rgb {
    int red, green, blue;
};
// One colour for title, credits and border: three draws, red first.
Rgb randomColour(Random& random);

struct StarPoint {
    int x, y;
    Rgb colour;
};
// One twinkle of the star field: 1000 points over an inner area of
// width x height, five draws each in the order x, y, red, green, blue.
constexpr int kStarPoints = 1000;
std::vector<StarPoint> starField(int innerWidth, int innerHeight, Random& random);

// The credits' top after one 10 ms step of 20: back just below the bottom
// edge (areaHeight) once the last line has left the top edge.
constexpr int kScrollStep = 20;
int scrolledTop(int top, int creditsHeight, int areaHeight);

// The title stands 200 from the window's left edge and grows by one point
// while it is narrower than the window less 200: it ends at least that wide,
// reaching the right edge or a little past it.
constexpr int kTitleMargin = 200;
bool titleGrows(int titleWidth, int windowWidth);

}  // namespace sv::about
