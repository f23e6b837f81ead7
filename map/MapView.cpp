/*
 * Builds the map window's view and keeps it in step with a Game: the drawing surface, the body,
 * flag, station and selection pictures, the side panel and the menus. Changes to the game come in
 * through follow() as a bit mask, which redraws only the parts named and always refreshes what
 * screen readers hear of each body. Clicks, menus and keys call the game's rule functions and then
 * come back through follow(). An event filter on the bodies and the two panel buttons gives
 * keyboard navigation, with keyBody_ remembering the body Tab returns to.
 */
#include "map/MapView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "assets/Pictures.h"
#include "core/Texts.h"
#include "core/TurnCycle.h"
#include "map/MapPicture.h"
#include "map/SidePanel.h"
#include "map/rules/Selection.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MenuBar.h"
#include "platform/windows/Dialogs.h"
#include "map/DrawingSurface.h"
#include "platform/reader/ReaderNames.h"
#include "platform/widgets/Twips.h"

namespace sv {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr Colour kNavy = rgb(0, 0, 128);

// Milliseconds on a steady clock, for the typed names.
long long steadyMs() {
    // The timer starts on the first call and is shared by every later call, so the values only
    // compare with each other.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The captions of the header, read with their values: "Money: 1000".
const char* const kYearCaption = QT_TRANSLATE_NOOP("sv::MapView", "Date/Year:");
const char* const kLeaderCaption = QT_TRANSLATE_NOOP("sv::MapView", "Player Name:");
const char* const kNationCaption = QT_TRANSLATE_NOOP("sv::MapView", "Player Nation:");
const char* const kMoneyCaption = QT_TRANSLATE_NOOP("sv::MapView", "Money:");
}  // namespace

MapView::MapView(QMainWindow& frame, const MapLink& size, Game& game, std::function<void()> openColony)
    : QObject(&frame), frame_(frame), size_(size), game_(&game), openColony_(std::move(openColony)) {
    setObjectName(QStringLiteral("mapView"));
    // The surface must exist before buildPictures and buildPanel, which parent their widgets on
    // it. buildPanel must come before the event filters and the ReaderNotice, which use cmdEnter_,
    // cmdEndTurn_ and picTools_.
    surface_ = new DrawingSurface(&frame);
    surface_->setObjectName(QStringLiteral("mapArea"));
    surface_->setBackground(Qt::black);
    frame.setCentralWidget(surface_);
    // Pictures accept their own presses, so only a press on empty map area reaches the surface and
    // clears the selection.
    connect(surface_, &DrawingSurface::clicked, this, &MapView::clearSelection);

    buildPictures();
    buildPanel();
    buildMenus();
    // Tab goes from END TURN into the map (Shift+Tab from ENTER), and from
    // the map on to ENTER (back to END TURN). The bodies never take the
    // keyboard by themselves (not when the window becomes active, not on a
    // click), so the side panel keeps it until the player moves it.
    cmdEnter_->installEventFilter(this);
    cmdEndTurn_->installEventFilter(this);
    // The notice belongs to the side panel, and turn and selection announcements go through it.
    notice_ = new ReaderNotice(picTools_);
}

MapView::~MapView() = default;

// Only the pointer changes; nothing is redrawn until the next follow().
void MapView::bind(Game& game) { game_ = &game; }

void MapView::buildPictures() {
    // Pictures from the bottom up: suns, planets, flags, asteroid fields,
    // station markers, the selection marker; a higher index lies above.
    const QSize body = twipSize(kBodyW, kBodyH);
    // Fills each fixed-size array and names every widget through arrayName(kind, i). Creation
    // order sets stacking, because later siblings lie on top.
    auto create = [this](auto& pictures, const char* kind, QSize size) {
        for (int i = 0; i < int(pictures.size()); ++i) pictures[i] = new MapPicture(surface_, arrayName(kind, i), size);
    };
    create(imgSun_, "imgSun", body);
    create(imgPlanet_, "imgPlanet", body);
    create(imgFlag_, "imgFlag", twipSize(kFlagW, kFlagH));
    create(imgAsteroid_, "imgAsteroid", body);
    create(imgStation_, "imgStation", twipSize(kStationW, kStationH));
    // The order planets, suns, asteroid fields gives planet i the key number i. firstKeyBody and
    // the Enter check in bodyKey rely on this.
    bodies_.insert(bodies_.end(), imgPlanet_.begin(), imgPlanet_.end());
    bodies_.insert(bodies_.end(), imgSun_.begin(), imgSun_.end());
    bodies_.insert(bodies_.end(), imgAsteroid_.begin(), imgAsteroid_.end());
    // A screen reader hears of each body what the current player knows of
    // it; flags and station markers say nothing.
    for (int k = 0; k < int(bodies_.size()); ++k) {
        bodies_[k]->makeBody();
        bodies_[k]->installEventFilter(this);
        // k is captured by value, so each picture marks its own body. markBody also speaks the new
        // selection.
        connect(bodies_[k], &MapPicture::clicked, this, [this, k] { markBody(bodyAt(k)); });
    }
    for (MapPicture* p : imgFlag_) silentForReaders(p);
    for (MapPicture* p : imgStation_) silentForReaders(p);
    for (MapPicture* s : imgSun_) s->setPixmap(pictures::sun());
    for (MapPicture* a : imgAsteroid_) a->setPixmap(pictures::asteroidField());
    for (MapPicture* s : imgStation_) s->setPixmap(pictures::station());
    for (int i = 0; i < kPlanets; ++i) {
        // A flag stands for the planet it flies on, for a double click too.
        connect(imgFlag_[i], &MapPicture::clicked, this, [this, i] { selectPlanet(i); });
        // A double click on either the planet or its flag opens that planet. A single click on the
        // planet marks it through the bodies_ loop above.
        for (MapPicture* picture : {imgPlanet_[i], imgFlag_[i]})
            connect(picture, &MapPicture::doubleClicked, this, [this, i] { openPlanet(i); });
    }
    imgSelect_ = new MapPicture(surface_, QStringLiteral("imgSelect"), twipSize(kMarkerW, kMarkerH));
    silentForReaders(imgSelect_);
    imgSelect_->setPixmap(pictures::selectionMarker());
    // The marker lets clicks through, so a second click (a double-click) on a
    // marked body still reaches the body.
    imgSelect_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapView::buildMenus() {
    auto* bar = new MenuBar(&frame_);
    frame_.setMenuBar(bar);
    auto add = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu* mnuGame = bar->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    connect(add(mnuGame, "mnuNew", tr("&New Game", "Game menu")), &QAction::triggered, this,
            &MapView::newGameChosen);
    connect(add(mnuGame, "mnuLoad", tr("&Load Game", "Game menu")), &QAction::triggered, this,
            &MapView::loadChosen);
    connect(add(mnuGame, "mnuSave", tr("&Save Game", "Game menu")), &QAction::triggered, this,
            &MapView::saveChosen);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuDash"));
    connect(add(mnuGame, "mnuExit", tr("&Exit", "Game menu")), &QAction::triggered, this, &MapView::exitChosen);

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
    // Tracks are numbered 1 to 6 in menu order, and that number is what trackChosen carries.
    for (int k = 1; k <= 6; ++k) {
        connect(add(mnuMusic, tracks[k - 1].name, QCoreApplication::translate("sv::MusicMenu", tracks[k - 1].caption)),
                &QAction::triggered, this, [this, k] { emit trackChosen(k); });
    }
    mnuSound_ = add(mnuOptions, "mnuSound", tr("&Sound", "Options menu"));
    mnuSound_->setCheckable(true);
    // The action has already flipped its mark; the flow works from the mark it had.
    connect(mnuSound_, &QAction::triggered, this, [this](bool checkedNow) { emit soundToggled(!checkedNow); });

    QMenu* mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(add(mnuHelp, "mnuContents", tr("&Contents", "Help menu")), &QAction::triggered, this, [this] {
        messageBox(&frame_, tr("Help Contents Are Currently Not Available. Please See Other Documentation."));
        follow(Header);
    });
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuDash3"));
    connect(add(mnuHelp, "mnuAbout", tr("&About", "Help menu")), &QAction::triggered, this, &MapView::aboutChosen);
}

void MapView::buildPanel() {
    picTools_ = new SidePanel(surface_);
    // This first geometry is a placeholder in twips. layoutPanel moves and resizes the panel to
    // the map's real size.
    picTools_->setGeometry(twipRect(5640, 0, kPanelWidth, 7695));

    // The star field inside the panel stretches to fit; layoutPanel resets its height.
    imgStars_ = stretchedPicture(picTools_, QStringLiteral("imgStars"), QRect(60, 60, 2415, 7530),
                                 pictures::starFieldFor);

    // Each value label is read with the caption above it: "Money: 1000".
    auto captioned = [this](const char* caption, QRect captionAt, const char* captionText, const char* name,
                            QRect at, Qt::Alignment align = Qt::AlignHCenter) {
        return captionedValue(picTools_, QLatin1String(caption), captionAt, tr(captionText),
                              QLatin1String(name), at, align);
    };
    lblTurn_ = captioned("lblDate", QRect(60, 60, 1275, 255), kYearCaption, "lblTurn", QRect(840, 300, 1635, 255));
    lblLeader_ = captioned("lblLead", QRect(60, 600, 1275, 255), kLeaderCaption, "lblLeader",
                           QRect(840, 840, 1635, 255));
    lblNation_ = captioned("lblEmpire", QRect(60, 1140, 1275, 255), kNationCaption, "lblNation",
                           QRect(840, 1380, 1635, 255));
    lblMoney_ = captioned("lblMon", QRect(60, 1680, 1275, 255), kMoneyCaption, "lblMoney", QRect(840, 1920, 1635, 255),
                          Qt::AlignRight);
    // The header starts empty on the navy background until a game is shown.
    clearHeader();

    // The selection panel. Its picture copies the body's, which the labels name.
    picSelect_ = new PictureBox(picTools_, QStringLiteral("picSelect"), QRect(720, 2400, 975, 555));
    lblSLeader_ = captioned("lblOwner", QRect(60, 3180, 1275, 255), QT_TR_NOOP("Owner:"), "lblSLeader",
                            QRect(840, 3420, 1635, 255));
    lblSNation_ = captioned("lblKingdom", QRect(60, 3720, 1275, 255), QT_TR_NOOP("Affiliation:"), "lblSNation",
                            QRect(840, 3960, 1635, 255));
    lblPName_ = captioned("lblPlanet", QRect(60, 4260, 1275, 255), QT_TR_NOOP("Name:"), "lblPName", QRect(840, 4500, 1635, 255));
    lblSelect_ = captioned("lblDescribe", QRect(60, 4800, 1275, 255), QT_TR_NOOP("Description:"), "lblSelect",
                           QRect(840, 5040, 1635, 735));

    cmdEnter_ = flatButton(picTools_, QStringLiteral("cmdEnter"), QRect(360, 6000, 1815, 735),
                           tr("&ENTER"), 13.5);
    connect(cmdEnter_, &QPushButton::clicked, this, &MapView::enterColony);
    cmdEndTurn_ = flatButton(picTools_, QStringLiteral("cmdEndTurn"), QRect(360, 6840, 1815, 795),
                             tr("END &TURN"), 13.5);
    connect(cmdEndTurn_, &QPushButton::clicked, this, &MapView::endTurn);
}

void MapView::layoutPanel() {
    // The panel is right-aligned 150 twips from the edge, starts 50 from the top and ends 800
    // short of the bottom. For example, a 9000 twip high map gives a height of 9000 - 50 - 800 =
    // 8150.
    const int left = size_.mapWidthTwips() - kPanelWidth - 150;
    const int top = 50;
    const int height = size_.mapHeightTwips() - top - 800;
    picTools_->setGeometry(twipRect(left, top, kPanelWidth, height));
    const int inner = picTools_->innerHeightTwips();
    QRect stars = imgStars_->geometry();
    // The star picture and END TURN follow the panel's inner height with a 120 twip margin. END
    // TURN's 795 twip height therefore ends 120 above the inner bottom.
    stars.setHeight(px(inner - 120));
    imgStars_->setGeometry(stars);
    cmdEndTurn_->move(cmdEndTurn_->x(), px(inner - 795 - 120));
}

MapArea MapView::mapArea() const {
    return {twips(surface_->width()), twips(surface_->height()), kPanelWidth};
}

// ---- The view follows the game ----

void MapView::follow(unsigned changes) {
    // Cleared overrides every other bit, and World implies flags and selection; otherwise Flags
    // and Selection are handled separately. Spoken names are refreshed on every call, whatever the
    // mask.
    if (changes & Cleared) {
        clearMap();
    } else if (changes & World) {
        showWorld();
        showFlags();
        showSelection();
    } else {
        if (changes & Flags) showFlags();
        if (changes & Selection) showSelection();
    }
    if (changes & Header) showHeader();
    else if (changes & Year) lblTurn_->setText(yearText());
    showSpokenNames();
}

void MapView::showHeader() {
    const GameState& g = game_->state;
    const Player& player = g.PlayerTable[g.currentPlayer];
    lblTurn_->setText(yearText());
    picTools_->setBackground(toQColor(player.colour));
    setFittingText(lblLeader_, q(player.leader));
    setFittingText(lblNation_, q(player.nation));
    lblMoney_->setText(plainNumber(player.money));
}

QString MapView::yearText() const { return tr("%1 A.D.").arg(plainNumber(game_->state.gameYear)); }

void MapView::clearHeader() {
    picTools_->setBackground(toQColor(kNavy));
    lblTurn_->clear();
    lblLeader_->clear();
    lblNation_->clear();
    // Money shows as a zero rather than blank, unlike the other header values.
    lblMoney_->setText(plainNumber(0));
}

QString MapView::spokenHeader() const {
    // "Date/Year: 2100 A.D., Player Name: ..., Money: 1000", as the header
    // reads, from the game itself.
    const GameState& g = game_->state;
    const Player& player = g.PlayerTable[g.currentPlayer];
    QStringList parts;
    auto add = [&parts](const char* caption, const QString& value) {
        // A value that is blank after trimming is left out together with its caption, so an unset
        // leader or nation drops out of the spoken line.
        if (!value.trimmed().isEmpty()) parts << captionWords(tr(caption)) + QStringLiteral(": ") + value;
    };
    add(kYearCaption, yearText());
    add(kLeaderCaption, q(player.leader));
    add(kNationCaption, q(player.nation));
    add(kMoneyCaption, plainNumber(player.money));
    return parts.join(QStringLiteral(", "));
}

void MapView::showFlags() {
    for (int i = 0; i < kPlanets; ++i) imgFlag_[i]->setVisible(game_->world.flagVisible[i]);
}

// Planets take their picture from world.planetPicture, while suns and asteroid fields share one
// picture per kind. None gives a null pixmap.
QPixmap MapView::pictureOf(MapBody body) const {
    switch (body.kind) {
        case MapBody::Kind::Planet: return pictures::planet(game_->world.planetPicture[body.index]);
        case MapBody::Kind::Sun: return pictures::sun();
        case MapBody::Kind::AsteroidField: return pictures::asteroidField();
        case MapBody::Kind::None: break;
    }
    return QPixmap();
}

void MapView::showSelection() {
    const MapBody marked = game_->marked;
    // With nothing marked, the marker hides and the selection panel goes blank on black.
    if (marked.kind == MapBody::Kind::None) {
        imgSelect_->hide();
        picSelect_->clearPicture();
        picSelect_->setBackground(Qt::black);
        lblSNation_->clear();
        lblPName_->clear();
        lblSLeader_->clear();
        lblSelect_->clear();
        return;
    }
    // Tab comes back to the body picked last, unless the keyboard is on another.
    if (!bodyHasKeyboard()) setKeyBody(bodyNumber(marked), false);
    // markerPlace takes the body's place and the body picture's size, kBodyW by kBodyH, to
    // position the marker around it.
    imgSelect_->moveToTwips(markerPlace(placeOf(game_->world, marked), kBodyW, kBodyH));
    imgSelect_->show();
    picSelect_->setPicture(pictureOf(marked));

    // bodyInfo supplies the panel's background colour and every selection text for the marked body
    // from the game state.
    const PanelInfo info = bodyInfo(game_->state, marked);
    picSelect_->setBackground(toQColor(info.background));
    setFittingText(lblSNation_, q(info.nation));
    setFittingText(lblSLeader_, q(info.leader));
    setFittingText(lblPName_, q(info.name));
    lblSelect_->setText(q(info.description));
}

void MapView::showWorld() {
    const sv::World& w = game_->world;
    const MapPlaces& at = w.places;
    // Stars are kept as points on the surface, not as pictures. Clearing first stops a new world's
    // stars from mixing with the old ones.
    surface_->clearDrawing();
    for (const MapPos& s : at.stars) surface_->drawPoint(twipPoint(s.left, s.top), Qt::white, 1);

    // The panel is laid out on every world redraw, so it picks up the current map size.
    layoutPanel();

    auto place = [](auto& pictures, const auto& places) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            pictures[i]->moveToTwips(places[i]);
            pictures[i]->show();
        }
    };
    place(imgSun_, at.suns);
    // Planet pixmaps are set before place() shows them, so a planet never appears with its
    // previous picture.
    for (int i = 0; i < kPlanets; ++i) imgPlanet_[i]->setPixmap(pictures::planet(w.planetPicture[i]));
    place(imgPlanet_, at.planets);
    place(imgAsteroid_, at.asteroids);
    // Flags and stations are moved and given pictures but not shown here. showFlags sets flag
    // visibility, and station visibility is not changed in this method.
    for (int i = 0; i < kPlanets; ++i) {
        imgFlag_[i]->moveToTwips(at.flags[i]);
        imgStation_[i]->moveToTwips(at.stations[i]);
        imgFlag_[i]->setPixmap(pictures::flag(w.flagPicture[i]));
    }
    // Gives Tab a body to return to when the keyboard is not already on one.
    if (!bodyHasKeyboard()) setKeyBody(firstKeyBody(), false);
}

void MapView::clearMap() {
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
    // showSelection reads game_->marked, so the marker and selection panel hide only when the game
    // has no marked body.
    showSelection();
}

void MapView::showSpokenNames() {
    const int marked = bodyNumber(game_->marked);
    for (int k = 0; k < int(bodies_.size()); ++k) {
        bodies_[k]->setSpoken(q(spokenBody(game_->state, bodyAt(k))));
        // Its kind, and where it stands on the map.
        const QPoint centre = bodies_[k]->geometry().center();
        const char* region = regionText(centre.x(), centre.y(), surface_->width(), surface_->height());
        bodies_[k]->setDescription(q(bodyInfo(game_->state, bodyAt(k)).description) + QStringLiteral(", ") +
                                   q(gameText("sv::Selection", region)));
        // setSpoken, setDescription and setMarked announce only real changes, so calling them for
        // every body on every follow() stays quiet when nothing moved.
        bodies_[k]->setMarked(k == marked);
    }
}

// ---- The player's actions ----

void MapView::markBody(MapBody body) {
    // pickBody updates without speaking. markBody adds the spoken selection for actions after
    // which no other screen opens.
    pickBody(body);
    tellSelection();
}

void MapView::pickBody(MapBody body) {
    sv::markBody(*game_, body);
    follow(Selection);
}

// Speaks the four selection value labels through spokenValues, in the order owner, affiliation,
// name, description.
void MapView::tellSelection() { notice_->say(spokenValues({lblSLeader_, lblSNation_, lblPName_, lblSelect_})); }

void MapView::selectPlanet(int planet) { markBody({MapBody::Kind::Planet, planet}); }

void MapView::clearSelection() {
    sv::clearSelection(*game_);
    follow(Selection);
}

void MapView::enterColony() {
    if (canEnterColony(game_->state)) openColony_();
}

void MapView::openPlanet(int planet) {
    pickBody({MapBody::Kind::Planet, planet});
    // The screen that opens is what the player hears; the panel only when none does.
    if (canEnterColony(game_->state)) openColony_();
    else tellSelection();
}

std::optional<std::string> MapView::askHomePlanetName(int player, const std::string& preset) {
    // The header may still show the player before: a reader hears whose home planet it is.
    QString whose;
    // A player number out of range gets no owner line, but the dialog still opens.
    if (player >= 0 && player < kPlayerSlots) {
        const Player& owner = game_->state.PlayerTable[player];
        whose = tr("The home planet of %1, %2").arg(q(owner.leader), q(owner.nation));
    }
    auto answer = nameInputBox(&frame_, tr("Enter New Planet Name"), tr("Name"), q(preset), whose);
    // No answer from the box passes on as nullopt.
    if (!answer) return std::nullopt;
    return answer->toStdString();
}

void MapView::nameHomePlanet(int player) {
    // The game rule decides whether to ask, and the names are refreshed only when it returns true.
    if (sv::nameHomePlanet(game_->state, player,
                           [this, player](const std::string& preset) { return askHomePlanetName(player, preset); }))
        follow(Names);
}

void MapView::endTurn() {
    const TurnReport turn = sv::endTurn(*game_);
    // A new year and the new player's flags show while a player who has not
    // named the home planet yet is asked for its name; the rest of the
    // header follows.
    follow(Flags | Selection | (turn.newYear ? unsigned(Year) : 0u));
    nameHomePlanet(turn.player);
    follow(Header);
    if (!bodyHasKeyboard()) setKeyBody(firstKeyBody(), false);
    announceTurn();
    emit turnEnded();
}

void MapView::announceTurn() {
    // "Date/Year: 2100 A.D., Player Name: ..., Money: 1000".
    notice_->say(spokenHeader());
}

// Same text as announceTurn, but handed to sayWhenSettled instead of being spoken at once.
void MapView::announceTurnOnceSettled() { notice_->sayWhenSettled(spokenHeader()); }

void MapView::showSound(bool on) { mnuSound_->setChecked(on); }

void MapView::showSaving(bool saving) {
    // The three game-file actions are found by the object names set in buildMenus, so those names
    // must match. They are disabled while saving.
    for (const char* name : {"mnuNew", "mnuLoad", "mnuSave"})
        frame_.menuBar()->findChild<QAction*>(QLatin1String(name))->setEnabled(!saving);
}

// ---- The map by keyboard ----

int MapView::bodyIndex(const QObject* o) const {
    // Linear search that returns -1 for any object that is not a body, including nullptr.
    for (int k = 0; k < int(bodies_.size()); ++k)
        if (bodies_[k] == o) return k;
    return -1;
}

bool MapView::bodyHasKeyboard() const { return bodyIndex(QApplication::focusWidget()) >= 0; }

void MapView::setKeyBody(int k, bool focus) {
    // Out-of-range numbers are ignored and keep the previous keyBody_. With focus false, only
    // Tab's return point is recorded and the keyboard stays where it is.
    if (k < 0 || k >= int(bodies_.size())) return;
    keyBody_ = k;
    if (focus) bodies_[k]->setFocus(Qt::TabFocusReason);
}

int MapView::firstKeyBody() const {
    const GameState& g = game_->state;
    // Prefers the selected planet, then the first planet the current player both owns and knows,
    // and otherwise planet 0.
    if (g.selectedPlanet >= 0 && g.selectedPlanet < kPlanets) return g.selectedPlanet;
    if (g.currentPlayer >= 1 && g.currentPlayer <= kMaxPlayers)
        for (int i = 0; i < kPlanets; ++i)
            if (g.PlanetTable[i].owner == g.currentPlayer && g.PlanetTable[i].knownBy[g.currentPlayer]) return i;
    return 0;
}

bool MapView::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(e);
        const int k = bodyIndex(watched);
        if (k >= 0 && bodyKey(k, key)) return true;
        // Plain Tab from END TURN or Shift+Tab (Backtab) from ENTER moves into the map at keyBody_
        // if that body is showing. Otherwise Qt's normal focus chain runs.
        const bool into = (watched == cmdEndTurn_ && key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier) ||
                          (watched == cmdEnter_ && key.key() == Qt::Key_Backtab);
        if (into && keyBody_ >= 0 && bodies_[keyBody_]->isVisible()) {
            // Back on the map, the letters typed begin a new name.
            typed_.clear();
            setKeyBody(keyBody_, true);
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

// The keys of the map: an arrow moves to the nearest body that way; Space
// and Enter do what a click does, and Enter on the selected planet what a
// double-click does (the colony screen, for the player's own); letters
// typed in quick succession move to the body whose name begins with them.
bool MapView::bodyKey(int k, const QKeyEvent& e) {
    // Shift and keypad flags are ignored so that Shift+letters and keypad arrows work. Any Ctrl,
    // Alt or Meta hands the key back to Qt.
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
            // Enter opens a planet only when it is already selected; on any other body it selects,
            // so a second Enter opens the planet.
            if (k < kPlanets && game_->state.selectedPlanet == k) emit bodies_[k]->doubleClicked();
            else emit bodies_[k]->clicked();
            return true;
        default: break;
    }
    if (heading) {
        std::vector<MapPos> places;
        // Places are collected for all kBodies in key order, so nearestInDirection's result is a
        // key number. A result out of range leaves keyBody_ and focus unchanged through
        // setKeyBody.
        for (int b = 0; b < kBodies; ++b) places.push_back(placeOf(game_->world, bodyAt(b)));
        setKeyBody(nearestInDirection(places, k, *heading), true);
        return true;
    }
    const QString text = e.text();
    // Keys with no printable text, such as Escape or function keys, go back to Qt.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    std::vector<std::string> names;
    for (int b = 0; b < kBodies; ++b) names.push_back(spokenBody(game_->state, bodyAt(b)));
    // The steady clock time lets typed_ decide whether a letter continues the name being typed or
    // starts a new one.
    setKeyBody(typed_.type(names, k, text.toStdString(), steadyMs()), true);
    return true;
}

}  // namespace sv
