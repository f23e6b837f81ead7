// The intro's fire, ships and bright star. Fire is worked out per pixel from
// soft shapes roughened by noise and coloured along a heat ramp from smoke
// through deep red and orange to a white-hot core; ships are drawn four times
// larger with gradients and scaled down smoothly.
#include "assets/paint/IntroArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Shading.h"

namespace sv::paint {

using shading::clamp01;
using shading::smoothstep;
using shading::valueFbm;

namespace {

struct Stop {
    float t, r, g, b;
};

// Heat 0 (cold smoke) .. 1 (white-hot core).
QColor heatColour(float heat) {
    static constexpr std::array<Stop, 7> ramp{{{0.00f, 34, 30, 28},
                                               {0.18f, 74, 42, 30},
                                               {0.36f, 152, 36, 8},
                                               {0.55f, 236, 104, 16},
                                               {0.74f, 255, 188, 58},
                                               {0.90f, 255, 240, 168},
                                               {1.00f, 255, 255, 242}}};
    heat = clamp01(heat);
    for (size_t i = 1; i < ramp.size(); ++i) {
        if (heat <= ramp[i].t) {
            const Stop& a = ramp[i - 1];
            const Stop& b = ramp[i];
            const float f = (heat - a.t) / (b.t - a.t);
            return QColor(int(a.r + (b.r - a.r) * f), int(a.g + (b.g - a.g) * f), int(a.b + (b.b - a.b) * f));
        }
    }
    return QColor(255, 255, 242);
}

// Soft inside-ness of an ellipse: 1 at the centre, 0 at the rim and outside.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    if (rx <= 0 || ry <= 0) return 0;
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return clamp01(1 - (dx * dx + dy * dy));
}

// Writes one pixel of fire from its density (0..1) and heat (0..1).
void putFire(QImage& img, int x, int y, float density, float heat, float opacity) {
    if (density <= 0.002f || opacity <= 0) return;
    const QColor c = heatColour(heat);
    const float a = clamp01(density * 1.7f) * opacity;
    const QRgb old = img.pixel(x, y);
    // Over what is already there (premultiplied "over").
    const float oa = qAlpha(old) / 255.f;
    const float na = a + oa * (1 - a);
    auto mix = [&](int n, int o) { return na > 0 ? int((n * a + o * oa * (1 - a)) / na) : 0; };
    img.setPixel(x, y, qRgba(mix(c.red(), qRed(old)), mix(c.green(), qGreen(old)), mix(c.blue(), qBlue(old)),
                             int(na * 255 + 0.5f)));
}

// The first flicker of fire at the foot of every series.
float flicker(float x, float up) {
    const float n = valueFbm(x * 0.35f, up * 0.25f, 0.5f, 3, 71);
    const float w = 4.5f * (1 - up / 16.f) + 0.6f;
    if (up < 0 || up > 16) return 0;
    return clamp01((1 - std::fabs(x) / w) * 1.4f + (n - 0.5f) * 0.8f) * (1 - up / 17.f);
}

}  // namespace

QImage paintBlast(char series, int frame) {
    const int w = 100;
    const int h = series == 'C' ? 77 : 150;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    frame = std::clamp(frame, 0, 15);
    const float t = frame / 15.f;
    // Growth of the shape, heat of the fire and opacity over the frames.
    const float s = frame == 0 ? 0 : smoothstep(0.f, 7.f, float(frame)) * 0.85f + 0.15f * t;
    const float heat = frame == 0 ? 0.95f : 1.05f - 0.8f * smoothstep(2.f, 14.f, float(frame));
    const float opacity = 1 - 0.93f * smoothstep(9.f, 15.f, float(frame));
    const std::uint32_t seed = std::uint32_t(series) * 7919u;

    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const float n = valueFbm(px * 0.09f, (py + frame * 2.5f) * 0.09f, frame * 0.18f, 4, seed);
            const float n2 = valueFbm(px * 0.09f + 31, py * 0.09f, frame * 0.18f + 7, 4, seed + 5);
            const float fine = valueFbm(px * 0.3f, py * 0.3f, frame * 0.5f, 2, seed + 17);
            // The shapes are looked up at a place pushed about by noise, so
            // their edges billow instead of running round.
            const float warp = 2 + 12 * s;
            const float x = px + 0.5f - w / 2.f + (n - 0.5f) * warp * 2;  // from the centre line
            const float up = h - (py + 0.5f) + (n2 - 0.5f) * warp * 2;    // height above the foot
            float d = 0;
            float core = 0;  // how deep inside the hottest part
            if (frame == 0) {
                d = flicker(x, up);
                core = d;
            } else if (series == 'A') {
                // A tall column of flame on a splash of fire at the foot.
                const float top = 14 + 106 * s;
                const float u = clamp01(up / top);
                const float half = (3 + 11 * s) * (1 + 0.45f * u);
                const float column = up < top ? clamp01(1 - std::fabs(x) / std::max(half, 1.f)) : 0;
                const float crown = ellipse(x, up, 0, top, (7 + 15 * s), (6 + 12 * s));
                const float splash = ellipse(x, up, 0, 0, 8 + 36 * s, 4 + 10 * s);
                d = std::max({column * (1 - 0.25f * u), crown, splash});
                core = std::max(column * (1 - u), splash) * 0.9f;
            } else if (series == 'B') {
                // A mushroom: a stem under a rolling cap, a ring of dust at the foot.
                const float stemTop = 16 + 86 * s;
                const float capRx = 10 + 34 * s, capRy = 7 + 17 * s;
                const float u = clamp01(up / stemTop);
                const float half = (3 + 6 * s) * (1.25f - 0.35f * u);
                const float stem = up < stemTop ? clamp01(1 - std::fabs(x) / std::max(half, 1.f)) : 0;
                const float cap = ellipse(x, up, 0, stemTop + capRy * 0.35f, capRx, capRy);
                // The cap rolls: its rim is hotter than its heart, its underside darker.
                const float rim = ellipse(std::fabs(x), up, capRx * 0.55f, stemTop + capRy * 0.2f, capRx * 0.45f,
                                          capRy * 0.6f);
                const float ring = ellipse(x, up, 0, 0, 12 + 38 * s, 3 + 8 * s);
                d = std::max({stem, cap, ring * 0.9f});
                core = std::max({stem * 0.8f, rim, ring * 0.5f});
            } else {
                // A squat dome of fire sitting on the ground.
                const float dome = ellipse(x, up, 0, 0, 8 + 40 * s, 7 + 60 * s);
                const float billow = ellipse(x, up, 0, 10 + 22 * s, 6 + 26 * s, 5 + 18 * s);
                d = std::max(dome, billow);
                core = ellipse(x, up, 0, 4 + 10 * s, 4 + 22 * s, 4 + 30 * s);
            }
            if (d <= 0) continue;
            d = clamp01(d * 1.5f + (fine - 0.5f) * 0.25f);
            const float hot = clamp01(heat * (0.35f + 0.75f * core + 0.35f * (n - 0.45f)) + 0.15f * d * heat);
            putFire(img, px, py, d, hot, opacity);
        }
    }
    return img;
}

namespace {
constexpr std::array<QSize, 10> kMissileSize{{{5, 29}, {5, 28}, {6, 28}, {11, 42}, {24, 59},
                                              {13, 47}, {30, 30}, {24, 79}, {14, 30}, {15, 25}}};
constexpr float kStreak = 0.5f;
}

QImage paintMissile(int k) {
    const QSize size = kMissileSize[std::clamp(k, 0, 9)];
    const int w = size.width(), h = size.height();
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // The fire fills the picture's width but stays a streak, no wider than
    // kStreak times its length: the square picture of missile 6 holds a
    // narrow streak down its middle.
    const float hw = std::min(w / 2.f, h * kStreak / 2.f);
    const float headY = h - std::max(hw, 1.5f);  // the burning head, at the foot: it falls
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const float x = px + 0.5f - w / 2.f;
            const float y = py + 0.5f;
            const float u = clamp01(y / headY);  // 0 at the tail's end, 1 at the head
            const float n = valueFbm(px * 0.5f, py * 0.18f, float(k), 3, 313);
            const float half = std::max(hw * (0.15f + 0.85f * std::pow(u, 1.3f)), 0.6f);
            const float across = std::exp(-(x * x) / (half * half) * 1.6f);
            const float tail = std::pow(u, 1.7f) * across * (0.7f + 0.6f * n) *
                               smoothstep(1.f, 0.75f, std::fabs(x) / std::max(hw, 1.f)) *
                               smoothstep(float(h), headY, y);
            const float dx = x / std::max(hw, 1.f), dy = (y - headY) / std::max(hw, 1.f);
            const float r2 = dx * dx + dy * dy;
            // The glow dies out inside the picture, so no edge of it shows.
            const float head = std::exp(-r2 * 2.2f) * smoothstep(1.f, 0.6f, std::sqrt(r2));
            const float d = clamp01(std::max(tail, head * 1.2f));
            putFire(img, px, py, d, clamp01(0.25f + 0.55f * tail + 0.8f * head), 1);
        }
    }
    return img;
}

QImage paintBrightStar() {
    const int w = 64, h = 32;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const float dx = px + 0.5f - w / 2.f, dy = py + 0.5f - h / 2.f;
            const float r2 = dx * dx + dy * dy;
            const float core = std::exp(-r2 / 5.f);
            const float glow = 0.55f * std::exp(-std::sqrt(r2) / 4.5f);
            const float rayH = std::exp(-dy * dy / 0.55f) * std::pow(clamp01(1 - std::fabs(dx) / 32.f), 1.6f);
            const float rayV = std::exp(-dx * dx / 0.55f) * std::pow(clamp01(1 - std::fabs(dy) / 16.f), 1.6f);
            // Faint diagonal rays along the picture's diagonals.
            const float a1 = (dx * 0.447f - dy * 0.894f), a2 = (dx * 0.447f + dy * 0.894f);
            const float along = std::sqrt(r2);
            const float diag = 0.35f * std::pow(clamp01(1 - along / 14.f), 2.f) *
                               (std::exp(-a1 * a1 / 0.5f) + std::exp(-a2 * a2 / 0.5f));
            const float i = clamp01(core + glow + 0.9f * rayH + 0.8f * rayV + diag);
            if (i < 0.01f) continue;
            // White at the heart, a cold blue in the glow.
            const float white = clamp01(core * 1.5f + (rayH + rayV) * 0.4f);
            const int r = int(170 + 85 * white), g = int(195 + 60 * white), b = 255;
            img.setPixel(px, py, qRgba(r, g, b, int(i * 255)));
        }
    }
    return img;
}

namespace {

// One ship's build: hull, wings, colours and engines, in a 100 x 100 box
// (nose at the top) that is stretched over the ship's own size.
struct ShipDesign {
    QSize size;
    float hullHalf;     // half width of the hull at its widest
    float noseLen;      // length of the pointed nose
    float wingY;        // where the wings join (from the top)
    float wingSpan;     // half span of the wings
    float wingSweep;    // how far back the tips reach
    float wingChord;    // depth of the wing at the root
    int engines;        // 1..3 nozzles at the stern
    QColor hull, accent;
    bool twinBoom;      // two booms beside the hull
    bool forwardFins;   // small canards near the nose
};

const std::array<ShipDesign, 12>& shipDesigns() {
    static const std::array<ShipDesign, 12> d{{
        {{29, 32}, 14, 30, 45, 48, 30, 34, 2, QColor(190, 196, 206), QColor(200, 40, 30), false, false},
        {{25, 46}, 11, 24, 55, 44, 28, 26, 1, QColor(160, 170, 190), QColor(40, 110, 220), false, true},
        {{25, 30}, 18, 24, 40, 46, 18, 40, 2, QColor(200, 184, 150), QColor(230, 160, 30), false, false},
        {{20, 27}, 12, 36, 38, 50, 40, 30, 1, QColor(120, 150, 120), QColor(230, 220, 60), false, false},
        {{21, 28}, 10, 22, 50, 46, 10, 36, 2, QColor(210, 210, 220), QColor(30, 160, 170), true, false},
        {{25, 46}, 13, 18, 62, 42, 22, 24, 3, QColor(110, 118, 135), QColor(220, 70, 40), false, true},
        {{29, 32}, 20, 20, 35, 48, 36, 46, 3, QColor(150, 156, 170), QColor(90, 200, 90), false, false},
        {{27, 30}, 12, 30, 48, 48, 4, 30, 2, QColor(220, 215, 200), QColor(150, 60, 190), true, false},
        {{29, 35}, 16, 26, 42, 48, 44, 32, 2, QColor(95, 105, 120), QColor(240, 140, 20), false, true},
        {{22, 30}, 9, 40, 55, 40, 20, 22, 1, QColor(205, 120, 90), QColor(240, 230, 210), false, false},
        {{27, 34}, 15, 22, 46, 49, 28, 38, 2, QColor(180, 190, 160), QColor(200, 30, 60), true, true},
        {{25, 46}, 10, 34, 58, 36, 34, 20, 2, QColor(230, 232, 238), QColor(30, 70, 170), false, false},
    }};
    return d;
}

QLinearGradient acrossShade(const QColor& c, float left, float right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, c.darker(210));
    g.setColorAt(0.38, c.lighter(135));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(260));
    return g;
}

}  // namespace

QImage paintShip(int k) {
    const ShipDesign& s = shipDesigns()[std::clamp(k, 0, 11)];
    constexpr int kScale = 4;
    QImage big(s.size * kScale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big.width() / 100.0, big.height() / 100.0);
    const QPen outline(QColor(20, 22, 30), 1.6);

    // Engine glow first, under the stern.
    const float sternY = 92;
    for (int e = 0; e < s.engines; ++e) {
        const float ex = s.engines == 1 ? 50 : 50 + (e - (s.engines - 1) / 2.f) * (s.hullHalf * 0.9f);
        QRadialGradient glow(ex, sternY + 3, 9);
        glow.setColorAt(0, QColor(255, 250, 220, 255));
        glow.setColorAt(0.35, QColor(120, 190, 255, 220));
        glow.setColorAt(1, QColor(40, 80, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(ex, sternY + 4), 6, 9);
    }

    // Wings, swept back, with a darker trailing edge.
    QPainterPath wings;
    for (int side : {-1, 1}) {
        QPolygonF wing;
        wing << QPointF(50 + side * s.hullHalf * 0.6f, s.wingY) << QPointF(50 + side * s.wingSpan, s.wingY + s.wingSweep)
             << QPointF(50 + side * s.wingSpan, s.wingY + s.wingSweep + 8)
             << QPointF(50 + side * s.hullHalf * 0.6f, s.wingY + s.wingChord);
        wings.addPolygon(wing);
        wings.closeSubpath();
    }
    QLinearGradient wingShade(0, s.wingY, 0, s.wingY + s.wingChord + s.wingSweep);
    wingShade.setColorAt(0, s.hull.lighter(115));
    wingShade.setColorAt(1, s.hull.darker(180));
    p.setPen(outline);
    p.setBrush(wingShade);
    p.drawPath(wings);
    // Coloured wing tips.
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    for (int side : {-1, 1})
        p.drawRect(QRectF(side < 0 ? 50 - s.wingSpan : 50 + s.wingSpan - 6, s.wingY + s.wingSweep, 6, 8));

    if (s.twinBoom) {
        for (int side : {-1, 1}) {
            const float bx = 50 + side * (s.wingSpan * 0.62f);
            p.setPen(outline);
            p.setBrush(acrossShade(s.hull, bx - 5, bx + 5));
            p.drawRoundedRect(QRectF(bx - 5, s.wingY - 10, 10, 100 - s.wingY + 2), 5, 5);
        }
    }
    if (s.forwardFins) {
        p.setPen(outline);
        p.setBrush(s.hull.darker(130));
        for (int side : {-1, 1}) {
            QPolygonF fin;
            fin << QPointF(50 + side * s.hullHalf * 0.5f, s.noseLen + 4)
                << QPointF(50 + side * (s.hullHalf + 12), s.noseLen + 14)
                << QPointF(50 + side * s.hullHalf * 0.5f, s.noseLen + 16);
            p.drawPolygon(fin);
        }
    }

    // The hull: a pointed nose, straight flanks, a squared stern.
    QPainterPath hull;
    hull.moveTo(50, 2);
    hull.cubicTo(50 + s.hullHalf * 0.5f, 2 + s.noseLen * 0.3f, 50 + s.hullHalf, s.noseLen * 0.8f, 50 + s.hullHalf,
                 s.noseLen + 6);
    hull.lineTo(50 + s.hullHalf * 0.85f, sternY);
    hull.lineTo(50 - s.hullHalf * 0.85f, sternY);
    hull.lineTo(50 - s.hullHalf, s.noseLen + 6);
    hull.cubicTo(50 - s.hullHalf, s.noseLen * 0.8f, 50 - s.hullHalf * 0.5f, 2 + s.noseLen * 0.3f, 50, 2);
    p.setPen(outline);
    p.setBrush(acrossShade(s.hull, 50 - s.hullHalf, 50 + s.hullHalf));
    p.drawPath(hull);

    // A coloured stripe down the spine and panel lines across it.
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawRect(QRectF(50 - 2.2, s.noseLen + 10, 4.4, sternY - s.noseLen - 16));
    p.setPen(QPen(s.hull.darker(170), 1.0));
    for (float y = s.noseLen + 14; y < sternY - 6; y += 14)
        p.drawLine(QPointF(50 - s.hullHalf * 0.8f, y), QPointF(50 + s.hullHalf * 0.8f, y));

    // The canopy near the nose, glassy blue with a highlight.
    QRadialGradient glass(48, s.noseLen * 0.55f, 8);
    glass.setColorAt(0, QColor(210, 240, 255));
    glass.setColorAt(0.4, QColor(70, 150, 230));
    glass.setColorAt(1, QColor(10, 30, 80));
    p.setPen(QPen(QColor(10, 15, 30), 1.0));
    p.setBrush(glass);
    p.drawEllipse(QPointF(50, s.noseLen * 0.7f + 2), std::max(3.5f, s.hullHalf * 0.45f), 8);

    // Nozzles at the stern.
    p.setPen(QPen(QColor(20, 20, 25), 1.0));
    p.setBrush(QColor(60, 60, 70));
    for (int e = 0; e < s.engines; ++e) {
        const float ex = s.engines == 1 ? 50 : 50 + (e - (s.engines - 1) / 2.f) * (s.hullHalf * 0.9f);
        p.drawRect(QRectF(ex - 4, sternY - 3, 8, 6));
    }
    p.end();
    return big.scaled(s.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace sv::paint
