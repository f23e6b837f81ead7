#include "map/MapWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "colony/ColonyScreen.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/WindowSystem.h"

namespace sv {

MapWindow::MapWindow(Game& game, QSize screenPixels, ColonyOpener openColony, QRect workArea)
    : game_(&game), screen_(screenPixels), openColony_(std::move(openColony)) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(tr("Starvault - Main Map"));
    // A fixed single border: a title, the system menu, minimise and close,
    // no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (!workArea.isEmpty()) fixedWorkArea_ = workArea;
    else if (screen_.isValid()) fixedWorkArea_ = QRect(QPoint(0, 0), screen_);
    if (!screen_.isValid()) screen_ = QGuiApplication::primaryScreen()->size();
    area_ = this->workArea();
    resize(twipSize(8295, 7710));

    if (!openColony_) openColony_ = [](MapWindow& map) { openColonyScreen(&map, map.game(), map, map); };
}

MapWindow::~MapWindow() = default;

MapView& MapWindow::contents() {
    if (contents_) return *contents_;
    contents_ = new MapView(*this, *this, *game_, [this] { openColony_(*this); });
    emit contentsMade(contents_);
    return *contents_;
}

void MapWindow::bind(Game& game) {
    game_ = &game;
    contents().bind(game);
}

QRect MapWindow::workArea() const {
    if (fixedWorkArea_) return *fixedWorkArea_;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), screen_);
}

void MapWindow::sizeToScreen() {
    area_ = workArea();
    // Once shown, the window's frame counts towards the work area's size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    setFixedSize(area_.size() - frame);
    move(area_.topLeft());
}

void MapWindow::showFramed() {
    contents();
    askForFixedWindow(this);
    show();
    // Without a window manager the window is final as it is: `framed`
    // follows at once. A window manager puts a frame round it a moment
    // later, and the frame counts towards the screen's size, so `framed`
    // follows the frame's arrival (an event, not a wait); a manager that
    // frames nothing is given half a second.
    if (!windowManagerRuns()) {
        emit framed();
        return;
    }
    awaitingFrame_ = true;
    QTimer::singleShot(500, this, &MapWindow::firstFrame);
}

void MapWindow::firstFrame() {
    if (!awaitingFrame_) return;
    awaitingFrame_ = false;
    sizeToScreen();
    emit framed();
}

bool MapWindow::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible()) {
        if (awaitingFrame_) {
            if (frameGeometry().size() != size()) firstFrame();
        } else if (pos() != area_.topLeft() && (!movedBack_.isValid() || movedBack_.elapsed() > 250)) {
            // The window stands at the work area's corner. Put back at most
            // every quarter second, so a manager that insists is not fought.
            movedBack_.start();
            move(area_.topLeft());
        }
    }
    return handled;
}

int MapWindow::mapWidthTwips() const { return twips(area_.width()); }
int MapWindow::mapHeightTwips() const { return twips(area_.height()); }

void MapWindow::activate() { contents().follow(MapView::Header); }

void MapWindow::closeEvent(QCloseEvent* e) {
    emit closed();
    e->accept();
}

}  // namespace sv
