#pragma once
// What the selection panel shows of a clicked body, from what the current
// player knows of it.
#include <string>

#include "core/GameState.h"

namespace sv {

struct PanelInfo {
    Colour background = 0;
    std::string nation;       // lblSNation
    std::string leader;       // lblSLeader
    std::string name;         // lblPName
    std::string description;  // lblSelect
    int selectedPlanet = -1;  // what selectedPlanet becomes
    int owner = -1;           // the owner shown; -1 while the body is unexplored
};

// "Terran Class Planet" ... by planet index, three planets to a class.
const char* planetClassText(int planet);

PanelInfo planetInfo(const GameState& g, int planet);
PanelInfo sunInfo(const GameState& g, int sun);
PanelInfo asteroidInfo(const GameState& g, int field);

// What a screen reader says of a body: the panel's name and owner for the
// current player, in a player's words. "New Earth, your planet", "Terra
// Prime, Gen. Michaels", "Centarii 2, no owner", "Unexplored planet";
// "Vega, star"; "Unexplored asteroid field". Nothing the panel would not show.
std::string spokenPlanet(const GameState& g, int planet);
std::string spokenSun(const GameState& g, int sun);
std::string spokenAsteroidField(const GameState& g, int field);

// ENTER opens the colony screen only for a selected planet of the current
// player while the marker shows it.
bool canEnterColony(const GameState& g, bool markerShown);

}  // namespace sv
