#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/TurnCycle.h"
#include "map/rules/Galaxy.h"

using namespace sv;

namespace {

// Every pair that the rules keep apart, checked at the spacing actually required.
void expectSpacing(const GalaxyLayout& g, const std::string& where) {
    for (int i = 0; i < kSuns; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(tooClose(g.suns[i], g.suns[j], kSunSpacing)) << where << " suns " << i << "," << j;
    for (int i = 0; i < kPlanets; ++i) {
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(tooClose(g.planets[i], g.planets[j], kBodySpacing)) << where << " planets";
        for (const MapPos& s : g.suns)
            EXPECT_FALSE(tooClose(g.planets[i], s, kBodySpacing)) << where << " planet " << i << " by a sun";
    }
    for (int i = 0; i < kAsteroidFields; ++i) {
        const MapPos& a = g.asteroids[i];
        for (const MapPos& p : g.planets) EXPECT_FALSE(tooClose(a, p, kBodySpacing)) << where;
        for (const MapPos& s : g.suns) EXPECT_FALSE(tooClose(a, s, kBodySpacing)) << where;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(tooClose(a, g.asteroids[j], kBodySpacing)) << where << " fields";
    }
}

// A picture on the map, in twips.
struct Box {
    std::string what;
    double left, top, width, height;
    bool overlaps(const Box& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};

// The pictures a galaxy shows: every sun, planet and asteroid field, and the
// flag of every planet (each over its own planet, as it is meant to stand).
// Station markers are never shown.
std::vector<Box> pictures(const GalaxyLayout& g) {
    std::vector<Box> boxes;
    auto add = [&](const std::string& what, size_t i, const MapPos& p, int w, int h) {
        boxes.push_back({what + " " + std::to_string(i), p.left, p.top, double(w), double(h)});
    };
    for (size_t i = 0; i < g.suns.size(); ++i) add("sun", i, g.suns[i], kBodyW, kBodyH);
    for (size_t i = 0; i < g.planets.size(); ++i) add("planet", i, g.planets[i], kBodyW, kBodyH);
    for (size_t i = 0; i < g.asteroids.size(); ++i) add("asteroid field", i, g.asteroids[i], kBodyW, kBodyH);
    for (size_t i = 0; i < g.flags.size(); ++i) add("flag", i, g.flags[i], kFlagW, kFlagH);
    return boxes;
}

void expectNoPictureOverlaps(const GalaxyLayout& g, const std::string& where) {
    const std::vector<Box> boxes = pictures(g);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const bool ownFlag = boxes[i].what.rfind("flag ", 0) == 0 && boxes[j].what == "planet " + boxes[i].what.substr(5);
            if (!ownFlag && boxes[i].overlaps(boxes[j]))
                ADD_FAILURE() << where << ": " << boxes[i].what << " at " << boxes[i].left << "," << boxes[i].top
                              << " over " << boxes[j].what << " at " << boxes[j].left << "," << boxes[j].top;
        }
}

template <class Range>
void expectInside(const Range& bodies, const MapArea& area, const std::string& where) {
    for (const MapPos& b : bodies) {
        EXPECT_GE(b.left, 0) << where;
        EXPECT_GE(b.top, 0) << where;
        EXPECT_LE(b.left, area.clientWidth - area.panelWidth - 999) << where;
        EXPECT_LE(b.top, area.clientHeight - 999) << where;
        EXPECT_EQ(b.left, std::floor(b.left)) << where << ": whole twips";
    }
}

// A place as the golden file writes it: whole twips as integers.
std::string twips(double v) {
    std::ostringstream out;
    if (v == std::floor(v)) {
        out << static_cast<long long>(v);
    } else {
        out.precision(17);
        out << v;
    }
    return out.str();
}

// The layout as lines "what index left top"; the figures of the whole run first.
std::vector<std::string> describe(const GalaxyLayout& g, size_t stars) {
    std::vector<std::string> lines{"attempts " + std::to_string(g.attempts),
                                   "relaxedBodies " + std::to_string(g.relaxedBodies),
                                   "starCount " + std::to_string(g.stars.size())};
    auto add = [&](const char* what, size_t i, const MapPos& p) {
        lines.push_back(std::string(what) + " " + std::to_string(i) + " " + twips(p.left) + " " + twips(p.top));
    };
    for (size_t i = 0; i < stars && i < g.stars.size(); ++i) add("star", i, g.stars[i]);
    for (size_t i = 0; i < g.suns.size(); ++i) add("sun", i, g.suns[i]);
    for (size_t i = 0; i < g.planets.size(); ++i) add("planet", i, g.planets[i]);
    for (size_t i = 0; i < g.asteroids.size(); ++i) add("asteroid", i, g.asteroids[i]);
    return lines;
}

// The lines of a golden file, its "#" comments left out.
std::vector<std::string> readGolden(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

}  // namespace

// The galaxy that one seed lays out on an 800 x 600 screen, pinned line by
// line: a change to the drawing order, the spacing test, the easing or the
// random sequence shows here as a changed place, even where every rule the
// other tests check still holds. When the change is meant, rewrite the file:
//   STARVAULT_REWRITE_GOLDEN=1 build/rules_tests --gtest_filter='Galaxy.OneSeedLaysOutItsGoldenGalaxy'
// and look over its diff before committing it.
TEST(Galaxy, OneSeedLaysOutItsGoldenGalaxy) {
    const std::string path = std::string(STARVAULT_GOLDEN_DIR) + "/galaxy-800x600-seed2100.txt";
    const MapArea area{800 * 15, 578 * 15, 2595};  // the map below its menu bar, the side panel
    Random random(2100);
    const std::vector<std::string> got = describe(layoutGalaxy(area, random, [] { return 43200; }), 10);

    if (const char* rewrite = std::getenv("STARVAULT_REWRITE_GOLDEN"); rewrite && *rewrite) {
        std::ofstream out(path, std::ios::trunc);
        out << "# layoutGalaxy(MapArea{12000, 8670, 2595}, Random(2100), a clock fixed at 43200):\n"
               "# the map of an 800 x 600 screen. The first 10 stars, then every sun, planet and\n"
               "# asteroid field as \"what index left top\" in twips.\n"
               "# Written by GalaxyTest (Galaxy.OneSeedLaysOutItsGoldenGalaxy) when\n"
               "# STARVAULT_REWRITE_GOLDEN=1 is set; do not edit by hand.\n";
        for (const std::string& line : got) out << line << "\n";
        ASSERT_TRUE(out.good()) << "could not write " << path;
        GTEST_SKIP() << "rewrote " << path << ": nothing was compared";
    }

    const std::vector<std::string> want = readGolden(path);
    ASSERT_FALSE(want.empty()) << path << " is missing or empty; write it with STARVAULT_REWRITE_GOLDEN=1";
    if (got == want) return;
    std::ostringstream diff;
    int differing = 0;
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(nothing)", g = i < got.size() ? got[i] : "(nothing)";
        if (w == g || ++differing > 12) continue;
        diff << "\n  expected \"" << w << "\"\n       got \"" << g << "\"";
    }
    if (differing > 12) diff << "\n  ... and " << differing - 12 << " more";
    ADD_FAILURE() << "The galaxy of seed 2100 is not the one in " << path << "; differing lines: " << differing
                  << diff.str()
                  << "\nIf the change is meant, rewrite the file with STARVAULT_REWRITE_GOLDEN=1 and review its diff.";
}

TEST(Galaxy, TooCloseWhenBothDistancesAreBelowTheSpacingEqualEdgesIncluded) {
    struct Case { MapPos b; bool close; };
    const MapPos p{1000, 1000};
    for (Case c : {Case{{1500, 1500}, true}, {{1000, 1001}, true}, {{1001, 1000}, true}, {{1000, 1000}, true},
                   {{1000, 1999}, true}, {{1999, 1000}, true}, {{1000, 2000}, false}, {{2000, 1000}, false},
                   {{1999, 1999}, true}, {{2000, 1500}, false}, {{1500, 2000}, false},
                   {{1, 1}, true}, {{0, 1500}, false}}) {
        EXPECT_EQ(tooClose(c.b, p, 1000), c.close) << c.b.left << "," << c.b.top;
    }
}

TEST(Galaxy, ManyRunsKeepSpacingAndAreaOnEveryScreen) {
    struct Screen { int w, h; bool fullSpacing; };
    // Client sizes in pixels (below the menu bar).
    // On 800 x 578 a crowded galaxy now and then eases a spacing down to the
    // pictures' size (the thousand galaxies below check that nothing overlaps).
    for (Screen s : {Screen{800, 578, false}, {1024, 746, true}, {1920, 1058, true}, {640, 458, false}}) {
        MapArea area{s.w * 15, s.h * 15, 2595};
        Random random(777);
        std::uint64_t clock = 1000;
        for (int run = 0; run < 60; ++run) {
            GalaxyLayout g = layoutGalaxy(area, random, [&] { return clock; });  // same second every draw
            std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) + " run " + std::to_string(run);
            expectInside(g.suns, area, where);
            expectInside(g.planets, area, where);
            expectInside(g.asteroids, area, where);
            EXPECT_EQ(g.stars.size(), size_t(kStarCount));
            for (const MapPos& st : g.stars) {
                EXPECT_GE(st.left, 0);
                EXPECT_LE(st.left, area.clientWidth + 1);
                EXPECT_LE(st.top, area.clientHeight + 1);
            }
            if (s.fullSpacing) {
                EXPECT_EQ(g.relaxedBodies, 0) << where;
                expectSpacing(g, where);
            }
            if (s.w >= 800) expectNoPictureOverlaps(g, where);
        }
    }
}

TEST(Galaxy, FlagsAndStationsStandBesideTheirPlanets) {
    MapArea area{12000, 8670, 2595};
    Random random(5);
    GalaxyLayout g = layoutGalaxy(area, random, [] { return 1; });
    for (int i = 0; i < kPlanets; ++i) {
        EXPECT_EQ(g.flags[i].left, g.planets[i].left + 270);
        EXPECT_EQ(g.flags[i].top, g.planets[i].top - 90);
        EXPECT_EQ(g.stations[i].left, g.planets[i].left + 588.75);
        EXPECT_EQ(g.stations[i].top, g.planets[i].top - 165);
    }
}

// A thousand galaxies of an 800 x 600 screen, each from its own seed: no
// two pictures overlap, not even by a pixel's edge (a left or top equal to
// another body's was once let through).
TEST(Galaxy, NoTwoPicturesOverlapInAThousandGalaxies) {
    const MapArea area{800 * 15, 578 * 15, 2595};
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        Random random(seed);
        const std::uint64_t second = seed * 977 % 86400;  // a layout takes well under a second
        const GalaxyLayout g = layoutGalaxy(area, random, [&] { return second; });
        expectNoPictureOverlaps(g, "seed " + std::to_string(seed));
    }
}

TEST(Galaxy, TinyScreensStillPlaceEveryBody) {
    // 320 x 240 and even smaller: the spacing eases until every body has a place.
    for (auto [w, h] : {std::pair{320, 218}, {200, 150}, {180, 80}}) {
        MapArea area{w * 15, h * 15, 2595};
        Random random(3);
        GalaxyLayout g = layoutGalaxy(area, random, [] { return 9; });
        std::string where = std::to_string(w) + "x" + std::to_string(h);
        for (const MapPos& p : g.planets) {
            EXPECT_GE(p.left, 0) << where;
            EXPECT_GE(p.top, 0) << where;
        }
        EXPECT_GT(g.attempts, kSuns + kPlanets + kAsteroidFields - 1) << where;
    }
}

TEST(Galaxy, ReseedingMixesTheClockInsteadOfRestartingTheSequence) {
    Random a(42), b(42);
    a.reseed(100);
    b.reseed(100);
    double first = a.next();
    EXPECT_EQ(first, b.next());
    a.reseed(100);  // the same clock reading again
    EXPECT_NE(a.next(), first);
    for (int i = 0; i < 1000; ++i) {
        double r = a.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// A galaxy just laid out for a new game, as start-up settles it.
TEST(Galaxy, SettlingLetsEveryOwnerKnowItsPlanetsAndPlayerOneNameTheHome) {
    struct Case { const char* what; std::optional<std::string> answer; const char* name; };
    const Case cases[] = {
        {"named", "Gaia Prime", "Gaia Prime"},
        {"cancelled", std::nullopt, ""},
        {"answered empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState g;
        loadPlayerDefaults(g);
        startGame(g);
        setWorldDefaults(g);                    // planets 0..7 the homes of players 1..8
        g.PlanetTable[12].owner = 3;            // a second planet of player 3
        g.PlanetTable[20].land = 250;           // left from an earlier game
        std::vector<std::string> asked;
        settleGalaxy(g);
        nameHomePlanet(g, 1, [&](const std::string& preset) {
            asked.push_back(preset);
            return c.answer;
        });
        EXPECT_EQ(asked, std::vector<std::string>{"New Earth"});  // once, with the planet's name
        EXPECT_EQ(g.PlanetTable[0].name, c.name);
        EXPECT_EQ(g.PlanetTable[1].name, "Terra Prime");
        EXPECT_TRUE(g.PlayerTable[1].homeNamed);
        EXPECT_FALSE(g.PlayerTable[2].homeNamed);  // asked at the first turn of player 2
        EXPECT_TRUE(g.mapGenerated);
        for (int k = 1; k <= kMaxPlayers; ++k) EXPECT_TRUE(g.PlanetTable[k - 1].knownBy[k]) << k;
        EXPECT_TRUE(g.PlanetTable[12].knownBy[3]);
        EXPECT_TRUE(g.PlanetTable[1].knownBy[1]);  // player 2's home, known to player 1 from the start
        EXPECT_FALSE(g.PlanetTable[2].knownBy[1]);
        EXPECT_EQ(g.PlanetTable[20].knownBy, (std::array<bool, kMaxPlayers + 1>{}));  // nobody's, known to none
        for (int i = 0; i < kPlanets; ++i) EXPECT_EQ(g.PlanetTable[i].land, 1000) << i;
    }
}
