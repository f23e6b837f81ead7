#pragma once
// Names that players type or files bring: leaders, nations, planets. A name
// is one line of at most kMaxNameLength characters. The entry boxes keep to
// it as the player types or pastes, and saved games are read with the same
// rule, so whatever the game writes it reads back.
#include <cstddef>
#include <string>
#include <string_view>

namespace sv {

// Characters (code points), not bytes or UTF-16 units.
constexpr int kMaxNameLength = 1000;

// Whether c would break a name's line or show as a box: the control
// characters (tab, line feed, carriage return, NUL, DEL, the C1 range) and
// the line and paragraph separators.
bool breaksNameLine(char32_t c);

// The name on one line: each such character becomes a space, a CR LF pair
// one space.
std::u32string oneLineName(std::u32string_view name);

// A name as an entry box keeps it after an edit: on one line and at most
// kMaxNameLength characters long. A longer text loses what stands just before
// the cursor, which is what was just typed or pasted: a paste is cut at its
// end, a key pressed at the limit does nothing. The cursor moves with the text.
void fitNameEntry(std::u32string& name, std::size_t& cursor);

}  // namespace sv
