#include "intro/IntroWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "audio/rules/modSound.h"
#include "core/Texts.h"
#include "platform/reader/ReaderNames.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fonts.h"
#include "intro/FramePacer.h"
#include "platform/timing/GameTimer.h"
#include "platform/timing/NextFrame.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/WindowSystem.h"

namespace sv {

using namespace intro;

// ---------------------------------------------------------------------------
// Pictures

IntroPicture::IntroPicture(QWidget* parent, const QString& name, bool clickable)
    : TextLabel(parent), clickable_(clickable) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    hide();
}

void IntroPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();  // never reaches the window beneath
}

void IntroPicture::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (pressed_ && e->button() == Qt::LeftButton && clickable_ && rect().contains(e->position().toPoint()))
        emit clicked();
    pressed_ = false;
}

// ---------------------------------------------------------------------------
// The window

IntroWindow::IntroWindow(QSize screenPixels, QWidget* owner, const QString& programFolder, Random& random,
                         int fastTicksPerPass, Contents contents)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      screen_(screenPixels),
      programFolder_(programFolder),
      random_(random) {
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(tr("Intro"));
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The card fades every 10 ms and the stars move every 20: the screen
    // shows what it can of that, at its own pace.
    pacer_ = new FramePacer(this);
    coverScreen(this, screen_);
    if (fastTicksPerPass > 0) useFastClock(fastTicksPerPass);
    if (contents == Contents::Now) makeStage();
}

IntroWindow::~IntroWindow() = default;

void IntroWindow::makeStage() {
    stage_ = new IntroStage(this, screen_, programFolder_, random_, [this] { leave(); });
    if (fastTicksPerPass_) stage_->useFastClock(*fastTicksPerPass_);
    stage_->show();
}

void IntroWindow::useFastClock(int ticksPerPass) {
    fastTicksPerPass_ = ticksPerPass;
    // On the simulated clock every pass is a frame.
    delete pacer_;
    pacer_ = nullptr;
    // A stage still to be made gets the clock when it is made.
    if (stage_) stage_->useFastClock(ticksPerPass);
}

int IntroWindow::run() { return exec(); }

void IntroWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (activated_) return;
    activated_ = true;
    // Activate runs once the window is up (the window system's own activation
    // events do not arrive everywhere); a stage left for later is made
    // first, once the window's first frame is on the screen.
    auto activate = [this] {
        if (leaving_) return;
        if (!stage_) makeStage();
        stage_->begin(isVisible());
    };
    if (stage_) QTimer::singleShot(0, this, activate);
    else afterNextFrame(this, activate);
}

// Black: the first frame, and whatever the stage does not cover.
void IntroWindow::paintEvent(QPaintEvent* e) { QPainter(this).fillRect(e->rect(), Qt::black); }

// Without a mouse, Escape, Space and Return do what a click on the window
// does (a key held down clicks once); no key closes the window itself, and
// on the black first frame no key does anything.
void IntroWindow::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (e->isAutoRepeat() || !stage_) return;
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: stage_->click(); break;
        default: break;
    }
}

void IntroWindow::closeEvent(QCloseEvent* e) {
    if (leaving_) {
        e->accept();
    } else {
        e->ignore();
    }
}

// The last step, its timers stopped: the window goes, and the start menu runs
// modally inside this step; the music plays on. What only the intro shows goes
// before the start menu runs: the picture store, the world pictures, the star
// field and the pictures its labels hold.
void IntroWindow::leave() {
    leaving_ = true;
    hide();
    stage_->letGoOfPictures();
    if (showStartMenu) showStartMenu();
    done(QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// The stage

namespace {
// Pictures 0..N-1 called name(k), each at its size in twips.
template <int N, class SizeOf>
std::array<IntroPicture*, N> pictureRow(QWidget* parent, const char* name, SizeOf sizeOf) {
    std::array<IntroPicture*, N> row{};
    for (int k = 0; k < N; ++k) {
        row[k] = new IntroPicture(parent, arrayName(name, k), false);
        const Size s = sizeOf(k);
        row[k]->resize(twipSize(s.width, s.height));
    }
    return row;
}
}  // namespace

// Load: the picture store, the star field, the pictures and the card, and
// the machine placed on them. The pictures themselves are decoded when first
// shown.
IntroStage::IntroStage(QWidget* window, QSize screenPixels, const QString& programFolder, Random& random,
                       std::function<void()> lastStep)
    : QWidget(window),
      screen_(screenPixels),
      lastStep_(std::move(lastStep)),
      frmIntroPics_(std::make_unique<IntroPics>()),
      worldPictures_(std::in_place, programFolder),
      canvas_(screenPixels),
      machine_(*this, random),
      imgWorld_(new IntroPicture(this, QStringLiteral("imgWorld"), true)),
      imgTarget_(pictureRow<kTargets>(this, "imgTarget", [](int k) { return seriesSize(targetSeries(k)); })),
      imgMissile_(pictureRow<kTargets>(this, "imgMissile", [](int k) { return Designs::kMissile[k]; })),
      lblTitle_(new IntroPicture(this, QStringLiteral("lblTitle"), true)),
      cardNotice_(new ReaderNotice(this)),
      imgShip_(pictureRow<kShips>(this, "imgShip", [](int k) { return Designs::kShip[k]; })),
      imgStar_(pictureRow<kBrightStars>(this, "imgStar", [](int) { return Designs::kStar; })) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(screen_);
    connect(imgWorld_, &IntroPicture::clicked, this, &IntroStage::click);
    quietWhileEmpty(lblTitle_);
    connect(lblTitle_, &IntroPicture::clicked, this, &IntroStage::click);
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The stars pass beneath the card: it is repainted in pieces many times
    // a second, and its text drawn anew only when it or its grey changes.
    lblTitle_->keepPicture(true);
    lblTitle_->setFont(cardFont(titlePoints_));
    setTitleLevel(0);
    // A reader hears the cards as text; the pictures only illustrate them.
    for (IntroPicture* p : findChildren<IntroPicture*>())
        if (p != lblTitle_) silentForReaders(p);
    for (int t = 0; t < kTimers; ++t) {
        timers_[t] = new GameTimer(this);
        connect(timers_[t], &GameTimer::tick, this, [this, t] { onTick(Timer(t)); });
    }

    // The title card keeps the place it gets here: centred on the window at
    // the height of a card at 36 pt, tall enough for the 50 pt title.
    Layout layout;
    layout.width = twips(screen_.width());
    layout.height = twips(screen_.height());
    if (!worldPictures_->size().isEmpty())
        layout.world = {twips(worldPictures_->size().width()), twips(worldPictures_->size().height())};
    layout.titleHeight = twips(QFontMetrics(cardFont(36)).height());
    const int titleTop = px(layout.height / 2.0 - layout.titleHeight / 2.0);
    lblTitle_->setGeometry(0, titleTop, screen_.width(), QFontMetrics(cardFont(50)).height() + 4);
    lblTitle_->show();
    imgWorld_->resize(twipSize(layout.world.width, layout.world.height));
    machine_.load(layout);
}

IntroStage::~IntroStage() = default;

void IntroStage::begin(bool windowShown) {
    machine_.activate(windowShown);
    refresh();
    if (tickClock_) fastPump_.start();
}

void IntroStage::click() {
    machine_.click();
    refresh();
}

void IntroStage::useFastClock(int ticksPerPass) {
    fastTicks_ = ticksPerPass;
    if (tickClock_) return;  // already on the simulated clock: only its pace changes
    tickClock_ = std::make_unique<TickClock>(machine_);
    fastPump_.setInterval(0);
    connect(&fastPump_, &QTimer::timeout, this, &IntroStage::runFastClock, Qt::UniqueConnection);
}

void IntroStage::runFastClock() {
    for (int i = 0; i < fastTicks_ && !machine_.closed(); ++i)
        if (!tickClock_->step()) break;
    refresh();
}

void IntroStage::onTick(Timer t) {
    if (t == Timer::StarScroll) ++scrollTicks_;
    machine_.tick(t);
    refresh();
}

void IntroStage::refresh() {
    if (canvasDirty_) {
        canvasDirty_ = false;
        update();
    }
}

void IntroStage::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Black once the intro has let go of its star field.
    if (canvas_.image().size() != size()) p.fillRect(e->rect(), Qt::black);
    else p.drawImage(e->rect(), canvas_.image(), e->rect());
}

void IntroStage::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void IntroStage::mouseReleaseEvent(QMouseEvent* e) {
    if (pressed_ && e->button() == Qt::LeftButton) click();
    pressed_ = false;
}

// ---------------------------------------------------------------------------
// What the machine asks for

void IntroStage::setTimer(Timer t, int ms) {
    if (tickClock_) {
        tickClock_->set(t, ms);
    } else {
        timers_[int(t)]->setInterval(ms);
    }
}

IntroPicture* IntroStage::picture(Picture p, int k) const {
    switch (p) {
        case Picture::World: return imgWorld_;
        case Picture::Target: return imgTarget_[std::clamp(k, 0, kTargets - 1)];
        case Picture::Missile: return imgMissile_[std::clamp(k, 0, kTargets - 1)];
        case Picture::Ship: return imgShip_[std::clamp(k, 0, kShips - 1)];
        case Picture::Star: return imgStar_[std::clamp(k, 0, kBrightStars - 1)];
    }
    return imgWorld_;
}

void IntroStage::setPictureVisible(Picture p, int k, bool visible) {
    IntroPicture* shown = picture(p, k);
    // A picture gets its pixmap when it first shows (a target keeps the
    // frame it was last given).
    if (visible && shown->pixmap().isNull()) {
        switch (p) {
            case Picture::World: break;  // set by setWorldPicture
            case Picture::Target: shown->setPixmap(frmIntroPics_->blast(targetSeries(k), 0)); break;
            case Picture::Missile: shown->setPixmap(frmIntroPics_->missile(k)); break;
            case Picture::Ship: shown->setPixmap(frmIntroPics_->ship(k)); break;
            case Picture::Star: shown->setPixmap(frmIntroPics_->brightStar()); break;
        }
    }
    shown->setVisible(visible);
}

void IntroStage::movePicture(Picture p, int k, double left, double top) { picture(p, k)->move(twipPoint(left, top)); }

void IntroStage::setTargetFrame(int k, Series s, int frame) {
    imgTarget_[std::clamp(k, 0, kTargets - 1)]->setPixmap(frmIntroPics_->blast(s, frame));
}

void IntroStage::setWorldPicture(int index) {
    const QPixmap& pm = worldPictures_->at(index);
    if (pm.isNull()) {
        imgWorld_->clear();  // a picture that could not be read leaves the step empty
    } else {
        imgWorld_->setPixmap(pm);
    }
}

void IntroStage::setTitleText(std::string_view text) {
    // The cards come from the intro's table; empty ones hide the title.
    const std::string card(text);
    lblTitle_->setText(card.empty() ? QString() : QString::fromStdString(gameText("sv::IntroCards", card.c_str())));
    fitTitle();
    // A reader hears a label's new text only when it has the keyboard: the
    // cards are said as they come.
    if (!card.empty()) cardNotice_->say(lblTitle_->text());
}

void IntroStage::setTitlePoints(int points) {
    titlePoints_ = points;
    fitTitle();
}

// A card at its size, or at the largest size at which it fits on the screen
// (the story cards keep the title's 50 pt after a click during the title).
void IntroStage::fitTitle() {
    const QFont font = fittingFont(cardFont(titlePoints_), lblTitle_->text(), screen_.width());
    if (font != lblTitle_->font()) lblTitle_->setFont(font);
}

void IntroStage::setTitleVisible(bool visible) { lblTitle_->setVisible(visible); }

void IntroStage::setTitleLevel(int level) {
    QPalette pal = lblTitle_->palette();
    pal.setColor(QPalette::WindowText, QColor(level, level, level));
    lblTitle_->setPalette(pal);
}

void IntroStage::clearDrawing() {
    canvas_.clear();
    canvasDirty_ = true;
}

void IntroStage::drawPoint(int x, int y, int size) {
    canvas_.drawPoint(x, y, size);
    canvasDirty_ = true;
}

void IntroStage::setBackground(int grey) {
    canvas_.setBackground(QColor(grey, grey, grey));
    canvasDirty_ = true;
}

void IntroStage::play(Sound s) {
    // On the fast test clock minutes of sound would start within a second.
    if (tickClock_) return;
    switch (s) {
        case Sound::IntroDark: modSound::PlayIntroDark(); break;
        case Sound::IntroSad: modSound::PlayIntroSad(); break;
        case Sound::Missile: modSound::PlayMissile(); break;
        case Sound::BlastA: modSound::PlayBlastA(); break;
        case Sound::BlastB: modSound::PlayBlastB(); break;
        case Sound::BlastC: modSound::PlayBlastC(); break;
        case Sound::Nuke: modSound::PlayNuke(); break;
    }
}

void IntroStage::closeAndShowStartMenu() {
    fastPump_.stop();
    for (GameTimer* t : timers_) t->setInterval(0);
    lastStep_();
}

// The machine has closed: nothing asks for a picture or the star field again.
void IntroStage::letGoOfPictures() {
    frmIntroPics_.reset();
    worldPictures_.reset();
    for (IntroPicture* p : findChildren<IntroPicture*>()) p->clear();
    canvas_.resize(QSize(1, 1));
}

}  // namespace sv
