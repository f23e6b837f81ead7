// The one table of built-in pictures. To add one: write its painter in a file
// of this folder and add a line here (or a loop for a numbered series). The
// build paints every entry into a PNG file and embeds it in the program.
#include "assets/paint/Catalogue.h"

#include "assets/paint/IntroArt.h"
#include "assets/paint/MapArt.h"
#include "assets/paint/StartArt.h"
#include "assets/StartPictures.h"

namespace sv::paint {

const std::vector<CatalogueEntry>& catalogue() {
    static const std::vector<CatalogueEntry> table = [] {
        std::vector<CatalogueEntry> t = {
            {pictureFile::kSun, paintSun},
            {pictureFile::kAsteroidField, paintAsteroids},
            {pictureFile::kStation, paintStation},
            {pictureFile::kSelectionMarker, paintMarker},
            {pictureFile::kStarField, paintStarField},
            {pictureFile::kStarShips, starShips},
        };
        for (int i = 0; i < kPlanetClasses; ++i) {
            const auto c = PlanetClass(i);
            t.push_back({pictureFile::planet(c), [c] { return paintPlanet(c); }});
        }
        for (int i = 0; i < kFlagColours; ++i) {
            const auto c = FlagColour(i);
            t.push_back({pictureFile::flag(c), [c] { return paintFlag(c); }});
        }
        for (int size : pictureFile::kIconSizes)
            t.push_back({QString::fromStdString(pictureFile::icon(size)), [size] { return paintIcon(size); }});
        for (char series : {'A', 'B', 'C'})
            for (int f = 0; f < 16; ++f)
                t.push_back({introFile::blast(series, f), [series, f] { return paintBlast(series, f); }});
        for (int k = 0; k < 10; ++k) t.push_back({introFile::missile(k), [k] { return paintMissile(k); }});
        for (int k = 0; k < 12; ++k) t.push_back({introFile::ship(k), [k] { return paintShip(k); }});
        t.push_back({introFile::kBrightStar, paintBrightStar});
        return t;
    }();
    return table;
}

const std::vector<CatalogueEntry>& desktopPictures() {
    static const std::vector<CatalogueEntry> table = [] {
        std::vector<CatalogueEntry> t;
        for (int size : pictureFile::kIconSizes)
            t.push_back({QString::fromStdString(pictureFile::savedGameIcon(size)),
                         [size] { return paintSavedGameIcon(size); }});
        return t;
    }();
    return table;
}

}  // namespace sv::paint
