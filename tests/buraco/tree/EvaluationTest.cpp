#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/StagingBuild.h"
#include "TreeTestSupport.h"
#include "buraco/tree/BuracoEvaluation.h"
#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/MatrixGen.h"
#include "buraco/tree/NodeCount.h"
#include "support/StderrFile.h"
#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "utils/AppShell.h"

namespace zt::test {
namespace {

using E = BuracoEvaluation;

BuracoState withNewMelds(const BuracoState& initial, std::initializer_list<Cards> newMelds) {
    BuracoState s = initial.clone();
    for (const auto& m : newMelds) s.melds[0].push_back(m);
    return s;
}

TEST(BuracoEvaluation, CardValuesFollowTheBellAndTwosCountTwenty) {
    const auto buraco = BuracoVariant::of("BURACO");
    EXPECT_NEAR(E::getValueOnGaussian(7), 0.9974, 1e-4);
    EXPECT_NEAR(E::getValueOnGaussian(1), 0.2295, 1e-4);
    EXPECT_EQ(E::evaluateCard(buraco, tc::fromId("e02a")), 20);
    EXPECT_EQ(E::evaluateCard(BuracoVariant::of("TRANCA"), tc::fromId("e03a")), 0);
    BuracoState s = stateOf("BURACO");
    s.melds[0].push_back(cards({"c07a", "c08a", "c09a"}));
    EXPECT_NEAR(E::applyByCardsSuitAndValue(true, s), 2.80, 0.01);
    BuracoState t = stateOf("TRANCA");
    t.melds[0].push_back(cards({"c03a"}));
    EXPECT_EQ(E::applyByCardsSuitAndValue(true, t), 0);
}

TEST(BuracoEvaluation, ProgressCountsTheStockAloneWhereFeetNeverJoinIt) {
    EXPECT_NEAR(E::getGameFinishPercentage(stateOf("TRANCA", 38)), 0, 1e-9);
    EXPECT_NEAR(E::getGameFinishPercentage(stateOf("TRANCA", 0)), 1, 1e-9);
    BuracoState b = stateOf("BURACO", 0);
    b.mortoCounter = 0;
    EXPECT_NEAR(E::getGameFinishPercentage(b), 1, 1e-9);
    EXPECT_NEAR(E::getGameFinishPercentage(stateOf("BURACOMANO", 64)), 0, 1e-9);
}

TEST(BuracoEvaluation, RulesGiveTheirWeights) {
    const BuracoState initial = stateOf("BURACO", 30);
    // Two new runs of hearts close together.
    EXPECT_EQ(E::applyObligatoryCheckNearMeldsSequence(
                  true, initial,
                  withNewMelds(initial, {cards({"c04a", "c05a", "c06a"}), cards({"c08a", "c09a", "c10a"})})),
              -20);
    EXPECT_EQ(E::applyObligatoryCheckNearMeldsSequence(
                  true, initial, withNewMelds(initial, {cards({"c04a", "c05a", "c06a"})})),
              0);
    // A new set of a value already held as a set.
    BuracoState fechado = stateOf("BURACOFECHADO", 30);
    fechado.melds[0].push_back(cards({"c08a", "e08a", "o08a"}));
    EXPECT_EQ(E::applyObligatoryCheckNearMeldsTrincas(
                  true, fechado, withNewMelds(fechado, {cards({"p08a", "c08b", "e08b"})})),
              -580);
    // Wildcards in closed-pile melds.
    const BuracoState closed = stateOf("BURACOFECHADO", 30);
    EXPECT_EQ(
        E::applyObligatoryDontUseCuringaOnTrancaGame(
            true, closed, withNewMelds(closed, {cards({"c04a", "c05a", "c02a", "c07a"})}), std::nullopt),
        -260);
    EXPECT_EQ(
        E::applyObligatoryDontUseCuringaOnTrancaGame(
            true, closed, withNewMelds(closed, {cards({"c04a", "c05a", "e02a", "c07a"})}), std::nullopt),
        -270);
    EXPECT_EQ(
        E::applyObligatoryDontUseCuringaOnTrancaGame(
            true, closed, withNewMelds(closed, {cards({"c04a", "c05a", "c02a", "c07a", "c08a", "c09a"})}),
            std::nullopt),
        -250);
    // A new set whose value lies twice in the pile can never become a canastra.
    BuracoState dead = stateOf("BURACOFECHADO", 30);
    dead.discard = cards({"o09a", "p09b"});
    EXPECT_EQ(E::applyRemovePointsByTrincaThatCannotDoAnyCanastra(
                  true, dead, withNewMelds(dead, {cards({"c09a", "e09a", "o09b"})})),
              -50);
    // A clean canastra in a game of two.
    BuracoState mano = stateOf("BURACOMANO", 30);
    EXPECT_EQ(E::applyObligatoryManoAManoRules(
                  true, mano,
                  withNewMelds(mano, {cards({"c03a", "c04a", "c05a", "c06a", "c07a", "c08a", "c09a"})})),
              100);
}

TEST(BuracoEvaluation, ClosedPileRulesReadLoneRedThreesHighAcesAndTheSeatsOfTheOtherSide) {
    // A lone red three on the table is a set: it leaves two far runs of other suits alone.
    BuracoState tranca = stateOf("TRANCA", 30);
    tranca.melds[0].push_back(cards({"c03a"}));
    EXPECT_EQ(E::applyObligatoryCheckNearMeldsSequence(
                  true, tranca,
                  withNewMelds(tranca, {cards({"c04a", "c05a", "c06a"}), cards({"p09a", "p10a", "p11a"})})),
              0);
    // Queen, king and ace miss no value; a 4-5-6 still needs the 8s that lie in the pile.
    BuracoState dead = stateOf("TRANCA", 30);
    dead.discard = cards({"o05a", "p05b", "o08a", "p08b"});
    EXPECT_EQ(E::applyRemovePointsBySequenceThatCannotDoAnyCanastra(
                  true, dead, withNewMelds(dead, {cards({"c12a", "c13a", "c01a"})})),
              0);
    EXPECT_EQ(E::applyRemovePointsBySequenceThatCannotDoAnyCanastra(
                  true, dead, withNewMelds(dead, {cards({"c04a", "c05a", "c06a"})})),
              -50);
    // The side "SOUTH" reads the memories of "WEST" and "EAST", the side "NORTH" those of "SOUTH" and
    // "NORTH": at a table of two the south side reads none, the north side both seats'.
    const struct {
        const char* type;
        bool south;
        const char* seat;
        int points;
    } seats[] = {
        {"TRANCAMANO", false, "NORTH", -50}, {"TRANCAMANO", false, "SOUTH", -50},
        {"TRANCAMANO", true, "NORTH", 0},    {"TRANCAMANO", true, "SOUTH", 0},
        {"TRANCA", true, "EAST", -50},       {"TRANCA", true, "WEST", -50},
        {"TRANCA", true, "NORTH", 0},        {"TRANCA", false, "SOUTH", -50},
        {"TRANCA", false, "EAST", 0},
    };
    for (const auto& c : seats) {
        BuracoState before = stateOf(c.type, 30);
        BuracoState laid = before.clone();
        laid.melds[c.south ? 0 : 1].push_back(cards({"c09a", "e09a", "o09b"}));
        const auto at = std::find(before.positions.begin(), before.positions.end(), c.seat);
        ASSERT_NE(at, before.positions.end()) << c.seat;
        before.memory[at - before.positions.begin()] = cards({"o09a", "p09b"});
        EXPECT_EQ(E::applyRemovePointsByTrincaThatCannotDoAnyCanastra(c.south, before, laid), c.points)
            << c.type << " " << (c.south ? "south" : "north") << " side, memory of " << c.seat;
    }
}

/// The trace is written outside production only.
using Staging = StagingBuild;

TEST(BuracoState, APlanThatMustLayThePileCardIsTriedForTheTraceOnlyOutsideProduction) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    const Cards hand = cards({"c05a", "c06a", "c07a", "e09a"});
    const int pileCard = tc::fromId("c07a");
    BuracoState s = stateOf("TRANCA");
    s.hands[0] = hand;
    NodeCount quietCount(400, clock);
    BuracoNodes quiet;
    s.generateNewSequencesWithMatrix(hand, 0, quiet, quietCount, pileCard);
    ASSERT_FALSE(quiet.empty());
    const Staging staging;
    StderrFile err;
    NodeCount count(400, clock);
    BuracoNodes traced;
    s.generateNewSequencesWithMatrix(hand, 0, traced, count, pileCard);
    ASSERT_EQ(traced.size(), quiet.size());
    for (size_t i = 0; i < traced.size(); ++i)
        EXPECT_EQ(traced[i]->data.stepCards(), quiet[i]->data.stepCards());
    EXPECT_EQ(s.hands[0], hand);
    EXPECT_TRUE(s.melds[0].empty());
    EXPECT_NE(err.written().find("meld 0: c05a"), std::string::npos) << err.written();
    NodeCount::USE_TIME() = true;
}

// The state's dumps: the whole state as text (the stock and the feet by their counts only), and
// the hands and melds written to the trace when a step asks for a card the hand lacks.
TEST(BuracoState, TheDumpsShowWhatTheStateHolds) {
    BuracoState s = stateOf("BURACO");
    s.hands[0] = cards({"c05a", "c06a", "e09a"});
    s.discard = cards({"o12a"});
    s.melds[1].push_back(cards({"p07a", "p08a", "p09a"}));
    s.mortoCounter = 1;
    s.totalT1PointsByMatch = 1250;
    s.totalT2PointsByMatch = -30;
    const std::string text = s.getGameStateAsString(true);
    EXPECT_EQ(text.rfind("BEGIN -------------------------------- print state", 0), 0u) << text;
    for (const std::string& line :
         {std::string("currentPlayer, as num: 0, as pos: SOUTH\n"), "discard: " + tc::ids(s.discard) + "\n",
          "hand SOUTH: " + tc::ids(s.hands[0]) + "\n",
          std::string("morto, i: 0, cards: \nmorto, i: 1, cards: \nmortoCounter: 1\n"),
          std::string("T1, match, i: 0, score: 1250\nT2, match, i: 1, score: -30\n"),
          std::string("stateComprou: true\n"),
          "--- melds NORTH ---\ni: 0, cards: " + tc::ids(s.melds[1][0]) + "\n--- melds SOUTH ---\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_NE(text.find("\nEND -------------------------------- print state"), std::string::npos) << text;

    const Staging staging;
    std::string written;
    {
        StderrFile err;
        BuracoLogger::DOLOG = true;
        EXPECT_THROW(s.cardsFromHandToMeld(0, cards({"c05a", "c07a"})), std::exception);
        BuracoLogger::DOLOG = false;
        written = err.written();
    }
    for (const std::string& line : {std::string("------------ BURACOSTATE PRINT HANDS --------------"),
                                    "POSITION: SOUTH, cardIds: " + tc::ids(cards({"c06a", "e09a"})),
                                    std::string("------------ BURACOSTATE PRINT MELDS --------------"),
                                    "NORTH, i: 0, cards: " + tc::ids(s.melds[1][0])})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    // A meld the side lacks is named with the side's melds.
    try {
        s.cardsFromHandToMeld(1, cards({}), 3);
        ADD_FAILURE() << "no error for a missing meld";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Null meld, posString: NORTH, meldIdx: 3, melds[NORTH]: [" + tc::ids(s.melds[1][0]) + "]");
    }
}

// The state's queries beside the search: the hand with the pile, feet and meld counts, the wait
// test and the go-out requirement.
TEST(BuracoState, TheQueriesReadTheStateAsItStands) {
    BuracoState s = stateOf("BURACO");
    s.hands[0] = cards({"c05a", "c06a"});
    s.discard = cards({"o12a"});
    EXPECT_EQ(s.getCurrentHandCardsPlusDiscard(), cards({"c05a", "c06a", "o12a"}));
    EXPECT_FALSE(s.isGoingToDelay());
    s.hands[0].push_back(tc::fromId("p02a"));
    EXPECT_TRUE(s.isGoingToDelay()) << "a two in the hand";
    s.melds[1].push_back(cards({"p07a", "p08a", "p09a"}));
    EXPECT_EQ(s.getNumCardsOnMelds(false), 3);
    EXPECT_EQ(s.getNumCardsOnMelds(true), 0);
    s.numMortoByTeam = {1, 1};
    EXPECT_EQ(s.getTotalMorto(), 2);
    EXPECT_TRUE(s.checkRequerimentsToGoOut(0)) << "three cards in hand";
    s.hands[0] = cards({"c05a"});
    EXPECT_FALSE(s.checkRequerimentsToGoOut(0)) << "one card left and no clean canastra";
    s.numMortoByTeam = {0, 1};
    EXPECT_TRUE(s.checkRequerimentsToGoOut(0)) << "no foot taken yet";
    EXPECT_FALSE(s.hasAlreadyGetFoot(0));

    // Pure runs of the team to move score 5 each, the Tranca lone red three among them.
    BuracoState t = stateOf("TRANCA");
    t.melds[0] = {cards({"o03a"}), cards({"c05a", "c06a", "c07a"}), cards({"e05a", "e06a", "p07a"})};
    t.melds[1] = {cards({"p08a", "p09a", "p10a"})};
    EXPECT_EQ(t.getMeldPointsSequence(), 10);
}

TEST(BuracoEvaluation, TheTraceWritesEveryTermAndLeavesTheScoreAsItIs) {
    BuracoState initial = stateOf("TRANCA", 30);
    initial.hands[0] = cards({"c05a", "c06a", "c07a", "e09a", "e10a"});
    BuracoState final = withNewMelds(initial, {cards({"c05a", "c06a", "c07a"})});
    final.hands[0] = cards({"e09a", "e10a"});
    Random quiet(1), traced(1);
    const double score = E::applyRules(true, initial, final, 3, std::nullopt, quiet);
    const Staging staging;
    std::string written;
    {
        StderrFile err;
        BuracoLogger::DOLOG = true;
        EXPECT_EQ(E::applyRules(true, initial, final, 3, std::nullopt, traced), score);
        BuracoLogger::DOLOG = false;
        written = err.written();
    }
    for (const char* term : {"near runs", "wildcards", "canastras", "dead runs", "run points", "rules"})
        EXPECT_NE(written.find(term), std::string::npos) << term;
}

TEST(BuracoEvaluation, TheLastTurnsScoreThePointsDifferenceAlone) {
    BuracoState initial = stateOf("BURACO", 3);
    initial.hands[0] = cards({"c05a", "c06a", "c07a", "e09a"});
    BuracoState final = withNewMelds(initial, {cards({"c05a", "c06a", "c07a"})});
    final.hands[0] = cards({"e09a"});
    Random rng(1);
    const double score = E::applyRules(true, initial, final, 3, std::nullopt, rng);
    EXPECT_EQ(score, final.getTotalPoints(0) - final.getTotalPoints(1));
}

TEST(BuracoEvaluation, GoingOutWithoutTheCanastraScoresMinusInfinity) {
    BuracoState initial = stateOf("BURACO", 20);
    initial.numMortoByTeam[0] = 1;
    initial.hands[0] = cards({"c05a", "c06a", "c07a", "e09a"});
    BuracoState final = withNewMelds(initial, {cards({"c05a", "c06a", "c07a"})});
    final.hands[0] = cards({"e09a"});
    Random rng(1);
    EXPECT_TRUE(std::isinf(E::applyRules(true, initial, final, 3, std::nullopt, rng)));
    // With a clean canastra the same play goes out for the bonus.
    initial.melds[0].push_back(cards({"e03a", "e04a", "e05a", "e06a", "e07a", "e08a", "e10a", "e11a"}));
    final = withNewMelds(initial, {cards({"c05a", "c06a", "c07a"})});
    final.melds[0][0].push_back(tc::fromId("e09a"));
    final.hands[0].clear();
    EXPECT_GE(E::applyRules(true, initial, final, 3, std::nullopt, rng), E::POINTS_TO_ADD_ON_BATER);
}

// The set test sorts the list and reads its first n cards; the card order ranks the Tranca ace,
// two and three above the king.
TEST(MatrixGen, TheSetTestReadsTheSortedHeadAndTheOrderPutsTrancaLowCardsLast) {
    const struct {
        std::vector<std::string> ids;
        int n;
        bool set;
    } cases[] = {
        {{"e09a", "c09a", "o09b"}, 3, true},
        {{"e09a", "c02a", "o09b"}, 3, true},
        {{"c02a", "o02a", "e09a"}, 3, false},
        {{"e09a", "c10a", "o09b"}, 3, false},
        // Sorted by code the clubs come first: the spade ten falls outside the first two.
        {{"e10a", "c09a", "o09b"}, 2, true},
    };
    for (const auto& c : cases) {
        Cards list = cards(c.ids);
        EXPECT_EQ(MatrixGen::isValidTrinca(list, c.n), c.set) << c.ids[0] << " " << c.n;
        EXPECT_EQ(list, tc::sorted(list));
    }
    const auto buraco = BuracoVariant::of("BURACO");
    const auto tranca = BuracoVariant::of("TRANCA");
    const int ace = tc::fromId("c01a"), king = tc::fromId("e13a");
    EXPECT_LT(MatrixGen::sortFunction(buraco, ace, king), 0);
    EXPECT_GT(MatrixGen::sortFunction(tranca, ace, king), 0);
    EXPECT_EQ(MatrixGen::sortFunction(tranca, ace, tc::fromId("o01b")), 0);
}

TEST(MatrixGen, AGapTakesAWildcardAndThreesNeverRunInTranca) {
    const auto buraco = BuracoVariant::of("BURACO");
    const auto gap = MatrixGen::doAllCombinationsSequences(buraco, cards({"c05a", "c07a", "o02a"}));
    ASSERT_EQ(gap.size(), 1u);
    EXPECT_EQ(tc::sorted(gap[0]), tc::sorted(cards({"c05a", "c07a", "o02a"})));
    const auto tranca = BuracoVariant::of("TRANCA");
    for (const auto& run :
         MatrixGen::doAllCombinationsSequences(tranca, cards({"c03a", "c04a", "c05a", "c06a"})))
        for (int c : run) EXPECT_NE(tc::value(c), 3);
    EXPECT_TRUE(MatrixGen::doAllCombinations(tranca, cards({"c03a", "e03a", "o03a"})).empty());
}

TEST(BuracoState, ATwoJoinsNoMeldThatHoldsATwo) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    NodeCount count(400, clock);
    BuracoState s = stateOf("BURACO");
    s.melds[0].push_back(cards({"c04a", "e02a", "c06a"}));
    BuracoNodes out;
    s.generateNewNodesWithMelds(cards({"o02a", "c07a"}), 0, out, count);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->data.stepCards(), cards({"c07a"}));
    NodeCount::USE_TIME() = true;
}

// A candidate becomes a node as it is offered: the windows of three run over a gap (three and four,
// then eight and nine, offer three, four and nine), and with the pile card still to lay a hand card
// that joins a meld only together with it is a step of its own, the pile card's step to follow.
TEST(BuracoState, CandidatesBecomeNodesAsOfferedAndACardMayWaitForThePileCard) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    {
        BuracoState s = stateOf("BURACO", 0);
        NodeCount count(400, clock);
        BuracoNodes out;
        s.generateNewNodesWithTrincas(cards({"e03a", "e04a", "e08a", "e09a"}), 0, out, count);
        std::vector<Cards> laid;
        for (const auto& node : out) laid.push_back(tc::sorted(node->data.stepCards()));
        EXPECT_EQ(laid, (std::vector<Cards>{cards({"e03a", "e04a", "e09a"})}));
    }
    {
        BuracoState s = stateOf("BURACOFECHADO");
        const int pileCard = tc::fromId("c07a");
        s.melds[0].push_back(cards({"c04a", "c05a", "c06a"}));
        s.hands[0] = cards({"c08a", "c07a", "e11a"});
        s.cardToJustifyCount = 1;
        NodeCount count(400, clock);
        BuracoNodes out;
        s.generateNewNodesWithMelds(s.hands[0], 0, out, count, pileCard);
        std::vector<Cards> steps;
        for (const auto& node : out) {
            steps.push_back(node->data.stepCards());
            EXPECT_EQ(node->cardToJustify, std::optional<int>(pileCard)) << tc::ids(node->data.stepCards());
        }
        EXPECT_EQ(steps, (std::vector<Cards>{cards({"c08a"}), cards({"c07a"})}));
    }
    NodeCount::USE_TIME() = true;
}

// The generators the search does not call: a suit's pair with the hand's two, the windows of three
// along a suit (the ace above a queen for a king), and the hands without second copies.
TEST(BuracoState, TheSpareGeneratorsOfferPairsWithATwoAndWindowsOfThree) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    BuracoState s = stateOf("BURACO", 0);
    {
        NodeCount count(400, clock);
        BuracoNodes out;
        s.generateNewNodeWithTrincasWithCuringas(cards({"c05a", "c06a", "o02a", "e09a"}), 0, out, count);
        ASSERT_EQ(out.size(), 2u) << "5 6 2 and 2 5 6";
        for (const auto& node : out)
            EXPECT_EQ(tc::sorted(node->data.stepCards()), cards({"c05a", "c06a", "o02a"}));
        BuracoNodes none;
        s.generateNewNodeWithTrincasWithCuringas(cards({"c05a", "c06a"}), 0, none, count);
        EXPECT_TRUE(none.empty()) << "no two in the hand";
    }
    {
        NodeCount count(400, clock);
        BuracoNodes out;
        s.generateNewNodesWithTrincas(cards({"c01a", "c12a", "c13a", "e05a", "e06a", "e07a", "e08a"}), 0, out,
                                      count);
        std::vector<Cards> laid;
        for (const auto& node : out) laid.push_back(tc::sorted(node->data.stepCards()));
        EXPECT_EQ(laid, (std::vector<Cards>{cards({"c01a", "c12a", "c13a"}), cards({"e05a", "e06a", "e07a"}),
                                            cards({"e06a", "e07a", "e08a"})}));
    }
    s.hands[0] = cards({"c05a", "c05b", "o02a", "o02b", "e09a"});
    s.filterHandCards();
    EXPECT_EQ(s.hands[0], cards({"c05a", "o02a", "o02b", "e09a"}));
    NodeCount::USE_TIME() = true;
}

// A meld without a natural card has no suit and no first value: the routines' errors reach the
// caller of the expansion and of the evaluation rules, which end that search.
TEST(BuracoState, AMeldOfTwosOnlyIsAnErrorForTheRulesThatReadItsSuitOrValues) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    NodeCount count(400, clock);
    BuracoState s = stateOf("BURACO");
    const Cards twos = cards({"c02a", "e02a", "o02a"});
    s.melds[0].push_back(twos);
    BuracoNodes out;
    EXPECT_THROW(s.generateNewNodesWithMelds(cards({"c07a"}), 0, out, count), std::exception);
    EXPECT_THROW(E::applyRemovePointsBySequenceThatCannotDoAnyCanastra(true, s, s), std::exception);
    NodeCount::USE_TIME() = true;
}

}  // namespace
}  // namespace zt::test
