#pragma once
// What the colony screen tests share: a map that the screens place
// themselves over, a starting colony, and a driver for the modal windows that
// the screens open (a modal exec() blocks the test until something closes it).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <functional>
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
#include "platform/ModalGuard.h"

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

// Acts on the modal windows as they come up, in order: each step waits for
// the active modal window of its name and runs once on it. The step runs from
// a posted call, so a step that opens a further modal window does not stop
// the driver. Anything still open when the test's own call returns late is
// closed after the time-out, and the driver then reports that it got stuck.
class ModalDriver {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalDriver(int timeoutMs = 10000) {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
        deadline_.start();
        timeoutMs_ = timeoutMs;
    }

    ModalDriver& on(const QString& modalName, Step step) {
        steps_.push_back({modalName, std::move(step)});
        return *this;
    }
    // A message box: notes its title and text, then presses the button.
    ModalDriver& answer(QMessageBox::StandardButton button) {
        return on(QStringLiteral("messageBox"), [this, button](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->buttons().size()});
            box->button(button)->click();
        });
    }
    // Presses one button of a screen.
    ModalDriver& press(const QString& modalName, const QString& button) {
        return on(modalName, [button](QWidget* w) { click(w, button); });
    }

    bool finished() const { return steps_.empty() && !stuck; }

    struct Box {
        QString title, text;
        QMessageBox::Icon icon;
        qsizetype buttons;
    };
    std::vector<Box> boxes;
    QStringList opened;  // names of the modal windows acted on, in order
    bool stuck = false;

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (deadline_.elapsed() > timeoutMs_) {
            stuck = stuck || modal;
            if (auto* d = qobject_cast<QDialog*>(modal)) d->done(0);
            return;
        }
        if (!modal || steps_.empty() || pending_) return;
        if (modal->objectName() != steps_.front().name) return;
        Step step = std::move(steps_.front().step);
        steps_.pop_front();
        opened << modal->objectName();
        pending_ = true;
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, [this, step, target] {
            pending_ = false;
            if (target) step(target);

        });
    }

    struct Pending {
        QString name;
        Step step;
    };
    std::deque<Pending> steps_;
    QTimer timer_;
    QElapsedTimer deadline_;
    int timeoutMs_ = 10000;
    bool pending_ = false;
};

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
