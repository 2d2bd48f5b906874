/*
 * Checks how a Scala 40 match is seated, dealt and restarted, by running the fixture's engine
 * against a recording table and a manual clock. The tests start a match, pass turns or let timers
 * fire, then compare the engine's piles and hands with the calls the table received. Normal deals
 * follow the shared random generator, so a test that wants a deal repeated must seed it again
 * first. An ordinary restart is ignored during the first round, which is why turns are passed
 * before the next startMatch.
 */
#include <algorithm>

#include "Scala40Fixture.h"

namespace zt::test {

namespace {

// Builds the ids of a full double pack as suit, two-digit value, deck and "00", such as "o01a00".
// Each deck gives 4 * 13 cards and two jokers, so the list has 2 * 54 = 108 entries.
std::vector<std::string> twoDecks() {
    std::vector<std::string> out;
    for (const char* deck : {"a", "b"}) {
        for (const char* suit : {"o", "e", "c", "p"})
            for (int v = 1; v <= 13; ++v)
                out.push_back(std::string(suit) + (v < 10 ? "0" : "") + std::to_string(v) + deck + "00");
        out.push_back(std::string("x00") + deck + "00");
        out.push_back(std::string("y00") + deck + "00");
    }
    return out;
}

}  // namespace

TEST_F(Scala40EngineTest, AMatchSeatsEveryoneAndDealsTheHundredAndEightCardsOnce) {
    start(Scala40System::HARD);
    EXPECT_EQ(
        table->names({"hideBotsButton", "enterPlayer", "setSeedText", "beginDistributionScala40",
                      "distributeCardsScala40", "updateScore", "moveFirstCardToTrash", "setCurrentPlayer"}),
        (std::vector<std::string>{"hideBotsButton", "enterPlayer", "enterPlayer", "enterPlayer",
                                  "enterPlayer", "setSeedText", "beginDistributionScala40",
                                  "distributeCardsScala40", "updateScore", "moveFirstCardToTrash",
                                  "setCurrentPlayer"}));
    // The user sits at SOUTH and the bots follow in turn order, taking the numbers 4, 1 and 9 that
    // the fixture's drawBots returns.
    EXPECT_EQ(
        table->texts("enterPlayer"),
        (std::vector<std::string>{"enterPlayer(SOUTH,me,av7)", "enterPlayer(WEST,bot-4,avBot7)",
                                  "enterPlayer(NORTH,bot-1,avBot4)", "enterPlayer(EAST,bot-9,avBot12)"}));
    EXPECT_EQ(engine->botLevel, Scala40System::HARD);
    EXPECT_EQ(engine->positions, Scala40System::allSeats());

    auto all = allCards();
    auto expected = twoDecks();
    // Multisets are compared, so a card dealt twice fails here as surely as a lost one.
    EXPECT_EQ(all, std::multiset<std::string>(expected.begin(), expected.end()));
    for (const auto& seat : engine->positions) EXPECT_EQ(engine->hand(seat)->getLenght(), 13) << seat;
    EXPECT_EQ(engine->discard->getLenght(), 1);
    // Four hands of 13 and the card turned up leave 55 cards in the draw pile.
    EXPECT_EQ(engine->deck->getLenght(), 108 - 52 - 1);

    // The table deals from the pile it is told of: the card turned up is the top it was sent.
    const auto dealt = table->last("distributeCardsScala40");
    ASSERT_EQ(dealt.args.size(), 8u);
    EXPECT_EQ(dealt.args.at(0).toInt(), 108);
    EXPECT_EQ(dealt.args.at(3).toText(), "SOUTH");
    const auto turned = table->last("moveFirstCardToTrash");
    // Argument 4 of the deal is the card the table will turn up. It must match both the later move
    // and the engine's own discard pile, or the table and the engine would show different cards.
    EXPECT_EQ(turned.args.at(0).toText(), dealt.args.at(4).toText());
    EXPECT_EQ(turned.args.at(0).toText(), engine->discard->getTopCard()->getCardId());
    // The second argument is the draw pile's new top, once the turned card has left it.
    EXPECT_EQ(turned.args.at(1).toText(), engine->deck->getTopCard()->getCardId());
    EXPECT_EQ(table->texts("setCurrentPlayer"), (std::vector<std::string>{"setCurrentPlayer(SOUTH)"}));
    EXPECT_TRUE(engine->isFirstBuy);
    EXPECT_TRUE(engine->buying);
    EXPECT_TRUE(engine->isInFirstRound);
    EXPECT_EQ(table->texts("beginDistributionScala40").size(), 1u);
    EXPECT_EQ(table->last("beginDistributionScala40").args.at(3).toInt(), 101);
}

TEST_F(Scala40EngineTest, TheSameSeedDealsTheSameGame) {
    start();
    const auto south = handOf("SOUTH");
    const auto east = handOf("EAST");
    // The first deal has already used up draws, so the generator must be put back to its seed
    // before the second start.
    SysContainer2::rd() = Random(SEED);
    start();
    EXPECT_EQ(handOf("SOUTH"), south);
    EXPECT_EQ(handOf("EAST"), east);
    // The fixture gives each engine the same chance seed, so only the shared generator can make
    // this deal differ.
    SysContainer2::rd() = Random(SEED + 1);
    start();
    EXPECT_NE(handOf("SOUTH"), south);
}

TEST_F(Scala40EngineTest, EachGameOfAMatchStartsWithTheNextSeat) {
    start();
    std::vector<std::string> firsts{engine->currentPlayer};
    for (int game = 1; game < 5; ++game) {
        // Without this the startMatch below would be ignored and the same seat would be recorded
        // again.
        endFirstRound();
        engine->startMatch();
        firsts.push_back(engine->currentPlayer);
    }
    // The first player's index goes 0, 1, 2, 3 and wraps to 0 in the fifth game.
    EXPECT_EQ(firsts, (std::vector<std::string>{"SOUTH", "WEST", "NORTH", "EAST", "SOUTH"}));
}

TEST_F(Scala40EngineTest, AfterAnEliminationTheFirstPlayerCountsInTheShortenedList) {
    start();
    for (int game = 1; game < 3; ++game) {
        endFirstRound();
        engine->startMatch();
    }
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    endFirstRound();
    // The seat is removed between games. Three seats stay, SOUTH, NORTH and EAST, so following the
    // order of seats by name would give EAST instead.
    std::erase(engine->positions, std::string("WEST"));
    // The index stays at 2, so the next game takes index 3 of three seats: it wraps to "SOUTH".
    engine->startMatch();
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_FALSE(engine->hands.contains("WEST"));
}

TEST_F(Scala40EngineTest, AGameDoesNotRestartWhileItsFirstRoundLasts) {
    start();
    const auto south = handOf("SOUTH");
    engine->nextPlayer();
    // The turn is at WEST and the round is not over, so this call must leave hands and turn alone
    // and send the table no second deal.
    engine->startMatch();
    EXPECT_EQ(handOf("SOUTH"), south);
    EXPECT_EQ(engine->currentPlayer, "WEST");
    EXPECT_EQ(table->count("distributeCardsScala40"), 1u);
}

TEST_F(Scala40EngineTest, SeatsRemovedByTheStaffKeepTheirNickShow102AndAreNeverDealt) {
    make();
    // SOUTH is listed too, yet the user's seat stays in the match with 0 points.
    Scala40System::positionsToRemoveByCheat() = {"WEST", "EAST", "SOUTH"};
    engine->startGame(Scala40System::EASY);
    EXPECT_EQ(engine->positions, (std::vector<std::string>{"SOUTH", "NORTH"}));
    EXPECT_EQ(engine->playersPoints["WEST"], 102);
    EXPECT_EQ(engine->playersPoints["EAST"], 102);
    EXPECT_EQ(engine->playersPoints["SOUTH"], 0);
    EXPECT_EQ(engine->nickPerPosition["WEST"], "bot-4");
    // The list is static and outlives the engine, so the start has to empty it or the next match
    // would lose seats as well.
    EXPECT_TRUE(Scala40System::positionsToRemoveByCheat().empty());
    EXPECT_EQ(engine->hands.size(), 2u);
    // Only two hands are dealt: 108 - 26 - 1 = 81 cards stay in the draw pile.
    EXPECT_EQ(engine->deck->getLenght(), 108 - 26 - 1);
    EXPECT_EQ(allCards().size(), 108u);
    // With two seats left, two changes of turn complete the first round.
    engine->nextPlayer();
    engine->nextPlayer();
    EXPECT_FALSE(engine->isInFirstRound);
    engine->startMatch();
    EXPECT_EQ(engine->currentPlayer, "NORTH");
}

TEST_F(Scala40EngineTest, TheTutorialGameDealsItsFixedHandsAndIsNeverSaved) {
    // The fixture marks the tutorial as seen, so the mark must go before the engine asks for it.
    marks.clear();
    make();
    engine->onBeginConfirmation();
    EXPECT_FALSE(canSave);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(table->count("distributeCardsScala40"), 0u);
    // The deal waits on a timer, which is why no deal was counted before the clock moved.
    timers->advance(250);
    ASSERT_EQ(table->count("distributeCardsScala40"), 1u);
    EXPECT_EQ(engine->botLevel, Scala40System::EASY);
    EXPECT_EQ(handOf("SOUTH"),
              (std::vector<std::string>{"x00a00", "c02a00", "e02a00", "p02a00", "c05a00", "o06a00", "e07a00",
                                        "p08a00", "c09a00", "e10a00", "e11a00", "e12a00", "e13a00"}));
    EXPECT_EQ(handOf("WEST"),
              (std::vector<std::string>{"c01b00", "o03b00", "e03b00", "c03b00", "e02b00", "e06b00", "e11b00",
                                        "y00b00", "e09a00", "p09b00", "o09b00", "p12a00", "o13b00"}));
    // Only the size is checked for NORTH. The next test covers which cards it gets.
    EXPECT_EQ(handOf("NORTH").size(), 13u);
    EXPECT_EQ(allCards().size(), 108u);
    EXPECT_EQ(table->texts("setShowTutorial"), (std::vector<std::string>{"setShowTutorial(true)"}));
    EXPECT_TRUE(engine->hadToShowTutorial);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    // A tutorial table's ready message leaves every seat to the tutorial.
    engine->nextPlayer();
    engine->onReadyToPlay();
    timers->advance(5000);
    // One entry means that the change of turn and the ready message together gave WEST a single
    // move.
    EXPECT_EQ(botMoves, (std::vector<std::string>{"WEST"}));
    marks.insert("tutorialSCALA40");
}

// The lesson's steps need the same cards every time: its stock is one, whatever the shared generator.
TEST_F(Scala40EngineTest, TheTutorialGamesStockIsTheSameWhateverTheSharedGenerator) {
    marks.clear();
    const auto dealTutorial = [&](uint32_t seed) {
        SysContainer2::rd() = Random(seed);
        make();
        engine->onBeginConfirmation();
        timers->advance(250);
        // The pile's ids are compared in order, so the cards still to be drawn must match too, not
        // just a dealt hand.
        return std::make_pair(handOf("NORTH"), engine->deck->getCardsId());
    };
    const auto first = dealTutorial(SEED);
    EXPECT_EQ(dealTutorial(SEED), first);
    EXPECT_EQ(dealTutorial(SEED + 1), first);
    // The shared generator took the shuffle's draws all the same: the next game is dealt as its seed gives.
    Random expected(SEED + 1);
    // The last deal was seeded with SEED + 1. Taking one draw for each card of the deck from a
    // generator with that seed must end in the same state.
    for (int i = 0; i < engine->deckSize; ++i) expected.getNext();
    EXPECT_EQ(SysContainer2::rd().getSeed(), expected.getSeed());
    marks.insert("tutorialSCALA40");
}

TEST_F(Scala40EngineTest, WithTheTutorialSeenTheDialogChoosesTheLevel) {
    // HARD differs from the fixture's default choice, so the level checked below can only come
    // from this answer.
    chosenLevel = Scala40System::HARD;
    make();
    engine->onBeginConfirmation();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(engine->botLevel, Scala40System::HARD);
    EXPECT_TRUE(canSave);
    EXPECT_EQ(table->count("setShowTutorial"), 0u);
    EXPECT_FALSE(engine->hadToShowTutorial);
}

TEST_F(Scala40EngineTest, TheStaffDealStartsAtOnceWithSouthEvenInAFirstRound) {
    start();
    engine->nextPlayer();
    // Unlike startMatch, this call deals again in the middle of the first round and puts both the
    // turn and the first player back to SOUTH.
    call("startLockedMatch");
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->firstPlayer, 0);
    auto north = handOf("NORTH");
    // Only which cards NORTH holds matters here, so their order is removed before comparing.
    std::sort(north.begin(), north.end());
    EXPECT_EQ(north,
              (std::vector<std::string>{"c01b00", "c03b00", "c05b00", "e01b00", "e03b00", "e05b00", "e13a00",
                                        "o01b00", "o03b00", "o05b00", "p01b00", "p03b00", "p05b00"}));
    EXPECT_EQ(handOf("EAST").size(), 13u);
    EXPECT_EQ(allCards().size(), 108u);
    EXPECT_EQ(table->count("distributeCardsScala40"), 2u);
}

// With the bots playing every seat, a staff deal made while a discard's change of turn waits: the old
// change of turn never runs into the new deal, and the new deal's first move is played.
TEST_F(Scala40EngineTest, AStaffDealMadeWhileTheTurnIsChangingStillPlaysItsFirstMove) {
    start();
    engine->cheat_autoplay = true;
    endFirstRound();
    // The draw counts as done, so the discard below is accepted.
    engine->buying = false;
    ASSERT_EQ(engine->currentPlayer, "SOUTH");
    ASSERT_TRUE(call("onPlayMobile",
                     {"DISCARDPILE_CLIKED", pf::toValue(std::vector<std::string>{handOf("SOUTH")[0]}), -1})
                    .toBoolean());
    // This is long enough for the queued table calls but not for the change of turn, which must
    // still be waiting when the staff deal comes.
    settle();
    ASSERT_TRUE(engine->nextPlayerCallScheduled);
    call("startLockedMatch");
    call("onReadyToPlay");
    timers->advance(5000);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    // The list is not cleared during the test, so a move left over from the earlier turns or from
    // the old change of turn would show up as an extra entry.
    EXPECT_EQ(botMoves, (std::vector<std::string>{"SOUTH"}));
}

}  // namespace zt::test
