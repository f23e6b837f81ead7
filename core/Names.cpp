#include "core/Names.h"

#include <algorithm>

namespace sv {

bool breaksNameLine(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

namespace {
// Both forms at once, so that the cursor can follow the text.
void makeOneLine(std::u32string& name, std::size_t& cursor) {
    std::u32string out;
    out.reserve(name.size());
    std::size_t newCursor = std::min(cursor, name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        if (c == U'\r' && i + 1 < name.size() && name[i + 1] == U'\n') {
            // One line break, one space.
            if (i < cursor) --newCursor;
            continue;
        }
        out += breaksNameLine(c) ? U' ' : c;
    }
    name = std::move(out);
    cursor = newCursor;
}
}  // namespace

std::u32string oneLineName(std::u32string_view name) {
    std::u32string s(name);
    std::size_t cursor = 0;
    makeOneLine(s, cursor);
    return s;
}

void fitNameEntry(std::u32string& name, std::size_t& cursor) {
    makeOneLine(name, cursor);
    const std::size_t limit = kMaxNameLength;
    if (name.size() <= limit) return;
    const std::size_t excess = name.size() - limit;
    // What was just typed or pasted ends at the cursor; a text set as a whole
    // has the cursor at its end.
    const std::size_t end = std::max(cursor, excess);
    name.erase(end - excess, excess);
    cursor = end - excess;
}

}  // namespace sv
