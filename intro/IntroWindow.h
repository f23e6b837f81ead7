#pragma once
// frmIntro: the full-screen black window of the intro. It carries out what the
// stage machine (intro/rules/IntroMachine.h) tells it: pictures shown, hidden
// and moved, the title card's text, size and grey, the star field drawn on its
// persistent surface, the background flashes, the sounds, and at the end the
// start menu.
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
#include "platform/TextLabel.h"

namespace sv {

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

class IntroWindow : public QDialog, private intro::IntroView {
    Q_OBJECT
public:
    // Contents::AfterFirstFrame: the window goes up black, and its pictures,
    // card and star field are made once that first frame is on the screen,
    // before the intro begins; the program's start-up shows it so.
    enum class Contents { Now, AfterFirstFrame };
    // screenPixels: the screen the window covers. fastTicksPerPass: when not
    // 0, the intro runs on the simulated clock of useFastClock.
    IntroWindow(QSize screenPixels, QWidget* owner, const QString& programFolder, int fastTicksPerPass = 0,
                Contents contents = Contents::Now);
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

    const intro::IntroMachine& machine() const { return machine_; }
    // Runs the window's Click handling, as a click on the bare window does.
    // Nothing happens before the contents are there.
    void clickWindow();
    // Ticks of the scroll timer so far (for measuring the real rate).
    int scrollTicks() const { return scrollTicks_; }
    const StarCanvas& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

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

    void buildContents();
    IntroPicture* picture(intro::Picture p, int index) const;
    void fitTitle();
    void onTick(intro::Timer t);
    void refresh();
    void runFastClock();

    QSize screen_;
    intro::IntroMachine machine_;
    std::unique_ptr<IntroPics> frmIntroPics_;
    QString programFolder_;
    int fastTicksPerPass_ = 0;
    std::optional<WorldPictures> worldPictures_;  // made with the contents
    StarCanvas canvas_;
    bool canvasDirty_ = false;
    FramePacer* pacer_ = nullptr;
    bool built_ = false;
    bool activated_ = false;
    bool leaving_ = false;
    bool pressed_ = false;
    int scrollTicks_ = 0;
    int titlePoints_ = 36;  // the cards' size before fitting

    IntroPicture* lblTitle_ = nullptr;
    IntroPicture* imgWorld_ = nullptr;
    std::array<IntroPicture*, intro::kTargets> imgTarget_{};
    std::array<IntroPicture*, intro::kTargets> imgMissile_{};
    std::array<IntroPicture*, intro::kShips> imgShip_{};
    std::array<IntroPicture*, intro::kBrightStars> imgStar_{};
    std::array<GameTimer*, intro::kTimers> timers_{};

    // The fast test clock.
    int fastTicks_ = 0;
    std::unique_ptr<intro::TickClock> tickClock_;
    QTimer fastPump_;
};

}  // namespace sv
