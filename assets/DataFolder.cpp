/*
 * Finds the game's data folder: beside the program if a Music subfolder is there, else at the
 * install path relative to it, else the program's own.
 */
#include "assets/DataFolder.h"

#ifndef STARVAULT_DATA_FROM_BIN
#define STARVAULT_DATA_FROM_BIN "../share/starvault"
#endif

namespace sv {

std::string findDataFolder(const std::filesystem::path& programFolder) {
    namespace fs = std::filesystem;
    // Errors land in ec and count as no folder.
    std::error_code ec;
    if (fs::is_directory(programFolder / "Music", ec)) return programFolder.string();
    const fs::path installed = (programFolder / STARVAULT_DATA_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed / "Music", ec)) {
        std::string s = installed.string();
        if (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
    return programFolder.string();
}

}  // namespace sv
