/*
 * Draws plain text from a cached QTextLayout kept for one text, font, flag set and rect size.
 * prepare compares these and calls layOut only when one changed, and draw prepares and then paints
 * only the lines near the exposed area. TextLabel's paintEvent takes this path for plain, tab-free
 * text with no buddy, frame, margin or indent, and leaves every other case to QLabel. With
 * keepPicture on, it also keeps the drawn text in an image at the device pixel ratio. It remakes
 * that image when the layout, colour or size changes, and copies only the damaged rectangles.
 */
#include "platform/widgets/TextLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace sv {

namespace {

// What drawText shows of a text: a line feed breaks the line. A label
// without a buddy shows "&" as it is.
QString shownText(QString text) {
    // Line feeds become line separators, so QTextLayout breaks lines inside its one paragraph, as
    // drawText does.
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

}  // namespace

void LaidOutText::layOut(const QRect& rect, int flags, const QString& text, const QFont& font) {
    ++layouts_;
    text_ = text;
    font_ = font;
    size_ = rect.size();
    flags_ = flags;
    layout_ = std::make_unique<QTextLayout>(shownText(text), font);
    layout_->setCacheEnabled(true);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout_->setTextOption(option);
    // Without word wrap the line width is huge, so lines break only at the separators.
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? qMax<qreal>(0, rect.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font).leading();
    // Starting at minus the leading places the first line at 0. With a leading of 1: qCeil(-1 + 1)
    // = 0, and each later line starts on the whole pixel after the previous line plus the leading.
    qreal height = -leading, width = 0;
    layout_->beginLayout();
    for (;;) {
        QTextLine line = layout_->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height = qCeil(height + leading);  // lines on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        // Unless TextDontClip is set, no line is made once the rect's height is filled. The last
        // line made may reach past the bottom.
        if (!(flags & Qt::TextDontClip) && height >= rect.height()) break;
    }
    layout_->endLayout();
    top_ = 0;
    // top_ goes negative when the text is taller than the rect, so bottom or centred text rises
    // above it.
    if (flags & Qt::AlignBottom) top_ = rect.height() - height;
    else if (flags & Qt::AlignVCenter) top_ = (rect.height() - height) / 2;
    const QRectF bounds(0, top_, width, height);
    // Clipping is needed only when the laid-out text leaves the rect.
    clip_ = !(flags & Qt::TextDontClip) && !QRectF(QPointF(0, 0), rect.size()).contains(bounds);
    lines_ = QRegion();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        qreal left = 0;
        if (flags & Qt::AlignRight) left = rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter) left = (rect.width() - line.horizontalAdvance()) / 2;
        // Empty lines add nothing to the region.
        if (line.naturalTextWidth() > 0)
            lines_ += QRectF(left + line.x(), top_ + line.y(), line.horizontalAdvance(), line.height()).toAlignedRect();
    }
}

bool LaidOutText::prepare(const QRect& rect, int flags, const QString& text, const QFont& font) {
    // The layout is reused when all four inputs match the last layout.
    if (layout_ && rect.size() == size_ && flags == flags_ && text == text_ && font == font_) return false;
    layOut(rect, flags, text, font);
    return true;
}

void LaidOutText::draw(QPainter& p, const QRect& rect, int flags, const QString& text, const QFont& font,
                       const QRect& exposed) {
    prepare(rect, flags, text, font);
    if (clip_) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        // Glyphs reach a little above and below their line.
        const qreal top = rect.y() + top_ + line.y();
        // Lines whose glyphs cannot reach the exposed rectangle are skipped, with a margin of one
        // line height above and below it.
        if (top - line.height() > exposed.bottom() + 1 || top + 2 * line.height() < exposed.top()) continue;
        qreal left = 0;
        if (flags & Qt::AlignRight) left = rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter) left = (rect.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(rect.x() + left, rect.y() + top_));
    }
    if (clip_) p.restore();
}

void TextLabel::paintEvent(QPaintEvent* e) {
    if (textFormat() != Qt::PlainText || !pixmap().isNull() || text().isEmpty() || buddy() ||
        text().contains(u'\t') || text().contains(u'\r') || frameWidth() != 0 ||
        margin() != 0 || indent() > 0) {
        QLabel::paintEvent(e);
        return;
    }
    const QColor colour = palette().color(foregroundRole());
    // visualAlignment turns leading and trailing alignment into left and right for the layout
    // direction, which is what draw and layOut test.
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0);
    QPainter p(this);
    if (!keep_) {
        p.setPen(colour);
        text_.draw(p, contentsRect(), flags, text(), font(), e->rect());
        return;
    }
    const qreal ratio = devicePixelRatio();
    // The picture is dropped when the text was laid out anew, the pen colour changed, or the
    // widget's size at this ratio no longer matches.
    if (text_.prepare(contentsRect(), flags, text(), font()) || colour != pictureColour_ ||
        picture_.size() != size() * ratio)
        picture_ = QImage();
    if (picture_.isNull()) {
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter q(&picture_);
        q.setPen(colour);
        q.setFont(font());
        // The whole rect is passed as exposed, so the kept picture holds every line.
        text_.draw(q, contentsRect(), flags, text(), font(), rect());
        pictureColour_ = colour;
        ++pictures_;
    }
    // Each damaged rectangle is copied from the picture, its source scaled by the pixel ratio.
    for (const QRect& r : e->region()) p.drawImage(r, picture_, QRectF(r.topLeft() * ratio, r.size() * ratio));
}

void TextLabel::keepPicture(bool keep) {
    keep_ = keep;
    // Clearing the picture makes the next paint either draw directly or build a fresh one.
    picture_ = QImage();
    update();
}

}  // namespace sv
