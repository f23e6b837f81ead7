/*
 * Drives the main map window through a started game and checks what it shows and does: the galaxy
 * laid out at start-up, the screen-resolution warning, the side panel for each chosen body, double
 * clicks, the header read again after a modal screen, the hand-over at end of turn and the menu's
 * dialogs. A ModalResponder is given its answers with then() before the action that opens the
 * boxes. It answers them in that order and records each box it saw (kind, title, text, value),
 * which the tests then compare. The fixture holds no state, only lookup helpers, so each test
 * builds its own GameFlow or StartedGame.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/World.h"
#include "core/GameState.h"
#include "app/GameFlow.h"
#include "map/MapPicture.h"
#include "map/MapWindow.h"
#include "map/SidePanel.h"
#include "platform/widgets/Controls.h"
#include "map/DrawingSurface.h"
#include "support/ModalResponder.h"
#include "support/StartMenuPlayer.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

class MapWindowTest : public ::testing::Test {
protected:

    // Looks a child up by object name and reports a missing name with EXPECT_NE. The test goes on
    // and the failure names the control.
    template <class T = QWidget>
    T* find(QWidget* map, const char* name) {
        T* w = map->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads a QLabel's text by name, going through find so that a missing label is reported.
    QString text(QWidget* map, const char* name) { return find<QLabel>(map, name)->text(); }
    // Map bodies are named kind(index), so "imgPlanet" and 26 give "imgPlanet(26)". Unlike find, a
    // missing body yields null without a report, which the sun and asteroid loop below relies on.
    MapPicture* picture(QWidget* map, const char* kind, int i) {
        return map->findChild<MapPicture*>(QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(i));
    }
    // Clicks the widget itself at its centre. Whatever is drawn over it is not hit-tested.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The selection panel's five readings (leader, nation, planet name, description labels and the
    // picture's background), compared as one per case.
    struct Panel { QString leader, nation, name, description; QColor background; };
    Panel panel(QWidget* map) {
        return {text(map, "lblSLeader"), text(map, "lblSNation"), text(map, "lblPName"),
                text(map, "lblSelect"), find<PictureBox>(map, "picSelect")->background()};
    }

};

// Counts how many of kind(0) to kind(n-1) are visible. For example, n = kSuns with all five suns
// shown gives 5.
int visibleCount(QWidget* map, const char* kind, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (map->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(i))->isVisible()) ++count;
    return count;
}

}  // namespace

TEST_F(MapWindowTest, StartUpLaysOutTheGalaxyAndShowsPlayerOne) {
    // The whole start-up: intro, start menu, START, the first activation.
    GameFlow flow(testFlowOptions());
    // Kept in scope through flow.start(), which runs the intro and the start menu before the first
    // activation.
    StartMenuPlayer players(2);
    ModalResponder responder;
    // The only scripted answer renames the first planet; the input box is expected to offer "New
    // Earth" as its value.
    responder.then(ModalResponder::answer(QStringLiteral("Gaia Prime")));
    ASSERT_TRUE(flow.start());
    ASSERT_TRUE(responder.done());
    MapWindow* map = &flow.map();
    const std::vector<SeenBox>& seen = responder.seen();
    ASSERT_EQ(seen.size(), 1u);  // no resolution warning at 800 x 600
    EXPECT_EQ(seen[0].kind, "input");
    EXPECT_EQ(seen[0].title, "Name");
    EXPECT_EQ(seen[0].text, "Enter New Planet Name");
    EXPECT_EQ(seen[0].value, "New Earth");
    EXPECT_EQ(flow.game().state.PlanetTable[0].name, "Gaia Prime");

    EXPECT_EQ(visibleCount(map, "imgSun", kSuns), 5);
    EXPECT_EQ(visibleCount(map, "imgPlanet", kPlanets), 27);
    EXPECT_EQ(visibleCount(map, "imgAsteroid", kAsteroidFields), 6);
    EXPECT_EQ(visibleCount(map, "imgFlag", kPlanets), 1);
    EXPECT_TRUE(picture(map, "imgFlag", 0)->isVisible());
    EXPECT_EQ(visibleCount(map, "imgStation", kPlanets), 0);
    EXPECT_FALSE(find(map, "imgSelect")->isVisible());

    EXPECT_EQ(text(map, "lblTurn"), "2100 A.D.");
    EXPECT_EQ(text(map, "lblLeader"), "Cmdr. Adrian");
    EXPECT_EQ(text(map, "lblNation"), "Federation");
    EXPECT_EQ(text(map, "lblMoney"), "1000");
    EXPECT_EQ(find<SidePanel>(map, "picTools")->background(), QColor(255, 0, 0));
    // The panel stands at the right edge: left 9255, top 50, height 8150 twips.
    EXPECT_EQ(find<SidePanel>(map, "picTools")->geometry(), QRect(617, 3, 173, 543));
    EXPECT_EQ(map->size(), QSize(800, 600));

    // What settling the galaxy gives each planet is in the rules tests (GalaxyTest).
    const GameState& g = flow.game().state;
    // Nothing is selected after start-up; -1 is the no-selection value used throughout these
    // tests.
    EXPECT_EQ(g.selectedPlanet, -1);

    // The star field stays drawn on the window.
    int stars = 0;
    // Counts pure white pixels on the drawing surface. More than 900 of them shows the star field
    // is still drawn after start-up.
    const QImage drawing = find<DrawingSurface>(map, "mapArea")->drawing();
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixelColor(x, y) == Qt::white) ++stars;
    EXPECT_GT(stars, 900);
}

TEST_F(MapWindowTest, ResolutionWarningAt1024x768) {
    const QString expected = QStringLiteral(
        "The Current Resolution of Your Screen is:  1024 x 768\n\n"
        "If your Screen's Resolution is below 800 x 600 then you may have difficulty with this game "
        "in that you may not be able to see the entire screen.\n\n"
        "This game was designed for a 800 x 600 screen resolution and may not appear as intended "
        "for anything above or below 800 x 600.\n\n"
        "In this Case we strongly recommend that you change the setting of your Screen Resolution "
        "to 800 x 600 or higher");
    {
        // A 1024 x 768 screen is not 800 x 600, so opening shows the warning first.
        GameFlow flow(testFlowOptions(QSize(1024, 768)));
        MapWindow& map = flow.map();
        StartMenuPlayer players(2);
        ModalResponder responder;
        // The first Ok answers the resolution warning and the second the "You Have Been Warned!"
        // box that follows it. With both, open() succeeds.
        responder.then(ModalResponder::press(QMessageBox::Ok)).then(ModalResponder::press(QMessageBox::Ok));
        EXPECT_TRUE(flow.open());
        ASSERT_EQ(responder.seen().size(), 2u);
        EXPECT_EQ(responder.seen()[0].title, "Screen Resolution");
        EXPECT_EQ(responder.seen()[0].text, expected);
        EXPECT_EQ(responder.seen()[1].title, "Starvault");
        EXPECT_EQ(responder.seen()[1].text, "You Have Been Warned!");
        EXPECT_EQ(map.size(), QSize(1024, 768));  // sized to the real screen
    }
    {
        GameFlow flow(testFlowOptions(QSize(1024, 768)));
        ModalResponder responder;
        // Cancel on the warning brings the reminder box instead, and open() then returns false.
        responder.then(ModalResponder::press(QMessageBox::Cancel)).then(ModalResponder::press(QMessageBox::Ok));
        EXPECT_FALSE(flow.open());
        ASSERT_EQ(responder.seen().size(), 2u);
        EXPECT_EQ(responder.seen()[1].text, "Remember to Change to 800 x 600 screen resolution.");
        EXPECT_EQ(responder.seen()[1].title, "Starvault");
    }
}

TEST_F(MapWindowTest, SelectionPanelShowsWhatThePlayerKnows) {
    int entered = 0;
    StartedGame started({.openColony = [&](MapWindow&) { ++entered; }});
    MapWindow* map = &started.map();
    // Marking planet 10 as known at index 1 of knownBy makes its panel show its owner and name. It
    // also makes it selectable, as the case for planet 10 expects.
    started.state().PlanetTable[10].knownBy[1] = true;  // an explored planet of nobody

    // One body to click. selected is the planet index expected in the state afterwards, -1 where
    // the click selects no planet (unexplored planets, suns, asteroid fields).
    struct Case {
        const char* kind;
        int index;
        Panel want;
        int selected;
    };
    const QColor black(0, 0, 0);
    const Case cases[] = {
        {"imgPlanet", 0, {"Cmdr. Adrian", "Federation", "New Earth", "Terran Class Planet", QColor(255, 0, 0)}, 0},
        {"imgPlanet", 1, {"Gen. Michaels", "Confederacy", "Terra Prime", "Terran Class Planet", QColor(0, 0, 255)}, 1},
        {"imgPlanet", 5, {"???", "UNEXPLORED", "UNKNOWN", "Ocean Class Planet", black}, -1},
        {"imgPlanet", 20, {"???", "UNEXPLORED", "UNKNOWN", "Inferno Class Planet", black}, -1},
        {"imgPlanet", 21, {"???", "UNEXPLORED", "UNKNOWN", "Ringed Gaseous Class Planet", black}, -1},
        {"imgPlanet", 26, {"???", "UNEXPLORED", "UNKNOWN", "Lunar Gaseous Class Planet", black}, -1},
        {"imgPlanet", 10, {"None", "Independent", "Centarii 2", "Desert Class Planet", black}, 10},
        {"imgSun", 2, {"Nobody", "It's a Star!", "Vega", "Yellow Medium Sized Star", black}, -1},
        {"imgAsteroid", 4, {"N/A", "UNEXPLORED", "N/A", "Orbiting Asteroids", black}, -1},
        {"imgFlag", 0, {"Cmdr. Adrian", "Federation", "New Earth", "Terran Class Planet", QColor(255, 0, 0)}, 0},
    };
    // The selection marker, which must move over each clicked body.
    QWidget* marker = find(map, "imgSelect");
    for (const Case& c : cases) {
        MapPicture* body = picture(map, c.kind, c.index);
        click(body);
        Panel got = panel(map);
        std::string where = std::string(c.kind) + " " + std::to_string(c.index);
        EXPECT_EQ(got.leader, c.want.leader) << where;
        EXPECT_EQ(got.nation, c.want.nation) << where;
        EXPECT_EQ(got.name, c.want.name) << where;
        EXPECT_EQ(got.description, c.want.description) << where;
        EXPECT_EQ(got.background, c.want.background) << where;
        EXPECT_EQ(started.state().selectedPlanet, c.selected) << where;
        EXPECT_TRUE(marker->isVisible()) << where;
        // A flag's click puts the marker over the planet with the same index, not over the flag.
        QWidget* target = std::string(c.kind) == "imgFlag" ? picture(map, "imgPlanet", c.index) : body;
        EXPECT_EQ(marker->geometry(), target->geometry()) << where << ": the marker covers the body";
        EXPECT_FALSE(find<PictureBox>(map, "picSelect")->picture().isNull()) << where;

        // ENTER opens the colony screen only for the player's own planet.
        click(find(map, "cmdEnter"));
        // ENTER opens the colony screen only when planet 0 is selected, so entered must be 1
        // exactly for the cases with selected == 0.
        EXPECT_EQ(entered, c.selected == 0 ? 1 : 0) << where;
        entered = 0;
    }

    // Own planet, then a sun: ENTER opens nothing. Own planet, then the map: nothing.
    click(picture(map, "imgPlanet", 0));
    // Choosing a sun after the own planet leaves the selection at -1, so the ENTER that follows
    // must open nothing.
    click(picture(map, "imgSun", 0));
    click(find(map, "cmdEnter"));
    click(picture(map, "imgPlanet", 0));
    // A click on the map area itself clears the marker, the panel's texts and picture, and the
    // selected planet.
    QTest::mouseClick(find<DrawingSurface>(map, "mapArea"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(panel(map).leader, "");
    EXPECT_EQ(panel(map).description, "");
    EXPECT_TRUE(find<PictureBox>(map, "picSelect")->picture().isNull());
    EXPECT_EQ(started.state().selectedPlanet, -1);
    click(find(map, "cmdEnter"));
    EXPECT_EQ(entered, 0);
}

// A double click on one's own planet opens its colony screen, on the flag
// that flies over it too (where players naturally click); on another's
// planet or flag it only selects.
TEST_F(MapWindowTest, DoubleClickOnTheOwnPlanetOrItsFlagOpensOnlyTheOwnColony) {
    int entered = 0;
    StartedGame started({.openColony = [&](MapWindow&) { ++entered; }});
    MapWindow* map = &started.map();
    // These clicks go to the window handle rather than to a widget. Qt then delivers each one to
    // whatever widget lies on top at that point, which is how a player's click lands, marker
    // included.
    QWindow* window = map->windowHandle();
    ASSERT_NE(window, nullptr);
    // Keep planets 0 and 1 and their flags clear of other bodies so the clicks
    // land on them; player 2's flag is shown here to be clicked too.
    for (int planet : {0, 1}) {
        // Planets 0 and 1 are placed 1500 twips apart at top 600, each with its flag 270 twips to
        // the right and 90 above.
        const MapPos place{planet * 1500.0, 600};
        picture(map, "imgPlanet", planet)->moveToTwips(place);
        picture(map, "imgFlag", planet)->moveToTwips({place.left + 270, place.top - 90});
        picture(map, "imgFlag", planet)->show();
    }
    // Indices 0 to 5 are tried for both kinds. picture() returns null for a name that does not
    // exist, and those are skipped.
    for (const char* kind : {"imgSun", "imgAsteroid"})
        for (int i = 0; i < 6; ++i)
            if (auto* p = picture(map, kind, i)) p->hide();
    for (int i = 2; i < kPlanets; ++i) {
        picture(map, "imgPlanet", i)->hide();
        picture(map, "imgFlag", i)->hide();
    }
    // A body's centre in the map window's coordinates, the frame the window-level clicks use.
    auto centreInWindow = [&](const char* kind, int planet) {
        QWidget* body = picture(map, kind, planet);
        return body->mapTo(map, body->rect().center());
    };

    struct Case { const char* kind; int planet; bool opens; };
    for (const Case c : {Case{"imgPlanet", 0, true}, {"imgFlag", 0, true}, {"imgPlanet", 1, false},
                         {"imgFlag", 1, false}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.planet));
        // A plain click on the other planet first; then the first click of
        // the double click puts the marker over the body, and the second
        // must still reach the body beneath it.
        QTest::mouseClick(window, Qt::LeftButton, {}, centreInWindow("imgPlanet", 1 - c.planet));
        // Selecting the other planet first means the next click must really change the selection
        // to c.planet.
        ASSERT_EQ(started.state().selectedPlanet, 1 - c.planet);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreInWindow(c.kind, c.planet));
        EXPECT_EQ(started.state().selectedPlanet, c.planet);
        const int before = entered;
        QTest::mouseDClick(window, Qt::LeftButton, {}, centreInWindow(c.kind, c.planet));
        // The difference from before isolates this case's double click. Only planet 0 and its flag
        // may open a screen.
        EXPECT_EQ(entered - before, c.opens ? 1 : 0);
        EXPECT_EQ(started.state().selectedPlanet, c.planet);
    }
}

TEST_F(MapWindowTest, HeaderIsReadAgainWhenAModalScreenCloses) {
    // While this modal screen is open, the responder changes the money at index 1 of PlayerTable
    // and accepts. The header must show 1234 once execOver returns.
    StartedGame started({.openColony = [](MapWindow& map) {
        QDialog screen(&map);
        ModalResponder responder;
        responder.then([&map](QDialog* d) {
            map.game().state.PlayerTable[1].money = 1234;
            d->accept();
        });
        execOver(screen, map);
    }});
    MapWindow* map = &started.map();
    click(picture(map, "imgPlanet", 0));
    click(find(map, "cmdEnter"));
    EXPECT_EQ(text(map, "lblMoney"), "1234");
}

TEST_F(MapWindowTest, EndTurnHandsOverToPlayerTwo) {
    StartedGame started;
    MapWindow* map = &started.map();
    click(picture(map, "imgPlanet", 0));
    ModalResponder responder;
    // Ending the turn brings the name box for player two's planet; it offers "Terra Prime", and
    // the same name is given back.
    responder.then(ModalResponder::answer(QStringLiteral("Terra Prime")));
    click(find(map, "cmdEndTurn"));
    ASSERT_EQ(responder.seen().size(), 1u);
    EXPECT_EQ(responder.seen()[0].value, "Terra Prime");
    EXPECT_EQ(responder.seen()[0].title, "Name");

    EXPECT_EQ(text(map, "lblLeader"), "Gen. Michaels");
    EXPECT_EQ(text(map, "lblNation"), "Confederacy");
    // Player two's header, with 1100 where player one started on 1000.
    EXPECT_EQ(text(map, "lblMoney"), "1100");
    EXPECT_EQ(text(map, "lblTurn"), "2100 A.D.");
    EXPECT_EQ(find<SidePanel>(map, "picTools")->background(), QColor(0, 0, 255));
    // Only the current player's flag is shown, and the selection from player one's turn is
    // cleared.
    EXPECT_FALSE(picture(map, "imgFlag", 0)->isVisible());
    EXPECT_TRUE(picture(map, "imgFlag", 1)->isVisible());
    EXPECT_FALSE(find(map, "imgSelect")->isVisible());
    EXPECT_EQ(started.state().selectedPlanet, -1);

    // A second end of turn goes back to player one and moves the year on from 2100 to 2101.
    click(find(map, "cmdEndTurn"));  // back to player 1, a year on
    EXPECT_EQ(text(map, "lblTurn"), "2101 A.D.");
    EXPECT_EQ(text(map, "lblMoney"), "1100");
}

TEST_F(MapWindowTest, MenuDialogsShowTheirTextsAndChangeNothing) {
    StartedGame started;
    MapWindow* map = &started.map();
    ModalResponder responder;
    // Two rejects close the load and save file dialogs, and Ok answers the help box, in the order
    // the three actions are triggered.
    responder.then(ModalResponder::reject()).then(ModalResponder::reject())
        .then(ModalResponder::press(QMessageBox::Ok));
    map->findChild<QAction*>(QStringLiteral("mnuLoad"))->trigger();
    map->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
    map->findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
    ASSERT_EQ(responder.seen().size(), 3u);
    EXPECT_EQ(responder.seen()[0].title, "Load Saved Game File");
    EXPECT_EQ(responder.seen()[0].value, "Saved Games (*.sav)");
    EXPECT_EQ(responder.seen()[1].title, "Save Game File");
    EXPECT_EQ(responder.seen()[1].value, "Saved Games (*.sav)");
    EXPECT_EQ(responder.seen()[2].title, "Starvault");
    EXPECT_EQ(responder.seen()[2].text,
              "Help Contents Are Currently Not Available. Please See Other Documentation.");
    // None of the three dialogs changed the game: the money is still the starting 1000.
    EXPECT_EQ(text(map, "lblMoney"), "1000");
}
