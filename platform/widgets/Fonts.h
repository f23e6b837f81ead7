#pragma once
// The game's two faces: a bold sans serif for the screens and a condensed
// heavy face for the intro cards, read from the files of Debian's font
// packages (fonts-liberation, fonts-roboto-unhinted) rather than chosen by
// name, so the host's font configuration never puts another face in their
// place. Sizes are given in points and set in pixels at 96 dpi, so the layout
// never depends on the host.
#include <QFont>
#include <QStringList>

namespace sv {

// The files of the screens' face and of the intro cards' face.
QString screenFontFile();
QString cardFontFile();

// Reads both faces; call after the application exists (again: nothing more
// is read). The first screenFont or cardFont calls it. Returns the files that
// could not be read, whose faces the host then chooses by name.
QStringList loadGameFonts();

// Points at 96 dpi to pixels: 8.25 -> 11, 9.75 -> 13, 12 -> 16, 13.5 -> 18.
int pointsToPixels(double points);

// The screens' face (bold).
QFont screenFont(double points);
// The intro cards' face.
QFont cardFont(double points);

// The font as it is where the text fits in `width` pixels; otherwise the
// same font at the largest pixel size at which the text fits (1 at least).
QFont fittingFont(const QFont& font, const QString& text, int width);
// The same for a room: the text on one line within its width, or with wrap
// broken at spaces into lines that all lie within it.
QFont fittingFont(const QFont& font, const QString& text, QSize room, bool wrap);
// Whether the text fits the room in that font.
bool textFits(const QFont& font, const QString& text, QSize room, bool wrap);

}  // namespace sv
