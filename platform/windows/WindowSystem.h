#pragma once
// What the game asks of the X window system and its window manager: whether
// a window manager runs at all, and a main window that stays where it is put.
// On other platforms (offscreen tests) these do nothing. And of any window
// system: windows that cover the whole screen, above its desktop panels.
#include <QSize>

class QWidget;

namespace sv {

// True when a window manager runs on the display (it announces itself on
// the root window). Answered at once, without waiting for any event.
bool windowManagerRuns();

// Asks the window manager for a window that cannot be moved, resized or
// maximised, keeping its border, title, close box and minimise button. Call
// before the window is first shown.
void askForFixedWindow(QWidget* window);

// A window that covers the screen: the screen's size at its corner, and the
// full-screen state asked of the window system, which lays such a window
// over the desktop's panels (X11 and Wayland alike; a plain frameless window
// of the screen's size lies under them, or is pushed below a top panel). A
// screen size other than the real screen's (a test's) is only the size.
// Call before the window is first shown.
void coverScreen(QWidget* window, QSize screenPixels);

}  // namespace sv
