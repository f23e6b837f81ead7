/*
 * Drives the intro from timer ticks and clicks: tick sends each running timer to its handler. In
 * stage 0 the title cards fade, stars and world rise and missile volleys hit randomly placed
 * targets; a click there, or the end of the volleys, starts tickWorld, which shows world pictures
 * 0 to 6 as the stage counts up and at stage 7 starts the epilogue (stage 8) of story cards,
 * falling stars, ships and bright stars, ended by click closing the window. show and move keep the
 * controls' state here and tell IntroView only on a difference; setTimer records and passes on
 * every interval.
 */
#include "intro/rules/IntroMachine.h"

#include <cmath>
#include <limits>

#include "core/Int16.h"
#include "core/Texts.h"

namespace sv::intro {

// applyCard picks the entry by titleIndex_ clamped to 0..17; the two empty cards act through their
// index there, 5 and 17.
const std::array<Card, kCards> kCardTable{{
    {"KESTREL PRODUCTIONS", 0},
    {SV_TEXT_NOOP("sv::IntroCards", "IN ASSOCIATION WITH"), 0},
    {"ORRIN STUDIOS", 0},
    {SV_TEXT_NOOP("sv::IntroCards", "PRESENTS"), 0},
    {"STARVAULT", 50},
    {"", 36},  // hides the title and shows the world
    //: The intro's story, one card at a time, each alone on the screen in large type
    //: (Title Case in English). The eleven cards read as one text; keep each short.
    {SV_TEXT_NOOP("sv::IntroCards", "After The Destruction Of Earth"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "The Few Remaining Survivors"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Escaped Into The Void Of Space"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "A Few Of Humanity's Colonies"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Remain Isolated And Distant"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "There Are Suspicions"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Of Rebel Colonies Conspiring"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Or a Dark Powerful Alien Force"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "The Year Is 2100"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Can You Lead Humanity"), 0},
    {SV_TEXT_NOOP("sv::IntroCards", "Back To Its Former Glory . . ."), 0},
    {"", 0},  // hides the title
}};

namespace {
// The three layers of the star field: point size and scroll speed (twips per tick).
struct Layer {
    int first, last, size, speed;
};
// Stars 0..699 are small and slow, 700..949 medium, 950..999 large and fastest; the ranges
// together cover all 1000 stars once.
constexpr std::array<Layer, 3> kLayers{{{0, 700, 1, 30}, {700, 950, 2, 60}, {950, 1000, 3, 120}}};

Sound blastSound(Series s) {
    switch (s) {
        case Series::A: return Sound::BlastA;
        case Series::B: return Sound::BlastB;
        case Series::C: return Sound::BlastC;
    }
    return Sound::BlastB;
}
}  // namespace

IntroMachine::IntroMachine(IntroView& view, Random& random, Clock clock)
    : view_(view), random_(random), clock_(std::move(clock)) {
    world_ = {0, 0, Designs::kWorld.width, Designs::kWorld.height, false};
    for (int k = 0; k < kTargets; ++k) {
        Size s = seriesSize(targetSeries(k));
        target_[k] = {double(Designs::kTargetLeft[k]), double(Designs::kTargetTop[k]), s.width, s.height, false};
        missile_[k] = {0, 0, Designs::kMissile[k].width, Designs::kMissile[k].height, false};
    }
    for (int k = 0; k < kShips; ++k)
        ship_[k] = {double(Designs::kShipLeft[k]), 0, Designs::kShip[k].width, Designs::kShip[k].height, false};
    for (int k = 0; k < kBrightStars; ++k)
        star_[k] = {double(Designs::kStarLeft[k]), 0, Designs::kStar.width, Designs::kStar.height, false};
}

// ---------------------------------------------------------------------------
// Control changes, passed on to the window

void IntroMachine::setTimer(Timer t, int ms) {
    // The interval is recorded first: tick ignores a timer recorded as 0, so a stopped timer's
    // tick does nothing.
    timers_[static_cast<int>(t)] = ms;
    view_.setTimer(t, ms);
}

void IntroMachine::show(Picture p, int k, Control& c, bool visible) {
    if (c.visible == visible) return;
    c.visible = visible;
    view_.setPictureVisible(p, k, visible);
}

void IntroMachine::move(Picture p, int k, Control& c, double left, double top) {
    if (c.left == left && c.top == top) return;
    c.left = left;
    c.top = top;
    view_.movePicture(p, k, left, top);
}

void IntroMachine::moveTarget(int k, double left, double top) { move(Picture::Target, k, target_[k], left, top); }

void IntroMachine::setTitleVisible(bool v) {
    if (titleVisible_ == v) return;
    titleVisible_ = v;
    view_.setTitleVisible(v);
}

// ---------------------------------------------------------------------------
// Load and activation

void IntroMachine::load(const Layout& layout) {
    layout_ = layout;
    world_.width = layout.world.width;
    world_.height = layout.world.height;
    view_.setWorldPicture(0);
    // Left may fall on a half twip; places are kept as the window's single
    // precision values and only rounded to pixels when drawn.
    double left = float(layout.width) / 2.0f - float(world_.width) / 2.0f;
    move(Picture::World, 0, world_, left, layout.height);
    // The controls already hold these places, so move would skip them; the view is told directly.
    for (int k = 0; k < kTargets; ++k) view_.movePicture(Picture::Target, k, target_[k].left, target_[k].top);
    for (int k = 0; k < kShips; ++k) view_.movePicture(Picture::Ship, k, ship_[k].left, ship_[k].top);
    for (int k = 0; k < kBrightStars; ++k) view_.movePicture(Picture::Star, k, star_[k].left, star_[k].top);
    fadeStep_ = 5;
    introStage_ = 0;
    titleIndex_ = 0;
}

void IntroMachine::activate(bool windowShown) {
    windowShown_ = windowShown;
    view_.clearDrawing();
    // Places spread over the size plus one twip; each star takes its x draw, then its y draw.
    const double w = std::floor(double(layout_.width) + 1);
    const double h = std::floor(double(layout_.height) + 1);
    for (int i = 0; i < kStars; ++i) {
        starX_[i] = static_cast<std::int32_t>(roundHalfEven(w * random_.next()));
        starY_[i] = static_cast<std::int32_t>(roundHalfEven(h * random_.next()));
    }
    drawStarField();
    // A hidden window gets its stars drawn but no title or star timers.
    if (windowShown_) {
        view_.play(Sound::IntroDark);
        setTimer(Timer::Title, 10);
        setTimer(Timer::StarScroll, 20);
    }
}

void IntroMachine::drawStarField() {
    view_.clearDrawing();
    for (const Layer& l : kLayers)
        for (int i = l.first; i < l.last; ++i) view_.drawPoint(starX_[i], starY_[i], l.size);
}

// direction -1 moves the stars up, +1 down; a star is drawn at its new place
// and then wrapped at the screen height.
void IntroMachine::scrollStars(int direction) {
    // Each star is drawn at its new place before wrapping: at height 9000 a small star at y = 10
    // moving up is drawn at −20, then stored as 8980.
    view_.clearDrawing();
    const int height = layout_.height;
    for (const Layer& l : kLayers) {
        const int step = direction * l.speed;
        for (int i = l.first; i < l.last; ++i) {
            std::int32_t& y = starY_[i];
            y += step;
            view_.drawPoint(starX_[i], y, l.size);
            if (direction < 0 && y < 0) y += height;
            if (direction > 0 && y > height) y -= height;
        }
    }
}

// ---------------------------------------------------------------------------
// Ticks

void IntroMachine::tick(Timer t) {
    if (closed_ || timers_[static_cast<int>(t)] == 0) return;
    switch (t) {
        case Timer::Title: tickTitle(); break;
        case Timer::StarScroll: tickStarScroll(); break;
        case Timer::Ships: tickShips(); break;
        case Timer::Star: tickStar(); break;
        case Timer::Missiles: tickMissiles(); break;
        case Timer::Reset: tickReset(); break;
        case Timer::World: tickWorld(); break;
        default: tickBlast(static_cast<int>(t) - static_cast<int>(Timer::Blast0)); break;
    }
}

void IntroMachine::applyCard() {
    const Card& card = kCardTable[std::min(std::max(titleIndex_, 0), kCards - 1)];
    if (titleText_ != card.text) {
        titleText_ = card.text;
        view_.setTitleText(card.text);
    }
    if (card.points != 0 && card.points != titlePoints_) {
        titlePoints_ = card.points;
        view_.setTitlePoints(card.points);
    }
    if (titleIndex_ == 5) {
        setTitleVisible(false);
        show(Picture::World, 0, world_, true);
    } else if (titleIndex_ == 17) {
        setTitleVisible(false);
    }
}

void IntroMachine::tickTitle() {
    if (!windowShown_) return;
    applyCard();
    // With the title hidden the fade stops and the index no longer advances: card 5 holds until
    // startEpilogue sets 6, and card 17 ends the cards.
    if (!titleVisible_) return;
    // Steps of 5 from 0 reach 255 on the 51st tick and 0 again on the 102nd, which moves to the
    // next card; at 10 ms a card lasts about a second.
    fadeLevel_ += fadeStep_;
    if (fadeLevel_ >= 255) {
        fadeStep_ = -fadeStep_;
    } else if (fadeLevel_ <= 0) {
        fadeStep_ = -fadeStep_;
        titleIndex_ += 1;
    }
    view_.setTitleLevel(std::min(std::max(fadeLevel_, 0), 255));
}

void IntroMachine::tickStarScroll() {
    if (!windowShown_) return;
    if (introStage_ == 0) {
        scrollStars(-1);
        if (world_.visible) move(Picture::World, 0, world_, world_.left, world_.top - 100);
    }
    const float middle = float(layout_.height) / 2.0f - float(world_.height) / 2.0f;
    // At height 9000 the middle is 4500 − 3262.5 = 1237.5; a world rising 100 per tick from 9000
    // passes it after 78 ticks at 1200, which places the first volley and stops this timer.
    if (world_.visible && float(world_.top) < middle) {
        placeTargets();
        setTimer(Timer::StarScroll, 0);
        setTimer(Timer::Missiles, 10);
    } else if (introStage_ == 8) {
        scrollStars(+1);
    }
}

int placementRoom(double spanX, double spanY, int distance) {
    // Places distance apart along one span: floor(|span| / distance) + 1, so a span of 3000 at
    // 1000 holds 4.
    const auto along = [distance](double span) { return int(std::floor(std::fabs(span) / distance)) + 1; };
    return along(spanX) * along(spanY);
}

int startingDistance(double spanX, double spanY) {
    int distance = kTargetDistance;
    while (distance > 1 && placementRoom(spanX, spanY, distance) < kPlacementRoom) --distance;
    return distance;
}

void IntroMachine::placeTargets() {
    const double L = world_.left, T = world_.top;
    const double W = world_.width, H = world_.height;
    // The draws below spread over W - L by H - T twips (negative when the
    // picture's left or top lies beyond its width or height).
    const int start = startingDistance(W - L, H - T);
    const int attemptsPerDistance = start == kTargetDistance ? kAttemptsPerDistance : kAttemptsPerNarrowDistance;
    int i = 0;
    // Per mille of the start, cut to three quarters in whole numbers: 1000, 750, 562, 421.
    int scale = 1000;
    int refusedHere = 0;
    lastAttempts_ = 0;
    while (i < kTargets) {
        // Each coordinate follows a reseed from clock_(), so the places come from the clock's
        // values; a Clock passed to the constructor fixes them.
        random_.reseed(clock_());
        // With L = 1852.5 and W = 8295, a draw r gives floor(6443.5 r + 1852.5).
        const double x = std::floor((W - L + 1) * random_.next() + L);
        random_.reseed(clock_());
        const double y = std::floor((H - T + 1) * random_.next() + T);
        // The target is moved before the test; targets not yet placed in this volley still count
        // at their earlier places.
        moveTarget(i, x, y);
        ++lastAttempts_;

        const bool refused = refuses(i, x, y, start * scale / 1000.0);
        if (!refused) {
            // A missile is aimed at the centre of each accepted target, from the top edge.
            move(Picture::Missile, i, missile_[i], target_[i].left + target_[i].width / 2.0, 0);
        }
        volleyHits_ = 0;
        show(Picture::Missile, 0, missile_[0], true);
        view_.play(Sound::Missile);
        if (refused) {
            // Ten targets apart do not fit at this distance: ease it.
            if (++refusedHere >= attemptsPerDistance) {
                scale = scale * 3 / 4;
                refusedHere = 0;
            }
        } else {
            ++i;
            refusedHere = 0;
        }
    }
    lastDistance_ = start * scale / 1000.0;
}

bool IntroMachine::refuses(int i, double x, double y, double distance) const {
    if (i <= 0) return false;
    for (int j = 0; j < kTargets; ++j)
        if (j != i && near(target_[j].left, x, distance) && near(target_[j].top, y, distance)) return true;
    return false;
}

void IntroMachine::tickMissiles() {
    if (!windowShown_) return;
    for (int i = 0; i < kTargets; ++i) {
        Control& m = missile_[i];
        if (!m.visible) continue;
        move(Picture::Missile, i, m, m.left, m.top + 150);
        if (m.top + m.height > target_[i].top + target_[i].height) {
            volleyHits_ += 1;
            show(Picture::Missile, i, m, false);
            show(Picture::Target, i, target_[i], true);
            setTimer(blastTimer(i), 20);
            view_.play(blastSound(targetSeries(i)));
            // After the n-th hit missile n drops next, so the ten fall in turn; the guard keeps
            // the tenth hit from indexing past missile 9.
            if (volleyHits_ <= 9) show(Picture::Missile, volleyHits_, missile_[volleyHits_], true);
        }
    }
}

void IntroMachine::tickBlast(int k) {
    if (!windowShown_) return;
    blastFrame_[k] += 1;
    view_.setTargetFrame(k, targetSeries(k), blastFrame_[k]);
    // Frames run 1 to 15; the 15th hides the target and restarts the reset check at 100 ms.
    if (blastFrame_[k] == 15) {
        blastFrame_[k] = 0;
        show(Picture::Target, k, target_[k], false);
        setTimer(blastTimer(k), 0);
        setTimer(Timer::Reset, 100);
    }
}

void IntroMachine::tickReset() {
    if (!windowShown_) return;
    // Waits for the whole volley: all ten hits, target 9 hidden and its blast stopped.
    if (target_[9].visible || timerInterval(blastTimer(9)) != 0 || volleyHits_ < 10) return;
    // volleyCount_ counts the extra volleys: after eight of them, nine in all, the intro goes on
    // as on a click.
    if (volleyCount_ >= 8) {
        click();
    } else {
        placeTargets();
        volleyCount_ += 1;
        setTimer(Timer::Reset, 0);
    }
}

void IntroMachine::tickWorld() {
    if (introStage_ == 0 && world_.visible) view_.play(Sound::Nuke);
    if (introStage_ < 7) {
        view_.setWorldPicture(introStage_);
        // At 500 ms (a click once the world was up) each step greys the background and redraws the
        // stars; at 10 ms the pictures change without that.
        if (timerInterval(Timer::World) == 500) {
            const int grey = kStepGrey[introStage_];
            if (grey >= 0) view_.setBackground(grey);
            drawStarField();
        }
        introStage_ += 1;
        for (int k = 0; k < kTargets; ++k) {
            show(Picture::Missile, k, missile_[k], false);
            show(Picture::Target, k, target_[k], false);
            setTimer(blastTimer(k), 0);
        }
    } else if (introStage_ == 7) {
        startEpilogue();
    }
}

void IntroMachine::startEpilogue() {
    show(Picture::World, 0, world_, false);
    setTitleVisible(true);
    fadeStep_ = 5;
    fadeLevel_ = 0;
    introStage_ = 8;
    titleIndex_ = 6;
    setTimer(Timer::Missiles, 0);
    setTimer(Timer::Title, 10);
    setTimer(Timer::StarScroll, 20);
    setTimer(Timer::Ships, 100);
    setTimer(Timer::World, 0);
}

void IntroMachine::tickShips() {
    // After three groups of four ships the bright stars are put just above the top edge and start
    // falling.
    if (shipGroup_ >= 12) {
        setTimer(Timer::Star, 100);
        for (int k = 0; k < kBrightStars; ++k) move(Picture::Star, k, star_[k], star_[k].left, -star_[k].height);
        setTimer(Timer::Ships, 0);
        return;
    }
    for (int i = shipGroup_; i < shipGroup_ + 4; ++i) {
        Control& s = ship_[i];
        if (!s.visible) {
            move(Picture::Ship, i, s, s.left, layout_.height);
            show(Picture::Ship, i, s, true);
        }
        move(Picture::Ship, i, s, s.left, s.top - 30);
        if (s.top + s.height <= 0 && !shipGone_[i]) {
            shipGone_[i] = true;
            shipsGone_ += 1;
        }
    }
    // The next group starts only when all four of this one are gone.
    if (shipsGone_ >= 4) {
        shipGroup_ += 4;
        shipsGone_ = 0;
    }
}

void IntroMachine::tickStar() {
    // Star 0 falls from the start, star 1 joins after the 20th tick and star 2 after the 40th;
    // after 60 ticks star 0 has fallen 3000 twips.
    for (int k = 0; k <= lastBigStar_; ++k) {
        show(Picture::Star, k, star_[k], true);
        move(Picture::Star, k, star_[k], star_[k].left, star_[k].top + 50);
    }
    starTicks_ += 1;
    if (starTicks_ == 20 || starTicks_ == 40) lastBigStar_ += 1;
    if (starTicks_ == 60) {
        setTimer(Timer::Star, 0);
        setTimer(Timer::StarScroll, 0);
        click();
    }
}

// ---------------------------------------------------------------------------
// Clicks

void IntroMachine::click() {
    if (closed_) return;
    if (introStage_ == 0) {
        setTimer(Timer::Missiles, 0);
        for (int k = 0; k < kTargets; ++k) {
            show(Picture::Missile, k, missile_[k], false);
            show(Picture::Target, k, target_[k], false);
            setTimer(blastTimer(k), 0);
        }
        setTimer(Timer::Reset, 0);
        // 500 ms steps once the world is shown, 10 ms steps otherwise.
        setTimer(Timer::World, world_.visible ? 500 : 10);
        view_.play(Sound::IntroSad);
    } else if (introStage_ == 8) {
        // The window and its timers go; the music keeps playing.
        for (int t = 0; t < kTimers; ++t)
            if (timers_[t] != 0) setTimer(static_cast<Timer>(t), 0);
        windowShown_ = false;
        closed_ = true;
        view_.closeAndShowStartMenu();
    }
}

// ---------------------------------------------------------------------------
// Simulated clock

void TickClock::set(Timer t, int ms) {
    const int k = static_cast<int>(t);
    interval_[k] = ms;
    due_[k] = now_ + ms;
}

bool TickClock::step() {
    int next = -1;
    for (int k = 0; k < kTimers; ++k)
        if (interval_[k] > 0 && (next < 0 || due_[k] < due_[next])) next = k;
    if (next < 0 || machine_.closed()) return false;
    now_ = due_[next];
    // The next due time is set before the tick, so a set made during the tick replaces it from the
    // new now_.
    due_[next] += interval_[next];
    machine_.tick(static_cast<Timer>(next));
    return true;
}

void TickClock::runUntil(std::int64_t ms) {
    runWhile([&] { return now_ < ms; }, std::numeric_limits<std::int64_t>::max() / 2);
}

bool TickClock::runWhile(const std::function<bool()>& notYet, std::int64_t maxMs) {
    const std::int64_t end = now_ + maxMs;
    while (notYet()) {
        // The cap is checked before each step, so the last step may end past it.
        if (now_ > end || !step()) return false;
    }
    return true;
}

}  // namespace sv::intro
