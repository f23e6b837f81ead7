// END TURN through the real map window, from the click until the next
// player is shown and painted: the turn's rules, the header, and whatever
// the autosave costs the GUI thread. With a slow disk the autosave must not
// show here:
//   LD_PRELOAD=build/libslow_sync.so SLOW_SYNC_MS=500 build/starvault_bench --benchmark_filter=EndTurn
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "core/GameState.h"
#include "platform/widgets/Fonts.h"
#include "save/SavedGames.h"
#include "support/ModalResponder.h"
#include "support/StartedGame.h"

namespace {

void needApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    static int argc = 1;
    static char name[] = "starvault_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    sv::loadGameFonts();
}

void BM_EndTurn(benchmark::State& state) {
    needApplication();
    QTemporaryDir folder;
    sv::setSavedGamesFolder(folder.path());
    {
        StartedGame started({.players = 2});
        // Both home planets named, so that no END TURN below asks.
        ModalResponder responder;
        responder.then(ModalResponder::answer(QStringLiteral("Second Home")));
        auto* endTurn = started.map().findChild<QPushButton*>(QStringLiteral("cmdEndTurn"));
        endTurn->click();
        QApplication::processEvents();

        const int firstYear = started.state().gameYear;
        double slowest = 0;
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            endTurn->click();
            QApplication::processEvents();
            slowest = std::max(slowest, t.nsecsElapsed() / 1e6);
        }
        state.counters["slowest_ms"] = slowest;
        state.counters["years_played"] = started.state().gameYear - firstYear;
    }  // the game ends: the last autosave is waited for here, untimed
    sv::setSavedGamesFolder(QString());
}
// A fixed count: with the disk on the GUI thread each turn took the sync's time.
BENCHMARK(BM_EndTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

}  // namespace
