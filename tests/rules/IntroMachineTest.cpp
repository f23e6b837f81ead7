// The intro's stage machine, played tick by tick on a simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "intro/rules/IntroMachine.h"

using namespace sv;
using namespace sv::intro;

namespace {

// Records what the machine asks of the window, with the simulated time of
// each change, and drives its timers.
class RecordingView : public IntroView {
public:
    template <typename T>
    struct At {
        std::int64_t ms;
        T what;
        bool operator==(const At&) const = default;
    };
    // A missile hit: the target and its top at that moment.
    struct Hit {
        int target;
        double top;
        int frame;  // the frame it was last given (-1: none yet, the store's frame 0)
    };

    TickClock* clock = nullptr;
    std::vector<Sound> sounds;
    std::vector<At<Sound>> soundsAt;
    std::vector<int> levels;
    std::vector<int> backgrounds;
    std::vector<int> worldPictures;
    std::vector<At<int>> worldPicturesAt;
    std::vector<std::string> texts;
    std::vector<At<std::string>> textsAt;
    int titlePoints = 36;  // as the window starts
    bool titleVisible = true;
    std::map<int, int> missileMoves;  // missile -> moves since it was last aimed at the top
    std::array<double, kTargets> targetTop{};
    std::vector<At<Hit>> hits;                     // targets shown
    std::vector<At<int>> targetsHidden;            // targets hidden
    std::array<std::vector<int>, kTargets> frames;  // frames given to each target since it was last shown
    std::vector<std::vector<int>> explosions;        // the frames of each target from its showing to its hiding
    std::array<int, kTargets> lastFrame{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::int64_t, kShips> shipShown{};
    std::array<std::int64_t, kShips> shipGone{};   // when its bottom first reached the top edge
    std::array<std::int64_t, kBrightStars> starShown{};
    std::int64_t worldShown = -1;
    std::int64_t worldLastMoved = -1;
    std::int64_t closedAt = -1;
    int clears = 0;
    int startMenus = 0;
    std::vector<std::pair<int, int>> drawn;  // (y, size) of the points since the last clear

    std::int64_t now() const { return clock ? clock->now() : 0; }
    void setTimer(Timer t, int ms) override {
        if (clock) clock->set(t, ms);
    }
    void setPictureVisible(Picture p, int k, bool visible) override {
        if (p == Picture::Target && visible) {
            hits.push_back({now(), {k, targetTop[k], lastFrame[k]}});
            frames[k].clear();
        }
        if (p == Picture::Target && !visible) {
            targetsHidden.push_back({now(), k});
            explosions.push_back(frames[k]);
        }
        if (p == Picture::Ship && visible) shipShown[k] = now();
        if (p == Picture::Star && visible) starShown[k] = now();
        if (p == Picture::World && visible) worldShown = now();
    }
    void movePicture(Picture p, int k, double, double top) override {
        if (p == Picture::Missile) missileMoves[k] = top == 0 ? 0 : missileMoves[k] + 1;
        if (p == Picture::Target) targetTop[k] = top;
        if (p == Picture::World) worldLastMoved = now();
        if (p == Picture::Ship && shipGone[k] == 0 && top + Designs::kShip[k].height <= 0) shipGone[k] = now();
    }
    void setTargetFrame(int k, Series, int frame) override {
        frames[k].push_back(frame);
        lastFrame[k] = frame;
    }
    void setWorldPicture(int i) override {
        worldPictures.push_back(i);
        worldPicturesAt.push_back({now(), i});
    }
    void setTitleText(std::string_view t) override {
        texts.emplace_back(t);
        textsAt.push_back({now(), std::string(t)});
    }
    void setTitlePoints(int p) override { titlePoints = p; }
    void setTitleVisible(bool v) override { titleVisible = v; }
    void setTitleLevel(int l) override { levels.push_back(l); }
    void clearDrawing() override {
        ++clears;
        drawn.clear();
    }
    void drawPoint(int, int y, int size) override { drawn.emplace_back(y, size); }
    void setBackground(int g) override { backgrounds.push_back(g); }
    void play(Sound s) override {
        sounds.push_back(s);
        soundsAt.push_back({now(), s});
    }
    void closeAndShowStartMenu() override {
        ++startMenus;
        closedAt = now();
    }

    int count(Sound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    std::vector<std::int64_t> timesOf(Sound s) const {
        std::vector<std::int64_t> t;
        for (const auto& a : soundsAt)
            if (a.what == s) t.push_back(a.ms);
        return t;
    }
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
    EXPECT_EQ(intro.view.texts.back(), "KESTREL PRODUCTIONS");
    intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.view.texts.back(), "IN ASSOCIATION WITH");
    EXPECT_EQ(intro.view.levels.back(), 5);
}

TEST(IntroCards, TheTitleCardIsLargerAndTheHiddenLabelIdlesAtCardFive) {
    Intro intro;
    for (int t = 0; t < 4 * 102 + 1; ++t) intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.view.texts.back(), "STARVAULT");
    EXPECT_EQ(intro.view.titlePoints, 50);
    for (int t = 0; t < 101; ++t) intro.machine.tick(Timer::Title);
    EXPECT_EQ(intro.machine.titleIndex(), 5);
    EXPECT_TRUE(intro.view.titleVisible);

    intro.machine.tick(Timer::Title);  // card 5: label hidden, world shown
    const auto levels = intro.view.levels.size();
    for (int t = 0; t < 300; ++t) intro.machine.tick(Timer::Title);
    EXPECT_FALSE(intro.view.titleVisible);
    EXPECT_TRUE(intro.machine.world().visible);
    EXPECT_EQ(intro.machine.titleIndex(), 5);
    EXPECT_EQ(intro.view.titlePoints, 36);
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
        EXPECT_EQ(intro.machine.lastPlacementDistance(), kTargetDistance) << "seed " << seed;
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

// Whole twips, as the window's pixels: a screen of w x h pixels.
Layout screen(int w, int h) {
    Layout l;
    l.width = w * 15;
    l.height = h * 15;
    return l;
}

// Every target apart from the others, on one axis at least, at the distance
// the placement kept.
void expectApart(const IntroMachine& m, const std::string& where) {
    const double d = m.lastPlacementDistance();
    for (int i = 0; i < kTargets; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(IntroMachine::near(m.target(i).left, m.target(j).left, d) &&
                         IntroMachine::near(m.target(i).top, m.target(j).top, d))
                << where << ": targets " << j << " and " << i << " at distance " << d;
}

// On an 800 x 600 screen the full 1000-twip distance fits: placement keeps it
// and makes the same draws as ever (the attempts of seed 7 below are those of
// the rule before other screens had their own). Larger screens give a far
// smaller placing area (at 1920 x 1080 about 1956 x 1725 twips, room for four
// targets 1000 twips apart): there too a volley takes a few dozen attempts,
// each with its one missile sound.
TEST(IntroTargets, EveryVolleyIsPlacedInAFewDozenAttemptsAtEveryScreenSize) {
    struct Case {
        int width, height;
        std::vector<int> seed7;  // attempts per volley, where pinned
    };
    for (const Case& c : {Case{800, 600, {24, 24, 31, 31, 28, 25, 34, 21, 25}}, Case{1920, 1080, {}},
                          Case{2560, 1440, {}}}) {
        for (std::uint64_t seed : {7u, 8u, 9u}) {
            const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " seed " +
                                      std::to_string(seed);
            Intro intro(screen(c.width, c.height), seed);
            std::vector<int> attempts;
            while (intro.machine.introStage() == 0 && !intro.machine.closed()) {
                const int sounds = intro.view.count(Sound::Missile);
                ASSERT_TRUE(intro.clock.step());
                if (intro.view.count(Sound::Missile) == sounds) continue;
                const int made = intro.machine.lastPlacementAttempts();
                attempts.push_back(made);
                EXPECT_EQ(intro.view.count(Sound::Missile) - sounds, made) << where;
                EXPECT_LE(made, 80) << where;
                expectApart(intro.machine, where);
                if (c.width == 800) {
                    EXPECT_EQ(intro.machine.lastPlacementDistance(), kTargetDistance) << where;
                }
            }
            ASSERT_EQ(attempts.size(), 9u) << where;
            double mean = 0;
            for (int a : attempts) mean += a / 9.0;
            EXPECT_LE(mean, 40) << where;
            if (seed == 7 && !c.seed7.empty()) {
                EXPECT_EQ(attempts, c.seed7) << where;
            }
        }
    }
}

TEST(IntroTargets, TheStartingDistanceLeavesRoomForFortyTargets) {
    struct Case {
        double spanX, spanY;
        int distance;
    };
    // 800 x 600: 6443 x 5325 twips hold 7 x 6 targets 1000 apart.
    // 1920 x 1080: the draws run backwards over about 1957 x 1725 twips.
    for (Case c : {Case{6443, 5325, 1000}, Case{-1957, 1725, 326}, Case{6757, -975, 487}, Case{0, 0, 1},
                   Case{0, 40000, 1000}, Case{0, 3900, 100}}) {
        const int d = startingDistance(c.spanX, c.spanY);
        EXPECT_EQ(d, c.distance) << c.spanX << " x " << c.spanY;
        if (d > 1) {
            EXPECT_GE(placementRoom(c.spanX, c.spanY, d), kPlacementRoom);
            if (d < kTargetDistance) {
                EXPECT_LT(placementRoom(c.spanX, c.spanY, d + 1), kPlacementRoom);
            }
        }
    }
}

TEST(IntroTargets, PlacementEndsWhereTheAreaIsTooSmallForTheFullDistance) {
    // On a 1592 x 1238 pixel screen the placing area (from the picture's left
    // to its width, from its top to its height) is about 500 x 550 twips.
    Intro intro(screen(1592, 1238));
    ASSERT_TRUE(intro.runUntil([&] { return intro.missilesFalling(); }));
    EXPECT_LT(intro.machine.lastPlacementDistance(), kTargetDistance);
    EXPECT_LE(intro.machine.lastPlacementAttempts(), 80);
    expectApart(intro.machine, "1592 x 1238");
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

TEST(IntroMissiles, AnExplosionShowsFramesOneToFifteenAndLaterHitsShowTheLastFrame) {
    Intro intro;
    ASSERT_TRUE(intro.runUntil([&] { return intro.view.explosions.size() == 2 * kTargets; }));
    const std::vector<int> frames{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int e = 0; e < 2 * kTargets; ++e) {
        EXPECT_EQ(intro.view.explosions[e], frames) << "explosion " << e;
        // First volley: the picture each target starts with (frame 0);
        // later ones: the frame it showed last.
        const auto& hit = intro.view.hits[e].what;
        EXPECT_EQ(hit.frame, e < kTargets ? -1 : 15) << "target " << hit.target;
    }
    for (int k = 0; k < kTargets; ++k) EXPECT_EQ(intro.machine.blastFrame(k), 0);
}

TEST(IntroStars, EachLayerHasItsPointSizeAndItsSpeed) {
    struct Layer {
        int first, last, size, speed;
    };
    const std::array<Layer, 3> layers{{{1, 700, 1, 30}, {701, 950, 2, 60}, {951, 1000, 3, 120}}};
    auto expectField = [&](const Intro& intro, int moved, const std::string& when) {
        ASSERT_EQ(intro.view.drawn.size(), 1000u) << when;
        for (const Layer& l : layers)
            for (int i = l.first; i <= l.last; ++i) {
                EXPECT_EQ(intro.view.drawn[i - 1].second, l.size) << when << " star " << i;
                EXPECT_EQ(intro.view.drawn[i - 1].first, 4000 + moved * l.speed) << when << " star " << i;
            }
    };
    Intro intro;
    for (int i = 1; i <= kStars; ++i) intro.machine.setStar(i, 10 * i, 4000);
    intro.machine.tick(Timer::StarScroll);
    expectField(intro, -1, "upward scroll");

    // The destruction steps at 500 ms draw the field where it stands (the
    // scroll stopped at the first placement); the epilogue scrolls it down.
    ASSERT_TRUE(intro.runUntil([&] { return intro.missilesFalling(); }));
    for (int i = 1; i <= kStars; ++i) intro.machine.setStar(i, 10 * i, 4000);
    intro.machine.click();
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 1; }));
    expectField(intro, 0, "destruction step");
    ASSERT_TRUE(intro.runUntil([&] { return intro.machine.introStage() == 8; }));
    for (int i = 1; i <= kStars; ++i) intro.machine.setStar(i, 10 * i, 4000);
    intro.machine.tick(Timer::StarScroll);
    expectField(intro, 1, "downward scroll");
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

// The times of the whole intro without a click, worked out from the timers'
// intervals and the steps they make: a card every 102 title ticks of 10 ms; the
// world rising 100 twips per 20 ms scroll tick until it is above the middle;
// missiles falling 150 twips per 10 ms tick, one after another; explosions of
// 15 ticks of 20 ms; the volley timer's 100 ms; destruction steps of 500 ms;
// ships rising 30 twips per 100 ms tick, group after group; the bright stars'
// 60 ticks of 100 ms.
struct CourseFigures {
    int riseTicks = 0;
    double worldTop = 0;
    std::int64_t worldStops = 0, sad = 0, epilogue = 0, starsStart = 0, closed = 0;
    std::vector<int> groupTicks;
};

CourseFigures checkNominalCourse(int w, int h) {
    using At = RecordingView::At<std::string>;
    const std::string where = std::to_string(w) + "x" + std::to_string(h);
    const Layout layout = screen(w, h);
    Intro intro(layout);
    CourseFigures f;
    if (!intro.runUntil([&] { return intro.machine.closed(); }, 60 * 60 * 1000)) {
        ADD_FAILURE() << where << ": the intro did not close";
        return f;
    }
    const RecordingView& v = intro.view;
    std::vector<At> cards;
    for (int k = 0; k <= 5; ++k) cards.push_back({10 * (102 * k + 1), std::string(kCardTable[k].text)});
    EXPECT_EQ(v.worldShown, cards.back().ms) << where;

    // The world rises from the bottom edge on the scroll ticks after it shows.
    const double middle = layout.height / 2.0 - layout.world.height / 2.0;
    f.worldTop = layout.height;
    for (; !(f.worldTop < middle); f.worldTop -= 100) ++f.riseTicks;
    f.worldStops = (v.worldShown / 20 + 1) * 20 + 20 * (f.riseTicks - 1);
    EXPECT_EQ(v.worldLastMoved, f.worldStops) << where;
    EXPECT_EQ(intro.machine.world().top, f.worldTop) << where;

    // Nine volleys, each placed at one instant (its burst of missile sounds).
    std::vector<std::int64_t> placements = v.timesOf(Sound::Missile);
    placements.erase(std::unique(placements.begin(), placements.end()), placements.end());
    std::vector<std::int64_t> blasts;
    for (const auto& a : v.soundsAt)
        if (a.what == Sound::BlastA || a.what == Sound::BlastB || a.what == Sound::BlastC) blasts.push_back(a.ms);
    if (placements.size() != 9u || v.hits.size() != 90u || blasts.size() != 90u || v.targetsHidden.size() != 90u) {
        ADD_FAILURE() << where << ": " << placements.size() << " placements, " << v.hits.size() << " hits, "
                      << blasts.size() << " blasts, " << v.targetsHidden.size() << " explosions ended";
        return f;
    }
    std::int64_t placed = f.worldStops;
    for (int volley = 0; volley < 9; ++volley) {
        EXPECT_EQ(placements[volley], placed) << where << " volley " << volley;
        std::int64_t t = placed;
        for (int k = 0; k < kTargets; ++k) {
            const auto& hit = v.hits[volley * kTargets + k];
            // Missile k shows when missile k - 1 hits and moves in that tick.
            const double fall = hit.what.top + seriesSize(targetSeries(k)).height - Designs::kMissile[k].height;
            const int moves = int(std::floor(fall / 150)) + 1;
            t += 10 * (k == 0 ? moves : moves - 1);
            const std::string at = where + " volley " + std::to_string(volley) + " missile " + std::to_string(k);
            EXPECT_EQ(hit.what.target, k) << at;
            EXPECT_EQ(hit.ms, t) << at;
            EXPECT_EQ(blasts[volley * kTargets + k], t) << at;
            EXPECT_EQ(v.targetsHidden[volley * kTargets + k], (RecordingView::At<int>{t + 15 * 20, k})) << at;
        }
        placed = t + 15 * 20 + 100;  // the last explosion's end, then the volley timer
    }

    // The bombardment ends one volley-timer tick after the last explosion;
    // eight destruction steps of 500 ms follow.
    f.sad = placed;
    EXPECT_EQ(v.timesOf(Sound::IntroSad), std::vector<std::int64_t>{f.sad}) << where;
    EXPECT_EQ(v.timesOf(Sound::Nuke), std::vector<std::int64_t>{f.sad + 500}) << where;
    std::vector<RecordingView::At<int>> steps{{0, 0}};
    for (int s = 0; s < kWorldPictures; ++s) steps.push_back({f.sad + 500 * (s + 1), s});
    EXPECT_EQ(v.worldPicturesAt, steps) << where;
    f.epilogue = f.sad + 8 * 500;

    // Story cards 6..16, then the empty card 17.
    for (int k = 6; k < kCards; ++k)
        cards.push_back({f.epilogue + 10 + 1020 * (k - 6), std::string(kCardTable[k].text)});
    EXPECT_EQ(v.textsAt, cards) << where;

    // Ship groups: all four of a group show on one tick; the next group
    // shows on the tick after the last ship of the group has left the top.
    std::int64_t groupStart = f.epilogue + 100;
    for (int g = 0; g < 3; ++g) {
        int groupTicks = 0;
        for (int i = 4 * g; i < 4 * g + 4; ++i) {
            const int ticks = (layout.height + Designs::kShip[i].height + 29) / 30;
            groupTicks = std::max(groupTicks, ticks);
            EXPECT_EQ(v.shipShown[i], groupStart) << where << " ship " << i;
            EXPECT_EQ(v.shipGone[i], groupStart + 100 * (ticks - 1)) << where << " ship " << i;
            if (g > 0) {
                for (int j = 4 * (g - 1); j < 4 * g; ++j) {
                    EXPECT_GT(v.shipShown[i], v.shipGone[j]) << where;
                }
            }
        }
        f.groupTicks.push_back(groupTicks);
        groupStart += 100 * groupTicks;
    }
    // Then the bright stars: one more tick starts them; 0, 1 and 2 join on
    // their ticks 1, 21 and 41; the 60th closes the intro.
    f.starsStart = groupStart;
    for (int k = 0; k < kBrightStars; ++k)
        EXPECT_EQ(v.starShown[k], f.starsStart + 100 * (1 + 20 * k)) << where << " star " << k;
    f.closed = f.starsStart + 60 * 100;
    EXPECT_EQ(v.closedAt, f.closed) << where;
    EXPECT_EQ(v.startMenus, 1) << where;
    return f;
}

TEST(IntroCourse, TheNominalCourseKeepsItsTimes) {
    // 800 x 600: the figures the intro is timed to.
    const CourseFigures small = checkNominalCourse(800, 600);
    EXPECT_EQ(small.riseTicks, 78);  // from top 9000 to top 1200
    EXPECT_EQ(small.worldTop, 1200);
    EXPECT_EQ(small.worldStops, 5120 + 77 * 20);  // shown on the title tick at 5110, raised on the next 78 scroll ticks
    EXPECT_EQ(small.epilogue - small.sad, 8 * 500);
    EXPECT_EQ(small.groupTicks, (std::vector<int>{323, 323, 323}));  // about 32 s a group
    EXPECT_EQ(small.closed - small.starsStart, 6000);

    // 1920 x 1080: the same course on a 16200-twip window: the world stops
    // higher up the window, the ships take longer to cross it.
    const CourseFigures large = checkNominalCourse(1920, 1080);
    EXPECT_EQ(large.riseTicks, 114);
    EXPECT_EQ(large.worldTop, 4800);
    EXPECT_EQ(large.groupTicks, (std::vector<int>{563, 563, 563}));
    EXPECT_EQ(large.closed - large.starsStart, 6000);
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
        EXPECT_EQ(intro.view.titlePoints, card == 4 ? 50 : 36);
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
