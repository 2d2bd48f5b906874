/*
 * Rebuilds the table's picture as an engine game, asks the engine once, in the constructor, for
 * the legal first steps, and answers every question from that stored list. The queries only read
 * the list. The two keep functions erase from it for good, so a query made after them sees just
 * the steps that are left.
 */
#include "damas/DamasMoveTargets.h"

#include <algorithm>
#include <exception>

#include "damas/DamasBoardGeometry.h"
#include "damas/system/Checkers.h"
#include "utils/Logger.h"

namespace zt {

using damas::Checkers;
using damas::Coordinate;
using damas::Move;

DamasMoveTargets::DamasMoveTargets(const Board& board, std::optional<int> capturing) {
    try {
        // The table's picture as an engine board with the user (player 1) to move.
        Checkers game(Checkers::PLAYER_ONE);
        // The engine's constructor has already laid out the opening position, so every square is
        // emptied before the picture goes in.
        for (int r = 0; r < Checkers::NUM_ROWS; ++r)
            for (int c = 0; c < Checkers::NUM_COLS; ++c) game.setCell(r, c, Checkers::EMPTY);
        for (int n = 0; n < 32; ++n) {
            const Square& s = board[static_cast<size_t>(n)];
            if (s.owner == Owner::None) continue;
            const Coordinate at = Coordinate::converToAICoordinate(n);
            game.setCell(at.row, at.col, s.owner == Owner::Mine ? Checkers::PLAYER_ONE : Checkers::PLAYER_TWO,
                         s.king);
        }
        // A number outside 0 to 31, or a square without the user's piece, is ignored, and the
        // position is judged as an ordinary turn.
        if (capturing && *capturing >= 0 && *capturing < 32 &&
            board[static_cast<size_t>(*capturing)].owner == Owner::Mine) {
            // The sequence goes on from where the last capture landed, and only from there.
            const Coordinate at = Coordinate::converToAICoordinate(*capturing);
            game.lastMove =
                Move(at, at, at, Checkers::PLAYER_ONE, board[static_cast<size_t>(*capturing)].king);
            game.pieceMustPerformJump = at;
        }
        steps_ = game.getPossibleMovess(game.hadJump());
    } catch (const std::exception& e) {
        // A picture no game can hold offers nothing rather than a wrong promise.
        Logger::getLogger("DamasGameScreen").warn("move targets: the board was refused: {}", e.what());
        steps_.clear();
    }
}

std::set<int> DamasMoveTargets::targets(int from) const {
    std::set<int> out;
    for (const Move& m : steps_)
        if (m.coordBegin.boardNumber() == from) out.insert(m.coordEnd.boardNumber());
    return out;
}

bool DamasMoveTargets::capturesDue() const {
    // std::all_of is true for an empty list, so without the first test a player with no steps
    // would seem to owe a capture.
    return !steps_.empty() &&
           std::all_of(steps_.begin(), steps_.end(), [](const Move& m) { return m.captures(); });
}

std::set<int> DamasMoveTargets::capturers() const {
    std::set<int> out;
    for (const Move& m : steps_)
        if (m.captures()) out.insert(m.coordBegin.boardNumber());
    return out;
}

std::set<int> DamasMoveTargets::victims() const {
    std::set<int> out;
    for (const Move& m : steps_)
        if (m.jumpOver) out.insert(m.jumpOver->boardNumber());
    return out;
}

void DamasMoveTargets::keepLandings(const std::set<int>& landings) {
    std::erase_if(steps_, [&](const Move& m) { return !landings.count(m.coordEnd.boardNumber()); });
}

void DamasMoveTargets::keepStepsAndBackJumps() {
    using Geo = DamasBoardGeometry;
    // Plain steps stay. A jump stays when it ends exactly two rows nearer the bottom: from row 5
    // to row 3 is kept, while 5 to 7, or a king's longer flight from 5 to 2, is erased.
    std::erase_if(steps_, [](const Move& m) {
        return m.captures() && Geo::rowFromBottom(m.coordEnd.boardNumber()) !=
                                   Geo::rowFromBottom(m.coordBegin.boardNumber()) - 2;
    });
}

}  // namespace zt
