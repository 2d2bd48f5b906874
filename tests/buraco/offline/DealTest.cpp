/*
 * Checks what a deal leaves behind: the card counts of each game type, the seat that starts, the
 * order of turns, the fixed tutorial hands and the fallback from an unusable replay. Most tests
 * let the fixture deal from a given seed, then read the engine's piles and the calls recorded by
 * the table double. The position held after a deal is the seat before the one that plays first,
 * because the turn is passed on before play.
 */
#include "BuracoFixture.h"

namespace zt::test {
namespace {

class BuracoDeal : public BuracoEngineTest {};

TEST_F(BuracoDeal, HandsFeetStockAndPileOfEachGameType) {
    struct Case {
        const char* type;
        int stock, pile, dealt;
    };
    // With the two feet of 11 each row makes a whole pack: BURACO 38 + 0 + 44 + 22 = 104,
    // VEXABURACO 41 + 1 + 44 + 22 = 108. The MANO types deal 22 cards, two hands of 11 instead of
    // four.
    const Case cases[] = {
        {"BURACO", 38, 0, 44},        {"BURACOMANO", 60, 0, 22},
        {"BURACOFECHADO", 42, 0, 44}, {"BURACOFECHADOSEMTRINCAMANO", 64, 0, 22},
        {"VEXABURACO", 41, 1, 44},    {"VEXABURACOMANO", 63, 1, 22},
        {"TRANCA", 38, 0, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        deal(c.type);
        EXPECT_EQ(engine->deck->getLenght(), c.stock);
        EXPECT_EQ(engine->discard->getLenght(), c.pile);
        EXPECT_EQ(engine->mainDeck->getLenght(), 0);
        EXPECT_EQ(engine->morto[0]->getLenght(), 11);
        EXPECT_EQ(engine->morto[1]->getLenght(), 11);
        EXPECT_EQ(engine->mortoCounter, 2);
        for (const auto& s : BuracoSystem::positions()) EXPECT_EQ(hand(s)->getLenght(), 11);
        const auto dealt = table->all("distributeBuraco");
        ASSERT_EQ(static_cast<int>(dealt.size()), c.dealt);
        // The last dealt card reports what is left before the pile is started, so VEXABURACO gives
        // 41 + 1 = 42.
        EXPECT_EQ(dealt.back().args[2].toInt(), c.stock + c.pile);
        EXPECT_EQ(table->count("moveCardFromDeckToDiscard"), static_cast<size_t>(c.pile));
        // The feet are not counted in the deck shown: 108 - 22 = 86 with jokers, 104 - 22 = 82
        // without.
        EXPECT_EQ(table->last("createDeck").args[0].toInt(), ZeraruRirfile::hasJoker() ? 86 : 82);
    }
}

TEST_F(BuracoDeal, TheSameSeedDealsTheSameHand) {
    deal("BURACOFECHADO", 77);
    const std::string first = engine->getDeckAsString() + engine->getHandsAsString();
    const int firstSeat = engine->currentPosition;
    deal("BURACOFECHADO", 77);
    EXPECT_EQ(engine->getDeckAsString() + engine->getHandsAsString(), first);
    EXPECT_EQ(engine->currentPosition, firstSeat);
}

TEST_F(BuracoDeal, TheStartingSeatMovesOnByOneSeatPerFinishedHand) {
    deal("BURACO", 5);
    const int start = engine->currentPosition;
    for (int finished = 1; finished <= 2; ++finished) {
        // Repeats the seed of the first deal, so the random part of the choice is the same and
        // only the number of finished hands moves the seat. From start 0, one finished hand gives
        // 3 and two give 2.
        SysContainer2::rd() = Random(5);
        // The length of these lists stands for the number of hands finished; the points themselves
        // can be 0.
        engine->totalT1PointsByMatch.assign(static_cast<size_t>(finished), 0);
        engine->totalT2PointsByMatch.assign(static_cast<size_t>(finished), 0);
        engine->startMatch();
        int expected = start;
        for (int i = 0; i < finished; ++i) expected = expected == 0 ? 3 : expected - 1;
        EXPECT_EQ(engine->currentPosition, expected) << finished;
    }
}

TEST_F(BuracoDeal, TheTurnGoesSouthWestNorthEast) {
    deal("BURACO");
    engine->currentPosition = 0;
    std::string order;
    for (int i = 0; i < 4; ++i) {
        engine->nextPosition();
        order += BuracoSystem::positions()[static_cast<size_t>(engine->currentPosition)] + " ";
    }
    EXPECT_EQ(order, "WEST NORTH EAST SOUTH ");
    // The seat list follows the game type: with two seats, position 1 is NORTH.
    deal("TRANCAMANO");
    engine->currentPosition = 0;
    engine->nextPosition();
    EXPECT_EQ(engine->currentPosition, 1);
    EXPECT_EQ(BuracoSystem::positions()[1], "NORTH");
}

TEST_F(BuracoDeal, TutorialDealsAreFixed) {
    deal("BURACO", 11, "dev");
    EXPECT_EQ(table->count("setShowTutorial"), 1u);
    EXPECT_TRUE(engine->tutorial);
    EXPECT_EQ(engine->currentPosition, 2);  // the first turn goes to EAST
    for (const char* id : {"o06a", "o07b", "o08a", "o09a", "p03a"})
        EXPECT_TRUE(BuracoUtils::contains(cards(id)[0], *hand("SOUTH")->getCards(), true)) << id;
    EXPECT_EQ(shortIds({engine->deck->getTopCard()}), "p02b");
    const std::string stock = BuracoUtils::getIdsFromCardAsString(*engine->deck->getCards());
    // A different seed must give the same stock, as the tutorial deck does not depend on it.
    deal("BURACO", 999, "dev");
    EXPECT_EQ(BuracoUtils::getIdsFromCardAsString(*engine->deck->getCards()), stock);

    // The p02b that tops the stock in BURACO is here the card turned onto the pile, which leaves
    // e12b on top.
    deal("VEXABURACO", 11, "dev");
    EXPECT_EQ(shortIds({engine->discard->getTopCard()}), "p02b");
    EXPECT_EQ(shortIds({engine->deck->getTopCard()}), "e12b");
    deal("TRANCAMANO", 11, "dev");
    EXPECT_EQ(engine->currentPosition, 0);  // the first turn goes to NORTH

    marks.insert("tutorialTRANCA");
    EXPECT_FALSE(BuracoSystem::needShowTutorial("TRANCA", facts("dev")));
    EXPECT_FALSE(BuracoSystem::needShowTutorial("BURACO", facts("prod")));
}

TEST_F(BuracoDeal, ABrokenReplayDeckDealsAFreshWholePack) {
    BuracoReplay::clear();
    // Two cards cannot fill the hands, so the engine must drop the replay and deal 38 + 44 + 22 =
    // 104 cards. The replay is loaded before the engine is set up by hand, so that it is there
    // when the deal is made.
    BuracoReplay::get().resetAndInputReplay(std::string("--- deck: c01a,c02a\n--- fp:1\n"));
    SysContainer2::rd() = Random(3);
    table = std::make_shared<BuracoTableDouble>();
    engine = std::make_shared<BuracoSystem>(std::weak_ptr<SystemTable>(table), "BURACO");
    engine->setFacts(facts());
    engine->setTimers(timers);
    engine->setGui(table);
    engine->init(3);
    engine->onMatchesChoice(1);
    EXPECT_EQ(engine->deck->getLenght(), 38);
    for (const auto& s : BuracoSystem::positions()) EXPECT_EQ(hand(s)->getLenght(), 11);
    EXPECT_FALSE(BuracoReplay::get().hasReplay());
}

}  // namespace
}  // namespace zt::test
