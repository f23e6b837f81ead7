#pragma once
// The world as the map shows it, kept beside the game state: where the star
// field's points and every body, flag and station marker stand, which picture
// each planet and flag shows, which flags fly, and each player slot's flag.
// The map window draws it; the turn cycle raises and lowers the flags in it;
// a saved game keeps it. Places are twips in the map window's client area.
#include <array>
#include <string>
#include <vector>

#include "core/GameState.h"

namespace sv {

struct MapPos {
    double left = 0;
    double top = 0;
    bool operator==(const MapPos&) const = default;
};

// Where the star field's points and the map's pictures stand.
struct MapPlaces {
    std::vector<MapPos> stars;
    std::array<MapPos, kSuns> suns{};
    std::array<MapPos, kPlanets> planets{};
    std::array<MapPos, kAsteroidFields> asteroids{};
    std::array<MapPos, kPlanets> flags{};
    std::array<MapPos, kPlanets> stations{};
    bool operator==(const MapPlaces&) const = default;
};

// The nine planet classes, in the order of the planet indices (three planets each).
enum class PlanetClass {
    Terran, Ocean, Gaia, Desert, Barren, Toxic, Inferno, RingedGaseous, LunarGaseous
};
constexpr int kPlanetClasses = 9;

// The class of planet i: planets 0..2 are terran, 3..5 ocean, and so on.
constexpr PlanetClass planetClassOf(int planet) { return static_cast<PlanetClass>(planet / 3); }

// "Terran Class Planet" ... by planet index, three planets to a class: the
// source text, to be read with gameText("sv::Selection", ...).
const char* planetClassText(int planet);

// A body a player can pick on the map: a planet, a sun or an asteroid field.
struct MapBody {
    enum class Kind { None, Planet, Sun, AsteroidField };
    Kind kind = Kind::None;
    int index = -1;
    bool operator==(const MapBody&) const = default;
};

// The flags: nobody's and the eight single-colour flags.
enum class FlagColour { Nobody, Red, Blue, Green, Yellow, Orange, Cyan, Purple, White };
constexpr int kFlagColours = 9;

struct World {
    MapPlaces places;
    std::array<PlanetClass, kPlanets> planetPicture{};
    std::array<FlagColour, kPlanets> flagPicture{};
    std::array<bool, kPlanets> flagVisible{};
    // The flag of each player slot (frmPics); slot 0 keeps nobody's flag. A
    // slot's flag changes together with its colour.
    std::array<FlagColour, kPlayerSlots> slotFlag{};
    bool operator==(const World&) const = default;
};

// The flag a setup colour flies: "MAGENTA" flies the purple flag; any other
// name nobody's.
FlagColour flagForColourName(const std::string& colourName);

// Slots 1..8 receive the flags of their default colours, slot 0 nobody's.
void loadDefaultSlotFlags(World& w);

// The world of a galaxy just laid out: the places given, three planets of
// each class in index order, every planet flying its owner's slot flag, and
// only the flags of the current player's planets up. The slot flags stay.
void layOutWorld(World& w, const MapPlaces& places, const GameState& g);

// Raises the flags of player k's planets and lowers every other: the turn
// of player k begins.
void showFlagsOf(World& w, const GameState& g, int player);

}  // namespace sv
