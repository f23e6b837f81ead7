// The start menu's picture: a fleet gathering at an orbital station above a
// blue world, in a beige picture frame. Painted with QPainter; every random
// figure comes from a fixed seed, so every build paints the same pixels.
#include "assets/paint/StartArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdint>

namespace sv::paint {

namespace {

// A small fixed-seed generator for stars and texture.
class Seeded {
public:
    explicit Seeded(std::uint32_t s) : s_(s) {}
    // This is an xorshift step: shifts of 13, 17 and 5 on 32 bits. The low 24 bits are then
    // divided by 2^24, so the result lies in [0, 1); for example, low bits 0x800000 give 0.5.
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xFFFFFF) / double(0x1000000);
    }

private:
    // Each next() call advances this state, so a figure depends on its seed and on how many calls
    // came before it. Reordering or adding calls moves every later figure.
    std::uint32_t s_;
};

// The image is 640 by 480. A 14-pixel frame leaves a 612 by 452 opening at (14, 14).
constexpr int kW = 640, kH = 480, kFrame = 14;

void paintSpace(QPainter& p, const QRect& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(4, 6, 22));
    sky.setColorAt(0.55, QColor(8, 10, 34));
    sky.setColorAt(1, QColor(2, 3, 12));
    p.fillRect(r, sky);

    // Nebulae: soft clouds of violet and teal light.
    struct Cloud { double x, y, rx, ry; QColor c; };
    // x and y are fractions of r, and rx and ry are radii in pixels. For the first cloud in the
    // 612 by 452 opening, the centre is (14 + 0.22 * 612, 14 + 0.22 * 452) = (148.64, 113.44).
    const Cloud clouds[] = {{0.22, 0.22, 260, 150, QColor(120, 40, 150, 70)},
                            {0.35, 0.30, 170, 90, QColor(200, 70, 140, 45)},
                            {0.80, 0.15, 220, 120, QColor(30, 110, 150, 60)},
                            {0.65, 0.55, 260, 140, QColor(60, 40, 120, 40)},
                            {0.10, 0.65, 180, 120, QColor(20, 80, 120, 40)}};
    for (const Cloud& c : clouds) {
        const QPointF centre(r.left() + c.x * r.width(), r.top() + c.y * r.height());
        // The gradient has radius 1 and is drawn as a unit circle. The scale below stretches it to
        // an rx by ry ellipse, and its alpha fades from c.c to zero at the edge.
        QRadialGradient g(centre, 1.0);
        g.setColorAt(0, c.c);
        QColor edge = c.c;
        edge.setAlpha(0);
        g.setColorAt(1, edge);
        p.save();
        // Translate, scale, then translate back scales about the centre instead of the origin.
        // save and restore keep the scale from reaching the next cloud.
        p.translate(centre);
        p.scale(c.rx, c.ry);
        p.translate(-centre);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, 1.0, 1.0);
        p.restore();
    }

    // Stars: many faint, some bright with a glow, a few with a cross.
    Seeded rnd(0x5eed1234u);
    p.setPen(Qt::NoPen);
    // Each star takes four values in a fixed order (x, y, brightness, tint), so 900 stars consume
    // 3600 values of this seed.
    for (int i = 0; i < 900; ++i) {
        const double x = r.left() + rnd.next() * r.width(), y = r.top() + rnd.next() * r.height();
        const double b = rnd.next();
        // Squaring b leaves most stars dim. b = 0.5 gives level 90 + 41 = 131, and b = 1 gives
        // 255. Blue is raised by 30, capped at 255, which makes the stars slightly blue.
        const int level = 90 + int(165 * b * b);
        const double tint = rnd.next();
        QColor c(level, level, qMin(255, level + 30));
        // A tint draw below 0.15 makes a warm star instead: green drops by 30 and blue by 60, each
        // floored at 0.
        if (tint < 0.15) c = QColor(level, qMax(0, level - 30), qMax(0, level - 60));
        p.setBrush(c);
        const double size = b > 0.93 ? 1.6 : (b > 0.7 ? 1.1 : 0.7);
        p.drawEllipse(QPointF(x, y), size, size);
        // Only stars with b above 0.97 get a glow and a cross. Their glow is drawn after the dot,
        // so it is laid over it.
        if (b > 0.97) {
            QRadialGradient glow(QPointF(x, y), 6);
            glow.setColorAt(0, QColor(200, 220, 255, 140));
            glow.setColorAt(1, QColor(200, 220, 255, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, y), 6, 6);
            p.setPen(QPen(QColor(220, 230, 255, 120), 0.8));
            p.drawLine(QPointF(x - 7, y), QPointF(x + 7, y));
            p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7));
            // The pen goes back to none so that the next star's dot has no outline.
            p.setPen(Qt::NoPen);
        }
    }
}

// The centre (120, 560) lies below the image and the radius is 260. Only the cap above y = 300
// shows, and the opening's clip trims the rest.
void paintWorld(QPainter& p) {
    // A blue world low on the left, lit from the upper right.
    const QPointF c(120, 560);
    const double radius = 260;
    // The gradient's bright centre is moved to (210, 440), up and right of the disc's centre. Its
    // radius is 351, so the far edge fades to near black.
    QRadialGradient body(QPointF(c.x() + 90, c.y() - 120), radius * 1.35);
    body.setColorAt(0, QColor(110, 170, 230));
    body.setColorAt(0.35, QColor(40, 100, 170));
    body.setColorAt(0.7, QColor(12, 40, 90));
    body.setColorAt(1, QColor(2, 8, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);

    // Cloud bands clipped to the disc.
    QPainterPath disc;
    disc.addEllipse(c, radius, radius);
    p.save();
    // Clipping to the disc keeps the cloud bands and the night shading inside the globe. The
    // restore below removes this clip before the rim is drawn.
    p.setClipPath(disc);
    Seeded rnd(77u);
    for (int i = 0; i < 26; ++i) {
        // Bands fall between y = 300 and 612 and x = -140 and 380. Each is 60 to 200 wide and 4 to
        // 12 tall. The radial gradient fades it along its length.
        const double y = c.y() - radius + rnd.next() * radius * 1.2;
        const double x = c.x() - radius + rnd.next() * radius * 2;
        const double w = 60 + rnd.next() * 140, h = 4 + rnd.next() * 8;
        QRadialGradient g(QPointF(x, y), w / 2);
        g.setColorAt(0, QColor(235, 245, 255, 90));
        g.setColorAt(1, QColor(235, 245, 255, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), w / 2, h);
    }
    // Night side.
    QLinearGradient night(QPointF(c.x() + radius * 0.6, c.y() - radius * 0.6), QPointF(c.x() - radius, c.y() + radius * 0.3));
    night.setColorAt(0, QColor(0, 0, 0, 0));
    night.setColorAt(0.55, QColor(0, 0, 10, 120));
    night.setColorAt(1, QColor(0, 0, 10, 235));
    p.setBrush(night);
    p.drawEllipse(c, radius, radius);
    p.restore();

    // Atmosphere glow on the lit limb.
    QRadialGradient rim(c, radius + 14);
    // 260 / 274 is about 0.949. The rim is clear up to about 0.929, peaks at the disc's edge and
    // fades to nothing 14 pixels outside. Inside the first stop the colour stays clear, so the
    // face of the disc is unchanged.
    rim.setColorAt(radius / (radius + 14) - 0.02, QColor(120, 190, 255, 0));
    rim.setColorAt(radius / (radius + 14), QColor(140, 200, 255, 160));
    rim.setColorAt(1, QColor(140, 200, 255, 0));
    p.setBrush(rim);
    p.drawEllipse(c, radius + 14, radius + 14);
}

// Greys with blue raised by 12. The highest level used here, 220, gives (220, 224, 232), so no
// channel passes 255.
QColor metal(int level, int alpha = 255) { return QColor(level, level + 4, level + 12, alpha); }

void paintStation(QPainter& p, QPointF c) {
    // A wheel station seen at a slant: ring, spokes, hub, spire and panels.
    const double rx = 120, ry = 44;
    p.setPen(Qt::NoPen);

    // Solar panel wings behind the wheel.
    for (int side : {-1, 1}) {
        // With c.x = 430, the left wing spans x 210 to 280 and the right one 580 to 650. The
        // opening's clip cuts the right one at 626. Both span y 141 to 167.
        QRectF wing(c.x() + side * 150 - (side < 0 ? 70 : 0), c.y() - 64, 70, 26);
        QLinearGradient g(wing.topLeft(), wing.bottomRight());
        g.setColorAt(0, QColor(40, 70, 140));
        g.setColorAt(0.5, QColor(90, 130, 200));
        g.setColorAt(1, QColor(20, 40, 90));
        p.setBrush(g);
        p.drawRect(wing);
        p.setPen(QPen(QColor(170, 190, 230, 150), 0.7));
        for (int k = 1; k < 7; ++k) p.drawLine(QPointF(wing.left() + k * 10, wing.top()), QPointF(wing.left() + k * 10, wing.bottom()));
        p.drawLine(QPointF(wing.left(), wing.center().y()), QPointF(wing.right(), wing.center().y()));
        p.setPen(QPen(metal(150), 2));
        // The strut runs at y = 154, from 20 pixels beside the centre to the wing's near edge: 280
        // on the left, 580 on the right.
        p.drawLine(QPointF(c.x() + side * 20, c.y() - 51), QPointF(wing.left() + (side < 0 ? 70 : 0), c.y() - 51));
        p.setPen(Qt::NoPen);
    }

    // Far half of the ring.
    auto ringHalf = [&](bool near) {
        QPainterPath outer;
        outer.addEllipse(c, rx, ry);
        QPainterPath inner;
        inner.addEllipse(c, rx - 16, ry - 7);
        QPainterPath ring = outer.subtracted(inner);
        QPainterPath half;
        half.addRect(QRectF(c.x() - rx - 2, near ? c.y() : c.y() - ry - 2, 2 * rx + 4, ry + 2));
        QLinearGradient g(QPointF(c.x(), c.y() - ry), QPointF(c.x(), c.y() + ry));
        g.setColorAt(0, metal(near ? 210 : 90));
        g.setColorAt(0.5, metal(near ? 150 : 60));
        g.setColorAt(1, metal(near ? 70 : 40));
        p.setBrush(g);
        p.drawPath(ring.intersected(half));
        // Lit windows along the ring.
        p.setBrush(QColor(255, 220, 140));
        for (int k = 0; k < 24; ++k) {
            // The far windows run from pi to 2 pi. Because sin is negative there, they sit above
            // the centre on the far half; the near ones, 0 to pi, sit below it.
            const double a = (near ? 0 : M_PI) + (k + 0.5) * M_PI / 24;
            // Radii 112 by 40.5 lie halfway between the inner (104 by 37) and outer (120 by 44)
            // edges, so the windows sit on the band's midline.
            const QPointF w(c.x() + (rx - 8) * std::cos(a), c.y() + (ry - 3.5) * std::sin(a));
            p.drawRect(QRectF(w.x() - 1, w.y() - 0.8, 2, 1.6));
        }
    };
    ringHalf(false);

    // Spokes and hub.
    p.setPen(QPen(metal(120), 3));
    for (int k = 0; k < 4; ++k) {
        // The spokes lie at 45, 135, 225 and 315 degrees. They end on a 108 by 38 ellipse, inside
        // the ring's inner edge.
        const double a = k * M_PI / 2 + M_PI / 4;
        p.drawLine(c, QPointF(c.x() + (rx - 12) * std::cos(a), c.y() + (ry - 6) * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    QLinearGradient hub(QPointF(c.x() - 18, 0), QPointF(c.x() + 18, 0));
    hub.setColorAt(0, metal(70));
    hub.setColorAt(0.35, metal(220));
    hub.setColorAt(1, metal(60));
    p.setBrush(hub);
    // The hub spans y 135 to 245. Its lower part is later covered by the near half of the ring,
    // which reaches y = 249.
    p.drawRoundedRect(QRectF(c.x() - 18, c.y() - 70, 36, 110), 8, 8);
    // Docking spire with a beacon.
    p.drawRect(QRectF(c.x() - 4, c.y() - 100, 8, 32));
    QRadialGradient beacon(QPointF(c.x(), c.y() - 102), 8);
    beacon.setColorAt(0, QColor(255, 90, 80, 255));
    beacon.setColorAt(1, QColor(255, 60, 40, 0));
    p.setBrush(beacon);
    p.drawEllipse(QPointF(c.x(), c.y() - 102), 8, 8);
    // Hub windows.
    p.setBrush(QColor(255, 230, 160));
    for (int k = 0; k < 5; ++k) p.drawRect(QRectF(c.x() - 8, c.y() - 58 + k * 18, 16, 3));

    ringHalf(true);
}

// A wedge-hulled ship pointing along the angle (degrees), scaled by size.
void paintShip(QPainter& p, QPointF at, double angle, double size, QColor hullTint, QColor engine) {
    // Transforms apply in this order, so hull coordinates are ship units: the nose is at x = +40
    // and the tail notch at x = -34. Positive angles turn clockwise on screen. For example, -18
    // tilts the nose up and right, and 200 points it left and slightly up.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(size, size);
    p.setPen(Qt::NoPen);

    // Engine glow trailing behind.
    QRadialGradient glow(QPointF(-34, 0), 22);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(0.25, engine);
    QColor fade = engine;
    fade.setAlpha(0);
    glow.setColorAt(1, fade);
    p.setBrush(glow);
    p.drawEllipse(QPointF(-38, 0), 26, 10);

    QPainterPath hull;
    hull.moveTo(40, 0);
    hull.lineTo(-10, -16);
    hull.lineTo(-30, -20);
    hull.lineTo(-26, -6);
    hull.lineTo(-34, 0);
    hull.lineTo(-26, 6);
    hull.lineTo(-30, 20);
    hull.lineTo(-10, 16);
    hull.closeSubpath();
    QLinearGradient g(QPointF(0, -20), QPointF(0, 20));
    g.setColorAt(0, hullTint.lighter(170));
    g.setColorAt(0.45, hullTint);
    g.setColorAt(1, hullTint.darker(300));
    p.setBrush(g);
    p.drawPath(hull);
    // A second pass with no brush traces the outline and the keel over the filled hull.
    p.setPen(QPen(hullTint.darker(220), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hull);
    p.drawLine(QPointF(38, 0), QPointF(-26, 0));

    // Cockpit.
    QRadialGradient glass(QPointF(14, -2), 8);
    glass.setColorAt(0, QColor(220, 250, 255));
    glass.setColorAt(1, QColor(30, 90, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(QPointF(12, 0), 8, 3.5);
    p.restore();
}

void paintFrame(QPainter& p) {
    // Beige frame with a bevel and a fine grain.
    const QRect outer(0, 0, kW, kH);
    // The rectangle and the opening in one path: the odd-even rule leaves a ring.
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(outer);
    // The inner rectangle equals the opening in starShips. The odd-even fill paints only the
    // 14-pixel ring between the two.
    frame.addRect(outer.adjusted(kFrame, kFrame, -kFrame, -kFrame));
    QLinearGradient g(QPointF(0, 0), QPointF(kW, kH));
    g.setColorAt(0, QColor(236, 220, 186));
    g.setColorAt(0.5, QColor(214, 194, 152));
    g.setColorAt(1, QColor(186, 164, 122));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(frame);

    p.save();
    p.setClipPath(frame);
    Seeded rnd(4242u);
    // Each grain takes three values (x, y, shade). Points outside the ring are clipped away but
    // still consume values.
    for (int i = 0; i < 5000; ++i) {
        const double x = rnd.next() * kW, y = rnd.next() * kH;
        const bool dark = rnd.next() < 0.5;
        p.setPen(dark ? QColor(120, 96, 60, 40) : QColor(255, 248, 230, 50));
        p.drawPoint(QPointF(x, y));
    }
    p.restore();

    // Bevels: light outer top-left, dark outer bottom-right, reversed inside.
    auto bevel = [&](QRect r, QColor tl, QColor br) {
        p.setPen(QPen(tl, 2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(br, 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    // The outer bevel is inset by 1 so that its 2-pixel lines stay on the image. The inner one
    // uses swapped colours, so the opening looks sunk into the frame.
    bevel(outer.adjusted(1, 1, -1, -1), QColor(250, 240, 215), QColor(130, 108, 70));
    bevel(outer.adjusted(kFrame - 1, kFrame - 1, -kFrame, -kFrame), QColor(120, 98, 62), QColor(248, 236, 208));
    p.setPen(QPen(QColor(160, 138, 96), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(6, 6, -7, -7));
}

}  // namespace

QImage starShips() {
    // The fill gives a defined background under the painting.
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect inside(kFrame, kFrame, kW - 2 * kFrame, kH - 2 * kFrame);
    // Everything up to the restore is clipped to the opening. The frame is painted after the
    // restore, over the border.
    p.save();
    p.setClipRect(inside);
    paintSpace(p, inside);
    paintWorld(p);
    paintStation(p, QPointF(430, 205));
    // The fleet: a cruiser leaving the station, escorts and far patrols.
    paintShip(p, QPointF(250, 300), -18, 1.7, QColor(150, 150, 165), QColor(90, 180, 255, 220));
    paintShip(p, QPointF(330, 370), -22, 1.1, QColor(170, 140, 110), QColor(255, 160, 60, 220));
    paintShip(p, QPointF(175, 235), -14, 0.9, QColor(140, 150, 170), QColor(90, 180, 255, 220));
    paintShip(p, QPointF(560, 340), 200, 0.8, QColor(160, 160, 170), QColor(255, 120, 80, 220));
    paintShip(p, QPointF(520, 80), 160, 0.55, QColor(150, 160, 180), QColor(120, 200, 255, 200));
    paintShip(p, QPointF(580, 110), 165, 0.45, QColor(150, 160, 180), QColor(120, 200, 255, 200));
    paintShip(p, QPointF(110, 110), -5, 0.4, QColor(150, 150, 160), QColor(255, 170, 80, 200));
    p.restore();
    paintFrame(p);
    return img;
}

}  // namespace sv::paint
