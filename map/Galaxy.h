#pragma once
// Laying out the galaxy: star field, suns, planets, asteroid fields, and the
// flags and station markers beside the planets. Positions are twips in the
// map window's client area.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameState.h"
#include "core/Random.h"

namespace sv {

struct MapPos {
    double left = 0;
    double top = 0;
    bool operator==(const MapPos&) const = default;
};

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

struct GalaxyLayout : MapPlaces {
    long attempts = 0;       // coordinate draws over all bodies
    int relaxedBodies = 0;   // bodies placed at less than the full spacing
};

// B is too close to P when both distances are non-zero and below D.
bool tooClose(const MapPos& b, const MapPos& p, int spacing);

// Draws attempts at a body's full spacing before the spacing is eased.
constexpr int kAttemptsPerSpacing = 20000;

using ClockFn = std::function<std::uint64_t()>;

// Lays out every body. On a screen too small for the full spacings a body
// that finds no place eases its spacing step by step, so this always ends.
GalaxyLayout layoutGalaxy(const MapArea& area, Random& random,
                          const ClockFn& clock = secondsSinceMidnight);

}  // namespace sv
