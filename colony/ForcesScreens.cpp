#include "colony/ForcesScreens.h"

#include <QLabel>
#include <QPushButton>
#include <span>

#include "platform/Controls.h"

namespace sv {

namespace {

struct UnitRow {
    int index;
    const char* caption;
    int left, top, width;  // caption label
    int entryLeft;         // the entry box stands at the caption's top
};

constexpr UnitRow kTroops[] = {
    {2, "Infantry:", 360, 3480, 1695, 2100},
    {3, "Shock Troops:", 360, 3840, 1695, 2100},
    {4, "Colonial Guard:", 360, 4200, 1695, 2100},
    {5, "Marines:", 360, 4560, 1695, 2100},
    {6, "Mech Speeder:", 360, 4920, 1695, 2100},
    {7, "Mech Armor:", 360, 5280, 1695, 2100},
    {8, "Battle Tanks:", 4020, 3480, 1695, 5760},
    {9, "Siege Tanks:", 4020, 3840, 1695, 5760},
    {10, "Mech Artillery:", 4020, 4200, 1695, 5760},
    {11, "Battle Mech:", 4020, 4560, 1695, 5760},
    {12, "Siege Artillery:", 4020, 4920, 1695, 5760},
};

constexpr UnitRow kShips[] = {
    {1, "Scout Ships:", 300, 3180, 1695, 2040},
    {2, "Transports:", 300, 3540, 1695, 2040},
    {3, "Fighters:", 300, 3900, 1695, 2040},
    {4, "Bombers:", 300, 4260, 1695, 2040},
    {5, "Corvettes:", 300, 4620, 1695, 2040},
    {6, "Destroyers:", 300, 4980, 1695, 2040},
    {7, "Frigates:", 4080, 3180, 2055, 6180},
    {8, "Cruisers:", 4080, 3540, 2055, 6180},
    {9, "BattleCruisers:", 4080, 3900, 2055, 6180},
    {10, "Battleships:", 4080, 4260, 2055, 6180},
    {11, "Mobile Fortresses:", 4080, 4620, 2055, 6180},
    {12, "Titan Fortresses:", 4080, 4980, 2055, 6180},
};

}  // namespace

// Everything of the two screens that differs, by control.
struct ForcesLayout {
    const char* name;
    const char* windowTitle;
    QRect title;
    const char* titleText;
    int leftCaptions, leftValues;  // lblExcess/lblUse and lblResources/lblUsed
    const char* excessText;
    const char* useText;
    int rightCaptions, rightValues;  // lblRecruit/lblAssign and lblRecruits/lblAssigned
    const char* recruitText;
    const char* assignText;
    const char* heading;
    QRect headingRect;
    const char* headingText;
    const char* unitCaption;
    const char* unitEntry;
    std::span<const UnitRow> units;
    int buildLeft;
    const char* buildText;
    int closeLeft;
    const char* closeText;
    const char* entryVerb;  // what a reader says after a unit's name: " to train"
};

namespace {

const ForcesLayout kArmy{
    "frmArmy", "Army", QRect(2460, 120, 3915, 435), "Army Training Command",
    420, 3480, "Avalable Training Resources:", "Training Resources Used:",
    5340, 7260, "Avalable Recruits:", "Recruits Assigned:",
    "lblTroops", QRect(360, 1740, 1695, 375), "Train Troops:",
    "lblTroop", "txtTrain", kTroops,
    6060, "&TRAIN", 7500, "&CANCEL", " to train"};

const ForcesLayout kFleet{
    "frmFleet", "Fleet", QRect(2400, 120, 3615, 435), "Fleet Training Command",
    300, 3360, "Avalable Ship Building Resources:", "Ship Building Resources Used:",
    5280, 7200, "Avalable Crew:", "Crew Assigned:",
    "lblShips", QRect(300, 1620, 1695, 375), "Build Ships:",
    "lblShip", "txtShips", kShips,
    6120, "&BUILD", 7560, "&CLOSE", " to build"};

}  // namespace

ForcesScreen::ForcesScreen(QWidget* owner, MapLink& map, const ForcesLayout& l)
    : ScreenFrame(owner, map, QLatin1String(l.name), QLatin1String(l.windowTitle), 9060, 6285,
                  QRect(60, 60, 8895, 6135)) {
    auto* title = titleLabel(this, QStringLiteral("lblTitle"), l.title, QLatin1String(l.titleText));
    captionedValue(this, QStringLiteral("lblExcess"), QRect(l.leftCaptions, 720, 3015, 315),
                   QLatin1String(l.excessText), QStringLiteral("lblResources"), QRect(l.leftValues, 720, 1455, 315));
    captionedValue(this, QStringLiteral("lblUse"), QRect(l.leftCaptions, 1080, 3015, 315), QLatin1String(l.useText),
                   QStringLiteral("lblUsed"), QRect(l.leftValues, 1080, 1455, 315));
    captionedValue(this, QStringLiteral("lblRecruit"), QRect(l.rightCaptions, 720, 1875, 315),
                   QLatin1String(l.recruitText), QStringLiteral("lblRecruits"), QRect(l.rightValues, 720, 1455, 315));
    captionedValue(this, QStringLiteral("lblAssign"), QRect(l.rightCaptions, 1080, 1875, 315),
                   QLatin1String(l.assignText), QStringLiteral("lblAssigned"), QRect(l.rightValues, 1080, 1455, 315));
    captionLabel(this, QLatin1String(l.heading), l.headingRect, QLatin1String(l.headingText), 12);
    for (const UnitRow& u : l.units) {
        QLabel* caption = captionLabel(this, arrayName(l.unitCaption, u.index), QRect(u.left, u.top, u.width, 315),
                                       QLatin1String(u.caption), 9.75);
        // "Infantry to train", "Fighters to build": the heading's verb.
        QLineEdit* entry = entryBox(this, arrayName(l.unitEntry, u.index), QRect(u.entryLeft, u.top, 1455, 315));
        captionFor(caption, entry, captionWords(caption->text()) + QLatin1String(l.entryVerb));
    }
    // Both buttons only close the screen: nothing is read or stored.
    auto* build = flatButton(this, QStringLiteral("cmdBuild"), QRect(l.buildLeft, 5520, 1215, 495),
                             QLatin1String(l.buildText));
    auto* close = flatButton(this, QStringLiteral("cmdClose"), QRect(l.closeLeft, 5520, 1215, 495),
                             QLatin1String(l.closeText));
    connect(build, &QPushButton::clicked, this, &ForcesScreen::closeScreen);
    connect(close, &QPushButton::clicked, this, &ForcesScreen::closeScreen);
    // Load: the player's colour, once.
    showPlayerColour(title);
}

ArmyScreen::ArmyScreen(QWidget* owner, MapLink& map) : ForcesScreen(owner, map, kArmy) {}

FleetScreen::FleetScreen(QWidget* owner, MapLink& map) : ForcesScreen(owner, map, kFleet) {}

}  // namespace sv
