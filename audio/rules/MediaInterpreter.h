#pragma once
// The media command interpreter: keeps the devices the game opens under their
// aliases and answers the command strings of MediaControl. What plays a file
// is up to the opener it is given, and what plays an effect up to
// playEffect() (the synthesizer in the game); both get host paths.
//
// Rules it keeps:
// - "open <file> type sequencer alias <a>" prepares the file under alias a; it
//   fails (and nothing changes) when the alias is taken or the file cannot be
//   opened.
// - "play <a>" starts the device (or continues it after a pause) and returns
//   at once; the track plays in the background and stops at its end.
// - "pause <a>", "resume <a>", "stop <a>", "close <a>", "close all" (stops and
//   closes every device).
// - "status <a> mode" answers "playing", "paused" or "stopped"; an alias that
//   is not open gets no answer (empty).
// Every other command, and every failure, gets an empty reply.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/rules/MediaControl.h"

namespace sv {

// One opened track.
class SequencerDevice {
public:
    enum class Mode { Stopped, Playing, Paused };
    virtual ~SequencerDevice() = default;  // stops playback
    virtual void play() = 0;               // from the start, or on after a pause
    virtual void pause() = 0;
    virtual void stop() = 0;               // back to the start
    virtual Mode mode() = 0;               // Stopped once the track has played to its end
};

class MediaInterpreter : public MediaControl {
public:
    // Opens the file at a host path; nullptr when it cannot.
    using Opener = std::function<std::unique_ptr<SequencerDevice>(const std::string& hostPath)>;

    explicit MediaInterpreter(Opener opener) : opener_(std::move(opener)) {}
    ~MediaInterpreter() override;

    std::string send(const std::string& command) override;
    // Hands the effect on to playEffect() at its host path.
    void playSound(const std::string& file) final;

protected:
    void closeAll() { devices_.clear(); }
    // Starts the effect at a host path; here it plays nothing.
    virtual void playEffect(const std::string& hostPath);

private:
    Opener opener_;
    std::map<std::string, std::unique_ptr<SequencerDevice>> devices_;  // by lower-case alias
};

}  // namespace sv
