#include "start/StartMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QShowEvent>

#include "assets/Pictures.h"
#include "assets/StartPictures.h"
#include "audio/rules/MusicControl.h"
#include "audio/rules/modSound.h"
#include "core/Game.h"
#include "intro/AboutScreen.h"
#include "save/SavedGames.h"
#include "platform/reader/ReaderNames.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/NameEntry.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/WindowSystem.h"
#include "start/rules/Setup.h"

namespace sv {

namespace {

const QColor kGreyFace{0x80, 0x80, 0x80};

// Places and sizes of the start menu, in twips.
constexpr int kPictureW = 9600, kPictureH = 7200;
constexpr int kMenuW = 5295, kMenuH = 4275;
constexpr int kNewGameW = 9615, kNewGameH = 6075;

QFrame* blackFrame(QWidget* parent, const QString& name, QRect pixels) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(pixels);
    // A frame without a caption: black, with an etched edge.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: #000000; border: 1px solid #5a5a5a; }").arg(name));
    f->hide();
    return f;
}

// A drop-down list from which the player can only choose: black with white text.
QComboBox* dropDown(QWidget* parent, const QString& name, QRect twips, const QStringList& entries) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setGeometry(twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    c->setFont(screenFont(kLabelPoints));
    c->setView(new QListView(c));
    c->setStyleSheet(QStringLiteral(
        "QComboBox { background: #000000; color: #ffffff; border: 1px solid #808080; padding: 0px 4px; }"
        "QComboBox QAbstractItemView { background: #000000; color: #ffffff;"
        " selection-background-color: #000080; selection-color: #ffffff; border: 1px solid #808080; }"));
    c->addItems(entries);
    fitToControl(c);
    return c;
}

QLineEdit* textBox(QWidget* parent, const QString& name, QRect twips) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    e->setFont(screenFont(kButtonPoints));
    keepToNameRule(e);
    e->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #000000; color: #ffffff; border: 1px solid #808080; padding: 0px 3px; }"));
    return e;
}

QStringList numbers() {
    QStringList n;
    for (int i = 1; i <= kMaxPlayers; ++i) n << QString::number(i);
    return n;
}

}  // namespace

StartMenu::StartMenu(QWidget* owner, Game& game, Random& random, QSize screenPixels, bool menuAtOnce)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), game_(game), random_(random), screen_(screenPixels) {
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(tr("Start Menu"));
    setModal(true);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QDialog#frmStart { background: #000000; }"));
    setFont(screenFont(kLabelPoints));

    imgStarShips_ = new QLabel(this);
    imgStarShips_->setObjectName(QStringLiteral("imgStarShips"));
    imgStarShips_->setPixmap(pictures::starShips());
    silentForReaders(imgStarShips_);  // the menu's backdrop

    tmrMenu_ = new GameTimer(this);
    tmrMenu_->setObjectName(QStringLiteral("tmrMenu"));
    connect(tmrMenu_, &GameTimer::tick, this, &StartMenu::showMenuPanel);
    tmrMusic_ = new GameTimer(this);
    tmrMusic_->setObjectName(QStringLiteral("tmrMusic"));
    connect(tmrMusic_, &GameTimer::tick, this, [this] { startMenuMusicTick(isVisible()); });

    buildMenuPanel();
    buildNewGamePanel();  // lies above the menu panel

    // Load: the music, the full screen, everything centred, the panel filled.
    modSound::PlayMystery();
    tmrMusic_->setInterval(100);

    coverScreen(this, screen_);
    const QSize screenTwips(twips(screen_.width()), twips(screen_.height()));
    imgStarShips_->setGeometry(centredRect(screenTwips, kPictureW, kPictureH));
    fraMain_->setGeometry(centredRect(screenTwips, kMenuW, kMenuH));
    fraNewGame_->setGeometry(centredRect(screenTwips, kNewGameW, kNewGameH));

    fillNewGamePanel();
    if (menuAtOnce) showMenuPanel();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });
}

StartMenu::~StartMenu() {
    // The widgets going down with the menu move the focus; nothing may reach
    // keepInView() from a menu that is half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void StartMenu::buildMenuPanel() {
    fraMain_ = blackFrame(this, QStringLiteral("fraMain"), QRect(0, 0, px(kMenuW), px(kMenuH)));
    stretchedPicture(fraMain_, QStringLiteral("imgStars"), QRect(60, 120, 5175, 4095), pictures::starFieldFor);
    struct Button { const char* name; int top; const char* caption; };
    const Button buttons[] = {{"cmdIntro", 240, QT_TR_NOOP("Intro Sequence")}, {"cmdNew", 840, QT_TR_NOOP("New Game")},
                              {"cmdLoad", 1440, QT_TR_NOOP("Load Game")},     {"cmdAbout", 2040, QT_TR_NOOP("About")},
                              {"cmdQuit", 3480, QT_TR_NOOP("Exit Game")}};
    QPushButton* made[5] = {};
    for (int i = 0; i < 5; ++i)
        made[i] = flatButton(fraMain_, QLatin1String(buttons[i].name), QRect(480, buttons[i].top, 4275, 495),
                             tr(buttons[i].caption), kButtonPoints, kGreyFace, Qt::black);

    connect(made[0], &QPushButton::clicked, this, [this] { finish(End::IntroAgain); });
    connect(made[1], &QPushButton::clicked, this, [this] {
        fraNewGame_->show();
        fraNewGame_->raise();
        // The menu panel stays beneath the setup, covered for good: the
        // keyboard no longer reaches its buttons.
        for (QWidget* w : fraMain_->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
        coveredForReaders(fraMain_);
        cboPlayer_->setFocus();
    });
    connect(made[2], &QPushButton::clicked, this, [this] {
        // The same dialog as the map's "&Load Game". A game read from it ends
        // the start menu as START does, and the map goes on with that game.
        loaded_ = chooseSavedGame(this);
        if (loaded_) finish(End::Load);
        else activate();
    });
    // The start menu, its timers and its music go on behind the about screen.
    connect(made[3], &QPushButton::clicked, this, [this] { showAboutScreen(this, screen_, *this, random_); });
    connect(made[4], &QPushButton::clicked, this, [this] { finish(End::ExitGame); });
}

void StartMenu::buildNewGamePanel() {
    fraNewGame_ = blackFrame(this, QStringLiteral("fraNewGame"), QRect(0, 0, px(kNewGameW), px(kNewGameH)));
    QWidget* f = fraNewGame_;
    stretchedPicture(f, QStringLiteral("imgStars2"), QRect(60, 180, 9495, 5895), pictures::starFieldFor);

    captionLabel(f, QStringLiteral("lblTitle"), QRect(3660, 300, 2955, 495), tr("NEW GAME SETUP"),
                 kTitlePoints);
    QLabel* cboPlayerCaption =
        captionLabel(f, QStringLiteral("lblPlayer"), QRect(180, 240, 2415, 375),
                     tr("Select Player:"), kButtonPoints);
    cboPlayer_ = dropDown(f, QStringLiteral("cboPlayer"), QRect(180, 660, 2415, 315), numbers());
    captionFor(cboPlayerCaption, cboPlayer_);
    QLabel* txtNameCaption =
        captionLabel(f, QStringLiteral("lblName"), QRect(180, 1320, 2235, 495), tr("Player Name:"),
                     kTitlePoints);
    txtName_ = textBox(f, QStringLiteral("txtName"), QRect(2460, 1320, 2835, 495));
    captionFor(txtNameCaption, txtName_);
    QLabel* txtEmpireCaption =
        captionLabel(f, QStringLiteral("lblEmpire"), QRect(180, 1860, 2235, 495),
                     tr("Empire Name:"), kTitlePoints);
    txtEmpire_ = textBox(f, QStringLiteral("txtEmpire"), QRect(2460, 1860, 2835, 495));
    captionFor(txtEmpireCaption, txtEmpire_);
    QLabel* cboColourCaption =
        captionLabel(f, QStringLiteral("Label1"), QRect(180, 2400, 2235, 495),
                     tr("Empire Colour:"), kTitlePoints);
    QStringList colours;
    for (const NamedColour& c : kSetupColours) colours << tr(c.name);
    cboColour_ = dropDown(f, QStringLiteral("cboColour"), QRect(2460, 2520, 2655, 315), colours);
    captionFor(cboColourCaption, cboColour_);
    cboColour_->setIconSize(QSize(9, 14));
    for (int i = 0; i < setup::kColourEntries; ++i) {
        const FlagColour flag = flagForColourName(kSetupColours[i].name);
        cboColour_->setItemIcon(i, QIcon(pictures::flag(flag)));
        cboColour_->setItemData(i, static_cast<unsigned>(kSetupColours[i].colour));
    }
    QLabel* cboControlCaption =
        captionLabel(f, QStringLiteral("lblController"), QRect(180, 2940, 2235, 495),
                     tr("Controller:"), kTitlePoints);
    QStringList controllers;
    for (const char* c : setup::kControllers) controllers << tr(c);
    cboControl_ = dropDown(f, QStringLiteral("cboControl"), QRect(2460, 3060, 2655, 315), controllers);
    captionFor(cboControlCaption, cboControl_);
    QLabel* cboNumPlayCaption =
        captionLabel(f, QStringLiteral("lblNumPlay"), QRect(240, 4200, 2415, 375),
                     tr("Number of Players:"), kButtonPoints);
    cboNumPlay_ = dropDown(f, QStringLiteral("cboNumPlay"), QRect(240, 4620, 2415, 315), numbers());
    captionFor(cboNumPlayCaption, cboNumPlay_);
    QPushButton* cmdStart = flatButton(f, QStringLiteral("cmdStart"), QRect(2820, 5280, 4275, 495),
                                       tr("START"), kButtonPoints, kGreyFace, Qt::black);

    // A list changed by its arrow keys says its new entry.
    auto* notice = new ReaderNotice(f);
    for (QComboBox* list : {cboPlayer_, cboColour_, cboControl_, cboNumPlay_}) notice->sayChoice(list);

    // The boxes and lists write the player table as the player types and chooses.
    connect(cboPlayer_, &QComboBox::currentIndexChanged, this, [this](int i) { showSlot(i + 1); });
    connect(txtName_, &QLineEdit::textChanged, this,
            [this](const QString& t) { setup::nameChanged(game_.state, t.toStdString()); });
    connect(txtEmpire_, &QLineEdit::textChanged, this,
            [this](const QString& t) { setup::empireChanged(game_.state, t.toStdString()); });
    connect(cboColour_, &QComboBox::currentIndexChanged, this, [this](int i) { setup::colourChosen(game_, i); });
    connect(cboNumPlay_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setup::numPlayersChosen(game_.state, i); });
    // cboControl has no event: its choice is not stored.
    connect(cmdStart, &QPushButton::clicked, this, &StartMenu::startClicked);
}

void StartMenu::fillNewGamePanel() {
    setup::fill(game_);
    const GameState& g = game_.state;
    // The lists and boxes show what the table now holds without writing it again.
    const QSignalBlocker b1(cboPlayer_), b2(cboColour_), b3(cboNumPlay_), b4(txtName_), b5(txtEmpire_);
    cboPlayer_->setCurrentIndex(0);
    cboNumPlay_->setCurrentIndex(0);
    cboControl_->setCurrentIndex(-1);
    const setup::SlotView v = setup::view(g, 1);
    txtName_->setText(QString::fromStdString(v.name));
    txtEmpire_->setText(QString::fromStdString(v.empire));
    cboColour_->setCurrentIndex(v.colourEntry);
}

void StartMenu::showSlot(int slot) {
    // The slot changes first, so the box and list events below write the
    // slot's own values back to it.
    const setup::SlotView v = setup::chooseSlot(game_.state, slot);
    txtName_->setText(QString::fromStdString(v.name));
    txtEmpire_->setText(QString::fromStdString(v.empire));
    if (v.colourEntry >= 0) cboColour_->setCurrentIndex(v.colourEntry);
}

void StartMenu::keepInView(QWidget* focused) {
    if (!focused) return;
    QWidget* panel = focused->parentWidget();
    if (panel != fraMain_ && panel != fraNewGame_) return;
    const QRect place(focused->mapTo(this, QPoint(0, 0)), focused->size());
    auto shift = [](int low, int high, int limit) {
        if (high > limit) return limit - high;
        if (low < 0) return -low;
        return 0;
    };
    const QPoint by(shift(place.left(), place.right() + 1, width()), shift(place.top(), place.bottom() + 1,
                    height()));
    if (!by.isNull()) panel->move(panel->pos() + by);
}

void StartMenu::showMenuPanel() {
    if (fraMain_->isVisible()) return;
    fraMain_->show();
    fraNewGame_->raise();
    // The keyboard waits on "New Game": the key a player presses to go on
    // begins a game rather than the intro again.
    if (!fraNewGame_->isVisible()) fraMain_->findChild<QPushButton*>(QStringLiteral("cmdNew"))->setFocus();
}

void StartMenu::activate() { tmrMenu_->setInterval(5000); }

void StartMenu::startClicked() {
    tmrMenu_->setInterval(0);
    tmrMusic_->setInterval(0);
    modSound::StopMusic();
    setup::start(game_.state);
    end_ = End::Start;
    finishing_ = true;
    done(QDialog::Accepted);
}

void StartMenu::finish(End end) {
    tmrMenu_->setInterval(0);
    tmrMusic_->setInterval(0);
    modSound::StopMusic();
    end_ = end;
    finishing_ = true;
    done(QDialog::Rejected);
}

void StartMenu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous() || shownOnce_) return;
    shownOnce_ = true;
    // The keyboard comes to the menu as it shows, even where the window
    // system leaves it on the intro that has just gone.
    returnKeyboardTo(this);
    activate();
}

void StartMenu::mousePressEvent(QMouseEvent* e) {
    // A click on the picture or the black margin shows the menu at once.
    if (e->button() == Qt::LeftButton) showMenuPanel();
    e->accept();
}

void StartMenu::keyPressEvent(QKeyEvent* e) {
    // Without a mouse, a key does what a click does while the menu is hidden.
    if (!fraMain_->isVisible()) {
        showMenuPanel();
        e->accept();
        return;
    }
    // Escape never ends the start menu, and it has no default button: Enter
    // presses only a button that has the keyboard (the button takes that key
    // itself), never one elsewhere or beneath the setup.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void StartMenu::closeEvent(QCloseEvent* e) {
    if (finishing_) {
        QDialog::closeEvent(e);
    } else {
        e->ignore();
    }
}

}  // namespace sv
