#pragma once
// Modal screens and boxes: activation of the window under them when they
// close, the keyboard given back, and the guard that keeps input from every
// window under an open modal one.
class QDialog;
class QWidget;

namespace sv {

// A window that refreshes when it becomes the active window. The window
// system's own activation events are not relied on (none arrive without a
// window manager): windows are activated when first shown and whenever a
// modal screen opened from them closes.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void activate() = 0;
};

// Shows a screen modally over its owner, then gives the keyboard back to the
// window it was opened from and activates the owner again.
int execOver(QDialog& screen, Activatable& owner);

// Gives the keyboard back to a window once a modal box or screen over it has
// closed. Without a window manager nobody else does.
void returnKeyboardTo(QWidget* window);

// While a modal screen or box is open, the windows under it take no input:
// no click, key, wheel or shortcut reaches them, and a button that an access
// key pressed a moment earlier (its click is animated and lands about 100 ms
// later) is let up without clicking. Installed once for the whole program;
// execOver, the message boxes, the input box and the file dialog install it,
// so every modal window opened through them is guarded.
void guardModalInput();
// True when a modal window other than the widget's own window (or one of its
// owners) is open, so the widget must not act on input.
bool blockedByModal(const QWidget* widget);

}  // namespace sv
