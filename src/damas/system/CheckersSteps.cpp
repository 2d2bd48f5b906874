/*
 * Generates the steps a piece may take and answers whether a side can capture or move at all. The
 * direction methods hand a row and column direction to jumps or plainMoves, and getPossibleMoves
 * joins their results for one square, with plain steps added when the side has no capture. The
 * methods are const and generate for the side in player, so makeMove updates the board before it
 * asks jumpAgainPossible and switches sides afterwards.
 */
#include <stdexcept>

#include "damas/system/Checkers.h"

namespace zt::damas {

namespace {

// The walks below step past the board's edge, so they depend on getCell(r, c) answering something
// other than EMPTY there; otherwise a king's slide would not stop.
bool emptyAt(const Checkers& g, int r, int c) {
    return g.getCell(r, c).player == Checkers::EMPTY;
}

}  // namespace

// Finds the captures along one diagonal. A man gets a single look at the neighbouring square,
// while for a king the loop moves begin forward over empty squares. A king on (0, 0) facing a
// piece on (3, 3) slides to (2, 2), takes it and may land on (4, 4) or on the empty squares that
// follow.
std::vector<Move> Checkers::jumps(const Coordinate& from, std::optional<Coordinate> coordBegin, int dr,
                                  int dc, int code) const {
    // The scan may start away from the piece; coordBegin is then the piece's own square, which
    // supplies the king flag and the start of every step returned.
    const Coordinate start = coordBegin.value_or(from);
    const bool king = getCell(start).king;
    const int opponent = getOpponent(player);
    Coordinate begin = from;
    for (;;) {
        const Cell& here = getCell(begin);
        const int r1 = begin.row + dr, c1 = begin.col + dc;
        const int r2 = r1 + dr, c2 = c1 + dc;
        if ((here.player == player || here.player == EMPTY) && getCell(r1, c1).player == opponent &&
            emptyAt(*this, r2, c2)) {
            const Coordinate captured(r1, c1);
            if (!king) return {Move(start, Coordinate(r2, c2), captured, player, king)};
            // A king may land on any empty square beyond the piece; where some landing lets it take
            // again across its line, only those landings are offered.
            std::vector<Move> all, marked;
            for (int r = r2, c = c2; emptyAt(*this, r, c); r += dr, c += dc) {
                all.emplace_back(start, Coordinate(r, c), captured, player, king);
                // In the example above, a second opponent on (5, 3) with (6, 2) empty marks the
                // landing (4, 4), so (5, 5) is no longer offered.
                if (isJumpOneStepPossible(Coordinate(r, c), code)) marked.push_back(all.back());
            }
            return marked.empty() ? all : marked;
        }
        // A king slides over empty squares up to the piece it takes.
        if (king && Coordinate::onBoard(r1, c1) && here.player != opponent && emptyAt(*this, r1, c1)) {
            begin = Coordinate(r1, c1);
            continue;
        }
        return {};
    }
}

std::vector<Move> Checkers::getJumpUpLeft(const Coordinate& begin,
                                          std::optional<Coordinate> coordBegin) const {
    // The last argument names the direction back to the start. isJumpOneStepPossible drops it
    // together with its opposite, which leaves the crossing diagonal.
    return jumps(begin, coordBegin, -1, -1, DOWN_RIGHT);
}
std::vector<Move> Checkers::getJumpUpRight(const Coordinate& begin,
                                           std::optional<Coordinate> coordBegin) const {
    return jumps(begin, coordBegin, -1, 1, DOWN_LEFT);
}
std::vector<Move> Checkers::getJumpDownLeft(const Coordinate& begin,
                                            std::optional<Coordinate> coordBegin) const {
    return jumps(begin, coordBegin, 1, -1, UP_RIGHT);
}
std::vector<Move> Checkers::getJumpDownRight(const Coordinate& begin,
                                             std::optional<Coordinate> coordBegin) const {
    return jumps(begin, coordBegin, 1, 1, UP_LEFT);
}

std::vector<Move> Checkers::plainMoves(const Coordinate& coord, std::optional<Coordinate> coordBegin, int dr,
                                       int dc) const {
    const Coordinate start = coordBegin.value_or(coord);
    const bool king = getCell(start).king;
    std::vector<Move> out;
    // A king runs on until a square is not empty; a man stops after one.
    for (int r = coord.row + dr, c = coord.col + dc; emptyAt(*this, r, c); r += dr, c += dc) {
        out.emplace_back(start, Coordinate(r, c), std::nullopt, player, king);
        if (!king) break;
    }
    return out;
}

std::vector<Move> Checkers::getMoveUpLeft(const Coordinate& coord,
                                          std::optional<Coordinate> coordBegin) const {
    return plainMoves(coord, coordBegin, -1, -1);
}
std::vector<Move> Checkers::getMoveUpRight(const Coordinate& coord,
                                           std::optional<Coordinate> coordBegin) const {
    return plainMoves(coord, coordBegin, -1, 1);
}
std::vector<Move> Checkers::getMoveDownLeft(const Coordinate& coord,
                                            std::optional<Coordinate> coordBegin) const {
    return plainMoves(coord, coordBegin, 1, -1);
}
std::vector<Move> Checkers::getMoveDownRight(const Coordinate& coord,
                                             std::optional<Coordinate> coordBegin) const {
    return plainMoves(coord, coordBegin, 1, 1);
}

// Looks just at neighbouring pieces, even for a king, and at the board as it stands, with the
// piece being taken still in place.
bool Checkers::isJumpOneStepPossible(const Coordinate& begin, int excludePos) const {
    struct Way {
        int dr, dc, skipA, skipB;
    };
    static constexpr Way ways[] = {{-1, -1, UP_LEFT, DOWN_RIGHT},
                                   {-1, 1, UP_RIGHT, DOWN_LEFT},
                                   {1, -1, DOWN_LEFT, UP_RIGHT},
                                   {1, 1, DOWN_RIGHT, UP_LEFT}};
    const int opponent = getOpponent(player);
    for (const Way& w : ways) {
        // Both ends of the excluded diagonal are skipped: DOWN_RIGHT rules out the first and the
        // last way.
        if (excludePos == w.skipA || excludePos == w.skipB) continue;
        const int r2 = begin.row + 2 * w.dr, c2 = begin.col + 2 * w.dc;
        if (Coordinate::onBoard(r2, c2) && getCell(begin.row + w.dr, begin.col + w.dc).player == opponent &&
            emptyAt(*this, r2, c2))
            return true;
    }
    return false;
}

// All four directions are tried for men as well, so a man may capture backwards although its plain
// steps go forwards.
std::vector<Move> Checkers::getJumpWithCoord(const Coordinate& coord,
                                             std::optional<Coordinate> coordBegin) const {
    std::vector<Move> out = getJumpUpLeft(coord, coordBegin);
    for (std::vector<Move> more : {getJumpUpRight(coord, coordBegin), getJumpDownLeft(coord, coordBegin),
                                   getJumpDownRight(coord, coordBegin)})
        out.insert(out.end(), more.begin(), more.end());
    return out;
}

bool Checkers::hasJump(const Coordinate& c) const {
    return !getJumpUpLeft(c).empty() || !getJumpUpRight(c).empty() || !getJumpDownLeft(c).empty() ||
           !getJumpDownRight(c).empty();
}

bool Checkers::availableJump() const {
    // Ownership is tested before hasJump because jumps also accepts an empty starting square.
    for (int r = 0; r < NUM_ROWS; ++r)
        for (int c = 0; c < NUM_COLS; ++c)
            if (getCell(r, c).player == player && hasJump(Coordinate(r, c))) return true;
    return false;
}

std::vector<Move> Checkers::getPossibleMoves(const Coordinate& coord, bool jumpAgain) const {
    if (gameOver || !validPieceToMove(coord)) return {};
    if (jumpAgain && lastMove && !lastMove->coordEnd.equals(coord)) return {};
    std::vector<Move> out = getJumpWithCoord(coord, coord);
    // Capturing binds the whole side: a piece without a jump gets plain steps just when no other
    // piece has a jump either.
    if (out.empty() && !availableJump()) {
        const bool king = getCell(coord).king;
        std::vector<std::vector<Move>> lists;
        if (player == UP_PLAYER || king) {
            lists.push_back(getMoveUpLeft(coord, coord));
            lists.push_back(getMoveUpRight(coord, coord));
        }
        if (player == DOWN_PLAYER || king) {
            lists.push_back(getMoveDownLeft(coord, coord));
            lists.push_back(getMoveDownRight(coord, coord));
        }
        for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    }
    // A step that fails here means the generators and isMoveValid disagree, which is raised as an
    // error instead of being offered.
    for (const Move& m : out)
        if (!isMoveValid(m)) throw std::logic_error("a generated step is not valid: " + m.toString());
    return out;
}

bool Checkers::jumpAgainPossible(const Move& move, bool jumpAgain) const {
    // getPossibleMoves can fall back to plain steps, so a list that is not empty proves nothing; a
    // capture has to be in it.
    for (const Move& m : getPossibleMoves(move.coordEnd, jumpAgain))
        if (m.captures()) return true;
    return false;
}

// Stops at the first piece with a step. checkGameOver passes player, the side getPossibleMoves
// generates for. Once gameOver is set the answer is false for either side.
bool Checkers::hasAnyMove(int p) const {
    for (int r = 0; r < NUM_ROWS; ++r)
        for (int c = 0; c < NUM_COLS; ++c)
            if (getCell(r, c).player == p && !getPossibleMoves(Coordinate(r, c)).empty()) return true;
    return false;
}

}  // namespace zt::damas
