#pragma once
// A plain-text label that lays its text out once and draws it again from that
// layout: a label whose colour changes many times a second (the about
// screen's credits, the intro's fading cards) then costs a palette change and
// the glyphs' drawing, not a new line breaking and shaping of the text each
// time. It draws exactly what QLabel draws; pictures and other text formats
// are drawn by QLabel itself.
#include <QImage>
#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace sv {

// Plain text laid out as QPainter::drawText(rect, flags, text) lays it out,
// kept for as long as the text, font, flags and size stay the same.
class LaidOutText {
public:
    // Draws the text in the painter's pen, the lines that meet `exposed`
    // only; lays it out first if anything it depends on changed since the
    // last call.
    void draw(QPainter& p, const QRect& rect, int flags, const QString& text, const QFont& font,
              const QRect& exposed);
    // Where the drawn lines lie, relative to rect's top left (whole pixels);
    // empty before the first draw or layout.
    QRegion lines() const { return lines_; }
    // Lays the text out if anything it depends on changed; true if it did.
    bool prepare(const QRect& rect, int flags, const QString& text, const QFont& font);
    int layouts() const { return layouts_; }

private:
    void layOut(const QRect& rect, int flags, const QString& text, const QFont& font);

    std::unique_ptr<QTextLayout> layout_;
    QString text_;
    QFont font_;
    QSize size_;
    int flags_ = 0;
    double top_ = 0;
    bool clip_ = false;
    QRegion lines_;
    int layouts_ = 0;
};

class TextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // How often the text was laid out (for tests of the caching).
    int layouts() const { return text_.layouts(); }
    // Keeps the drawn text as a picture of the label's size while its text,
    // font, size and colour stay: for a label that stays still over a
    // background that changes (repainted piece by piece beneath it).
    void keepPicture(bool keep);
    // How often the kept picture was drawn anew.
    int pictures() const { return pictures_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    LaidOutText text_;
    bool keep_ = false;
    QImage picture_;
    QColor pictureColour_;
    int pictures_ = 0;
};

}  // namespace sv
