#pragma once
// The built-in pictures of the map and the screens. They are painted by the
// game's own code when the program is built (assets/paint/) and kept inside
// the program as PNG resources; these accessors only load them, once each.
// Bodies and the selection marker are 64 x 32 pixels, flags 14 x 22, the
// station marker 29 x 27, the star field 533 x 425. Body pictures have
// transparent backgrounds so an owner's colour can show through them.
#include <QPixmap>
#include <QString>

#include "assets/PictureKinds.h"

namespace sv::pictures {

QPixmap sun();
QPixmap planet(PlanetClass c);
QPixmap asteroidField();
QPixmap flag(FlagColour c);
QPixmap station();
QPixmap selectionMarker();
// The star-field background of the side panel and of every screen.
QPixmap starField();
// The star field stretched to `pixels` (smoothly, as a label that scales its
// picture shows it): the one copy a background of that size needs. The
// picture at its own size is decoded for it and not kept.
QPixmap starFieldFor(QSize pixels);

// Any built-in picture by its file name among the resources, e.g. "sun.png"
// for ":/pictures/sun.png". Loaded on first use and kept; a name that is not
// among them gives a null pixmap.
QPixmap named(const QString& file);
// The same, decoded afresh and not kept: for pictures that one screen uses
// for a while and then never again (the intro's).
QPixmap decode(const QString& file);
// A picture file read into a pixmap that nothing else keeps.
QPixmap readPixmap(const QString& path, const char* format = nullptr);

}  // namespace sv::pictures
