#include "map/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "assets/Pictures.h"
#include "audio/rules/modSound.h"
#include "colony/ColonyScreen.h"
#include "map/rules/MapKeys.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

namespace sv {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr Colour kNavy = rgb(0, 0, 128);
}  // namespace

MapWindow::MapWindow(QSize screenPixels, ColonyOpener openColony, QRect workArea, Contents contents)
    : screen_(screenPixels), openColony_(std::move(openColony)) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(tr("Starvault - Main Map"));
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

    if (!openColony_) openColony_ = [](MapWindow& map) { openColonyScreen(&map, map, map); };

    tmrMusic_ = new GameTimer(this);
    tmrMusic_->setObjectName(QStringLiteral("tmrMusic"));
    connect(tmrMusic_, &GameTimer::tick, this, [this] { music_.tick(); });

    if (contents == Contents::Now) buildContents();
}

void MapWindow::buildContents() {
    if (surface_) return;
    surface_ = new DrawingSurface(this);
    surface_->setObjectName(QStringLiteral("mapArea"));
    surface_->setBackground(Qt::black);
    setCentralWidget(surface_);
    connect(surface_, &DrawingSurface::clicked, this, &MapWindow::ClearSelection);

    // Pictures from the bottom up: suns, planets, flags, asteroid fields,
    // station markers, the selection marker; a higher index lies above.
    const QSize body = twipSize(kBodyW, kBodyH);
    // A screen reader hears of each body what the current player knows of it.
    using Spoken = std::string (*)(const GameState&, int);
    auto create = [this](auto& pictures, const char* kind, Spoken spoken, QSize size,
                         const std::function<QPixmap(int)>& picture) {
        for (int i = 0; i < int(pictures.size()); ++i) {
            pictures[i] = new MapPicture(surface_, arrayName(kind, i), size);
            if (spoken) pictures[i]->makeBody([spoken, i] { return q(spoken(game(), i)); });
            else silentForReaders(pictures[i]);
            if (picture) pictures[i]->setPixmap(picture(i));
        }
    };
    create(imgSun_, "imgSun", spokenSun, body, [](int) { return pictures::sun(); });
    // Planets and flags take their pictures from the world when it is shown.
    create(imgPlanet_, "imgPlanet", spokenPlanet, body, {});
    create(imgFlag_, "imgFlag", nullptr, twipSize(kFlagW, kFlagH), {});
    create(imgAsteroid_, "imgAsteroid", spokenAsteroidField, body, [](int) { return pictures::asteroidField(); });
    create(imgStation_, "imgStation", nullptr, twipSize(kStationW, kStationH), [](int) { return pictures::station(); });
    bodies_.insert(bodies_.end(), imgPlanet_.begin(), imgPlanet_.end());
    bodies_.insert(bodies_.end(), imgSun_.begin(), imgSun_.end());
    bodies_.insert(bodies_.end(), imgAsteroid_.begin(), imgAsteroid_.end());
    for (MapPicture* b : bodies_) b->installEventFilter(this);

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
    imgSelect_ = new MapPicture(surface_, QStringLiteral("imgSelect"), body);
    silentForReaders(imgSelect_);
    imgSelect_->setPixmap(pictures::selectionMarker());
    // The marker lets clicks through, so a second click (a double-click) on a
    // marked body still reaches the body.
    imgSelect_->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildPanel();
    buildMenus();
    // Tab goes from END TURN into the map (Shift+Tab from ENTER), and from
    // the map on to ENTER (back to END TURN). The bodies never take the
    // keyboard by themselves (not when the window becomes active, not on a
    // click), so the side panel keeps it until the player moves it.
    cmdEnter_->installEventFilter(this);
    cmdEndTurn_->installEventFilter(this);
    notice_ = new ReaderNotice(picTools_);
}

MapWindow::~MapWindow() = default;

void MapWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto add = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu* mnuGame = bar->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    connect(add(mnuGame, "mnuNew", tr("&New Game", "Game menu")), &QAction::triggered, this,
            &MapWindow::newGameChosen);
    connect(add(mnuGame, "mnuLoad", tr("&Load Game", "Game menu")), &QAction::triggered, this,
            &MapWindow::loadChosen);
    connect(add(mnuGame, "mnuSave", tr("&Save Game", "Game menu")), &QAction::triggered, this,
            &MapWindow::saveChosen);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuDash"));
    connect(add(mnuGame, "mnuExit", tr("&Exit", "Game menu")), &QAction::triggered, this,
            &MapWindow::exitChosen);

    QMenu* mnuOptions = bar->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* mnuMusic = mnuOptions->addMenu(tr("&Music", "Options menu"));
    mnuMusic->setObjectName(QStringLiteral("mnuMusic"));
    struct Track { const char* name; const char* caption; };
    // The music menu's entries are named after the tracks.
    const Track tracks[] = {{"mnuDynamic", QT_TRANSLATE_NOOP("sv::MusicMenu", "D&ynamic")},
                            {"mnuDanger", QT_TRANSLATE_NOOP("sv::MusicMenu", "&Danger")},
                            {"mnuFear", QT_TRANSLATE_NOOP("sv::MusicMenu", "&Fear")},
                            {"mnuMyst", QT_TRANSLATE_NOOP("sv::MusicMenu", "&Mystery")},
                            {"mnuIntroDark", QT_TRANSLATE_NOOP("sv::MusicMenu", "&Intro Dark")},
                            {"mnuIntroSad", QT_TRANSLATE_NOOP("sv::MusicMenu", "&Intro Sad")}};
    for (int k = 1; k <= 6; ++k) {
        connect(add(mnuMusic, tracks[k - 1].name, QCoreApplication::translate("sv::MusicMenu", tracks[k - 1].caption)),
                &QAction::triggered, this, [this, k] { music_.chooseTrack(k); });
    }
    mnuSound_ = add(mnuOptions, "mnuSound", tr("&Sound", "Options menu"));
    mnuSound_->setCheckable(true);
    mnuSound_->setChecked(music_.soundOn);
    connect(mnuSound_, &QAction::triggered, this, [this](bool checkedNow) {
        // The action has already flipped its mark; the toggle works from the mark it had.
        int interval = 0;
        bool checked = music_.toggleSound(!checkedNow, interval);
        mnuSound_->setChecked(checked);
        tmrMusic_->setInterval(interval);
    });

    QMenu* mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(add(mnuHelp, "mnuContents", tr("&Contents", "Help menu")), &QAction::triggered, this, [this] {
        messageBox(this, tr("Help Contents Are Currently Not Available. Please See Other Documentation."));
        activate();
    });
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuDash3"));
    connect(add(mnuHelp, "mnuAbout", tr("&About", "Help menu")), &QAction::triggered, this,
            &MapWindow::aboutChosen);
}

void MapWindow::buildPanel() {
    picTools_ = new SidePanel(surface_);
    picTools_->setGeometry(twipRect(5640, 0, kPanelWidth, 7695));

    imgStars_ = stretchedPicture(picTools_, QStringLiteral("imgStars"), QRect(60, 60, 2415, 7530),
                                 pictures::starFieldFor);

    // Each value label is read with the caption above it: "Money: 1000".
    auto captioned = [this](const char* caption, QRect captionAt, const char* captionText, const char* name,
                            QRect at, Qt::Alignment align = Qt::AlignHCenter) {
        return captionedValue(picTools_, QLatin1String(caption), captionAt, tr(captionText),
                              QLatin1String(name), at, align);
    };
    lblTurn_ = captioned("lblDate", QRect(60, 60, 1275, 255), QT_TR_NOOP("Date/Year:"), "lblTurn", QRect(840, 300, 1635, 255));
    lblLeader_ = captioned("lblLead", QRect(60, 600, 1275, 255), QT_TR_NOOP("Player Name:"), "lblLeader",
                           QRect(840, 840, 1635, 255));
    lblNation_ = captioned("lblEmpire", QRect(60, 1140, 1275, 255), QT_TR_NOOP("Player Nation:"), "lblNation",
                           QRect(840, 1380, 1635, 255));
    lblMoney_ = captioned("lblMon", QRect(60, 1680, 1275, 255), QT_TR_NOOP("Money:"), "lblMoney", QRect(840, 1920, 1635, 255),
                          Qt::AlignRight);
    clearHeader();

    // The selection panel. Its picture copies the body's, which the labels name.
    picSelect_ = new PictureBox(picTools_, QStringLiteral("picSelect"), QRect(720, 2400, 975, 555));
    silentForReaders(picSelect_);
    lblSLeader_ = captioned("lblOwner", QRect(60, 3180, 1275, 255), QT_TR_NOOP("Owner:"), "lblSLeader",
                            QRect(840, 3420, 1635, 255));
    lblSNation_ = captioned("lblKingdom", QRect(60, 3720, 1275, 255), QT_TR_NOOP("Affiliation:"), "lblSNation",
                            QRect(840, 3960, 1635, 255));
    lblPName_ = captioned("lblPlanet", QRect(60, 4260, 1275, 255), QT_TR_NOOP("Name:"), "lblPName", QRect(840, 4500, 1635, 255));
    lblSelect_ = captioned("lblDescribe", QRect(60, 4800, 1275, 255), QT_TR_NOOP("Description:"), "lblSelect",
                           QRect(840, 5040, 1635, 735));

    cmdEnter_ = flatButton(picTools_, QStringLiteral("cmdEnter"), QRect(360, 6000, 1815, 735),
                           tr("&ENTER"), 13.5);
    connect(cmdEnter_, &QPushButton::clicked, this, &MapWindow::enterColony);
    cmdEndTurn_ = flatButton(picTools_, QStringLiteral("cmdEndTurn"), QRect(360, 6840, 1815, 795),
                             tr("END &TURN"), 13.5);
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
    buildContents();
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
    if (!bodyHasKeyboard()) setKeyBody(firstKeyBody(), false);
}

void MapWindow::showSelection() {
    const int selected = game().selectedPlanet;
    if (selected >= 0 && selected < kPlanets) SelectPlanet(selected);
    else ClearSelection();
}

void MapWindow::startMusic() {
    music_.startUp();
    tmrMusic_->setInterval(100);
    if (mnuSound_) mnuSound_->setChecked(true);
}

void MapWindow::restMusic() {
    tmrMusic_->setInterval(0);
    music_.musicTrack = 0;
}

void MapWindow::restoreMusic(int track, bool soundOn) {
    music_.restore(track, soundOn);
    if (mnuSound_) mnuSound_->setChecked(soundOn);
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

void MapWindow::showYear(int year) { lblTurn_->setText(tr("%1 A.D.").arg(plainNumber(year))); }

void MapWindow::flagChanged(int planet) { imgFlag_[planet]->setVisible(world().flagVisible[planet]); }

std::optional<std::string> MapWindow::askHomePlanetName(const std::string& preset) {
    auto answer = nameInputBox(this, tr("Enter New Planet Name"), tr("Name"), q(preset));
    if (!answer) return std::nullopt;
    return answer->toStdString();
}

int MapWindow::bodyIndex(const QObject* o) const {
    for (int k = 0; k < int(bodies_.size()); ++k)
        if (bodies_[k] == o) return k;
    return -1;
}

bool MapWindow::bodyHasKeyboard() const { return bodyIndex(QApplication::focusWidget()) >= 0; }

void MapWindow::setKeyBody(int k, bool focus) {
    if (k < 0 || k >= int(bodies_.size())) return;
    keyBody_ = k;
    if (focus) bodies_[k]->setFocus(Qt::TabFocusReason);
}

int MapWindow::firstKeyBody() const {
    const GameState& g = game();
    if (g.selectedPlanet >= 0 && g.selectedPlanet < kPlanets) return g.selectedPlanet;
    if (g.currentPlayer >= 1 && g.currentPlayer <= kMaxPlayers)
        for (int i = 0; i < kPlanets; ++i)
            if (g.PlanetTable[i].owner == g.currentPlayer && g.PlanetTable[i].knownBy[g.currentPlayer]) return i;
    return 0;
}

bool MapWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(e);
        const int k = bodyIndex(watched);
        if (k >= 0 && bodyKey(k, key)) return true;
        const bool into = (watched == cmdEndTurn_ && key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier) ||
                          (watched == cmdEnter_ && key.key() == Qt::Key_Backtab);
        if (into && keyBody_ >= 0 && bodies_[keyBody_]->isVisible()) {
            setKeyBody(keyBody_, true);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// The keys of the map: an arrow moves to the nearest body that way; Space
// and Enter do what a click does, and Enter on the selected planet what a
// double-click does (the colony screen, for the player's own); letters
// typed in quick succession move to the body whose name begins with them.
bool MapWindow::bodyKey(int k, const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    std::optional<Heading> heading;
    switch (e.key()) {
        case Qt::Key_Left: heading = Heading::Left; break;
        case Qt::Key_Right: heading = Heading::Right; break;
        case Qt::Key_Up: heading = Heading::Up; break;
        case Qt::Key_Down: heading = Heading::Down; break;
        case Qt::Key_Space: emit bodies_[k]->clicked(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (k < kPlanets && game().selectedPlanet == k && imgSelect_->isVisible()) emit bodies_[k]->doubleClicked();
            else emit bodies_[k]->clicked();
            return true;
        default: break;
    }
    if (heading) {
        std::vector<MapPos> places;
        for (const MapPicture* b : bodies_) places.push_back(b->posTwips());
        setKeyBody(nearestInDirection(places, k, *heading), true);
        return true;
    }
    const QString text = e.text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    constexpr int kTypingPauseMs = 1000;  // a longer pause starts a new name
    if (!typedAt_.isValid() || typedAt_.elapsed() > kTypingPauseMs) typed_.clear();
    typed_ += text;
    typedAt_.start();
    std::vector<std::string> names;
    for (const MapPicture* b : bodies_) names.push_back(b->spoken().toStdString());
    setKeyBody(findTyped(names, k, typed_.toStdString()), true);
    return true;
}

void MapWindow::selectBody(const MapPicture* body, const PanelInfo& info) {
    // Tab comes back to the body picked last, unless the keyboard is on another.
    if (!bodyHasKeyboard()) setKeyBody(bodyIndex(body), false);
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
    if (!bodyHasKeyboard()) setKeyBody(firstKeyBody(), false);
    // The new turn is spoken: "Date/Year: 2100 A.D., Player Name: ..., Money: 1000".
    QStringList header;
    for (QLabel* l : {lblTurn_, lblLeader_, lblNation_, lblMoney_})
        if (auto* v = qobject_cast<ValueLabel*>(l); v && !v->spokenText().isEmpty()) header << v->spokenText();
    notice_->say(header.join(QStringLiteral(", ")));
    emit turnEnded();
}

QPixmap MapWindow::selectedPicture() const { return picSelect_->picture(); }
QString MapWindow::selectedDescription() const { return lblSelect_->text(); }

void MapWindow::closeEvent(QCloseEvent* e) {
    emit exitChosen();
    e->accept();
}

}  // namespace sv
