// Names that players type are shown as typed: never read as markup, never
// loading a picture named in them.
#include <QAccessible>
#include <QImage>
#include <QInputDialog>
#include <QTemporaryDir>

#include "ColonyTestSupport.h"
#include "colony/ColonyScreen.h"
#include "map/MapWindow.h"
#include "support/StartedGame.h"

using namespace sv;
using namespace colonytest;

namespace {

const QColor kFixtureColour(13, 201, 77);

// True when the label's picture holds any of the fixture's own colour (no player has it).
bool showsRed(QWidget* label) {
    const QImage shot = label->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == kFixtureColour) return true;
    return false;
}

QString spokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

TEST(PlayerText, AMarkupNameShowsAsTypedOnThePanelAndTheColonyScreen) {
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(kFixtureColour);
    const QString file = dir.filePath(QStringLiteral("odd.png"));
    ASSERT_TRUE(red.save(file));
    const QString typed = QStringLiteral("<img src=%1><b>Bold</b>").arg(file);

    StartedGame started({.homeName = typed});
    ASSERT_TRUE(started.named());
    MapWindow& map = started.map();
    map.contents().selectPlanet(0);
    QLabel* panelName = child<QLabel>(&map, "lblPName");
    ASSERT_NE(panelName, nullptr);
    EXPECT_EQ(spokenName(panelName), QStringLiteral("Name: ") + typed);  // read with its caption
    EXPECT_FALSE(showsRed(panelName));

    QString colonySpoken;
    bool colonyRed = true;
    ModalResponder driver;
    driver.then("frmColony", [&](QWidget* colony) {
        QLabel* name = child<QLabel>(colony, "lblName");
        colonySpoken = spokenName(name);
        colonyRed = showsRed(name);
        click(colony, "cmdClose");
    });
    map.contents().enterColony();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(colonySpoken, QStringLiteral("Colony Of:   ") + typed);
    EXPECT_FALSE(colonyRed);
}
