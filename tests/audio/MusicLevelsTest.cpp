// The game's six tracks as built beside the program: what their MIDI files
// hold, and how they sound when the game's mixer renders them offline with
// the game's SoundFont and settings, measured with libebur128.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/engine/GameMixer.h"
#include "audio/engine/rules/MidiFile.h"
#include "audio/rules/modSound.h"
#include "intro/rules/IntroMachine.h"

using namespace sv;

namespace {

std::vector<std::uint8_t> builtTrack(const std::string& file) {
    QFile f(QCoreApplication::applicationDirPath() + "/Music/" + QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return {bytes.begin(), bytes.end()};
}

class GameTrack : public ::testing::TestWithParam<int> {};

std::string trackName(const ::testing::TestParamInfo<int>& info) {
    std::string file = modSound::trackFile(info.param);
    return file.substr(0, file.find('.'));
}

}  // namespace

// Drums write General MIDI percussion keys (a key signature must not bend
// them), and a track lasts 1.5 to 3 minutes with dynamics beyond the three
// accents of the metre.
TEST_P(GameTrack, MidiFileHoldsPercussionKeysAndDynamics) {
    const std::string file = modSound::trackFile(GetParam());
    const std::vector<std::uint8_t> midi = builtTrack(file);
    std::vector<MidiNote> notes;
    const auto summary = summarizeMidi(midi.data(), midi.size(), &notes);
    ASSERT_TRUE(summary) << file;
    EXPECT_GE(summary->seconds, 90);
    EXPECT_LE(summary->seconds, 180);
    std::vector<int> velocities;
    int drums = 0;
    for (const MidiNote& n : notes) {
        velocities.push_back(n.velocity);
        if (n.channel != 9) continue;
        ++drums;
        EXPECT_GE(n.key, 35) << "drum key at tick " << n.tick;
        EXPECT_LE(n.key, 81) << "drum key at tick " << n.tick;
    }
    EXPECT_GT(drums, 0) << "no drums";
    std::sort(velocities.begin(), velocities.end());
    velocities.erase(std::unique(velocities.begin(), velocities.end()), velocities.end());
    EXPECT_GE(velocities.size(), 6u) << "no dynamics";
    EXPECT_GE(velocities.back() - velocities.front(), 40) << "no dynamics";
}

// Rendered as the game plays it: -20 LUFS within 1.5 LU, true peaks below
// -1 dBFS, left and right in phase, and silent at the end of the file, so the
// next track's "close all" cuts nothing that still rings. The game's
// synthesizer holds only the instruments of its six tracks; every sample
// comes out exactly as from the whole SoundFont read the same way.
TEST_P(GameTrack, RendersAtTheGameLevel) {
    const std::string file = modSound::trackFile(GetParam());
    std::vector<std::uint8_t> midi = builtTrack(file);
    const auto summary = summarizeMidi(midi.data(), midi.size());
    ASSERT_TRUE(summary) << file;

    std::vector<std::string> tracks;
    for (const std::string& track : modSound::trackFiles())
        tracks.push_back((QCoreApplication::applicationDirPath() + "/Music/").toStdString() + track);
    GameMixer mixer, whole;
    ASSERT_TRUE(mixer.loadSoundFont(installedGameSoundFont(), tracks));
    EXPECT_TRUE(mixer.soundFontCut());
    ASSERT_TRUE(whole.loadSoundFont(installedGameSoundFont(), {}, GameMixer::Samples::AtOnce));
    EXPECT_FALSE(whole.soundFontCut());
    ASSERT_TRUE(whole.openTrack(midi, summary->lastEventTick));
    ASSERT_TRUE(mixer.openTrack(std::move(midi), summary->lastEventTick));
    mixer.play();
    whole.play();

    ebur128_state* meter = ebur128_init(2, GameMixer::kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ASSERT_TRUE(meter);
    constexpr int kBlock = 4096;
    std::vector<float> block(2 * kBlock), wholeBlock(2 * kBlock);
    long differing = 0;
    double ll = 0, rr = 0, lr = 0;
    float lastPeak = 1;
    const int most = static_cast<int>((summary->seconds + 10) * GameMixer::kSampleRate / kBlock);
    int blocks = 0;
    while (mixer.mode() == GameMixer::Mode::Playing && blocks++ < most) {
        mixer.render(block.data(), kBlock);
        whole.render(wholeBlock.data(), kBlock);
        for (int i = 0; i < 2 * kBlock; ++i) differing += block[i] != wholeBlock[i];
        ebur128_add_frames_float(meter, block.data(), kBlock);
        lastPeak = 0;
        for (int i = 0; i < kBlock; ++i) {
            const double l = block[2 * i], r = block[2 * i + 1];
            ll += l * l;
            rr += r * r;
            lr += l * r;
            lastPeak = std::max({lastPeak, std::fabs(block[2 * i]), std::fabs(block[2 * i + 1])});
        }
    }
    double lufs = 0, peakL = 0, peakR = 0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_true_peak(meter, 0, &peakL);
    ebur128_true_peak(meter, 1, &peakR);
    ebur128_destroy(&meter);
    const double truePeakDb = 20 * std::log10(std::max(peakL, peakR));
    const double correlation = lr / std::sqrt(ll * rr);
    const double seconds = static_cast<double>(blocks) * kBlock / GameMixer::kSampleRate;
    std::printf("  %-14s %6.1f s  %6.1f LUFS  true peak %5.1f dBFS  L/R correlation %+.2f  end %5.1f dBFS\n",
                file.c_str(), seconds, lufs, truePeakDb, correlation, 20 * std::log10(std::max(lastPeak, 1e-9f)));

    EXPECT_EQ(differing, 0) << "samples that differ from the whole SoundFont's";
    EXPECT_NEAR(seconds, summary->seconds, 0.2) << "played to its last event";
    EXPECT_NEAR(lufs, -20.0, 1.5);
    EXPECT_LT(truePeakDb, -1.0);
    EXPECT_GT(correlation, 0.3);
    EXPECT_LT(lastPeak, 0.003f) << "still ringing at the end of the file";
}

INSTANTIATE_TEST_SUITE_P(Music, GameTrack, ::testing::Range(1, 7), trackName);

namespace {

// Plays the intro without a click on the simulated clock and tells how long
// it runs from the sad track's start to the start menu.
class IntroTiming : public intro::IntroView {
public:
    explicit IntroTiming(int widthPixels, int heightPixels) {
        intro::Layout layout;
        layout.width = widthPixels * 15;
        layout.height = heightPixels * 15;
        machine_.load(layout);
        machine_.activate(true);
        clock_.runWhile([this] { return !machine_.closed(); }, 60 * 60 * 1000);
    }
    double sadSeconds() const { return (closedAt_ - sadAt_) / 1000.0; }

private:
    void setTimer(intro::Timer t, int ms) override { clock_.set(t, ms); }
    void setPictureVisible(intro::Picture, int, bool) override {}
    void movePicture(intro::Picture, int, double, double) override {}
    void setTargetFrame(int, intro::Series, int) override {}
    void setWorldPicture(int) override {}
    void setTitleText(std::string_view) override {}
    void setTitlePoints(int) override {}
    void setTitleVisible(bool) override {}
    void setTitleLevel(int) override {}
    void clearDrawing() override {}
    void drawPoint(int, int, int) override {}
    void setBackground(int) override {}
    void play(intro::Sound s) override {
        if (s == intro::Sound::IntroSad) sadAt_ = clock_.now();
    }
    void closeAndShowStartMenu() override { closedAt_ = clock_.now(); }

    Random random_{7};
    intro::IntroMachine machine_{*this, random_, [] { return std::uint64_t(43200); }};
    intro::TickClock clock_{machine_};
    std::int64_t sadAt_ = 0, closedAt_ = 0;
};

}  // namespace

// The intro plays "Intro Sad" once, when the bombardment ends; the epilogue
// then lasts longer the taller the screen (the ships cross it). At the
// timers' own speed the track sounds (peaks above -50 dBFS) until at most a
// few seconds before the start menu on the screens the game meets, up to
// 1920 x 1080.
TEST(IntroSadTrack, SoundsUntilTheIntroEndsOnScreensUpTo1920x1080) {
    std::vector<std::uint8_t> midi = builtTrack("IntroSad.mid");
    const auto summary = summarizeMidi(midi.data(), midi.size());
    ASSERT_TRUE(summary);
    GameMixer mixer;
    ASSERT_TRUE(mixer.loadSoundFont(packagedSoundFont(),
                                    {(QCoreApplication::applicationDirPath() + "/Music/IntroSad.mid").toStdString()}));
    ASSERT_TRUE(mixer.openTrack(std::move(midi), summary->lastEventTick));
    mixer.play();
    constexpr int kBlock = 1024;
    std::vector<float> block(2 * kBlock);
    long rendered = 0, lastAudible = 0;
    const long most = static_cast<long>((summary->seconds + 10) * GameMixer::kSampleRate);
    while (mixer.mode() == GameMixer::Mode::Playing && rendered < most) {
        mixer.render(block.data(), kBlock);
        rendered += kBlock;
        for (float v : block)
            if (std::fabs(v) > 0.003f) lastAudible = rendered;
    }
    const double sounds = double(lastAudible) / GameMixer::kSampleRate;
    std::printf("  Intro Sad sounds for %.1f s\n", sounds);
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}, std::pair{1920, 1080}}) {
        const double intro = IntroTiming(w, h).sadSeconds();
        std::printf("  %4d x %4d: %.1f s from its start to the start menu, silence %.1f s\n", w, h, intro,
                    std::max(0.0, intro - sounds));
        EXPECT_GE(sounds, intro - 3.0) << w << " x " << h;
    }
}
