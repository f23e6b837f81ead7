#include "map/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "assets/Pictures.h"
#include "audio/rules/modSound.h"
#include "colony/ColonyScreen.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

namespace sv {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr Colour kNavy = rgb(0, 0, 128);
}  // namespace

MapWindow::MapWindow(QSize screenPixels, ColonyOpener openColony, QRect workArea)
    : screen_(screenPixels), openColony_(std::move(openColony)) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(QStringLiteral("Starvault - Main Map"));
    // A fixed single border: a title, the system menu, minimise and close,
    // no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (!workArea.isEmpty()) fixedWorkArea_ = workArea;
    else if (screen_.isValid()) fixedWorkArea_ = QRect(QPoint(0, 0), screen_);
    if (!screen_.isValid()) screen_ = QGuiApplication::primaryScreen()->size();
    area_ = this->workArea();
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
    // Planets and flags take their pictures from the world when it is shown.
    create(imgPlanet_, "imgPlanet", "Planet", body, {});
    create(imgFlag_, "imgFlag", "Flag", twipSize(kFlagW, kFlagH), {});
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

    if (!openColony_) openColony_ = [](MapWindow& map) { openColonyScreen(&map, map, map); };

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
    connect(add(mnuGame, "mnuNew", QStringLiteral("&New Game")), &QAction::triggered, this,
            &MapWindow::newGameChosen);
    connect(add(mnuGame, "mnuLoad", QStringLiteral("&Load Game")), &QAction::triggered, this,
            &MapWindow::loadChosen);
    connect(add(mnuGame, "mnuSave", QStringLiteral("&Save Game")), &QAction::triggered, this,
            &MapWindow::saveChosen);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuDash"));
    connect(add(mnuGame, "mnuExit", QStringLiteral("&Exit")), &QAction::triggered, this,
            &MapWindow::exitChosen);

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
            &MapWindow::aboutChosen);
}

void MapWindow::buildPanel() {
    picTools_ = new SidePanel(surface_);
    picTools_->setGeometry(twipRect(5640, 0, kPanelWidth, 7695));

    imgStars_ = stretchedPicture(picTools_, QStringLiteral("imgStars"), QRect(60, 60, 2415, 7530),
                                 pictures::starField());

    captionLabel(picTools_, QStringLiteral("lblDate"), QRect(60, 60, 1275, 255), QStringLiteral("Date/Year:"));
    lblTurn_ = valueLabel(picTools_, QStringLiteral("lblTurn"), QRect(840, 300, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblLead"), QRect(60, 600, 1275, 255), QStringLiteral("Player Name:"));
    lblLeader_ = valueLabel(picTools_, QStringLiteral("lblLeader"), QRect(840, 840, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblEmpire"), QRect(60, 1140, 1275, 255), QStringLiteral("Player Nation:"));
    lblNation_ = valueLabel(picTools_, QStringLiteral("lblNation"), QRect(840, 1380, 1635, 255));
    captionLabel(picTools_, QStringLiteral("lblMon"), QRect(60, 1680, 1275, 255), QStringLiteral("Money:"));
    lblMoney_ = valueLabel(picTools_, QStringLiteral("lblMoney"), QRect(840, 1920, 1635, 255), Qt::AlignRight);
    clearHeader();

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

QRect MapWindow::workArea() const {
    if (fixedWorkArea_) return *fixedWorkArea_;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), screen_);
}

void MapWindow::sizeToScreen() {
    area_ = workArea();
    // Once shown, the window's frame counts towards the work area's size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    setFixedSize(area_.size() - frame);
    move(area_.topLeft());
}

void MapWindow::showFramed() {
    askForFixedWindow(this);
    show();
    // Without a window manager the window is final as it is: `framed`
    // follows at once. A window manager puts a frame round it a moment
    // later, and the frame counts towards the screen's size, so `framed`
    // follows the frame's arrival (an event, not a wait); a manager that
    // frames nothing is given half a second.
    if (!windowManagerRuns()) {
        emit framed();
        return;
    }
    awaitingFrame_ = true;
    QTimer::singleShot(500, this, &MapWindow::firstFrame);
}

void MapWindow::firstFrame() {
    if (!awaitingFrame_) return;
    awaitingFrame_ = false;
    sizeToScreen();
    emit framed();
}

bool MapWindow::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible()) {
        if (awaitingFrame_) {
            if (frameGeometry().size() != size()) firstFrame();
        } else if (pos() != area_.topLeft() && (!movedBack_.isValid() || movedBack_.elapsed() > 250)) {
            // The window stands at the work area's corner. Put back at most
            // every quarter second, so a manager that insists is not fought.
            movedBack_.start();
            move(area_.topLeft());
        }
    }
    return handled;
}

// The outer size set at start-up: the work area's (the screen's, without panels).
int MapWindow::mapWidthTwips() const { return twips(area_.width()); }
int MapWindow::mapHeightTwips() const { return twips(area_.height()); }

void MapWindow::activate() { refreshHeader(); }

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

MapArea MapWindow::mapArea() const {
    return {twips(surface_->width()), twips(surface_->height()), kPanelWidth};
}

void MapWindow::clearMap() {
    ClearSelection();
    clearHeader();
    surface_->clearDrawing();
    auto hideAll = [](auto& pictures) {
        for (MapPicture* m : pictures) m->hide();
    };
    hideAll(imgSun_);
    hideAll(imgPlanet_);
    hideAll(imgAsteroid_);
    hideAll(imgFlag_);
    hideAll(imgStation_);
}

void MapWindow::showWorld() {
    const World& w = world();
    const MapPlaces& at = w.places;
    surface_->clearDrawing();
    for (const MapPos& s : at.stars) surface_->drawPoint(twipPoint(s.left, s.top), Qt::white, 1);

    layoutPanel();

    auto place = [](auto& pictures, const auto& places) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            pictures[i]->moveToTwips(places[i]);
            pictures[i]->show();
        }
    };
    place(imgSun_, at.suns);
    for (int i = 0; i < kPlanets; ++i) imgPlanet_[i]->setPixmap(pictures::planet(w.planetPicture[i]));
    place(imgPlanet_, at.planets);
    place(imgAsteroid_, at.asteroids);
    for (int i = 0; i < kPlanets; ++i) {
        imgFlag_[i]->moveToTwips(at.flags[i]);
        imgStation_[i]->moveToTwips(at.stations[i]);
        imgFlag_[i]->setPixmap(pictures::flag(w.flagPicture[i]));
        flagChanged(i);
    }
}

void MapWindow::showSelection() {
    const int selected = game().selectedPlanet;
    if (selected >= 0 && selected < kPlanets) SelectPlanet(selected);
    else ClearSelection();
}

void MapWindow::startMusic() {
    music_.startUp();
    tmrMusic_->setInterval(100);
    mnuSound_->setChecked(true);
}

void MapWindow::restMusic() {
    tmrMusic_->setInterval(0);
    music_.musicTrack = 0;
}

void MapWindow::restoreMusic(int track, bool soundOn) {
    music_.restore(track, soundOn);
    mnuSound_->setChecked(soundOn);
    tmrMusic_->setInterval(soundOn ? 100 : 0);
}

void MapWindow::stopMusic() {
    tmrMusic_->setInterval(0);
    modSound::StopMusic();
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

void MapWindow::clearHeader() {
    picTools_->setBackground(toQColor(kNavy));
    lblTurn_->clear();
    lblLeader_->clear();
    lblNation_->clear();
    lblMoney_->setText(plainNumber(0));
}

void MapWindow::showYear(int year) { lblTurn_->setText(plainNumber(year) + QStringLiteral(" A.D.")); }

void MapWindow::flagChanged(int planet) { imgFlag_[planet]->setVisible(world().flagVisible[planet]); }

std::optional<std::string> MapWindow::askHomePlanetName(const std::string& preset) {
    auto answer = nameInputBox(this, QStringLiteral("Enter New Planet Name"), QStringLiteral("Name"), q(preset));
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
    openColony_(*this);
}

void MapWindow::endTurn() {
    sv::endTurn(game(), world(), *this);
    emit turnEnded();
}

QPixmap MapWindow::selectedPicture() const { return picSelect_->picture(); }
QString MapWindow::selectedDescription() const { return lblSelect_->text(); }

void MapWindow::closeEvent(QCloseEvent* e) {
    emit exitChosen();
    e->accept();
}

}  // namespace sv
