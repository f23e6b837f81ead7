#pragma once
// Figures of the game are 16-bit signed. Growth saturates at the bounds
// instead of wrapping, so a long game never turns a rich treasury negative.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace sv {

using int16 = std::int16_t;

constexpr int kInt16Min = std::numeric_limits<int16>::min();
constexpr int kInt16Max = std::numeric_limits<int16>::max();

// Clamps any wider integer into the 16-bit range.
constexpr int16 saturate16(long long v) {
    if (v < kInt16Min) return static_cast<int16>(kInt16Min);
    if (v > kInt16Max) return static_cast<int16>(kInt16Max);
    return static_cast<int16>(v);
}

// a + b, held at -32768 / 32767.
constexpr int16 addSat(int16 a, long long b) { return saturate16(static_cast<long long>(a) + b); }
constexpr int16 mulSat(int16 a, long long b) { return saturate16(static_cast<long long>(a) * b); }

// Adds b to the figure in place, saturating.
constexpr void growSat(int16& field, long long b) { field = addSat(field, b); }

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double x) {
    double fl = std::floor(x);
    double diff = x - fl;
    if (diff > 0.5) return fl + 1.0;
    if (diff < 0.5) return fl;
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

// Plain decimal: "-5", "0", "120".
inline std::string formatPlain(long long v) { return std::to_string(v); }

// Sign-position form: a blank where a non-negative number's sign would stand
// (" 0", " 100"), a minus sign for a negative one ("-5").
inline std::string formatSigned(long long v) {
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

}  // namespace sv
