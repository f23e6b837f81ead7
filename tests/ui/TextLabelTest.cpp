// The label that keeps its text laid out: it must show exactly what QLabel
// shows, and a change of colour must not lay the text out again.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "intro/rules/About.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/TextLabel.h"

using namespace sv;

namespace {

// Builds a fresh label of the given type, applies the same settings to it, renders it onto black
// and returns the image. Because QLabel and TextLabel go through identical steps, any pixel
// difference between the two results comes from the label type alone. An empty part, the default,
// renders the whole label.
template <class Label>
QImage shown(const QString& text, const QFont& font, QSize size, Qt::Alignment align, bool wrap, QColor colour,
             const QRegion& part = QRegion()) {
    Label label;
    label.setTextFormat(Qt::PlainText);
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setText(text);
    label.setFont(font);
    label.setAlignment(align);
    label.setWordWrap(wrap);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
    label.resize(size);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The black fill gives every pixel the label leaves untouched a known value, so two images can
    // be compared pixel for pixel.
    img.fill(Qt::black);
    // DrawWindowBackground is left out of the flags, so no widget background is drawn and only
    // what the label paints lands on the black.
    label.render(&img, QPoint(), part, QWidget::DrawChildren);
    return img;
}

}  // namespace

TEST(TextLabel, ShowsWhatQLabelShows) {
    loadGameFonts();
    // Each "\r\n" pair becomes one newline, so both labels lay out the same line breaks.
    const QString credits = QString::fromStdString(about::creditsText()).replace(QStringLiteral("\r\n"),
                                                                                QStringLiteral("\n"));
    struct Case {
        const char* name;
        QString text;
        QFont font;
        QSize size;
        Qt::Alignment align;
        bool wrap;
    };
    // The cases vary wrapping, clipping, alignment, font size and awkward characters. Whatever
    // QLabel does with ampersands, tabs or carriage returns, TextLabel must draw the same pixels.
    const Case cases[] = {
        {"credits, wrapped and cut off at the bottom", credits, screenFont(12), {424, 300},
         Qt::AlignHCenter | Qt::AlignTop, true},
        {"credits at their full height", credits, screenFont(12), {424, 700}, Qt::AlignHCenter | Qt::AlignTop, true},
        {"a title in the middle", QStringLiteral("ABOUT: STARVAULT"), screenFont(20), {420, 40}, Qt::AlignCenter, false},
        {"a card wider than its line", QStringLiteral("THE VAULT OF A THOUSAND STARS AND MORE"), cardFont(50), {500, 80},
         Qt::AlignHCenter | Qt::AlignTop, false},
        {"ampersands", QStringLiteral("Tom && Jerry &go far\nnear&"), screenFont(9.75), {300, 60},
         Qt::AlignLeft | Qt::AlignVCenter, true},
        {"tabs and carriage returns", QStringLiteral("far\tand\rnear"), screenFont(9.75), {300, 60},
         Qt::AlignLeft | Qt::AlignVCenter, true},
        {"right and bottom", QStringLiteral("one\ntwo words"), screenFont(8.25), {120, 90},
         Qt::AlignRight | Qt::AlignBottom, false},
    };
    for (const Case& c : cases) {
        const QColor colour(200, 120, 40);
        const QImage expected = shown<QLabel>(c.text, c.font, c.size, c.align, c.wrap, colour);
        const QImage got = shown<TextLabel>(c.text, c.font, c.size, c.align, c.wrap, colour);
        EXPECT_EQ(got, expected) << c.name;
        EXPECT_NE(got, QImage(c.size, QImage::Format_ARGB32_Premultiplied)) << c.name;
    }
    // Repainted in a band, only the lines there are drawn, and all of them.
    const QRegion band(0, 137, 424, 23);
    // When a region is passed, painting is clipped to it and everything outside stays black in
    // both images. Equality therefore checks the lines inside the band and also that nothing is
    // drawn outside it.
    EXPECT_EQ(shown<TextLabel>(credits, screenFont(12), {424, 700}, Qt::AlignHCenter | Qt::AlignTop, true, Qt::red, band),
              shown<QLabel>(credits, screenFont(12), {424, 700}, Qt::AlignHCenter | Qt::AlignTop, true, Qt::red, band));
}

// Recoloured every tick, the text is laid out once; a new text or a new size
// lays it out again and shows the new text.
TEST(TextLabel, ColoursReuseTheLayoutTextAndSizeRenewIt) {
    loadGameFonts();
    // One label is kept for the whole test, so its layout count adds up across every render below.
    TextLabel label;
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setTextFormat(Qt::PlainText);
    label.setText(QStringLiteral("FIRST"));
    label.setFont(screenFont(12));
    label.resize(200, 30);
    QImage img(label.size(), QImage::Format_ARGB32_Premultiplied);
    // last starts as a null image, so the first comparison, at level 10, is against nothing.
    QImage last;
    // Twelve greys from 10 to 230 in steps of 20. Each render must differ from the one before,
    // which shows that every new colour is actually drawn.
    for (int level = 10; level < 250; level += 20) {
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, QColor(level, level, level));
        label.setPalette(pal);
        img.fill(Qt::black);
        label.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_NE(img, last) << level;
        last = img;
    }
    // Twelve recolourings and renders led to only one layout.
    EXPECT_EQ(label.layouts(), 1);
    label.setText(QStringLiteral("SECOND"));
    img.fill(Qt::black);
    label.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // The count is checked after rendering, so the new layout happens when the label is next
    // drawn.
    EXPECT_EQ(label.layouts(), 2);
    // This is the last grey set in the loop, 230, used so the QLabel reference draws in the same
    // colour.
    const QColor colour = label.palette().color(QPalette::WindowText);
    // Alignment and wrap were never set on this TextLabel, so the reference uses QLabel's
    // defaults: AlignLeft | AlignVCenter, no wrap.
    EXPECT_EQ(img, shown<QLabel>(QStringLiteral("SECOND"), screenFont(12), QSize(200, 30),
                                 Qt::AlignLeft | Qt::AlignVCenter, false, colour));
    label.resize(100, 30);
    label.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // A new width of 100 causes a third layout.
    EXPECT_EQ(label.layouts(), 3);
}

// A label that keeps its picture shows what it shows without one (to a level
// of rounding), draws it once while nothing changes, and again for a new grey.
TEST(TextLabel, AKeptPictureShowsTheSameAndIsDrawnOncePerGrey) {
    loadGameFonts();
    // The ground is (20, 40, 90) rather than black, so edge pixels are compared as they blend over
    // a colour.
    auto render = [](TextLabel& label) {
        QImage img(label.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(20, 40, 90));
        label.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    TextLabel direct, kept;
    for (TextLabel* l : {&direct, &kept}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setTextFormat(Qt::PlainText);
        l->setText(QStringLiteral("THE LAST WORLD"));
        l->setFont(cardFont(50));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->resize(640, 80);
    }
    // Only kept keeps its picture; direct is the reference drawn without one.
    kept.keepPicture(true);
    // Three rounds at grey 128, then one round at 255. Setting the same grey again must not count
    // as a change.
    for (int level : {128, 128, 128, 255}) {
        for (TextLabel* l : {&direct, &kept}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, QColor(level, level, level));
            l->setPalette(pal);
        }
        const QImage a = render(direct), b = render(kept);
        int worst = 0, lit = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
                // The ground's red is 20, so pixels with red above 60 in the direct image are
                // text. More than 1000 of them shows the text was really drawn.
                lit += qRed(p) > 60;
            }
        // The two may differ by at most 2 levels in any channel, to allow for rounding.
        EXPECT_LE(worst, 2) << level;
        EXPECT_GT(lit, 1000) << level;
    }
    // One picture is drawn for grey 128 and reused for the two repeats, and one more is drawn for
    // 255.
    EXPECT_EQ(kept.pictures(), 2);
    kept.setText(QStringLiteral("AND MORE"));
    render(kept);
    // New text means a third picture.
    EXPECT_EQ(kept.pictures(), 3);
}
