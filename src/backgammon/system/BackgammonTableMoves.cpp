/*
 * Holds the rules for moving one piece by one die, and the tests for the end of the game.
 * getPossibleMoves collects candidate pieces and getMoveBasedOnIncrement judges each, passing
 * targets on points 1..24 to getMoveDueToCurrNumPiecesOnTablePlace and handling bearing off
 * itself. playPiece turns a source and target into an increment and goes through the same rules.
 * Moves are only built here, not applied. A null move means the rules refuse it, while exceptions
 * mark bad arguments or an inconsistent board.
 */
#include <algorithm>
#include <cstdlib>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonTable.h"

namespace zt {

BackgammonMovePtr BackgammonTable::getMoveDueToCurrNumPiecesOnTablePlace(const BackgammonPiecePtr& piece,
                                                                         int target, int die) const {
    if (!piece) throw BackgammonError("piece cannot be null!");
    if (!hasGameBegun) return nullptr;
    int opponents = 0;
    int own = 0;
    BackgammonPiecePtr opponent;
    for (const auto& other : stackAt(target)) {
        if (other->position == piece->position) {
            ++own;
        } else {
            ++opponents;
            opponent = other;
        }
    }
    // Other code reads a point's owner from one piece of its stack, so a mixed point is an error,
    // not a refusal.
    if (opponents > 0 && own > 0)
        throw BackgammonError("tem 2 pecas de cor diferente na mesma casa: numOpponentPieces: " +
                              std::to_string(opponents) + ", numMyPieces: " + std::to_string(own));
    // Two opposing pieces block the point; a single one is captured by the move built below.
    if (opponents >= 2) return nullptr;
    auto move =
        std::make_shared<BackgammonMove>(piece, piece->posIdx, target, opponents == 1 ? opponent : nullptr);
    // Counted before the piece lands, so it is 0 on an empty point and on a capture.
    move->numMyPieces = own;
    move->numDice = die;
    return move;
}

// The increment is signed: North moves up with 1..6, South moves down with -1..-6.
BackgammonMovePtr BackgammonTable::getMoveBasedOnIncrement(const BackgammonPiecePtr& piece,
                                                           int increment) const {
    if (increment < -6 || increment > 6 || increment == 0)
        throw BackgammonError("Incremento errado: " + std::to_string(increment));
    if (!hasGameBegun) throw BackgammonError("Esta chamada nao deve ser feita na distribuicao das pecas");
    if (!piece) throw BackgammonError("piece cannot be null!");
    if (piece->posIdx == SOUTH_OFF || piece->posIdx == NORTH_OFF) return nullptr;
    const bool north = piece->position == NORTH;
    if ((north && increment <= 0) || (!north && increment >= 0)) return nullptr;
    // A side with a piece on the bar may only enter.
    if (piece->posIdx != BAR && !getInitialPiecesWithPosition(piece->position).empty()) return nullptr;
    const int die = std::abs(increment);
    // From the bar, a 3 takes North to point 3 and South to 25 - 3 = 22.
    const int target =
        piece->posIdx == BAR ? (north ? increment : 25 + increment) : piece->posIdx + increment;
    if (target >= 1 && target <= 24) return getMoveDueToCurrNumPiecesOnTablePlace(piece, target, die);

    // Only a target past the points gets here, so this is bearing off. The bar check above must
    // come first: South's last index does not show a piece at -1.
    if (!isAllPiecesOnLastQuadrant(piece->position)) return nullptr;
    const int edge = north ? NORTH_OFF : SOUTH_OFF;
    // An exact die always bears off, a larger one only from the side's rearmost index. North on 22
    // leaves with a 3 (22 + 3 = 25), but with a 5 (27) only if no North piece is behind 22.
    if (target != edge && piece->posIdx != getLastIndexColumnOfPieces(piece->position)) return nullptr;
    auto move = std::make_shared<BackgammonMove>(piece, piece->posIdx, edge, nullptr, target);
    move->numDice = die;
    return move;
}

// On the points only the top piece of each stack is a candidate. On the bar every piece is, so two
// pieces there can yield two moves to the same point.
std::vector<BackgammonMovePtr> BackgammonTable::getPossibleMoves(const std::string& side, int die) const {
    auto candidates = getInitialPiecesWithPosition(side);
    if (candidates.empty()) candidates = getTablePiecesToCheckWithPosition(side);
    const int increment = side == NORTH ? die : -die;
    std::vector<BackgammonMovePtr> moves;
    for (const auto& piece : candidates)
        if (auto move = getMoveBasedOnIncrement(piece, increment)) moves.push_back(std::move(move));
    return moves;
}

BackgammonMovePtr BackgammonTable::playPiece(const std::string& side, int source, int target) const {
    const auto& stack = stackAt(source);
    if (stack.empty())
        throw BackgammonError(
            "BackgammonTable.playPiece() ERRO GRAVE DEVERIA TER UMA PECA AQUI!!!, oldPos: " +
            std::to_string(source) + ", newPos: " + std::to_string(target));
    // The bar can hold both sides' pieces, so its top piece may be the opponent's; elsewhere the
    // top piece is the one that moves.
    const auto piece = source < 0 ? getArrWithPosition(side, stack) : stack.back();
    // A side never moves the other side's piece, whatever index it names.
    if (piece->position != side) return nullptr;
    // Reverses the bar entry rule: South entering at 22 gives 22 - 25 = -3.
    const int increment = source > 0 ? target - source : (side == NORTH ? target : target - 25);
    return getMoveBasedOnIncrement(piece, increment);
}

// Borne-off pieces do not hinder this, as they sit at 25 for North and 0 for South.
bool BackgammonTable::isAllPiecesOnLastQuadrant(const std::string& side) const {
    const int last = getLastIndexColumnOfPieces(side);
    return side == NORTH ? last >= 19 : last <= 6;
}

// True once the sides can no longer meet, for example North's rearmost at 13 and South's at 8.
bool BackgammonTable::isAllPiecesPassed() const {
    return getLastIndexColumnOfPieces(NORTH) > getLastIndexColumnOfPieces(SOUTH);
}

bool BackgammonTable::canSelectPiece(int index, const std::string& side) const {
    BackGammonLogger::detail([&] { return "canSelectPiece " + std::to_string(index) + " " + side; });
    return true;
}

// Returns the side's earliest arrival in the stack and throws when it has none, so the caller must
// know that one is there.
BackgammonPiecePtr BackgammonTable::getArrWithPosition(const std::string& side, const Stack& stack) const {
    for (const auto& piece : stack)
        if (piece->position == side) return piece;
    throw BackgammonError("Nao deveria chegar aqui nao tem posicao: " + side);
}

bool BackgammonTable::southHasPossiblePlays() const {
    const auto& bar = stackAt(BAR);
    if (std::none_of(bar.begin(), bar.end(), [](const auto& p) { return p->position == SOUTH; })) return true;
    // South enters at 25 minus the die, so a 6 leads to 19 and a 1 to 24.
    for (int point = 19; point <= 24; ++point)
        if (stackAt(point).size() < 2) return true;
    return false;
}

// Counts finished pieces by their own index and checks that against the tray stacks, throwing if
// the two disagree, before it answers.
bool BackgammonTable::isGameEnded() const {
    size_t north = 0;
    size_t south = 0;
    for (const auto& piece : pieces) {
        if (piece->position == NORTH && piece->posIdx == NORTH_OFF) ++north;
        if (piece->position == SOUTH && piece->posIdx == SOUTH_OFF) ++south;
    }
    if (stackAt(NORTH_OFF).size() != north)
        throw BackgammonError("northPieces: " + std::to_string(north) + ", " +
                              std::to_string(stackAt(NORTH_OFF).size()));
    if (stackAt(SOUTH_OFF).size() != south)
        throw BackgammonError("southPieces: " + std::to_string(south) + ", " +
                              std::to_string(stackAt(SOUTH_OFF).size()));
    return north == 15 || south == 15;
}

int BackgammonTable::getPointsSouth() const {
    int n = 0;
    for (const auto& piece : getSouthPieces()) n += piece->isOnFinalPos() ? 1 : 0;
    return n;
}

int BackgammonTable::getPointsNorth() const {
    int n = 0;
    for (const auto& piece : getNorthPieces()) n += piece->isOnFinalPos() ? 1 : 0;
    return n;
}

// Relies on the pieces alone, without the tray check of isGameEnded, and is empty until a side has
// all fifteen off.
std::optional<std::string> BackgammonTable::getWinnerPos() const {
    if (getPointsNorth() == 15) return std::string(NORTH);
    if (getPointsSouth() == 15) return std::string(SOUTH);
    return std::nullopt;
}

}  // namespace zt
