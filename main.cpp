/*
 * Starts the game: it checks that a graphical display can be reached, then sets up the Qt
 * application, fonts, data folder, window icon and audio. It then loads the map window and runs
 * the event loop until the window asks to end.
 */
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "assets/DataFolder.h"
#include "assets/Pictures.h"
#include "audio/SynthAudio.h"
#include "audio/modSound.h"
#include "map/MapWindow.h"
#include "platform/Fonts.h"

int main(int argc, char** argv) {
    // Without a display Qt would abort; say what is wrong instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // An explicitly set QT_QPA_PLATFORM is left to Qt, so another platform plugin can run without
    // DISPLAY.
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "Starvault needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 800x600x24' ./starvault\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Starvault"));
    sv::loadGameFonts();
    sv::modSound::setProgramFolder(sv::findDataFolder(QCoreApplication::applicationDirPath().toStdString()));
    QApplication::setWindowIcon(sv::pictures::named("icon_64.png"));
    sv::installRealAudio();

    sv::MapWindow map;
    // Queued, so quit runs once control is back in the event loop rather than inside the call that
    // emits programEnds.
    QObject::connect(&map, &sv::MapWindow::programEnds, &app, &QApplication::quit, Qt::QueuedConnection);
    // A load that fails or is declined ends the program with status 0 before any window shows.
    if (!map.load()) return 0;
    map.showAndActivate();
    return app.exec();
}
