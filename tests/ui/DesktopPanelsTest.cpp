// A desktop with panels: the windows that cover the screen ask for the
// full-screen state, which lays them over the panels; the main window stands
// in the work area that the panels leave, with its map and side panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/GameFlow.h"
#include "map/MapPicture.h"
#include "map/MapWindow.h"
#include "platform/windows/WindowSystem.h"
#include "support/ModalResponder.h"
#include "support/RecordingMediaControl.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

}  // namespace

TEST(DesktopPanels, WindowsThatCoverTheRealScreenAskForTheFullScreen) {
    const QSize real = QGuiApplication::primaryScreen()->size();
    struct Case {
        const char* what;
        QSize screen;
        bool fullScreen;
    };
    const Case cases[] = {{"the real screen", real, true}, {"a screen of a test's own size", real + QSize(224, 168), false}};
    for (const Case& c : cases) {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        coverScreen(&window, c.screen);
        window.show();
        EXPECT_EQ(bool(window.windowState() & Qt::WindowFullScreen), c.fullScreen) << c.what;
        EXPECT_EQ(window.geometry(), QRect(QPoint(0, 0), c.screen)) << c.what;
    }
}

TEST(DesktopPanels, IntroAndStartMenuCoverTheScreenTheMapTheWorkArea) {
    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
    GameFlow::Options options = testFlowOptions(QSize(800, 600));
    options.workArea = QRect(0, 0, 800, 540);  // a 60-pixel panel at the bottom
    GameFlow flow(options);
    // What the covering windows asked for, as they showed.
    std::map<QString, std::pair<bool, QRect>> covering;
    QTimer peek;
    QObject::connect(&peek, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible())
            covering[w->objectName()] = {bool(w->windowState() & Qt::WindowFullScreen), w->geometry()};
    });
    peek.start(1);
    StartMenuPlayer players(2);
    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Home")));
    ASSERT_TRUE(flow.start());
    peek.stop();
    // No resolution warning: the screen is 800 x 600, whatever its panels leave.
    ASSERT_EQ(responder.seen().size(), 1u);
    EXPECT_EQ(responder.seen()[0].kind, "input");
    for (const char* name : {"frmIntro", "frmStart"}) {
        ASSERT_TRUE(covering.count(QLatin1String(name))) << name;
        EXPECT_TRUE(covering[QLatin1String(name)].first) << name;
        EXPECT_EQ(covering[QLatin1String(name)].second, QRect(0, 0, 800, 600)) << name;
    }
    // Without a window manager no frame is counted.
    EXPECT_EQ(flow.map().frameGeometry().topLeft(), options.workArea.topLeft());
    EXPECT_EQ(flow.map().size(), options.workArea.size());
}

TEST(DesktopPanels, TheMapAndItsSidePanelLieInTheWorkArea) {
    const QRect areas[] = {
        {0, 0, 800, 600},   // no panel: as designed
        {0, 0, 800, 540},   // 60 pixels at the bottom
        {0, 32, 800, 568},  // 32 at the top
        {40, 0, 760, 600},  // 40 at the left
    };
    for (const QRect& area : areas) {
        SCOPED_TRACE(::testing::Message() << area.x() << "," << area.y() << " " << area.width() << "x" << area.height());
        // Sized at start-up, before the map shows.
        StartedGame started(GameSetup{.workArea = area, .beforeShown = [](GameFlow& f) { f.map().sizeToScreen(); }});
        MapWindow& map = started.map();
        ASSERT_TRUE(started.named());
        EXPECT_EQ(map.frameGeometry().topLeft(), area.topLeft());
        EXPECT_EQ(map.size(), area.size());
        std::vector<QWidget*> parts{map.findChild<QWidget*>(QStringLiteral("picTools")), map.findChild<QPushButton*>(QStringLiteral("cmdEndTurn")),
                                    map.findChild<QPushButton*>(QStringLiteral("cmdEnter"))};
        for (MapPicture* body : map.findChildren<MapPicture*>())
            if (body->isVisible()) parts.push_back(body);
        ASSERT_GT(parts.size(), 30u);
        for (QWidget* part : parts)
            EXPECT_TRUE(area.contains(onScreen(part))) << part->objectName().toStdString();
    }
}
