#pragma once
// frmAbout: the credits scrolling over a twinkling star field, a title that
// grows, and colours that change every 10 ms. A click on the window or on the
// credits closes it; a click on the title does not.
#include <QDialog>
#include <QImage>
#include <QLabel>

#include "platform/GameTimer.h"
#include "platform/ModalGuard.h"
#include "platform/TextLabel.h"
#include "platform/TextMask.h"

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
    // window the window takes the screen's size.
    AboutScreen(QWidget* owner, QSize screenPixels);

    QLabel* title() const { return lblTitle_; }
    QLabel* credits() const { return lblScroll_; }
    QWidget* border() const { return shpBorder_; }
    QColor colour() const { return colour_; }
    const QImage& stars() const { return stars_; }
    // The window as it is shown: the stars, the title and the credits in
    // the colour, the border line.
    const QImage& frame() const;
    GameTimer* titleTimer() const { return tmrTitle_; }
    GameTimer* starsTimer() const { return tmrStars_; }
    GameTimer* textTimer() const { return tmrText_; }
    // Top of the credits in twips.
    int creditsTop() const { return scrollTop_; }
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
void showAboutScreen(QWidget* owner, QSize screenPixels, Activatable& opener);

}  // namespace sv
