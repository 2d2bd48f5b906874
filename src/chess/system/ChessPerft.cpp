/*
 * Walks the move tree recursively on one board, making and taking back each move; moves that
 * makemove refuses are not counted.
 */
#include "chess/system/ChessPerft.h"

#include "chess/system/Board.h"

namespace zt {

uint64_t ChessPerft::count(Board& board, int depth) {
    if (depth <= 0) return 1;
    board.gen();
    uint64_t nodes = 0;
    const int first = board.first_move[board.ply];
    const int last = board.first_move[board.ply + 1];
    for (int i = first; i < last; ++i) {
        if (!board.makemove(board.gen_dat[i].m)) continue;
        nodes += depth == 1 ? 1 : count(board, depth - 1);
        board.takeback();
    }
    return nodes;
}

}  // namespace zt
