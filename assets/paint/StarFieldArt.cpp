// The star field behind the map: a nebula of warped noise along a faint band
// of the galaxy, dust of faint stars thicker in the band, brighter stars and a
// few large coloured ones with glows and spikes.
#include <QImage>

#include <cmath>
#include <vector>

#include "assets/paint/MapArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

QImage paintStarField() {
    const int w = 533, h = 425;
    std::vector<V3> buf(size_t(w) * h);
    // A faint band of the galaxy runs from the lower left to the upper right.
    const V3 bandDir = normalize({1.0f, -0.62f, 0});
    auto bandAt = [&](float x, float y) {
        float px = x - w * 0.5f, py = y - h * 0.55f;
        float off = px * -bandDir.y - py * bandDir.x;  // distance from the band's centre line
        return std::exp(-off * off / (2 * 95.0f * 95.0f));
    };
    // The nebula is smooth: work it out on every second pixel and blend
    // between, which keeps start-up quick.
    auto nebulaAt = [&](float x, float y) {
        float fx = x / 160.0f, fy = y / 160.0f;
        V3 p{fx, fy, 0.5f};
        V3 warp{gradientFbm(p * 1.3f, 301, 3), gradientFbm(p * 1.3f + V3{4, 1, 0}, 302, 3), 0};
        V3 q = p + warp * 0.6f;
        float cloud = smoothstep(-0.35f, 0.75f, gradientFbm(q * 1.6f, 303, 6));
        float wisps = std::pow(gradientRidged(q * 2.2f, 304, 5), 3.0f);
        float band = bandAt(x, y);
        float dust = smoothstep(0.1f, 0.6f, gradientFbm(q * 3.0f + V3{2, 7, 0}, 305, 4));
        float density = (cloud * 0.6f + wisps * 0.5f) * (0.35f + 0.85f * band) * (1 - 0.7f * dust);
        float hue = smoothstep(-0.5f, 0.5f, gradientFbm(p * 0.9f, 306, 3));
        V3 neb = mix(rgb(40, 60, 150), rgb(120, 36, 130), hue);
        neb = mix(neb, rgb(30, 110, 130), smoothstep(0.3f, 0.8f, gradientFbm(p * 1.4f, 307, 3)) * 0.5f);
        return neb * (density * 0.34f) + rgb(12, 11, 22) * (band * 0.5f);
    };
    const int gw = w / 2 + 2, gh = h / 2 + 2;
    std::vector<V3> grid(size_t(gw) * gh);
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) grid[size_t(j) * gw + i] = nebulaAt(2.0f * i, 2.0f * j);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = x / 2, j = y / 2;
            const float tx = (x % 2) * 0.5f, ty = (y % 2) * 0.5f;
            const V3 top = mix(grid[size_t(j) * gw + i], grid[size_t(j) * gw + i + 1], tx);
            const V3 bottom = mix(grid[size_t(j + 1) * gw + i], grid[size_t(j + 1) * gw + i + 1], tx);
            V3 base = mix(rgb(1, 1, 5), rgb(5, 3, 14), float(x + y) / float(w + h));
            buf[size_t(y) * w + x] = base + mix(top, bottom, ty);
        }

    auto add = [&](int x, int y, V3 c) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            V3& d = buf[size_t(y) * w + x];
            d = d + c;
        }
    };
    auto splat = [&](float cx, float cy, float sigma, V3 c) {
        int reach = int(std::ceil(sigma * 3));
        float norm = 1.0f / (2 * sigma * sigma);
        for (int y = int(cy) - reach; y <= int(cy) + reach; ++y)
            for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                add(x, y, c * std::exp(-(dx * dx + dy * dy) * norm));
            }
    };
    auto starColour = [](Rng& rng) {
        float t = rng.uniform();
        if (t < 0.25f) return rgb(190, 210, 255);
        if (t < 0.75f) return rgb(255, 255, 255);
        if (t < 0.92f) return rgb(255, 240, 205);
        return rgb(255, 205, 170);
    };

    Rng rng(7);
    // Dust of faint stars, thicker in the band.
    for (int i = 0; i < 2600; ++i) {
        float x = rng.range(0, w), y = rng.range(0, h);
        if (rng.uniform() > 0.3f + 0.7f * bandAt(x, y)) continue;
        float b = 0.08f + 0.45f * std::pow(rng.uniform(), 2.5f);
        splat(x, y, 0.45f, starColour(rng) * (b * 1.3f));
    }
    // Brighter stars.
    for (int i = 0; i < 150; ++i) {
        float x = rng.range(0, w), y = rng.range(0, h);
        float b = rng.range(0.6f, 1.4f);
        V3 c = starColour(rng);
        splat(x, y, 0.55f, c * (b * 1.8f));
        splat(x, y, 1.6f, c * (b * 0.05f));
    }
    // A few large coloured stars with glows and faint spikes.
    const V3 big[] = {rgb(255, 170, 90), rgb(150, 190, 255), rgb(255, 110, 90),
                      rgb(255, 225, 140), rgb(170, 255, 240), rgb(210, 160, 255)};
    for (const V3& c : big) {
        float x = rng.range(20, w - 20), y = rng.range(20, h - 20);
        splat(x, y, 1.0f, mix(c, V3{1, 1, 1}, 0.5f) * 8.0f);
        splat(x, y, 2.8f, c * 0.4f);
        splat(x, y, 7.0f, c * 0.05f);
        for (int s = 1; s <= 11; ++s) {
            V3 spike = c * (0.6f * std::exp(-s / 3.5f));
            add(int(x) + s, int(y), spike);
            add(int(x) - s, int(y), spike);
            add(int(x), int(y) + s, spike);
            add(int(x), int(y) - s, spike);
        }
    }

    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            V3 c = buf[size_t(y) * w + x];
            auto ch = [](float v) { return int(std::lround(clamp01(v) * 255)); };
            line[x] = qRgb(ch(c.x), ch(c.y), ch(c.z));
        }
    }
    return img;
}

}  // namespace sv::paint
