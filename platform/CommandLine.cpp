/*
 * Turns argv into a CommandLine result. With no argument, the game runs with no saved game. A help
 * or version option fills out and sets run to false, leaving exit code 0. One plain argument
 * becomes savedGame. Anything else is refused with exit code 2 and the usage on standard error.
 */
#include "platform/CommandLine.h"

#include <string_view>

#ifndef STARVAULT_VERSION
// The version used when the build defines none.
#define STARVAULT_VERSION "0.0.0"
#endif

namespace sv {

namespace {
const std::string kUsage =
    "Usage: starvault [SAVED-GAME.sav]\n"
    "       starvault -h | --help | -v | --version\n";
const std::string kAbout =
    "Starvault: a turn-based space strategy game for one to eight players at one computer.\n";

CommandLine refused(std::string_view argument) {
    CommandLine c;
    c.run = false;
    c.exitCode = 2;
    c.err = "starvault: unknown argument '" + std::string(argument) + "'\n" + kUsage;
    return c;
}
}  // namespace

std::string versionLine() { return std::string("Starvault ") + STARVAULT_VERSION + "\n"; }

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    if (argc <= 1) return c;
    // A null argv[1] reads as empty and so is refused.
    const std::string_view first = argv[1] ? argv[1] : "";
    // An option, an empty name or a second argument is refused; a name that
    // begins with '-' is given as ./-name.sav.
    const bool help = first == "-h" || first == "--help";
    const bool version = first == "-v" || first == "--version";
    if (first.empty() || (first.front() == '-' && !help && !version)) return refused(first);
    // This check follows the option check, so "--help extra" is refused as well.
    if (argc > 2) return refused(argv[2] ? argv[2] : "");
    if (help || version) {
        c.run = false;
        // Help prints the description followed by the usage.
        c.out = help ? kAbout + kUsage : versionLine();
    } else {
        c.savedGame = first;
    }
    return c;
}

}  // namespace sv
