/*
 * Builds the line of play by linking each new tile to the present end tile and then moving that
 * end outwards. Walks start at the left end and follow the right-hand links, locking each weak
 * link on the way. Lookup by code and the log line both use the same left-to-right walk. The open
 * number at an end is read from the end tile, except when that tile is also the chain's first.
 */
#include "domino/DominoLinkedList.h"

#include "utils/Logger.h"

namespace zt {

void DominoLinkedList::clear() {
    leftmost_.reset();
    rightmost_.reset();
    firstPiece_.reset();
    length_ = 0;
}

void DominoLinkedList::addFirst(const DominoPiecePtr& tile) {
    leftmost_ = tile;
    rightmost_ = tile;
    firstPiece_ = tile;
}

// Both links are set before leftmost_ moves, because the old end is still needed as the new tile's
// neighbour. The new tile's outer link is reset so that no neighbour from an earlier place
// remains. A null tile leaves the chain and its length unchanged.
void DominoLinkedList::addLeft(const DominoPiecePtr& tile) {
    if (!tile) return;
    if (!leftmost_) {
        addFirst(tile);
    } else {
        leftmost_->leftPiece = tile;
        tile->rightPiece = leftmost_;
        tile->leftPiece.reset();
        leftmost_ = tile;
    }
    ++length_;
}

void DominoLinkedList::addRight(const DominoPiecePtr& tile) {
    if (!tile) return;
    if (!rightmost_) {
        addFirst(tile);
    } else {
        rightmost_->rightPiece = tile;
        tile->leftPiece = rightmost_;
        tile->rightPiece.reset();
        rightmost_ = tile;
    }
    ++length_;
}

std::vector<DominoPiecePtr> DominoLinkedList::getPiecesAsArray() const {
    std::vector<DominoPiecePtr> out;
    DominoPiecePtr p = leftmost_;
    // Stops at the counted length or at the first link that no longer locks, whichever comes
    // first.
    for (int i = 0; i < length_ && p; ++i) {
        out.push_back(p);
        p = p->rightPiece.lock();
    }
    return out;
}

DominoPiecePtr DominoLinkedList::getPiece(const std::string& code) const {
    for (const auto& p : getPiecesAsArray())
        if (p->getID() == code) return p;
    return nullptr;
}

DominoPiecePtr DominoLinkedList::getLastPlayedPiece(int side) const {
    return side == 0 ? leftmost_ : rightmost_;
}

int DominoLinkedList::getFreeNumberOfSide(int side) const {
    const auto& end = getLastPlayedPiece(side);
    if (!end) return 0;
    // The first tile's stored number is the one that faced its last new neighbour, which is
    // not the open one once it ends a longer line: the open number is the one its neighbour lacks.
    const auto inner = side == 0 ? end->rightPiece.lock() : end->leftPiece.lock();
    // With 53 as first tile and 52 to its right, the left side finds 5 in the neighbour and
    // returns 3. Had the first tile been stored as 35, its 3 is missing from 52 and is returned
    // directly.
    if (end == firstPiece_ && inner && length_ > 1) {
        const int first = end->getFirstNumber();
        return first == inner->getFirstNumber() || first == inner->getSecondNumber() ? end->getSecondNumber()
                                                                                     : first;
    }
    return end->freeNumber;
}

void DominoLinkedList::displayList() const {
    std::string text;
    for (const auto& p : getPiecesAsArray()) text += (text.empty() ? "" : " ") + p->toString();
    Logger::getLogger("domino::DominoLinkedList").debug("line: {}", text);
}

}  // namespace zt
