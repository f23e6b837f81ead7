#pragma once
// The game's control styles: caption and value labels, flat coloured buttons,
// sliders, entry boxes and picture boxes, each created at its place in twips
// and named as the game names it (the object name is what tests find). A
// control that has the keyboard carries the focus mark (platform/reader/FocusMark.h),
// and a screen reader names each control by the caption it stands beside
// (platform/reader/ReaderNames.h: captionFor); building any of them puts both in place.
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>

#include "core/Colour.h"
#include "platform/reader/ReaderNames.h"

namespace sv {

QColor toQColor(Colour c);

// The name of one control of a control array: "sldWorkers(2)".
QString arrayName(const char* name, int index);

// A figure as the screens write it: plain decimal ("-5", "120") or in
// sign-position form (" 0", "-5").
QString plainNumber(long long v);
QString signedNumber(long long v);

inline const QColor kCaptionYellow{255, 255, 0};
inline const QColor kValueWhite{255, 255, 255};
inline const QColor kButtonYellow{255, 255, 0};
// The system button face that screens show before they take the player's colour.
inline const QColor kButtonFace{212, 208, 200};

// Screen default sizes, in points.
constexpr double kLabelPoints = 8.25;
constexpr double kButtonPoints = 12.0;
constexpr double kTitlePoints = 13.5;

// A label with a transparent background and a single-line border.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                  const QColor& textColour, Qt::Alignment align = Qt::AlignLeft,
                  double points = kLabelPoints);

// A caption and the value label it names, read together ("Money: 1000"):
// returns the value label.
QLabel* captionedValue(QWidget* parent, const QString& captionName, QRect captionTwips, const QString& caption,
                       const QString& valueName, QRect valueTwips, Qt::Alignment align = Qt::AlignHCenter,
                       const QString& text = QString());
// Yellow caption label ("Money:").
QLabel* captionLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                     double points = kLabelPoints);
// White value label (a ValueLabel); starts empty unless text is given. Tie it
// to its caption with captionFor, so a reader says "Money: 1000".
QLabel* valueLabel(QWidget* parent, const QString& name, QRect twips,
                   Qt::Alignment align = Qt::AlignHCenter, const QString& text = QString(),
                   double points = kLabelPoints);
// A screen title: no border, centred, 13.5 points.
QLabel* titleLabel(QWidget* parent, const QString& name, QRect twips, const QString& text);

// Sets a one-line label's text. A text too wide for the label shows its
// beginning and is cut off at the right edge, whatever the label's alignment;
// a text that fits keeps the label's own alignment.
void setFittingText(QLabel* label, const QString& text);

// The room a control gives its text, in pixels: a label's or a button's
// inside. A label taller than one line wraps its text at spaces within it.
QSize textRoom(const QWidget* control);
QSize textRoom(const QComboBox* list);
// What a caption shows: "&" marks the access key and is not drawn.
QString shownText(const QString& caption);
// The control's text at its designed size where it fits its room, else at
// the largest size at which it fits: never cut off, never wrapped onto a
// line that does not show. Labels and buttons built here are fitted so.
// The designed pixel size is kept in the control's property kDesignedPixels.
inline constexpr char kDesignedPixels[] = "svDesignedPixels";
void fitToControl(QLabel* label);
void fitToControl(QPushButton* button);
// A drop-down list: its box at the size at which its widest entry fits.
void fitToControl(QComboBox* list);

// Changes a label's text colour, keeping the rest of its style.
void setTextColour(QLabel* label, const QColor& colour);

// A flat coloured button; "&" marks the access key.
QPushButton* flatButton(QWidget* parent, const QString& name, QRect twips, const QString& caption,
                        double points = kButtonPoints, const QColor& face = kButtonYellow,
                        const QColor& text = Qt::black);

// A right-aligned entry box; captionFor gives it its name for readers.
QLineEdit* entryBox(QWidget* parent, const QString& name, QRect twips, double points = kLabelPoints);

// A fixed-size picture that draws the given pixmap at its top-left, unscaled,
// over its background colour (transparent parts show the colour). It shows
// what the labels beside it say, so readers pass over it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, QRect twips);
    void setPicture(const QPixmap& pixmap);
    const QPixmap& picture() const { return picture_; }
    void clearPicture();
    void setBackground(const QColor& c);
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
    QColor background_ = Qt::black;
};

// A horizontal track bar: 0..10, small step 1, large step 5, a tick at every
// unit; captionFor gives it its name for readers. scrolled() is raised for the player's moves - by mouse, keyboard, or
// a value set through accessibility (a screen reader) - never for values and
// ranges that the screen's own code sets with the ...ByCode functions.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    TrackBar(QWidget* parent, const QString& name, QRect twips);
    void setValueByCode(int v);
    void setMaximumByCode(int m);
signals:
    void scrolled();

private:
    int byCode_ = 0;
    bool inAction_ = false;
};

// A picture that fills its rectangle; lies behind the other controls, and
// readers pass over it. `picture` makes it at the rectangle's size in
// pixels: the one copy the label keeps (a label that scales its picture
// would keep two more).
QLabel* stretchedPicture(QWidget* parent, const QString& name, QRect twips,
                         const std::function<QPixmap(QSize pixels)>& picture);

}  // namespace sv
