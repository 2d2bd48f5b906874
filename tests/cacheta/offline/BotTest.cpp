// The bots' decisions and their levels.
#include <gtest/gtest.h>

#include "CachetaFixture.h"
#include "platform/value/Convert.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;

/// A Cacheta match without jokers at the level, "WEST" to play before its draw.
void westToPlay(CachetaRig& rig, int level, const Ids& hand, const Ids& trash) {
    rig.level = level;
    rig.start("CACHETA");
    auto& e = *rig.engine;
    // Replaces whatever joker the start chose, so it has to follow start().
    e.currentJokerNumber = -1;
    e.currentJokerSuits.clear();
    rig.setTurn("WEST");
    rig.setHand("WEST", hand);
    rig.setTrash(trash);
    // Forgets the calls made during setup, so that later counts cover only the bot's own play.
    rig.table->clear();
}

TEST(CachetaBotTest, ThinkingTimes) {
    CachetaRig rig;
    rig.start("CACHETA");
    auto& e = *rig.engine;
    for (const auto& [seat, ms] : std::vector<std::pair<std::string, int64_t>>{
             {"WEST", 1000}, {"NORTH", 1300}, {"EAST", 1600}, {"SOUTH", 1000}}) {
        rig.setTurn(seat);
        EXPECT_EQ(e.getBotDelay(), ms) << seat;
    }
    // The delay follows the seat's place in positions, not its name: EAST waits 1600 ms among four
    // seats but 1000 ms when it is the only one besides SOUTH.
    e.positions = {"SOUTH", "EAST"};
    rig.setTurn("EAST");
    EXPECT_EQ(e.getBotDelay(), 1000);
}

TEST(CachetaBotTest, WhatEachLevelSeesInTheTrash) {
    // The hand holds the run c05, c06, c07 and the pair o02, p02. A trashed c08 therefore helps
    // only a bot that sees runs, while e02 turns the pair into a set.
    const Ids hand = {"c05a04", "c06a05", "c07a06", "o02a01", "o09a08",
                      "p11a10", "e04a03", "e13a12", "p02a01"};
    struct Case {
        int level;
        const char* trash;
        const char* draw;
    };
    const std::vector<Case> cases = {
        {CachetaSystem::BOT_EASY, "c08a07", "boughtFromDrawDeck"},   // sees no run: the 8 adds nothing
        {CachetaSystem::BOT_MEDIUM, "c08a07", "boughtDiscardPile"},  // the 8 lengthens its run
        {CachetaSystem::BOT_HARD, "c08a07", "boughtDiscardPile"},
        {CachetaSystem::BOT_EASY, "e02a01", "boughtDiscardPile"},  // a pair becomes a set
    };
    for (const auto& c : cases) {
        CachetaRig rig;
        westToPlay(rig, c.level, hand, {c.trash});
        rig.engine->playBot();
        // Both draw names are asked for, so the check also fails if the bot draws twice or from
        // the other pile.
        EXPECT_EQ(rig.table->names({"boughtFromDrawDeck", "boughtDiscardPile"}), Ids{c.draw})
            << c.level << c.trash;
        // The draw happens inside playBot, but the discard waits on a timer. After it the hand is
        // back to nine cards, 9 + 1 - 1.
        rig.timers->advance(2 * CachetaSystem::BOT_STEP_MS);
        EXPECT_EQ(rig.table->count("discardCard"), 1u) << c.level << c.trash;
        EXPECT_EQ(rig.engine->handOf("WEST")->getLenght(), 9);
    }
}

TEST(CachetaBotTest, ABotTakesAJokerFromTheTrash) {
    CachetaRig rig;
    westToPlay(rig, CachetaSystem::BOT_EASY,
               {"c05a04", "o09a08", "p11a10", "e04a03", "e13a12", "p02a01", "o06a05", "c10a09", "e07a06"},
               {"o03a02"});
    // Has to follow westToPlay, which clears the joker. With number 3 and suits o and c, the
    // trashed o03a02 is a joker.
    rig.engine->currentJokerNumber = 3;
    rig.engine->currentJokerSuits = {"o", "c"};
    rig.engine->playBot();
    EXPECT_EQ(rig.table->names({"boughtFromDrawDeck", "boughtDiscardPile"}), Ids{"boughtDiscardPile"});
    rig.timers->advance(CachetaSystem::BOT_STEP_MS);
    EXPECT_NE(rig.table->last("discardCard").args.at(1).toText(), "o03a02") << "it keeps the joker";
}

TEST(CachetaBotTest, GinRummyBotPassesThenDraws) {
    CachetaRig rig;
    rig.start("GINRUMMY");
    auto& e = *rig.engine;
    // The bot plays first; the up-card adds nothing to its hand.
    rig.setTurn("NORTH");
    // Opens the round in which each side may take or pass the up-card before normal draws begin.
    e.needPassOrBuyDiscard = true;
    rig.setHand("NORTH", {"c02a01", "o05a04", "p08a07", "e11a10", "c13a12", "o03a02", "p06a05", "e09a08",
                          "c07a06", "o12a11"});
    rig.setTrash({"e04a03"});
    rig.table->clear();
    e.playBot();
    // The bot passes at once, without a timer, and the user is offered the same up-card.
    EXPECT_EQ(e.currentPlayer, "SOUTH");
    EXPECT_EQ(rig.table->count("showRePassButton"), 1u);
    EXPECT_TRUE(rig.user("REPASS").toBoolean());
    EXPECT_EQ(e.currentPlayer, "NORTH");
    // Read after REPASS, because the delay belongs to the seat whose turn it is, now NORTH again.
    // With the up-card passed by both, the bot draws from the deck.
    rig.timers->advance(e.getBotDelay());
    EXPECT_EQ(rig.table->names({"boughtFromDrawDeck", "boughtDiscardPile"}), Ids{"boughtFromDrawDeck"});
}

TEST(CachetaBotTest, KnockLimitAndDiscardChoices) {
    CachetaRig gin;
    gin.start("GINRUMMY");
    // The highest unmatched card is the discard; the rest must stay within 10.
    EXPECT_TRUE(gin.engine->canBotWinTheMach({"c09a08", "o13a12"}));
    // With the king discarded, 9 + 2 = 11 is left, one over the limit; the hand above keeps only
    // 9.
    EXPECT_FALSE(gin.engine->canBotWinTheMach({"c09a08", "c02a01", "o13a12"}));

    CachetaRig chinchon;
    chinchon.level = CachetaSystem::BOT_HARD;
    chinchon.start("CHINCHON");
    EXPECT_EQ(chinchon.engine->getBestCardToDiscard({"o01a01", "e12a09"}), "e12a09");

    CachetaRig easy;
    easy.level = CachetaSystem::BOT_EASY;
    easy.start("CACHETA");
    easy.engine->currentJokerNumber = 3;
    easy.engine->currentJokerSuits = {"o", "c"};
    // The joker comes first in the list but is passed over, and the easy bot then breaks its pair
    // of fives.
    EXPECT_EQ(easy.engine->getBestCardToDiscard({"o03a02", "e05a04", "e05b04"}), "e05a04");
    CachetaRig hard;
    hard.start("CACHETA");
    // A hard bot keeps its pairs: the first card that pairs with nothing goes.
    EXPECT_EQ(hard.engine->getBestCardToDiscard({"e05a04", "p05a04", "c09a08", "o11a10"}), "c09a08");
}

TEST(CachetaBotTest, OnlyHardBotsAskToBeOnGood) {
    const Ids hand = {"c07a06", "o07a06", "p07a06", "p07b06", "o08a07",
                      "o09a08", "o10a09", "e11a10", "e13a12", "c05a04"};
    for (int level : {CachetaSystem::BOT_EASY, CachetaSystem::BOT_MEDIUM, CachetaSystem::BOT_HARD}) {
        CachetaRig rig;
        westToPlay(rig, level, hand, {});
        rig.engine->currentJokerNumber = 3;
        rig.engine->currentJokerSuits = {"o", "c"};
        // Marks the draw as done, so the bot is at its discard.
        rig.engine->buying = false;
        // Called for its side effect: choosing the discard is also when a bot declares itself on
        // good. The returned card does not matter here.
        rig.engine->getBestCardToDiscard({"e13a12", "c05a04"});
        const bool hard = level == CachetaSystem::BOT_HARD;
        EXPECT_EQ(rig.table->count("showOnGoodBaloon"), hard ? 1u : 0u) << level;
        EXPECT_EQ(rig.engine->isOnGoodSeat("WEST"), hard) << level;
    }
}

TEST(CachetaBotTest, TheCachetaTutorialBotsFollowTheirScript) {
    CachetaRig rig;
    rig.start("CACHETA", 1, true);
    auto& e = *rig.engine;
    ASSERT_EQ(e.currentPlayer, "WEST");
    // Copied before the bot moves, since the script discards the card that was at the front of the
    // hand before the draw.
    const std::string first = e.handIds("WEST").front();
    rig.table->clear();
    e.continueTutorialMatch();
    e.continueTutorialMatch();  // a second request while one is pending starts nothing more
    rig.timers->advance(300);
    EXPECT_EQ(rig.table->names({"boughtFromDrawDeck", "boughtDiscardPile"}), Ids{"boughtFromDrawDeck"});
    rig.timers->advance(CachetaSystem::BOT_STEP_MS);
    EXPECT_EQ(rig.table->last("discardCard").args.at(1).toText(), first);
    EXPECT_EQ(e.tutorialRound, 2);
}

TEST(CachetaBotTest, AFailedSearchStillAnswers) {
    CachetaRig rig;
    rig.start("CACHETA");
    auto facts = rig.facts();
    // Fails at once, inside the call itself, so the engine has to cope with an answer that arrives
    // before the search request returns.
    facts.search = [](const std::string&, const pf::List&, CachetaFacts::SearchDone,
                      CachetaFacts::SearchFailed failed) { failed("the worker is gone"); };
    auto& e = *rig.engine;
    e.setFacts(facts);
    // The user's going out and on-good test answer false; the bots still play their turns.
    rig.setTurn("SOUTH");
    EXPECT_FALSE(rig.callEngine("onOnGoodClikedMobile").toBoolean());
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    // Handing over the whole hand is the attempt to go out. Its refusal leaves the turn open, so
    // the single discard below still works.
    EXPECT_FALSE(rig.user(kTrash, e.handIds("SOUTH")).toBoolean());
    ASSERT_TRUE(rig.user(kTrash, {e.handIds("SOUTH").front()}).toBoolean());
    rig.table->clear();
    // Long enough for three bot turns in a row, whose thinking times alone add up to 1000 + 1300 +
    // 1600 = 3900 ms.
    rig.timers->advance(10000);
    EXPECT_EQ(rig.table->count("discardCard"), 3u) << "every bot seat has played";
    EXPECT_EQ(e.currentPlayer, "SOUTH");
}

}  // namespace
}  // namespace zt::test
