/*
 * Checks the bare Piece, the domino tile art built onto it and the library that creates card
 * symbols by name. A Piece holds an id and flags and draws nothing; a subclass hooks setID to
 * redraw, and PieceDominoArt::build adds the named child clips to a piece it is given. The art
 * tests look children up by name and frames by label, so those strings are the contract between
 * the art and the code that moves it.
 */
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardLibrary.h"
#include "graphics/cards/CardPoker.h"
#include "graphics/cards/Piece.h"
#include "graphics/cards/PieceDominoArt.h"
#include "platform/display/ClipLibrary.h"

using zt::Piece;
using zt::PieceDominoArt;
using zt::test::ClipTest;

namespace {

class PieceTest : public ClipTest {};

// A piece that draws from its id, as the domino tile view does.
class DrawnPiece : public Piece {
  public:
    // The base call comes first, so a redraw done here would already get the new id from getID().
    void setID(const std::string& id) override {
        Piece::setID(id);
        ++redraws;
    }
    int redraws = 0;
};

TEST_F(PieceTest, KeepsItsIdAndFlagsWithoutDrawing) {
    Piece p;
    EXPECT_EQ(p.getID(), "");
    EXPECT_FALSE(p.selected());
    EXPECT_FALSE(p.isHighlight());
    p.setID("65");
    p.setSelected(true);
    p.setHighlight(true);
    EXPECT_EQ(p.getID(), "65");
    EXPECT_TRUE(p.selected());
    EXPECT_TRUE(p.isHighlight());
    EXPECT_EQ(p.numChildren(), 0);
    EXPECT_TRUE(p.graphics().empty());
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(PieceTest, ASubclassRedrawsWhenItsIdIsSet) {
    DrawnPiece p;
    Piece& base = p;
    // The call goes through the base reference, so the count rises only if setID is virtual; code
    // holding a Piece& relies on that to refresh a tile.
    base.setID("43");
    EXPECT_EQ(p.redraws, 1);
    EXPECT_EQ(p.getID(), "43");
}

TEST_F(PieceTest, TheTileArtHasTheNamedPartsAndFrames) {
    Piece tile;
    PieceDominoArt::build(tile);
    auto pedra = tile.getChild<pf::MovieClip>("pedra");
    auto volume = tile.getChild<pf::MovieClip>("pedra_volume");
    auto divisor = tile.getChild<pf::MovieClip>("divisor");
    // Stops the test when a part is missing, since the checks below dereference these pointers.
    ASSERT_TRUE(pedra && volume && divisor);
    for (const auto& set : PieceDominoArt::SETS()) {
        EXPECT_GT(pedra->frameOfLabel(set), 0) << set;
        // The edge clip's labels are the set names with "_v" added, unlike those of the body and
        // the divisor.
        EXPECT_GT(volume->frameOfLabel(set + "_v"), 0) << set;
        EXPECT_GT(divisor->frameOfLabel(set), 0) << set;
    }
    EXPECT_EQ(tile.getChildIndex(volume), 0);  // the edge lies below the body
    EXPECT_DOUBLE_EQ(volume->x(), PieceDominoArt::DEFAULT_VOLUME_X);
    EXPECT_DOUBLE_EQ(volume->y(), PieceDominoArt::DEFAULT_VOLUME_Y);
    for (const std::string name : {"topNumbers", "bottomNumbers"}) {
        auto nums = tile.getChild<pf::MovieClip>(name);
        ASSERT_TRUE(nums);
        EXPECT_FALSE(nums->isPlaying());
        // Frame n holds the pips numbered 1 to n: on frame 3, bolinha3 is present and bolinha4 is
        // not.
        for (int n = 1; n <= 6; ++n) {
            nums->gotoAndStop(n);
            for (int k = 1; k <= 6; ++k)
                EXPECT_EQ(static_cast<bool>(nums->getChildByName("bolinha" + std::to_string(k))), k <= n)
                    << name << " " << n << " " << k;
        }
        // The loop leaves nums on frame 6, the one frame of the six that has bolinha6, so this
        // lookup has to come after it.
        auto pip = nums->getChild<pf::MovieClip>("bolinha6");
        for (int n = 1; n <= 6; ++n) EXPECT_GT(pip->frameOfLabel("kids" + std::to_string(n)), 0);
        EXPECT_GT(pip->frameOfLabel("wood"), 0);
    }
    auto curls = tile.getChild<pf::MovieClip>("curls");
    curls->gotoAndStop("vertical");
    EXPECT_TRUE(curls->getChildByName("vertical"));
    curls->gotoAndStop("horizontal");
    EXPECT_TRUE(curls->getChildByName("horizontal"));
    for (const std::string name : {"shade", "glint", "batidaAnim"})
        EXPECT_TRUE(tile.getChildByName(name)) << name;
    EXPECT_FALSE(tile.getChildByName("batidaAnim")->visible());
    for (const std::string name : {"valorTextNorth", "valorTextSouth", "valorTextEast", "valorTextWest"}) {
        auto t = tile.getChild<pf::TextField>(name);
        ASSERT_TRUE(t) << name;
        EXPECT_FALSE(t->visible());
    }
    EXPECT_NE(PieceDominoArt::pipColor("kids1"), PieceDominoArt::pipColor("kids2"));
    // A name without a colour of its own gets the colour of normal.
    EXPECT_EQ(PieceDominoArt::pipColor("anything"), PieceDominoArt::pipColor("normal"));
}

TEST_F(PieceTest, TheClipLibraryKnowsTheSymbols) {
    zt::CardLibrary::registerAll();
    EXPECT_TRUE(pf::ClipLibrary::createAs<zt::Card>("Card"));
    EXPECT_EQ(pf::ClipLibrary::create("Card")->typeName(), "Card");
    EXPECT_EQ(pf::ClipLibrary::create("CardPoker")->typeName(), "CardPoker");
    EXPECT_EQ(pf::ClipLibrary::create("Piece")->typeName(), "Piece");
    auto pts = pf::ClipLibrary::createAs<pf::MovieClip>("BeloteCardPts");
    ASSERT_TRUE(pts);
    EXPECT_GT(pts->frameOfLabel("green"), 0);
    EXPECT_GT(pts->frameOfLabel("gray"), 0);
    EXPECT_TRUE(pts->getChildByName("pts"));
    auto c = pf::ClipLibrary::createAs<zt::Card>("Card");
    // The library creates the card without a game type, so it is set here before setValue; other
    // tests pass it to the constructor.
    c->setGameType("TRUCO");
    EXPECT_TRUE(c->setValue("c01a13", "TRADICIONAL"));
    // The registry is static and outlives the test, so the names are taken out again to keep them
    // from reaching later ones.
    for (const auto& name : {"Card", "CardPoker", "Piece", "BeloteCardPts"})
        pf::ClipLibrary::unregisterSymbol(name);
}

}  // namespace
