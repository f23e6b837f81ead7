// The whole game without a mouse: the map's bodies by arrows, typed names,
// Space and Enter; a full turn on the real map window with keys alone; the
// intro, the start menu and the about screen by keys.
#include <gtest/gtest.h>

#include <QMenu>
#include <QWindow>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ColonyTestSupport.h"
#include "intro/AboutScreen.h"
#include "intro/IntroWindow.h"
#include "map/MapWindow.h"
#include "map/rules/MapKeys.h"
#include "map/rules/Selection.h"
#include "platform/reader/FocusMark.h"
#include "support/RecordingMediaControl.h"
#include "support/MapProbe.h"
#include "support/StartedGame.h"

using namespace sv;
using namespace colonytest;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("<none>"); }

void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* to = focused() ? focused() : QApplication::activeWindow();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, k, m);
}

// Tab until the control of that name has the keyboard: false if it never does.
bool tabTo(const QString& name) {
    for (int i = 0; i < 40 && focusedName() != name; ++i) key(Qt::Key_Tab);
    return focusedName() == name;
}

// Out of the map and back onto the same body: the letters typed next begin a
// new name (the pause that does the same is the map rules' to test).
void newName() {
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab);
}

void activate(QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace

TEST(MapKeyboard, ArrowsTypedNamesSpaceAndEnterOnTheBodies) {
    int opened = 0;
    StartedGame started({.openColony = [&](MapWindow&) { ++opened; }});
    MapWindow& map = started.map();
    activate(&map);
    const std::vector<MapPicture*> bodies = mapBodies(&map);
    ASSERT_EQ(bodies.size(), std::size_t(kPlanets + kSuns + kAsteroidFields));

    // Tab enters the map from END TURN, on the player's home planet, which
    // carries the focus mark; Shift+Tab leaves it again.
    ASSERT_TRUE(tabTo("cmdEndTurn"));
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), bodies[0]);
    EXPECT_EQ(markedControl(), bodies[0]);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "cmdEndTurn");
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), bodies[0]);
    EXPECT_EQ(started.state().selectedPlanet, -1);  // the keyboard alone selects nothing

    // Each arrow leads where the map's rule says; Tab then comes back to the
    // body left last.
    std::vector<MapPos> places;
    for (int k = 0; k < kBodies; ++k) places.push_back(placeOf(started.game().world, bodyAt(k)));
    struct Arrow { Qt::Key key; Heading heading; };
    const Arrow arrows[] = {{Qt::Key_Right, Heading::Right}, {Qt::Key_Down, Heading::Down},
                            {Qt::Key_Left, Heading::Left}, {Qt::Key_Up, Heading::Up}};
    int at = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Arrow& a : arrows) {
            const int want = nearestInDirection(places, at, a.heading);
            key(a.key);
            if (want >= 0) at = want;
            ASSERT_EQ(focused(), bodies[at]) << int(a.heading);
        }
    }

    // Typed letters reach a body by the name a reader hears: a star's, an
    // unexplored planet, the home planet.
    struct Typed { const char* letters; QString want; };
    const Typed typed[] = {{"new", QStringLiteral("New Earth, your planet")},
                           {"u", QStringLiteral("Unexplored planet")}};
    for (const Typed& t : typed) {
        newName();
        QTest::keyClicks(focused(), QLatin1String(t.letters));
        auto* body = qobject_cast<MapPicture*>(focused());
        ASSERT_NE(body, nullptr) << t.letters;
        EXPECT_EQ(body->spoken(), t.want) << t.letters;
    }
    // A star: its name begins the word before ", star".
    const QString star = bodies[kPlanets]->spoken();
    ASSERT_TRUE(star.endsWith(QStringLiteral(", star"))) << star.toStdString();
    newName();
    QTest::keyClicks(focused(), star.left(star.indexOf(QLatin1Char(','))));
    EXPECT_EQ(qobject_cast<MapPicture*>(focused())->spoken(), star);

    // Space on a sun selects it as a click does: the panel names it, no planet is selected.
    key(Qt::Key_Space);
    EXPECT_EQ(child<QLabel>(&map, "lblPName")->text(), star.left(star.indexOf(QLatin1Char(','))));
    EXPECT_EQ(started.state().selectedPlanet, -1);

    // Enter on a planet not yet selected selects it; Enter again on the
    // player's own selected planet opens the colony screen.
    newName();
    QTest::keyClicks(focused(), QStringLiteral("new"));
    ASSERT_EQ(focused(), bodies[0]);
    key(Qt::Key_Return);
    EXPECT_EQ(started.state().selectedPlanet, 0);
    EXPECT_EQ(opened, 0);
    key(Qt::Key_Enter);
    EXPECT_EQ(opened, 1);

    // An unexplored planet: Enter does what a click does (the panel says
    // "UNEXPLORED", no planet is selected), again and again; nothing opens.
    newName();
    QTest::keyClicks(focused(), QStringLiteral("u"));
    ASSERT_LT(std::find(bodies.begin(), bodies.end(), focused()) - bodies.begin(), kPlanets);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(&map, "lblSNation")->text(), "UNEXPLORED");
    EXPECT_EQ(started.state().selectedPlanet, -1);
    EXPECT_EQ(opened, 1);
}

TEST(MapKeyboard, AMouseClickMovesNoKeyboardFocusOntoTheMap) {
    StartedGame started;
    MapWindow& map = started.map();
    activate(&map);
    // As shown, the keyboard is on the side panel, not on the map.
    QWidget* before = focused();
    EXPECT_EQ(focusedName(), "cmdEnter");
    MapPicture* planet = mapBodies(&map)[3];
    QTest::mouseClick(planet, Qt::LeftButton, {}, planet->rect().center());
    EXPECT_EQ(child<QLabel>(&map, "lblSNation")->text(), "UNEXPLORED");
    EXPECT_EQ(focused(), before);
    EXPECT_NE(markedControl(), planet);
    // Tab from END TURN then comes to the body picked last.
    ASSERT_TRUE(tabTo("cmdEndTurn"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), planet) << focusedName().toStdString();
}

TEST(MapKeyboard, AltWithAMenusLetterOpensThatMenuFromTheSidePanelAndFromABody) {
    StartedGame started;
    MapWindow& map = started.map();
    activate(&map);
    struct Case {
        Qt::Key letter;
        const char* menu;
    };
    const Case menus[] = {{Qt::Key_G, "&Game"}, {Qt::Key_O, "&Options"}, {Qt::Key_H, "&Help"}};
    for (const char* from : {"cmdEnter", "a body"}) {
        if (QLatin1String(from) == QLatin1String("a body")) {
            ASSERT_TRUE(tabTo("cmdEndTurn"));
            key(Qt::Key_Tab);
        } else {
            ASSERT_TRUE(tabTo(QLatin1String(from)));
        }
        QWidget* before = focused();
        for (const Case& c : menus) {
            SCOPED_TRACE(std::string(from) + " " + c.menu);
            // As the window system hands them over: Alt down, the letter,
            // Alt up, the letter up.
            QWindow* window = map.windowHandle();
            QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyPress(window, c.letter, Qt::AltModifier);
            QMenu* open = nullptr;
            QTRY_VERIFY(open = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QTest::keyRelease(open->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
            QTest::keyRelease(open->windowHandle(), c.letter, Qt::NoModifier);
            QTest::qWait(20);
            EXPECT_EQ(QApplication::activePopupWidget(), open);
            EXPECT_EQ(open->title(), QLatin1String(c.menu));
            // Escape twice: the menu, then the bar; the keyboard is back where it was.
            QTest::keyClick(open, Qt::Key_Escape);
            if (focused() != before) key(Qt::Key_Escape);
            QTRY_COMPARE(focused(), before);
        }
    }
}

TEST(MapKeyboard, AFullTurnWithKeysAlone) {
    StartedGame started;  // two players, the real colony screens
    MapWindow& map = started.map();
    activate(&map);
    Planet& home = started.state().PlanetTable[0];
    const int mineWorkers = home.mineWorkers;

    ASSERT_TRUE(tabTo("cmdEndTurn"));
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), mapBodies(&map)[0]);
    key(Qt::Key_Space);  // select the home planet
    ASSERT_EQ(started.state().selectedPlanet, 0);

    bool sliderMoved = false, ordered = false;
    ModalResponder driver;
    driver
        .then("frmColony",
            [&](QWidget* colony) {
                // One mine worker fewer: Tab to the mines' slider, Left.
                sliderMoved = tabTo("sldWorkers(1)");
                key(Qt::Key_Left);
                QTest::keyClick(colony, Qt::Key_P, Qt::AltModifier);
            })
        .then("frmProduct",
            [&](QWidget* production) {
                if (tabTo("sldWorkers(0)")) key(Qt::Key_PageUp);  // construction 5
                QTest::keyClick(production, Qt::Key_T, Qt::AltModifier);
            })
        .then("frmBuild",
            [&](QWidget* build) {
                ordered = tabTo("txtBuild(0)");
                key(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focused(), QStringLiteral("1"));  // one residence
                QTest::keyClick(build, Qt::Key_B, Qt::AltModifier);
            })
        .then("frmProduct",
            [](QWidget* production) {
                activate(production);  // as a window manager does when the screen above closes
                QTest::keyClick(production, Qt::Key_D, Qt::AltModifier);
            })
        .then("frmColony", [](QWidget* colony) {
            activate(colony);
            QTest::keyClick(colony, Qt::Key_C, Qt::AltModifier);
        });
    key(Qt::Key_Return);  // Enter on the selected own planet: the colony screen
    // Every screen has closed by the time the key returns.
    ASSERT_TRUE(driver.done() && !QApplication::activeModalWidget())
        << driver.opened().join(',').toStdString() << " " << focusedName().toStdString();
    EXPECT_EQ(driver.opened(), (QStringList{"frmColony", "frmProduct", "frmBuild", "frmProduct", "frmColony"}));
    EXPECT_TRUE(sliderMoved);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(home.mineWorkers, mineWorkers - 1);
    EXPECT_EQ(home.constructionAlloc, 5);
    EXPECT_EQ(home.order[Residences], 1);

    // Back on the map (active again, as a window manager makes it) with the
    // keyboard on the planet: on to END TURN, where player 2 names the home
    // planet with keys too.
    activate(&map);
    EXPECT_EQ(focused(), mapBodies(&map)[0]);
    ASSERT_TRUE(tabTo("cmdEndTurn"));
    driver.then("inputBox", [](QWidget*) {
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), QStringLiteral("Far Haven"));
        key(Qt::Key_Return);
    });
    key(Qt::Key_Space);
    EXPECT_TRUE(driver.done()) << driver.opened().join(',').toStdString();
    EXPECT_EQ(started.state().currentPlayer, 2);
    int home2 = -1;
    for (int i = 0; i < kPlanets; ++i)
        if (started.state().PlanetTable[i].owner == 2) home2 = i;
    ASSERT_GE(home2, 0);
    EXPECT_EQ(started.state().PlanetTable[home2].name, "Far Haven");
}

TEST(IntroKeys, EscapeSpaceAndReturnActAsAClickOtherKeysDoNothing) {
    RecordingMediaControl recorder;
    ScopedMediaControl scoped(recorder);
    struct Case { Qt::Key key; bool clicks; };
    const Case cases[] = {{Qt::Key_Escape, true}, {Qt::Key_Space, true}, {Qt::Key_Return, true},
                          {Qt::Key_Enter, true}, {Qt::Key_A, false}, {Qt::Key_Tab, false}};
    for (const Case& c : cases) {
        // The intro stands still on its simulated clock while the key is pressed.
        Random random(1);
        IntroWindow intro(QSize(800, 600), nullptr, QString(), random, 0);
        intro.useFastClock(0);
        int menus = 0;
        intro.showStartMenu = [&] { ++menus; };
        int before = -1, after = -1;
        QTimer::singleShot(0, &intro, [&] {
            const intro::IntroMachine& machine = intro.findChild<IntroStage*>()->machine();
            EXPECT_TRUE(QTest::qWaitFor([&] { return machine.timerInterval(intro::Timer::StarScroll) != 0; }));
            before = machine.timerInterval(intro::Timer::World);
            QTest::keyClick(&intro, c.key);
            after = machine.timerInterval(intro::Timer::World);
            intro.useFastClock(5000);  // then on to its end
        });
        intro.run();
        // A click during the title card ends the bombardment early: the
        // world timer runs at its quick pace.
        EXPECT_EQ(after != before, c.clicks) << c.key << " " << before << " -> " << after;
        EXPECT_EQ(menus, 1);
    }
}

TEST(AboutKeys, EscapeSpaceAndReturnCloseItOtherKeysDoNot) {
    struct Case { Qt::Key key; bool closes; };
    const Case cases[] = {{Qt::Key_Escape, true}, {Qt::Key_Space, true}, {Qt::Key_Return, true},
                          {Qt::Key_Enter, true}, {Qt::Key_A, false}, {Qt::Key_Tab, false}};
    for (const Case& c : cases) {
        Random random(1);
        AboutScreen about(nullptr, QSize(800, 600), random);
        about.show();
        activate(&about);
        QTest::keyClick(&about, c.key);
        EXPECT_EQ(!about.isVisible(), c.closes) << c.key;
    }
}
