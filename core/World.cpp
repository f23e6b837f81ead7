/*
 * Fills the map's World from the game state: planets get pictures by class, flag pictures from
 * their owner's slot flag, and flag visibility from the current player. Slot flags come from the
 * default colour names through a fixed name table.
 */
#include "core/World.h"

#include "core/Texts.h"

namespace sv {

const char* planetClassText(int planet) {
    static const char* const kClasses[] = {
        SV_TEXT_NOOP("sv::Selection", "Terran Class Planet"), SV_TEXT_NOOP("sv::Selection", "Ocean Class Planet"),
        SV_TEXT_NOOP("sv::Selection", "Gaia Class Planet"), SV_TEXT_NOOP("sv::Selection", "Desert Class Planet"),
        SV_TEXT_NOOP("sv::Selection", "Barren Class Planet"), SV_TEXT_NOOP("sv::Selection", "Toxic Class Planet"),
        SV_TEXT_NOOP("sv::Selection", "Inferno Class Planet"),
        SV_TEXT_NOOP("sv::Selection", "Ringed Gaseous Class Planet"),
        SV_TEXT_NOOP("sv::Selection", "Lunar Gaseous Class Planet")};
    // The table follows PlanetClass order, so planet 7 (class 2) reads Gaia Class Planet.
    return kClasses[static_cast<int>(planetClassOf(planet))];
}

FlagColour flagForColourName(const std::string& name) {
    struct Entry { const char* name; FlagColour flag; };
    static const Entry kFlags[] = {
        {"RED", FlagColour::Red},       {"BLUE", FlagColour::Blue},   {"GREEN", FlagColour::Green},
        {"YELLOW", FlagColour::Yellow}, {"ORANGE", FlagColour::Orange}, {"CYAN", FlagColour::Cyan},
        {"MAGENTA", FlagColour::Purple}, {"WHITE", FlagColour::White}};
    // Matching is exact and case-sensitive; "Red" or an unknown name gets Nobody.
    for (const Entry& e : kFlags)
        if (name == e.name) return e.flag;
    return FlagColour::Nobody;
}

void loadDefaultSlotFlags(World& w) {
    w.slotFlag[0] = FlagColour::Nobody;
    for (int s = 1; s < kPlayerSlots; ++s) w.slotFlag[s] = flagForColourName(kPlayerDefaults[s].colourName);
}

void layOutWorld(World& w, const MapPlaces& places, const GameState& g) {
    w.places = places;
    for (int i = 0; i < kPlanets; ++i) {
        const int owner = g.PlanetTable[i].owner;
        w.planetPicture[i] = planetClassOf(i);
        // An owner outside 0..8 falls back to slot 0's flag instead of indexing past the array.
        w.flagPicture[i] = w.slotFlag[owner >= 0 && owner < kPlayerSlots ? owner : 0];
    }
    showFlagsOf(w, g, g.currentPlayer);
}

void showFlagsOf(World& w, const GameState& g, int player) {
    for (int i = 0; i < kPlanets; ++i) {
        const int owner = g.PlanetTable[i].owner;
        // Planets owned by nobody (owner 0) never show a flag, even when player is 0.
        w.flagVisible[i] = owner != 0 && owner == player;
    }
}

}  // namespace sv
