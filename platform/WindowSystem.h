#pragma once
// What the game asks of the X window system and its window manager: whether
// a window manager runs at all, and a main window that stays where it is put.
// On other platforms (offscreen tests) these do nothing.
class QWidget;

namespace sv {

// True when a window manager runs on the display (it announces itself on
// the root window). Answered at once, without waiting for any event.
bool windowManagerRuns();

// Asks the window manager for a window that cannot be moved, resized or
// maximised, keeping its border, title, close box and minimise button. Call
// before the window is first shown.
void askForFixedWindow(QWidget* window);

}  // namespace sv
