#pragma once
// The game's player behind the media commands: the game's mixer (FluidSynth
// for the music, our own effect voices and limiter) sounding through one SDL
// audio device.
//
// Without an audio device, without a SoundFont, or with missing or broken
// files, the game stays silent: no message, nothing on stderr. A missing
// audio device is tried again on a later command, at most every few seconds,
// so a device that appears later is used.
//
// The audio device is open only while something sounds: some seconds after
// the last sound (music switched off, no effect playing) it is closed, and
// the next command opens it again.
//
// One sequencer device at a time: an "open" while another alias is open fails,
// as a MIDI port already in use does. The game closes all before every open.
//
// Commands and effects come from the UI thread; the audio callback and the
// SoundFont loader run elsewhere and share the mixer under its lock.
//
// SDL has one audio device per process: keep one SynthAudio alive at a time.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "audio/rules/MediaInterpreter.h"

namespace sv {

class SynthAudio : public MediaInterpreter {
public:
    struct Options {
        std::string soundFont;  // empty: the best installed game SoundFont
        // The MIDI files the game plays (host paths): the synthesizer keeps
        // only the instruments they choose. Empty: the whole SoundFont.
        std::vector<std::string> tracks;
        // Start the device and synthesizer only when start() is called (the
        // game: after its first frame). Until then an "open" is taken and its
        // track waits; the sound libraries and the SoundFont then load on a
        // thread of its own, and the UI thread opens the device after them.
        // Otherwise the first command starts everything at once, in place.
        bool deferStart = false;
        std::chrono::milliseconds retryDevice{4000};  // a failed device is tried again after this
        std::chrono::milliseconds closeIdle{2500};    // the device closes after this long in silence
    };

    SynthAudio();
    explicit SynthAudio(Options options);
    explicit SynthAudio(std::string soundFont);
    ~SynthAudio() override;
    SynthAudio(const SynthAudio&) = delete;
    SynthAudio& operator=(const SynthAudio&) = delete;

    // Opens the audio device and loads the SoundFont (on a thread of its own
    // when the start was deferred). Later calls do nothing.
    void start();
    // Closes every track and the device and waits for the loader; for the end
    // of the program.
    void shutdown();

    // For checks and measurements.
    bool audioOpen() const;          // the audio device is open
    bool synthReady() const;         // the SoundFont is loaded
    bool synthFailed() const;        // the SoundFont could not be loaded
    int effectsPlaying() const;      // effects sounding now
    int effectsDecoded() const;      // effects kept decoded for the next start
    float musicPeak() const;         // peak of the music in the latest audio block, 0..1

    struct Engine;  // the device, the mixer and the loader, inside SynthAudio.cpp

protected:
    // Each effect file has its own voice: a new call restarts that effect,
    // different effects sound together.
    void playEffect(const std::string& hostPath) override;

private:
    std::unique_ptr<Engine> engine_;
};

// Starts `audio` once the first frame of any window has been painted, after
// that frame is on screen (the event loop's next turn).
void startAudioAfterFirstFrame(SynthAudio& audio);

}  // namespace sv
