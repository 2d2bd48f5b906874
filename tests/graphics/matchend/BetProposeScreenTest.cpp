/*
 * Plays the vote on a raised stake from the proposal to its result. Server messages are put in
 * through the table's methodTable(), while the player's answers go out as endFriendlyDecision
 * calls and are read back from the test server. The player on this side sits at P1. The table's
 * stakes() holds the open vote and the choice to refuse later ones, so a vote has to be finished
 * before the next is proposed.
 */
#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/matchend/BetProposeScreen.h"
#include "graphics/matchend/MatchEndSeams.h"

namespace zt::test {
namespace {

class BetProposeScreenTest : public MatchEndTest {
  protected:
    BetProposeScreenTest() { MatchEndSeams::install(); }
    // Connects and selects the room type before the table opens, then enters a stake of 100, the
    // amount behind the "keep" text and the sums in the tests.
    std::shared_ptr<StandInTable> stakeTable() {
        connect();
        LobbySelection::selectedRoomType = "RANKEADAPRO";
        auto t = open("SUECA", "RANKEADAPRO");
        t->stakes().proCashBets->put("SOUTH", 100);
        return t;
    }
    // P1 is "ana" and the others are named by their number: players(3) gives "ana", "nick2" and
    // "nick3".
    static pf::MapPtr players(int n) {
        auto m = pf::Map::make();
        for (int i = 1; i <= n; ++i)
            m->put("P" + std::to_string(i), i == 1 ? "ana" : "nick" + std::to_string(i));
        return m;
    }
    // The arguments are the proposer, the players by seat, the own seat P1 and the raise. The
    // result is null when no vote is open afterwards. It is shared, so a test can still look at a
    // vote that the table has dropped.
    std::shared_ptr<BetProposeScreen> propose(GameScreen& t, const std::string& proposer, int n,
                                              int raise = 100) {
        t.methodTable().invoke(
            t, "onBetPropose",
            {pf::Value(proposer), pf::Value(players(n)), pf::Value("P1"), pf::Value(raise)});
        return std::dynamic_pointer_cast<BetProposeScreen>(t.stakes().betProposeScreen);
    }
    // The round trip makes sure that answers already sent have arrived. The list holds each answer
    // since the start of the test, oldest first, so it grows from vote to vote.
    std::vector<bool> decisions() {
        EXPECT_TRUE(server.roundTrip(ml));
        std::vector<bool> out;
        for (const auto& c : server.callsOf("SuecaController.endFriendlyDecision"))
            out.push_back(c.args[0].toBoolean());
        return out;
    }
    std::string text(const BetProposeScreen& v, const std::string& name) {
        return textOf(*std::dynamic_pointer_cast<pf::DisplayObjectContainer>(v.rankeadaBetDialog()), name);
    }
};

TEST_F(BetProposeScreenTest, TheVoteShowsTheStakesAndAnAcceptedRaiseDoublesTheNewStake) {
    signIn();
    auto t = stakeTable();
    auto v = propose(*t, "P2", 4);
    ASSERT_TRUE(v);
    EXPECT_TRUE(t->stakes().isBetProposeScreenVisible());
    EXPECT_EQ(text(*v, "keep"), ResourceBundle::get("rankeadaBetKeep", 100));
    EXPECT_EQ(text(*v, "addBet"), ResourceBundle::get("rankeadaBetRaise", 100));
    // The stake of 100 and the raise of 100 make 200; once the raise is accepted the result names
    // twice that, 400.
    EXPECT_EQ(text(*v, "updateValue"), "200");
    // Four players: the others but the proposer, the first in slot 3, then slots 1 and 2.
    EXPECT_EQ(v->slots, (std::vector<std::string>{"nick3", "nick4", "ana"}));
    advance(1300);
    click(
        find(*std::dynamic_pointer_cast<pf::DisplayObjectContainer>(v->rankeadaBetDialog()), "acceptButton"));
    t->methodTable().invoke(*t, "onEndFriendlyDecision", {pf::Value("P3"), pf::Value(true)});
    t->methodTable().invoke(*t, "onBetProposeFinished", {pf::Value(true)});
    EXPECT_EQ(text(*v, "result2"), ResourceBundle::get("resultRaiseBetValue", 400));
    // The result stays up for about 3 s before the table lets go of the vote and the dialog leaves
    // the screen.
    advance(3100);
    EXPECT_FALSE(t->stakes().betProposeScreen);
    EXPECT_FALSE(v->rankeadaBetDialog()->parent());
    // One answer only: the decision of P3 came from the server and is not sent back.
    EXPECT_EQ(decisions(), std::vector<bool>{true});
}

TEST_F(BetProposeScreenTest, TheEndOfTheTimeSendsARefusalAfterAnAcceptanceAndForSilence) {
    signIn();
    auto t = stakeTable();
    auto v = propose(*t, "P2", 2);
    // A single other player takes the middle slot. With three players, as further down, the two
    // who did not propose take the outer slots and the middle one is empty.
    EXPECT_EQ(v->slots, (std::vector<std::string>{"", "ana", ""}));
    advance(1300);
    v->acceptClicked();
    advance(15000);
    // The refusal follows the acceptance when no result came in time.
    EXPECT_EQ(decisions(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(v->rankeadaBetDialog()->parent());  // waiting for the result

    // This result ends the first vote, so that the next proposal opens a new one.
    t->methodTable().invoke(*t, "onBetProposeFinished", {pf::Value(false)});
    advance(3100);
    auto silent = propose(*t, "P2", 3);
    EXPECT_EQ(silent->slots, (std::vector<std::string>{"nick3", "", "ana"}));
    advance(15100);
    // The first two answers are from the earlier vote; the third is the refusal sent for a player
    // who never pressed anything.
    EXPECT_EQ(decisions(), (std::vector<bool>{true, false, false}));
}

TEST_F(BetProposeScreenTest, RefusingNextRaisesRefusesTheNextProposalByItself) {
    signIn();
    auto t = stakeTable();
    auto v = propose(*t, "P2", 2);
    advance(1300);
    v->refuseNextClicked();
    EXPECT_TRUE(t->stakes().refuseNextBets);
    EXPECT_TRUE(decisions().empty());  // the open vote is not decided by the box
    v->refuseClicked();
    // The server's echo of the same refusal changes nothing.
    t->methodTable().invoke(*t, "onEndFriendlyDecision", {pf::Value("P1"), pf::Value(false)});
    t->methodTable().invoke(*t, "onBetProposeFinished", {pf::Value(false)});
    advance(3100);
    // The returned screen is not needed: nobody presses a button in this vote.
    propose(*t, "P2", 2);
    advance(1300);
    // One refusal from the click and one sent without a click. A third entry would mean that the
    // server's echo had been answered.
    EXPECT_EQ(decisions(), (std::vector<bool>{false, false}));
}

// Without an answer the player never moved on to waiting, so the result appears while the buttons
// are still there and the waiting part stays hidden.
TEST_F(BetProposeScreenTest, TheResultLeavesTheButtonsOfAPlayerWhoDidNotAnswer) {
    signIn();
    auto t = stakeTable();
    auto v = propose(*t, "P2", 2);
    advance(1600);
    auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(v->rankeadaBetDialog());
    ASSERT_TRUE(find(*dialog, "betButtons")->visible());
    t->methodTable().invoke(*t, "onBetProposeFinished", {pf::Value(false)});
    EXPECT_TRUE(find(*dialog, "result")->visible());
    EXPECT_TRUE(find(*dialog, "betButtons")->visible());
    EXPECT_FALSE(find(*dialog, "waitingPlayers")->visible());
}

TEST_F(BetProposeScreenTest, TheProposerWaitsWithoutButtons) {
    signIn();
    auto t = stakeTable();
    // Proposer and own seat are both P1 here, which makes this player the one who asked: there is
    // nothing to decide, only to wait for.
    t->methodTable().invoke(*t, "onBetPropose",
                            {pf::Value("P1"), pf::Value(players(2)), pf::Value("P1"), pf::Value(50)});
    auto v = std::dynamic_pointer_cast<BetProposeScreen>(t->stakes().betProposeScreen);
    ASSERT_TRUE(v);
    advance(1600);
    auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(v->rankeadaBetDialog());
    EXPECT_FALSE(find(*dialog, "betButtons")->visible());
    EXPECT_TRUE(find(*dialog, "waitingPlayers")->visible());
    // The proposer is left out of the slots, so "nick2" stands alone in the middle.
    EXPECT_EQ(v->slots, (std::vector<std::string>{"", "nick2", ""}));
}

}  // namespace
}  // namespace zt::test
