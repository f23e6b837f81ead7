#pragma once
// Pictures of the start menu, painted by the game's own code.
#include <QImage>

namespace sv::paint {

// Several ships near a space station, in a beige frame: 640 x 480.
QImage starShips();

}  // namespace sv::paint
