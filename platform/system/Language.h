#pragma once
// The game in the player's language: the game's own catalogue (built into the
// program under :/i18n) and Qt's for its dialogs and boxes.
#include <QString>
#include <QStringList>

namespace sv {

// The languages the game ships a catalogue for ("de", "fr"), English not among them.
QStringList shippedLanguages();

// The language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// or "" for English.
QString desktopLanguage();

// Puts the language's catalogues in place of the ones before, "" for
// English; the plain C++ code's texts (core/Texts.h) follow. A language
// without a catalogue gives English and false.
bool useLanguage(const QString& language);

// The language in use, "" for English.
QString currentLanguage();

// The mark the language writes between the whole part and the fraction of a number.
char decimalMark();

}  // namespace sv
