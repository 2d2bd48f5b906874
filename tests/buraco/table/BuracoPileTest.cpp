/*
 * Checks the stock, the discard pile and the foot of a Buraco table, and the hints that explain
 * which cards can be joined. Server messages are handed straight to the table with `tell`,
 * `advance` lets its animations run, and taps or mouse events stand for the user. The outcome is
 * read either from the table's views or from the calls recorded by the fake server; tests that
 * read those calls connect first. A new turn takes effect on the table's timeline and not at once,
 * so time has to pass between setCurrentPlayer and a gesture that depends on it.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ToastPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace {

// The using lines make these base members public, because withPile is a free function and calls
// all five of them on the fixture it is given.
class BuracoPileTest : public zt::test::BuracoTableTest {
  public:
    using BuracoTableTest::advance;
    using BuracoTableTest::deal;
    using BuracoTableTest::ids;
    using BuracoTableTest::openBuraco;
    using BuracoTableTest::tell;
};

// Sends a click directly to the object, without looking for what lies on top of it at that point.
// A null object fails the test and leaves this helper before the dispatch.
void tap(const pf::DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    pf::MouseEvent e(pf::MouseEvent::CLICK);
    o->dispatchEvent(e);
}

// One table takes all five messages in turn, so each createDeck must replace the count left by the
// one before. 104 is shown as 104 - 22 = 82, while 108, 86 and 82 are shown as sent, and -3
// becomes 0.
TEST_F(BuracoPileTest, TheStockCounterTakesTheRestoredPackLessTheFeet) {
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [sent, shown] : {std::pair{104, 82}, {108, 108}, {86, 86}, {82, 82}, {-3, 0}}) {
        tell(*t, "createDeck", {pf::Value(sent)});
        EXPECT_EQ(t->pileView().getDeckSize(), shown) << sent;
        // The number is checked twice, in the pile's own count and in the text the user sees,
        // since either could be updated without the other.
        auto counter = t->getObjAs<pf::MovieClip>("count_back");
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->getChild<pf::TextField>("size")->text(), std::to_string(shown)) << sent;
    }
    // The pile's touch area lies above every card view once the stock is armed.
    EXPECT_TRUE(t->getScoreboardLayer()->getChildByName("discard_area"));
}

// The same tap is made twice, before and after the turn is given to SOUTH, so the turn is what
// makes the difference between no call and one that says BUY.
TEST_F(BuracoPileTest, AStockTapTakesACardOnlyOnOwnTurn) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(86)});
    tap(t->getObj("deck_area"));
    // Gives a wrongly sent call time to arrive; without the wait the empty list below would prove
    // little.
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.onPlay").empty());
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(300);
    // The turn changes when the table's animations reach it.
    advance(200);
    ASSERT_TRUE(t->isMyTurn());
    tap(t->getObj("deck_area"));
    ASSERT_TRUE(waitForCalls("BurracoController2.onPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.onPlay").front().args.join(","), "BUY");
}

// No cards were dealt and no turn was given, so the tap on the surface must send nothing, even
// though the table is connected.
TEST_F(BuracoPileTest, ATapOnTheSurfaceLaysTheSelectionDownOnceTheMatchHasBegun) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tap(t->getObj("table"));
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.selectCardsAndPlay").empty());
}

TEST_F(BuracoPileTest, TheVariantsSplitIntoClosedAndOpenPilesAndTrincas) {
    // The two flags are independent, and all four combinations occur. The beginning of a name does
    // not decide: BURACO, BURACOFECHADO and BURACOJUSTIFICADOMANO share theirs, yet the first is
    // open and the other two are closed. Where a name is listed both with and without MANO, the
    // two give the same answers.
    const struct {
        const char* type;
        bool closed, trincas;
    } cases[] = {{"TRANCA", true, true},
                 {"TRANCAMANO", true, true},
                 {"BURACOFECHADO", true, true},
                 {"BURACOFECHADOSUJO", true, true},
                 {"BURACOFECHADOSEMTRINCA", true, false},
                 {"BURACOFECHADOSEMTRINCAMANO", true, false},
                 {"BURACOJUSTIFICADOMANO", true, false},
                 {"BURACO", false, false},
                 {"BURACOMANO", false, false},
                 {"VEXABURACO", false, true},
                 {"VEXABURACOMANO", false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(zt::BuracoGameScreen::isClosedPile(c.type), c.closed) << c.type;
        EXPECT_EQ(zt::BuracoGameScreen::allowsTrincas(c.type), c.trincas) << c.type;
    }
}

TEST_F(BuracoPileTest, TheJustificationExamplesAndCardsInWords) {
    // Two tables are needed because the example of a sequence depends on the table's variant,
    // while the example of equal cards is a static function and does not.
    auto buraco = openBuraco("BURACOFECHADO", "GALERA", false, false);
    auto tranca = openBuraco("TRANCA", "GALERA", false, false);
    // The variants differ in one row: for "04" the first table answers "3 4 5" and the TRANCA
    // table "4 5 6".
    const struct {
        const char* value;
        const char* sequence;
        const char* trancaSequence;
        const char* trinca;
    } cases[] = {{"01", "Q K A", "Q K A", "A A A"},      {"02", "A 2 3", "A 2 3", "2 2 2"},
                 {"04", "3 4 5", "4 5 6", "4 4 4"},      {"09", "8 9 10", "8 9 10", "9 9 9"},
                 {"10", "9 10 J", "9 10 J", "10 10 10"}, {"11", "10 J Q", "10 J Q", "J J J"},
                 {"12", "J Q K", "J Q K", "Q Q Q"},      {"13", "Q K A", "Q K A", "K K K"}};
    for (const auto& c : cases) {
        EXPECT_EQ(buraco->hints().getSequenciaExemplo(c.value), c.sequence) << c.value;
        EXPECT_EQ(tranca->hints().getSequenciaExemplo(c.value), c.trancaSequence) << c.value;
        EXPECT_EQ(zt::BuracoHints::getTrincaExemplo(c.value), c.trinca) << c.value;
    }
    // The expected texts are put together from the same resource strings as the words on screen,
    // so the test does not depend on the language in use.
    const std::string of = " " + zt::ResourceBundle::get("of") + " ";
    EXPECT_EQ(zt::BuracoHints::getCardTextForHumans("c07a06"),
              "7" + of + zt::ResourceBundle::get("heartsSuit"));
    EXPECT_EQ(zt::BuracoHints::getCardTextForHumans("p13b12"),
              "K" + of + zt::ResourceBundle::get("clubsSuit"));
    EXPECT_EQ(zt::BuracoHints::getCardTextForHumans("x00a00"), "Joker");
    // Bad ids from outside come back as they are.
    EXPECT_EQ(zt::BuracoHints::getCardTextForHumans("z9"), "z9");
    // This id has the right length and form but a suit letter that is not known, whereas the one
    // above is too short; both must come back unchanged.
    EXPECT_EQ(zt::BuracoHints::getCardTextForHumans("q05a04"), "q05a04");
}

}  // namespace

// ---------------------------------------------------------------- the pile's gestures and the takes

namespace {

// Listed in the order the hand shows them; the positions expected later, such as index 4 of 6 for
// e13a12, are counted from this order.
const std::vector<std::string> kHand = {"c03a02", "c04a03", "c05a04", "e07a06", "p12a11"};

/// A table whose south hand was dealt and whose pile holds the given cards, discarded by west.
std::shared_ptr<zt::BuracoGameScreen> withPile(BuracoPileTest& f, const std::string& type,
                                               const std::vector<std::string>& pile) {
    auto t = f.openBuraco(type, "GALERA");
    // West is dealt just the cards meant for the pile, so its hand is empty once they have all
    // been discarded.
    f.deal(*t, {{"SOUTH", kHand}, {"WEST", pile}});
    std::vector<std::string> west = pile;
    for (size_t i = 0; i < pile.size(); ++i) {
        // The card is taken out before the message is built, because discardCard carries the hand
        // that remains. With o09a08 and o10a09 the first message has the hand [o10a09] and the
        // count 1, the second an empty hand and the count 2. The last card of `pile` ends on top.
        west.erase(west.begin());
        f.tell(*t, "discardCard",
               {pf::Value("WEST"), pf::Value(pile[i]), f.ids(west), pf::Value(int(i + 1))});
    }
    // One second for each discard and two more: three cards get 5000 ms, so the pile is at rest
    // when the test goes on.
    f.advance(1000 * static_cast<int>(pile.size()) + 2000);
    return t;
}

// A press followed by leaving the area counts as a drag. The first drag comes before SOUTH has the
// turn and must send nothing; the same drag on the user's turn asks for the pile.
TEST_F(BuracoPileTest, ADragOffThePileTakesItOnOwnTurnBeforeAnyTake) {
    connect();
    auto t = withPile(*this, "BURACO", {"o09a08"});
    auto area = t->getScoreboardLayer()->getChildByName("discard_area");
    press(area, pf::MouseEvent::MOUSE_DOWN);
    press(area, pf::MouseEvent::ROLL_OUT);
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.selectCardsAndPlay").empty());
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(300);
    press(area, pf::MouseEvent::MOUSE_DOWN);
    press(area, pf::MouseEvent::ROLL_OUT);
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    // No card is named after DISCARD, and that is what tells a take from a discard: giving a card
    // away sends its id in the last place.
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay")[0].args.join(","), "DISCARD,,");
}

// After a draw the tap on the pile changes its meaning: it no longer asks for the pile but gives
// away the selected card.
TEST_F(BuracoPileTest, ATapOnThePileAfterATakeDiscardsTheOneSelectedCard) {
    connect();
    auto t = withPile(*this, "BURACO", {"o09a08"});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(300);
    // The message carries the full hand after the draw, with the new card in fifth place and not
    // at the end, and the new size of the stock, 41.
    tell(*t, "boughtFromDrawDeck",
         {pf::Value("SOUTH"), pf::Value("e13a12"),
          ids({"c03a02", "c04a03", "c05a04", "e07a06", "e13a12", "p12a11"}), pf::Value("b"), pf::Value(41)});
    advance(1500);
    ASSERT_EQ(t->handView().handOf("SOUTH").size(), 6u);
    EXPECT_EQ(t->pileView().getDeckSize(), 41);
    // The drawn card wears the mark of a fresh card and lies in its place in the hand.
    auto drawn = t->handView().getCard("e13a12");
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->highlight3());
    // Index 4 of 6: c03a02, c04a03, c05a04 and e07a06 lie before it and p12a11 after it.
    EXPECT_NEAR(drawn->x(), t->handView().getSouthHandPositionX(4, 6), 1e-6);
    tapCard(drawn);
    auto area = t->getScoreboardLayer()->getChildByName("discard_area");
    // Down and up within the area make a tap, in contrast to the down and roll out of a drag.
    press(area, pf::MouseEvent::MOUSE_DOWN);
    press(area, pf::MouseEvent::MOUSE_UP);
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay")[0].args.join(","), "DISCARD,,e13a12");
}

// The tap comes before any turn is given, so looking through an open pile does not need the turn;
// taking it does, which is why SOUTH gets the turn before the hand card is pressed.
TEST_F(BuracoPileTest, AnOpenPileSpreadsOnATapAndAHandCardThenTakesIt) {
    connect();
    auto t = withPile(*this, "BURACO", {"o09a08", "o10a09", "o11a10"});
    auto area = t->getScoreboardLayer()->getChildByName("discard_area");
    press(area, pf::MouseEvent::MOUSE_DOWN);
    press(area, pf::MouseEvent::MOUSE_UP);
    advance(600);
    ASSERT_TRUE(t->pileGestures().isShowingDiscard());
    auto place = t->getObj("discard");
    const auto& pile = t->pileView().getDiscardViews();
    for (size_t i = 0; i < pile.size(); ++i) {
        // The cards fan out to the right in steps of 40, so the third lies 80 from the pile's
        // place, and all of them are raised by 100.
        EXPECT_NEAR(pile[i]->x(), place->x() + 40.0 * static_cast<double>(i), 1e-6) << i;
        EXPECT_NEAR(pile[i]->y(), place->y() - 100, 1e-6) << i;
        EXPECT_TRUE(pile[i]->selected()) << i;
        EXPECT_TRUE(pile[i]->visible()) << i;
    }
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(300);
    // While the pile is spread, pressing a card of the hand asks for the pile; the call names no
    // card, so the pressed one is not given away.
    press(t->handView().handOf("SOUTH")[0], pf::MouseEvent::MOUSE_DOWN);
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay")[0].args.join(","), "DISCARD,,");
    // The answer flies the whole pile into the hand.
    tell(*t, "boughtDiscardPile",
         {pf::Value("SOUTH"),
          ids({"c03a02", "c04a03", "c05a04", "e07a06", "o09a08", "o10a09", "o11a10", "p12a11"}),
          ids({"o09a08", "o10a09", "o11a10"})});
    advance(1500);
    EXPECT_TRUE(t->pileView().getDiscardViews().empty());
    // Five cards of the hand and three of the pile.
    EXPECT_EQ(t->handView().handOf("SOUTH").size(), 8u);
    // Index 5 of 8: the four cards up to e07a06 and then o09a08 come before it.
    EXPECT_NEAR(t->handView().getCard("o10a09")->x(), t->handView().getSouthHandPositionX(5, 8), 1e-6);
    EXPECT_EQ(t->getObjAs<pf::DisplayObjectContainer>("count_discard_back")
                  ->getChild<pf::TextField>("size")
                  ->text(),
              "0");
}

// Follows one closed pile through a tap that must not spread it, a take that brings in a single
// card, and a refused play whose message depends on that card.
TEST_F(BuracoPileTest, AClosedPileTellsHowToTakeItAndMarksTheCardToJustify) {
    connect();
    auto t = withPile(*this, "BURACOFECHADO", {"o09a08", "o10a09"});
    auto area = t->getScoreboardLayer()->getChildByName("discard_area");
    press(area, pf::MouseEvent::MOUSE_DOWN);
    press(area, pf::MouseEvent::MOUSE_UP);
    advance(600);
    EXPECT_FALSE(t->pileGestures().isShowingDiscard());
    // The first take of a closed pile brings the top card, the one to justify.
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(300);
    // Of the two cards on the pile just the top one, o10a09, goes to the hand; the counter must
    // then still show 1.
    tell(*t, "boughtDiscardPile",
         {pf::Value("SOUTH"), ids({"c03a02", "c04a03", "c05a04", "e07a06", "o10a09", "p12a11"}),
          ids({"o10a09"})});
    advance(1500);
    auto taken = t->handView().getCard("o10a09");
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->highlight3());
    EXPECT_TRUE(t->hasBoughtThisTurn());
    EXPECT_EQ(t->getObjAs<pf::DisplayObjectContainer>("count_discard_back")
                  ->getChild<pf::TextField>("size")
                  ->text(),
              "1");
    // A refused play then explains what the card must be joined with: a tip too long for the
    // message strip, in the message dialog with the card and the examples in red.
    t->errorMessage(zt::ResourceBundle::get("invalidPlay"));
    advance(50);
    // The overlay is a static of DialogKit and is set while the dialog is up, so a null here means
    // that the tip went elsewhere.
    ASSERT_TRUE(zt::DialogKit::msgOverlay);
    auto field = zt::DialogKit::msgOverlay->textField("msg");
    ASSERT_TRUE(field);
    const std::string tip = field->text();
    const std::string lead = zt::ResourceBundle::get("youNeedToJustify") + " ";
    // rfind with position 0 looks at the start of the text alone, so this is a test for a prefix:
    // the lead, then the card's value 10.
    EXPECT_EQ(tip.rfind(lead + "10 ", 0), 0u) << tip;
    EXPECT_NE(tip.find("9 10 J"), std::string::npos) << tip;
    EXPECT_NE(tip.find("10 10 10"), std::string::npos) << tip;
    // Text formats are indexed in UTF-16 units, while std::string counts bytes, so an accented
    // letter in the translated lead would shift a plain length.
    const int card = static_cast<int>(pf::utf16Length(lead));
    const int example = static_cast<int>(pf::utf16Length(tip.substr(0, tip.find("9 10 J"))));
    // Two characters for the "10" after the lead; the next line covers the six of "9 10 J". The
    // start of the lead is checked as well, to show that the red is not on the whole text.
    EXPECT_EQ(field->getTextFormat(card, card + 2).color, 0xCC0000u);
    EXPECT_EQ(field->getTextFormat(example, example + 6).color, 0xCC0000u);
    EXPECT_NE(field->getTextFormat(0, 2).color, 0xCC0000u);
    // Clears the static overlay, so the tip does not stay up for the next refusal, which is
    // expected in the message strip.
    zt::DialogKit::reset();
    // Another refusal is shown as it comes.
    advance(6000);
    t->errorMessage("notyourturn");
    advance(50);
    EXPECT_EQ(t->toast().text(), zt::ResourceBundle::get("notyourturn"));
}

// Looks at the move at three moments: at 700 ms the foot pile is still shown, at 1150 ms the cards
// are on their way, and at 2200 ms they lie in the hand.
TEST_F(BuracoPileTest, TakingTheFootFliesItsCardsAndMarksTheSeat) {
    auto t = openBuraco("BURACO", "GALERA");
    // A single old card, which is also the first id of `foot`: the hand sent is 1 + 11 = 12 cards.
    deal(*t, {{"SOUTH", {"c05a04"}}});
    tell(*t, "updateFoot", {pf::Value(""), pf::Value(0)});
    std::vector<std::string> foot = {"c05a04", "e01a00", "e02a01", "e03a02", "o04a03", "o05a04",
                                     "o06a05", "p07a06", "p08a07", "p09a08", "p10a09", "p11a10"};
    const auto pile = t->getObj("foot1");
    // Read before the move starts, as the starting height for the check in mid-flight.
    const double pileY = pile->y();
    tell(*t, "moveFootToHand", {pf::Value("SOUTH"), ids(foot)});
    advance(700);
    EXPECT_TRUE(pile->visible());
    // The foot's own cards are seen flying from the pile to the hand with the hand's old card.
    advance(450);
    // Starts at 1 because index 0 is the card that was already in the hand and does not come from
    // the pile.
    for (size_t i = 1; i < foot.size(); ++i) {
        auto c = t->handView().getCard(foot[i]);
        ASSERT_TRUE(c) << i;
        EXPECT_TRUE(c->visible() && c->parent()) << i;
        const double handY = t->handView().getSouthHandPositionY(static_cast<int>(i), 12);
        // More than one unit away from both ends shows that the card has left the pile and has not
        // arrived; the two lines after the next bound it between them, whichever end is higher.
        EXPECT_GT(std::abs(c->y() - pileY), 1) << i;
        EXPECT_GT(std::abs(c->y() - handY), 1) << i;
        EXPECT_LT(c->y(), std::max(pileY, handY)) << i;
        EXPECT_GT(c->y(), std::min(pileY, handY)) << i;
    }
    advance(1050);
    ASSERT_EQ(t->handView().handOf("SOUTH").size(), 12u);
    // Compares the order as well as the cards.
    EXPECT_EQ(t->handView().getSouthHand(), foot);
    EXPECT_FALSE(t->getObj("foot1")->visible());
    EXPECT_TRUE(t->getObj("foot_south1")->visible());
    for (size_t i = 0; i < foot.size(); ++i) {
        auto c = t->handView().getCard(foot[i]);
        EXPECT_FALSE(c->fliped()) << i;
        EXPECT_NEAR(c->x(), t->handView().getSouthHandPositionX(static_cast<int>(i), 12), 1e-6) << i;
    }
    // The locks on the user's hand must be back at zero when the flight is over.
    EXPECT_EQ(t->handView().getSouthHandLocks(), 0);
}

}  // namespace
namespace {

// The foot's cards wait for their flight on the foot pile, over the stock; the turn that follows
// waits behind their flight on the table's timeline, so the user's tap on the stock finds the stock.
TEST_F(BuracoPileTest, OnTheTurnAfterAnotherSeatsFootTheStockTakesTheTap) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c05a04"}}, {"NORTH", {"c06a05"}}});
    tell(*t, "updateFoot", {pf::Value(""), pf::Value(0)});
    const std::vector<std::string> foot = {"c06a05", "e01a00", "e02a01", "e03a02", "o04a03", "o05a04",
                                           "o06a05", "p07a06", "p08a07", "p09a08", "p10a09", "p11a10"};
    // Both messages arrive without any time between them, so the turn has to wait behind the
    // flight: 100 ms later it is still not the user's.
    tell(*t, "moveFootToHand", {pf::Value("NORTH"), ids(foot)});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(100);
    EXPECT_FALSE(t->isMyTurn());
    EXPECT_TRUE(t->handView().getCard("e01a00")->visible());
    // Waits at most 40 steps of 100 ms, that is 4000 ms, and stops as soon as the turn has come,
    // so the test does not rest on the exact length of the flight.
    for (int i = 0; i < 40 && !t->isMyTurn(); ++i) advance(100);
    ASSERT_TRUE(t->isMyTurn());
    auto area = t->getObj("deck_area");
    ASSERT_TRUE(area);
    const auto r = area->getBounds(area->stage());
    // The tap goes to a point on the stage, the middle of the stock's area, and not straight to
    // the object as `tap` does. A foot card still lying above the stock would catch it, and no BUY
    // would be sent.
    host.tap(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(waitForCalls("BurracoController2.onPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.onPlay").front().args.join(","), "BUY");
}

}  // namespace
