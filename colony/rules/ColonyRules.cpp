/*
 * Arithmetic for the colony screens, free of widgets. rebalance takes a slider's rise back from
 * one donor, and the food and share functions give the shown figures. checkOrders parses typed
 * entries twice: once as decimal digit strings, compared exactly against the budget through
 * addDigits and notAbove, and once as doubles, rounded and range-checked. storeWorkers and
 * closeColony write the results into a Planet.
 */
#include "colony/rules/ColonyRules.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <numeric>

namespace sv::colony {

int rebalance(std::span<int> values, std::span<const int> last, int k, int limit) {
    const int n = static_cast<int>(values.size());
    if (k < 0 || k >= n || static_cast<int>(last.size()) != n) return -1;
    // Rise and sum are taken in long long so that large slider values cannot overflow int.
    // Example: values {50,30,20,10}, last {40,30,20,10}, k 0, limit 100 give a rise of 10 and a
    // sum of 110. Index 3 gives min(10,10) and becomes 0, and 3 is returned.
    const long long rise = static_cast<long long>(values[k]) - last[k];
    const long long held = std::accumulate(values.begin(), values.end(), 0LL);
    if (rise <= 0 || held <= limit) return -1;
    for (int d = n - 1; d >= 0; --d) {
        if (d == k || values[d] <= 0) continue;
        // The donor gives the whole rise, or all it has when that is less.
        values[d] -= static_cast<int>(std::min<long long>(rise, values[d]));
        return d;
    }
    return -1;
}

int16 foodProduced(int16 farmWorkers) { return mulSat(farmWorkers, 2); }

// Negated in long long, so a population of -32768 does not overflow before addSat.
int16 foodSurplus(int16 produced, int16 population) {
    return addSat(produced, -static_cast<long long>(population));
}

std::string shareFigure(int limit, std::span<const int> values) {
    const long long taken = std::accumulate(values.begin(), values.end(), 0LL);
    // Limit 100 with values {50,20,20,10} formats 0 and 100.
    return formatSigned(limit - taken) + "/" + formatSigned(taken);
}

namespace {

// A typed number as its decimal digits: the sign, the digits before the point
// and those after it. No digits at all reads 0.
struct TypedNumber {
    bool negative = false;
    std::string whole, fraction;
};

// Blanks are skipped even between digits, so "1 2" reads 12. A sign counts only before any digit
// or point, and a second point ends the number. "-.5x" reads negative with whole "" and fraction
// "5", while "-" alone has no digits and loses its sign.
TypedNumber readTyped(std::string_view text, char decimalMark) {
    TypedNumber n;
    bool signSeen = false, pointSeen = false, started = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if ((c == '+' || c == '-') && !signSeen && !started) {
            signSeen = true;
            n.negative = c == '-';
        } else if (c >= '0' && c <= '9') {
            (pointSeen ? n.fraction : n.whole) += c;
            started = true;
        } else if ((c == '.' || c == decimalMark) && !pointSeen) {
            pointSeen = true;
            started = true;
        } else {
            break;
        }
    }
    if (n.whole.empty() && n.fraction.empty()) n.negative = false;
    return n;
}

// Whole numbers written as decimal digits, without a sign.
std::string withoutLeadingZeros(std::string d) {
    // Empty or all-zero input becomes "0".
    const std::size_t first = d.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : d.substr(first);
}

std::string addDigits(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // Works from the last digit and runs on while a carry remains: "95" + "7" gives 2 carry 1,
    // then 0 carry 1, then 1, reversed to "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int d = da + db + carry;
        sum += char('0' + d % 10);
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return withoutLeadingZeros(sum);
}

bool notAbove(const std::string& a, const std::string& b) {
    const std::string x = withoutLeadingZeros(a), y = withoutLeadingZeros(b);
    // Once zeros are stripped, a longer string is larger; equal lengths compare digit by digit as
    // text.
    return x.size() != y.size() ? x.size() < y.size() : x <= y;
}

}  // namespace

double leadingNumber(std::string_view text, char decimalMark) {
    const TypedNumber typed = readTyped(text, decimalMark);
    if (typed.whole.empty() && typed.fraction.empty()) return 0.0;
    const bool negative = typed.negative;
    // ".5" becomes "0.5" before from_chars, which parses fixed notation only.
    std::string number = (typed.whole.empty() ? std::string("0") : typed.whole);
    if (!typed.fraction.empty()) number += "." + typed.fraction;
    double value = 0.0;
    auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
    (void)end;
    // Digits too many for a double read as infinity; the sign is applied afterwards.
    if (err == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

BuildCheck checkOrders(const std::array<std::string, kStructures>& entries, int16 budget, char decimalMark) {
    BuildCheck check;
    std::array<double, kStructures> numbers{};
    std::array<TypedNumber, kStructures> typed{};
    std::size_t places = 0;
    for (int i = 0; i < kStructures; ++i) {
        numbers[i] = leadingNumber(entries[i], decimalMark);
        typed[i] = readTyped(entries[i], decimalMark);
        places = std::max(places, typed[i].fraction.size());
    }
    // The test is made on the numbers as typed, before any rounding, and
    // exactly: in binary fractions 0.1 + 2.7 + 0.2 would come to a little
    // more than 3. All figures are counted in units of the finest place
    // typed; the positive entries must not exceed the negative ones plus the
    // budget.
    std::string up = "0", down = "0";
    for (const TypedNumber& n : typed) {
        // Fractions are padded to `places`. For "0.1", "2.7" and "0.2" with budget 3, places is 1,
        // so up = 1 + 27 + 2 = 30 and down = 30 (the budget as "3" plus one zero). notAbove(30,
        // 30) passes. A negative budget is added to the up side instead.
        const std::string units = n.whole + n.fraction + std::string(places - n.fraction.size(), '0');
        (n.negative ? down : up) = addDigits(n.negative ? down : up, units);
    }
    const std::string budgetUnits =
        std::to_string(std::abs(static_cast<int>(budget))) + std::string(places, '0');
    (budget < 0 ? up : down) = addDigits(budget < 0 ? up : down, budgetUnits);
    if (!notAbove(up, down)) {
        check.outcome = BuildCheck::Outcome::OverBudget;
        return check;
    }
    for (int i = 0; i < kStructures; ++i) {
        // Half to even: 2.5 becomes 2 and 3.5 becomes 4. The range test uses the rounded value.
        const double order = roundHalfEven(numbers[i]);
        if (order < kInt16Min || order > kInt16Max) {
            check.outcome = BuildCheck::Outcome::OutOfRange;
            check.row = i;
            check.tooLarge = order > kInt16Max;
            return check;
        }
        // On OutOfRange the rows before the failing one are already filled in orders.
        check.orders[i] = static_cast<int16>(order);
    }
    return check;
}

void storeWorkers(Planet& p, const std::array<int16, 4>& workers) {
    p.farmWorkers = workers[0];
    p.mineWorkers = workers[1];
    p.factoryWorkers = workers[2];
    p.labWorkers = workers[3];
    p.productionPoints = p.factoryWorkers;
}

void closeColony(Planet& p, const std::array<int16, 4>& workers) {
    storeWorkers(p, workers);
    // Workers are stored first, because foodProduced reads p.farmWorkers and foodSurplus reads the
    // result.
    p.foodProduced = foodProduced(p.farmWorkers);
    p.foodSurplus = foodSurplus(p.foodProduced, p.population);
}

}  // namespace sv::colony
