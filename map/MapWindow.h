#pragma once
// frmMap: the main window. The frame is made at once: its title, its fixed
// place on the screen and its first frame. The map's contents (MapView: the
// map area, the side panel, the menus) are made whole on first use, once the
// first frame is on the screen, and show the game the window is bound to.
#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <optional>

#include "colony/MapLink.h"
#include "map/MapView.h"
#include "platform/windows/ModalGuard.h"

namespace sv {

struct Game;

class MapWindow : public QMainWindow, public Activatable, public MapLink {
    Q_OBJECT
public:
    // Opens the colony screen of the selected planet over the map.
    using ColonyOpener = std::function<void(MapWindow&)>;

    // game: the game the map shows until another is bound. screenPixels: the
    // screen the game runs on (the primary screen if empty). openColony: what
    // ENTER opens (the colony screen when empty). workArea: the part of the
    // screen that desktop panels leave free, where the window stands; when
    // empty, the whole of a given screen, or else the primary screen's
    // available area as the window system reports it.
    explicit MapWindow(Game& game, QSize screenPixels = QSize(), ColonyOpener openColony = {},
                       QRect workArea = QRect());
    ~MapWindow() override;

    // The map's contents, made on first use.
    MapView& contents();
    // A new or loaded game: the map shows that one from now on.
    void bind(Game& game);
    Game& game() { return *game_; }

    // The whole screen: the resolution check and the windows that cover it.
    QSize screenPixels() const { return screen_; }
    // The window takes the work area's size at its top-left corner (on a
    // screen without panels, the screen's size at the origin); once it is
    // shown its frame counts towards that size.
    void sizeToScreen();
    // Shows the window with its contents, fixed at the work area's corner.
    // `framed` follows once the window has its final size: at once without a
    // window manager, after the manager's frame has arrived with one.
    void showFramed();

    // Activate: the header follows the game.
    void activate() override;

    // MapLink, for the colony screens: the outer size set at start-up (the
    // work area's) and the side panel's width.
    int mapWidthTwips() const override;
    int mapHeightTwips() const override;
    int panelWidthTwips() const override { return MapView::kPanelWidth; }

signals:
    void framed();
    // The contents were made: what the player chooses on the map comes from them.
    void contentsMade(MapView* contents);
    // The window's close box.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    // The window manager's frame has arrived (or is not coming).
    void firstFrame();
    // The work area as it is now.
    QRect workArea() const;

    Game* game_;
    QSize screen_;
    std::optional<QRect> fixedWorkArea_;  // given, not read from the window system
    QRect area_;                          // the work area the window was last sized to
    ColonyOpener openColony_;
    MapView* contents_ = nullptr;
    bool awaitingFrame_ = false;
    QElapsedTimer movedBack_;
};

}  // namespace sv
