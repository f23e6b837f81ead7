// What the selection panel shows of a clicked body and when ENTER may open
// the colony screen, from what the current player knows. (What a reader says
// of each body is in MapKeysTest.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameState.h"
#include "map/rules/Selection.h"

using namespace sv;

namespace {

// A new game on player 1's turn: player 1 knows its home planet and player
// 2's (Terra Prime), and has explored Centarii 2 (planet 10, nobody's).
GameState newGame() {
    GameState g;
    loadPlayerDefaults(g);
    startGame(g);
    setWorldDefaults(g);
    g.PlanetTable[0].knownBy[1] = true;
    g.PlanetTable[10].knownBy[1] = true;
    return g;
}

std::string show(const PanelInfo& p) {
    return "{background " + std::to_string(p.background) + ", \"" + p.nation + "\", \"" + p.leader + "\", \"" +
           p.name + "\", \"" + p.description + "\", selects " + std::to_string(p.selectedPlanet) + ", owner " +
           std::to_string(p.owner) + "}";
}

bool same(const PanelInfo& a, const PanelInfo& b) {
    return a.background == b.background && a.nation == b.nation && a.leader == b.leader && a.name == b.name &&
           a.description == b.description && a.selectedPlanet == b.selectedPlanet && a.owner == b.owner;
}

}  // namespace

TEST(Selection, APlanetShowsItsOwnerOnlyOnceExploredAndAlwaysItsClass) {
    const Colour black = rgb(0, 0, 0);
    const PanelInfo unexplored{black, "UNEXPLORED", "???", "UNKNOWN", "", -1, -1};
    auto with = [](PanelInfo p, const char* description) {
        p.description = description;
        return p;
    };
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        int planet;
        PanelInfo want;
    };
    const Case cases[] = {
        {"own home planet", {}, 0,
         {rgb(255, 0, 0), "Federation", "Cmdr. Adrian", "New Earth", "Terran Class Planet", 0, 1}},
        {"another player's, explored", {}, 1,
         {rgb(0, 0, 255), "Confederacy", "Gen. Michaels", "Terra Prime", "Terran Class Planet", 1, 2}},
        {"nobody's, explored: slot 0 in the game's words", {}, 10,
         {black, "Independent", "None", "Centarii 2", "Desert Class Planet", 10, 0}},
        {"slot 0 renamed: its names as they are", [](GameState& g) { g.PlayerTable[0].nation = "Free Worlds"; }, 10,
         {black, "Free Worlds", "None", "Centarii 2", "Desert Class Planet", 10, 0}},
        {"another player's, unexplored", {}, 2, with(unexplored, "Terran Class Planet")},
        {"unexplored, the second class", {}, 5, with(unexplored, "Ocean Class Planet")},
        {"unexplored, a later class", {}, 20, with(unexplored, "Inferno Class Planet")},
        {"unexplored, ringed gaseous", {}, 21, with(unexplored, "Ringed Gaseous Class Planet")},
        {"unexplored, the last", {}, 26, with(unexplored, "Lunar Gaseous Class Planet")},
        {"the own planet on the next player's turn", [](GameState& g) { g.currentPlayer = 2; }, 0,
         with(unexplored, "Terran Class Planet")},
        {"nobody on turn: nothing is known", [](GameState& g) { g.currentPlayer = 0; }, 0,
         with(unexplored, "Terran Class Planet")},
        {"a turn outside the table: nothing is known", [](GameState& g) { g.currentPlayer = kPlayerSlots; }, 0,
         with(unexplored, "Terran Class Planet")},
    };
    for (const Case& c : cases) {
        GameState g = newGame();
        if (c.change) c.change(g);
        const PanelInfo got = planetInfo(g, c.planet);
        EXPECT_TRUE(same(got, c.want)) << c.what << "\n  got " << show(got) << "\n want " << show(c.want);
    }
}

TEST(Selection, SunsAndAsteroidFields) {
    GameState g = newGame();
    g.AsteroidTable[4] = {.owner = 2, .name = "Belt", .known = false};
    g.AsteroidTable[5] = {.owner = 2, .name = "Belt", .known = true};
    g.AsteroidTable[3] = {.owner = 0, .name = "Rubble", .known = true};
    struct Case { const char* what; PanelInfo got, want; };
    const Case cases[] = {
        {"a sun", sunInfo(g, 2), {0, "It's a Star!", "Nobody", "Vega", "Yellow Medium Sized Star", -1, -1}},
        {"an unexplored field", asteroidInfo(g, 4), {0, "UNEXPLORED", "N/A", "N/A", "Orbiting Asteroids", -1, -1}},
        {"a field of player 2", asteroidInfo(g, 5),
         {rgb(0, 0, 255), "Confederacy", "Gen. Michaels", "Belt", "Orbiting Asteroids", -1, 2}},
        {"a field of nobody's", asteroidInfo(g, 3),
         {rgb(0, 0, 0), "Independent", "None", "Rubble", "Orbiting Asteroids", -1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(same(c.got, c.want)) << c.what << "\n  got " << show(c.got) << "\n want " << show(c.want);
}

// What a reader says where the panel has no leader or no name to tell.
TEST(Selection, AReaderFallsBackWhereThePanelHasNoName) {
    GameState g = newGame();
    g.PlayerTable[2].leader.clear();
    g.PlayerTable[2].nation.clear();
    g.AsteroidTable[0] = {.owner = 0, .name = "Rubble", .known = true};
    g.AsteroidTable[1] = {.owner = 1, .name = "", .known = true};
    EXPECT_EQ(spokenPlanet(g, 1), "Terra Prime, another player's");
    EXPECT_EQ(spokenAsteroidField(g, 0), "Rubble, asteroid field, no owner");
    EXPECT_EQ(spokenAsteroidField(g, 1), "Unnamed, asteroid field, yours");
}

TEST(Selection, EnterOpensTheColonyOnlyOfTheOwnSelectedPlanetUnderTheMarker) {
    struct Case { const char* what; int selected; bool marker; int currentPlayer; bool enters; };
    const Case cases[] = {
        {"own planet, marker shown", 0, true, 1, true},
        {"own planet, marker hidden", 0, false, 1, false},
        {"another player's planet", 1, true, 1, false},
        {"nobody's planet", 10, true, 1, false},
        {"the same planet on its owner's turn", 1, true, 2, true},
        {"nothing selected", -1, true, 1, false},
        {"a number past the table", kPlanets, true, 1, false},
        {"a number far outside", -32768, true, 1, false},
    };
    for (const Case& c : cases) {
        GameState g = newGame();
        g.selectedPlanet = static_cast<int16>(c.selected);
        g.currentPlayer = static_cast<int16>(c.currentPlayer);
        EXPECT_EQ(canEnterColony(g, c.marker), c.enters) << c.what;
    }
}
