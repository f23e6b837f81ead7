/*
 * END TURN advances the current player, wrapping to 1 and moving the year on after the last, then
 * grows each planet that player owns and adds its income to their money.
 */
#include "core/TurnCycle.h"

namespace sv {

void growPlanet(Planet& p) {
    growSat(p.population, p.foodSurplus);
    growSat(p.stock[Residences], p.order[Residences]);
    // The cap uses the residences just grown.
    if (p.population > p.stock[Residences]) p.population = p.stock[Residences];
    // Starts after Residences, which grew above.
    for (int s = Farms; s < kStructures; ++s) growSat(p.stock[s], p.order[s]);
    p.income = p.population;
}

TurnReport endTurn(Game& game) {
    GameState& g = game.state;
    TurnReport report;
    // With three players, player 3 ending makes player 1 current and adds a year.
    if (g.currentPlayer < g.numPlayers) {
        g.currentPlayer = addSat(g.currentPlayer, 1);
    } else {
        g.currentPlayer = 1;
        growSat(g.gameYear, 1);
        report.newYear = true;
    }

    const int k = g.currentPlayer;
    report.player = k;
    Player& player = g.PlayerTable[k];
    for (Planet& p : g.PlanetTable) {
        if (p.owner != k) continue;
        growPlanet(p);
        growSat(player.money, p.income);
    }
    showFlagsOf(game.world, g, k);
    g.selectedPlanet = -1;
    game.marked = {};
    return report;
}

bool nameHomePlanet(GameState& g, int player, const AskName& ask) {
    if (player < 1 || player > kMaxPlayers || g.PlayerTable[player].homeNamed) return false;
    Planet& home = g.PlanetTable[homePlanetOf(player)];
    home.name = ask(home.name).value_or(std::string());
    // Set even on cancel, so the player is never asked twice.
    g.PlayerTable[player].homeNamed = true;
    return true;
}

}  // namespace sv
