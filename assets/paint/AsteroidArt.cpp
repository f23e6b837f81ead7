// The asteroid field: a few large rocks and a scatter of small ones, each a
// lumpy ellipsoid with a rough, pitted face lit by the map's sun.
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/paint/Body.h"
#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

namespace {

// One rock: centre and base radius in pixels, turn and squash of its ellipse, outline wobble
// phases, base colour, noise seed.
struct Rock {
    float x, y, r, angle, squash;
    std::array<float, 4> phase;
    V3 colour;
    uint32_t seed;
};

std::vector<Rock> scatterRocks() {
    // A fixed seed, so every build scatters and shades the same rocks.
    Rng rng(2024);
    std::vector<Rock> rocks;
    auto place = [&](float x, float y, float r) {
        Rock k;
        k.x = x, k.y = y, k.r = r;
        k.angle = rng.range(0, kPi);
        k.squash = rng.range(0.62f, 0.95f);
        for (float& ph : k.phase) ph = rng.range(0, 2 * kPi);
        float warm = rng.uniform();
        k.colour = mix(rgb(128, 122, 116), rgb(150, 120, 92), warm) * rng.range(0.8f, 1.1f);
        k.seed = rng.next();
        rocks.push_back(k);
    };
    place(31, 15.5f, 6.4f);  // the big one in the middle
    place(14, 19, 4.4f);
    place(49, 12, 4.0f);
    int tries = 0;
    // Up to 26 rocks in all; the try limit ends the loop when no clear spot is found.
    while (rocks.size() < 26 && tries++ < 4000) {
        float r = rocks.size() < 9 ? rng.range(1.8f, 3.0f) : rng.range(0.7f, 1.5f);
        float x = rng.range(3, 61), y = rng.range(3, 29);
        // Centres must fall inside an ellipse about (32, 16) with half-axes 29 and 13.5; (61, 16)
        // gives ex = 1, on its rim.
        float ex = (x - 32) / 29, ey = (y - 16) / 13.5f;
        if (ex * ex + ey * ey > 1) continue;
        bool clear = std::all_of(rocks.begin(), rocks.end(), [&](const Rock& o) {
            // Clear only if at least a one-pixel gap separates this rock from every earlier one.
            return std::hypot(o.x - x, o.y - y) > o.r + r + 1.0f;
        });
        if (clear) place(x, y, r);
    }
    return rocks;
}

Px shadeRock(const Rock& k, float x, float y) {
    float dx = x - k.x, dy = k.y - y;
    // Quick reject: the wobbling edge reaches at most 1.34 r, within r times root 2.
    if (dx * dx + dy * dy > k.r * k.r * 2.0f) return {};
    float ca = std::cos(k.angle), sa = std::sin(k.angle);
    // Rotates into the rock's frame and stretches v so the squashed ellipse becomes a circle
    // there.
    float u = dx * ca + dy * sa, v = (-dx * sa + dy * ca) / k.squash;
    float rho = std::sqrt(u * u + v * v), th = std::atan2(v, u);
    float edge = k.r * (1 + 0.14f * std::sin(2 * th + k.phase[0]) + 0.1f * std::sin(3 * th + k.phase[1]) +
                        0.06f * std::sin(5 * th + k.phase[2]) + 0.04f * std::sin(7 * th + k.phase[3]));
    if (rho >= edge) return {};
    float s = rho / edge;
    // Treat the rock as a lumpy ellipsoid for its normal.
    V3 n{dx / edge, dy / edge, std::sqrt(std::max(0.0f, 1 - s * s)) * 0.9f + 0.1f};
    // The seed modulo 97 as the depth coordinate gives each rock its own slice of the noise.
    V3 sp{dx / k.r * 2.5f, dy / k.r * 2.5f, float(k.seed % 97)};
    float e = 0.08f;
    float h0 = gradientFbm(sp, k.seed, 3);
    // Finite differences over 0.08 give the noise's slope, which tilts the normal to roughen the
    // face.
    float hx = gradientFbm(sp + V3{e, 0, 0}, k.seed, 3), hy = gradientFbm(sp + V3{0, e, 0}, k.seed, 3);
    n = normalize(n + V3{-(hx - h0) / e, -(hy - h0) / e, 0} * 0.35f);
    float diffuse = clamp01(dot(n, kLight));
    float pits = 1 - 0.25f * smoothstep(0.25f, 0.5f, gradientFbm(sp * 1.7f, k.seed + 7, 2));
    V3 c = k.colour * (0.03f + 1.3f * std::pow(diffuse, 1.3f)) * pits;
    c = c + V3{1, 0.95f, 0.9f} * (0.3f * std::pow(std::max(0.0f, dot(n, kHalfway)), 10.0f));
    return opaque(c);
}

}  // namespace

QImage paintAsteroids() {
    std::vector<Rock> rocks = scatterRocks();
    return rasterise(64, 32, 4, [&](float x, float y) {
        for (const Rock& k : rocks) {
            Px p = shadeRock(k, x, y);
            // The first rock in the list that covers a pixel wins it.
            if (p.a > 0) return p;
        }
        return Px{};
    });
}

}  // namespace sv::paint
