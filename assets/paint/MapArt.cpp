// The map's pictures, painted by code. A small shading kit (vectors, seeded
// gradient noise, a supersampling rasteriser) lights each body as a sphere;
// QPainter draws the station and the selection marker.
// Everything is seeded, so every run paints the same pixels.
#include "assets/paint/MapArt.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sv::paint {
namespace {

constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------- vectors

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float length(V3 a) { return std::sqrt(dot(a, a)); }
V3 normalize(V3 a) {
    float l = length(a);
    // A zero vector is returned unchanged rather than divided by its zero length.
    return l > 0 ? a * (1.0f / l) : a;
}
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float mix(float a, float b, float t) { return a + (b - a) * t; }
V3 mix(V3 a, V3 b, float t) { return a + (b - a) * t; }
// Hermite ease of v between e0 and e1. When e0 exceeds e1 the edge falls instead of rising, as in
// smoothstep(coast, -0.45f, c) below.
float smoothstep(float e0, float e1, float v) {
    float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Converts 0..255 channels to the 0..1 floats that every shader here works in.
V3 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Rows are stored, so M * v dots each row with v. The matrix product transposes its right factor
// so that its columns can be dotted the same way.
struct M3 {  // rows
    V3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
    V3 operator*(V3 v) const { return {dot(r0, v), dot(r1, v), dot(r2, v)}; }
    M3 operator*(const M3& o) const {
        M3 t = o.transposed();
        return {{dot(r0, t.r0), dot(r0, t.r1), dot(r0, t.r2)},
                {dot(r1, t.r0), dot(r1, t.r1), dot(r1, t.r2)},
                {dot(r2, t.r0), dot(r2, t.r1), dot(r2, t.r2)}};
    }
    M3 transposed() const {
        return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}};
    }
};
// Rotation by a radians about x. rotY and rotZ follow the same right-handed convention.
M3 rotX(float a) {
    float c = std::cos(a), s = std::sin(a);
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
float deg(float d) { return d * kPi / 180.0f; }

// ------------------------------------------------------------------ noise

uint32_t mixBits(uint32_t x) {
    // Alternating xor-shifts and odd multiplies spread every input bit across the whole word.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Hashes z, then y, then x, each multiplied by its own odd constant, with the seed folded in at
// the innermost step. Neighbouring lattice cells and different seeds therefore get unrelated
// hashes.
uint32_t hash3(int x, int y, int z, uint32_t seed) {
    return mixBits(uint32_t(x) * 0x8da6b343U ^
                   mixBits(uint32_t(y) * 0xd8163841U ^ mixBits(uint32_t(z) * 0xcb1ab31fU ^ seed)));
}

// A small deterministic generator for scattering things.
class Rng {
public:
    // The seed is scaled and offset before use, so seed 0 still starts from a non-zero state.
    explicit Rng(uint32_t seed) : s_(seed * 2654435761U + 0x9e3779b9U) {}
    uint32_t next() {
        // A 32-bit linear congruential step, wrapping modulo 2^32. mixBits then scrambles the raw
        // state before it is handed out.
        s_ = s_ * 747796405U + 2891336453U;
        return mixBits(s_);
    }
    // Keeps the top 24 bits and scales them by 2^-24, giving a float in [0, 1).
    float uniform() { return float(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    V3 unitVector() {
        // A uniform z in [-1, 1] paired with a uniform angle spreads points evenly over the unit
        // sphere's area.
        float z = range(-1, 1), a = range(0, 2 * kPi), r = std::sqrt(1 - z * z);
        return {r * std::cos(a), r * std::sin(a), z};
    }

private:
    uint32_t s_;
};

// The hash picks one of twelve edge-direction gradients, and the gradient is dotted with the
// offset (x, y, z). h % 12 sends every hash to exactly one case.
float gradDot(uint32_t h, float x, float y, float z) {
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
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Gradient noise, roughly in [-1, 1].
float noise(V3 p, uint32_t seed) {
    float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    // x, y and z are the point's offsets inside its cell, in [0, 1). Each corner's gradient is
    // dotted with the offset from that corner, so the noise is 0 at every lattice point.
    float x = p.x - fx, y = p.y - fy, z = p.z - fz;
    float u = fade(x), v = fade(y), w = fade(z);
    auto g = [&](int dx, int dy, int dz) {
        return gradDot(hash3(ix + dx, iy + dy, iz + dz, seed), x - dx, y - dy, z - dz);
    };
    // Trilinear blend of the eight corner values, weighted by the faded offsets so the slope stays
    // continuous across cell walls.
    float x00 = mix(g(0, 0, 0), g(1, 0, 0), u), x10 = mix(g(0, 1, 0), g(1, 1, 0), u);
    float x01 = mix(g(0, 0, 1), g(1, 0, 1), u), x11 = mix(g(0, 1, 1), g(1, 1, 1), u);
    return mix(mix(x00, x10, v), mix(x01, x11, v), w);
}

// Fractal sum, normalised so the result stays roughly in [-1, 1].
float fbm(V3 p, uint32_t seed, int octaves, float gain = 0.5f) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Between octaves the point is scaled by 2.03 and shifted by a fixed vector, and each
        // octave's seed is offset by 101. This keeps the octaves from lining up at the origin.
        sum += amp * noise(p, seed + uint32_t(i) * 101u);
        norm += amp;
        amp *= gain;
        p = p * 2.03f + V3{17.3f, -9.1f, 5.7f};
    }
    // Dividing by norm gives a weighted average of the octaves, which 1.6 then stretches. For
    // example, three octaves at gain 0.5 give norm = 1 + 0.5 + 0.25 = 1.75.
    return sum / norm * 1.6f;
}

// Sharp creases where the noise crosses zero: cracks, filaments.
float ridged(V3 p, uint32_t seed, int octaves) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // 1 - |n| peaks at 1 where the noise crosses zero, and squaring it narrows those peaks
        // into thin ridges.
        float n = 1 - std::fabs(noise(p, seed + uint32_t(i) * 131u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        p = p * 2.1f + V3{3.1f, 7.7f, -4.3f};
    }
    // Averaged over the amplitude weights like fbm, but without fbm's final stretch.
    return sum / norm;
}

// ------------------------------------------------------------- rasteriser

struct Px {  // premultiplied colour
    float r = 0, g = 0, b = 0, a = 0;
};
Px opaque(V3 c) { return {c.x, c.y, c.z, 1}; }
// Clamps alpha and multiplies the colour by it, giving the premultiplied form that over and
// rasterise expect.
Px tint(V3 c, float a) {
    a = clamp01(a);
    return {c.x * a, c.y * a, c.z * a, a};
}
// Source-over for premultiplied colour: the layer underneath shows through in proportion to 1 -
// top.a. A top with alpha 0 leaves under unchanged, and a top with alpha 1 hides it.
Px over(Px top, Px under) {
    float k = 1 - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

// Paints a w x h picture from a shading function of the continuous pixel
// position, averaging ss x ss samples per pixel for smooth edges.
QImage rasterise(int w, int h, int ss, const std::function<Px(float, float)>& shade) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // Each pixel's samples are summed and then scaled by inv. With ss = 4, sixteen samples are
    // averaged.
    const float inv = 1.0f / float(ss * ss);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            Px acc;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    // Samples sit at the centres of an ss x ss sub-grid. With ss = 4 their offsets
                    // inside the pixel are 0.125, 0.375, 0.625 and 0.875 on each axis.
                    Px p = shade(x + (sx + 0.5f) / ss, y + (sy + 0.5f) / ss);
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                    acc.a += p.a;
                }
            // Alpha is rounded first, and each colour channel is then capped at it. The stored
            // pixel stays valid premultiplied ARGB even when a shader pushes colour above alpha,
            // as glow and specular terms do.
            int a = int(std::lround(clamp01(acc.a * inv) * 255));
            auto ch = [&](float v) { return std::min(a, int(std::lround(clamp01(v * inv) * 255))); };
            line[x] = qRgba(ch(acc.r), ch(acc.g), ch(acc.b), a);
        }
    }
    return img;
}

// ----------------------------------------------------------------- bodies

// Sunlight comes from the upper left, a little in front of the map.
const V3 kLight = normalize({-0.72f, 0.42f, 0.56f});
// Half vector between the light and the viewer, who looks along +z. The specular terms dot normals
// with it.
const V3 kHalfway = normalize(kLight + V3{0, 0, 1});

// What a surface function returns for one point of the unit sphere in surface space. shadeSphere
// lights the result.
struct Surface {
    V3 albedo;
    float shine = 0;   // specular strength (water)
    V3 glow;           // light of its own (lava)
    float cloud = 0;   // cloud cover over the albedo
    V3 bump;           // tilt of the normal, in surface space (craters)
};

// A flat ring in the body's equatorial plane. density and colour are looked up by distance from
// the centre in body radii, and only between inner and outer.
struct Ring {
    float inner = 1.3f, outer = 2.4f;  // in body radii
    std::function<float(float)> density;  // of the radius in body radii
    std::function<V3(float)> colour;
};

// Everything needed to shade one sphere in picture pixels: centre, radius, orientation, surface
// function and lighting settings. The defaults centre a 13.5-pixel body in a 64 x 32 picture.
struct Body {
    float cx = 32, cy = 16, radius = 13.5f;
    M3 orient;                 // view space to surface space
    std::function<Surface(V3)> surface;
    V3 atmosphere;             // rim and halo colour
    float rim = 0;             // strength of the lit atmosphere rim
    float halo = 0;            // width in pixels of the glow past the limb
    float haloAlpha = 0;
    bool haloNeedsLight = true;
    float wrap = 0.05f;        // softness of the terminator
    float ambient = 0.025f;
    V3 cloudColour{0.97f, 0.98f, 1.0f};
    std::optional<Ring> ring;

    // The surface's pole (+y) expressed in view space. orient maps view to surface space, so its
    // transpose, the inverse of a rotation, maps back.
    V3 axis() const { return orient.transposed() * V3{0, 1, 0}; }
};

// Light factor for a point on the sphere, given in pixels in view space. A ray from the point
// toward the light is followed to the ring plane, and the light is dimmed by up to 75% of the ring
// density there. The factor is 1 with no ring, with a ray nearly parallel to the plane, or when
// the crossing lies behind the point.
float ringShadow(const Body& b, V3 point) {
    if (!b.ring) return 1;
    V3 ax = b.axis();
    float dl = dot(ax, kLight);
    if (std::fabs(dl) < 1e-4f) return 1;
    // s is the distance along kLight at which the ray meets the plane through the centre
    // perpendicular to the axis.
    float s = -dot(ax, point) / dl;
    if (s <= 0) return 1;
    // rr is where that crossing lies, in body radii, ready to compare with the ring's bounds.
    float rr = length(point + kLight * s) / b.radius;
    if (rr < b.ring->inner || rr > b.ring->outer) return 1;
    return 1 - 0.75f * b.ring->density(rr);
}

// The lit sphere itself, or nothing (alpha 0) off the disc.
Px shadeSphere(const Body& b, float X, float Y) {
    // X and Y are offsets from the centre with Y pointing up. Points on or beyond the radius
    // return transparent, so shadeBody can fall back to the halo.
    float r = b.radius, d2 = X * X + Y * Y;
    if (d2 >= r * r) return {};
    // Unit normal of the visible hemisphere. Its z is the sphere's height above the picture plane;
    // at X = 0, Y = r/2 it is sqrt(0.75), about 0.87.
    V3 n{X / r, Y / r, std::sqrt(std::max(0.0f, 1 - d2 / (r * r)))};
    // Rotating the normal into surface space gives the point of the unit sphere that the surface
    // samples, so the surface's features turn with orient.
    V3 p = b.orient * n;
    Surface s = b.surface(p);
    // The bump is given in surface space, so the transpose brings it back to view space before it
    // tilts the normal.
    V3 ns = normalize(n + b.orient.transposed() * s.bump);

    // ringShadow works in pixels, so the point on the sphere is the normal scaled by the radius.
    float shadow = ringShadow(b, n * r);
    auto light = [&](V3 normal) {
        float ndl = dot(normal, kLight);
        // Wrap lighting: adding wrap before rescaling lets light reach a little past the
        // terminator. With wrap 0.05, a normal at right angles to the light still gets (0.05 /
        // 1.05)^1.15, about 0.03.
        return std::pow(clamp01((ndl + b.wrap) / (1 + b.wrap)), 1.15f) * shadow;
    };
    float diffuse = light(ns);
    // Limb darkening: the factor is 1 at the centre of the disc and falls to 0.72 at the edge,
    // where n.z is 0.
    float limb = 0.72f + 0.28f * std::sqrt(n.z);
    V3 c = s.albedo * (b.ambient + 1.08f * diffuse * limb);
    if (s.shine > 0 && diffuse > 0) {
        // Highlight with exponent 28, scaled by diffuse so that it fades out along with the light
        // toward the terminator.
        float specular = std::pow(std::max(0.0f, dot(ns, kHalfway)), 28.0f);
        c = c + V3{0.85f, 0.9f, 1.0f} * (s.shine * specular * diffuse);
    }
    if (s.cloud > 0) {
        // Clouds are lit with the smooth normal n rather than the bumped one, so crater bumps
        // don't show through them.
        V3 cc = b.cloudColour * (b.ambient + 1.12f * light(n) * limb);
        c = mix(c, cc, clamp01(s.cloud));
    }
    float rimLight = clamp01(dot(n, kLight) * 0.9f + 0.35f);
    // The atmosphere rim grows toward the limb as (1 - n.z)^2.6. rimLight scales it by how much
    // the normal faces the light and reaches 0 once dot(n, kLight) drops below about -0.39.
    c = c + b.atmosphere * (b.rim * std::pow(1 - n.z, 2.6f) * rimLight);
    // Glow is added after lighting, so lava shows at full strength on the night side too.
    c = c + s.glow;
    return opaque(c);
}

// The atmosphere's glow just past the limb.
Px shadeHalo(const Body& b, float X, float Y) {
    if (b.halo <= 0) return {};
    float d = std::sqrt(X * X + Y * Y), r = b.radius;
    if (d < r || d > r + b.halo) return {};
    // t runs from 0 at the limb to 1 at the halo's outer edge. Alpha falls as (1 - t)^2, so
    // half-way out it is a quarter of haloAlpha.
    float t = (d - r) / b.halo;
    float lit = 1;
    // Scales the halo by the pixel's direction from the centre against the light's direction in
    // the picture plane. The lit side keeps full strength, and the far side fades toward zero.
    if (b.haloNeedsLight) lit = clamp01((X * kLight.x + Y * kLight.y) / d * 0.75f + 0.45f);
    return tint(b.atmosphere, (1 - t) * (1 - t) * b.haloAlpha * lit);
}

// Finds where the view ray through (X, Y), parallel to z, meets the ring plane, and returns the
// ring's colour there with its density as alpha. depth receives that crossing's z so shadeBody can
// tell front from back. A ring seen edge-on (axis.z near 0) draws nothing.
Px shadeRing(const Body& b, float X, float Y, float* depth) {
    const Ring& ring = *b.ring;
    V3 ax = b.axis();
    if (std::fabs(ax.z) < 1e-3f) return {};
    // Solving dot(axis, (X, Y, z)) = 0 for z puts the point on the plane through the body's
    // centre.
    float z = -(ax.x * X + ax.y * Y) / ax.z;
    V3 q{X, Y, z};
    float rr = length(q) / b.radius;
    if (rr < ring.inner || rr > ring.outer) return {};
    *depth = z;
    float dens = clamp01(ring.density(rr));
    // The planet's shadow falls across the ring behind it.
    float bq = dot(q, kLight), cq = dot(q, q) - b.radius * b.radius;
    // Tests the ray from q toward the light against a sphere of the body's radius at the origin.
    // bq and cq are the half-b and c terms of the quadratic; a real root with the far intersection
    // ahead of q means the planet blocks the light.
    float disc = bq * bq - cq;
    // A ring in the planet's shadow keeps 12% of its light.
    float lit = (disc > 0 && -bq + std::sqrt(disc) > 0) ? 0.12f : 1.0f;
    // The ring's face brightens as it turns toward the light, from 0.55 when edge-on to the light
    // up to 1.0 when face-on.
    float face = 0.55f + 0.45f * std::fabs(dot(ax, kLight));
    return tint(ring.colour(rr) * (lit * face), dens);
}

Px shadeBody(const Body& b, float x, float y) {
    // Converts the pixel position to centre-relative coordinates with Y up, the form that
    // shadeSphere, shadeHalo and shadeRing all expect.
    float X = x - b.cx, Y = b.cy - y;
    Px body = shadeSphere(b, X, Y);
    // The halo is drawn only where the sphere left the pixel empty.
    if (body.a == 0) body = shadeHalo(b, X, Y);
    if (!b.ring) return body;
    float z = 0;
    Px ring = shadeRing(b, X, Y, &z);
    if (ring.a == 0) return body;
    float d2 = X * X + Y * Y, r2 = b.radius * b.radius;
    // The ring is in front when it lies outside the disc, or when its z is above the sphere's
    // front surface at that pixel. Otherwise the planet hides it.
    bool inFront = d2 >= r2 || z > std::sqrt(r2 - d2);
    return inFront ? over(ring, body) : body;
}

M3 orientation(float rollDeg, float towardViewerDeg, float spinDeg) {
    // The product applies rotZ to a vector first, then rotX, then rotY.
    return rotY(deg(spinDeg)) * rotX(deg(towardViewerDeg)) * rotZ(deg(rollDeg));
}

// A colour ramp over [0, 1].
struct Ramp {
    std::vector<std::pair<float, V3>> stops;
    // Stops must be sorted by position, and there must be at least one. The function finds the
    // first stop at or above t and eases from the stop before it. For example, sand at t = 0.5
    // lies between 0.35 and 0.65, so k = 0.5, smoothstep gives 0.5, and the colour is half-way
    // between those stops.
    V3 operator()(float t) const {
        t = clamp01(t);
        for (size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].first) {
                float k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                return mix(stops[i - 1].second, stops[i].second, smoothstep(0, 1, k));
            }
        return stops.back().second;
    }
};

struct Crater {
    V3 centre;
    float radius;  // chord length on the unit sphere
    float depth;
};

// Draws count craters from a seeded Rng. Cubing t skews radii toward minR, so t = 0.5 gives minR +
// 0.125 * (maxR - minR). Depths fall in [0.5, 1). Braced initialisation evaluates the rng calls
// left to right, so the order is fixed.
std::vector<Crater> scatterCraters(uint32_t seed, int count, float minR, float maxR) {
    Rng rng(seed);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        float t = rng.uniform();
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
        if (t >= 1.45f || dist < 1e-5f) continue;
        // v with its component along p removed: the direction across the surface leading away from
        // the crater's centre.
        V3 tangent = normalize(v - p * dot(v, p));
        float slope;
        if (t < 1) {
            slope = 2 * t;  // bowl: walls face the middle
            *shade *= mix(0.82f, 1.0f, t);
        } else {
            // u runs from 0 at the rim to 1 at 1.45 radii. The raised rim's slope and its
            // brightening (up to 8%) both fade out over that span.
            float u = (t - 1) / 0.45f;
            slope = -2.2f * (1 - u);  // rim falling away outward
            *shade *= 1.0f + 0.08f * (1 - u);
        }
        // Subtracting tangent * slope tilts the normal toward the centre inside the bowl, where
        // slope is positive, and away from it on the rim, where slope is negative.
        bump = bump - tangent * (slope * strength * c.depth);
    }
    return bump;
}

// ------------------------------------------------------------ the planets

Surface terran(V3 p) {
    // c is the continent field. Below coast (0.08) lies sea, growing darker as c drops toward
    // -0.45.
    float c = fbm(p * 1.7f, 11, 6);
    float lat = std::fabs(p.y);
    Surface s;
    const float coast = 0.08f;
    if (c < coast) {
        float depth = smoothstep(coast, -0.45f, c);
        s.albedo = mix(rgb(36, 110, 170), rgb(10, 38, 110), depth);
        s.shine = 0.55f;
    } else {
        // Land grows drier with detail noise and with height above the coast, and wetter toward
        // the poles through the lat * 0.4 term.
        float dry = smoothstep(0.1f, 0.7f, fbm(p * 3.1f, 12, 4) + (c - coast) * 1.0f - lat * 0.4f);
        s.albedo = mix(rgb(46, 128, 40), rgb(150, 118, 66), dry);
        s.albedo = mix(s.albedo, rgb(110, 100, 82), smoothstep(0.5f, 0.75f, c));
    }
    // The caps start where latitude plus a small noise term passes 0.80 and are fully white by
    // 0.86.
    float ice = smoothstep(0.80f, 0.86f, lat + 0.06f * fbm(p * 4.0f, 13, 3));
    s.albedo = mix(s.albedo, rgb(235, 242, 250), ice);
    // Mostly iced water loses its specular shine.
    if (ice > 0.5f) s.shine = 0;
    // Clouds sample a domain warped by two noise fields and compressed threefold in y, which draws
    // them into east-west streaks.
    V3 w = p * 2.2f + V3{fbm(p * 1.5f, 14, 3), fbm(p * 1.5f, 15, 3), 0} * 0.7f;
    float cl = fbm(V3{w.x, w.y * 3.0f, w.z}, 16, 5);
    s.cloud = smoothstep(0.1f, 0.55f, cl) * 0.9f;
    return s;
}

Surface ocean(V3 p) {
    float c = fbm(p * 2.4f, 23, 6);
    Surface s;
    float shallow = smoothstep(0.25f, 0.46f, c);
    s.albedo = mix(rgb(8, 30, 105), rgb(16, 60, 150), smoothstep(-0.5f, 0.4f, fbm(p * 1.3f, 24, 3)));
    s.albedo = mix(s.albedo, rgb(40, 150, 170), shallow * 0.8f);
    s.shine = 0.65f;
    // Where c passes 0.5, small islands appear, with sand at their edges turning green by 0.62.
    if (c > 0.5f) {
        s.albedo = mix(rgb(200, 185, 130), rgb(60, 130, 50), smoothstep(0.52f, 0.62f, c));
        s.shine = 0;
    }
    // A cyclone: twist the cloud field around one centre.
    V3 eye = normalize({0.35f, 0.25f, 0.9f});
    // near is the cosine between p and the cyclone's eye. The twist is 5.5 radians at the eye and
    // decays as exp(-9 * (1 - near)).
    float near = dot(p, eye);
    float twist = 5.5f * std::exp(-(1 - near) * 9.0f);
    V3 axisComp = eye * near, radial = p - axisComp;
    V3 side{eye.y * radial.z - eye.z * radial.y, eye.z * radial.x - eye.x * radial.z,
            eye.x * radial.y - eye.y * radial.x};
    // Rotates p about the eye axis by twist: the axial part is kept and the radial part is turned
    // toward side, the cross product eye × radial.
    V3 q = axisComp + radial * std::cos(twist) + side * std::sin(twist);
    float bands = fbm(V3{q.x * 2.5f, q.y * 6.0f, q.z * 2.5f}, 25, 5);
    float cl = smoothstep(0.0f, 0.55f, bands);
    float spiral = std::exp(-(1 - near) * 14.0f);
    // Spiral arms near the eye come from the sine of the twist, which winds more tightly toward
    // the centre. max keeps whichever of band clouds and spiral is stronger.
    cl = std::max(cl, spiral * smoothstep(-0.3f, 0.3f, std::sin(twist * 2.2f + fbm(q * 4, 26, 3) * 2)));
    s.cloud = cl * 0.95f;
    return s;
}

Surface gaia(V3 p) {
    float c = fbm(p * 1.9f, 37, 6);
    Surface s;
    if (c < -0.22f) {
        s.albedo = mix(rgb(24, 120, 150), rgb(10, 62, 120), smoothstep(-0.22f, -0.6f, c));
        s.shine = 0.5f;
    } else {
        float lush = fbm(p * 4.0f, 38, 4);
        s.albedo = mix(rgb(30, 110, 34), rgb(105, 170, 52), smoothstep(-0.4f, 0.5f, lush));
        s.albedo = mix(s.albedo, rgb(14, 72, 30), smoothstep(0.2f, 0.6f, c));
        // Lakes and rivers.
        float lake = ridged(p * 3.2f, 39, 3);
        // Ridged noise peaks form thin channels, and only low land (c below 0.35) turns them into
        // water.
        if (lake > 0.82f && c < 0.35f) {
            s.albedo = mix(s.albedo, rgb(40, 140, 160), smoothstep(0.82f, 0.9f, lake));
            s.shine = 0.3f;
        }
    }
    float cl = fbm(p * 3.4f + V3{0, 3, 0}, 40, 4);
    s.cloud = smoothstep(0.3f, 0.65f, cl) * 0.85f;
    return s;
}

Surface desert(V3 p) {
    static const Ramp sand{{{0.0f, rgb(140, 70, 30)},
                            {0.35f, rgb(205, 122, 56)},
                            {0.65f, rgb(232, 160, 84)},
                            {1.0f, rgb(248, 206, 140)}}};
    float big = fbm(p * 1.6f, 41, 5);
    // Wind-laid bands of dunes running around the planet, bent by the terrain.
    float dunes = std::sin(p.y * 16.0f + fbm(p * 2.0f, 42, 4) * 4.0f + big * 2.0f);
    float ripples = std::sin(p.y * 45.0f + fbm(p * 5.0f, 44, 2) * 6.0f);
    // Mixes large-scale relief, dune bands and fine ripples into a position on the sand ramp,
    // centred near 0.55. Ramp clamps anything outside [0, 1].
    float t = 0.55f + 0.16f * big + 0.3f * dunes + 0.08f * ripples;
    Surface s;
    s.albedo = sand(t);
    // Dark rocky plateaus.
    float rock = smoothstep(0.35f, 0.55f, fbm(p * 2.8f + V3{5, 0, 0}, 43, 4));
    s.albedo = mix(s.albedo, rgb(110, 58, 32), rock * 0.8f);
    // Near the poles, where |p.y| passes 0.88, the sand pales to a light cap.
    s.albedo = mix(s.albedo, rgb(245, 225, 190), smoothstep(0.88f, 0.95f, std::fabs(p.y)));
    return s;
}

Surface barren(V3 p) {
    // Being static, the 48 craters are scattered once from seed 53 and shared by every call.
    static const std::vector<Crater> craters = scatterCraters(53, 48, 0.08f, 0.34f);
    Surface s;
    float mottle = fbm(p * 2.2f, 54, 5);
    float grit = fbm(p * 11.0f, 55, 2);
    float shade = 1;
    s.bump = craterBump(craters, p, 0.6f, &shade);
    float g = (0.6f + 0.12f * mottle + 0.05f * grit) * shade;
    float mare = smoothstep(0.15f, 0.4f, fbm(p * 1.3f + V3{2, 2, 2}, 56, 3));
    // Crater shading darkens floors and lightens rims, and the dark mare regions take off up to
    // another 30%.
    g *= 1 - 0.3f * mare;
    s.albedo = V3{g * 1.02f, g * 0.99f, g * 0.95f};
    return s;
}

Surface toxic(V3 p) {
    static const Ramp haze{{{0.0f, rgb(92, 100, 20)},
                            {0.4f, rgb(150, 170, 40)},
                            {0.7f, rgb(196, 206, 70)},
                            {1.0f, rgb(226, 232, 130)}}};
    // Each axis is displaced by its own noise field, which bends the bands below.
    V3 warp{fbm(p * 2.0f, 67, 3), fbm(p * 2.0f, 68, 3), fbm(p * 2.0f, 69, 3)};
    V3 q = p + warp * 0.35f;
    float bands = std::sin(q.y * 9.0f + fbm(V3{q.x * 2, q.y * 5, q.z * 2}, 70, 4) * 2.5f);
    float t = 0.5f + 0.22f * bands + 0.3f * fbm(q * 3.5f, 71, 4);
    Surface s;
    s.albedo = haze(t);
    // A thin haze with at most 35% cover.
    s.cloud = smoothstep(0.35f, 0.7f, fbm(q * 4.0f, 72, 3)) * 0.35f;
    return s;
}

Surface inferno(V3 p) {
    Surface s;
    float crust = fbm(p * 3.0f, 79, 4);
    s.albedo = mix(rgb(40, 16, 12), rgb(92, 40, 26), smoothstep(-0.5f, 0.5f, crust));
    float cracks = ridged(p * 2.6f, 80, 4);
    // Only ridges above 0.55 turn to lava, and the power of 2.2 narrows them further.
    float lava = std::pow(smoothstep(0.55f, 0.95f, cracks), 2.2f);
    float pools = smoothstep(0.45f, 0.75f, fbm(p * 1.8f + V3{9, 1, 3}, 81, 4));
    float heat = std::max(lava, pools * 0.85f);
    s.albedo = mix(s.albedo, rgb(60, 18, 8), heat);
    // Glow shifts from deep red to yellow as heat squared rises, and its strength scales with
    // heat, so cold crust adds no glow.
    s.glow = mix(rgb(200, 40, 6), rgb(255, 200, 70), heat * heat) * (heat * 1.15f);
    return s;
}

Surface ringedBands(V3 p) {
    static const Ramp bands{{{0.0f, rgb(150, 112, 66)},
                             {0.3f, rgb(196, 158, 98)},
                             {0.55f, rgb(228, 200, 142)},
                             {0.8f, rgb(242, 226, 182)},
                             {1.0f, rgb(210, 180, 120)}}};
    float turb = fbm(V3{p.x * 2.0f, p.y * 9.0f, p.z * 2.0f}, 89, 4);
    float lat = p.y + 0.035f * turb;
    // The bands depend on latitude alone: noise is sampled along a line whose x is the scaled
    // latitude, with y and z fixed. turb wobbles the latitude so that band edges wander.
    float t = 0.5f + 0.5f * noise(V3{lat * 6.5f, 0.37f, 0.71f}, 90) * 1.6f;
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
    float turb = fbm(V3{p.x * 2.5f, p.y * 10.0f, p.z * 2.5f}, 97, 5);
    float lat = p.y + 0.03f * turb;
    // Belts and zones of uneven width: a noise of the latitude alone.
    float t = 0.5f + 0.45f * fbm(V3{lat * 4.2f, 0.31f, 0.77f}, 98, 3) + 0.08f * turb;
    Surface s;
    s.albedo = bands(t);
    // A great storm, an oval eye in the southern belts.
    V3 eye = normalize({0.25f, -0.36f, 0.9f});
    V3 d = p - eye;
    // Scaled distance that makes the storm wider than it is tall, weighting y by 2.2 against 0.35
    // for x and z. The storm is full inside 0.1 and gone beyond 0.17.
    float oval = std::sqrt(d.x * d.x * 0.35f + d.y * d.y * 2.2f + d.z * d.z * 0.35f);
    float storm = smoothstep(0.17f, 0.1f, oval);
    s.albedo = mix(s.albedo, rgb(196, 84, 52), storm);
    s.albedo = mix(s.albedo, rgb(150, 155, 175), smoothstep(0.8f, 0.97f, std::fabs(p.y)) * 0.6f);
    return s;
}

Surface moonRock(V3 p, uint32_t seed, V3 tintColour) {
    // Two crater sets built once. The seed's lowest bit picks between them, so seed 301 uses the
    // set from 502 and seed 302 uses the set from 501.
    static const std::array<std::vector<Crater>, 2> craters{scatterCraters(501, 14, 0.18f, 0.5f),
                                                      scatterCraters(502, 10, 0.2f, 0.5f)};
    Surface s;
    float shade = 1;
    s.bump = craterBump(craters[seed & 1], p, 0.25f, &shade);
    // The seed also picks the mottling noise.
    float g = (0.6f + 0.15f * fbm(p * 2.5f, seed, 3)) * shade;
    s.albedo = tintColour * g;
    return s;
}

// Builds one class's settings, each case setting orientation, surface and lighting and leaving
// every other field at the Body defaults. Barren sets no atmosphere, rim or halo, so those stay 0.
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
        // The halo is drawn all the way round the disc rather than only on the lit side.
        b.haloNeedsLight = false;
        break;
    case PlanetClass::RingedGaseous: {
        b.radius = 11.0f;
        b.orient = orientation(-14, 13, 0);
        b.surface = ringedBands;
        b.atmosphere = rgb(255, 230, 180);
        b.rim = 0.35f, b.halo = 1.0f, b.haloAlpha = 0.3f;
        b.wrap = 0.1f;
        Ring& ring = b.ring.emplace();
        ring.inner = 1.32f;
        ring.outer = 2.62f;
        ring.density = [](float r) {
            float d = 0;
            if (r < 1.55f) d = 0.25f * smoothstep(1.32f, 1.4f, r);             // faint inner ring
            else if (r < 2.05f) d = 0.95f;                                     // bright broad ring
            else if (r < 2.16f) d = 0.08f;                                     // the dark gap
            else d = 0.72f * smoothstep(2.62f, 2.52f, r);                      // outer ring
            // A fine ripple of ±15% across the ring, about eleven cycles per body radius (70 /
            // 2π).
            d *= 0.85f + 0.15f * std::sin(r * 70.0f);
            return d;
        };
        ring.colour = [](float r) {
            // Brightest where both easings are complete, between 2.0 and 2.1 radii.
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

}  // namespace

// Paints one class's planet in a 64 x 32 picture at 4 x 4 samples per pixel. For the lunar gas
// giant, two moons are composited over it in list order.
QImage paintPlanet(PlanetClass c) {
    Body body = planetBody(c);
    std::vector<Body> moons;
    if (c == PlanetClass::LunarGaseous) {
        Body big;
        big.cx = 8.5f, big.cy = 20.5f, big.radius = 4.0f;
        big.orient = orientation(0, 0, 20);
        big.surface = [](V3 p) { return moonRock(p, 301, rgb(200, 190, 176)); };
        big.ambient = 0.02f, big.wrap = 0;
        // small copies big's settings, then replaces its position, size and surface.
        Body small = big;
        small.cx = 55.5f, small.cy = 9.0f, small.radius = 2.6f;
        small.surface = [](V3 p) { return moonRock(p, 302, rgb(190, 206, 224)); };
        moons = {big, small};
    }
    return rasterise(64, 32, 4, [&](float x, float y) {
        Px px = shadeBody(body, x, y);
        for (const Body& m : moons) px = over(shadeBody(m, x, y), px);
        return px;
    });
}

// ------------------------------------------------------------------- sun

QImage paintSun() {
    // The sun is centred in a 64 x 32 picture with an 8.5-pixel disc. Around it, a premultiplied
    // corona is painted as alpha over nothing.
    const float cx = 32, cy = 16, r = 8.5f;
    return rasterise(64, 32, 4, [&](float x, float y) {
        float X = x - cx, Y = cy - y, d = std::sqrt(X * X + Y * Y);
        // The corona: a soft glow with faint streamers, and a thin flare
        // along the horizontal.
        float ang = std::atan2(Y, X);
        // Noise sampled around a circle by the pixel's angle varies the inner glow, giving faint
        // radial streamers.
        float streak = 0.75f + 0.25f * noise(V3{std::cos(ang) * 3, std::sin(ang) * 3, 0.5f}, 7) * 2;
        // out is the distance past the disc's edge, and 0 inside the disc.
        float out = std::max(0.0f, d - r);
        float glow = 0.95f * std::exp(-out / 2.2f) * streak + 0.35f * std::exp(-out / 6.0f);
        float flare = std::exp(-Y * Y / 0.45f) * std::exp(-std::fabs(X) / 13.0f) * 0.8f +
                      std::exp(-X * X / 0.35f) * std::exp(-std::fabs(Y) / 5.0f) * 0.35f;
        // Fade out well before the picture's edges so the glow never shows a seam.
        float edge = smoothstep(0, 4, std::min({x, 64 - x})) * smoothstep(0, 3.5f, std::min(y, 32 - y));
        // Subtracting 0.02 cuts off the faintest tail, so the glow reaches exactly zero before the
        // edges.
        float a = clamp01((glow + flare) * edge - 0.02f);
        V3 corona = mix(rgb(255, 160, 20), rgb(255, 230, 90), clamp01(glow + flare - 0.35f));
        Px halo = tint(corona, a);
        // Outside the disc only the corona shows. Inside, the photosphere is drawn opaque and
        // covers it.
        if (d >= r) return halo;
        float mu = std::sqrt(std::max(0.0f, 1 - d * d / (r * r)));
        V3 n{X / r, Y / r, mu};
        float gran = fbm(n * 6.0f, 8, 3) * 0.07f;
        // Limb brightness is 1 at the centre and 0.55 at the edge, plus a small granulation term.
        float limb = 0.55f + 0.45f * std::pow(mu, 0.6f) + gran;
        V3 c = mix(rgb(255, 160, 10), rgb(255, 246, 170), clamp01(limb * limb));
        return opaque(c * std::min(1.0f, 0.5f + limb));
    });
}

namespace {

// --------------------------------------------------------------- asteroids

struct Rock {
    float x, y, r, angle, squash;
    std::array<float, 4> phase;
    V3 colour;
    uint32_t seed;
};

// Places three fixed rocks, then tries random spots up to 4000 times until there are 26. Rocks
// four to nine get radii of 1.8–3.0 and later ones 0.7–1.5. A spot is kept only inside the ellipse
// centred at (32, 16) with half-axes 29 and 13.5, and only if it is at least one pixel clear of
// every earlier rock.
std::vector<Rock> scatterRocks() {
    Rng rng(2024);
    std::vector<Rock> rocks;
    auto place = [&](float x, float y, float r) {
        Rock k;
        k.x = x, k.y = y, k.r = r;
        k.angle = rng.range(0, kPi);
        k.squash = rng.range(0.62f, 0.95f);
        for (float& ph : k.phase) ph = rng.range(0, 2 * kPi);
        float warm = rng.uniform();
        // Colour lies between grey and warm brown, then gets a random brightness of 0.8–1.1.
        k.colour = mix(rgb(128, 122, 116), rgb(150, 120, 92), warm) * rng.range(0.8f, 1.1f);
        k.seed = rng.next();
        rocks.push_back(k);
    };
    place(31, 15.5f, 6.4f);  // the big one in the middle
    place(14, 19, 4.4f);
    place(49, 12, 4.0f);
    int tries = 0;
    while (rocks.size() < 26 && tries++ < 4000) {
        float r = rocks.size() < 9 ? rng.range(1.8f, 3.0f) : rng.range(0.7f, 1.5f);
        float x = rng.range(3, 61), y = rng.range(3, 29);
        float ex = (x - 32) / 29, ey = (y - 16) / 13.5f;
        if (ex * ex + ey * ey > 1) continue;
        bool clear = std::all_of(rocks.begin(), rocks.end(), [&](const Rock& o) {
            return std::hypot(o.x - x, o.y - y) > o.r + r + 1.0f;
        });
        if (clear) place(x, y, r);
    }
    return rocks;
}

Px shadeRock(const Rock& k, float x, float y) {
    float dx = x - k.x, dy = k.y - y;
    // Quick reject: the lobed outline reaches at most 1.34 r, and rho is never smaller than the
    // plain distance, so anything beyond r√2 is outside.
    if (dx * dx + dy * dy > k.r * k.r * 2.0f) return {};
    float ca = std::cos(k.angle), sa = std::sin(k.angle);
    // u and v are the offset in the rock's own rotated frame, with v stretched by 1/squash, which
    // flattens the outline.
    float u = dx * ca + dy * sa, v = (-dx * sa + dy * ca) / k.squash;
    float rho = std::sqrt(u * u + v * v), th = std::atan2(v, u);
    // The outline radius wobbles with angle through four harmonics of random phase.
    float edge = k.r * (1 + 0.14f * std::sin(2 * th + k.phase[0]) + 0.1f * std::sin(3 * th + k.phase[1]) +
                        0.06f * std::sin(5 * th + k.phase[2]) + 0.04f * std::sin(7 * th + k.phase[3]));
    if (rho >= edge) return {};
    float s = rho / edge;
    // Treat the rock as a lumpy ellipsoid for its normal.
    V3 n{dx / edge, dy / edge, std::sqrt(std::max(0.0f, 1 - s * s)) * 0.9f + 0.1f};
    // Noise is sampled in rock-relative space, and seed % 97 gives each rock its own z slice.
    V3 sp{dx / k.r * 2.5f, dy / k.r * 2.5f, float(k.seed % 97)};
    float e = 0.08f;
    float h0 = fbm(sp, k.seed, 3);
    float hx = fbm(sp + V3{e, 0, 0}, k.seed, 3), hy = fbm(sp + V3{0, e, 0}, k.seed, 3);
    // Finite differences with step 0.08 give the height field's slope, and subtracting it tilts
    // the normal like a bump map.
    n = normalize(n + V3{-(hx - h0) / e, -(hy - h0) / e, 0} * 0.35f);
    float diffuse = clamp01(dot(n, kLight));
    float pits = 1 - 0.25f * smoothstep(0.25f, 0.5f, fbm(sp * 1.7f, k.seed + 7, 2));
    V3 c = k.colour * (0.03f + 1.3f * std::pow(diffuse, 1.3f)) * pits;
    // A broad highlight with exponent 10 on top of the diffuse colour.
    c = c + V3{1, 0.95f, 0.9f} * (0.3f * std::pow(std::max(0.0f, dot(n, kHalfway)), 10.0f));
    return opaque(c);
}

}  // namespace

QImage paintAsteroids() {
    std::vector<Rock> rocks = scatterRocks();
    return rasterise(64, 32, 4, [&](float x, float y) {
        // The first rock in list order that covers the pixel wins, so where outlines overlap, the
        // earlier rock hides the later.
        for (const Rock& k : rocks) {
            Px p = shadeRock(k, x, y);
            if (p.a > 0) return p;
        }
        return Px{};
    });
}

// ------------------------------------------------------------------ flags

QImage paintFlag(FlagColour which) {
    // The enum's integer value indexes this table of nine colours.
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
            // sin² across the rod, with u shifted by 0.25 so the brightest line sits left of
            // centre, toward the light.
            float shade = 0.35f + 0.75f * std::pow(std::sin(kPi * std::min(1.0f, u + 0.25f)), 2.0f);
            return opaque(rgb(196, 198, 206) * shade);
        }
        // The cloth, waving away from the pole.
        float s = (x - 3.0f) / 10.6f;
        if (s < 0 || s > 1) return {};
        float phase = s * 5.4f;
        // The wave's amplitude grows with sqrt(s): zero at the pole and at most 0.85 pixels along
        // the free end.
        float wave = 0.85f * std::sqrt(s) * std::sin(phase);
        // Top and bottom follow the same wave, so the cloth keeps a height of about 9.4 pixels.
        float top = 2.3f + wave, bottom = 11.7f + wave * 0.9f;
        if (y < top || y > bottom) return {};
        float fold = std::cos(phase + 0.7f);
        float shade = 0.9f + 0.14f * fold;
        float shine = std::pow(std::max(0.0f, fold), 6.0f) * 0.25f;
        // Distance to the nearest free edge (top, bottom or fly end). The band within 0.6 pixels
        // of it is darkened as a hem.
        float seam = std::min({y - top, bottom - y, (1 - s) * 10.6f});
        if (seam < 0.6f) shade *= 0.7f;
        V3 c = cloth;
        if (nobody) {
            // A ring crossed by a bar: the flag of no one.
            float mx = x - 8.4f, my = y - (top + bottom) * 0.5f;
            float d = std::sqrt(mx * mx + my * my);
            // Distance from the diagonal through the emblem's centre that runs from upper left to
            // lower right.
            float bar = std::fabs(mx * 0.7071f - my * 0.7071f);
            if (std::fabs(d - 2.8f) < 0.55f || (bar < 0.55f && d < 2.8f)) c = rgb(40, 40, 46);
        }
        return opaque(c * shade + V3{1, 1, 1} * shine);
    });
}

// ---------------------------------------------------------------- station

QImage paintStation() {
    const int k = 4;  // painted large, then reduced for smooth edges
    QImage big(29 * k, 27 * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    const QPointF c(14.5, 13.8);
    const double rx = 11.4, ry = 6.0;
    const QRectF ringRect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);

    // Qt arc angles are in degrees, counterclockwise from three o'clock, so 0–180 is the upper
    // half: the far side of the tilted ring.
    auto arc = [&](double from, double span) {
        QPainterPath path;
        path.arcMoveTo(ringRect, from);
        path.arcTo(ringRect, from, span);
        return path;
    };
    // Three strokes: a dark outline, the gradient body, then a thin highlight shifted up and left.
    // The near half uses lighter tones.
    auto tube = [&](const QPainterPath& path, bool front) {
        QLinearGradient g(c.x() - rx, c.y() - ry, c.x() + rx, c.y() + ry);
        g.setColorAt(0, front ? QColor(226, 230, 238) : QColor(150, 156, 170));
        g.setColorAt(1, front ? QColor(96, 102, 120) : QColor(60, 64, 78));
        p.strokePath(path, QPen(QColor(28, 32, 44), 3.3, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(path, QPen(QBrush(g), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(path.translated(-0.2, -0.55),
                     QPen(QColor(255, 255, 255, front ? 170 : 80), 0.6, Qt::SolidLine, Qt::FlatCap));
    };
    auto spoke = [&](double degrees) {
        double a = degrees * kPi / 180;
        // The sine is subtracted because y grows downward, which matches arc's counterclockwise
        // angles.
        QPointF end(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
        p.setPen(QPen(QColor(30, 34, 46), 1.5));
        p.drawLine(c, end);
        p.setPen(QPen(QColor(170, 176, 190), 0.8));
        p.drawLine(c, end);
    };
    auto panel = [&](double y) {
        QRectF r(8.0, y, 13.0, 2.6);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(70, 110, 200));
        g.setColorAt(1, QColor(20, 34, 90));
        p.setPen(QPen(QColor(150, 170, 210), 0.4));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(140, 170, 230, 120), 0.3));
        for (double gx = r.left() + 1.6; gx < r.right() - 0.5; gx += 1.6)
            p.drawLine(QPointF(gx, r.top()), QPointF(gx, r.bottom()));
    };
    auto lamp = [&](QPointF at, QColor colour) {
        QRadialGradient g(at, 1.6);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.3, colour);
        colour.setAlpha(0);
        g.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, 1.6, 1.6);
    };

    // Drawing order supplies the depth: first the far half and back spokes, then mast, panels, hub
    // and light, then front spokes and the near half over them.
    tube(arc(0, 180), false);  // the far half of the ring
    spoke(45);
    spoke(135);
    // The mast through the hub, with a solar panel at each end.
    QLinearGradient mast(c.x() - 0.8, 0, c.x() + 0.8, 0);
    mast.setColorAt(0, QColor(220, 224, 232));
    mast.setColorAt(1, QColor(80, 86, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(mast);
    p.drawRect(QRectF(c.x() - 0.8, 2.4, 1.6, 22.6));
    panel(2.6);
    panel(22.0);
    QRadialGradient hub(c.x() - 1.2, c.y() - 1.4, 4.2);
    hub.setColorAt(0, QColor(250, 250, 255));
    hub.setColorAt(0.45, QColor(160, 168, 186));
    hub.setColorAt(1, QColor(50, 54, 70));
    p.setPen(QPen(QColor(24, 28, 40), 0.5));
    p.setBrush(hub);
    p.drawEllipse(c, 3.3, 3.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 220, 255, 200));
    p.drawEllipse(QRectF(c.x() - 1.2, c.y() - 0.2, 2.4, 1.1));  // the docking light
    spoke(225);
    spoke(315);
    tube(arc(180, 180), true);  // the near half
    // Eight window lights along the near half, from 200 to 340 degrees in 20-degree steps.
    for (int a = 200; a <= 340; a += 20) {
        double t = a * kPi / 180;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 120));
        p.drawEllipse(QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t)), 0.45, 0.45);
    }
    lamp(QPointF(c.x(), 1.7), QColor(255, 50, 40));
    lamp(QPointF(c.x(), 25.4), QColor(60, 255, 90));
    p.end();
    // The drawing was made at four times the size; smooth scaling down to 29 x 27 averages it,
    // softening the thin lines.
    return big.scaled(29, 27, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ------------------------------------------------------- selection marker

QImage paintMarker() {
    QImage img(64, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor bright(150, 255, 150), core(0, 225, 40), shadow(0, 0, 0, 110);
    // Corner brackets: two pixels thick, the outer line lighter, a faint
    // dark edge inside so they stay visible over bright bodies. They stop one
    // pixel short of the picture's edge.
    auto bracket = [&](int x, int y, int sx, int sy) {
        const int lx = 11, ly = 7;
        auto hline = [&](int row, int len, QColor col) {
            // An arm running left or up must start len - 1 pixels before the corner so that it
            // ends on it.
            int x0 = sx > 0 ? x : x - len + 1;
            p.fillRect(x0, row, len, 1, col);
        };
        auto vline = [&](int colm, int len, QColor col) {
            int y0 = sy > 0 ? y : y - len + 1;
            p.fillRect(colm, y0, 1, len, col);
        };
        hline(y, lx, bright);
        vline(x, ly, bright);
        hline(y + sy, lx - 1, core);
        vline(x + sx, ly - 1, core);
        // The dark inner edge, starting where the lines leave the corner.
        int x0 = sx > 0 ? x + 2 : x - lx + 1, y0 = sy > 0 ? y + 2 : y - ly + 1;
        p.fillRect(x0, y + 2 * sy, lx - 2, 1, shadow);
        p.fillRect(x + 2 * sx, y0, 1, ly - 2, shadow);
    };
    bracket(1, 1, 1, 1);
    bracket(62, 1, -1, 1);
    bracket(1, 30, 1, -1);
    bracket(62, 30, -1, -1);
    // Cross-hair ticks reaching toward the middle, brightening as they near it.
    const int mx = 32, my = 16;
    auto tick = [&](int x0, int y0, int dx, int dy, int len) {
        for (int i = 0; i < len; ++i) {
            QColor col = core;
            // Alpha rises linearly from 110 at the outer end to 255 at the inner end. std::max
            // keeps the divisor at 1 or more when len is 1.
            col.setAlpha(110 + 145 * i / std::max(1, len - 1));
            p.fillRect(x0 + dx * i, y0 + dy * i, 1, 1, col);
        }
    };
    tick(7, my, 1, 0, 20);        // left, ends at x 26
    tick(57, my, -1, 0, 20);      // right, ends at x 38
    tick(mx, 4, 0, 1, 8);         // top, ends at y 11
    tick(mx, 28, 0, -1, 8);       // bottom, ends at y 21
    // Small nibs across the inner ends frame the gap.
    p.fillRect(26, my - 1, 1, 3, core);
    p.fillRect(38, my - 1, 1, 3, core);
    p.fillRect(mx - 1, 11, 3, 1, core);
    p.fillRect(mx - 1, 21, 3, 1, core);
    p.end();
    return img;
}

// -------------------------------------------------------------- star field

QImage paintStarField() {
    const int w = 533, h = 425;
    // buf holds unclamped light per pixel. Stars are added into it and only the final pass clamps,
    // so overlapping glows sum.
    std::vector<V3> buf(size_t(w) * h);
    // A faint band of the galaxy runs from the lower left to the upper right.
    const V3 bandDir = normalize({1.0f, -0.62f, 0});
    auto bandAt = [&](float x, float y) {
        float px = x - w * 0.5f, py = y - h * 0.55f;
        // Perpendicular distance from the line through the band's centre along bandDir. Across the
        // band the brightness is Gaussian with sigma 95 pixels.
        float off = px * -bandDir.y - py * bandDir.x;  // distance from the band's centre line
        return std::exp(-off * off / (2 * 95.0f * 95.0f));
    };
    // The nebula is smooth: work it out on every second pixel and blend
    // between, which keeps start-up quick.
    auto nebulaAt = [&](float x, float y) {
        float fx = x / 160.0f, fy = y / 160.0f;
        V3 p{fx, fy, 0.5f};
        V3 warp{fbm(p * 1.3f, 301, 3), fbm(p * 1.3f + V3{4, 1, 0}, 302, 3), 0};
        V3 q = p + warp * 0.6f;
        float cloud = smoothstep(-0.35f, 0.75f, fbm(q * 1.6f, 303, 6));
        float wisps = std::pow(ridged(q * 2.2f, 304, 5), 3.0f);
        float band = bandAt(x, y);
        float dust = smoothstep(0.1f, 0.6f, fbm(q * 3.0f + V3{2, 7, 0}, 305, 4));
        float density = (cloud * 0.6f + wisps * 0.5f) * (0.35f + 0.85f * band) * (1 - 0.7f * dust);
        float hue = smoothstep(-0.5f, 0.5f, fbm(p * 0.9f, 306, 3));
        V3 neb = mix(rgb(40, 60, 150), rgb(120, 36, 130), hue);
        neb = mix(neb, rgb(30, 110, 130), smoothstep(0.3f, 0.8f, fbm(p * 1.4f, 307, 3)) * 0.5f);
        return neb * (density * 0.34f) + rgb(12, 11, 22) * (band * 0.5f);
    };
    // The grid samples every even pixel. The two extra columns and rows supply the right and lower
    // neighbours that the last odd pixel blends with (533 / 2 + 2 = 268).
    const int gw = w / 2 + 2, gh = h / 2 + 2;
    std::vector<V3> grid(size_t(gw) * gh);
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) grid[size_t(j) * gw + i] = nebulaAt(2.0f * i, 2.0f * j);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = x / 2, j = y / 2;
            // Odd pixels lie half-way between two samples, so tx and ty are either 0 or 0.5.
            const float tx = (x % 2) * 0.5f, ty = (y % 2) * 0.5f;
            const V3 top = mix(grid[size_t(j) * gw + i], grid[size_t(j) * gw + i + 1], tx);
            const V3 bottom = mix(grid[size_t(j + 1) * gw + i], grid[size_t(j + 1) * gw + i + 1], tx);
            // A faint base gradient that brightens toward the lower right.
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
        // Gaussian spread out to three sigma, measured from pixel centres at +0.5.
        int reach = int(std::ceil(sigma * 3));
        float norm = 1.0f / (2 * sigma * sigma);
        for (int y = int(cy) - reach; y <= int(cy) + reach; ++y)
            for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                add(x, y, c * std::exp(-(dx * dx + dy * dy) * norm));
            }
    };
    auto starColour = [](Rng& rng) {
        // About 25% bluish, 50% white, 17% warm white and 8% orange.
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
        // A faint star is kept with probability 0.3 + 0.7 × band: 30% far from the band and every
        // one at its centre line.
        if (rng.uniform() > 0.3f + 0.7f * bandAt(x, y)) continue;
        // The power of 2.5 skews brightness toward the faint end of 0.08–0.53.
        float b = 0.08f + 0.45f * std::pow(rng.uniform(), 2.5f);
        splat(x, y, 0.45f, starColour(rng) * (b * 1.3f));
    }
    // Brighter stars.
    for (int i = 0; i < 150; ++i) {
        float x = rng.range(0, w), y = rng.range(0, h);
        float b = rng.range(0.6f, 1.4f);
        V3 c = starColour(rng);
        splat(x, y, 0.55f, c * (b * 1.8f));
        // A wider, dim splat gives each brighter star a soft halo.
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
            // Four spikes 11 pixels long, fading as 0.6·e^(-s/3.5): about 0.45 beside the star and
            // 0.026 at the tip.
            V3 spike = c * (0.6f * std::exp(-s / 3.5f));
            add(int(x) + s, int(y), spike);
            add(int(x) - s, int(y), spike);
            add(int(x), int(y) + s, spike);
            add(int(x), int(y) - s, spike);
        }
    }

    // Opaque RGB32, with each channel clamped to 0..255.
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

// ------------------------------------------------------------------- icon

namespace sv::paint {

// The program's icon: a ringed blue world lit from the upper left, on a round
// patch of deep space with a few stars. The same drawing at every size.
QImage paintIcon(int size) {
    const float s = float(size);
    // The Terran surface and atmosphere with the ringed giant's ring copied on. Ring bounds are in
    // body radii, so they scale with the new radius.
    Body world = planetBody(PlanetClass::Terran);
    const Body ringed = planetBody(PlanetClass::RingedGaseous);
    world.cx = world.cy = s * 0.5f;
    world.radius = s * 0.2f;
    world.ring = ringed.ring;
    world.orient = orientation(-22, 16, 40);
    // The halo scales with the icon but stays at least one pixel wide.
    world.halo = std::max(1.0f, s * 0.03f);
    const float disc = s * 0.47f;
    Rng rng(4711);
    struct Star { float x, y, r, b; };
    std::vector<Star> stars;
    for (int i = 0; i < 14; ++i) {
        // The square root of a uniform spreads stars evenly over the disc's area, out to 90% of
        // its radius.
        float a = rng.uniform() * 2 * kPi, d = std::sqrt(rng.uniform()) * disc * 0.9f;
        stars.push_back({s * 0.5f + std::cos(a) * d, s * 0.5f + std::sin(a) * d,
                         std::max(0.6f, s / 110.0f) * (0.6f + rng.uniform()), 0.5f + 0.5f * rng.uniform()});
    }
    // Icons of 128 pixels or more take 3 x 3 samples per pixel instead of 4 x 4.
    return rasterise(size, size, size >= 128 ? 3 : 4, [&](float x, float y) {
        const float X = x - s * 0.5f, Y = s * 0.5f - y, d = std::sqrt(X * X + Y * Y);
        Px back;
        if (d < disc) {
            // Deep blue space, brighter towards the light, with a soft rim.
            float t = clamp01((X * kLight.x + Y * kLight.y) / disc * 0.5f + 0.5f);
            V3 c = mix(rgb(6, 8, 26), rgb(34, 40, 96), t * t);
            float neb = 0.5f + 0.5f * fbm(V3{x / s * 3.0f, y / s * 3.0f, 0.3f}, 77, 4);
            c = c + rgb(60, 30, 90) * (0.35f * neb * neb);
            for (const Star& st : stars) {
                float dx = x - st.x, dy = y - st.y;
                c = c + V3{1, 1, 1} * (st.b * std::exp(-(dx * dx + dy * dy) / (st.r * st.r)));
            }
            // Fades the patch from 1 to 0 over its outer pixel, or over 2% of the size when that
            // is wider, smoothing the round edge.
            float edge = smoothstep(disc, disc - std::max(1.0f, s * 0.02f), d);
            float rimGlow = smoothstep(disc - s * 0.06f, disc, d) * 0.5f;
            back = tint(c + rgb(110, 150, 255) * rimGlow, edge);
        }
        // The world is layered over the patch; outside the disc, back stays transparent.
        return over(shadeBody(world, x, y), back);
    });
}

}  // namespace sv::paint
