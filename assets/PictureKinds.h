#pragma once
// The kinds of built-in picture the map draws, and the file each one is kept
// in among the program's resources (":/pictures/<file>"). The painting tool
// writes the files under these names and the screens load them by the same
// names, so a name is spelt in one place only.
#include <array>
#include <string>

#include "core/World.h"

namespace sv {

namespace pictureFile {

inline constexpr const char* kSun = "sun.png";
inline constexpr const char* kAsteroidField = "asteroids.png";
inline constexpr const char* kStation = "station.png";
inline constexpr const char* kSelectionMarker = "marker.png";
inline constexpr const char* kStarField = "starfield.png";

// The program's icon at the sizes of the desktop's icon theme.
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};
inline std::string icon(int size) { return "icon_" + std::to_string(size) + ".png"; }
// The saved games' icon for the desktop, at the same sizes (installed, not embedded).
inline std::string savedGameIcon(int size) { return "saved_game_" + std::to_string(size) + ".png"; }

inline const char* planet(PlanetClass c) {
    static constexpr std::array<const char*, kPlanetClasses> kFiles = {
        "planet_terran.png", "planet_ocean.png",   "planet_gaia.png",
        "planet_desert.png", "planet_barren.png",  "planet_toxic.png",
        "planet_inferno.png", "planet_ringed.png", "planet_lunar.png"};
    return kFiles[static_cast<size_t>(c)];
}

inline const char* flag(FlagColour c) {
    static constexpr std::array<const char*, kFlagColours> kFiles = {
        "flag_nobody.png", "flag_red.png",  "flag_blue.png",   "flag_green.png", "flag_yellow.png",
        "flag_orange.png", "flag_cyan.png", "flag_purple.png", "flag_white.png"};
    return kFiles[static_cast<size_t>(c)];
}

}  // namespace pictureFile
}  // namespace sv
