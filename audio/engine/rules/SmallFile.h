#pragma once
// The game's media files are small; one that is not is refused before it is
// read (a track or an effect file replaced by something huge).
#include <cstdint>
#include <string>
#include <vector>

namespace sv {

inline constexpr std::uintmax_t kLargestMidi = 4 << 20;
inline constexpr std::uintmax_t kLargestWav = 32 << 20;

// The whole file; empty when it is missing, empty, larger than `largest` or
// does not read.
std::vector<std::uint8_t> readSmallFile(const std::string& path, std::uintmax_t largest);

}  // namespace sv
