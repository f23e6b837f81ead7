#pragma once
// What the colony screen tests share: a map that the screens place
// themselves over, a starting colony, and the responder that plays the modal
// windows the screens open.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest/QTest>
#include <memory>
#include <vector>

#include "colony/ColonyScreen.h"
#include "colony/ConstructionScreen.h"
#include "colony/ForcesScreens.h"
#include "colony/ResearchScreen.h"
#include "colony/MapLink.h"
#include "colony/ProductionScreen.h"
#include "core/Game.h"
#include "map/rules/Galaxy.h"
#include "map/rules/Selection.h"
#include "platform/windows/ModalGuard.h"
#include "support/ModalResponder.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace colonytest {

// An 800 x 600 map window with its 2595-twip side panel, and the game its
// colony screens work on.
class FakeMap : public sv::MapLink {
public:
    int mapWidthTwips() const override { return 12000; }
    int mapHeightTwips() const override { return 9000; }
    int panelWidthTwips() const override { return 2595; }
    sv::Game game;
};

class CountingActivation : public sv::Activatable {
public:
    void activate() override { ++count; }
    int count = 0;
};

// A new game at its start, player 1 (red) on turn, planet 0 selected: 100
// people, 50 farms, 20 mines, 20 factories, 10 labs and as many workers.
inline sv::Planet& startingColony(sv::Game& game) {
    game = sv::Game{};
    sv::GameState& g = game.state;
    sv::loadPlayerDefaults(g);
    sv::startGame(g);
    sv::setWorldDefaults(g);
    sv::settleGalaxy(g);
    sv::layOutWorld(game.world, sv::MapPlaces{}, g);
    sv::markBody(game, {sv::MapBody::Kind::Planet, 0});
    return g.PlanetTable[0];
}

// Every figure of the game, for checking that a screen stored nothing.
inline std::vector<long long> allFigures(const sv::GameState& g) {
    std::vector<long long> f{g.currentPlayer, g.numPlayers, g.gameYear, g.selectedPlanet};
    for (const sv::Player& p : g.PlayerTable) f.insert(f.end(), {p.money, p.colour});
    for (const sv::Planet& p : g.PlanetTable) {
        f.insert(f.end(), {p.owner, p.land, p.population, p.foodProduced, p.foodSurplus,
                           p.farmWorkers, p.mineWorkers, p.factoryWorkers, p.labWorkers,
                           p.productionPoints, p.constructionAlloc, p.marketAlloc,
                           p.trainingAlloc, p.shipyardAlloc, p.income});
        f.insert(f.end(), p.stock.begin(), p.stock.end());
        f.insert(f.end(), p.order.begin(), p.order.end());
    }
    return f;
}

template <class T>
T* child(QWidget* parent, const QString& name) {
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

inline QString labelText(QWidget* screen, const QString& name) {
    QLabel* l = child<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
}

inline void click(QWidget* screen, const QString& button) {
    if (auto* b = child<QWidget>(screen, button))
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// Replaces an entry box's text by typing.
inline void type(QWidget* screen, const QString& entry, const QString& text) {
    QLineEdit* e = child<QLineEdit>(screen, entry);
    if (!e) return;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Writes a picture of the widget to $SV_SCREENSHOTS/<name>.png when that
// folder is given; for looking at the screens, not for checking them.
inline void grabIfAsked(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("SV_SCREENSHOTS");
    if (!dir.isEmpty()) w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The colony screen or the production screen (the two with worker sliders),
// shown over map.
inline std::unique_ptr<sv::ScreenFrame> showSliderScreen(bool production, FakeMap& map) {
    std::unique_ptr<sv::ScreenFrame> screen;
    if (production)
        screen = std::make_unique<sv::ProductionScreen>(nullptr, map.game, map);
    else
        screen = std::make_unique<sv::ColonyScreen>(nullptr, map.game, map);
    screen->show();
    return screen;
}

// All six colony screens over the starting colony with 20 production points.
struct AllColonyScreens {
    AllColonyScreens() { startingColony(map.game).productionPoints = 20; }
    FakeMap map;
    sv::ColonyScreen colony{nullptr, map.game, map};
    sv::ProductionScreen production{nullptr, map.game, map};
    sv::ConstructionScreen construction{nullptr, map.game, map};
    sv::ResearchScreen research{nullptr, map.game, map};
    sv::ArmyScreen army{nullptr, map.game, map};
    sv::FleetScreen fleet{nullptr, map.game, map};
    std::vector<QDialog*> all() { return {&colony, &production, &construction, &research, &army, &fleet}; }
};

}  // namespace colonytest
