#pragma once
// Work that waits until the player sees something. Start-up puts its first
// window on the screen before anything that window does not need (the
// fonts, the window's own contents, the map behind it, the audio), and those
// follow here.
#include <QObject>

#include <functional>

namespace sv {

// Runs `work` once, on the event loop's turn after a window is next put on
// the screen (its exposure, which paints and flushes its frame); not if
// `context` is gone by then. A widget painted off the screen (render, grab)
// does not count. Work queued for the same frame runs in the order it was
// queued. Without an application it runs at once.
void afterNextFrame(QObject* context, std::function<void()> work);

}  // namespace sv
