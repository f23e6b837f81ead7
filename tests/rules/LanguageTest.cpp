// Which translation the desktop's settings ask for.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Texts.h"
#include "platform/system/rules/LanguageChoice.h"

using namespace sv;

// Each case gives the environment variables and the catalogue code chooseLanguage should pick from
// the shipped list {"de", "fr"}. An empty string means no shipped translation fits, as when
// English comes first, for C or POSIX, or for a language with no catalogue.
TEST(Language, TheDesktopsPreferenceChoosesAShippedCatalogue) {
    struct Case {
        const char* what;
        // A variable missing from the map is unset; one mapped to "" is set but empty, which the
        // "empty variables" case expects to be treated as unset.
        std::map<std::string, std::string> env;
        std::string chosen;
    };
    const Case cases[] = {
        {"nothing set", {}, ""},
        {"LANG with codeset", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"modifier", {{"LANG", "fr_FR@euro"}}, "fr"},
        {"a region falls back to its language", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {"LANGUAGE alone, as in LANGUAGE=de starvault", {{"LANGUAGE", "de"}}, "de"},
        {"LANGUAGE before LANG", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LANGUAGE list, first shipped wins", {{"LANGUAGE", "es:it:fr:de"}}, "fr"},
        {"English first in the list", {{"LANGUAGE", "en_GB:de"}}, ""},
        {"empty LANGUAGE entries", {{"LANGUAGE", "::de:"}}, "de"},
        {"LC_ALL before LC_MESSAGES and LANG", {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {"only the first of LC_ALL, LC_MESSAGES, LANG counts", {{"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, ""},
        {"empty variables are not set", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "de_CH.UTF-8"}}, "de"},
        {"C locale", {{"LANG", "C.UTF-8"}}, ""},
        {"POSIX", {{"LC_ALL", "POSIX"}}, ""},
        {"no catalogue", {{"LANG", "ja_JP.UTF-8"}}, ""},
        {"a language that only starts like a shipped one", {{"LANG", "dee"}}, ""},
    };
    for (const Case& c : cases) {
        // A getenv-shaped lookup: the variable's value, or nullptr when the case does not name it.
        const auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        // Trace of the list case: "es:it:fr:de" passes over es and it, which are not shipped, and
        // stops at fr before de.
        EXPECT_EQ(chooseLanguage(env, {"de", "fr"}), c.chosen) << c.what;
    }
}

// With no translator installed, gameText returns its source text as given. setTranslator installs
// a function of (context, source), and nullptr removes it again.
TEST(Language, GameTextsFollowTheInstalledTranslator) {
    EXPECT_EQ(gameText("ctx", "UNKNOWN"), "UNKNOWN");
    setTranslator([](const char* context, const char* source) { return std::string(context) + "/" + source; });
    EXPECT_EQ(gameText("ctx", "UNKNOWN"), "ctx/UNKNOWN");
    // Removing the translator brings back the untranslated text and leaves none installed after
    // the test.
    setTranslator(nullptr);
    EXPECT_EQ(gameText("ctx", "UNKNOWN"), "UNKNOWN");
}
