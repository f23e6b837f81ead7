// "&New Game" in the same run: the question, a cleared map, the start menu
// with its menu shown and the defaults, a fresh galaxy with fresh tables, and
// nothing left over when it is done many times.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/GameState.h"
#include "map/MapWindow.h"
#include "map/SidePanel.h"
#include "start/StartMenu.h"
#include "support/ModalResponder.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

// Where the planets of the map stand.
std::vector<std::pair<double, double>> planetPlaces(const Game& game) {
    // Copies each planet's left and top map position in table order, so comparing two results
    // tells a re-laid galaxy from an unchanged one.
    std::vector<std::pair<double, double>> places;
    for (const MapPos& p : game.world.places.planets) places.emplace_back(p.left, p.top);
    return places;
}

// Reads the process's resident size in kilobytes from the VmRSS line of /proc/self/status, or
// returns -1 when that file can't be opened or has no such line. For a line "VmRSS:   51234 kB",
// mid(6) drops the label, trimming leaves "51234 kB", and the first space-separated token gives
// 51234; a token that doesn't parse gives 0 from toLong.
long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Each test starts from a game already started with its home planet named "Old Home", and keeps
// the map window that new games are started from.
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        started = std::make_unique<StartedGame>(GameSetup{.homeName = QStringLiteral("Old Home")});
        map = &started->map();
    }
    QAction* mnuNew() { return map->findChild<QAction*>(QStringLiteral("mnuNew")); }

    std::unique_ptr<StartedGame> started;
    MapWindow* map = nullptr;
};

}  // namespace

TEST_F(NewGameTest, NoKeepsTheGameYesStartsAFreshOne) {
    // Play a little: a turn, a name, a planet known.
    {
        // Scoped so that this responder, which answers with a name the one prompt raised during
        // the first END TURN, is gone before the second click.
        ModalResponder responder;
        responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
        QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("cmdEndTurn")), Qt::LeftButton);
    }
    QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("cmdEndTurn")), Qt::LeftButton);
    // Player 1 now knows planet 20, so the fresh game must be seen to clear this flag rather than
    // inherit it.
    started->state().PlanetTable[20].knownBy[1] = true;
    // The kept game must differ from a fresh one by year: 2101 here, against the 2100 a new game
    // starts in.
    ASSERT_EQ(started->state().gameYear, 2101);
    const auto oldPlaces = planetPlaces(started->game());

    {
        ModalResponder responder;
        // Answering No must leave the year and the planet places exactly as they were, as checked
        // after the block.
        responder.then(ModalResponder::press(QMessageBox::No));
        mnuNew()->trigger();
        ASSERT_EQ(responder.seen().size(), 1u);
        EXPECT_EQ(responder.seen()[0].title, "Starvault");
        EXPECT_EQ(responder.seen()[0].text, "Abandon the current game and start a new one?");
    }
    EXPECT_EQ(started->state().gameYear, 2101);
    EXPECT_EQ(planetPlaces(started->game()), oldPlaces);

    bool menuShownAtOnce = false;
    QString defaultName;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Plays the start menu with 3, which comes back as the player count; its callback reads the
    // name field as the menu shows it.
    StartMenuPlayer players(3, [&](QDialog* m) {
        defaultName = m->findChild<QLineEdit*>(QStringLiteral("txtName"))->text();
    });
    ModalResponder responder;
    responder
        .then([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            defaultButton = box ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
            box->button(QMessageBox::Yes)->click();
        })
        .then(ModalResponder::answer(QStringLiteral("New Home")));
    // trigger() runs the question, the menu and the prompt in nested modal loops, so this 1 ms
    // timer still fires inside them. It notes whether the menu's main frame was ever visible while
    // the start menu was the active modal window, and the flag only ever turns true.
    QTimer peek;
    QObject::connect(&peek, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<StartMenu*>(QApplication::activeModalWidget()))
            menuShownAtOnce = menuShownAtOnce || m->findChild<QWidget*>(QStringLiteral("fraMain"))->isVisible();
    });
    peek.start(1);
    mnuNew()->trigger();
    peek.stop();

    EXPECT_EQ(defaultButton, QMessageBox::No);
    EXPECT_TRUE(menuShownAtOnce);
    EXPECT_EQ(defaultName, "Cmdr. Adrian");
    ASSERT_EQ(responder.seen().size(), 2u);
    EXPECT_EQ(responder.seen()[1].text, "Enter New Planet Name");
    EXPECT_EQ(responder.seen()[1].value, "New Earth");

    const GameState& g = started->state();
    EXPECT_TRUE(g.mapGenerated);
    EXPECT_EQ(g.numPlayers, 3);
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.gameYear, 2100);
    EXPECT_EQ(g.PlanetTable[0].name, "New Home");
    EXPECT_EQ(g.PlanetTable[1].name, "Terra Prime");
    EXPECT_FALSE(g.PlayerTable[2].homeNamed);
    EXPECT_FALSE(g.PlanetTable[20].knownBy[1]);
    EXPECT_FALSE(g.PlanetTable[2].knownBy[1]);
    EXPECT_TRUE(g.PlanetTable[1].knownBy[1]);
    EXPECT_EQ(g.PlanetTable[1].population, 100);
    // Every player slot from 1 to 8 gets the starting money, not only the three that play.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(g.PlayerTable[s].money, 1000) << s;
    EXPECT_EQ(g.selectedPlanet, -1);
    EXPECT_NE(planetPlaces(started->game()), oldPlaces);
    EXPECT_EQ(map->findChild<QLabel*>(QStringLiteral("lblTurn"))->text(), "2100 A.D.");
    EXPECT_EQ(musicPollMs(started->flow()), 100);

    // The new game plays as a first game: turns pass 1, 2, 3, 1.
    std::vector<int> turns{g.currentPlayer};
    // Answers the two naming prompts that follow as the turns pass; three clicks with three
    // players wrap back to player 1 and move the year on once.
    ModalResponder names;
    names.then(ModalResponder::answer(QStringLiteral("B"))).then(ModalResponder::answer(QStringLiteral("C")));
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(map->findChild<QPushButton*>(QStringLiteral("cmdEndTurn")), Qt::LeftButton);
        turns.push_back(g.currentPlayer);
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(g.gameYear, 2101);
}

TEST_F(NewGameTest, FiftyNewGamesLeaveNoWidgetsTimersOrMemoryBehind) {
    // One full round: Yes to the question, a two-player start menu, and a home name. Posted
    // deferred deletions are then delivered, so widgets removed with deleteLater are really gone
    // before anything is counted.
    auto oneNewGame = [this] {
        StartMenuPlayer players(2);
        ModalResponder responder;
        responder.then(ModalResponder::press(QMessageBox::Yes)).then(ModalResponder::answer(QStringLiteral("Home")));
        mnuNew()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(responder.done());
    };
    // Counts and memory are taken only after five rounds, so one-time growth during the first
    // games isn't read as a leak over the next fifty.
    for (int i = 0; i < 5; ++i) oneNewGame();  // caches and pools settle
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype objects = map->findChildren<QObject*>().size();
    const long kb = residentKb();
    for (int i = 0; i < 50; ++i) oneNewGame();
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(map->findChildren<QObject*>().size(), objects);
    // A failed reading (-1 or an unparsed 0) stops the test here rather than letting the growth
    // check compare against it. Fifty rounds may add less than 4096 kB.
    ASSERT_GT(kb, 0);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine on purpose, so the
    // resident size says nothing there (the widget and object counts still do).
    EXPECT_LT(residentKb() - kb, 4096) << "resident memory grew from " << kb << " kB";
#endif
    EXPECT_TRUE(started->state().mapGenerated);
}

TEST_F(NewGameTest, TheNamingPromptStandsOverAClearedHeader) {
    struct Header {
        QString year, leader, nation, money;
        QColor panel;
        bool operator==(const Header&) const = default;
    };
    // A snapshot of the top of the map: the turn, leader, nation and money labels, plus the side
    // panel's background colour, compared field by field.
    auto header = [this] {
        auto text = [this](const char* name) { return map->findChild<QLabel*>(QLatin1String(name))->text(); };
        return Header{text("lblTurn"), text("lblLeader"), text("lblNation"), text("lblMoney"),
                      map->findChild<SidePanel*>(QStringLiteral("picTools"))->background()};
    };
    // A money figure unlike the cleared "0", shown after activate(), so the prompt's header can be
    // seen to have been reset rather than left as it was.
    started->state().PlayerTable[1].money = 4321;
    map->activate();
    ASSERT_EQ(header().money, "4321");

    // Under the new game's prompt: the header as the window was made, as at the first start-up.
    const Header cleared{QString(), QString(), QString(), QStringLiteral("0"), QColor(0, 0, 128)};
    Header atPrompt;
    StartMenuPlayer players(2);
    ModalResponder responder;
    // The second step takes the header while the naming prompt is still up, then hands the dialog
    // to the ordinary answer step, which is itself a callable taking the dialog.
    responder.then(ModalResponder::press(QMessageBox::Yes)).then([&](QDialog* d) {
        atPrompt = header();
        ModalResponder::answer(QStringLiteral("Home"))(d);
    });
    mnuNew()->trigger();
    ASSERT_TRUE(responder.done());
    EXPECT_TRUE(atPrompt == cleared) << atPrompt.year.toStdString() << " / " << atPrompt.leader.toStdString()
                                     << " / " << atPrompt.money.toStdString() << " / "
                                     << atPrompt.panel.name().toStdString();
    // Then the new game's own.
    EXPECT_TRUE(header() == (Header{QStringLiteral("2100 A.D."), QStringLiteral("Cmdr. Adrian"),
                                    QStringLiteral("Federation"), QStringLiteral("1000"), QColor(255, 0, 0)}));
}

