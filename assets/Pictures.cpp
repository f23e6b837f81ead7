#include "assets/Pictures.h"

#include <QHash>
#include <QImage>

// The PNG files written by the painting tool at build time, compiled into the
// program by rcc under the name "pictures".
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace sv::pictures {

QPixmap readPixmap(const QString& path, const char* format) {
    // Through QImage: QPixmap's own loading would also keep every picture in
    // Qt's global pixmap cache (up to 10 MB), including the ones a screen
    // drops when it closes.
    QImage image(path, format);
    return QPixmap::fromImage(std::move(image));
}

QPixmap decode(const QString& file) {
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
    return readPixmap(QStringLiteral(":/pictures/") + file);
}

QPixmap named(const QString& file) {
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) it = loaded.insert(file, decode(file));
    return *it;
}

QPixmap sun() { return named(pictureFile::kSun); }
QPixmap planet(PlanetClass c) { return named(pictureFile::planet(c)); }
QPixmap asteroidField() { return named(pictureFile::kAsteroidField); }
QPixmap flag(FlagColour c) { return named(pictureFile::flag(c)); }
QPixmap station() { return named(pictureFile::kStation); }
QPixmap selectionMarker() { return named(pictureFile::kSelectionMarker); }
QPixmap starField() { return named(pictureFile::kStarField); }

QPixmap starFieldFor(QSize pixels) {
    QImage whole = decode(pictureFile::kStarField).toImage();
    if (whole.isNull() || pixels.isEmpty()) return {};
    return QPixmap::fromImage(whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace sv::pictures
