#pragma once
// The game's command line. Starvault takes one argument at most: the saved
// game to open ("starvault FILE.sav", as the file manager starts it).
// "-h"/"--help" says what the game is and how to start it, "-v"/"--version"
// prints the version, and anything else is refused with the usage. Nothing
// of it is passed on to Qt, so Qt's own options (-reverse, -style,
// -platform ...) never act.
#include <string>

namespace sv {

struct CommandLine {
    bool run = true;        // false: print and exit without starting the game
    int exitCode = 0;
    std::string out;        // for standard output
    std::string err;        // for standard error
    std::string savedGame;  // the saved game to open, as given; empty: none
};

CommandLine readCommandLine(int argc, const char* const* argv);

// "Starvault 0.1.0"
std::string versionLine();

}  // namespace sv
