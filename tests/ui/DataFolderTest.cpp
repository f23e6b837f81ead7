#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/DataFolder.h"

namespace fs = std::filesystem;

// The layouts a program meets: a build tree (music beside the program), an
// installed tree (<prefix>/games or <prefix>/bin and <prefix>/share/starvault),
// both at once, and neither.
TEST(DataFolder, FoundBesideTheProgramOrInTheInstalledShareFolder) {
    struct Case {
        const char* name;
        std::vector<const char*> musicFolders;  // relative to the root of the layout
        const char* program;
        const char* expected;
    };
    const Case cases[] = {
        {"build tree", {"build/Music"}, "build", "build"},
        {"installed", {"usr/share/starvault/Music"}, "usr/bin", "usr/share/starvault"},
        {"installed as Debian's games are", {"usr/share/starvault/Music"}, "usr/games", "usr/share/starvault"},
        {"beside the program wins", {"usr/bin/Music", "usr/share/starvault/Music"}, "usr/bin", "usr/bin"},
        {"share folder without music", {}, "usr/bin", "usr/bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const fs::path root = tmp.path().toStdString();
        fs::create_directories(root / c.program);
        fs::create_directories(root / "usr/share/starvault");
        for (const char* m : c.musicFolders) fs::create_directories(root / m);
        EXPECT_EQ(fs::path(sv::findDataFolder(root / c.program)), root / c.expected);
    }
}
