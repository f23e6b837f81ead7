/*
 * Produces the game's fractions from a 64-bit state advanced by splitmix; reseed XORs a scaled
 * clock reading into the state and advances it once.
 */
#include "core/Random.h"

#include <ctime>

namespace sv {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

// Shifting keeps the top 53 bits, and scaling by 2^-53 maps them into [0, 1).
double Random::next() {
    // 53 random bits give every representable fraction below 1.
    return static_cast<double>(splitmix(state_) >> 11) * (1.0 / 9007199254740992.0);
}

void Random::reseed(std::uint64_t seconds) {
    std::uint64_t mix = seconds * 0xD1B54A32D192ED03ULL;
    state_ ^= mix;
    splitmix(state_);
}

void Random::reseedFromClock() { reseed(secondsSinceMidnight()); }

std::uint64_t secondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At 01:02:03 local time this gives 3723.
    return static_cast<std::uint64_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace sv
