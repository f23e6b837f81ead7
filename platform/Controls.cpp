/*
 * Builds the game's controls from rectangles in twips: labels, flat buttons, entry boxes, picture
 * boxes and sliders. Geometry is converted through twipRect and fonts come from screenFont. Labels
 * keep their text colour and border flag as dynamic properties, so setTextColour can rebuild the
 * style sheet later. setFittingText keeps the label's own alignment in "svAlign". TrackBar emits
 * scrolled only for the player's moves, using a counter to silence changes the code makes.
 */
#include "platform/Controls.h"

#include <QPainter>

#include "core/Int16.h"
#include "platform/FocusMark.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace sv {

QColor toQColor(Colour c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

// For example, ("lblX", 3) gives "lblX(3)".
QString arrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QString plainNumber(long long v) { return QString::fromStdString(formatPlain(v)); }
QString signedNumber(long long v) { return QString::fromStdString(formatSigned(v)); }

namespace {

QRect toPixels(QRect twips) { return twipRect(twips.x(), twips.y(), twips.width(), twips.height()); }

QString labelStyle(const QColor& text, bool border) {
    return QStringLiteral("QLabel { color: %1; background: transparent; %2 padding: 0px 2px; }")
        .arg(text.name(), border ? QStringLiteral("border: 1px solid rgba(190, 190, 210, 150);")
                                 : QStringLiteral("border: none;"));
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                  const QColor& textColour, Qt::Alignment align, double points) {
    auto* l = new QLabel(parent);
    // Labels show names that players typed and texts read from files: never
    // as markup (a name such as "<img src=...>" would load a picture).
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setObjectName(name);
    l->setGeometry(toPixels(twips));
    l->setFont(screenFont(points));
    // A label taller than 400 twips wraps its text and sits at the top. A shorter one stays on one
    // line, centred vertically.
    l->setAlignment(align | (twips.height() > 400 ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(twips.height() > 400);
    l->setStyleSheet(labelStyle(textColour, true));
    // setTextColour reads these properties back to rebuild the style.
    l->setProperty("svTextColour", textColour);
    l->setProperty("svBorder", true);
    return l;
}

QLabel* captionLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                     double points) {
    return makeLabel(parent, name, twips, text, kCaptionYellow, Qt::AlignLeft, points);
}

QLabel* valueLabel(QWidget* parent, const QString& name, QRect twips, Qt::Alignment align,
                   const QString& text, double points) {
    return makeLabel(parent, name, twips, text, kValueWhite, align, points);
}

QLabel* titleLabel(QWidget* parent, const QString& name, QRect twips, const QString& text) {
    auto* l = makeLabel(parent, name, twips, text, Qt::black, Qt::AlignHCenter, kTitlePoints);
    // Titles have no border. The property is updated too, so that a later setTextColour keeps the
    // border off.
    l->setStyleSheet(labelStyle(Qt::black, false));
    l->setProperty("svBorder", false);
    return l;
}

void setFittingText(QLabel* label, const QString& text) {
    // The first call records the label's own alignment. Later calls, which may have forced left
    // alignment, restore it from the property.
    if (!label->property("svAlign").isValid()) label->setProperty("svAlign", int(label->alignment()));
    const auto own = Qt::Alignment(label->property("svAlign").toInt());
    // The 4 matches the 2px left and right padding in labelStyle.
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent() - 4;  // padding
    const bool fits = label->fontMetrics().horizontalAdvance(text) <= room;
    // Text too wide is left-aligned so its beginning shows. The vertical alignment bits are kept.
    label->setAlignment(fits ? own : (own & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
    label->setText(text);
}

void setTextColour(QLabel* label, const QColor& colour) {
    label->setStyleSheet(labelStyle(colour, label->property("svBorder").toBool()));
    label->setProperty("svTextColour", colour);
}

QPushButton* flatButton(QWidget* parent, const QString& name, QRect twips, const QString& caption,
                        double points, const QColor& face, const QColor& text) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(toPixels(twips));
    b->setFont(screenFont(points));
    b->setFocusPolicy(Qt::StrongFocus);
    // A flat face of the one colour; pressed, a shade darker. The keyboard's
    // focus is shown by the focus mark, as on every control.
    const QColor edge = face.darker(135).darker(140), pressed = face.darker(120);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 2px;"
                                    " background: %3; padding: 0px; }"
                                    "QPushButton:pressed { background: %4; }")
                         .arg(text.name(), edge.name(), face.name(), pressed.name()));
    installFocusMark();
    return b;
}

QLineEdit* entryBox(QWidget* parent, const QString& name, QRect twips, double points) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(name);
    e->setGeometry(toPixels(twips));
    e->setFont(screenFont(points));
    // Entries are right-aligned.
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #ffffff; color: #000000; border: 1px solid #404040; padding: 0px 2px; }"));
    installFocusMark();
    return e;
}

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect twips) : QWidget(parent) {
    setObjectName(name);
    setGeometry(toPixels(twips));
}

void PictureBox::setPicture(const QPixmap& pixmap) {
    picture_ = pixmap;
    update();
}

void PictureBox::clearPicture() {
    picture_ = QPixmap();
    update();
}

void PictureBox::setBackground(const QColor& c) {
    background_ = c;
    update();
}

// The edge is drawn last, so a picture never covers it. Dark top and left with light bottom and
// right make it look sunken.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    // A sunken single-line edge, as picture boxes have.
    p.setPen(QColor(90, 90, 90));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(220, 220, 220));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

TrackBar::TrackBar(QWidget* parent, const QString& name, QRect twips)
    : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setAccessibleName(name);
    setGeometry(toPixels(twips));
    // Positions run 0 to 10. PageUp and PageDown move 5.
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(5);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    installFocusMark();
    // Every move of the player passes through an action. The value is taken
    // from the new position at once, so the handler sees the moved slider.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
        inAction_ = true;
        // actionTriggered comes before the slider applies the move. Setting the value here lets
        // the handler of scrolled read the new value.
        setValue(sliderPosition());
        // inAction_ stops the valueChanged that setValue causes from emitting scrolled a second
        // time.
        inAction_ = false;
        emit scrolled();
    });
    // Any other change that the code did not make came from an assistive
    // tool setting the value: that is the player's move as well.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
        // byCode_ is nonzero during setValueByCode and setMaximumByCode. setMaximum can clamp the
        // value and emit valueChanged, which is why it is guarded too.
        if (!byCode_ && !inAction_) emit scrolled();
    });
}

void TrackBar::setValueByCode(int v) {
    // A counter rather than a flag, so nested code changes stay silent until the outermost one
    // ends.
    ++byCode_;
    setValue(v);
    --byCode_;
}

void TrackBar::setMaximumByCode(int m) {
    ++byCode_;
    setMaximum(m);
    --byCode_;
}

QLabel* stretchedPicture(QWidget* parent, const QString& name, QRect twips, const QPixmap& pixmap) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(toPixels(twips));
    l->setPixmap(pixmap);
    l->setScaledContents(true);
    // Lowered beneath its siblings so it serves as a backdrop behind the other controls.
    l->lower();
    return l;
}

}  // namespace sv
