#include "core/World.h"

namespace sv {

World& world() {
    static World w;
    return w;
}

FlagColour flagForColourName(const std::string& name) {
    struct Entry { const char* name; FlagColour flag; };
    static const Entry kFlags[] = {
        {"RED", FlagColour::Red},       {"BLUE", FlagColour::Blue},   {"GREEN", FlagColour::Green},
        {"YELLOW", FlagColour::Yellow}, {"ORANGE", FlagColour::Orange}, {"CYAN", FlagColour::Cyan},
        {"MAGENTA", FlagColour::Purple}, {"WHITE", FlagColour::White}};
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
        w.planetPicture[i] = static_cast<PlanetClass>(i / 3);
        w.flagPicture[i] = w.slotFlag[owner >= 0 && owner < kPlayerSlots ? owner : 0];
    }
    showFlagsOf(w, g, g.currentPlayer);
}

void showFlagsOf(World& w, const GameState& g, int player) {
    for (int i = 0; i < kPlanets; ++i) {
        const int owner = g.PlanetTable[i].owner;
        w.flagVisible[i] = owner != 0 && owner == player;
    }
}

}  // namespace sv
