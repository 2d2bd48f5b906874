/*
 * Checks what setValue does with codes and stored styles it cannot take at face value. A malformed
 * code is refused with false and a trace, and the card keeps its former state. Short codes, joker
 * suits and the ghost code are accepted. An odd stored style still leads to a drawn card.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"

using zt::Card;
using zt::test::ClipTest;

namespace {

class CardInputTest : public ClipTest {};

TEST_F(CardInputTest, CodesThatAreNotCardCodesAreRefusedAndChangeNothing) {
    // Most entries miss a valid code by one detail: a value above 13 or of 00, an upper-case
    // letter, a digit too few or many, shifted digits as in "c1a013", or a trailing newline.
    const std::vector<std::string> bad = {
        "",       "c",      "c1",     "c01a1", "c01a1x", "c01a13x", "z01a01", "C01a01", "c14a01", "c99a01",
        "c00a01", "c01c01", "c01A01", "cAB",   "c-1",    "c 1a01",  "c01a-1", "c1a013", "01a13c", "c01a13\n"};
    Card c("BURACO");
    // A valid face comes first, because on a fresh card a refusal that wiped the state would look
    // the same as one that left it alone.
    ASSERT_TRUE(c.setValue("e05b04", "VEXA"));
    const int body = c.card()->currentFrame();
    const std::string valor = c.valorBuraco()->currentFrameLabel();
    for (const auto& code : bad) {
        // Without clearing, the trace of an earlier code could hide that a later one was refused
        // silently.
        traces.clear();
        EXPECT_FALSE(c.setValue(code, "VEXA")) << code;
        EXPECT_TRUE(traced("Refused card code \"" + code + "\"")) << code;
        EXPECT_EQ(c.value(), "e05b04");
        EXPECT_EQ(c.getSuit(), "e");
        EXPECT_EQ(c.deckColor(), "b");
        EXPECT_EQ(c.card()->currentFrame(), body);
        EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), valor);
    }
}

TEST_F(CardInputTest, ARefusedCodeIsNeverShownAsTheFirstHeart) {
    // A fresh card keeps its blank face: no suit, no value, no code.
    Card c("TRUCO");
    EXPECT_FALSE(c.setValue("q01a01", "TRADICIONAL"));
    EXPECT_EQ(c.value(), "");
    EXPECT_FALSE(c.suit()->visible());
    EXPECT_FALSE(c.valueTxt()->visible());
    EXPECT_EQ(c.valueTxt()->text(), "");
    EXPECT_EQ(c.toString(), "[object Card]");
}

TEST_F(CardInputTest, CodesOfEveryLengthTheTablesUse) {
    Card c("BURACO");
    // Deck and weight may be left out: "o01" and "o01b" are complete codes. For x and y the value
    // 00 is accepted, though "c00a01" is refused above.
    for (const std::string code : {"o01", "o01b", "o01a01", "x00a01", "y02b01", "e13b12"})
        EXPECT_TRUE(c.setValue(code, "VEXA")) << code;
    EXPECT_FALSE(traced("Refused"));
}

TEST_F(CardInputTest, TheBuracoGhostCardIsAcceptedAndNoOtherCodeOfItsForm) {
    Card c("BURACO");
    EXPECT_TRUE(c.setValue(Card::GHOST_ID, "VEXA"));
    EXPECT_EQ(c.value(), Card::GHOST_ID);
    EXPECT_FALSE(traced("Refused"));
    for (const std::string code : {"x00x01", "y00x00", "x01x00", "c00x00", "x00y00"})
        EXPECT_FALSE(c.setValue(code, "VEXA")) << code;
    EXPECT_EQ(c.value(), Card::GHOST_ID);
}

TEST_F(CardInputTest, AJokerSuitIsAJokerWhateverItsValueDigits) {
    Card c("BURACO");
    ASSERT_TRUE(c.setValue("x02a01", "VEXA"));
    // The suit x outweighs the digits 02: the number is 0 and the joker picture replaces value and
    // suit.
    EXPECT_EQ(c.number(), 0);
    EXPECT_TRUE(c.joker()->visible());
    EXPECT_FALSE(c.valorBuraco()->visible());
    EXPECT_FALSE(c.suit()->visible());
}

TEST_F(CardInputTest, BadStoredStylesAreDrawnSanely) {
    zt::Register::getInstance().setValue("cardType_BURACO", "");
    Card c("BURACO");
    c.setValue("o05a04");
    EXPECT_EQ(c.cardTypeRegister(), "VEXA");  // an empty choice is no choice
    // A stored number is read as text, giving the unknown style "12". The face still shows value
    // and suit, and the back is the plain frame 3. Calling setValue without a style reads the
    // register anew.
    zt::Register::getInstance().setValue("cardType_BURACO", 12);
    c.setValue("o05a04");
    EXPECT_EQ(c.cardTypeRegister(), "12");
    EXPECT_TRUE(c.valueTxt()->visible());
    EXPECT_TRUE(c.suit()->visible());
    c.setFliped(true);
    EXPECT_EQ(c.card()->currentFrame(), 3);
}

}  // namespace
