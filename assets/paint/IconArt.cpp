#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/paint/Body.h"
#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

// The program's icon: a ringed blue world lit from the upper left, on a round
// patch of deep space with a few stars. The same drawing at every size.
QImage paintIcon(int size) {
    const float s = float(size);
    Body world = planetBody(PlanetClass::Terran);
    const Body ringed = planetBody(PlanetClass::RingedGaseous);
    world.cx = world.cy = s * 0.5f;
    world.radius = s * 0.2f;
    world.ring = ringed.ring;
    world.orient = orientation(-22, 16, 40);
    world.halo = std::max(1.0f, s * 0.03f);
    const float disc = s * 0.47f;
    Rng rng(4711);
    struct Star { float x, y, r, b; };
    std::vector<Star> stars;
    for (int i = 0; i < 14; ++i) {
        float a = rng.uniform() * 2 * kPi, d = std::sqrt(rng.uniform()) * disc * 0.9f;
        stars.push_back({s * 0.5f + std::cos(a) * d, s * 0.5f + std::sin(a) * d,
                         std::max(0.6f, s / 110.0f) * (0.6f + rng.uniform()), 0.5f + 0.5f * rng.uniform()});
    }
    return rasterise(size, size, size >= 128 ? 3 : 4, [&](float x, float y) {
        const float X = x - s * 0.5f, Y = s * 0.5f - y, d = std::sqrt(X * X + Y * Y);
        Px back;
        if (d < disc) {
            // Deep blue space, brighter towards the light, with a soft rim.
            float t = clamp01((X * kLight.x + Y * kLight.y) / disc * 0.5f + 0.5f);
            V3 c = mix(rgb(6, 8, 26), rgb(34, 40, 96), t * t);
            float neb = 0.5f + 0.5f * gradientFbm(V3{x / s * 3.0f, y / s * 3.0f, 0.3f}, 77, 4);
            c = c + rgb(60, 30, 90) * (0.35f * neb * neb);
            for (const Star& st : stars) {
                float dx = x - st.x, dy = y - st.y;
                c = c + V3{1, 1, 1} * (st.b * std::exp(-(dx * dx + dy * dy) / (st.r * st.r)));
            }
            float edge = smoothstep(disc, disc - std::max(1.0f, s * 0.02f), d);
            float rimGlow = smoothstep(disc - s * 0.06f, disc, d) * 0.5f;
            back = tint(c + rgb(110, 150, 255) * rimGlow, edge);
        }
        return over(shadeBody(world, x, y), back);
    });
}

}  // namespace sv::paint
