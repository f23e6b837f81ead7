#pragma once
// A body of the map lit as a sphere by the map's sun: a planet, a moon or the
// icon's world. Its surface is a function of the point on the unit sphere; the
// shading adds the light, the atmosphere's rim and halo and an optional ring.
#include <functional>
#include <optional>

#include "assets/PictureKinds.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

// Sunlight comes from the upper left, a little in front of the map.
extern const shading::V3 kLight;
// Halfway between the light and the viewer: where highlights peak.
extern const shading::V3 kHalfway;

struct Surface {
    shading::V3 albedo;
    float shine = 0;   // specular strength (water)
    shading::V3 glow;  // light of its own (lava)
    float cloud = 0;   // cloud cover over the albedo
    shading::V3 bump;  // tilt of the normal, in surface space (craters)
};

struct Ring {
    float inner = 1.3f, outer = 2.4f;     // in body radii
    std::function<float(float)> density;  // of the radius in body radii
    std::function<shading::V3(float)> colour;
};

struct Body {
    float cx = 32, cy = 16, radius = 13.5f;
    shading::M3 orient;      // view space to surface space
    std::function<Surface(shading::V3)> surface;
    shading::V3 atmosphere;  // rim and halo colour
    float rim = 0;           // strength of the lit atmosphere rim
    float halo = 0;          // width in pixels of the glow past the limb
    float haloAlpha = 0;
    bool haloNeedsLight = true;
    float wrap = 0.05f;      // softness of the terminator
    float ambient = 0.025f;
    shading::V3 cloudColour{0.97f, 0.98f, 1.0f};
    std::optional<Ring> ring;

    shading::V3 axis() const { return orient.transposed() * shading::V3{0, 1, 0}; }
};

// The body at picture position (x, y): the lit sphere, its halo past the
// limb and its ring in front of or behind it. Alpha 0 where there is nothing.
shading::Px shadeBody(const Body& b, float x, float y);

// Turns a body: roll in the picture's plane, tilt towards the viewer, spin
// about its axis; in degrees.
shading::M3 orientation(float rollDeg, float towardViewerDeg, float spinDeg);

// Every planet class as it is painted on the map (PlanetArt.cpp).
Body planetBody(PlanetClass c);

}  // namespace sv::paint
