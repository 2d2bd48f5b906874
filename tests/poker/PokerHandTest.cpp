// Whole poker hands against scripted sessions of the fake server, on tables the app opens as the
// server asks: a hold'em hand with the blinds, a raise chosen with plus, the flop, turn and river, an
// all-in and a shared pot; a draw-poker hand with the ante, the sorted deal, the change of two cards
// chosen by taps and the showdown; a last winner paid at once; a fold with the cards seen again; and a
// re-entry mid-hand.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "utils/ResourceBundle.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// Each test writes a hand as a list of steps: messages from the server, calls expected from the
// table, taps and checks. The steps run in order, so a check sees the table as the waits before it
// have left it.
class PokerHandTest : public zt::test::PokerTableTest {
  protected:
    /// The piles flying to the winners (made for the showdown, on the table clip).
    std::vector<pf::MovieClipPtr> flyingPiles(PokerGameScreen& t) {
        // The piles are found by walking the table clip's children, so the list is empty both
        // before the showdown makes them and after they have landed.
        std::vector<pf::MovieClipPtr> piles;
        for (int i = 0; i < t.gameScreen->numChildren(); ++i) {
            // Children that are not movie clips turn into null here and are skipped.
            auto c = std::dynamic_pointer_cast<pf::MovieClip>(t.gameScreen->getChildAt(i));
            // Both the class and the instance name have to match, so a clip of this class placed
            // under another name is not taken for a flying pile.
            if (c && c->typeName() == "PokerPilha" && c->name() == "PokerPilha") piles.push_back(c);
        }
        return piles;
    }
    // The order of the cards is kept, so comparing with a list of codes checks the sorting as well
    // as the contents.
    static std::vector<std::string> valuesOf(const std::vector<CardPtr>& cards) {
        std::vector<std::string> v;
        for (const auto& c : cards) v.push_back(c->value());
        return v;
    }
};

// One hand is played from the blinds to the shared pot. The amounts follow from stacks of 5000, so
// each message has to agree with the ones before it: a bet sent with the wrong rest would make the
// later checks on the buttons and the pot meaningless.
TEST_F(PokerHandTest, AHoldemHandWithARaiseAnAllInAndASharedPot) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t) << "the app's game list makes the poker table";
    // A table for four leaves out every second seat letter, which is why the seats in these tests
    // are A, C, E and G.
    EXPECT_EQ(t->tempDirections, (std::vector<std::string>{"A", "C", "E", "G"}));
    auto s = pokerSession();
    // The dealer message names the dealer, the small blind and the big blind in that order, here
    // C, E and G, and the two blind bets that follow come from the same seats.
    ASSERT_TRUE(s.run(join(
        seat({"A", "C", "E", "G"}),
        {
            send("beginDistribution2", {false}),
            send("setDealer", {"C", "E", "G", 0}),
            send("playerBet", {"E", 25, "SMALL_BLIND", 4975}),
            send("playerBet", {"G", 50, "BIG_BLIND", 4950}),
            send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"c01", "e13"}), false}),
            wait(4000),
            check("two cards each, the user's face up, the others' face down",
                  [&] {
                      // The size is tested before the first card is read, so a deal that is not
                      // finished fails the check and does not read past the end. A card that is
                      // fliped lies face down.
                      const auto mine = t->handOf("A");
                      if (mine.size() != 2 || mine[0]->value() != "c01" || mine[0]->fliped()) return false;
                      for (const char* seat : {"C", "E", "G"})
                          if (t->handOf(seat).size() != 2 || !t->handOf(seat)[0]->fliped()) return false;
                      return true;
                  }),
            check("the blinds' labels and the dealer's button",
                  [&] {
                      // The label and the dealer's button are clips whose frame tells what they
                      // show, so the frame name is compared and not a text. The big blind sits at
                      // G, the dealer at C.
                      auto label =
                          std::dynamic_pointer_cast<pf::MovieClip>(t->getHand("G")->getChildByName("label"));
                      auto dealer =
                          std::dynamic_pointer_cast<pf::MovieClip>(t->seatObj("dealer_button_", "C"));
                      return frameOf(label) == "big" && shown(dealer) && frameOf(dealer) == "dealer" &&
                             textOf(t->seatText("bet_value_", "G")) == "50";
                  }),
            send("playerBet", {"C", 50, "CALL", 4950}),
            send("setBetRange", {50, 50, -1}),
            send("setCurrentPlayer", {"A"}),
            wait(1500),
            expect("startCurrentPlayerTimer", pf::List{}),
            check("the user's turn: fold, call 50 and raise from 100",
                  [&] {
                      // The range says 50 to call and 50 as the least raise. The call button
                      // therefore reads +50, and the raise button starts at 50 + 50 = 100.
                      return t->isMyTurn() && shown(t->getObj("button_call")) &&
                             shown(t->getObj("button_raise")) &&
                             frameOf(t->tableClip("button_raise")) == "yellow_on" &&
                             textOf(t->tableClip("button_call")->getChild<pf::TextField>("value1")) ==
                                 "+50" &&
                             textOf(t->tableClip("button_raise")->getChild<pf::TextField>("value1")) ==
                                 "+100";
                  }),
            act("plus twice, then raise",
                [&] {
                    // The raise starts at 100 and each tap on plus adds 50: 150 after the first,
                    // 200 after the second. The amount in the field is the one that must go out
                    // with RAISE.
                    ASSERT_TRUE(tap(*t, "button_plus"));
                    ASSERT_TRUE(tap(*t, "button_plus"));
                    EXPECT_EQ(textOf(t->tableText("bet_field")), "+200");
                    ASSERT_TRUE(tap(*t, "button_raise"));
                }),
            expect("onPlayMobile", {"RAISE", 200})
                .thenAnswer(pf::Value(true))
                .thenSend("playerBet", {"A", 200, "RAISE", 4800}),
            check("the bar goes off once the raise is sent", [&] { return !t->isMyTurn(); }),
            send("playerBet", {"C", 150, "CALL", 4800}),
            send("playerBet", {"E", 175, "CALL", 4800}),
            send("playerBet", {"G", 150, "CALL", 4800}),
            send("updatePotCash", {800}),
            send("distributeCommunityCard", {"o10", false}),
            send("distributeCommunityCard", {"p11", false}),
            send("distributeCommunityCard", {"c12", false}),
            wait(5000),
            check("the flop on the board, the bets in the pot",
                  [&] {
                      // Everyone has put in 200 by now: A at once, C 50 + 150, E 25 + 175, G 50 +
                      // 150, which makes the pot of 800. The first board card sweeps the bets, so
                      // the user's coin is gone and the round's bet is back to 0.
                      return valuesOf(t->communityCards) == std::vector<std::string>{"o10", "p11", "c12"} &&
                             textOf(t->tableText("pot_value")) == "800" &&
                             !shown(t->seatObj("coin_bet_", "A")) && t->roundBet("A") == 0;
                  }),
            send("distributeCommunityCard", {"e09", false}),
            send("playerBet", {"C", 4800, "ALL_IN_RAISE", 0}),
            send("setBetRange", {4800, 50, -1}),
            send("setCurrentPlayer", {"A"}),
            wait(3500),
            expect("startCurrentPlayerTimer", pf::List{}),
            check("all in to call: the call reads all-in, no raise",
                  [&] {
                      // The user has 5000 - 200 = 4800 left and C's bet is 4800, so a call takes
                      // the whole stack. There is nothing left to raise with, and the call button
                      // carries the all-in text.
                      return shown(t->getObj("button_call")) && !shown(t->getObj("button_raise")) &&
                             textOf(t->tableClip("button_call")->getChild<pf::TextField>("texto2")) ==
                                 GameScreen::getString("allIn");
                  }),
            act("the user calls", [&] { ASSERT_TRUE(tap(*t, "button_call")); }),
            expect("onPlayMobile", {"CALL", 0})
                .thenAnswer(pf::Value(true))
                .thenSend("playerBet", {"A", 4800, "ALL_IN_CALL", 0}),
            send("run", {"E"}),
            send("run", {"G"}),
            send("updatePotCash", {10400}),
            send("allInState", {mapOf({{"A", codes({"c01", "e13"})}, {"C", codes({"p01", "o13"})}})}),
            send("distributeCommunityCard", {"o01", false}),
            wait(5000),
            check("the all-in shows both hands face up at their showdown places; the table is all in",
                  [&] {
                      // The other seat's cards were dealt without values and get them from
                      // allInState. The card must have moved from its dealing place to the one
                      // named showt1, and the board is full with flop, turn and river: 3 + 1 + 1 =
                      // 5.
                      const auto c = t->handOf("C");
                      auto place = t->seatObj("showt1", "C");
                      return t->allInMode && c.size() == 2 && c[0]->value() == "p01" && !c[0]->fliped() &&
                             c[0]->x() == place->x() && t->communityCards.size() == 5;
                  }),
            send("showdown",
                 {"", 10400, mapOf({{"A", codes({"c01", "e13"})}, {"C", codes({"p01", "o13"})}}),
                  mapOf({{"A", "straight"}, {"C", "straight"}}), codes({"c01", "e13", "c12", "p11", "o10"}),
                  codes({}), false, codes({"A", "C"})}),
            wait(4500),
            check("the pot is shared: two piles of half the pot each",
                  [&] {
                      // The pot is the old 800 and two all-ins of 4800, so 10400, and each of the
                      // two winners gets a pile of 5200. The check has to fall while the piles are
                      // in the air, as they are removed on landing.
                      const auto piles = flyingPiles(*t);
                      if (piles.size() != 2) return false;
                      // 5200: two 2000s, two 500s, two 100s.
                      auto first = piles[0]->getChild<pf::MovieClip>("pilha1");
                      // Each lookup allows for a missing clip, so a pile built wrongly makes the
                      // check fail and does not crash the test.
                      auto chip = first ? first->getChild<pf::MovieClip>("ficha1") : nullptr;
                      return piles[0]->currentFrame() == 3 && frameOf(chip) == "v2000";
                  }),
            check("the winners' hand names and the winning cards",
                  [&] {
                      // The server sends the name in small letters and the table writes it in
                      // capitals. The user's first card, c01, is in the message's list of winning
                      // cards, so its highlight stands on the frame win.
                      auto name = t->seatText("win_gamet_", "A");
                      const auto mine = t->handOf("A");
                      return shown(name) && textOf(name) == "STRAIGHT" && mine[0]->pokerHigh()->visible() &&
                             frameOf(mine[0]->pokerHigh()) == "win";
                  }),
            wait(2000),
            send("endMatch", {10400, mapOf({}), mapOf({}), codes({}), codes({}), codes({"A", "C"})}),
            wait(6000),
            expect("removeNoCash", pf::List{}),
            expect("onEndMatch"),
            check("the piles have landed", [&] { return flyingPiles(*t).empty() && !t->showdownCalled; }),
        })));
}

// The draw game differs from hold'em in what is tested here: an ante in place of blinds, five
// cards that are sorted after the deal, and a change phase between two rounds. The amounts again
// start from stacks of 5000.
TEST_F(PokerHandTest, ADrawHandWithAnAnteAChangeOfTwoCardsAndTheShowdown) {
    connect();
    auto t = openPoker("POKER", 4, "INICIANTES_1");
    ASSERT_TRUE(t);
    // It is declared outside the steps because one step fills it and later ones read it, after the
    // cards have already left the user's hand.
    std::vector<CardPtr> discarded;
    auto s = pokerSession();
    ASSERT_TRUE(s.run(join(
        seat({"A", "C", "E", "G"}),
        {
            send("beginDistribution2", {false}),
            send("setDealerClassic", {"E", 0}),
            send("playersPingo", {codes({"A", "C", "E", "G"}), 50}),
            check("an ante of 50 for four seats makes a pot of 200", [&] { return t->potCash == 200.0; }),
            check("the total-pot line waits for the ante's turn in the queue",
                  [&] { return !shown(t->tableText("total_pot")); }),
            send("distributePokerClassic",
                 {codes({"A", "C", "E", "G"}), codes({"o13", "c02", "e01", "p05", "c10"}), false}),
            wait(6000),
            check("the user's hand lies sorted: 2, 5, 10, king, ace; the others hold five face down",
                  [&] {
                      // The cards arrive as o13, c02, e01, p05, c10 and are sorted by rank with
                      // 01, the ace, as the highest, so e01 goes last and not first. The last card
                      // of G is looked at because it shows that the whole hand has been dealt.
                      return valuesOf(t->handOf("A")) ==
                                 std::vector<std::string>{"c02", "p05", "c10", "o13", "e01"} &&
                             t->handOf("G").size() == 5 && t->handOf("G")[4]->fliped();
                  }),
            check("the ante went into the pot", [&] { return textOf(t->tableText("pot_value")) == "200"; }),
            check("the ante counted the total-pot line on, which the first bet will show",
                  [&] {
                      // The text is already up to date while the line itself stays hidden: the two
                      // are separate, and a check on the text alone would not notice if the line
                      // came up too early.
                      return textOf(t->tableText("total_pot")) == GameScreen::getString("pote") + ": 200" &&
                             !shown(t->tableText("total_pot"));
                  }),
            send("setBetRange", {0, 50, -1}),
            send("setCurrentPlayer", {"A"}),
            wait(1500),
            expect("startCurrentPlayerTimer", pf::List{}),
            check("nothing to call: check shows", [&] { return shown(t->getObj("button_check")); }),
            act("the user checks", [&] { ASSERT_TRUE(tap(*t, "button_check")); }),
            expect("onPlayMobile", {"CHECK", 0}).thenAnswer(pf::Value(true)).thenSend("check", {"A"}),
            // The ante was swept into the pot: the round's first bet counts from nothing.
            send("playerBet", {"C", 100, "RAISE", 4850}),
            send("setCurrentPlayer", {"E"}),
            wait(2000),
            check("the first bet after the ante shows its own amount, and the call box offers just that",
                  [&] {
                      // C has paid 50 and then 100, which leaves 4850, but the ante no longer
                      // belongs to the round. Were it still counted, the highest bet would be 150
                      // and the box for the user would offer the wrong amount.
                      return textOf(t->seatText("bet_value_", "C")) == "100" && t->highestBetValue == 100.0 &&
                             textOf(t->tableClip("checkbox_call")->getChild<pf::TextField>("value1")) == "+100";
                  }),
            send("playerBet", {"E", 100, "CALL", 4850}),
            send("playerBet", {"G", 100, "CALL", 4850}),
            send("setBetRange", {100, 100, -1}),
            send("setCurrentPlayer", {"A"}),
            wait(1500),
            expect("startCurrentPlayerTimer", pf::List{}),
            act("the user calls", [&] { ASSERT_TRUE(tap(*t, "button_call")); }),
            expect("onPlayMobile", {"CALL", 0})
                .thenAnswer(pf::Value(true))
                .thenSend("playerBet", {"A", 100, "CALL", 4850}),
            // The first round's bets go to the pot and the cards take taps; then the change phase.
            send("setPlayerInterfaceChange", {false, true}),
            send("setPlayerInterfaceChange", {true, false}),
            send("setCurrentPlayer", {"A"}),
            wait(6000),
            expect("startCurrentPlayerTimer", pf::List{}),
            check("the change phase: only the change button",
                  [&] {
                      // In this phase the same bar serves another purpose, so the buttons for
                      // raising and folding must be gone while the one for changing is there.
                      return t->interfaceChangeMode && shown(t->getObj("button_change")) &&
                             !shown(t->getObj("button_raise")) && !shown(t->getObj("button_run"));
                  }),
            act("the user picks the two and the five, then changes",
                [&] {
                    // The hand is copied before the taps. As it is sorted, the first two cards are
                    // c02 and p05, the same two codes that must go out with onChangeMobile.
                    const auto hand = t->handOf("A");
                    // The cards themselves are kept, so that the later steps can follow them to
                    // the dealer after new cards have taken their places in the hand.
                    discarded = {hand[0], hand[1]};
                    ASSERT_TRUE(host.tapObject(*hand[0]));
                    ASSERT_TRUE(host.tapObject(*hand[1]));
                    EXPECT_TRUE(hand[0]->selected() && hand[1]->selected());
                    // The button counts the selected cards, so it reads 2 before it is tapped;
                    // both taps must have registered by then.
                    EXPECT_EQ(textOf(t->tableClip("button_change")->getChild<pf::TextField>("value1")), "2");
                    ASSERT_TRUE(tap(*t, "button_change"));
                }),
            expect("onChangeMobile", {codes({"c02", "p05"})})
                .thenSend("changeCards", {"A", codes({"c02", "p05"}), 2})
                .thenSend("changeCards2", {"A", codes({"c10", "o13", "e01", "p10", "e10"})}),
            check("the new cards came with the first half: the discarded two are still on their way out",
                  [&] { return discarded.size() == 2 && shown(discarded[0]) && shown(discarded[1]); }),
            send("changeCards", {"C", codes({}), 3}),
            send("changeCards2", {"C"}),
            wait(4000),
            check("the discarded two flew to the dealer and left the table there",
                  [&] {
                      // A card taken off the table has no parent but keeps its last position, so
                      // its end point can still be compared with the dealer's place. One card is
                      // checked for x and the other for y.
                      const pf::Point origin = t->dealOrigin();
                      return !discarded[0]->parent() && !discarded[1]->parent() &&
                             discarded[0]->x() == origin.x && discarded[1]->y() == origin.y;
                  }),
            check(
                "the user's new hand, sorted: two tens joined the ten; the other seat kept two and got three",
                [&] {
                    // The user keeps c10, o13 and e01 and gets p10 and e10. Sorted by rank, the
                    // three tens come first, in the order c, e, p, then the king and the ace. For
                    // the other seat the server sends no codes, just the number 3, and its hand
                    // must still count five cards.
                    return valuesOf(t->handOf("A")) ==
                               std::vector<std::string>{"c10", "e10", "p10", "o13", "e01"} &&
                           t->handOf("C").size() == 5;
                }),
            check("the change label at the other seat",
                  [&] {
                      // The label's frame tells that cards were changed and its text how many: the
                      // string named changed, filled in with 3.
                      auto label =
                          std::dynamic_pointer_cast<pf::MovieClip>(t->getHand("C")->getChildByName("label"));
                      return frameOf(label) == "trocou" && label->getChild<pf::TextField>("texto")->text() ==
                                                               GameScreen::getString("changed", {"3"});
                  }),
            send("setPlayerInterfaceChange", {false, false}),
            send("updatePotCash", {200}),
            send("showdown", {"ana", 200,
                              mapOf({{"A", codes({"c10", "e10", "p10", "o13", "e01"})},
                                     {"C", codes({"c03", "c04", "o05", "o06", "p07"})}}),
                              mapOf({{"A", "three of a kind"}, {"C", "high card"}}),
                              codes({"c10", "e10", "p10"}), codes({"e01", "o13"}), false, codes({})}),
            wait(6000),
            check("the winner's hand name",
                  [&] {
                      // At this table the names are written into win_game_ and show_game_, whereas
                      // the hold'em tests read win_gamet_ and show_gamet_.
                      return shown(t->seatText("win_game_", "A")) &&
                             textOf(t->seatText("win_game_", "A")) == "THREE OF A KIND";
                  }),
            check("the loser's", [&] { return textOf(t->seatText("show_game_", "C")) == "HIGH CARD"; }),
            check("the winning cards and the kickers",
                  [&] {
                      // The highlight is found by position in the sorted hand: index 0 is c10,
                      // sent among the winning cards, and index 4 is e01, sent among the kickers.
                      return frameOf(t->handOf("A")[0]->pokerHigh()) == "win" &&
                             frameOf(t->handOf("A")[4]->pokerHigh()) == "kicker";
                  }),
            wait(4000),
            send("endMatch", {200, mapOf({}), mapOf({}), codes({}), codes({}), codes({})}),
            wait(6000),
            expect("removeNoCash", pf::List{}),
            expect("onEndMatch"),
        })));
}

// The turn message is sent right after the deal, with no wait, so it arrives while the cards are
// still flying. The turn has to queue behind the deal and the sorting; otherwise the user could
// act on cards that are still moving.
TEST_F(PokerHandTest, TheUsersHandIsSortedBeforeATurnThatCameDuringTheDeal) {
    connect();
    auto t = openPoker("POKER", 4, "INICIANTES_1");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(
        join(seat({"A", "C"}),
             {
                 send("beginDistribution2", {false}),
                 send("distributePokerClassic",
                      {codes({"A", "C"}), codes({"o13", "c02", "e01", "p05", "c10"}), false}),
                 send("setBetRange", {0, 50, -1}),
                 send("setCurrentPlayer", {"A"}),
                 act("the clock runs until the user's turn begins",
                     [&] {
                         // The clock moves in steps of 10 and stops as soon as the turn begins, so
                         // the next check sees the hand at that very moment and not some time
                         // later, when it would be sorted anyway. The limit of 1000 steps, 10
                         // seconds of the clock, keeps a turn that never comes from looping
                         // forever.
                         for (int i = 0; i < 1000 && !t->isMyTurn(); ++i) ml.advance(10);
                         ASSERT_TRUE(t->isMyTurn());
                     }),
                 check("by then the hand lies sorted in its places: 2, 5, 10, king, ace",
                       [&] {
                           const auto mine = t->handOf("A");
                           // The values prove the order; the loop below proves that the cards have
                           // also arrived, since a card still on its way would have another x.
                           if (valuesOf(mine) != std::vector<std::string>{"c02", "p05", "c10", "o13", "e01"})
                               return false;
                           // The places are numbered from 1 and the hand from 0, so the card at
                           // index 0 belongs to the place card1.
                           for (size_t i = 0; i < mine.size(); ++i)
                               if (mine[i]->x() != t->seatObj("card" + std::to_string(i + 1), "A")->x())
                                   return false;
                           return true;
                       }),
             })));
}

// The first turn is sent without a bet range, and the table then does not know whether there is
// something to call. It must show neither of the two buttons and not guess; the second turn comes
// after a range of 0 to call and brings up check.
TEST_F(PokerHandTest, AUsersTurnBeforeAnyBetRangeShowsNeitherCheckNorCallUntilTheRangeComes) {
    connect();
    auto t = openPoker("POKER", 4, "INICIANTES_1");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // The extra 200 after the turn has begun gives the bar time to show its buttons before they
    // are checked.
    const auto turnBegins = [&] {
        for (int i = 0; i < 1000 && !t->isMyTurn(); ++i) ml.advance(10);
        ASSERT_TRUE(t->isMyTurn());
        ml.advance(200);
    };
    ASSERT_TRUE(s.run(
        join(seat({"A", "C"}),
             {
                 send("beginDistribution2", {false}),
                 send("distributePokerClassic",
                      {codes({"A", "C"}), codes({"o13", "c02", "e01", "p05", "c10"}), false}),
                 send("setCurrentPlayer", {"A"}),
                 act("the user's turn begins with no bet range yet", turnBegins),
                 check("nothing to check or call is known: neither button shows, raise does",
                       [&] {
                           // The raise button is included so that the check does not pass merely
                           // because the whole bar is missing.
                           return !shown(t->getObj("button_check")) && !shown(t->getObj("button_call")) &&
                                  shown(t->getObj("button_raise"));
                       }),
                 send("setCurrentPlayer", {"C"}),
                 send("setBetRange", {0, 50, -1}),
                 send("setCurrentPlayer", {"A"}),
                 act("the next turn of the user comes with its range",
                     [&] {
                         // This loop waits for the check button and not for isMyTurn: the first
                         // turn may still be on when the step starts, and waiting for the turn
                         // would then end at once, before the new range is in force.
                         for (int i = 0; i < 1000 && !shown(t->getObj("button_check")); ++i) ml.advance(10);
                     }),
                 check("now the user may check", [&] {
                     // Check and call exclude each other: with 0 to call, check shows and call
                     // does not.
                     return t->isMyTurn() && shown(t->getObj("button_check")) && !shown(t->getObj("button_call"));
                 }),
             })));
}

// When everyone else has folded, the hand ends without a comparison of cards. The pot is paid
// without the usual pause, and the bet that nobody matched goes back and does not stay in front of
// the seat.
TEST_F(PokerHandTest, ALastWinnerTakesThePotAtOnceAndTheUncalledBetComesBack) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // The seventh value of the showdown is true here and false in the other tests of this file: it
    // marks the last winner. The winner is given by nick, with an empty list of seats; a shared
    // pot is sent the other way round, with an empty nick and the seats listed.
    ASSERT_TRUE(s.run(join(
        seat({"A", "C"}),
        {
            send("beginDistribution2", {false}),
            send("setDealer", {"A", "A", "C", 0}),
            send("distributePokerTexas", {codes({"A", "C"}), codes({"c01", "e13"}), false}),
            wait(3000),
            send("updatePotCash", {300}),
            // Only one bet in front of a seat: the sweep leaves it there.
            send("playerBet", {"A", 200, "RAISE", 4800}),
            send("run", {"C"}),
            send("showdown", {"ana", 300, mapOf({{"C", codes({"o02", "o03"})}}), mapOf({{"C", "high card"}}),
                              codes({}), codes({}), true, codes({})}),
            // The bet, the fold and the sweep take 2.5 s; a pause of 3 s would keep the pile in the air.
            wait(4000),
            check("the pile flew to the winner without the pause, no hand was shown",
                  [&] {
                      // The server did send the cards of C, so the check that they still lie face
                      // down shows that the table holds them back for a last winner.
                      return !t->showdownCalled && flyingPiles(*t).empty() &&
                             !shown(t->seatText("show_gamet_", "C")) && t->handOf("C")[0]->fliped();
                  }),
            check("the uncalled bet left the seat",
                  [&] {
                      // The coin and its amount are two separate objects, and both must be gone.
                      return !shown(t->seatObj("coin_bet_", "A")) && !shown(t->seatText("bet_value_", "A"));
                  }),
        })));
}

// Every bet's label rises into its place as it fades in, the first of a hand's included (the blinds
// after a deal that only hid the labels).
TEST_F(PokerHandTest, ABetsLabelRisesIntoPlaceAsItFadesIn) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    // The label is looked up at each use, so the samples and the final check read the clip that is
    // at the seat at that time.
    auto label = [&](const char* seat) { return t->getHand(seat)->getChildByName("label"); };
    // One mark for each bet watched: it is set once the label has been caught away from its place
    // and still faint, and it is never cleared.
    struct Seen {
        bool risingAndFading = false;
    };
    // The step runs after this function has returned, so the seat is captured by value. The mark
    // is reached by reference and belongs to the test, which outlives the session.
    const auto watch = [&](const char* seat, Seen& seen) {
        return act(std::string("the clock runs while ") + seat + "'s label shows", [&, seat] {
            // 300 steps of 10 cover 3 seconds of the clock; the label is looked at after each
            // step, because its movement is over too soon to be caught by one check after a wait.
            for (int i = 0; i < 300; ++i) {
                ml.advance(10);
                auto l = label(seat);
                // A sample counts only if the label is off its place by more than 5 and still
                // under 0.6 in alpha. A label that fades in where it rests, or one that moves at
                // full strength, never sets the mark.
                if (l->visible() && l->alpha() > 0 && l->alpha() < 0.6 && l->y() < t->labelY - 5)
                    seen.risingAndFading = true;
            }
        });
    };
    Seen blind, raise;
    auto s = pokerSession();
    // With two players the dealer is also the small blind, so A is named twice and C has the big
    // blind. That blind is the first label of the hand, and the raise of A comes as the second.
    ASSERT_TRUE(s.run(join(seat({"A", "C"}),
                           {
                               send("beginDistribution2", {false}),
                               send("setDealer", {"A", "A", "C", 0}),
                               send("playerBet", {"C", 50, "BIG_BLIND", 4950}),
                               watch("C", blind),
                               send("playerBet", {"A", 200, "RAISE", 4800}),
                               watch("A", raise),
                               check("both labels rose and faded in, and rest in place",
                                     [&] {
                                         // The marks tell about the movement and the rest about
                                         // its end: the labels must lie exactly at labelY, so a
                                         // movement that stops short also fails.
                                         return blind.risingAndFading && raise.risingAndFading &&
                                                label("C")->y() == t->labelY && label("C")->alpha() == 1 &&
                                                label("A")->y() == t->labelY;
                                     }),
                           })));
}

// Five of the six seats are filled, so that one hand can bring up a fold, a blind, a check, a
// raise and an all-in, each at its own seat. The locale is set before the table opens.
TEST_F(PokerHandTest, TheActionLabelsShowTheWordsOfTheirFramesInTheUsersLanguage) {
    // The label's frames carry their words; the table translates them, and writes none of its own.
    ResourceBundle::setUserPreferredLocale("english");
    connect();
    auto t = openPoker("POKERTEXAS", 6, "GALERA_1", "GALERA", "P2");
    ASSERT_TRUE(t);
    // The frame and the text are joined into one string such as big:BB, so a comparison covers
    // both the right label and the right word. A missing label or text gives none, which matches
    // no expected value.
    auto word = [&](const char* seat) {
        auto label = std::dynamic_pointer_cast<pf::MovieClip>(t->getHand(seat)->getChildByName("label"));
        auto text = label ? label->getChild<pf::TextField>("texto") : nullptr;
        return text ? frameOf(label) + ":" + text->text() : std::string("none");
    };
    auto s = pokerSession();
    ASSERT_TRUE(s.run(join(
        seat({"A", "B", "D", "E", "F"}),
        {
            send("beginDistribution2", {false}),
            send("setDealer", {"B", "D", "A", 0}),
            send("playerBet", {"D", 25, "SMALL_BLIND", 4975}),
            send("playerBet", {"A", 50, "BIG_BLIND", 4950}),
            send("distributePokerTexas", {codes({"A", "B", "D", "E", "F"}), codes({"p02", "c07"}), false}),
            wait(4000),
            send("playerBet", {"B", 50, "CALL", 4950}),
            send("playerBet", {"E", 200, "RAISE", 4800}),
            send("playerBet", {"F", 4800, "ALL_IN_RAISE", 0}),
            send("run", {"D"}),
            send("check", {"B"}),
            wait(6000),
            check("each label reads its frame's word in English",
                  [&] {
                      // B has called and then checked, so its label must have moved on to the
                      // later action. The last two comparisons use plain English words: without
                      // them the check would also pass if both the table and getString stayed in
                      // the base language.
                      return word("D") == "correu:" + GameScreen::getString("run") && word("A") == "big:BB" &&
                             word("B") == "mesa:" + GameScreen::getString("check") &&
                             word("E") == "aumentou:" + GameScreen::getString("raise") &&
                             word("F") == "all_in_raise:" + GameScreen::getString("allIn") &&
                             GameScreen::getString("run") == "Fold" && GameScreen::getString("check") == "Check";
                  }),
        })));
}

// Two seats are given nicks that equal words of the base language. A translation that went through
// all the texts of a seat would change those nicks too, so they show whether it is confined to the
// label.
TEST_F(PokerHandTest, ABetOrAnAnteTranslatesItsLabelsWordsAndLeavesTheSeatsNickAsItIs) {
    // Nicks that read like words of the base language stay as the players chose them.
    ResourceBundle::setUserPreferredLocale("english");
    // These two words are read from the base language's bundle and not from the user's, and they
    // serve as the nicks of C and E below.
    const std::string mesa = ResourceBundle::getMessages(true)->getString("check"),
                      pagar = ResourceBundle::getMessages(true)->getString("call");
    // If the word were the same in both languages, a nick that had been translated by mistake
    // would look unchanged and the test would prove nothing.
    ASSERT_NE(mesa, GameScreen::getString("check"));
    connect();
    // A game, the messages that bring up its labels, and what those labels must read. Hold'em
    // covers bets and the draw game covers the ante, which reaches the seats through a message of
    // its own.
    struct Case {
        const char* game;
        std::vector<zt::test::SessionStep> play;
        std::vector<std::pair<std::string, std::string>> labels;  // seat, frame and word
    } cases[] = {
        {"POKERTEXAS",
         {send("beginDistribution2", {false}), send("setDealer", {"A", "C", "E", 0}),
          send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"p02", "c07"}), false}),
          send("playerBet", {"C", 200, "RAISE", 4800}), send("playerBet", {"E", 200, "CALL", 4800})},
         {{"C", "aumentou:" + GameScreen::getString("raise")},
          {"E", "cobriu:" + GameScreen::getString("call")}}},
        {"POKER",
         {send("beginDistribution2", {false}), send("setDealerClassic", {"A", 0}),
          send("playersPingo", {codes({"A", "C", "E", "G"}), 50})},
         {{"C", "ante:Ante"}, {"E", "ante:Ante"}}},
    };
    // Each game gets a new table and a new session, and the table is closed at the end so that the
    // next one can open.
    for (auto& c : cases) {
        SCOPED_TRACE(c.game);
        auto t = openPoker(c.game, 4, "INICIANTES_1");
        ASSERT_TRUE(t);
        // The lambda is made inside the loop because it reads from the table of the current pass.
        auto word = [&](const std::string& seat) {
            auto label = std::dynamic_pointer_cast<pf::MovieClip>(t->getHand(seat)->getChildByName("label"));
            auto text = label ? label->getChild<pf::TextField>("texto") : nullptr;
            return text ? frameOf(label) + ":" + text->text() : std::string("none");
        };
        std::vector<zt::test::SessionStep> steps;
        // The seats are filled by hand here, because this test has to choose the nicks of C and E
        // itself.
        for (const auto& [seat, nick] : std::vector<std::pair<std::string, std::string>>{
                 {"A", "ana"}, {"C", mesa}, {"E", pagar}, {"G", "gabi"}}) {
            steps.push_back(send("enterPlayer", {seat, nick, "av01"}));
            steps.push_back(send("updatePlayerCash", {seat, 5000}));
        }
        steps.push_back(wait(3000));
        // The game's own messages come after the seating and its wait, and the last wait lets the
        // queued labels appear before they are read.
        steps = join(join(steps, c.play), {wait(4000)});
        steps.push_back(check("the labels read their words in English; the nicks stay as they are", [&] {
            for (const auto& [seat, expected] : c.labels)
                if (word(seat) != expected) return false;
            // The nicks are read back from the table at the end, after the bets or the ante have
            // put up their labels.
            return textOf(t->handText("C", "nick")) == mesa && textOf(t->handText("E", "nick")) == pagar;
        }));
        auto s = pokerSession();
        ASSERT_TRUE(s.run(steps));
        t->close(false);
        ml.advance(500);
    }
}

// The user folds the big blind against a raise, looks at the folded cards once more, and later
// another seat that folded is listed in the showdown. In both cases a folded hand must not come
// back into play.
TEST_F(PokerHandTest, AFoldAndTheFoldedCardsSeenAgain) {
    connect();
    auto t = openPoker("POKERTEXAS", 6, "GALERA_1", "GALERA", "P2");
    ASSERT_TRUE(t);
    // Six seats leave out C and G, so the letters differ from those of the table for four.
    EXPECT_EQ(t->tempDirections, (std::vector<std::string>{"A", "B", "D", "E", "F", "H"}));
    auto s = pokerSession();
    // The user has 50 in as the big blind and B bets 300, so the range asks for 300 - 50 = 250. D,
    // with 25 in, later calls with 275. Without the user's fold being answered and then sent back
    // as run, the table would not play it.
    ASSERT_TRUE(s.run(join(
        seat({"A", "B", "D"}),
        {
            send("beginDistribution2", {false}),
            send("setDealer", {"B", "D", "A", 0}),
            send("playerBet", {"D", 25, "SMALL_BLIND", 4975}),
            send("playerBet", {"A", 50, "BIG_BLIND", 4950}),
            send("distributePokerTexas", {codes({"A", "B", "D"}), codes({"p02", "c07"}), false}),
            wait(4000),
            check("the user holds the big blind: the boxes are in check mode",
                  [&] { return t->checkBoxMesaMode; }),
            send("playerBet", {"B", 300, "RAISE", 4700}),
            send("setBetRange", {250, 50, -1}),
            send("setCurrentPlayer", {"A"}),
            wait(1500),
            expect("startCurrentPlayerTimer", pf::List{}),
            act("the user folds", [&] { ASSERT_TRUE(tap(*t, "button_run")); }),
            expect("onPlayMobile", {"RUN", 0}).thenAnswer(pf::Value(true)).thenSend("run", {"A"}),
            wait(2000),
            check("folded: the cards flew away, the see-cards button shows",
                  [&] {
                      // The see-cards button is tied to the fold: it appears once the cards are
                      // out of view and goes away again after it has been used.
                      return t->myUserFolded && !t->handOf("A")[0]->visible() &&
                             shown(t->getObj("button_see_cards"));
                  }),
            act("the user sees the folded cards", [&] { ASSERT_TRUE(tap(*t, "button_see_cards")); }),
            wait(600),
            check("the cards back in place, face up and marked as folded, not selectable",
                  [&] {
                      // The cards are back for viewing only: they are face up at their old height,
                      // but their highlight stands on the frame hidden and they take no taps, so
                      // they cannot be mistaken for a hand still in play.
                      const auto hand = t->handOf("A");
                      auto place = t->seatObj("cardt1", "A");
                      return hand[0]->visible() && !hand[0]->fliped() &&
                             frameOf(hand[0]->pokerHigh()) == "hidden" && hand[0]->y() == place->y() &&
                             !hand[0]->mouseEnabled() && !shown(t->getObj("button_see_cards"));
                  }),
            expectNo("onPlayMobile"),
            send("playerBet", {"D", 275, "CALL", 4700}),
            send("setCurrentPlayer", {"B"}),
            wait(500),
            check("after the fold the boxes are not offered again",
                  [&] { return !shown(t->getObj("checkbox_run")); }),
            // A seat that folded and is still listed at the showdown keeps its cards out of view.
            send("run", {"B"}),
            wait(2000),
            send("showdown",
                 {"", 900, mapOf({{"B", codes({"o02", "o03"})}, {"D", codes({"c05", "c06"})}}),
                  mapOf({{"B", "high card"}, {"D", "pair"}}), codes({}), codes({}), false, codes({"D"})}),
            wait(5000),
            check("the folded seat's cards stay hidden, the other seat's show face up",
                  [&] {
                      // The message lists cards for both seats, but B has folded. Both of its
                      // cards are checked as hidden, while D, which stayed in, must have its first
                      // card visible and turned up.
                      const auto b = t->handOf("B"), d = t->handOf("D");
                      return !b[0]->visible() && !b[1]->visible() && d[0]->visible() && !d[0]->fliped();
                  }),
        })));
}

// The messages that carry true at the end redraw a hand already in progress, with no deal to
// watch. The bets come through refreshPlayerBet, and endRefresh closes the sequence with the
// total.
TEST_F(PokerHandTest, AReEntryRedrawsTheHandAtOnce) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // The whole state is sent without waits between the messages and checked after a single pause
    // of 2500, which leaves little time for dealing the cards one by one.
    ASSERT_TRUE(s.run(join(
        seat({"A", "C", "E", "G"}),
        {
            send("beginDistribution2", {true}),
            send("setDealer", {"G", "A", "C", 0}),
            send("distributePokerTexas", {codes({"A", "C", "E", "G"}), codes({"o12", "p12"}), true}),
            send("distributeCommunityCard", {"c05", true}),
            send("distributeCommunityCard", {"c06", true}),
            send("distributeCommunityCard", {"c07", true}),
            send("updatePotCash", {1500, true}),
            send("refreshPlayerBet", {"E", 200}),
            send("refreshPlayerBet", {"G", 0}),
            send("refreshHands", {codes({"A", "C"})}),
            send("endRefresh", {1700}),
            wait(2500),
            check("the cards at their places at once",
                  [&] {
                      // The second card of the user is compared with its exact place; the three
                      // board cards must be there as well.
                      const auto mine = t->handOf("A");
                      auto place = t->seatObj("cardt2", "A");
                      return mine.size() == 2 && mine[1]->x() == place->x() && t->communityCards.size() == 3;
                  }),
            check("the refreshed bets",
                  [&] {
                      // G is refreshed with a bet of 0, and that must not leave a coin in front of
                      // the seat, while the 200 of E shows both the coin and the amount.
                      return textOf(t->seatText("bet_value_", "E")) == "200" &&
                             shown(t->seatObj("coin_bet_", "E")) && !shown(t->seatObj("coin_bet_", "G"));
                  }),
            check("the pot and the total", [&] { return textOf(t->tableText("pot_value")) == "1.500"; }),
            check("the total",
                  [&] {
                      // The total includes the bets not yet swept: 1500 in the pot and the 200 of
                      // E make 1700, written with a point between the thousands.
                      return textOf(t->tableText("total_pot")) == GameScreen::getString("pote") + ": 1.700";
                  }),
            check("a board card dealt on re-entry swept no bet", [&] { return t->roundBet("E") == 200; }),
        })));
}

}  // namespace
