// The engine's side of an online duel: what goes to the opponent, and how the duel ends.
#include "SolitaireFixtures.h"

namespace zt::test {

namespace {

const SolitaireSetup TWO_TO_GO{
    .columns = {{"o13a12", "c13a12"}}, .flipped = {1}, .home = {{"o", 12}, {"p", 13}, {"e", 13}, {"c", 12}}};

class SolitaireDuelTest : public SolitaireTest {
  protected:
    void onlineDuel(double seed) {
        sys->startGame(1, false, true, false, seed);
        run(1000);
    }
};

TEST_F(SolitaireDuelTest, BothPlayersOfADuelAreDealtTheServersSeed) {
    onlineDuel(3141592653.0);
    const SolitaireDeal mine = sys->snapshot();
    EXPECT_EQ(table->last("setSeedText").args.at(0).toText(), "3141592653");
    make();
    SysContainer2::rd() = Random(5u);  // whatever the generator held before
    onlineDuel(3141592653.0);
    EXPECT_EQ(sys->snapshot(), mine);
}

// The duel bot is handed the same screen: the user is seated and the distribution begun once more;
// from its own deal on the bot stays off the screen.
TEST_F(SolitaireDuelTest, TheBotIsHandedTheScreenWhichSeatsTheUserAndBeginsTheDistributionAgain) {
    sys->setGui(table);
    const std::vector<std::string> seated = table->texts("enterPlayer");
    ASSERT_EQ(seated.size(), 2u);
    table->clear();
    sys->startBotSystem();
    EXPECT_EQ(table->names(), (std::vector<std::string>{"enterPlayer", "beginDistribution"}));
    EXPECT_EQ(table->texts("enterPlayer"), std::vector<std::string>{seated.back()});
    SysContainer2::rd() = Random(45u);
    sys->startGame(1, false, true, true);
    ASSERT_TRUE(sys->botSystem);
    EXPECT_TRUE(sys->botSystem->isBotSystem);
}

TEST_F(SolitaireDuelTest, FoundationMovesAndTurnUpsGoToTheOpponent) {
    onlineDuel(99.0);
    setPosition(TWO_TO_GO);
    table->clear();
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    // The king goes home and turns up the king of diamonds: the flip and the foundation move are both sent.
    ASSERT_EQ(table->count("sendDuelPlay"), 2u);
    const auto tops = table->last("sendDuelPlay").args.at(0).map();
    EXPECT_EQ(tops->getValue("c").toText(), "c13a12");
    EXPECT_EQ(tops->getValue("o").toText(), "o12a11");
    EXPECT_EQ(table->last("updateProgressBar").args.at(1).toBoolean(), true);
    // Completing the deal only announces the win; nothing counts until the server's word.
    send("checkPossiblePlay", {pf::Value(1), pf::Value("o13a12")});
    EXPECT_EQ(table->count("duelMyWin"), 1u);
    EXPECT_EQ(table->count("iWon"), 0u);
    EXPECT_EQ(store->values["solitaire_matches"].toInt(), 100);
    sys->endGame("win");
    EXPECT_EQ(table->count("iWon"), 1u);
    EXPECT_EQ(table->last("setReward").args.at(0).toInt(), 200);
    EXPECT_EQ(table->count("sendRequestInfo"), 1u);
    EXPECT_EQ(store->values["solitaire_matches"].toInt(), 101);
}

TEST_F(SolitaireDuelTest, TheOpponentsWinEndsTheDuelAsLostAndALaterCompletionCountsNothing) {
    onlineDuel(98.0);
    auto theirs = pf::Map::make({{"nick", pf::Value("rival")}, {"progress", pf::Value(100)}});
    EXPECT_TRUE(SolitaireSystem::isCompletedRecord(theirs));
    EXPECT_FALSE(SolitaireSystem::isCompletedRecord(pf::Map::make({{"progress", pf::Value(64)}})));
    EXPECT_FALSE(SolitaireSystem::isCompletedRecord(nullptr));
    sys->endGame("lose", theirs);
    EXPECT_TRUE(sys->gameLost);
    EXPECT_EQ(table->count("iLost"), 1u);
    run(1000);
    ASSERT_EQ(table->count("endDuelGame"), 1u);
    EXPECT_EQ(table->last("endDuelGame").args.at(1).map()->getValue("nick").toText(), "rival");
    setPosition(TWO_TO_GO);
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    send("checkPossiblePlay", {pf::Value(1), pf::Value("o13a12")});
    EXPECT_EQ(table->count("callInitEndScreen"), 1u);
    EXPECT_EQ(table->count("iWon"), 0u);
    sys->endGame("bogus");
    EXPECT_EQ(table->count("iWon"), 0u);
}

TEST_F(SolitaireDuelTest, ReactionsGoToTheTableAndTheOpponentAndQuitDropsTheTable) {
    onlineDuel(97.0);
    send("onUserMessage", {pf::Value("/reactionlove"), pf::Value(false)});
    EXPECT_EQ(table->last("userMessage").text(), "userMessage(tester,/reactionlove,SOUTH)");
    EXPECT_EQ(table->last("propagateReaction").text(), "propagateReaction(/reactionlove)");
    send("onPropagableAction", {pf::Value("quit")});
    EXPECT_FALSE(sys->hasGui());
    const size_t calls = table->calls.size();
    sys->onBuy();
    run(5000);
    EXPECT_EQ(table->calls.size(), calls);
}

}  // namespace

}  // namespace zt::test
