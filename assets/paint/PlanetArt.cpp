// The planets of the map, one surface per class: seas, land, ice and cloud
// for the living worlds, dunes, craters, toxic haze, lava and the banded gas
// giants, one with a ring and one with two moons.
#include <QImage>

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

// A colour ramp over [0, 1].
struct Ramp {
    // Positions must rise strictly, or the blend below divides by zero; every ramp here runs from
    // 0 to 1.
    std::vector<std::pair<float, V3>> stops;
    V3 operator()(float t) const {
        t = clamp01(t);
        for (size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].first) {
                // Blends the first stop at or past t with the one before, eased so the colour
                // lingers near each stop: in the sand ramp, t = 0.5 gives k = (0.5 - 0.35) / 0.3 =
                // 0.5, halfway between its second and third colours.
                float k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                return mix(stops[i - 1].second, stops[i].second, smoothstep(0, 1, k));
            }
        // Reached only when t lies past the last stop, or when there is a single stop.
        return stops.back().second;
    }
};

struct Crater {
    V3 centre;
    float radius;  // chord length on the unit sphere
    float depth;
};

std::vector<Crater> scatterCraters(uint32_t seed, int count, float minR, float maxR) {
    Rng rng(seed);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        float t = rng.uniform();
        // Braced initialisers run left to right, so the draws keep their order. Cubing favours
        // small craters: half fall below minR + 0.125 (maxR - minR).
        out.push_back({rng.unitVector(), minR + (maxR - minR) * t * t * t, rng.range(0.5f, 1.0f)});
    }
    return out;
}

// Bowls with raised rims: returns the normal's tilt, and darkens the floors.
V3 craterBump(const std::vector<Crater>& craters, V3 p, float strength, float* shade) {
    V3 bump;
    for (const Crater& c : craters) {
        V3 v = p - c.centre;
        float dist = length(v);
        float t = dist / c.radius;
        // Skips craters more than 1.45 radii away, and the exact centre, where the offset has no
        // direction and the bowl's slope is zero anyway.
        if (t >= 1.45f || dist < 1e-5f) continue;
        // For a unit p, this offset lies flat on the surface, pointing away from the crater's
        // centre.
        V3 tangent = normalize(v - p * dot(v, p));
        float slope;
        if (t < 1) {
            // The slope grows from 0 at the centre to 2 at the wall: t = 0.5 gives slope 1 and
            // shade times 0.91.
            slope = 2 * t;  // bowl: walls face the middle
            *shade *= mix(0.82f, 1.0f, t);
        } else {
            // u runs from 0 at the rim to 1 at 1.45 radii, fading the outward slope and the
            // brightening.
            float u = (t - 1) / 0.45f;
            slope = -2.2f * (1 - u);  // rim falling away outward
            *shade *= 1.0f + 0.08f * (1 - u);
        }
        // Tilts of overlapping craters add and shades multiply, so the caller starts shade at 1.
        bump = bump - tangent * (slope * strength * c.depth);
    }
    return bump;
}

// ------------------------------------------------------------ the planets

Surface terran(V3 p) {
    float c = gradientFbm(p * 1.7f, 11, 6);
    float lat = std::fabs(p.y);
    Surface s;
    const float coast = 0.08f;
    // Sea below 0.08; depth goes from 0 at the coast to 1 at c = -0.45, so c = -0.185 sits halfway
    // to the deep colour.
    if (c < coast) {
        float depth = smoothstep(coast, -0.45f, c);
        s.albedo = mix(rgb(36, 110, 170), rgb(10, 38, 110), depth);
        s.shine = 0.55f;
    } else {
        // Dryness rises with a second noise and with height above the coast and falls toward the
        // poles; the next mix greys land from c = 0.5 to 0.75.
        float dry = smoothstep(0.1f, 0.7f, gradientFbm(p * 3.1f, 12, 4) + (c - coast) * 1.0f - lat * 0.4f);
        s.albedo = mix(rgb(46, 128, 40), rgb(150, 118, 66), dry);
        s.albedo = mix(s.albedo, rgb(110, 100, 82), smoothstep(0.5f, 0.75f, c));
    }
    // Caps begin near |p.y| = 0.8, with ragged noisy edges; once ice dominates, the shine goes.
    float ice = smoothstep(0.80f, 0.86f, lat + 0.06f * gradientFbm(p * 4.0f, 13, 3));
    s.albedo = mix(s.albedo, rgb(235, 242, 250), ice);
    if (ice > 0.5f) s.shine = 0;
    V3 w = p * 2.2f + V3{gradientFbm(p * 1.5f, 14, 3), gradientFbm(p * 1.5f, 15, 3), 0} * 0.7f;
    // Squeezing y threefold draws the warped clouds out into east-west streaks.
    float cl = gradientFbm(V3{w.x, w.y * 3.0f, w.z}, 16, 5);
    s.cloud = smoothstep(0.1f, 0.55f, cl) * 0.9f;
    return s;
}

Surface ocean(V3 p) {
    float c = gradientFbm(p * 2.4f, 23, 6);
    Surface s;
    // shallow is full by c = 0.46, so a pale shelf rings the islands that start at 0.5.
    float shallow = smoothstep(0.25f, 0.46f, c);
    s.albedo = mix(rgb(8, 30, 105), rgb(16, 60, 150), smoothstep(-0.5f, 0.4f, gradientFbm(p * 1.3f, 24, 3)));
    s.albedo = mix(s.albedo, rgb(40, 150, 170), shallow * 0.8f);
    s.shine = 0.65f;
    if (c > 0.5f) {
        s.albedo = mix(rgb(200, 185, 130), rgb(60, 130, 50), smoothstep(0.52f, 0.62f, c));
        s.shine = 0;
    }
    // A cyclone: twist the cloud field around one centre.
    V3 eye = normalize({0.35f, 0.25f, 0.9f});
    float near = dot(p, eye);
    // For a unit p, near is the cosine of the angle to the eye; the twist is 5.5 radians there,
    // about 2.2 at 1 - near = 0.1, and practically zero on the far side.
    float twist = 5.5f * std::exp(-(1 - near) * 9.0f);
    V3 axisComp = eye * near, radial = p - axisComp;
    V3 side{eye.y * radial.z - eye.z * radial.y, eye.z * radial.x - eye.x * radial.z,
            eye.x * radial.y - eye.y * radial.x};
    // Rotates p about the eye axis: the axial part stays, and the rest turns toward side, which is
    // perpendicular to it and equally long.
    V3 q = axisComp + radial * std::cos(twist) + side * std::sin(twist);
    float bands = gradientFbm(V3{q.x * 2.5f, q.y * 6.0f, q.z * 2.5f}, 25, 5);
    float cl = smoothstep(0.0f, 0.55f, bands);
    float spiral = std::exp(-(1 - near) * 14.0f);
    // Arms show only near the eye, where sin(twist * 2.2) sweeps through turns as the twist
    // changes with distance; max keeps the thicker cloud.
    cl = std::max(cl, spiral * smoothstep(-0.3f, 0.3f, std::sin(twist * 2.2f + gradientFbm(q * 4, 26, 3) * 2)));
    s.cloud = cl * 0.95f;
    return s;
}

Surface gaia(V3 p) {
    float c = gradientFbm(p * 1.9f, 37, 6);
    Surface s;
    if (c < -0.22f) {
        s.albedo = mix(rgb(24, 120, 150), rgb(10, 62, 120), smoothstep(-0.22f, -0.6f, c));
        s.shine = 0.5f;
    } else {
        float lush = gradientFbm(p * 4.0f, 38, 4);
        s.albedo = mix(rgb(30, 110, 34), rgb(105, 170, 52), smoothstep(-0.4f, 0.5f, lush));
        s.albedo = mix(s.albedo, rgb(14, 72, 30), smoothstep(0.2f, 0.6f, c));
        // Lakes and rivers.
        float lake = gradientRidged(p * 3.2f, 39, 3);
        // The ridged field is high only along thin lines, which become lakes and rivers; c < 0.35
        // keeps them out of the darkest forest.
        if (lake > 0.82f && c < 0.35f) {
            s.albedo = mix(s.albedo, rgb(40, 140, 160), smoothstep(0.82f, 0.9f, lake));
            s.shine = 0.3f;
        }
    }
    float cl = gradientFbm(p * 3.4f + V3{0, 3, 0}, 40, 4);
    s.cloud = smoothstep(0.3f, 0.65f, cl) * 0.85f;
    return s;
}

Surface desert(V3 p) {
    static const Ramp sand{{{0.0f, rgb(140, 70, 30)},
                            {0.35f, rgb(205, 122, 56)},
                            {0.65f, rgb(232, 160, 84)},
                            {1.0f, rgb(248, 206, 140)}}};
    float big = gradientFbm(p * 1.6f, 41, 5);
    // Wind-laid bands of dunes running around the planet, bent by the terrain.
    float dunes = std::sin(p.y * 16.0f + gradientFbm(p * 2.0f, 42, 4) * 4.0f + big * 2.0f);
    float ripples = std::sin(p.y * 45.0f + gradientFbm(p * 5.0f, 44, 2) * 6.0f);
    // A dune crest with the other terms at zero gives t = 0.85, between the two lightest stops;
    // the ramp clamps anything outside [0, 1].
    float t = 0.55f + 0.16f * big + 0.3f * dunes + 0.08f * ripples;
    Surface s;
    s.albedo = sand(t);
    // Dark rocky plateaus.
    float rock = smoothstep(0.35f, 0.55f, gradientFbm(p * 2.8f + V3{5, 0, 0}, 43, 4));
    s.albedo = mix(s.albedo, rgb(110, 58, 32), rock * 0.8f);
    s.albedo = mix(s.albedo, rgb(245, 225, 190), smoothstep(0.88f, 0.95f, std::fabs(p.y)));
    return s;
}

Surface barren(V3 p) {
    // Built once from a fixed seed, so every call sees the same 48 craters.
    static const std::vector<Crater> craters = scatterCraters(53, 48, 0.08f, 0.34f);
    Surface s;
    float mottle = gradientFbm(p * 2.2f, 54, 5);
    float grit = gradientFbm(p * 11.0f, 55, 2);
    float shade = 1;
    s.bump = craterBump(craters, p, 0.6f, &shade);
    float g = (0.6f + 0.12f * mottle + 0.05f * grit) * shade;
    float mare = smoothstep(0.15f, 0.4f, gradientFbm(p * 1.3f + V3{2, 2, 2}, 56, 3));
    // Mare plains lose up to 30%.
    g *= 1 - 0.3f * mare;
    s.albedo = V3{g * 1.02f, g * 0.99f, g * 0.95f};
    return s;
}

Surface toxic(V3 p) {
    static const Ramp haze{{{0.0f, rgb(92, 100, 20)},
                            {0.4f, rgb(150, 170, 40)},
                            {0.7f, rgb(196, 206, 70)},
                            {1.0f, rgb(226, 232, 130)}}};
    V3 warp{gradientFbm(p * 2.0f, 67, 3), gradientFbm(p * 2.0f, 68, 3), gradientFbm(p * 2.0f, 69, 3)};
    // Three seeds give three independent offsets, bending the bands and the haze alike.
    V3 q = p + warp * 0.35f;
    float bands = std::sin(q.y * 9.0f + gradientFbm(V3{q.x * 2, q.y * 5, q.z * 2}, 70, 4) * 2.5f);
    float t = 0.5f + 0.22f * bands + 0.3f * gradientFbm(q * 3.5f, 71, 4);
    Surface s;
    s.albedo = haze(t);
    // A thin haze, never above 0.35.
    s.cloud = smoothstep(0.35f, 0.7f, gradientFbm(q * 4.0f, 72, 3)) * 0.35f;
    return s;
}

Surface inferno(V3 p) {
    Surface s;
    float crust = gradientFbm(p * 3.0f, 79, 4);
    s.albedo = mix(rgb(40, 16, 12), rgb(92, 40, 26), smoothstep(-0.5f, 0.5f, crust));
    float cracks = gradientRidged(p * 2.6f, 80, 4);
    // The power narrows lava to crack cores: cracks of 0.75 give 0.5, then about 0.22.
    float lava = std::pow(smoothstep(0.55f, 0.95f, cracks), 2.2f);
    float pools = smoothstep(0.45f, 0.75f, gradientFbm(p * 1.8f + V3{9, 1, 3}, 81, 4));
    float heat = std::max(lava, pools * 0.85f);
    s.albedo = mix(s.albedo, rgb(60, 18, 8), heat);
    // Hot ground darkens while the glow moves from red toward yellow; at heat 1 it is the yellow
    // times 1.15, so its red passes 1.
    s.glow = mix(rgb(200, 40, 6), rgb(255, 200, 70), heat * heat) * (heat * 1.15f);
    return s;
}

Surface ringedBands(V3 p) {
    static const Ramp bands{{{0.0f, rgb(150, 112, 66)},
                             {0.3f, rgb(196, 158, 98)},
                             {0.55f, rgb(228, 200, 142)},
                             {0.8f, rgb(242, 226, 182)},
                             {1.0f, rgb(210, 180, 120)}}};
    float turb = gradientFbm(V3{p.x * 2.0f, p.y * 9.0f, p.z * 2.0f}, 89, 4);
    float lat = p.y + 0.035f * turb;
    // Colour depends only on the wobbled latitude, since y and z are fixed; the ramp clamps t
    // outside [0, 1].
    float t = 0.5f + 0.5f * gradientNoise(V3{lat * 6.5f, 0.37f, 0.71f}, 90) * 1.6f;
    Surface s;
    s.albedo = bands(t);
    s.albedo = mix(s.albedo, rgb(170, 150, 120), smoothstep(0.78f, 0.95f, std::fabs(p.y)) * 0.6f);
    return s;
}

Surface lunarBands(V3 p) {
    static const Ramp bands{{{0.0f, rgb(120, 74, 50)},
                             {0.3f, rgb(172, 118, 78)},
                             {0.5f, rgb(214, 178, 136)},
                             {0.7f, rgb(240, 226, 200)},
                             {1.0f, rgb(250, 242, 226)}}};
    float turb = gradientFbm(V3{p.x * 2.5f, p.y * 10.0f, p.z * 2.5f}, 97, 5);
    float lat = p.y + 0.03f * turb;
    // Belts and zones of uneven width: a noise of the latitude alone.
    float t = 0.5f + 0.45f * gradientFbm(V3{lat * 4.2f, 0.31f, 0.77f}, 98, 3) + 0.08f * turb;
    Surface s;
    s.albedo = bands(t);
    // A great storm, an oval eye in the southern belts.
    V3 eye = normalize({0.25f, -0.36f, 0.9f});
    V3 d = p - eye;
    // Weighting y by 2.2 and x and z by 0.35, the oval reaches 0.17 about 0.29 out in x but only
    // 0.11 in y.
    float oval = std::sqrt(d.x * d.x * 0.35f + d.y * d.y * 2.2f + d.z * d.z * 0.35f);
    // Reversed edges: full storm inside 0.1, none beyond 0.17.
    float storm = smoothstep(0.17f, 0.1f, oval);
    s.albedo = mix(s.albedo, rgb(196, 84, 52), storm);
    s.albedo = mix(s.albedo, rgb(150, 155, 175), smoothstep(0.8f, 0.97f, std::fabs(p.y)) * 0.6f);
    return s;
}

Surface moonRock(V3 p, uint32_t seed, V3 tintColour) {
    static const std::array<std::vector<Crater>, 2> craters{scatterCraters(501, 14, 0.18f, 0.5f),
                                                      scatterCraters(502, 10, 0.2f, 0.5f)};
    Surface s;
    float shade = 1;
    // Seed 301 picks the second crater set and 302 the first; the seed also drives the mottling.
    s.bump = craterBump(craters[seed & 1], p, 0.25f, &shade);
    float g = (0.6f + 0.15f * gradientFbm(p * 2.5f, seed, 3)) * shade;
    s.albedo = tintColour * g;
    return s;
}

}  // namespace

// Fields a case leaves unset keep the values Body starts with.
Body planetBody(PlanetClass c) {
    Body b;
    switch (c) {
    case PlanetClass::Terran:
        b.orient = orientation(-18, 12, 40);
        b.surface = terran;
        b.atmosphere = rgb(110, 170, 255);
        b.rim = 0.9f, b.halo = 1.8f, b.haloAlpha = 0.55f;
        break;
    case PlanetClass::Ocean:
        b.orient = orientation(-10, 8, 10);
        b.surface = ocean;
        b.atmosphere = rgb(100, 160, 255);
        b.rim = 0.8f, b.halo = 1.8f, b.haloAlpha = 0.5f;
        break;
    case PlanetClass::Gaia:
        b.orient = orientation(-14, 10, 200);
        b.surface = gaia;
        b.atmosphere = rgb(120, 230, 190);
        b.rim = 0.85f, b.halo = 2.0f, b.haloAlpha = 0.55f;
        break;
    case PlanetClass::Desert:
        b.orient = orientation(-8, 6, 60);
        b.surface = desert;
        b.atmosphere = rgb(255, 180, 110);
        b.rim = 0.45f, b.halo = 1.3f, b.haloAlpha = 0.35f;
        break;
    case PlanetClass::Barren:
        b.orient = orientation(0, 10, 30);
        b.surface = barren;
        b.ambient = 0.02f;
        b.wrap = 0;
        break;
    case PlanetClass::Toxic:
        b.orient = orientation(-20, 10, 0);
        b.surface = toxic;
        b.atmosphere = rgb(200, 240, 80);
        b.rim = 1.0f, b.halo = 2.3f, b.haloAlpha = 0.6f;
        b.wrap = 0.25f;
        b.ambient = 0.05f;
        b.cloudColour = rgb(232, 240, 170);
        break;
    case PlanetClass::Inferno:
        b.orient = orientation(-5, 5, 80);
        b.surface = inferno;
        b.atmosphere = rgb(255, 90, 30);
        b.rim = 0.7f, b.halo = 2.2f, b.haloAlpha = 0.5f;
        b.haloNeedsLight = false;
        break;
    // The braces scope the ring reference, so no case label jumps past its initialisation.
    case PlanetClass::RingedGaseous: {
        b.radius = 11.0f;
        b.orient = orientation(-14, 13, 0);
        b.surface = ringedBands;
        b.atmosphere = rgb(255, 230, 180);
        b.rim = 0.35f, b.halo = 1.0f, b.haloAlpha = 0.3f;
        b.wrap = 0.1f;
        // emplace returns a reference to the stored ring, so the lines below fill it in place.
        Ring& ring = b.ring.emplace();
        ring.inner = 1.32f;
        ring.outer = 2.62f;
        ring.density = [](float r) {
            float d = 0;
            // r = 1.8 lands in the broad ring at 0.95, and the ripple below brings it to about
            // 0.86.
            if (r < 1.55f) d = 0.25f * smoothstep(1.32f, 1.4f, r);             // faint inner ring
            else if (r < 2.05f) d = 0.95f;                                     // bright broad ring
            else if (r < 2.16f) d = 0.08f;                                     // the dark gap
            else d = 0.72f * smoothstep(2.62f, 2.52f, r);                      // outer ring
            // A ripple of up to 15%, with a period of about 0.09 in r, splits the rings into
            // ringlets.
            d *= 0.85f + 0.15f * std::sin(r * 70.0f);
            return d;
        };
        ring.colour = [](float r) {
            // t is 0.2 outside the broad ring and 1.2 between r = 2.0 and 2.1; mix does not clamp,
            // so the colour there runs past the lighter one.
            return mix(rgb(200, 178, 140), rgb(246, 232, 200), smoothstep(1.4f, 2.0f, r) *
                                                                 smoothstep(2.6f, 2.1f, r) + 0.2f);
        };
        break;
    }
    case PlanetClass::LunarGaseous:
        b.cx = 31;
        b.radius = 12.5f;
        b.orient = orientation(-8, 8, 0);
        b.surface = lunarBands;
        b.atmosphere = rgb(255, 220, 190);
        b.rim = 0.35f, b.halo = 1.2f, b.haloAlpha = 0.3f;
        b.wrap = 0.1f;
        break;
    }
    return b;
}

QImage paintPlanet(PlanetClass c) {
    Body body = planetBody(c);
    std::vector<Body> moons;
    if (c == PlanetClass::LunarGaseous) {
        Body big;
        big.cx = 8.5f, big.cy = 20.5f, big.radius = 4.0f;
        big.orient = orientation(0, 0, 20);
        big.surface = [](V3 p) { return moonRock(p, 301, rgb(200, 190, 176)); };
        big.ambient = 0.02f, big.wrap = 0;
        // The small moon changes only position, radius and surface, keeping the rest.
        Body small = big;
        small.cx = 55.5f, small.cy = 9.0f, small.radius = 2.6f;
        small.surface = [](V3 p) { return moonRock(p, 302, rgb(190, 206, 224)); };
        moons = {big, small};
    }
    return rasterise(64, 32, 4, [&](float x, float y) {
        Px px = shadeBody(body, x, y);
        // Moons go over the planet in list order, so the small moon covers the big one.
        for (const Body& m : moons) px = over(shadeBody(m, x, y), px);
        return px;
    });
}

}  // namespace sv::paint
