// A modal screen or box takes all input: quick access keys, whose clicks land
// about 100 ms after the key, and clicks or keys sent to a window under the
// modal one never act there, and a press cancelled that way stays cancelled.
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

#include "ColonyTestSupport.h"
#include "colony/ColonyScreen.h"
#include "colony/ConstructionScreen.h"
#include "colony/ProductionScreen.h"
#include "map/MapWindow.h"
#include "support/StartedGame.h"

using namespace sv;
using namespace colonytest;

namespace {

struct TurnState {
    int player, year, selected;
    bool operator==(const TurnState&) const = default;
};
void PrintTo(const TurnState& s, std::ostream* os) {
    *os << "player " << s.player << ", year " << s.year << ", selected " << s.selected;
}
TurnState turnState(const GameState& g) { return {g.currentPlayer, g.gameYear, g.selectedPlanet}; }

// A started game on the real map window, player 1's home planet 0 selected.
std::unique_ptr<StartedGame> mapWithHomeSelected() {
    auto started = std::make_unique<StartedGame>();
    EXPECT_TRUE(started->named());
    MapWindow* map = &started->map();
    QWidget* home = map->findChild<QWidget*>(QStringLiteral("imgPlanet(0)"));
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    EXPECT_EQ(started->state().selectedPlanet, 0);
    EXPECT_TRUE(QTest::qWaitForWindowActive(map));
    return started;
}

}  // namespace

TEST(ModalInput, EndTurnNeverRunsUnderTheColonyScreen) {
    // Each way in opens the colony screen while an END TURN press is pending.
    struct Case {
        const char* what;
        std::function<void(MapWindow&)> keys;
    };
    const Case cases[] = {
        {"Alt+E then Alt+T",
         [](MapWindow& map) {
             QTest::keyClick(&map, Qt::Key_E, Qt::AltModifier);
             QTest::keyClick(&map, Qt::Key_T, Qt::AltModifier);
         }},
        {"Alt+T then a double-click on the own planet",
         [](MapWindow& map) {
             QTest::keyClick(&map, Qt::Key_T, Qt::AltModifier);
             QWidget* home = map.findChild<QWidget*>(QStringLiteral("imgPlanet(0)"));
             QTest::mouseDClick(home, Qt::LeftButton, {}, home->rect().center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto started = mapWithHomeSelected();
        MapWindow* map = &started->map();
        const TurnState before = turnState(started->state());
        TurnState inside{};
        QString modalInside;
        ModalResponder driver;
        driver.then("frmColony", [&](QWidget* colony) {
            // Long past the pending press, and then a click and an access key
            // sent straight at the map under the screen.
            QTest::qWait(300);
            QPushButton* endTurn = map->findChild<QPushButton*>(QStringLiteral("cmdEndTurn"));
            QTest::mouseClick(endTurn, Qt::LeftButton, {}, endTurn->rect().center());
            QTest::keyClick(map, Qt::Key_T, Qt::AltModifier);
            QTest::qWait(300);
            inside = turnState(started->state());
            modalInside = QApplication::activeModalWidget()->objectName();
            click(colony, "cmdClose");
        });
        c.keys(*map);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.done(); }, 3000));
        EXPECT_EQ(modalInside, "frmColony");
        EXPECT_EQ(inside, before);
        // The press was cancelled, not put off until the screen closed.
        QTest::qWait(300);
        EXPECT_EQ(turnState(started->state()), before);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(ModalInput, QuickAccessKeysOnProductionCloseNothingUnderConstruction) {
    FakeMap map;
    Planet& p = startingColony(map.game);
    p.productionPoints = 20;
    CountingActivation opener;
    ProductionScreen screen(nullptr, map.game, map);
    bool productionOpenUnderConstruction = false;
    ModalResponder driver;
    driver
        .then("frmProduct",
            [](QWidget* w) {
                // Construction, then at once Cancel.
                QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
                QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
            })
        .then("frmBuild",
            [&](QWidget* w) {
                QTest::qWait(300);
                productionOpenUnderConstruction = screen.isVisible();
                click(w, "cmdClose");
            })
        .then("frmProduct", ModalResponder::click("cmdClose"));
    execOver(screen, opener);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(productionOpenUnderConstruction);
    EXPECT_EQ(driver.opened(), (QStringList{"frmProduct", "frmBuild", "frmProduct"}));
}

// A planet number outside the table stops a debug build at once; a release
// build opens the screen empty and lets it read and write nothing.
TEST(ModalInput, ScreensRefuseAPlanetOutsideTheTable) {
#ifndef QT_NO_DEBUG
    GTEST_SKIP() << "debug builds stop on the assertion instead";
#endif
    for (int outside : {-1, int(kPlanets), -32768}) {
        SCOPED_TRACE(outside);
        FakeMap map;
        startingColony(map.game).productionPoints = 20;
        map.game.state.selectedPlanet = static_cast<int16>(outside);
        const std::vector<long long> before = allFigures(map.game.state);
        {
            ColonyScreen colony(nullptr, map.game, map);
            colony.show();
            EXPECT_EQ(labelText(&colony, "lblPop"), "");
            QTest::keyClick(child<QWidget>(&colony, "sldWorkers(0)"), Qt::Key_Right);
            for (const char* b : {"cmdProduct", "cmdResearch", "cmdClose"}) click(&colony, b);
            EXPECT_FALSE(colony.isVisible());
        }
        {
            ProductionScreen production(nullptr, map.game, map);
            production.show();
            EXPECT_EQ(labelText(&production, "lblConstruct"), "");
            QTest::keyClick(child<QWidget>(&production, "sldWorkers(1)"), Qt::Key_Right);
            for (const char* b : {"cmdBuild", "cmdArmy", "cmdFleet", "cmdDone"}) click(&production, b);
            EXPECT_FALSE(production.isVisible());
        }
        {
            ConstructionScreen construction(nullptr, map.game, map);
            construction.show();
            EXPECT_EQ(child<QLineEdit>(&construction, "txtBuild(0)")->text(), "");
            type(&construction, "txtBuild(0)", "5");
            click(&construction, "cmdBuild");
        }
        EXPECT_EQ(allFigures(map.game.state), before);
    }
}

// A completer's list pops up as a window without an owner; it still belongs to
// the modal box whose entry opened it, so its keys reach it (typing a saved
// game's name in the file dialog must not lock the dialog).
TEST(ModalInput, APopUpListOfTheModalBoxTakesItsKeys) {
    guardModalInput();
    QWidget under;
    under.show();
    QDialog box(&under);
    auto* edit = new QLineEdit(&box);
    auto* completer = new QCompleter(QStringList{QStringLiteral("alpha.sav"), QStringLiteral("alpine.sav")}, edit);
    edit->setCompleter(completer);
    bool popupShown = false;
    QString chosen;
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated),
                     [&](const QString& text) { chosen = text; });
    QTimer::singleShot(0, &box, [&] {
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("alp"));
        popupShown = QTest::qWaitFor([&] { return completer->popup()->isVisible(); }, 2000);
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(chosen, QStringLiteral("alpha.sav"));
    EXPECT_FALSE(completer->popup()->isVisible());
}
