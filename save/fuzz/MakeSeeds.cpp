// Writes the fuzzer's seed files: saved games of one, three and eight players,
// and games that play cannot make (whole files, their checksums right), which
// the loader refuses by their figures.
#include <QDir>
#include <QString>
#include <cstdio>

#include "save/PlayedGame.h"

int main(int argc, char** argv) {
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    struct Seed { const char* name; int players; int turns; };
    for (const Seed s : {Seed{"one-player.sav", 1, 2}, {"three-players.sav", 3, 7}, {"eight-players.sav", 8, 17}}) {
        sv::save::SavedGame g = sv::testing::playedGame(s.players, s.turns);
        g.map.places.stars.resize(40);  // a short star field keeps the seeds small
        if (auto failed = sv::save::writeFile(QDir(dir).filePath(QLatin1String(s.name)), g)) {
            std::fprintf(stderr, "%s: %s\n", s.name, qPrintable(*failed));
            return 1;
        }
    }
    using sv::save::SavedGame;
    struct Impossible { const char* name; void (*change)(SavedGame&); };
    const Impossible impossible[] = {
        {"impossible-owner.sav", [](SavedGame& g) { g.state.PlanetTable[20].owner = 8; }},
        {"impossible-year.sav", [](SavedGame& g) { g.state.gameYear = -32768; }},
        {"impossible-workers.sav", [](SavedGame& g) { g.state.PlanetTable[0].farmWorkers = -32768; }},
        {"impossible-place.sav", [](SavedGame& g) { g.map.places.planets[3] = {-1, 100}; }},
    };
    for (const Impossible& s : impossible) {
        SavedGame g = sv::testing::playedGame(1, 2);
        g.map.places.stars.resize(40);
        s.change(g);
        if (auto failed = sv::save::writeFile(QDir(dir).filePath(QLatin1String(s.name)), g)) {
            std::fprintf(stderr, "%s: %s\n", s.name, qPrintable(*failed));
            return 1;
        }
    }
    return 0;
}
