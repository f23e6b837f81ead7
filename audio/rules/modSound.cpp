/*
 * Builds file paths from the program folder and the fixed track list. Each music request becomes a
 * sequence of command strings for mediaControl(), and each effect goes to its playSound() with its
 * path under Sounds.
 */
#include "audio/rules/modSound.h"

#include <array>

#include "audio/rules/MediaControl.h"

namespace sv::modSound {

namespace {

// A function-local static, so it exists at its first use whatever the order in which statics start
// up.
std::string& folder() {
    static std::string f;
    return f;
}

// Index k-1 holds track k; trackFile, kMysteryTrack's users and the PlayX functions rely on this
// order.
constexpr std::array<const char*, 6> kTracks = {"Dynamic.mid", "Danger.mid",    "Fear.mid",
                                                "Mystery.mid", "IntroDark.mid", "IntroSad.mid"};

void playSoundFile(const char* file) { mediaControl().playSound(soundPath(file)); }

}  // namespace

void setProgramFolder(const std::string& f) { folder() = f; }
const std::string& programFolder() { return folder(); }

std::string trackFile(int k) { return k >= 1 && k <= 6 ? kTracks[k - 1] : std::string(); }

std::vector<std::string> trackFiles() { return {kTracks.begin(), kTracks.end()}; }

// For file "Fear.mid" and alias "Music" with folder F: "open F\Music\Fear.mid type sequencer alias
// Music".
std::string openCommand(const std::string& file, const std::string& alias) {
    return "open " + musicPath(file) + " type sequencer alias " + alias;
}

std::string musicPath(const std::string& file) { return folder() + "\\Music\\" + file; }

std::string soundPath(const std::string& file) { return folder() + "\\Sounds\\" + file; }

void StopMusic() { mediaControl().send("close all"); }

void PlayTrackAs(int k, const std::string& alias) {
    const std::string file = trackFile(k);
    // An out-of-range k sends nothing, so the music already playing goes on.
    if (file.empty()) return;
    MediaControl& mci = mediaControl();
    // Closing all first frees the alias, whose open would fail while it is taken, and leaves one
    // track open at most.
    mci.send("close all");
    mci.send(openCommand(file, alias));
    mci.send("play " + alias);
}

void PlayTrack(int k) { PlayTrackAs(k, "Music"); }

void PlayDynamic() { PlayTrack(1); }
void PlayDanger() { PlayTrack(2); }
void PlayFear() { PlayTrack(3); }
void PlayMystery() { PlayTrack(4); }
void PlayIntroDark() { PlayTrack(5); }
void PlayIntroSad() { PlayTrack(6); }

void PlayBlastA() { playSoundFile("BlastA.wav"); }
void PlayBlastB() { playSoundFile("BlastB.wav"); }
void PlayBlastC() { playSoundFile("BlastC.wav"); }
void PlayMissile() { playSoundFile("Missile.wav"); }
void PlayNuke() { playSoundFile("Nuke.wav"); }

}  // namespace sv::modSound
