#pragma once
// Painters of the map's pictures: the bodies, flags, markers and the star
// field, one file of this folder for each (SunArt.cpp, PlanetArt.cpp, ...).
// Run by the build (see Catalogue.cpp), never by the game itself.
#include <QImage>

#include "assets/PictureKinds.h"

namespace sv::paint {

QImage paintSun();
QImage paintPlanet(PlanetClass c);
QImage paintAsteroids();
QImage paintFlag(FlagColour which);
QImage paintStation();
QImage paintMarker();
QImage paintStarField();
// The program's icon, size x size pixels.
QImage paintIcon(int size);
// The saved games' icon, size x size pixels: a page that carries the program's icon.
QImage paintSavedGameIcon(int size);

}  // namespace sv::paint
