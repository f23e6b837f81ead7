#pragma once
// The map by keyboard: which body an arrow key leads to, and which body the
// letters a player types name.
#include <span>
#include <string>

#include "core/World.h"

namespace sv {

enum class Heading { Left, Right, Up, Down };

// The body an arrow key leads to from body `from`: of the bodies whose place
// lies that way, the nearest within 45 degrees of the heading; when none lies
// within them, the nearest of the rest that way, sideways distance counting
// double. -1 when no body lies that way. Places are the bodies' top-left
// corners (all bodies are the same size).
int nearestInDirection(std::span<const MapPos> places, int from, Heading heading);

// The body whose name begins with the letters typed so far (case is
// ignored), searching round from body `from` (-1: none yet). A single
// letter, typed once or again and again ("t", "tt", "ttt"), steps on to the
// next body after `from` whose name begins with it; more letters ("te")
// keep body `from` while its name still begins with them. -1 when no name
// matches.
int findTyped(std::span<const std::string> names, int from, const std::string& typed);

// The letters a player types on the map, while they come quickly: a pause
// longer than kPauseMs starts a new name. Times are milliseconds on any
// steady clock.
class TypedSearch {
public:
    static constexpr long long kPauseMs = 1000;
    // The body the letters typed so far name, after `text` was typed at `nowMs`
    // on body `from` (findTyped).
    int type(std::span<const std::string> names, int from, const std::string& text, long long nowMs);
    // The next letter begins a new name.
    void clear() { typed_.clear(); }

private:
    std::string typed_;
    long long lastMs_ = 0;
};

}  // namespace sv
