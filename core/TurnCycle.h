#pragma once
// END TURN: hand play to the next player, advance the year after the last one,
// grow the new player's planets and pay their income; and the naming of a
// player's home planet at the player's first turn.
#include <functional>
#include <optional>
#include <string>

#include "core/Game.h"

namespace sv {

// What END TURN changed, for the map to show.
struct TurnReport {
    int player = 0;        // whose turn has begun
    bool newYear = false;  // the last player's turn ended: the year moved on
};

// Every change of END TURN: the next player (the year moves on after the
// last one), the growth and income of the new player's planets, their flags
// raised and every other lowered, and nothing selected or marked. The home
// planet of a player who has not named it yet is left to nameHomePlanet.
TurnReport endTurn(Game& game);

// One owner's turn-start growth of one planet; returns the income it paid.
void growPlanet(Planet& p);

// Player k's home planet is planet k - 1.
constexpr int homePlanetOf(int player) { return player - 1; }

// The home-planet prompt: the preset is the planet's name so far; nullopt
// when the player cancels.
using AskName = std::function<std::optional<std::string>(const std::string& preset)>;

// A player names the home planet once, at the first turn: when player k has
// not named it yet, asks and stores the answer (a cancelled prompt leaves
// the name empty). Returns whether the player was asked.
bool nameHomePlanet(GameState& g, int player, const AskName& ask);

}  // namespace sv
