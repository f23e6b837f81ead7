// The world of the intro, a globe of blue seas and green land lit from the
// upper left, in the seven states of its destruction: clear, bright (the first
// flashes), wipe (a fire front sweeps over it), light (white-hot), dark
// (charred, with glowing rifts), ugly (the crust broken into plates over
// lava) and grey (dead ash). Worked out per pixel on a sphere so the land
// keeps its shape from state to state.
#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/paint/IntroArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

namespace {

constexpr int kWidth = 553, kHeight = 435;
constexpr float kRadius = 200;
// Light from the upper left and a little in front.
constexpr float kLightX = -0.55f, kLightY = -0.5f, kLightZ = 0.67f;
// The globe is turned a little so the land sits well.
constexpr float kTilt = 0.35f, kSpin = 0.9f;
constexpr float kSeaLevel = 0.52f;

// A point of the globe's face: the way it faces (x right, y down, z towards
// the viewer) and where it lies on the turned globe.
struct GlobePoint {
    float nx, ny, nz;
    float lat;         // height on the turned globe: 0 at the equator, -1 and 1 at the poles
    float sx, sy, sz;  // the place on the turned globe that the noise is looked up at
};

// What lies on the ground before anything befalls the world.
struct Ground {
    V3 colour;  // 0..255 channels
    bool land;
    float ice;  // 0 (none) .. 1 (the polar caps)
};

// The sun on the ground.
struct Light {
    float diffuse;  // 0 on the night side .. 1 facing the sun
    float rim;      // 0 facing the viewer .. 1 at the globe's edge
    V3 lit;         // the ground lit, with the sheen on open seas
};

// The atmosphere just outside the globe, a thin line brighter towards the
// sun; blue on the living world, hot while it burns, none on the dead one.
std::optional<QRgb> atmosphereRim(int state, float nx, float ny, float r2) {
    const float r = std::sqrt(r2);
    if (state == 6 || r > 1.035f) return std::nullopt;
    const float a = 1 - (r - 1) / 0.035f;
    V3 halo = state == 0 ? V3{70, 140, 255} : (state <= 3 ? V3{255, 220, 150} : V3{200, 60, 20});
    const float lit = clamp01(0.35f + 0.9f * (-(nx * kLightX + ny * kLightY) / r));
    halo = halo * (0.45f + 0.55f * lit);
    if (a > 0.5f) return qRgba(int(halo.x), int(halo.y), int(halo.z), 255);
    return std::nullopt;
}

GlobePoint onGlobe(float nx, float ny, float r2) {
    const float nz = std::sqrt(1 - r2);
    const float y1 = ny * std::cos(kTilt) - nz * std::sin(kTilt);
    const float z1 = ny * std::sin(kTilt) + nz * std::cos(kTilt);
    const float x2 = nx * std::cos(kSpin) + z1 * std::sin(kSpin);
    const float z2 = -nx * std::sin(kSpin) + z1 * std::cos(kSpin);
    return {nx, ny, nz, y1, x2 * 1.9f + 5, y1 * 1.9f + 5, z2 * 1.9f + 5};
}

// The noise of the turned globe with every coordinate scaled by k.
float noiseAt(const GlobePoint& g, float k, int octaves, std::uint32_t seed) {
    return valueFbm(g.sx * k, g.sy * k, g.sz * k, octaves, seed);
}
float ridgeAt(const GlobePoint& g, float k, std::uint32_t seed) {
    return valueRidge(g.sx * k, g.sy * k, g.sz * k, seed);
}

// Green land rising to brown hills, seas deepening from blue to navy, and ice
// over both towards the poles.
Ground groundAt(const GlobePoint& g) {
    const float height = valueFbm(g.sx, g.sy, g.sz, 6, 11) + 0.05f * (std::fabs(g.lat) - 0.4f);
    Ground ground;
    ground.land = height > kSeaLevel;
    ground.ice = smoothstep(0.78f, 0.86f, std::fabs(g.lat) + (noiseAt(g, 3, 2, 5) - 0.5f) * 0.12f);
    V3 c;
    if (ground.land) {
        const float e = clamp01((height - kSeaLevel) / 0.18f);
        const V3 lowland{46, 128, 44}, upland{104, 150, 62}, hills{138, 116, 74};
        c = e < 0.5f ? mix(lowland, upland, e * 2) : mix(upland, hills, (e - 0.5f) * 2);
        c = mix(c, V3{40, 95, 36}, clamp01(noiseAt(g, 6, 2, 41) - 0.3f));
    } else {
        const float depth = clamp01((kSeaLevel - height) / 0.16f);
        c = mix(V3{40, 120, 196}, V3{10, 36, 112}, depth);
    }
    ground.colour = mix(c, V3{236, 242, 250}, ground.ice);
    return ground;
}

// Diffuse light and a sheen of the sun on the open seas.
Light lightAt(const GlobePoint& g, const Ground& ground) {
    Light l;
    l.diffuse = std::max(0.f, g.nx * kLightX + g.ny * kLightY + g.nz * kLightZ);
    l.lit = ground.colour * (0.12f + 0.88f * l.diffuse);
    if (!ground.land && ground.ice < 0.5f) {
        const float hx = kLightX, hy = kLightY, hz = kLightZ + 1;
        const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float shine = std::pow(std::max(0.f, (g.nx * hx + g.ny * hy + g.nz * hz) / hl), 40.f);
        l.lit = l.lit + V3{255, 255, 240} * (shine * 0.6f);
    }
    l.rim = std::pow(1 - g.nz, 3.f);
    return l;
}

// Banks of cloud over what lies below, white in the sun and grey in the
// shade; opacity thins them.
V3 clouds(V3 below, const GlobePoint& g, const Light& l, float shaded, float sunlit, float opacity) {
    const float cover = smoothstep(0.55f, 0.72f, valueFbm(g.sx * 1.7f + 9, g.sy * 3.2f, g.sz * 1.7f, 5, 23));
    return mix(below, V3{250, 250, 255} * (shaded + sunlit * l.diffuse), cover * opacity);
}

// Clear: clouds and a blue haze towards the rim.
V3 clearWorld(const GlobePoint& g, const Light& l) {
    const V3 out = clouds(l.lit, g, l, 0.25f, 0.75f, 0.85f);
    return mix(out, V3{110, 170, 255}, l.rim * 0.55f);
}

// Bright: the first strikes flare over a lit world.
V3 brightWorld(const GlobePoint& g, const Light& l) {
    V3 out = clouds(l.lit, g, l, 0.3f, 0.7f, 0.7f);
    out = mix(out, V3{255, 240, 200}, 0.3f + 0.2f * l.rim);
    const float strikes = noiseAt(g, 2.5f, 3, 77);
    out = mix(out, V3{255, 250, 220}, smoothstep(0.62f, 0.75f, strikes));
    return out + V3{255, 140, 30} * (smoothstep(0.55f, 0.62f, strikes) * 0.4f);
}

// Wipe: a front of fire sweeps across from the left, scorching what it passed.
V3 wipedWorld(const GlobePoint& g, const Light& l) {
    const float front = g.nx + (valueFbm(g.sx, g.sy * 2, g.sz, 4, 91) - 0.5f) * 0.5f;
    const float burnt = smoothstep(0.05f, -0.15f, front);
    const V3 scorched = mix(V3{60, 28, 18}, V3{200, 70, 10}, noiseAt(g, 4, 3, 13));
    V3 out = mix(clouds(l.lit, g, l, 0.3f, 0.7f, 0.6f), scorched * (0.4f + 0.6f * l.diffuse), burnt);
    const float edge = std::exp(-std::pow((front - 0.1f) / 0.06f, 2.f));
    out = mix(out, V3{255, 245, 200}, edge);
    return out + V3{255, 120, 20} * (std::exp(-std::pow((front - 0.22f) / 0.1f, 2.f)) * 0.5f);
}

// Light: the whole world burns white, the ground faintly showing through.
V3 whiteHotWorld(const GlobePoint& g, const Ground& ground, const Light& l) {
    const float glow = 0.75f + 0.25f * noiseAt(g, 3, 3, 57);
    V3 out = mix(V3{255, 236, 180}, V3{255, 255, 250}, glow * (1 - l.rim * 0.6f));
    out = mix(out, ground.colour * 1.3f, 0.12f);
    return mix(out, V3{255, 190, 90}, l.rim * 0.7f);
}

// Dark: charred, with rifts and fires glowing through.
V3 charredWorld(const GlobePoint& g, const Ground& ground, const Light& l) {
    const V3 ash = ground.land ? V3{34, 28, 26} : V3{48, 44, 46};
    V3 out = mix(ash, V3{70, 60, 55}, noiseAt(g, 5, 3, 31)) * (0.35f + 0.65f * l.diffuse);
    const float rift = ridgeAt(g, 1.3f, 61);
    const float fires = smoothstep(0.63f, 0.7f, noiseAt(g, 4, 3, 29));
    out = out + V3{230, 60, 15} * clamp01(rift * 0.45f + fires * 0.5f);
    return mix(out, V3{90, 40, 30}, l.rim * 0.5f);
}

// Ugly: plates of crust drifting apart over lava, and a bite torn out of the
// lower right of the globe (nothing there).
std::optional<V3> brokenWorld(const GlobePoint& g, const Light& l) {
    const float crack = ridgeAt(g, 1.1f, 61) + ridgeAt(g, 2.2f, 67) * 0.7f;
    const V3 crust = mix(V3{92, 70, 58}, V3{60, 52, 64}, noiseAt(g, 3, 4, 43)) * (0.3f + 0.7f * l.diffuse);
    const V3 lava = mix(V3{255, 70, 10}, V3{255, 210, 80}, noiseAt(g, 8, 2, 3));
    V3 out = mix(crust, lava, clamp01(crack * 1.3f));
    const float bite = std::sqrt((g.nx - 0.78f) * (g.nx - 0.78f) + (g.ny - 0.55f) * (g.ny - 0.55f));
    const float jag = (valueFbm(g.nx * 6, g.ny * 6, 1, 3, 97) - 0.5f) * 0.25f;
    if (bite < 0.42f + jag) return std::nullopt;
    if (bite < 0.5f + jag) out = mix(V3{255, 120, 20}, V3{120, 20, 5}, (bite - 0.42f - jag) / 0.08f);
    return out;
}

// Grey: dead ash, pocked by craters.
V3 deadWorld(const GlobePoint& g, const Ground& ground, const Light& l) {
    const float grey = 0.45f + 0.4f * noiseAt(g, 4, 4, 17) + (ground.land ? 0.08f : -0.05f);
    const float crater = ridgeAt(g, 3, 83) * 0.25f;
    const float v = clamp01(grey - crater) * (0.15f + 0.85f * l.diffuse) * 170;
    return V3{v, v, v * 1.02f};
}

// The globe's colour at a point in the given state; nothing where it is torn away.
std::optional<V3> worldColour(int state, const GlobePoint& g, const Ground& ground, const Light& l) {
    switch (state) {
    case 0: return clearWorld(g, l);
    case 1: return brightWorld(g, l);
    case 2: return wipedWorld(g, l);
    case 3: return whiteHotWorld(g, ground, l);
    case 4: return charredWorld(g, ground, l);
    case 5: return brokenWorld(g, l);
    default: return deadWorld(g, ground, l);
    }
}

QRgb opaquePixel(V3 c) {
    return qRgba(int(clamp01(c.x / 255) * 255), int(clamp01(c.y / 255) * 255), int(clamp01(c.z / 255) * 255), 255);
}

}  // namespace

QImage paintWorld(int state) {
    state = std::clamp(state, 0, 6);
    QImage img(kWidth, kHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const float cx = kWidth / 2.f, cy = kHeight / 2.f;
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const float nx = (px + 0.5f - cx) / kRadius, ny = (py + 0.5f - cy) / kRadius;
            const float r2 = nx * nx + ny * ny;
            if (r2 > 1) {
                if (const std::optional<QRgb> rim = atmosphereRim(state, nx, ny, r2)) img.setPixel(px, py, *rim);
                continue;
            }
            const GlobePoint g = onGlobe(nx, ny, r2);
            const Ground ground = groundAt(g);
            const Light light = lightAt(g, ground);
            if (const std::optional<V3> c = worldColour(state, g, ground, light)) img.setPixel(px, py, opaquePixel(*c));
        }
    }
    return img;
}

}  // namespace sv::paint
