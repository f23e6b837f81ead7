// Test entry for programs that need a QApplication. Runs offscreen on an
// 800 x 600 screen unless the caller chose a platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM")) {
        // The offscreen platform reports 800 x 800 unless told the screen's size.
        QString config = QDir::temp().filePath(QStringLiteral("starvault-offscreen-800x600.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(R"({"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":600,"logicalDpi":96,"dpr":1}]})");
            f.close();
        }
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    if (!std::getenv("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    sv::loadGameFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
