#include "app/GameFlow.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/rules/Resolution.h"
#include "audio/rules/modSound.h"
#include "core/Random.h"
#include "core/World.h"
#include "intro/AboutScreen.h"
#include "intro/IntroWindow.h"
#include "platform/Dialogs.h"
#include "platform/Memory.h"
#include "platform/NextFrame.h"
#include "save/SavedGames.h"
#include "start/rules/Setup.h"

namespace sv {

GameFlow::GameFlow() : GameFlow(Options{}) {}

GameFlow::GameFlow(Options options)
    : options_(std::move(options)),
      map_(options_.screen, options_.openColony, options_.workArea, MapWindow::Contents::Later),
      autosave_(options_.autosaveWriter) {
    // The map's contents wait for the first frame (the intro's) and for the
    // intro's own contents, which go first; showing the map makes them at
    // the latest.
    afterNextFrame(this, [this] { QTimer::singleShot(0, this, [this] { map_.buildContents(); }); });
    connect(&map_, &MapWindow::framed, this, &GameFlow::firstActivation);
    connect(&map_, &MapWindow::newGameChosen, this, &GameFlow::newGame);
    connect(&map_, &MapWindow::loadChosen, this, &GameFlow::loadGame);
    connect(&map_, &MapWindow::saveChosen, this, &GameFlow::saveGame);
    connect(&map_, &MapWindow::aboutChosen, this,
            [this] { showAboutScreen(&map_, map_.screenPixels(), map_, rng()); });
    // An evening's game survives a closed window or a crash. The snapshot is
    // taken here; the disk is left to the autosave's own thread.
    connect(&map_, &MapWindow::turnEnded, this, [this] { autosave_.write(savedGamesFolder(), savedGame()); });
    connect(&map_, &MapWindow::exitChosen, this, &GameFlow::endProgram);
}

GameFlow::~GameFlow() = default;

bool GameFlow::start(const QString& savedGameFile) {
    if (!(savedGameFile.isEmpty() ? open() : openSavedGame(savedGameFile))) return false;
    show();
    return true;
}

bool GameFlow::open() {
    if (!openingSequence(Opening::Intro)) return false;
    setStartingValues();
    return true;
}

bool GameFlow::openSavedGame(const QString& path) {
    if (!checkResolution()) return false;
    map_.sizeToScreen();
    pendingGame_ = readSavedGame(&map_, path);
    if (!pendingGame_ && !openingSequence(Opening::StartMenu)) return false;
    setStartingValues();
    return true;
}

void GameFlow::openWithoutIntro(int players) {
    GameState& g = game();
    setup::fill(g);
    loadDefaultSlotFlags(world());
    setup::numPlayersChosen(g, players - 1);
    setup::start(g);
    setStartingValues();
}

void GameFlow::show() { map_.showFramed(); }

bool GameFlow::openingSequence(Opening from) {
    for (bool first = true;; first = false) {
        StartMenu::End end;
        if (first && from != Opening::Intro) {
            end = showStartMenu(from == Opening::MenuShown);
        } else {
            if (!checkResolution()) return false;
            map_.sizeToScreen();
            end = runIntroAndStartMenu();
        }
        switch (end) {
            case StartMenu::End::Start:
            case StartMenu::End::Load: return true;
            case StartMenu::End::ExitGame: return false;
            // "Intro Sequence": start-up begins again from the resolution
            // check. No game exists yet, and the next start menu writes the
            // player defaults again, so nothing else needs resetting.
            case StartMenu::End::IntroAgain: break;
        }
    }
}

bool GameFlow::checkResolution() {
    const QSize screen = map_.screenPixels();
    const std::string warning = resolutionWarning(screen.width(), screen.height());
    if (warning.empty()) return true;
    if (okCancelBox(&map_, QString::fromStdString(warning), tr("Screen Resolution")) == Answer::Ok) {
        messageBox(&map_, tr("You Have Been Warned!"));
        return true;
    }
    messageBox(&map_, tr("Remember to Change to 800 x 600 screen resolution."));
    return false;
}

// Step 3: the intro, shown modally over the map. Its last step shows the
// start menu and hands back how the start menu ended.
StartMenu::End GameFlow::runIntroAndStartMenu() {
    QString folder = QString::fromStdString(modSound::programFolder());
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    IntroWindow intro(map_.screenPixels(), &map_, folder, rng(), options_.introTicksPerPass,
                      IntroWindow::Contents::AfterFirstFrame);
    StartMenu::End end = StartMenu::End::ExitGame;
    intro.showStartMenu = [&] { end = showStartMenu(false); };
    intro.run();
    return end;
}

StartMenu::End GameFlow::showStartMenu(bool menuAtOnce) {
    StartMenu menu(&map_, map_.screenPixels(), menuAtOnce);
    menu.exec();
    returnKeyboardTo(&map_);
    pendingGame_ = menu.takeLoadedGame();
    return menu.end();
}

void GameFlow::setStartingValues() {
    // A loaded game brings its own world; it is shown at the first activation.
    if (!pendingGame_) setWorldDefaults(game());
    map_.startMusic();
}

void GameFlow::firstActivation() {
    if (pendingGame_) {
        // "Load Game" on the start menu: the saved map, no new galaxy.
        const save::SavedGame saved = std::move(*pendingGame_);
        pendingGame_.reset();
        restore(saved);
    }
    if (!game().mapGenerated) layOutGalaxy();
    map_.activate();
    // Start-up is over: what the intro and the start menu freed goes back.
    returnFreedMemory();
}

void GameFlow::layOutGalaxy() {
    GameState& g = game();
    layOutWorld(world(), layoutGalaxy(map_.mapArea(), rng()), g);
    map_.showWorld();
    settleGalaxy(g, [this](const std::string& preset) { return map_.askHomePlanetName(preset); });
}

void GameFlow::newGame() {
    if (yesNoWarningBox(&map_, tr("Abandon the current game and start a new one?"), QString(),
                        Answer::No) != Answer::Yes) {
        map_.activate();
        return;
    }
    // The last autosave of this game is on the disk before it goes.
    autosave_.finish();
    // The map's music poll rests while the start menu plays its own music.
    map_.restMusic();
    map_.clearMap();
    game() = GameState{};
    world() = World{};
    if (!openingSequence(Opening::MenuShown)) {
        endProgram();
        return;
    }
    setStartingValues();
    firstActivation();
}

save::SavedGame GameFlow::savedGame() const {
    const MapMusic& music = map_.music();
    return {game(), world(), {music.musicTrack, music.soundOn}};
}

void GameFlow::restore(const save::SavedGame& saved) {
    map_.clearMap();
    game() = saved.state;
    world() = saved.map;
    map_.showWorld();
    // The music goes on with the saved game's settings: the poll opens its
    // next track, or rests when the game was saved with the sound off.
    map_.restoreMusic(saved.music.track, saved.music.soundOn);
    map_.showSelection();
    map_.activate();
}

void GameFlow::loadGame() {
    if (std::optional<save::SavedGame> saved = chooseSavedGame(&map_)) {
        autosave_.finish();
        restore(*saved);
    }
    map_.activate();
}

void GameFlow::saveGame() {
    saveGameAs(&map_, savedGame());
    map_.activate();
}

void GameFlow::endProgram() {
    autosave_.finish();
    map_.stopMusic();
    emit programEnds();
}

}  // namespace sv
