#pragma once
// The game's timers: stopped at interval 0, restarted by any other interval.
#include <QObject>
#include <QTimer>

namespace sv {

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

}  // namespace sv
