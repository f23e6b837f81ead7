#include "app/GameFlow.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "app/rules/Resolution.h"
#include "map/rules/Galaxy.h"
#include "map/rules/Selection.h"
#include "intro/AboutScreen.h"
#include "intro/IntroWindow.h"
#include "platform/windows/Dialogs.h"
#include "platform/system/Memory.h"
#include "platform/timing/NextFrame.h"
#include "save/SavedGames.h"
#include "start/rules/Setup.h"

namespace sv {

GameFlow::GameFlow() : GameFlow(Options{}) {}

GameFlow::GameFlow(Options options)
    : options_(std::move(options)),
      random_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      game_(std::make_unique<Game>()),
      music_(this),
      map_(*game_, options_.screen, options_.openColony, options_.workArea),
      autosave_(options_.autosaveWriter) {
    if (options_.dataFolder.isEmpty()) options_.dataFolder = QCoreApplication::applicationDirPath();
    // The map's contents wait for the first frame (the intro's) and for the
    // intro's own contents, which go first; showing the map makes them at
    // the latest.
    afterNextFrame(this, [this] { QTimer::singleShot(0, this, [this] { map_.contents(); }); });
    connect(&map_, &MapWindow::framed, this, &GameFlow::firstActivation);
    connect(&map_, &MapWindow::contentsMade, this, &GameFlow::followChoices);
    connect(&map_, &MapWindow::closed, this, &GameFlow::endProgram);
}

GameFlow::~GameFlow() = default;

void GameFlow::followChoices(MapView* view) {
    connect(view, &MapView::newGameChosen, this, &GameFlow::newGame);
    connect(view, &MapView::loadChosen, this, &GameFlow::loadGame);
    connect(view, &MapView::saveChosen, this, &GameFlow::saveGame);
    connect(view, &MapView::aboutChosen, this, [this] { showAboutScreen(&map_, map_.screenPixels(), map_, random_); });
    // The music menu acts on the flow's music; the map shows the mark.
    connect(view, &MapView::trackChosen, &music_, &MapMusicPlayer::chooseTrack);
    connect(view, &MapView::soundToggled, this, [this, view](bool wasOn) { view->showSound(music_.toggleSound(wasOn)); });
    // An evening's game survives a closed window or a crash. The snapshot is
    // taken here; the disk is left to the autosave's own thread.
    connect(view, &MapView::turnEnded, this, [this] { autosave_.write(savedGamesFolder(), savedGame()); });
    connect(view, &MapView::exitChosen, this, &GameFlow::endProgram);
}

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
    setup::fill(*game_);
    setup::numPlayersChosen(game_->state, players - 1);
    setup::start(game_->state);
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
    IntroWindow intro(map_.screenPixels(), &map_, options_.dataFolder, random_, options_.introTicksPerPass,
                      IntroWindow::Contents::AfterFirstFrame);
    StartMenu::End end = StartMenu::End::ExitGame;
    intro.showStartMenu = [&] { end = showStartMenu(false); };
    intro.run();
    return end;
}

StartMenu::End GameFlow::showStartMenu(bool menuAtOnce) {
    StartMenu menu(&map_, *game_, random_, map_.screenPixels(), menuAtOnce);
    menu.exec();
    returnKeyboardTo(&map_);
    pendingGame_ = menu.takeLoadedGame();
    return menu.end();
}

void GameFlow::setStartingValues() {
    // A loaded game brings its own world; it is shown at the first activation.
    if (!pendingGame_) setWorldDefaults(game_->state);
    music_.startUp();
    map_.contents().showSound(music_.soundOn());
}

void GameFlow::firstActivation() {
    if (pendingGame_) {
        // "Load Game" on the start menu: the saved map, no new galaxy.
        const save::SavedGame saved = std::move(*pendingGame_);
        pendingGame_.reset();
        restore(saved);
    }
    if (!game_->state.mapGenerated) layOutGalaxy();
    map_.activate();
    // Play starts: a reader hears whose turn it is.
    map_.contents().announceTurn();
    // Start-up is over: what the intro and the start menu freed goes back.
    returnFreedMemory();
}

void GameFlow::layOutGalaxy() {
    MapView& view = map_.contents();
    newGalaxy(*game_, view.mapArea(), random_);
    view.follow(MapView::World);
    // Player 1 names the home planet, as every player does at the first turn.
    view.nameHomePlanet(game_->state.currentPlayer);
}

void GameFlow::replaceGame(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    map_.bind(*game_);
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
    music_.rest();
    // A new game: the map shows none until the galaxy is laid out.
    replaceGame(std::make_unique<Game>());
    map_.contents().follow(MapView::Cleared);
    if (!openingSequence(Opening::MenuShown)) {
        endProgram();
        return;
    }
    setStartingValues();
    firstActivation();
}

save::SavedGame GameFlow::savedGame() const {
    return {game_->state, game_->world, {music_.track(), music_.soundOn()}};
}

void GameFlow::restore(const save::SavedGame& saved) {
    auto game = std::make_unique<Game>(Game{saved.state, saved.map, {}});
    // The saved selection is marked again, as a click on it would.
    const int selected = game->state.selectedPlanet;
    if (selected >= 0 && selected < kPlanets) markBody(*game, {MapBody::Kind::Planet, selected});
    replaceGame(std::move(game));
    MapView& view = map_.contents();
    view.follow(MapView::World);
    // The music goes on with the saved game's settings: the poll opens its
    // next track, or rests when the game was saved with the sound off.
    music_.restore(saved.music.track, saved.music.soundOn);
    view.showSound(music_.soundOn());
    map_.activate();
}

void GameFlow::loadGame() {
    if (std::optional<save::SavedGame> saved = chooseSavedGame(&map_)) {
        autosave_.finish();
        restore(*saved);
        map_.contents().announceTurn();
    }
    map_.activate();
}

void GameFlow::saveGame() {
    saveGameAs(&map_, savedGame());
    map_.activate();
}

void GameFlow::endProgram() {
    autosave_.finish();
    music_.stop();
    emit programEnds();
}

}  // namespace sv
