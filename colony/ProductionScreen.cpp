/*
 * Builds four production rows from kRows, each with a caption, a count, a slider and a figure.
 * Each slider's scrolled signal is wired to sliderMoved with its row index. activate takes the
 * selected colony's production points and structure counts as slider bounds and its stored
 * allocations as slider values, then shows the budget figure from colony::shareFigure. Done writes
 * all four slider values back. Construction, Army and Fleet each store only their own slider's
 * value before opening their screen over this one. Cancel stores nothing.
 */
#include "colony/ProductionScreen.h"

#include <QLabel>
#include <QPushButton>

#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/rules/ColonyRules.h"
#include "core/GameState.h"
#include "platform/widgets/Controls.h"

namespace sv {

namespace {

// Layout of one row. The caption text stays untranslated here and goes through tr in the
// constructor.
struct ProductionRow {
    const char* caption;
    const char* captionText;
    int captionTop, captionWidth;
    const char* count;
    int countTop;
    int sliderTop, sliderHeight;
    int figureTop;
};

// Row order is the allocation order used throughout: 0 construction, 1 markets, 2 training, 3 ship
// building. activate and the button handlers index the sliders by these positions.
constexpr std::array<ProductionRow, ProductionScreen::kSliders> kRows{{
    {"lblBuild", QT_TRANSLATE_NOOP("sv::ProductionScreen", "Construction:"), 1920, 1275, "lblConstruct", 2160, 1920, 435, 2040},
    {"lblMarket", QT_TRANSLATE_NOOP("sv::ProductionScreen", "Markets:"), 2460, 1275, "lblMarkets", 2700, 2460, 450, 2580},
    {"lblTrainCen", QT_TRANSLATE_NOOP("sv::ProductionScreen", "Training Camps:"), 3000, 1455, "lblTrainCens", 3240, 3000, 450, 3120},
    {"lblSkydock", QT_TRANSLATE_NOOP("sv::ProductionScreen", "Ship Yards:"), 3540, 1275, "lblShipYards", 3780, 3540, 450, 3660},
}};

}  // namespace

ProductionScreen::ProductionScreen(QWidget* owner, Game& game, MapLink& map)
    : ScreenFrame(owner, game, map, QStringLiteral("frmProduct"), tr("Production Screen"),
                  9060, 6285, QRect(60, 60, 8925, 6150)) {
    lblTitle_ = titleLabel(this, QStringLiteral("lblTitle"), QRect(2100, 180, 3315, 435),
                           tr("Production Screen"));
    for (int i = 0; i < kSliders; ++i) {
        const ProductionRow& row = kRows[i];
        QLabel* caption = captionLabel(this, QLatin1String(row.caption),
                                       QRect(120, row.captionTop, row.captionWidth, 255),
                                       tr(row.captionText));
        counts_[i] = valueLabel(this, QLatin1String(row.count), QRect(900, row.countTop, 1095, 255),
                                Qt::AlignRight);
        allocations_.sliders[i] = new TrackBar(this, arrayName("sldWorkers", i),
                                               QRect(2100, row.sliderTop, 3315, row.sliderHeight));
        allocations_.figures[i] = valueLabel(this, arrayName("lblPerSlide", i),
                                             QRect(5460, row.figureTop, 1095, 255), Qt::AlignRight);
        // The first count is the production points to share, the others structures.
        //: What a screen reader says of the figures beside the captions: "Construction points", "Markets built".
        allocations_.name(caption, counts_[i], i == 0 ? tr("%1 points") : tr("%1 built"), i);
        // i is captured by value, so each slider reports its own row.
        connect(allocations_.sliders[i], &TrackBar::scrolled, this, [this, i] { sliderMoved(i); });
    }
    QLabel* excess = captionLabel(this, QStringLiteral("lblExcess"), QRect(2340, 4140, 1275, 255),
                                  tr("Excess:"));
    QLabel* used = captionLabel(this, QStringLiteral("lblUsed"), QRect(3780, 4140, 1275, 255),
                                tr("Used:"));
    lblResources_ = valueLabel(this, QStringLiteral("lblResources"), QRect(2940, 4380, 1455, 255));
    // Both captions describe the single lblResources figure.
    captionsFor({excess, used}, lblResources_);
    allocations_.notice = new ReaderNotice(this);

    auto* build = flatButton(this, QStringLiteral("cmdBuild"), QRect(6660, 1860, 1575, 495),
                             tr("Cons&truction"), 9.75);
    auto* army = flatButton(this, QStringLiteral("cmdArmy"), QRect(6660, 3060, 1575, 435),
                            tr("Train &Army"));
    auto* fleet = flatButton(this, QStringLiteral("cmdFleet"), QRect(6660, 3600, 1575, 435),
                             tr("Train &Fleet"));
    auto* doneButton = flatButton(this, QStringLiteral("cmdDone"), QRect(6240, 5520, 1215, 495),
                                  tr("&Done"));
    auto* cancel = flatButton(this, QStringLiteral("cmdClose"), QRect(7560, 5520, 1215, 495),
                              tr("&Cancel"));
    connect(build, &QPushButton::clicked, this, &ProductionScreen::construction);
    connect(army, &QPushButton::clicked, this, &ProductionScreen::army);
    connect(fleet, &QPushButton::clicked, this, &ProductionScreen::fleet);
    connect(doneButton, &QPushButton::clicked, this, &ProductionScreen::doneClicked);
    connect(cancel, &QPushButton::clicked, this, &ProductionScreen::closeScreen);
}

void ProductionScreen::activate() {
    if (!planet()) return;
    Planet& p = *planet();
    // Without production points there is nothing to share: the screen stays
    // in the button face and its figures stay as they are. The title still
    // takes the player's colour: black would vanish on the star field.
    if (p.productionPoints <= 0) {
        setBackground(kButtonFace);
        showTitleColour(lblTitle_);
        return;
    }
    showPlayerColour(lblTitle_);
    // Row 0 is bounded by the production points, the others by structure counts. The ship yards
    // slider is bounded by fleet stations, while its count shows sky docks.
    const std::array<int16, kSliders> bounds{p.productionPoints, p.markets(), p.militaryBases(),
                                             p.fleetStations()};
    // The ship yards row shows the sky docks beside a slider that the fleet
    // stations bound.
    const std::array<int16, kSliders> shown{p.productionPoints, p.markets(), p.militaryBases(),
                                            p.skyDocks()};
    for (int i = 0; i < kSliders; ++i) counts_[i]->setText(plainNumber(shown[i]));
    // Bounds are applied before the stored allocations are set and read back.
    for (int i = 0; i < kSliders; ++i) allocations_.bound(i, bounds[i]);
    allocations_.setValues(std::array<int16, kSliders>{p.constructionAlloc, p.marketAlloc,
                                                       p.trainingAlloc, p.shipyardAlloc});
    // The slider values after setValues feed the budget figure. The false here and the true in
    // sliderMoved tell showOutcome whether a slider move caused the update.
    showBudget(allocations_.take());
    allocations_.showOutcome(spokenValues({lblResources_}), false);
}

void ProductionScreen::showBudget(const std::array<int, kSliders>& allocations) {
    if (!planet()) return;
    lblResources_->setText(
        QString::fromStdString(colony::shareFigure(planet()->productionPoints, allocations)));
}

void ProductionScreen::sliderMoved(int k) {
    if (!planet()) return;
    // moved receives the row and the point total, and the allocations it returns give the new
    // budget figure.
    showBudget(allocations_.moved(k, planet()->productionPoints));
    allocations_.showOutcome(spokenValues({lblResources_}), true);
}

void ProductionScreen::doneClicked() {
    // Without a colony, Done stores nothing and only closes.
    if (!planet()) {
        closeScreen();
        return;
    }
    Planet& p = *planet();
    p.constructionAlloc = allocations_.value(0);
    p.marketAlloc = allocations_.value(1);
    p.trainingAlloc = allocations_.value(2);
    p.shipyardAlloc = allocations_.value(3);
    closeScreen();
}

void ProductionScreen::construction() {
    if (!planet()) return;
    // Stored first because ConstructionScreen's constructor reads constructionAlloc as its budget.
    // Moving the construction slider and pressing Construction therefore shows the new figure
    // there. Cancel on this screen afterwards does not undo the stored value.
    planet()->constructionAlloc = allocations_.value(0);
    // The screen lives on the stack and is destroyed when this method returns.
    ConstructionScreen screen(this, game(), map());
    openOver(screen);
}

void ProductionScreen::army() {
    if (!planet()) return;
    // The training slider's value stays stored even if this screen is later cancelled.
    planet()->trainingAlloc = allocations_.value(2);
    ArmyScreen screen(this, game(), map());
    openOver(screen);
}

void ProductionScreen::fleet() {
    if (!planet()) return;
    // Like army, only the ship building allocation is stored before the fleet screen opens.
    planet()->shipyardAlloc = allocations_.value(3);
    FleetScreen screen(this, game(), map());
    openOver(screen);
}

}  // namespace sv
