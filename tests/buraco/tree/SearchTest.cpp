/*
 * Exercises the bot's play from the bottom up: the search's time budget, the candidate runs and
 * sets, the state they are laid on, the tree search and the decisions built on it. A search
 * returns a node, putOnStateByDataPlays replays its plays on the start state, and
 * generateCombinationsWithFinalState turns the difference between the two states into
 * combinations. Clocks are set by hand and random sources have fixed seeds, so results repeat.
 * NodeCount::USE_TIME() is one switch shared by all tests; those that turn it off turn it on again
 * at their end, since the time limit test relies on it.
 */
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "buraco/tree/BuracoBotBrain.h"
#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/MatrixGen.h"
#include "buraco/tree/NodeCount.h"

namespace zt::test {
namespace {

// Keeps the order of the lists and of the cards within them, so a comparison also checks the order
// in which candidates were produced.
std::vector<std::vector<std::string>> idLists(const std::vector<Cards>& list) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : list) out.push_back(idsOf(c));
    return out;
}

TEST(NodeCount, StopsOnlyPastItsLimitAndOnlyWhileTimeCounts) {
    pf::ManualClock clock;
    NodeCount budget(50, clock);
    EXPECT_EQ(budget.getTotalCount(), 0);
    clock.set(50);
    // The limit itself is still allowed: 50 of 50 goes on, 51 stops.
    EXPECT_FALSE(budget.hasToStopByTime());
    clock.set(51);
    EXPECT_TRUE(budget.hasToStopByTime());
    NodeCount::USE_TIME() = false;
    EXPECT_FALSE(budget.hasToStopByTime());
    NodeCount::USE_TIME() = true;
    budget.incNewMelds();
    budget.incNewSequences();
    EXPECT_EQ(budget.getTotalCount(), 2);
}

TEST(MatrixGen, RunsGrowFromTheLowestCardOfEachStretch) {
    const auto v = BuracoVariant::of("BURACO");
    EXPECT_EQ(
        idLists(MatrixGen::doAllCombinationsSequences(v, cards({"c05a", "c06a", "c07a", "c08a"}))),
        (std::vector<std::vector<std::string>>{{"c05a", "c06a", "c07a"}, {"c05a", "c06a", "c07a", "c08a"}}));
    EXPECT_TRUE(MatrixGen::doAllCombinationsSequences(v, cards({"c04a", "c05a"})).empty());
    const auto withWild = MatrixGen::doAllCombinationsSequences(v, cards({"c04a", "c05a", "e02a"}));
    ASSERT_EQ(withWild.size(), 1u);
    EXPECT_EQ(idsOf(withWild[0]), (std::vector<std::string>{"c04a", "c05a", "e02a"}));
}

TEST(MatrixGen, RunCandidatesInTheOrderTheyGrow) {
    using Lists = std::vector<std::vector<std::string>>;
    // Where a two is free, the run with it comes before the same stretch without it, as in 5-6-7-2
    // ahead of 5-6-7. A candidate takes one two at most as a wildcard, so with two of them 5-7 is
    // offered once per two, and 5-7-9, with its two holes, not at all. Equal candidates are not
    // merged: king, ace, two in Tranca appears twice.
    const struct {
        const char* type;
        std::vector<std::string> hand;
        Lists runs;
    } cases[] = {
        {"BURACO",
         {"c05a", "c06a", "c07a", "c08a", "o02a"},
         {{"c05a", "c06a", "o02a"},
          {"c05a", "c06a", "c07a", "o02a"},
          {"c05a", "c06a", "c07a"},
          {"c05a", "c06a", "c07a", "c08a", "o02a"},
          {"c05a", "c06a", "c07a", "c08a"}}},
        {"BURACO", {"c05a", "c07a", "o02a"}, {{"c05a", "c07a", "o02a"}}},
        // After the 8 no wildcard fits the whole run: the run from the 5 takes it.
        {"BURACO",
         {"c03a", "c05a", "c06a", "c08a", "o02a"},
         {{"c03a", "c05a", "o02a"}, {"c03a", "c05a", "c06a", "o02a"}, {"c05a", "c06a", "c08a", "o02a"}}},
        {"BURACO",
         {"c05a", "c07a", "c09a", "o02a", "e02a"},
         {{"c05a", "c07a", "o02a"},
          {"c05a", "c07a", "e02a"},
          {"c07a", "c09a", "o02a"},
          {"c07a", "c09a", "e02a"}}},
        // The ace closes the run a second time from the end.
        {"BURACO", {"c01a", "c02a", "c03a"}, {{"c01a", "c02a", "c03a"}, {"c01a", "c02a", "c03a"}}},
        // The hand's one 2 leaves its place to stand for the 4.
        {"BURACO", {"c01a", "c02a", "c03a", "c05a"}, {{"c01a", "c02a", "c03a"}, {"c03a", "c05a", "c02a"}}},
        // Two holes take no single wildcard: each stretch takes it on its own.
        {"BURACO", {"c03a", "c05a", "c07a", "o02a"}, {{"c03a", "c05a", "o02a"}, {"c05a", "c07a", "o02a"}}},
        {"BURACO", {"c05a", "c05b", "c06a", "c07a"}, {{"c05a", "c06a", "c07a"}}},
        {"BURACO", {"c04a", "c05a", "x02a", "x02b"}, {{"c04a", "c05a", "x02a"}, {"c04a", "c05a", "x02b"}}},
        {"TRANCA", {"c12a", "c13a", "c01a"}, {{"c12a", "c13a", "c01a"}}},
        {"TRANCA", {"c13a", "c01a", "c02a"}, {{"c13a", "c01a", "c02a"}, {"c13a", "c01a", "c02a"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idLists(MatrixGen::doAllCombinationsSequences(BuracoVariant::of(c.type), cards(c.hand))),
                  c.runs)
            << c.hand.front() << " .. " << c.hand.back();
}

TEST(MatrixGen, SetsAreWindowsOfOneValue) {
    const auto v = BuracoVariant::of("BURACOFECHADO");
    // The counts are of candidates, not of different sets: three cards hold only one set of three,
    // yet 3 come out, so code that walks the list must expect repeats.
    EXPECT_EQ(MatrixGen::doAllCombinations(v, cards({"c07a", "e07a", "o07a"})).size(), 3u);
    EXPECT_EQ(MatrixGen::doAllCombinations(v, cards({"c07a", "e07a", "o07a", "p07a"})).size(), 16u);
    // A pair of nines needs one two to make a set. Only o02a is used, unlike in the runs above,
    // which offer a candidate for each two.
    const auto pair = MatrixGen::doAllCombinations(v, cards({"c09a", "e09a", "o02a", "p02a"}));
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(idsOf(pair[0]), (std::vector<std::string>{"c09a", "e09a", "o02a"}));
}

TEST(MatrixGen, AClosedPilesCardToJustifyBindsTheCandidates) {
    const auto v = BuracoVariant::of("BURACOFECHADO");
    // Of two copies the run keeps the one to justify.
    const int fiveB = cards({"c05b"})[0];
    // With no card to justify, the run table above kept the first copy, c05a; here c05b has to
    // stay, or the card taken from the pile would not be in the meld that justifies it.
    EXPECT_EQ(
        idLists(MatrixGen::doAllCombinationsSequences(v, cards({"c05a", "c05b", "c06a", "c07a"}), fiveB)),
        (std::vector<std::vector<std::string>>{{"c05b", "c06a", "c07a"}}));
    // Only the group holding the card gives sets, and a run without it is no candidate.
    const Cards hand = cards({"c07a", "e07a", "o07a", "p09a", "c09a", "o09a", "c05a", "c06a"});
    const int sevenE = cards({"e07a"})[0];
    const auto sets = MatrixGen::doAllCombinations(v, hand, sevenE);
    ASSERT_EQ(sets.size(), 3u);
    for (const auto& s : sets) EXPECT_EQ(tc::value(s[0]), 7);
    EXPECT_TRUE(MatrixGen::doAllCombinationsSequences(v, hand, sevenE).empty());
}

TEST(BuracoState, CopyTakesLeaveThePileAndValidityFollowsTheFoot) {
    BuracoState s = stateOf("BURACO");
    s.currHandPos = 0;
    s.discard = cards({"c05a", "c06a", "c07a", "c08a"});
    BuracoState copy = s.clone();
    // Puts the pile's cards in the hand but leaves them in the pile too; onGetCardFromDiscardPile
    // below is the step that empties it, so taking a pile needs both calls.
    copy.cardsFromDiscardToHand(0);
    EXPECT_EQ(copy.hands[0].size(), 4u);
    EXPECT_EQ(copy.discard.size(), 4u);
    EXPECT_TRUE(s.hands[0].empty());
    copy.onGetCardFromDiscardPile(0);
    EXPECT_TRUE(copy.discard.empty());
    // No foot taken yet while feet remain: emptying the hand is allowed.
    EXPECT_TRUE(s.isValidState(true));
    // With the foot taken, a single card left counts as going out, and this side has no canastra
    // that would allow it.
    s.numMortoByTeam[0] = 1;
    s.hands[0] = cards({"c09a"});
    EXPECT_FALSE(s.isValidState(true));
    // The pile of s still has its four cards, since only the copy's was emptied; the second
    // argument makes the check reckon with what that pile will bring.
    EXPECT_TRUE(s.isValidState(true, true)) << "three pile cards still come to the hand";
    // The cards still to come are the stock's 30 and two feet of 11, so 52 of 64 remain.
    EXPECT_NEAR(stateOf("BURACO", 30).getGameFinishPercentage(), 1 - 52.0 / 64, 1e-9);
}

// The state knows no card of a foot or of another hand: a foot taken comes as unseen cards,
// which count in the hand's size and at an ordinary card's points.
TEST(BuracoState, AFootTakenComesUnseenAndUnseenCardsCount) {
    BuracoState s = stateOf("BURACO", 20);
    s.hands[0] = cards({"c05a"});
    // Seat 2 belongs to team 0, so its unseen cards are added to seat 0's points: 5 for the seen
    // five and 7 for each of the four, 33 in all.
    s.hiddenCards[2] = 4;
    EXPECT_EQ(s.getCardsInHandPoints(0), 5 + 4 * 7) << "the partner's four cards";
    s.moveFootToPlayerHand(0, 0);
    EXPECT_EQ(s.mortoCounter, 1);
    EXPECT_EQ(s.numMortoByTeam[0], 1);
    EXPECT_EQ(s.hands[0].size(), 1u);
    EXPECT_EQ(s.hiddenCards[0], 11);
    EXPECT_TRUE(s.isValidState(true)) << "one card seen and eleven unseen is no going out";
    // One of the two feet is gone, so 20 in the stock and 11 in the last foot make 31 of 64 still
    // to come.
    EXPECT_NEAR(s.getGameFinishPercentage(), 1 - 31.0 / 64, 1e-9);
    // With the counter at 0 the call must leave the hidden count alone; a second foot would raise
    // it to 22.
    s.mortoCounter = 0;
    s.moveFootToPlayerHand(0, 0);
    EXPECT_EQ(s.hiddenCards[0], 11) << "no foot left";
    BuracoState t = stateOf("TRANCA");
    t.hiddenCards[1] = 2;
    EXPECT_EQ(t.getCardsInHandPoints(1), 20);
}

TEST(BuracoNode, SearchLaysTheRunAndReportsItAsACombination) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(7);
    BuracoState s = stateOf("BURACO");
    s.hands[0] = cards({"c05a", "c06a", "c07a", "e09a", "o12a"});
    BuracoNode root(BuracoDataPlay{}, 3);
    const auto best = root.getBestCombination(true, s, nullptr, clock, rng);
    ASSERT_TRUE(best && best->node);
    // The node carries plays, not a finished table; they must be replayed on the same s that the
    // search began with, or the comparison below would report other cards.
    const BuracoState final = best->node->putOnStateByDataPlays(s);
    const auto combos = s.generateCombinationsWithFinalState(final);
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_TRUE(combos[0].hasToCreateNewMeld());
    EXPECT_EQ(idsOf(combos[0].sequence), (std::vector<std::string>{"c05a", "c06a", "c07a"}));
    NodeCount::USE_TIME() = true;
}

// A new meld is laid with its candidate's cards in card-code order (the order the early-run test
// reads them in), not in the order the meld shows: an ace that closes a run comes first.
TEST(BuracoState, NewMeldsAreLaidInCardCodeOrder) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    BuracoState s = stateOf("BURACOFECHADO");
    const Cards hand = cards({"c12a", "c13a", "c01a", "o07a", "e07a", "c07a", "p07a"});
    s.hands[0] = hand;
    NodeCount count(1000, clock);
    BuracoNodes nodes;
    s.generateNewTrincasWithMatrix(hand, 0, nodes, count);
    s.generateNewSequencesWithMatrix(hand, 0, nodes, count);
    // Without this flag the loop would also pass if no node came out at all. It watches for the
    // run whose shown order, c12a c13a c01a, differs from its code order.
    bool aceHigh = false;
    for (const auto& n : nodes) {
        const Cards laid = n->data.stepCards();
        EXPECT_EQ(laid, tc::sorted(laid)) << tc::ids(laid);
        aceHigh = aceHigh || laid == cards({"c01a", "c12a", "c13a"});
    }
    EXPECT_TRUE(aceHigh) << "the run queen, king, ace";
    NodeCount::USE_TIME() = true;
}

TEST(BuracoNode, ExtendingAMeldGivesTheCardsToAdd) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(3);
    BuracoState s = stateOf("BURACO");
    s.melds[0].push_back(cards({"c03a", "c04a", "c05a", "c06a"}));
    s.hands[0] = cards({"c07a", "c08a", "e11a", "o13a"});
    BuracoNode root(BuracoDataPlay{}, 3);
    const auto best = root.getBestCombination(true, s, nullptr, clock, rng);
    ASSERT_TRUE(best && best->node);
    const auto combos = s.generateCombinationsWithFinalState(best->node->putOnStateByDataPlays(s));
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_FALSE(combos[0].hasToCreateNewMeld());
    EXPECT_EQ(idsOf(tc::sorted(combos[0].getCardsToAddOnMeld())), (std::vector<std::string>{"c07a", "c08a"}));
    NodeCount::USE_TIME() = true;
}

TEST(BuracoNode, AChainThatLaidThePileCardAddsNothingMoreAndChildrenPlayHard) {
    pf::ManualClock clock;
    BuracoState s = stateOf("BURACO");
    const int seven = tc::fromId("c07a");
    s.melds[0].push_back(cards({"c04a", "c05a", "c06a", "c07a"}));
    s.hands[0] = cards({"c08a", "c03a"});
    NodeCount count(2000, clock);
    BuracoNodes out;
    s.generateNewNodesWithMelds(s.hands[0], 0, out, count, seven);
    EXPECT_TRUE(out.empty()) << "the pending card already stands in the meld";
    s.generateNewNodesWithMelds(s.hands[0], 0, out, count);
    EXPECT_EQ(out.size(), 2u);

    // An easy bot's root expands into nodes that the engine scores at the hard level.
    NodeCount::USE_TIME() = false;
    BuracoState b = stateOf("BURACO");
    b.hands[0] = cards({"c05a", "c06a", "c07a", "e09a", "e10a", "e11a"});
    BuracoNode root(BuracoDataPlay{}, 1);
    NodeCount budget(400, clock);
    root.spreadInBreadth(b, budget);
    ASSERT_FALSE(root.childs.empty());
    for (const auto& c : root.childs) EXPECT_EQ(c->botLevel, 3);
    NodeCount::USE_TIME() = true;
}

TEST(BuracoNode, AStateOfNoPlayAnswersTheRootOrNoneUnderAJustification) {
    pf::ManualClock clock;
    Random rng(1);
    BuracoState s = stateOf("BURACOFECHADO");
    s.hands[0] = cards({"c05a", "e09a"});
    BuracoNode root(BuracoDataPlay{}, 3);
    const auto best = root.getBestCombination(true, s, nullptr, clock, rng);
    ASSERT_TRUE(best);
    // The result points at the caller's own root, which must therefore outlive it; a root with no
    // plays stands for laying nothing.
    EXPECT_EQ(best->node, &root);
    BuracoNode justified(BuracoDataPlay{}, 3);
    // Laying nothing is no answer while a card must still be justified, and this hand cannot lay
    // o12a, so the result is empty.
    justified.cardToJustify = tc::fromId("o12a");
    EXPECT_FALSE(justified.getBestCombination(true, s, nullptr, clock, rng));
}

TEST(BuracoBotBrain, OpenPileWithAWildcardIsTakenAndAnEmptyPileNever) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(5);
    BotView view;
    view.state = stateOf("BURACO");
    view.state.hands[0] = cards({"c05a", "e09a", "o12a", "p04a", "p09a"});
    EXPECT_EQ(BuracoBotBrain::buyDecision(view, clock, rng).buy, BotDecision::BUY_DECK);
    view.state.discard = cards({"e02a"});
    // The two completes no run now, as the hand has no two close cards of one suit, and the pile
    // is still worth taking for it.
    EXPECT_EQ(BuracoBotBrain::buyDecision(view, clock, rng).buy, BotDecision::BUY_DISCARD);
    NodeCount::USE_TIME() = true;
}

// No player sees the stock's card before drawing it: a draw is decided without any plan, and the
// melds are planned once the drawn card is in the hand.
TEST(BuracoBotBrain, AStockDrawIsPlannedOnceTheDrawnCardIsInTheHand) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(5);
    BotView view;
    view.state = stateOf("BURACO", 2);
    view.state.hands[0] = cards({"c05a", "c06a", "e09a", "o12a", "p04a"});
    view.state.hiddenCards = {0, 11, 11, 11};
    const auto d = BuracoBotBrain::buyDecision(view, clock, rng);
    EXPECT_EQ(d.buy, BotDecision::BUY_DECK);
    // The flag tells the caller to draw and then ask again through planMelds; the empty
    // combinations must not be read as a decision to lay nothing.
    EXPECT_TRUE(d.planAfterDraw);
    EXPECT_TRUE(d.combinations.empty());
    // The test makes the draw itself, putting the card into the hand and taking the stock from 2
    // to 1, because planMelds plans from the view it is given.
    view.state.hands[0].push_back(tc::fromId("c07a"));
    view.state.deckSize = 1;
    const auto plan = BuracoBotBrain::planMelds(view, clock, rng);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(idsOf(tc::sorted(plan[0].sequence)), (std::vector<std::string>{"c05a", "c06a", "c07a"}));
    NodeCount::USE_TIME() = true;
}

TEST(BuracoBotBrain, ClosedPileThreeOnTopMeansTheStock) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(5);
    BotView view;
    view.state = stateOf("BURACOFECHADO");
    view.state.hands[0] = cards({"c03a", "e03a", "o12a", "p04a", "p09a"});
    view.state.discard = cards({"o03a"});
    EXPECT_EQ(BuracoBotBrain::buyDecision(view, clock, rng).buy, BotDecision::BUY_DECK);
    // A seven on top completes the hand's 5-6 of hearts: the top card is taken and justified first.
    view.state.hands[0] = cards({"c05a", "c06a", "o12a", "e12a", "p09a"});
    // The last card of the vector is the top of the pile: c07b, and not o13a, is the one to
    // justify.
    view.state.discard = cards({"o13a", "c07b"});
    const auto d = BuracoBotBrain::buyDecision(view, clock, rng);
    EXPECT_EQ(d.buy, BotDecision::BUY_DISCARD);
    ASSERT_FALSE(d.combinations.empty());
    EXPECT_TRUE(tc::has(d.combinations[0].sequence, tc::fromId("c07b")));
    NodeCount::USE_TIME() = true;
}

TEST(BuracoBotBrain, FourSeatDiscardThrowsTheLoneCardBeforeARun) {
    Random rng(2);
    BotView view;
    view.state = stateOf("BURACO");
    view.state.hands[0] = cards({"c05a", "e09a", "e10a", "e11a"});
    EXPECT_EQ(BuracoBotBrain::getLessUsefulCard(view, rng), tc::fromId("c05a"));
    BotView tranca;
    tranca.state = stateOf("TRANCA");
    tranca.state.hands[0] = cards({"c05a", "e09a", "p03a", "e11a"});
    // In Tranca the lone p03a goes before c05a, which stands just as alone.
    EXPECT_EQ(BuracoBotBrain::getLessUsefulCard(tranca, rng), tc::fromId("p03a"));
    BotView empty;
    empty.state = stateOf("BURACO");
    EXPECT_FALSE(BuracoBotBrain::getLessUsefulCard(empty, rng));
}

TEST(BuracoBotBrain, AFourSeatBotThatWouldThrowATwoThrowsItsHighestLooseCardInstead) {
    Random rng(3);
    BotView view;
    view.state = stateOf("BURACO");
    // The lone two is the shortest run; the last card of the sorted loose cards goes instead,
    // whatever the order of the hand.
    view.state.hands[0] = cards({"e11a", "c02a", "e09a", "e10a"});
    // Sorted, the hand is c02a, e09a, e10a, e11a, so e11a goes although it ends the run that the
    // test before keeps together.
    EXPECT_EQ(BuracoBotBrain::getLessUsefulCard(view, rng), tc::fromId("e11a"));
}

TEST(BuracoBotBrain, TwoSeatDiscardThrowsOneOfTwins) {
    Random rng(9);
    BotView view;
    view.state = stateOf("BURACOMANO");
    view.state.hands[0] = cards({"p07a", "p07b", "c12a", "o05a"});
    const auto card = BuracoBotBrain::getLessUsefulCard(view, rng);
    ASSERT_TRUE(card);
    // Either copy of the seven may go, so only the value is checked.
    EXPECT_EQ(tc::value(*card), 7);
}

TEST(BuracoBotBrain, CanastraCompletingAdditionsAreLaidFirst) {
    Combination newMeld;
    newMeld.sequence = cards({"o05a", "o06a", "o07a"});
    newMeld.meldIdx = 1;
    Combination completes;
    completes.meldIdx = 0;
    // Six cards on the table and c09a from the hand make seven, the length of a canastra.
    completes.cardsFromMeld = cards({"c03a", "c04a", "c05a", "c06a", "c07a", "c08a"});
    completes.sequence = cards({"c03a", "c04a", "c05a", "c06a", "c07a", "c08a", "c09a"});
    const std::vector<Cards> melds{*completes.cardsFromMeld};
    // The new meld is handed over first on purpose: unless the list is reordered, it would still
    // stand at index 0.
    const auto order = BuracoBotBrain::layingOrder({newMeld, completes}, melds);
    EXPECT_EQ(order[0].meldIdx, 0);
    EXPECT_EQ(order[1].meldIdx, 1);
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

TEST(BuracoBotBrain, PlansTheHandsRunsInEveryKindOfPile) {
    NodeCount::USE_TIME() = false;
    pf::ManualClock clock;
    Random rng(3);
    for (const char* type : {"BURACO", "BURACOFECHADO", "TRANCA", "BURACOMANO"}) {
        BotView view;
        view.state = stateOf(type);
        // Exactly two runs fit: 5-6-7 of suit c and 4-5-6 of suit p. e09a and e10a lack a
        // neighbour, the ace is too far from them and there is no two to help, so each kind of
        // pile must give the same count.
        view.state.hands[0] =
            cards({"c05a", "c06a", "c07a", "e09a", "e10a", "o12a", "p04a", "p05a", "p06a", "e01a"});
        const auto combos = BuracoBotBrain::planMelds(view, clock, rng);
        EXPECT_EQ(combos.size(), 2u) << type;
        for (const auto& c : combos) EXPECT_TRUE(c.hasToCreateNewMeld()) << type;
    }
    NodeCount::USE_TIME() = true;
}

}  // namespace
}  // namespace zt::test
