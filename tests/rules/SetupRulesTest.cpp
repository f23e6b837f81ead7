// The new-game setup without a window: the panel's defaults, editing slot by
// slot, colours that repeat, START, and the centring of the start menu.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "start/rules/Setup.h"

using namespace sv;

namespace {

class SetupRules : public ::testing::Test {
protected:
    void SetUp() override { setup::fill(game); }
    Game game;
    // g is declared after game, so it binds to game.state only once game has been built; swapping
    // the two declarations would bind a reference to a member not yet constructed.
    GameState& g = game.state;
};

}  // namespace

TEST_F(SetupRules, FillingShowsSlotOneAndEverySlotHasItsDefaults) {
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.numPlayers, 1);
    // colourEntry is the slot's position in the colour list, which by default is the slot number
    // minus one, so slot 5 shows entry 4.
    struct Case { int slot; const char* name; const char* empire; int colourEntry; Colour colour; };
    const Case cases[] = {
        {1, "Cmdr. Adrian", "Federation", 0, 0x000000FF},
        {2, "Gen. Michaels", "Confederacy", 1, 0x00FF0000},
        {3, "Pres. Danistov", "Dominion", 2, 0x0000FF00},
        {4, "Consul Ridge", "Commonwealth", 3, 0x0000FFFF},
        {5, "Emperor Vern", "Imperium", 4, 0x000080FF},
        {6, "Councilor Tal", "Alliance", 5, 0x00FFFF00},
        {7, "Praetor Garvon", "Protectorate", 6, 0x00FF00FF},
        {8, "Fleet Lord Xev", "Alien Invaders", 7, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        // chooseSlot moves currentPlayer to the slot and also returns the view that the panel
        // fills its fields from.
        const setup::SlotView v = setup::chooseSlot(g, c.slot);
        EXPECT_EQ(g.currentPlayer, c.slot);
        EXPECT_EQ(v.name, c.name) << c.slot;
        EXPECT_EQ(v.empire, c.empire) << c.slot;
        EXPECT_EQ(v.colourEntry, c.colourEntry) << c.slot;
        EXPECT_EQ(g.PlayerTable[c.slot].colour, c.colour) << c.slot;
    }
    // Slot 0 lies outside the eight playable slots and keeps its own placeholder defaults.
    EXPECT_EQ(g.PlayerTable[0].leader, "None");
    EXPECT_EQ(g.PlayerTable[0].colourName, "BLACK");
}

TEST_F(SetupRules, EditsGoToTheSlotBeingEditedAndSurviveSwitching) {
    const std::string typed = "Zoë Ünal 中文 \xF0\x9F\x9A\x80";  // with an emoji
    setup::chooseSlot(g, 2);
    // nameChanged writes into whichever slot currentPlayer names, so this text lands in slot 2 and
    // the later rename lands in slot 5; the UTF-8 bytes are stored unchanged.
    setup::nameChanged(g, typed);
    // An empty empire is accepted as it is, and nothing restores the default.
    setup::empireChanged(g, "");
    setup::chooseSlot(g, 5);
    setup::nameChanged(g, "Vern II");
    setup::chooseSlot(g, 2);

    // view reads a slot without switching to it.
    const setup::SlotView back = setup::view(g, 2);
    EXPECT_EQ(back.name, typed);
    EXPECT_EQ(back.empire, "");
    EXPECT_EQ(g.PlayerTable[5].leader, "Vern II");
    EXPECT_EQ(g.PlayerTable[5].nation, "Imperium");
    EXPECT_EQ(g.PlayerTable[1].leader, "Cmdr. Adrian");

    // A very long name is kept whole.
    const std::string longName(5000, 'x');
    // currentPlayer is still 2 after the chooseSlot above, so the long name goes to slot 2.
    setup::nameChanged(g, longName);
    EXPECT_EQ(g.PlayerTable[2].leader, longName);
}

TEST_F(SetupRules, ColoursMayRepeatAndOnlyTheEditedSlotChanges) {
    setup::chooseSlot(g, 1);
    // colourChosen takes the whole Game rather than the state because it also sets the slot's flag
    // in game.world.
    setup::colourChosen(game, 1);  // BLUE, like player 2
    EXPECT_EQ(g.PlayerTable[1].colourName, "BLUE");
    EXPECT_EQ(g.PlayerTable[1].colour, 0x00FF0000u);
    EXPECT_EQ(g.PlayerTable[2].colourName, "BLUE");
    EXPECT_EQ(g.PlayerTable[2].colour, 0x00FF0000u);

    setup::chooseSlot(g, 7);
    setup::colourChosen(game, 4);  // ORANGE
    EXPECT_EQ(g.PlayerTable[7].colourName, "ORANGE");
    EXPECT_EQ(g.PlayerTable[7].colour, 0x000080FFu);
    EXPECT_EQ(setup::view(g, 7).colourEntry, 4);
    EXPECT_EQ(g.PlayerTable[5].colourName, "ORANGE");  // player 5's own default, untouched
    // A slot's flag goes with its colour: MAGENTA flies the purple flag.
    EXPECT_EQ(game.world.slotFlag[7], FlagColour::Orange);
    setup::colourChosen(game, 6);
    EXPECT_EQ(game.world.slotFlag[7], FlagColour::Purple);
    EXPECT_EQ(game.world.slotFlag[1], FlagColour::Blue);
    EXPECT_EQ(game.world.slotFlag[5], FlagColour::Orange);
}

TEST_F(SetupRules, NoEditReachesSlotZeroOrASlotOutsideTheTable) {
    // 0, 9 and -1 lie outside slots 1 to 8, so chooseSlot ignores them and the slot chosen before
    // stays current.
    for (int bad : {0, 9, -1}) {
        setup::chooseSlot(g, 3);
        setup::chooseSlot(g, bad);
        EXPECT_EQ(g.currentPlayer, 3) << bad;
    }
    g.currentPlayer = 0;  // as before the start menu loads
    // With currentPlayer at 0 the edits have no slot to go to and are dropped, which leaves slot
    // 0's placeholders in place.
    setup::nameChanged(g, "nobody");
    setup::colourChosen(game, 2);
    EXPECT_EQ(g.PlayerTable[0].leader, "None");
    EXPECT_EQ(g.PlayerTable[0].colourName, "BLACK");
    setup::chooseSlot(g, 3);
    // Colour entries run from 0 to 7, so entry 8 changes neither the name nor the flag.
    setup::colourChosen(game, 8);  // no such entry
    EXPECT_EQ(g.PlayerTable[3].colourName, "GREEN");
    EXPECT_EQ(game.world.slotFlag[3], FlagColour::Green);
    EXPECT_EQ(game.world.slotFlag[0], FlagColour::Nobody);
}

TEST_F(SetupRules, StartKeepsTheLastNumberOfPlayersAndPaysSlotsOneToEight) {
    // numPlayersChosen takes the menu index: index 2 means three players, as the expected 3 below
    // shows, and only the last choice counts.
    setup::numPlayersChosen(g, 2);
    setup::numPlayersChosen(g, 4);
    setup::numPlayersChosen(g, 2);  // "3"
    setup::chooseSlot(g, 6);
    setup::nameChanged(g, "");
    setup::start(g);

    EXPECT_EQ(g.numPlayers, 3);
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.gameYear, 2100);
    // START pays every slot from 1 to 8, not just the three in play, and gives slot 0 nothing.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(g.PlayerTable[s].money, 1000) << s;
    EXPECT_EQ(g.PlayerTable[0].money, 0);
    EXPECT_EQ(g.PlayerTable[6].leader, "");  // START validates nothing
}
