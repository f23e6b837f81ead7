/*
 * Keeps one shared table of each player slot's flag, reached through instance(); loadDefaults
 * fills it from the slots' default colour names and imgFlag looks up each slot's picture through
 * the picture cache.
 */
#include "assets/FlagStore.h"

namespace sv {

FlagStore& FlagStore::instance() {
    static FlagStore store;
    return store;
}

QPixmap FlagStore::imgFlag(int slot) const { return pictures::flag(slots_[slot]); }

FlagColour FlagStore::flagForColourName(const std::string& name) {
    struct Entry { const char* name; FlagColour flag; };
    static const Entry kFlags[] = {
        {"RED", FlagColour::Red},       {"BLUE", FlagColour::Blue},   {"GREEN", FlagColour::Green},
        {"YELLOW", FlagColour::Yellow}, {"ORANGE", FlagColour::Orange}, {"CYAN", FlagColour::Cyan},
        {"MAGENTA", FlagColour::Purple}, {"WHITE", FlagColour::White}};
    for (const Entry& e : kFlags)
        if (name == e.name) return e.flag;
    // Unmatched names, an empty one included, give the nobody flag.
    return FlagColour::Nobody;
}

void FlagStore::loadDefaults() {
    slots_[0] = FlagColour::Nobody;
    for (int s = 1; s < kPlayerSlots; ++s) slots_[s] = flagForColourName(kPlayerDefaults[s].colourName);
}

}  // namespace sv
