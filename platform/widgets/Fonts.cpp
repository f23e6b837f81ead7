/*
 * Registers the game's two faces from their font files once and keeps the family names they give.
 * It then builds bold, antialiased fonts whose pixel size comes from points at 96 dpi. screenFont
 * and cardFont load the faces first, so makeFont always sees the registered family, or the
 * fallback name when a file could not be read. The fitting functions measure a text in a font and
 * step the pixel size down one at a time until the text fits its room.
 */
#include "platform/widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace sv {

#ifndef STARVAULT_FONT_DIR
#define STARVAULT_FONT_DIR "/usr/share/fonts/truetype"
#endif

namespace {
// Family names used as they stand when a file can't be read; a read file replaces them with its
// own family.
QString g_screenFamily = QStringLiteral("Liberation Sans");
QString g_cardFamily = QStringLiteral("Roboto Condensed");

// The face's family, or fallback when the file cannot be read.
QString registerFont(const QString& path, const QString& fallback, QStringList& unread) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        unread << path;
        return fallback;
    }
    return families.front();
}
}  // namespace

QString screenFontFile() { return QStringLiteral(STARVAULT_FONT_DIR "/liberation/LiberationSans-Bold.ttf"); }
QString cardFontFile() { return QStringLiteral(STARVAULT_FONT_DIR "/roboto/unhinted/RobotoCondensed-Bold.ttf"); }

QStringList loadGameFonts() {
    // A function-local static: the lambda runs on the first call only, and every later call
    // returns the same list without reading again.
    static const QStringList unread = [] {
        QStringList files;
        g_screenFamily = registerFont(screenFontFile(), g_screenFamily, files);
        g_cardFamily = registerFont(cardFontFile(), g_cardFamily, files);
        return files;
    }();
    return unread;
}

// 8.25 × 96 / 72 = 11.0 gives 11; 13.5 gives 18.0, so 18.
int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

static QFont makeFont(const QString& family, double points) {
    QFont f(family);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The faces are read when the first font is asked for, not before: the
// program's first frame shows no text.
QFont screenFont(double points) {
    loadGameFonts();
    return makeFont(g_screenFamily, points);
}
QFont cardFont(double points) {
    loadGameFonts();
    return makeFont(g_cardFamily, points);
}

// The room a line of text takes: its advance, or its ink where that reaches further.
static int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics m(font);
    return std::max(m.horizontalAdvance(text), m.boundingRect(text).width());
}

bool textFits(const QFont& font, const QString& text, QSize room, bool wrap) {
    if (!wrap) return textWidth(font, text) <= room.width();
    // The room is made nearly endless in height so that only the width breaks the lines; the
    // height is then checked on its own.
    const QRect used = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    return used.width() <= room.width() && used.height() <= room.height();
}

QFont fittingFont(const QFont& font, const QString& text, QSize room, bool wrap) {
    if (textFits(font, text, room, wrap)) return font;
    QFont smaller = font;
    // Counts down from one below the size the font really has, which also covers a font sized in
    // points; if nothing fits, the loop ends with size 1.
    for (int size = QFontInfo(font).pixelSize() - 1; size >= 1; --size) {
        smaller.setPixelSize(size);
        if (textFits(smaller, text, room, wrap)) break;
    }
    return smaller;
}

QFont fittingFont(const QFont& font, const QString& text, int width) {
    // With wrap off, only the width is compared, so the zero height plays no part.
    return fittingFont(font, text, QSize(width, 0), false);
}

}  // namespace sv
