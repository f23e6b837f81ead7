#pragma once
// The game state: players, planets, asteroid fields, suns and the turn
// scalars. It is part of a Game (core/Game.h), which the game's flow owns.
#include <array>
#include <cstdint>
#include <string>

#include "core/Colour.h"
#include "core/Int16.h"

namespace sv {

constexpr int kPlayerSlots = 9;  // 0 = nobody, 1..8 = players
constexpr int kMaxPlayers = 8;
constexpr int kPlanets = 27;
constexpr int kAsteroidFields = 6;
constexpr int kSuns = 5;
constexpr int kStructures = 12;

// The calendar's first year; it goes on by one after the last player's turn.
constexpr int kFirstYear = 2100;
// The land of every planet, given when the galaxy is laid out.
constexpr int kPlanetLand = 1000;
// Planets 0..7 are the home planets of players 1..8, whether they play or
// not; the others belong to nobody. Owners never change in play.
constexpr int startingOwner(int planet) { return planet < kMaxPlayers ? planet + 1 : 0; }

struct Player {
    std::string leader;
    std::string nation;
    std::string colourName;
    Colour colour = 0;
    int16 money = 0;
    bool homeNamed = false;
    bool operator==(const Player&) const = default;
};

// The twelve structures, in the order of the construction screen's rows.
enum Structure : int {
    Residences, Farms, Mines, Factories, Labs, Markets, Barracks, SkyDocks,
    MilitaryBases, FleetStations, IntelCentres, MissileSilos
};

struct Planet {
    int16 owner = 0;
    std::string name;
    std::array<bool, kMaxPlayers + 1> knownBy{};  // [1]..[8]; [0] unused
    int16 land = 0;
    int16 population = 0;
    int16 foodProduced = 0;
    int16 foodSurplus = 0;
    int16 farmWorkers = 0;
    int16 mineWorkers = 0;
    int16 factoryWorkers = 0;
    int16 labWorkers = 0;
    int16 productionPoints = 0;
    int16 constructionAlloc = 0;
    int16 marketAlloc = 0;
    int16 trainingAlloc = 0;
    int16 shipyardAlloc = 0;
    int16 income = 0;

    // Stocks and standing orders, indexed by Structure.
    std::array<int16, kStructures> stock{};
    std::array<int16, kStructures> order{};

    int16& residences() { return stock[Residences]; }
    int16& farms() { return stock[Farms]; }
    int16& mines() { return stock[Mines]; }
    int16& factories() { return stock[Factories]; }
    int16& labs() { return stock[Labs]; }
    int16& markets() { return stock[Markets]; }
    int16& barracks() { return stock[Barracks]; }
    int16& skyDocks() { return stock[SkyDocks]; }
    int16& militaryBases() { return stock[MilitaryBases]; }
    int16& fleetStations() { return stock[FleetStations]; }
    int16& intelCentres() { return stock[IntelCentres]; }
    int16& missileSilos() { return stock[MissileSilos]; }
    bool operator==(const Planet&) const = default;
};

struct AsteroidField {
    int16 owner = 0;
    std::string name;
    bool known = false;
    bool operator==(const AsteroidField&) const = default;
};

struct GameState {
    int16 currentPlayer = 0;
    int16 numPlayers = 0;
    int16 gameYear = 0;
    int16 selectedPlanet = 0;
    bool mapGenerated = false;

    std::array<Player, kPlayerSlots> PlayerTable{};
    std::array<Planet, kPlanets> PlanetTable{};
    std::array<AsteroidField, kAsteroidFields> AsteroidTable{};
    std::array<std::string, kSuns> SunNames{};

    Player& current() { return PlayerTable[currentPlayer]; }
    bool operator==(const GameState&) const = default;
};

// Default player slots written when the start menu loads: leader, nation,
// colour name and colour of slots 0..8.
struct PlayerDefault {
    const char* leader;
    const char* nation;
    const char* colourName;
    Colour colour;
};
extern const std::array<PlayerDefault, kPlayerSlots> kPlayerDefaults;

// The setup colours by name, in the order the setup list offers them.
struct NamedColour {
    const char* name;
    Colour colour;
};
extern const std::array<NamedColour, 8> kSetupColours;

extern const std::array<const char*, kPlanets> kPlanetNames;
extern const std::array<const char*, kSuns> kSunNames;
extern const std::array<const char*, kStructures> kStructureCaptions;

// Start menu load: player defaults of slots 0..8; currentPlayer 1, numPlayers 1.
void loadPlayerDefaults(GameState& g);
// START: first player, the year 2100 and 1000 money for slots 1..8.
void startGame(GameState& g);
// Main window start-up: sun names, home-planet figures, planet names, no selection.
void setWorldDefaults(GameState& g);

}  // namespace sv
