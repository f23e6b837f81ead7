/*
 * Re-emits a QTimer's timeout as tick; setInterval stops it at zero or below, and otherwise
 * restarts it.
 */
#include "platform/timing/GameTimer.h"

namespace sv {

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &GameTimer::tick);
}

void GameTimer::setInterval(int ms) {
    interval_ = ms;
    if (ms <= 0) {
        timer_.stop();
    } else {
        timer_.start(ms);
    }
}

}  // namespace sv
