// The colony screen and the frame that all colony screens share, through
// real clicks and keys on the offscreen platform.
#include <QRegularExpression>
#include <QSlider>
#include <functional>
#include <memory>

#include "ColonyTestSupport.h"
#include "colony/ColonyScreen.h"
#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ProductionScreen.h"
#include "colony/ResearchScreen.h"
#include "platform/widgets/Controls.h"

using namespace sv;
using namespace colonytest;

namespace {

// Looks the slider up by its object name, sldWorkers(i); the index order is farms, mines,
// factories, labs, draft, as the tests below press them.
QSlider* slider(QWidget* screen, int i) {
    return child<QSlider>(screen, QStringLiteral("sldWorkers(%1)").arg(i));
}

// Reads the first n sliders' values in index order; a missing slider reads as -999, so a
// comparison with the expected vector fails and shows where rather than dereferencing null.
std::vector<int> sliderValues(QWidget* screen, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(slider(screen, i) ? slider(screen, i)->value() : -999);
    return v;
}

}  // namespace

TEST(ScreenFrame, EveryScreenStandsOverTheMapAreaInItsFrame) {
    // One screen per case: make builds it on the case's map, size and place are the geometry
    // expected after show(), and title names the label whose colour must follow the player's.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ScreenFrame>(FakeMap&)> make;
        QSize size;
        QPoint place;
        const char* title;  // the label that takes the player's colour
    };
    // 172.5 twips is 11.5 pixels and rounds to 12; 697.5 to 47; 1357.5 to 91.
    const Case cases[] = {
        {"frmColony", [](FakeMap& m) { return std::make_unique<ColonyScreen>(nullptr, m.game, m); },
         QSize(604, 507), QPoint(12, 47), "lblName"},
        {"frmProduct", [](FakeMap& m) { return std::make_unique<ProductionScreen>(nullptr, m.game, m); },
         QSize(604, 419), QPoint(12, 91), "lblTitle"},
        {"frmBuild", [](FakeMap& m) { return std::make_unique<ConstructionScreen>(nullptr, m.game, m); },
         QSize(604, 419), QPoint(12, 91), "lblTitle"},
        {"frmResearch", [](FakeMap& m) { return std::make_unique<ResearchScreen>(nullptr, m.game, m); },
         QSize(604, 419), QPoint(12, 91), "lblTitle"},
        {"frmArmy", [](FakeMap& m) { return std::make_unique<ArmyScreen>(nullptr, m.game, m); },
         QSize(604, 419), QPoint(12, 91), "lblTitle"},
        {"frmFleet", [](FakeMap& m) { return std::make_unique<FleetScreen>(nullptr, m.game, m); },
         QSize(604, 419), QPoint(12, 91), "lblTitle"},
    };
    // Each case builds its own FakeMap and colony, so nothing one screen stores reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMap map;
        Planet& p = startingColony(map.game);
        p.productionPoints = 20;
        // The colour given to the player at index 1 is expected back both as the window's
        // background and as the title's svTextColour property.
        map.game.state.PlayerTable[1].colour = rgb(200, 40, 10);
        std::unique_ptr<ScreenFrame> screen = c.make(map);
        EXPECT_EQ(screen->objectName(), QString::fromUtf8(c.name));
        EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(screen->windowType(), Qt::Dialog);
        EXPECT_TRUE(screen->isModal());
        screen->show();
        // Geometry is checked only after show(); the places follow the twip roundings noted above
        // the cases.
        EXPECT_EQ(screen->geometry(), QRect(c.place, c.size));
        EXPECT_EQ(screen->background(), QColor(200, 40, 10));
        QLabel* title = child<QLabel>(screen.get(), QLatin1String(c.title));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("svTextColour").value<QColor>(), QColor(200, 40, 10));
        // The star field lies behind every control, 4 pixels in.
        QList<QLabel*> stars = screen->findChildren<QLabel*>(QRegularExpression("^imgStars"),
                                                             Qt::FindDirectChildrenOnly);
        ASSERT_EQ(stars.size(), 1);
        EXPECT_EQ(stars[0]->pos(), QPoint(4, 4));
        // Index 0 among the children is the bottom of the stacking order, so every later control
        // is drawn over the stars.
        EXPECT_EQ(screen->children().indexOf(stars[0]), 0);
        EXPECT_FALSE(stars[0]->pixmap().isNull());
        // The window's own colour shows in the margin.
        EXPECT_EQ(screen->grab().toImage().pixelColor(1, 1), QColor(200, 40, 10));
        grabIfAsked(screen.get(), QLatin1String(c.name));
        // Escape is the screen's CLOSE or Cancel; a modified Escape is nothing.
        QTest::keyClick(screen.get(), Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(screen->isVisible());
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        EXPECT_FALSE(screen->isVisible()) << c.name;
    }
}

TEST(ColonyScreen, StartingColonyShowsItsFigures) {
    FakeMap map;
    startingColony(map.game);
    ColonyScreen screen(nullptr, map.game, map);
    screen.show();
    // With 100 people, 50 + 20 + 20 + 10 + 0 workers leave none free, hence lblAvailable " 0/
    // 100": free workers, then those employed.
    EXPECT_EQ(sliderValues(&screen, 5), (std::vector<int>{50, 20, 20, 10, 0}));
    // The first four maxima match the structure counts in lblFarms, lblMines, lblFactories and
    // lblLabs.
    const int maxima[] = {50, 20, 20, 10, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slider(&screen, i)->maximum(), maxima[i]);
        EXPECT_TRUE(slider(&screen, i)->isVisible());
    }
    // Food is two per farm worker: 50 workers make 100, which feeds a population of 100 with 0
    // left over.
    const std::pair<const char*, const char*> labels[] = {
        {"lblName", "Colony Of:   New Earth"}, {"lblLeader", "Cmdr. Adrian"},
        {"lblNation", "Federation"}, {"lblMoney", "1000"}, {"lblSelect", "Terran Class Planet"},
        {"lblLands", "1000"}, {"lblPop", "100"}, {"lblHouses", "100"}, {"lblBarracks", "10"},
        {"lblFarms", "50"}, {"lblMines", "20"}, {"lblFactories", "20"}, {"lblLabs", "10"},
        {"lblSlidPop(0)", "50"}, {"lblSlidPop(1)", "20"}, {"lblSlidPop(2)", "20"},
        {"lblSlidPop(3)", "10"}, {"lblSlidPop(4)", "0"}, {"lblAvailable", " 0/ 100"},
        {"lblFoodProd", "100"}, {"lblFeedPop", "100"}, {"lblFoodPlus", "0"},
        {"lblFoodStatus", ""}, {"lblFarm", "Farms:"}, {"lblDraft", "Draft:"},
    };
    for (auto [name, text] : labels) EXPECT_EQ(labelText(&screen, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(screen.background(), QColor(255, 0, 0));
    auto* pic = child<PictureBox>(&screen, QStringLiteral("picPlanet"));
    EXPECT_EQ(pic->picture().size(), QSize(64, 32));
    EXPECT_EQ(pic->background(), QColor(Qt::black));
    grabIfAsked(&screen, QStringLiteral("frmColony-start"));
}

// Stored figures outside a slider's range show at the nearer end of it, and
// CLOSE then stores what the sliders show: the figures stay within range.
TEST(ColonyScreen, StoredCountsOutsideTheRangeShowClampedAndCloseStoresThem) {
    FakeMap map;
    Planet& p = startingColony(map.game);
    // 40 farms cap the farm slider at 40, so 50 stored farm workers show as 40.
    p.farms() = 40;         // 50 farm workers on 40 farms
    // A negative mine count hides the mine slider, but its maximum is still 10, so 15 stored mine
    // workers show as 10.
    p.mines() = -3;         // no mines: hidden slider, range 0..10
    p.mineWorkers = 15;
    // A negative stored count shows at the slider's lower end, 0.
    p.labWorkers = -4;
    ColonyScreen screen(nullptr, map.game, map);
    screen.show();
    EXPECT_EQ(sliderValues(&screen, 5), (std::vector<int>{40, 10, 20, 0, 0}));
    EXPECT_FALSE(slider(&screen, 1)->isVisible());
    EXPECT_EQ(slider(&screen, 1)->maximum(), 10);
    // Shown values 40 + 10 + 20 + 0 + 0 employ 70 of the 100 people, leaving 30 free.
    EXPECT_EQ(labelText(&screen, "lblAvailable"), " 30/ 70");
    // 40 farm workers feed 80 of 100: the food question comes up.
    ModalResponder driver;
    driver.then(ModalResponder::press(QMessageBox::Yes));
    click(&screen, "cmdClose");
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(screen.isVisible());
    // CLOSE stored the clamped values the sliders showed, not the stored ones from before.
    EXPECT_EQ(p.farmWorkers, 40);
    EXPECT_EQ(p.mineWorkers, 10);
    EXPECT_EQ(p.labWorkers, 0);
}

// 20000 farm workers at two food each would make 40000; the figure stops at 32767 instead of
// wrapping negative.
TEST(ColonyScreen, LargeFarmFiguresSaturateInsteadOfWrapping) {
    FakeMap map;
    Planet& p = startingColony(map.game);
    p.farms() = 20000;
    p.farmWorkers = 20000;
    ColonyScreen screen(nullptr, map.game, map);
    screen.show();
    EXPECT_EQ(labelText(&screen, "lblFoodProd"), "32767");
    // No answer is queued here, so done() together with the hidden screen means CLOSE went through
    // without a food question: the surplus, 32767 - 100 = 32667, is positive.
    ModalResponder noQuestion;
    click(&screen, "cmdClose");
    EXPECT_TRUE(noQuestion.done());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(p.foodProduced, 32767);
    EXPECT_EQ(p.foodSurplus, 32667);
}

// The player's moves on both screens: one donor gives the whole rise.
TEST(Rebalancing, PlayersMovesOnBothScreens) {
    // production picks the production screen (four sliders) over the colony screen (five); k is
    // the slider pressed, key the press, after the expected slider values and labels the expected
    // label texts.
    struct Case {
        const char* what;
        bool production;
        std::function<void(Planet&)> setUp;
        int k;
        Qt::Key key;
        std::vector<int> after;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // Worked case: PageUp on draft raises it by 5 from 0; no worker is free, so labs alone drop 10
    // to 5 and the colony still shows 0 free. In the 96-employed case the 4 free workers are left
    // alone and labs still give all 5.
    const Case cases[] = {
        {"draft 5 lowers labs", false, [](Planet&) {}, 4, Qt::Key_PageUp, {50, 20, 20, 5, 5},
         {{"lblAvailable", " 0/ 100"}, {"lblSlidPop(3)", "5"}, {"lblSlidPop(4)", "5"},
          {"lblFoodProd", "100"}, {"lblFoodPlus", "0"}}},
        {"labs at 0: factories give", false,
         [](Planet& p) { p.labWorkers = 0; p.factories() = 30; p.factoryWorkers = 30; }, 4,
         Qt::Key_PageUp, {50, 20, 25, 0, 5}, {{"lblAvailable", " 0/ 100"}}},
        {"hidden labs still give", false, [](Planet& p) { p.labs() = 0; }, 4, Qt::Key_PageUp,
         {50, 20, 20, 5, 5}, {{"lblAvailable", " 0/ 100"}}},
        {"no donor: nothing else moves", false,
         [](Planet& p) {
             // 10 people all on farms: PageUp lifts farms to 15 with no donor, leaving -5 free; 15
             // workers make 30 food, 20 more than 10 people eat.
             p.population = 10; p.farmWorkers = 10; p.mineWorkers = 0; p.factoryWorkers = 0;
             p.labWorkers = 0;
         },
         0, Qt::Key_PageUp, {15, 0, 0, 0, 0},
         {{"lblAvailable", "-5/ 15"}, {"lblFoodProd", "30"}, {"lblFoodPlus", "20"}}},
        {"96 employed: the large step takes 5", false, [](Planet& p) { p.factoryWorkers = 16; },
         4, Qt::Key_PageUp, {50, 20, 16, 5, 5}, {{"lblAvailable", " 4/ 96"}}},
        {"moving down moves nothing else", false, [](Planet& p) { p.population = 90; }, 0,
         Qt::Key_PageDown, {45, 20, 20, 10, 0},
         {{"lblAvailable", "-5/ 95"}, {"lblFoodProd", "90"}, {"lblFoodPlus", "0"}}},
        {"a donor gives at most what it holds", false,
         [](Planet& p) { p.population = 93; p.labWorkers = 2; }, 4, Qt::Key_PageUp,
         {50, 20, 20, 0, 5}, {{"lblAvailable", "-2/ 95"}}},
        {"markets step lowers construction", true,
         [](Planet& p) { p.constructionAlloc = 15; p.marketAlloc = 5; }, 1, Qt::Key_PageUp,
         {10, 10, 0, 0}, {{"lblResources", " 0/ 20"}, {"lblPerSlide(0)", "10"}}},
        {"hidden ship yards give", true,
         [](Planet& p) { p.constructionAlloc = 10; p.shipyardAlloc = 8; }, 0, Qt::Key_PageUp,
         {15, 0, 0, 3}, {{"lblResources", " 2/ 18"}}},
        {"a step down frees points", true, [](Planet& p) { p.constructionAlloc = 20; }, 0,
         Qt::Key_Left, {19, 0, 0, 0}, {{"lblResources", " 1/ 19"}, {"lblPerSlide(0)", "19"}}},
    };
    // Each case starts from the starting colony with 20 production points, the total the
    // production screen's lblResources divides.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMap map;
        Planet& p = startingColony(map.game);
        p.productionPoints = 20;
        c.setUp(p);
        const std::unique_ptr<ScreenFrame> screen = showSliderScreen(c.production, map);
        QTest::keyClick(slider(screen.get(), c.k), c.key);
        EXPECT_EQ(sliderValues(screen.get(), static_cast<int>(c.after.size())), c.after);
        for (auto [name, text] : c.labels)
            EXPECT_EQ(labelText(screen.get(), name), QString::fromUtf8(text)) << name;
    }
}

// Food equals population at 100 (50 farm workers make 100), so 100 gives surplus 0 and no
// question, while 101 gives -1 and the question.
TEST(ColonyScreen, CloseAsksAboutFoodShortage) {
    struct Case {
        const char* what;
        int population;
        std::vector<QMessageBox::StandardButton> answers;
        bool closed;
    };
    const Case cases[] = {
        {"surplus 0 closes without a question", 100, {}, true},
        {"shortage, Yes closes", 101, {QMessageBox::Yes}, true},
        {"shortage, No stays", 101, {QMessageBox::No}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMap map;
        Planet& p = startingColony(map.game);
        p.population = c.population;
        ColonyScreen screen(nullptr, map.game, map);
        screen.show();
        // The factory change is made but not yet stored; the checks below show that CLOSE stores
        // it whatever the answer.
        QTest::keyClick(slider(&screen, 2), Qt::Key_Left);  // factories 19, not yet stored
        ModalResponder driver;
        for (auto a : c.answers) driver.then(ModalResponder::press(a));
        click(&screen, "cmdClose");
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(screen.isVisible(), !c.closed);
        // Asserting the count first keeps the checks below from reading seen()[0] when no box
        // came.
        ASSERT_EQ(driver.seen().size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(driver.seen()[0].title, "Food Shortage");
            EXPECT_EQ(driver.seen()[0].icon, QMessageBox::Warning);
            EXPECT_EQ(driver.seen()[0].buttons, 2);
            EXPECT_EQ(driver.seen()[0].text,
                      "There is insufficient food being produced to feed the population. If this "
                      "continues, starvation will occur! Are you sure you want to allow this?");
        }
        // Stored in every case, the No included.
        EXPECT_EQ(p.farmWorkers, 50);
        EXPECT_EQ(p.factoryWorkers, 19);
        EXPECT_EQ(p.productionPoints, 19);
        EXPECT_EQ(p.foodProduced, 100);
        EXPECT_EQ(p.foodSurplus, 100 - c.population);
    }
}

// Opening Production stores the slider moves first; opening Research throws away unstored moves
// and shows the stored counts again.
TEST(ColonyScreen, ProductionKeepsMovesAndResearchRestoresTheStoredCounts) {
    FakeMap map;
    Planet& p = startingColony(map.game);
    ColonyScreen screen(nullptr, map.game, map);
    screen.show();
    QTest::keyClick(slider(&screen, 0), Qt::Key_PageDown);  // farms 45
    QTest::keyClick(slider(&screen, 4), Qt::Key_Right);     // draft 1
    {
        ModalResponder driver;
        driver.then("frmProduct", [](QWidget* w) {
            // Production points are the factory workers, stored before it opened.
            EXPECT_EQ(labelText(w, "lblConstruct"), "20");
            click(w, "cmdClose");
        });
        click(&screen, "cmdProduct");
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.opened(), QStringList{"frmProduct"});
    }
    // Farm workers 45 are stored, yet the food figures are untouched: 45 workers would make 90 for
    // 100 people.
    EXPECT_EQ(p.farmWorkers, 45);
    EXPECT_EQ(p.productionPoints, 20);
    EXPECT_EQ(p.foodSurplus, 0);  // Production leaves the food figures alone
    EXPECT_EQ(sliderValues(&screen, 5), (std::vector<int>{45, 20, 20, 10, 1}));

    QTest::keyClick(slider(&screen, 1), Qt::Key_PageDown);  // mines 15, not stored
    map.game.state.current().money = 1234;
    {
        ModalResponder driver;
        driver.then("frmResearch", ModalResponder::click("cmdAccept"));
        click(&screen, "cmdResearch");
        EXPECT_TRUE(driver.done());
    }
    // The mine move to 15 was never stored, so Research's return puts the mine slider back to the
    // stored 20, while farms stay at the stored 45.
    EXPECT_EQ(p.mineWorkers, 20);
    EXPECT_EQ(sliderValues(&screen, 5), (std::vector<int>{45, 20, 20, 10, 1}));
    EXPECT_EQ(labelText(&screen, "lblMoney"), "1234");  // refreshed on activation
    // 45 + 20 + 20 + 10 + 1 employ 96 of 100, leaving 4 free.
    EXPECT_EQ(labelText(&screen, "lblAvailable"), " 4/ 96");
}

// Alt+P opens Production, Alt+R Research and Alt+C closes; before each key the test waits for this
// screen to be active again, since a returning modal hands the activation back only after its
// event loop ends.
TEST(ColonyScreen, AccessKeysPressTheButtons) {
    FakeMap map;
    startingColony(map.game);
    ColonyScreen screen(nullptr, map.game, map);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    {
        ModalResponder driver;
        driver.then("frmProduct", ModalResponder::click("cmdDone"))
            .then("frmResearch", ModalResponder::click("cmdClose"));
        QTest::keyClick(&screen, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.opened().size() == 1; }));
        // Back from the production screen, the keys reach this screen again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(&screen, Qt::Key_R, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.done(); }));
        EXPECT_EQ(driver.opened(), (QStringList{"frmProduct", "frmResearch"}));
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::keyClick(&screen, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.isVisible(); }));
}

// The screen is opened through the entry point with a shown 800 x 600 widget as the map window,
// and the colony screen's parent is expected to belong to it.
TEST(ColonyScreen, EntryPointRunsTheScreenAndActivatesTheMap) {
    FakeMap map;
    Planet& p = startingColony(map.game);
    QWidget mapWindow;
    mapWindow.resize(800, 600);
    mapWindow.show();
    CountingActivation activation;
    ModalResponder driver;
    driver.then("frmColony", [](QWidget* w) {
        EXPECT_EQ(w->parentWidget()->window()->size(), QSize(800, 600));
        QTest::keyClick(w->findChild<QSlider*>("sldWorkers(0)"), Qt::Key_Left);
        click(w, "cmdClose");
    });
    // One farm worker fewer makes 98 food for 100 people, so CLOSE asks the food question; Yes
    // lets it close with a surplus of -2.
    driver.then(ModalResponder::press(QMessageBox::Yes));
    openColonyScreen(&mapWindow, map.game, map, activation);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.opened(), (QStringList{"frmColony", "messageBox"}));
    // The activation runs exactly once, after the colony screen and its question are gone.
    EXPECT_EQ(activation.count, 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mapWindow));  // the map has the keyboard back
    EXPECT_EQ(p.farmWorkers, 49);
    EXPECT_EQ(p.foodSurplus, -2);
}
