// The duel bot: its order of moves, its draws and unlocks, and the end of a duel.
#include "SolitaireFixtures.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireCards.h"

namespace zt::test {

namespace {

class SolitaireBotTest : public SolitaireTest {
  protected:
    void duel(uint32_t seed) {
        sys->startBotSystem();
        SysContainer2::rd() = Random(seed);
        sys->startGame(1, false, true, true);
        bot = sys->botSystem;
        run(1000);
    }
    void setBotPosition(const SolitaireSetup& setup) {
        auto player = sys;
        sys = bot;
        setPosition(setup);
        sys = player;
    }
    std::shared_ptr<SolitaireBotSystem> bot;
};

TEST_F(SolitaireBotTest, TheBotPlaysTheSameDealInTheTipsOrderEveryTwoSeconds) {
    duel(51u);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->snapshot(), sys->snapshot());
    setBotPosition({.columns = {{"e05a04"}, {"c04a03"}, {"o01a13"}}, .stock = {"e01a13", "p09a08"}});
    run(999);  // the bot's first step comes 2 s after the deal
    EXPECT_EQ(bot->moves, 0);
    run(1);
    EXPECT_EQ(bot->getTotalFoundationCards(), 1);  // the ace before the move between columns
    EXPECT_EQ(table->last("setRedMoves").text(), "setRedMoves(1)");
    EXPECT_EQ(table->last("updateProgressBar").args.size(), 1u);  // the opponent's bar
    run(2000);
    EXPECT_EQ(SolitaireCards::ids(bot->column(1).list), (std::vector<std::string>{"e05a04", "c04a03"}));
    // Nothing else to play: it draws.
    run(2000);
    EXPECT_EQ(bot->discard->lenght(), 1);
    EXPECT_EQ(bot->buySeq, 1);
    // The bot tells the table nothing of its own.
    EXPECT_EQ(table->count("moveToColumn"), 0u);
    EXPECT_EQ(sys->moves, 0);
}

TEST_F(SolitaireBotTest, AfterTwentyFiveDrawsInARowTheBotUnlocks) {
    duel(52u);
    // Not locked (the king can move onto the empty column), but the bot never moves a king there.
    setBotPosition({.columns = {{"o06a05", "e13a12"}, {}, {"o01a13", "p09a08"}},
                    .flipped = {0, 0, 1},
                    .stock = {"e11a10", "o04a03"}});
    ASSERT_FALSE(SolitaireSystem::checkLocked(bot->snapshot(), 1));
    for (int i = 0; i < 25; ++i) bot->playBot();
    EXPECT_EQ(bot->buySeq, 25);
    EXPECT_EQ(bot->getTotalFoundationCards(), 0);
    const int moves = bot->moves;
    bot->playBot();  // unlocks: the next card of the lowest foundation, face down in column 3
    EXPECT_EQ(bot->buySeq, 25);
    EXPECT_EQ(bot->getTotalFoundationCards(), 1);
    EXPECT_EQ(bot->flippedQuantity[2], 0);
    EXPECT_EQ(bot->moves, moves + 2);
    EXPECT_EQ(bot->unlocks, 0);  // the bot is never charged
    EXPECT_EQ(table->count("blockUnlockButton"), 0u);
}

TEST_F(SolitaireBotTest, ALockedDealIsUnlockedAtOnceThoughAHomeCardCouldComeBackDown) {
    duel(53u);
    // The queen of spades could come back down onto the king and take the jack; cards home stay.
    setBotPosition({.columns = {{"c03a02", "o11a10"}, {"c13a12"}, {"o01a13", "p09a08"}},
                    .flipped = {1, 0, 1},
                    .home = {{"c", 1}, {"e", 12}}});
    ASSERT_TRUE(SolitaireSystem::checkLocked(bot->snapshot(), 1));
    bot->playBot();  // unlocks: the diamonds ace, face down in column 3
    EXPECT_EQ(bot->buySeq, 0);
    EXPECT_EQ(bot->getTotalFoundationCards(), 14);
    EXPECT_EQ(bot->flippedQuantity[2], 0);
}

TEST_F(SolitaireBotTest, TheBotsCompletionIsThePlayersLoss) {
    std::vector<std::pair<bool, double>> told;
    SolitaireFacts f = facts;
    f.duelEndWithBot = [&told](bool won, double ms, std::function<void(const pf::Value&)> answer) {
        told.emplace_back(won, ms);
        answer(pf::Value("streak"));
    };
    sys->setFacts(f);
    duel(53u);
    setBotPosition({.columns = {{"c13a12"}}, .home = {{"o", 13}, {"p", 13}, {"e", 13}, {"c", 12}}});
    run(2000);
    EXPECT_EQ(bot->getTotalFoundationCards(), 52);
    EXPECT_FALSE(sys->gameLost);
    run(2000);  // noticed on the next step
    EXPECT_TRUE(sys->gameLost);
    EXPECT_EQ(table->count("iLost"), 1u);
    EXPECT_FALSE(sys->botSystem);
    run(1000);
    ASSERT_EQ(table->count("endDuelGame"), 1u);
    const auto botRecord = table->last("endDuelGame").args.at(1).map();
    EXPECT_EQ(botRecord->getValue("nick").toText(), "Bot");
    EXPECT_EQ(botRecord->getValue("progress").toInt(), 100);
    EXPECT_FALSE(table->last("endDuelGame").args.at(2).toBoolean());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].first);
    EXPECT_EQ(table->last("onServerCallback").text(), "onServerCallback(streak)");
    EXPECT_TRUE(SolitaireSystem::isCompletedRecord(botRecord));
    run(10000);
    EXPECT_EQ(table->count("endDuelGame"), 1u);
}

TEST_F(SolitaireBotTest, GivingUpShowsTheBotsRecordAndTellsTheServer) {
    std::vector<bool> told;
    SolitaireFacts f = facts;
    f.duelEndWithBot = [&told](bool won, double, std::function<void(const pf::Value&)>) {
        told.push_back(won);
    };
    sys->setFacts(f);
    duel(54u);
    run(4000);
    send("surrender");
    run(1000);
    ASSERT_EQ(table->count("endDuelGame"), 1u);
    EXPECT_EQ(table->last("endDuelGame").args.at(1).map()->getValue("nick").toText(), "Bot");
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(SolitaireSystem::isCompletedRecord(table->last("endDuelGame").args.at(1).map()));
}

TEST_F(SolitaireBotTest, WinningADuelPaysDoubleAndEndsTheBot) {
    duel(55u);
    setPosition({.columns = {{"c13a12"}}, .home = {{"o", 13}, {"p", 13}, {"e", 13}, {"c", 12}}});
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    EXPECT_EQ(table->last("setReward").args.at(0).toInt(), 200);
    EXPECT_FALSE(sys->botSystem);
    run(1000);
    ASSERT_EQ(table->count("endDuelGame"), 1u);
    EXPECT_TRUE(table->last("endDuelGame").args.at(2).toBoolean());
    EXPECT_EQ(table->last("updateProgressBar").text(), "updateProgressBar(100,true)");
}

}  // namespace

}  // namespace zt::test
