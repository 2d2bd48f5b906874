/*
 * Drives a table's hand view through whole scenes: the deal, selecting, discarding, taking a foot,
 * and the spacing, layering and mark sizes that follow. A test opens a screen with openBuraco,
 * feeds it messages through deal or tell, moves the clock with advance, and then reads the card
 * views or the calls the test server recorded. The clock moves only when a test asks, so a check
 * placed before an advance sees the immediate effect of a message and one placed after it sees
 * where the animation ends. Tests that read server calls run connect() before opening the table.
 * Settings kept in the Register outlive a table, so a test that writes one deletes it at its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BuracoTableFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"

namespace {

using BuracoHandTest = zt::test::BuracoTableTest;
using Hands = std::map<std::string, std::vector<std::string>>;

// Tests pick these cards by index, so the order matters: 0 to 2 are the c run of three, four and
// five used for strokes and melds, and 4 is e07a06, the card the discard test removes.
const std::vector<std::string> kSouth = {"c03a02", "c04a03", "c05a04", "c06a05", "e07a06", "e08a07",
                                         "o09a08", "o10a09", "p11a10", "p12a11", "x00a00"};

// Eleven cards for each seat. The other seats' ids end in the seat's first letter, as in p01b0W,
// which keeps one seat's cards apart from another's.
Hands fourHands() {
    Hands h;
    h["SOUTH"] = kSouth;
    for (const char* seat : {"WEST", "NORTH", "EAST"}) {
        auto& list = h[seat];
        // i % 9 + 1 stays a single digit, so the fixed "p0" always makes a two-digit value: i = 8
        // gives p09 and i = 9 starts again at p01.
        for (int i = 0; i < 11; ++i)
            list.push_back(std::string("p0") + std::to_string(i % 9 + 1) + "b0" + seat[0]);
    }
    return h;
}

// The spacing is a fixed width divided by the gaps between cards, one fewer than the cards. Lying,
// eleven cards have 10 gaps of 76, which is 760, so twelve share it as 760 / 11. Upright the width
// is 550: 55 for eleven cards and 50 for twelve. The small hands do the same with 100 lying and
// 150 upright.
TEST_F(BuracoHandTest, TheHandSpacingKeepsAnElevenCardWidthInBothOrientations) {
    auto land = openBuraco("BURACO", "GALERA", false, false);
    EXPECT_EQ(land->handView().getHandSpace(11), 76);
    EXPECT_NEAR(land->handView().getHandSpace(12), 760.0 / 11, 1e-9);
    EXPECT_EQ(land->handView().getSmallHandSpace(3), 50);
    EXPECT_NEAR(land->handView().getSmallHandSpace(4), 100.0 / 3, 1e-9);
    EXPECT_EQ(land->handView().getSmallHandSpace(11), 10);
    portrait();
    auto port = openBuraco("BURACO", "GALERA", false, false);
    EXPECT_EQ(port->handView().getHandSpace(11), 55);
    EXPECT_EQ(port->handView().getHandSpace(12), 50);
    EXPECT_EQ(port->handView().getSmallHandSpace(4), 50);
    EXPECT_EQ(port->handView().getSmallHandSpace(11), 15);
    // The expected places are offsets from the base card, cut to whole pixels, so the table below
    // holds wherever the layout puts that base.
    const int bx = static_cast<int>(port->getObj("card_south_base")->x());
    const int by = static_cast<int>(port->getObj("card_south_base")->y());
    // Nine cards leave two of the eleven places free, and half of that is one spacing of 55. In
    // the two-line hand the ten-card line leaves one place free, so it moves by half a spacing, 28
    // after rounding. Index 10 opens the second line another 28 further on, at 56.
    const struct {
        int index, size, x, y;
    } cases[] = {
        {3, 11, bx + 165, by},          // the plain spacing, no centring shift
        {0, 9, bx + 55, by},            // a short hand is centred
        {11, 12, bx + 550, by},         // twelve cards at 50
        {9, 19, bx + 9 * 55 + 28, by},  // two lines of 10 and 9 ...
        {10, 19, bx + 56, by + 57},     // ... the second half a spacing right, 57 lower
    };
    for (const auto& c : cases) {
        EXPECT_EQ(port->handView().getSouthHandPositionX(c.index, c.size), c.x) << c.index << "/" << c.size;
        EXPECT_EQ(port->handView().getSouthHandPositionY(c.index, c.size), c.y) << c.index << "/" << c.size;
    }
}

TEST_F(BuracoHandTest, TheDealFliesEveryCardIntoItsHandAndAsksToPlayOnce) {
    connect();
    auto t = openBuraco("TRANCA", "GALERA");
    deal(*t, fourHands());
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
        ASSERT_EQ(t->handView().handOf(seat).size(), 11u) << seat;
    const auto& south = t->handView().handOf("SOUTH");
    auto base = t->getObj("card_south_base");
    for (size_t i = 0; i < south.size(); ++i) {
        EXPECT_FALSE(south[i]->fliped()) << i;
        // Sharing the base's parent is what makes the card's scale and place comparable with the
        // base's, since both are relative to the parent.
        EXPECT_EQ(south[i]->parent(), base->parent()) << i;
        EXPECT_NEAR(south[i]->scaleX(), base->scaleX(), 1e-9);
    }
    for (const auto& c : t->handView().handOf("NORTH")) EXPECT_TRUE(c->fliped());
    // The north hand fans to the left of its base, ten apart for eleven cards.
    auto north = t->getObj("card_north_base");
    // Index 3 is three gaps from the base, 3 * 10 = 30, the same gap getSmallHandSpace(11) gives
    // in the lying layout.
    EXPECT_NEAR(t->handView().handOf("NORTH")[3]->x(), north->x() - 30, 1e-6);
    // Cards in flight hold locks that make the hand ignore presses, so a count left above zero
    // here would leave the user unable to select.
    EXPECT_EQ(t->handView().getSouthHandLocks(), 0);
    ASSERT_TRUE(waitForCalls("BurracoController2.onReadyToPlay"));
    // The wait above ends as soon as one call is in, so the clock runs half a second more to let a
    // repeated call show up before the count is checked.
    advance(500);
    EXPECT_EQ(server.callsOf("BurracoController2.onReadyToPlay").size(), 1u);
    EXPECT_EQ(server.callsOf("BurracoController2.onSortBySuit").size(), 1u);
    // Tranca has sets: its hand can be re-sorted by the button.
    EXPECT_TRUE(t->getObj("sort_button")->visible());
    EXPECT_EQ(t->getObjAs<pf::DisplayObjectContainer>("count_back")->getChild<pf::TextField>("size")->text(),
              "42");
}

TEST_F(BuracoHandTest, ATapOnTheSortButtonShufflesItsCardsOnceAndSortsTheOtherWay) {
    connect();
    auto t = openBuraco("TRANCA", "GALERA");
    deal(*t, fourHands());
    // The deal itself asks for the sort by suit. Waiting for that call first means the tap below
    // has to ask for the other order, by number.
    ASSERT_TRUE(waitForCalls("BurracoController2.onSortBySuit"));
    advance(2000);
    auto button = t->getObjAs<pf::MovieClip>("sort_button");
    ASSERT_TRUE(button && button->visible());
    ASSERT_TRUE(host.tapObject(*button));
    ASSERT_TRUE(waitForCalls("BurracoController2.onSortByNumber"));
    // The button is sampled 30 times, 34 ms apart, about one second in all. Only a frame strictly
    // between the first and the last counts, so a button that jumps straight to its final frame
    // fails.
    bool shuffled = false;
    for (int i = 0; i < 30; ++i) {
        advance(34);
        if (button->currentFrame() > 1 && button->currentFrame() < button->totalFrames()) shuffled = true;
    }
    EXPECT_TRUE(shuffled);
    EXPECT_EQ(button->currentFrame(), button->totalFrames()) << "the fan settles";
}

TEST_F(BuracoHandTest, TheTableAsksToPlayOnceAHandWhateverLandsAfterTheEleventhCard) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, fourHands());
    ASSERT_TRUE(waitForCalls("BurracoController2.onReadyToPlay"));
    const auto hand = t->handView().getSouthHand();
    // Sends the hand's last card again with the full eleven ids, which looks just like the message
    // that completed the deal. It must not make the table ask a second time.
    tell(*t, "distributeBuraco",
         {pf::Value("SOUTH"), pf::Value(hand.back()), pf::Value(42), ids(hand), pf::Value("a")});
    advance(3000);
    EXPECT_EQ(server.callsOf("BurracoController2.onReadyToPlay").size(), 1u);
    // The next hand asks again.
    deal(*t, fourHands());
    // The recorded calls add up over both hands, so the second hand is proved by a total of two.
    ASSERT_TRUE(waitForCalls("BurracoController2.onReadyToPlay", 2));
    EXPECT_EQ(server.callsOf("BurracoController2.onReadyToPlay").size(), 2u);
}

TEST_F(BuracoHandTest, OnlyTheVariantsWithSetsShowTheSortButton) {
    for (const char* type : {"BURACO", "TRANCA", "BURACOFECHADOSEMTRINCA", "VEXABURACO"}) {
        auto t = openBuraco(type, "GALERA");
        t->handView().showSortButton();
        // The expectation comes from allowsTrincas itself, so the button is held to the game's own
        // rule for each variant and not to a second list kept here.
        EXPECT_EQ(t->getObj("sort_button")->visible(), zt::BuracoGameScreen::allowsTrincas(type)) << type;
    }
}

TEST_F(BuracoHandTest, APressWhileCardsFlyIntoTheHandSelectsNothing) {
    auto t = openBuraco("BURACO", "GALERA");
    Hands h;
    h["SOUTH"] = kSouth;
    // The deal is spelled out message by message so that the clock can be stopped while cards are
    // still in the air; after the deal helper the hand has already settled.
    tell(*t, "beginDistribution2", {});
    std::vector<std::string> sofar;
    // Each message carries the hand as it stands after its card, so the id list grows from one to
    // eleven.
    for (const auto& id : kSouth) {
        sofar.push_back(id);
        tell(*t, "distributeBuraco",
             {pf::Value("SOUTH"), pf::Value(id), pf::Value(80), ids(sofar), pf::Value("a")});
    }
    advance(1200);
    // Without a card still in flight the press below would prove nothing, so the test stops here
    // if the locks are already gone.
    ASSERT_GT(t->handView().getSouthHandLocks(), 0);
    t->handView().mouseDownHandler(t->handView().handOf("SOUTH")[0]);
    t->handView().mouseUpHandler();
    EXPECT_TRUE(t->handView().getSelectedCards().empty());
    advance(2000);
    EXPECT_EQ(t->handView().getSouthHandLocks(), 0);
    // The same card answers once the flights are over, which shows that the locks alone held back
    // the earlier press.
    tapCard(t->handView().handOf("SOUTH")[0]);
    EXPECT_EQ(t->handView().getSelectedPieces(), std::vector<std::string>{"c03a02"});
}

TEST_F(BuracoHandTest, AStrokeAlongTheHandTogglesEveryCardEntered) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", kSouth}});
    const auto& south = t->handView().handOf("SOUTH");
    press(south[0], pf::MouseEvent::MOUSE_DOWN);
    press(south[1], pf::MouseEvent::ROLL_OVER);
    press(south[2], pf::MouseEvent::ROLL_OVER);
    press(south[1], pf::MouseEvent::ROLL_OVER);
    // Left for a gap in the hand and entered again: the card toggles once more.
    press(south[1], pf::MouseEvent::ROLL_OVER);
    press(south[1], pf::MouseEvent::ROLL_OVER);
    press(south[2], pf::MouseEvent::MOUSE_UP);
    // Trace of the stroke: card 0 goes on with the press, 1 and 2 go on, then 1 goes off, on and
    // off again. That leaves 0 and 2, and the release over card 2 does not toggle it.
    EXPECT_EQ(t->handView().getSelectedPieces(), (std::vector<std::string>{"c03a02", "c05a04"}));
    // The selected cards rise 10 above the row once the queue reaches them.
    advance(200);
    const double row = t->handView().getSouthHandPositionY(0, 11);
    // y grows downwards, so a raised card has the smaller value.
    EXPECT_NEAR(south[0]->y(), row - 10, 1e-6);
    EXPECT_NEAR(south[1]->y(), row, 1e-6);
    // Entering cards without a stroke selects nothing.
    press(south[5], pf::MouseEvent::ROLL_OVER);
    // The release ended the stroke, so the count stays at the two cards selected before.
    EXPECT_EQ(t->handView().getSelectedCards().size(), 2u);
}

// The new card has to fit the selection as a whole. In the last case e08a07 shares its suit with
// e07a06 but neither suit nor value with c07b06, so both are dropped and only the new card stays.
TEST_F(BuracoHandTest, ASelectionThatCannotFormOneMeldIsClearedByTheNewCard) {
    const struct {
        const char* type;
        std::vector<std::string> before;
        const char* pressed;
        std::vector<std::string> after;
    } cases[] = {
        // Without sets another suit clears; twos and jokers never clear and are never the reason.
        {"BURACO", {"c05a04", "c06a05"}, "p09b08", {"p09b08"}},
        {"BURACO", {"c05a04", "c06a05"}, "o02a01", {"c05a04", "c06a05", "o02a01"}},
        {"BURACO", {"c05a04"}, "x00a00", {"c05a04", "x00a00"}},
        {"BURACO", {"o02a01", "x00a00"}, "p09b08", {"o02a01", "x00a00", "p09b08"}},
        // With sets a card sharing the suit or the value joins.
        {"TRANCA", {"e07a06"}, "c07b06", {"e07a06", "c07b06"}},
        {"TRANCA", {"e07a06"}, "e08a07", {"e07a06", "e08a07"}},
        {"TRANCA", {"e07a06", "c07b06"}, "e08a07", {"e08a07"}},
    };
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA");
        // The hand is the earlier selection followed by the pressed card, so tapping it from first
        // to last plays the case in order.
        std::vector<std::string> hand = c.before;
        hand.push_back(c.pressed);
        deal(*t, {{"SOUTH", hand}});
        for (size_t i = 0; i < hand.size(); ++i) {
            tapCard(t->handView().handOf("SOUTH")[i]);
        }
        EXPECT_EQ(t->handView().getSelectedPieces(), c.after) << c.type << " " << c.pressed;
        t->close(false);
    }
}

TEST_F(BuracoHandTest, ATapOnAnOwnMeldAddsTheSelectionInItsOrder) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", kSouth}});
    // With nothing selected, a tap on a meld must send nothing; the short advance gives a wrong
    // call time to arrive.
    t->melds().clickedOnMeld(2);
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.selectCardsAndPlay").empty());
    // Tapped out of hand order on purpose: the call must list the cards as they were selected,
    // five, three, four. The 2 in front of them is the meld's index given to clickedOnMeld.
    for (int i : {2, 0, 1}) tapCard(t->handView().handOf("SOUTH")[static_cast<size_t>(i)]);
    t->melds().clickedOnMeld(2);
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay")[0].args.join(","),
              "INSERT_MELD,2,c05a04,c03a02,c04a03");
}

TEST_F(BuracoHandTest, ADiscardLeavesTheHandAndLandsOnThePile) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", kSouth}});
    auto card = t->handView().handOf("SOUTH")[4];
    tapCard(card);
    std::vector<std::string> rest = kSouth;
    // The message names the discarded card and also the hand that remains, so the list has to lose
    // the same card, index 4.
    rest.erase(rest.begin() + 4);
    tell(*t, "discardCard", {pf::Value("SOUTH"), pf::Value("e07a06"), ids(rest), pf::Value(1)});
    // Checked before the clock moves: the selection and the hand change with the message itself,
    // and only the card's flight takes time.
    EXPECT_TRUE(t->handView().getSelectedCards().empty());
    EXPECT_EQ(t->handView().handOf("SOUTH").size(), 10u);
    advance(1000);
    auto place = t->getObj("discard");
    EXPECT_NEAR(card->x(), place->x(), 1e-6);
    EXPECT_NEAR(card->y(), place->y(), 1e-6);
    EXPECT_FALSE(card->fliped());
    ASSERT_EQ(t->pileView().getDiscardViews().size(), 1u);
    EXPECT_EQ(t->getObjAs<pf::DisplayObjectContainer>("count_discard_back")
                  ->getChild<pf::TextField>("size")
                  ->text(),
              "1");
    // The rest of the hand closes up: ten cards at the plain spacing.
    EXPECT_NEAR(t->handView().handOf("SOUTH")[4]->x(), t->handView().getSouthHandPositionX(4, 10), 1e-6);
}

// Going out by a discard waits a second before the last card reaches the pile; with the extra
// animations on, it spends that second flying to the spotlight.
TEST_F(BuracoHandTest, GoingOutWaitsASecondBeforeTheLastCardFlies) {
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "extra animations" : "plain");
        // Set before the table opens, so the whole scene runs under one value of the setting.
        zt::Register::getInstance().setValue("extraAnimation", pf::Value(extra));
        auto t = openBuraco("BURACO", "GALERA");
        deal(*t, {{"SOUTH", {"c05a04"}}});
        auto card = t->handView().handOf("SOUTH")[0];
        const double x0 = card->x(), y0 = card->y();
        tell(*t, "discardCard", {pf::Value("SOUTH"), pf::Value("c05a04"), ids({}), pf::Value(3)});
        // Ten milliseconds short of the second, the last moment at which the card must not yet be
        // on its way to the pile.
        advance(990);
        if (extra) {
            // For the spotlight the card is moved to the GUI layer, so these coordinates are in
            // that layer's space and not the table's.
            EXPECT_EQ(card->parent(), t->guiLayer.get());
            EXPECT_NEAR(card->x(), 575, 0.5);
            EXPECT_NEAR(card->y(), 280, 0.5);
            EXPECT_NEAR(card->rotation(), -10, 0.1);
            EXPECT_FALSE(card->fliped());
        } else {
            EXPECT_NEAR(card->x(), x0, 1e-6);
            EXPECT_NEAR(card->y(), y0, 1e-6);
        }
        advance(1000);
        EXPECT_NEAR(card->x(), t->getObj("discard")->x(), 1e-6);
        // The card has to be back on the game screen in both modes. Its x and y are relative to
        // its parent, so matching the pile's place means little under another one.
        EXPECT_EQ(card->parent(), t->gameScreen.get());
    }
    zt::Register::getInstance().deleteKey("extraAnimation");
}

// Another seat's hand, face down, has its marks fitted as the user's hand of its size (the face-up
// view fits its own rows).
TEST_F(BuracoHandTest, AnotherSeatsMarksAreFittedAsTheUsersHandOfItsSize) {
    auto t = openBuraco("BURACO", "GALERA");
    // Hands long enough (a taken pile) for the marks to shrink into their strips.
    std::vector<std::string> south, north;
    // The size limit stops the list at 34 cards: 13 of c, 13 of o and 8 of p, with none of e. The
    // a00 and b00 endings keep the two hands' ids distinct.
    for (char suit : {'c', 'o', 'p', 'e'})
        for (int v = 1; v <= 13 && south.size() < 34; ++v) {
            const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
            south.push_back(std::string(1, suit) + d + "a00");
            north.push_back(std::string(1, suit) + d + "b00");
        }
    deal(*t, {{"SOUTH", south}, {"NORTH", north}});
    auto& hands = t->handView();
    hands.adjustCardsValueAndSuitOnHand("SOUTH", south);
    hands.adjustCardsValueAndSuitOnHand("NORTH", north);
    const auto mark = [&](const std::string& id) { return hands.getCard(id)->valorBuraco(); };
    ASSERT_TRUE(mark(south[0]) && mark(north[0]));
    // Guards the comparison below: if the marks had kept their full size, both hands would agree
    // without any fitting having taken place.
    ASSERT_LT(mark(south[0])->scaleX(), 1);
    // Exact equality is meant, since both hands have the same size and must get the same fit, not
    // merely a close one.
    EXPECT_DOUBLE_EQ(mark(north[0])->scaleX(), mark(south[0])->scaleX());
    EXPECT_DOUBLE_EQ(mark(north[0])->x(), mark(south[0])->x());
}

// A lone card's value and suit marks, in the card's own units: centred in the strip a lone card
// shows, the traditional style's value four times as wide and its suit a fifth larger.
TEST_F(BuracoHandTest, ALoneCardsMarksTakeTheirSizesAndPlacesInTheCardsUnits) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c05a04", "p07a04"}}});
    auto& hands = t->handView();
    auto card = hands.getCard("c05a04");
    ASSERT_TRUE(card && card->valorBuraco() && card->naipeBuraco());
    // Where a mark's box stands in the card, and its size.
    const auto rect = [](const pf::DisplayObject& m, const pf::Rectangle& box) {
        return pf::Rectangle{m.x() + box.x * m.scaleX(), m.y() + box.y * m.scaleY(), box.width * m.scaleX(),
                             box.height * m.scaleY()};
    };
    struct Case {
        const char* style;
        pf::Rectangle value, suit;
    };
    // In the first style both boxes share a centre: -40.77 + 42 / 2 and -51.27 + 63 / 2 are both
    // -19.77. The traditional boxes keep the same left edges and grow to the right, the value from
    // 42 to 168 and the suit from 63 to 75.6.
    const Case cases[] = {{"vexa", {-40.77, -90, 42, 71.4}, {-51.27, 0, 63, 78.75}},
                          {zt::Card::TRADICIONAL, {-40.77, -100, 168, 134.4}, {-51.27, 0, 75.6, 94.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        t->changeCardType(c.style);
        // Lays the marks out again for the style just chosen, as for a card standing alone; the
        // boxes are measured after it.
        hands.setCardToNormal(card);
        auto& value = *card->valorBuraco();
        auto& suit = *card->naipeBuraco();
        const pf::Rectangle v = rect(value, zt::CardPartArt::valueMarkBox(value));
        // The bounds are taken in the mark's own space because rect applies the mark's scale and
        // offset itself; bounds in the card's space would count them twice.
        const pf::Rectangle s = rect(suit, suit.getBounds(&suit));
        for (const auto& [got, want] : {std::pair{v, c.value}, std::pair{s, c.suit}}) {
            // The expected x values are written to two decimals, hence the wider tolerance here.
            EXPECT_NEAR(got.x, want.x, 0.01);
            EXPECT_NEAR(got.y, want.y, 1e-6);
            EXPECT_NEAR(got.width, want.width, 1e-6);
            EXPECT_NEAR(got.height, want.height, 1e-6);
        }
    }
}

// The two-player table knows SOUTH and NORTH. WEST is a seat of other tables and UP is not a seat
// in any of these scenes, and messages for either must change nothing.
TEST_F(BuracoHandTest, TakesAndDiscardsForASeatTheTableLacksAreDropped) {
    auto t = openBuraco("BURACOMANO", "GALERA");
    deal(*t, {{"SOUTH", {"c05a04"}}, {"NORTH", {"p05a04"}}});
    for (const char* seat : {"WEST", "UP"}) {
        tell(*t, "boughtFromDrawDeck",
             {pf::Value(seat), pf::Value("e13a12"), ids({"e13a12"}), pf::Value("b")});
        tell(*t, "boughtDiscardPile", {pf::Value(seat), ids({"e13a12"}), ids({"e13a12"})});
        tell(*t, "moveFootToHand", {pf::Value(seat), ids({"e13a12"})});
        // The card named here is really in NORTH's hand, so a discard that looked it up by id
        // alone would take it from there; the last check shows it stays.
        tell(*t, "discardCard", {pf::Value(seat), pf::Value("p05a04"), ids({}), pf::Value(1)});
        advance(3000);
        EXPECT_TRUE(t->handView().handOf(seat).empty()) << seat;
    }
    // No view may exist for the card either, or a take that was dropped would leave a stray card
    // behind.
    EXPECT_FALSE(t->handView().getCard("e13a12"));
    EXPECT_TRUE(t->pileView().getDiscardViews().empty());
    EXPECT_EQ(t->handView().handOf("NORTH").size(), 1u);
}

// The stock changes 1.8 s after the call, with the foot's animation or without it.
TEST_F(BuracoHandTest, AFootTurnedIntoTheStockCountsEleven) {
    for (const bool extra : {true, false}) {
        zt::Register::getInstance().setValue("extraAnimation", pf::Value(extra));
        auto t = openBuraco("BURACO", "GALERA");
        // The stock starts at 3, so the 11 below shows that the foot replaces the count; adding to
        // it would give 14.
        tell(*t, "createDeck", {pf::Value(3)});
        tell(*t, "moveFootToDeck");
        // The two steps, 1700 and then 200 ms, put one check on each side of the change.
        advance(1700);
        EXPECT_EQ(t->pileView().getDeckSize(), 3) << extra;
        advance(200);
        EXPECT_EQ(t->pileView().getDeckSize(), 11) << extra;
        EXPECT_FALSE(t->getObj("foot1")->visible());
        EXPECT_TRUE(t->getObj("deck1")->visible());
        t->close(false);
    }
    zt::Register::getInstance().deleteKey("extraAnimation");
}

}  // namespace

namespace {
// A later child is drawn over an earlier one, so rising child indexes mean each card covers the
// one before it.
TEST_F(BuracoHandTest, TheLocalHandStacksFromFirstToLast) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", kSouth}});
    const auto hand = t->handView().getSouthHand();
    auto parent = t->getObj("card_south_base")->parent();
    // Starts below the lowest possible child index, so the first card passes even at index 0.
    int last = -1;
    for (const auto& id : hand) {
        const int at = parent->getChildIndex(t->handView().getCard(id).get());
        EXPECT_GT(at, last) << id;
        last = at;
    }
}

// The other seats stack from last to first; a lone card there keeps its place.
TEST_F(BuracoHandTest, TheNorthHandStacksFromLastToFirstAndALoneCardStaysPut) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", kSouth}, {"NORTH", {"p05a04", "p06a05", "p07a06"}}});
    const auto& north = t->handView().handOf("NORTH");
    ASSERT_EQ(north.size(), 3u);
    auto table = t->gameScreen;
    std::vector<std::string> ids;
    for (const auto& c : north) ids.push_back(c->value());
    t->handView().sortCardLayers("NORTH", ids);
    // The first card has to be the topmost of the three, the reverse of the local hand.
    EXPECT_GT(table->getChildIndex(north[0].get()), table->getChildIndex(north[1].get()));
    EXPECT_GT(table->getChildIndex(north[1].get()), table->getChildIndex(north[2].get()));
    // Something laid over the first card stays over it when only that card is named.
    auto cover = std::make_shared<pf::Sprite>();
    // Added last, the cover starts above every card on the table, so any card found over it later
    // must have been moved.
    table->addChild(cover);
    t->handView().sortCardLayers("NORTH", {ids[2]});
    EXPECT_GT(table->getChildIndex(cover.get()), table->getChildIndex(north[2].get()));
    // For the local seat the same call with a single id does raise the card, above the cover; only
    // the other seats leave a lone card where it is.
    t->handView().sortCardLayers("SOUTH", {t->handView().getSouthHand().front()});
    EXPECT_GT(table->getChildIndex(t->handView().getCard(t->handView().getSouthHand().front()).get()),
              table->getChildIndex(cover.get()));
}
}  // namespace
