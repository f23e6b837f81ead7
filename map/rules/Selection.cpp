/*
 * Builds what the selection panel shows of a planet, sun or asteroid field, and what a screen
 * reader says of it. The spoken texts are derived from the same PanelInfo, so they never tell more
 * than the panel. bodyAt and bodyNumber map between one flat body number and a kind plus index.
 * markBody and clearSelection set Game::marked and the state's selectedPlanet together, and
 * canEnterColony later reads selectedPlanet. Every shown text passes through gameText with the
 * "sv::Selection" catalogue.
 */
#include "map/rules/Selection.h"

#include <algorithm>

#include "core/Texts.h"

namespace sv {

namespace {
// Fills owner, background colour, nation and leader from the slot's entry in PlayerTable.
void showOwner(PanelInfo& info, const GameState& g, int slot) {
    const Player& owner = g.PlayerTable[slot];
    info.owner = slot;
    info.background = owner.colour;
    // Slot 0 holds no player: its names, as the game gives them, are the game's words.
    const bool independent = slot == 0 && owner.nation == "Independent" && owner.leader == "None";
    info.nation = independent ? gameText("sv::Selection", "Independent") : owner.nation;
    info.leader = independent ? gameText("sv::Selection", "None") : owner.leader;
}

// ", your planet", ", no owner", ", Gen. Michaels": whose the body is.
std::string whose(const GameState& g, const PanelInfo& info, const std::string& yours) {
    // The current player's own body is tested first, so it reads as "yours" even if a leader name
    // is set. After that come no owner, then leader, then nation, then a general fallback.
    if (info.owner == g.currentPlayer) return ", " + yours;
    if (info.owner == 0) return ", " + gameText("sv::Selection", "no owner");
    if (!info.leader.empty()) return ", " + info.leader;
    if (!info.nation.empty()) return ", " + info.nation;
    return ", " + gameText("sv::Selection", "another player's");
}
}  // namespace

PanelInfo planetInfo(const GameState& g, int planet) {
    const Planet& p = g.PlanetTable[planet];
    PanelInfo info;
    // currentPlayer is checked to lie in 1..kMaxPlayers before knownBy is indexed. Any other value
    // shows the planet as unexplored.
    if (g.currentPlayer >= 1 && g.currentPlayer <= kMaxPlayers && p.knownBy[g.currentPlayer]) {
        showOwner(info, g, p.owner);
        info.name = p.name;
        info.selectedPlanet = planet;
    } else {
        // In this branch owner and selectedPlanet stay -1. spokenPlanet and markBody read that as
        // unexplored.
        info.background = rgb(0, 0, 0);
        info.nation = gameText("sv::Selection", "UNEXPLORED");
        info.leader = "???";
        info.name = gameText("sv::Selection", "UNKNOWN");
    }
    // The class description is shown whether or not the planet is known.
    info.description = gameText("sv::Selection", planetClassText(planet));
    return info;
}

PanelInfo sunInfo(const GameState& g, int sun) {
    PanelInfo info;
    info.nation = gameText("sv::Selection", "It's a Star!");
    info.name = g.SunNames[sun];
    info.leader = gameText("sv::Selection", "Nobody");
    info.description = gameText("sv::Selection", "Yellow Medium Sized Star");
    return info;
}

PanelInfo asteroidInfo(const GameState& g, int field) {
    const AsteroidField& a = g.AsteroidTable[field];
    PanelInfo info;
    // known is read from the field alone, without regard to the current player. When it is false,
    // owner stays -1 and the background stays 0.
    if (a.known) {
        showOwner(info, g, a.owner);
        info.name = a.name;
    } else {
        info.nation = gameText("sv::Selection", "UNEXPLORED");
        info.leader = gameText("sv::Selection", "N/A");
        info.name = gameText("sv::Selection", "N/A");
    }
    info.description = gameText("sv::Selection", "Orbiting Asteroids");
    return info;
}

std::string spokenPlanet(const GameState& g, int planet) {
    const PanelInfo info = planetInfo(g, planet);
    // owner below 0 is the unexplored case that planetInfo's else branch leaves.
    if (info.owner < 0) return gameText("sv::Selection", "Unexplored planet");
    return (info.name.empty() ? gameText("sv::Selection", "Unnamed planet") : info.name) +
           whose(g, info, gameText("sv::Selection", "your planet"));
}

std::string spokenSun(const GameState& g, int sun) { return sunInfo(g, sun).name + ", " + gameText("sv::Selection", "star"); }

std::string spokenAsteroidField(const GameState& g, int field) {
    const PanelInfo info = asteroidInfo(g, field);
    if (info.owner < 0) return gameText("sv::Selection", "Unexplored asteroid field");
    return (info.name.empty() ? gameText("sv::Selection", "Unnamed") : info.name) + ", " +
           gameText("sv::Selection", "asteroid field") + whose(g, info, gameText("sv::Selection", "yours"));
}

// The first kPlanets numbers are planets, then suns, then fields. k == kPlanets gives sun 0. Out
// of range gives a default MapBody.
MapBody bodyAt(int k) {
    if (k < 0 || k >= kBodies) return {};
    if (k < kPlanets) return {MapBody::Kind::Planet, k};
    if (k < kPlanets + kSuns) return {MapBody::Kind::Sun, k - kPlanets};
    return {MapBody::Kind::AsteroidField, k - kPlanets - kSuns};
}

// The inverse of bodyAt, so bodyAt(bodyNumber(b)) returns b for any body in range.
int bodyNumber(MapBody body) {
    switch (body.kind) {
        case MapBody::Kind::Planet: return body.index;
        case MapBody::Kind::Sun: return kPlanets + body.index;
        case MapBody::Kind::AsteroidField: return kPlanets + kSuns + body.index;
        case MapBody::Kind::None: break;
    }
    return -1;
}

MapPos placeOf(const World& w, MapBody body) {
    switch (body.kind) {
        case MapBody::Kind::Planet: return w.places.planets[body.index];
        case MapBody::Kind::Sun: return w.places.suns[body.index];
        case MapBody::Kind::AsteroidField: return w.places.asteroids[body.index];
        case MapBody::Kind::None: break;
    }
    return {};
}

const char* regionText(double x, double y, double width, double height) {
    static const char* const kRegions[3][3] = {
        {SV_TEXT_NOOP("sv::Selection", "in the north-west"), SV_TEXT_NOOP("sv::Selection", "in the north"),
         SV_TEXT_NOOP("sv::Selection", "in the north-east")},
        {SV_TEXT_NOOP("sv::Selection", "in the west"), SV_TEXT_NOOP("sv::Selection", "in the centre"),
         SV_TEXT_NOOP("sv::Selection", "in the east")},
        {SV_TEXT_NOOP("sv::Selection", "in the south-west"), SV_TEXT_NOOP("sv::Selection", "in the south"),
         SV_TEXT_NOOP("sv::Selection", "in the south-east")}};
    // A third of the map each way; a point on or past an edge counts to the
    // nearest third.
    const auto third = [](double at, double length) {
        // A zero, negative or NaN length gives the middle third.
        if (!(length > 0)) return 1;
        // For example, x 600 on a width of 900 gives 2, the east. x 900 gives 3, clamped to 2. A
        // negative x is clamped to 0.
        return std::clamp(static_cast<int>(3 * at / length), 0, 2);
    };
    // The row comes from y and the column from x.
    return kRegions[third(y, height)][third(x, width)];
}

PanelInfo bodyInfo(const GameState& g, MapBody body) {
    switch (body.kind) {
        case MapBody::Kind::Planet: return planetInfo(g, body.index);
        case MapBody::Kind::Sun: return sunInfo(g, body.index);
        case MapBody::Kind::AsteroidField: return asteroidInfo(g, body.index);
        case MapBody::Kind::None: break;
    }
    return {};
}

std::string spokenBody(const GameState& g, MapBody body) {
    switch (body.kind) {
        case MapBody::Kind::Planet: return spokenPlanet(g, body.index);
        case MapBody::Kind::Sun: return spokenSun(g, body.index);
        case MapBody::Kind::AsteroidField: return spokenAsteroidField(g, body.index);
        case MapBody::Kind::None: break;
    }
    return {};
}

void markBody(Game& game, MapBody body) {
    game.marked = body;
    // bodyInfo leaves selectedPlanet at -1 for suns, fields, no body and unexplored planets. The
    // value is narrowed to int16 for the state.
    game.state.selectedPlanet = static_cast<int16>(bodyInfo(game.state, body).selectedPlanet);
}

void clearSelection(Game& game) {
    game.marked = {};
    game.state.selectedPlanet = -1;
}

bool canEnterColony(const GameState& g) {
    // The index is range-checked before PlanetTable is read. Requiring currentPlayer >= 1 means
    // slot 0 never owns an enterable colony.
    if (g.selectedPlanet < 0 || g.selectedPlanet >= kPlanets) return false;
    return g.currentPlayer >= 1 && g.PlanetTable[g.selectedPlanet].owner == g.currentPlayer;
}

MapPos markerPlace(const MapPos& body, int bodyW, int bodyH) {
    // For a body at (100, 200) that is 1200 by 600, the marker goes at (220, 260).
    return {body.left + bodyW / 2.0 - kMarkerW / 2.0, body.top + bodyH / 2.0 - kMarkerH / 2.0};
}

}  // namespace sv
