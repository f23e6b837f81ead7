// The name rule: one line, at most 1,000 characters, as entry boxes keep it
// while the player types and pastes, and as saved games are read.
#include <gtest/gtest.h>

#include "core/Names.h"

using namespace sv;

// oneLineName turns tab, LF, CR, NUL, DEL, the C1 next-line and the Unicode line and paragraph
// separators into one space each. A CR directly followed by LF becomes a single space. Every other
// character passes through unchanged, including emoji joiners, other scripts and markup.
TEST(Names, LineBreaksTabsAndControlsBecomeSpaces) {
    struct Case {
        const char* what;
        std::u32string in, out;
    };
    // The NUL case builds its string with an explicit length of 4, since a literal would end at
    // the embedded U'\0'.
    const Case cases[] = {
        {"tab", U"Zoë\tØrsted", U"Zoë Ørsted"},
        {"line feed", U"Zoë\nØrsted", U"Zoë Ørsted"},
        {"CR LF is one break", U"a\r\nb", U"a b"},
        {"CR alone, two LFs", U"a\rb\n\nc", U"a b  c"},
        {"NUL and DEL", std::u32string(U"a\0b\x7F", 4), U"a b "},
        {"C1 next-line", U"a\x85z", U"a z"},
        {"line and paragraph separators", U"a\x2028z\x2029", U"a z "},
        {"emoji, joiners and scripts stay", U"👩‍🚀 星海 Ærø", U"👩‍🚀 星海 Ærø"},
        {"markup stays text", U"<b>bold</b>", U"<b>bold</b>"},
    };
    for (const Case& c : cases) EXPECT_TRUE(oneLineName(c.in) == c.out) << c.what;
}

// fitNameEntry takes the text and the cursor as they are after an edit. It turns breaks into
// spaces, then cuts the text down to kMaxNameLength by dropping characters just before the cursor,
// so text after the cursor survives.
TEST(Names, AnEntryKeepsWhatWasThereAndCutsWhatWasJustInserted) {
    const std::u32string full(kMaxNameLength, U'🚀');
    struct Case {
        const char* what;
        std::u32string text;
        std::size_t cursor;  // after the edit, as the box has it
        std::u32string kept;
        std::size_t keptCursor;
    };
    const std::u32string pasted(1200, U'p');
    const std::u32string before(10, U'a'), after(985, U'z');
    // Worked case: 10 'a' + 20 'p' + 985 'z' is 1015, 15 over; the 15 'p' ending at cursor 30 go,
    // leaving 5 'p' and cursor 15. At the limit, an 'x' at 3 makes 1001 and is dropped, cursor 3;
    // "ab\r\ncd" shrinks by one, so cursor 6 becomes 5.
    const Case cases[] = {
        {"a long paste into an empty box is cut at its end", pasted, 1200, std::u32string(1000, U'p'), 1000},
        {"a paste in the middle loses its own end, not the old text",
         before + std::u32string(20, U'p') + after, 30, before + std::u32string(5, U'p') + after, 15},
        {"a key pressed at the limit does nothing", full.substr(0, 3) + U"x" + full.substr(3), 4, full, 3},
        {"a pasted line break becomes a space; the cursor follows", U"ab\r\ncd", 6, U"ab cd", 5},
        {"the longest name stays whole", full, 500, full, 500},
    };
    for (const Case& c : cases) {
        std::u32string text = c.text;
        std::size_t cursor = c.cursor;
        fitNameEntry(text, cursor);
        // The sizes are compared apart so a failure reports both lengths, which the plain equality
        // flag below cannot show.
        EXPECT_EQ(text.size(), c.kept.size()) << c.what;
        EXPECT_TRUE(text == c.kept) << c.what;
        EXPECT_EQ(cursor, c.keptCursor) << c.what;
    }
}
