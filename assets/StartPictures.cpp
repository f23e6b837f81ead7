#include "assets/StartPictures.h"

#include "assets/Pictures.h"

namespace sv::pictures {

QPixmap starShips() { return named(QLatin1String(pictureFile::kStarShips)); }

}  // namespace sv::pictures
