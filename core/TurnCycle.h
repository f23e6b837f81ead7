#pragma once
// END TURN: hand play to the next player, advance the year after the last one,
// grow the new player's planets and pay their income.
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/World.h"

namespace sv {

// What the turn needs from the map window while it runs.
class TurnView {
public:
    virtual ~TurnView() = default;
    virtual void showYear(int year) = 0;
    // The planet's flag has been raised or lowered in the world.
    virtual void flagChanged(int planet) = 0;
    // The home-planet prompt; nullopt when the player cancels.
    virtual std::optional<std::string> askHomePlanetName(const std::string& preset) = 0;
    virtual void refreshHeader() = 0;
    virtual void clearSelection() = 0;
};

void endTurn(GameState& g, World& w, TurnView& view);

// One owner's turn-start growth of one planet; returns the income it paid.
void growPlanet(Planet& p);

}  // namespace sv
