#include "platform/windows/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace sv {

void returnKeyboardTo(QWidget* window) {
    // QWidget::activateWindow() would still count the closed box's window as
    // the active one and do nothing, so ask the window system directly.
    if (window && window->window()->windowHandle()) window->window()->windowHandle()->requestActivate();
}

bool blockedByModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !widget) return false;
    // A pop-up list (a completer's, a drop-down's, a menu) opens only from the
    // window that has the input, and takes the keyboard and mouse while it
    // shows: it belongs to the modal window even though it has no owner.
    if (widget->window()->windowType() == Qt::Popup) return false;
    // The modal window itself, and windows it owns (its menus, lists and
    // boxes), take input; every other window lies under it.
    for (const QWidget* w = widget->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modal) return false;
    return true;
}

namespace {

class ModalInputGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return receiver->isWidgetType() && blockedByModal(static_cast<QWidget*>(receiver));
        case QEvent::Timer:
            if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && blockedByModal(button)) {
                // The button's own timer ends its animated press. It runs
                // with the button's signals held back: the button comes up,
                // and nothing under the modal window is clicked.
                QSignalBlocker quiet(button);
                static_cast<QObject*>(button)->event(e);
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

}  // namespace

void guardModalInput() {
    static QObject* guard = nullptr;
    if (guard || !qApp) return;
    guard = new ModalInputGuard(qApp);
    qApp->installEventFilter(guard);
}

int execOver(QDialog& screen, Activatable& owner) {
    guardModalInput();
    int r = screen.exec();
    returnKeyboardTo(screen.parentWidget());
    owner.activate();
    return r;
}

}  // namespace sv
