#pragma once
// A backend that plays nothing and writes down everything it is asked, for
// tests of the screens that drive the music and the sound effects.
#include <string>
#include <vector>

#include "audio/rules/MediaControl.h"

namespace sv {

class RecordingMediaControl : public MediaControl {
public:
    std::vector<std::string> commands;  // every command, in the order sent
    std::vector<std::string> sounds;    // every sound file started, in order
    std::string statusReply;            // the answer to any "status" command

    std::string send(const std::string& command) override {
        commands.push_back(command);
        return command.rfind("status ", 0) == 0 ? statusReply : std::string();
    }
    void playSound(const std::string& file) override { sounds.push_back(file); }

    void clear() {
        commands.clear();
        sounds.clear();
    }
};

}  // namespace sv
