#pragma once
// The shading kit every painter of this folder works with: vectors and
// rotations, seeded hashes and noise, a small random generator, colour ramps
// of plain arithmetic and a supersampling rasteriser. Everything is seeded, so
// every run paints the same pixels.
//
// Two families of noise live here and are not interchangeable: the gradient
// noise lights the map's bodies and star field, the value noise the intro's
// fire, smoke, land and cloud. They hash their lattices differently, so a
// picture keeps the family it was drawn with.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace sv::paint::shading {

constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------- vectors

// A point, a direction or a colour (x, y, z as red, green, blue).
struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 normalize(V3 a) {
    float l = length(a);
    return l > 0 ? a * (1.0f / l) : a;
}
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline V3 mix(V3 a, V3 b, float t) { return a + (b - a) * t; }
inline float smoothstep(float e0, float e1, float v) {
    float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// The quintic ease of noise lattices: flat at 0 and 1.
inline float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// A colour from 0..255 channels.
inline V3 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

struct M3 {  // rows
    V3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
    V3 operator*(V3 v) const { return {dot(r0, v), dot(r1, v), dot(r2, v)}; }
    M3 operator*(const M3& o) const;
    M3 transposed() const { return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}}; }
};
M3 rotX(float a);
M3 rotY(float a);
M3 rotZ(float a);
inline float deg(float d) { return d * kPi / 180.0f; }

// ------------------------------------------------------- hashes and random

// Scrambles the bits of a word.
std::uint32_t mixBits(std::uint32_t x);

// A small deterministic generator for scattering things.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761U + 0x9e3779b9U) {}
    std::uint32_t next();
    float uniform() { return float(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    V3 unitVector();

private:
    std::uint32_t s_;
};

// ---------------------------------------------------- gradient noise (map)

// Gradient noise, roughly in [-1, 1].
float gradientNoise(V3 p, std::uint32_t seed);
// Fractal sum of gradient noise, normalised so the result stays roughly in [-1, 1].
float gradientFbm(V3 p, std::uint32_t seed, int octaves, float gain = 0.5f);
// Sharp creases where the gradient noise crosses zero: cracks, filaments. In [0, 1].
float gradientRidged(V3 p, std::uint32_t seed, int octaves);

// ----------------------------------------------------- value noise (intro)

// Smooth value noise, in [0, 1].
float valueNoise(float x, float y, float z, std::uint32_t seed);
// Fractal sum of value noise, in [0, 1].
float valueFbm(float x, float y, float z, int octaves, std::uint32_t seed);
// Thin bright lines where the value noise crosses its middle, in [0, 1].
float valueRidge(float x, float y, float z, std::uint32_t seed);

// ------------------------------------------------------------- rasteriser

struct Px {  // premultiplied colour
    float r = 0, g = 0, b = 0, a = 0;
};
inline Px opaque(V3 c) { return {c.x, c.y, c.z, 1}; }
inline Px tint(V3 c, float a) {
    a = clamp01(a);
    return {c.x * a, c.y * a, c.z * a, a};
}
inline Px over(Px top, Px under) {
    float k = 1 - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

// Paints a w x h picture from a shading function of the continuous pixel
// position, averaging ss x ss samples per pixel for smooth edges.
QImage rasterise(int w, int h, int ss, const std::function<Px(float, float)>& shade);

}  // namespace sv::paint::shading
