#pragma once
// The window surface with persistent drawing under the controls.
#include <QImage>
#include <QWidget>

namespace sv {

// A client area whose drawing stays until cleared: points drawn on it are
// kept in an image and painted under the child controls.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    void setBackground(const QColor& c);
    // A square point of the given size (pixels) centred on (x, y).
    void drawPoint(QPoint pixel, const QColor& colour, int size = 1);
    void clearDrawing();
    const QImage& drawing() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void ensureSize();
    QImage image_;
    QColor background_ = Qt::black;
};

}  // namespace sv
