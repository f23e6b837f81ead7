#include "platform/widgets/MenuBar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace sv {

namespace {
bool isAlt(int key) { return key == Qt::Key_Alt || key == Qt::Key_Meta; }

bool isAltRelease(const QEvent* event) {
    return event->type() == QEvent::KeyRelease && isAlt(static_cast<const QKeyEvent*>(event)->key());
}
}  // namespace

// Sees every event of the application after the bar's own filter: notes a key
// or an access key that came with Alt, and forgets it when Alt is released.
class AltWatch : public QObject {
public:
    explicit AltWatch(MenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Alt pressed alone closes an open menu; an Alt press handed
            // back after the letter it came with (the letter opened the
            // menu) does not.
            if (event->type() == QEvent::KeyPress && isAlt(key->key()) && bar_->altUsed_ &&
                qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                return true;
            if (isAltRelease(event)) bar_->altUsed_ = false;
            else if (!isAlt(key->key()) && (key->modifiers() & Qt::AltModifier)) bar_->altUsed_ = true;
            break;
        }
        case QEvent::Shortcut:
            if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) bar_->altUsed_ = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    MenuBar* bar_;
};

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    new AltWatch(this);
    // Focus with no entry shown (the bar left keyboard mode while a box was
    // over the window) goes back to the last control of the window that had
    // it, wherever the focus came from (the box, now closed): a focus nobody
    // sees would send the next keys into the menus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == window()) lastControl_ = now;
        if (now != this || activeAction()) return;
        if (lastControl_ && lastControl_->isVisible() && lastControl_->isEnabled())
            lastControl_->setFocus(Qt::OtherFocusReason);
        else
            clearFocus();
    });
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (altUsed_ && isAltRelease(event)) {
        // The Alt press served an access key: the bar forgets it, as it does
        // when the focus moves, and the release goes on unseen by it.
        QFocusEvent moved(QEvent::FocusOut);
        QMenuBar::eventFilter(watched, &moved);
        return false;
    }
    return QMenuBar::eventFilter(watched, event);
}

}  // namespace sv
