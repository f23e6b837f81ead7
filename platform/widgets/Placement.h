#pragma once
// Where windows and boxes stand on the screen.
#include <QRect>
#include <optional>

namespace sv {

// The left (or top) of a window or panel centred on the screen, in twips;
// halves are kept until the place is put on whole pixels.
double centred(int screenTwips, int sizeTwips);
// A window of the given size in twips centred on a screen of the given size
// in twips, in pixels.
QRect centredRect(QSize screenTwips, int widthTwips, int heightTwips);

// Where a box of the given size stands: centred over its owner's window when
// that is shown, else centred on the screen; kept inside the screen, and a
// box taller than the screen keeps its bottom (the buttons) on it.
QRect placeBox(QSize box, const QRect& screen, const std::optional<QRect>& owner);

}  // namespace sv
