#pragma once
// Where the game finds the folders it reads (Music, Sounds, Pictures): beside
// the program in a build tree, or in the shared data folder of an installed
// program (<prefix>/share/starvault beside <prefix>/bin).
#include <filesystem>
#include <string>

namespace sv {

// The data folder for a program that lives in programFolder; the program's
// own folder when neither place holds the game's music.
std::string findDataFolder(const std::filesystem::path& programFolder);

}  // namespace sv
