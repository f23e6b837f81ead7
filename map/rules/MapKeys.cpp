/*
 * Picks the body an arrow key or typed letters lead to on the map. nearestInDirection measures
 * each place along and across the heading and prefers those within 45 degrees of it. findTyped
 * matches name beginnings without regard to case, searching round from the current body.
 * TypedSearch gathers the letters of successive calls and hands the gathered text to findTyped,
 * starting over after a pause.
 */
#include "map/rules/MapKeys.h"

#include <cctype>
#include <cmath>

namespace sv {

int nearestInDirection(std::span<const MapPos> places, int from, Heading heading) {
    if (from < 0 || from >= int(places.size())) return -1;
    int best = -1;
    bool bestInCone = false;
    double bestScore = 0;
    for (int j = 0; j < int(places.size()); ++j) {
        if (j == from) continue;
        const double dx = places[j].left - places[from].left;
        const double dy = places[j].top - places[from].top;
        // ahead is the distance along the heading and aside the distance across it. A larger top
        // counts as further down, so Down uses +dy.
        double ahead = 0, aside = 0;
        switch (heading) {
            case Heading::Right: ahead = dx; aside = dy; break;
            case Heading::Left: ahead = -dx; aside = dy; break;
            case Heading::Down: ahead = dy; aside = dx; break;
            case Heading::Up: ahead = -dy; aside = dx; break;
        }
        // Places level with or behind the start are never chosen, which is how -1 comes back when
        // nothing lies that way.
        if (ahead <= 0) continue;
        const bool inCone = std::abs(aside) <= ahead;
        // For example, ahead 3 and aside 4 lies outside the cone and scores 9 + 4*16 = 73. Ahead
        // 10 and aside 2 scores 104 but still wins, because it lies inside the cone.
        const double score = inCone ? ahead * ahead + aside * aside : ahead * ahead + 4 * aside * aside;
        // Any place inside the cone beats every place outside it. Because the comparison is
        // strict, an equal score keeps the lower index.
        if (best < 0 || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = j;
            bestInCone = inCone;
            bestScore = score;
        }
    }
    return best;
}

namespace {

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

bool beginsWith(const std::string& name, const std::string& typed) {
    if (typed.size() > name.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (lower(name[i]) != lower(typed[i])) return false;
    return true;
}

}  // namespace

int findTyped(std::span<const std::string> names, int from, const std::string& typed) {
    const int n = int(names.size());
    // Nothing typed, or no names, matches nothing.
    if (typed.empty() || n == 0) return -1;
    bool oneLetter = true;
    // "tTt" counts as one letter repeated, since case is ignored.
    for (char c : typed) oneLetter = oneLetter && lower(c) == lower(typed[0]);
    // A letter (typed once or again) steps on from the current body; more
    // letters narrow the choice, keeping the current body while it matches.
    const std::string wanted = oneLetter ? typed.substr(0, 1) : typed;
    // For example, from 2: "tt" starts at 3, while "te" starts at 2, so body 2 is kept while it
    // matches. A from out of range starts at 0.
    const int start = from < 0 || from >= n ? 0 : (oneLetter ? from + 1 : from);
    for (int k = 0; k < n; ++k) {
        // The modulo wraps round, so each name is tried once. For a single letter, from itself is
        // tried last.
        const int j = (start + k) % n;
        if (beginsWith(names[j], wanted)) return j;
    }
    return -1;
}

int TypedSearch::type(std::span<const std::string> names, int from, const std::string& text, long long nowMs) {
    // Only a gap longer than kPauseMs restarts the text. "t" at 500 then "e" at 1400 gives "te";
    // "e" at 1600 instead gives "e".
    if (typed_.empty() || nowMs - lastMs_ > kPauseMs) typed_.clear();
    typed_ += text;
    lastMs_ = nowMs;
    return findTyped(names, from, typed_);
}

}  // namespace sv
