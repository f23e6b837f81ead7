#pragma once
// The intro window's persistent drawing: an image of the window's size that
// keeps the points drawn on it until it is cleared to the background colour.
// Points are written straight into the image's rows, so a tick of the star
// field (clear and 1000 points) allocates nothing; a clear that keeps the
// colour wipes only the points drawn since the last one.
#include <QColor>
#include <QImage>

#include <vector>

namespace sv {

class StarCanvas {
public:
    explicit StarCanvas(QSize pixels = QSize(1, 1));
    void resize(QSize pixels);
    void setBackground(const QColor& c);
    void clear();
    // A white square point of 1, 2 or 3 pixels centred on a place in twips.
    void drawPoint(int xTwips, int yTwips, int size);
    const QImage& image() const { return image_; }
    QRgb background() const { return background_; }

private:
    void fillRect(const QRect& r, QRgb colour);

    QImage image_;
    QRgb background_ = qRgb(0, 0, 0);
    std::vector<QRect> drawn_;  // points drawn since the last clear
};

}  // namespace sv
