#include "platform/widgets/Placement.h"

#include <algorithm>

#include "platform/widgets/Twips.h"

namespace sv {

double centred(int screenTwips, int sizeTwips) { return screenTwips / 2.0 - sizeTwips / 2.0; }

QRect centredRect(QSize screenTwips, int w, int h) {
    return twipRect(centred(screenTwips.width(), w), centred(screenTwips.height(), h), w, h);
}

QRect placeBox(QSize box, const QRect& screen, const std::optional<QRect>& owner) {
    QRect r(QPoint(0, 0), box);
    // Over a window that is not shown (start-up) the box stands in the
    // middle of the screen; over a shown one, in the middle of that.
    r.moveCenter(owner ? owner->center() : screen.center());
    // Then inside the screen. A box taller than the screen keeps its bottom,
    // where the buttons are, on it.
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() - r.width() + 1)));
    r.moveTop(std::min(screen.bottom() - r.height() + 1, std::max(r.top(), screen.top())));
    if (r.height() <= screen.height()) r.moveTop(std::max(r.top(), screen.top()));
    return r;
}

}  // namespace sv
