#pragma once
// Which of the game's translations the desktop asks for.
#include <functional>
#include <string>
#include <vector>

namespace sv {

// The environment as getenv() reads it: nullptr for a variable not set.
using Environment = std::function<const char*(const char*)>;

// The player's languages in order of preference: each entry of LANGUAGE (a
// colon-separated list), then the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Each is matched whole ("pt_BR") and by its language ("pt"), without
// codeset or modifier ("de_DE.UTF-8@euro" is "de_DE"). The first preference
// that `shipped` serves wins; English, "C" and "POSIX" stand for the game's
// own texts, and so does a list in which nothing is served. Returns the
// shipped name, or "" for English.
std::string chooseLanguage(const Environment& env, const std::vector<std::string>& shipped);

}  // namespace sv
