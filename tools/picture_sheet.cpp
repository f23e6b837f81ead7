// Writes a contact sheet of the built-in pictures to a PNG, for looking them
// over: every small map picture enlarged four times over black and over red
// (to show its transparency), a strip at real size, the star field with some
// text on it, and then every other picture the program carries, at real size.
//
//   QT_QPA_PLATFORM=offscreen picture_sheet sheet.png
#include <QRegularExpression>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "assets/Pictures.h"

using namespace sv;

namespace {

constexpr int kZoom = 4;
const QColor kRed(190, 0, 0);

QPixmap enlarged(const QPixmap& pm) {
    return pm.scaled(pm.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Draws the picture enlarged over black and over red, with its name above;
// returns the width used.
int drawCell(QPainter& p, int x, int y, const QString& name, const QPixmap& pm) {
    QPixmap big = enlarged(pm);
    p.setPen(QColor(200, 200, 200));
    p.drawText(x, y + 12, name);
    int top = y + 16;
    p.fillRect(x, top, big.width(), big.height(), Qt::black);
    p.drawPixmap(x, top, big);
    p.fillRect(x + big.width() + 4, top, big.width(), big.height(), kRed);
    p.drawPixmap(x + big.width() + 4, top, big);
    return 2 * big.width() + 4;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }

    std::vector<std::pair<QString, QPixmap>> bodies = {
        {"Sun", pictures::sun()},
        {"Terran", pictures::planet(PlanetClass::Terran)},
        {"Ocean", pictures::planet(PlanetClass::Ocean)},
        {"Gaia", pictures::planet(PlanetClass::Gaia)},
        {"Desert", pictures::planet(PlanetClass::Desert)},
        {"Barren", pictures::planet(PlanetClass::Barren)},
        {"Toxic", pictures::planet(PlanetClass::Toxic)},
        {"Inferno", pictures::planet(PlanetClass::Inferno)},
        {"Ringed gaseous", pictures::planet(PlanetClass::RingedGaseous)},
        {"Lunar gaseous", pictures::planet(PlanetClass::LunarGaseous)},
        {"Asteroid field", pictures::asteroidField()},
        {"Selection marker", pictures::selectionMarker()},
    };
    const char* flagNames[] = {"Nobody", "Red",  "Blue",   "Green", "Yellow",
                               "Orange", "Cyan", "Purple", "White"};

    const int bodyCell = 2 * 64 * kZoom + 4;
    const int width = 2 * bodyCell + 3 * 16;
    const int bodyRows = int(bodies.size() + 1) / 2;
    const int bodiesHeight = bodyRows * (32 * kZoom + 24);
    const int flagsHeight = 22 * kZoom + 24;
    const int stationHeight = 27 * kZoom + 24;
    const int stripHeight = 2 * 40 + 28;
    const QPixmap field = pictures::starField();

    // Every other picture among the resources, laid out in rows at real size.
    QStringList mapFiles = {pictureFile::kSun, pictureFile::kAsteroidField, pictureFile::kStation,
                            pictureFile::kSelectionMarker, pictureFile::kStarField};
    for (int i = 0; i < kPlanetClasses; ++i) mapFiles << pictureFile::planet(PlanetClass(i));
    for (int i = 0; i < kFlagColours; ++i) mapFiles << pictureFile::flag(FlagColour(i));
    struct Placed {
        QString name;
        QPixmap pm;
        QPoint at;
    };
    std::vector<Placed> others;
    int ox = 16, oy = 0, rowHeight = 0;
    // In natural order, so a numbered series reads 2, 10, not 10, 2.
    QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)(\\D*)$"));
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const auto ma = numbered.match(a), mb = numbered.match(b);
        if (!ma.hasMatch() || !mb.hasMatch() || ma.captured(1) != mb.captured(1)) return a < b;
        return ma.captured(2).toInt() < mb.captured(2).toInt();
    });
    for (const QString& file : files) {
        if (mapFiles.contains(file)) continue;
        QPixmap pm = pictures::named(file);
        const int cellWidth = std::max(pm.width(), 90);
        if (ox > 16 && ox + cellWidth > width - 16) {
            ox = 16;
            oy += rowHeight + 28;
            rowHeight = 0;
        }
        others.push_back({file, pm, QPoint(ox, oy)});
        ox += cellWidth + 16;
        rowHeight = std::max(rowHeight, pm.height());
    }
    const int othersHeight = others.empty() ? 0 : 24 + oy + 16 + rowHeight + 16;

    const int height =
        16 + bodiesHeight + flagsHeight * 2 + stationHeight + stripHeight + field.height() + 40 + othersHeight;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(48, 48, 56));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);

    int y = 16;
    for (size_t i = 0; i < bodies.size(); ++i) {
        int x = 16 + int(i % 2) * (bodyCell + 16);
        drawCell(p, x, y, bodies[i].first, bodies[i].second);
        if (i % 2 == 1 || i + 1 == bodies.size()) y += 32 * kZoom + 24;
    }

    // Flags: five on the first row, four and the station marker on the second.
    int x = 16;
    for (int i = 0; i < 9; ++i) {
        if (i == 5) {
            x = 16;
            y += flagsHeight;
        }
        x += drawCell(p, x, y, flagNames[i], pictures::flag(FlagColour(i))) + 16;
    }
    y += flagsHeight;
    drawCell(p, 16, y, "Station", pictures::station());
    y += stationHeight;

    // At real size on black: as they sit on the map, with the marker over a
    // planet and a planet in a picture box of a player's colour.
    p.setPen(QColor(200, 200, 200));
    p.drawText(16, y + 12, "Real size");
    int sy = y + 20;
    p.fillRect(16, sy, width - 32, 80, Qt::black);
    int sx = 20;
    for (auto& [name, pm] : bodies) {
        p.drawPixmap(sx, sy + 4, pm);
        sx += 68;
    }
    sx = 20;
    sy += 40;
    p.drawPixmap(sx, sy + 4, pictures::planet(PlanetClass::Terran));
    p.drawPixmap(sx, sy + 4, pictures::selectionMarker());
    sx += 68;
    p.fillRect(sx, sy + 4, 64, 32, QColor(0, 0, 255));
    p.drawPixmap(sx, sy + 4, pictures::planet(PlanetClass::Desert));
    sx += 68;
    for (int i = 0; i < 9; ++i) {
        p.drawPixmap(sx, sy + 9, pictures::flag(FlagColour(i)));
        sx += 16;
    }
    p.drawPixmap(sx + 2, sy + 6, pictures::station());
    y += stripHeight;

    // The star field with text of the colours the screens put on it.
    p.drawText(16, y + 12, "Star field");
    p.drawPixmap(16, y + 20, field);
    QFont label = font;
    label.setPixelSize(16);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(255, 255, 0));
    p.drawText(40, y + 60, "Planet: Terran   Population 12");
    p.drawText(40, y + 260, "Turn 14 - Blue player");
    p.setPen(Qt::white);
    p.drawText(40, y + 90, "Industry 40   Research 18");
    p.drawText(260, y + 380, "Fleet: 3 frigates, 1 colony ship");
    y += 20 + field.height() + 20;

    if (!others.empty()) {
        p.setFont(font);
        p.setPen(QColor(200, 200, 200));
        p.drawText(16, y + 12, "Other pictures");
        y += 24;
        for (const Placed& o : others) {
            p.drawText(o.at.x(), y + o.at.y() + 12, o.name);
            p.drawPixmap(o.at.x(), y + o.at.y() + 16, o.pm);
        }
    }
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
