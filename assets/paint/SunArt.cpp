// The sun of the map: a limb-darkened disc with a mottled face, in a corona of
// faint streamers and a thin flare.
#include <QImage>

#include <algorithm>
#include <cmath>

#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

QImage paintSun() {
    const float cx = 32, cy = 16, r = 8.5f;
    return rasterise(64, 32, 4, [&](float x, float y) {
        float X = x - cx, Y = cy - y, d = std::sqrt(X * X + Y * Y);
        // The corona: a soft glow with faint streamers, and a thin flare
        // along the horizontal.
        float ang = std::atan2(Y, X);
        float streak = 0.75f + 0.25f * gradientNoise(V3{std::cos(ang) * 3, std::sin(ang) * 3, 0.5f}, 7) * 2;
        float out = std::max(0.0f, d - r);
        float glow = 0.95f * std::exp(-out / 2.2f) * streak + 0.35f * std::exp(-out / 6.0f);
        float flare = std::exp(-Y * Y / 0.45f) * std::exp(-std::fabs(X) / 13.0f) * 0.8f +
                      std::exp(-X * X / 0.35f) * std::exp(-std::fabs(Y) / 5.0f) * 0.35f;
        // Fade out well before the picture's edges so the glow never shows a seam.
        float edge = smoothstep(0, 4, std::min({x, 64 - x})) * smoothstep(0, 3.5f, std::min(y, 32 - y));
        float a = clamp01((glow + flare) * edge - 0.02f);
        V3 corona = mix(rgb(255, 160, 20), rgb(255, 230, 90), clamp01(glow + flare - 0.35f));
        Px halo = tint(corona, a);
        if (d >= r) return halo;
        float mu = std::sqrt(std::max(0.0f, 1 - d * d / (r * r)));
        V3 n{X / r, Y / r, mu};
        float gran = gradientFbm(n * 6.0f, 8, 3) * 0.07f;
        float limb = 0.55f + 0.45f * std::pow(mu, 0.6f) + gran;
        V3 c = mix(rgb(255, 160, 10), rgb(255, 246, 170), clamp01(limb * limb));
        return opaque(c * std::min(1.0f, 0.5f + limb));
    });
}

}  // namespace sv::paint
