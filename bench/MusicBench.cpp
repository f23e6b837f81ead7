// The synthesizer's share of the music: loading the SoundFont whole or cut to
// the tracks' instruments, and rendering a second of the map's first track.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio/engine/GameMixer.h"
#include "audio/engine/rules/MidiFile.h"
#include "audio/engine/rules/SmallFile.h"
#include "audio/rules/modSound.h"

namespace {

std::string trackPath(const std::string& file) { return STARVAULT_BUILD_DIR "/Music/" + file; }

std::vector<std::string> allTracks() {
    std::vector<std::string> tracks;
    for (const std::string& file : sv::modSound::trackFiles()) tracks.push_back(trackPath(file));
    return tracks;
}

}  // namespace

static void BM_LoadSoundFont(benchmark::State& state) {
    const bool cut = state.range(0) != 0;
    const std::string font = sv::packagedSoundFont();
    if (font.empty()) {
        state.SkipWithError("no game SoundFont installed");
        return;
    }
    const std::vector<std::string> tracks = cut ? allTracks() : std::vector<std::string>{};
    for (auto _ : state) {
        sv::GameMixer mixer;
        if (!mixer.loadSoundFont(font, tracks) || mixer.soundFontCut() != cut) {
            state.SkipWithError("the SoundFont did not load as asked");
            return;
        }
    }
    state.SetLabel(cut ? "cut to the six tracks" : "whole");
}
BENCHMARK(BM_LoadSoundFont)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One second of Dynamic (the map's first track, and its busiest) from its
// tenth second on, in the game's 64 ms blocks. As on the map, the track
// starts after another was cut off (the intro's), so after a reset.
static void BM_RenderMusicSecond(benchmark::State& state) {
    std::vector<std::uint8_t> midi = sv::readSmallFile(trackPath(sv::modSound::trackFile(1)), sv::kLargestMidi);
    const auto summary = sv::summarizeMidi(midi.data(), midi.size());
    sv::GameMixer mixer;
    if (!summary || !mixer.loadSoundFont(sv::packagedSoundFont(), allTracks()) ||
        !mixer.openTrack(std::move(midi), summary->lastEventTick)) {
        state.SkipWithError("no track or no SoundFont");
        return;
    }
    constexpr int kBlock = 2048;
    std::vector<float> block(2 * kBlock);
    mixer.play();
    mixer.render(block.data(), kBlock);
    mixer.stop();
    while (mixer.sounding()) mixer.render(block.data(), kBlock);
    mixer.play();
    for (int i = 0; i < 10 * sv::GameMixer::kSampleRate / kBlock; ++i) mixer.render(block.data(), kBlock);
    for (auto _ : state) {
        for (int i = 0; i < sv::GameMixer::kSampleRate / kBlock; ++i) mixer.render(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_RenderMusicSecond)->Unit(benchmark::kMillisecond);
