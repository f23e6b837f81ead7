#include "map/rules/Galaxy.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Int16.h"

namespace sv {

bool tooClose(const MapPos& b, const MapPos& p, int across, int down) {
    return std::fabs(b.left - p.left) < across && std::fabs(b.top - p.top) < down;
}

bool tooClose(const MapPos& b, const MapPos& p, int spacing) { return tooClose(b, p, spacing, spacing); }

namespace {

struct Placer {
    const MapArea& area;
    Random& random;
    const ClockFn& clock;
    GalaxyLayout& out;

    // On a screen narrower or lower than one body plus the panel the span
    // would be negative; the bodies then line up at the edge instead.
    static double span(int extent) { return std::max(0.0, std::floor(double(extent - 1000 + 1))); }

    MapPos draw() {
        MapPos pos;
        random.reseed(clock());
        pos.left = roundHalfEven(span(area.clientWidth - area.panelWidth) * random.next());
        random.reseed(clock());
        pos.top = roundHalfEven(span(area.clientHeight) * random.next());
        ++out.attempts;
        return pos;
    }

    // Places one body clear of the given groups. skip is the body's own slot in
    // a group it belongs to (it is not tested against itself).
    struct Group {
        std::span<const MapPos> bodies;
        int spacing;
        int skipFrom;  // test only indices below this (the ones already placed)
    };

    MapPos place(std::initializer_list<Group> groups) {
        int scale = 1000;  // per mille of each group's spacing
        // While there is room, an eased spacing stays at least a picture's
        // size, so no two pictures overlap; only a screen too small for that
        // eases further.
        bool apart = true;
        for (;;) {
            for (int attempt = 0; attempt < kAttemptsPerSpacing; ++attempt) {
                MapPos c = draw();
                bool clear = true;
                for (const Group& g : groups) {
                    const int d = g.spacing * scale / 1000;
                    const int across = apart ? std::max(d, kBodyW) : d, down = apart ? std::max(d, kBodyH) : d;
                    for (int j = 0; j < g.skipFrom && clear; ++j)
                        if (tooClose(c, g.bodies[j], across, down)) clear = false;
                    if (!clear) break;
                }
                if (clear) {
                    if (scale < 1000) ++out.relaxedBodies;
                    return c;
                }
            }
            // No room at this spacing: ease it by a quarter, down to the
            // pictures' size, then below it. At 0 every place fits.
            const bool atPictures = std::all_of(groups.begin(), groups.end(), [&](const Group& g) {
                return g.spacing * scale / 1000 <= kBodyH;
            });
            if (apart && atPictures) apart = false;
            else scale = scale * 3 / 4;
        }
    }
};

}  // namespace

GalaxyLayout layoutGalaxy(const MapArea& area, Random& random, const ClockFn& clock) {
    GalaxyLayout out;
    // The star field: no reseeding, x before y for every point.
    out.stars.reserve(kStarCount);
    for (int n = 0; n < kStarCount; ++n) {
        MapPos s;
        s.left = roundHalfEven(std::floor(double(area.clientWidth + 1)) * random.next());
        s.top = roundHalfEven(std::floor(double(area.clientHeight + 1)) * random.next());
        out.stars.push_back(s);
    }

    Placer placer{area, random, clock, out};
    // Only bodies already placed are visible, so each tests against those.
    for (int i = 0; i < kSuns; ++i)
        out.suns[i] = placer.place({{out.suns, kSunSpacing, i}});
    for (int i = 0; i < kPlanets; ++i)
        out.planets[i] = placer.place({{out.planets, kBodySpacing, i},
                                       {out.suns, kBodySpacing, kSuns}});
    // Asteroid fields keep clear of planets, suns and each other.
    for (int i = 0; i < kAsteroidFields; ++i)
        out.asteroids[i] = placer.place({{out.planets, kBodySpacing, kPlanets},
                                         {out.suns, kBodySpacing, kSuns},
                                         {out.asteroids, kBodySpacing, i}});

    for (int i = 0; i < kPlanets; ++i) {
        const MapPos& p = out.planets[i];
        out.flags[i] = {p.left + kBodyW / 2.0 - kFlagW, p.top + kBodyH / 2.0 - kFlagH};
        out.stations[i] = {p.left + kBodyW / 2.0 + kStationW / 4.0, p.top + kBodyH / 2.0 - kStationH};
    }
    return out;
}

void settleGalaxy(GameState& g) {
    for (Planet& p : g.PlanetTable) {
        if (p.owner >= 1 && p.owner <= kMaxPlayers) p.knownBy[p.owner] = true;
        p.land = kPlanetLand;
    }
    g.mapGenerated = true;
}

void newGalaxy(Game& game, const MapArea& area, Random& random, const ClockFn& clock) {
    layOutWorld(game.world, layoutGalaxy(area, random, clock), game.state);
    settleGalaxy(game.state);
}

}  // namespace sv
