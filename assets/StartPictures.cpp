/*
 * Decodes the start menu's ship picture afresh on every call, uncached.
 */
#include "assets/StartPictures.h"

#include "assets/Pictures.h"

namespace sv::pictures {

QPixmap starShips() { return decode(QLatin1String(pictureFile::kStarShips)); }

}  // namespace sv::pictures
