// Test entry for programs that need a QApplication. Runs offscreen on an
// 800 x 600 screen unless the caller chose a platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/widgets/Fonts.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM")) {
        // The offscreen platform reports 800 x 800 unless told the screen's size.
        QString config = QDir::temp().filePath(QStringLiteral("starvault-offscreen-800x600.json"));
        // Test programs run side by side: replace the file in one step so that
        // none reads it half written.
        QSaveFile f(config);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(R"({"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":600,"logicalDpi":96,"dpr":1}]})");
            f.commit();
        }
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    if (!std::getenv("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // Saved games and autosaves of this run go to a folder of its own, never
    // among the player's, and no game of an earlier run is offered again.
    QTemporaryDir data;
    if (data.isValid()) qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    sv::loadGameFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
