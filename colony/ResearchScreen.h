#pragma once
// The research screen frmResearch: eighteen research fields in three
// categories of six, one frame per category, chosen with three option
// buttons. It shows its fields and stores nothing.
#include <array>

#include "colony/ScreenFrame.h"

class QGroupBox;
class QPushButton;

namespace sv {

class ResearchScreen : public ScreenFrame {
    Q_OBJECT
public:
    static constexpr int kCategories = 3;  // civil, military, space
    static constexpr int kFields = 18;

    ResearchScreen(QWidget* owner, Game& game, MapLink& map);

private:
    void choose(int category);

    std::array<QGroupBox*, kCategories> frames_{};
    std::array<QPushButton*, kCategories> options_{};
    std::array<QWidget*, kFields> sliders_{};
};

}  // namespace sv
