#pragma once
// The start menu's built-in pictures, painted when the program is built
// (assets/paint/StartArt.cpp) and kept among its resources.
#include <QPixmap>

namespace sv {
namespace pictureFile {
inline constexpr const char* kStarShips = "starships.png";
}  // namespace pictureFile

namespace pictures {

// imgStarShips: ships near a space station in a beige frame, 640 x 480.
QPixmap starShips();

}  // namespace pictures
}  // namespace sv
