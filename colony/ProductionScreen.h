#pragma once
// The production screen frmProduct: the planet's production points shared
// between construction, markets, troop training and ship building.
#include <array>

#include "colony/SliderRow.h"

#include "colony/ScreenFrame.h"

class QLabel;

namespace sv {

class TrackBar;
struct Planet;

class ProductionScreen : public ScreenFrame {
    Q_OBJECT
public:
    static constexpr int kSliders = 4;  // construction, markets, training, ship building

    ProductionScreen(QWidget* owner, Game& game, MapLink& map);
    // Refresh from the stored allocations (nothing when there are no points).
    void activate() override;

private:
    Planet* planet() { return selectedColony(); }
    void sliderMoved(int k);
    // The budget figure for the allocations on the sliders.
    void showBudget(const std::array<int, kSliders>& allocations);
    void doneClicked();
    void construction();
    void army();
    void fleet();

    SliderRow<kSliders> allocations_;  // sldWorkers and lblPerSlide
    std::array<QLabel*, kSliders> counts_{};
    QLabel* lblTitle_ = nullptr;
    QLabel* lblResources_ = nullptr;
};

}  // namespace sv
