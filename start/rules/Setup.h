#pragma once
// The new-game setup: the player table edited slot by slot as the player
// types and chooses, and START. The panel's boxes and lists call these from
// their events; nothing here knows about widgets.
#include <string>

#include "core/Game.h"

namespace sv::setup {

constexpr int kColourEntries = 8;
constexpr int kControllerEntries = 3;
extern const char* const kControllers[kControllerEntries];

// What the panel shows for one slot.
struct SlotView {
    std::string name;    // txtName
    std::string empire;  // txtEmpire
    int colourEntry;     // cboColour entry 0..7, or -1 when the slot's colour name is none of them
};

// The entry of the colour list whose text is the given colour name, or -1.
int colourEntryOf(const std::string& colourName);

// Start menu load: the default player table and the slots' default flags,
// slot 1 being edited, one player.
void fill(Game& game);

// cboPlayer: slot (1..8) becomes the one being edited; returns what the
// boxes show for it. A slot outside 1..8 changes nothing and shows slot
// currentPlayer again.
SlotView chooseSlot(GameState& g, int slot);
SlotView view(const GameState& g, int slot);

// txtName and txtEmpire: the slot being edited takes the box's whole text.
void nameChanged(GameState& g, const std::string& text);
void empireChanged(GameState& g, const std::string& text);

// cboColour: the slot being edited takes the entry's name and colour value,
// and the flag of that colour. Other slots are not looked at, so colours may
// repeat.
void colourChosen(Game& game, int entry);

// cboNumPlay: entry 0..7 means 1..8 players.
void numPlayersChosen(GameState& g, int entry);

// START: first player, the year 2100, 1000 money for slots 1..8; nothing is
// validated.
void start(GameState& g);

}  // namespace sv::setup
