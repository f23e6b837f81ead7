// The main window's music: the poll timer, the six track entries, the Sound
// toggle with its check mark, and Exit stopping the music.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "audio/rules/modSound.h"
#include "core/GameState.h"
#include "map/MapWindow.h"
#include "support/ModalResponder.h"
#include "support/RecordingMediaControl.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

class MapMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        modSound::setProgramFolder("/games/Star vault");
        // The poll rests while the window comes up (a busy machine can take
        // longer than one 100 ms tick for it), so the tests start from the
        // figures start-up left.
        int poll = 0;
        started = std::make_unique<StartedGame>(GameSetup{.beforeShown = [&](GameFlow& f) {
            poll = musicPollMs(f);
            musicPoll(f)->setInterval(0);
        }});
        ASSERT_TRUE(started->named());
        map = &started->map();
        recorder.clear();
        timer()->setInterval(poll);
    }
    QAction* action(const char* name) { return map->findChild<QAction*>(QLatin1String(name)); }
    GameTimer* timer() { return musicPoll(started->flow()); }
    int nextTrack() { return started->flow().savedGame().music.track; }
    // The file of every "open" sent so far, in order.
    std::vector<std::string> opened() {
        std::vector<std::string> files;
        for (const std::string& c : recorder.commands)
            if (c.rfind("open ", 0) == 0) files.push_back(c);
        return files;
    }
    std::string openBackplay(const char* file) {
        return "open /games/Star vault\\Music\\" + std::string(file) + " type sequencer alias backplay";
    }

    RecordingMediaControl recorder;
    ScopedMediaControl scoped{recorder};
    std::unique_ptr<StartedGame> started;
    MapWindow* map = nullptr;
};

}  // namespace

TEST_F(MapMusicTest, StartUpRunsThePollWithTheSoundChecked) {
    EXPECT_EQ(timer()->interval(), 100);
    EXPECT_TRUE(action("mnuSound")->isChecked());
    EXPECT_EQ(nextTrack(), 1);
    // The timer really drives the poll: within a few ticks track 1 is opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened().empty(); }, 1000)) << "no track opened";
    EXPECT_EQ(opened().front(), openBackplay("Dynamic.mid"));
}

TEST_F(MapMusicTest, MenuTrackThenSoundOffAndOn) {
    timer()->setInterval(0);  // ticks by hand from here on
    action("mnuFear")->trigger();
    ASSERT_EQ(recorder.commands.size(), 3u);
    EXPECT_EQ(recorder.commands[0], "close all");
    EXPECT_EQ(recorder.commands[1], "open /games/Star vault\\Music\\Fear.mid type sequencer alias Music");
    EXPECT_EQ(recorder.commands[2], "play Music");
    EXPECT_EQ(nextTrack(), 3);

    action("mnuSound")->trigger();  // off
    EXPECT_FALSE(action("mnuSound")->isChecked());
    EXPECT_EQ(timer()->interval(), 0);
    EXPECT_EQ(recorder.commands.back(), "close all");
    EXPECT_EQ(nextTrack(), 0);

    action("mnuSound")->trigger();  // on again: the cycle starts at track 1
    EXPECT_TRUE(action("mnuSound")->isChecked());
    EXPECT_EQ(timer()->interval(), 100);
    EXPECT_EQ(nextTrack(), 1);
    EXPECT_EQ(opened().back(), "open /games/Star vault\\Music\\Dynamic.mid type sequencer alias Music");
}

TEST_F(MapMusicTest, ExitAndTheCloseBoxStopTheMusic) {
    int ends = 0;
    QObject::connect(&started->flow(), &GameFlow::programEnds, [&] { ++ends; });
    action("mnuExit")->trigger();
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(recorder.commands.empty());
    EXPECT_EQ(recorder.commands.back(), "close all");
    EXPECT_EQ(timer()->interval(), 0);

    recorder.clear();
    map->close();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(recorder.commands, std::vector<std::string>{"close all"});
}
