#pragma once
// The game's colours: 32-bit values, 0x00BBGGRR, red in the low byte.
#include <cstdint>

namespace sv {

using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr int colourRed(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int colourGreen(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int colourBlue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace sv
