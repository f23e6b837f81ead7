/*
 * Builds the construction screen: twelve rows of caption and order box, the budget figure, and
 * BUILD and CANCEL buttons. The constructor loads the selected colony's construction allocation
 * and standing orders once. On BUILD, the typed text, the budget and the decimal mark go to
 * colony::checkOrders, and its outcome picks what happens. Only a Stored outcome writes to the
 * planet and closes the screen. Over budget or out of range, a message box explains, and the typed
 * text stays in the boxes for correction.
 */
#include "colony/ConstructionScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "colony/rules/ColonyRules.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/system/Language.h"

namespace sv {

namespace {

// Caption label names of the rows, in the order of the structures.
constexpr std::array<const char*, kStructures> kCaptionNames{
    "lblResidence", "lblFarm",  "lblMine",  "lblFactory", "lblLab",   "lblMarket",
    "lblBarrack",   "lblDock",  "lblArmy",  "lblFleet",   "lblIntel", "Label1"};

// "Residences:" -> "Residences"
QString structureName(int row) {
    // The translated caption loses one trailing colon and then its outer spaces. The result names
    // a row in the accessible names and in the out-of-range message.
    QString caption = ConstructionScreen::tr(kStructureCaptions[row]);
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

}  // namespace

ConstructionScreen::ConstructionScreen(QWidget* owner, Game& game, MapLink& map)
    : ScreenFrame(owner, game, map, QStringLiteral("frmBuild"), tr("Construction"), 9060,
                  6285, QRect(60, 60, 8895, 6135)) {
    auto* title = titleLabel(this, QStringLiteral("lblTitle"), QRect(2760, 180, 3315, 435),
                             tr("Construction"));
    auto* resources = captionedValue(this, QStringLiteral("lblExcess"), QRect(2520, 1260, 3015, 315),
                                     tr("Available Construction Resources:"),
                                     QStringLiteral("lblResources"), QRect(5580, 1260, 1455, 315));
    captionedValue(this, QStringLiteral("lblUse"), QRect(2520, 1620, 3015, 315),
                   tr("Construction Resources Used:"), QStringLiteral("lblUsed"),
                   QRect(5580, 1620, 1455, 315));
    captionLabel(this, QStringLiteral("lblStructures"), QRect(360, 1680, 1455, 375),
                 tr("Structures:"), 12);

    // Rows 0 to 7 fill the left column and rows 8 to 11 the right one, each 360 below the last.
    // For example, i = 9 is the right column's second row: top = 2280 + 360 * 1 = 2640, with the
    // caption at 4080 and the box at 5940.
    for (int i = 0; i < kStructures; ++i) {
        const bool left = i < 8;
        const int top = 2280 + 360 * (left ? i : i - 8);
        QLabel* caption = captionLabel(this, QLatin1String(kCaptionNames[i]),
                                       QRect(left ? 360 : 4080, top, left ? 1455 : 1755, 315),
                                       tr(kStructureCaptions[i]), 9.75);
        entries_[i] = entryBox(this, arrayName("txtBuild", i),
                               QRect(left ? 1920 : 5940, top, 1455, 315));
        //: What a screen reader says of an order box: "Residences to build".
        captionFor(caption, entries_[i], tr("%1 to build").arg(structureName(i)));
    }

    auto* build = flatButton(this, QStringLiteral("cmdBuild"), QRect(6120, 5520, 1215, 495),
                             tr("&BUILD"));
    auto* cancel = flatButton(this, QStringLiteral("cmdClose"), QRect(7560, 5520, 1215, 495),
                              tr("&CANCEL"));
    connect(build, &QPushButton::clicked, this, &ConstructionScreen::build);
    connect(cancel, &QPushButton::clicked, this, &ConstructionScreen::closeScreen);

    // Load: the player's colour, the budget and the standing orders.
    showPlayerColour(title);
    // Without a selected colony, nothing is loaded: the figure and boxes keep the text they were
    // created with.
    if (const Planet* p = selectedColony()) {
        resources->setText(signedNumber(p->constructionAlloc));
        for (int i = 0; i < kStructures; ++i) entries_[i]->setText(signedNumber(p->order[i]));
    }
}

void ConstructionScreen::build() {
    std::array<std::string, kStructures> typed;
    for (int i = 0; i < kStructures; ++i) typed[i] = entries_[i]->text().toStdString();
    Planet* colonyPlanet = selectedColony();
    // Without a colony, BUILD does nothing and the screen stays open.
    if (!colonyPlanet) return;
    Planet& p = *colonyPlanet;
    // checkOrders parses every box against the budget in one pass, so the planet is touched only
    // after all twelve pass.
    const colony::BuildCheck check = colony::checkOrders(typed, p.constructionAlloc, decimalMark());
    switch (check.outcome) {
    case colony::BuildCheck::Outcome::OverBudget:
        messageBox(this, tr("Insufficient Construction Resources"),
                   tr("Insufficient Construction Resources"));
        return;
    case colony::BuildCheck::Outcome::OutOfRange:
        messageBox(this,
                   (check.tooLarge ? tr("The %1 order is too large. An order must lie between -32768 "
                                        "and 32767.")
                                   : tr("The %1 order is too small. An order must lie between -32768 "
                                        "and 32767."))
                       .arg(structureName(check.row)),
                   tr("Construction"));
        return;
    case colony::BuildCheck::Outcome::Stored:
        // The whole array is replaced at once, so a rejected check leaves every stored order as it
        // was.
        p.order = check.orders;
        closeScreen();
        return;
    }
}

}  // namespace sv
