// The world of the intro, a globe of blue seas and green land lit from the
// upper left, in the seven states of its destruction: clear, bright (the first
// flashes), wipe (a fire front sweeps over it), light (white-hot), dark
// (charred, with glowing rifts), ugly (the crust broken into plates over
// lava) and grey (dead ash). Worked out per pixel on a sphere so the land
// keeps its shape from state to state.
#include <algorithm>
#include <cmath>

#include "assets/paint/IntroArt.h"
#include "assets/paint/Shading.h"

namespace sv::paint {

using namespace shading;

namespace {

constexpr int kWidth = 553, kHeight = 435;
constexpr float kRadius = 200;

}  // namespace

QImage paintWorld(int state) {
    state = std::clamp(state, 0, 6);
    QImage img(kWidth, kHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const float cx = kWidth / 2.f, cy = kHeight / 2.f;
    // Light from the upper left and a little in front.
    const float lx = -0.55f, ly = -0.5f, lz = 0.67f;
    const float tilt = 0.35f, spin = 0.9f;

    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const float nx = (px + 0.5f - cx) / kRadius, ny = (py + 0.5f - cy) / kRadius;
            const float r2 = nx * nx + ny * ny;
            const float r = std::sqrt(r2);

            // The rim of the atmosphere, just outside the globe (not on the dead world).
            if (r2 > 1) {
                if (state == 6 || r > 1.035f) continue;
                const float a = 1 - (r - 1) / 0.035f;
                V3 halo = state == 0 ? V3{70, 140, 255} : (state <= 3 ? V3{255, 220, 150} : V3{200, 60, 20});
                const float lit = clamp01(0.35f + 0.9f * (-(nx * lx + ny * ly) / r));
                halo = halo * (0.45f + 0.55f * lit);
                if (a > 0.5f) img.setPixel(px, py, qRgba(int(halo.x), int(halo.y), int(halo.z), 255));
                continue;
            }
            const float nz = std::sqrt(1 - r2);
            // Turn the globe a little so the land sits well.
            const float y1 = ny * std::cos(tilt) - nz * std::sin(tilt);
            const float z1 = ny * std::sin(tilt) + nz * std::cos(tilt);
            const float x2 = nx * std::cos(spin) + z1 * std::sin(spin);
            const float z2 = -nx * std::sin(spin) + z1 * std::cos(spin);
            const float sx = x2 * 1.9f + 5, sy = y1 * 1.9f + 5, sz = z2 * 1.9f + 5;

            const float height = valueFbm(sx, sy, sz, 6, 11) + 0.05f * (std::fabs(y1) - 0.4f);
            const float sea = 0.52f;
            const bool land = height > sea;
            const float ice = smoothstep(0.78f, 0.86f, std::fabs(y1) + (valueFbm(sx * 3, sy * 3, sz * 3, 2, 5) - 0.5f) * 0.12f);
            const float cloud = smoothstep(0.55f, 0.72f, valueFbm(sx * 1.7f + 9, sy * 3.2f, sz * 1.7f, 5, 23));

            V3 c;
            if (land) {
                const float e = clamp01((height - sea) / 0.18f);
                const V3 lowland{46, 128, 44}, upland{104, 150, 62}, hills{138, 116, 74};
                c = e < 0.5f ? mix(lowland, upland, e * 2) : mix(upland, hills, (e - 0.5f) * 2);
                c = mix(c, V3{40, 95, 36}, clamp01(valueFbm(sx * 6, sy * 6, sz * 6, 2, 41) - 0.3f));
            } else {
                const float depth = clamp01((sea - height) / 0.16f);
                c = mix(V3{40, 120, 196}, V3{10, 36, 112}, depth);
            }
            c = mix(c, V3{236, 242, 250}, ice);

            // Light: diffuse, a sheen on the seas, a blue haze towards the rim.
            const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
            float shade = 0.12f + 0.88f * diffuse;
            V3 lit = c * shade;
            if (!land && ice < 0.5f) {
                const float hx = lx, hy = ly, hz = lz + 1;
                const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
                const float shine = std::pow(std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl), 40.f);
                lit = lit + V3{255, 255, 240} * (shine * 0.6f);
            }
            const float rim = std::pow(1 - nz, 3.f);

            V3 out = lit;
            switch (state) {
                case 0:  // clear: clouds and a blue haze
                    out = mix(out, V3{250, 250, 255} * (0.25f + 0.75f * diffuse), cloud * 0.85f);
                    out = mix(out, V3{110, 170, 255}, rim * 0.55f);
                    break;
                case 1: {  // bright: the first strikes flare over a lit world
                    out = mix(out, V3{250, 250, 255} * (0.3f + 0.7f * diffuse), cloud * 0.7f);
                    out = mix(out, V3{255, 240, 200}, 0.3f + 0.2f * rim);
                    const float flares = smoothstep(0.62f, 0.75f, valueFbm(sx * 2.5f, sy * 2.5f, sz * 2.5f, 3, 77));
                    out = mix(out, V3{255, 250, 220}, flares);
                    out = out + V3{255, 140, 30} * (smoothstep(0.55f, 0.62f, valueFbm(sx * 2.5f, sy * 2.5f, sz * 2.5f, 3, 77)) * 0.4f);
                    break;
                }
                case 2: {  // wipe: a front of fire sweeps across from the left
                    const float front = nx + (valueFbm(sx, sy * 2, sz, 4, 91) - 0.5f) * 0.5f;
                    const float burnt = smoothstep(0.05f, -0.15f, front);
                    const V3 scorched = mix(V3{60, 28, 18}, V3{200, 70, 10}, valueFbm(sx * 4, sy * 4, sz * 4, 3, 13));
                    out = mix(mix(out, V3{250, 250, 255} * (0.3f + 0.7f * diffuse), cloud * 0.6f),
                              scorched * (0.4f + 0.6f * diffuse), burnt);
                    const float edge = std::exp(-std::pow((front - 0.1f) / 0.06f, 2.f));
                    out = mix(out, V3{255, 245, 200}, edge);
                    out = out + V3{255, 120, 20} * (std::exp(-std::pow((front - 0.22f) / 0.1f, 2.f)) * 0.5f);
                    break;
                }
                case 3: {  // light: the whole world burns white
                    const float glow = 0.75f + 0.25f * valueFbm(sx * 3, sy * 3, sz * 3, 3, 57);
                    out = mix(V3{255, 236, 180}, V3{255, 255, 250}, glow * (1 - rim * 0.6f));
                    out = mix(out, c * 1.3f, 0.12f);
                    out = mix(out, V3{255, 190, 90}, rim * 0.7f);
                    break;
                }
                case 4: {  // dark: charred, with rifts and fires glowing through
                    const V3 ash = land ? V3{34, 28, 26} : V3{48, 44, 46};
                    out = mix(ash, V3{70, 60, 55}, valueFbm(sx * 5, sy * 5, sz * 5, 3, 31)) * (0.35f + 0.65f * diffuse);
                    const float rift = valueRidge(sx * 1.3f, sy * 1.3f, sz * 1.3f, 61);
                    const float fires = smoothstep(0.63f, 0.7f, valueFbm(sx * 4, sy * 4, sz * 4, 3, 29));
                    out = out + V3{230, 60, 15} * clamp01(rift * 0.45f + fires * 0.5f);
                    out = mix(out, V3{90, 40, 30}, rim * 0.5f);
                    break;
                }
                case 5: {  // ugly: plates of crust drifting apart over lava
                    const float crack = valueRidge(sx * 1.1f, sy * 1.1f, sz * 1.1f, 61) +
                                        valueRidge(sx * 2.2f, sy * 2.2f, sz * 2.2f, 67) * 0.7f;
                    const V3 crust = mix(V3{92, 70, 58}, V3{60, 52, 64}, valueFbm(sx * 3, sy * 3, sz * 3, 4, 43)) *
                                     (0.3f + 0.7f * diffuse);
                    const V3 lava = mix(V3{255, 70, 10}, V3{255, 210, 80}, valueFbm(sx * 8, sy * 8, sz * 8, 2, 3));
                    out = mix(crust, lava, clamp01(crack * 1.3f));
                    // A bite torn out of the lower right of the globe.
                    const float bite = std::sqrt((nx - 0.78f) * (nx - 0.78f) + (ny - 0.55f) * (ny - 0.55f));
                    const float jag = (valueFbm(nx * 6, ny * 6, 1, 3, 97) - 0.5f) * 0.25f;
                    if (bite < 0.42f + jag) continue;
                    if (bite < 0.5f + jag) out = mix(V3{255, 120, 20}, V3{120, 20, 5}, (bite - 0.42f - jag) / 0.08f);
                    break;
                }
                case 6: {  // grey: dead ash, pocked by craters
                    const float g = 0.45f + 0.4f * valueFbm(sx * 4, sy * 4, sz * 4, 4, 17) + (land ? 0.08f : -0.05f);
                    const float crater = valueRidge(sx * 3, sy * 3, sz * 3, 83) * 0.25f;
                    const float v = clamp01(g - crater) * (0.15f + 0.85f * diffuse) * 170;
                    out = {v, v, v * 1.02f};
                    break;
                }
            }
            img.setPixel(px, py,
                         qRgba(int(clamp01(out.x / 255) * 255), int(clamp01(out.y / 255) * 255),
                               int(clamp01(out.z / 255) * 255), 255));
        }
    }
    return img;
}

}  // namespace sv::paint
