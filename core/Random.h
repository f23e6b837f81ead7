#pragma once
// The game's one source of chance: uniform fractions in [0, 1).
// Reseeding from the clock mixes the time into the state; it never restarts
// the sequence, so two reseeds in the same second still give new draws.
#include <cstdint>

namespace sv {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5DEECE66DULL) : state_(seed) {}

    // Next fraction r with 0 <= r < 1.
    double next();

    // Mixes a clock reading (seconds since midnight) into the state.
    void reseed(std::uint64_t secondsSinceMidnight);

    // Reseed from the wall clock.
    void reseedFromClock();

private:
    std::uint64_t state_;
};

// Seconds since local midnight.
std::uint64_t secondsSinceMidnight();

}  // namespace sv
