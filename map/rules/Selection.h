#pragma once
// What the selection panel shows of a clicked body, from what the current
// player knows of it.
#include <string>

#include "core/Game.h"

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

// The bodies a player can pick, numbered as the map's keyboard walks them:
// planets, then suns, then asteroid fields.
constexpr int kBodies = kPlanets + kSuns + kAsteroidFields;
MapBody bodyAt(int k);
int bodyNumber(MapBody body);  // -1 for none
// Where a body stands on the map.
MapPos placeOf(const World& w, MapBody body);
// Where a point lies on a map of that size, in a player's words, by thirds
// each way: "in the north-west", "in the north", … "in the centre", …
// "in the south-east". A screen reader says it after a body's kind, so a
// player who heard of a body can find it again. (A text of the catalogue
// "sv::Selection": read it through gameText.)
const char* regionText(double x, double y, double width, double height);

// What the panel shows of a body (no body: nothing).
PanelInfo bodyInfo(const GameState& g, MapBody body);
// What a screen reader says of a body.
std::string spokenBody(const GameState& g, MapBody body);

// A click on a body: the marker goes on it, and the game state's selected
// planet becomes the planet when the current player has explored it, else -1.
void markBody(Game& game, MapBody body);
// A click on the empty map: nothing marked, no planet selected.
void clearSelection(Game& game);

// ENTER opens the colony screen only for a selected planet of the current
// player (a selected planet is always marked).
bool canEnterColony(const GameState& g);

// The selection marker's size, and its place over a body: its centre on the
// body's centre.
constexpr int kMarkerW = 960, kMarkerH = 480;
MapPos markerPlace(const MapPos& body, int bodyW, int bodyH);

}  // namespace sv
