/*
 * Chooses moves for an automatic player, either at random or by scoring. The two searches share
 * one path: firstMoves lists the legal moves for each value, each first move is paired with the
 * moves for one further value, and bestOf picks the top pair but returns only its first move. One
 * search scores the resulting board, the other adds up the scores of the moves themselves. Moves
 * are tried on clones, so this board is never changed. The side searched is currentPosition, or
 * NORTH when none is set.
 */
#include <algorithm>
#include <cmath>

#include "backgammon/system/BackgammonTable.h"
#include "utils/Random.h"

namespace zt {

BackgammonMovePtr BackgammonTable::getRandomMove(const std::string& side, int die, double draw) const {
    auto moves = getPossibleMoves(side, die);
    if (moves.empty()) return nullptr;
    auto move = moves[static_cast<size_t>(Random::toIndex(draw, static_cast<int>(moves.size())))];
    move->numDice = die;
    return move;
}

// Reads only the move, not the board, and also stores the result in move.score. Landing on two own
// pieces in quadrant 1 with a capture gives 30 + 120 + 25 = 175.
int BackgammonTable::evaluateSingleMove(BackgammonMove& move) const {
    const int quadrant = move.getQuadrant();
    int score = 0;
    if (move.isBearOff()) score += 150;
    score += move.numMyPieces > 0 ? 15 * move.numMyPieces : -70;
    if (move.isCapture()) score += 40 * (4 - quadrant);
    if (quadrant >= 0) score += 25 * quadrant;
    move.score = score;
    return score;
}

// Scores the whole board from North's view: a higher result is better for North, whichever side is
// to move.
int BackgammonTable::evaluateTable() const {
    double score = 0;
    for (const auto& piece : pieces) {
        if (piece->posIdx != BAR) continue;
        score += piece->position == NORTH ? -50 : 50;
    }
    score += 5000.0 * static_cast<double>(stackAt(NORTH_OFF).size());
    const bool passed = isAllPiecesPassed();
    for (int i = 1; i <= 24; ++i) {
        const auto& stack = stackAt(i);
        // The front piece is enough to tell the owner, because a point is never shared by both
        // sides.
        if (!stack.empty() && stack.front()->position == SOUTH) continue;
        const int n = static_cast<int>(stack.size());
        if (passed) {
            score += 1000.0 * n * (24 - i);
            continue;
        }
        // A lone piece at 20 costs 1800 + 2000 here, and the next line gives back about 2008, so
        // it nets roughly -1792.
        if (n == 1 && i > 12) score += -1800 - 100 * i;
        score += (5 - std::min(n, 5)) * 500 + 50 * (1 - i / 24.0);
    }
    // The sum keeps fractions until here, then drops them toward zero.
    return static_cast<int>(std::trunc(score));
}

std::vector<int> BackgammonTable::getNorthKeys() const {
    std::vector<int> keys;
    for (int i = 1; i <= 24; ++i) {
        const auto& stack = stackAt(i);
        if (!stack.empty() && stack.front()->position == NORTH) keys.push_back(i);
    }
    return keys;
}

// A throw of 3,3,3,3 asks for the moves once and lists them four times, as the same move objects.
std::vector<BackgammonMovePtr> BackgammonTable::firstMoves(const std::vector<int>& values) const {
    const std::string side = currentPosition.value_or(NORTH);
    // A double's value is listed for each of its dice.
    std::map<int, std::vector<BackgammonMovePtr>> byValue;
    std::vector<BackgammonMovePtr> moves;
    for (int value : values) {
        auto found = byValue.find(value);
        if (found == byValue.end()) found = byValue.emplace(value, getPossibleMoves(side, value)).first;
        moves.insert(moves.end(), found->second.begin(), found->second.end());
    }
    return moves;
}

// {5, 3} with 5 used leaves 3, and {4, 4, 4, 4} with 4 used leaves 4. Empty when nothing is left.
std::optional<int> BackgammonTable::otherValue(const std::vector<int>& values, int used) {
    auto left = getDicesCopy(values);
    auto it = std::find(left.begin(), left.end(), used);
    if (it != left.end()) left.erase(it);
    if (left.empty()) return std::nullopt;
    return left.front();
}

BackgammonMovePtr BackgammonTable::bestOf(const std::vector<SearchEntry>& entries) {
    const SearchEntry* best = nullptr;
    for (const auto& entry : entries)
        if (!best || entry.score > best->score) best = &entry;  // the earliest of equal entries stays
    return best ? best->first : nullptr;
}

// Looks two moves ahead at most, even for a double.
BackgammonMovePtr BackgammonTable::getBestMoveBasedOnTable(const std::vector<int>& values) const {
    const auto firsts = firstMoves(values);
    if (firsts.empty()) return nullptr;
    std::vector<SearchEntry> entries;
    for (const auto& first : firsts) {
        auto after = getClone();
        after->doMove(first->getClone());
        const int alone = after->evaluateTable();
        const auto other = values.size() > 1 ? otherValue(values, first->numDice) : std::nullopt;
        const auto seconds = other ? after->getPossibleMoves(after->currentPosition.value_or(NORTH), *other)
                                   : std::vector<BackgammonMovePtr>{};
        // With no second move to follow, the board after the first move alone competes with the
        // two-move boards.
        if (seconds.empty()) {
            entries.push_back({first, alone});
            continue;
        }
        for (const auto& second : seconds) {
            auto both = after->getClone();
            both->doMove(second->getClone());
            entries.push_back({first, both->evaluateTable()});
        }
    }
    return bestOf(entries);
}

BackgammonMovePtr BackgammonTable::getBestMoveBasedOnMove(const std::vector<int>& values) const {
    const auto firsts = firstMoves(values);
    if (firsts.empty()) return nullptr;
    std::vector<SearchEntry> entries;
    for (const auto& first : firsts) {
        // The score is written into the first move too, so the move returned carries its own
        // score, not the pair's total.
        const int alone = evaluateSingleMove(*first);
        if (values.size() <= 1) {
            entries.push_back({first, alone});
            continue;
        }
        auto after = getClone();
        after->doMove(first->getClone());
        const auto other = otherValue(values, first->numDice);
        const auto seconds = other ? after->getPossibleMoves(after->currentPosition.value_or(NORTH), *other)
                                   : std::vector<BackgammonMovePtr>{};
        if (seconds.empty()) {
            entries.push_back({first, alone});
            continue;
        }
        // Second moves are scored without being played, so one clone per first move is enough.
        for (const auto& second : seconds)
            entries.push_back({first, alone + after->evaluateSingleMove(*second)});
    }
    return bestOf(entries);
}

}  // namespace zt
