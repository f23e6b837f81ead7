#pragma once
// The built-in pictures of the map and the screens, painted by the game's own
// code. Bodies and the selection marker are 64 x 32 pixels, flags 14 x 22,
// the station marker 29 x 27, the star field 533 x 425. Body pictures have
// transparent backgrounds so an owner's colour can show through them.
#include <QPixmap>

namespace sv {

// The nine planet classes, in the order of the planet indices (three planets each).
enum class PlanetClass {
    Terran, Ocean, Gaia, Desert, Barren, Toxic, Inferno, RingedGaseous, LunarGaseous
};

// The flags: nobody's and the eight single-colour flags.
enum class FlagColour { Nobody, Red, Blue, Green, Yellow, Orange, Cyan, Purple, White };

namespace pictures {

QPixmap sun();
QPixmap planet(PlanetClass c);
QPixmap asteroidField();
QPixmap flag(FlagColour c);
QPixmap station();
QPixmap selectionMarker();
// The star-field background of the side panel and of every screen.
QPixmap starField();

}  // namespace pictures
}  // namespace sv
