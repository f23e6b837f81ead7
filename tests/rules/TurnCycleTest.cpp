#include <gtest/gtest.h>

#include <vector>

#include "core/GameState.h"
#include "core/TurnCycle.h"

using namespace sv;

namespace {

// Records what END TURN asks of the map; the flags it reads from the world.
struct FakeView : TurnView {
    explicit FakeView(const World& w) : world(w) {}
    const World& world;
    std::vector<int> years;
    std::array<int, kPlanets> flagShown{};  // -1 hidden, 1 shown, 0 untouched
    std::vector<std::string> prompts;
    std::optional<std::string> answer = std::string("Home");
    int headerRefreshes = 0, clears = 0;

    void showYear(int y) override { years.push_back(y); }
    void flagChanged(int i) override { flagShown[i] = world.flagVisible[i] ? 1 : -1; }
    std::optional<std::string> askHomePlanetName(const std::string& preset) override {
        prompts.push_back(preset);
        return answer;
    }
    void refreshHeader() override { ++headerRefreshes; }
    void clearSelection() override { ++clears; }
};

// A game as play begins: defaults, START, world defaults, player 1 named.
GameState newGame(int players) {
    GameState g;
    loadPlayerDefaults(g);
    g.numPlayers = static_cast<int16>(players);
    startGame(g);
    setWorldDefaults(g);
    g.PlayerTable[1].homeNamed = true;
    g.mapGenerated = true;
    return g;
}

}  // namespace

TEST(TurnCycle, ThreePlayersRotateAndTheYearAdvancesAfterTheLast) {
    GameState g = newGame(3);
    World w;
    FakeView view(w);
    struct Step { int player; int year; };
    for (Step expected : {Step{2, 2100}, {3, 2100}, {1, 2101}, {2, 2101}}) {
        endTurn(g, w, view);
        EXPECT_EQ(g.currentPlayer, expected.player);
        EXPECT_EQ(g.gameYear, expected.year);
    }
    EXPECT_EQ(view.years, std::vector<int>{2101});
    EXPECT_EQ(view.headerRefreshes, 4);
    EXPECT_EQ(view.clears, 4);
}

TEST(TurnCycle, OnePlayerAdvancesTheYearAndGrowsEveryTurn) {
    GameState g = newGame(1);
    World w;
    FakeView view(w);
    endTurn(g, w, view);
    endTurn(g, w, view);
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.gameYear, 2102);
    EXPECT_EQ(g.PlayerTable[1].money, 1200);
    EXPECT_TRUE(view.prompts.empty());
}

TEST(TurnCycle, SecondPlayerStartsWith1100AndIsAskedOnceForTheHomePlanet) {
    GameState g = newGame(2);
    World w;
    FakeView view(w);
    view.answer = std::string("Blue Haven");
    endTurn(g, w, view);
    EXPECT_EQ(g.PlayerTable[2].money, 1100);
    ASSERT_EQ(view.prompts, std::vector<std::string>{"Terra Prime"});
    EXPECT_EQ(g.PlanetTable[1].name, "Blue Haven");
    EXPECT_TRUE(g.PlayerTable[2].homeNamed);
    // Only player 2's flag is shown; player 1's planet is untouched.
    EXPECT_EQ(view.flagShown[1], 1);
    EXPECT_EQ(view.flagShown[0], -1);
    EXPECT_EQ(g.PlayerTable[1].money, 1000);
    EXPECT_EQ(g.selectedPlanet, -1);  // untouched by the rules: the view clears it

    endTurn(g, w, view);
    endTurn(g, w, view);
    EXPECT_EQ(view.prompts.size(), 1u);
    // Players above the number in play never grow.
    EXPECT_EQ(g.PlayerTable[3].money, 1000);
    EXPECT_EQ(g.PlanetTable[2].population, 100);
}

TEST(TurnCycle, CancellingThePromptLeavesAnEmptyName) {
    GameState g = newGame(2);
    World w;
    FakeView view(w);
    view.answer = std::nullopt;
    endTurn(g, w, view);
    EXPECT_EQ(g.PlanetTable[1].name, "");
    EXPECT_TRUE(g.PlayerTable[2].homeNamed);
}

TEST(TurnCycle, GrowthOrderAndResidencesCap) {
    struct Case {
        const char* what;
        int population, residences, surplus, residencesOrder, farmsOrder;
        int wantPopulation, wantResidences, wantFarms;
    };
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
        EXPECT_EQ(p.income, p.population) << c.what;
        EXPECT_EQ(p.order[Farms], c.farmsOrder) << c.what << ": orders stand";
    }
}

TEST(TurnCycle, NegativeIncomeLowersMoney) {
    GameState g = newGame(1);
    g.PlanetTable[0].population = 10;
    g.PlanetTable[0].foodSurplus = -40;
    World w;
    FakeView view(w);
    endTurn(g, w, view);
    EXPECT_EQ(g.PlanetTable[0].income, -30);
    EXPECT_EQ(g.PlayerTable[1].money, 970);
}

TEST(TurnCycle, FiguresSaturateAtBothBounds) {
    GameState g = newGame(1);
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
    World w;
    FakeView view(w);
    endTurn(g, w, view);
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
    endTurn(g, w, view);
    EXPECT_EQ(p.population, -32768);
    EXPECT_EQ(g.PlayerTable[1].money, -32768);
}
