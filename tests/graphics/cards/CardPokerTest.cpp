/*
 * Checks CardPoker, which reads a code by position instead of validating it as Card does. The suit
 * letter picks a frame in both the suit clip and the corner clip, the digits become the corner
 * text, and turning the card swaps the body frame while hiding both clips. A suit without a frame
 * leaves a trace, but the code is still stored.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPoker.h"

using zt::CardPoker;
using zt::test::ClipTest;

namespace {

class CardPokerTest : public ClipTest {
  protected:
    // The value text is a child of the corner clip, not of the card, so it has to be fetched
    // through numb().
    std::string valueText(const CardPoker& c) {
        return c.numb()->getChild<pf::TextField>("valueTxt")->text();
    }
};

TEST_F(CardPokerTest, LettersAreTheSameInEveryLocale) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"p12a11", "Q"}, {"c01", "A"}, {"o11", "J"}, {"e13", "K"}, {"e10", "10"}, {"c02", "2"}};
    for (const std::string locale : {"_pt_BR", "_fr_FR"}) {
        useLocale(locale);
        for (const auto& [code, text] : cases) {
            CardPoker c;
            c.setValue(code);
            EXPECT_EQ(valueText(c), text) << locale << " " << code;
        }
    }
    // The locale is still French here. Belote shows "D" for the code that CardPoker shows as "Q",
    // which sets the two classes apart.
    zt::Card belote("BELOTE");
    belote.setValue("p12a11", "TRADICIONAL");
    EXPECT_EQ(belote.valueTxt()->text(), "D");
}

TEST_F(CardPokerTest, SuitValueAndDeck) {
    CardPoker c;
    EXPECT_EQ(c.currentFrame(), 1);
    EXPECT_FALSE(c.isPlaying());
    c.setValue("c05b04");
    EXPECT_EQ(c.suit()->currentFrameLabel(), "c");
    EXPECT_EQ(c.numb()->currentFrameLabel(), "c");
    EXPECT_EQ(c.numb()->getChild<pf::TextField>("valueTxt")->textColor(), 0xCC0E00u);
    EXPECT_EQ(c.deckColor(), "b");
    EXPECT_EQ(c.value(), "c05b04");
    EXPECT_EQ(c.suitLetter(), "c");
    EXPECT_TRUE(c.suit()->visible());
    EXPECT_TRUE(c.numb()->visible());
    EXPECT_EQ(c.hitArea(), c.hitbox());
}

TEST_F(CardPokerTest, ASuitWithoutAFrameShowsTheBlankSuitAndStillItsValue) {
    CardPoker c;
    c.setValue("z05");
    // Frame 13 is the blank suit. An unknown letter therefore shows no suit picture, yet the value
    // remains readable.
    EXPECT_EQ(c.suit()->currentFrame(), 13);
    EXPECT_EQ(valueText(c), "5");
    EXPECT_TRUE(c.numb()->visible());
    EXPECT_TRUE(traced("invalid poker card: z05"));
}

// A value of zero hides only the corner; the suit stays.
TEST_F(CardPokerTest, ValueZeroHidesTheCorner) {
    CardPoker c;
    c.setValue("c00");
    EXPECT_FALSE(c.numb()->visible());
    EXPECT_TRUE(c.suit()->visible());
}

TEST_F(CardPokerTest, OneBackForBothDecks) {
    for (const std::string code : {"e13a12", "e13b12"}) {
        CardPoker c;
        c.setValue(code);
        c.setFliped(true);
        EXPECT_EQ(c.card()->currentFrameLabel(), "back") << code;
        EXPECT_FALSE(c.suit()->visible());
        EXPECT_FALSE(c.numb()->visible());
        c.setFliped(false);
        EXPECT_EQ(c.card()->currentFrame(), 1);
        EXPECT_TRUE(c.suit()->visible());
    }
}

TEST_F(CardPokerTest, SelectionHighlightAndShowFlag) {
    CardPoker c;
    // With false as second argument the code is stored but nothing is drawn until showCard().
    c.setValue("o09", false);
    EXPECT_FALSE(c.suit()->visible());  // not shown yet
    c.showCard();
    EXPECT_TRUE(c.suit()->visible());
    c.setSelected(true);
    EXPECT_EQ(c.card()->currentFrame(), 1);
    // setSelected(true) changes the flag without redrawing. The first onSelected() toggles it off,
    // the second on again, and only then does the body reach "highlight1".
    c.onSelected();
    c.onSelected();
    EXPECT_EQ(c.card()->currentFrameLabel(), "highlight1");
    auto glow = c.card()->getChildByName("highlight");
    EXPECT_FALSE(glow->visible());
    // The glow is a child inside the body and is switched separately from the selection, so the
    // frame label stays the same.
    c.highlight(true);
    EXPECT_TRUE(glow->visible());
    EXPECT_EQ(c.card()->currentFrameLabel(), "highlight1");
    c.highlight(false);
    EXPECT_FALSE(glow->visible());
    c.showBackside();
    EXPECT_TRUE(c.fliped());
    EXPECT_TRUE(c.lastFlip());
    EXPECT_FALSE(CardPoker::supportsRotation());
}

TEST_F(CardPokerTest, MalformedCodesAreReadByPosition) {
    struct Case {
        const char* code;
        const char* text;  // the value corner, shown unless "0"
        int suitFrame;
    } cases[] = {{"pXX", "0", 2}, {"p7a", "7", 2}, {"p14", "14", 2}, {"z05a04", "5", 13}, {"", "0", 13}};
    // Non-digits count as 0 and hide the corner: "pXX" gives "0". Reading stops at the first
    // non-digit, so "p7a" gives 7, and 14 is taken without a range check. An empty code has
    // neither suit nor value and lands on the blank frame 13.
    for (const auto& c : cases) {
        CardPoker card;
        card.setValue(c.code);
        EXPECT_EQ(card.value(), c.code);
        EXPECT_EQ(valueText(card), c.text) << c.code;
        EXPECT_EQ(card.numb()->visible(), std::string(c.text) != "0") << c.code;
        EXPECT_EQ(card.suit()->currentFrame(), c.suitFrame) << c.code;
    }
    EXPECT_TRUE(traced("invalid poker card: z05a04"));
}

}  // namespace
