// What a screen reader is told while the game goes on: a body whose spoken
// name changes (a new turn's point of view, a rename) sends the change, so a
// reader that keeps the names it was told stays right; the others stay quiet.
// The offscreen platform has no accessibility bridge to receive the event, so
// the body's own signal, sent with it, is counted.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <map>
#include <vector>

#include "map/MapPicture.h"
#include "support/MapProbe.h"
#include "support/ModalResponder.h"
#include "support/StartedGame.h"

using namespace sv;

namespace {

std::vector<QString> spokenNames(const std::vector<MapPicture*>& bodies) {
    std::vector<QString> names;
    for (const MapPicture* b : bodies) names.push_back(b->spoken());
    return names;
}

}  // namespace

TEST(ReaderEvents, EveryChangeOfABodysSpokenNameIsSentOverTwentyTurns) {
    StartedGame started;  // two players
    const std::vector<MapPicture*> bodies = mapBodies(&started.map());
    auto* endTurn = started.map().findChild<QPushButton*>(QStringLiteral("cmdEndTurn"));
    ASSERT_NE(endTurn, nullptr);

    std::map<QObject*, int> told;
    for (MapPicture* b : bodies) QObject::connect(b, &MapPicture::spokenChanged, [&told, b] { ++told[b]; });
    int changed = 0;
    ModalResponder responder;
    responder.then(ModalResponder::answer(QStringLiteral("Far Haven")));  // player 2's home, at the first turn
    std::vector<QString> before = spokenNames(bodies);
    for (int turn = 0; turn < 20; ++turn) {
        told.clear();
        endTurn->click();
        const std::vector<QString> after = spokenNames(bodies);
        // A body whose name changed in the turn was told at least once (a
        // rename after the new player's view is a second change); any other
        // body not at all.
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            const bool renamed = after[k] != before[k];
            changed += renamed;
            if (renamed)
                EXPECT_GE(told[bodies[k]], 1) << "turn " << turn << ": " << after[k].toStdString();
            else
                EXPECT_EQ(told[bodies[k]], 0) << "turn " << turn << ": " << after[k].toStdString();
        }
        before = after;
    }
    ASSERT_TRUE(responder.done());
    // Player 1's home is "your planet" to player 1 and unexplored to player 2,
    // every turn, and so is player 2's to player 1 the other way round.
    EXPECT_GE(changed, 40);
    EXPECT_EQ(bodies[1]->spoken(), QStringLiteral("Far Haven, Gen. Michaels"));
}
