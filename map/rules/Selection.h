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
};

// "Terran Class Planet" ... by planet index, three planets to a class.
const char* planetClassText(int planet);

PanelInfo planetInfo(const GameState& g, int planet);
PanelInfo sunInfo(const GameState& g, int sun);
PanelInfo asteroidInfo(const GameState& g, int field);

// ENTER opens the colony screen only for a selected planet of the current
// player while the marker shows it.
bool canEnterColony(const GameState& g, bool markerShown);

}  // namespace sv
