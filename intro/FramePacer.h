#pragma once
// Paints a window at most once per refresh of its screen. A window whose
// contents change faster than a screen can show them (a colour every 10 ms,
// a fade every 10 ms over a star field that moves every 20) would otherwise
// be painted and sent to the screen at every change. Here the changes that
// come within one refresh are gathered into the next frame: what is shown is
// always the latest state, at the screen's own pace.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace sv {

class FramePacer final : public QObject {
public:
    // Paces `window` (a top-level widget) for as long as both live.
    explicit FramePacer(QWidget* window);
    // A frame still waiting is handed back to Qt's own pace.
    ~FramePacer() override;
    // The time between two frames: one refresh of the window's screen
    // (60 a second where the screen does not say).
    int periodMs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintNow();

    QWidget* window_;
    QElapsedTimer last_;
    QTimer later_;
    bool delivering_ = false;
};

}  // namespace sv
