#pragma once
// A game played through the rules for a few turns, with the map it was laid
// out on: the fixture of the saved-game tests and of the fuzzer's seeds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "colony/rules/ColonyRules.h"
#include "core/Random.h"
#include "core/TurnCycle.h"
#include "map/rules/Galaxy.h"
#include "save/SaveGame.h"

namespace sv::testing {

// Answers the home-planet prompts with the names given, in turn; then with
// the preset.
struct ScriptedNames {
    std::vector<std::string> names;
    std::size_t asked = 0;
    std::optional<std::string> operator()(const std::string& preset) {
        return asked < names.size() ? names[asked++] : preset;
    }
};

// One turn of the current player: every own planet puts a share of its people
// on the farms, builds, closes its colony screen, and the turn is ended (the
// next player naming the home planet at the first turn).
inline void playTurn(Game& game, ScriptedNames& names, int seed) {
    GameState& g = game.state;
    for (Planet& p : g.PlanetTable) {
        if (p.owner != g.currentPlayer) continue;
        const auto farms = static_cast<int16>(30 + seed % 40);
        const int16 mines = 10;
        colony::closeColony(p, {farms, mines, static_cast<int16>(p.population - farms - mines), p.labWorkers});
        p.constructionAlloc = static_cast<int16>(p.productionPoints / 2);
        p.order[Residences] = static_cast<int16>(5 + seed % 3);
        p.order[Farms] = 2;
        p.order[MissileSilos] = static_cast<int16>(-(seed % 2));
    }
    const TurnReport turn = endTurn(game);
    nameHomePlanet(g, turn.player, std::ref(names));
}

// Players named with characters from all over (as the entry boxes let them
// be typed: on one line), a few rounds played.
inline save::SavedGame playedGame(int players = 3, int turns = 7) {
    Game game;
    GameState& g = game.state;
    loadPlayerDefaults(g);
    g.numPlayers = static_cast<int16>(players);
    g.PlayerTable[2].leader = "Zoë \"Quill\" Ørsted <b>bold</b> 星海 👩‍🚀";
    g.PlayerTable[3].nation = "\\Void\\ 'ﷺ' \u202ERTL";
    startGame(g);
    setWorldDefaults(g);

    for (int k = 1; k <= kMaxPlayers; ++k) game.world.slotFlag[k] = static_cast<FlagColour>(k);
    Random random(1234);
    newGalaxy(game, {12000, 8580, 2595}, random, [] { return std::uint64_t(4711); });
    nameHomePlanet(g, 1, [](const std::string&) { return std::string("Gaia Prime"); });

    ScriptedNames names{{"Ærø", "", "Hjem"}};
    for (int t = 0; t < turns; ++t) playTurn(game, names, t);
    g.selectedPlanet = 4;
    return {g, game.world, {3, true}};
}

}  // namespace sv::testing
