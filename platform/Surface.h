#pragma once
// Window-level facilities: persistent drawing under the controls, timers that
// stop at interval 0, and explicit activation of windows.
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QDialog;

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

// A timer stopped while its interval is 0; giving it an interval starts it or
// restarts its count.
class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent = nullptr);
    void setInterval(int ms);
    int interval() const { return interval_; }

signals:
    void tick();

private:
    QTimer timer_;
    int interval_ = 0;
};

// A window that refreshes when it becomes the active window. The window
// system's own activation events are not relied on (none arrive without a
// window manager): windows are activated when first shown and whenever a
// modal screen opened from them closes.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void activate() = 0;
};

// Shows a screen modally over its owner, then gives the keyboard back to the
// window it was opened from and activates the owner again.
int execOver(QDialog& screen, Activatable& owner);

// Gives the keyboard back to a window once a modal box or screen over it has
// closed. Without a window manager nobody else does.
void returnKeyboardTo(QWidget* window);

// While a modal screen or box is open, the windows under it take no input:
// no click, key, wheel or shortcut reaches them, and a button that an access
// key pressed a moment earlier (its click is animated and lands about 100 ms
// later) is let up without clicking. Installed once for the whole program;
// execOver, the message boxes, the input box and the file dialog install it,
// so every modal window opened through them is guarded.
void guardModalInput();
// True when a modal window other than the widget's own window (or one of its
// owners) is open, so the widget must not act on input.
bool blockedByModal(const QWidget* widget);

}  // namespace sv
