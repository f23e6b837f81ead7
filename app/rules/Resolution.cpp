#include "app/rules/Resolution.h"

#include "core/Int16.h"

namespace sv {

std::string resolutionWarning(int w, int h) {
    if (w == 800 && h == 600) return {};
    const std::string br = "\r\n";
    return "The Current Resolution of Your Screen is: " + formatSigned(w) + " x" + formatSigned(h) +
           br + br +
           "If your Screen's Resolution is below 800 x 600 then you may have difficulty with this "
           "game in that you may not be able to see the entire screen." +
           br + br +
           "This game was designed for a 800 x 600 screen resolution and may not appear as "
           "intended for anything above or below 800 x 600." +
           br + br +
           "In this Case we strongly recommend that you change the setting of your Screen "
           "Resolution to 800 x 600 or higher";
}

}  // namespace sv
