#include "platform/widgets/Controls.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <algorithm>

#include "core/Int16.h"
#include "platform/reader/FocusMark.h"
#include "platform/widgets/Fonts.h"
#include "platform/reader/ReaderNames.h"
#include "platform/widgets/Twips.h"

namespace sv {

QColor toQColor(Colour c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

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

// What every control builder puts in place first: the focus mark and the
// names that screen readers find.
void controlsInstalled() {
    installFocusMark();
    installReaderNames();
}

QLabel* styledLabel(QLabel* l, const QString& name, QRect twips, const QString& text, const QColor& textColour,
                    Qt::Alignment align, double points) {
    controlsInstalled();
    // Labels show names that players typed and texts read from files: never
    // as markup (a name such as "<img src=...>" would load a picture).
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setObjectName(name);
    l->setGeometry(toPixels(twips));
    l->setFont(screenFont(points));
    l->setAlignment(align | (twips.height() > 400 ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(twips.height() > 400);
    l->setStyleSheet(labelStyle(textColour, true));
    l->setProperty("svTextColour", textColour);
    l->setProperty("svBorder", true);
    fitToControl(l);
    return l;
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                  const QColor& textColour, Qt::Alignment align, double points) {
    return styledLabel(new QLabel(parent), name, twips, text, textColour, align, points);
}

QLabel* captionLabel(QWidget* parent, const QString& name, QRect twips, const QString& text,
                     double points) {
    return styledLabel(new CaptionLabel(parent), name, twips, text, kCaptionYellow, Qt::AlignLeft, points);
}

QLabel* valueLabel(QWidget* parent, const QString& name, QRect twips, Qt::Alignment align,
                   const QString& text, double points) {
    return styledLabel(new ValueLabel(parent), name, twips, text, kValueWhite, align, points);
}

QLabel* captionedValue(QWidget* parent, const QString& captionName, QRect captionTwips, const QString& caption,
                       const QString& valueName, QRect valueTwips, Qt::Alignment align, const QString& text) {
    QLabel* c = captionLabel(parent, captionName, captionTwips, caption);
    QLabel* value = valueLabel(parent, valueName, valueTwips, align, text);
    captionFor(c, value);
    return value;
}

QLabel* titleLabel(QWidget* parent, const QString& name, QRect twips, const QString& text) {
    auto* l = makeLabel(parent, name, twips, text, Qt::black, Qt::AlignHCenter, kTitlePoints);
    l->setStyleSheet(labelStyle(Qt::black, false));
    l->setProperty("svBorder", false);
    fitToControl(l);
    return l;
}

QSize textRoom(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // The inside leaves out the border and the padding already. A framed label without an indent of its own sets its text in by
        // half an "x" from each edge it is aligned to.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        indent = std::max(indent, 0);
        const Qt::Alignment align = label->alignment();
        const int across = (align & (Qt::AlignLeft | Qt::AlignRight)) ? indent : 0;
        const int down = (align & (Qt::AlignTop | Qt::AlignBottom)) ? indent : 0;
        return QSize(label->contentsRect().width() - 2 * label->margin() - across,
                     label->contentsRect().height() - 2 * label->margin() - down);
    }
    return control->contentsRect().size() - QSize(4, 2);  // the button's edge
}

QSize textRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return field.size() - QSize(list->iconSize().width() + 8, 0);  // the entry's flag and padding
}

QString shownText(const QString& caption) {
    static const QRegularExpression marked(QStringLiteral("&(.)"));
    return QString(caption).replace(marked, QStringLiteral("\\1"));
}

namespace {
// Remembers the control's designed size, the one its text shrinks from.
void keepDesignedSize(QWidget* control) {
    if (!control->property(kDesignedPixels).isValid())
        control->setProperty(kDesignedPixels, QFontInfo(control->font()).pixelSize());
}
}  // namespace

void fitToControl(QLabel* label) {
    label->ensurePolished();  // its style sheet sets the room
    keepDesignedSize(label);
    label->setFont(fittingFont(label->font(), label->text(), textRoom(label), label->wordWrap()));
}

void fitToControl(QPushButton* button) {
    button->ensurePolished();
    keepDesignedSize(button);
    button->setFont(fittingFont(button->font(), shownText(button->text()), textRoom(button), false));
}

void fitToControl(QComboBox* list) {
    list->ensurePolished();
    keepDesignedSize(list);
    QFont font = list->font();
    for (int i = 0; i < list->count(); ++i) font = fittingFont(font, list->itemText(i), textRoom(list), false);
    list->setFont(font);
}

void setFittingText(QLabel* label, const QString& text) {
    if (!label->property("svAlign").isValid()) label->setProperty("svAlign", int(label->alignment()));
    const auto own = Qt::Alignment(label->property("svAlign").toInt());
    const int room = textRoom(label).width();
    const bool fits = label->fontMetrics().horizontalAdvance(text) <= room;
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
    // Return and Enter press the button that has the keyboard, as Space does
    // and as readers tell, on the map as in the screens and boxes.
    b->setAutoDefault(true);
    // A flat face of the one colour; pressed, a shade darker. The keyboard's
    // focus is shown by the focus mark, as on every control.
    const QColor edge = face.darker(135).darker(140), pressed = face.darker(120);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 2px;"
                                    " background: %3; padding: 0px; }"
                                    "QPushButton:pressed { background: %4; }")
                         .arg(text.name(), edge.name(), face.name(), pressed.name()));
    fitToControl(b);
    controlsInstalled();
    return b;
}

QLineEdit* entryBox(QWidget* parent, const QString& name, QRect twips, double points) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(toPixels(twips));
    e->setFont(screenFont(points));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #ffffff; color: #000000; border: 1px solid #404040; padding: 0px 2px; }"));
    controlsInstalled();
    return e;
}

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect twips) : QWidget(parent) {
    setObjectName(name);
    setGeometry(toPixels(twips));
    silentForReaders(this);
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
    setGeometry(toPixels(twips));
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(5);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    controlsInstalled();
    // Every move of the player passes through an action. The value is taken
    // from the new position at once, so the handler sees the moved slider.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
        inAction_ = true;
        setValue(sliderPosition());
        inAction_ = false;
        emit scrolled();
    });
    // Any other change that the code did not make came from an assistive
    // tool setting the value: that is the player's move as well.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
        if (!byCode_ && !inAction_) emit scrolled();
    });
}

void TrackBar::setValueByCode(int v) {
    ++byCode_;
    setValue(v);
    --byCode_;
}

void TrackBar::setMaximumByCode(int m) {
    ++byCode_;
    setMaximum(m);
    --byCode_;
}

QLabel* stretchedPicture(QWidget* parent, const QString& name, QRect twips,
                         const std::function<QPixmap(QSize pixels)>& picture) {
    auto* l = new QLabel(parent);
    controlsInstalled();
    silentForReaders(l);  // it only decorates
    l->setObjectName(name);
    l->setGeometry(toPixels(twips));
    const qreal ratio = l->devicePixelRatio();
    QPixmap made = picture(l->size() * ratio);
    made.setDevicePixelRatio(ratio);
    l->setPixmap(made);
    l->lower();
    return l;
}

}  // namespace sv
