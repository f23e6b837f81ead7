#include "core/TurnCycle.h"

namespace sv {

void growPlanet(Planet& p) {
    growSat(p.population, p.foodSurplus);
    growSat(p.stock[Residences], p.order[Residences]);
    // The cap uses the residences just grown.
    if (p.population > p.stock[Residences]) p.population = p.stock[Residences];
    for (int s = Farms; s < kStructures; ++s) growSat(p.stock[s], p.order[s]);
    p.income = p.population;
}

void endTurn(GameState& g, World& w, TurnView& view) {
    if (g.currentPlayer < g.numPlayers) {
        g.currentPlayer = addSat(g.currentPlayer, 1);
    } else {
        g.currentPlayer = 1;
        growSat(g.gameYear, 1);
        view.showYear(g.gameYear);
    }

    const int k = g.currentPlayer;
    Player& player = g.PlayerTable[k];
    for (int i = 0; i < kPlanets; ++i) {
        Planet& p = g.PlanetTable[i];
        w.flagVisible[i] = p.owner == k;
        view.flagChanged(i);
        if (p.owner == k) {
            growPlanet(p);
            growSat(player.money, p.income);
        }
        // A player is asked for the home planet's name at the first turn,
        // right after planet 0 has been handled.
        if (!player.homeNamed) {
            Planet& home = g.PlanetTable[k - 1];
            home.name = view.askHomePlanetName(home.name).value_or(std::string());
            player.homeNamed = true;
        }
    }
    view.refreshHeader();
    view.clearSelection();
}

}  // namespace sv
