#pragma once
// frmIntroPics: the intro's picture store, loaded with the intro and dropped
// with it. Holds the 48 explosion frames and the missile, ship and bright-star
// pictures, all built into the program, so nothing is decoded while the
// bombardment runs.
#include <QPixmap>
#include <QString>

#include <array>

#include "intro/rules/IntroMachine.h"

namespace sv {

class IntroPics {
public:
    IntroPics();
    const QPixmap& blast(intro::Series s, int frame) const;
    const QPixmap& missile(int k) const { return missiles_[std::clamp(k, 0, intro::kTargets - 1)]; }
    const QPixmap& ship(int k) const { return ships_[std::clamp(k, 0, intro::kShips - 1)]; }
    const QPixmap& brightStar() const { return star_; }

private:
    std::array<std::array<QPixmap, intro::kBlastFrames>, 3> blasts_;
    std::array<QPixmap, intro::kTargets> missiles_;
    std::array<QPixmap, intro::kShips> ships_;
    QPixmap star_;
};

// The seven world pictures, read from "<folder>/Pictures/World*.gif". A picture
// that is missing or cannot be read stays empty.
std::array<QPixmap, intro::kWorldPictures> loadWorldPictures(const QString& programFolder);

}  // namespace sv
