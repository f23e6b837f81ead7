#pragma once
// The screen the game was designed for, and what start-up says on another.
#include <string>

namespace sv {

// The warning shown at start-up when the screen is not 800 x 600; empty at 800 x 600.
std::string resolutionWarning(int widthPixels, int heightPixels);

}  // namespace sv
