#include "map/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "assets/FlagStore.h"
#include "assets/Pictures.h"
#include "audio/rules/modSound.h"
#include "colony/ColonyScreen.h"
#include "intro/AboutScreen.h"
#include "intro/IntroWindow.h"
#include "map/SavedGames.h"
#include "map/Selection.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

namespace sv {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr Colour kNavy = rgb(0, 0, 128);
}  // namespace

// ---------------------------------------------------------------------------
// Map pictures

MapPicture::MapPicture(QWidget* parent, const QString& name, const QString& accessibleName, QSize size)
    : QLabel(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    resize(size);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void MapPicture::moveToTwips(const MapPos& pos) {
    pos_ = pos;
    move(px(pos.left), px(pos.top));
}

void MapPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    pressed_ = false;
    e->accept();
}

void MapPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    e->accept();
}

// ---------------------------------------------------------------------------
// Side panel

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("picTools")); }

void SidePanel::setBackground(const QColor& c) {
    background_ = c;
    update();
}

int SidePanel::innerHeightTwips() const { return twips(height() - 2 * kBorderPx); }

void SidePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    // A sunken edge, two pixels deep.
    const QColor dark(64, 64, 64), darker(0, 0, 0), light(223, 223, 223), lighter(255, 255, 255);
    p.setPen(dark);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(darker);
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(lighter);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(light);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
}

void SidePanel::mousePressEvent(QMouseEvent* e) { e->accept(); }
void SidePanel::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

// ---------------------------------------------------------------------------
// The map window

MapWindow::MapWindow(QSize screenPixels) : screen_(screenPixels) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(QStringLiteral("Starvault - Main Map"));
    // A fixed single border: a title, the system menu, minimise and close,
    // no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (!screen_.isValid()) screen_ = QGuiApplication::primaryScreen()->size();
    resize(twipSize(8295, 7710));

    surface_ = new DrawingSurface(this);
    surface_->setObjectName(QStringLiteral("mapArea"));
    surface_->setBackground(Qt::black);
    setCentralWidget(surface_);
    connect(surface_, &DrawingSurface::clicked, this, &MapWindow::ClearSelection);

    // Pictures from the bottom up: suns, planets, flags, asteroid fields,
    // station markers, the selection marker; a higher index lies above.
    const QSize body = twipSize(kBodyW, kBodyH);
    auto create = [this](auto& pictures, const char* kind, const char* spoken, QSize size,
                         const std::function<QPixmap(int)>& picture) {
        for (int i = 0; i < int(pictures.size()); ++i) {
            pictures[i] = new MapPicture(surface_, arrayName(kind, i),
                                         QStringLiteral("%1 %2").arg(QLatin1String(spoken)).arg(i), size);
            if (picture) pictures[i]->setPixmap(picture(i));
        }
    };
    create(imgSun_, "imgSun", "Sun", body, [](int) { return pictures::sun(); });
    // Three planets of each class, in index order.
    for (int i = 0; i < kPlanets; ++i) planetPicture_[i] = static_cast<PlanetClass>(i / 3);
    create(imgPlanet_, "imgPlanet", "Planet", body, [this](int i) { return pictures::planet(planetPicture_[i]); });
    create(imgFlag_, "imgFlag", "Flag", twipSize(kFlagW, kFlagH), {});  // owners' flags come later
    create(imgAsteroid_, "imgAsteroid", "Asteroid field", body, [](int) { return pictures::asteroidField(); });
    create(imgStation_, "imgStation", "Station", twipSize(kStationW, kStationH),
           [](int) { return pictures::station(); });

    for (int i = 0; i < kSuns; ++i)
        connect(imgSun_[i], &MapPicture::clicked, this, [this, i] { selectBody(imgSun_[i], sunInfo(game(), i)); });
    for (int i = 0; i < kAsteroidFields; ++i)
        connect(imgAsteroid_[i], &MapPicture::clicked, this,
                [this, i] { selectBody(imgAsteroid_[i], asteroidInfo(game(), i)); });
    for (int i = 0; i < kPlanets; ++i) {
        // A flag stands for the planet it flies on.
        connect(imgPlanet_[i], &MapPicture::clicked, this, [this, i] { SelectPlanet(i); });
        connect(imgFlag_[i], &MapPicture::clicked, this, [this, i] { SelectPlanet(i); });
        connect(imgPlanet_[i], &MapPicture::doubleClicked, this, [this, i] {
            SelectPlanet(i);
            enterColony();
        });
    }
    imgSelect_ = new MapPicture(surface_, QStringLiteral("imgSelect"), QStringLiteral("Selection marker"), body);
    imgSelect_->setPixmap(pictures::selectionMarker());
    // The marker lets clicks through, so a second click (a double-click) on a
    // marked body still reaches the body.
    imgSelect_->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildPanel();
    buildMenus();

    colonyScreenOpener = [this] { openColonyScreen(this, *this, *this); };

    tmrMusic_ = new GameTimer(this);
    tmrMusic_->setObjectName(QStringLiteral("tmrMusic"));
    connect(tmrMusic_, &GameTimer::tick, this, [this] { music_.tick(); });
}

MapWindow::~MapWindow() = default;

void MapWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto add = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu* mnuGame = bar->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    connect(add(mnuGame, "mnuNew", QStringLiteral("&New Game")), &QAction::triggered, this, [this] {
        if (yesNoWarningBox(this, QStringLiteral("Abandon the current game and start a new one?"), QString(),
                            Answer::No) == Answer::Yes) {
            newGame();
        } else {
            activate();
        }
    });
    connect(add(mnuGame, "mnuLoad", QStringLiteral("&Load Game")), &QAction::triggered, this,
            &MapWindow::loadGameFromFile);
    connect(add(mnuGame, "mnuSave", QStringLiteral("&Save Game")), &QAction::triggered, this, [this] {
        saveGameAs(this, savedGame());
        activate();
    });
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuDash"));
    connect(add(mnuGame, "mnuExit", QStringLiteral("&Exit")), &QAction::triggered, this,
            &MapWindow::endProgram);

    QMenu* mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* mnuMusic = mnuOptions->addMenu(QStringLiteral("&Music"));
    mnuMusic->setObjectName(QStringLiteral("mnuMusic"));
    struct Track { const char* name; const char* caption; };
    const Track tracks[] = {{"mnuDynamic", "D&ynamic"}, {"mnuDanger", "&Danger"}, {"mnuFear", "&Fear"},
                            {"mnuMyst", "&Mystery"}, {"mnuIntroDark", "&Intro Dark"},
                            {"mnuIntroSad", "&Intro Sad"}};
    for (int k = 1; k <= 6; ++k) {
        connect(add(mnuMusic, tracks[k - 1].name, QString::fromLatin1(tracks[k - 1].caption)),
                &QAction::triggered, this, [this, k] { music_.chooseTrack(k); });
    }
    mnuSound_ = add(mnuOptions, "mnuSound", QStringLiteral("&Sound"));
    mnuSound_->setCheckable(true);
    connect(mnuSound_, &QAction::triggered, this, [this](bool checkedNow) {
        // The action has already flipped its mark; the toggle works from the mark it had.
        int interval = 0;
        bool checked = music_.toggleSound(!checkedNow, interval);
        mnuSound_->setChecked(checked);
        tmrMusic_->setInterval(interval);
    });

    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(add(mnuHelp, "mnuContents", QStringLiteral("&Contents")), &QAction::triggered, this, [this] {
        messageBox(this, QStringLiteral("Help Contents Are Currently Not Available. Please See Other Documentation."));
        activate();
    });
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuDash3"));
    connect(add(mnuHelp, "mnuAbout", QStringLiteral("&About")), &QAction::triggered, this,
            [this] { showAboutScreen(this, screen_, *this); });
}

void MapWindow::buildPanel() {
    picTools_ = new SidePanel(surface_);
    picTools_->setGeometry(twipRect(5640, 0, kPanelWidth, 7695));
    picTools_->setBackground(toQColor(kNavy));

    imgStars_ = stretchedPicture(picTools_, QStringLiteral("imgStars"), QRect(60, 60, 2415, 7530),
                                 pictures::starField());

    captionLabel(picTools_, QStringLiteral("lblDate"), QRect(60, 60, 1275, 255), QStringLiteral("Date/Year:"));
    lblTurn_ = valueLabel(picTools_, QStringLiteral("lblTurn"), QRect(840, 300, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblLead"), QRect(60, 600, 1275, 255), QStringLiteral("Player Name:"));
    lblLeader_ = valueLabel(picTools_, QStringLiteral("lblLeader"), QRect(840, 840, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblEmpire"), QRect(60, 1140, 1275, 255), QStringLiteral("Player Nation:"));
    lblNation_ = valueLabel(picTools_, QStringLiteral("lblNation"), QRect(840, 1380, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblMon"), QRect(60, 1680, 1275, 255), QStringLiteral("Money:"));
    lblMoney_ = valueLabel(picTools_, QStringLiteral("lblMoney"), QRect(840, 1920, 1635, 255),
                           Qt::AlignRight, QStringLiteral("0"));

    // The selection panel.
    picSelect_ = new PictureBox(picTools_, QStringLiteral("picSelect"), QRect(720, 2400, 975, 555));
    captionLabel(picTools_, QStringLiteral("lblOwner"), QRect(60, 3180, 1275, 255), QStringLiteral("Owner:"));
    lblSLeader_ = valueLabel(picTools_, QStringLiteral("lblSLeader"), QRect(840, 3420, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblKingdom"), QRect(60, 3720, 1275, 255), QStringLiteral("Affiliation:"));
    lblSNation_ = valueLabel(picTools_, QStringLiteral("lblSNation"), QRect(840, 3960, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblPlanet"), QRect(60, 4260, 1275, 255), QStringLiteral("Name:"));
    lblPName_ = valueLabel(picTools_, QStringLiteral("lblPName"), QRect(840, 4500, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblDescribe"), QRect(60, 4800, 1275, 255), QStringLiteral("Description:"));
    lblSelect_ = valueLabel(picTools_, QStringLiteral("lblSelect"), QRect(840, 5040, 1635, 735));

    cmdEnter_ = flatButton(picTools_, QStringLiteral("cmdEnter"), QRect(360, 6000, 1815, 735),
                           QStringLiteral("&ENTER"), 13.5);
    connect(cmdEnter_, &QPushButton::clicked, this, &MapWindow::enterColony);
    cmdEndTurn_ = flatButton(picTools_, QStringLiteral("cmdEndTurn"), QRect(360, 6840, 1815, 795),
                             QStringLiteral("END &TURN"), 13.5);
    connect(cmdEndTurn_, &QPushButton::clicked, this, &MapWindow::endTurn);
}

bool MapWindow::load() {
    if (!openingSequence(false)) return false;
    finishStartUp();
    return true;
}

bool MapWindow::openingSequence(bool newGameOnMap) {
    for (bool first = true;; first = false) {
        StartMenu::End end;
        if (newGameOnMap && first) {
            end = showStartMenu(true);
        } else {
            if (!checkResolution()) return false;
            sizeToScreen();
            end = runIntroAndStartMenu();
        }
        switch (end) {
            case StartMenu::End::Start:
            case StartMenu::End::Load: return true;
            case StartMenu::End::ExitGame: return false;
            // "Intro Sequence": start-up begins again from the resolution
            // check. No game exists yet, and the next start menu writes the
            // player defaults again, so nothing else needs resetting.
            case StartMenu::End::IntroAgain: break;
        }
    }
}

bool MapWindow::checkResolution() {
    std::string warning = resolutionWarning(screen_.width(), screen_.height());
    if (warning.empty()) return true;
    if (okCancelBox(this, q(warning), QStringLiteral("Screen Resolution")) == Answer::Ok) {
        messageBox(this, QStringLiteral("You Have Been Warned!"));
        return true;
    }
    messageBox(this, QStringLiteral("Remember to Change to 800 x 600 screen resolution."));
    return false;
}

void MapWindow::sizeToScreen() {
    // Once shown, the window's frame counts towards the screen's size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    setFixedSize(screen_ - frame);
    move(0, 0);
}

// Step 3 of start-up: the intro, shown modally over this window. Its last
// step shows the start menu and hands back how the start menu ended.
StartMenu::End MapWindow::runIntroAndStartMenu() {
    QString folder = QString::fromStdString(modSound::programFolder());
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    IntroWindow intro(screen_, this, folder);
    StartMenu::End end = StartMenu::End::ExitGame;
    intro.showStartMenu = [&] { end = showStartMenu(false); };
    intro.run();
    return end;
}

StartMenu::End MapWindow::showStartMenu(bool menuAtOnce) {
    StartMenu menu(this, screen_, menuAtOnce);
    menu.exec();
    returnKeyboardTo(this);
    pendingGame_ = menu.takeLoadedGame();
    return menu.end();
}

void MapWindow::finishStartUp() {
    // A loaded game brings its own world; it is laid out at the activation.
    if (!pendingGame_) setWorldDefaults(game());
    music_.startUp();
    tmrMusic_->setInterval(100);
    mnuSound_->setChecked(true);
}

void MapWindow::newGame() {
    // The map's music poll rests while the start menu plays its own music.
    tmrMusic_->setInterval(0);
    music_.musicTrack = 0;
    clearMap();
    game() = GameState{};
    if (!openingSequence(true)) {
        endProgram();
        return;
    }
    finishStartUp();
    activateAfterStartUp();
}

void MapWindow::showAndActivate() {
    askForFixedWindow(this);
    show();
    // Without a window manager the window is final as it is: the first
    // activation follows at once. A window manager puts a frame round it a
    // moment later, and the frame counts towards the screen's size, so the
    // first activation follows the frame's arrival (an event, not a wait); a
    // manager that frames nothing is given half a second.
    if (!windowManagerRuns()) {
        activateAfterStartUp();
        return;
    }
    awaitingFrame_ = true;
    QTimer::singleShot(500, this, &MapWindow::firstFrame);
}

void MapWindow::firstFrame() {
    if (!awaitingFrame_) return;
    awaitingFrame_ = false;
    sizeToScreen();
    activateAfterStartUp();
}

bool MapWindow::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible()) {
        if (awaitingFrame_) {
            if (frameGeometry().size() != size()) firstFrame();
        } else if (pos() != QPoint(0, 0) && (!movedBack_.isValid() || movedBack_.elapsed() > 250)) {
            // The window stands at the screen's origin. Put back at most
            // every quarter second, so a manager that insists is not fought.
            movedBack_.start();
            move(0, 0);
        }
    }
    return handled;
}

// The outer size set at start-up: the screen's.
int MapWindow::mapWidthTwips() const { return twips(screen_.width()); }
int MapWindow::mapHeightTwips() const { return twips(screen_.height()); }

void MapWindow::activate() {
    if (pendingGame_) {
        // "Load Game" on the start menu: the saved map, no new galaxy.
        const save::SavedGame saved = std::move(*pendingGame_);
        pendingGame_.reset();
        restoreGame(saved);
    }
    if (!game().mapGenerated) generateGalaxy();
    refreshHeader();
}

void MapWindow::activateAfterStartUp() {
    activate();
    // Start-up is over: what the intro and the start menu freed goes back.
    returnFreedMemory();
}

void MapWindow::layoutPanel() {
    const int left = mapWidthTwips() - kPanelWidth - 150;
    const int top = 50;
    const int height = mapHeightTwips() - top - 800;
    picTools_->setGeometry(twipRect(left, top, kPanelWidth, height));
    const int inner = picTools_->innerHeightTwips();
    QRect stars = imgStars_->geometry();
    stars.setHeight(px(inner - 120));
    imgStars_->setGeometry(stars);
    cmdEndTurn_->move(cmdEndTurn_->x(), px(inner - 795 - 120));
}

void MapWindow::generateGalaxy() {
    GameState& g = game();
    const MapArea area{twips(surface_->width()), twips(surface_->height()), kPanelWidth};
    layOutMap(layoutGalaxy(area, rng()));

    for (int i = 0; i < kPlanets; ++i) {
        Planet& p = g.PlanetTable[i];
        if (p.owner >= 1 && p.owner <= kMaxPlayers) p.knownBy[p.owner] = true;
        if (p.owner == 1) {
            g.PlayerTable[1].homeNamed = true;
            p.name = askHomePlanetName(p.name).value_or(std::string());
        }
        p.land = 1000;
    }
    g.mapGenerated = true;
}

void MapWindow::clearMap() {
    ClearSelection();
    surface_->clearDrawing();
    auto hideAll = [](auto& pictures) {
        for (MapPicture* m : pictures) m->hide();
    };
    hideAll(imgSun_);
    hideAll(imgPlanet_);
    hideAll(imgAsteroid_);
    hideAll(imgFlag_);
    hideAll(imgStation_);
    layout_ = MapPlaces{};
}

void MapWindow::layOutMap(const MapPlaces& layout) {
    const GameState& g = game();
    layout_ = layout;
    surface_->clearDrawing();
    for (const MapPos& s : layout.stars) surface_->drawPoint(twipPoint(s.left, s.top), Qt::white, 1);

    layoutPanel();

    for (int i = 0; i < kSuns; ++i) {
        imgSun_[i]->moveToTwips(layout.suns[i]);
        imgSun_[i]->show();
    }
    for (int i = 0; i < kPlanets; ++i) {
        imgPlanet_[i]->moveToTwips(layout.planets[i]);
        imgPlanet_[i]->show();
    }
    for (int i = 0; i < kAsteroidFields; ++i) {
        imgAsteroid_[i]->moveToTwips(layout.asteroids[i]);
        imgAsteroid_[i]->show();
    }
    const FlagStore& flags = FlagStore::instance();
    for (int i = 0; i < kPlanets; ++i) {
        const int owner = g.PlanetTable[i].owner;
        imgFlag_[i]->moveToTwips(layout.flags[i]);
        imgStation_[i]->moveToTwips(layout.stations[i]);
        flagPicture_[i] = flags.slotFlag(owner >= 0 && owner < kPlayerSlots ? owner : 0);
        imgFlag_[i]->setPixmap(pictures::flag(flagPicture_[i]));
        imgFlag_[i]->setVisible(owner != 0 && owner == g.currentPlayer);
    }
}

save::SavedGame MapWindow::savedGame() const {
    save::SavedGame s;
    s.state = game();
    s.map.places = layout_;
    const FlagStore& flags = FlagStore::instance();
    for (int k = 0; k < kPlayerSlots; ++k) s.map.slotFlag[k] = static_cast<int>(flags.slotFlag(k));
    for (int i = 0; i < kPlanets; ++i) {
        s.map.planetPicture[i] = static_cast<int>(planetPicture_[i]);
        s.map.flagPicture[i] = static_cast<int>(flagPicture_[i]);
        s.map.flagVisible[i] = imgFlag_[i]->isVisibleTo(surface_);
    }
    s.music.track = music_.musicTrack;
    s.music.soundOn = mnuSound_->isChecked();
    return s;
}

void MapWindow::restoreGame(const save::SavedGame& saved) {
    clearMap();
    game() = saved.state;
    FlagStore& flags = FlagStore::instance();
    for (int k = 0; k < kPlayerSlots; ++k) flags.setSlotFlag(k, static_cast<FlagColour>(saved.map.slotFlag[k]));

    layOutMap(saved.map.places);
    for (int i = 0; i < kPlanets; ++i) {
        planetPicture_[i] = static_cast<PlanetClass>(saved.map.planetPicture[i]);
        imgPlanet_[i]->setPixmap(pictures::planet(planetPicture_[i]));
        flagPicture_[i] = static_cast<FlagColour>(saved.map.flagPicture[i]);
        imgFlag_[i]->setPixmap(pictures::flag(flagPicture_[i]));
        imgFlag_[i]->setVisible(saved.map.flagVisible[i]);
    }

    // The music goes on with the saved game's settings: the poll opens its
    // next track, or rests when the game was saved with the sound off.
    music_.musicTrack = saved.music.track;
    mnuSound_->setChecked(saved.music.soundOn);
    tmrMusic_->setInterval(saved.music.soundOn ? 100 : 0);
    if (!saved.music.soundOn) modSound::StopMusic();

    if (saved.state.selectedPlanet >= 0) SelectPlanet(saved.state.selectedPlanet);
    else ClearSelection();
    refreshHeader();
}

void MapWindow::loadGameFromFile() {
    if (std::optional<save::SavedGame> saved = chooseSavedGame(this)) restoreGame(*saved);
    activate();
}

void MapWindow::refreshHeader() {
    const GameState& g = game();
    const Player& player = g.PlayerTable[g.currentPlayer];
    showYear(g.gameYear);
    picTools_->setBackground(toQColor(player.colour));
    setFittingText(lblLeader_, q(player.leader));
    setFittingText(lblNation_, q(player.nation));
    lblMoney_->setText(plainNumber(player.money));
}

void MapWindow::showYear(int year) { lblTurn_->setText(plainNumber(year) + QStringLiteral(" A.D.")); }

void MapWindow::setFlagVisible(int planet, bool visible) { imgFlag_[planet]->setVisible(visible); }

std::optional<std::string> MapWindow::askHomePlanetName(const std::string& preset) {
    auto answer = inputBox(this, QStringLiteral("Enter New Planet Name"), QStringLiteral("Name"), q(preset));
    if (!answer) return std::nullopt;
    return answer->toStdString();
}

void MapWindow::selectBody(const MapPicture* body, const PanelInfo& info) {
    // The marker's centre on the body's centre; both are body-sized.
    const MapPos b = body->posTwips();
    imgSelect_->moveToTwips({b.left + kBodyW / 2.0 - kBodyW / 2.0, b.top + kBodyH / 2.0 - kBodyH / 2.0});
    imgSelect_->show();
    picSelect_->setPicture(body->pixmap());

    picSelect_->setBackground(toQColor(info.background));
    setFittingText(lblSNation_, q(info.nation));
    setFittingText(lblSLeader_, q(info.leader));
    setFittingText(lblPName_, q(info.name));
    lblSelect_->setText(q(info.description));
    game().selectedPlanet = static_cast<int16>(info.selectedPlanet);
}

void MapWindow::SelectPlanet(int planet) {
    selectBody(imgPlanet_[planet], planetInfo(game(), planet));
}

void MapWindow::ClearSelection() {
    imgSelect_->hide();
    picSelect_->clearPicture();
    picSelect_->setBackground(Qt::black);
    lblSNation_->clear();
    lblPName_->clear();
    lblSLeader_->clear();
    lblSelect_->clear();
    game().selectedPlanet = -1;
}

void MapWindow::enterColony() {
    if (!canEnterColony(game(), imgSelect_->isVisible())) return;
    colonyScreenOpener();
}

void MapWindow::endTurn() {
    sv::endTurn(game(), *this);
    // An evening's game survives a closed window or a crash.
    autosave(savedGame());
}

QPixmap MapWindow::selectedPicture() const { return picSelect_->picture(); }
QString MapWindow::selectedDescription() const { return lblSelect_->text(); }

void MapWindow::endProgram() {
    tmrMusic_->setInterval(0);
    modSound::StopMusic();
    emit programEnds();
}

void MapWindow::closeEvent(QCloseEvent* e) {
    endProgram();
    e->accept();
}

}  // namespace sv
