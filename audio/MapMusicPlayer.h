#pragma once
// The map's music: the settings every saved game keeps (the track the poll
// opens next, the sound on or off) and the 100 ms poll that plays them. The
// game's flow owns it; the map shows the "&Sound" mark and forwards the music
// menu's choices.
#include <QObject>

#include "audio/rules/MusicControl.h"

namespace sv {

class GameTimer;

class MapMusicPlayer : public QObject {
    Q_OBJECT
public:
    explicit MapMusicPlayer(QObject* parent = nullptr);

    // Start-up: the poll runs from track 1 with the sound on.
    void startUp();
    // While the start menu of a new game plays its own music the poll rests.
    void rest();
    // A saved game's settings: the poll opens `track` next, or rests with the
    // music stopped when the sound was off.
    void restore(int track, bool soundOn);
    // The end of the program: the poll stops and the music with it.
    void stop();

    // Music menu entry k = 1..6.
    void chooseTrack(int k);
    // "&Sound", with the mark it had: returns whether the sound is on now.
    bool toggleSound(bool wasOn);

    int track() const { return music_.musicTrack; }
    bool soundOn() const { return music_.soundOn; }

private:
    MapMusic music_;
    GameTimer* tmrMusic_;
};

}  // namespace sv
