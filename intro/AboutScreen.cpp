#include "intro/AboutScreen.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "intro/rules/About.h"
#include "platform/reader/ReaderNames.h"
#include "platform/widgets/Fonts.h"
#include "intro/FramePacer.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/WindowSystem.h"

namespace sv {

namespace {

constexpr int kWidth = 6465, kHeight = 5895;  // twips
constexpr int kBorderW = 6435, kBorderH = 5895;
constexpr int kBorderLine = 5;                // pixels

QColor toColour(const about::Rgb& c) { return QColor(c.red, c.green, c.blue); }

void paintText(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// shpBorder: the border's place, letting clicks through to the window. The
// window draws its line.
class BorderShape : public QWidget {
public:
    explicit BorderShape(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("shpBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        silentForReaders(this);
    }
};

// A line 5 pixels wide inside a rectangle.
QRegion outline(const QRect& r) {
    return QRegion(r) - QRegion(r.adjusted(kBorderLine, kBorderLine, -kBorderLine, -kBorderLine));
}

// Changes a label the window draws (its place, its colour) without Qt
// marking the label's whole rectangle for repainting: the window repaints
// only what changed.
template <class Change>
void changeUndrawn(QWidget* w, Change change) {
    const bool off = w->testAttribute(Qt::WA_UpdatesDisabled);
    w->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    w->setAttribute(Qt::WA_UpdatesDisabled, off);
}

}  // namespace

namespace {
// The title's box: its text's size, wide enough for the ink of letters that
// reach past their advance (the German title's last letter).
void sizeTitle(QLabel* title) {
    title->adjustSize();
    const int ink = QFontMetrics(title->font()).boundingRect(title->text()).width();
    if (ink > title->width()) title->resize(ink, title->height());
}
}  // namespace

void AboutLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
    e->accept();  // never passed on to the window
}

AboutScreen::AboutScreen(QWidget* owner, QSize screenPixels, Random& random)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), random_(random) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About: Starvault"));
    setModal(true);
    // paintEvent covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The colour changes every 10 ms: the screen shows what it can of that,
    // at its own pace.
    new FramePacer(this);
    const QSize size = twipSize(kWidth, kHeight).boundedTo(screenPixels);
    if (size == screenPixels) {
        // A screen no larger than the window: it covers the screen.
        coverScreen(this, screenPixels);
    } else {
        setFixedSize(size);
        move(centredRect(QSize(twips(screenPixels.width()), twips(screenPixels.height())), twips(size.width()),
                         twips(size.height()))
                 .topLeft());
    }

    stars_ = QImage(size, QImage::Format_RGB32);
    stars_.fill(Qt::black);
    frame_ = QImage(size, QImage::Format_RGB32);

    shpBorder_ = new BorderShape(this);
    shpBorder_->setGeometry(QRect(0, 0, px(kBorderW), px(kBorderH)).intersected(rect()));
    borderLine_ = outline(shpBorder_->geometry());

    // Load: the title at 200 and 8.25 points, the credits just below the
    // bottom edge, then the three timers.
    lblTitle_ = new AboutLabel(tr("ABOUT: STARVAULT"), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setTextFormat(Qt::PlainText);
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblTitle_->setFont(screenFont(titlePoints_));
    sizeTitle(lblTitle_);
    lblTitle_->move(px(about::kTitleMargin), px(180));

    lblScroll_ = new AboutLabel(this);
    lblScroll_->setObjectName(QStringLiteral("lblScroll"));
    lblScroll_->setTextFormat(Qt::PlainText);
    lblScroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblScroll_->setWordWrap(true);
    lblScroll_->setFont(screenFont(12));
    lblScroll_->setText(QString::fromStdString(about::creditsText()).replace(QStringLiteral("\r\n"),
                                                                            QStringLiteral("\n")));
    const int scrollWidth = width() - px(100);
    lblScroll_->resize(scrollWidth, lblScroll_->heightForWidth(scrollWidth));
    scrollTop_ = twips(height());
    lblScroll_->move(px(50), px(scrollTop_));
    connect(lblScroll_, &AboutLabel::clicked, this, &QDialog::accept);
    titleMask_ = TextMask::of(*lblTitle_);
    creditsMask_ = TextMask::of(*lblScroll_);

    // The window draws the credits over the title, but a click on the title
    // is the title's (and does nothing) while the credits pass behind it.
    // The border line lies over the credits, so they pass beneath it at the
    // edges; clicks go through it to whatever lies below.
    lblTitle_->raise();
    shpBorder_->raise();
    setColour(Qt::white);
    redraw(rect());

    tmrTitle_ = new GameTimer(this);
    tmrTitle_->setObjectName(QStringLiteral("tmrTitle"));
    tmrStars_ = new GameTimer(this);
    tmrStars_->setObjectName(QStringLiteral("tmrStars"));
    tmrText_ = new GameTimer(this);
    tmrText_->setObjectName(QStringLiteral("tmrText"));
    connect(tmrTitle_, &GameTimer::tick, this, &AboutScreen::growTitle);
    connect(tmrStars_, &GameTimer::tick, this, &AboutScreen::twinkle);
    connect(tmrText_, &GameTimer::tick, this, &AboutScreen::scrollAndColour);
    tmrStars_->setInterval(100);
    tmrText_->setInterval(10);
    tmrTitle_->setInterval(100);
}

void AboutScreen::growTitle() {
    if (!about::titleGrows(twips(lblTitle_->width()), twips(width()))) {
        tmrTitle_->setInterval(0);
        return;
    }
    titlePoints_ += 1;
    const QRect before = lblTitle_->geometry();
    lblTitle_->setFont(screenFont(titlePoints_));
    sizeTitle(lblTitle_);
    titleMask_ = TextMask::of(*lblTitle_);
    redraw(QRegion(before) + lblTitle_->geometry());
}

void AboutScreen::twinkle() {
    stars_.fill(Qt::black);
    for (const about::StarPoint& s : about::starField(width(), height(), random_))
        if (stars_.rect().contains(s.x, s.y)) stars_.setPixelColor(s.x, s.y, toColour(s.colour));
    redraw(rect());
}

void AboutScreen::scrollAndColour() {
    const QPoint before = lblScroll_->pos();
    scrollTop_ = about::scrolledTop(scrollTop_, twips(lblScroll_->height()), twips(height()));
    changeUndrawn(lblScroll_, [&] { lblScroll_->move(lblScroll_->x(), px(scrollTop_)); });
    setColour(toColour(about::randomColour(random_)));
    // The text where it was, in the old colour, goes as well.
    redraw(colouredParts(before) + colouredParts(lblScroll_->pos()));
}

void AboutScreen::setColour(const QColor& c) {
    colour_ = c;
    changeUndrawn(lblTitle_, [&] { paintText(lblTitle_, c); });
    changeUndrawn(lblScroll_, [&] { paintText(lblScroll_, c); });
}

QRegion AboutScreen::colouredParts(QPoint creditsAt) const {
    return titleMask_.ink().translated(lblTitle_->pos()) + creditsMask_.ink().translated(creditsAt) + borderLine_;
}

void AboutScreen::redraw(QRegion region) {
    region &= frame_.rect();
    pending_ += region;
    update(region);
}

const QImage& AboutScreen::frame() const {
    drawPending();
    return frame_;
}

void AboutScreen::drawPending() const {
    const QRgb c = colour_.rgb();
    for (const QRect& r : pending_) {
        // The stars, the title, the credits over it, the border over both.
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(frame_.scanLine(y) + r.left() * 4, stars_.constScanLine(y) + r.left() * 4, r.width() * 4);
        titleMask_.blend(frame_, lblTitle_->pos(), c, r);
        creditsMask_.blend(frame_, lblScroll_->pos(), c, r);
        for (const QRect& line : borderLine_) {
            const QRect part = line.intersected(r);
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(frame_.scanLine(y)) + part.left(), part.width(), c);
        }
    }
    pending_ = QRegion();
}

void AboutScreen::paintEvent(QPaintEvent* e) {
    drawPending();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Clipped to one rectangle each, the copies are plain row copies; under
    // the whole region's clip Qt would blend them span by span, in threads.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), frame_, r);
    }
}

void AboutScreen::mousePressEvent(QMouseEvent* e) {
    // A click on the bare window or on the border closes it.
    if (e->button() == Qt::LeftButton) accept();
    e->accept();
}

void AboutScreen::keyPressEvent(QKeyEvent* e) {
    // Without a mouse, Escape, Space and Return close it as a click does.
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); break;
        default: QDialog::keyPressEvent(e); return;
    }
    e->accept();
}

void showAboutScreen(QWidget* owner, QSize screenPixels, Activatable& opener, Random& random) {
    AboutScreen about(owner, screenPixels, random);
    execOver(about, opener);
}

}  // namespace sv
