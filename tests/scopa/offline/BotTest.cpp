// The bot's play at each level, by hand-worked cases.

#include <gtest/gtest.h>

#include "ScopaFixture.h"
#include "scopa/system/ScopaBot.h"

namespace zt::test {
namespace {

// Runs hand-built deals through playBot and compares the chosen hand card and the captured table
// cards with the expected codes. One row can serve several levels, and each level gets a fresh bot
// and its own failure label. A second test asks one bot the same question repeatedly and expects
// an unchanged answer.
struct BotCase {
    const char* name;
    std::vector<int> levels;
    std::vector<std::string> table;
    std::vector<std::string> hand;
    // Third argument of playBot; it can change the choice. With a six and a four to capture, level
    // 3 takes the six on an empty pile but the four once the pile holds two sevens.
    std::vector<std::string> pile;
    std::string card;
    // Compared in order, so list the cards as the bot returns them; empty means the hand card is
    // expected to be a discard.
    std::vector<std::string> taken;
};

TEST(ScopaBot, PlaysTheHandWorkedCases) {
    // Rows whose table is only e13a10 force a discard, as no hand card there weighs 10. From the
    // hand 4, 2, 2, level 1 then drops the 4 because it comes first, and level 2 the earlier of
    // the two 2s.
    const std::vector<BotCase> cases = {
        {"easy takes the most cards",
         {1},
         {"p02a02", "p03a03", "p04a04"},
         {"c05a05", "c04a04"},
         {},
         "c05a05",
         {"p02a02", "p03a03"}},
        {"easy takes the most cards whatever the hand order",
         {1},
         {"p02a02", "p03a03", "p04a04"},
         {"c04a04", "c05a05"},
         {},
         "c05a05",
         {"p02a02", "p03a03"}},
        {"easy takes the first option", {1}, {"e07a07", "o07a07"}, {"c07a07"}, {}, "c07a07", {"e07a07"}},
        {"medium and hard take the settebello",
         {2, 3},
         {"e07a07", "o07a07"},
         {"c07a07"},
         {},
         "c07a07",
         {"o07a07"}},
        {"medium and hard sweep",
         {2, 3},
         {"e03a03", "p04a04"},
         {"c07a07", "c03a03"},
         {},
         "c07a07",
         {"e03a03", "p04a04"}},
        {"medium and hard capture with the settebello",
         {2, 3},
         {"e07a07"},
         {"o07a07", "c07a07"},
         {},
         "o07a07",
         {"e07a07"}},
        {"easy discards its first card", {1}, {"e13a10"}, {"c04a04", "c02a02", "p02a02"}, {}, "c04a04", {}},
        {"medium discards the first lowest",
         {2},
         {"e13a10"},
         {"c04a04", "c02a02", "p02a02"},
         {},
         "c02a02",
         {}},
        {"hard keeps the settebello", {3}, {"e13a10"}, {"o07a07", "c05a05"}, {}, "c05a05", {}},
        {"hard keeps a low diamond", {3}, {"e13a10"}, {"c06a06", "o02a02", "e03a03"}, {}, "e03a03", {}},
        {"hard throws a low card before a seven", {3}, {"e13a10"}, {"e07a07", "c05a05"}, {}, "c05a05", {}},
        {"one card is played whatever the level", {1, 2, 3}, {"e13a10"}, {"o07a07"}, {}, "o07a07", {}},
        {"medium keeps the first of equal captures",
         {2},
         {"e06a06", "p04a04"},
         {"c04a04", "c06a06"},
         {},
         "c04a04",
         {"p04a04"}},
        {"hard weighs the sixes of the primiera",
         {3},
         {"e06a06", "p04a04"},
         {"c04a04", "c06a06"},
         {},
         "c06a06",
         {"e06a06"}},
        {"hard leaves a six its team's pile outweighs",
         {3},
         {"e06a06", "p04a04"},
         {"c04a04", "c06a06"},
         {"e07a07", "c07a07"},
         "c04a04",
         {"p04a04"}},
    };
    for (const auto& c : cases)
        for (int level : c.levels) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            const ScopaBot bot(level);
            const auto play = bot.playBot(scopaCards(c.hand), scopaCards(c.table), scopaCards(c.pile));
            // Stops the whole test when no card was chosen, because the next line dereferences
            // handCard.
            ASSERT_TRUE(play.handCard);
            EXPECT_EQ(play.handCard->getCardId(), c.card);
            EXPECT_EQ(SeatedCards::codes(play.cardsToCapture), c.taken);
        }
}

TEST(ScopaBot, TheSameSightGivesTheSamePlay) {
    for (int level : {1, 2, 3}) {
        // The bot is shared by all the calls below, so state carried from one call to the next
        // could show up as a different play.
        const ScopaBot bot(level);
        const auto hand = scopaCards({"c05a05", "o02a02", "p13a10"});
        // Leaves a real choice: the 5 can take p05a05, the 2 can take e02a02, and the 10 can take
        // 2+8.
        const auto table = scopaCards({"e02a02", "e03a03", "p05a05", "c11a08"});
        const auto first = bot.playBot(hand, table, {});
        for (int i = 0; i < 5; ++i) {
            const auto again = bot.playBot(hand, table, {});
            EXPECT_EQ(again.handCard->getCardId(), first.handCard->getCardId());
            EXPECT_EQ(SeatedCards::codes(again.cardsToCapture), SeatedCards::codes(first.cardsToCapture));
        }
    }
}

}  // namespace
}  // namespace zt::test
