// Paints the seven world pictures of the intro into PNG files; the build then
// turns them into the GIF files beside the program (Pictures/World*.gif).
//
//   svworld OUT_DIR      -> OUT_DIR/WorldClear.png ... WorldGrey.png
#include <cstdio>

#include "assets/paint/IntroArt.h"
#include "tools/PaintTool.h"

int main(int argc, char** argv) {
    return sv::tools::runPaintTool(argc, argv, "svworld", [](const QDir& out) {
        for (int s = 0; s < 7; ++s) {
            const QString path = out.filePath(sv::paint::introFile::world(s) + QStringLiteral(".png"));
            if (!sv::paint::paintWorld(s).save(path, "PNG")) {
                std::fprintf(stderr, "svworld: could not write %s\n", qPrintable(path));
                return 1;
            }
        }
        return 0;
    });
}
