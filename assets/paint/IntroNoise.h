/*
 * Seeded value noise for the intro's painters. hash3 turns a lattice point and a seed into a float
 * in [0, 1]. value3 blends the hashes at the eight corners of a point's cell, eased by the quintic
 * fade. fbm3 sums octaves of value3, each at double frequency. The results depend only on the
 * arguments, so the same call always returns the same value.
 */
#pragma once
// Smooth value noise for the intro's painters: fire, smoke, land and cloud.
// Deterministic, so every build paints the same pictures.
#include <cmath>
#include <cstdint>

namespace sv::paint::noise {

inline float hash3(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= std::uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xC2B2AE3Du;
    h = (h << 11) | (h >> 21);
    h ^= std::uint32_t(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps the low 24 bits, which a float holds exactly, and divides by their maximum, so the
    // result lies in [0, 1] with both ends reachable.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

inline float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Value noise in [0, 1].
inline float value3(float x, float y, float z, std::uint32_t seed) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
    const float fx = fade(x - xi), fy = fade(y - yi), fz = fade(z - zi);
    auto h = [&](int dx, int dy, int dz) { return hash3(xi + dx, yi + dy, zi + dz, seed); };
    const float x00 = lerp(h(0, 0, 0), h(1, 0, 0), fx), x10 = lerp(h(0, 1, 0), h(1, 1, 0), fx);
    const float x01 = lerp(h(0, 0, 1), h(1, 0, 1), fx), x11 = lerp(h(0, 1, 1), h(1, 1, 1), fx);
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz);
}

// Fractal sum of octaves, in [0, 1].
inline float fbm3(float x, float y, float z, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave offsets the seed by 101, so its lattice values differ from those of the
        // other octaves.
        sum += amp * value3(x, y, z, seed + std::uint32_t(o) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        z *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights gives a weighted mean of values in [0, 1]. For example, three
    // octaves weigh 0.5, 0.25 and 0.125, and norm is 0.875.
    return sum / norm;
}

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smooth(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

}  // namespace sv::paint::noise
