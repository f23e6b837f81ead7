// One 10 ms tick of the about screen with the credits filling the window:
// the credits move, the colour changes, and the window draws what changed.
// Arg 0: the drawing of the window's picture only; arg 1: shown, with Qt's
// painting of the changed part (offscreen, so without the X server's copy).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "intro/AboutScreen.h"
#include "platform/widgets/Fonts.h"

using namespace sv;

namespace {

void BM_AboutTextTick(benchmark::State& state) {
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "starvault_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        loadGameFonts();
    }
    const bool shown = state.range(0) != 0;
    Random random(1);
    AboutScreen about(nullptr, QSize(800, 600), random);
    for (GameTimer* t : about.findChildren<GameTimer*>()) t->setInterval(0);
    GameTimer* text = about.findChild<GameTimer*>(QStringLiteral("tmrText"));
    for (int i = 0; i < 20; ++i) emit about.findChild<GameTimer*>(QStringLiteral("tmrTitle"))->tick();
    emit about.findChild<GameTimer*>(QStringLiteral("tmrStars"))->tick();
    for (int i = 0; i < 300; ++i) emit text->tick();
    if (shown) about.show();
    QApplication::processEvents();
    for (auto _ : state) {
        emit text->tick();
        if (shown) QApplication::processEvents();
        benchmark::DoNotOptimize(about.frame().constBits());
    }
}
BENCHMARK(BM_AboutTextTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
