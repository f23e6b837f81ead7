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
void showOwner(PanelInfo& info, const GameState& g, int owner) {
    const Player& o = g.PlayerTable[owner];
    info.owner = owner;
    info.background = o.colour;
    info.nation = o.nation;
    info.leader = o.leader;
}

// ", your planet", ", no owner", ", Gen. Michaels": whose the body is.
std::string whose(const GameState& g, const PanelInfo& info, const std::string& yours) {
    if (info.owner == g.currentPlayer) return ", " + yours;
    if (info.owner == 0) return ", no owner";
    if (!info.leader.empty()) return ", " + info.leader;
    if (!info.nation.empty()) return ", " + info.nation;
    return ", another player's";
}
}  // namespace

PanelInfo planetInfo(const GameState& g, int planet) {
    const Planet& p = g.PlanetTable[planet];
    PanelInfo info;
    if (g.currentPlayer >= 1 && g.currentPlayer <= kMaxPlayers && p.knownBy[g.currentPlayer]) {
        showOwner(info, g, p.owner);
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
        showOwner(info, g, a.owner);
        info.name = a.name;
    } else {
        info.nation = "UNEXPLORED";
        info.leader = "N/A";
        info.name = "N/A";
    }
    info.description = "Orbiting Asteroids";
    return info;
}

std::string spokenPlanet(const GameState& g, int planet) {
    const PanelInfo info = planetInfo(g, planet);
    if (info.owner < 0) return "Unexplored planet";
    return (info.name.empty() ? std::string("Unnamed planet") : info.name) + whose(g, info, "your planet");
}

std::string spokenSun(const GameState& g, int sun) { return sunInfo(g, sun).name + ", star"; }

std::string spokenAsteroidField(const GameState& g, int field) {
    const PanelInfo info = asteroidInfo(g, field);
    if (info.owner < 0) return "Unexplored asteroid field";
    return (info.name.empty() ? std::string("Unnamed") : info.name) + ", asteroid field" + whose(g, info, "yours");
}

bool canEnterColony(const GameState& g, bool markerShown) {
    if (g.selectedPlanet < 0 || g.selectedPlanet >= kPlanets) return false;
    return markerShown && g.PlanetTable[g.selectedPlanet].owner == g.currentPlayer;
}

}  // namespace sv
