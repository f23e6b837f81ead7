// The start menu and the new-game setup through real widgets: places, the
// menu panel's 5 s / click rule, the setup panel's events, START, "Exit Game",
// "Intro Sequence", "Load Game", and start-up through the map window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/GameFlow.h"
#include "core/GameState.h"
#include "core/World.h"
#include "map/MapWindow.h"
#include "start/StartMenu.h"
#include "platform/timing/GameTimer.h"
#include "support/ModalResponder.h"
#include "support/RecordingMediaControl.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"
#include "support/TypeText.h"

using namespace sv;

namespace {

// Writes a QString as quoted UTF-8, the form gtest's value printer uses when a PrintTo is found
// for the type.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Each test gets its own Game, Random and media recorder, so the menus of one test never touch
// another's state.
class StartMenuTest : public ::testing::Test {
protected:
    // The game the start menus of these tests fill in.
    Game menuGame;
    // Passed to every StartMenu a test builds directly; GameFlow tests bring their own game.
    Random menuRandom;
    GameState& game() { return menuGame.state; }
    World& world() { return menuGame.world; }

    template <class T = QWidget>
    static T* find(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Replaces the box's whole text through key events: select all, one Backspace clears it, then
    // the text is typed, so every change passes through the handlers a player's keys reach.
    static void typeInto(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        typeText(e, text);
    }
    // findText gives -1 for an entry that is not there, and index -1 leaves the combo with no
    // current text, so a wrong entry shows up as an empty value.
    static void choose(QComboBox* c, const QString& entry) { c->setCurrentIndex(c->findText(entry)); }

    // Collects the media command strings the tests check, such as "close all" and "play Music".
    RecordingMediaControl recorder;
    // Declared after recorder, so it is built from it and destroyed before it.
    ScopedMediaControl scoped{recorder};
};

// Acts once on each start menu as it comes up, in order.
class StartMenuSteps {
public:
    using Step = std::function<void(StartMenu*)>;
    // Every 10 ms it looks at the active modal widget; a StartMenu not handled before gets the
    // next step, queued with singleShot(0) so that it runs from the event loop and not inside the
    // poll, and a surplus menu after the last step is left alone.
    explicit StartMenuSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<StartMenu*>(QApplication::activeModalWidget());
            // last_ is a QPointer and reads null once that menu is destroyed, so a new menu built
            // at the same address still counts as new.
            if (!menu || menu == last_ || next_ >= steps_.size()) return;
            last_ = menu;
            // Guards the queued step: a menu gone before the step runs is skipped.
            QPointer<StartMenu> target(menu);
            Step step = steps_[next_++];
            QTimer::singleShot(0, [step, target] {
                if (target) step(target);
            });
        });
        timer_.start();
    }
    // Counts steps handed out, including one later skipped because its menu was gone.
    size_t done() const { return next_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    QTimer timer_;
    QPointer<StartMenu> last_;
};

}  // namespace

TEST_F(StartMenuTest, PlacesOnAnEightHundredBySixHundredScreen) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    EXPECT_EQ(menu.size(), QSize(800, 600));
    // The 640 by 480 picture is centred: (800-640)/2 = 80, (600-480)/2 = 60.
    EXPECT_EQ(find(&menu, "imgStarShips")->geometry(), QRect(80, 60, 640, 480));
    // 3352.5, 2362.5 and 1192.5, 1462.5 twips, put on whole pixels.
    EXPECT_EQ(find(&menu, "fraMain")->geometry(), QRect(224, 158, 353, 285));
    // The setup panel starts at the picture's left edge.
    EXPECT_EQ(find(&menu, "fraNewGame")->geometry(), QRect(80, 98, 641, 405));

    struct Button { const char* name; const char* caption; QRect place; };
    const Button buttons[] = {{"cmdIntro", "Intro Sequence", QRect(32, 16, 285, 33)},
                              {"cmdNew", "New Game", QRect(32, 56, 285, 33)},
                              {"cmdLoad", "Load Game", QRect(32, 96, 285, 33)},
                              {"cmdAbout", "About", QRect(32, 136, 285, 33)},
                              {"cmdQuit", "Exit Game", QRect(32, 232, 285, 33)},
                              {"cmdStart", "START", QRect(188, 352, 285, 33)}};
    for (const Button& b : buttons) {
        auto* button = find<QPushButton>(&menu, b.name);
        EXPECT_EQ(button->text(), b.caption) << b.name;
        EXPECT_EQ(button->geometry(), b.place) << b.name;
        EXPECT_EQ(button->font().pixelSize(), 16) << b.name;  // 12 point
        EXPECT_TRUE(button->font().bold()) << b.name;
        // Only checks that the grey appears somewhere in each button's style sheet.
        EXPECT_TRUE(button->styleSheet().contains("#808080")) << b.name;
    }
    // isVisibleTo judges the panels before the menu is shown: both start hidden.
    EXPECT_FALSE(find(&menu, "fraMain")->isVisibleTo(&menu));
    EXPECT_FALSE(find(&menu, "fraNewGame")->isVisibleTo(&menu));
}

TEST_F(StartMenuTest, MenuPanelAfterTheTimerOrAtOnceOnAClick) {
    // The timer: armed with 5000 ms when the menu is first shown; its tick shows the panel.
    {
        StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
        // An interval of 0 before show means the timer is not yet armed.
        EXPECT_EQ(find<GameTimer>(&menu, "tmrMenu")->interval(), 0);
        menu.show();
        EXPECT_EQ(find<GameTimer>(&menu, "tmrMenu")->interval(), 5000);
        QWidget* panel = find(&menu, "fraMain");
        EXPECT_FALSE(panel->isVisible());
        // The tick is emitted directly instead of waiting the full 5 s.
        emit find<GameTimer>(&menu, "tmrMenu")->tick();
        EXPECT_TRUE(panel->isVisible());
        emit find<GameTimer>(&menu, "tmrMenu")->tick();  // a visible panel stays visible
        EXPECT_TRUE(panel->isVisible());
    }
    // A click on the picture or on the black margin shows it at once.
    for (const char* where : {"imgStarShips", "margin"}) {
        StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
        menu.show();
        // The margin click goes to the menu itself at (5, 5), which lies above and left of the
        // picture at (80, 60).
        QWidget* target = std::string(where) == "margin" ? static_cast<QWidget*>(&menu) : find(&menu, where);
        QTest::mouseClick(target, Qt::LeftButton, {}, std::string(where) == "margin" ? QPoint(5, 5) : QPoint(300, 200));
        EXPECT_TRUE(find(&menu, "fraMain")->isVisible()) << where;
        EXPECT_FALSE(find(&menu, "fraNewGame")->isVisible()) << where;
    }
    // Chosen from the map: the panel shows from the start.
    StartMenu fromMap(nullptr, menuGame, menuRandom, QSize(800, 600), true);
    // The trailing true in the constructor is the map case: no timer wait before the panel.
    fromMap.show();
    EXPECT_TRUE(find(&fromMap, "fraMain")->isVisible());
}

// The commands are checked straight after construction, before show.
TEST_F(StartMenuTest, MusicStartsAtLoadAndThePollRunsEvery100Ms) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    ASSERT_GE(recorder.commands.size(), 3u);
    EXPECT_EQ(recorder.commands[0], "close all");
    // Only the file and alias part of the open command is matched, not the whole string.
    EXPECT_NE(recorder.commands[1].find("Mystery.mid type sequencer alias Music"), std::string::npos);
    EXPECT_EQ(recorder.commands[2], "play Music");
    EXPECT_EQ(find<GameTimer>(&menu, "tmrMusic")->interval(), 100);
}

TEST_F(StartMenuTest, SetupPanelShowsTheDefaultsAndEditsTheSlotBeingEdited) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    menu.show();
    // A click on the menu shows the menu panel at once, so cmdNew can be pressed.
    click(&menu);
    click(find(&menu, "cmdNew"));
    EXPECT_TRUE(find(&menu, "fraNewGame")->isVisible());
    EXPECT_TRUE(find(&menu, "fraMain")->isVisible());

    auto* cboPlayer = find<QComboBox>(&menu, "cboPlayer");
    auto* txtName = find<QLineEdit>(&menu, "txtName");
    auto* txtEmpire = find<QLineEdit>(&menu, "txtEmpire");
    auto* cboColour = find<QComboBox>(&menu, "cboColour");
    auto* cboControl = find<QComboBox>(&menu, "cboControl");
    auto* cboNumPlay = find<QComboBox>(&menu, "cboNumPlay");
    EXPECT_EQ(cboPlayer->currentText(), "1");
    EXPECT_EQ(txtName->text(), "Cmdr. Adrian");
    EXPECT_EQ(txtEmpire->text(), "Federation");
    EXPECT_EQ(cboColour->currentText(), "RED");
    // The Controller list holds three entries yet starts with none chosen.
    EXPECT_EQ(cboControl->currentText(), "");
    EXPECT_EQ(cboControl->count(), 3);
    EXPECT_EQ(cboNumPlay->currentText(), "1");
    EXPECT_EQ(game().currentPlayer, 1);
    EXPECT_EQ(game().numPlayers, 1);
    // Each of the eight colour entries carries an icon.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(cboColour->itemIcon(i).isNull()) << i;

    struct Shown { const char* slot; const char* name; const char* empire; const char* colour; };
    // Choosing a slot loads that slot's own name, empire and colour into the boxes.
    for (const Shown& s : {Shown{"3", "Pres. Danistov", "Dominion", "GREEN"},
                           Shown{"7", "Praetor Garvon", "Protectorate", "MAGENTA"}}) {
        choose(cboPlayer, s.slot);
        EXPECT_EQ(txtName->text(), s.name) << s.slot;
        EXPECT_EQ(txtEmpire->text(), s.empire) << s.slot;
        EXPECT_EQ(cboColour->currentText(), s.colour) << s.slot;
    }

    // Every keystroke reaches the table; the slot keeps its name when left.
    choose(cboPlayer, "2");
    txtName->setFocus();
    txtName->selectAll();
    QTest::keyClick(txtName, Qt::Key_Backspace);
    typeText(txtName, QStringLiteral("Zoé"));
    // The table follows each keystroke, not only the finished text.
    EXPECT_EQ(game().PlayerTable[2].leader, "Zoé");
    QTest::keyClick(txtName, Qt::Key_Backspace);
    EXPECT_EQ(game().PlayerTable[2].leader, "Zo");
    typeText(txtName, QStringLiteral("é 中文"));
    choose(cboColour, "WHITE");
    // Going to slot 5 and back shows that slot 2 kept the typed name and the chosen colour.
    choose(cboPlayer, "5");
    choose(cboPlayer, "2");
    EXPECT_EQ(txtName->text(), QStringLiteral("Zoé 中文"));
    EXPECT_EQ(game().PlayerTable[2].leader, "Zoé 中文");
    EXPECT_EQ(cboColour->currentText(), "WHITE");
    // The colour is stored both as an RGB value in the player table and as the slot's flag in the
    // world.
    EXPECT_EQ(game().PlayerTable[2].colour, 0x00FFFFFFu);
    EXPECT_EQ(world().slotFlag[2], FlagColour::White);
    EXPECT_EQ(game().PlayerTable[5].leader, "Emperor Vern");

    // The Controller list stores nothing.
    const GameState before = game();
    choose(cboControl, "Computer");
    EXPECT_EQ(game().currentPlayer, before.currentPlayer);
    // Slot 0 is included, so all nine entries must stay unchanged.
    for (int s = 0; s <= 8; ++s) {
        EXPECT_EQ(game().PlayerTable[s].leader, before.PlayerTable[s].leader);
        EXPECT_EQ(game().PlayerTable[s].colour, before.PlayerTable[s].colour);
    }
}

TEST_F(StartMenuTest, StartSetsTheFirstPlayerYearAndMoneyAndStopsTheMusic) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    menu.show();
    click(&menu);
    click(find(&menu, "cmdNew"));
    choose(find<QComboBox>(&menu, "cboNumPlay"), "3");
    choose(find<QComboBox>(&menu, "cboPlayer"), "4");
    // Cleared so that back() is a command sent by START itself.
    recorder.clear();
    click(find(&menu, "cmdStart"));

    EXPECT_EQ(menu.end(), StartMenu::End::Start);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(find<GameTimer>(&menu, "tmrMenu")->interval(), 0);
    EXPECT_EQ(find<GameTimer>(&menu, "tmrMusic")->interval(), 0);
    ASSERT_FALSE(recorder.commands.empty());
    EXPECT_EQ(recorder.commands.back(), "close all");
    const GameState& g = game();
    // The turn starts at player 1 though slot 4 was last being edited.
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.numPlayers, 3);
    EXPECT_EQ(g.gameYear, 2100);
    // Every slot from 1 to 8 gets 1000 whatever the player count; slot 0 keeps 0.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(g.PlayerTable[s].money, 1000);
    EXPECT_EQ(g.PlayerTable[0].money, 0);
}

TEST_F(StartMenuTest, EscapeAndCloseDoNotEndTheStartMenu) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600), true);
    menu.show();
    QTest::keyClick(&menu, Qt::Key_Escape);
    menu.close();
    EXPECT_TRUE(menu.isVisible());
}

// flow.open() runs the menu modally and blocks, so the clicks come from StartMenuSteps inside its
// event loop; false means start-up ended without a game.
TEST_F(StartMenuTest, ExitGameFromTheSetupPanelEndsStartUpWithTheMusicStopped) {
    GameFlow flow(testFlowOptions(QSize(800, 600)));
    StartMenuSteps steps({[](StartMenu* m) {
        click(m);
        click(find(m, "cmdNew"));
        click(find(m, "cmdQuit"));
    }});
    EXPECT_FALSE(flow.open());
    EXPECT_EQ(steps.done(), 1u);
    ASSERT_FALSE(recorder.commands.empty());
    EXPECT_EQ(recorder.commands.back(), "close all");
    // Quitting from the setup panel leaves no map generated.
    EXPECT_FALSE(flow.game().state.mapGenerated);
}

TEST_F(StartMenuTest, IntroSequenceStartsAgainWithTheDefaults) {
    GameFlow flow(testFlowOptions(QSize(800, 600)));
    QString nameShownAgain;
    // The first menu changes the name and the player count, then Intro; the second step runs on
    // the new StartMenu that follows the intro and checks that both are back to their defaults.
    StartMenuSteps steps({[](StartMenu* m) {
                              click(m);
                              click(find(m, "cmdNew"));
                              typeInto(find<QLineEdit>(m, "txtName"), QStringLiteral("Someone Else"));
                              choose(find<QComboBox>(m, "cboNumPlay"), "4");
                              click(find(m, "cmdIntro"));
                          },
                          [&](StartMenu* m) {
                              nameShownAgain = find<QLineEdit>(m, "txtName")->text();
                              EXPECT_FALSE(find(m, "fraMain")->isVisible());  // after 5 s again
                              EXPECT_EQ(flow.game().state.numPlayers, 1);
                              click(m);
                              click(find(m, "cmdNew"));
                              click(find(m, "cmdStart"));
                          }});
    ModalResponder responder;
    // Answers the first modal prompt after START with the text "Home".
    responder.then(ModalResponder::answer(QStringLiteral("Home")));
    ASSERT_TRUE(flow.start());
    EXPECT_EQ(steps.done(), 2u);
    EXPECT_EQ(nameShownAgain, "Cmdr. Adrian");
    EXPECT_EQ(flow.game().state.PlayerTable[1].leader, "Cmdr. Adrian");
    EXPECT_EQ(flow.game().state.numPlayers, 1);
    EXPECT_TRUE(flow.game().state.mapGenerated);
}

TEST_F(StartMenuTest, IntroSequenceChecksTheResolutionAgain) {
    // At 1024 by 768 every start-up raises two message boxes, each pressed Ok; the intro runs
    // start-up twice, so four are expected.
    GameFlow flow(testFlowOptions(QSize(1024, 768)));
    StartMenuSteps steps({[](StartMenu* m) {
                              click(m);
                              click(find(m, "cmdIntro"));
                          },
                          [](StartMenu* m) {
                              click(m);
                              click(find(m, "cmdQuit"));
                          }});
    ModalResponder responder;
    for (int i = 0; i < 2; ++i)
        responder.then(ModalResponder::press(QMessageBox::Ok)).then(ModalResponder::press(QMessageBox::Ok));
    EXPECT_FALSE(flow.open());
    EXPECT_EQ(steps.done(), 2u);
    ASSERT_EQ(responder.seen().size(), 4u);
    // The third box seen, the first of the second start-up, is the resolution warning.
    EXPECT_EQ(responder.seen()[2].title, "Screen Resolution");
}

TEST_F(StartMenuTest, LoadGameShowsTheDialogAndChangesNothing) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600), true);
    menu.show();
    const std::string leader = game().PlayerTable[1].leader;
    ModalResponder responder;
    // The file dialog is rejected, as if cancelled.
    responder.then(ModalResponder::reject());
    click(find(&menu, "cmdLoad"));
    ASSERT_EQ(responder.seen().size(), 1u);
    EXPECT_EQ(responder.seen()[0].kind, "file");
    EXPECT_EQ(responder.seen()[0].title, "Load Saved Game File");
    // value holds the dialog's file filter.
    EXPECT_EQ(responder.seen()[0].value, "Saved Games (*.sav)");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(find(&menu, "fraMain")->isVisible());
    EXPECT_EQ(game().PlayerTable[1].leader, leader);
}

TEST_F(StartMenuTest, ThreePlayersWithTheirOwnNamesTakeTurnsOnTheMap) {
    const QString names[] = {QStringLiteral("Zoé Ünal"), QStringLiteral("李 中文"),
                             QStringLiteral("Captain 🚀 with a name far too long to fit the side panel's label")};
    GameFlow flow(testFlowOptions(QSize(800, 600)));
    MapWindow& map = flow.map();
    // StartMenuPlayer handles a start with three players; the callback types each name into slots
    // 1 to 3 through keys.
    StartMenuPlayer players(3, [&](QDialog* m) {
        auto* cboPlayer = find<QComboBox>(m, "cboPlayer");
        for (int k = 1; k <= 3; ++k) {
            choose(cboPlayer, QString::number(k));
            typeInto(find<QLineEdit>(m, "txtName"), names[k - 1]);
        }
        choose(find<QComboBox>(m, "cboColour"), "ORANGE");  // player 3
    });
    ModalResponder responder;
    // One answer per player, in order; the third player's home is the one checked later at
    // PlanetTable[2].
    for (const char* home : {"Eden", "Deux", "Trois"}) responder.then(ModalResponder::answer(QLatin1String(home)));
    ASSERT_TRUE(flow.start());
    EXPECT_EQ(players.started, 1);

    auto* leader = find<QLabel>(&map, "lblLeader");
    const QRect leaderPlace = leader->geometry();
    EXPECT_EQ(leader->text(), names[0]);
    std::vector<int> turns{flow.game().state.currentPlayer};
    std::vector<QString> shown{leader->text()};
    for (int i = 0; i < 3; ++i) {
        click(find(&map, "cmdEndTurn"));
        turns.push_back(flow.game().state.currentPlayer);
        shown.push_back(leader->text());
    }
    // With three players End Turn goes 1, 2, 3 and back to 1.
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(shown, (std::vector<QString>{names[0], names[1], names[2], names[0]}));
    // The year moves on once, after the full round.
    EXPECT_EQ(flow.game().state.gameYear, 2101);
    EXPECT_EQ(find<QLabel>(&map, "lblTurn")->text(), "2101 A.D.");
    EXPECT_EQ(leader->textFormat(), Qt::PlainText);
    EXPECT_EQ(leader->geometry(), leaderPlace);  // the long name is clipped, nothing moves
    // A name that fits stands centred; the long one shows its beginning.
    click(find(&map, "cmdEndTurn"));
    EXPECT_TRUE(leader->alignment() & Qt::AlignHCenter);
    click(find(&map, "cmdEndTurn"));
    EXPECT_EQ(leader->text(), names[2]);
    EXPECT_TRUE(leader->alignment() & Qt::AlignLeft);
    // ORANGE as stored in the player table.
    EXPECT_EQ(flow.game().state.PlayerTable[3].colour, 0x000080FFu);
    EXPECT_EQ(flow.game().state.PlanetTable[2].name, "Trois");
}

TEST_F(StartMenuTest, OnATinyScreenTheKeyboardReachesEveryControlAndStart) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(320, 240));
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    // Space on the menu shows the panel and puts the focus on cmdNew.
    QTest::keyClick(&menu, Qt::Key_Space);  // shows the menu panel
    ASSERT_TRUE(find(&menu, "fraMain")->isVisible());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->objectName(), "cmdNew");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(find(&menu, "fraNewGame")->isVisible());

    // Tab through the setup panel: each control comes onto the screen as it
    // takes the keyboard.
    QStringList visited;
    const QRect screen(0, 0, 320, 240);
    // At most 12 presses, so a tab order that never reaches cmdStart ends the loop instead of
    // running forever.
    for (int i = 0; i < 12 && QApplication::focusWidget()->objectName() != "cmdStart"; ++i) {
        QWidget* w = QApplication::focusWidget();
        visited << w->objectName();
        // The control's rectangle in menu coordinates must lie wholly inside the 320 by 240
        // screen.
        EXPECT_TRUE(screen.contains(QRect(w->mapTo(&menu, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QWidget* start = QApplication::focusWidget();
    ASSERT_EQ(start->objectName(), "cmdStart");
    EXPECT_TRUE(screen.contains(QRect(start->mapTo(&menu, QPoint(0, 0)), start->size())));
    EXPECT_TRUE(visited.contains("txtName"));
    EXPECT_TRUE(visited.contains("cboNumPlay"));
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(menu.end(), StartMenu::End::Start);
}

TEST_F(StartMenuTest, NameBoxesTakeOneLineOfAtMostAThousandCharacters) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    menu.show();
    click(&menu);
    click(find(&menu, "cmdNew"));
    for (const char* name : {"txtName", "txtEmpire"}) {
        SCOPED_TRACE(name);
        auto* box = find<QLineEdit>(&menu, name);
        // 999 emblems (two UTF-16 units each), the cursor after the third.
        QString emblems;
        for (int i = 0; i < 999; ++i) emblems += QStringLiteral("🚀");
        box->setFocus();
        box->setText(emblems);
        // Six UTF-16 units put the cursor after the third emblem.
        box->setCursorPosition(6);
        typeText(box, QStringLiteral("x"));
        EXPECT_EQ(box->text(), emblems.left(6) + QStringLiteral("x") + emblems.mid(6));
        // At the limit a key does nothing, wherever the cursor stands.
        typeText(box, QStringLiteral("y"));
        // toUcs4 counts code points: 999 emblems and the x make 1000, while UTF-16 units would
        // number 1999.
        EXPECT_EQ(box->text().toUcs4().size(), 1000);
        EXPECT_FALSE(box->text().contains(QLatin1Char('y')));
        // The cursor stays just after the x.
        EXPECT_EQ(box->cursorPosition(), 7);
        // A tab typed or a line break set becomes a space.
        box->setText(QStringLiteral("Zoë\tØrsted\r\nthe second"));
        // The tab becomes one space, and the \r\n pair also becomes a single space.
        EXPECT_EQ(box->text(), QStringLiteral("Zoë Ørsted the second"));
    }
    // Both boxes wrote into slot 1, the leader and the nation.
    EXPECT_EQ(game().PlayerTable[1].leader, "Zoë Ørsted the second");
    EXPECT_EQ(game().PlayerTable[1].nation, "Zoë Ørsted the second");
}

TEST_F(StartMenuTest, TabAndShiftTabGoRoundTheSetupOnlyAndEnterPressesNothingBeneathIt) {
    // As at start-up: the menu panel comes up over the picture, then the setup.
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600));
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    click(&menu);
    click(find(&menu, "cmdNew"));
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cboPlayer");

    // Twice round the panel each way, from "Select Player".
    const QStringList setup{"cboPlayer", "txtName", "txtEmpire", "cboColour", "cboControl", "cboNumPlay", "cmdStart"};
    for (const bool forward : {true, false}) {
        QStringList expected, visited;
        // Forward, setup[i % 7] for i = 1 to 14 runs txtName, ..., cmdStart, cboPlayer and ends on
        // cboPlayer; backward, setup[(14-i) % 7] runs cmdStart down to cboPlayer, so the Shift+Tab
        // round starts where the Tab round ended.
        for (qsizetype i = 1; i <= 2 * setup.size(); ++i)
            expected << setup[(forward ? i : 2 * setup.size() - i) % setup.size()];
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(visited, expected) << (forward ? "Tab" : "Shift+Tab");
    }

    // Enter on any control but START leaves the start menu as it is.
    for (const QString& name : setup.mid(0, setup.size() - 1)) {
        // The focus reason is the one keyboard navigation gives.
        find(&menu, name.toLatin1().constData())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(menu.isVisible()) << name.toStdString() << " ended the start menu with " << int(menu.end());
    }
    find(&menu, "cmdStart")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.end(), StartMenu::End::Start);
}

TEST_F(StartMenuTest, ButtonsHaveAFlatGreyFace) {
    StartMenu menu(nullptr, menuGame, menuRandom, QSize(800, 600), true);
    menu.show();
    // The face left and right of the caption, every row inside the edge: one grey.
    auto greyFace = [](QPushButton* b) {
        // Focus is cleared so the grab shows the button's plain face.
        b->clearFocus();
        const QImage img = b->grab().toImage();
        QList<QRgb> others;
        // Skips two rows at top and bottom and samples three columns near each side, away from the
        // centred caption.
        for (int y = 2; y < img.height() - 2; ++y)
            for (int x : {2, 6, 10, img.width() - 11, img.width() - 7, img.width() - 3})
                if (img.pixel(x, y) != qRgb(0x80, 0x80, 0x80)) others << img.pixel(x, y);
        return others;
    };
    for (const char* name : {"cmdIntro", "cmdNew", "cmdLoad", "cmdAbout", "cmdQuit"})
        EXPECT_EQ(greyFace(find<QPushButton>(&menu, name)), QList<QRgb>{}) << name;
    // The panel is showing from the start here, so cmdNew can be clicked at once, and it shows the
    // setup panel with cmdStart.
    click(find(&menu, "cmdNew"));
    EXPECT_EQ(greyFace(find<QPushButton>(&menu, "cmdStart")), QList<QRgb>{});
}

