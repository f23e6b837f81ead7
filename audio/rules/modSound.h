#pragma once
// The game's audio operations. Music is driven by command strings sent to the
// media control backend (audio/rules/MediaControl.h); sound effects are WAV
// files started asynchronously. Files live in the folders Music and Sounds
// beside the program; a missing file gives silence and nothing else.
#include <string>
#include <vector>

namespace sv::modSound {

// The folder that holds the program, without a trailing separator. main()
// sets it once from the application's directory. Paths are written in the
// game's own form, with '\' separators; the backend maps them to the host.
void setProgramFolder(const std::string& folder);
const std::string& programFolder();

// File name of music track k (1 Dynamic .. 6 IntroSad); empty outside 1..6.
std::string trackFile(int k);
// The six, in that order.
std::vector<std::string> trackFiles();

// "open <folder>\Music\<file> type sequencer alias <alias>"
std::string openCommand(const std::string& file, const std::string& alias);

// The full path of a track, "<folder>\Music\<file>".
std::string musicPath(const std::string& file);
// The full path of a sound effect, "<folder>\Sounds\<file>".
std::string soundPath(const std::string& file);

// Closes every music device ("close all").
void StopMusic();

// Each closes all music, opens its track under the alias "Music" and starts
// it; the track plays once in the background.
void PlayDynamic();
void PlayDanger();
void PlayFear();
void PlayMystery();
void PlayIntroDark();
void PlayIntroSad();

// Plays track k (1..6) as the matching operation above does; nothing outside 1..6.
void PlayTrack(int k);

// Closes all music, opens track k (1..6) under the given alias and plays it:
// "Music" for the operations above, "backplay" for the windows' polls.
void PlayTrackAs(int k, const std::string& alias);

// Sound effects: each returns at once while the sound plays. A new call of the
// same effect restarts it; different effects sound together.
void PlayBlastA();
void PlayBlastB();
void PlayBlastC();
void PlayMissile();
void PlayNuke();

}  // namespace sv::modSound
