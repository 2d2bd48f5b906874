// What the poker table shows of its players and small displays: the VIP badges by side, a player who
// sits down during a hand shown out of it, the last other player leaving, the stack written at once or
// counted, the total-pot line, the risk meter, the order of hands and the hand-ranking help.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "avatar/Avatar.h"
#include "utils/Register.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// Sends server calls to a poker table and reads back the badges, frames, texts and stacking order
// they leave. Each test connects, opens a table and runs its steps in order, with waits that give
// animations time to finish before a check. Most results are checked inside the script, but the
// stacking order and the recorded win are read after the run. The class adds nothing to the
// fixture it derives from.
class PokerSeatsTest : public zt::test::PokerTableTest {};

TEST_F(PokerSeatsTest, BadgesByTheSeatsSideAndAPlayerWhoSitsDownDuringAHand) {
    connect();
    auto t = openPoker("POKERTEXAS", 8, "GALERA_1", "GALERA", "P3");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // A badge that the avatar does not have counts as not visible. The seat must have an avatar,
    // as it is used without a test for null.
    auto badge = [&](const char* seat, const char* name) {
        auto b = t->getPokerAvatar(seat)->getChildByName(name);
        return b && b->visible();
    };
    ASSERT_TRUE(s.run(
        join(seat({"A", "C", "G"}),
             {
                 send("setUserVip", {"G", true}),
                 send("setUserVip", {"C", true}),
                 check("the badge on the seat's outer side",
                       [&] {
                           // Both sides are read for each seat, so a badge shown on the two sides
                           // at once fails as well.
                           return badge("G", "bottom_right") && !badge("G", "bottom_left") &&
                                  badge("C", "bottom_left") && !badge("C", "bottom_right");
                       }),
                 send("beginDistribution2", {false}),
                 send("distributePokerTexas", {codes({"A", "C", "G"}), codes({"c05", "c06"}), false}),
                 wait(2000),
                 send("enterPlayer", {"E", "edu", "av05"}),
                 send("updatePlayerCash", {"E", 3000}),
                 wait(3000),
                 check("the newcomer is out of the hand: dimmed, the box on its off frame, the texts kept",
                       [&] {
                           // E sits down after the deal and is not among the seats dealt. Its nick
                           // and stack are read while the box is on the off frame, since a change
                           // of frame must not lose texts already set.
                           auto off = t->getPokerAvatar("E")->getChildByName("avatarOff");
                           return off && off->visible() && frameOf(t->getHand("E")) == "off" &&
                                  textOf(t->handText("E", "nick")) == "edu" &&
                                  textOf(t->handText("E", "value")) == "3.000";
                       }),
                 send("updatePlayerCash", {"E", 2500}),
                 wait(1000),
                 check("a shown stack counts to the new one",
                       [&] { return textOf(t->handText("E", "value")) == "2.500"; }),
                 send("hideHand", {"G"}),
                 wait(1500),
                 check("leaving hides both badges and takes the cards off",
                       [&] {
                           // G was dealt into this hand, so leaving has to empty its cards as well
                           // as clear the badge.
                           return !badge("G", "bottom_right") && !badge("G", "bottom_left") &&
                                  t->handOf("G").empty();
                       }),
             })));
}

TEST_F(PokerSeatsTest, ADealtCardLiesUnderItsOwnSeatsPartsAndAboveTheSeatsDealtBefore) {
    connect();
    auto t = openPoker("POKERTEXAS", 8, "GALERA_1", "GALERA", "P3");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    auto index = [&](const pf::DisplayObjectPtr& o) {
        // Gives -1 for null and for an object under another parent, whose index could not be
        // compared. A part that gives -1 fails the comparison below instead of being passed over.
        return o && o->parent() == t->gameScreen.get() ? t->gameScreen->getChildIndex(o.get()) : -1;
    };
    // The risk meter is called up before the deal because the cards' place below it is checked
    // too.
    ASSERT_TRUE(s.run(join(seat({"A", "C", "G"}),
                           {
                               send("updateRisco", {1}),
                               send("beginDistribution2", {false}),
                               send("setDealer", {"A", "C", "G", 0}),
                               send("distributePokerTexas", {codes({"A", "C", "G"}), codes({"c05", "c06"}), false}),
                               wait(2000),
                           })));
    for (const char* seat : {"A", "C", "G"}) {
        SCOPED_TRACE(seat);
        const auto cards = t->handOf(seat);
        // Stops the test on a wrong count: with an empty hand the loop would check nothing, and
        // back() after the loop needs at least one card.
        ASSERT_EQ(cards.size(), 2u);
        for (const auto& card : cards) {
            const int at = index(card);
            ASSERT_GE(at, 0);
            // The casts bring the parts to one pointer type, which the braced list needs for its
            // element type to be deduced.
            for (const auto& part : {std::static_pointer_cast<pf::DisplayObject>(t->getHand(seat)),
                                     std::static_pointer_cast<pf::DisplayObject>(t->getPokerAvatar(seat)),
                                     t->seatObj("dealer_button_", seat), t->getObj("risco")})
                EXPECT_GT(index(part), at) << part->name();
        }
    }
    // The seats are dealt in the list's order: a later seat's card lies over an earlier seat's box.
    EXPECT_GT(index(t->handOf("G").back()), index(t->getHand("A")));
}

// No seats are taken and no cards dealt, so these displays have to work on an empty table.
TEST_F(PokerSeatsTest, SmallDisplaysTotalPotRiskMeterAndHandOrder) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    ASSERT_TRUE(s.run({
        send("updateTotalPot", {1500}),
        check("the bare total", [&] { return textOf(t->tableText("total_pot")) == "1500"; }),
        send("updateRisco", {0}),
        check("risk level 0 is the meter's first frame",
              [&] {
                  // Frames count from 1, so level 0 stands on frame 1. Level 9, sent next, must
                  // stop at frame 5.
                  auto risk = t->tableClip("risco");
                  return shown(risk) && risk->getChild<pf::MovieClip>("smile")->currentFrame() == 1;
              }),
        send("updateRisco", {9}),
        check("a level past the meter's last shows the last",
              [&] { return t->tableClip("risco")->getChild<pf::MovieClip>("smile")->currentFrame() == 5; }),
        send("showHandsOrder", {7, "Full house", "Flush", "Four of a kind", "FOK", "FLUSH", "FULL_HOUSE"}),
        check("the order kept lowest first, the label shown",
              [&] {
                  // The names are joined in the order of the call, while the keys are kept in
                  // reverse: FOK, FLUSH, FULL_HOUSE becomes FULL_HOUSE, FLUSH, FOK. Both then
                  // begin with the full house.
                  return t->handsOrder == std::vector<std::string>{"FULL_HOUSE", "FLUSH", "FOK"} &&
                         shown(t->getObj("order_label")) &&
                         textOf(t->tableText("order_label")).find("Full house > Flush > Four of a kind") !=
                             std::string::npos;
              }),
        act("the help opens on the order",
            [&] {
                // A failed ASSERT leaves only this lambda, not the whole test. The frame is read
                // straight after the tap, with no wait between, to show that the dialog does not
                // jump to its end.
                ASSERT_TRUE(tap(*t, "hand_types_button"));
                EXPECT_LT(t->hand_types_dialog->currentFrame(), t->hand_types_dialog->frameOfLabel("landscape_end"))
                    << "it opens with its animation";
            }),
        wait(1000),
        check("the opening plays to its end and stops there",
              [&] {
                  // Standing exactly on the end frame after the wait shows that the clip neither
                  // loops nor runs on.
                  auto& d = t->hand_types_dialog;
                  return d->currentFrame() == d->frameOfLabel("landscape_end") &&
                         d->getChildByName("background")->alpha() == 1;
              }),
        check("full house, then flush",
              [&] {
                  // The frame expected here goes with the order sent by showHandsOrder above, so
                  // the two have to be changed together.
                  auto comps = t->hand_types_dialog->getChild<pf::MovieClip>("components");
                  return t->hand_types_dialog->visible() && frameOf(comps) == "landscape_fh_fl_q";
              }),
        act("a tap on the open help closes it", [&] { ASSERT_TRUE(host.tapObject(*t->hand_types_dialog)); }),
        check("closed", [&] { return !t->hand_types_dialog->visible(); }),
    }));
}

TEST_F(PokerSeatsTest, WhenTheLastOtherPlayerLeavesTheUserWins) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // With A and C alone at the table, C leaving makes the user the last player. No hand has been
    // dealt, so the win does not depend on cards.
    ASSERT_TRUE(s.run(
        join(seat({"A", "C"}), {
                                   send("hideHand", {"C"}),
                                   wait(1500),
                                   check("the seat shows its empty chair",
                                         [&] { return frameOf(t->getPokerAvatar("C")) == "placeHolder"; }),
                               })));
    // The win is recorded in the Register and not on the table, so it is read there once the
    // script has ended.
    EXPECT_TRUE(Register::getInstance().getBoolean("i_won_last_match")) << "the win is recorded";
}

}  // namespace
