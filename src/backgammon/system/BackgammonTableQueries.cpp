/*
 * Filters and measures the pieces by side and index for the move rules and the evaluations. Most
 * queries start from the two side lists, which depend on `pieces` keeping South in slots 0..14 and
 * North in 15..29, and throw if a slot holds the wrong side. The query for movable top pieces
 * reads the stacks instead.
 */
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonTable.h"

#include <algorithm>

namespace zt {

std::vector<BackgammonPiecePtr> BackgammonTable::getSouthPieces() const {
    std::vector<BackgammonPiecePtr> out;
    // The size bound lets a board without pieces give an empty list instead of reading past the
    // end.
    for (size_t i = 0; i < 15 && i < pieces.size(); ++i) {
        if (pieces[i]->position != SOUTH)
            throw BackgammonError("Peca idx: " + std::to_string(i) +
                                  ", nao eh south, piecePos: " + pieces[i]->position);
        out.push_back(pieces[i]);
    }
    return out;
}

std::vector<BackgammonPiecePtr> BackgammonTable::getNorthPieces() const {
    std::vector<BackgammonPiecePtr> out;
    for (size_t i = 15; i < 30 && i < pieces.size(); ++i) {
        if (pieces[i]->position != NORTH)
            throw BackgammonError("Peca idx: " + std::to_string(i) + ", nao eh north");
        out.push_back(pieces[i]);
    }
    return out;
}

std::vector<BackgammonPiecePtr> BackgammonTable::getPiecesWithPosition(const std::string& side) const {
    // Any side other than NORTH is taken as South.
    return side == NORTH ? getNorthPieces() : getSouthPieces();
}

std::vector<BackgammonPiecePtr> BackgammonTable::getInitialPiecesWithPosition(const std::string& side) const {
    std::vector<BackgammonPiecePtr> out;
    for (const auto& piece : getPiecesWithPosition(side))
        if (piece->posIdx == BAR) out.push_back(piece);
    return out;
}

std::vector<BackgammonPiecePtr> BackgammonTable::getAllTablePiecesWithPosition(
    const std::string& side) const {
    std::vector<BackgammonPiecePtr> out;
    for (const auto& piece : getPiecesWithPosition(side))
        if (piece->posIdx >= 1 && piece->posIdx <= 24) out.push_back(piece);
    return out;
}

// At most one piece per point, in rising point order for both sides; the bar and the trays are
// left out.
std::vector<BackgammonPiecePtr> BackgammonTable::getTablePiecesToCheckWithPosition(
    const std::string& side) const {
    std::vector<BackgammonPiecePtr> out;
    for (int point = 1; point <= 24; ++point) {
        const auto& stack = stackAt(point);
        if (!stack.empty() && stack.back()->position == side) out.push_back(stack.back());
    }
    return out;
}

// The index of the side's rearmost piece: the lowest for North, which moves up, and the highest
// for South, which moves down. With all pieces off it is 25 or 0. A North piece on the bar makes
// it -1.
int BackgammonTable::getLastIndexColumnOfPieces(const std::string& side) const {
    if (side == NORTH) {
        int last = NORTH_OFF;
        for (const auto& piece : getNorthPieces()) last = std::min(last, piece->posIdx);
        return last;
    }
    int last = 0;
    for (const auto& piece : getSouthPieces()) last = std::max(last, piece->posIdx);
    return last;
}

std::array<int, 4> BackgammonTable::getNumPiecesByQuadrant(const std::string& side) const {
    std::array<int, 4> counts{};
    for (const auto& piece : getPiecesWithPosition(side))
        if (piece->posIdx >= 1 && piece->posIdx <= 24) ++counts[static_cast<size_t>((piece->posIdx - 1) / 6)];
    return counts;
}

}  // namespace zt
