// What the selection panel shows of a clicked body and when ENTER may open
// the colony screen, from what the current player knows. (What a reader says
// of each body is in MapKeysTest.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameState.h"
#include "map/rules/Galaxy.h"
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
    // Only planets 0 and 10 are marked known here. The cases also expect player 2's Terra Prime
    // (planet 1) to show as explored on player 1's turn, so that knowledge comes from the set-up
    // calls above.
    g.PlanetTable[0].knownBy[1] = true;
    g.PlanetTable[10].knownBy[1] = true;
    return g;
}

// Prints every compared field of a PanelInfo on one line so a failed case shows got and want side
// by side. The background goes through std::to_string and so is printed as a number.
std::string show(const PanelInfo& p) {
    return "{background " + std::to_string(p.background) + ", \"" + p.nation + "\", \"" + p.leader + "\", \"" +
           p.name + "\", \"" + p.description + "\", selects " + std::to_string(p.selectedPlanet) + ", owner " +
           std::to_string(p.owner) + "}";
}

// Compares the same seven fields that show prints. A field added to PanelInfo counts here only if
// it is added to both.
bool same(const PanelInfo& a, const PanelInfo& b) {
    return a.background == b.background && a.nation == b.nation && a.leader == b.leader && a.name == b.name &&
           a.description == b.description && a.selectedPlanet == b.selectedPlanet && a.owner == b.owner;
}

}  // namespace

TEST(Selection, APlanetShowsItsOwnerOnlyOnceExploredAndAlwaysItsClass) {
    const Colour black = rgb(0, 0, 0);
    // The panel for any planet the current player has not explored: black, placeholder texts,
    // selectedPlanet and owner both -1. Only the description, the planet's class, varies, and with
    // fills it in.
    const PanelInfo unexplored{black, "UNEXPLORED", "???", "UNKNOWN", "", -1, -1};
    // Takes the PanelInfo by value, so each case gets its own copy of unexplored with just the
    // description replaced.
    auto with = [](PanelInfo p, const char* description) {
        p.description = description;
        return p;
    };
    struct Case {
        const char* what;
        // An empty std::function leaves newGame's state as it is; the loop tests it before
        // calling.
        std::function<void(GameState&)> change;
        int planet;
        PanelInfo want;
    };
    // The last three cases show knowledge belongs to the player on turn. With currentPlayer 2, 0
    // or kPlayerSlots, player 1's own home planet reads as unexplored. Slot 0 owns nobody's
    // planets, and its nation and leader are shown as stored.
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
        // A fresh game for each case, so one case's change cannot leak into the next.
        GameState g = newGame();
        if (c.change) c.change(g);
        const PanelInfo got = planetInfo(g, c.planet);
        EXPECT_TRUE(same(got, c.want)) << c.what << "\n  got " << show(got) << "\n want " << show(c.want);
    }
}

// A sun has fixed texts and no owner. An asteroid field shows its owner's texts only when its
// known flag is set, and "N/A" otherwise. selectedPlanet stays -1 for both kinds.
TEST(Selection, SunsAndAsteroidFields) {
    GameState g = newGame();
    // Fields 4 and 5 differ only in known, isolating its effect on the panel.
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
    // Player 2's leader and nation are both cleared. In MapKeysTest an empty leader falls back to
    // the nation, so only with both gone does the reader say "another player's".
    g.PlayerTable[2].leader.clear();
    g.PlayerTable[2].nation.clear();
    g.AsteroidTable[0] = {.owner = 0, .name = "Rubble", .known = true};
    // An empty field name is spoken as "Unnamed". Field 1 belongs to player 1, the player on turn
    // in newGame, hence "yours".
    g.AsteroidTable[1] = {.owner = 1, .name = "", .known = true};
    EXPECT_EQ(spokenPlanet(g, 1), "Terra Prime, another player's");
    EXPECT_EQ(spokenAsteroidField(g, 0), "Rubble, asteroid field, no owner");
    EXPECT_EQ(spokenAsteroidField(g, 1), "Unnamed, asteroid field, yours");
}

// canEnterColony holds only when selectedPlanet lies inside the planet table and that planet's
// owner is the current player. A planet owned by nobody is never entered, even with currentPlayer
// 0, which equals its owner slot.
TEST(Selection, EnterOpensTheColonyOnlyOfTheOwnSelectedPlanet) {
    struct Case { const char* what; int selected; int currentPlayer; bool enters; };
    const Case cases[] = {
        {"own planet", 0, 1, true},
        {"another player's planet", 1, 1, false},
        {"nobody's planet", 10, 1, false},
        {"nobody's planet while nobody is on turn", 10, 0, false},
        {"the same planet on its owner's turn", 1, 2, true},
        {"nothing selected", -1, 1, false},
        {"a number past the table", kPlanets, 1, false},
        {"a number far outside", -32768, 1, false},
    };
    for (const Case& c : cases) {
        GameState g = newGame();
        // The casts match the int16 field; -32768 is the smallest int16, the far end of an
        // out-of-range selection.
        g.selectedPlanet = static_cast<int16>(c.selected);
        g.currentPlayer = static_cast<int16>(c.currentPlayer);
        EXPECT_EQ(canEnterColony(g), c.enters) << c.what;
    }
}

// markBody records any clicked body in game.marked. It sets selectedPlanet only for a planet the
// current player has explored, and -1 for suns, fields and unexplored planets. bodyNumber and
// bodyAt map a MapBody to one index across all kinds, and back.
TEST(Selection, AClickMarksABodyAndSelectsOnlyAnExploredPlanet) {
    Game game;
    GameState& g = game.state;
    loadPlayerDefaults(g);
    startGame(g);
    setWorldDefaults(g);
    settleGalaxy(g);
    g.numPlayers = 2;
    struct Case { MapBody body; int selected; bool enters; };
    const Case cases[] = {
        {{MapBody::Kind::Planet, 0}, 0, true},        // the player's own home planet
        {{MapBody::Kind::Planet, 1}, 1, false},       // player 2's, known to player 1
        {{MapBody::Kind::Planet, 5}, -1, false},      // unexplored
        {{MapBody::Kind::Sun, 2}, -1, false},
        {{MapBody::Kind::AsteroidField, 4}, -1, false},
    };
    for (const Case& c : cases) {
        // The cases run in order on one game, so each mark replaces the last. The -1 rows show
        // that a sun or field also drops an earlier planet selection.
        markBody(game, c.body);
        EXPECT_EQ(game.marked, c.body);
        EXPECT_EQ(g.selectedPlanet, c.selected);
        EXPECT_EQ(canEnterColony(g), c.enters);
        EXPECT_EQ(bodyAt(bodyNumber(c.body)), c.body);
    }
    // clearSelection resets the mark to a default MapBody and selectedPlanet to -1.
    clearSelection(game);
    EXPECT_EQ(game.marked, MapBody{});
    EXPECT_EQ(g.selectedPlanet, -1);
    EXPECT_FALSE(canEnterColony(g));
    // A selection outside the table (a damaged game) enters nothing.
    for (int outside : {-2, kPlanets, 32767}) {
        g.selectedPlanet = static_cast<int16>(outside);
        EXPECT_FALSE(canEnterColony(g)) << outside;
    }
    // Indices outside 0 to kBodies-1 give the default MapBody, and the default gives back -1.
    EXPECT_EQ(bodyAt(-1), MapBody{});
    EXPECT_EQ(bodyAt(kBodies), MapBody{});
    EXPECT_EQ(bodyNumber(MapBody{}), -1);
}

// markerPlace returns the marker's top-left corner so that its centre meets the centre of a body
// with the given top-left corner and size.
TEST(Selection, TheMarkerCentresOnTheBody) {
    // Marker and bodies are the same size: the marker covers the body exactly.
    EXPECT_EQ(markerPlace({1200, 600}, kBodyW, kBodyH), (MapPos{1200, 600}));
    // A body of another size: the centres meet.
    const MapPos at = markerPlace({1000, 1000}, 480, 240);
    // Worked case: a 480 by 240 body at (1000, 1000) has its centre at (1240, 1120). The marker's
    // left plus half of kMarkerW must land on 1240.
    EXPECT_DOUBLE_EQ(at.left + kMarkerW / 2.0, 1000 + 240);
    EXPECT_DOUBLE_EQ(at.top + kMarkerH / 2.0, 1000 + 120);
}

// regionText splits the map into thirds each way, and a boundary value goes to the later third: x
// 299 is west, 300 is centre. Points past an edge, and x = 900 or y = 600 themselves, are held in
// the nearest third. With zero width and height only the centre is reported.
TEST(Selection, ARegionIsTheThirdOfTheMapEachWay) {
    struct Case { double x, y; const char* region; };
    // A map of 900 by 600: thirds at 300 and 600 across, 200 and 400 down.
    const Case cases[] = {
        {0, 0, "in the north-west"},      {299, 199, "in the north-west"}, {300, 199, "in the north"},
        {899, 0, "in the north-east"},    {450, 300, "in the centre"},     {10, 300, "in the west"},
        {890, 399, "in the east"},        {0, 400, "in the south-west"},   {450, 599, "in the south"},
        {900, 600, "in the south-east"},  // on the far edges: the last third
        {-5, -5, "in the north-west"},    // past the near edges: the first
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the coordinates to any failure in this iteration, as EXPECT_STREQ
        // here streams no message of its own.
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_STREQ(regionText(c.x, c.y, 900, 600), c.region);
    }
    // A map with no size yet (before its window is laid out) has only a centre.
    EXPECT_STREQ(regionText(10, 10, 0, 0), "in the centre");
}
