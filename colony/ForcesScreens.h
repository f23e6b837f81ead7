#pragma once
// The army screen frmArmy (eleven troop types) and the fleet screen frmFleet
// (twelve ship types): entry boxes for quantities under the figures for
// resources and recruits or crew. They show their fields and store nothing.
#include "colony/ScreenFrame.h"

namespace sv {

struct ForcesLayout;

// What the two screens share: the same controls at different places.
class ForcesScreen : public ScreenFrame {
    Q_OBJECT
protected:
    ForcesScreen(QWidget* owner, Game& game, MapLink& map, const ForcesLayout& layout);
};

class ArmyScreen : public ForcesScreen {
    Q_OBJECT
public:
    ArmyScreen(QWidget* owner, Game& game, MapLink& map);
};

class FleetScreen : public ForcesScreen {
    Q_OBJECT
public:
    FleetScreen(QWidget* owner, Game& game, MapLink& map);
};

}  // namespace sv
