// The intro's busiest ticks: one star-scroll tick (clear and 1000 points in
// three sizes onto the window's persistent image, as the window does) and the
// bombardment at its busiest (ten missiles landing in one tick, then their ten
// explosions running frame by frame).
#include <benchmark/benchmark.h>

#include "intro/StarCanvas.h"
#include "intro/rules/IntroMachine.h"

using namespace sv;
using namespace sv::intro;

namespace {

// Carries out the drawing as the intro window does; everything else is a no-op.
class CanvasView : public IntroView {
public:
    explicit CanvasView(QSize pixels) : canvas(pixels) {}
    StarCanvas canvas;
    TickClock* clock = nullptr;
    void setTimer(Timer t, int ms) override {
        if (clock) clock->set(t, ms);
    }
    void setPictureVisible(Picture, int, bool) override {}
    void movePicture(Picture, int, double, double) override {}
    void setTargetFrame(int, Series, int) override {}
    void setWorldPicture(int) override {}
    void setTitleText(std::string_view) override {}
    void setTitlePoints(int) override {}
    void setTitleVisible(bool) override {}
    void setTitleLevel(int) override {}
    void clearDrawing() override { canvas.clear(); }
    void drawPoint(int x, int y, int size) override { canvas.drawPoint(x, y, size); }
    void setBackground(int g) override { canvas.setBackground(QColor(g, g, g)); }
    void play(Sound) override {}
    void closeAndShowStartMenu() override {}
};

void BM_StarScrollTick(benchmark::State& state) {
    const QSize pixels(int(state.range(0)), int(state.range(1)));
    CanvasView view(pixels);
    Random random(1);
    IntroMachine machine(view, random, [] { return std::uint64_t(1); });
    Layout layout;
    layout.width = pixels.width() * 15;
    layout.height = pixels.height() * 15;
    machine.load(layout);
    machine.activate(true);  // starts the scroll timer; the world stays hidden, so the stars scroll on
    for (auto _ : state) {
        machine.tick(Timer::StarScroll);
        benchmark::DoNotOptimize(view.canvas.image().constBits());
    }
    state.SetLabel(std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()));
}
BENCHMARK(BM_StarScrollTick)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// One missile tick that lands all ten missiles, then the 15 frames of the ten
// explosions (150 explosion ticks): the time is per tick of the 151.
void BM_MissileAndTenExplosions(benchmark::State& state) {
    CanvasView view(QSize(800, 600));
    Random random(1);
    std::uint64_t clock = 0;
    IntroMachine machine(view, random, [&clock] { return ++clock; });
    TickClock timers(machine);
    view.clock = &timers;
    machine.load(Layout{});
    machine.activate(true);
    // Play the opening until the world stands in the middle and the missiles fall.
    timers.runWhile([&] { return machine.timerInterval(Timer::Missiles) == 0; }, 60000);
    view.clock = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        machine.placeTargetsForTest();
        // Targets high up: each missile lands on its first move.
        for (int k = 0; k < kTargets; ++k) machine.placeTargetForTest(k, machine.target(k).left, -3000);
        state.ResumeTiming();
        machine.tick(Timer::Missiles);
        for (int frame = 1; frame < kBlastFrames; ++frame)
            for (int k = 0; k < kTargets; ++k) machine.tick(blastTimer(k));
        benchmark::DoNotOptimize(machine.blastFrame(9));
    }
    if (machine.volleyHits() != 10 || machine.timerInterval(blastTimer(9)) != 0)
        state.SkipWithError("the ten missiles did not all land and explode");
    state.SetItemsProcessed(state.iterations() * (1 + 15 * kTargets));
}
BENCHMARK(BM_MissileAndTenExplosions)->Unit(benchmark::kMicrosecond);

}  // namespace
