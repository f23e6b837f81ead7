/*
 * Builds the army and fleet screens with one constructor driven by a ForcesLayout table. Each
 * screen gets a title, four caption/value pairs for resources and recruits or crew, a heading, and
 * a caption plus entry box for each unit row. Texts stay untranslated in the tables through
 * QT_TRANSLATE_NOOP and are translated while building, in the layout's own context. ArmyScreen and
 * FleetScreen therefore keep separate translation contexts even though ForcesScreen builds both.
 * The constructor fills no value labels or entry boxes.
 */
#include "colony/ForcesScreens.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <span>

#include "platform/widgets/Controls.h"

namespace sv {

namespace {

// One unit's row. index is appended to the caption and entry control names, and the coordinates
// use the same units as the screen rectangles.
struct UnitRow {
    int index;
    const char* caption;
    int left, top, width;  // caption label
    int entryLeft;         // the entry box stands at the caption's top
};

// Troop indices run from 2 to 12. Six rows stand in the left column from top 3480 in steps of 360,
// and five in the right column with entries at 5760.
constexpr UnitRow kTroops[] = {
    {2, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Infantry:"), 360, 3480, 1695, 2100},
    {3, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Shock Troops:"), 360, 3840, 1695, 2100},
    {4, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Colonial Guard:"), 360, 4200, 1695, 2100},
    {5, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Marines:"), 360, 4560, 1695, 2100},
    {6, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Mech Speeder:"), 360, 4920, 1695, 2100},
    {7, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Mech Armor:"), 360, 5280, 1695, 2100},
    {8, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Battle Tanks:"), 4020, 3480, 1695, 5760},
    {9, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Siege Tanks:"), 4020, 3840, 1695, 5760},
    {10, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Mech Artillery:"), 4020, 4200, 1695, 5760},
    {11, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Battle Mech:"), 4020, 4560, 1695, 5760},
    {12, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Siege Artillery:"), 4020, 4920, 1695, 5760},
};

// Ship indices run from 1 to 12, six per column. The right column's wider captions (2055) push its
// entries to 6180.
constexpr UnitRow kShips[] = {
    {1, QT_TRANSLATE_NOOP("sv::FleetScreen", "Scout Ships:"), 300, 3180, 1695, 2040},
    {2, QT_TRANSLATE_NOOP("sv::FleetScreen", "Transports:"), 300, 3540, 1695, 2040},
    {3, QT_TRANSLATE_NOOP("sv::FleetScreen", "Fighters:"), 300, 3900, 1695, 2040},
    {4, QT_TRANSLATE_NOOP("sv::FleetScreen", "Bombers:"), 300, 4260, 1695, 2040},
    {5, QT_TRANSLATE_NOOP("sv::FleetScreen", "Corvettes:"), 300, 4620, 1695, 2040},
    {6, QT_TRANSLATE_NOOP("sv::FleetScreen", "Destroyers:"), 300, 4980, 1695, 2040},
    {7, QT_TRANSLATE_NOOP("sv::FleetScreen", "Frigates:"), 4080, 3180, 2055, 6180},
    {8, QT_TRANSLATE_NOOP("sv::FleetScreen", "Cruisers:"), 4080, 3540, 2055, 6180},
    {9, QT_TRANSLATE_NOOP("sv::FleetScreen", "BattleCruisers:"), 4080, 3900, 2055, 6180},
    {10, QT_TRANSLATE_NOOP("sv::FleetScreen", "Battleships:"), 4080, 4260, 2055, 6180},
    {11, QT_TRANSLATE_NOOP("sv::FleetScreen", "Mobile Fortresses:"), 4080, 4620, 2055, 6180},
    {12, QT_TRANSLATE_NOOP("sv::FleetScreen", "Titan Fortresses:"), 4080, 4980, 2055, 6180},
};

}  // namespace

// Everything of the two screens that differs, by control.
struct ForcesLayout {
    // Must equal the context in the layout's QT_TRANSLATE_NOOP marks. Otherwise
    // QCoreApplication::translate finds no translation and shows the source text.
    const char* context;  // of the screen's texts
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
    // Views the file's static row arrays, which live for the whole program, so the layout never
    // outlives its rows.
    std::span<const UnitRow> units;
    int buildLeft;
    const char* buildText;
    int closeLeft;
    const char* closeText;
    const char* entryName;  // what a reader says of a unit's entry box: "%1 to train"
};

namespace {

// Aggregate initialisation, so the values must follow the field order of ForcesLayout exactly. A
// swapped pair of ints or texts would still compile.
const ForcesLayout kArmy{
    "sv::ArmyScreen", "frmArmy", QT_TRANSLATE_NOOP("sv::ArmyScreen", "Army"), QRect(2460, 120, 3915, 435), QT_TRANSLATE_NOOP("sv::ArmyScreen", "Army Training Command"),
    420, 3480, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Available Training Resources:"), QT_TRANSLATE_NOOP("sv::ArmyScreen", "Training Resources Used:"),
    5340, 7260, QT_TRANSLATE_NOOP("sv::ArmyScreen", "Available Recruits:"), QT_TRANSLATE_NOOP("sv::ArmyScreen", "Recruits Assigned:"),
    "lblTroops", QRect(360, 1740, 1695, 375), QT_TRANSLATE_NOOP("sv::ArmyScreen", "Train Troops:"),
    "lblTroop", "txtTrain", kTroops,
    6060, QT_TRANSLATE_NOOP("sv::ArmyScreen", "&TRAIN"), 7500, QT_TRANSLATE_NOOP("sv::ArmyScreen", "&CANCEL"),
    //: What a screen reader says of a unit's entry box: "Infantry to train".
    QT_TRANSLATE_NOOP("sv::ArmyScreen", "%1 to train")};

const ForcesLayout kFleet{
    "sv::FleetScreen", "frmFleet", QT_TRANSLATE_NOOP("sv::FleetScreen", "Fleet"), QRect(2400, 120, 3615, 435), QT_TRANSLATE_NOOP("sv::FleetScreen", "Fleet Training Command"),
    300, 3360, QT_TRANSLATE_NOOP("sv::FleetScreen", "Available Ship Building Resources:"), QT_TRANSLATE_NOOP("sv::FleetScreen", "Ship Building Resources Used:"),
    5280, 7200, QT_TRANSLATE_NOOP("sv::FleetScreen", "Available Crew:"), QT_TRANSLATE_NOOP("sv::FleetScreen", "Crew Assigned:"),
    "lblShips", QRect(300, 1620, 1695, 375), QT_TRANSLATE_NOOP("sv::FleetScreen", "Build Ships:"),
    "lblShip", "txtShips", kShips,
    6120, QT_TRANSLATE_NOOP("sv::FleetScreen", "&BUILD"), 7560, QT_TRANSLATE_NOOP("sv::FleetScreen", "&CLOSE"),
    //: What a screen reader says of a unit's entry box: "Fighters to build".
    QT_TRANSLATE_NOOP("sv::FleetScreen", "%1 to build")};

}  // namespace

ForcesScreen::ForcesScreen(QWidget* owner, Game& game, MapLink& map, const ForcesLayout& l)
    : ScreenFrame(owner, game, map, QLatin1String(l.name), QCoreApplication::translate(l.context, l.windowTitle), 9060, 6285,
                  QRect(60, 60, 8895, 6135)) {
    // Translates any of the layout's texts in the screen's context, instead of the ForcesScreen
    // context that tr would use.
    const auto text = [&l](const char* source) { return QCoreApplication::translate(l.context, source); };
    auto* title = titleLabel(this, QStringLiteral("lblTitle"), l.title, text(l.titleText));
    captionedValue(this, QStringLiteral("lblExcess"), QRect(l.leftCaptions, 720, 3015, 315),
                   text(l.excessText), QStringLiteral("lblResources"), QRect(l.leftValues, 720, 1455, 315));
    captionedValue(this, QStringLiteral("lblUse"), QRect(l.leftCaptions, 1080, 3015, 315), text(l.useText),
                   QStringLiteral("lblUsed"), QRect(l.leftValues, 1080, 1455, 315));
    captionedValue(this, QStringLiteral("lblRecruit"), QRect(l.rightCaptions, 720, 1875, 315),
                   text(l.recruitText), QStringLiteral("lblRecruits"), QRect(l.rightValues, 720, 1455, 315));
    captionedValue(this, QStringLiteral("lblAssign"), QRect(l.rightCaptions, 1080, 1875, 315),
                   text(l.assignText), QStringLiteral("lblAssigned"), QRect(l.rightValues, 1080, 1455, 315));
    captionLabel(this, QLatin1String(l.heading), l.headingRect, text(l.headingText), 12);
    // Each row's control names come from the layout's prefix and the row's own index, not from its
    // position in the span.
    for (const UnitRow& u : l.units) {
        QLabel* caption = captionLabel(this, arrayName(l.unitCaption, u.index), QRect(u.left, u.top, u.width, 315),
                                       text(u.caption), 9.75);
        // "Infantry to train", "Fighters to build": the heading's verb.
        QLineEdit* entry = entryBox(this, arrayName(l.unitEntry, u.index), QRect(u.entryLeft, u.top, 1455, 315));
        // The accessible name is built from the caption label's text as shown, so it uses the
        // translated unit name.
        captionFor(caption, entry, text(l.entryName).arg(captionWords(caption->text())));
    }
    // Both buttons only close the screen: nothing is read or stored.
    auto* build = flatButton(this, QStringLiteral("cmdBuild"), QRect(l.buildLeft, 5520, 1215, 495),
                             text(l.buildText));
    auto* close = flatButton(this, QStringLiteral("cmdClose"), QRect(l.closeLeft, 5520, 1215, 495),
                             text(l.closeText));
    // The build button is wired exactly like the close button.
    connect(build, &QPushButton::clicked, this, &ForcesScreen::closeScreen);
    connect(close, &QPushButton::clicked, this, &ForcesScreen::closeScreen);
    // Load: the player's colour, once.
    showPlayerColour(title);
}

// Hands the constructor the army table; only the layout differs from FleetScreen.
ArmyScreen::ArmyScreen(QWidget* owner, Game& game, MapLink& map) : ForcesScreen(owner, game, map, kArmy) {}

FleetScreen::FleetScreen(QWidget* owner, Game& game, MapLink& map) : ForcesScreen(owner, game, map, kFleet) {}

}  // namespace sv
