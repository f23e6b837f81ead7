/*
 * Holds the game's fixed tables: player slot defaults, the setup colour list, planet and sun
 * names, and structure captions. The three setup functions write these into a GameState.
 * loadPlayerDefaults fills the player slots, and startGame sets the turn, year and money.
 * setWorldDefaults names suns and planets and gives planets 0-7 identical starting colonies.
 */
#include "core/GameState.h"

#include "core/Texts.h"

namespace sv {

// Slot 0 is the no-owner slot; slots 1 onward are the players, in the same order as PlayerTable.
const std::array<PlayerDefault, kPlayerSlots> kPlayerDefaults{{
    {"None", "Independent", "BLACK", rgb(0, 0, 0)},
    {"Cmdr. Adrian", "Federation", "RED", rgb(255, 0, 0)},
    {"Gen. Michaels", "Confederacy", "BLUE", rgb(0, 0, 255)},
    {"Pres. Danistov", "Dominion", "GREEN", rgb(0, 255, 0)},
    {"Consul Ridge", "Commonwealth", "YELLOW", rgb(255, 255, 0)},
    {"Emperor Vern", "Imperium", "ORANGE", rgb(255, 128, 0)},
    {"Councilor Tal", "Alliance", "CYAN", rgb(0, 255, 255)},
    {"Praetor Garvon", "Protectorate", "MAGENTA", rgb(255, 0, 255)},
    {"Fleet Lord Xev", "Alien Invaders", "WHITE", rgb(255, 255, 255)},
}};

// The eight player colours without slot 0's black. Names are only marked for translation under the
// StartMenu context and are translated where they are shown.
const std::array<NamedColour, 8> kSetupColours{{
    {SV_TEXT_NOOP("sv::StartMenu", "RED"), rgb(255, 0, 0)},
    {SV_TEXT_NOOP("sv::StartMenu", "BLUE"), rgb(0, 0, 255)},
    {SV_TEXT_NOOP("sv::StartMenu", "GREEN"), rgb(0, 255, 0)},
    {SV_TEXT_NOOP("sv::StartMenu", "YELLOW"), rgb(255, 255, 0)},
    {SV_TEXT_NOOP("sv::StartMenu", "ORANGE"), rgb(255, 128, 0)},
    {SV_TEXT_NOOP("sv::StartMenu", "CYAN"), rgb(0, 255, 255)},
    {SV_TEXT_NOOP("sv::StartMenu", "MAGENTA"), rgb(255, 0, 255)},
    {SV_TEXT_NOOP("sv::StartMenu", "WHITE"), rgb(255, 255, 255)},
}};

// Indexed by planet number, the same index as PlanetTable and selectedPlanet.
const std::array<const char*, kPlanets> kPlanetNames{
    "New Earth",  "Terra Prime", "Nova Gaia",  "Andoria",    "Grandholm",  "Concordia",
    "Dominaris",  "Draconia",    "Paradisia",  "Centarii 1", "Centarii 2", "Centarii 3",
    "Sirrus 1",   "Sirrus 2",    "Sirrus 3",   "Vega 1",     "Vega 2",     "Vega 3",
    "Draco 1",    "Draco 2",     "Draco 3",    "Orion 1",    "Orion 2",    "Orion 3",
    "Sierra 1",   "Sierra 2",    "Sierra 3"};

const std::array<const char*, kSuns> kSunNames{"Sol", "Alpha Centauri", "Vega", "Sirius", "Orion"};

const std::array<const char*, kStructures> kStructureCaptions{
    SV_TEXT_NOOP("sv::ConstructionScreen", "Residences:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Farms:"),
    SV_TEXT_NOOP("sv::ConstructionScreen", "Mines:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Factories:"),
    SV_TEXT_NOOP("sv::ConstructionScreen", "Labs:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Markets:"),
    SV_TEXT_NOOP("sv::ConstructionScreen", "Barracks:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Sky Docks:"),
    SV_TEXT_NOOP("sv::ConstructionScreen", "Military Bases:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Fleet Stations:"),
    SV_TEXT_NOOP("sv::ConstructionScreen", "Intel. Centres:"), SV_TEXT_NOOP("sv::ConstructionScreen", "Missile Silos:")};

void loadPlayerDefaults(GameState& g) {
    for (int s = 0; s < kPlayerSlots; ++s) {
        Player& p = g.PlayerTable[s];
        p.leader = kPlayerDefaults[s].leader;
        p.nation = kPlayerDefaults[s].nation;
        p.colourName = kPlayerDefaults[s].colourName;
        p.colour = kPlayerDefaults[s].colour;
    }
    // After loading, both the current player and the player count are 1.
    g.currentPlayer = 1;
    g.numPlayers = 1;
}

void startGame(GameState& g) {
    g.currentPlayer = 1;
    g.gameYear = kFirstYear;
    // Only slots 1 to kMaxPlayers get money; slot 0 is left untouched.
    for (int s = 1; s <= kMaxPlayers; ++s) g.PlayerTable[s].money = 1000;
}

void setWorldDefaults(GameState& g) {
    for (int s = 0; s < kSuns; ++s) g.SunNames[s] = kSunNames[s];
    // Only planets 0-7 get a starting colony, with its owner from startingOwner(i) and the same
    // structures and workers on each.
    for (int i = 0; i <= 7; ++i) {
        Planet& p = g.PlanetTable[i];
        p.owner = static_cast<int16>(startingOwner(i));
        // Player 1 starts out knowing player 2's home planet too.
        if (i == g.currentPlayer) p.knownBy[1] = true;
        p.population = 100;
        p.residences() = 100;
        p.barracks() = 10;
        p.farms() = 50;
        p.mines() = 20;
        p.factories() = 20;
        p.markets() = 10;
        p.labs() = 10;
        p.militaryBases() = 10;
        // These worker counts equal the farms, mines, factories and labs set just above.
        p.farmWorkers = 50;
        p.mineWorkers = 20;
        p.factoryWorkers = 20;
        p.labWorkers = 10;
    }
    // Every planet gets its name, including those with no colony.
    for (int i = 0; i < kPlanets; ++i) g.PlanetTable[i].name = kPlanetNames[i];
    // -1 means no planet is selected; ScreenFrame::selectedColony treats it as outside the planet
    // table.
    g.selectedPlanet = -1;
}

}  // namespace sv
