#pragma once
// Plain text drawn once as coverage (how much of each pixel its glyphs
// cover), then laid into a picture in any colour by blending: the pixels
// QPainter gives when it draws the text in that colour over the picture, for
// one pass over the covered pixels instead of a new drawing of the glyphs.
// For text whose colour changes many times a second (the about screen).
#include <QImage>
#include <QRegion>

class QFont;
class QLabel;
class QString;

namespace sv {

class TextMask {
public:
    TextMask() = default;
    // The text as a plain-text TextLabel of `size` draws it in `box` (its
    // contents rectangle) with `flags` (alignment, word wrap).
    TextMask(QSize size, const QRect& box, int flags, const QString& text, const QFont& font);
    // What a plain-text label shows now, in its own coordinates.
    static TextMask of(const QLabel& label);

    QSize size() const { return coverage_.size(); }
    // Where the glyphs lie: a rectangle for each run of rows with ink, as
    // wide as the ink in those rows.
    const QRegion& ink() const { return ink_; }
    // Blends `colour` into `target` (32-bit RGB) by the coverage, the mask's
    // top left at `at`, only inside `clip`; nothing else changes.
    void blend(QImage& target, QPoint at, QRgb colour, const QRect& clip) const;

private:
    QImage coverage_;  // 8-bit grey: 0 none, 255 full
    QRegion ink_;
};

}  // namespace sv
