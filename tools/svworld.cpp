// Paints the seven world pictures of the intro into PNG files; the build then
// turns them into the GIF files beside the program (Pictures/World*.gif).
//
//   svworld OUT_DIR      -> OUT_DIR/WorldClear.png ... WorldGrey.png
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "assets/paint/IntroArt.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) return 1;
    for (int s = 0; s < 7; ++s) {
        const QString path = out.filePath(sv::paint::introFile::world(s) + QStringLiteral(".png"));
        if (!sv::paint::paintWorld(s).save(path, "PNG")) {
            std::fprintf(stderr, "svworld: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
