#pragma once
// One game: the game state, the world the map shows and what the map has
// marked. The game's flow makes a new one for every new game and hands it to
// the screens that show or change it; a loaded game replaces it whole.
#include "core/GameState.h"
#include "core/World.h"

namespace sv {

struct Game {
    GameState state;
    World world;
    // The body the selection marker stands on. A planet marked here is the
    // game state's selected planet when the current player knows it; a sun,
    // an asteroid field or an unexplored planet is marked without being
    // selected. Not saved: a loaded game marks its selected planet.
    MapBody marked;
};

}  // namespace sv
