#include "platform/CommandLine.h"

#include <string_view>

#ifndef STARVAULT_VERSION
#define STARVAULT_VERSION "0.0.0"
#endif

namespace sv {

namespace {
const std::string kUsage = "Usage: starvault [--help | --version]\n";
}

std::string versionLine() { return std::string("Starvault ") + STARVAULT_VERSION + "\n"; }

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    if (argc <= 1) return c;
    c.run = false;
    const std::string_view first = argv[1] ? argv[1] : "";
    if (argc == 2 && first == "--help") {
        c.out = kUsage;
    } else if (argc == 2 && first == "--version") {
        c.out = versionLine();
    } else {
        c.exitCode = 2;
        c.err = "starvault: unknown argument '" + std::string(first) + "'\n" + kUsage;
    }
    return c;
}

}  // namespace sv
