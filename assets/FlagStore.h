#pragma once
// frmPics: the flag of each player slot, kept beside the eight single-colour
// flags. A slot's flag changes together with its colour.
#include <QPixmap>
#include <array>
#include <string>

#include "assets/Pictures.h"
#include "core/GameState.h"

namespace sv {

class FlagStore {
public:
    static FlagStore& instance();

    // imgFlag(slot), slot 0..8; slot 0 keeps nobody's flag.
    QPixmap imgFlag(int slot) const;
    FlagColour slotFlag(int slot) const { return slots_[slot]; }
    void setSlotFlag(int slot, FlagColour c) { slots_[slot] = c; }

    // The setup colour names: "MAGENTA" flies the purple flag.
    static FlagColour flagForColourName(const std::string& colourName);

    // Slots 1..8 receive the flags of their default colours.
    void loadDefaults();

private:
    std::array<FlagColour, kPlayerSlots> slots_{};
};

}  // namespace sv
