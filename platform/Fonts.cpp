/*
 * Registers the game's two bundled bold typefaces once, keeping the preset family names where a
 * file fails to load, and makes bold antialiased fonts sized in pixels from points. fittingFont
 * shrinks a font one pixel at a time until textFits finds the text inside a width or, when
 * word-wrapped, inside a box.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace sv {

namespace {
QString g_screenFamily = QStringLiteral("Liberation Sans");
QString g_cardFamily = QStringLiteral("Roboto Condensed");

// Returns the first family the file registers; a file that fails or yields no family leaves the
// fallback.
QString registerFont(const QString& path, const QString& fallback) {
    int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return fallback;
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.front();
}
}  // namespace

void loadGameFonts() {
    // The static flag makes every call after the first return at once.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    g_screenFamily = registerFont(QStringLiteral(":/fonts/liberation/LiberationSans-Bold.ttf"),
                                  g_screenFamily);
    g_cardFamily = registerFont(QStringLiteral(":/fonts/roboto/unhinted/RobotoCondensed-Bold.ttf"),
                                g_cardFamily);
}

// Points at 96 pixels per inch: 12 points gives 12 * 96 / 72 = 16 pixels, rounded to the nearest.
int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

static QFont makeFont(const QString& family, double points) {
    QFont f(family);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont screenFont(double points) { return makeFont(g_screenFamily, points); }
QFont cardFont(double points) { return makeFont(g_cardFamily, points); }

// The room a line of text takes: its advance, or its ink where that reaches further.
static int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics m(font);
    return std::max(m.horizontalAdvance(text), m.boundingRect(text).width());
}

bool textFits(const QFont& font, const QString& text, QSize room, bool wrap) {
    if (!wrap) return textWidth(font, text) <= room.width();
    // Wrapped text is laid out within the room's width in a very tall box, so the height it needs
    // can be compared with the room's height.
    const QRect used = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    return used.width() <= room.width() && used.height() <= room.height();
}

QFont fittingFont(const QFont& font, const QString& text, QSize room, bool wrap) {
    if (textFits(font, text, room, wrap)) return font;
    QFont smaller = font;
    // If no size down to 1 pixel fits, the font comes back at 1 pixel.
    for (int size = QFontInfo(font).pixelSize() - 1; size >= 1; --size) {
        smaller.setPixelSize(size);
        if (textFits(smaller, text, room, wrap)) break;
    }
    return smaller;
}

QFont fittingFont(const QFont& font, const QString& text, int width) {
    // A height of 0 is never checked, because without wrapping only the width counts.
    return fittingFont(font, text, QSize(width, 0), false);
}

}  // namespace sv
