/*
 * Both polls ask the backend for the mode of "backplay" and start a track under that alias only
 * when the reply is neither playing nor paused. modSound then closes all music before opening it.
 * MapMusic walks tracks 1 to 6 in a cycle; the start menu replays track 4 each time it ends.
 */
#include "audio/rules/MusicControl.h"

#include <string>

#include "audio/rules/MediaControl.h"
#include "audio/rules/modSound.h"

namespace sv {

namespace {

constexpr int kMysteryTrack = 4;

bool backplayBusy() { return replyMeansBusy(mediaControl().send("status backplay mode")); }

}  // namespace

bool replyMeansBusy(const std::string& reply) {
    // A prefix test: an empty reply, as for an alias that is not open, counts as idle.
    return reply.compare(0, 7, "playing") == 0 || reply.compare(0, 6, "paused") == 0;
}

void MapMusic::startUp() {
    musicTrack = 1;
    soundOn = true;
}

void MapMusic::restore(int track, bool on) {
    musicTrack = track;
    soundOn = on;
    if (!on) modSound::StopMusic();
}

void MapMusic::tick() {
    if (musicTrack < 1 || musicTrack > 6) return;
    if (backplayBusy()) return;
    const int k = musicTrack;
    // musicTrack moves on before the track plays: at 6 it plays 6 and leaves 1 as the next.
    musicTrack = k == 6 ? 1 : k + 1;
    modSound::PlayTrackAs(k, "backplay");
}

void MapMusic::chooseTrack(int k) {
    if (k < 1 || k > 6) return;
    modSound::PlayTrack(k);
    musicTrack = k;
}

bool MapMusic::toggleSound(bool checked, int& pollIntervalMs) {
    if (checked) {
        pollIntervalMs = 0;
        modSound::StopMusic();
        musicTrack = 0;
        soundOn = false;
        return false;
    }
    pollIntervalMs = 100;
    modSound::PlayDynamic();
    musicTrack = 1;
    soundOn = true;
    return true;
}

void startMenuMusicTick(bool startMenuVisible) {
    if (!startMenuVisible) return;
    if (backplayBusy()) return;
    modSound::PlayTrackAs(kMysteryTrack, "backplay");
}

}  // namespace sv
