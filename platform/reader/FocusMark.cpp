#include "platform/reader/FocusMark.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace sv {

namespace {

constexpr int kDash = 4;  // pixels of each colour along the band

// Paints the band over a widget that has just painted itself: `ring` is the
// marked control's rectangle in that widget's coordinates (a part of the
// control, such as a scroll area's viewport, gets the stretch that covers it).
void paintBand(QWidget* on, const QRect& ring) {
    QPainter p(on);
    const int w = kFocusMarkWidth;
    p.setClipRegion(QRegion(ring) - QRegion(ring.adjusted(w, w, -w, -w)));
    p.fillRect(ring, Qt::white);
    for (int x = ring.left(); x <= ring.right(); x += 2 * kDash) {
        p.fillRect(x, ring.top(), kDash, w, Qt::black);
        p.fillRect(x, ring.bottom() - w + 1, kDash, w, Qt::black);
    }
    for (int y = ring.top(); y <= ring.bottom(); y += 2 * kDash) {
        p.fillRect(ring.left(), y, w, kDash, Qt::black);
        p.fillRect(ring.right() - w + 1, y, w, kDash, Qt::black);
    }
}

class FocusMark : public QObject {
public:
    explicit FocusMark(QApplication* app) : QObject(app) {
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
        follow(QApplication::focusWidget());
    }

    QWidget* marked() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint || !control_ || !watched->isWidgetType()) return false;
        auto* on = static_cast<QWidget*>(watched);
        if (on != control_ && !control_->isAncestorOf(on)) return false;
        // The widget paints itself the usual way (through any filter of its
        // own: a scroll area paints its viewport so), then the band goes on
        // top. The parts of a control (a viewport, a header) each carry the
        // stretch of the band that lies over them.
        on->removeEventFilter(this);
        QCoreApplication::sendEvent(on, e);
        on->installEventFilter(this);
        paintBand(on, QRect(on->mapFrom(control_, QPoint(0, 0)), control_->size()));
        return true;
    }

private:
    static bool carriesMark(const QWidget* w) {
        if (!w || w->isWindow()) return false;
        // Menus and pop-up lists show the entry the keyboard is on themselves.
        if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w)) return false;
        return w->window()->windowType() != Qt::Popup;
    }

    void follow(QWidget* now) {
        for (const QPointer<QWidget>& w : painted_) {
            if (!w) continue;
            w->removeEventFilter(this);
            w->update();
        }
        painted_.clear();
        control_ = carriesMark(now) ? now : nullptr;
        if (!control_) return;
        painted_ << control_;
        for (QWidget* part : control_->findChildren<QWidget*>())
            if (!part->isWindow()) painted_ << part;
        for (const QPointer<QWidget>& w : painted_) {
            w->installEventFilter(this);
            w->update();
        }
    }

    QPointer<QWidget> control_;
    QList<QPointer<QWidget>> painted_;  // the control and its parts
};

FocusMark* theMark = nullptr;

}  // namespace

void installFocusMark() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (theMark || !app) return;
    theMark = new FocusMark(app);
    QObject::connect(theMark, &QObject::destroyed, [] { theMark = nullptr; });
}

QWidget* markedControl() { return theMark ? theMark->marked() : nullptr; }

}  // namespace sv
