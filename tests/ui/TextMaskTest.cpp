// Text blended in by its coverage must give the pixels a label gives when it
// draws the text in that colour, over any picture, and touch nothing outside
// the part asked for. Where the ink of two glyphs overlaps, the label blends
// the colour twice and the mask once: those few pixels may differ by one level.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/widgets/Fonts.h"
#include "platform/widgets/TextLabel.h"
#include "intro/TextMask.h"
#include "support/PictureDifference.h"

using namespace sv;

TEST(TextMask, BlendsAColourAsTheLabelDrawsItOverAnyPicture) {
    loadGameFonts();
    const QString text = QStringLiteral("Written in C++ with Qt 6,\n\nFluidSynth & SDL2 (Wj) ÄÉ");
    // A picture with every level of every channel somewhere beneath the glyphs.
    QImage picture(220, 130, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 11 + x * 3) & 255, (x * y) & 255));
    const QPoint at(13, -4);  // reaching past the picture's top
    struct Case {
        const char* what;
        bool wrap;
        QRgb colour;
        QRect clip;
    };
    const Case cases[] = {
        {"wrapped, whole", true, qRgb(255, 255, 255), picture.rect()},
        {"wrapped, odd colour", true, qRgb(1, 128, 254), picture.rect()},
        {"one line each, left half", false, qRgb(200, 17, 90), QRect(0, 0, 110, 130)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLabel label(text);
        label.setTextFormat(Qt::PlainText);
        label.setFont(screenFont(12));
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.setWordWrap(c.wrap);
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, QColor(c.colour));
        label.setPalette(pal);
        label.resize(170, 120);
        QImage drawn = picture.copy();
        label.render(&drawn, at, QRegion(), QWidget::DrawChildren);
        // The label's text inside the clip, the picture as it was outside.
        QImage expected = picture.copy();
        QPainter(&expected).drawImage(c.clip.topLeft(), drawn, c.clip);

        const TextMask mask = TextMask::of(label);
        QImage blended = picture.copy();
        mask.blend(blended, at, c.colour, c.clip);
        const PictureDifference text = differenceOf(expected, picture);
        ASSERT_GT(text.pixels, 200);
        const PictureDifference d = differenceOf(blended, expected);
        EXPECT_LE(d.most, 1);
        EXPECT_LE(d.pixels, text.pixels / 100);

        // The ink holds every pixel the text changes.
        const QRegion ink = mask.ink().translated(at);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (drawn.pixel(x, y) != picture.pixel(x, y)) {
                    ASSERT_TRUE(ink.contains(QPoint(x, y))) << x << "," << y;
                }
    }
}
