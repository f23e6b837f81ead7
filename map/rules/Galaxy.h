#pragma once
// Laying out the galaxy: star field, suns, planets, asteroid fields, and the
// flags and station markers beside the planets. Positions are twips in the
// map window's client area.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Game.h"
#include "core/Random.h"

namespace sv {

// Picture sizes on the map, in twips.
constexpr int kBodyW = 960, kBodyH = 480;
constexpr int kFlagW = 210, kFlagH = 330;
constexpr int kStationW = 435, kStationH = 405;
constexpr int kStarCount = 1000;
constexpr int kSunSpacing = 3000;
constexpr int kBodySpacing = 1000;

struct MapArea {
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    int panelWidth = 0;    // the side panel's width, twips
};

struct GalaxyLayout : MapPlaces {
    long attempts = 0;       // coordinate draws over all bodies
    int relaxedBodies = 0;   // bodies placed at less than the full spacing
};

// B is too close to P when both distances are below D, an equal left or top
// included: a body clear of another is at least D away across or down, so
// with D at least a body's width their pictures never overlap.
bool tooClose(const MapPos& b, const MapPos& p, int spacing);
// The same with one spacing across and another down.
bool tooClose(const MapPos& b, const MapPos& p, int across, int down);

// Draws attempts at a body's full spacing before the spacing is eased.
constexpr int kAttemptsPerSpacing = 20000;

using ClockFn = std::function<std::uint64_t()>;

// Lays out every body. On a screen too small for the full spacings a body
// that finds no place eases its spacing step by step, so this always ends.
GalaxyLayout layoutGalaxy(const MapArea& area, Random& random,
                          const ClockFn& clock = secondsSinceMidnight);

// A galaxy just laid out is settled: every owner knows its planet and every
// planet has 1000 land. Player 1 then names the home planet
// (nameHomePlanet, core/TurnCycle.h).
void settleGalaxy(GameState& g);

// A new galaxy for the game: laid out in the area (layOutWorld takes the
// places, the planets' pictures and the flags) and settled.
void newGalaxy(Game& game, const MapArea& area, Random& random, const ClockFn& clock = secondsSinceMidnight);

}  // namespace sv
