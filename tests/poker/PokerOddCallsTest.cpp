// Server calls a poker table must survive without showing anything wrong: deals that name seats out
// of use, a seat twice or too few codes, re-deals on re-entry, effects that must go when they have
// played, amounts too large to show, and the calls of the other poker game.
#include <gtest/gtest.h>

#include <cmath>

#include "PokerTableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/loop/Trace.h"
#include "support/StderrFile.h"
#include "utils/Register.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// Plays scripted server calls against a poker table and checks both what the table shows and what
// goes to the error output. Each test connects, opens a table, takes a session and runs a list of
// steps in order, so a check sees the state left by the steps before it. The helpers compare the
// cards visible on the stage with those the seats and the board hold, which finds a clip left
// behind by a re-deal or a change. Where a call is to be refused, a StderrFile stands ready before
// the session runs and its text is searched for the message.
class PokerOddCallsTest : public zt::test::PokerTableTest {
  protected:
    /// The card clips shown on the table.
    static std::vector<CardPtr> cardsShown(PokerGameScreen& t) {
        std::vector<CardPtr> cards;
        // Only direct children of gameScreen are looked at, and the cast gives null for children
        // that are not cards, so shown is asked about cards alone.
        for (int i = 0; i < t.gameScreen->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<Card>(t.gameScreen->getChildAt(i)); c && shown(c))
                cards.push_back(c);
        return cards;
    }
    /// Every card shown is one of the hands' or the board's, and there are that many.
    static bool onlyDealtCards(PokerGameScreen& t, size_t count) {
        const auto cards = cardsShown(t);
        // The number alone proves too little: a stray card shown in place of a missing one would
        // still add up, so each card is also looked up below.
        if (cards.size() != count) return false;
        for (const auto& c : cards) {
            // The search compares pointers, not card codes, so a leftover clip with the same code
            // as a held card still counts as a stranger.
            bool held =
                std::find(t.communityCards.begin(), t.communityCards.end(), c) != t.communityCards.end();
            for (const auto& seat : PokerClips::seats()) {
                const auto hand = t.handOf(seat);
                held = held || std::find(hand.begin(), hand.end(), c) != hand.end();
            }
            if (!held) return false;
        }
        return true;
    }
    /// Four seats at a draw-poker table and the deal of a hand: the user holds five cards.
    static std::vector<zt::test::SessionStep> drawDealOfFour() {
        // The seats are taken before the deal that names them. Only the user's five codes are
        // sent, yet callers count 20 cards: four seats with five each. The wait stands last, so
        // steps that a caller appends start after it.
        return join(seat({"A", "C", "E", "G"}),
                    {
                        send("beginDistribution2", {false}),
                        send("distributePokerClassic", {codes({"A", "C", "E", "G"}),
                                                        codes({"o13", "c02", "e01", "p05", "c10"}), false}),
                        wait(5000),
                    });
    }
    /// The whole text fits its field: no digit is cut off.
    static bool fitsWhole(const pf::TextFieldPtr& f) {
        // The text must be at least 4 narrower than its field: a field 100 wide takes text up to
        // 96. The line count is needed too, since wrapped text can be narrow enough and still be
        // broken in two. A null field gives false.
        return f && f->textWidth() <= f->width() - 4 && f->numLines() == 1;
    }
};

// The card counts follow three deals. The first gives two cards each to A, B and C, so 6. The
// re-deal gives two to each of four seats while B keeps its pair, so 10. The new hand clears the
// board and deals four seats again, so 8.
TEST_F(PokerOddCallsTest, ADealLeavesOnlyTheCardsTheServerDealt) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    zt::test::StderrFile console;
    ASSERT_TRUE(s.run(
        join(seat({"A", "C", "E", "G"}),
             {
                 send("beginDistribution2", {false}),
                 send("setDealer", {"C", "E", "G", 0}),
                 // Seat B sits out of this table of four but is dealt as named; "Z" is no seat; the user
                 // is named twice with one code only.
                 send("distributePokerTexas", {codes({"A", "B", "Z", "A", "C"}), codes({"c01"}), false}),
                 wait(3000),
                 check("two cards each for the user, B and C; the user's missing card lies face down",
                       [&] {
                           // A true fliped() means face down here: the first card has a code and
                           // is face up, the second has none and stays covered.
                           const auto mine = t->handOf("A");
                           return mine.size() == 2 && mine[0]->value() == "c01" && !mine[0]->fliped() &&
                                  mine[1]->fliped() && t->handOf("B").size() == 2 &&
                                  t->handOf("Z").empty() && onlyDealtCards(*t, 6);
                       }),
                 // Re-entry deals the hands again: the new cards take the places of the old ones.
                 send("beginDistribution2", {true}),
                 send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"c01", "e13"}), true}),
                 wait(2000),
                 // B, not dealt again, keeps its two until the board is cleared for a new hand.
                 check("a re-deal leaves ten cards, the hands' own",
                       [&] { return onlyDealtCards(*t, 10) && t->handOf("A")[1]->value() == "e13"; }),
                 send("beginDistribution2", {false}),
                 send("setDealer", {"E", "G", "A", 0}),
                 send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"p02", "o12"}), false}),
                 wait(3000),
                 check("the next hand shows the eight cards of its deal and no other",
                       [&] { return onlyDealtCards(*t, 8) && t->handOf("A")[0]->value() == "p02"; }),
                 check("the cards lie over the bet bar and under their own seat's box, avatar and button",
                       [&] {
                           auto& table = *t->gameScreen;
                           // A higher child index is drawn later and so lies on top. A card's
                           // index must therefore not be below the bar's, nor above that of any
                           // part of its own seat.
                           const int bar = table.getChildIndex(t->getObj("button_run"));
                           for (const char* seat : {"A", "C", "E", "G"})
                               for (const auto& card : t->handOf(seat)) {
                                   const int at = table.getChildIndex(card.get());
                                   if (at < bar) return false;
                                   // A part that is absent or sits under another parent is passed
                                   // over, because child indexes can be compared only within one
                                   // parent.
                                   for (const auto& part :
                                        {std::static_pointer_cast<pf::DisplayObject>(t->getHand(seat)),
                                         std::static_pointer_cast<pf::DisplayObject>(t->getPokerAvatar(seat)),
                                         t->seatObj("dealer_button_", seat)})
                                       if (part && part->parent() == &table && table.getChildIndex(part.get()) < at)
                                           return false;
                               }
                           return true;
                       }),
             })));
    // The odd names and the missing code must leave a message as well as a correct table. The
    // message counts cards from one, so "card 2" is mine[1] in the check above.
    const std::string log = console.written();
    for (const char* line :
         {"Z is no seat of the table", "seat A is named twice", "no code for the user's card 2"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(PokerOddCallsTest, AChangeWithoutItsFirstHalfLeavesNoReplacedCardOnTheTable) {
    connect();
    auto t = openPoker("POKER", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(join(drawDealOfFour(),
                           {
                               // The ten of hearts is changed for the ten of spades, with no first half.
                               send("changeCards2", {"A", codes({"o13", "c02", "e01", "p05", "e10"})}),
                               wait(3000),
                               check("the user holds the new ten, and only the hands' cards lie on the table",
                                     [&] {
                                         // The new code comes fifth in the call but is expected at
                                         // index 2, so the hand is not kept in the order of the
                                         // call. Were the replaced ten still shown, the table
                                         // would have 21 cards instead of 20.
                                         const auto mine = t->handOf("A");
                                         return mine.size() == 5 && mine[2]->value() == "e10" &&
                                                onlyDealtCards(*t, 20);
                                     }),
                           })));
}

TEST_F(PokerOddCallsTest, EffectsPlayAndGoOnTheirOwnEvenAcrossANewHand) {
    // Set before the table opens, so that the setting holds for the screen's whole life.
    Register::getInstance().setValue("extraAnimation", true);
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    auto raise = t->tableClip("anim_raise");
    // The clip's name ends in the small letter of its seat, so this is the badge for C, the seat
    // that goes all in below.
    auto allIn = t->tableClip("anim_allin_c");
    ASSERT_TRUE(raise && allIn);
    // Both effects are looked at early and late. The raise shows 300 after its bet and is gone
    // 3000 later. The badge shows at 300, must still be playing after the new hand's clear and a
    // further 700, and is gone after another 3000. A shorter gap before the clear's check matters:
    // once the badge has ended by itself, the check could not tell whether the clear had spared
    // it.
    ASSERT_TRUE(s.run(
        join(seat({"A", "C", "E", "G"}),
             {
                 send("beginDistribution2", {false}),
                 send("setDealer", {"C", "E", "G", 0}),
                 send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"c01", "e13"}), false}),
                 wait(2000),
                 send("playerBet", {"A", 200, "RAISE", 4800}),
                 wait(300),
                 check("the user's raise shows its effect", [&] { return shown(raise); }),
                 wait(3000),
                 check("the effect has played and gone", [&] { return !shown(raise); }),
                 send("playerBet", {"C", 4800, "ALL_IN_RAISE", 0}),
                 wait(300),
                 check("the all-in badge shows", [&] { return shown(allIn); }),
                 // The next hand begins while the badge still plays: it plays on to its end.
                 send("beginDistribution2", {false}),
                 wait(700),
                 check("the new hand's clear leaves the badge playing",
                       [&] { return shown(allIn) && allIn->isPlaying() && !shown(raise); }),
                 wait(3000),
                 check("it has played and gone on its own", [&] { return !shown(allIn); }),
             })));
}

// The amounts lie on both sides of the limit: 1e15 is shown, while 1e18, 1e19 and negative amounts
// are refused. A double holds whole numbers exactly up to 2^53, about 9.007e15, so the digits
// expected for 1e15 are exact.
TEST_F(PokerOddCallsTest, AmountsTooLargeToShowAreRefusedAndLongOnesShowWhole) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    zt::test::StderrFile console;
    ASSERT_TRUE(s.run(
        join(seat({"A", "C", "E", "G"}),
             {
                 send("beginDistribution2", {false}),
                 send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"c01", "e13"}), false}),
                 wait(2000),
                 send("updatePotCash", {400}),
                 send("updatePotCash", {1e18}),
                 send("updatePotCash", {-50}),
                 send("updatePlayerCash", {"E", 1e19}),
                 send("playerBet", {"G", -10, "CALL", 4000}),
                 check("the refused amounts change nothing", [&] { return t->potCash == 400.0; }),
                 send("playerBet", {"C", 1e15, "RAISE", 0}),
                 send("updatePlayerCash", {"G", 1e15}),
                 wait(5000),
                 check("a bet and a stack of 1e15 show every digit in their boxes",
                       [&] {
                           // Long amounts are expected without separators, though a stack of 5000
                           // reads "5.000". The label by the hand puts a plus sign in front, which
                           // makes it the longest text here: 17 characters against 16.
                           auto bet = t->seatText("bet_value_", "C");
                           auto stack = t->handText("G", "value");
                           auto label = t->handText("C", "betValue");
                           return textOf(bet) == "1000000000000000" && fitsWhole(bet) &&
                                  textOf(stack) == "1000000000000000" && fitsWhole(stack) &&
                                  textOf(label) == "+1000000000000000" && fitsWhole(label);
                       }),
                 check("the stack of E keeps its amount",
                       [&] { return textOf(t->handText("E", "value")) == "5.000"; }),
                 send("updatePotCash", {1e15}),
                 send("distributeCommunityCard", {"o10", false}),
                 wait(2000),
                 check("the pot of 1e15 shows whole",
                       [&] {
                           // The pot's text is read after a board card has come, not straight
                           // after the call that set the amount.
                           auto pot = t->tableText("pot_value");
                           return textOf(pot) == "1000000000000000" && fitsWhole(pot);
                       }),
             })));
    // Refused amounts are logged with all their digits, not in exponent form, so 1e18 is searched
    // for as a 1 with 18 zeros.
    const std::string log = console.written();
    for (const char* line :
         {"updatePotCash: the amount 1000000000000000000 cannot be shown", "updatePotCash: the amount -50",
          "updatePlayerCash: the amount 10000000000000000000", "playerBet: the amount -10"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// The numbers fail in different ways. 3e9 and 1e12 exceed 2147483647, the largest 32-bit int, and
// 1.5 is not whole. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, a usable risk level,
// and the mistake would pass unseen.
TEST_F(PokerOddCallsTest, CountsIndexesAndTimesPastWhatAnIntHoldsAreRefused) {
    connect();
    auto draw = openPoker("POKER", 4);
    ASSERT_TRUE(draw);
    auto s = pokerSession();
    zt::test::StderrFile console;
    const auto label = [&](const char* seat) {
        return std::dynamic_pointer_cast<pf::MovieClip>(draw->getHand(seat)->getChildByName("label"));
    };
    ASSERT_TRUE(
        s.run(join(drawDealOfFour(),
                   {
                       send("changeCards", {"C", codes({}), 3e9}),
                       send("changeCards", {"E", codes({}), 1.5}),
                       send("showPokerPlayTime", {1e12, "C"}),
                       send("updateRisco", {4294967297.0}),
                       send("showHandsOrder", {3e9, "a", "b", "c", "", "", ""}),
                       wait(1500),
                       check("no seat changed cards, no timer runs, no meter or order shows",
                             [&] {
                                 // The wait before this check is as long as the one before the
                                 // accepted change below, so a change wrongly let through would
                                 // have had time to show. Seat C is then sent a good count, which
                                 // proves that a refusal does not block later calls.
                                 return frameOf(label("C")) != "trocou" && frameOf(label("E")) != "trocou" &&
                                        !draw->playTimeTween && !shown(draw->tableClip("risco")) &&
                                        !shown(draw->tableText("order_label"));
                             }),
                       send("changeCards", {"C", codes({}), 2}),
                       wait(1500),
                       check("a count that holds is shown", [&] { return frameOf(label("C")) == "trocou"; }),
                   })));
    // Trace text may still be held back, so it is flushed before the file is read.
    pf::traceFlush();
    for (const char* line : {"changeCards: Number 3000000000 is no whole number", "changeCards: Number 1.5",
                             "showPokerPlayTime: Number 1000000000000", "updateRisco: Number 4294967297",
                             "showHandsOrder: Number 3000000000"})
        EXPECT_NE(console.written().find(line), std::string::npos) << line;
}

TEST_F(PokerOddCallsTest, CallsOfTheOtherPokerGameAreLoggedAndIgnored) {
    connect();
    auto texas = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(texas);
    auto s = pokerSession();
    zt::test::StderrFile console;
    ASSERT_TRUE(s.run(join(
        seat({"A", "C", "E", "G"}),
        {
            send("beginDistribution2", {false}),
            send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"c01", "e13"}), false}),
            wait(2000),
            send("setDealerClassic", {"C", 0}),
            send("playersPingo", {codes({"A", "C"}), 50}),
            send("setPlayerInterfaceChange", {true, false}),
            send("changeCards", {"A", codes({}), 3}),
            send("changeCards2", {"A", codes({"p05"})}),
            send("distributePokerClassic", {codes({"A"}), codes({"o13", "c02", "e01", "p05", "c10"}), false}),
            wait(3000),
            check("the hold'em hand and the bar are as they were",
                  [&] {
                      auto label = std::dynamic_pointer_cast<pf::MovieClip>(
                          texas->getHand("A")->getChildByName("label"));
                      // The conditions answer the calls above: hand size and second card for the
                      // deal and the card change, interfaceChangeMode for the interface call, the
                      // label for changeCards, posDealer for the dealer and roundBet for the 50
                      // from C. The last one finds extra clips: four seats with two cards make 8.
                      return texas->handOf("A").size() == 2 && texas->handOf("A")[1]->value() == "e13" &&
                             !texas->interfaceChangeMode && frameOf(label) != "trocou" &&
                             texas->posDealer != "C" && texas->roundBet("C") == 0 &&
                             onlyDealtCards(*texas, 8);
                  }),
        })));
    texas->close(false);
    // The colon after the name keeps similar calls apart: "changeCards:" is not found in a message
    // that begins with "changeCards2:".
    for (const char* call : {"setDealerClassic", "playersPingo", "setPlayerInterfaceChange", "changeCards",
                             "changeCards2", "distributePokerClassic"})
        EXPECT_NE(console.written().find(std::string(call) + ": a draw-poker call at a hold'em table"),
                  std::string::npos)
            << call;

    auto draw = openPoker("POKER", 4);
    ASSERT_TRUE(draw);
    auto d = pokerSession();
    ASSERT_TRUE(d.run(
        join(drawDealOfFour(), {
                                   send("setDealer", {"C", "E", "G", 0}),
                                   send("distributePokerTexas", {codes({"A"}), codes({"p07", "p08"}), false}),
                                   send("distributeCommunityCard", {"o10", false}),
                                   wait(2000),
                                   check("the draw hand stays five cards and no board card comes",
                                         [&] {
                                             // The two cards sent for A must neither replace its
                                             // five nor join them, and the board card must not
                                             // appear, so the table stays at 20.
                                             return draw->handOf("A").size() == 5 &&
                                                    draw->communityCards.empty() && onlyDealtCards(*draw, 20);
                                         }),
                               })));
    // The same console has gathered the messages of both tables. The wording differs by game, so
    // messages from the hold'em table cannot satisfy this search.
    for (const char* call : {"setDealer", "distributePokerTexas", "distributeCommunityCard"})
        EXPECT_NE(console.written().find(std::string(call) + ": a hold'em call at a draw-poker table"),
                  std::string::npos)
            << call;
}

}  // namespace
