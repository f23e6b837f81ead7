#pragma once
// A game played through the rules for a few turns, with the map it was laid
// out on: the fixture of the saved-game tests and of the fuzzer's seeds.
#include <optional>
#include <string>

#include "colony/rules/ColonyRules.h"
#include "core/Random.h"
#include "core/TurnCycle.h"
#include "map/rules/Galaxy.h"
#include "save/SaveGame.h"

namespace sv::testing {

// Answers the home-planet prompts with the names given, in turn.
struct ScriptedTurnView : TurnView {
    std::vector<std::string> names;
    std::size_t asked = 0;
    void showYear(int) override {}
    void flagChanged(int) override {}
    std::optional<std::string> askHomePlanetName(const std::string& preset) override {
        return asked < names.size() ? names[asked++] : preset;
    }
    void refreshHeader() override {}
    void clearSelection() override {}
};

// One turn of the current player: every own planet puts a share of its people
// on the farms, builds, and the turn is ended.
inline void playTurn(GameState& g, World& w, TurnView& view, int seed) {
    for (Planet& p : g.PlanetTable) {
        if (p.owner != g.currentPlayer) continue;
        p.farmWorkers = static_cast<int16>(30 + seed % 40);
        p.mineWorkers = 10;
        p.factoryWorkers = static_cast<int16>(p.population - p.farmWorkers - p.mineWorkers);
        p.foodProduced = colony::foodProduced(p.farmWorkers);
        p.foodSurplus = colony::foodSurplus(p.foodProduced, p.population);
        p.productionPoints = p.factoryWorkers;
        p.constructionAlloc = static_cast<int16>(p.productionPoints / 2);
        p.order[Residences] = static_cast<int16>(5 + seed % 3);
        p.order[Farms] = 2;
        p.order[MissileSilos] = static_cast<int16>(-(seed % 2));
    }
    endTurn(g, w, view);
}

// Players named with characters from all over (as the entry boxes let them
// be typed: on one line), a few rounds played.
inline save::SavedGame playedGame(int players = 3, int turns = 7) {
    save::SavedGame s;
    GameState& g = s.state;
    loadPlayerDefaults(g);
    g.numPlayers = static_cast<int16>(players);
    g.PlayerTable[2].leader = "Zoë \"Quill\" Ørsted <b>bold</b> 星海 👩‍🚀";
    g.PlayerTable[3].nation = "\\Void\\ 'ﷺ' \u202ERTL";
    startGame(g);
    setWorldDefaults(g);

    Random random(1234);
    GalaxyLayout layout = layoutGalaxy({12000, 8580, 2595}, random, [] { return std::uint64_t(4711); });
    s.map.places = layout;
    for (int k = 1; k <= kMaxPlayers; ++k) s.map.slotFlag[k] = static_cast<FlagColour>(k);
    for (int i = 0; i < kPlanets; ++i) {
        Planet& p = g.PlanetTable[i];
        s.map.planetPicture[i] = static_cast<PlanetClass>(i / 3);
        s.map.flagPicture[i] = s.map.slotFlag[p.owner];
        if (p.owner >= 1) p.knownBy[p.owner] = true;
        p.land = 1000;
    }
    g.PlayerTable[1].homeNamed = true;
    g.PlanetTable[0].name = "Gaia Prime";
    g.mapGenerated = true;

    ScriptedTurnView view;
    view.names = {"Ærø", "", "Hjem"};
    for (int t = 0; t < turns; ++t) playTurn(g, s.map, view, t);
    for (int i = 0; i < kPlanets; ++i) s.map.flagVisible[i] = g.PlanetTable[i].owner == g.currentPlayer;
    g.selectedPlanet = 4;
    s.music = {3, true};
    return s;
}

}  // namespace sv::testing
