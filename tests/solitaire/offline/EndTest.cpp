// The end of a deal: the win bonus, the reward, the record, new deals and the saved deal.
#include "SolitaireFixtures.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireBotSystem.h"

namespace zt::test {

namespace {

// One card from home: the king of hearts on column 1.
const SolitaireSetup ONE_TO_GO{.columns = {{"c13a12"}}, .home = {{"o", 13}, {"p", 13}, {"e", 13}, {"c", 12}}};

TEST_F(SolitaireTest, AWinPaysTheBonusAndTheRewardAndWritesTheRecord) {
    struct Case {
        std::string name;
        int mode;
        bool vip;
        int moves;
        int reward;
        int bonus;
    };
    const std::vector<Case> cases = {
        {"draw one", 1, false, 249, 100, 2000},
        {"draw three", 3, false, 99, 200, 5000},
        {"draw three with a pass", 3, true, 99, 300, 5000},
    };
    for (const auto& c : cases) {
        SolitaireFacts f = facts;
        f.userPassport = [c] { return c.vip; };
        table->clear();
        make();
        sys->setFacts(f);
        deal(41u, c.mode);
        setPosition(ONE_TO_GO);
        sys->moves = c.moves;
        const int matches = store->values["solitaire_matches"].toInt();
        send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
        const int before = 10000 - 2;  // the first tick
        EXPECT_EQ(sys->points, before + c.bonus) << c.name;
        EXPECT_EQ(table->last("setReward").args.at(0).toInt(), c.reward) << c.name;
        EXPECT_EQ(store->values["solitaire_matches"].toInt(), matches + 1);
        EXPECT_FALSE(sys->gameRunning);
        ASSERT_EQ(table->count("iWon"), 1u);
        const auto record = table->last("iWon").args.at(2).map();
        EXPECT_EQ(record->getValue("moves").toInt(), c.moves + 1) << c.name;
        EXPECT_EQ(record->getValue("mode").toInt(), c.mode);
        // The record names the generator's state after the shuffle, not the deal's seed.
        EXPECT_EQ(record->getValue("seed").toUInt(), SysContainer2::rd().getSeed());
        EXPECT_NE(record->getValue("seed").toUInt(), 41u);
        EXPECT_EQ(record->getValue("timeElapsed").toText(), "00:01");
        run(1000);
        EXPECT_EQ(table->count("endGame"), 1u) << c.name;
        const double clock = sys->timeElapsed;
        run(5000);
        EXPECT_EQ(sys->timeElapsed, clock);  // the clock stopped
    }
}

TEST_F(SolitaireTest, ADealCompletedAgainAfterItsWinAsksForTheExtraCoinsEachTime) {
    int credits = 0;
    SolitaireFacts f = facts;
    f.creditCoins = [&credits](int coins) { credits += coins; };
    sys->setFacts(f);
    deal(42u);
    setPosition(ONE_TO_GO);
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    for (int i = 0; i < 3; ++i) {
        sys->undosAvailable = 3;
        sys->undoMove();
        send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    }
    EXPECT_EQ(credits, 300);
    EXPECT_EQ(table->count("iWon"), 1u);
    EXPECT_EQ(table->count("callInitEndScreen"), 3u);
    EXPECT_EQ(store->values["solitaire_matches"].toInt(), 101);
}

TEST_F(SolitaireTest, NewDealsAfterMoreThanTwentyMovesCountTowardsTheEasyRule) {
    deal(43u);
    sys->moves = 20;
    sys->newGame();
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
    sys->moves = 21;
    sys->newGame(true);
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
    sys->moves = 21;
    sys->newGame();
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 1);
    EXPECT_EQ(table->count("removeCards"), 3u);
    EXPECT_FALSE(sys->clockExists());
    setPosition(ONE_TO_GO);
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
}

TEST_F(SolitaireTest, ASavedDealComesBackWhereItWas) {
    SolitaireSystem::registerSaveClasses();
    deal(44u);
    for (int i = 0; i < 5; ++i) sys->onBuy();
    send("getTip");
    run(3000);
    const SolitaireDeal before = sys->snapshot();
    const int points = sys->points;
    const std::string bytes = SaveGame::encodeSystem(pf::Value(sys));
    sys->setGui({});
    auto back = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(back);
    table->clear();
    sys = back;
    sys->setFacts(facts);
    sys->setTimers(timers);
    sys->setGui(table);
    ASSERT_TRUE(sys->refresh());
    EXPECT_EQ(sys->snapshot(), before);
    EXPECT_EQ(sys->points, points - 2);  // the clock goes on with a tick
    EXPECT_EQ(sys->playHistory.size(), 5u);
    EXPECT_EQ(table->last("createDeck").args.at(0).toInt(), 24);
    EXPECT_EQ(table->last("distributeColumns").args.at(1).toBoolean(), true);
    EXPECT_EQ(table->count("refreshFoundations"), 1u);
    sys->undoMove();
    EXPECT_EQ(sys->playHistory.size(), 4u);
    // A damaged save (a card twice) is refused and nothing is sent.
    sys->column(1).addCardAsInt(sys->column(2).list.back());
    table->clear();
    EXPECT_FALSE(sys->refresh());
    EXPECT_EQ(table->calls.size(), 0u);
    // A deal read back as not running would never end: it is refused as well.
    auto stopped = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(stopped);
    stopped->gameRunning = false;
    stopped->setFacts(facts);
    stopped->setTimers(timers);
    stopped->setGui(table);
    table->clear();
    EXPECT_FALSE(stopped->refresh());
    EXPECT_EQ(table->calls.size(), 0u);
    stopped->setGui({});
}

TEST_F(SolitaireTest, ADuelAgainstTheBotIsSavedAsADuel) {
    SolitaireSystem::registerSaveClasses();
    sys->startBotSystem();
    SysContainer2::rd() = Random(45u);
    sys->startGame(1, false, true, true);
    run(6000);
    const int botMoves = sys->botSystem->moves;
    EXPECT_GT(botMoves, 0);
    const std::string bytes = SaveGame::encodeSystem(pf::Value(sys));
    sys->setGui({});
    sys.reset();
    sys = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(sys);
    sys->setFacts(facts);
    sys->setTimers(timers);
    sys->setGui(table);
    ASSERT_TRUE(sys->refresh());
    EXPECT_TRUE(sys->isDuel);
    EXPECT_TRUE(sys->localDuel);
    ASSERT_TRUE(sys->botSystem);
    EXPECT_EQ(sys->botSystem->moves, botMoves);
    run(2000);
    EXPECT_EQ(sys->botSystem->moves, botMoves + 1);
}

}  // namespace

}  // namespace zt::test
