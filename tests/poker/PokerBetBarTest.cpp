// The poker table's bottom bar driven by taps and drags at screen positions: the amounts the slider,
// plus and minus offer and send (a maximum of -1 setting none), a refused action leaving the bar
// off, a press slid off a button, and the auto-action boxes.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/InputManager.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// Each test connects, opens a table and then scripts the server through a session whose steps run
// in the order listed. turnWith only builds such a list; nothing happens until it is passed to
// run.
class PokerBetBarTest : public zt::test::PokerTableTest {
  protected:
    /// A hold'em table of four with the user's cards dealt, the user's stack, and the user's turn with
    /// the range.
    std::vector<zt::test::SessionStep> turnWith(double stack, double cobrir, double min, double max) {
        // The range is sent before the turn, so the bar has its limits when the turn opens it. The
        // lowest raise the tests expect is cobrir plus min, for example 30 + 20 = 50.
        return join(seat({"A", "C"}, stack),
                    {send("beginDistribution2", {false}), send("setDealer", {"A", "A", "C", 0}),
                     send("distributePokerTexas", {codes({"A", "C"}), codes({"p10", "p11"}), false}),
                     wait(3000), send("setBetRange", {cobrir, min, max}), send("setCurrentPlayer", {"A"}),
                     wait(1500), expect("startCurrentPlayerTimer", pf::List{})});
    }
    /// Drags the coin from where it stands to the table's x.
    void dragCoinTo(PokerGameScreen& t, double x) {
        auto coin = t.getObj("coin");
        // Pointer events take stage positions while x is in the table's own coordinates, so both
        // ends are converted first.
        const pf::Point from = coin->localToGlobal({0, 0});
        const pf::Point to = t.gameScreen->localToGlobal({x, coin->y()});
        host.pointerDown(from.x, from.y);
        // The stop halfway makes this a drag in two moves and not a single jump.
        host.pointerMove((from.x + to.x) / 2, to.y);
        host.pointerMove(to.x, to.y);
        host.pointerUp(to.x, to.y);
    }
};

TEST_F(PokerBetBarTest, TheSliderOffersTheLowestRaiseMultiplesOfTheStepAndTheStackAtItsEnd) {
    connect();
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_3");
    auto s = pokerSession();
    // Lowest raise 30 + 20 = 50, step 20, and no cap, so the stack of 1000 is the top.
    ASSERT_TRUE(s.run(turnWith(1000, 30, 20, -1)));
    ASSERT_TRUE(shown(t->getObj("bet_field"))) << "the slider is on at this stake level";
    // The coin's distance from its start, and the amount it offers: (step 20, lowest 50, stack 1000).
    const struct {
        double offset;
        double amount;
    } cases[] = {{0, 50}, {2, 60}, {6, 80}, {10, 100}, {88, 520}, {177, 1000}, {300, 1000}};
    // The rows fit a straight line from 50 to 1000 over 177 units, brought to the step: offset 88
    // gives about 522 and offers 520. The start offers 50 although that is no multiple of 20, and
    // offset 300 lies past the end and is held at the stack.
    for (const auto& c : cases) {
        dragCoinTo(*t, t->coinBaseX1 + c.offset);
        // currentBet can be empty; -1 matches none of the amounts, so an empty one fails with the
        // row's offset.
        EXPECT_EQ(t->currentBet.value_or(-1), c.amount) << "offset " << c.offset;
    }
    // Relies on the last row above having left the coin at the whole stack.
    EXPECT_EQ(textOf(t->tableClip("button_raise")->getChild<pf::TextField>("texto2")),
              GameScreen::getString("allIn"))
        << "the whole stack reads all in";
    EXPECT_EQ(t->tableClip("button_raise")->getChild<pf::TextField>("texto2")->textColor(), 0xFCF064u);
    ASSERT_TRUE(tap(*t, "button_raise"));
    ASSERT_TRUE(s.run({expect("onPlayMobile", {"RAISE", 1000})}));
}

TEST_F(PokerBetBarTest, AServerCapBoundsTheSliderPlusAndWhatIsSent) {
    connect();
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_3");
    auto s = pokerSession();
    // Lowest raise 20 + 20 = 40, and a cap of 300 far below the stack of 5000.
    ASSERT_TRUE(s.run(turnWith(5000, 20, 20, 300)));
    // From 40 to 300 there are 13 steps of 20, so thirty taps push well past the limit, here and
    // again on the way down.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(tap(*t, "button_plus"));
    EXPECT_EQ(t->currentBet.value_or(-1), 300) << "plus stops at the cap";
    EXPECT_LT(t->getObj("coin")->x(), t->coinBaseX2) << "short of the end: the cap is below the stack";
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(tap(*t, "button_minus"));
    EXPECT_EQ(t->currentBet.value_or(-1), 40) << "minus stops at the lowest raise";
    // The coin is back at the low end by now, so the drag covers the slider's whole length and
    // must still end at 300 and not at 5000.
    dragCoinTo(*t, t->coinBaseX2);
    EXPECT_EQ(t->currentBet.value_or(-1), 300) << "the slider's end is the cap";
    ASSERT_TRUE(tap(*t, "button_raise"));
    ASSERT_TRUE(s.run({expect("onPlayMobile", {"RAISE", 300})}));
}

TEST_F(PokerBetBarTest, AStackEqualToTheLowestRaiseKeepsTheCoinAtItsStart) {
    connect();
    auto t = openPoker("POKER", 4);
    auto s = pokerSession();
    // 50 to call plus 50 makes the lowest raise 100, which is the whole stack. The range has no
    // width, and a coin position worked out as a share of it would divide by zero; the coin must
    // simply stay at its start.
    ASSERT_TRUE(s.run(turnWith(100, 50, 50, -1)));
    ASSERT_TRUE(tap(*t, "button_plus"));
    EXPECT_EQ(t->getObj("coin")->x(), t->coinBaseX1);
    EXPECT_EQ(t->currentBet.value_or(-1), 100);
    ASSERT_TRUE(tap(*t, "button_minus"));
    EXPECT_EQ(t->getObj("coin")->x(), t->coinBaseX1);
}

TEST_F(PokerBetBarTest, ARefusedActionLeavesTheBarOff) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(turnWith(5000, 50, 50, -1)));
    ASSERT_TRUE(tap(*t, "button_call"));
    // The answer false is the refusal. After it the call button must not return to its active
    // frame, and the second tap must send nothing, which the closing expectNo checks.
    ASSERT_TRUE(s.run({
        expect("onPlayMobile", {"CALL", 0}).thenAnswer(pf::Value(false)),
        wait(200),
        check("the bar stays off", [&] { return frameOf(t->tableClip("button_call")) != "blue_on"; }),
        act("the user taps call again", [&] { tap(*t, "button_call"); }),
        wait(200),
        expectNo("onPlayMobile"),
    }));
}

TEST_F(PokerBetBarTest, APressSlidOffTheButtonSendsNothing) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(turnWith(5000, 50, 50, -1)));
    auto raise = t->getObj("button_raise");
    const pf::Point at = raise->localToGlobal({20, 20});
    // The press alone changes the button's frame but sends nothing; the action depends on where
    // the finger is lifted.
    host.pointerDown(at.x, at.y);
    EXPECT_EQ(frameOf(t->tableClip("button_raise")), "yellow_pressed");
    // 200 units up is off the button, so the release there cancels the press and the frame goes
    // back to its normal state.
    host.pointerMove(at.x, at.y - 200);
    host.pointerUp(at.x, at.y - 200);
    EXPECT_EQ(frameOf(t->tableClip("button_raise")), "yellow_on");
    ASSERT_TRUE(s.run({expectNo("onPlayMobile")}));
    // The turn is still open, so the user can go on to act.
    EXPECT_TRUE(t->isMyTurn());
}

TEST_F(PokerBetBarTest, TheAutoActionBoxesTickOneAtATimeAndFireOnTheTurn) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    auto s = pokerSession();
    // Seat A has bet nothing against a big blind of 50, which is where the +50 on the call box
    // comes from. The later raise to 125 must not clear the ticked box, and once A's turn comes
    // the box acts without a tap.
    ASSERT_TRUE(s.run(
        join(seat({"A", "C", "E"}),
             {
                 send("beginDistribution2", {false}),
                 send("setDealer", {"A", "C", "E", 0}),
                 send("playerBet", {"C", 25, "SMALL_BLIND", 4975}),
                 send("playerBet", {"E", 50, "BIG_BLIND", 4950}),
                 send("distributePokerTexas", {codes({"A", "C", "E"}), codes({"p10", "p11"}), false}),
                 wait(3000),
                 // The small blind's label is up when its turn comes: it fades, the amount to call stays.
                 send("setCurrentPlayer", {"C"}),
                 wait(2000),
                 check("the boxes stand in for the buttons while another seat acts, in call mode",
                       [&] {
                           return shown(t->getObj("checkbox_run")) && shown(t->getObj("checkbox_call")) &&
                                  !shown(t->getObj("button_run")) && !t->checkBoxMesaMode;
                       }),
                 check("the call box offers the big blind",
                       [&] {
                           return textOf(t->tableClip("checkbox_call")->getChild<pf::TextField>("value1")) ==
                                  "+50";
                       }),
                 act("the fold box, then the call box",
                     [&] {
                         // The boxes exclude each other: ticking call clears fold, and a second
                         // tap on call clears that too. The last tap leaves fold ticked, and that
                         // is what sends RUN at the end. A failed ASSERT in here leaves only this
                         // lambda, not the test.
                         ASSERT_TRUE(tap(*t, "checkbox_run"));
                         EXPECT_TRUE(t->checkRunChecked);
                         ASSERT_TRUE(tap(*t, "checkbox_call"));
                         EXPECT_FALSE(t->checkRunChecked);
                         EXPECT_TRUE(t->checkCallChecked);
                         EXPECT_EQ(frameOf(t->tableClip("checkbox_call")), "call_pressed");
                         ASSERT_TRUE(tap(*t, "checkbox_call"));
                         EXPECT_FALSE(t->checkCallChecked) << "a second tap unticks";
                         ASSERT_TRUE(tap(*t, "checkbox_run"));
                     }),
                 // Another seat's raise: the boxes stay in call mode; the fold box stays ticked.
                 send("playerBet", {"C", 125, "RAISE", 4850}),
                 send("setBetRange", {100, 50, -1}),
                 send("setCurrentPlayer", {"A"}),
                 wait(3000),
                 expect("startCurrentPlayerTimer", pf::List{}),
                 expect("onPlayMobile", {"RUN", 0}),
             })));
}

TEST_F(PokerBetBarTest, TheFoldBoxInCheckModeChecks) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    auto s = pokerSession();
    // The board card has to come before the other seat's turn, as it is what puts the boxes in
    // check mode. With nothing to call, the same fold box that sends RUN in call mode now sends
    // CHECK.
    ASSERT_TRUE(s.run(join(
        seat({"A", "C"}), {
                              send("beginDistribution2", {false}),
                              send("distributePokerTexas", {codes({"A", "C"}), codes({"p10", "p11"}), false}),
                              send("distributeCommunityCard", {"o02", false}),
                              send("setCurrentPlayer", {"C"}),
                              wait(5000),
                              check("after a board card the boxes are in check mode",
                                    [&] { return t->checkBoxMesaMode && shown(t->getObj("checkbox_run")); }),
                              act("the fold box", [&] { ASSERT_TRUE(tap(*t, "checkbox_run")); }),
                              send("setBetRange", {0, 50, -1}),
                              send("setCurrentPlayer", {"A"}),
                              wait(1500),
                              expect("startCurrentPlayerTimer", pf::List{}),
                              expect("onPlayMobile", {"CHECK", 0}),
                          })));
}

TEST_F(PokerBetBarTest, AHoldemTableWithoutSliderAndNoCapKeepsTheSliderOffOnABigAmount) {
    connect();
    // The same kind of table as in the slider tests, but at a stake level where bet_field is
    // hidden and bet_field2 takes its place.
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_2");
    auto s = pokerSession();
    // The lowest raise is 1000 + 100 = 1100, and the raise below sends exactly that, since the
    // amount is never touched.
    ASSERT_TRUE(s.run(turnWith(5000, 1000, 100, -1)));
    EXPECT_FALSE(shown(t->getObj("bet_field"))) << "no slider at this stake level";
    EXPECT_TRUE(shown(t->getObj("bet_field2")));
    EXPECT_EQ(frameOf(t->tableClip("bet_slider")), "off");
    ASSERT_TRUE(tap(*t, "button_raise"));
    ASSERT_TRUE(s.run({expect("onPlayMobile", {"RAISE", 1100})}));
}

TEST_F(PokerBetBarTest, TheEmojiButtonStandsOnTheFeltAndLeavesEveryActionButtonItsTouch) {
    // The emoji button is drawn from its asset movie, loaded after start-up as in the app.
    ExternalMovieClipsLoader::initEmojisMovieClip();
    connect();
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_3");
    auto s = pokerSession();
    ASSERT_TRUE(s.run(turnWith(1000, 30, 20, -1)));
    ASSERT_TRUE(ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS));
    pf::DisplayObjectPtr emoji = t->chat().emojiIcon;
    auto bar = t->getObj("player_area");
    ASSERT_TRUE(emoji && bar);
    // Both bounds are taken relative to the root, so they share one coordinate system and can be
    // compared.
    EXPECT_FALSE(emoji->getBounds(emoji->root()).intersects(bar->getBounds(bar->root())));
    for (const char* name : {"button_run", "button_check", "button_raise"}) {
        auto button = t->getObj(name);
        ASSERT_TRUE(button) << name;
        // A hidden button has no touch to lose, so it is passed over.
        if (!shown(button)) continue;
        const pf::Rectangle b = button->getBounds(button->root());
        bool reached = false;
        // The hit may be something inside the button, such as its label, so the walk goes up
        // through the parents until it meets the button. Were the emoji button on top, the chain
        // would start there and miss the action button.
        for (auto* hit = host.stage().input().hitTarget(b.x + b.width / 2, b.y + b.height / 2); hit;
             hit = hit->parent())
            reached = reached || hit == button.get();
        EXPECT_TRUE(reached) << name << " takes a tap at its middle";
    }
}

}  // namespace
