// Seating, deals, throw-ins, turns, the lead's rotation, sweeps by team and the end of a game.

#include <gtest/gtest.h>

#include "ScopaFixture.h"

namespace zt::test {
namespace {

using ScopaFlow = ScopaEngineTest;

// Called without a length, make() stops at beginConfirmation with the seats filled. The hand is
// dealt only when onMatchesChoice brings the length.
TEST_F(ScopaFlow, SeatsThePlayersAndStartsTheHandInTheProtocolsOrder) {
    make("SCOPA");
    EXPECT_EQ(table->names(), (std::vector<std::string>{"clearScoreboard", "hideBotsButton", "enterPlayer",
                                                        "enterPlayer", "enterPlayer", "enterPlayer",
                                                        "propagateMatchChoice", "beginConfirmation"}));
    std::vector<std::string> seats;
    for (const auto& c : table->all("enterPlayer")) seats.push_back(c.args.at(0).toText());
    EXPECT_EQ(seats, (std::vector<std::string>{"SOUTH", "EAST", "NORTH", "WEST"}));
    EXPECT_EQ(table->all("enterPlayer")[0].args.at(1).toText(), "me");
    EXPECT_EQ(engine->botLevel, 2);

    // Dropping the seating calls leaves only what the choice of a length sets off.
    table->clear();
    call("onMatchesChoice", {11});
    auto names = table->names();
    // A thrown-in deal shows only as another beginDistribution and createDeck.
    while (names.size() > 2 && names[0] == "beginDistribution" && names[2] == "beginDistribution")
        names.erase(names.begin(), names.begin() + 2);
    // This comparison holds however many deals were thrown in, because the loop strips one
    // beginDistribution and createDeck pair for each of them and keeps the last pair.
    EXPECT_EQ(names, (std::vector<std::string>{"beginDistribution", "createDeck", "distributeCards",
                                               "distributeToBoard", "distributeToBoard", "distributeToBoard",
                                               "distributeToBoard", "setCurrentPlayer"}));
    EXPECT_EQ(table->last("createDeck").args.at(0).toInt(), 40);
    const auto deal = table->last("distributeCards").args;
    EXPECT_EQ(deal.at(1).toText(), "SOUTH");
    EXPECT_EQ(deal.at(3).toText(), "SOUTH");
    EXPECT_EQ(deal.at(4).list()->size(), 4u);
    // Argument 6 is false for a fresh deal and argument 1 names a seat. A redraw after a restore
    // sends true and null in these places.
    EXPECT_FALSE(deal.at(6).toBoolean());
    EXPECT_EQ(deal.at(7).toInt(), 3);
    for (const auto& c : table->all("distributeToBoard")) EXPECT_EQ(c.args.at(1).list()->size(), 4u);
    EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "SOUTH");
}

TEST_F(ScopaFlow, EveryGameIsTheTutorialGameUntilTheTutorialIsSeen) {
    marks.clear();  // the tutorial has not been seen
    // A level of 3 is on offer from the start, so a botLevel of 1 shows that the choice was passed
    // over and not merely missing.
    chosenLevel = 3;
    // Each call builds a new engine and asks for facts() again, so a change to marks between two
    // calls reaches the next game. The engine gets its facts, timers and game type before it
    // starts.
    auto newGame = [&] {
        engine = std::make_shared<ScopaSystem>(table);
        engine->setFacts(facts());
        engine->setTimers(timers);
        engine->setGameType("SCOPA");
        engine->setStartScopa();
        engine->onBeginConfirmation();
        return engine->botLevel;
    };
    // Whatever the table shows of the tutorial, a game is the quick one: easy bots, no level choice,
    // as often as one starts.
    EXPECT_EQ(newGame(), 1);
    // The second game gives 1 again because starting a game does not itself mark the tutorial as
    // seen.
    EXPECT_EQ(newGame(), 1);
    // Once seen, the user gets the level choice.
    marks.push_back("tutorialSCOPA");
    EXPECT_EQ(newGame(), 3);
}

TEST_F(ScopaFlow, AnyLengthTheTableSendsIsTheLimitAndDealsAHand) {
    make("SCOPA", false, 0);
    table->clear();
    // Zero is taken as a limit like any other value and still deals a hand.
    call("onMatchesChoice", {0});
    EXPECT_EQ(engine->limitMatchPoints, 0);
    EXPECT_TRUE(engine->handInPlay());
    EXPECT_EQ(table->count("distributeCards"), 1u);
    // A length that arrives during a hand is the new limit, and a new hand is dealt.
    table->clear();
    // No onEndMatch comes first: the running hand is simply replaced. The 40 cards checked below
    // show that the old hand's cards are not added to the new deck.
    call("onMatchesChoice", {21});
    EXPECT_EQ(engine->limitMatchPoints, 21);
    EXPECT_EQ(table->count("beginDistribution"), 1u);
    EXPECT_EQ(table->count("distributeCards"), 1u);
    EXPECT_EQ(engine->allCards().size(), 40u);
}

// Four table cards leave 36 of the 40 to hand out. Four seats with three cards each use 12 a deal,
// so 36 / 12 = 3 deals; two seats use 6, so 6 deals; SCOPONE gives out all 36 at once.
struct DealsCase {
    const char* gameType;
    bool mano;
    int deals;
    size_t firstHandCards;  // all seats together
    bool firstTopIsNull;
};

TEST_F(ScopaFlow, DealsAsOftenAsTheSeatsAndCardsGive) {
    const std::vector<DealsCase> cases = {
        {"SCOPA", false, 3, 12, false},
        {"SCOPA", true, 6, 6, false},
        {"SCOPONE", false, 1, 36, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gameType) + (c.mano ? " one against one" : ""));
        // The clear must come before make(), which deals at once when it is given a length: the
        // deal counts below include that first deal.
        table->clear();
        make(c.gameType, c.mano, 11);
        // Read this before playHand(), since each later deal becomes the new last distributeCards.
        const auto first = table->last("distributeCards").args;
        size_t cards = 0;
        for (const auto& seat : first.at(0).map()->getKeys())
            cards += first.at(0).map()->getValue(seat).list()->size();
        EXPECT_EQ(cards, c.firstHandCards);
        EXPECT_EQ(first.at(2).isNull(), c.firstTopIsNull);
        playHand();
        EXPECT_EQ(table->count("distributeCards"), static_cast<size_t>(c.deals));
        EXPECT_EQ(table->count("endMatch"), 1u);
    }
}

TEST_F(ScopaFlow, ThrowsInThreeKingsOrTenAndLessOnTheTable) {
    // The limit lies between the third and fourth case: 1 + 1 + 3 + 5 = 10 is thrown in, 1 + 1 + 3
    // + 6 = 11 stands. Three kings are thrown in whatever their sum, while two kings are not
    // enough.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"o13a10", "e13a10", "c13a10", "p01a01"}, true},  {{"o13a10", "e13a10", "c13a10", "p13a10"}, true},
        {{"o01a01", "e01a01", "c03a03", "p05a05"}, true},  {{"o01a01", "e01a01", "c03a03", "p06a06"}, false},
        {{"o13a10", "e13a10", "c01a01", "p01a01"}, false},
    };
    for (const auto& [cards, thrown] : cases) EXPECT_EQ(ScopaSystem::thrownIn(scopaCards(cards)), thrown);
}

TEST_F(ScopaFlow, AThrownInDealIsDealtAgainForTheSameSeat) {
    bool seen = false;
    // Whether a deal is thrown in depends on the shuffle, so seeds are tried in turn until one
    // gives such a deal.
    for (uint32_t seed = 1; seed < 3000 && !seen; ++seed) {
        table->clear();
        make("SCOPA", false, 0, seed);
        // Only the calls that follow the choice of a length may be counted below.
        table->clear();
        call("onMatchesChoice", {11});
        // A single beginDistribution means that the first deal stood, so this seed shows nothing.
        if (table->count("beginDistribution") < 2) continue;
        seen = true;
        const auto names = table->names({"beginDistribution", "createDeck", "distributeCards"});
        EXPECT_EQ(names.back(), "distributeCards");
        // The hands go out once, after the last new deck: a thrown-in deal never reaches the
        // distributeCards call.
        EXPECT_EQ(table->count("distributeCards"), 1u);
        EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "SOUTH");
        EXPECT_FALSE(ScopaSystem::thrownIn(SeatedCards::list(engine->communityCardsList)));
        EXPECT_EQ(engine->allCards().size(), 40u);
    }
    // Without this check the test would pass without having checked anything if no seed gave such
    // a deal.
    EXPECT_TRUE(seen) << "no seed gave a thrown-in deal";
}

TEST_F(ScopaFlow, TheLeadMovesOnASeatEachHand) {
    // Both first hands are led by SOUTH. The next seat is EAST with four players, but NORTH one
    // against one, where EAST and WEST are not seated.
    for (const auto& [mano, second] :
         std::vector<std::pair<bool, std::string>>{{false, "EAST"}, {true, "NORTH"}}) {
        table->clear();
        // The high limit keeps the first hand from ending the game, so that onEndMatch deals a
        // second one.
        make("SCOPA", mano, 21);
        playHand();
        const std::string capturer = engine->lastPlayerCapture;
        // With an empty name the comparison at the end would hold even if nobody had captured.
        ASSERT_FALSE(capturer.empty());
        table->clear();
        call("onEndMatch");
        ASSERT_TRUE(engine->handInPlay());
        EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), second);
        // The last capturer stays until someone captures in the new hand.
        EXPECT_EQ(engine->lastPlayerCapture, capturer);
    }
}

// NORTH plays on SOUTH's side with four seats but is the opponent one against one, so the same
// sweep must score for team 1 in one case and for team 2 in the other.
TEST_F(ScopaFlow, ASweepByNorthCountsForItsSide) {
    struct SweepCase {
        bool mano;
        std::vector<std::string> onTable;
        std::map<std::string, std::vector<std::string>> hands;
        pf::List southPlay;  // "onPlayMobile" with a null table card, else "onCaptureOption"
        int team;
    };
    const std::vector<SweepCase> cases = {
        // Four seats: SOUTH takes the 4, EAST the 3, NORTH sweeps the 2.
        {false,
         {"e03a03", "p02a02", "o04a04"},
         {{"SOUTH", {"c04a04"}}, {"EAST", {"c03a03"}}, {"NORTH", {"c02a02"}}, {"WEST", {"c12a09"}}},
         {"c04a04", scopaCodes({"o04a04"})},
         1},
        // One against one: SOUTH lays its ace, NORTH sweeps 3 + 2 + 1.
        {true,
         {"e03a03", "p02a02"},
         {{"SOUTH", {"c01a01"}}, {"NORTH", {"c06a06"}}},
         {"c01a01", pf::Value::null()},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mano ? "one against one" : "four seats");
        make("SCOPA", c.mano, 11);
        lay(c.onTable, c.hands);
        call(c.southPlay.at(1).isNull() ? "onPlayMobile" : "onCaptureOption", c.southPlay);
        // One second is enough for the turn changes and the bots' plays up to NORTH's. With four
        // seats WEST then holds only a 9 and meets an empty table, so the last capture remains
        // NORTH's.
        timers->advance(1000);
        const auto sweeps = table->all("capture");
        // An empty list must stop the test here, as back() below needs at least one entry.
        ASSERT_FALSE(sweeps.empty());
        EXPECT_EQ(sweeps.back().args.at(0).toText(), "NORTH");
        EXPECT_TRUE(sweeps.back().args.at(3).toBoolean());
        EXPECT_EQ(engine->matchPoints1.at("SCOPAS"), c.team == 1 ? 1 : 0);
        EXPECT_EQ(engine->matchPoints2.at("SCOPAS"), c.team == 2 ? 1 : 0);
        // The card that made the sweep is kept with the seat that played it, here NORTH's 2 or 6.
        EXPECT_EQ(SeatedCards::codes(engine->scopaCards["NORTH"]),
                  (std::vector<std::string>{c.hands.at("NORTH")[0]}));
    }
}

TEST_F(ScopaFlow, TheLastCardsGoToWhoeverCapturedLast) {
    struct LastCase {
        const char* name;
        std::string capturedBefore;  // the last capturer before SOUTH's last play
        std::string taker;
    };
    for (const auto& c : std::vector<LastCase>{{"a capture in this hand or an earlier one", "EAST", "EAST"},
                                               {"no capture yet", "", "SOUTH"}}) {
        SCOPED_TRACE(c.name);
        make("SCOPA", false, 11);
        // An ace can take neither the king nor the 9, so it is laid beside them and three cards
        // remain at the end.
        lay({"e13a10", "p12a09"}, {{"SOUTH", {"c01a01"}}});
        // With no deck left and the other hands empty, SOUTH's play ends the hand instead of
        // leading to another deal.
        emptyDeckInto("NORTH");
        engine->lastPlayerCapture = c.capturedBefore;
        call("onPlayMobile", {"c01a01", pf::Value::null()});
        timers->advance(ScopaSystem::TURN_DELAY_MS);
        ASSERT_EQ(table->count("captureRemaining"), 1u);
        EXPECT_EQ(table->last("captureRemaining").args.at(0).toText(), c.taker);
        EXPECT_EQ(table->last("captureRemaining").args.at(1).list()->size(), 3u);
        // The remaining cards must be handed over before the count is shown, because they belong
        // to the piles being counted.
        EXPECT_EQ(table->names({"captureRemaining", "endMatch"}),
                  (std::vector<std::string>{"captureRemaining", "endMatch"}));
        EXPECT_EQ(engine->capturedCards[c.taker]->getLenght() >= 3, true);
    }
}

TEST_F(ScopaFlow, ALastSweepLeavesNothingToCaptureAndCountsAsASweep) {
    make("SCOPA", false, 11);
    // 3 + 4 = 7 clears the table with the very last card. That leaves no captureRemaining to send,
    // and the sweep still scores its point.
    lay({"e03a03", "p04a04"}, {{"SOUTH", {"c07a07"}}});
    emptyDeckInto("EAST");
    call("onCaptureOption", {"c07a07", scopaCodes({"e03a03", "p04a04"})});
    timers->advance(ScopaSystem::TURN_DELAY_MS);
    EXPECT_EQ(table->count("captureRemaining"), 0u);
    ASSERT_EQ(table->count("endMatch"), 1u);
    const auto t1 = table->last("endMatch").args.at(0).map()->getValue("T1").map();
    EXPECT_EQ(t1->getValue("SCOPAS").toInt(), 1);
}

struct EndCase {
    int limit;
    int total1;
    int total2;
    std::string outcome;  // "iWon", "iLost" or "next hand"
};

TEST_F(ScopaFlow, EndsTheGameWhenASideHasReachedTheLimitAlone) {
    // At a limit of 16 a draw of 16 to 16 plays on, and at 17 to 16 the higher side wins though
    // both have reached the limit. A limit of 1 differs: the game ends after any count, and a draw
    // such as 3 to 3 is reported as iLost.
    const std::vector<EndCase> cases = {
        {16, 16, 16, "next hand"}, {16, 17, 16, "iWon"}, {16, 15, 16, "iLost"}, {16, 10, 12, "next hand"},
        {1, 3, 3, "iLost"},        {1, 4, 2, "iWon"},    {11, 20, 11, "iWon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + ": " + std::to_string(c.total1) + " to " +
                     std::to_string(c.total2));
        make("SCOPA", false, c.limit);
        // The flag and the totals are set by hand so that onEndMatch finds the state left by a
        // finished count, without a hand being played.
        engine->matchEnded = true;
        engine->totalPoints1 = c.total1;
        engine->totalPoints2 = c.total2;
        table->clear();
        call("onEndMatch");
        if (c.outcome == "next hand") {
            // The number of deals is left open, since a thrown-in deal adds another
            // beginDistribution.
            EXPECT_EQ(table->count("beginDistribution") > 0, true);
            EXPECT_EQ(table->count("endGame"), 0u);
        } else {
            EXPECT_EQ(table->names({"iWon", "iLost", "endGame"}),
                      (std::vector<std::string>{c.outcome, "endGame"}));
            EXPECT_EQ(engine->totalPoints1 + engine->totalPoints2, 0);
            // Each close of the count goes by the limit and the totals as they now stand.
            table->clear();
            call("onEndMatch");
            // The totals are now 0 to 0. A limit of 1 ends even this draw as iLost, while 11 and
            // 16 have not been reached and a new hand is dealt.
            if (c.limit == 1)
                EXPECT_EQ(table->names({"iWon", "iLost", "endGame"}),
                          (std::vector<std::string>{"iLost", "endGame"}));
            else
                EXPECT_EQ(table->count("beginDistribution"), 1u);
        }
    }
}

}  // namespace
}  // namespace zt::test
