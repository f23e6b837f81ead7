#pragma once
// frmAbout: the credits scrolling over a twinkling star field, a title that
// grows, and colours that change every 10 ms. A click on the window or on the
// credits closes it; a click on the title does not.
#include <QDialog>
#include <QImage>
#include <QLabel>

#include "core/Random.h"
#include "platform/timing/GameTimer.h"
#include "platform/windows/ModalGuard.h"
#include "platform/widgets/TextLabel.h"
#include "intro/TextMask.h"

namespace sv {

// A label that either takes a click for itself (the title) or reports it.
// It takes clicks, keys and the screen reader's questions; the window draws
// its text.
class AboutLabel : public TextLabel {
    Q_OBJECT
public:
    using TextLabel::TextLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override {}
};

class AboutScreen : public QDialog {
    Q_OBJECT
public:
    // Centred on a screen of screenPixels; on a screen smaller than the
    // window the window takes the screen's size. random: the star points and
    // the colours.
    AboutScreen(QWidget* owner, QSize screenPixels, Random& random);

    // For tests and benchmarks: the star field alone, the window as it is
    // shown (the stars, the title and the credits in the colour, the border
    // line), and the title's size in points.
    const QImage& stars() const { return stars_; }
    const QImage& frame() const;
    double titlePoints() const { return titlePoints_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void growTitle();
    void twinkle();
    void scrollAndColour();
    // The colour of title, credits and border; redraw() shows it.
    void setColour(const QColor& c);
    // Marks `region` to be drawn anew and asks Qt to show that part. The
    // drawing waits for the next frame, which may gather several ticks: it
    // draws what is then, once.
    void redraw(QRegion region);
    void drawPending() const;
    // The parts the colour touches: the text's ink with the credits at
    // `creditsAt`, and the border line.
    QRegion colouredParts(QPoint creditsAt) const;

    Random& random_;
    AboutLabel* lblTitle_ = nullptr;
    AboutLabel* lblScroll_ = nullptr;
    QWidget* shpBorder_ = nullptr;
    GameTimer* tmrTitle_ = nullptr;
    GameTimer* tmrStars_ = nullptr;
    GameTimer* tmrText_ = nullptr;
    QImage stars_;
    mutable QImage frame_;
    mutable QRegion pending_;  // of frame_, still to be drawn
    TextMask titleMask_, creditsMask_;
    QRegion borderLine_;
    QColor colour_{255, 255, 255};
    double titlePoints_ = 8.25;
    int scrollTop_ = 0;  // twips
};

// Shows the about screen modally over a window, which activates again when
// it closes. Serves the start menu's "About" and the map's "&About".
void showAboutScreen(QWidget* owner, QSize screenPixels, Activatable& opener, Random& random);

}  // namespace sv
