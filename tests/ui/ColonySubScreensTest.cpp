// The production, construction, research, army and fleet screens through
// real clicks and keys on the offscreen platform.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "ColonyTestSupport.h"
#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ProductionScreen.h"
#include "colony/ResearchScreen.h"
#include "platform/widgets/Controls.h"

using namespace sv;
using namespace colonytest;

namespace {

// Sliders are found by object name with the index in parentheses: slider(screen, 2) looks up
// "sldWorkers(2)", and slider(screen, 2, "sldResearch") looks up "sldResearch(2)".
QSlider* slider(QWidget* screen, int i, const char* name = "sldWorkers") {
    return child<QSlider>(screen, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

// Colony 0 as the Production button leaves it: 20 production points.
Planet& producingColony(Game& game) {
    Planet& p = startingColony(game);
    // These 20 points are the budget the production tests count from. They show as the
    // construction count, as the first slider's maximum and as the first figure of lblResources.
    p.productionPoints = 20;
    return p;
}

}  // namespace

// Each case sets sky docks and fleet stations, then checks the four count labels, the slider
// maxima, the zero starting values and whether the ship-yard row shows. In these cases the
// ship-yard slider shows only with stations, and its maximum is then the station count (7).
// Without stations it stays hidden with a maximum of 10.
TEST(ProductionScreen, RowsShowTheirBoundingFigures) {
    struct Case {
        const char* what;
        int skyDocks, fleetStations;
        std::vector<QString> counts;
        std::vector<int> maxima;
        bool shipYardsShown;
    };
    // counts and maxima are listed in slider order: construction, markets, training centres, ship
    // yards.
    const Case cases[] = {
        {"starting colony", 0, 0, {"20", "10", "10", "0"}, {20, 10, 10, 10}, false},
        {"ship yards show docks, stations bound", 3, 7, {"20", "10", "10", "3"}, {20, 10, 10, 7},
         true},
        {"docks without stations", 4, 0, {"20", "10", "10", "4"}, {20, 10, 10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMap map;
        Planet& p = producingColony(map.game);
        p.skyDocks() = static_cast<int16>(c.skyDocks);
        p.fleetStations() = static_cast<int16>(c.fleetStations);
        ProductionScreen screen(nullptr, map.game, map);
        screen.show();
        // The count labels pair with sliders 0 to 3 in this order, so countNames[i] and
        // slider(&screen, i) describe the same row.
        const char* countNames[] = {"lblConstruct", "lblMarkets", "lblTrainCens", "lblShipYards"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(labelText(&screen, countNames[i]), c.counts[i]) << countNames[i];
            EXPECT_EQ(slider(&screen, i)->maximum(), c.maxima[i]) << i;
            EXPECT_EQ(slider(&screen, i)->value(), 0);
            EXPECT_EQ(labelText(&screen, QStringLiteral("lblPerSlide(%1)").arg(i)), "0");
        }
        EXPECT_TRUE(slider(&screen, 0)->isVisible());
        EXPECT_EQ(slider(&screen, 3)->isVisible(), c.shipYardsShown);
        // The first figure is points left after allocation and the second is the amount allocated,
        // each with a space where a minus sign would go: 20 - 0 gives " 20/ 0".
        EXPECT_EQ(labelText(&screen, "lblResources"), " 20/ 0");
        // With points to spend, the background takes the player's colour, the same red the title
        // keeps in the next test.
        EXPECT_EQ(screen.background(), QColor(255, 0, 0));
    }
}

TEST(ProductionScreen, WithoutPointsShowsNoFiguresYetMovesAndDoneStillWork) {
    // Both no points (0) and a deficit (-5) take the no-figures path.
    for (int points : {0, -5}) {
        SCOPED_TRACE(points);
        FakeMap map;
        Planet& p = producingColony(map.game);
        p.productionPoints = static_cast<int16>(points);
        // The stored allocations of 3 and 4 are set so the test can show they are not loaded into
        // the sliders, which all start at 0.
        p.constructionAlloc = 3;
        p.marketAlloc = 4;
        ProductionScreen screen(nullptr, map.game, map);
        screen.show();
        EXPECT_EQ(screen.background(), kButtonFace);
        // The title on the star field in the player's colour, not in black.
        EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("lblTitle"))->property("svTextColour").value<QColor>(),
                  QColor(255, 0, 0));
        // Every count and budget label is blank, although the sliders still work.
        for (const char* name : {"lblConstruct", "lblMarkets", "lblTrainCens", "lblShipYards",
                                 "lblResources", "lblPerSlide(0)"})
            EXPECT_EQ(labelText(&screen, name), "") << name;
        // Without points, all four sliders, ship yards included, show with a fixed range of 0..10.
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(slider(&screen, i)->isVisible());
            EXPECT_EQ(slider(&screen, i)->maximum(), 10);
            EXPECT_EQ(slider(&screen, i)->value(), 0);
        }
        // PageUp moves a slider by a page step of 5.
        QTest::keyClick(slider(&screen, 0), Qt::Key_PageUp);
        EXPECT_EQ(labelText(&screen, "lblPerSlide(0)"), "5");
        // The budget line appears again once a slider moves. For points of -5 it is
        // formatSigned(-10) followed by "/ 5".
        EXPECT_EQ(labelText(&screen, "lblResources"),
                  QString::fromStdString(formatSigned(points - 5) + "/ 5"));
        click(&screen, "cmdDone");
        EXPECT_FALSE(screen.isVisible());
        // Done writes every slider back: construction gets 5 and the market's stored 4 becomes the
        // slider's 0.
        EXPECT_EQ(p.constructionAlloc, 5);
        EXPECT_EQ(p.marketAlloc, 0);
    }
}

// Each case sets the sliders to construction 5, markets 1, training 2 and ship yards 3, then
// presses one button. Done stores all four and Close stores none, and both leave the screen.
// Build, Army and Fleet store only their own row, open their sub-screen and stay open. For
// example, cmdArmy stores training 2, so the budget returns as 20 - 2 = " 18/ 2".
TEST(ProductionScreen, EachButtonStoresItsAllocations) {
    struct Case {
        const char* button;
        const char* subScreen;     // opened, or nullptr
        const char* subClose;      // the sub-screen's button that leaves it
        std::vector<int> stored;   // construction, market, training, shipyard afterwards
        bool closes;
        const char* budget = "";   // the budget figure back from the sub-screen
    };
    const Case cases[] = {
        {"cmdDone", nullptr, nullptr, {5, 1, 2, 3}, true},
        {"cmdClose", nullptr, nullptr, {0, 0, 0, 0}, true},
        {"cmdBuild", "frmBuild", "cmdClose", {5, 0, 0, 0}, false, " 15/ 5"},
        {"cmdArmy", "frmArmy", "cmdBuild", {0, 0, 2, 0}, false, " 18/ 2"},
        {"cmdFleet", "frmFleet", "cmdClose", {0, 0, 0, 3}, false, " 17/ 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        FakeMap map;
        Planet& p = producingColony(map.game);
        // Ten fleet stations give the ship-yard slider room for the three Right presses below.
        p.fleetStations() = 10;
        ProductionScreen screen(nullptr, map.game, map);
        screen.show();
        QTest::keyClick(slider(&screen, 0), Qt::Key_PageUp);
        QTest::keyClick(slider(&screen, 1), Qt::Key_Right);
        for (int i = 0; i < 2; ++i) QTest::keyClick(slider(&screen, 2), Qt::Key_Right);
        for (int i = 0; i < 3; ++i) QTest::keyClick(slider(&screen, 3), Qt::Key_Right);
        // When a sub-screen opens modally, the responder leaves it by clicking that sub-screen's
        // own closing button. The army screen is left by its cmdBuild.
        ModalResponder driver;
        if (c.subScreen) driver.then(c.subScreen, ModalResponder::click(c.subClose));
        click(&screen, c.button);
        EXPECT_TRUE(driver.done());
        if (c.subScreen) {
            EXPECT_EQ(driver.opened(), QStringList{QLatin1String(c.subScreen)});
        }
        EXPECT_EQ(screen.isVisible(), !c.closes);
        const std::vector<int> stored{p.constructionAlloc, p.marketAlloc, p.trainingAlloc,
                                      p.shipyardAlloc};
        EXPECT_EQ(stored, c.stored);
        // The unstored rows go back to 0 because the sliders reload from the planet, not from what
        // was dragged before the button.
        if (!c.closes) {
            // Back from the sub-screen: every slider reads its stored allocation again.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(slider(&screen, i)->value(), c.stored[i]) << i;
            EXPECT_EQ(labelText(&screen, "lblResources"), QString::fromUtf8(c.budget));
        }
    }
}

// Allocations outside the sliders' ranges show at the nearer end; Done then
// stores what the sliders show.
TEST(ProductionScreen, AllocationsOutsideTheRangeShowClamped) {
    FakeMap map;
    Planet& p = producingColony(map.game);
    p.constructionAlloc = 30;  // more than the 20 points left after fewer factory workers
    p.marketAlloc = -5;
    p.shipyardAlloc = 15;      // hidden slider: no fleet stations, range 0..10
    ProductionScreen screen(nullptr, map.game, map);
    screen.show();
    // Construction's 30 shows as the maximum 20, the market's -5 as the minimum 0, and the hidden
    // ship yards' 15 as their maximum 10.
    EXPECT_EQ(slider(&screen, 0)->value(), 20);
    EXPECT_EQ(slider(&screen, 1)->value(), 0);
    EXPECT_EQ(slider(&screen, 3)->value(), 10);
    // The budget line counts the stored 30 of construction, not the 20 the slider shows: 20 - 30
    // gives -10.
    EXPECT_EQ(labelText(&screen, "lblResources"), "-10/ 30");
    // Construction is over the budget: a rise of training takes its step from
    // the hidden ship yards first.
    QTest::keyClick(slider(&screen, 2), Qt::Key_PageUp);
    // Training's PageUp step of 5 is taken from the ship yards, 10 - 5 = 5, while construction
    // keeps its 20.
    EXPECT_EQ(slider(&screen, 3)->value(), 5);
    click(&screen, "cmdDone");
    // Done stores the clamped slider values, so 30 becomes 20 and -5 becomes 0.
    EXPECT_EQ(p.constructionAlloc, 20);
    EXPECT_EQ(p.marketAlloc, 0);
    EXPECT_EQ(p.trainingAlloc, 5);
    EXPECT_EQ(p.shipyardAlloc, 5);
}

// Alt+T, Alt+A and Alt+F open the build, army and fleet sub-screens in turn, and Alt+D acts as
// Done.
TEST(ProductionScreen, AccessKeysOpenTheSubScreens) {
    FakeMap map;
    producingColony(map.game);
    ProductionScreen screen(nullptr, map.game, map);
    screen.show();
    ModalResponder driver;
    driver.then("frmBuild", ModalResponder::click("cmdClose"))
        .then("frmArmy", ModalResponder::click("cmdClose"))
        .then("frmFleet", ModalResponder::click("cmdBuild"));
    const Qt::Key keys[] = {Qt::Key_T, Qt::Key_A, Qt::Key_F};
    for (int i = 0; i < 3; ++i) {
        // Access keys reach the screen only while it is the active window, so each key waits for
        // activation to come back from the sub-screen just left.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(&screen, keys[i], Qt::AltModifier);
        // The wait gives the key's sub-screen time to open and be answered before the next key is
        // sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.opened().size() == i + 1; }));
    }
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.opened(), (QStringList{"frmBuild", "frmArmy", "frmFleet"}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::keyClick(&screen, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.isVisible(); }));
}

// Row 0 is Residences, row 1 Farms and row 11 Missile Silos. Each order shows in sign position: a
// leading space for zero or more, a minus otherwise.
TEST(ConstructionScreen, OpensWithTheOrdersAndBudgetInSignPosition) {
    FakeMap map;
    Planet& p = producingColony(map.game);
    p.constructionAlloc = 20;
    p.order[Farms] = 5;
    p.order[MissileSilos] = -3;
    ConstructionScreen screen(nullptr, map.game, map);
    screen.show();
    EXPECT_EQ(labelText(&screen, "lblResources"), " 20");
    EXPECT_EQ(child<QLineEdit>(&screen, "txtBuild(0)")->text(), " 0");
    EXPECT_EQ(child<QLineEdit>(&screen, "txtBuild(1)")->text(), " 5");
    EXPECT_EQ(child<QLineEdit>(&screen, "txtBuild(11)")->text(), "-3");
    EXPECT_EQ(labelText(&screen, "Label1"), "Missile Silos:");
    EXPECT_EQ(labelText(&screen, "lblArmy"), "Military Bases:");
    // Typing changes no running figure: lblUsed stays blank until BUILD reads the boxes.
    type(&screen, "txtBuild(0)", "4");
    EXPECT_EQ(labelText(&screen, "lblUsed"), "");
    // Enter in an entry box presses no button: the orders are read only by BUILD.
    QTest::keyClick(child<QLineEdit>(&screen, "txtBuild(0)"), Qt::Key_Return);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(p.order[Residences], 0);
    // The right column starts level with the left one.
    EXPECT_EQ(child<QLineEdit>(&screen, "txtBuild(8)")->y(),
              child<QLineEdit>(&screen, "txtBuild(0)")->y());
    click(&screen, "cmdClose");
    EXPECT_FALSE(screen.isVisible());
    // Close discards the typed 4 and keeps the standing orders.
    EXPECT_EQ(p.order[Residences], 0);
    EXPECT_EQ(p.order[Farms], 5);
}

// BUILD adds the typed orders and compares the sum with the construction budget. If the sum fits,
// it stores the orders and closes. If not, it shows one message and stores nothing. Fractions fit
// by their exact sum but are stored as whole numbers: 2.5 + 2.5 = 5 fits and stores 2 each, while
// 2.6 + 2.6 = 5.2 is refused. Negative orders count against the sum: 25 + (-5) = 20 fits. Typed
// text is read as "1 2abc" → 12, "abc" → 0 and "" → 0. An order outside -32768..32767 is refused
// by name even when the sum fits: 40000 - 39990 = 10 is within 100.
TEST(ConstructionScreen, BuildStoresOrdersThatFitOrRefusesWithAMessage) {
    struct Case {
        const char* what;
        int budget;
        std::vector<std::pair<int, const char*>> typed;
        bool stored;
        std::vector<std::pair<int, int>> orders;  // checked when stored
        const char* title = nullptr;
        const char* text = nullptr;
    };
    const char* kShort = "Insufficient Construction Resources";
    const Case cases[] = {
        {"10 and 10 within 20", 20, {{0, "10"}, {1, "10"}}, true, {{0, 10}, {1, 10}, {2, 0}}},
        {"10 and 11 over 20", 20, {{0, "10"}, {1, "11"}}, false, {}, kShort, kShort},
        {"2.5 and 2.5 within 5", 5, {{3, "2.5"}, {4, "2.5"}}, true, {{3, 2}, {4, 2}}},
        {"2.6 and 2.6 over 5", 5, {{3, "2.6"}, {4, "2.6"}}, false, {}, kShort, kShort},
        {"25 and -5 within 20", 20, {{8, "25"}, {9, "-5"}}, true, {{8, 25}, {9, -5}}},
        {"letters and blanks", 20, {{0, "1 2abc"}, {1, "abc"}, {2, ""}}, true,
         {{0, 12}, {1, 0}, {2, 0}}},
        {"zero budget, orders as opened", 0, {}, true, {{1, 0}, {11, 0}}},
        {"an order too large for its field", 100, {{0, "40000"}, {1, "-39990"}}, false, {},
         "Construction", "The Residences order is too large. An order must lie between -32768 and 32767."},
        {"an order too small for its field", 100, {{10, "-40000"}, {1, "29990"}}, false, {},
         "Construction", "The Intel. Centres order is too small. An order must lie between -32768 and 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMap map;
        Planet& p = producingColony(map.game);
        p.constructionAlloc = static_cast<int16>(c.budget);
        // Standing orders let a refusal show that nothing changed and a stored BUILD show that
        // they are overwritten. With a zero budget, Farms' 7 becomes 0.
        p.order[Farms] = 7;  // standing orders from an earlier BUILD
        p.order[MissileSilos] = -2;
        const auto before = p.order;
        ConstructionScreen screen(nullptr, map.game, map);
        screen.show();
        // Begin from a clean sheet: every box 0 unless typed.
        for (int i = 0; i < kStructures; ++i) type(&screen, QStringLiteral("txtBuild(%1)").arg(i), "0");
        for (auto [row, text] : c.typed)
            type(&screen, QStringLiteral("txtBuild(%1)").arg(row), QString::fromUtf8(text));
        ModalResponder driver;
        // A refusal raises one modal message, answered with Ok.
        if (!c.stored) driver.then(ModalResponder::press(QMessageBox::Ok));
        click(&screen, "cmdBuild");
        EXPECT_TRUE(driver.done());
        // A stored BUILD closes the screen, and a refusal leaves it open for changes.
        EXPECT_EQ(screen.isVisible(), !c.stored);
        if (c.stored) {
            for (auto [row, order] : c.orders) EXPECT_EQ(p.order[row], order) << row;
        } else {
            EXPECT_EQ(p.order, before);
            ASSERT_EQ(driver.seen().size(), 1u);
            EXPECT_EQ(driver.seen()[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(driver.seen()[0].text, QString::fromUtf8(c.text));
            // The refusal is a plain message box with no icon and a single button.
            EXPECT_EQ(driver.seen()[0].icon, QMessageBox::NoIcon);
            EXPECT_EQ(driver.seen()[0].buttons, 1);
            // The entries stay as typed.
            if (!c.typed.empty()) {
                EXPECT_EQ(child<QLineEdit>(&screen, QStringLiteral("txtBuild(%1)").arg(c.typed[0].first))
                              ->text(),
                          QString::fromUtf8(c.typed[0].second));
            }
        }
    }
}

// The three category buttons switch which frame shows, and slider values carry across the
// switches. Neither Accept nor Close changes any game figure, and a new screen starts again from
// 0.
TEST(ResearchScreen, CategoriesSwitchFramesAndNothingIsStored) {
    FakeMap map;
    producingColony(map.game);
    const auto before = allFigures(map.game.state);
    {
        ResearchScreen screen(nullptr, map.game, map);
        screen.show();
        auto* civil = child<QGroupBox>(&screen, "fraCivil");
        auto* military = child<QGroupBox>(&screen, "fraMilitary");
        auto* space = child<QGroupBox>(&screen, "fraSpace");
        EXPECT_TRUE(civil->isVisible());
        EXPECT_FALSE(military->isVisible());
        EXPECT_FALSE(space->isVisible());
        EXPECT_TRUE(child<QPushButton>(&screen, "optCategory(0)")->isChecked());
        EXPECT_EQ(civil->title(), "Civil Research");
        EXPECT_EQ(labelText(civil, "lblTech(0)"), "Habitation:");
        EXPECT_EQ(labelText(civil, "lblTech(5)"), "Pure Science:");
        EXPECT_EQ(labelText(military, "lblTech(6)"), "General Military Research:");
        EXPECT_EQ(labelText(space, "lblTech(17)"), "Ship Shield Research:");
        for (int i = 0; i < ResearchScreen::kFields; ++i) {
            QSlider* s = slider(&screen, i, "sldResearch");
            // Sliders 0 to 5 sit in the civil frame, 6 to 11 in the military frame and the rest in
            // the space frame.
            EXPECT_EQ(s->parentWidget(), i < 6 ? civil : i < 12 ? military : space) << i;
            EXPECT_EQ(s->maximum(), 10);
        }

        QTest::keyClick(slider(&screen, 2, "sldResearch"), Qt::Key_PageUp);
        click(&screen, "optCategory(2)");
        EXPECT_TRUE(space->isVisible());
        EXPECT_FALSE(civil->isVisible());
        EXPECT_FALSE(child<QPushButton>(&screen, "optCategory(0)")->isChecked());
        EXPECT_TRUE(child<QPushButton>(&screen, "optCategory(2)")->isChecked());
        click(&screen, "optCategory(1)");
        EXPECT_TRUE(military->isVisible());
        EXPECT_FALSE(space->isVisible());
        grabIfAsked(&screen, "frmResearch-military");
        click(&screen, "optCategory(0)");
        click(&screen, "optCategory(0)");  // the chosen one stays chosen
        EXPECT_TRUE(civil->isVisible());
        EXPECT_TRUE(child<QPushButton>(&screen, "optCategory(0)")->isChecked());
        // The PageUp value of 5 on slider 2 survived two frame switches.
        EXPECT_EQ(slider(&screen, 2, "sldResearch")->value(), 5);
        click(&screen, "cmdAccept");
        EXPECT_FALSE(screen.isVisible());
    }
    // Accept stored nothing, not even the 5 on slider 2.
    EXPECT_EQ(allFigures(map.game.state), before);
    ResearchScreen again(nullptr, map.game, map);
    again.show();
    // The new screen does not keep the earlier 5.
    EXPECT_EQ(slider(&again, 2, "sldResearch")->value(), 0);
    click(&again, "cmdClose");
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(allFigures(map.game.state), before);
}

// For each forces screen and each of its leaving buttons, the test checks the title, the entry
// boxes from first to last and the column of a sample of captions. After typing into every box,
// the button closes the screen and no game figure changes.
TEST(ForcesScreens, ShowTheirRowsAndStoreNothing) {
    struct Row { int index; const char* caption; bool rightColumn; };
    struct Case {
        const char* name;
        // The factory builds a fresh screen on each case's own map, so each leaving button starts
        // from an untouched game.
        std::function<std::unique_ptr<ScreenFrame>(FakeMap&)> make;
        const char* caption;
        const char* entry;
        int first, last;
        std::vector<Row> rows;  // a sample of the rows, both columns
        const char* title;
        std::vector<const char*> leave;
    };
    const Case cases[] = {
        {"frmArmy", [](FakeMap& m) { return std::make_unique<ArmyScreen>(nullptr, m.game, m); },
         "lblTroop", "txtTrain", 2, 12,
         {{2, "Infantry:", false}, {7, "Mech Armor:", false}, {8, "Battle Tanks:", true},
          {12, "Siege Artillery:", true}},
         "Army Training Command", {"cmdBuild", "cmdClose"}},
        {"frmFleet", [](FakeMap& m) { return std::make_unique<FleetScreen>(nullptr, m.game, m); },
         "lblShip", "txtShips", 1, 12,
         {{1, "Scout Ships:", false}, {6, "Destroyers:", false}, {7, "Frigates:", true},
          {9, "BattleCruisers:", true}, {12, "Titan Fortresses:", true}},
         "Fleet Training Command", {"cmdBuild", "cmdClose"}},
    };
    for (const Case& c : cases) {
        for (const char* button : c.leave) {
            SCOPED_TRACE(std::string(c.name) + " " + button);
            FakeMap map;
            producingColony(map.game);
            const auto before = allFigures(map.game.state);
            std::unique_ptr<ScreenFrame> screen = c.make(map);
            screen->show();
            EXPECT_EQ(labelText(screen.get(), "lblTitle"), QString::fromUtf8(c.title));
            // Numbering starts at first: the army screen has no box 1 and the fleet screen no box
            // 0.
            EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(c.entry).arg(c.first - 1)),
                      nullptr);
            for (int i = c.first; i <= c.last; ++i) {
                auto* e = child<QLineEdit>(screen.get(), QStringLiteral("%1(%2)").arg(c.entry).arg(i));
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(e->text(), "");
                EXPECT_TRUE(e->alignment() & Qt::AlignRight);
                // Every box receives "12", so leaving without storing is shown with entries
                // present.
                QTest::keyClicks(e, "12");
            }
            // The first row's caption sets the left column. A sample row whose caption lies
            // further right, such as army row 8 or fleet row 7, belongs to the right column.
            const int leftX = child<QLabel>(screen.get(), QStringLiteral("%1(%2)").arg(c.caption).arg(c.first))->x();
            for (const Row& r : c.rows) {
                auto* l = child<QLabel>(screen.get(), QStringLiteral("%1(%2)").arg(c.caption).arg(r.index));
                EXPECT_EQ(l->text(), QString::fromUtf8(r.caption));
                EXPECT_EQ(l->x() > leftX, r.rightColumn) << r.caption;
            }
            click(screen.get(), button);
            EXPECT_FALSE(screen->isVisible());
            EXPECT_EQ(allFigures(map.game.state), before);
        }
    }
}

// The three category buttons act as one radio group for keyboard and accessibility. Only the
// chosen button is a tab stop, and the arrow keys move the choice with wrap-around.
TEST(ResearchScreen, CategorySwitchesAreRadioButtonsWithOneTabStopAndArrowKeys) {
    FakeMap map;
    producingColony(map.game);
    ResearchScreen screen(nullptr, map.game, map);
    screen.show();
    QPushButton* options[] = {child<QPushButton>(&screen, "optCategory(0)"),
                              child<QPushButton>(&screen, "optCategory(1)"),
                              child<QPushButton>(&screen, "optCategory(2)")};
    auto tabStops = [&options] {
        QList<bool> stops;
        for (QPushButton* o : options) stops << bool(o->focusPolicy() & Qt::TabFocus);
        return stops;
    };
    for (QPushButton* o : options) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(o);
        EXPECT_EQ(reader->role(), QAccessible::RadioButton);
        EXPECT_EQ(reader->state().checked, o->isChecked());
    }
    // At the start only option 0, the chosen one, takes Tab focus.
    EXPECT_EQ(tabStops(), (QList<bool>{true, false, false}));

    // Right and Down move on and choose; Left and Up go back, round the ends.
    struct Step {
        Qt::Key key;
        int chosen;
    };
    // Traced from option 0: Right → 1, Down → 2, Right wraps to 0, Left wraps to 2, Up → 1.
    const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 0}, {Qt::Key_Left, 2}, {Qt::Key_Up, 1}};
    // Keys go to the focus widget, which needs the window to be active first.
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    options[0]->setFocus();
    for (const Step& s : steps) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Each key goes to whatever holds focus, so the test follows the focus as it moves rather
        // than assuming where it is.
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(QApplication::focusWidget(), options[s.chosen]) << s.chosen;
        EXPECT_TRUE(options[s.chosen]->isChecked()) << s.chosen;
        EXPECT_TRUE(child<QGroupBox>(&screen, s.chosen == 0 ? "fraCivil" : s.chosen == 1 ? "fraMilitary" : "fraSpace")
                        ->isVisible());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(options[s.chosen])->state().checked);
    }
    // The single tab stop moved with the choice and ends on option 1.
    EXPECT_EQ(tabStops(), (QList<bool>{false, true, false}));
}
