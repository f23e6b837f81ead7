// The players' flags: a cloth of the player's colour waving from a pole with
// a gilded knob; the flag of no one is grey with a crossed ring.
#include <QImage>

#include <algorithm>
#include <cmath>

#include "assets/paint/Body.h"
#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

QImage paintFlag(FlagColour which) {
    static const V3 colours[] = {rgb(168, 168, 172), rgb(255, 0, 0),   rgb(0, 0, 255),
                                 rgb(0, 255, 0),     rgb(255, 255, 0), rgb(255, 128, 0),
                                 rgb(0, 255, 255),   rgb(255, 0, 255), rgb(255, 255, 255)};
    const V3 cloth = colours[int(which)];
    const bool nobody = which == FlagColour::Nobody;
    return rasterise(14, 22, 4, [&](float x, float y) -> Px {
        // Gilded knob on top of the pole.
        float kx = x - 2.25f, ky = y - 1.5f;
        if (kx * kx + ky * ky < 1.3f * 1.3f) {
            V3 n{kx / 1.3f, -ky / 1.3f, 0};
            n.z = std::sqrt(std::max(0.0f, 1 - n.x * n.x - n.y * n.y));
            float l = clamp01(dot(n, kLight));
            return opaque(rgb(230, 180, 60) * (0.35f + 0.8f * l) + V3{1, 1, 0.8f} * std::pow(l, 16.0f) * 0.5f);
        }
        // The pole: a thin metal rod, lit from the left.
        if (x >= 1.5f && x < 3.0f && y >= 2.0f) {
            float u = (x - 1.5f) / 1.5f;
            float shade = 0.35f + 0.75f * std::pow(std::sin(kPi * std::min(1.0f, u + 0.25f)), 2.0f);
            return opaque(rgb(196, 198, 206) * shade);
        }
        // The cloth, waving away from the pole.
        float s = (x - 3.0f) / 10.6f;
        if (s < 0 || s > 1) return {};
        float phase = s * 5.4f;
        float wave = 0.85f * std::sqrt(s) * std::sin(phase);
        float top = 2.3f + wave, bottom = 11.7f + wave * 0.9f;
        if (y < top || y > bottom) return {};
        float fold = std::cos(phase + 0.7f);
        float shade = 0.9f + 0.14f * fold;
        float shine = std::pow(std::max(0.0f, fold), 6.0f) * 0.25f;
        float seam = std::min({y - top, bottom - y, (1 - s) * 10.6f});
        if (seam < 0.6f) shade *= 0.7f;
        V3 c = cloth;
        if (nobody) {
            // A ring crossed by a bar: the flag of no one.
            float mx = x - 8.4f, my = y - (top + bottom) * 0.5f;
            float d = std::sqrt(mx * mx + my * my);
            float bar = std::fabs(mx * 0.7071f - my * 0.7071f);
            if (std::fabs(d - 2.8f) < 0.55f || (bar < 0.55f && d < 2.8f)) c = rgb(40, 40, 46);
        }
        return opaque(c * shade + V3{1, 1, 1} * shine);
    });
}

}  // namespace sv::paint
