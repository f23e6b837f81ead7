#include "app/GameFlow.h"

#include <QApplication>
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
      autosave_(options_.autosaveWriter,
                [this](const std::optional<QString>& failure) {
                    // Told on the writer thread; the player hears of it on the GUI thread.
                    QMetaObject::invokeMethod(
                        this,
                        [this, failure] {
                            autosaveFailure_ = failure;
                            whenMapFree([this] { tellAutosave(); });
                        },
                        Qt::QueuedConnection);
                }),
      playerSave_(options_.saveWriter) {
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
    const QString file = savedGameFile.isEmpty() ? unfinishedGameToContinue() : savedGameFile;
    if (!(file.isEmpty() ? open() : openSavedGame(file))) return false;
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
    map_.contents().announceTurnOnceSettled();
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

QString GameFlow::unfinishedGameToContinue() {
    const QString path = save::takeUnfinishedGame(savedGamesFolder());
    if (path.isEmpty()) return path;
    const Answer a = yesNoWarningBox(
        &map_, tr("Starvault did not end properly last time. Continue that game from its last autosave?"));
    return a == Answer::Yes ? path : QString();
}

void GameFlow::replaceGame(std::unique_ptr<Game> game) {
    // The last autosave of this game is on the disk before it goes, and its
    // file stays as that of a game that ended.
    autosave_.endGame();
    lastKept_.reset();
    game_ = std::move(game);
    map_.bind(*game_);
}

bool GameFlow::abandonCurrentGame(const QString& question) {
    return yesNoWarningBox(&map_, question, QString(), Answer::No) == Answer::Yes;
}

bool GameFlow::keptAsItIs() {
    autosave_.finish();
    const auto same = [this](const std::optional<save::SavedGame>& kept) {
        return kept && kept->state == game_->state && kept->map == game_->world;
    };
    return same(lastKept_) || same(autosave_.lastWritten());
}

void GameFlow::newGame() {
    if (!abandonCurrentGame(tr("Abandon the current game and start a new one?"))) {
        map_.activate();
        return;
    }
    // A Save under way is on the disk first.
    saveOver();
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
    lastKept_ = saved;
    MapView& view = map_.contents();
    view.follow(MapView::World);
    // The music goes on with the saved game's settings: the poll opens its
    // next track, or rests when the game was saved with the sound off.
    music_.restore(saved.music.track, saved.music.soundOn);
    view.showSound(music_.soundOn());
    map_.activate();
}

void GameFlow::loadGame() {
    // The running game goes only when the player agrees to lose what changed
    // since it was last kept.
    if (std::optional<save::SavedGame> saved = chooseSavedGame(&map_);
        saved && (keptAsItIs() || abandonCurrentGame(tr("Abandon the current game and load the saved one?")))) {
        restore(*saved);
        map_.contents().announceTurn();
    }
    map_.activate();
}

void GameFlow::saveGame() {
    // Its entry is greyed while a Save is under way; a key may come first.
    if (playerSave_.busy()) return;
    const QString path = chooseSaveFile(&map_);
    if (!path.isEmpty()) {
        map_.contents().showSaving(true);
        playerSave_.start(path, savedGame(), [this] {
            QMetaObject::invokeMethod(
                this, [this] { whenMapFree([this] { saveOver(); }); }, Qt::QueuedConnection);
        });
    }
    map_.activate();
}

void GameFlow::saveOver() {
    const std::optional<save::PlayerSave::Outcome> outcome = playerSave_.finish();
    if (!outcome) return;
    map_.contents().showSaving(false);
    if (!outcome->failure) {
        lastKept_ = outcome->game;
        return;
    }
    reportSaveFailure(&map_, outcome->path, *outcome->failure);
    map_.activate();
}

void GameFlow::whenMapFree(std::function<void()> f) {
    if (QApplication::activeModalWidget() || !map_.isVisible()) {
        QTimer::singleShot(250, this, [this, f = std::move(f)]() mutable { whenMapFree(std::move(f)); });
        return;
    }
    f();
}

void GameFlow::tellAutosave() {
    if (autosaveFailure_.has_value() == toldAutosaveFails_) return;
    toldAutosaveFails_ = autosaveFailure_.has_value();
    if (autosaveFailure_)
        messageBox(&map_, tr("The game could not be saved automatically: %1. It is tried again after every turn; "
                             "until then, keep your game with Save Game.")
                              .arg(*autosaveFailure_));
    else
        messageBox(&map_, tr("The game is saved automatically again after every turn."));
    map_.activate();
}

void GameFlow::endProgram() {
    // A Save under way is on the disk before the end; a failure is told.
    saveOver();
    autosave_.finish();
    music_.stop();
    emit programEnds();
}

}  // namespace sv
