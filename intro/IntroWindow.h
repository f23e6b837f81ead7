#pragma once
// frmIntro: the full-screen window of the intro. The window itself goes up at
// once, black; its stage (IntroStage) covers it and carries out what the
// stage machine (intro/rules/IntroMachine.h) tells it: pictures shown, hidden
// and moved, the title card's text, size and grey, the star field drawn on
// its persistent surface, the background flashes, the sounds, and at the end
// the start menu.
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "intro/IntroPics.h"
#include "intro/StarCanvas.h"
#include "intro/rules/IntroMachine.h"
#include "platform/widgets/TextLabel.h"

namespace sv {

class ReaderNotice;

class FramePacer;

class GameTimer;

// A picture of the intro. The world picture and the title card pass their
// clicks on to the window; ships, bright stars, targets and missiles keep them.
class IntroPicture : public TextLabel {
    Q_OBJECT
public:
    IntroPicture(QWidget* parent, const QString& name, bool clickable);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool clickable_;
    bool pressed_ = false;
};

// The intro's contents over the whole window: the picture store, the world
// pictures, the pictures and the title card, the star field, the timers and
// the stage machine that drives them. All of it is made by the constructor,
// which loads the machine; begin() then starts the intro.
class IntroStage : public QWidget, private intro::IntroView {
    Q_OBJECT
public:
    // lastStep: the intro's last step, run with its timers stopped; it hides
    // the window, has the stage let go of its pictures and shows the start
    // menu.
    IntroStage(QWidget* window, QSize screenPixels, const QString& programFolder, Random& random,
               std::function<void()> lastStep);
    ~IntroStage() override;

    // Activate: the star field laid out and, when the window is shown, the
    // cards, the scrolling and the music started.
    void begin(bool windowShown);
    // The Click of the window: a click on the bare window, the title card or
    // the world picture, and the keys that stand for one.
    void click();
    // Timers on a simulated clock that fires as many ticks as given per pass
    // of the event loop; the intro is silent then. Set before begin(), or
    // again to change the pace.
    void useFastClock(int ticksPerPass);
    // After the last step: the picture store, the world pictures, the star
    // field and the labels' pictures go (the stage shows black).
    void letGoOfPictures();

    // For tests: the machine's state, the star field as drawn, and the ticks
    // of the scroll timer so far (for measuring the real rate).
    const intro::IntroMachine& machine() const { return machine_; }
    const StarCanvas& canvas() const { return canvas_; }
    int scrollTicks() const { return scrollTicks_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // IntroView
    void setTimer(intro::Timer t, int ms) override;
    void setPictureVisible(intro::Picture p, int index, bool visible) override;
    void movePicture(intro::Picture p, int index, double left, double top) override;
    void setTargetFrame(int target, intro::Series s, int frame) override;
    void setWorldPicture(int index) override;
    void setTitleText(std::string_view text) override;
    void setTitlePoints(int points) override;
    void setTitleVisible(bool visible) override;
    void setTitleLevel(int level) override;
    void clearDrawing() override;
    void drawPoint(int x, int y, int size) override;
    void setBackground(int grey) override;
    void play(intro::Sound s) override;
    void closeAndShowStartMenu() override;

    IntroPicture* picture(intro::Picture p, int index) const;
    void fitTitle();
    void onTick(intro::Timer t);
    void refresh();
    void runFastClock();

    QSize screen_;
    std::function<void()> lastStep_;
    std::unique_ptr<IntroPics> frmIntroPics_;
    std::optional<WorldPictures> worldPictures_;
    StarCanvas canvas_;
    intro::IntroMachine machine_;
    bool canvasDirty_ = false;
    bool pressed_ = false;
    int scrollTicks_ = 0;
    int titlePoints_ = 36;  // the cards' size before fitting

    IntroPicture* imgWorld_;
    std::array<IntroPicture*, intro::kTargets> imgTarget_;
    std::array<IntroPicture*, intro::kTargets> imgMissile_;
    IntroPicture* lblTitle_;
    ReaderNotice* cardNotice_;  // says each card to a reader as it comes
    std::array<IntroPicture*, intro::kShips> imgShip_;
    std::array<IntroPicture*, intro::kBrightStars> imgStar_;
    std::array<GameTimer*, intro::kTimers> timers_;

    // The fast test clock.
    int fastTicks_ = 0;
    std::unique_ptr<intro::TickClock> tickClock_;
    QTimer fastPump_;
};

class IntroWindow : public QDialog {
    Q_OBJECT
public:
    // Contents::AfterFirstFrame: the window goes up black, and its stage is
    // made once that first frame is on the screen, before the intro begins;
    // the program's start-up shows it so. Contents::Now makes it at once.
    enum class Contents { Now, AfterFirstFrame };
    // screenPixels: the screen the window covers. random: the stars' places
    // and the targets'. fastTicksPerPass: when not 0, the intro runs on the
    // simulated clock of useFastClock.
    IntroWindow(QSize screenPixels, QWidget* owner, const QString& programFolder, Random& random,
                int fastTicksPerPass = 0, Contents contents = Contents::Now);
    ~IntroWindow() override;

    // The intro's last step: the window has gone; this shows the start menu
    // modally with the main window as its owner and returns when it closes.
    std::function<void()> showStartMenu;

    // Shows the intro modally and returns after its last step.
    int run();

    // Timers on a simulated clock that fires as many ticks as given per pass
    // of the event loop, for tests that play the intro without waiting; the
    // intro is silent then. Set before run(), or again to change the pace.
    void useFastClock(int ticksPerPass);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void makeStage();
    void leave();

    QSize screen_;
    QString programFolder_;
    Random& random_;
    std::optional<int> fastTicksPerPass_;  // set: on the simulated clock
    FramePacer* pacer_ = nullptr;
    bool activated_ = false;
    bool leaving_ = false;
    IntroStage* stage_ = nullptr;  // a child of the window, made whole
};

}  // namespace sv
