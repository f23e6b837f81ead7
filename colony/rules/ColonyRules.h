#pragma once
// The arithmetic behind the colony screens: sharing out workers and
// production points between sliders, the food balance, the figures shown as
// "unemployed/employed" and "excess/used", and the construction orders read
// from what the player typed. Plain C++: the screens call these, the tests
// call them directly.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/GameState.h"

namespace sv::colony {

// The player has just moved slider k: values[] holds every slider as it is
// now (slider k already moved), last[] as the sliders stood before the move.
// When the slider went up and the sliders now hold more than the limit
// (population or production points), one donor gives way: the first slider,
// counted from the highest index down, that is not slider k and holds more
// than 0 - hidden sliders included. It gives the whole rise of slider k, but
// never more than it holds, so no slider goes below 0. A move down, or a rise
// that stays within the limit, changes nothing else.
// Returns the donor's index, or -1 when no slider gave way.
int rebalance(std::span<int> values, std::span<const int> last, int k, int limit);

// The colony screen's four structure sliders (farms, mines, factories, labs)
// stored in the planet; the factory workers are its production points.
void storeWorkers(Planet& p, const std::array<int16, 4>& workers);
// CLOSE on the colony screen: the workers stored, and the food grown and
// left over once the population is fed worked out from them.
void closeColony(Planet& p, const std::array<int16, 4>& workers);

// Food grown by the farm workers: two each, held within 16 bits.
int16 foodProduced(int16 farmWorkers);
// What the food leaves over once the population is fed, held within 16 bits.
int16 foodSurplus(int16 produced, int16 population);

// "<spare>/<taken>" with both numbers in sign-position form: the colony's
// employment (" 0/ 100") and the production screen's budget (" 20/ 0").
// spare = limit - sum(values), taken = sum(values).
std::string shareFigure(int limit, std::span<const int> values);

// The number at the start of a typed entry: blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits and an optional
// decimal fraction, as far as they go. Any other character ends the number;
// a text that does not start with one reads 0. No exponents, no hex. The
// fraction follows a point, or the language's own decimal mark ("2,5" reads
// 2.5 where the comma is one, 2 in English).
double leadingNumber(std::string_view text, char decimalMark = '.');

// The outcome of BUILD on the construction screen.
struct BuildCheck {
    enum class Outcome { Stored, OverBudget, OutOfRange };
    Outcome outcome = Outcome::Stored;
    // The first row whose rounded order does not fit 16 bits (OutOfRange).
    int row = -1;
    bool tooLarge = false;  // that row's order is above 32767 (else below -32768)
    // The orders to store, rounded half to even (Stored only).
    std::array<int16, kStructures> orders{};
};

// Reads the twelve entries and tests their unrounded sum against the
// construction budget. Over budget wins over an order that does not fit.
BuildCheck checkOrders(const std::array<std::string, kStructures>& entries, int16 budget,
                       char decimalMark = '.');

}  // namespace sv::colony
