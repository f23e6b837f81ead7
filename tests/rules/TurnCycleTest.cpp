/*
 * Tests the turn cycle on games set up as play begins. newGame makes the calls in the order the
 * game does: defaults, player count, START, world defaults, galaxy, then player 1's home name.
 * Turns::end plays END TURN: it calls endTurn, then nameHomePlanet for the player whose turn it
 * now is, recording each preset the prompt offers and replying with a fixed answer. Further cases
 * call growPlanet on a bare Planet to trace growth, and push endTurn to the 16-bit limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TurnCycle.h"
#include "map/rules/Galaxy.h"
#include "map/rules/Selection.h"

using namespace sv;

namespace {

// A game as play begins: defaults, START, world defaults, the galaxy
// settled, player 1's home planet named.
Game newGame(int players) {
    Game game;
    GameState& g = game.state;
    loadPlayerDefaults(g);
    g.numPlayers = static_cast<int16>(players);
    startGame(g);
    setWorldDefaults(g);
    settleGalaxy(g);
    // The callback returns the preset unchanged, so player 1's home planet takes its preset name
    // and no prompt is recorded.
    nameHomePlanet(g, 1, [](const std::string& preset) { return preset; });
    return game;
}

// END TURN as the map plays it: the turn, then the new player's home planet
// named if it has no name yet. Keeps the presets the prompt showed.
struct Turns {
    std::vector<std::string> prompts;
    // std::nullopt plays a cancelled prompt.
    std::optional<std::string> answer = std::string("Home");
    TurnReport end(Game& game) {
        const TurnReport r = endTurn(game);
        // nameHomePlanet calls back only while the player's home planet is unnamed, so prompts
        // grows at most once per player.
        nameHomePlanet(game.state, r.player, [this](const std::string& preset) {
            prompts.push_back(preset);
            return answer;
        });
        return r;
    }
};

}  // namespace

TEST(TurnCycle, ThreePlayersRotateAndTheYearAdvancesAfterTheLast) {
    Game game = newGame(3);
    Turns turns;
    struct Step { int player; int year; bool newYear; };
    // With three players the year advances only when play wraps from player 3 back to 1, and
    // newYear is set on that turn alone.
    for (Step expected : {Step{2, 2100, false}, {3, 2100, false}, {1, 2101, true}, {2, 2101, false}}) {
        const TurnReport r = turns.end(game);
        EXPECT_EQ(game.state.currentPlayer, expected.player);
        EXPECT_EQ(r.player, expected.player);
        EXPECT_EQ(game.state.gameYear, expected.year);
        EXPECT_EQ(r.newYear, expected.newYear);
    }
    // Player 1 was named in newGame and player 2's second turn asks nothing, so only players 2 and
    // 3 are prompted.
    EXPECT_EQ(turns.prompts, (std::vector<std::string>{"Terra Prime", "Nova Gaia"}));
}

TEST(TurnCycle, OnePlayerAdvancesTheYearAndGrowsEveryTurn) {
    Game game = newGame(1);
    Turns turns;
    turns.end(game);
    turns.end(game);
    EXPECT_EQ(game.state.currentPlayer, 1);
    EXPECT_EQ(game.state.gameYear, 2102);
    // 1200 is the 1000 that START pays plus two turns' income, since with one player every END
    // TURN comes back to player 1.
    EXPECT_EQ(game.state.PlayerTable[1].money, 1200);
    EXPECT_TRUE(turns.prompts.empty());
}

TEST(TurnCycle, SecondPlayerStartsWith1100AndIsAskedOnceForTheHomePlanet) {
    Game game = newGame(2);
    GameState& g = game.state;
    // Player 1's own planet selected and marked.
    markBody(game, {MapBody::Kind::Planet, 0});
    ASSERT_EQ(g.selectedPlanet, 0);
    Turns turns;
    turns.answer = std::string("Blue Haven");
    turns.end(game);
    // Right after player 1's turn, player 2 holds 100 more than the 1000 that START paid.
    EXPECT_EQ(g.PlayerTable[2].money, 1100);
    ASSERT_EQ(turns.prompts, std::vector<std::string>{"Terra Prime"});
    EXPECT_EQ(g.PlanetTable[1].name, "Blue Haven");
    EXPECT_TRUE(g.PlayerTable[2].homeNamed);
    // Only player 2's flag flies; player 1's planet is untouched.
    EXPECT_TRUE(game.world.flagVisible[1]);
    EXPECT_FALSE(game.world.flagVisible[0]);
    EXPECT_EQ(g.PlayerTable[1].money, 1000);
    // The turn leaves nothing selected or marked.
    EXPECT_EQ(g.selectedPlanet, -1);
    EXPECT_EQ(game.marked, MapBody{});

    turns.end(game);
    turns.end(game);
    // Player 2 was asked on its first turn and homeNamed stays set, so the two later turns add no
    // prompt.
    EXPECT_EQ(turns.prompts.size(), 1u);
    // Players above the number in play never grow.
    EXPECT_EQ(g.PlayerTable[3].money, 1000);
    EXPECT_EQ(g.PlanetTable[2].population, 100);
}

TEST(TurnCycle, CancellingThePromptLeavesAnEmptyName) {
    Game game = newGame(2);
    Turns turns;
    turns.answer = std::nullopt;
    turns.end(game);
    EXPECT_EQ(game.state.PlanetTable[1].name, "");
    EXPECT_TRUE(game.state.PlayerTable[2].homeNamed);
}

TEST(TurnCycle, AHomePlanetIsNamedOnceAndOnlyByAPlayerInTheTable) {
    Game game = newGame(2);
    int asked = 0;
    auto ask = [&](const std::string&) -> std::optional<std::string> { ++asked; return "X"; };
    EXPECT_FALSE(nameHomePlanet(game.state, 1, ask));  // named as the galaxy was settled
    for (int outside : {0, -1, 9, 32767}) EXPECT_FALSE(nameHomePlanet(game.state, outside, ask)) << outside;
    EXPECT_TRUE(nameHomePlanet(game.state, 2, ask));
    EXPECT_FALSE(nameHomePlanet(game.state, 2, ask));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(game.state.PlanetTable[homePlanetOf(2)].name, "X");
}

TEST(TurnCycle, GrowthOrderAndResidencesCap) {
    struct Case {
        const char* what;
        int population, residences, surplus, residencesOrder, farmsOrder;
        int wantPopulation, wantResidences, wantFarms;
    };
    // First case: residences become 100 + 10 = 110 first, then population 100 + 50 = 150 is capped
    // at 110. Last case: residences fall to 80, population 100 is capped to that, and farms take
    // their order, 50 - 5 = 45.
    const Case cases[] = {
        {"cap uses the grown residences", 100, 100, 50, 10, 0, 110, 110, 50},
        {"surplus within residences", 80, 100, 15, 0, 0, 95, 100, 50},
        {"negative surplus starves", 100, 100, -30, 0, 0, 70, 100, 50},
        {"population falls below zero", 10, 100, -30, 0, 0, -20, 100, 50},
        {"negative order pulls residences and people down", 100, 100, 0, -20, -5, 80, 80, 45},
    };
    for (const Case& c : cases) {
        Planet p;
        p.population = c.population;
        p.residences() = c.residences;
        p.farms() = 50;
        p.foodSurplus = c.surplus;
        p.order[Residences] = c.residencesOrder;
        p.order[Farms] = c.farmsOrder;
        growPlanet(p);
        EXPECT_EQ(p.population, c.wantPopulation) << c.what;
        EXPECT_EQ(p.residences(), c.wantResidences) << c.what;
        EXPECT_EQ(p.farms(), c.wantFarms) << c.what;
        // Income equals population in every case, even when it is negative.
        EXPECT_EQ(p.income, p.population) << c.what;
        EXPECT_EQ(p.order[Farms], c.farmsOrder) << c.what << ": orders stand";
    }
}

TEST(TurnCycle, NegativeIncomeLowersMoney) {
    Game game = newGame(1);
    GameState& g = game.state;
    g.PlanetTable[0].population = 10;
    g.PlanetTable[0].foodSurplus = -40;
    endTurn(game);
    // Population 10 - 40 = -30 becomes the income, so money goes from 1000 to 970.
    EXPECT_EQ(g.PlanetTable[0].income, -30);
    EXPECT_EQ(g.PlayerTable[1].money, 970);
}

TEST(TurnCycle, FiguresSaturateAtBothBounds) {
    Game game = newGame(1);
    GameState& g = game.state;
    Planet& p = g.PlanetTable[0];
    p.residences() = 32760;
    p.order[Residences] = 100;
    p.population = 32700;
    p.foodSurplus = 30000;
    p.order[Mines] = 32767;
    p.order[Labs] = -32768;
    p.labs() = -100;
    g.PlayerTable[1].money = 32000;
    g.gameYear = 32767;
    // Each figure clamps to the 16-bit range. Residences 32760 + 100 and population 32700 + 30000
    // stop at 32767, labs -100 - 32768 stops at -32768, money 32000 plus the capped income stops
    // at 32767, and the year stays at 32767.
    endTurn(game);
    EXPECT_EQ(p.residences(), 32767);
    EXPECT_EQ(p.population, 32767);
    EXPECT_EQ(p.mines(), 32767);
    EXPECT_EQ(p.labs(), -32768);
    EXPECT_EQ(g.PlayerTable[1].money, 32767);
    EXPECT_EQ(g.gameYear, 32767);

    p.foodSurplus = -32768;
    p.population = -32000;
    p.order[Residences] = 0;
    g.PlayerTable[1].money = -32000;
    // At the lower bound, population -32000 - 32768 clamps to -32768, and the income drawn from it
    // takes money from -32000 to -32768.
    endTurn(game);
    EXPECT_EQ(p.population, -32768);
    EXPECT_EQ(g.PlayerTable[1].money, -32768);
}
