#pragma once
// The construction screen frmBuild: the planet's twelve standing
// construction orders, which together must fit its construction budget.
#include <array>

#include "colony/ScreenFrame.h"
#include "core/GameState.h"

class QLineEdit;

namespace sv {

class ConstructionScreen : public ScreenFrame {
    Q_OBJECT
public:
    ConstructionScreen(QWidget* owner, Game& game, MapLink& map);

private:
    void build();

    std::array<QLineEdit*, kStructures> entries_{};
};

}  // namespace sv
