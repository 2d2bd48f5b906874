#pragma once

#include <string>
#include <vector>

#include "domino/DominoPiece.h"

namespace zt {

/// The line of play as a chain of tile views: the links live in the tiles
/// (leftPiece, rightPiece), the chain keeps its two ends, the tile it began
/// with (the middle tile after a re-centring) and the number of tiles added.
/// Walks are bounded by that number, so a damaged link never loops. The links
/// are weak: the table owns the tile views of a hand.
class DominoLinkedList {
  public:
    void clear();
    void addLeft(const DominoPiecePtr& tile);
    void addRight(const DominoPiecePtr& tile);
    DominoPiecePtr getPiece(const std::string& code) const;
    bool contains(const std::string& code) const { return static_cast<bool>(getPiece(code)); }
    /// The leftmost tile for side 0, the rightmost for any other side.
    DominoPiecePtr getLastPlayedPiece(int side) const;
    /// The number open at that end: the free number stored in the end tile (0 on an empty chain).
    int getFreeNumberOfSide(int side) const;
    /// The tiles from left to right.
    std::vector<DominoPiecePtr> getPiecesAsArray() const;
    bool isEmpty() const { return length_ == 0; }
    const DominoPiecePtr& getLeftmost() const { return leftmost_; }
    const DominoPiecePtr& getRightmost() const { return rightmost_; }
    int getLength() const { return length_; }
    const DominoPiecePtr& getFirstPiece() const { return firstPiece_; }
    /// Makes the tile the chain's first tile (the middle tile of a re-centring).
    void setFirstPiece(const DominoPiecePtr& tile) { firstPiece_ = tile; }
    /// The tiles from left to right, to the debug log.
    void displayList() const;

  private:
    void addFirst(const DominoPiecePtr& tile);

    DominoPiecePtr leftmost_;
    DominoPiecePtr rightmost_;
    DominoPiecePtr firstPiece_;
    int length_ = 0;
};

}  // namespace zt
