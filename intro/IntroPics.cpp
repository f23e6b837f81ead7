/*
 * Hands out the intro's pictures, each loaded on its first request. IntroPics decodes the built-in
 * blast, missile, ship and bright-star pictures into mutable slots, and WorldPictures reads each
 * GIF from the program's Pictures folder. Every index is clamped into range first, so an
 * out-of-range index gets the nearest picture.
 */
#include "intro/IntroPics.h"

#include <QDir>
#include <QImageReader>

#include "assets/Pictures.h"

#include "assets/paint/IntroArt.h"

namespace sv {

namespace {
constexpr char kSeriesLetter[] = {'A', 'B', 'C'};

// Decodes an embedded picture into slot on first use.
const QPixmap& once(QPixmap& slot, const QString& file) {
    // A decode that yields a null pixmap leaves the slot null, so the next call decodes again.
    if (slot.isNull()) slot = pictures::decode(file);
    return slot;
}
}  // namespace

const QPixmap& IntroPics::blast(intro::Series s, int frame) const {
    // The series picks both the letter and the row, so it is held to 0..2: series 1 gives 'B'.
    const int series = std::clamp(int(s), 0, 2);
    const int f = std::clamp(frame, 0, intro::kBlastFrames - 1);
    return once(blasts_[series][f], paint::introFile::blast(kSeriesLetter[series], f));
}

const QPixmap& IntroPics::missile(int k) const {
    k = std::clamp(k, 0, intro::kTargets - 1);
    return once(missiles_[k], paint::introFile::missile(k));
}

const QPixmap& IntroPics::ship(int k) const {
    k = std::clamp(k, 0, intro::kShips - 1);
    return once(ships_[k], paint::introFile::ship(k));
}

const QPixmap& IntroPics::brightStar() const { return once(star_, paint::introFile::kBrightStar); }

WorldPictures::WorldPictures(const QString& programFolder)
    : folder_(programFolder + QStringLiteral("/Pictures")) {
    QImageReader first(file(0), "GIF");
    size_ = first.size();
    // A header that cannot be read gives the default QSize, which is empty, so IntroStage keeps
    // its own world size.
    if (!size_.isValid()) size_ = QSize();
}

QString WorldPictures::file(int k) const {
    return QDir(folder_).filePath(paint::introFile::world(k) + QStringLiteral(".gif"));
}

const QPixmap& WorldPictures::at(int index) const {
    const int k = std::clamp(index, 0, intro::kWorldPictures - 1);
    // tried_ records the attempt, so a missing file is read only once and then stays an empty
    // pixmap.
    if (!tried_[k]) {
        tried_[k] = true;
        pictures_[k] = pictures::readPixmap(file(k), "GIF");
    }
    return pictures_[k];
}

}  // namespace sv
