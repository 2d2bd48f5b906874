#pragma once

#include <cstdint>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

class Board;
class Random;

/// One bot decision as plain values, so that it can run on the background
/// worker: the request carries the game (layout and the moves made, in
/// coordinate text), the level, the seed, the book and the budget; the answer
/// is the move text, or "" when the side to move has no move.
class ChessBotCodec {
  public:
    /// [user is white, level, [moves...], seed, book text, budget ms, node cap, start position].
    static pf::List request(const Board& board, int level, uint32_t seed, const std::string& book,
                            int maxTimeMs, int64_t maxNodes);
    /// The worker's function: the bot's move for a request. A seed other than 0,
    /// or a budget of 0 ms, makes the search end by its depth and node cap only
    /// (the same answer on any machine). Throws std::invalid_argument for a
    /// request that does not replay (a damaged game).
    static pf::Value think(const pf::List& args);
    /// Whether the board's moves replay from its start position to the board itself: what the
    /// bot is asked about is the game shown.
    static bool replaysTo(const Board& board);
    /// A move text with its promotion letter in the upper case that chooses the piece ("e7e8n" ->
    /// "e7e8N"): a move text read back keeps its knight, bishop or rook.
    static std::string promotionChoice(std::string moveText);

  private:
    /// The position a request's moves lead to; throws std::invalid_argument when they do not replay.
    static void replay(const pf::List& args, Board& board, Random& random);
};

}  // namespace zt
