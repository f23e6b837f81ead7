#include "intro/FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sv {

FramePacer::FramePacer(QWidget* window) : QObject(window), window_(window) {
    later_.setSingleShot(true);
    later_.setTimerType(Qt::PreciseTimer);
    connect(&later_, &QTimer::timeout, this, &FramePacer::paintNow);
    window_->installEventFilter(this);
}

FramePacer::~FramePacer() {
    // Qt asks nothing more of a window until its open request is answered.
    if (later_.isActive())
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

int FramePacer::periodMs() const {
    const QScreen* screen = window_->screen();
    const double rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::floor(1000.0 / rate)));
}

// Qt asks a window to paint what changed by an update request to it; one
// that comes sooner than a refresh after the last frame waits for its time,
// and the changes after it join the same frame (Qt asks no more while one
// request is open).
bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest || delivering_) return false;
    const int period = periodMs();
    if (last_.isValid() && last_.elapsed() < period) {
        if (!later_.isActive()) later_.start(int(period - last_.elapsed()));
        return true;
    }
    later_.stop();
    last_.restart();
    return false;
}

void FramePacer::paintNow() {
    last_.restart();
    delivering_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    delivering_ = false;
}

}  // namespace sv
