#pragma once
// The game's flow, from the first window to the end of the program.
//
// Start-up, in order:
//   1. the resolution check (Cancel ends the program);
//   2. the map window sized to the screen;
//   3. the intro, shown over the map; its last step shows the start menu,
//      which ends by START, "Load Game", "Intro Sequence" (start-up begins
//      again at step 1) or "Exit Game" (the program ends);
//   4. the game's starting values (a loaded game brings its own), the map's
//      music poll;
//   5. the map shown; at its first activation the galaxy is laid out and
//      player 1 names the home planet (or the loaded game is shown).
// Then the map tells the flow what the player chose: a new game (the same
// sequence from a start menu with its menu shown), loading, saving, the about
// screen, the end of a turn (the autosave), leaving.
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "audio/MapMusicPlayer.h"
#include "core/Game.h"
#include "core/Random.h"
#include "map/MapWindow.h"
#include "save/Autosave.h"
#include "save/PlayerSave.h"
#include "save/SaveGame.h"
#include "start/StartMenu.h"

namespace sv {

class GameFlow : public QObject {
    Q_OBJECT
public:
    struct Options {
        QSize screen;  // the screen the game runs on; the primary screen when empty
        // The part of the screen that desktop panels leave, where the main
        // window stands; when empty, the whole of `screen` if that is given,
        // else what the window system reports.
        QRect workArea;
        // When not 0, the intro runs on a simulated clock that fires this many
        // ticks per pass of the event loop, silent (tests).
        int introTicksPerPass = 0;
        MapWindow::ColonyOpener openColony;  // what ENTER opens; the colony screen when empty
        save::Autosave::Writer autosaveWriter;  // how the autosave reaches the disk; writeFile when empty
        save::PlayerSave::Writer saveWriter;    // how the player's Save reaches the disk; writeFile when empty
        // The folder of the game's data (Pictures/, Music/, Sounds/); the
        // program's own folder when empty.
        QString dataFolder;
    };

    GameFlow();
    explicit GameFlow(Options options);
    ~GameFlow() override;

    // Steps 1 to 4. False when the player chose to leave.
    bool open();
    // Step 4 alone: a game begun as START begins it with the start menu's
    // defaults and `players` players, without the intro and the start menu.
    void openWithoutIntro(int players);
    // Step 5.
    void show();
    // The whole start-up. False when the player chose to leave.
    // Without one, when the last run died with a game under way, the player
    // is first offered to continue that game from its autosave.
    // With a saved game (named on the command line): the resolution check,
    // then that game on the map, without the intro and the start menu; a file
    // that is refused is reported as "Load Game" reports it, and the start
    // menu follows.
    bool start(const QString& savedGameFile = QString());

    MapWindow& map() { return map_; }
    // The game being played (a new one after New Game or Load).
    Game& game() { return *game_; }
    save::Autosave& autosave() { return autosave_; }
    save::PlayerSave& playerSave() { return playerSave_; }

    // The game as it stands: its state, the world, the music settings.
    save::SavedGame savedGame() const;
    // Replaces the game with a saved one: the map, flags, selection, header
    // and music as they were saved. No new galaxy, no prompt.
    void restore(const save::SavedGame& saved);

signals:
    // The music has stopped; the program ends.
    void programEnds();

private:
    // Where an opening begins: the intro; the start menu as the intro ends in
    // it (after a saved game that was refused); the start menu with its menu
    // shown (a new game chosen on the map).
    enum class Opening { Intro, StartMenu, MenuShown };
    // Steps 1 to 3, again from step 1 after "Intro Sequence". False when the
    // program is to end.
    bool openingSequence(Opening from);
    // Steps 1 to 4 for a saved game named at start-up.
    bool openSavedGame(const QString& path);
    bool checkResolution();
    StartMenu::End runIntroAndStartMenu();
    StartMenu::End showStartMenu(bool menuAtOnce);
    void setStartingValues();
    // The map's first activation, which ends start-up and a new game's opening.
    void firstActivation();
    void layOutGalaxy();

    // What the player chooses on the map, once its contents are made.
    void followChoices(MapView* view);
    void newGame();
    void loadGame();
    void saveGame();
    void endProgram();

    // The game being played. New Game and Load make a new one and bind the
    // map to it; the old game's autosave ends properly.
    void replaceGame(std::unique_ptr<Game> game);
    // The player's answer to "Abandon the current game…?": true for Yes.
    bool abandonCurrentGame(const QString& question);
    // Nothing changed since the game was saved, autosaved or loaded.
    bool keptAsItIs();
    // The autosave of a game whose program died, when the player chooses to
    // continue it; else an empty text.
    QString unfinishedGameToContinue();

    // Runs f once the map is free: shown, with no modal window over it.
    void whenMapFree(std::function<void()> f);
    // The player's Save is over: Save and Load open again, a failure is
    // told. Nothing when it was taken already.
    void saveOver();
    // Tells the player once that the autosave fails, and once that it works again.
    void tellAutosave();

    Options options_;
    // The game's one source of chance: the galaxy, the intro's and the about
    // screen's stars.
    Random random_;
    std::unique_ptr<Game> game_;
    MapMusicPlayer music_;
    MapWindow map_;
    // Written after every END TURN, off the GUI thread; waited for before a
    // new or loaded game replaces the game, and at the end.
    save::Autosave autosave_;
    // Whether the autosave failed at its last write and why, and what the
    // player was last told of it (nothing: that it works).
    std::optional<QString> autosaveFailure_;
    bool toldAutosaveFails_ = false;
    // The player's Save, written off the GUI thread.
    save::PlayerSave playerSave_;
    // The game as last saved by the player or loaded.
    std::optional<save::SavedGame> lastKept_;
    // A game read by the start menu's "Load Game", shown at the first activation.
    std::optional<save::SavedGame> pendingGame_;
};

}  // namespace sv
