/*
 * Checks a single tile's look and data, then the chain that links tiles. The look tests set a
 * code, a set and a side up, and read the result from the tile's child clips by name. The chain
 * test grows a line at both ends and compares its walk, its ends and its open numbers.
 */
#include <gtest/gtest.h>

#include "domino/DominoLinkedList.h"
#include "domino/DominoPiece.h"

using namespace zt;

namespace {

int pipsShown(const pf::MovieClipPtr& half) {
    // A hidden half counts as no pips, so a blank half and a tile lying face down both give 0.
    if (!half || !half->visible()) return 0;
    int n = 0;
    for (int k = 1; k <= 6; ++k)
        if (half->getChildByName("bolinha" + std::to_string(k))) ++n;
    return n;
}

// A pip that is not there gives an empty label, so the comparison fails without a crash. The half
// itself must exist.
std::string pipFrame(const pf::MovieClipPtr& half, int k) {
    const auto pip = half->getChild<pf::MovieClip>("bolinha" + std::to_string(k));
    return pip ? pip->currentFrameLabel() : "";
}

}  // namespace

TEST(DominoPieceTest, ATileShowsItsTwoHalvesInItsSet) {
    struct Case {
        std::string code;
        int top, bottom;
    };
    // The code is shown as written, with no sorting: 65 has the 6 on top, while 06 has the blank
    // there.
    for (const Case& c : {Case{"35", 3, 5}, Case{"00", 0, 0}, Case{"65", 6, 5}, Case{"06", 0, 6}}) {
        DominoPiece p;
        p.setID(c.code);
        EXPECT_EQ(pipsShown(p.getTopNumbers()), c.top) << c.code;
        EXPECT_EQ(pipsShown(p.getBottomNumbers()), c.bottom) << c.code;
        EXPECT_TRUE(p.getDivisor()->visible()) << c.code;
        EXPECT_EQ(p.part("pedra")->currentFrameLabel(), "normal");
    }
    DominoPiece kids;
    kids.setDominoType("kids");
    kids.setID("61");
    // In this set the frame depends on the half's number, so all six pips of the 6 carry kids6.
    // The wood set below uses one frame for any number, and changing the set redraws a tile that
    // already has its code.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(pipFrame(kids.getTopNumbers(), k), "kids6");
    EXPECT_EQ(pipFrame(kids.getBottomNumbers(), 1), "kids1");
    EXPECT_EQ(kids.part("pedra")->currentFrameLabel(), "kids");
    kids.setDominoType("wood");
    EXPECT_EQ(pipFrame(kids.getTopNumbers(), 3), "wood");
    EXPECT_EQ(kids.getDivisor()->currentFrameLabel(), "wood");
}

TEST(DominoPieceTest, FaceDownShowsOnlyTheBody) {
    DominoPiece p;
    p.setDominoType("black");  // before any code: the body only
    EXPECT_EQ(p.part("pedra")->currentFrameLabel(), "black");
    p.setID("24");
    p.setFlipped(true);
    EXPECT_FALSE(p.getTopNumbers()->visible());
    EXPECT_FALSE(p.getBottomNumbers()->visible());
    EXPECT_FALSE(p.getDivisor()->visible());
    p.setDominoType("chocolate");
    EXPECT_EQ(p.part("pedra")->currentFrameLabel(), "chocolate");
    // Changing the set redraws the tile, which must not bring its numbers back while it lies face
    // down.
    EXPECT_FALSE(p.getTopNumbers()->visible());
    EXPECT_FALSE(p.getDivisor()->visible());
    p.setFlipped(false);
    EXPECT_EQ(pipsShown(p.getTopNumbers()), 2);
    EXPECT_EQ(pipsShown(p.getBottomNumbers()), 4);
    EXPECT_TRUE(p.getDivisor()->visible());
}

TEST(DominoPieceTest, NamesDoublesAndData) {
    DominoPiece p;
    EXPECT_EQ(p.toString(), "-");
    p.setID("35");
    EXPECT_EQ(p.toString(), "3-5");
    EXPECT_FALSE(p.isDoubleNumber());
    p.setID("44");
    EXPECT_TRUE(p.isDoubleNumber());
    EXPECT_EQ(p.getFirstNumber(), p.getSecondNumber());
    // All three fields are given values first, so the zeros and the empty pointer below can only
    // come from clearPositionData.
    p.freeNumber = 4;
    p.columnNumber = 2;
    p.positionData = std::make_shared<DominoPiecePositionData>(p, 1.1);
    p.clearPositionData();
    EXPECT_EQ(p.freeNumber, 0);
    EXPECT_EQ(p.columnNumber, 0);
    EXPECT_FALSE(p.positionData);
}

TEST(DominoLinkedListTest, AChainGrowsAtBothEnds) {
    DominoLinkedList chain;
    EXPECT_TRUE(chain.isEmpty());
    std::vector<DominoPiecePtr> tiles;
    for (const char* code : {"35", "56", "13", "66"}) {
        tiles.push_back(std::make_shared<DominoPiece>());
        tiles.back()->setID(code);
    }
    chain.addLeft(tiles[0]);
    chain.addRight(tiles[1]);
    chain.addLeft(tiles[2]);
    chain.addRight(tiles[3]);
    // The open number is read from the tile at the end of the chain, so the test stores it there
    // by hand: 1 on 1-3 and 6 on 6-6.
    tiles[2]->freeNumber = 1;
    tiles[3]->freeNumber = 6;
    std::vector<std::string> codes;
    for (const auto& p : chain.getPiecesAsArray()) codes.push_back(p->getID());
    EXPECT_EQ(codes, (std::vector<std::string>{"13", "35", "56", "66"}));
    EXPECT_EQ(chain.getLength(), 4);
    // The first piece is the one laid first, 3-5, and not the leftmost, 1-3. Side 0 is the left
    // end and side 1 the right.
    EXPECT_EQ(chain.getFirstPiece(), tiles[0]);
    EXPECT_EQ(chain.getLastPlayedPiece(0), tiles[2]);
    EXPECT_EQ(chain.getLastPlayedPiece(1), tiles[3]);
    EXPECT_EQ(chain.getFreeNumberOfSide(0), 1);
    EXPECT_EQ(chain.getFreeNumberOfSide(1), 6);
    EXPECT_TRUE(chain.contains("56"));
    EXPECT_FALSE(chain.contains("00"));
    EXPECT_EQ(chain.getPiece("35"), tiles[0]);
    // A damaged link never makes a walk loop.
    tiles[3]->rightPiece = tiles[2];
    EXPECT_EQ(chain.getPiecesAsArray().size(), 4u);
    chain.clear();
    EXPECT_TRUE(chain.isEmpty());
    EXPECT_FALSE(chain.getLeftmost());
    // An empty chain has no end tile to ask and answers 0.
    EXPECT_EQ(chain.getFreeNumberOfSide(0), 0);
}
