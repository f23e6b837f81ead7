/*
 * Holds one process-wide translator pointer; gameText calls it when set and otherwise returns the
 * source text unchanged.
 */
#include "core/Texts.h"

namespace sv {

namespace {
Translator g_translator = nullptr;
}

void setTranslator(Translator translator) { g_translator = translator; }

std::string gameText(const char* context, const char* source) {
    return g_translator ? g_translator(context, source) : std::string(source);
}

}  // namespace sv
