#pragma once
// The intro's stage machine: title cards, the star field, the rising world,
// the bombardment, the destruction steps and the epilogue. Plain C++: it keeps
// the intro's state and the state of its controls (places in twips, shown or
// hidden, timer intervals) and tells the window through IntroView what to
// change. Every timer tick and click comes in through one call, so a test can
// play the whole intro tick by tick without a window.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Random.h"

namespace sv::intro {

// The intro's timers; tmrBlast(0..9) are Blast0 + k.
enum class Timer : int {
    Title, StarScroll, Ships, Star, Missiles, Reset, World,
    Blast0, Blast1, Blast2, Blast3, Blast4, Blast5, Blast6, Blast7, Blast8, Blast9,
};
constexpr int kTimers = 17;
constexpr Timer blastTimer(int k) { return static_cast<Timer>(static_cast<int>(Timer::Blast0) + k); }

// The picture controls of the intro window.
enum class Picture { World, Target, Missile, Ship, Star };

enum class Sound { IntroDark, IntroSad, Missile, BlastA, BlastB, BlastC, Nuke };

// The three explosion series of the picture store.
enum class Series { A, B, C };

constexpr int kStars = 1000;
constexpr int kTargets = 10;
constexpr int kShips = 12;
constexpr int kBrightStars = 3;
constexpr int kWorldPictures = 7;
constexpr int kBlastFrames = 16;
constexpr int kCards = 18;

// What the window carries out. Places and sizes are in twips of the window.
class IntroView {
public:
    virtual ~IntroView() = default;
    // Starts a timer at the interval (or restarts its count); 0 stops it.
    virtual void setTimer(Timer t, int ms) = 0;
    virtual void setPictureVisible(Picture p, int index, bool visible) = 0;
    virtual void movePicture(Picture p, int index, double left, double top) = 0;
    // The explosion frame a target shows.
    virtual void setTargetFrame(int target, Series s, int frame) = 0;
    // imgWorld shows worldPictures(index).
    virtual void setWorldPicture(int index) = 0;
    virtual void setTitleText(std::string_view text) = 0;
    virtual void setTitlePoints(int points) = 0;
    virtual void setTitleVisible(bool visible) = 0;
    // Text colour (level, level, level).
    virtual void setTitleLevel(int level) = 0;
    // Clears the persistent drawing to the background colour.
    virtual void clearDrawing() = 0;
    // A white point of size 1, 2 or 3 pixels centred on (x, y).
    virtual void drawPoint(int x, int y, int size) = 0;
    // Background grey (g, g, g); clears the drawing.
    virtual void setBackground(int grey) = 0;
    virtual void play(Sound s) = 0;
    // The last step: the intro window has gone; show the start menu modally.
    virtual void closeAndShowStartMenu() = 0;
};

// A placed control: place in twips, size in twips, shown or hidden.
struct Control {
    double left = 0;
    double top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The design sizes and places of the controls.
struct Designs {
    static constexpr Size kWorld{8295, 6525};
    static constexpr Size kStar{960, 480};
    static constexpr std::array<int, kBrightStars> kStarLeft{3300, 7380, 5340};
    static constexpr std::array<int, kShips> kShipLeft{2760, 3840, 3360, 4440, 4920, 5760,
                                                       5280, 6240, 6720, 7800, 8400, 7260};
    static constexpr std::array<Size, kShips> kShip{{{435, 480}, {375, 690}, {375, 450}, {300, 405},
                                                     {315, 420}, {375, 690}, {435, 480}, {405, 450},
                                                     {435, 525}, {330, 450}, {405, 510}, {375, 690}}};
    static constexpr std::array<Size, kTargets> kMissile{{{75, 435}, {75, 420}, {90, 420}, {165, 630},
                                                          {360, 885}, {195, 705}, {450, 450}, {360, 1185},
                                                          {210, 450}, {225, 375}}};
    static constexpr std::array<int, kTargets> kTargetLeft{960, 5100, 2160, 4680, 5880, 4080, 1920, 2640, 5820, 2520};
    static constexpr std::array<int, kTargets> kTargetTop{2700, 5040, 5460, 1680, 2280, 4020, 2040, 6480, 4920, 4680};
};

// The explosion series of target k: 0..5 mushroom (B), 6..7 column (A), 8..9 fireball (C).
constexpr Series targetSeries(int k) { return k <= 5 ? Series::B : (k <= 7 ? Series::A : Series::C); }
// Frame size of a series, in twips.
constexpr Size seriesSize(Series s) { return s == Series::C ? Size{1500, 1155} : Size{1500, 2250}; }

// Background grey of destruction step s (row 0 leaves the background as it is).
constexpr std::array<int, kWorldPictures> kStepGrey{-1, 85, 170, 255, 170, 85, 0};

struct Card {
    std::string_view text;
    int points;  // 0: the card leaves the font size alone
};
extern const std::array<Card, kCards> kCardTable;

// Where the intro is shown: the window's size in twips, the world picture's
// size (that of worldPictures(0), or the design size when it could not be
// read) and the title label's height at the cards' font.
struct Layout {
    int width = 12000;
    int height = 9000;
    Size world = Designs::kWorld;
    int titleHeight = 840;
};

// Target placement: a refused place is tried again. The targets keep
// kTargetDistance apart where the placing area has room for kPlacementRoom
// targets that far apart (an 800 x 600 screen has room for 42), and the
// distance eases by a quarter after kAttemptsPerDistance refusals for one
// target. On other screens the area can be far smaller (at 1920 x 1080 it
// holds four targets 1000 twips apart): there placement starts at the largest
// distance that leaves room for kPlacementRoom and eases after
// kAttemptsPerNarrowDistance refusals, so a volley takes a few dozen attempts
// at any size.
constexpr int kTargetDistance = 1000;
constexpr int kPlacementRoom = 40;
constexpr int kAttemptsPerDistance = 200;
constexpr int kAttemptsPerNarrowDistance = 20;

// How many targets fit pairwise `distance` apart on one axis in draws that
// spread over spanX by spanY twips.
int placementRoom(double spanX, double spanY, int distance);
// The distance placement starts from for that area: kTargetDistance if it
// leaves room for kPlacementRoom targets, else the largest whole distance
// that does (1 where none does: whole-twip places are then never near).
int startingDistance(double spanX, double spanY);

class IntroMachine {
public:
    using Clock = std::function<std::uint64_t()>;
    IntroMachine(IntroView& view, Random& random, Clock clock = secondsSinceMidnight);

    // Load of frmIntro.
    void load(const Layout& layout);
    // Activate of frmIntro; windowShown says whether the window is visible.
    void activate(bool windowShown);
    // One tick of a timer.
    void tick(Timer t);
    // Click of the window, lblTitle or imgWorld (also run by tmrReset and tmrStar).
    void click();

    // The intro window has gone (last step): nothing more happens.
    bool closed() const { return closed_; }

    // ----- state, for the window and for tests
    int introStage() const { return introStage_; }
    int titleIndex() const { return titleIndex_; }
    int fadeStep() const { return fadeStep_; }
    int fadeLevel() const { return fadeLevel_; }
    int starY(int i) const { return starY_[i - 1]; }  // stars 1..1000
    int shipGroup() const { return shipGroup_; }
    int starTicks() const { return starTicks_; }
    int blastFrame(int k) const { return blastFrame_[k]; }
    int volleyHits() const { return volleyHits_; }
    int volleyCount() const { return volleyCount_; }
    int timerInterval(Timer t) const { return timers_[static_cast<int>(t)]; }
    const Control& world() const { return world_; }
    const Control& target(int k) const { return target_[k]; }
    const Control& missile(int k) const { return missile_[k]; }
    const Control& ship(int k) const { return ship_[k]; }
    const Control& brightStar(int k) const { return star_[k]; }
    // Placement attempts of the last PlaceTargets, and the distance its last target kept.
    int lastPlacementAttempts() const { return lastAttempts_; }
    double lastPlacementDistance() const { return lastDistance_; }

    // Puts the stars at given places (tests and benchmarks).
    void setStar(int i, int x, int y) {
        starX_[i - 1] = x;
        starY_[i - 1] = y;
    }
    // Moves a target to a place without the rest of a placement (tests).
    void placeTargetForTest(int k, double left, double top) { moveTarget(k, left, top); }
    // Runs PlaceTargets on its own (tests and benchmarks).
    void placeTargetsForTest() { placeTargets(); }

    // The distance test: a place for target i is refused when another target,
    // at the place it holds now, is near it on both axes. Target 0 never is.
    bool refuses(int i, double x, double y, double distance = kTargetDistance) const;

    // Two places on one axis are near when they differ, by less than the distance.
    static bool near(double a, double b, double distance = kTargetDistance) {
        return (a > b && a - b < distance) || (a < b && b - a < distance);
    }

private:
    void setTimer(Timer t, int ms);
    void show(Picture p, int k, Control& c, bool visible);
    void move(Picture p, int k, Control& c, double left, double top);
    void moveTarget(int k, double left, double top);
    void applyCard();
    void setTitleVisible(bool v);
    void drawStarField();
    void scrollStars(int direction);
    void placeTargets();
    void startEpilogue();
    void tickTitle();
    void tickStarScroll();
    void tickShips();
    void tickStar();
    void tickMissiles();
    void tickBlast(int k);
    void tickReset();
    void tickWorld();

    IntroView& view_;
    Random& random_;
    Clock clock_;
    Layout layout_;
    bool windowShown_ = false;
    bool closed_ = false;

    int introStage_ = 0;
    int titleIndex_ = 0;
    int fadeStep_ = 5;
    int fadeLevel_ = 0;
    // Twips. Kept wider than 16 bits so screens above 2184 pixels still fit.
    std::array<std::int32_t, kStars> starX_{};
    std::array<std::int32_t, kStars> starY_{};
    int shipGroup_ = 0;
    int shipsGone_ = 0;
    std::array<bool, kShips> shipGone_{};
    int lastBigStar_ = 0;
    int starTicks_ = 0;
    std::array<int, kTargets> blastFrame_{};
    int volleyHits_ = 0;
    int volleyCount_ = 0;

    std::array<int, kTimers> timers_{};
    std::string_view titleText_;
    int titlePoints_ = 36;
    bool titleVisible_ = true;
    Control world_;
    std::array<Control, kTargets> target_{};
    std::array<Control, kTargets> missile_{};
    std::array<Control, kShips> ship_{};
    std::array<Control, kBrightStars> star_{};
    int lastAttempts_ = 0;
    double lastDistance_ = kTargetDistance;
};

// Timers on a simulated clock: fires the running timers in the order their
// counts run out, as the event loop would, without waiting. Used by tests and
// by the window's fast test clock.
class TickClock {
public:
    explicit TickClock(IntroMachine& m) : machine_(m) {}
    // Tell the clock a timer was set (from IntroView::setTimer).
    void set(Timer t, int ms);
    // Fires the next due timer; false when none runs.
    bool step();
    // Runs until the given simulated time (ms) or until the intro closes.
    void runUntil(std::int64_t ms);
    // Runs until pred() holds, at most maxMs more simulated ms; true if it held.
    bool runWhile(const std::function<bool()>& notYet, std::int64_t maxMs);
    std::int64_t now() const { return now_; }

private:
    IntroMachine& machine_;
    std::int64_t now_ = 0;
    std::array<std::int64_t, kTimers> due_{};
    std::array<int, kTimers> interval_{};
};

}  // namespace sv::intro
