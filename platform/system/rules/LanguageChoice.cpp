/*
 * Turns the locale variables into an ordered list of preferences and returns the first one that a
 * shipped catalogue serves.
 */
#include "platform/system/rules/LanguageChoice.h"

#include <algorithm>

namespace sv {

namespace {

std::vector<std::string> preferences(const Environment& env) {
    std::vector<std::string> wanted;
    auto set = [&](const char* name) {
        const char* v = env(name);
        // An empty variable counts as unset.
        return v && *v ? std::string(v) : std::string();
    };
    const std::string list = set("LANGUAGE");
    // Using <= size reaches the last entry, and empty entries are skipped: "pt_BR::de" gives
    // "pt_BR" and "de".
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) wanted.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = set(name);
        if (!v.empty()) {
            wanted.push_back(v);
            break;
        }
    }
    return wanted;
}

}  // namespace

std::string chooseLanguage(const Environment& env, const std::vector<std::string>& shipped) {
    for (std::string w : preferences(env)) {
        w = w.substr(0, w.find_first_of(".@"));
        if (w.empty()) continue;
        const std::string language = w.substr(0, w.find('_'));
        // English ends the search even when a later preference is shipped: LANGUAGE "en:de" gives
        // "".
        if (w == "C" || w == "POSIX" || language == "en") return {};
        // The whole name is tried before its language: "pt_BR", then "pt".
        for (const std::string& candidate : {w, language})
            if (std::find(shipped.begin(), shipped.end(), candidate) != shipped.end()) return candidate;
    }
    return {};
}

}  // namespace sv
