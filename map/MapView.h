#pragma once
// The map's contents: the map area with its pictures, the side panel with the
// header and the selection panel, and the menus. It shows the game it is
// bound to and turns the player's clicks, keys and menu choices into changes
// of that game (through the map rules) or into requests for the game's flow.
// Whatever changed, `follow` brings the screen in line with the game, and
// with it what a screen reader is told: it is the one place where the view
// reads the model.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "colony/MapLink.h"
#include "core/Game.h"
#include "map/rules/Galaxy.h"
#include "map/rules/MapKeys.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QPixmap;
class QPushButton;

namespace sv {

class DrawingSurface;
class MapPicture;
class PictureBox;
class ReaderNotice;
class SidePanel;

class MapView : public QObject {
    Q_OBJECT
public:
    // What changed in the game, for `follow`.
    enum Change : unsigned {
        Header = 1,     // the year, the current player, the money
        Flags = 2,      // which flags fly
        Selection = 4,  // the marked body and the selection panel
        World = 8,      // the star field and where every picture stands, with the flags and the selection
        Cleared = 16,   // no galaxy yet: every picture hidden, the header as at the start
        // What a reader hears of each body. Every change above brings it
        // along; on its own it follows a renamed planet.
        Names = 32,
        Year = 64,      // the year alone (the rest of the header follows later in a turn)
    };
    // The side panel's design width, never changed.
    static constexpr int kPanelWidth = 2595;

    // Builds the contents into the frame: the map area as its central
    // widget, the menus in its menu bar. size: the frame's size for the side
    // panel's place. openColony runs for ENTER.
    MapView(QMainWindow& frame, const MapLink& size, Game& game, std::function<void()> openColony);
    ~MapView() override;

    // A new or loaded game: the view shows that one from now on. The caller
    // says what to show of it with `follow`.
    void bind(Game& game);

    // Brings the screen in line with the game for what changed. Bodies whose
    // spoken names changed tell the screen reader.
    void follow(unsigned changes);

    // The client area a galaxy is laid out in.
    MapArea mapArea() const;

    // The player's actions on the map.
    void selectPlanet(int planet);
    void clearSelection();
    void enterColony();
    // A double click on a planet (or Return on the picked one): picked, and
    // its colony screen opened when it is the player's.
    void openPlanet(int planet);
    // END TURN: the next player's turn begins (naming the home planet at a
    // player's first turn); then `turnEnded`.
    void endTurn();
    // Player k names the home planet if it has no name yet (the prompt).
    void nameHomePlanet(int player);

    // Tells a screen reader whose turn it is, as the header reads: when play
    // starts, after a game was loaded, and when a turn begins.
    void announceTurn();
    // The same once the window has settled: a reader takes in a window that
    // has just come up all at once, and drops a notice that comes with it.
    void announceTurnOnceSettled();

    // "&Sound" carries its check mark while the music plays.
    void showSound(bool on);
    // While the player's Save is being written, New Game, Load and Save wait
    // for it: their entries are greyed.
    void showSaving(bool saving);

signals:
    // The player's choices that concern the whole game.
    void newGameChosen();
    void loadChosen();
    void saveChosen();
    void aboutChosen();
    void exitChosen();
    // A track of the music menu (1..6); "&Sound" with the mark it had.
    void trackChosen(int track);
    void soundToggled(bool wasOn);
    // END TURN is done: the next player's turn has begun.
    void turnEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildPictures();
    void buildPanel();
    void buildMenus();
    void layoutPanel();

    // follow's parts.
    void showHeader();
    QString yearText() const;
    void clearHeader();
    void showFlags();
    void showSelection();
    void showWorld();
    void clearMap();
    void showSpokenNames();
    QString spokenHeader() const;

    QPixmap pictureOf(MapBody body) const;
    // The player picks a body and hears what the panel now shows of it.
    void markBody(MapBody body);
    // The body picked and shown, nothing said.
    void pickBody(MapBody body);
    void tellSelection();
    std::optional<std::string> askHomePlanetName(int player, const std::string& preset);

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

    QMainWindow& frame_;
    const MapLink& size_;
    Game* game_;
    std::function<void()> openColony_;

    DrawingSurface* surface_ = nullptr;
    std::array<MapPicture*, kSuns> imgSun_{};
    std::array<MapPicture*, kPlanets> imgPlanet_{};
    std::array<MapPicture*, kAsteroidFields> imgAsteroid_{};
    std::array<MapPicture*, kPlanets> imgFlag_{};
    std::array<MapPicture*, kPlanets> imgStation_{};
    MapPicture* imgSelect_ = nullptr;
    // The bodies a player can pick, in the order of bodyAt: planets, suns,
    // asteroid fields.
    std::vector<MapPicture*> bodies_;
    int keyBody_ = -1;
    TypedSearch typed_;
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
};

}  // namespace sv
