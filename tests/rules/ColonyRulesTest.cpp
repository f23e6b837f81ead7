/*
 * Checks the colony and production screen rules with tables of cases. They cover how raising one
 * slider takes workers or points from a single other slider, how food and share figures stay
 * within 16 bits, how typed entries are read as numbers, and how typed build orders are tested
 * against a budget before they are stored. The last test checks what closing a colony writes back
 * to its planet, and that storing workers alone leaves the food figures untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "colony/rules/ColonyRules.h"

using namespace sv;
using namespace sv::colony;

// One move of one slider: the sliders before it (last), slider k's new
// value, the limit, and what every slider must show afterwards.
struct MoveCase {
    const char* what;
    std::vector<int> last;
    int k;
    int movedTo;
    int limit;
    std::vector<int> after;
    // Index of the slider that gave way, or -1 when none did.
    int donor;
};

// The cases seek a donor only when the new total is over the limit, and it gives the whole rise,
// capped at what it holds, not just the excess. With 96 employed, draft going 0 to 5 makes 101,
// and labs give all 5, leaving 96. A donor short of the rise stops at 0 and the total stays over;
// no second donor is asked.
TEST(Rebalancing, OneDonorGivesTheWholeRiseAtMostWhatItHolds) {
    const MoveCase cases[] = {
        // The colony screen: farms, mines, factories, labs, draft; limit = population.
        {"draft 5 lowers labs", {50, 20, 20, 10, 0}, 4, 5, 100, {50, 20, 20, 5, 5}, 3},
        {"labs at 0: factories give", {50, 20, 30, 0, 0}, 4, 5, 100, {50, 20, 25, 0, 5}, 2},
        {"the moved slider is never its own donor", {50, 20, 20, 10, 0}, 3, 15, 100,
         {50, 20, 15, 15, 0}, 2},
        {"no donor: total stays above", {0, 0, 0, 0, 0}, 0, 120, 100, {120, 0, 0, 0, 0}, -1},
        {"large step with 96 employed takes 5", {50, 20, 16, 10, 0}, 4, 5, 100,
         {50, 20, 16, 5, 5}, 3},
        {"move down never moves another", {50, 20, 20, 10, 5}, 0, 49, 100, {49, 20, 20, 10, 5}, -1},
        {"rise within the population", {40, 20, 20, 10, 0}, 0, 45, 100, {45, 20, 20, 10, 0}, -1},
        {"rise ending exactly at the population", {50, 20, 20, 5, 0}, 4, 5, 100,
         {50, 20, 20, 5, 5}, -1},
        {"donor with less than the rise stops at 0", {50, 20, 28, 2, 0}, 4, 5, 100,
         {50, 20, 28, 0, 5}, 3},
        {"only the first donor gives", {50, 20, 29, 1, 0}, 4, 10, 100, {50, 20, 29, 0, 10}, 3},
        // The production screen: construction, markets, training, ship building.
        {"markets step passes empty sliders to construction", {15, 5, 0, 0}, 1, 10, 20,
         {10, 10, 0, 0}, 0},
        {"construction rise takes from ship building", {10, 0, 5, 5}, 0, 15, 20, {15, 0, 5, 0}, 3},
        {"no points at all: any rise looks for a donor", {0, 3, 0, 0}, 0, 2, 0, {2, 1, 0, 0}, 1},
    };
    for (const MoveCase& c : cases) {
        std::vector<int> values = c.last;
        // The moved slider's new value is set first, as the screen would; the old values go in
        // separately.
        values[c.k] = c.movedTo;
        const int donor = rebalance(values, c.last, c.k, c.limit);
        EXPECT_EQ(values, c.after) << c.what;
        EXPECT_EQ(donor, c.donor) << c.what;
    }
}

TEST(ColonyFigures, FoodAndSharesHoldTheSixteenBitBounds) {
    // Food is twice the farm workers, clamped to 16 bits: 16383 gives 32766, 16384 would give
    // 32768 and clamps to 32767, and -20000 clamps to -32768.
    EXPECT_EQ(foodProduced(50), 100);
    EXPECT_EQ(foodProduced(16383), 32766);
    EXPECT_EQ(foodProduced(16384), 32767);
    EXPECT_EQ(foodProduced(-20000), -32768);
    EXPECT_EQ(foodSurplus(100, 100), 0);
    EXPECT_EQ(foodSurplus(98, 100), -2);
    // The surplus is produced less population, clamped the same way: -32768 - 100 stays -32768,
    // and 32767 + 100 stays 32767.
    EXPECT_EQ(foodSurplus(-32768, 100), -32768);
    EXPECT_EQ(foodSurplus(32767, -100), 32767);

    const std::vector<int> start{50, 20, 20, 10, 0}, over{50, 20, 20, 10, 5};
    // The figure is the limit less the sum, then the sum, each non-negative number led by a space:
    // 100 - 105 gives "-5/ 105".
    EXPECT_EQ(shareFigure(100, start), " 0/ 100");
    EXPECT_EQ(shareFigure(100, over), "-5/ 105");
    EXPECT_EQ(shareFigure(20, std::vector<int>{0, 0, 0, 0}), " 20/ 0");
    // Five full sliders are more than 16 bits hold; the figure is still right.
    EXPECT_EQ(shareFigure(100, std::vector<int>(5, 32767)), "-163735/ 163835");
}

// Spaces, tabs and line feeds anywhere are skipped ("1 2" is 12), but a carriage return ends the
// number; a sign counts only first, a second point ends the number, and no exponent or hex prefix
// is read.
TEST(Entries, LeadingNumber) {
    struct Case { const char* text; double number; };
    const Case cases[] = {
        {"12abc", 12}, {"1 2", 12}, {"", 0}, {"abc", 0}, {"   ", 0},
        {"2.5", 2.5}, {" -5", -5}, {"- 5", -5}, {"+7", 7}, {"\t3\n4", 34},
        {".5", 0.5}, {"7.", 7}, {"1.2.3", 1.2}, {"5-3", 5}, {"--5", 0},
        {"1e3", 1}, {"&H10", 0}, {"0x1F", 0}, {" 0", 0}, {"3\r4", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.number) << c.text;
}

// Where the language writes a decimal comma, "2,5" is two and a half; the
// point keeps its meaning, and in English the comma still ends the number.
TEST(Entries, DecimalCommaWhereTheLanguageWritesOne) {
    struct Case { const char* text; char mark; double number; };
    const Case cases[] = {
        {"2,5", '.', 2}, {"2,5", ',', 2.5}, {"2.5", ',', 2.5}, {"-,5", ',', -0.5},
        {"1,2,3", ',', 1.2}, {"1.2,3", ',', 1.2}, {"1,000", '.', 1},
    };
    // Once a decimal mark is read, any later point or comma ends the number, so "1,2,3" and
    // "1.2,3" are both 1.2.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text, c.mark), c.number) << c.text << c.mark;
    using O = BuildCheck::Outcome;
    std::array<std::string, kStructures> typed{};
    typed[0] = typed[1] = "2,6";
    EXPECT_EQ(checkOrders(typed, 5, ',').outcome, O::OverBudget);  // 5.2 is over 5
    EXPECT_EQ(checkOrders(typed, 5).outcome, O::Stored);            // 2 and 2 in English
    typed[0] = typed[1] = "2,5";
    const BuildCheck halves = checkOrders(typed, 5, ',');
    ASSERT_EQ(halves.outcome, O::Stored);
    EXPECT_EQ(halves.orders[0], 2);  // half to even, as "2.5"
}

TEST(Entries, BuildTestsTheUnroundedSumAndRoundsHalfToEven) {
    using O = BuildCheck::Outcome;
    struct Case {
        const char* what;
        int budget;
        std::vector<const char*> typed;  // rows 0.. in order; the others empty
        O outcome;
        std::vector<int> orders;  // rows 0.. when stored (the others 0)
        // The first row out of range, checked only for OutOfRange.
        int row = -1;
        bool tooLarge = false;
    };
    // Four hundred digits lie past the largest double, so these cases pass only if the sum is
    // exact.
    const std::string huge(400, '9');
    const std::string hugeNegative = "-" + huge;
    const Case cases[] = {
        {"10 and 10 within 20", 20, {"10", "10"}, O::Stored, {10, 10}},
        {"10 and 11 over 20", 20, {"10", "11"}, O::OverBudget, {}},
        {"2.5 and 2.5 within 5", 5, {"2.5", "2.5"}, O::Stored, {2, 2}},
        {"2.6 and 2.6 over 5", 5, {"2.6", "2.6"}, O::OverBudget, {}},
        {"25 and -5 within 20", 20, {"25", "-5"}, O::Stored, {25, -5}},
        {"zero budget, zero orders", 0, {" 0", " 0", " 0"}, O::Stored, {0, 0, 0}},
        {"3.5 and -3.5 round to 4 and -4", 0, {"3.5", "-3.5"}, O::Stored, {4, -4}},
        {"tabs, line feeds and letters", 30, {"1\t0", "1\n2xyz", "abc"}, O::Stored, {10, 12, 0}},
        {"all twelve rows", 12, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         O::Stored, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a last row over budget", 11, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         O::OverBudget, {}},
        {"a large order balanced by a negative one", 100, {"40000", "-39990"}, O::OutOfRange, {},
         0, true},
        {"a very negative order", 100, {"5", "-40000"}, O::OutOfRange, {}, 1, false},
        {"32767.5 rounds to 32768", 0, {"32767.5", "-32767.5"}, O::OutOfRange, {}, 0, true},
        {"-32768.5 fits, 32768.5 does not", 0, {"-32768.5", "", "", "", "", "", "", "", "", "", "",
                                          "32768.5"},
         O::OutOfRange, {}, 11, true},
        {"over budget wins over an order out of range", 10, {"40000", "-30000"}, O::OverBudget,
         {}},
        // The sum is exact, so entries beyond any range that cancel fit the
        // budget, and then the first does not fit an order.
        {"numbers beyond any range", 0, {huge.c_str(), hugeNegative.c_str()}, O::OutOfRange, {}, 0,
         true},
        {"numbers beyond any range over budget", 0, {huge.c_str(), "-1"}, O::OverBudget, {}},
        // Decimal entries add up exactly, as typed.
        {"0.1, 2.7 and 0.2 make the budget of 3", 3, {"0.1", "2.7", "0.2"}, O::Stored, {0, 3, 0}},
        {"0.1, 2.7 and 0.21 are over 3", 3, {"0.1", "2.7", "0.21"}, O::OverBudget, {}},
        {"a twentieth place over the budget", 3, {"3.00000000000000000001"}, O::OverBudget, {}},
        {"places that cancel", 1, {"0.30000000000000000001", "0.7", "-.00000000000000000001"},
         O::Stored, {0, 1, 0}},
        {"decimals within a budget below 0", -1, {"-1.5", "0.5"}, O::Stored, {-2, 0}},
        {"decimals over a budget below 0", -1, {"-1.4", "0.5"}, O::OverBudget, {}},
        {"a budget below 0 refuses zeros", -1, {}, O::OverBudget, {}},
    };
    for (const Case& c : cases) {
        std::array<std::string, kStructures> typed{};
        // Rows past the case's entries stay empty strings.
        for (std::size_t i = 0; i < c.typed.size(); ++i) typed[i] = c.typed[i];
        const BuildCheck check = checkOrders(typed, static_cast<int16>(c.budget));
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        if (c.outcome == O::Stored) {
            std::array<int16, kStructures> expected{};
            for (std::size_t i = 0; i < c.orders.size(); ++i)
                expected[i] = static_cast<int16>(c.orders[i]);
            EXPECT_EQ(check.orders, expected) << c.what;
        }
        if (c.outcome == O::OutOfRange) {
            EXPECT_EQ(check.row, c.row) << c.what;
            EXPECT_EQ(check.tooLarge, c.tooLarge) << c.what;
        }
    }
}

// Closing stores the four worker counts, sets production points to the factory workers and
// recomputes food: 32000 farm workers would make 64000, clamped to 32767, leaving 32667 over a
// population of 100.
TEST(ColonyClose, StoresTheWorkersAndTheFoodBalance) {
    struct Case { const char* what; int16 population; std::array<int16, 4> workers; int16 produced, surplus; };
    const Case cases[] = {
        {"fed", 100, {50, 20, 20, 10}, 100, 0},
        {"short", 100, {48, 22, 20, 10}, 96, -4},
        {"surplus", 50, {40, 5, 5, 0}, 80, 30},
        {"saturates", 100, {32000, 0, 0, 0}, 32767, 32667},
    };
    for (const Case& c : cases) {
        Planet p;
        p.population = c.population;
        // A value the workers never give, so the check shows that closing overwrote it.
        p.productionPoints = 99;
        colony::closeColony(p, c.workers);
        EXPECT_EQ((std::array<int16, 4>{p.farmWorkers, p.mineWorkers, p.factoryWorkers, p.labWorkers}), c.workers)
            << c.what;
        EXPECT_EQ(p.productionPoints, c.workers[2]) << c.what << ": the factory workers produce";
        EXPECT_EQ(p.foodProduced, c.produced) << c.what;
        EXPECT_EQ(p.foodSurplus, c.surplus) << c.what;
    }
    // Storing alone (on the way to the production screen) leaves the food as it was.
    Planet p;
    // A surplus that storing alone must leave in place.
    p.foodSurplus = 7;
    colony::storeWorkers(p, {1, 2, 3, 4});
    EXPECT_EQ(p.productionPoints, 3);
    EXPECT_EQ(p.foodSurplus, 7);
}
