// The map by keyboard and by screen reader: where the arrow keys lead, which
// body typed letters reach, and what a reader says of each body.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "map/rules/Galaxy.h"
#include "map/rules/MapKeys.h"
#include "map/rules/Selection.h"

using namespace sv;

TEST(MapKeys, ArrowsLeadToTheNearestBodyThatWay) {
    // A cross round body 0 at (5000, 5000), and two further off.
    const std::vector<MapPos> at{
        {5000, 5000},  // 0: the start
        {7000, 5000},  // 1: right
        {5000, 2000},  // 2: up, far
        {4000, 4500},  // 3: up-left, 1000 left and 500 up: left within 45 degrees, and up outside them
        {5300, 6000},  // 4: down, a little right
        {9000, 5200},  // 5: right, further than 1
        {1000, 9000},  // 6: down-left, far
    };
    struct Case { Heading heading; int want; };
    const Case cases[] = {
        {Heading::Right, 1},  // nearer than 5
        {Heading::Left, 3},
        {Heading::Down, 4},
        {Heading::Up, 2},  // within 45 degrees, though body 3 is nearer
    };
    for (const Case& c : cases) EXPECT_EQ(nearestInDirection(at, 0, c.heading), c.want) << int(c.heading);

    // Nothing within 45 degrees: the nearest the sideways distance counting double.
    const std::vector<MapPos> off{{0, 0}, {1000, 3000}, {3000, 2500}};
    EXPECT_EQ(nearestInDirection(off, 0, Heading::Right), 2);
    // Nothing that way at all; a body level with the start is not "up".
    EXPECT_EQ(nearestInDirection(off, 0, Heading::Left), -1);
    EXPECT_EQ(nearestInDirection(std::vector<MapPos>{{0, 0}, {500, 0}}, 0, Heading::Up), -1);
    EXPECT_EQ(nearestInDirection(off, 7, Heading::Up), -1);
}

TEST(MapKeys, ArrowsReachEveryBodyOfALaidOutGalaxy) {
    // From the first planet, the arrow keys alone reach all 38 bodies, on
    // the design's screen and on a crowded small one.
    for (const MapArea area : {MapArea{12000, 9000 - 855, 2595}, MapArea{9600, 7200 - 855, 2595}}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random random(seed);
            std::uint64_t clock = seed;
            const GalaxyLayout g = layoutGalaxy(area, random, [&] { return clock++; });
            std::vector<MapPos> bodies(g.planets.begin(), g.planets.end());
            bodies.insert(bodies.end(), g.suns.begin(), g.suns.end());
            bodies.insert(bodies.end(), g.asteroids.begin(), g.asteroids.end());
            std::vector<bool> seen(bodies.size());
            std::deque<int> next{0};
            seen[0] = true;
            while (!next.empty()) {
                const int b = next.front();
                next.pop_front();
                for (Heading h : {Heading::Left, Heading::Right, Heading::Up, Heading::Down}) {
                    const int to = nearestInDirection(bodies, b, h);
                    if (to >= 0 && !seen[to]) {
                        seen[to] = true;
                        next.push_back(to);
                    }
                }
            }
            for (std::size_t i = 0; i < bodies.size(); ++i)
                EXPECT_TRUE(seen[i]) << "seed " << seed << " area " << area.clientWidth << ": body " << i;
        }
    }
}

TEST(MapKeys, TypedLettersReachABodyByItsName) {
    const std::vector<std::string> names{"Terra Prime, Gen. Michaels", "Unexplored planet", "Vega, star",
                                         "New Earth, your planet", "Unexplored planet", "tau, star"};
    struct Case { int from; const char* typed; int want; };
    const Case cases[] = {
        {-1, "n", 3},
        {-1, "N", 3},      // case is ignored
        {3, "n", 3},       // the only one: found again
        {0, "t", 5},       // a letter steps on from the current body...
        {5, "t", 0},       // ...and round
        {5, "tt", 0},      // the same letter again steps on
        {0, "te", 0},      // more letters keep a body that still matches
        {5, "te", 0},
        {1, "un", 1},
        {1, "u", 4},
        {1, "uu", 4},
        {0, "new e", 3},   // a space is a letter like any other
        {0, "x", -1},
        {0, "", -1},
        {0, "terra prime, gen. michaels and more", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(findTyped(names, c.from, c.typed), c.want) << c.from << " " << c.typed;
    EXPECT_EQ(findTyped(std::vector<std::string>{}, 0, "a"), -1);
}

TEST(MapKeys, AReaderSaysOnlyWhatTheCurrentPlayerKnows) {
    GameState g;
    loadPlayerDefaults(g);
    startGame(g);
    setWorldDefaults(g);
    g.currentPlayer = 1;
    g.PlanetTable[0] = {.owner = 1, .name = "New Earth"};
    g.PlanetTable[0].knownBy[1] = true;
    g.PlanetTable[1] = {.owner = 2, .name = "Terra Prime"};
    g.PlanetTable[1].knownBy[1] = true;
    g.PlanetTable[2] = {.owner = 3, .name = "Hidden World"};  // player 3's, not known to player 1
    g.PlanetTable[3] = {.owner = 0, .name = "Centarii 2"};
    g.PlanetTable[3].knownBy[1] = true;
    g.PlanetTable[4] = {.owner = 1, .name = ""};  // a home planet whose naming was cancelled
    g.PlanetTable[4].knownBy[1] = true;
    g.PlanetTable[5] = {.owner = 1, .name = "Lost Colony"};  // the player's own, yet not explored
    g.AsteroidTable[0] = {.owner = 2, .name = "Rubble", .known = false};
    g.AsteroidTable[1] = {.owner = 2, .name = "Belt", .known = true};

    EXPECT_EQ(spokenPlanet(g, 0), "New Earth, your planet");
    EXPECT_EQ(spokenPlanet(g, 1), "Terra Prime, " + g.PlayerTable[2].leader);
    EXPECT_EQ(spokenPlanet(g, 2), "Unexplored planet");
    EXPECT_EQ(spokenPlanet(g, 3), "Centarii 2, no owner");
    EXPECT_EQ(spokenPlanet(g, 4), "Unnamed planet, your planet");
    EXPECT_EQ(spokenPlanet(g, 5), "Unexplored planet");
    EXPECT_EQ(spokenSun(g, 2), "Vega, star");
    EXPECT_EQ(spokenAsteroidField(g, 0), "Unexplored asteroid field");
    EXPECT_EQ(spokenAsteroidField(g, 1), "Belt, asteroid field, " + g.PlayerTable[2].leader);

    // The same planets, player 2's turn: each player has their own knowledge.
    g.currentPlayer = 2;
    g.PlanetTable[1].knownBy[2] = true;
    EXPECT_EQ(spokenPlanet(g, 0), "Unexplored planet");
    EXPECT_EQ(spokenPlanet(g, 1), "Terra Prime, your planet");
    EXPECT_EQ(spokenAsteroidField(g, 1), "Belt, asteroid field, yours");
    // A leader without a name is told by the nation.
    g.PlayerTable[1].leader.clear();
    g.PlanetTable[0].knownBy[2] = true;
    EXPECT_EQ(spokenPlanet(g, 0), "New Earth, " + g.PlayerTable[1].nation);
}

TEST(MapKeys, APauseLongerThanASecondStartsANewName) {
    const std::vector<std::string> names{"Terra Prime, Gen. Michaels", "Tau, star", "Vega, star", "Terminus"};
    TypedSearch search;
    struct Step { const char* text; long long atMs; int want; };
    const Step steps[] = {
        {"t", 0, 1},       // a letter steps on from body 0
        {"e", 400, 3},     // "te": body 1 does not match, the next that does
        {"r", 1400, 3},    // 1000 ms after the last letter: still the same name, "ter"
        {"v", 2401, 2},    // 1001 ms: a new name, "v"
        {"t", 2500, -1},   // "vt": nothing matches
        {"t", 9000, 3},    // a new "t" from body 2
    };
    int at = 0;
    for (const Step& s : steps) {
        const int found = search.type(names, at, s.text, s.atMs);
        EXPECT_EQ(found, s.want) << s.text << " at " << s.atMs;
        if (found >= 0) at = found;
    }
    search.clear();
    EXPECT_EQ(search.type(names, 3, "v", 9001), 2) << "cleared: a new name at once";
}
