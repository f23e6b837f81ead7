#pragma once
// The media command interface the game speaks: one text command in, a reply
// text out, in the manner of a command-string multimedia interface. Music
// goes through send(); sound effects through playSound().
//
// One program-wide backend answers. Until one is installed it is a silent
// backend that answers nothing; the game installs the synthesizer at start-up
// (installRealAudio() in audio/GameAudio.h) and tests install recorders.
#include <string>

namespace sv {

class MediaControl {
public:
    virtual ~MediaControl();

    // Sends one command. Returns the reply text, empty when the command has no
    // reply or failed. Never throws, never reports.
    virtual std::string send(const std::string& command) = 0;

    // Starts the WAV file at `file` (a path with '\' separators, as the game
    // writes it) and returns at once. A missing or unreadable file is silent.
    virtual void playSound(const std::string& file);
};

// The backend every command goes to; never null.
MediaControl& mediaControl();

// Makes `backend` the program-wide backend (nullptr: the silent one) and
// returns the one it replaces (nullptr if that was the silent one). The caller
// keeps ownership; a backend that is destroyed while installed uninstalls
// itself.
MediaControl* setMediaControl(MediaControl* backend);

// Installs a backend for the lifetime of a scope and puts the previous one
// back afterwards.
class ScopedMediaControl {
public:
    explicit ScopedMediaControl(MediaControl& backend) : previous_(setMediaControl(&backend)) {}
    ~ScopedMediaControl() { setMediaControl(previous_); }
    ScopedMediaControl(const ScopedMediaControl&) = delete;
    ScopedMediaControl& operator=(const ScopedMediaControl&) = delete;

private:
    MediaControl* previous_;
};

}  // namespace sv
