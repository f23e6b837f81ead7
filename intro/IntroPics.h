#pragma once
// frmIntroPics: the intro's picture store, made with the intro and dropped
// with it. Holds the 48 explosion frames and the missile, ship and bright-star
// pictures, all built into the program. Each picture is decoded the first
// time it is asked for (frame 0 of a blast when its missile launches, the
// later frames within the first tick of the blast), so the intro's window
// shows without waiting for pictures it needs seconds later; none stays in
// memory after the intro.
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

#include "intro/rules/IntroMachine.h"

namespace sv {

class IntroPics {
public:
    const QPixmap& blast(intro::Series s, int frame) const;
    const QPixmap& missile(int k) const;
    const QPixmap& ship(int k) const;
    const QPixmap& brightStar() const;

private:
    mutable std::array<std::array<QPixmap, intro::kBlastFrames>, 3> blasts_;
    mutable std::array<QPixmap, intro::kTargets> missiles_;
    mutable std::array<QPixmap, intro::kShips> ships_;
    mutable QPixmap star_;
};

// The seven world pictures, "<folder>/Pictures/World*.gif", each read when it
// is first shown. A picture that is missing or cannot be read stays empty.
class WorldPictures {
public:
    explicit WorldPictures(const QString& programFolder);
    const QPixmap& at(int index) const;
    // The size of the first picture, read from its header alone; empty when
    // it cannot be read.
    QSize size() const { return size_; }

private:
    QString file(int k) const;
    QString folder_;
    QSize size_;
    mutable std::array<QPixmap, intro::kWorldPictures> pictures_;
    mutable std::array<bool, intro::kWorldPictures> tried_{};
};

}  // namespace sv
