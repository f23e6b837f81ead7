#pragma once
// frmMap: the galaxy map with its side panel, menus and the turn button. It
// draws the world (core/World.h) and the game state and answers the player's
// clicks on the map, and the same from the keyboard (see bodyKey); what the player chooses in the menus that concerns the
// whole game (a new game, loading, saving, the about screen, leaving) and the
// end of every turn it announces, and the game's flow (app/) acts on it.
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "audio/rules/MusicControl.h"
#include "colony/MapLink.h"
#include "core/GameState.h"
#include "core/TurnCycle.h"
#include "core/World.h"
#include "map/MapPicture.h"
#include "map/SidePanel.h"
#include "map/rules/Galaxy.h"
#include "map/rules/Selection.h"
#include "platform/Controls.h"
#include "platform/DrawingSurface.h"
#include "platform/GameTimer.h"
#include "platform/ModalGuard.h"

class QAction;
class QPushButton;

namespace sv {

class MapWindow : public QMainWindow, public Activatable, public MapLink, private TurnView {
    Q_OBJECT
public:
    // Opens the colony screen of the selected planet over the map.
    using ColonyOpener = std::function<void(MapWindow&)>;

    // screenPixels: the screen the game runs on (the primary screen if empty).
    // openColony: what ENTER opens (the colony screen when empty).
    // workArea: the part of the screen that desktop panels leave free, where
    // the window stands; when empty, the whole of a given screen, or else
    // the primary screen's available area as the window system reports it.
    // contents: Later leaves the map's contents (the map area with its
    // pictures, the side panel, the menus) to buildContents, so a window
    // shown over this one at start-up goes up first.
    enum class Contents { Now, Later };
    explicit MapWindow(QSize screenPixels = QSize(), ColonyOpener openColony = {}, QRect workArea = QRect(),
                       Contents contents = Contents::Now);
    ~MapWindow() override;
    // Makes the contents if they are not there yet; showFramed does so too.
    void buildContents();

    // The whole screen: the resolution check and the windows that cover it.
    QSize screenPixels() const { return screen_; }
    // The window takes the work area's size at its top-left corner (on a
    // screen without panels, the screen's size at the origin); once it is
    // shown its frame counts towards that size.
    void sizeToScreen();
    // Shows the window, fixed at the work area's corner. `framed` follows
    // once the window has its final size: at once without a window manager,
    // after the manager's frame has arrived with one.
    void showFramed();

    // Activate: refreshes the header.
    void activate() override;

    // Selection operations of the map.
    void SelectPlanet(int planet);
    void ClearSelection();
    void enterColony();
    // END TURN: the next player's turn begins; then `turnEnded`.
    void endTurn();

    // The client area a galaxy is laid out in.
    MapArea mapArea() const;
    // The map as before any galaxy was laid out: every body, flag and marker
    // hidden, the star field wiped, nothing selected, and the header as the
    // window was made (no year, leader or nation, money 0, a navy panel).
    void clearMap();
    // Draws the world as it stands: the star field, the side panel, the
    // bodies with their pictures, the flags that fly and the station markers.
    void showWorld();
    // The selection of the game state (the marker and the panel, or none).
    void showSelection();

    // The home-planet prompt; nullopt when the player cancels.
    std::optional<std::string> askHomePlanetName(const std::string& preset) override;

    // The music of the map: the poll, the track entries and "&Sound".
    // Start-up: the poll runs from track 1 with the sound on.
    void startMusic();
    // While the start menu of a new game plays its own music the poll rests.
    void restMusic();
    // A saved game's settings: the poll opens `track` next, or rests with the
    // music stopped when the sound was off.
    void restoreMusic(int track, bool soundOn);
    // The end of the program: the poll stops and the music with it.
    void stopMusic();
    const MapMusic& music() const { return music_; }
    GameTimer* musicTimer() const { return tmrMusic_; }

    // MapLink, for the colony screens.
    int mapWidthTwips() const override;
    int mapHeightTwips() const override;
    int panelWidthTwips() const override { return kPanelWidth; }
    QPixmap selectedPicture() const override;
    QString selectedDescription() const override;

    // The side panel's design width, never changed.
    static constexpr int kPanelWidth = 2595;

    DrawingSurface* surface() const { return surface_; }
    // The bodies a player can pick, planets first, then suns, then asteroid
    // fields; and the one of them that Tab reaches from the side panel.
    const std::vector<MapPicture*>& bodies() const { return bodies_; }
    MapPicture* keyBody() const { return keyBody_ >= 0 ? bodies_[keyBody_] : nullptr; }
    SidePanel* panel() const { return picTools_; }

signals:
    void framed();
    // The player's choices that concern the whole game.
    void newGameChosen();
    void loadChosen();
    void saveChosen();
    void aboutChosen();
    // The window was closed or "&Exit" chosen.
    void exitChosen();
    // END TURN is done: the next player's turn has begun.
    void turnEnded();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The window manager's frame has arrived (or is not coming).
    void firstFrame();
    bool awaitingFrame_ = false;
    QElapsedTimer movedBack_;

    // The work area as it is now.
    QRect workArea() const;
    void buildMenus();
    void buildPanel();
    void layoutPanel();
    void clearHeader();
    void refreshHeader() override;
    // Puts the marker on a body and fills the panel with what is known of it.
    void selectBody(const MapPicture* body, const PanelInfo& info);

    // The map by keyboard. Tab from END TURN reaches one body; the arrows
    // and typed names move the keyboard on from body to body.
    int bodyIndex(const QObject* o) const;
    bool bodyHasKeyboard() const;
    void setKeyBody(int k, bool focus);
    // The body Tab reaches first: the selected planet, else the current
    // player's first known planet, else the first planet.
    int firstKeyBody() const;
    // A key on body k: true when the map took it.
    bool bodyKey(int k, const QKeyEvent& e);

    // TurnView
    void showYear(int year) override;
    void flagChanged(int planet) override;
    void clearSelection() override { ClearSelection(); }

    QSize screen_;
    std::optional<QRect> fixedWorkArea_;  // given, not read from the window system
    QRect area_;                          // the work area the window was last sized to
    ColonyOpener openColony_;
    DrawingSurface* surface_ = nullptr;
    std::array<MapPicture*, kSuns> imgSun_{};
    std::array<MapPicture*, kPlanets> imgPlanet_{};
    std::array<MapPicture*, kAsteroidFields> imgAsteroid_{};
    std::array<MapPicture*, kPlanets> imgFlag_{};
    std::array<MapPicture*, kPlanets> imgStation_{};
    MapPicture* imgSelect_ = nullptr;
    std::vector<MapPicture*> bodies_;
    int keyBody_ = -1;
    QString typed_;  // the letters typed so far, while they come quickly
    QElapsedTimer typedAt_;
    ReaderNotice* notice_ = nullptr;

    SidePanel* picTools_ = nullptr;
    QLabel* imgStars_ = nullptr;
    QLabel* lblTurn_ = nullptr;
    QLabel* lblLeader_ = nullptr;
    QLabel* lblNation_ = nullptr;
    QLabel* lblMoney_ = nullptr;
    PictureBox* picSelect_ = nullptr;
    QLabel* lblSLeader_ = nullptr;
    QLabel* lblSNation_ = nullptr;
    QLabel* lblPName_ = nullptr;
    QLabel* lblSelect_ = nullptr;
    QPushButton* cmdEnter_ = nullptr;
    QPushButton* cmdEndTurn_ = nullptr;

    QAction* mnuSound_ = nullptr;
    GameTimer* tmrMusic_ = nullptr;
    MapMusic music_;  // musicTrack: the track the poll opens next
};

}  // namespace sv
