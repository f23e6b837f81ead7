/*
 * Forwards the map's music calls to the music_ object and keeps the GameTimer in step with them.
 * Each tick runs music_.tick(). Starting up or restoring with sound on sets a 100 ms interval.
 * Resting, stopping or restoring with sound off sets it to 0. toggleSound uses whatever interval
 * music_ hands back.
 */
#include "audio/MapMusicPlayer.h"

#include "audio/rules/modSound.h"
#include "platform/timing/GameTimer.h"

namespace sv {

namespace {
constexpr int kPollMs = 100;
}

MapMusicPlayer::MapMusicPlayer(QObject* parent) : QObject(parent), tmrMusic_(new GameTimer(this)) {
    setObjectName(QStringLiteral("mapMusic"));
    tmrMusic_->setObjectName(QStringLiteral("tmrMusic"));
    connect(tmrMusic_, &GameTimer::tick, this, [this] { music_.tick(); });
}

void MapMusicPlayer::startUp() {
    music_.startUp();
    tmrMusic_->setInterval(kPollMs);
}

void MapMusicPlayer::rest() {
    tmrMusic_->setInterval(0);
    // Resting clears the chosen track as well as stopping the polling interval.
    music_.musicTrack = 0;
}

void MapMusicPlayer::restore(int track, bool soundOn) {
    music_.restore(track, soundOn);
    tmrMusic_->setInterval(soundOn ? kPollMs : 0);
}

void MapMusicPlayer::stop() {
    tmrMusic_->setInterval(0);
    modSound::StopMusic();
}

void MapMusicPlayer::chooseTrack(int k) { music_.chooseTrack(k); }

bool MapMusicPlayer::toggleSound(bool wasOn) {
    int interval = 0;
    // music_ decides the new state and writes the interval the timer should use.
    const bool on = music_.toggleSound(wasOn, interval);
    tmrMusic_->setInterval(interval);
    return on;
}

}  // namespace sv
