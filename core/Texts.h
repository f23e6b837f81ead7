#pragma once
// Texts the game shows to players, in the player's language. The plain C++
// code marks its texts where they stand and asks for each through gameText();
// the program puts the translation behind it once at start-up
// (platform/system/Language.h). Without one, every text is its English source.
// Names typed by players or read from files never pass through here.
#include <string>

namespace sv {

// Marks a table entry for the translation catalogues and leaves it as it is;
// the screen that shows the entry translates it in the same context.
#define SV_TEXT_NOOP(context, source) source

using Translator = std::string (*)(const char* context, const char* source);

// Puts a translation behind gameText(); nullptr returns to the sources.
void setTranslator(Translator translator);

// The source text in the player's language.
std::string gameText(const char* context, const char* source);

}  // namespace sv
