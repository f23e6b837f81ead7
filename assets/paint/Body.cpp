// The map's bodies lit as spheres: the surface's colour under diffuse light
// with a soft terminator, a highlight on water, clouds, the atmosphere's lit
// rim and halo, and a ring that casts its shadow on the body and catches the
// body's shadow behind it.
#include "assets/paint/Body.h"

#include <algorithm>
#include <cmath>

namespace sv::paint {

using namespace shading;

const V3 kLight = normalize({-0.72f, 0.42f, 0.56f});
const V3 kHalfway = normalize(kLight + V3{0, 0, 1});

namespace {

float ringShadow(const Body& b, V3 point) {
    if (!b.ring) return 1;
    V3 ax = b.axis();
    float dl = dot(ax, kLight);
    if (std::fabs(dl) < 1e-4f) return 1;
    float s = -dot(ax, point) / dl;
    if (s <= 0) return 1;
    float rr = length(point + kLight * s) / b.radius;
    if (rr < b.ring->inner || rr > b.ring->outer) return 1;
    return 1 - 0.75f * b.ring->density(rr);
}

// The lit sphere itself, or nothing (alpha 0) off the disc.
Px shadeSphere(const Body& b, float X, float Y) {
    float r = b.radius, d2 = X * X + Y * Y;
    if (d2 >= r * r) return {};
    V3 n{X / r, Y / r, std::sqrt(std::max(0.0f, 1 - d2 / (r * r)))};
    V3 p = b.orient * n;
    Surface s = b.surface(p);
    V3 ns = normalize(n + b.orient.transposed() * s.bump);

    float shadow = ringShadow(b, n * r);
    auto light = [&](V3 normal) {
        float ndl = dot(normal, kLight);
        return std::pow(clamp01((ndl + b.wrap) / (1 + b.wrap)), 1.15f) * shadow;
    };
    float diffuse = light(ns);
    float limb = 0.72f + 0.28f * std::sqrt(n.z);
    V3 c = s.albedo * (b.ambient + 1.08f * diffuse * limb);
    if (s.shine > 0 && diffuse > 0) {
        float specular = std::pow(std::max(0.0f, dot(ns, kHalfway)), 28.0f);
        c = c + V3{0.85f, 0.9f, 1.0f} * (s.shine * specular * diffuse);
    }
    if (s.cloud > 0) {
        V3 cc = b.cloudColour * (b.ambient + 1.12f * light(n) * limb);
        c = mix(c, cc, clamp01(s.cloud));
    }
    float rimLight = clamp01(dot(n, kLight) * 0.9f + 0.35f);
    c = c + b.atmosphere * (b.rim * std::pow(1 - n.z, 2.6f) * rimLight);
    c = c + s.glow;
    return opaque(c);
}

// The atmosphere's glow just past the limb.
Px shadeHalo(const Body& b, float X, float Y) {
    if (b.halo <= 0) return {};
    float d = std::sqrt(X * X + Y * Y), r = b.radius;
    if (d < r || d > r + b.halo) return {};
    float t = (d - r) / b.halo;
    float lit = 1;
    if (b.haloNeedsLight) lit = clamp01((X * kLight.x + Y * kLight.y) / d * 0.75f + 0.45f);
    return tint(b.atmosphere, (1 - t) * (1 - t) * b.haloAlpha * lit);
}

Px shadeRing(const Body& b, float X, float Y, float* depth) {
    const Ring& ring = *b.ring;
    V3 ax = b.axis();
    if (std::fabs(ax.z) < 1e-3f) return {};
    float z = -(ax.x * X + ax.y * Y) / ax.z;
    V3 q{X, Y, z};
    float rr = length(q) / b.radius;
    if (rr < ring.inner || rr > ring.outer) return {};
    *depth = z;
    float dens = clamp01(ring.density(rr));
    // The planet's shadow falls across the ring behind it.
    float bq = dot(q, kLight), cq = dot(q, q) - b.radius * b.radius;
    float disc = bq * bq - cq;
    float lit = (disc > 0 && -bq + std::sqrt(disc) > 0) ? 0.12f : 1.0f;
    float face = 0.55f + 0.45f * std::fabs(dot(ax, kLight));
    return tint(ring.colour(rr) * (lit * face), dens);
}

}  // namespace

Px shadeBody(const Body& b, float x, float y) {
    float X = x - b.cx, Y = b.cy - y;
    Px body = shadeSphere(b, X, Y);
    if (body.a == 0) body = shadeHalo(b, X, Y);
    if (!b.ring) return body;
    float z = 0;
    Px ring = shadeRing(b, X, Y, &z);
    if (ring.a == 0) return body;
    float d2 = X * X + Y * Y, r2 = b.radius * b.radius;
    bool inFront = d2 >= r2 || z > std::sqrt(r2 - d2);
    return inFront ? over(ring, body) : body;
}

M3 orientation(float rollDeg, float towardViewerDeg, float spinDeg) {
    return rotY(deg(spinDeg)) * rotX(deg(towardViewerDeg)) * rotZ(deg(rollDeg));
}

}  // namespace sv::paint
