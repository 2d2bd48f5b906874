// The Rouba-Monte bots' choice at each level, by hand-worked cases.

#include <gtest/gtest.h>

#include "RoubamonteFixture.h"
#include "roubamonte/system/RoubamonteBot.h"

namespace zt::test {
namespace {

// One position and the play expected from it. It is run once for each entry in levels, so a case
// listing several levels states that they agree.
struct BotCase {
    const char* name;
    std::vector<int> levels;
    std::string seat;
    std::vector<std::string> hand;
    std::vector<std::string> table;
    // Piles by seat, with the card that can be matched written last. A seat not named here has an
    // empty pile.
    std::map<std::string, std::vector<std::string>> piles;
    std::string type;
    std::string card;
    // The cards taken, in the order they lie on the table or in the robbed pile; empty for a
    // discard.
    std::vector<std::string> cards;
    // The seat whose pile is taken, or empty when no pile is.
    std::string robbed;
};

// A pile can be robbed when its last card has the value of a card in hand: c09 takes o02 and o09
// together because o09 is last. The hand is searched in order before the seats are weighed, so
// with c05 and c09 even the hard level takes NORTH's two cards with c05, and not EAST's seven with
// c09.
TEST(RoubamonteBot, ChoosesTheHandWorkedPlays) {
    const std::vector<BotCase> cases = {
        {"easy captures before it steals",
         {1},
         "WEST",
         {"c05a00", "c09a00"},
         {"e05a00"},
         {{"EAST", {"o02a00", "o09a00"}}},
         "CAPTURE",
         "c05a00",
         {"e05a00"},
         ""},
        {"medium and hard steal before they capture",
         {2, 3},
         "WEST",
         {"c05a00", "c09a00"},
         {"e05a00"},
         {{"EAST", {"o02a00", "o09a00"}}},
         "CAPTURE_FROM_PLAYER",
         "c09a00",
         {"o02a00", "o09a00"},
         "EAST"},
        {"easy and medium rob the earliest seat",
         {1, 2},
         "NORTH",
         {"c06a00"},
         {},
         {{"SOUTH", {"o06a00"}}, {"EAST", {"e01a00", "e06a00"}}},
         "CAPTURE_FROM_PLAYER",
         "c06a00",
         {"o06a00"},
         "SOUTH"},
        {"hard robs the latest seat",
         {3},
         "NORTH",
         {"c06a00"},
         {},
         {{"SOUTH", {"o06a00"}}, {"EAST", {"e01a00", "e06a00"}}},
         "CAPTURE_FROM_PLAYER",
         "c06a00",
         {"e01a00", "e06a00"},
         "EAST"},
        {"the first matching card, not the largest pile",
         {2, 3},
         "WEST",
         {"c05a00", "c09a00"},
         {},
         {{"NORTH", {"o03a00", "o05a00"}},
          {"EAST", {"e01a00", "e02a00", "e03a00", "e04a00", "e13a00", "p02a00", "p09a00"}}},
         "CAPTURE_FROM_PLAYER",
         "c05a00",
         {"o03a00", "o05a00"},
         "NORTH"},
        {"a capture takes both cards of the value",
         {1, 2, 3},
         "EAST",
         {"c04a00", "c08a00"},
         {"e08a00", "p01a00", "o08a00"},
         {},
         "CAPTURE",
         "c08a00",
         {"e08a00", "o08a00"},
         ""},
        {"nothing to take: the card received last",
         {1, 2, 3},
         "EAST",
         {"c04a00", "c08a00", "c12a00"},
         {"e10a00"},
         {},
         "DISCART",
         "c12a00",
         {},
         ""},
        {"never its own pile",
         {1, 2, 3},
         "EAST",
         {"c04a00"},
         {},
         {{"EAST", {"o04a00"}}},
         "DISCART",
         "c04a00",
         {},
         ""},
    };
    // "Earliest" and "latest" seat refer to this order. The map of piles sorts its keys by name,
    // which would put EAST first, so the order is passed to choose separately.
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (const auto& c : cases)
        for (int level : c.levels) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            // Each seat gets a container first, then the piles of the case replace some of them,
            // so choose finds an entry for every seat.
            SeatedCards::Seats piles = SeatedCards::emptySeats(seats);
            for (const auto& [seat, codes] : c.piles) piles[seat] = rmContainer(codes);
            const auto p =
                RoubamonteBot::choose(level, c.seat, rmCards(c.hand), rmCards(c.table), seats, piles);
            EXPECT_EQ(p.type, c.type);
            // The checks below read the card, so a play without one has to end the test here.
            ASSERT_TRUE(p.card);
            EXPECT_EQ(p.card->getCardId(), c.card);
            EXPECT_EQ(SeatedCards::codes(p.cards), c.cards);
            EXPECT_EQ(p.robbed, c.robbed);
        }
}

using RoubamonteBotTurn = RoubamonteTest;

// SOUTH and WEST hold one card each and the other seats none, so WEST's discard empties the last
// hand and brings a new deal within the same turn.
TEST_F(RoubamonteBotTurn, ABotChoosesAfterItsSeatsDelayAndPlaysAfterSixTenths) {
    make();
    lay({{"SOUTH", {"c05a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"});
    play("DISCART", {}, "c05a00");
    timers->advance(FRAME_MS);
    // The turn passes one frame after the user's discard, and the bot's delay counts from here.
    // The refused play below moves no time forward.
    ASSERT_EQ(engine->currentPlayer, "WEST");
    // The user cannot play while the bot is in turn.
    table->clear();
    play("DISCART", {}, "c05a00");
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "notyourturn");
    timers->advance(RoubamonteSystem::getBotDelay("WEST") + RoubamonteSystem::BOT_PLAY_MS - 1);
    // One millisecond before the play is due. The count starts at table->clear(), so the user's
    // own discard is not part of it.
    EXPECT_EQ(table->count("onDiscart"), 0u);
    timers->advance(1);
    EXPECT_EQ(table->last("onDiscart").args.at(0).toText(), "o01a00");
    // The turn passes with the bot's play, not a frame later (past NORTH, after the new deal).
    EXPECT_EQ(table->last("scheduleSetCurrentPlayerFromOfflineMode").args.at(0).toText(), "EAST");
    // The engine's state is checked next to the message to the table, since either could change
    // without the other.
    EXPECT_EQ(engine->currentPlayer, "EAST");
}

}  // namespace
}  // namespace zt::test
