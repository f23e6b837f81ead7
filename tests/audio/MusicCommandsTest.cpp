// The command strings of the music and the sound effects, and the two polls,
// seen through a recording backend.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/rules/MusicControl.h"
#include "audio/rules/modSound.h"
#include "support/RecordingMediaControl.h"

using namespace sv;

namespace {

// The program folder has a blank in its name, and the expected commands show the path sent without
// quotes.
const std::string P = R"(C:\Program Files\Star vault)";

std::string openMusic(const std::string& file) {
    return "open " + P + "\\Music\\" + file + " type sequencer alias Music";
}
std::string openBackplay(const std::string& file) {
    return "open " + P + "\\Music\\" + file + " type sequencer alias backplay";
}
// A direct play closes everything first, then opens and plays the track under the "Music" alias.
std::vector<std::string> playsUnderMusic(const std::string& file) {
    return {"close all", openMusic(file), "play Music"};
}
// A poll that finds "backplay" idle asks its status, closes all, then opens and plays the track
// under "backplay".
std::vector<std::string> pollStarts(const std::string& file) {
    return {"status backplay mode", "close all", openBackplay(file), "play backplay"};
}

class MusicCommands : public ::testing::Test {
protected:
    void SetUp() override { modSound::setProgramFolder(P); }

    // The files the polls opened under "backplay", in order.
    std::vector<std::string> backplayFiles() const {
        // This keeps only commands that start with the open head and end with the backplay tail,
        // with at least one character between them. It returns what lies between, which is the
        // file name.
        std::vector<std::string> files;
        const std::string head = "open " + P + "\\Music\\";
        const std::string tail = " type sequencer alias backplay";
        for (const std::string& c : rec.commands)
            if (c.rfind(head, 0) == 0 && c.size() > head.size() + tail.size() &&
                c.compare(c.size() - tail.size(), tail.size(), tail) == 0)
                files.push_back(c.substr(head.size(), c.size() - head.size() - tail.size()));
        return files;
    }

    // The main window's timer: it fires only while its interval is not 0.
    void ticks(MapMusic& music, int interval, int n) {
        // This stands in for the window timer, so once sound off sets the interval to 0 no poll
        // runs.
        for (int i = 0; i < n; ++i)
            if (interval != 0) music.tick();
    }

    RecordingMediaControl rec;
    // It is declared after rec, so it is built after the recorder and destroyed before it. For the
    // fixture's life, mediaControl() reaches rec.
    ScopedMediaControl scoped{rec};
};

}  // namespace

TEST_F(MusicCommands, EachOperationSendsItsExactCommands) {
    struct Case { std::function<void()> op; std::vector<std::string> commands; };
    const Case cases[] = {
        {modSound::StopMusic, {"close all"}},
        {modSound::PlayDynamic, playsUnderMusic("Dynamic.mid")},
        {modSound::PlayDanger, playsUnderMusic("Danger.mid")},
        {modSound::PlayFear, playsUnderMusic("Fear.mid")},
        {modSound::PlayMystery, playsUnderMusic("Mystery.mid")},
        {modSound::PlayIntroDark, playsUnderMusic("IntroDark.mid")},
        {modSound::PlayIntroSad, playsUnderMusic("IntroSad.mid")},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Clearing before each operation leaves only that operation's commands in the list.
        rec.clear();
        cases[i].op();
        EXPECT_EQ(rec.commands, cases[i].commands) << "operation " << i;
        EXPECT_TRUE(rec.sounds.empty());
    }
}

TEST_F(MusicCommands, SoundEffectsStartTheirFilesAndSendNoCommand) {
    modSound::PlayBlastA();
    modSound::PlayBlastB();
    modSound::PlayBlastC();
    modSound::PlayMissile();
    modSound::PlayNuke();
    EXPECT_TRUE(rec.commands.empty());
    EXPECT_EQ(rec.sounds, (std::vector<std::string>{P + R"(\Sounds\BlastA.wav)", P + R"(\Sounds\BlastB.wav)",
                                                    P + R"(\Sounds\BlastC.wav)", P + R"(\Sounds\Missile.wav)",
                                                    P + R"(\Sounds\Nuke.wav)"}));
}

// What each poll does with each kind of reply to "status backplay mode".
TEST_F(MusicCommands, PollsLeaveAPlayingOrPausedDeviceAlone) {
    // Only replies that begin with exactly "playing" or "paused" count as busy. "playing now"
    // counts, while "playin", "pause" and "Playing" do not.
    struct Case { const char* reply; bool busy; };
    const Case cases[] = {{"playing", true},  {"paused", true},   {"playing now", true},
                          {"stopped", false}, {"", false},        {"not ready", false},
                          {"playin", false},  {"pause", false},   {"Playing", false}};
    for (const Case& c : cases) {
        rec.statusReply = c.reply;

        rec.clear();
        MapMusic map;
        // Starting at track 6 shows the wrap: an idle poll plays IntroSad and sets the counter
        // back to 1.
        map.musicTrack = 6;
        map.tick();
        if (c.busy) {
            EXPECT_EQ(rec.commands, std::vector<std::string>{"status backplay mode"}) << c.reply;
            EXPECT_EQ(map.musicTrack, 6) << c.reply;
        } else {
            EXPECT_EQ(rec.commands, pollStarts("IntroSad.mid")) << c.reply;
            EXPECT_EQ(map.musicTrack, 1) << c.reply;
        }

        rec.clear();
        startMenuMusicTick(true);
        if (c.busy) EXPECT_EQ(rec.commands, std::vector<std::string>{"status backplay mode"}) << c.reply;
        else EXPECT_EQ(rec.commands, pollStarts("Mystery.mid")) << c.reply;
    }
}

TEST_F(MusicCommands, AfterStartUpTheMainPollCyclesThroughTheSixTracks) {
    MapMusic map;
    // Before startUp the poll sends nothing, not even the status query.
    map.tick();  // music off until start-up
    EXPECT_TRUE(rec.commands.empty());

    map.startUp();
    EXPECT_EQ(map.musicTrack, 1);
    map.tick();
    EXPECT_EQ(rec.commands, pollStarts("Dynamic.mid"));
    EXPECT_EQ(map.musicTrack, 2);
    // Here each tick starts the next track, so every poll finds the device idle. Seven ticks from
    // track 1 play tracks 1 to 6 and then 1 again, which leaves the counter at 2.
    for (int i = 0; i < 6; ++i) map.tick();
    EXPECT_EQ(backplayFiles(), (std::vector<std::string>{"Dynamic.mid", "Danger.mid", "Fear.mid", "Mystery.mid",
                                                         "IntroDark.mid", "IntroSad.mid", "Dynamic.mid"}));
    EXPECT_EQ(map.musicTrack, 2);
}

TEST_F(MusicCommands, ChoosingFearPlaysItThenTheCycleGoesOnFromIt) {
    MapMusic map;
    map.startUp();
    rec.clear();
    // Choosing a track plays it under "Music" and sets the counter to it without advancing. The
    // next poll therefore starts Fear again under "backplay".
    map.chooseTrack(3);
    EXPECT_EQ(rec.commands, playsUnderMusic("Fear.mid"));
    EXPECT_EQ(map.musicTrack, 3);
    for (int i = 0; i < 7; ++i) map.tick();  // no "backplay" device: each tick starts the next track
    EXPECT_EQ(backplayFiles(), (std::vector<std::string>{"Fear.mid", "Mystery.mid", "IntroDark.mid",
                                                         "IntroSad.mid", "Dynamic.mid", "Danger.mid", "Fear.mid"}));
}

TEST_F(MusicCommands, SoundOffSilencesAndAMenuTrackThenPlaysOnce) {
    MapMusic map;
    map.startUp();
    int interval = 100;
    map.tick();

    rec.clear();
    // Turning sound off answers false, zeroes the interval and the counter, and closes all.
    EXPECT_FALSE(map.toggleSound(true, interval));
    EXPECT_EQ(interval, 0);
    EXPECT_EQ(map.musicTrack, 0);
    EXPECT_EQ(rec.commands, std::vector<std::string>{"close all"});

    rec.clear();
    map.chooseTrack(2);
    // With the interval at 0 none of the five ticks fires, so the chosen track plays once and
    // nothing follows it.
    ticks(map, interval, 5);
    EXPECT_EQ(rec.commands, playsUnderMusic("Danger.mid"));  // once, nothing follows
}

TEST_F(MusicCommands, SoundOnAlwaysRestartsAtTrackOne) {
    for (int chosen = 1; chosen <= 6; ++chosen) {
        MapMusic map;
        map.startUp();
        int interval = 100;
        map.toggleSound(true, interval);
        map.chooseTrack(chosen);

        rec.clear();
        // Turning sound on answers true and restores the interval to 100. Whatever was chosen, it
        // plays Dynamic, and the polls then go on with Dynamic and Danger.
        EXPECT_TRUE(map.toggleSound(false, interval));
        EXPECT_EQ(interval, 100);
        EXPECT_EQ(rec.commands, playsUnderMusic("Dynamic.mid"));
        ticks(map, interval, 2);
        EXPECT_EQ(backplayFiles(), (std::vector<std::string>{"Dynamic.mid", "Danger.mid"})) << chosen;
    }
}

TEST_F(MusicCommands, StartMenuPollRepeatsMysteryOnlyWhileVisible) {
    // While the start menu is hidden the poll sends nothing. While it is shown, each poll here
    // replays Mystery instead of moving through the cycle.
    startMenuMusicTick(false);
    EXPECT_TRUE(rec.commands.empty());
    for (int i = 0; i < 3; ++i) startMenuMusicTick(true);
    EXPECT_EQ(backplayFiles(), (std::vector<std::string>{"Mystery.mid", "Mystery.mid", "Mystery.mid"}));
}
