#include "map/rules/Selection.h"

namespace sv {

const char* planetClassText(int planet) {
    static const char* const kClasses[] = {
        "Terran Class Planet", "Ocean Class Planet",  "Gaia Class Planet",
        "Desert Class Planet", "Barren Class Planet", "Toxic Class Planet",
        "Inferno Class Planet", "Ringed Gaseous Class Planet", "Lunar Gaseous Class Planet"};
    return kClasses[planet / 3];
}

namespace {
void showOwner(PanelInfo& info, const Player& owner) {
    info.background = owner.colour;
    info.nation = owner.nation;
    info.leader = owner.leader;
}
}  // namespace

PanelInfo planetInfo(const GameState& g, int planet) {
    const Planet& p = g.PlanetTable[planet];
    PanelInfo info;
    if (g.currentPlayer >= 1 && g.currentPlayer <= kMaxPlayers && p.knownBy[g.currentPlayer]) {
        showOwner(info, g.PlayerTable[p.owner]);
        info.name = p.name;
        info.selectedPlanet = planet;
    } else {
        info.background = rgb(0, 0, 0);
        info.nation = "UNEXPLORED";
        info.leader = "???";
        info.name = "UNKNOWN";
    }
    info.description = planetClassText(planet);
    return info;
}

PanelInfo sunInfo(const GameState& g, int sun) {
    PanelInfo info;
    info.nation = "It's a Star!";
    info.name = g.SunNames[sun];
    info.leader = "Nobody";
    info.description = "Yellow Medium Sized Star";
    return info;
}

PanelInfo asteroidInfo(const GameState& g, int field) {
    const AsteroidField& a = g.AsteroidTable[field];
    PanelInfo info;
    if (a.known) {
        showOwner(info, g.PlayerTable[a.owner]);
        info.name = a.name;
    } else {
        info.nation = "UNEXPLORED";
        info.leader = "N/A";
        info.name = "N/A";
    }
    info.description = "Orbiting Asteroids";
    return info;
}

bool canEnterColony(const GameState& g, bool markerShown) {
    if (g.selectedPlanet < 0 || g.selectedPlanet >= kPlanets) return false;
    return markerShown && g.PlanetTable[g.selectedPlanet].owner == g.currentPlayer;
}

}  // namespace sv
