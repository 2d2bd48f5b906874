/*
 * Gives a single-die move its distance from home, a copy, a text form and a saved form. The
 * constructor sets the pieces, the indexes and the bear-off target; numMyPieces, score and numDice
 * start at 0 and are filled in afterwards. A move without a piece is allowed, so the methods here
 * check pieceMoved before reading it.
 */
#include "backgammon/system/BackgammonMove.h"

namespace zt {

BackgammonMove::BackgammonMove(BackgammonPiecePtr piece, int fromP, int toP, BackgammonPiecePtr taken,
                               std::optional<int> bearOffToP)
    : pieceMoved(std::move(piece)),
      opponentTakenPiece(std::move(taken)),
      from(fromP),
      to(toP),
      bearOffTo(bearOffToP) {}

// Reads the piece's present index, not from or to, so the answer changes once the piece has moved.
// The two sides count in opposite directions: at index 14 a "NORTH" piece gives 1 and a "SOUTH"
// piece gives 2.
int BackgammonMove::getQuadrant() const {
    if (!pieceMoved) return -1;
    const int i = pieceMoved->posIdx;
    if (pieceMoved->position == "NORTH") {
        if (i <= 6) return 3;
        if (i <= 12) return 2;
        if (i <= 18) return 1;
        if (i <= 24) return 0;
        return -1;
    }
    if (pieceMoved->position == "SOUTH") {
        if (i >= 19) return 3;
        if (i >= 13) return 2;
        if (i >= 7) return 1;
        if (i >= 1) return 0;
    }
    return -1;
}

BackgammonMovePtr BackgammonMove::getClone() const {
    // Both pieces are copied as well, so changing the clone's pieces leaves the originals alone;
    // their ids still tell which checkers they stand for.
    auto copy = std::make_shared<BackgammonMove>(
        pieceMoved ? pieceMoved->getClone() : nullptr, from, to,
        opponentTakenPiece ? opponentTakenPiece->getClone() : nullptr, bearOffTo);
    // The constructor takes no values for these three, so they are carried over by hand; a new
    // field needs the same.
    copy->numMyPieces = numMyPieces;
    copy->score = score;
    copy->numDice = numDice;
    return copy;
}

std::string BackgammonMove::toString() const {
    std::string s = "[move piece " + (pieceMoved ? std::to_string(pieceMoved->id) : std::string("none")) +
                    " from " + std::to_string(from) + " to " + std::to_string(to) + " die " +
                    std::to_string(numDice);
    if (opponentTakenPiece) s += " takes " + std::to_string(opponentTakenPiece->id);
    if (bearOffTo) s += " bearOffTo " + std::to_string(*bearOffTo);
    return s + " own " + std::to_string(numMyPieces) + " score " + std::to_string(score) + "]";
}

const pf::RecordType& BackgammonMove::type() {
    static const pf::RecordType t = pf::RecordType::of<BackgammonMove>(ALIAS)
                                        .field("pieceMoved", &BackgammonMove::pieceMoved)
                                        .field("opponentTakenPiece", &BackgammonMove::opponentTakenPiece)
                                        .field("from", &BackgammonMove::from)
                                        .field("to", &BackgammonMove::to)
                                        .field("bearOffTo", &BackgammonMove::bearOffTo)
                                        .field("numMyPieces", &BackgammonMove::numMyPieces)
                                        .field("score", &BackgammonMove::score)
                                        .field("numDice", &BackgammonMove::numDice);
    return t;
}

}  // namespace zt
