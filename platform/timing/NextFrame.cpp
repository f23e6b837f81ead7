#include "platform/timing/NextFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

namespace sv {

namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> work;
};

// Watches the application's events for the next exposure of a window, then
// hands what waits for it to the event loop's next turn.
class NextFrame final : public QObject {
public:
    // One for the application's life (a test may make a new application).
    static NextFrame& instance() {
        static QPointer<NextFrame> frame;
        if (!frame) frame = new NextFrame(QCoreApplication::instance());
        return *frame;
    }

    void add(QObject* context, std::function<void()> work) {
        if (waiting_.empty()) QCoreApplication::instance()->installEventFilter(this);
        waiting_.push_back({context, std::move(work)});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The frame is painted and flushed by the exposure's own
            // handling, which runs after this filter: the work waits for the
            // loop's next turn.
            QTimer::singleShot(0, this, [ready = std::exchange(waiting_, {})] {
                for (const Waiting& w : ready)
                    if (w.context) w.work();
            });
        }
        return false;
    }

private:
    using QObject::QObject;
    std::vector<Waiting> waiting_;
};

}  // namespace

void afterNextFrame(QObject* context, std::function<void()> work) {
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    NextFrame::instance().add(context, std::move(work));
}

}  // namespace sv
