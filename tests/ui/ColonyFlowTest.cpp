// A turn through the real map window: select the home planet, ENTER, divide
// the workers and production, order structures, close everything, END TURN,
// and see the orders built at the player's next turn.
#include <QPushButton>
#include <QSlider>

#include "ColonyTestSupport.h"
#include "map/MapWindow.h"
#include "support/StartedGame.h"

using namespace sv;
using namespace colonytest;

namespace {

QSlider* slider(QWidget* screen, int i) {
    return screen->findChild<QSlider*>(QStringLiteral("sldWorkers(%1)").arg(i));
}

}  // namespace

TEST(ColonyFlow, ATurnFromTheMapThroughEveryColonyScreen) {
    StartedGame started;
    EXPECT_TRUE(started.named());
    MapWindow& map = started.map();
    QWidget* planet0 = child<QWidget>(&map, "imgPlanet(0)");
    ASSERT_NE(planet0, nullptr);
    QTest::mouseClick(planet0, Qt::LeftButton, {}, planet0->rect().center());
    ASSERT_EQ(started.state().selectedPlanet, 0);
    const QString description = labelText(&map, "lblSelect");

    QPoint colonyPlace;
    QString colonyDescription;
    ModalResponder driver;
    driver
        .then("frmColony",
            [&](QWidget* w) {
                colonyPlace = w->pos();
                colonyDescription = labelText(w, "lblSelect");
                QTest::keyClick(slider(w, 1), Qt::Key_Left);  // mines 19
                click(w, "cmdProduct");
            })
        .then("frmProduct",
            [](QWidget* w) {
                QTest::keyClick(slider(w, 0), Qt::Key_PageUp);  // construction 5
                click(w, "cmdBuild");
            })
        .then("frmBuild",
            [](QWidget* w) {
                type(w, "txtBuild(0)", "2");
                type(w, "txtBuild(1)", "3");
                click(w, "cmdBuild");
            })
        .then("frmProduct", ModalResponder::click("cmdDone"))
        .then("frmColony", ModalResponder::click("cmdClose"));
    click(&map, "cmdEnter");
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.opened(),
              (QStringList{"frmColony", "frmProduct", "frmBuild", "frmProduct", "frmColony"}));
    EXPECT_EQ(colonyPlace, QPoint(12, 47));
    EXPECT_EQ(colonyDescription, description);

    Planet& home = started.state().PlanetTable[0];
    EXPECT_EQ(home.mineWorkers, 19);
    EXPECT_EQ(home.foodProduced, 100);
    EXPECT_EQ(home.foodSurplus, 0);
    EXPECT_EQ(home.productionPoints, 20);
    EXPECT_EQ(home.constructionAlloc, 5);
    EXPECT_EQ(home.order[Residences], 2);
    EXPECT_EQ(home.order[Farms], 3);
    EXPECT_EQ(home.farms(), 50);  // built only when player 1's next turn begins

    // END TURN: player 2 names the home planet; END TURN again: player 1's
    // planet grows by its surplus and its standing orders.
    ModalResponder turns;
    turns.then("inputBox", ModalResponder::answer("Terra Prime"));
    click(&map, "cmdEndTurn");
    EXPECT_TRUE(turns.done());
    EXPECT_EQ(labelText(&map, "lblLeader"), "Gen. Michaels");
    EXPECT_EQ(started.state().selectedPlanet, -1);
    click(&map, "cmdEndTurn");
    EXPECT_EQ(labelText(&map, "lblLeader"), "Cmdr. Adrian");
    EXPECT_EQ(home.farms(), 53);
    EXPECT_EQ(home.residences(), 102);
    EXPECT_EQ(home.population, 100);
    EXPECT_EQ(started.state().PlayerTable[1].money, 1100);
    EXPECT_EQ(labelText(&map, "lblMoney"), "1100");
}
