#pragma once
// A game begun through the flow's own entry, for the tests of the map and
// what opens from it: a fresh game at the given screen size, with the number
// of players START begins with the start menu's defaults, the home planet
// named at the first activation. No intro and no start menu: their faults
// fail the start-up tests, not every test of the map.
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameFlow.h"
#include "core/Game.h"
#include "platform/timing/GameTimer.h"
#include "support/ModalResponder.h"

// The flow as the tests run it: the intro on a simulated clock, silent.
inline sv::GameFlow::Options testFlowOptions(QSize screen = QSize(800, 600),
                                             sv::MapWindow::ColonyOpener openColony = {}) {
    sv::GameFlow::Options o;
    o.screen = screen;
    o.introTicksPerPass = 5000;
    o.openColony = std::move(openColony);
    return o;
}

// The map's music poll, which the flow runs.
inline sv::GameTimer* musicPoll(sv::GameFlow& flow) {
    return flow.findChild<sv::GameTimer*>(QStringLiteral("tmrMusic"));
}
// Its interval: 0 while it rests.
inline int musicPollMs(sv::GameFlow& flow) {
    sv::GameTimer* poll = musicPoll(flow);
    return poll ? poll->interval() : -1;
}

struct GameSetup {
    int players = 2;
    QString homeName = QStringLiteral("New Earth");
    QSize screen{800, 600};
    QRect workArea;  // the part of the screen that desktop panels leave; the whole screen when empty
    sv::MapWindow::ColonyOpener openColony;  // what ENTER opens; the colony screen when empty
    // Runs after the starting values are set, before the map shows.
    std::function<void(sv::GameFlow&)> beforeShown;
    sv::save::Autosave::Writer autosaveWriter;  // writeFile when empty
    sv::save::PlayerSave::Writer saveWriter;    // the player's Save; writeFile when empty
};

class StartedGame {
public:
    explicit StartedGame(GameSetup setup = {}) {
        sv::GameFlow::Options options = testFlowOptions(setup.screen, std::move(setup.openColony));
        options.autosaveWriter = std::move(setup.autosaveWriter);
        options.saveWriter = std::move(setup.saveWriter);
        options.workArea = setup.workArea;
        flow_ = std::make_unique<sv::GameFlow>(std::move(options));
        flow_->openWithoutIntro(setup.players);
        if (setup.beforeShown) setup.beforeShown(*flow_);
        ModalResponder responder;
        responder.then(ModalResponder::answer(setup.homeName));
        flow_->show();
        named_ = responder.done();
        seen_ = responder.seen();
    }

    sv::GameFlow& flow() { return *flow_; }
    sv::MapWindow& map() { return flow_->map(); }
    // The game being played, and its state.
    sv::Game& game() { return flow_->game(); }
    sv::GameState& state() { return flow_->game().state; }
    // Whether the home-planet prompt came and was answered, and what start-up showed.
    bool named() const { return named_; }
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    std::unique_ptr<sv::GameFlow> flow_;
    bool named_ = false;
    std::vector<SeenBox> seen_;
};
