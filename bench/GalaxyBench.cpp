// How long laying out the galaxy takes, and how many coordinate draws it needs,
// on the design screen, a large one and a tiny one.
#include <benchmark/benchmark.h>

#include "map/rules/Galaxy.h"

static void BM_LayoutGalaxy(benchmark::State& state) {
    // Client area below the menu bar, in twips.
    sv::MapArea area{int(state.range(0)) * 15, int(state.range(1)) * 15, 2595};
    sv::Random random(12345);
    std::uint64_t clock = 43200;
    long attempts = 0, relaxed = 0, runs = 0;
    for (auto _ : state) {
        sv::GalaxyLayout g = sv::layoutGalaxy(area, random, [&] { return clock++; });
        attempts += g.attempts;
        relaxed += g.relaxedBodies;
        ++runs;
        benchmark::DoNotOptimize(g);
    }
    state.counters["attempts"] = double(attempts) / double(runs);
    state.counters["relaxed"] = double(relaxed) / double(runs);
}
BENCHMARK(BM_LayoutGalaxy)->Args({800, 578})->Args({1920, 1058})->Args({320, 218})
    ->Unit(benchmark::kMicrosecond);
