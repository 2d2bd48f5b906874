/*
 * Checks how a Card picks its look from a game name, a card code and a style. The game name
 * selects a family frame, which brings its own set of child parts; setValue then writes the code
 * into those parts as frame labels, texts and colours. The tests read the parts back through the
 * card's accessors. Codes are built as suit letter, two value digits, deck letter and two weight
 * digits, so "o01a13" is suit o, value 1, deck a, weight 13.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardStyle.h"

using zt::Card;
using zt::test::ClipTest;

namespace {

class CardFamiliesTest : public ClipTest {};

// Reads the label of the inner card body. The label of the Card itself names the family, so the
// two must not be mixed up.
std::string bodyLabel(const Card& c) {
    return c.card()->currentFrameLabel();
}

TEST_F(CardFamiliesTest, EachGameShowsItsFamilyFrame) {
    // Several games share one family, and longer names such as VEXABURACOMANO or TRUCOMINEIROMANO
    // belong to the family of their base game. The lower-case last entry must end up as game type
    // "BURACO".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CACHETA", "cacheta"},     {"CHINCHON", "cacheta"},
        {"SCALA40", "cacheta"},     {"PIFPAF", "cacheta"},
        {"GINRUMMY", "cacheta"},    {"BURACO", "buraco"},
        {"TRANCA", "buraco"},       {"VEXABURACOMANO", "buraco"},
        {"SOLITAIRE", "solitaire"}, {"TRUCOESPANHOL", "trucoespanhol"},
        {"TRUCO", "truco"},         {"TRUCOMINEIROMANO", "truco"},
        {"SCOPA", "scopa"},         {"SCOPONE", "scopa"},
        {"MAUMAU", "maumau"},       {"BELOTE", "belote"},
        {"SUECA", "belote"},        {"CONQUIAN", "conquian"},
        {"POKER", "poker"},         {"POKERTEXAS", "poker"},
        {"HEARTS", "hearts"},       {"buraco", "buraco"},  // the key is upper-cased
    };
    for (const auto& [game, label] : cases) {
        Card c(game);
        EXPECT_EQ(c.currentFrameLabel(), label) << game;
        EXPECT_EQ(c.gameType(), zt::CardStyle::upper(game));
    }
    // Games without a family of their own fall to frame 2, which carries no label. That is why the
    // number is compared here and the empty label only confirms it.
    for (const std::string game : {"SPADES", "ROUBAMONTE", "DOMINO"}) {
        Card c(game);
        EXPECT_EQ(c.currentFrame(), 2) << game;
        EXPECT_EQ(c.currentFrameLabel(), "");
    }
    // Without a game the card stays on frame 1, before any family frame, and must be stopped
    // there, or its timeline would run through the families.
    Card resting;
    EXPECT_EQ(resting.currentFrame(), 1);
    EXPECT_FALSE(resting.isPlaying());
}

// Accessors for parts that a family lacks give null, so code that touches, say, belotePts() has to
// know the family or test the pointer first.
TEST_F(CardFamiliesTest, FamiliesLayOutTheirOwnParts) {
    Card buraco("BURACO"), solitaire("SOLITAIRE"), belote("BELOTE"), conquian("CONQUIAN"), truco("TRUCO"),
        maumau("MAUMAU"), poker("POKER"), spades("SPADES");
    EXPECT_TRUE(buraco.valorBuraco() && buraco.naipeBuraco());
    EXPECT_FALSE(buraco.naipeSolitaire());
    EXPECT_TRUE(solitaire.naipeSolitaire() && solitaire.valorBuraco());
    EXPECT_FALSE(truco.valorBuraco());
    EXPECT_TRUE(belote.belotePts() && belote.beloteWinning());
    EXPECT_FALSE(buraco.belotePts());
    EXPECT_TRUE(conquian.forzado() && conquian.cardMeldMark());
    EXPECT_TRUE(truco.cardMeldMark() && truco.cardPoints() && truco.vazaWinAnimation() && truco.flare());
    // In the maumau family the suit is a clip with a nested "naipe" clip, which the face test
    // below steers separately from the suit's own frame.
    EXPECT_TRUE(maumau.valueTxt3() && maumau.valueTxt2() && maumau.suit()->getChildByName("naipe"));
    EXPECT_TRUE(poker.pokerHigh());
    EXPECT_TRUE(spades.vazaDrawAnimation());
    // Every family has the common parts, named as the tables look them up.
    for (Card* c : {&buraco, &solitaire, &belote, &conquian, &truco, &maumau, &poker, &spades}) {
        // These names form a contract with code that looks children up by string. A family that
        // renames one would break such lookups without a compile error.
        for (const std::string name : {"shadow", "card", "suit", "valueTxt", "espanholValueTxt", "joker",
                                       "help", "shadefx", "error_highlight", "hitbox"})
            EXPECT_TRUE(c->getChildByName(name)) << c->gameType() << " " << name;
        EXPECT_EQ(c->getHitBox(), c->hitbox());
        for (const std::string child : {"highlight", "disablefx"})
            EXPECT_TRUE(c->card()->getChildByName(child));
    }
}

TEST_F(CardFamiliesTest, ChangingTheGameSwapsTheParts) {
    Card c("TRUCO");
    // Held across the change of game to compare identity later: the suit must leave the display
    // list, yet be the same object when the family returns.
    auto trucoSuit = c.suit();
    c.setGameType("BURACO");
    EXPECT_EQ(c.currentFrameLabel(), "buraco");
    EXPECT_NE(c.suit(), trucoSuit);
    // A swapped-out part is detached, not just hidden. Otherwise two children named "suit" could
    // be found under the card.
    EXPECT_EQ(trucoSuit->parent(), nullptr);
    EXPECT_EQ(c.getChildByName("suit"), c.suit());
    c.setGameType("TRUCO");
    EXPECT_EQ(c.suit(), trucoSuit);  // a family's parts are kept
}

TEST_F(CardFamiliesTest, BuracoFacesOfTheModernAndTheOldStyle) {
    Card c("BURACO");
    // In the modern style value and suit are pictures, so "o01a13" selects the frames "1_red" and
    // "o", and the plain text and suit parts have to be hidden or they would show through.
    ASSERT_TRUE(c.setValue("o01a13", "VEXA"));
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "1_red");
    EXPECT_EQ(c.naipeBuraco()->currentFrameLabel(), "o");
    EXPECT_TRUE(c.valorBuraco()->visible());
    EXPECT_FALSE(c.valueTxt()->visible());
    EXPECT_FALSE(c.suit()->visible());

    // The old style puts one shared frame "old" in place and writes the value as text into it, so
    // 01 becomes "A". The suit frame takes the prefix "old_".
    ASSERT_TRUE(c.setValue("o01a13", "TRADICIONAL"));
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "old");
    auto text = c.valorBuraco()->getChild<pf::TextField>("valueTxt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "A");
    EXPECT_EQ(text->textColor(), 0xCC0E00u);
    // The old face has the modern face's parts: its small corner suit is the suit clip's `corner`.
    EXPECT_EQ(c.naipeBuraco()->currentFrameLabel(), "old_o");

    // Ten has a separate old frame whose text field is called "glyph" instead of "valueTxt". Code
    // that colours the value must handle both names.
    ASSERT_TRUE(c.setValue("e10b09", "TRADICIONAL"));
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "old10");
    EXPECT_EQ(c.valorBuraco()->getChild<pf::TextField>("glyph")->textColor(), 0x000000u);
    // A style other than VEXA and TRADICIONAL also takes the modern frames: value 13 of suit p
    // gives "13_black".
    ASSERT_TRUE(c.setValue("p13a12", "HALLOWEEN3"));
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "13_black");
}

// Spanish numbering depends on the game, not only on the code. At truco value 12 shows "10", 11
// shows "11" and 13 shows "12", while at chinchon 11 shows "10" and 12 shows "11". The same code
// therefore reads differently on two tables.
TEST_F(CardFamiliesTest, SpanishValuesFollowTheGame) {
    Card truco("TRUCO");
    ASSERT_TRUE(truco.setValue("c12a11", "ESPANHOL"));
    EXPECT_EQ(truco.espanholValueTxt()->text(), "10");
    EXPECT_TRUE(truco.espanholValueTxt()->visible());
    EXPECT_FALSE(truco.valueTxt()->visible());
    EXPECT_EQ(truco.suit()->currentFrame(), 16);
    const std::vector<std::pair<std::string, std::string>> trucoValues = {
        {"c11a10", "11"}, {"c13a12", "12"}, {"c01a13", "1"}, {"c07a06", "7"}};
    for (const auto& [code, text] : trucoValues) {
        // The style CONQUIAN uses the Spanish value text as well, so the numbering follows the
        // game, here still TRUCO, whichever of the two styles is drawn.
        truco.setValue(code, "CONQUIAN");
        EXPECT_EQ(truco.espanholValueTxt()->text(), text) << code;
    }

    Card chinchon("CHINCHON");
    ASSERT_TRUE(chinchon.setValue("c12a11", "ESPANHOL"));
    EXPECT_EQ(chinchon.espanholValueTxt()->text(), "11");
    chinchon.setValue("c11a10", "ESPANHOL");
    EXPECT_EQ(chinchon.espanholValueTxt()->text(), "10");
}

// Two separate conditions lead to the French letters: the belote family in whatever locale is set,
// and the French locale for other games. With p12a11, SPADES shows "Q" first and "D" once the
// locale is French.
TEST_F(CardFamiliesTest, FrenchLettersInTheFrenchLocaleAndAtBelote) {
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"p01a13", "A"}, {"p11a10", "V"}, {"p12a11", "D"}, {"p13a12", "R"}, {"p07a06", "7"}};
    Card belote("BELOTE");
    for (const auto& [code, text] : codes) {
        belote.setValue(code, "TRADICIONAL");
        EXPECT_EQ(belote.valueTxt()->text(), text) << code;
    }
    Card spades("SPADES");
    spades.setValue("p12a11", "TRADICIONAL");
    EXPECT_EQ(spades.valueTxt()->text(), "Q");
    // The card is not rebuilt after this switch. The letters change because setValue reads the
    // locale when it draws.
    useLocale("_fr_FR");
    for (const auto& [code, text] : codes) {
        spades.setValue(code, "VEXA");
        EXPECT_EQ(spades.valueTxt()->text(), text) << code;
    }
}

// Suit frames run o, p, c, e as 1 to 4. Suit c colours the value red and e black.
TEST_F(CardFamiliesTest, ValueTextsAreColouredBySuit) {
    Card c("HEARTS");
    c.setValue("c05a04", "VEXA");
    EXPECT_EQ(c.valueTxt()->textColor(), 0xCC0E00u);
    EXPECT_EQ(c.suit()->currentFrame(), 3);
    c.setValue("e05a04", "VEXA");
    EXPECT_EQ(c.valueTxt()->textColor(), 0x000000u);
    EXPECT_EQ(c.suit()->currentFrame(), 4);
    c.setValue("o05a04", "VEXA");
    EXPECT_EQ(c.suit()->currentFrame(), 1);
    c.setValue("p05a04", "VEXA");
    EXPECT_EQ(c.suit()->currentFrame(), 2);
}

TEST_F(CardFamiliesTest, MauMauFaces) {
    Card c("MAUMAU");
    ASSERT_TRUE(c.setValue("c07a06", "TRADICIONAL"));
    EXPECT_EQ(bodyLabel(c), "maumau_c2");
    EXPECT_EQ(c.valueTxt3()->currentFrameLabel(), "c");
    // The maumau value sits in a text field inside the valueTxt3 clip, while the common valueTxt
    // stays empty, or the value would appear twice.
    EXPECT_EQ(c.valueTxt3()->getChild<pf::TextField>("valueTxt2")->text(), "7");
    EXPECT_EQ(c.valueTxt()->text(), "");
    EXPECT_FALSE(c.valueTxt2()->visible() && !c.valueTxt2()->text().empty());
    EXPECT_EQ(c.suit()->currentFrame(), 11);  // offset 2 + 8 + 1
    EXPECT_EQ(c.suit()->getChild<pf::MovieClip>("naipe")->currentFrameLabel(), "n7");
    // Suit o has offset 0, so the sum used above gives 0 + 8 + 1 = 9. The nested clip rests on its
    // first frame for value 5, while 7 has a frame of its own, "n7".
    c.setValue("o05a04", "TRADICIONAL");
    EXPECT_EQ(c.suit()->getChild<pf::MovieClip>("naipe")->currentFrame(), 1);
    EXPECT_EQ(c.suit()->currentFrame(), 9);
    c.setHighlight(true);
    // The glow of this family is one child per suit, named after the letter, so the lookup name
    // must be built from the current code.
    EXPECT_TRUE(c.card()->getChildByName("highlight_o")->visible());
}

TEST_F(CardFamiliesTest, SolitaireShowsBothSuitPictures) {
    Card c("SOLITAIRE");
    ASSERT_TRUE(c.setValue("p11a10", "SOLITAIRE2"));
    EXPECT_EQ(c.valorBuraco()->currentFrameLabel(), "11_black");
    EXPECT_EQ(c.naipeBuraco()->currentFrameLabel(), "p");
    EXPECT_EQ(c.naipeSolitaire()->currentFrameLabel(), "p");
    EXPECT_TRUE(c.naipeSolitaire()->visible());
}

// Crosses twelve game choices with the known styles plus the extra text "FALSE". A style and
// family pair without a matching frame would show up as a trace, which is looked for once after
// the loops.
TEST_F(CardFamiliesTest, EveryStyleDrawsInEveryFamily) {
    std::vector<std::string> games = {"",      "CACHETA", "BURACO", "SOLITAIRE", "TRUCOESPANHOL", "TRUCO",
                                      "SCOPA", "MAUMAU",  "BELOTE", "CONQUIAN",  "POKER",         "HEARTS"};
    auto styles = zt::CardStyle::keys();
    styles.push_back("FALSE");
    for (const auto& game : games) {
        for (const auto& style : styles) {
            // The empty string in the list stands for a card made without a game, so it is turned
            // into an empty optional before the constructor sees it.
            Card c(game.empty() ? std::optional<std::string>() : std::optional<std::string>(game));
            ASSERT_TRUE(c.setValue("c05a04", style)) << game << " " << style;
            EXPECT_EQ(c.cardTypeRegister(), style);
            c.setFliped(true);
            const int back = c.card()->currentFrame();
            // Styles with a labelled back jump to a named body frame; the others share the back at
            // frame 3, whatever the game.
            if (zt::CardStyle::hasLabelledBack(style))
                EXPECT_NE(bodyLabel(c), "") << game << " " << style;
            else
                EXPECT_EQ(back, 3) << game << " " << style;
            c.setFliped(false);
            EXPECT_FALSE(c.isPlaying());
        }
    }
    EXPECT_FALSE(traced("no frame labelled"));
}

}  // namespace
