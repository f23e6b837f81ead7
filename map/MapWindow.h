#pragma once
// frmMap: the galaxy map with its side panel, menus and the turn button.
// Creating and loading it starts the game; closing it ends the program.
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>

#include "audio/rules/MusicControl.h"
#include "colony/MapLink.h"
#include "core/GameState.h"
#include "core/TurnCycle.h"
#include "map/Galaxy.h"
#include "map/Selection.h"
#include "save/SaveGame.h"
#include "assets/Pictures.h"
#include "platform/Controls.h"
#include "platform/Surface.h"
#include "start/StartMenu.h"

class QAction;
class QPushButton;

namespace sv {

// A picture on the map: a sun, planet, asteroid field, flag or station marker.
class MapPicture : public QLabel {
    Q_OBJECT
public:
    MapPicture(QWidget* parent, const QString& name, const QString& accessibleName, QSize size);
    // Moves the picture to a place in twips of the map's client area.
    void moveToTwips(const MapPos& pos);
    MapPos posTwips() const { return pos_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    MapPos pos_;
    bool pressed_ = false;
};

// The side panel picTools: a picture box that keeps clicks to itself.
class SidePanel : public QWidget {
    Q_OBJECT
public:
    explicit SidePanel(QWidget* parent);
    void setBackground(const QColor& c);
    QColor background() const { return background_; }
    // Height inside the panel's border, in twips.
    int innerHeightTwips() const;
    static constexpr int kBorderPx = 2;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QColor background_{0, 0, 128};
};

class MapWindow : public QMainWindow, public Activatable, public MapLink, private TurnView {
    Q_OBJECT
public:
    // screenPixels: the screen the game runs on (the primary screen if empty).
    explicit MapWindow(QSize screenPixels = QSize());
    ~MapWindow() override;

    // Start-up: the resolution check, the window sized to the screen, the start
    // menu, the game's starting values. False when the player chose to leave
    // (Cancel at the resolution check, or "Exit Game").
    bool load();
    // Shows the window and runs its first activation.
    void showAndActivate();

    // Activate: lays out the galaxy the first time, refreshes the header always.
    void activate() override;

    // Selection operations of the map.
    void SelectPlanet(int planet);
    void ClearSelection();
    void enterColony();
    // END TURN, then the autosave.
    void endTurn();

    // "&New Game": after the player confirms, the map and every table are
    // cleared and the start menu comes up with its menu shown; START lays out a
    // fresh galaxy in this window.
    void newGame();

    // The map as before any galaxy was laid out: every body, flag and marker
    // hidden, the star field wiped, nothing selected.
    void clearMap();
    // Puts the star field, the side panel, the bodies, flags and station
    // markers where the layout says, with the flags of the current player's
    // planets shown. Changes nothing of the game state.
    void layOutMap(const MapPlaces& layout);
    // The places the map shows now.
    const MapPlaces& layout() const { return layout_; }

    // The game as it stands, with the map as laid out and the music settings.
    save::SavedGame savedGame() const;
    // Replaces the game with a saved one: the map laid out from it, flags,
    // selection, header and music as they were saved. No new galaxy, no prompt.
    void restoreGame(const save::SavedGame& saved);
    // "&Load Game": the load dialog; a valid file replaces the game, a refused
    // one changes nothing.
    void loadGameFromFile();


    // MapLink, for the colony screens.
    int mapWidthTwips() const override;
    int mapHeightTwips() const override;
    int panelWidthTwips() const override { return kPanelWidth; }
    QPixmap selectedPicture() const override;
    QString selectedDescription() const override;

    // The side panel's design width, never changed.
    static constexpr int kPanelWidth = 2595;

    // Opens the colony screen over the map; tests that only need to see it
    // asked for put their own opener here.
    std::function<void()> colonyScreenOpener;

    DrawingSurface* surface() const { return surface_; }

signals:
    // The player closed the window or chose Exit: the music has stopped and
    // the program ends.
    void programEnds();

public:
    SidePanel* panel() const { return picTools_; }
    GameTimer* musicTimer() const { return tmrMusic_; }
    const MapMusic& music() const { return music_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    // The window manager's frame has arrived (or is not coming): the window
    // takes its size and runs its first activation.
    void firstFrame();
    // The activation that ends start-up (and a new game's opening sequence).
    void activateAfterStartUp();
    bool awaitingFrame_ = false;
    QElapsedTimer movedBack_;

    // Steps 1 to 3 of start-up, again from step 1 after "Intro Sequence";
    // for a new game chosen on the map, first a start menu with its menu shown.
    // False when the program is to end.
    bool openingSequence(bool newGameOnMap);
    bool checkResolution();
    void sizeToScreen();
    StartMenu::End runIntroAndStartMenu();
    StartMenu::End showStartMenu(bool menuAtOnce);
    // Steps 4 and 5 of start-up, after START.
    void finishStartUp();
    void buildMenus();
    void buildPanel();
    void generateGalaxy();
    void layoutPanel();
    void refreshHeader() override;
    // Puts the marker on a body and fills the panel with what is known of it.
    void selectBody(const MapPicture* body, const PanelInfo& info);
    void endProgram();

    // TurnView
    void showYear(int year) override;
    void setFlagVisible(int planet, bool visible) override;
    std::optional<std::string> askHomePlanetName(const std::string& preset) override;
    void clearSelection() override { ClearSelection(); }

    QSize screen_;
    DrawingSurface* surface_ = nullptr;
    std::array<MapPicture*, kSuns> imgSun_{};
    std::array<MapPicture*, kPlanets> imgPlanet_{};
    std::array<MapPicture*, kAsteroidFields> imgAsteroid_{};
    std::array<MapPicture*, kPlanets> imgFlag_{};
    std::array<MapPicture*, kPlanets> imgStation_{};
    MapPicture* imgSelect_ = nullptr;
    std::array<PlanetClass, kPlanets> planetPicture_{};
    // A game read by the start menu's "Load Game", laid out at the next activation.
    std::optional<save::SavedGame> pendingGame_;
    std::array<FlagColour, kPlanets> flagPicture_{};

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
    MapPlaces layout_;
};

}  // namespace sv
