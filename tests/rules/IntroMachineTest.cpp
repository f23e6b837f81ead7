// The intro's stage machine, played tick by tick on a simulated clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "intro/rules/IntroMachine.h"

using namespace sv;
using namespace sv::intro;

namespace {

// Records what the machine asks of the window and drives its timers.
class RecordingView : public IntroView {
public:
    TickClock* clock = nullptr;
    std::vector<Sound> sounds;
    std::vector<int> levels;
    std::vector<int> backgrounds;
    std::vector<int> worldPictures;
    std::vector<std::string> texts;
    std::vector<int> points;
    std::map<int, int> missileMoves;  // missile -> moves since it was last aimed at the top
    int clears = 0;
    int startMenus = 0;
    std::vector<std::pair<int, int>> drawn;  // (y, size) of the points since the last clear

    void setTimer(Timer t, int ms) override {
        if (clock) clock->set(t, ms);
    }
    void setPictureVisible(Picture, int, bool) override {}
    void movePicture(Picture p, int k, double, double top) override {
        if (p == Picture::Missile) missileMoves[k] = top == 0 ? 0 : missileMoves[k] + 1;
    }
    void setTargetFrame(int, Series, int) override {}
    void setWorldPicture(int i) override { worldPictures.push_back(i); }
    void setTitleText(std::string_view t) override { texts.emplace_back(t); }
    void setTitlePoints(int p) override { points.push_back(p); }
    void setTitleVisible(bool) override {}
    void setTitleLevel(int l) override { levels.push_back(l); }
    void clearDrawing() override {
        ++clears;
        drawn.clear();
    }
    void drawPoint(int, int y, int size) override { drawn.emplace_back(y, size); }
    void setBackground(int g) override { backgrounds.push_back(g); }
    void play(Sound s) override { sounds.push_back(s); }
    void closeAndShowStartMenu() override { ++startMenus; }

    int count(Sound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
};

// A machine on an 800 x 600 screen, loaded and shown, with a repeatable generator.
struct Intro {
    explicit Intro(Layout layout = {}, std::uint64_t seed = 7, std::uint64_t clockAt = 43200)
        : random(seed), machine(view, random, [this] { return clockReading; }), clock(machine),
          clockReading(clockAt) {
        view.clock = &clock;
        machine.load(layout);
        machine.activate(true);
    }
    RecordingView view;
    Random random;
    IntroMachine machine;
    TickClock clock;
    std::uint64_t clockReading;

    bool runUntil(const std::function<bool()>& done, std::int64_t maxMs = 600000) {
        return clock.runWhile([&] { return !done(); }, maxMs);
    }
    bool missilesFalling() const { return machine.timerInterval(Timer::Missiles) == 10; }
};

TEST(IntroCards, ACardBrightensAndDarkensOver102TicksThenTheNextTakesTheLabel) {
    Intro intro;
    for (int t = 0; t < 102; ++t) intro.machine.tick(Timer::Title);
    std::vector<int> expected;
    for (int l = 5; l <= 255; l += 5) expected.push_back(l);
    for (int l = 250; l >= 0; l -= 5) expected.push_back(l);
    EXPECT_EQ(intro.view.levels, expected);
    EXPECT_EQ(intro.machine.titleIndex(), 1);
    EXPECT_EQ(intro.machine.titleText(), "KESTREL PRODUCTIONS");
    intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.machine.titleText(), "IN ASSOCIATION WITH");
    EXPECT_EQ(intro.view.levels.back(), 5);
}

TEST(IntroCards, TheTitleCardIsLargerAndTheHiddenLabelIdlesAtCardFive) {
    Intro intro;
    for (int t = 0; t < 4 * 102 + 1; ++t) intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.machine.titleText(), "STARVAULT");
    EXPECT_EQ(intro.machine.titlePoints(), 50);
    for (int t = 0; t < 101; ++t) intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.machine.titleIndex(), 5);
    EXPECT_TRUE(intro.machine.titleVisible());

    intro.machine.tick(Timer::Title);  // card 5: label hidden, world shown
    const auto levels = intro.view.levels.size();
    for (int t = 0; t < 300; ++t) intro.machine.tick(Timer::Title);
    EXPECT_FALSE(intro.machine.titleVisible());
    EXPECT_TRUE(intro.machine.world().visible);
    EXPECT_EQ(intro.machine.titleIndex(), 5);
    EXPECT_EQ(intro.machine.titlePoints(), 36);
    EXPECT_EQ(intro.view.levels.size(), levels);  // no fading while hidden
}

TEST(IntroWorld, RisesFromTheBottomAndStopsAtTop1200OnAn800x600Screen) {
    Intro intro;
    EXPECT_DOUBLE_EQ(intro.machine.world().left, 1852.5);
    EXPECT_EQ(intro.machine.world().top, 9000);
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.timerInterval(Timer::StarScroll) == 0; }));
    EXPECT_EQ(intro.machine.world().top, 1200);
    EXPECT_TRUE(intro.missilesFalling());
    EXPECT_EQ(intro.machine.introStage(), 0);
    // The picture stands still from the first placement on.
    intro.clock.runUntil(intro.clock.now() + 2000);
    EXPECT_EQ(intro.machine.world().top, 1200);
}

TEST(IntroTargets, PlacesOnAn800x600ScreenLieOverThePictureAndKeepTheirDistance) {
    for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        Intro intro({}, seed);
        ASSERT_TRUE(intro.runUntil([&] { return intro.missilesFalling(); }));
        EXPECT_EQ(intro.machine.lastPlacementScale(), 1000) << "seed " << seed;
        EXPECT_EQ(intro.view.count(Sound::Missile), intro.machine.lastPlacementAttempts());
        EXPECT_GE(intro.machine.lastPlacementAttempts(), 10);
        for (int i = 0; i < kTargets; ++i) {
            const Control& t = intro.machine.target(i);
            EXPECT_GE(t.left, 1852);
            EXPECT_LE(t.left, 8295);
            EXPECT_GE(t.top, 1200);
            EXPECT_LE(t.top, 6525);
            EXPECT_FALSE(t.visible);
            const Control& m = intro.machine.missile(i);
            EXPECT_EQ(m.left, t.left + 750);
            EXPECT_EQ(m.top, 0);
            EXPECT_EQ(m.visible, i == 0);
            for (int j = 0; j < i; ++j) {
                const Control& o = intro.machine.target(j);
                EXPECT_FALSE(IntroMachine::near(t.left, o.left) && IntroMachine::near(t.top, o.top))
                    << "targets " << j << " and " << i << " seed " << seed;
            }
        }
    }
}

TEST(IntroTargets, DistanceTest) {
    struct Case {
        double a, b;
        bool near;
    };
    for (Case c : {Case{100, 100, false}, Case{100, 1099, true}, Case{100, 1100, false}, Case{1099, 100, true},
                   Case{1100, 100, false}, Case{-500, 400, true}})
        EXPECT_EQ(IntroMachine::near(c.a, c.b), c.near) << c.a << " " << c.b;

    // Before the first placement the targets hold their design places, and
    // those of targets after i count as well.
    Intro intro;
    const Control t5 = intro.machine.target(5);  // 4080, 4020
    EXPECT_TRUE(intro.machine.refuses(1, t5.left + 10, t5.top - 10));
    EXPECT_FALSE(intro.machine.refuses(0, t5.left + 10, t5.top - 10));
    EXPECT_FALSE(intro.machine.refuses(1, t5.left, t5.top - 10));  // same left: not near on that axis
    EXPECT_FALSE(intro.machine.refuses(5, t5.left + 10, t5.top - 10));  // its own place does not count
}

TEST(IntroTargets, PlacementEndsWhereTheAreaIsTooSmallForTheFullDistance) {
    // On a 1592 x 1238 pixel screen the placing area (from the picture's left
    // to its width, from its top to its height) is about 500 x 550 twips.
    Layout small;
    small.width = 23880;
    small.height = 18570;
    Intro intro(small);
    ASSERT_TRUE(intro.runUntil([&] { return intro.missilesFalling(); }));
    EXPECT_LT(intro.machine.lastPlacementScale(), 1000);
    for (int i = 1; i < kTargets; ++i)
        EXPECT_FALSE(intro.machine.refuses(i, intro.machine.target(i).left, intro.machine.target(i).top,
                                           kTargetDistance * intro.machine.lastPlacementScale() / 1000.0));
}

TEST(IntroMissiles, ATallMissileHitsBeforeAShortOneOverTheSameTarget) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.missilesFalling(); }));
    // All targets at one height: the hit is decided by the missile's bottom.
    for (int k = 0; k < kTargets; ++k)
        intro.machine.placeTargetForTest(k, intro.machine.target(k).left, 4000);
    std::map<int, int> fall;
    int hits = 0;
    while (hits < 10) {
        intro.machine.tick(Timer::Missiles);
        if (intro.machine.volleyHits() > hits) {
            fall[hits] = intro.view.missileMoves[hits];
            ++hits;
        }
    }
    // Moves of 150 until top + height > 4000 + target height.
    EXPECT_EQ(fall[1], 39);  // 75 x 420 over a 2250 frame
    EXPECT_EQ(fall[7], 34);  // 360 x 1185 over a 2250 frame
    EXPECT_EQ(fall[8], 32);  // 210 x 450 over a 1155 fireball
    EXPECT_LT(fall[7], fall[1]);
    EXPECT_EQ(intro.view.count(Sound::BlastB), 6);
    EXPECT_EQ(intro.view.count(Sound::BlastA), 2);
    EXPECT_EQ(intro.view.count(Sound::BlastC), 2);
}

TEST(IntroStars, StarsWrapAtTheScreenHeightBothWays) {
    struct Case {
        int star, y, stage, drawnAt, after;
    };
    // Upward at stage 0 by 30/60/120; downward at stage 8.
    for (Case c : {Case{1, 10, 0, -20, 8980}, Case{1, 30, 0, 0, 0}, Case{701, 50, 0, -10, 8990},
                   Case{1000, 9000, 0, 8880, 8880}, Case{1, 8990, 8, 9020, 20}, Case{951, 8880, 8, 9000, 9000},
                   Case{701, 8950, 8, 9010, 10}}) {
        Intro intro;
        if (c.stage == 8) {
            intro.machine.click();  // world not shown: the steps pass at 10 ms
            ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 8; }, 1000));
        }
        intro.machine.setStar(c.star, 500, c.y);
        intro.machine.tick(Timer::StarScroll);
        EXPECT_EQ(intro.view.drawn.at(c.star - 1).first, c.drawnAt) << "star " << c.star << " y " << c.y;
        EXPECT_EQ(intro.machine.starY(c.star), c.after) << "star " << c.star << " y " << c.y;
        EXPECT_EQ(intro.view.drawn.size(), 1000u);
    }
}

// The whole intro without a click.
TEST(IntroCourse, NineVolleysTheDestructionAndTheEpilogueEndInTheStartMenu) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 1; }));
    EXPECT_EQ(intro.machine.volleyCount(), 8);
    EXPECT_EQ(intro.view.count(Sound::BlastA) + intro.view.count(Sound::BlastB) + intro.view.count(Sound::BlastC), 90);
    EXPECT_EQ(intro.view.count(Sound::IntroSad), 1);
    EXPECT_EQ(intro.view.count(Sound::Nuke), 1);
    EXPECT_GE(intro.view.count(Sound::Missile), 90);
    EXPECT_EQ(intro.machine.timerInterval(Timer::World), 500);
    for (int k = 0; k < kTargets; ++k) {
        EXPECT_FALSE(intro.machine.target(k).visible);
        EXPECT_FALSE(intro.machine.missile(k).visible);
    }

    const std::int64_t firstStep = intro.clock.now();
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 8; }));
    EXPECT_EQ(intro.clock.now() - firstStep, 7 * 500);
    EXPECT_EQ(intro.view.backgrounds, (std::vector<int>{85, 170, 255, 170, 85, 0}));
    EXPECT_EQ(intro.view.worldPictures, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6}));  // load, then steps
    EXPECT_FALSE(intro.machine.world().visible);
    EXPECT_EQ(intro.machine.titleIndex(), 6);
    EXPECT_EQ(intro.machine.timerInterval(Timer::World), 0);

    // Story cards, three ship groups, the bright stars, then the start menu.
    int lastGroup = 0;
    ASSERT_TRUE(intro.runUntil([&] {
        EXPECT_GE(intro.machine.shipGroup(), lastGroup);
        lastGroup = intro.machine.shipGroup();
        return intro.machine.closed();
    }));
    EXPECT_EQ(intro.view.startMenus, 1);
    EXPECT_EQ(intro.machine.titleIndex(), 17);
    EXPECT_EQ(intro.view.texts.back(), "");
    EXPECT_EQ(intro.machine.shipGroup(), 12);
    EXPECT_EQ(intro.machine.starTicks(), 60);
    EXPECT_EQ(intro.machine.brightStar(0).top, 2520);
    EXPECT_EQ(intro.machine.brightStar(1).top, 1520);
    EXPECT_EQ(intro.machine.brightStar(2).top, 520);
    for (int k = 0; k < kShips; ++k) {
        EXPECT_EQ(intro.machine.ship(k).left, Designs::kShipLeft[k]);
        EXPECT_LE(intro.machine.ship(k).top + intro.machine.ship(k).height, 0);
    }
    for (int t = 0; t < kTimers; ++t) EXPECT_EQ(intro.machine.timerInterval(Timer(t)), 0);
}

TEST(IntroClicks, AClickDuringTheOpeningCardsPassesTheStepsQuicklyAndSilently) {
    for (int card : {0, 2, 4}) {
        Intro intro;
        ASSERT_TRUE(intro.runUntil([&] { return intro.machine.titleIndex() == card; }));
        intro.machine.click();
        EXPECT_EQ(intro.machine.timerInterval(Timer::World), 10);
        EXPECT_EQ(intro.view.count(Sound::IntroSad), 1);
        const std::int64_t at = intro.clock.now();
        const int clears = intro.view.clears;
        ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 8; }, 200));
        EXPECT_EQ(intro.clock.now() - at, 80);
        EXPECT_TRUE(intro.view.backgrounds.empty());
        EXPECT_EQ(intro.view.count(Sound::Nuke), 0);
        // At most one upward scroll tick before the first step; the steps
        // themselves neither clear nor redraw the stars.
        EXPECT_LE(intro.view.clears, clears + 1);
        EXPECT_EQ(intro.machine.titleIndex(), 6);
        // Only cards 4 and 5 set the size: after card 4 the story keeps 50 pt.
        EXPECT_EQ(intro.machine.titlePoints(), card == 4 ? 50 : 36);
    }
}

TEST(IntroClicks, AClickWhileTheWorldRisesLetsItRiseUntilTheFirstStep) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.world().visible && intro.machine.world().top < 8000; }));
    intro.machine.click();
    EXPECT_EQ(intro.machine.timerInterval(Timer::World), 500);
    const double top = intro.machine.world().top;
    intro.clock.runUntil(intro.clock.now() + 490);
    EXPECT_EQ(intro.machine.introStage(), 0);
    EXPECT_LT(intro.machine.world().top, top - 2000);
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 1; }, 20));
    EXPECT_EQ(intro.view.count(Sound::Nuke), 1);
    const double stopped = intro.machine.world().top;
    intro.clock.runUntil(intro.clock.now() + 1000);
    EXPECT_EQ(intro.machine.world().top, stopped);
}

TEST(IntroClicks, AClickDuringAVolleyClearsItAndASecondClickRestartsTheStepTimer) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.volleyHits() == 4; }));
    intro.machine.click();
    for (int k = 0; k < kTargets; ++k) {
        EXPECT_FALSE(intro.machine.target(k).visible);
        EXPECT_FALSE(intro.machine.missile(k).visible);
        EXPECT_EQ(intro.machine.timerInterval(blastTimer(k)), 0);
    }
    EXPECT_EQ(intro.machine.timerInterval(Timer::Missiles), 0);
    EXPECT_EQ(intro.machine.timerInterval(Timer::Reset), 0);
    EXPECT_EQ(intro.machine.timerInterval(Timer::StarScroll), 0);  // stopped at the placement
    EXPECT_EQ(intro.machine.timerInterval(Timer::Title), 10);

    intro.clock.runUntil(intro.clock.now() + 300);
    const std::int64_t second = intro.clock.now();
    intro.machine.click();
    EXPECT_EQ(intro.view.count(Sound::IntroSad), 2);
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 1; }));
    EXPECT_EQ(intro.clock.now() - second, 500);
    EXPECT_EQ(intro.machine.volleyHits(), 4);
}

TEST(IntroClicks, ClicksAtStagesOneToSevenChangeNothingAndStageEightClosesAtOnce) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.volleyHits() == 2; }));
    intro.machine.click();
    for (int stage = 1; stage <= 7; ++stage) {
        ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == stage; }));
        std::array<int, kTimers> before{};
        for (int t = 0; t < kTimers; ++t) before[t] = intro.machine.timerInterval(Timer(t));
        const auto sounds = intro.view.sounds.size();
        intro.machine.click();
        for (int t = 0; t < kTimers; ++t) EXPECT_EQ(intro.machine.timerInterval(Timer(t)), before[t]);
        EXPECT_EQ(intro.view.sounds.size(), sounds);
        EXPECT_EQ(intro.machine.introStage(), stage);
    }
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 8; }));
    intro.clock.runUntil(intro.clock.now() + 5000);  // cards and ships under way
    EXPECT_EQ(intro.view.startMenus, 0);
    intro.machine.click();
    EXPECT_EQ(intro.view.startMenus, 1);
    EXPECT_TRUE(intro.machine.closed());
    for (int t = 0; t < kTimers; ++t) EXPECT_EQ(intro.machine.timerInterval(Timer(t)), 0);
    intro.machine.click();
    intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.view.startMenus, 1);
}

}  // namespace
