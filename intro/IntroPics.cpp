#include "intro/IntroPics.h"

#include <QDir>

#include "assets/Pictures.h"

#include "assets/paint/IntroArt.h"

namespace sv {

namespace {
// The pictures are painted by the build and embedded under ":/pictures/".
QPixmap builtIn(const QString& file) { return pictures::named(file); }
constexpr char kSeriesLetter[] = {'A', 'B', 'C'};
}  // namespace

IntroPics::IntroPics() {
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < intro::kBlastFrames; ++f) blasts_[s][f] = builtIn(paint::introFile::blast(kSeriesLetter[s], f));
    for (int k = 0; k < intro::kTargets; ++k) missiles_[k] = builtIn(paint::introFile::missile(k));
    for (int k = 0; k < intro::kShips; ++k) ships_[k] = builtIn(paint::introFile::ship(k));
    star_ = builtIn(paint::introFile::kBrightStar);
}

const QPixmap& IntroPics::blast(intro::Series s, int frame) const {
    return blasts_[std::clamp(int(s), 0, 2)][std::clamp(frame, 0, intro::kBlastFrames - 1)];
}

std::array<QPixmap, intro::kWorldPictures> loadWorldPictures(const QString& programFolder) {
    std::array<QPixmap, intro::kWorldPictures> pics;
    const QDir dir(programFolder + QStringLiteral("/Pictures"));
    for (int k = 0; k < intro::kWorldPictures; ++k)
        pics[k] = QPixmap(dir.filePath(paint::introFile::world(k) + QStringLiteral(".gif")), "GIF");
    return pics;
}

}  // namespace sv
