#pragma once
// The intro window's persistent drawing: an image of the window's size that
// keeps the points drawn on it until it is cleared to the background colour.
// Points are written straight into the image's rows, so a tick of the star
// field (clear and 1000 points) allocates nothing; a clear that keeps the
// colour wipes only the points drawn since the last one, and the canvas
// keeps what changed, for the window to repaint only that.
#include <QColor>
#include <QImage>
#include <QRegion>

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
    // What changed since the last call, in few rectangles (a point's
    // neighbourhood is taken with it); the whole canvas after a resize or a
    // new background.
    QRegion takeChanged();

private:
    void fillRect(const QRect& r, QRgb colour);

    QImage image_;
    QRgb background_ = qRgb(0, 0, 0);
    bool wholeChanged_ = true;
    std::vector<QRect> drawn_;    // points drawn since the last clear
    std::vector<QRect> changed_;  // points drawn or wiped since takeChanged
    struct Span {
        int band, left, right;
    };
    std::vector<Span> spans_;  // takeChanged's working space
    std::vector<QRect> rects_;
};

}  // namespace sv
