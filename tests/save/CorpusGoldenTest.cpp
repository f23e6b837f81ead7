// The saved games of the fuzzer's corpus, loaded and played on for a few
// turns with fixed answers: the game that results is pinned, so a change of
// the loader or of the turn's rules that alters play shows here. When such a
// change is meant, write the file anew:
//   STARVAULT_WRITE_GOLDEN=1 build/save_tests --gtest_filter='CorpusGolden.*'
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <sstream>
#include <string>

#include "save/PlayedGame.h"
#include "save/SaveGame.h"

using namespace sv;
using namespace sv::save;

namespace {

const QString kGolden = QStringLiteral(STARVAULT_SOURCE_DIR "/tests/save/golden/corpus-after-five-turns.txt");
struct Seed { const char* name; int players, turns; };
// As save/fuzz/MakeSeeds.cpp writes them.
const Seed kCorpus[] = {{"one-player.sav", 1, 2}, {"three-players.sav", 3, 7}, {"eight-players.sav", 8, 17}};

QString corpusFile(const char* name) { return QStringLiteral(STARVAULT_SOURCE_DIR "/save/fuzz/corpus/") + QLatin1String(name); }
constexpr int kTurns = 5;

// What play changes, one line per player and planet.
std::string summary(const char* name, const Game& game) {
    const GameState& g = game.state;
    std::ostringstream out;
    out << name << ": year " << g.gameYear << ", player " << g.currentPlayer << ", selected " << g.selectedPlanet
        << "\n";
    for (int k = 1; k <= g.numPlayers; ++k)
        out << "  player " << k << " money " << g.PlayerTable[k].money << " named " << g.PlayerTable[k].homeNamed
            << "\n";
    for (int i = 0; i < kPlanets; ++i) {
        const Planet& p = g.PlanetTable[i];
        out << "  planet " << i << " '" << p.name << "' owner " << p.owner << " people " << p.population
            << " food " << p.foodProduced << "/" << p.foodSurplus << " income " << p.income << " flag "
            << game.world.flagVisible[i] << " stock";
        for (int16 s : p.stock) out << " " << s;
        out << "\n";
    }
    return out.str();
}

}  // namespace

// The seeds were written by the games the rules play (save/PlayedGame.h):
// played again, they are the same games. Only two names are the seeds' own
// (with a line break and a NUL, which the loader reads as spaces), so the
// games are compared with those names.
TEST(CorpusGolden, TheSeedsAreTheGamesTheRulesPlay) {
    for (const Seed& seed : kCorpus) {
        const LoadResult stored = readFile(corpusFile(seed.name));
        ASSERT_TRUE(stored.game) << seed.name;
        SavedGame g = sv::testing::playedGame(seed.players, seed.turns);
        g.map.places.stars.resize(40);
        g.state.PlayerTable[2].leader = stored.game->state.PlayerTable[2].leader;
        g.state.PlayerTable[3].nation = stored.game->state.PlayerTable[3].nation;
        EXPECT_TRUE(g.state == stored.game->state) << seed.name;
        EXPECT_TRUE(g.map == stored.game->map) << seed.name;
        EXPECT_EQ(g.music, stored.game->music) << seed.name;
    }
}

TEST(CorpusGolden, SavedGamesPlayOnAsBefore) {
    std::string all;
    for (const Seed& seed : kCorpus) {
        const char* name = seed.name;
        const QString path = corpusFile(name);
        const LoadResult loaded = readFile(path);
        ASSERT_TRUE(loaded.game) << name << ": " << loadMessage(path, loaded).toStdString();
        Game game{loaded.game->state, loaded.game->map, {}};
        sv::testing::ScriptedNames names{{"Alpha", "", "Gamma"}};
        for (int t = 0; t < kTurns; ++t) sv::testing::playTurn(game, names, t);
        all += summary(name, game);
    }

    if (qEnvironmentVariableIsSet("STARVAULT_WRITE_GOLDEN")) {
        QFile out(kGolden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(all.data(), qint64(all.size()));
        GTEST_SKIP() << "wrote " << kGolden.toStdString();
    }
    QFile in(kGolden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << kGolden.toStdString() << ": missing; see the top of this file";
    const std::string golden = in.readAll().toStdString();
    // Line by line, so a difference names the player or planet.
    std::istringstream want(golden), got(all);
    std::string w, g;
    int line = 0;
    while (std::getline(want, w)) {
        ++line;
        ASSERT_TRUE(std::getline(got, g)) << "the result ends before line " << line << ": " << w;
        ASSERT_EQ(g, w) << "line " << line;
    }
    EXPECT_FALSE(std::getline(got, g)) << "the result goes on past the stored one: " << g;
}

// The corpus's games that play cannot make are whole files, refused by their
// figures with the message a damaged file gets.
TEST(CorpusGolden, ImpossibleGamesAreRefusedByTheirFigures) {
    struct Case { const char* name; const char* inMessage; };
    const Case cases[] = {
        {"impossible-owner.sav", "game.planets[20].owner is 8, outside 0..0."},
        {"impossible-year.sav", "game.gameYear is -32768, outside 2100..32767."},
        {"impossible-workers.sav", "game.planets[0].farmWorkers is -32768, outside 0..32767."},
        {"impossible-place.sav", "map.planets[3].place lies -1 twips off the map."},
    };
    for (const Case& c : cases) {
        const QString path = corpusFile(c.name);
        const LoadResult r = readFile(path);
        EXPECT_FALSE(r.game) << c.name;
        EXPECT_EQ(r.problem, Problem::OutOfRange) << c.name;
        EXPECT_EQ(loadMessage(path, r), path + QStringLiteral(" is damaged: ") + QLatin1String(c.inMessage));
    }
}
