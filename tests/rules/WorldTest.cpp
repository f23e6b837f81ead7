// The world beside the game state: which flag each colour flies, the slots'
// default flags, the world of a galaxy just laid out, and whose flags are up.
#include <gtest/gtest.h>

#include <set>

#include "core/GameState.h"
#include "core/World.h"

using namespace sv;

namespace {

// Planets 0..7 owned by players 1..8 as a new game has them; planet 8 by
// nobody, planet 9 by player 1 again, planets 10 and 11 by slot numbers
// outside the table.
GameState ownedGalaxy(int currentPlayer) {
    GameState g;
    for (int i = 0; i <= 7; ++i) g.PlanetTable[i].owner = static_cast<int16>(i + 1);
    g.PlanetTable[9].owner = 1;
    g.PlanetTable[10].owner = -1;
    g.PlanetTable[11].owner = kPlayerSlots;
    g.currentPlayer = static_cast<int16>(currentPlayer);
    return g;
}

std::vector<int> flagsUp(const World& w) {
    std::vector<int> up;
    for (int i = 0; i < kPlanets; ++i)
        if (w.flagVisible[i]) up.push_back(i);
    return up;
}

}  // namespace

TEST(World, EachSetupColourFliesItsFlagAnyOtherNameNobodys) {
    struct Case { const char* name; FlagColour flag; };
    const Case cases[] = {
        {"RED", FlagColour::Red},       {"BLUE", FlagColour::Blue},     {"GREEN", FlagColour::Green},
        {"YELLOW", FlagColour::Yellow}, {"ORANGE", FlagColour::Orange}, {"CYAN", FlagColour::Cyan},
        {"MAGENTA", FlagColour::Purple}, {"WHITE", FlagColour::White},
        // Slot 0's colour, and names the setup never offers.
        {"BLACK", FlagColour::Nobody},  {"PURPLE", FlagColour::Nobody}, {"red", FlagColour::Nobody},
        {"RED ", FlagColour::Nobody},   {"", FlagColour::Nobody},
    };
    for (const Case& c : cases) EXPECT_EQ(flagForColourName(c.name), c.flag) << '"' << c.name << '"';
    // Every colour the setup list offers has a flag of its own.
    std::set<FlagColour> flags;
    for (const NamedColour& c : kSetupColours) {
        EXPECT_NE(flagForColourName(c.name), FlagColour::Nobody) << c.name;
        flags.insert(flagForColourName(c.name));
    }
    EXPECT_EQ(flags.size(), kSetupColours.size());
}

TEST(World, DefaultSlotFlagsFollowTheDefaultColoursSlotZeroNobodys) {
    World w;
    w.slotFlag.fill(FlagColour::White);  // left over from an edited setup
    loadDefaultSlotFlags(w);
    EXPECT_EQ(w.slotFlag, (std::array<FlagColour, kPlayerSlots>{
                              FlagColour::Nobody, FlagColour::Red, FlagColour::Blue, FlagColour::Green,
                              FlagColour::Yellow, FlagColour::Orange, FlagColour::Cyan, FlagColour::Purple,
                              FlagColour::White}));
}

TEST(World, ALaidOutWorldTakesThePlacesClassesAndOwnersFlags) {
    World w;
    loadDefaultSlotFlags(w);
    w.slotFlag[2] = FlagColour::Cyan;  // player 2 chose another colour
    const auto slots = w.slotFlag;
    w.flagVisible.fill(true);  // the flags of an earlier game
    MapPlaces places;
    places.stars = {{1, 2}, {3, 4}};
    places.planets[26] = {7000, 4000};
    places.flags[26] = {7270, 3910};
    const GameState g = ownedGalaxy(2);

    layOutWorld(w, places, g);
    EXPECT_TRUE(w.places == places);
    EXPECT_EQ(w.slotFlag, slots);
    struct Case { int planet; PlanetClass picture; FlagColour flag; };
    const Case cases[] = {
        {0, PlanetClass::Terran, FlagColour::Red},     {1, PlanetClass::Terran, FlagColour::Cyan},
        {2, PlanetClass::Terran, FlagColour::Green},   {3, PlanetClass::Ocean, FlagColour::Yellow},
        {7, PlanetClass::Gaia, FlagColour::White},     {8, PlanetClass::Gaia, FlagColour::Nobody},
        {9, PlanetClass::Desert, FlagColour::Red},     {10, PlanetClass::Desert, FlagColour::Nobody},
        {11, PlanetClass::Desert, FlagColour::Nobody}, {12, PlanetClass::Barren, FlagColour::Nobody},
        {17, PlanetClass::Toxic, FlagColour::Nobody},  {18, PlanetClass::Inferno, FlagColour::Nobody},
        {21, PlanetClass::RingedGaseous, FlagColour::Nobody},
        {26, PlanetClass::LunarGaseous, FlagColour::Nobody},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.planetPicture[c.planet], c.picture) << c.planet;
        EXPECT_EQ(w.flagPicture[c.planet], c.flag) << c.planet;
    }
    // Only the player on turn sees flags up: player 2's one planet.
    EXPECT_EQ(flagsUp(w), std::vector<int>{1});
}

TEST(World, OnlyThePlayerOnTurnHasFlagsUp) {
    struct Case { int player; std::vector<int> up; };
    const Case cases[] = {
        {1, {0, 9}},
        {3, {2}},
        {8, {7}},
        {0, {}},  // nobody's planets never fly a flag, whoever is on turn
    };
    for (const Case& c : cases) {
        World w;
        w.flagVisible.fill(true);
        showFlagsOf(w, ownedGalaxy(1), c.player);
        EXPECT_EQ(flagsUp(w), c.up) << "player " << c.player;
    }
}
