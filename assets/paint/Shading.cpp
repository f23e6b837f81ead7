/*
 * Supplies the out-of-line parts of the shading kit. Gradient noise hashes the eight lattice
 * corners around a point, turns each hash into one of twelve edge gradients dotted with the
 * offset, and blends them with the quintic fade. The fractal sums stack octaves with fresh seeds
 * at rising frequency. Value noise blends hashed corner values the same way. The rasteriser
 * averages ss by ss calls of a shading function into each premultiplied pixel.
 */
#include "assets/paint/Shading.h"

namespace sv::paint::shading {

// ---------------------------------------------------------------- rotations

M3 M3::operator*(const M3& o) const {
    // Transposing o turns its columns into rows, so entry (i, j) is a plain dot of row i with
    // column j of o.
    M3 t = o.transposed();
    return {{dot(r0, t.r0), dot(r0, t.r1), dot(r0, t.r2)},
            {dot(r1, t.r0), dot(r1, t.r1), dot(r1, t.r2)},
            {dot(r2, t.r0), dot(r2, t.r1), dot(r2, t.r2)}};
}
M3 rotX(float a) {
    float c = std::cos(a), s = std::sin(a);
    // Turns by a radians from y toward z: rotX(kPi / 2) sends (0, 1, 0) to (0, 0, 1).
    return {{1, 0, 0}, {0, c, -s}, {0, s, c}};
}
M3 rotY(float a) {
    float c = std::cos(a), s = std::sin(a);
    return {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
}
M3 rotZ(float a) {
    float c = std::cos(a), s = std::sin(a);
    return {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
}

// ------------------------------------------------------- hashes and random

std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::uint32_t Rng::next() {
    // A 32-bit linear congruential step that wraps by unsigned overflow; its output goes through
    // mixBits because the low bits of such a step repeat with short periods.
    s_ = s_ * 747796405U + 2891336453U;
    return mixBits(s_);
}

V3 Rng::unitVector() {
    // A uniform height z with a uniform angle spreads points evenly over the sphere, since bands
    // of equal height hold equal area.
    float z = range(-1, 1), a = range(0, 2 * kPi), r = std::sqrt(1 - z * z);
    return {r * std::cos(a), r * std::sin(a), z};
}

namespace {

// The gradient noise's lattice: a word per corner.
std::uint32_t latticeHash(int x, int y, int z, std::uint32_t seed) {
    return mixBits(std::uint32_t(x) * 0x8da6b343U ^
                   mixBits(std::uint32_t(y) * 0xd8163841U ^ mixBits(std::uint32_t(z) * 0xcb1ab31fU ^ seed)));
}

// The value noise's lattice: a value in [0, 1] per corner.
float unitHash(int x, int y, int z, std::uint32_t seed) {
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
    // Keeps 24 bits, which a float holds exactly, and divides by their maximum so both 0 and 1 can
    // come out.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

float gradDot(std::uint32_t h, float x, float y, float z) {
    // The twelve cases are the cube's edge directions, such as (1, 1, 0), dotted with the offset
    // from the corner.
    switch (h % 12) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    default: return -y - z;
    }
}

}  // namespace

// ---------------------------------------------------- gradient noise (map)

float gradientNoise(V3 p, std::uint32_t seed) {
    // Uses floor rather than truncation so that negative points fall in the right cell: p.x = -0.3
    // gives cell -1 and offset 0.7.
    float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    float x = p.x - fx, y = p.y - fy, z = p.z - fz;
    float u = fade(x), v = fade(y), w = fade(z);
    auto g = [&](int dx, int dy, int dz) {
        return gradDot(latticeHash(ix + dx, iy + dy, iz + dz, seed), x - dx, y - dy, z - dz);
    };
    float x00 = mix(g(0, 0, 0), g(1, 0, 0), u), x10 = mix(g(0, 1, 0), g(1, 1, 0), u);
    float x01 = mix(g(0, 0, 1), g(1, 0, 1), u), x11 = mix(g(0, 1, 1), g(1, 1, 1), u);
    // Blends along x, then y, then z; at a lattice point every offset term is zero, so the noise
    // is zero there.
    return mix(mix(x00, x10, v), mix(x01, x11, v), w);
}

float gradientFbm(V3 p, std::uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * gradientNoise(p, seed + std::uint32_t(i) * 101u);
        norm += amp;
        amp *= gain;
        p = p * 2.03f + V3{17.3f, -9.1f, 5.7f};
    }
    // Each octave has its own seed and a frequency 2.03 times higher, shifted so its lattice does
    // not line up with the last. Dividing by the sum of weights (1.96875 for six octaves at gain
    // 0.5) keeps the scale of one octave, and the 1.6 then widens it.
    return sum / norm * 1.6f;
}

float gradientRidged(V3 p, std::uint32_t seed, int octaves) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // 1 - |n| peaks at 1 where the noise crosses zero, and squaring narrows those peaks into
        // creases.
        float n = 1 - std::fabs(gradientNoise(p, seed + std::uint32_t(i) * 131u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        p = p * 2.1f + V3{3.1f, 7.7f, -4.3f};
    }
    return sum / norm;
}

// ----------------------------------------------------- value noise (intro)

float valueNoise(float x, float y, float z, std::uint32_t seed) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
    const float fx = fade(x - xi), fy = fade(y - yi), fz = fade(z - zi);
    auto h = [&](int dx, int dy, int dz) { return unitHash(xi + dx, yi + dy, zi + dz, seed); };
    const float x00 = mix(h(0, 0, 0), h(1, 0, 0), fx), x10 = mix(h(0, 1, 0), h(1, 1, 0), fx);
    const float x01 = mix(h(0, 0, 1), h(1, 0, 1), fx), x11 = mix(h(0, 1, 1), h(1, 1, 1), fx);
    return mix(mix(x00, x10, fy), mix(x01, x11, fy), fz);
}

float valueFbm(float x, float y, float z, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, z, seed + std::uint32_t(o) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        z *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

float valueRidge(float x, float y, float z, std::uint32_t seed) {
    const float n = valueFbm(x, y, z, 4, seed);
    // Bright only where the sum lies within 1/9 of 0.5: n = 0.5 gives 1, n = 0.55 gives 0.55
    // squared, about 0.30, and n = 0.62 gives 0.
    return std::pow(clamp01(1 - std::fabs(n - 0.5f) * 9), 2.f);
}

// ------------------------------------------------------------- rasteriser

QImage rasterise(int w, int h, int ss, const std::function<Px(float, float)>& shade) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    const float inv = 1.0f / float(ss * ss);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            Px acc;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    // Samples sit at the centres of an ss by ss grid in the pixel: for ss = 4 the
                    // offsets are 0.125, 0.375, 0.625 and 0.875.
                    Px p = shade(x + (sx + 0.5f) / ss, y + (sy + 0.5f) / ss);
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                    acc.a += p.a;
                }
            int a = int(std::lround(clamp01(acc.a * inv) * 255));
            // Each colour channel is capped at the alpha, so the stored pixel stays a valid
            // premultiplied value even when a shader returns colour beyond its coverage.
            auto ch = [&](float v) { return std::min(a, int(std::lround(clamp01(v * inv) * 255))); };
            line[x] = qRgba(ch(acc.r), ch(acc.g), ch(acc.b), a);
        }
    }
    return img;
}

}  // namespace sv::paint::shading
