// Measurements, not tests: run them by hand with
//   audio_tests --gtest_also_run_disabled_tests --gtest_filter='AudioMeasure.*'
// (STARVAULT_MEASURE_SECONDS sets how long the music plays; 20 s by default).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/engine/SynthAudio.h"
#include "audio/rules/MusicControl.h"
#include "audio/rules/modSound.h"

using namespace sv;
using Clock = std::chrono::steady_clock;

namespace {

// User plus system time of the whole process, so the synthesizer's threads count too. Seconds and
// microseconds are summed separately and then joined.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// VmRSS or VmHWM of this process, in MB.
double memoryMb(const char* field) {
    // Lines read like "VmRSS:   12345 kB": the key token is matched with its colon and the number
    // after it is in kB. Other lines are skipped to their end, and -1 is returned when the field
    // is absent.
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == std::string(field) + ":") {
            double kb;
            in >> kb;
            return kb / 1024;
        }
        std::getline(in, key);
    }
    return -1;
}

// Percent of one core during a sleep: this thread does nothing, so the CPU counted is the audio
// work. 0.5 s of CPU over 1 s gives 50; busy threads together can exceed 100.
double cpuShare(double seconds) {
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (cpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count() * 100;
}

// Passes every command on and notes when each "play backplay" was sent.
class Timestamping : public MediaControl {
public:
    explicit Timestamping(MediaControl& inner) : inner_(inner) {}
    std::string send(const std::string& command) override {
        std::string reply = inner_.send(command);
        // The time is taken after the inner send returns, so it marks when the play command had
        // completed.
        if (command == "play backplay") plays.push_back(Clock::now());
        return reply;
    }
    std::vector<Clock::time_point> plays;

private:
    MediaControl& inner_;
};

}  // namespace

TEST(AudioMeasure, DISABLED_CpuAndMemoryWhileMusicPlays) {
    const char* env = std::getenv("STARVAULT_MEASURE_SECONDS");
    const double seconds = env ? std::atof(env) : 20;
    modSound::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    const double rssBefore = memoryMb("VmRSS");
    SynthAudio audio;
    ScopedMediaControl use(audio);
    modSound::StopMusic();
    modSound::PlayBlastA();  // opens the device and loads the SoundFont, plays no music
    const double idle = cpuShare(3);
    const double rssIdle = memoryMb("VmRSS");
    for (int k = 1; k <= 6; ++k) {
        modSound::PlayTrack(k);
        // Each of the six tracks gets an equal share: the default 20 s gives about 3.3 s per
        // track.
        const double share = cpuShare(seconds / 6);
        std::printf("  %-14s CPU %5.1f %% of one core\n", modSound::trackFile(k).c_str(), share);
    }
    std::printf("  audio open, no music: CPU %.1f %%\n", idle);
    std::printf("  RSS before audio %.1f MB, with SoundFont loaded %.1f MB, after the music %.1f MB, peak %.1f MB\n",
                rssBefore, rssIdle, memoryMb("VmRSS"), memoryMb("VmHWM"));
}

TEST(AudioMeasure, DISABLED_GapBetweenTracksInTheMainPoll) {
    const double length = 0.6;
    test::ProgramFolder folder;
    // Six short chords of a known length, so track changes come quickly and the expected end of
    // each is exact.
    for (int k = 1; k <= 6; ++k)
        folder.put(QStringLiteral("Music/") + QString::fromStdString(modSound::trackFile(k)), test::chordMidi(length));
    modSound::setProgramFolder(folder.path());
    SynthAudio audio;
    Timestamping stamps(audio);
    ScopedMediaControl use(stamps);

    MapMusic map;
    map.startUp();
    QTimer poll;
    poll.setInterval(100);
    // The map is ticked every 100 ms, so each measured gap includes the wait for the next tick
    // after a track ends.
    QObject::connect(&poll, &QTimer::timeout, [&] { map.tick(); });
    QEventLoop loop;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // 13 plays give 12 gaps. The loop has no time limit and ends only once that many plays are
        // seen.
        if (stamps.plays.size() >= 13) loop.quit();
    });
    poll.start();
    loop.exec();

    std::vector<double> gaps;
    for (std::size_t i = 1; i < stamps.plays.size(); ++i)
        gaps.push_back(std::chrono::duration<double>(stamps.plays[i] - stamps.plays[i - 1]).count() - length);
    double sum = 0;
    for (double g : gaps) sum += g;
    // min_element and max_element need at least one gap, which the 13 plays guarantee.
    std::printf("  gap from the end of a %.1f s track to the start of the next, over %zu changes:\n"
                "  min %.0f ms, mean %.0f ms, max %.0f ms\n",
                length, gaps.size(), *std::min_element(gaps.begin(), gaps.end()) * 1000,
                sum / static_cast<double>(gaps.size()) * 1000, *std::max_element(gaps.begin(), gaps.end()) * 1000);
}
