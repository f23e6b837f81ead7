#pragma once
// The background music of the windows: the 100 ms polls that keep a track
// playing under the alias "backplay", and the main window's music menu.
// Everything goes through modSound and the media control backend.
#include <string>

namespace sv {

// Main window music: the 100 ms poll and the six-track cycle.
class MapMusic {
public:
    int musicTrack = 0;  // 0 = off, 1..6 = next track the poll opens
    bool soundOn = false;  // "&Sound" carries its check mark; the poll runs

    // Start-up: musicTrack = 1, the sound on (the caller sets the poll
    // interval 100 and the check mark of "&Sound").
    void startUp();

    // A saved game's settings: the poll opens track `track` next, or rests
    // with the music stopped when the sound was off.
    void restore(int track, bool on);

    // One poll tick: unless "backplay" is playing or paused, closes all, opens
    // track musicTrack under "backplay", moves musicTrack on (1 after 6) and
    // plays it. Does nothing while musicTrack is 0.
    void tick();

    // Music menu entry k = 1..6: plays track k under "Music" and makes it the
    // next track of the poll.
    void chooseTrack(int k);

    // "&Sound": takes whether the entry carries its check mark now, returns the
    // new check state (also kept in soundOn) and sets pollIntervalMs to 0 (off) or 100 (on). Off stops
    // the music; on plays Dynamic and restarts the cycle at track 1.
    bool toggleSound(bool checked, int& pollIntervalMs);
};

// Start menu poll, for the start menu to call on each tick: while the start
// menu is visible, keeps "Mystery.mid" playing under "backplay" without end.
void startMenuMusicTick(bool startMenuVisible);

// Whether a reply to "status backplay mode" means the device is busy, so a
// poll leaves it alone: it begins with "playing" or with "paused".
bool replyMeansBusy(const std::string& reply);

}  // namespace sv
