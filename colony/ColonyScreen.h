#pragma once
// The colony screen frmColony: one of the player's planets, its figures and
// the five worker sliders (farms, mines, factories, labs, draft).
#include <array>

#include "colony/SliderRow.h"

#include "colony/ScreenFrame.h"

class QLabel;
class QPushButton;

namespace sv {

class PictureBox;
class TrackBar;
struct Planet;

// Opens the colony screen for the game's selected planet over the map window
// and activates the map again once it closes. The map calls this from ENTER
// and from a double-click on an own planet.
void openColonyScreen(QWidget* mapWindow, Game& game, MapLink& map, Activatable& mapActivation);

class ColonyScreen : public ScreenFrame {
    Q_OBJECT
public:
    static constexpr int kSliders = 5;  // farms, mines, factories, labs, draft

    ColonyScreen(QWidget* owner, Game& game, MapLink& map);
    // Refresh: reads the planet and the player into every figure and slider.
    void activate() override;

private:
    Planet* planet() { return selectedColony(); }
    void sliderMoved(int k);
    // The workers on the four structure sliders: farms, mines, factories, labs.
    std::array<int16, 4> workers() const;
    void production();
    void research();
    void closeColony();
    // The employment figure for the workers on the sliders.
    void showEmployment(const std::array<int, kSliders>& workers);

    SliderRow<kSliders> workers_;  // sldWorkers and lblSlidPop
    bool activated_ = false;
    std::array<QLabel*, 4> structureCounts_{};
    PictureBox* picPlanet_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblLeader_ = nullptr;
    QLabel* lblNation_ = nullptr;
    QLabel* lblMoney_ = nullptr;
    QLabel* lblSelect_ = nullptr;
    QLabel* lblLands_ = nullptr;
    QLabel* lblHouses_ = nullptr;
    QLabel* lblBarracks_ = nullptr;
    QLabel* lblPop_ = nullptr;
    QLabel* lblAvailable_ = nullptr;
    QLabel* lblFoodProd_ = nullptr;
    QLabel* lblFeedPop_ = nullptr;
    QLabel* lblFoodPlus_ = nullptr;
};

}  // namespace sv
