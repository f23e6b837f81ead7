/*
 * Builds the start-up warning for any screen other than exactly 800 x 600. It fills the size line,
 * then adds three translated paragraphs, each set off by a blank CRLF line.
 */
#include "app/rules/Resolution.h"

#include "core/Int16.h"
#include "core/Texts.h"

namespace sv {

std::string resolutionWarning(int w, int h) {
    if (w == 800 && h == 600) return {};
    const std::string br = "\r\n";
    std::string size = gameText("sv::Resolution", "The Current Resolution of Your Screen is: %1 x%2");
    // Each two-character mark is replaced once, at its first occurrence. A translation that lacks
    // a mark keeps its text unchanged.
    for (const auto& [mark, figure] : {std::pair{"%1", formatSigned(w)}, std::pair{"%2", formatSigned(h)}})
        if (const auto at = size.find(mark); at != std::string::npos) size.replace(at, 2, figure);
    return size +
           br + br +
           gameText("sv::Resolution", "If your Screen's Resolution is below 800 x 600 then you may have difficulty with this "
           "game in that you may not be able to see the entire screen.") +
           br + br +
           gameText("sv::Resolution", "This game was designed for a 800 x 600 screen resolution and may not appear as "
           "intended for anything above or below 800 x 600.") +
           br + br +
           gameText("sv::Resolution", "In this Case we strongly recommend that you change the setting of your Screen "
           "Resolution to 800 x 600 or higher");
}

}  // namespace sv
