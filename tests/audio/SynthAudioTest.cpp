// The synthesizer behind the media commands, on SDL's dummy audio driver
// (the test main sets it): real playback, paced in real time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#include "AudioTestSupport.h"
#include "audio/engine/GameMixer.h"
#include "audio/engine/SynthAudio.h"
#include "audio/engine/rules/MidiFile.h"
#include "audio/rules/MusicControl.h"
#include "audio/rules/modSound.h"

using namespace sv;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string status(const char* alias) { return mediaControl().send(std::string("status ") + alias + " mode"); }

class SynthAudioTest : public ::testing::Test {
protected:
    void SetUp() override { modSound::setProgramFolder(folder.path()); }

    test::ProgramFolder folder;
};

}  // namespace

// A track plays in the background; its status says "stopped" within 100 ms of
// its last event, and the main window's poll then opens the next track on its
// next tick.
TEST_F(SynthAudioTest, StatusFollowsTheTrackAndThePollMovesOn) {
    const double length = 0.8;
    folder.put("Music/Dynamic.mid", test::chordMidi(length));
    folder.put("Music/Danger.mid", test::chordMidi(2.0));
    SynthAudio audio;
    ScopedMediaControl use(audio);

    MapMusic map;
    map.startUp();
    map.tick();
    const Clock::time_point started = Clock::now();
    ASSERT_TRUE(audio.audioOpen());
    ASSERT_TRUE(audio.synthReady()) << "no game SoundFont is installed";
    EXPECT_EQ(map.musicTrack, 2);
    EXPECT_EQ(status("backplay"), "playing");
    EXPECT_EQ(status("Music"), "");  // not open: no answer

    float loudest = 0;
    double stoppedAt = -1;
    while (secondsSince(started) < length + 1.0) {
        if (status("backplay") != "playing") {
            stoppedAt = secondsSince(started);
            break;
        }
        loudest = std::max(loudest, audio.musicPeak());
        sleepMs(2);
    }
    EXPECT_GT(loudest, 0.01f) << "the chord was never heard";
    ASSERT_GE(stoppedAt, 0) << "still playing long after its end";
    EXPECT_GE(stoppedAt, length - 0.07);  // not before the end (less one audio block ahead)
    EXPECT_LE(stoppedAt, length + 0.15);  // one 64 ms audio block late at most, and the scheduler
    EXPECT_EQ(status("backplay"), "stopped");

    map.tick();  // the next tick opens track 2
    EXPECT_EQ(status("backplay"), "playing");
    EXPECT_EQ(map.musicTrack, 3);
    map.tick();  // and leaves it alone while it plays
    EXPECT_EQ(map.musicTrack, 3);
    mediaControl().send("close all");
    EXPECT_EQ(status("backplay"), "");
}

TEST_F(SynthAudioTest, InterpreterKeepsTheDeviceRules) {
    folder.put("Music/Mystery.mid", test::chordMidi(5.0));
    const std::string open = "open " + folder.path() + "\\Music\\Mystery.mid type sequencer alias ";
    SynthAudio audio;
    ScopedMediaControl use(audio);
    MediaControl& mci = mediaControl();

    mci.send(open + "Music");
    EXPECT_EQ(status("Music"), "stopped");  // open, not yet started
    mci.send("play Music");
    EXPECT_EQ(status("MUSIC"), "playing");
    mci.send(open + "backplay");            // one sequencer at a time
    EXPECT_EQ(status("backplay"), "");
    mci.send(open + "Music");               // the alias is taken: the device plays on
    EXPECT_EQ(status("Music"), "playing");

    mci.send("pause Music");
    EXPECT_EQ(status("Music"), "paused");
    startMenuMusicTick(true);               // a poll leaves another alias alone only if it is busy:
    EXPECT_EQ(status("Music"), "");         // "backplay" is not open, so it closes all...
    EXPECT_EQ(status("backplay"), "playing");  // ...and starts Mystery under "backplay"
    mci.send("pause backplay");
    startMenuMusicTick(true);
    EXPECT_EQ(status("backplay"), "paused");  // paused is left alone
    mci.send("resume backplay");
    EXPECT_EQ(status("backplay"), "playing");
    mci.send("stop backplay");
    EXPECT_EQ(status("backplay"), "stopped");
    mci.send("play backplay");              // from the start again
    EXPECT_EQ(status("backplay"), "playing");
    mci.send("close backplay");
    EXPECT_EQ(status("backplay"), "");
}

TEST_F(SynthAudioTest, EachEffectHasItsOwnChannel) {
    folder.put("Sounds/Missile.wav", test::toneWav(1.5, 300));
    folder.put("Sounds/BlastA.wav", test::toneWav(1.5, 90));
    SynthAudio audio;
    ScopedMediaControl use(audio);

    for (int i = 0; i < 10; ++i) modSound::PlayMissile();  // one launch, restarted
    EXPECT_EQ(audio.effectsPlaying(), 1);
    modSound::PlayBlastA();  // a different effect sounds with it
    EXPECT_EQ(audio.effectsPlaying(), 2);
    modSound::PlayMissile();
    EXPECT_EQ(audio.effectsPlaying(), 2);
}

// Missing folders and files, broken files and a missing SoundFont: silence,
// no crash, and nothing on stderr.
TEST_F(SynthAudioTest, TroubleIsSilent) {
    test::CaptureStderr err;
    {
        modSound::setProgramFolder(folder.path() + "/no such folder");
        SynthAudio audio;
        ScopedMediaControl use(audio);
        MapMusic map;
        map.startUp();
        for (int i = 0; i < 3; ++i) map.tick();
        EXPECT_EQ(map.musicTrack, 4);  // each tick tries the next track
        EXPECT_EQ(status("backplay"), "");
        modSound::PlayMystery();
        startMenuMusicTick(true);
        modSound::PlayNuke();
        EXPECT_EQ(status("Music"), "");
        EXPECT_EQ(status("backplay"), "");
        EXPECT_EQ(audio.effectsPlaying(), 0);
    }
    {
        modSound::setProgramFolder(folder.path());
        folder.put("Music/Dynamic.mid", test::Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 9, 1, 0xE0, 'M', 'T'});
        folder.put("Music/Fear.mid", test::Bytes(3000, 0x90));
        folder.put("Sounds/BlastA.wav", test::Bytes{'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm'});
        folder.put("Sounds/Missile.wav", test::Bytes(4096, 0x55));
        SynthAudio audio;
        ScopedMediaControl use(audio);
        MapMusic map;
        map.startUp();
        for (int i = 0; i < 3; ++i) map.tick();  // broken, missing, broken
        EXPECT_EQ(status("backplay"), "");
        modSound::PlayBlastA();
        modSound::PlayMissile();
        modSound::PlayBlastC();
        EXPECT_TRUE(audio.audioOpen());
        EXPECT_EQ(audio.effectsPlaying(), 0);

        // A sound bank the SoundFont lacks: the synthesizer falls back to
        // bank 0 and plays, without a word about it.
        folder.put("Music/Mystery.mid", test::chordMidi(1.0, 5));
        modSound::PlayMystery();
        for (int i = 0; i < 50 && audio.musicPeak() < 0.01f; ++i) sleepMs(10);
        EXPECT_EQ(status("Music"), "playing");
        EXPECT_GE(audio.musicPeak(), 0.01f);
    }
    {
        folder.put("Music/Dynamic.mid", test::chordMidi(1.0));
        folder.put("Sounds/BlastB.wav", test::toneWav(1.0));
        SynthAudio audio(folder.path() + "/missing.sf2");
        ScopedMediaControl use(audio);
        modSound::PlayDynamic();
        EXPECT_FALSE(audio.synthReady());
        EXPECT_EQ(status("Music"), "");  // no synthesizer: the open fails
        modSound::PlayBlastB();
        EXPECT_EQ(audio.effectsPlaying(), 1);  // the effects still sound
    }
    {
        // A SoundFont cut short, as a broken download leaves it: FluidSynth's
        // DLS reader would report it on stderr.
        QFile whole(QString::fromStdString(installedGameSoundFont()));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray head = whole.read(4000);
        folder.put("cut.sf2", test::Bytes(head.begin(), head.end()));
        SynthAudio audio(folder.file("cut.sf2").toStdString());
        ScopedMediaControl use(audio);
        modSound::PlayDynamic();
        EXPECT_TRUE(audio.synthFailed());
        EXPECT_EQ(status("Music"), "");
    }
    EXPECT_EQ(err.text(), "");
}

// Without a sound device (ALSA on a card that does not exist, which makes ALSA
// complain on stderr): the game runs on silently. In a fresh process, since
// SDL audio is set up once per process.
TEST(SynthAudioNoDevice, NoDeviceIsSilent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test::ProgramFolder folder;
            folder.put("Music/Dynamic.mid", test::chordMidi(1.0));
            folder.put("Sounds/Nuke.wav", test::toneWav(1.0));
            modSound::setProgramFolder(folder.path());
            setenv("SDL_AUDIODRIVER", "alsa", 1);
            setenv("AUDIODEV", "hw:99", 1);
            std::string said;
            bool open = true;
            {
                test::CaptureStderr err;
                SynthAudio audio;
                ScopedMediaControl use(audio);
                MapMusic map;
                map.startUp();
                map.tick();
                modSound::PlayDynamic();
                modSound::PlayNuke();
                open = audio.audioOpen() || !status("Music").empty() || !status("backplay").empty();
                said = err.text();
            }
            std::fputs(said.c_str(), stderr);
            std::fflush(stderr);
            _exit(!open && said.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The game starts its audio after the first frame. A poll before then still
// opens track 1 (it waits for the SoundFont, counted as playing) and the cycle
// does not move on; once started, that track is heard.
TEST_F(SynthAudioTest, TheFirstTrackWaitsForAStartAfterTheFirstFrame) {
    folder.put("Music/Dynamic.mid", test::chordMidi(3.0));
    SynthAudio::Options options;
    options.deferStart = true;
    SynthAudio audio(options);
    ScopedMediaControl use(audio);
    startAudioAfterFirstFrame(audio);

    MapMusic map;
    map.startUp();
    for (int i = 0; i < 3; ++i) map.tick();
    EXPECT_EQ(map.musicTrack, 2);
    EXPECT_EQ(status("backplay"), "playing");
    EXPECT_FALSE(audio.audioOpen());
    EXPECT_FALSE(audio.synthReady());
    QCoreApplication::processEvents();
    EXPECT_FALSE(audio.audioOpen()) << "started before any frame";

    QWidget window;
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return audio.synthReady() && audio.audioOpen(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return audio.musicPeak() > 0.01f; }, 2000)) << "track 1 is not heard";
    map.tick();
    EXPECT_EQ(map.musicTrack, 2);
    EXPECT_EQ(status("backplay"), "playing");
}

// With nothing to play the audio device closes (no audio thread at work),
// and the next sound opens it again.
TEST_F(SynthAudioTest, TheDeviceClosesInSilence) {
    folder.put("Music/Fear.mid", test::chordMidi(0.3));
    folder.put("Sounds/BlastA.wav", test::toneWav(0.2));
    SynthAudio::Options options;
    options.closeIdle = std::chrono::milliseconds(300);
    SynthAudio audio(options);
    ScopedMediaControl use(audio);

    modSound::PlayBlastA();
    EXPECT_TRUE(audio.audioOpen());
    EXPECT_EQ(audio.effectsDecoded(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !audio.audioOpen(); }, 3000)) << "open after the effect ended";
    // Its decoded sound went with the device, and it sounds again when asked.
    EXPECT_EQ(audio.effectsDecoded(), 0);
    modSound::PlayBlastA();
    EXPECT_EQ(audio.effectsPlaying(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !audio.audioOpen(); }, 3000)) << "open after the effect ended";
    modSound::PlayFear();
    EXPECT_TRUE(audio.audioOpen());
    EXPECT_EQ(status("Music"), "playing");
    // The track ends after 0.3 s and rings out; it stays open, stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !audio.audioOpen(); }, 5000)) << "open after the track ended";
    EXPECT_EQ(status("Music"), "stopped");
    mediaControl().send("play Music");
    EXPECT_TRUE(audio.audioOpen());
    EXPECT_EQ(status("Music"), "playing");
}

// A sound device that is missing at the first sound and appears later is
// used from the first command after the retry time; not tried in between.
TEST(SynthAudioNoDevice, ADeviceThatAppearsLaterIsUsed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test::ProgramFolder folder;
            folder.put("Music/Danger.mid", test::chordMidi(3.0));
            modSound::setProgramFolder(folder.path());
            setenv("SDL_AUDIODRIVER", "alsa", 1);
            setenv("AUDIODEV", "hw:99", 1);
            int fault = 0;
            std::string said;
            {
                test::CaptureStderr err;
                SynthAudio::Options options;
                options.retryDevice = std::chrono::milliseconds(400);
                SynthAudio audio(options);
                ScopedMediaControl use(audio);
                modSound::PlayDanger();
                if (audio.audioOpen() || !status("Music").empty()) fault |= 1;
                setenv("SDL_AUDIODRIVER", "dummy", 1);  // the device appears
                modSound::PlayDanger();
                if (audio.audioOpen()) fault |= 2;      // too soon to try again
                sleepMs(500);
                modSound::PlayDanger();
                if (!audio.audioOpen() || status("Music") != "playing") fault |= 4;
                said = err.text();
            }
            std::fputs(said.c_str(), stderr);
            std::fflush(stderr);
            _exit(said.empty() ? fault : 8);
        },
        ::testing::ExitedWithCode(0), "");
}

// The game's own music, made at build time beside the program (and beside
// this test): six multi-part tracks of 1.5 to 3 minutes that the synthesizer
// plays, and five effects.
TEST(GameAudioFiles, TracksAndEffectsAreBuiltAndPlay) {
    const QString dir = QCoreApplication::applicationDirPath();
    modSound::setProgramFolder(dir.toStdString());
    SynthAudio audio;
    ScopedMediaControl use(audio);
    for (int k = 1; k <= 6; ++k) {
        const std::string file = modSound::trackFile(k);
        QFile f(dir + "/Music/" + QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const QByteArray bytes = f.readAll();
        const auto summary = summarizeMidi(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           static_cast<std::size_t>(bytes.size()));
        ASSERT_TRUE(summary) << file;
        EXPECT_GE(summary->tracks, 5) << file;  // tempo track, melody, harmony, bass, drums
        EXPECT_GE(summary->seconds, 90) << file;
        EXPECT_LE(summary->seconds, 180) << file;

        modSound::PlayTrack(k);
        EXPECT_EQ(status("Music"), "playing") << file;
        float loudest = 0;
        for (int i = 0; i < 100 && loudest < 0.01f; ++i) {
            sleepMs(10);
            loudest = std::max(loudest, audio.musicPeak());
        }
        EXPECT_GE(loudest, 0.01f) << file << " is not heard";
    }
    modSound::StopMusic();
    modSound::PlayBlastA();
    modSound::PlayBlastB();
    modSound::PlayBlastC();
    modSound::PlayMissile();
    modSound::PlayNuke();
    EXPECT_EQ(audio.effectsPlaying(), 5);
}
