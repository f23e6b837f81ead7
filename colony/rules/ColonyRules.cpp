#include "colony/rules/ColonyRules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace sv::colony {

int rebalance(std::span<int> values, std::span<const int> last, int k, int limit) {
    const int n = static_cast<int>(values.size());
    if (k < 0 || k >= n || static_cast<int>(last.size()) != n) return -1;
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

int16 foodSurplus(int16 produced, int16 population) {
    return addSat(produced, -static_cast<long long>(population));
}

std::string shareFigure(int limit, std::span<const int> values) {
    const long long taken = std::accumulate(values.begin(), values.end(), 0LL);
    return formatSigned(limit - taken) + "/" + formatSigned(taken);
}

double leadingNumber(std::string_view text) {
    std::string number;  // the number's characters, blanks taken out
    bool negative = false, signSeen = false, pointSeen = false, digitSeen = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if ((c == '+' || c == '-') && !signSeen && number.empty()) {
            signSeen = true;
            negative = c == '-';
        } else if (c >= '0' && c <= '9') {
            number += c;
            digitSeen = true;
        } else if (c == '.' && !pointSeen) {
            number += c;
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitSeen) return 0.0;
    if (number.front() == '.') number.insert(number.begin(), '0');
    if (number.back() == '.') number.pop_back();
    double value = 0.0;
    auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
    (void)end;
    if (err == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

BuildCheck checkOrders(const std::array<std::string, kStructures>& entries, int16 budget) {
    BuildCheck check;
    std::array<double, kStructures> numbers{};
    double sum = 0.0;
    for (int i = 0; i < kStructures; ++i) {
        numbers[i] = leadingNumber(entries[i]);
        sum += numbers[i];
    }
    // The test is made on the numbers as typed, before any rounding. A sum
    // that is not a number (huge entries of both signs) does not fit either.
    if (!(sum <= budget)) {
        check.outcome = BuildCheck::Outcome::OverBudget;
        return check;
    }
    for (int i = 0; i < kStructures; ++i) {
        const double order = roundHalfEven(numbers[i]);
        if (order < kInt16Min || order > kInt16Max) {
            check.outcome = BuildCheck::Outcome::OutOfRange;
            check.row = i;
            check.tooLarge = order > kInt16Max;
            return check;
        }
        check.orders[i] = static_cast<int16>(order);
    }
    return check;
}

}  // namespace sv::colony
