// A slider set through accessibility (a screen reader, an AT-SPI tool) is
// the player's move: the figures follow and the row rebalances, on both the
// colony and the production screen.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSlider>
#include <memory>

#include "ColonyTestSupport.h"

using namespace sv;
using namespace colonytest;

// Each case moves one slider through Qt's accessibility value interface rather than by mouse or
// key, then checks every slider in the row and some labels, so the rebalancing must run on the
// path a screen reader takes.
TEST(SliderAccess, AValueSetByAnAssistiveToolIsThePlayersMove) {
    struct Case {
        const char* what;
        bool production;
        // slider indexes the sldWorkers array; value is what the assistive tool sets on it.
        int slider, value;
        std::vector<int> values;  // every slider afterwards
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // In the colony rows the second figure of lblAvailable is the slider sum (60+20+20+0+0 = 100,
    // 50+5+20+10+0 = 85) and the first is what remains of 100; in the production rows lblResources
    // shows 20 points minus the sum, then the sum (20-5 = 15).
    const Case cases[] = {
        {"colony: farms up, the labs give way", false, 0, 60, {60, 20, 20, 0, 0},
         {{"lblSlidPop(0)", "60"}, {"lblSlidPop(3)", "0"}, {"lblAvailable", " 0/ 100"},
          {"lblFoodProd", "120"}, {"lblFoodPlus", "20"}}},
        {"colony: mines down, workers free", false, 1, 5, {50, 5, 20, 10, 0},
         {{"lblSlidPop(1)", "5"}, {"lblAvailable", " 15/ 85"}}},
        {"production: construction up", true, 0, 5, {5, 0, 0, 0},
         {{"lblPerSlide(0)", "5"}, {"lblResources", " 15/ 5"}}},
        {"production: markets up", true, 1, 10, {0, 10, 0, 0},
         {{"lblPerSlide(1)", "10"}, {"lblResources", " 10/ 10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh map and colony for every case, so no case sees another's moves.
        FakeMap map;
        Planet& p = startingColony(map.game);
        // The 20 points the production rows of the table divide.
        p.productionPoints = 20;
        p.farms() = 60;  // room for more farm workers
        const std::unique_ptr<ScreenFrame> screen = showSliderScreen(c.production, map);
        auto* slider = child<QSlider>(screen.get(), arrayName("sldWorkers", c.slider));
        // An ASSERT here returns from the whole test, so the later cases do not run.
        ASSERT_NE(slider, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider);
        ASSERT_TRUE(a && a->valueInterface());
        a->valueInterface()->setCurrentValue(c.value);
        // The index is streamed so that a failure names the slider that differs.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(child<QSlider>(screen.get(), arrayName("sldWorkers", int(i)))->value(), c.values[i]) << i;
        for (const auto& [label, text] : c.labels) EXPECT_EQ(labelText(screen.get(), label), text) << label;
    }
}
