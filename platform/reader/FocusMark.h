#pragma once
// The keyboard focus made visible. Whatever control has the keyboard, on any
// screen or box of the game, carries one mark: a band of black and white
// dashes along the inside of its edge, as wide as kFocusMarkWidth, that shows
// on every face and background (black lists, grey and yellow buttons, white
// boxes, a player's colour). The mark follows the keyboard from control to
// control and leaves with it; controls need nothing of their own for it.
class QWidget;

namespace sv {

// The width of the mark's band, in pixels.
constexpr int kFocusMarkWidth = 3;

// Puts the mark on the control that has the keyboard, for the whole program.
// Once; later calls do nothing. The control builders of platform/Controls
// call it, so it is in place before any screen can give a control the keyboard.
void installFocusMark();

// The control that carries the mark now: the one with the keyboard, unless
// that is a window itself or a menu or pop-up list, which show their own
// highlight. Null when nothing carries it.
QWidget* markedControl();

}  // namespace sv
