#include <QImage>
#include <QPainter>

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

// A saved game on the desktop: a sheet of paper with its top right corner
// folded down, two lines of writing and the program's icon on it.
QImage paintSavedGameIcon(int size) {
    const float s = float(size);
    const float left = s * 0.14f, right = s * 0.86f, top = s * 0.04f, bottom = s * 0.96f;
    const float fold = s * 0.22f;
    const float line = std::max(1.0f, s / 40.0f);
    // Inside the sheet shrunk by `inset`, the folded corner cut off along the diagonal.
    auto onSheet = [&](float x, float y, float inset) {
        if (x < left + inset || x > right - inset || y < top + inset || y > bottom - inset) return false;
        return (x - (right - fold)) <= (y - top) - inset * 1.41421f;
    };
    auto onFlap = [&](float x, float y) {
        return x >= right - fold && y <= top + fold && (x - (right - fold)) <= (y - top);
    };
    QImage sheet = rasterise(size, size, 4, [&](float x, float y) {
        if (!onSheet(x, y, 0)) return Px{};
        const V3 edge = rgb(84, 88, 104);
        if (!onSheet(x, y, line)) return opaque(edge);
        if (onFlap(x, y)) {
            const bool crease = x < right - fold + line || y > top + fold - line;
            return opaque(crease ? edge : mix(rgb(214, 216, 226), rgb(188, 190, 204), (y - top) / fold));
        }
        // Paper, a little darker towards the foot, with two lines of writing.
        V3 paper = mix(rgb(250, 250, 246), rgb(226, 228, 234), (y - top) / (bottom - top));
        const float writing = s * 0.035f;
        for (float row : {0.16f, 0.25f}) {
            const float y0 = s * row, x0 = left + s * 0.1f;
            const float x1 = row < 0.2f ? right - fold - s * 0.06f : right - s * 0.1f;
            if (y >= y0 && y < y0 + writing && x >= x0 && x < x1) paper = rgb(140, 146, 166);
        }
        return opaque(paper);
    });
    const int iconSize = std::max(8, int(std::lround(s * 0.6f)));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPointF((s - iconSize) / 2.0f, s * 0.33f), paintIcon(iconSize));
    return sheet;
}

}  // namespace sv::paint
