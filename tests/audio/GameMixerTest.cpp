// The game's mixer rendered offline: the fade when music is cut off, the
// limiter over many effects, and a track that waits for its SoundFont.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include "AudioTestSupport.h"
#include "audio/engine/GameMixer.h"
#include "audio/engine/rules/MidiFile.h"

using namespace sv;

namespace {

constexpr int kBlock = 512;

// Renders `seconds` and returns the interleaved stereo samples.
std::vector<float> renderFor(GameMixer& mixer, double seconds) {
    std::vector<float> out;
    const int blocks = static_cast<int>(std::ceil(seconds * GameMixer::kSampleRate / kBlock));
    std::vector<float> block(2 * kBlock);
    for (int b = 0; b < blocks; ++b) {
        mixer.render(block.data(), kBlock);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

float peakOf(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The largest jump from one sample to the next of the same side.
float largestStep(const std::vector<float>& s) {
    float step = 0;
    for (std::size_t i = 2; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 2]));
    return step;
}

void openChord(GameMixer& mixer, double seconds, std::uint8_t program = 0) {
    test::Bytes midi = test::chordMidi(seconds, 0, program);
    const auto summary = summarizeMidi(midi.data(), midi.size());
    ASSERT_TRUE(summary);
    ASSERT_TRUE(mixer.openTrack(std::move(midi), summary->lastEventTick));
}

std::shared_ptr<const std::vector<float>> tone(double seconds, double hz, float amplitude) {
    auto frames = std::make_shared<std::vector<float>>();
    const int n = static_cast<int>(seconds * GameMixer::kSampleRate);
    for (int i = 0; i < n; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / GameMixer::kSampleRate));
        frames->push_back(v);
        frames->push_back(v);
    }
    return frames;
}

}  // namespace

// Cutting the music off mid-chord ("stop", "close") fades it within 40 ms
// instead of stepping to silence, whichever command cuts it.
TEST(GameMixer, CuttingTheMusicOffFades) {
    const std::string font = installedGameSoundFont();
    ASSERT_FALSE(font.empty()) << "no game SoundFont installed";
    for (const bool byClose : {false, true}) {
        GameMixer mixer;
        ASSERT_TRUE(mixer.loadSoundFont(font));
        openChord(mixer, 5.0, 19);  // an organ: it sounds at full strength until cut off
        mixer.play();
        const std::vector<float> before = renderFor(mixer, 0.5);
        const float level = peakOf(before, before.size() / 2);
        ASSERT_GT(level, 0.05f) << "the chord does not sound";
        if (byClose) mixer.closeTrack();
        else mixer.stop();
        EXPECT_TRUE(mixer.sounding());
        const std::vector<float> tail = renderFor(mixer, 0.2);
        auto at = [](double ms) { return static_cast<std::size_t>(ms * GameMixer::kSampleRate / 1000) * 2; };
        const char* how = byClose ? "close" : "stop";
        // Still there 5 to 15 ms after the cut, only softer; gone after 40 ms.
        EXPECT_GT(peakOf(tail, at(5), at(15)), 0.3f * level) << how << ": cut off at once";
        EXPECT_LT(peakOf(tail, at(5), at(15)), level) << how;
        EXPECT_LT(peakOf(tail, at(40)), 1e-4f) << how << ": still sounding after the fade";
        // And the cut adds no jump beyond the music's own from one sample to the next.
        std::vector<float> across(before.end() - 2, before.end());
        across.insert(across.end(), tail.begin(), tail.end());
        EXPECT_LE(largestStep(across), largestStep(std::vector<float>(before.begin() + before.size() / 2, before.end())))
            << how;
        renderFor(mixer, 0.3);  // the reverb's tail is run out unheard
        EXPECT_FALSE(mixer.sounding());
    }
}

// Ten effects at -6 dBFS over the music would reach +14 dBFS summed; the
// limiter keeps the sum at -1 dBFS, and leaves a single effect untouched.
TEST(GameMixer, TheSumStaysBelowFullScale) {
    struct Case { int effects; float expectedPeak; };
    for (const Case c : {Case{1, 0.5f}, Case{10, GameMixer::kCeiling}}) {
        GameMixer mixer;
        for (int i = 0; i < c.effects; ++i)
            mixer.startEffect("effect" + std::to_string(i), tone(0.5, 110.0 * (i + 1) / 2, 0.5f));
        EXPECT_EQ(mixer.effectsPlaying(), c.effects);
        const std::vector<float> out = renderFor(mixer, 0.6);
        EXPECT_NEAR(peakOf(out), c.expectedPeak, 0.01f) << c.effects << " effects";
        EXPECT_LE(peakOf(out), GameMixer::kCeiling) << c.effects << " effects";
        EXPECT_EQ(mixer.effectsPlaying(), 0);
    }
}

// The game takes its first track before the SoundFont has loaded: the track
// counts as playing and sounds from its start once the synthesizer is there;
// without a SoundFont it ends as stopped.
TEST(GameMixer, ATrackWaitsForTheSoundFont) {
    GameMixer mixer;
    openChord(mixer, 1.0);
    mixer.play();
    EXPECT_EQ(mixer.mode(), GameMixer::Mode::Playing);
    EXPECT_EQ(peakOf(renderFor(mixer, 0.3)), 0.0f);
    EXPECT_EQ(mixer.mode(), GameMixer::Mode::Playing);
    ASSERT_TRUE(mixer.loadSoundFont(installedGameSoundFont()));
    EXPECT_GT(peakOf(renderFor(mixer, 0.3)), 0.05f);
    EXPECT_EQ(mixer.mode(), GameMixer::Mode::Playing);
    renderFor(mixer, 0.8);
    EXPECT_EQ(mixer.mode(), GameMixer::Mode::Stopped);  // 1 s of chord, 1.1 s rendered

    GameMixer silent;
    openChord(silent, 1.0);
    silent.play();
    silent.noSoundFont();
    EXPECT_EQ(silent.mode(), GameMixer::Mode::Stopped);
    EXPECT_FALSE(silent.sounding());
}

// The SoundFont is cut to the instruments of the tracks that read; with none
// that reads, the whole SoundFont is loaded and the music still plays.
TEST(GameMixer, TracksThatDoNotReadLeaveTheWholeSoundFont) {
    const std::string font = installedGameSoundFont();
    ASSERT_FALSE(font.empty()) << "no game SoundFont installed";
    GameMixer mixer;
    ASSERT_TRUE(mixer.loadSoundFont(font, {"/nonexistent/Dynamic.mid", font}));  // missing, and not MIDI
    EXPECT_FALSE(mixer.soundFontCut());
    openChord(mixer, 1.0, 19);
    mixer.play();
    EXPECT_GT(peakOf(renderFor(mixer, 0.5)), 0.05f);
}

// The SoundFont the user chose through Debian's alternative comes first; a
// link that leads nowhere or to a folder counts as none, and the packaged
// SoundFont is the fallback.
TEST(GameMixer, TheChosenSoundFontComesBeforeThePackagedOne) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        const char* chosenLinksTo;  // default-GM.sf2 links here; null: no link
        bool packaged;              // TimGM6mb.sf2 is there
        const char* found;          // the file found, empty: none
    };
    const Case cases[] = {
        {"chosen and packaged", "FluidR3_GM.sf2", true, "default-GM.sf2"},
        {"only the chosen", "FluidR3_GM.sf2", false, "default-GM.sf2"},
        {"no alternative", nullptr, true, "TimGM6mb.sf2"},
        {"a link that leads nowhere", "removed.sf2", true, "TimGM6mb.sf2"},
        {"a link to a folder", "fonts", true, "TimGM6mb.sf2"},
        {"nothing at all", nullptr, false, ""},
        {"a link that leads nowhere alone", "removed.sf2", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path folder = dir.path().toStdString();
        std::ofstream(folder / "FluidR3_GM.sf2") << "RIFF";
        fs::create_directory(folder / "fonts");
        if (c.packaged) std::ofstream(folder / "TimGM6mb.sf2") << "RIFF";
        if (c.chosenLinksTo) fs::create_symlink(folder / c.chosenLinksTo, folder / "default-GM.sf2");
        const std::string want = *c.found ? (folder / c.found).string() : std::string();
        EXPECT_EQ(installedGameSoundFont(folder.string()), want);
    }
}
