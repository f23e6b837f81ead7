#pragma once
// The game's player behind the media commands: a FluidSynth software
// synthesizer (General MIDI SoundFont) for the music and SDL2_mixer for the
// sound effects, both sounding through one SDL audio device.
//
// Audio starts on first use (the first "open" or sound effect). Without an
// audio device, without the SoundFont, or with missing or broken files, the
// game stays silent: no message, nothing on stderr.
//
// One sequencer device at a time: an "open" while another alias is open fails,
// as a MIDI port already in use does. The game closes all before every open.
//
// Commands and effects come from the UI thread; only the audio callback runs
// elsewhere, and it shares the player with the UI thread under a lock.
//
// SDL has one audio device per process: keep one SynthAudio alive at a time.
#include <memory>
#include <string>

#include "audio/MediaInterpreter.h"

namespace sv {

inline constexpr const char* kGameSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SynthAudio : public MediaInterpreter {
public:
    explicit SynthAudio(std::string soundFont = kGameSoundFont);
    ~SynthAudio() override;
    SynthAudio(const SynthAudio&) = delete;
    SynthAudio& operator=(const SynthAudio&) = delete;

    // Each effect file has its own mixer channel: a new call restarts that
    // effect, different effects sound together.
    void playSound(const std::string& file) override;

    // For checks and measurements.
    bool audioOpen() const;          // the audio device is open
    bool synthReady() const;         // the SoundFont is loaded
    int effectsPlaying() const;      // mixer channels sounding now
    float musicPeak() const;         // peak of the music in the latest audio block, 0..1

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

// Makes a program-wide SynthAudio the backend of mediaControl(). main() calls
// it once after creating the application; it opens no device until the first
// sound. The backend lives until the program ends.
void installRealAudio();

}  // namespace sv
