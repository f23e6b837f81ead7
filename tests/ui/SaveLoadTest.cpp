// "&Save Game", "&Load Game" and the autosave through the real map window:
// names kept whole through a save, the question before a file is replaced,
// the dialogs' folder, the autosave off the GUI thread.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPixmapCache>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <cstdio>

#include "core/World.h"
#include "core/GameState.h"
#include "app/GameFlow.h"
#include "map/MapWindow.h"
#include "platform/system/FileNames.h"
#include "save/SavedGames.h"
#include "start/StartMenu.h"
#include "support/FileSizeLimit.h"
#include "support/ModalResponder.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

class SaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        setSavedGamesFolder(folder.path());
        started = std::make_unique<StartedGame>(GameSetup{.homeName = QStringLiteral("Gaia Prime")});
        ASSERT_TRUE(started->named());
        map = &started->map();
    }
    void TearDown() override {
        map = nullptr;
        started.reset();
        flow.reset();
        setSavedGamesFolder(QString());
    }
    GameFlow& currentFlow() { return flow ? *flow : started->flow(); }
    save::SavedGame savedGame() { return currentFlow().savedGame(); }
    // The game being played, its state and its world.
    GameState& game() { return currentFlow().game().state; }
    World& world() { return currentFlow().game().world; }

    QString text(const char* name) { return map->findChild<QLabel*>(QLatin1String(name))->text(); }
    QAction* action(const char* name) { return map->findChild<QAction*>(QLatin1String(name)); }
    QWidget* widget(const QString& name) { return map->findChild<QWidget*>(name); }

    // The next file dialog picks path; what it showed is kept.
    static ModalResponder::Step pick(const QString& path, QString* folderShown = nullptr) {
        return [path, folderShown](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(f, nullptr);
            if (folderShown) *folderShown = f->directory().absolutePath();
            ModalResponder::chooseFile(path)(d);
        };
    }

    void endTurn() { QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("cmdEndTurn")), Qt::LeftButton); }
    // The player's Save is written, and its outcome told.
    void waitForSave() { QTRY_VERIFY_WITH_TIMEOUT(!currentFlow().playerSave().busy(), 10000); }

    // The program starts again: a fresh state and a new flow on that screen.
    void restart(QSize screen = QSize(800, 600)) {
        map = nullptr;
        started.reset();
        flow.reset();
        flow = std::make_unique<GameFlow>(testFlowOptions(screen));
        map = &flow->map();
    }

    QTemporaryDir folder;
    std::unique_ptr<StartedGame> started;
    std::unique_ptr<GameFlow> flow;  // a flow of the whole start-up
    MapWindow* map = nullptr;
};

// The name of every window that shows, in order.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            names << o->objectName();
        return false;
    }
};

}  // namespace

TEST_F(SaveLoadTest, SaveChangeLoadRestoresTheGameAndTheMap) {
    ModalResponder responder;
    QString saveFolder, loadFolder;
    responder.then(pick(folder.filePath(QStringLiteral("evening")), &saveFolder));
    action("mnuSave")->trigger();
    ASSERT_TRUE(responder.done());
    EXPECT_EQ(responder.seen()[0].title, "Save Game File");
    EXPECT_EQ(responder.seen()[0].value, "Saved Games (*.sav)");
    EXPECT_EQ(saveFolder, folder.path());
    waitForSave();
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("evening.sav"))));

    const GameState atSave = game();
    const QPoint planet3 = widget(QStringLiteral("imgPlanet(3)"))->pos();
    const QString headerAtSave = text("lblTurn") + text("lblLeader") + text("lblMoney");

    // Play on: player 2 names the home planet, a planet of player 1 changes.
    responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    EXPECT_TRUE(responder.done());
    game().PlanetTable[0].population = 7;
    game().PlanetTable[0].order[Farms] = 9;
    ASSERT_NE(text("lblLeader"), "Cmdr. Adrian");
    ASSERT_TRUE(widget(QStringLiteral("imgFlag(1)"))->isVisible());

    // The game changed since it was saved: Load asks first.
    responder.then(pick(folder.filePath(QStringLiteral("evening.sav")), &loadFolder))
        .then(ModalResponder::press(QMessageBox::Yes));
    action("mnuLoad")->trigger();
    ASSERT_TRUE(responder.done());
    EXPECT_EQ(responder.seen()[2].title, "Load Saved Game File");
    EXPECT_EQ(responder.seen()[2].value, "Saved Games (*.sav)");
    EXPECT_EQ(responder.seen()[3].text, "Abandon the current game and load the saved one?");
    EXPECT_EQ(loadFolder, folder.path());

    EXPECT_TRUE(game() == atSave);
    EXPECT_EQ(text("lblLeader"), "Cmdr. Adrian");
    EXPECT_EQ(text("lblTurn") + text("lblLeader") + text("lblMoney"), headerAtSave);
    EXPECT_EQ(game().PlanetTable[0].population, 100);
    EXPECT_EQ(game().PlanetTable[1].name, "Terra Prime");
    EXPECT_EQ(widget(QStringLiteral("imgPlanet(3)"))->pos(), planet3);
    EXPECT_TRUE(widget(QStringLiteral("imgFlag(0)"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("imgFlag(1)"))->isVisible());

    // Play goes on from the saved turn: player 2 is asked again, as then.
    responder.then(ModalResponder::answer(QStringLiteral("Again")));
    endTurn();
    EXPECT_TRUE(responder.done());
    EXPECT_EQ(game().currentPlayer, 2);
    EXPECT_EQ(game().PlanetTable[1].name, "Again");
    EXPECT_EQ(text("lblMoney"), "1100");
}

TEST_F(SaveLoadTest, RefusedFilesChangeNothing) {
    const QString damaged = folder.filePath(QStringLiteral("damaged.sav"));
    ASSERT_EQ(save::writeFile(damaged, savedGame()), std::nullopt);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.chop(100);
    f.resize(0);
    f.write(bytes);
    f.close();

    // Something to lose: a changed planet, the next player's turn.
    game().PlanetTable[0].population = 55;
    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    EXPECT_TRUE(responder.done());
    const GameState before = game();
    const QPoint planet5 = widget(QStringLiteral("imgPlanet(5)"))->pos();
    const QString header = text("lblTurn") + text("lblLeader") + text("lblMoney");

    struct Case { QString path; const char* inMessage; };
    const QString notes = folder.filePath(QStringLiteral("notes.sav"));
    QFile notesFile(notes);
    ASSERT_TRUE(notesFile.open(QIODevice::WriteOnly));
    notesFile.write("Shopping: bread, milk\n");
    notesFile.close();
    for (const Case& c : {Case{damaged, "ends early"}, Case{notes, "is not a Starvault saved game."}}) {
        responder.then(pick(c.path)).then(ModalResponder::press(QMessageBox::Ok));
        action("mnuLoad")->trigger();
        ASSERT_TRUE(responder.done());
        const SeenBox& box = responder.seen().back();
        EXPECT_EQ(box.kind, "message");
        EXPECT_EQ(box.title, "Load Game");
        EXPECT_TRUE(box.text.contains(QLatin1String(c.inMessage))) << box.text.toStdString();
        EXPECT_TRUE(game() == before);
        EXPECT_EQ(widget(QStringLiteral("imgPlanet(5)"))->pos(), planet5);
        EXPECT_EQ(text("lblTurn") + text("lblLeader") + text("lblMoney"), header);
    }
}

// A player's first Load or Save, before any autosave has made the folder:
// the dialog opens in it all the same and shows it in its side bar.
// The dialogs open in the saved-games folder and name it in their side bar;
// once closed, Qt's pixmap cache (where their painting leaves pictures) is
// emptied.
TEST_F(SaveLoadTest, TheDialogsOpenInTheSavedGamesFolderAndNameIt) {
    const QString games = folder.filePath(QStringLiteral("new player/Starvault"));
    setSavedGamesFolder(games);
    for (const char* command : {"mnuLoad", "mnuSave"}) {
        SCOPED_TRACE(command);
        QPixmapCache::insert(QStringLiteral("cached before"), QPixmap(4, 4));
        QString shown, place;
        ModalResponder responder;
        responder.then([&](QDialog* d) {
            shown = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
            const auto* bar = d->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            place = bar->model()->index(0, 0).data().toString() + " " +
                    bar->model()->index(0, 0).data(Qt::ToolTipRole).toString();
            d->reject();
        });
        action(command)->trigger();
        ASSERT_TRUE(responder.done());
        EXPECT_EQ(shown, games);
        EXPECT_EQ(place, "Saved games " + games);
        QPixmap cached;
        EXPECT_FALSE(QPixmapCache::find(QStringLiteral("cached before"), &cached));
    }
}

TEST_F(SaveLoadTest, AFailedSaveSaysSoAndPlayGoesOn) {
    // A file-size limit of 4 KB fails the write part-way, as a full disk does.
    FileSizeLimit limit;
    ASSERT_TRUE(limit.known());
    const QString target = folder.filePath(QStringLiteral("evening.sav"));
    const GameState before = game();

    ModalResponder responder;
    responder.then([&](QDialog* d) {
        ASSERT_TRUE(limit.set(4096));
        pick(target)(d);
    });
    responder.then([&](QDialog* d) {
        limit.lift();
        ModalResponder::press(QMessageBox::Ok)(d);
    });
    action("mnuSave")->trigger();
    // The outcome is told once it is known.
    QTRY_VERIFY_WITH_TIMEOUT(responder.done(), 10000);
    limit.lift();
    const SeenBox& box = responder.seen().back();
    EXPECT_EQ(box.kind, "message");
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The game could not be saved to %1: ").arg(target)))
        << box.text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(game() == before);
}

TEST_F(SaveLoadTest, EndTurnWritesTheAutosaveAndTellsOnceWhenItFailsAndWhenItWorksAgain) {
    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    EXPECT_TRUE(responder.done());
    save::Autosave& autosave = started->flow().autosave();
    autosave.finish();
    const QString file = autosave.file();
    save::LoadResult r = save::readFile(folder.filePath(file));
    ASSERT_TRUE(r.game);
    EXPECT_TRUE(r.game->state == game());
    EXPECT_EQ(r.game->state.currentPlayer, 2);
    EXPECT_TRUE(r.game->map.flagVisible[1]);
    EXPECT_FALSE(r.game->map.flagVisible[0]);
    // Beside it only the lock that keeps this file for this game.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"." + file.chopped(4) + ".lock", file}));

    // A folder the autosave cannot write to: the player is told once, in
    // plain words, at the first END TURN, and not at the next.
    setSavedGamesFolder(folder.filePath(file) + QStringLiteral("/below-a-file"));
    struct Turn {
        const char* what;
        QString folder;
        QString told;  // the box that follows, none when empty
    };
    const Turn turns[] = {
        {"the first that fails", folder.filePath(file) + "/below-a-file",
         "The game could not be saved automatically: a part of its path is not a folder. It is tried again after "
         "every turn; until then, keep your game with Save Game."},
        {"the next that fails", folder.filePath(file) + "/below-a-file", {}},
        {"the first that works again", folder.path(), "The game is saved automatically again after every turn."},
        {"the next that works", folder.path(), {}},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        setSavedGamesFolder(t.folder);
        // No step: any box fails the test.
        ModalResponder told;
        if (!t.told.isEmpty()) told.then(ModalResponder::press(QMessageBox::Ok));
        endTurn();
        autosave.finish();
        if (t.told.isEmpty()) QTest::qWait(600);  // the box would come within 250 ms
        QTRY_VERIFY(told.done());
        if (!t.told.isEmpty()) {
            ASSERT_EQ(told.seen().size(), 1u);
            EXPECT_EQ(told.seen()[0].text, t.told);
            EXPECT_EQ(told.seen()[0].kind, "message");
        }
    }
    EXPECT_TRUE(save::readFile(folder.filePath(autosave.file())).game->state == game());
}

// Start-up after a run that died with a game under way: the player is asked
// whether to continue it, once; Yes opens it on the map, No the intro.
TEST_F(SaveLoadTest, AGameWhoseProgramDiedIsOfferedAtTheNextStart) {
    ModalResponder naming;
    naming.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    ASSERT_TRUE(naming.done());
    game().PlanetTable[0].population = 77;
    const GameState atDeath = game();
    // What a program that died leaves: its autosave and the lock file
    // nobody holds any longer.
    const QString stem = QStringLiteral("autosave-2020-01-01-100000");
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ASSERT_EQ(save::writeFile(folder.filePath(stem + ".sav"), savedGame()), std::nullopt);
        QFile(folder.filePath("." + stem + ".lock")).open(QIODevice::WriteOnly);
        restart();
        std::optional<StartMenuPlayer> players;
        if (!yes) players.emplace(2);
        ModalResponder responder;
        responder.then(ModalResponder::press(yes ? QMessageBox::Yes : QMessageBox::No));
        if (!yes) responder.then(ModalResponder::answer(QStringLiteral("Home")));
        ShownWindows shown;
        ASSERT_TRUE(flow->start());
        ASSERT_TRUE(responder.done());
        EXPECT_EQ(responder.seen()[0].text,
                  "Starvault did not end properly last time. Continue that game from its last autosave?");
        EXPECT_EQ(shown.names.contains(QStringLiteral("frmIntro")), !yes) << shown.names.join(' ').toStdString();
        EXPECT_EQ(game() == atDeath, yes);
        EXPECT_EQ(text("lblLeader"), yes ? "Gen. Michaels" : "Cmdr. Adrian");
        // Asked once: the next start goes its usual way.
        EXPECT_EQ(save::takeUnfinishedGame(folder.path()), QString());
        EXPECT_TRUE(QFile::exists(folder.filePath(stem + ".sav")));
    }
}

// Load on the map asks before it replaces a game that changed since it was
// saved, autosaved or loaded, as New Game does.
TEST_F(SaveLoadTest, LoadAsksBeforeAChangedGameIsReplaced) {
    const QString path = folder.filePath(QStringLiteral("evening.sav"));
    save::SavedGame other = savedGame();
    other.state.PlanetTable[0].population = 33;
    ASSERT_EQ(save::writeFile(path, other), std::nullopt);
    const QString question = QStringLiteral("Abandon the current game and load the saved one?");
    struct Step {
        const char* what;
        std::function<void()> before;
        bool asked;
        QMessageBox::StandardButton answer;
        int population;  // of planet 1 after the Load
    };
    const Step steps[] = {
        {"a new game, never saved, kept", [] {}, true, QMessageBox::No, 100},
        {"a new game, never saved, abandoned", [] {}, true, QMessageBox::Yes, 33},
        {"nothing changed since the load", [] {}, false, QMessageBox::NoButton, 33},
        {"a change since the load, kept", [this] { game().PlanetTable[0].population = 7; }, true, QMessageBox::No, 7},
        {"nothing changed since the autosave", [this] {
             ModalResponder naming;
             naming.then(ModalResponder::answer(QStringLiteral("Second Home")));
             endTurn();
             EXPECT_TRUE(naming.done());
         }, false, QMessageBox::NoButton, 33},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        ModalResponder responder;
        bool noByDefault = false;
        responder.then(pick(path));
        if (s.asked)
            responder.then([&](QDialog* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                noByDefault = box && box->defaultButton() == box->button(QMessageBox::No);
                ModalResponder::press(s.answer)(d);
            });
        action("mnuLoad")->trigger();
        ASSERT_TRUE(responder.done());
        if (s.asked) {
            EXPECT_EQ(responder.seen()[1].text, question);
            EXPECT_TRUE(noByDefault);
        }
        EXPECT_EQ(game().PlanetTable[0].population, s.population);
    }
}

// The player's Save is written off the GUI thread: the window goes on
// answering, Save, Load and New Game wait for it, and Exit waits for the
// file to be on the disk.
TEST_F(SaveLoadTest, TheWindowAnswersWhileASaveIsWrittenAndExitWaitsForIt) {
    static std::atomic<bool> open{false};
    open = false;
    auto slowWriter = [](const QString& path, const save::SavedGame& g) {
        for (int i = 0; i < 500 && !open; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return save::writeFile(path, g);
    };
    map = nullptr;
    started = std::make_unique<StartedGame>(GameSetup{.saveWriter = slowWriter});
    map = &started->map();
    const QString path = folder.filePath(QStringLiteral("evening.sav"));
    ModalResponder responder;
    responder.then(pick(path));
    QElapsedTimer took;
    took.start();
    action("mnuSave")->trigger();
    ASSERT_TRUE(responder.done());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    QTest::qWait(300);
    EXPECT_GE(ticks, 10);
    EXPECT_FALSE(QFile::exists(path));
    for (const char* entry : {"mnuNew", "mnuLoad", "mnuSave"}) EXPECT_FALSE(action(entry)->isEnabled()) << entry;

    const GameState atSave = game();
    game().PlanetTable[0].population = 5;  // after the snapshot: not in the file
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        open = true;
    }).detach();
    action("mnuExit")->trigger();
    const save::LoadResult r = save::readFile(path);
    ASSERT_TRUE(r.game);
    EXPECT_TRUE(r.game->state == atSave);
    for (const char* entry : {"mnuNew", "mnuLoad", "mnuSave"}) EXPECT_TRUE(action(entry)->isEnabled()) << entry;
}

TEST_F(SaveLoadTest, LoadGameOnTheStartMenuGoesStraightToTheSavedMap) {
    // Three players, a round and a half played, then saved.
    {
        StartMenuPlayer players(3);
        ModalResponder responder;
        responder.then(ModalResponder::press(QMessageBox::Yes)).then(ModalResponder::answer(QStringLiteral("Home")));
        action("mnuNew")->trigger();
        ASSERT_TRUE(responder.done());
    }
    ModalResponder naming;
    naming.then(ModalResponder::answer(QStringLiteral("Second"))).then(ModalResponder::answer(QStringLiteral("Third")));
    for (int t = 0; t < 4; ++t) endTurn();
    ASSERT_TRUE(naming.done());
    ASSERT_EQ(game().currentPlayer, 2);
    ASSERT_EQ(game().gameYear, 2101);
    const QString path = folder.filePath(QStringLiteral("three.sav"));
    ASSERT_EQ(save::writeFile(path, savedGame()), std::nullopt);
    const GameState atSave = game();
    const MapPlaces places = world().places;

    // The program starts again: a fresh state and window, "Load Game" on the
    // start menu, the file picked. No naming prompt, no new galaxy.
    map = nullptr;
    started.reset();
    flow = std::make_unique<GameFlow>(testFlowOptions());
    map = &flow->map();
    int menus = 0;
    QTimer startMenu;
    QObject::connect(&startMenu, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<StartMenu*>(QApplication::activeModalWidget());
        if (!menu || menus > 0) return;
        ++menus;
        QPointer<StartMenu> target(menu);
        QTimer::singleShot(0, [target] {
            if (!target) return;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
            StartMenuPlayer::clickOn(target->findChild<QPushButton*>(QStringLiteral("cmdLoad")));
        });
    });
    startMenu.start(10);
    ModalResponder responder;
    responder.then(pick(path)).then(ModalResponder::reject());  // the reject would catch a box out of place
    ASSERT_TRUE(flow->start());
    startMenu.stop();
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(responder.seen().size(), 1u) << responder.seen().back().title.toStdString();
    EXPECT_EQ(responder.seen()[0].title, "Load Saved Game File");

    EXPECT_TRUE(game() == atSave);
    EXPECT_TRUE(world().places == places);
    EXPECT_EQ(text("lblLeader"), "Gen. Michaels");
    EXPECT_EQ(text("lblTurn"), "2101 A.D.");
    EXPECT_EQ(text("lblMoney"), QString::number(atSave.PlayerTable[2].money));
    EXPECT_TRUE(widget(QStringLiteral("imgFlag(1)"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("imgFlag(0)"))->isVisible());

    // Play goes on: player 3, then player 1 in 2102.
    endTurn();
    endTurn();
    EXPECT_EQ(game().currentPlayer, 1);
    EXPECT_EQ(game().gameYear, 2102);
    EXPECT_EQ(responder.seen().size(), 1u);
}

// "starvault FILE.sav": the resolution check, then the map with the saved
// player to move. No intro, no start menu, no naming prompt.
TEST_F(SaveLoadTest, ASavedGameNamedAtStartUpOpensOnTheMap) {
    ModalResponder naming;
    naming.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    ASSERT_TRUE(naming.done());
    game().PlanetTable[0].population = 77;
    const QString path = folder.filePath(QStringLiteral("evening.sav"));
    ASSERT_EQ(save::writeFile(path, savedGame()), std::nullopt);
    const GameState atSave = game();
    const MapPlaces places = world().places;

    struct Case {
        const char* what;
        QSize screen;
        QStringList boxes;  // titles, each answered OK
    };
    const Case cases[] = {
        {"800 x 600", {800, 600}, {}},
        {"another size: the warning first", {1024, 768}, {"Screen Resolution", "Starvault"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.screen);
        ModalResponder responder;
        for (int i = 0; i < c.boxes.size(); ++i) responder.then(ModalResponder::press(QMessageBox::Ok));
        responder.then(ModalResponder::reject());  // would catch a box out of place
        ShownWindows shown;
        ASSERT_TRUE(flow->start(path));
        QStringList titles;
        for (const SeenBox& b : responder.seen()) titles << b.title;
        EXPECT_EQ(titles, c.boxes);
        EXPECT_FALSE(shown.names.contains(QStringLiteral("frmIntro"))) << shown.names.join(' ').toStdString();
        EXPECT_FALSE(shown.names.contains(QStringLiteral("frmStart"))) << shown.names.join(' ').toStdString();
        EXPECT_TRUE(map->isVisible());
        EXPECT_TRUE(game() == atSave);
        EXPECT_TRUE(world().places == places);
        EXPECT_EQ(text("lblLeader"), "Gen. Michaels");
        EXPECT_TRUE(widget(QStringLiteral("imgFlag(1)"))->isVisible());
        EXPECT_FALSE(widget(QStringLiteral("imgFlag(0)"))->isVisible());
    }
    // The game goes on: back to player 1, in the next year.
    endTurn();
    EXPECT_EQ(game().currentPlayer, 1);
    EXPECT_EQ(game().gameYear, atSave.gameYear + 1);
}

// A file that is refused at start-up says why, as Load Game does, and the
// start menu follows (without the intro); START begins a new game.
TEST_F(SaveLoadTest, ARefusedSavedGameAtStartUpIsReportedAndTheStartMenuFollows) {
    const QString notes = folder.filePath(QStringLiteral("notes.sav"));
    QFile notesFile(notes);
    ASSERT_TRUE(notesFile.open(QIODevice::WriteOnly));
    notesFile.write("Shopping: bread, milk\n");
    notesFile.close();
    const QString missing = folder.filePath(QStringLiteral("missing.sav"));
    const QString aFolder = folder.filePath(QStringLiteral("folder.sav"));
    ASSERT_TRUE(QDir().mkpath(aFolder));

    for (const QString& path : {notes, missing, aFolder}) {
        SCOPED_TRACE(path.toStdString());
        restart();
        StartMenuPlayer players(2);
        ModalResponder responder;
        responder.then(ModalResponder::press(QMessageBox::Ok)).then(ModalResponder::answer(QStringLiteral("Home")));
        ShownWindows shown;
        ASSERT_TRUE(flow->start(path));
        ASSERT_TRUE(responder.done());
        const SeenBox& box = responder.seen()[0];
        EXPECT_EQ(box.kind, "message");
        EXPECT_EQ(box.title, "Load Game");
        EXPECT_EQ(box.text, save::loadMessage(path, save::readFile(path)));
        EXPECT_EQ(players.started, 1);
        EXPECT_FALSE(shown.names.contains(QStringLiteral("frmIntro"))) << shown.names.join(' ').toStdString();
        EXPECT_LT(shown.names.indexOf(QStringLiteral("messageBox")), shown.names.indexOf(QStringLiteral("frmStart")));
        EXPECT_TRUE(game().mapGenerated);
        EXPECT_EQ(game().numPlayers, 2);
        EXPECT_EQ(game().currentPlayer, 1);
        EXPECT_EQ(text("lblLeader"), "Cmdr. Adrian");
    }
}
namespace {
// Pastes text into an entry box as a player does (Ctrl+V), over what it holds.
void pasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QString firstCharacters(const QString& s, int n) {
    return QString::fromStdU32String(s.toStdU32String().substr(0, std::size_t(n)));
}
}  // namespace

TEST_F(SaveLoadTest, TheLongestNamesTheEntriesTakeSurviveSaveAndLoad) {
    // 1,400 characters with line breaks, tabs and emblems: what the boxes
    // keep is one line of 1,000 characters.
    QString unit = QStringLiteral("Ab\tç🚀\r\n");
    QString pasted, kept;
    for (int i = 0; i < 200; ++i) pasted += unit;
    for (int i = 0; i < 200; ++i) kept += QStringLiteral("Ab ç🚀 ");
    kept = firstCharacters(kept, 1000);
    ASSERT_EQ(kept.toUcs4().size(), 1000);

    StartMenuPlayer players(2, [&](QDialog* menu) {
        pasteInto(menu->findChild<QLineEdit*>(QStringLiteral("txtName")), pasted);
        pasteInto(menu->findChild<QLineEdit*>(QStringLiteral("txtEmpire")), QStringLiteral("Union\n") + pasted);
    });
    ModalResponder responder;
    QString homeShown;
    responder.then(ModalResponder::press(QMessageBox::Yes)).then([&](QDialog* d) {
        pasteInto(d->findChild<QLineEdit*>(), pasted);
        homeShown = qobject_cast<QInputDialog*>(d)->textValue();
        d->accept();
    });
    action("mnuNew")->trigger();
    ASSERT_TRUE(responder.done());
    ASSERT_EQ(players.started, 1);
    EXPECT_EQ(homeShown, kept);
    EXPECT_EQ(QString::fromStdString(game().PlayerTable[1].leader), kept);
    EXPECT_EQ(QString::fromStdString(game().PlayerTable[1].nation), firstCharacters(QStringLiteral("Union ") + kept, 1000));
    EXPECT_EQ(QString::fromStdString(game().PlanetTable[0].name), kept);
    EXPECT_EQ(text("lblLeader"), kept);

    const GameState atSave = game();
    const QString path = folder.filePath(QStringLiteral("long names.sav"));
    ModalResponder files;
    files.then(pick(path));
    action("mnuSave")->trigger();
    waitForSave();
    game().PlayerTable[1].leader = "changed";
    // Yes abandons the changed game; a refusal would meet the wrong button.
    files.then(pick(path)).then(ModalResponder::press(QMessageBox::Yes));
    action("mnuLoad")->trigger();
    ASSERT_EQ(files.seen().size(), 3u) << files.seen().back().text.toStdString();
    EXPECT_EQ(files.seen()[2].text, "Abandon the current game and load the saved one?");
    EXPECT_TRUE(game() == atSave);
    EXPECT_EQ(text("lblLeader"), kept);
}

// A saved game renamed on a Latin-1 system: its name is not UTF-8. Load
// lists it apart, with the mark where the odd byte is, and opens it by its
// bytes when the player chooses it with the keyboard.
TEST_F(SaveLoadTest, LoadOpensASavedGameWhoseNameIsNotUtf8) {
    ModalResponder responder;
    responder.then(pick(folder.filePath(QStringLiteral("evening"))));
    action("mnuSave")->trigger();
    waitForSave();
    const GameState atSave = game();
    const QByteArray latin = fileNameBytes(folder.path()) + "/caf\xE9.sav";
    ASSERT_EQ(std::rename(fileNameBytes(folder.filePath(QStringLiteral("evening.sav"))).constData(), latin.constData()), 0);
    game().PlanetTable[0].population = 7;

    QStringList listed;
    responder
        .then([&](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("namesNotUtf8"));
            if (!list || !QTest::qWaitFor([&] { return list->count() > 0; }, 3000)) {
                d->reject();
                return;
            }
            for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        })
        .then(ModalResponder::press(QMessageBox::Yes));
    action("mnuLoad")->trigger();
    EXPECT_TRUE(responder.done());
    EXPECT_EQ(listed, QStringList{QStringLiteral("caf\uFFFD.sav")});
    EXPECT_TRUE(game() == atSave);
    EXPECT_EQ(game().PlanetTable[0].population, 100);
    std::remove(latin.constData());  // Qt cannot remove a name it cannot read
}

TEST_F(SaveLoadTest, SavingOverAFileAsksFirstAndNoWritesNothing) {
    const QByteArray otherGame = save::encode(savedGame());
    auto make = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto contents = [&](const char* name) {
        QFile f(folder.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    make("evening.sav", otherGame);
    make("thesis.odt", "PK chapter one");
    // A name with a dot of its own gets .sav too: the question is about the
    // file that would be written, never the document of that name.
    make("thesis.odt.sav", "PK chapter two");
    make("target.txt", "a letter");
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("target.txt")), folder.filePath(QStringLiteral("link.sav"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere")), folder.filePath(QStringLiteral("dangling.sav"))));
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    game().PlanetTable[0].population = 77;  // this game differs from the one in evening.sav

    struct Case { const char* typed; const char* asked; };
    const Case cases[] = {{"evening", "evening.sav"}, {"evening.sav", "evening.sav"}, {"thesis.odt", "thesis.odt.sav"},
                          {"link.sav", "link.sav"}, {"dangling.sav", "dangling.sav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ModalResponder responder;
        bool noByDefault = false;
        responder.then(ModalResponder::chooseFile(folder.filePath(QLatin1String(c.typed)), /*acceptLater=*/true))
            .then([&](QDialog* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                noByDefault = box && box->defaultButton() == box->button(QMessageBox::No);
                ModalResponder::press(QMessageBox::No)(d);
            })
            // No leaves the dialog open; the player then cancels it.
            .then(ModalResponder::reject());
        action("mnuSave")->trigger();
        ASSERT_TRUE(responder.done());
        ASSERT_EQ(responder.seen().size(), 3u);
        EXPECT_EQ(responder.seen()[1].title, "Save Game File");
        EXPECT_EQ(responder.seen()[1].text, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QLatin1String(c.asked)));
        EXPECT_TRUE(noByDefault);
        EXPECT_EQ(responder.seen()[2].kind, "file");
    }
    EXPECT_EQ(contents("evening.sav"), otherGame);
    EXPECT_EQ(contents("thesis.odt"), "PK chapter one");
    EXPECT_EQ(contents("thesis.odt.sav"), "PK chapter two");
    EXPECT_EQ(contents("target.txt"), "a letter");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), filesBefore);

    // Yes replaces: the saved game, and the file a link names (the link stays).
    for (const char* name : {"evening", "link.sav"}) {
        ModalResponder responder;
        responder.then(ModalResponder::chooseFile(folder.filePath(QLatin1String(name)), true))
            .then(ModalResponder::press(QMessageBox::Yes));
        action("mnuSave")->trigger();
        ASSERT_TRUE(responder.done());
        waitForSave();
    }
    for (const char* name : {"evening.sav", "target.txt"}) {
        const save::LoadResult r = save::readFile(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(r.game) << name;
        EXPECT_EQ(r.game->state.PlanetTable[0].population, 77) << name;
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("link.sav"))).isSymLink());
}

TEST_F(SaveLoadTest, EndTurnLeavesTheDiskToTheAutosaveAndNewGameAndLoadWaitForIt) {
    // A disk that holds every write until the test lets it go (or 5 s pass).
    struct SlowDisk {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> written{0};
        void let(bool go) {
            std::unique_lock lock(mutex);
            open = go;
            opened.notify_all();
        }
        void letGoSoon() {
            std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                let(true);
            }).detach();
        }
    };
    static SlowDisk disk;  // outlives the threads that open it
    disk.let(false);
    disk.written = 0;
    auto slowWriter = [](const QString& path, const save::SavedGame& g) {
        {
            std::unique_lock lock(disk.mutex);
            disk.opened.wait_for(lock, std::chrono::seconds(5), [] { return disk.open; });
        }
        auto r = save::writeFile(path, g);
        ++disk.written;
        return r;
    };
    map = nullptr;
    started = std::make_unique<StartedGame>(GameSetup{.autosaveWriter = slowWriter});
    map = &started->map();

    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    ASSERT_TRUE(responder.done());
    // The next player is shown while the disk is still busy.
    EXPECT_EQ(game().currentPlayer, 2);
    EXPECT_EQ(disk.written, 0);

    // New Game: the old game's autosave is on the disk before the start menu.
    disk.letGoSoon();
    int writtenAtStartMenu = -1;
    {
        StartMenuPlayer players(2, [&](QDialog*) { writtenAtStartMenu = disk.written; });
        responder.then(ModalResponder::press(QMessageBox::Yes)).then(ModalResponder::answer(QStringLiteral("Home")));
        action("mnuNew")->trigger();
        ASSERT_TRUE(responder.done());
    }
    EXPECT_EQ(writtenAtStartMenu, 1);

    // Load: the same before the loaded game replaces this one.
    const QString saved = folder.filePath(QStringLiteral("evening.sav"));
    ASSERT_EQ(save::writeFile(saved, savedGame()), std::nullopt);
    disk.let(false);
    responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
    endTurn();
    ASSERT_EQ(disk.written, 1);
    disk.letGoSoon();
    responder.then(pick(saved));
    action("mnuLoad")->trigger();
    ASSERT_TRUE(responder.done());
    EXPECT_EQ(disk.written, 2);
    EXPECT_EQ(game().currentPlayer, 1);
}
