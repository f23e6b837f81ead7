/*
 * Keeps the new-game player table in step with the setup panel. fill loads the defaults and then
 * runs chooseSlot, colourChosen and numPlayersChosen as the panel's events would, so slot 1 is
 * edited with colour entry 0 and there is one player. Every edit goes through edited(), so an
 * out-of-range currentPlayer turns it into a no-op.
 */
#include "start/rules/Setup.h"

#include "core/Texts.h"

namespace sv::setup {

const char* const kControllers[kControllerEntries] = {
    SV_TEXT_NOOP("sv::StartMenu", "Human (Hotseat)"), SV_TEXT_NOOP("sv::StartMenu", "Computer"),
    SV_TEXT_NOOP("sv::StartMenu", "Human (Networked)")};

namespace {
// The slot being edited; edits never reach slot 0 or a slot outside the table.
Player* edited(GameState& g) {
    if (g.currentPlayer < 1 || g.currentPlayer > kMaxPlayers) return nullptr;
    return &g.PlayerTable[g.currentPlayer];
}
}  // namespace

int colourEntryOf(const std::string& colourName) {
    for (int i = 0; i < kColourEntries; ++i)
        if (colourName == kSetupColours[i].name) return i;
    return -1;
}

void fill(Game& game) {
    GameState& g = game.state;
    loadPlayerDefaults(g);
    loadDefaultSlotFlags(game.world);
    chooseSlot(g, 1);
    colourChosen(game, 0);
    numPlayersChosen(g, 0);
}

SlotView view(const GameState& g, int slot) {
    // No range check: callers pass a slot from 1 to kMaxPlayers, as chooseSlot does.
    const Player& p = g.PlayerTable[slot];
    return {p.leader, p.nation, colourEntryOf(p.colourName)};
}

SlotView chooseSlot(GameState& g, int slot) {
    if (slot >= 1 && slot <= kMaxPlayers) g.currentPlayer = static_cast<int16>(slot);
    // Reached only when currentPlayer was already out of range. The returned {} value-initialises
    // colourEntry to 0, not -1, so the colour list shows its first entry.
    if (g.currentPlayer < 1 || g.currentPlayer > kMaxPlayers) return {};
    return view(g, g.currentPlayer);
}

void nameChanged(GameState& g, const std::string& text) {
    if (Player* p = edited(g)) p->leader = text;
}

void empireChanged(GameState& g, const std::string& text) {
    if (Player* p = edited(g)) p->nation = text;
}

void colourChosen(Game& game, int entry) {
    Player* p = edited(game.state);
    if (!p || entry < 0 || entry >= kColourEntries) return;
    p->colourName = kSetupColours[entry].name;
    p->colour = kSetupColours[entry].colour;
    // The flag is stored by slot index, so it follows whichever slot was being edited when the
    // colour was chosen.
    game.world.slotFlag[game.state.currentPlayer] = flagForColourName(p->colourName);
}

void numPlayersChosen(GameState& g, int entry) {
    // Entry 3 gives 4 players; a negative entry or one from kMaxPlayers up leaves numPlayers as it
    // was.
    if (entry < 0 || entry >= kMaxPlayers) return;
    g.numPlayers = static_cast<int16>(entry + 1);
}

void start(GameState& g) { startGame(g); }

}  // namespace sv::setup
