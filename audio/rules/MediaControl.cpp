/*
 * Holds the installed MediaControl backend in one file-level pointer, which a backend's destructor
 * clears; when it is empty, mediaControl returns a silent backend answering every command with an
 * empty string.
 */
#include "audio/rules/MediaControl.h"

namespace sv {

namespace {

class SilentMediaControl final : public MediaControl {
public:
    std::string send(const std::string&) override { return {}; }
};

SilentMediaControl& silentBackend() {
    static SilentMediaControl silent;
    return silent;
}

MediaControl* installed = nullptr;

}  // namespace

MediaControl::~MediaControl() {
    if (installed == this) installed = nullptr;
}

void MediaControl::playSound(const std::string&) {}

MediaControl& mediaControl() { return installed ? *installed : silentBackend(); }

MediaControl* setMediaControl(MediaControl* backend) {
    MediaControl* previous = installed;
    // Passing the silent backend uninstalls instead.
    installed = backend == &silentBackend() ? nullptr : backend;
    return previous;
}

}  // namespace sv
