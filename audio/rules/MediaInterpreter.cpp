/*
 * Each command string is parsed by parseMediaCommand and dispatched on its verb. Open asks opener_
 * for a device at the host path and files it under the alias; every other verb acts on the device
 * already filed under its alias. The destructor clears devices_, so every open device goes with
 * the interpreter.
 */
#include "audio/rules/MediaInterpreter.h"

#include "audio/rules/MediaCommand.h"

namespace sv {

MediaInterpreter::~MediaInterpreter() { closeAll(); }

void MediaInterpreter::playSound(const std::string& file) { playEffect(hostPath(file)); }

void MediaInterpreter::playEffect(const std::string&) {}

std::string MediaInterpreter::send(const std::string& command) {
    using Verb = MediaCommand::Verb;
    const MediaCommand cmd = parseMediaCommand(command);

    if (cmd.verb == Verb::Open) {
        // A taken alias keeps its device, and "all" is refused, so that "close all" below always
        // means every device.
        if (devices_.count(cmd.alias) || cmd.alias == "all") return {};
        if (!cmd.type.empty() && cmd.type != "sequencer") return {};
        // A null device from opener_ leaves devices_ unchanged, so the open fails with nothing to
        // report.
        if (auto device = opener_(hostPath(cmd.file))) devices_[cmd.alias] = std::move(device);
        return {};
    }
    // Handled before the lookup, since no device can be filed under "all".
    if (cmd.verb == Verb::Close && cmd.alias == "all") {
        closeAll();
        return {};
    }

    const auto it = devices_.find(cmd.alias);
    if (it == devices_.end()) return {};
    SequencerDevice& device = *it->second;
    switch (cmd.verb) {
        case Verb::Play:
            device.play();
            break;
        case Verb::Resume:
            // Resume and Pause act only from the matching mode, so resuming a stopped track does
            // not start it.
            if (device.mode() == SequencerDevice::Mode::Paused) device.play();
            break;
        case Verb::Pause:
            if (device.mode() == SequencerDevice::Mode::Playing) device.pause();
            break;
        case Verb::Stop:
            device.stop();
            break;
        case Verb::Close:
            devices_.erase(it);
            break;
        case Verb::Status:
            if (cmd.item != "mode") return {};
            switch (device.mode()) {
                case SequencerDevice::Mode::Playing: return "playing";
                case SequencerDevice::Mode::Paused: return "paused";
                case SequencerDevice::Mode::Stopped: return "stopped";
            }
            break;
        default:
            break;
    }
    return {};
}

}  // namespace sv
