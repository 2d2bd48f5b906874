/*
 * Decides which legal moves a throw permits: as many dice as possible must be played, and when
 * only one can be, it must be the higher playable one. mostDicePlayable finds that maximum by
 * playing moves on clones and recursing on the dice left. allowsMove then accepts a move only if
 * the maximum can still be reached after it, and the list and random forms filter through it.
 */
#include <algorithm>

#include "backgammon/system/BackgammonTable.h"
#include "utils/Random.h"

namespace zt {

namespace {
// Removes a single occurrence, so 4,4,4,4 with 4 used still leaves three dice.
std::vector<int> diceWithoutOne(std::vector<int> values, int used) {
    auto it = std::find(values.begin(), values.end(), used);
    if (it != values.end()) values.erase(it);
    return values;
}
}  // namespace

// Must be asked before the move is applied, while the piece being borne off still counts as the
// one left.
bool BackgammonTable::isLastPieceOff(const std::string& side, const BackgammonMove& move) const {
    if (move.to != SOUTH_OFF && move.to != NORTH_OFF) return false;
    const auto own = getPiecesWithPosition(side);
    return std::count_if(own.begin(), own.end(), [](const auto& p) { return !p->isOnFinalPos(); }) == 1;
}

// Tries every order of the dice. With {6, 1}, where the 6 opens up only after the 1, starting with
// 6 finds nothing but starting with 1 gives 2. Returns 0 when no die can be played.
int BackgammonTable::mostDicePlayable(const std::string& side, const std::vector<int>& values) const {
    const int all = static_cast<int>(values.size());
    int most = 0;
    std::vector<int> tried;
    for (int value : values) {
        // Equal dice lead to the same positions, so a double is searched once per level.
        if (std::find(tried.begin(), tried.end(), value) != tried.end()) continue;
        tried.push_back(value);
        const auto rest = diceWithoutOne(values, value);
        for (const auto& move : getPossibleMoves(side, value)) {
            int played = 1;
            if (!rest.empty()) {
                auto after = getClone();
                after->doMove(move->getClone());
                played += after->mostDicePlayable(side, rest);
            }
            most = std::max(most, played);
            // Every die can be played: no order plays more.
            if (most == all) return most;
        }
    }
    return most;
}

bool BackgammonTable::allowsMove(const std::string& side, const std::vector<int>& values,
                                 const BackgammonMove& move) const {
    return allowsMove(side, values, move, mostDicePlayable(side, values));
}

// `most` must be mostDicePlayable for this same board, side and values, since the last line
// compares against it.
bool BackgammonTable::allowsMove(const std::string& side, const std::vector<int>& values,
                                 const BackgammonMove& move, int most) const {
    const int die = move.numDice;
    if (most == 0 || std::find(values.begin(), values.end(), die) == values.end()) return false;
    // The side's last piece off ends the game: no die is left to be played, so any die that bears it off will
    // do.
    if (isLastPieceOff(side, move)) return true;
    // If 6 and 3 each have a move but not both can be played, only the 6 is allowed; if only the 3
    // has a move, the 3 is.
    if (most == 1) {
        int higher = 0;
        for (int value : values)
            if (value > higher && !getPossibleMoves(side, value).empty()) higher = value;
        return die == higher;
    }
    auto after = getClone();
    after->doMove(move.getClone());
    // With a maximum of 2, a 6 that leaves the 1 unplayable gives 1 + 0 and is refused.
    return 1 + after->mostDicePlayable(side, diceWithoutOne(values, die)) == most;
}

// Takes the maximum from the caller so that the full search runs once for the list, not once per
// move.
std::vector<BackgammonMovePtr> BackgammonTable::allowedMoves(const std::string& side,
                                                             const std::vector<int>& values, int die,
                                                             int most) const {
    auto moves = getPossibleMoves(side, die);
    std::erase_if(moves, [&](const auto& move) { return !allowsMove(side, values, *move, most); });
    return moves;
}

std::vector<BackgammonMovePtr> BackgammonTable::getAllowedMoves(const std::string& side,
                                                                const std::vector<int>& values,
                                                                int die) const {
    return allowedMoves(side, values, die, mostDicePlayable(side, values));
}

BackgammonMovePtr BackgammonTable::getRandomAllowedMove(const std::string& side,
                                                        const std::vector<int>& values, int die,
                                                        double draw) const {
    const auto moves = getAllowedMoves(side, values, die);
    if (moves.empty()) return nullptr;
    return moves[static_cast<size_t>(Random::toIndex(draw, static_cast<int>(moves.size())))];
}

}  // namespace zt
