#pragma once
// frmStart: the full-screen start menu with the starships picture, the menu
// panel fraMain and the new-game panel fraNewGame. Shown modally over the
// main window while start-up waits; ends by START, "Intro Sequence" or
// "Exit Game".
#include <QDialog>
#include <optional>
#include <utility>

#include "platform/timing/GameTimer.h"
#include "platform/windows/ModalGuard.h"
#include "save/SaveGame.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

struct Game;
class Random;

class StartMenu : public QDialog, public Activatable {
    Q_OBJECT
public:
    enum class End {
        Start,       // START: the game's starting values are set, start-up goes on
        IntroAgain,  // "Intro Sequence": start-up begins again from its first step
        ExitGame,    // "Exit Game": the music has stopped, the program ends
        Load,        // "Load Game": a saved game was read, start-up goes on with it
    };

    // game: the new game the setup fills in. random: the about screen's
    // stars. screenPixels: the screen the menu covers. menuAtOnce: the menu
    // panel is shown from the start (a new game chosen on the map), not after 5 s.
    StartMenu(QWidget* owner, Game& game, Random& random, QSize screenPixels, bool menuAtOnce = false);
    ~StartMenu() override;

    End end() const { return end_; }
    // The game that "Load Game" read (End::Load), handed over once.
    std::optional<save::SavedGame> takeLoadedGame() { return std::exchange(loaded_, std::nullopt); }

    // Activate: the menu timer counts its 5 s again.
    void activate() override;


protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape and the window system's close never end the start menu.
    void reject() override {}

private:
    void buildMenuPanel();
    void buildNewGamePanel();
    void showMenuPanel();
    void fillNewGamePanel();
    void showSlot(int slot);
    // On a screen smaller than a panel, moves the panel so that the control
    // that has the keyboard is on the screen.
    void keepInView(QWidget* focused);
    void startClicked();
    void finish(End end);

    Game& game_;
    Random& random_;
    QSize screen_;
    QLabel* imgStarShips_ = nullptr;
    QFrame* fraMain_ = nullptr;
    QFrame* fraNewGame_ = nullptr;
    QComboBox* cboPlayer_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEmpire_ = nullptr;
    QComboBox* cboColour_ = nullptr;
    QComboBox* cboControl_ = nullptr;
    QComboBox* cboNumPlay_ = nullptr;
    GameTimer* tmrMenu_ = nullptr;
    GameTimer* tmrMusic_ = nullptr;
    End end_ = End::ExitGame;
    std::optional<save::SavedGame> loaded_;
    bool finishing_ = false;
    bool shownOnce_ = false;
};

}  // namespace sv
