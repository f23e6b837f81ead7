#pragma once
// Places and sizes of the game's windows and controls are laid out in twips,
// 15 to the pixel. This is the one place that converts them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace sv {

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, to the nearest pixel.
inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
// Pixels to twips.
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QPoint twipPoint(double left, double top) { return QPoint(px(left), px(top)); }
inline QSize twipSize(double width, double height) { return QSize(px(width), px(height)); }

}  // namespace sv
