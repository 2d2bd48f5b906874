/*
 * Pins how a card's style key is chosen and what the card then shows. setValue parses a code such
 * as "c05a04" (suit letter, two-digit number, deck letter, two-digit weight) and takes the style
 * from its second argument, else from the Register, else from a per-game fallback; changeCardType
 * swaps the style under a code already set. The tests read the result back through
 * cardTypeRegister(), deckColor() and the frames, labels and visibility of the card's child clips.
 * Register and user are process-wide, so a stored choice must be in place before the setValue that
 * should see it.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardStyle.h"

using zt::Card;
using zt::Register;
using zt::test::ClipTest;

namespace {

class CardStylesTest : public ClipTest {};

// Reads the label of the frame the body clip stands on, so labelled backs and jokers can be
// checked without fixing their frame numbers.
std::string styleBodyLabel(const Card& c) {
    return c.card()->currentFrameLabel();
}

TEST_F(CardStylesTest, TheTwentySevenKeys) {
    EXPECT_EQ(zt::CardStyle::keys().size(), 27u);
    for (const auto& k : zt::CardStyle::keys()) EXPECT_TRUE(Card::cardTypeExists(k)) << k;
    // Lookup is exact: lower case, a trailing space and the empty string miss. FESTAJUNINA misses
    // too, because the constant of that name holds the key FESTAJUNINE.
    for (const std::string k : {"vexa", "FALSE", "", "FESTAJUNINA", "VEXA "})
        EXPECT_FALSE(Card::cardTypeExists(k)) << k;
    EXPECT_STREQ(Card::FESTAJUNINA, "FESTAJUNINE");
    EXPECT_TRUE(Card::cardTypeExists(Card::FESTAJUNINA));
}

TEST_F(CardStylesTest, DisplayNamesComeFromTheMessages) {
    EXPECT_EQ(Card::getCardName("VEXA"), "Vexa");
    EXPECT_EQ(Card::getCardName("TRADICIONAL"), "Tradicional");
    EXPECT_EQ(Card::getCardName("TRADICIONAL", true), "Simplificado");
    EXPECT_EQ(Card::getCardName("CHRISTMAS2"), "Natal Neve");
    useLocale("_en_US");
    EXPECT_EQ(Card::getCardName("ESPANHOL"), "Spanish");
    for (const auto& k : zt::CardStyle::keys()) EXPECT_NE(Card::getCardName(k), "") << k;
}

TEST_F(CardStylesTest, WithoutAStyleTheStoredChoiceOrTheGamesFallback) {
    const std::vector<std::pair<std::string, std::string>> fallbacks = {
        {"BURACO", "VEXA"},       {"SCOPA", "NAPOLITAN"},      {"SCOPONE", "NAPOLITAN"},
        {"CHINCHON", "ESPANHOL"}, {"CONQUIAN", "CONQUIAN"},    {"POKER", "POKER"},
        {"POKERTEXAS", "POKER"},  {"SOLITAIRE", "SOLITAIRE1"}, {"TRUCOESPANHOL", "VEXA"},
        {"TRUCO", "VEXA"},        {"MAUMAU", "VEXA"},          {"SPADES", "VEXA"}};
    for (const auto& [game, style] : fallbacks) {
        Card c(game);
        c.setValue("o05a04");
        EXPECT_EQ(c.cardTypeRegister(), style) << game;
    }
    // The stored choice sits under "cardType_" plus the game type; for a signed-in user the name
    // is appended, which gives cardType_BURACOana further down.
    Register::getInstance().setValue("cardType_BURACO", "TRADICIONAL");
    Card buraco("BURACO");
    buraco.setValue("o05a04");
    EXPECT_EQ(buraco.cardTypeRegister(), "TRADICIONAL");
    // Signed in, the choice is the user's own.
    zt::DIVUUser::setInstance(std::make_shared<zt::DIVUUser>("42", "ana"));
    // The style is looked up again on this call. Nothing is stored for ana yet, so the result is
    // the fallback VEXA and not the TRADICIONAL saved without a user.
    buraco.setValue("o05a04");
    EXPECT_EQ(buraco.cardTypeRegister(), "VEXA");
    Register::getInstance().setValue("cardType_BURACOana", "poker");
    buraco.setValue("o05a04");
    EXPECT_EQ(buraco.cardTypeRegister(), "POKER");
    // A passed style wins over the stored one.
    buraco.setValue("o05a04", "HALLOWEEN");
    EXPECT_EQ(buraco.cardTypeRegister(), "HALLOWEEN");
}

TEST_F(CardStylesTest, SingleDeckGamesTakeTheBackFromTheStyle) {
    // The final b is split off as the back: the key becomes TRADICIONAL and the deck colour b,
    // which is frame 4 when flipped although the code says a.
    Register::getInstance().setValue("cardType_SUECA", "TRADICIONALb");
    Card sueca("SUECA");
    sueca.setValue("c05a04");
    EXPECT_EQ(sueca.cardTypeRegister(), "TRADICIONAL");
    EXPECT_EQ(sueca.deckColor(), "b");
    sueca.setFliped(true);
    EXPECT_EQ(sueca.card()->currentFrame(), 4);  // the code's deck letter does not count

    // A stored style read back in upper case keeps its deck letter apart: Chinchón's default
    // "ESPANHOLa" draws Spanish faces with the blue back, not an unknown style's French ones.
    Card chinchon("CHINCHON");
    chinchon.setValue("o11a08", "ESPANHOLA");
    EXPECT_EQ(chinchon.cardTypeRegister(), "ESPANHOL");
    EXPECT_EQ(chinchon.deckColor(), "a");
    Card vexa("SUECA");
    vexa.setValue("c05a04", "VEXA");
    EXPECT_EQ(vexa.cardTypeRegister(), "VEXA");

    Register::getInstance().setValue("cardType_BURACO", "VEXA");
    Card a("BURACO"), b("BURACO");
    a.setValue("c05a04");
    b.setValue("c05b04");
    a.setFliped(true);
    b.setFliped(true);
    EXPECT_EQ(a.card()->currentFrame(), 3);
    EXPECT_EQ(b.card()->currentFrame(), 4);
}

TEST_F(CardStylesTest, BacksOfTheirOwnAndTheCrossedCardMakerBacks) {
    Card poker("BURACO");
    poker.setValue("o01a01", "POKER");
    poker.setFliped(true);
    EXPECT_EQ(styleBodyLabel(poker), "poker_a");
    poker.setValue("o01b01", "POKER");
    EXPECT_EQ(styleBodyLabel(poker), "poker_b");

    Card maker("BURACO");
    // The two card maker styles here label their backs the other way round: deck a shows the _b
    // back and deck b the _a back. A straight mapping would swap the two decks on screen.
    maker.setValue("o01a01", "TARVO_139");
    maker.setFliped(true);
    EXPECT_EQ(styleBodyLabel(maker), "tarvo_139_b");
    EXPECT_FALSE(maker.shadow()->visible());
    maker.setValue("o01b01", "TARVO_ESPANHOL");
    EXPECT_EQ(styleBodyLabel(maker), "tarvo_espanhol_a");

    Card classic("BURACO");
    classic.setValue("o01b01", "NAPOLITAN");
    classic.setFliped(true);
    EXPECT_EQ(classic.card()->currentFrame(), 4);
    EXPECT_TRUE(classic.shadow()->visible());
    classic.setDeckColor("z");  // any other letter counts as deck a
    classic.showCard(false);
    EXPECT_EQ(classic.card()->currentFrame(), 3);
}

TEST_F(CardStylesTest, CardMakerPictures) {
    Card c("BURACO");
    c.setValue("c05a04", "TARVO_139");
    // A card maker picture is found by suit label plus number minus one, so the five of hearts
    // lands four frames after tarvo_139_hearts. The picture stands for the whole face, hence the
    // hidden number and suit parts.
    EXPECT_EQ(c.card()->currentFrame(), c.card()->frameOfLabel("tarvo_139_hearts") + 4);
    EXPECT_FALSE(c.valueTxt()->visible());
    EXPECT_FALSE(c.suit()->visible());
    EXPECT_FALSE(c.valorBuraco()->visible());
    EXPECT_FALSE(c.shadow()->visible());
    EXPECT_TRUE(c.card()->getChildByName("branco"));
    EXPECT_FALSE(c.card()->getChildByName("branco")->visible());
    c.setValue("x00a01", "TARVO_139");
    EXPECT_EQ(styleBodyLabel(c), "tarvo_139_joker");
    c.setValue("y00b01", "TARVO_139");
    EXPECT_EQ(styleBodyLabel(c), "tarvo_139_joker2");

    // The Spanish card maker in the Truco family shows 11 as 12 and 12 as 11.
    Card truco("TRUCO");
    truco.setValue("e11a10", "TARVO_ESPANHOL");
    // Number 11 would give offset 11 - 1 = 10; the swap turns it into 12, so the offset is 11.
    // CHINCHON below keeps offset 10 for the same code.
    EXPECT_EQ(truco.card()->currentFrame(), truco.card()->frameOfLabel("tarvo_espanhol_spades") + 11);
    truco.setValue("e12a11", "TARVO_ESPANHOL");
    EXPECT_EQ(truco.card()->currentFrame(), truco.card()->frameOfLabel("tarvo_espanhol_spades") + 10);
    Card chinchon("CHINCHON");
    chinchon.setValue("e11a10", "TARVO_ESPANHOL");
    EXPECT_EQ(chinchon.card()->currentFrame(), chinchon.card()->frameOfLabel("tarvo_espanhol_spades") + 10);
}

TEST_F(CardStylesTest, NapolitanPicturesArePickedByTheWeight) {
    Card c("SCOPA");
    c.setValue("c01a03");
    // The weight, not the number, chooses the picture: c01a03 has weight 3, so the offset is 3 - 1
    // = 2, and p13a10 gives 10 - 1 = 9.
    EXPECT_EQ(c.card()->currentFrame(), c.card()->frameOfLabel("napolitan_hearts") + 2);
    EXPECT_FALSE(c.suit()->visible());
    EXPECT_EQ(c.valueTxt()->text(), "");
    EXPECT_EQ(c.suit()->currentFrame(), 22);
    c.setValue("p13a10");
    EXPECT_EQ(c.card()->currentFrame(), c.card()->frameOfLabel("napolitan_clubs") + 9);
    // Without weight digits the forty-card value places the picture.
    c.setValue("o12a");
    EXPECT_EQ(c.card()->currentFrame(), c.card()->frameOfLabel("napolitan_diamonds") + 8);
    c.onSelected();
    EXPECT_TRUE(c.card()->getChildByName("selectfx")->visible());
}

TEST_F(CardStylesTest, StyleChanges) {
    Card c("BURACO");
    c.setValue("c05a04", "VEXA");
    // The name is upper-cased and the code kept from setValue is drawn again, so the five of
    // hearts appears in the new style without a second setValue.
    c.changeCardType("tarvo_139");
    EXPECT_EQ(c.cardTypeRegister(), "TARVO_139");
    EXPECT_EQ(c.card()->currentFrame(), c.card()->frameOfLabel("tarvo_139_hearts") + 4);
    c.changeCardType("TRADICIONAL");
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "old");
    EXPECT_EQ(c.card()->currentFrame(), 1);

    // Single-deck games: a final letter picks the back, in either case.
    Card truco("TRUCO");
    truco.setValue("c05a04", "TRADICIONAL");
    EXPECT_EQ(truco.valueTxt()->text(), "5");
    // The B is taken off as the deck letter, leaving ESPANHOL. The five moves to espanholValueTxt
    // and the hearts suit to frame 16; going back to VEXA returns them to valueTxt and frame 3.
    truco.changeCardType("espanholB");
    EXPECT_EQ(truco.cardTypeRegister(), "ESPANHOL");
    EXPECT_EQ(truco.deckColor(), "b");
    EXPECT_EQ(truco.espanholValueTxt()->text(), "5");
    EXPECT_EQ(truco.suit()->currentFrame(), 16);
    truco.changeCardType("VEXAa");
    EXPECT_EQ(truco.cardTypeRegister(), "VEXA");
    EXPECT_EQ(truco.deckColor(), "a");
    EXPECT_EQ(truco.valueTxt()->text(), "5");
    EXPECT_EQ(truco.suit()->currentFrame(), 3);
    // "VEXA" ends in its own A: without a deck letter the key stays whole.
    truco.changeCardType("VEXA");
    EXPECT_EQ(truco.cardTypeRegister(), "VEXA");

    // A card without a code keeps the style until its next setValue.
    Card fresh("BURACO");
    fresh.changeCardType("POKER");
    EXPECT_EQ(fresh.cardTypeRegister(), "POKER");
    EXPECT_EQ(fresh.value(), "");
    // No style is passed and nothing is stored, so POKER gives way to the BURACO fallback.
    fresh.setValue("c05a04");
    EXPECT_EQ(fresh.cardTypeRegister(), "VEXA");
}

TEST_F(CardStylesTest, MeldMarkFollowsTheCardMakerStyles) {
    Card c("CACHETA");
    c.setValue("c05a04", "VEXA");
    c.cardMeldMark()->setVisible(true);
    // The mark has separate frames for card maker styles: 3 becomes 6 on the way in and 3 again on
    // the way out.
    c.cardMeldMark()->gotoAndStop(3);
    c.changeCardType("TARVO_139");
    EXPECT_EQ(c.cardMeldMark()->currentFrame(), 6);
    c.changeCardType("TRADICIONAL");
    EXPECT_EQ(c.cardMeldMark()->currentFrame(), 3);
    c.cardMeldMark()->setVisible(false);
    c.cardMeldMark()->gotoAndStop(2);
    c.changeCardType("TARVO_139");
    EXPECT_EQ(c.cardMeldMark()->currentFrame(), 2);  // a hidden mark is left alone
}

TEST_F(CardStylesTest, JokersOfFrenchAndCardMakerStyles) {
    Card c("BURACO");
    ASSERT_TRUE(c.setValue("x00a01", "VEXA"));
    EXPECT_EQ(c.number(), 0);
    EXPECT_TRUE(c.joker()->visible());
    EXPECT_FALSE(c.suit()->visible());
    EXPECT_FALSE(c.valueTxt()->visible());
    EXPECT_FALSE(c.valorBuraco()->visible());
    EXPECT_FALSE(c.naipeBuraco()->visible());
    // Reusing the card shows that the joker's changes are undone: the joker clip hides and
    // valorBuraco returns.
    c.setValue("c05a04", "VEXA");
    EXPECT_FALSE(c.joker()->visible());
    EXPECT_TRUE(c.valorBuraco()->visible());
}

TEST_F(CardStylesTest, AnUnknownStyleFallsBackToThePlainFrenchFace) {
    Card c("BURACO");
    // setValue accepts the unknown key and keeps its name; it is the drawing that falls back.
    // valorBuraco stays hidden although this is BURACO, where VEXA shows it.
    ASSERT_TRUE(c.setValue("e12a11", "NO_SUCH_DECK"));
    EXPECT_EQ(c.cardTypeRegister(), "NO_SUCH_DECK");
    EXPECT_TRUE(c.valueTxt()->visible());
    EXPECT_EQ(c.valueTxt()->text(), "Q");
    EXPECT_TRUE(c.suit()->visible());
    EXPECT_EQ(c.suit()->currentFrame(), 4);
    EXPECT_FALSE(c.valorBuraco()->visible());
    EXPECT_EQ(c.card()->currentFrame(), 1);
    c.setFliped(true);
    EXPECT_EQ(c.card()->currentFrame(), 3);
    c.setValue("e12b11", "NO_SUCH_DECK");
    EXPECT_EQ(c.card()->currentFrame(), 4);
    // An old stored "false" is drawn like TRADICIONAL outside the Buraco family.
    Register::getInstance().setValue("cardType_TRUCO", false);
    Card truco("TRUCO");
    truco.setValue("o01a13");
    EXPECT_EQ(truco.cardTypeRegister(), "FALSE");
    EXPECT_EQ(truco.valueTxt()->text(), "A");
    EXPECT_TRUE(truco.suit()->visible());
}

}  // namespace
