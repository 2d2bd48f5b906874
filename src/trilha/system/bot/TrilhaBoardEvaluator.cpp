/*
 * Scores a position for the bot from piece counts, free neighbours and lines, and tells when a
 * position is over. TrilhaPlayTreeNode asks isGameOver before it expands a moving or removing node
 * and evaluate when a node needs a value. The functions keep no state, so a result depends on the
 * arguments alone.
 */
#include "trilha/system/bot/TrilhaBoardEvaluator.h"

#include <climits>

#include "trilha/system/bot/TrilhaPlayTreeNode.h"

namespace zt {

int TrilhaBoardEvaluator::count(const Board& board, int color) {
    int n = 0;
    for (int v : board) n += v == color ? 1 : 0;
    return n;
}

int TrilhaBoardEvaluator::mobility(const Board& board, int color) {
    int n = 0;
    for (size_t i = 0; i < board.size(); ++i) {
        if (board[i] != color) continue;
        for (int d : TrilhaPlayTreeNode::connections()[i]) n += board[static_cast<size_t>(d)] == 0 ? 1 : 0;
    }
    return n;
}

int TrilhaBoardEvaluator::evaluateMills(const Board& board, int myColor) {
    int score = 0;
    for (size_t p = 0; p < board.size(); ++p)
        for (const auto& pair : TrilhaPlayTreeNode::mills()[p]) {
            int n = 0, m = 0;
            for (int c : pair) {
                const int v = board[static_cast<size_t>(c)];
                if (v == myColor) ++n;
                if (v != 0 && v != myColor) ++m;
            }
            score += n * n - m * m;
        }
    return score;
}

bool TrilhaBoardEvaluator::isGameOver(const Board& board, TrilhaGameMode mode) {
    if (mode == TrilhaGameMode::PLACE_PIECES) return false;
    int ones = 0, others = 0, oneMobility = 0, otherMobility = 0;
    for (size_t i = 0; i < board.size(); ++i) {
        if (board[i] == 0) continue;
        int free = 0;
        for (int d : TrilhaPlayTreeNode::connections()[i]) free += board[static_cast<size_t>(d)] == 0 ? 1 : 0;
        if (board[i] == 1) {
            ++ones;
            oneMobility += free;
        } else {
            ++others;
            otherMobility += free;
        }
    }
    return ones < 3 || others < 3 || oneMobility == 0 || otherMobility == 0;
}

int TrilhaBoardEvaluator::evaluate(const Board& board, int myColor, int color, int numOfPlays,
                                   TrilhaGameMode mode) {
    const int his = myColor == 1 ? 2 : 1;
    const int mine = count(board, myColor), opp = count(board, his);
    int myMobility = mobility(board, myColor), hisMobility = mobility(board, his);
    // A side of three flies: its mobility is raised (only the bot's when both have three).
    if (mine == 3)
        myMobility += 3;
    else if (opp == 3)
        hisMobility += 3;
    const int mills = evaluateMills(board, myColor);
    if (mode == TrilhaGameMode::PLACE_PIECES) return mills * (myMobility - hisMobility + 1);
    // The bot's own loss is tested first and wins over the opponent's. A loss ranks slightly
    // higher the fewer pieces the opponent has (4 left give INT_MIN + 5), and a win higher the
    // earlier it comes. Both offsets point inwards, so neither overflows.
    if (mine < 3 || myMobility == 0) return INT_MIN + (9 - opp);
    if (opp < 3 || hisMobility == 0) return INT_MAX - numOfPlays;
    int removal = 0;
    // A pending removal tips the score by one towards the side about to make it.
    if (mode == TrilhaGameMode::REMOVE_PIECES) removal = color == myColor ? 1 : -1;
    return removal + 3 * mills + myMobility - hisMobility;
}

}  // namespace zt
