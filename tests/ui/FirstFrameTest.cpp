// The program's first frame goes up before anything it does not show: the
// intro's window first, black; its card, pictures and star field, the map's
// contents, the icon and the audio after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/GameFlow.h"
#include "intro/IntroWindow.h"
#include "map/MapWindow.h"
#include "platform/timing/NextFrame.h"
#include "support/RecordingMediaControl.h"
#include "support/ModalResponder.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

// Calls `atFrame` when `window` is first exposed, before that exposure is
// handled (painted and flushed).
class AtFirstExposure : public QObject {
public:
    AtFirstExposure(QWidget& window, std::function<void()> atFrame) : window_(window), atFrame_(std::move(atFrame)) {
        qApp->installEventFilter(this);
    }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen_ && e->type() == QEvent::Expose && o == window_.windowHandle() && window_.windowHandle()->isExposed()) {
            seen_ = true;
            atFrame_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> atFrame_;
    bool seen_ = false;
};

TEST(FirstFrame, WorkWaitsForAWindowOnTheScreenAndRunsInTurn) {
    std::vector<std::string> ran;
    auto gone = std::make_unique<QObject>();
    QObject context;
    afterNextFrame(&context, [&] { ran.push_back("first"); });
    afterNextFrame(gone.get(), [&] { ran.push_back("gone"); });
    afterNextFrame(&context, [&] { ran.push_back("second"); });
    gone.reset();
    // Painting off the screen is no frame.
    QWidget offScreen;
    offScreen.resize(50, 50);
    offScreen.grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());

    QWidget window;
    window.resize(100, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.empty(); }, 3000));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

// The intro's first frame is black and takes no input; its contents follow
// it, and the intro then runs its whole course from the start.
TEST(FirstFrame, TheIntroGoesUpBlackAndBeginsOnceItsContentsFollow) {
    Random random(1);
    IntroWindow intro(QSize(800, 600), nullptr, QCoreApplication::applicationDirPath(), random, 500,
                      IntroWindow::Contents::AfterFirstFrame);
    int menus = 0;
    intro.showStartMenu = [&] { ++menus; };
    bool emptyAtFrame = false;
    QImage frame;
    AtFirstExposure watch(intro, [&] {
        emptyAtFrame = intro.findChildren<QWidget*>().isEmpty();
        frame = intro.grab().toImage();
        // A click and Escape on the black frame: nothing to act on yet.
        QTest::mouseClick(&intro, Qt::LeftButton, {}, QPoint(20, 20));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&intro, &escape);
    });
    intro.run();
    ASSERT_TRUE(watch.seen());
    EXPECT_TRUE(emptyAtFrame) << "contents made before the first frame";
    ASSERT_FALSE(frame.isNull());
    int lit = 0;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7) lit += qGray(frame.pixel(x, y)) != 0;
    EXPECT_EQ(lit, 0) << "the first frame is not black";
    // Without a click the bombardment runs all its volleys and the bright
    // stars their whole drift.
    EXPECT_EQ(menus, 1);
    const intro::IntroMachine& machine = intro.findChild<IntroStage*>()->machine();
    EXPECT_TRUE(machine.closed());
    EXPECT_EQ(machine.volleyCount(), 8);
    EXPECT_EQ(machine.starTicks(), 60);
}

// At start-up the map's contents wait for the intro's first frame; the map
// then shows whole, its "&Sound" marked as the music that runs.
TEST(FirstFrame, TheMapsContentsFollowTheIntrosFirstFrame) {
    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
    GameFlow flow(testFlowOptions(QSize(800, 600)));
    bool mapEmptyAtFrame = false;
    std::unique_ptr<AtFirstExposure> watch;
    QTimer find;
    find.setInterval(0);
    QObject::connect(&find, &QTimer::timeout, [&] {
        auto* intro = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        if (!intro || intro->objectName() != QLatin1String("frmIntro") || watch) return;
        watch = std::make_unique<AtFirstExposure>(*intro, [&] {
            mapEmptyAtFrame = !flow.map().findChild<QWidget*>(QStringLiteral("mapArea")) &&
                              flow.map().menuBar()->actions().isEmpty();
        });
    });
    find.start();
    StartMenuPlayer players(2);
    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Home")));
    ASSERT_TRUE(flow.start());
    find.stop();
    ASSERT_TRUE(watch && watch->seen()) << "the intro was not seen before its first frame";
    EXPECT_TRUE(mapEmptyAtFrame) << "the map's contents were made before the intro's first frame";
    ASSERT_NE(flow.map().findChild<QWidget*>(QStringLiteral("mapArea")), nullptr);
    auto* sound = flow.map().findChild<QAction*>(QStringLiteral("mnuSound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isChecked());
    EXPECT_TRUE(flow.savedGame().music.soundOn);
}

// A game given its music before the map is shown marks "&Sound" as the music
// stands, and the poll runs only with the sound on.
TEST(FirstFrame, TheSoundMarkFollowsTheMusicOfAGame) {
    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
    for (bool on : {true, false}) {
        GameFlow flow(testFlowOptions(QSize(800, 600)));
        flow.openWithoutIntro(1);
        save::SavedGame saved = flow.savedGame();
        saved.music = {3, on};
        flow.restore(saved);
        auto* sound = flow.map().findChild<QAction*>(QStringLiteral("mnuSound"));
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->isChecked(), on);
        EXPECT_EQ(musicPollMs(flow), on ? 100 : 0);
        EXPECT_EQ(flow.savedGame().music, (save::MusicSettings{3, on}));
    }
}

}  // namespace
