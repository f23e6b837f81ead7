#pragma once
// The window surface with persistent drawing under the controls.
#include <QImage>
#include <QWidget>
#include <vector>

namespace sv {

// A client area whose drawing stays until cleared: points drawn on it are
// kept (as points, not as a picture the size of the window) and painted
// under the child controls.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    void setBackground(const QColor& c);
    // A square point of the given size (pixels) centred on (x, y).
    void drawPoint(QPoint pixel, const QColor& colour, int size = 1);
    void clearDrawing();
    // The drawing as it shows, without the background: transparent where
    // nothing is drawn.
    QImage drawing() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    struct Dot {
        QRect area;
        QRgb colour;
    };
    void paintDots(QPainter& p, const QRect& clip) const;
    std::vector<Dot> dots_;
    QColor background_ = Qt::black;
};

}  // namespace sv
