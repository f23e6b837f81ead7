#pragma once
// How far one picture is from another of the same size, pixel by pixel.
#include <QImage>

#include <algorithm>
#include <cstdlib>

struct PictureDifference {
    int most = 0;    // the largest difference of one channel
    int pixels = 0;  // pixels that differ at all
};

inline PictureDifference differenceOf(const QImage& a, const QImage& b) {
    PictureDifference d;
    if (a.size() != b.size()) return {256, a.width() * a.height()};
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (p == q) continue;
            ++d.pixels;
            d.most = std::max({d.most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}
