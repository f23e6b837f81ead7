/*
 * Shows the selected planet's colony: its picture, owner, structure counts, population and food,
 * with one worker slider per structure type and a draft slider. openColonyScreen builds the screen
 * and hands it to execOver. activate() fills every label from the planet and the current player,
 * and sets the sliders from the stored worker counts. A slider move only updates the employment
 * and food figures on screen. The four worker counts go to colony::storeWorkers when Production is
 * opened and to colony::closeColony on close; activate() after a sub-screen undoes moves not
 * stored by then.
 */
#include "colony/ColonyScreen.h"

#include <QLabel>
#include <QPushButton>

#include "colony/ProductionScreen.h"
#include "colony/ResearchScreen.h"
#include "colony/rules/ColonyRules.h"
#include "assets/Pictures.h"
#include "core/Game.h"
#include "core/Texts.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Dialogs.h"

namespace sv {

namespace {

// The form's size, handed to ScreenFrame together with its inner rectangle.
constexpr int kWidth = 9060, kHeight = 7605;

// Layout of one slider row: the names and vertical positions of its caption, structure count,
// slider and worker figure. The x positions are the same for every row and are set in the
// constructor.
struct WorkerRow {
    const char* caption;
    const char* captionText;
    int captionTop;
    const char* count;  // nullptr: the draft has no count
    int countTop;
    int sliderTop, sliderHeight;
    int figureTop;
};

// Index i is slider i: 0 farms, 1 mines, 2 factories, 3 labs, 4 the draft. The captions are only
// marked for translation here and translated by tr() in the constructor, under the same
// "sv::ColonyScreen" context.
constexpr std::array<WorkerRow, ColonyScreen::kSliders> kWorkerRows{{
    {"lblFarm", QT_TRANSLATE_NOOP("sv::ColonyScreen", "Farms:"), 1800, "lblFarms", 2040, 1860, 435, 1980},
    {"lblMine", QT_TRANSLATE_NOOP("sv::ColonyScreen", "Mines:"), 2340, "lblMines", 2580, 2400, 450, 2460},
    {"lblFactory", QT_TRANSLATE_NOOP("sv::ColonyScreen", "Factories:"), 2880, "lblFactories", 3120, 2940, 450, 3000},
    {"lblLab", QT_TRANSLATE_NOOP("sv::ColonyScreen", "Labs:"), 3480, "lblLabs", 3720, 3480, 450, 3600},
    {"lblDraft", QT_TRANSLATE_NOOP("sv::ColonyScreen", "Draft:"), 4140, nullptr, 0, 4080, 450, 4200},
}};

// Only marked here; tr() in closeColony() translates it when the warning is shown.
const char* const kShortageText = QT_TRANSLATE_NOOP("sv::ColonyScreen",
    "There is insufficient food being produced to feed the population. If this continues, "
    "starvation will occur! Are you sure you want to allow this?");

}  // namespace

void openColonyScreen(QWidget* mapWindow, Game& game, MapLink& map, Activatable& mapActivation) {
    // The screens work on the selected planet; without one there is nothing to open.
    if (game.state.selectedPlanet < 0 || game.state.selectedPlanet >= kPlanets) return;
    // The screen exists only for the call to execOver, which also gets the map's Activatable.
    ColonyScreen screen(mapWindow, game, map);
    execOver(screen, mapActivation);
}

ColonyScreen::ColonyScreen(QWidget* owner, Game& game, MapLink& map)
    : ScreenFrame(owner, game, map, QStringLiteral("frmColony"), tr("Colony Screen"), kWidth,
                  kHeight, QRect(60, 60, 8925, 7470)) {
    picPlanet_ = new PictureBox(this, QStringLiteral("picPlanet"), QRect(60, 60, 975, 555));
    picPlanet_->setBackground(Qt::black);
    // "Colony Of:   New Earth" says what it is by itself.
    captionLabel(this, QStringLiteral("lblPlanet"), QRect(1140, 60, 1395, 555),
                 tr("Colony Name:"));
    // Starts empty; activate() writes "Colony Of:" and the planet's name into it.
    lblName_ = valueLabel(this, QStringLiteral("lblName"), QRect(2580, 60, 3915, 555),
                          Qt::AlignHCenter, QString(), 12);

    lblLeader_ = captionedValue(this, QStringLiteral("lblOwner"), QRect(6540, 120, 1275, 255),
                                tr("Owner:"),
                                QStringLiteral("lblLeader"), QRect(7320, 360, 1635, 255));
    lblNation_ = captionedValue(this, QStringLiteral("lblKingdom"), QRect(6540, 660, 1275, 255),
                                tr("Affiliation:"),
                                QStringLiteral("lblNation"), QRect(7320, 900, 1635, 255));
    lblMoney_ = captionedValue(this, QStringLiteral("lblMon"), QRect(6540, 1200, 1275, 255), tr("Money:"),
                               QStringLiteral("lblMoney"), QRect(7320, 1440, 1635, 255), Qt::AlignRight,
                               QStringLiteral("0"));
    lblSelect_ = captionedValue(this, QStringLiteral("lblDescribe"), QRect(6540, 1740, 1275, 255),
                                tr("Description:"),
                                QStringLiteral("lblSelect"), QRect(7320, 1980, 1635, 735));

    lblLands_ = captionedValue(this, QStringLiteral("lblLand"), QRect(60, 720, 1275, 255), tr("Land:"),
                               QStringLiteral("lblLands"), QRect(840, 960, 1095, 255), Qt::AlignRight);
    lblHouses_ = captionedValue(this, QStringLiteral("lblHouse"), QRect(2100, 720, 1275, 255),
                                tr("Residences:"),
                                QStringLiteral("lblHouses"), QRect(2880, 960, 1095, 255), Qt::AlignRight);
    lblBarracks_ = captionedValue(this, QStringLiteral("lblBarrack"), QRect(4080, 720, 1275, 255),
                                  tr("Barracks:"),
                                  QStringLiteral("lblBarracks"), QRect(4860, 960, 1095, 255), Qt::AlignRight);
    lblPop_ = captionedValue(this, QStringLiteral("lblPopulate"), QRect(60, 1260, 1275, 255),
                             tr("Population:"),
                             QStringLiteral("lblPop"), QRect(840, 1500, 1095, 255), Qt::AlignRight);

    // One pass per WorkerRow builds the row's caption, count (structures only), slider and worker
    // figure, each named by arrayName with the index. It also connects the slider to sliderMoved
    // with that index.
    for (int i = 0; i < kSliders; ++i) {
        const WorkerRow& row = kWorkerRows[i];
        QLabel* caption = captionLabel(this, QLatin1String(row.caption),
                                       QRect(60, row.captionTop, i == 4 ? 1875 : 1275, 255),
                                       tr(row.captionText));
        // structureCounts_ gets entries 0 to 3 only, and activate() writes just those four.
        if (row.count)
            structureCounts_[i] = valueLabel(this, QLatin1String(row.count),
                                             QRect(840, row.countTop, 1095, 255), Qt::AlignRight);
        workers_.sliders[i] = new TrackBar(this, arrayName("sldWorkers", i),
                                           QRect(2040, row.sliderTop, 3315, row.sliderHeight));
        workers_.figures[i] = valueLabel(this, arrayName("lblSlidPop", i),
                                         QRect(5400, row.figureTop, 1095, 255), Qt::AlignRight);
        // The draft has no count: structureCounts_ holds the four structures only.
        //: What a screen reader says of a structure count: "Farms built".
        workers_.name(caption, row.count ? structureCounts_[i] : nullptr, tr("%1 built"), i);
        // i is captured by value, so each slider reports its own index.
        connect(workers_.sliders[i], &TrackBar::scrolled, this, [this, i] { sliderMoved(i); });
    }

    QLabel* unemployed = captionLabel(this, QStringLiteral("lblUnemployed"), QRect(2400, 4620, 1275, 255),
                                      tr("Unemployed:"));
    QLabel* employed = captionLabel(this, QStringLiteral("lblEmployed"), QRect(3840, 4620, 1275, 255),
                                    tr("Employed:"));
    // Filled by showEmployment() from colony::shareFigure.
    lblAvailable_ = valueLabel(this, QStringLiteral("lblAvailable"), QRect(3000, 4860, 1455, 255));
    captionsFor({unemployed, employed}, lblAvailable_);  // "Unemployed: 15, Employed: 85"

    lblFoodProd_ = captionedValue(this, QStringLiteral("lblFood"), QRect(120, 5460, 1455, 255),
                                  tr("Food Produced:"),
                                  QStringLiteral("lblFoodProd"), QRect(120, 5700, 1455, 255));
    lblFeedPop_ = captionedValue(this, QStringLiteral("lblFeed"), QRect(1620, 5460, 1455, 255),
                                 tr("Food Needed:"),
                                 QStringLiteral("lblFeedPop"), QRect(1620, 5700, 1455, 255));
    lblFoodPlus_ = captionedValue(this, QStringLiteral("lblFoodSur"), QRect(3120, 5460, 1455, 255),
                                  tr("Food Surplus:"),
                                  QStringLiteral("lblFoodPlus"), QRect(3120, 5700, 1455, 255));
    valueLabel(this, QStringLiteral("lblFoodStatus"), QRect(120, 6000, 4455, 255));
    // Used by activate() to announce the moves that were undone.
    workers_.notice = new ReaderNotice(this);

    auto* product = flatButton(this, QStringLiteral("cmdProduct"), QRect(6660, 2880, 1455, 495),
                               tr("&Production"));
    auto* research = flatButton(this, QStringLiteral("cmdResearch"), QRect(6660, 3480, 1455, 495),
                                tr("&Research"));
    auto* close = flatButton(this, QStringLiteral("cmdClose"), QRect(7680, 6960, 1215, 495),
                             tr("&CLOSE"));
    connect(product, &QPushButton::clicked, this, &ColonyScreen::production);
    connect(research, &QPushButton::clicked, this, &ColonyScreen::research);
    connect(close, &QPushButton::clicked, this, &ColonyScreen::closeColony);
}

// Returns at once when planet() is null. Otherwise it refreshes every figure from the planet and
// the current player, so it serves both the first showing and the return from a screen opened over
// this one.
void ColonyScreen::activate() {
    if (!planet()) return;
    Planet& p = *planet();
    Player& player = game().state.current();

    lblName_->setText(tr("Colony Of:   %1").arg(QString::fromStdString(p.name)));
    showPlayerColour(lblName_);
    lblLeader_->setText(QString::fromStdString(player.leader));
    lblNation_->setText(QString::fromStdString(player.nation));
    lblMoney_->setText(plainNumber(player.money));
    // The planet's class and picture, as the map's selection panel shows them.
    const PlanetClass planetClass = game().world.planetPicture[game().state.selectedPlanet];
    // Looked up through gameText under the "sv::Selection" context, not this screen's.
    lblSelect_->setText(QString::fromStdString(gameText("sv::Selection", planetClassText(game().state.selectedPlanet))));
    picPlanet_->setPicture(pictures::planet(planetClass));

    lblLands_->setText(plainNumber(p.land));
    lblPop_->setText(plainNumber(p.population));
    lblHouses_->setText(plainNumber(p.residences()));
    lblBarracks_->setText(plainNumber(p.barracks()));
    // The same order as kWorkerRows, so counts[i] bounds slider i and fills structureCounts_[i].
    const std::array<int16, 4> counts{p.farms(), p.mines(), p.factories(), p.labs()};
    for (int i = 0; i < 4; ++i) structureCounts_[i]->setText(plainNumber(counts[i]));

    lblFoodProd_->setText(plainNumber(colony::foodProduced(p.farmWorkers)));
    // The food needed shown is the population figure itself, the same value sliderMoved passes to
    // foodSurplus.
    lblFeedPop_->setText(plainNumber(p.population));
    // The stored surplus, not one worked out here; a slider move replaces it with
    // colony::foodSurplus.
    lblFoodPlus_->setText(plainNumber(p.foodSurplus));

    // A slider without structures behind it is hidden and keeps its range.
    const std::array<int, kSliders> before = workers_.values();
    // Only the four structure sliders get a bound here; the draft slider keeps whatever it had.
    for (int i = 0; i < 4; ++i) workers_.bound(i, counts[i]);
    workers_.setValues(std::array<int16, 4>{p.farmWorkers, p.mineWorkers, p.factoryWorkers,
                                            p.labWorkers});
    // The values the sliders now hold feed the share figure.
    showEmployment(workers_.take());
    const QString outcome = spokenValues({lblFoodPlus_, lblAvailable_});
    workers_.showOutcome(outcome, false);
    // Back from a screen opened over it, moves that were not stored are
    // undone: a reader hears which.
    const QString undone = activated_ ? workers_.changedSince(before) : QString();
    if (!undone.isEmpty()) workers_.notice->sayWhenSettled(undone + QStringLiteral(", ") + outcome);
    activated_ = true;
}

// Recomputes the share text from the population and every slider value, the draft included.
void ColonyScreen::showEmployment(const std::array<int, kSliders>& workers) {
    if (!planet()) return;
    lblAvailable_->setText(
        QString::fromStdString(colony::shareFigure(planet()->population, workers)));
}

void ColonyScreen::sliderMoved(int k) {
    if (!planet()) return;
    // moved() takes the population and returns the slider values that the share figure is then
    // built from.
    showEmployment(workers_.moved(k, planet()->population));
    // Only slider 0, the farm workers, decides the food produced.
    const int16 food = colony::foodProduced(workers_.value(0));
    lblFoodProd_->setText(plainNumber(food));
    lblFoodPlus_->setText(plainNumber(colony::foodSurplus(food, planet()->population)));
    workers_.showOutcome(spokenValues({lblFoodPlus_, lblAvailable_}), true);
}

// Slider 4, the draft, is left out, so the values passed to storeWorkers and closeColony are the
// four worker counts.
std::array<int16, 4> ColonyScreen::workers() const {
    return {workers_.value(0), workers_.value(1), workers_.value(2), workers_.value(3)};
}

void ColonyScreen::production() {
    if (!planet()) return;
    // Stored before the production screen opens, so these moves survive the activate() that runs
    // on return.
    colony::storeWorkers(*planet(), workers());
    ProductionScreen screen(this, game(), map());
    openOver(screen);
}

void ColonyScreen::research() {
    if (!planet()) return;
    // Nothing is stored first, so on return activate() puts the sliders back to the stored counts
    // and announces the undone moves.
    ResearchScreen screen(this, game(), map());
    openOver(screen);
}

void ColonyScreen::closeColony() {
    // Without a planet the screen just closes, and nothing is stored.
    if (!planet()) {
        closeScreen();
        return;
    }
    Planet& p = *planet();
    colony::closeColony(p, workers());
    // The check reads p.foodSurplus after colony::closeColony has run with the slider values. Any
    // answer but Yes keeps the screen open without undoing that call.
    if (p.foodSurplus < 0 &&
        yesNoWarningBox(this, tr(kShortageText), tr("Food Shortage")) != Answer::Yes)
        return;
    closeScreen();
}

}  // namespace sv
