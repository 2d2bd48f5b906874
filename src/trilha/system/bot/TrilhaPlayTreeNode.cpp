/*
 * Generates and describes the positions of the bot's search. expand turns a node into one child
 * for each legal play of the side to act, using didMill to see whether the play closes a line and
 * canRemove to choose the pieces that may go, and addChild settles who acts next. Boards are
 * copied into each child, so a node never changes its parent's.
 */
#include "trilha/system/bot/TrilhaPlayTreeNode.h"

#include "trilha/system/bot/TrilhaBoardEvaluator.h"
#include "trilha/system/bot/TrilhaPlay.h"

namespace zt {

const std::array<std::vector<int>, 24>& TrilhaPlayTreeNode::connections() {
    // Indexes run round three rings, 0 to 7 outside, 8 to 15 in the middle and 16 to 23 inside,
    // each starting at the middle of the left side and passing the top left corner next. Odd
    // indexes are corners with two neighbours; even ones are side middles, also joined to the next
    // ring, as 0 is to 8 and 8 to 16. The relation must stay symmetric.
    static const std::array<std::vector<int>, 24> table = {{
        {1, 7, 8},       {0, 2},   {1, 3, 10},      {2, 4},   {3, 5, 12},     {4, 6},
        {5, 7, 14},      {6, 0},   {0, 9, 15, 16},  {8, 10},  {2, 9, 11, 18}, {10, 12},
        {4, 11, 13, 20}, {12, 14}, {6, 13, 15, 22}, {8, 14},  {8, 17, 23},    {16, 18},
        {10, 17, 19},    {18, 20}, {12, 19, 21},    {20, 22}, {14, 21, 23},   {16, 22},
    }};
    return table;
}

const std::array<std::array<TrilhaPlayTreeNode::Pair, 2>, 24>& TrilhaPlayTreeNode::mills() {
    // Each pair holds the other two cells of a line, so a line appears under all three of its
    // cells. Cell 0 has {1, 7} along its side and {8, 16} across the rings.
    static const std::array<std::array<Pair, 2>, 24> table = {{
        {{{1, 7}, {8, 16}}},   {{{0, 7}, {2, 3}}},     {{{1, 3}, {10, 18}}},  {{{1, 2}, {4, 5}}},
        {{{3, 5}, {12, 20}}},  {{{3, 4}, {6, 7}}},     {{{5, 7}, {14, 22}}},  {{{5, 6}, {0, 1}}},
        {{{9, 15}, {0, 16}}},  {{{8, 15}, {10, 11}}},  {{{9, 11}, {2, 18}}},  {{{9, 10}, {12, 13}}},
        {{{11, 13}, {4, 20}}}, {{{11, 12}, {14, 15}}}, {{{13, 15}, {6, 22}}}, {{{8, 9}, {13, 14}}},
        {{{17, 23}, {0, 8}}},  {{{16, 23}, {18, 19}}}, {{{17, 19}, {2, 10}}}, {{{17, 18}, {20, 21}}},
        {{{4, 12}, {19, 21}}}, {{{19, 20}, {22, 23}}}, {{{21, 23}, {6, 14}}}, {{{16, 17}, {22, 21}}},
    }};
    return table;
}

std::shared_ptr<TrilhaPlayTreeNode> TrilhaPlayTreeNode::construct1(const Board& board, int numOfPlays,
                                                                   TrilhaGameMode mode, int myColor) {
    auto n = std::make_shared<TrilhaPlayTreeNode>();
    n->board = board;
    n->numOfPlays = numOfPlays;
    n->mode = mode;
    n->myColor = myColor;
    // The bot is the one to act at the root, so isMyTurn is true there.
    n->color = myColor;
    return n;
}

std::shared_ptr<TrilhaPlayTreeNode> TrilhaPlayTreeNode::construct2(const Board& board, TrilhaGameMode mode,
                                                                   int color, int origPos, int destPos,
                                                                   int numOfPlays, int myColor) {
    auto n = std::make_shared<TrilhaPlayTreeNode>();
    n->board = board;
    n->mode = mode;
    n->color = color;
    n->origPos = origPos;
    n->destPos = destPos;
    n->numOfPlays = numOfPlays;
    n->myColor = myColor;
    return n;
}

// Compares the mates with whatever value stands at the position, so the cell must be occupied:
// three empty cells in a row would also count as closed. expand puts the piece on the copy before
// asking, and canRemove turns empty cells away first.
bool TrilhaPlayTreeNode::didMill(const Board& board, int position) {
    if (position < 0 || position > 23) return false;
    const int v = board[static_cast<size_t>(position)];
    for (const Pair& pair : mills()[static_cast<size_t>(position)])
        if (board[static_cast<size_t>(pair[0])] == v && board[static_cast<size_t>(pair[1])] == v) return true;
    return false;
}

bool TrilhaPlayTreeNode::canRemove(int position, const Board& board, int color) {
    if (position < 0 || position > 23) return false;
    // This value is the owner of the piece, while color is the side that removes.
    const int v = board[static_cast<size_t>(position)];
    if (v == 0 || v == color) return false;
    if (!didMill(board, position)) return true;
    // A piece in a closed line goes only when every piece of its owner stands in one.
    for (int i = 0; i < 24; ++i)
        if (board[static_cast<size_t>(i)] == v && !didMill(board, i)) return false;
    return true;
}

void TrilhaPlayTreeNode::addChild(Sons& out, Board next, int orig, int dest, bool mill,
                                  TrilhaGameMode otherwise) const {
    // Closing a line keeps the same color for the child, in REMOVE_PIECES, so turns do not
    // strictly alternate down the tree. If 2 closes a line, 2 acts again; otherwise the child
    // belongs to 1, in the phase the caller gave.
    const int other = color == 1 ? 2 : 1;
    out.push_back(construct2(next, mill ? TrilhaGameMode::REMOVE_PIECES : otherwise, mill ? color : other,
                             orig, dest, numOfPlays + 1, myColor));
}

ZTPlayTreeNode::Sons TrilhaPlayTreeNode::expand() {
    Sons out;
    switch (mode) {
        case TrilhaGameMode::MOVE_PIECES: {
            // No children marks the position as final for the moving side.
            if (TrilhaBoardEvaluator::isGameOver(board, mode)) return out;
            const bool flying = TrilhaBoardEvaluator::count(board, color) == 3;
            for (int i = 0; i < 24; ++i) {
                if (board[static_cast<size_t>(i)] != color) continue;
                auto moveTo = [&](int d) {
                    // This also rules out the piece's own cell when a flying piece tries all 24,
                    // as the original board still shows it occupied.
                    if (board[static_cast<size_t>(d)] != 0) return;
                    Board next = board;
                    next[static_cast<size_t>(i)] = 0;
                    next[static_cast<size_t>(d)] = color;
                    addChild(out, next, i, d, didMill(next, d), TrilhaGameMode::MOVE_PIECES);
                };
                if (flying)
                    for (int d = 0; d < 24; ++d) moveTo(d);
                else
                    for (int d : connections()[static_cast<size_t>(i)]) moveTo(d);
            }
            break;
        }
        case TrilhaGameMode::PLACE_PIECES:
            for (int i = 0; i < 24; ++i) {
                if (board[static_cast<size_t>(i)] != 0) continue;
                Board next = board;
                next[static_cast<size_t>(i)] = color;
                // The child's phase counts the placement being made: from 16 plays the child has
                // 17 and still places, from 17 it has 18 and moves.
                addChild(out, next, i, i, didMill(next, i),
                         numOfPlays + 1 < 18 ? TrilhaGameMode::PLACE_PIECES : TrilhaGameMode::MOVE_PIECES);
            }
            break;
        case TrilhaGameMode::REMOVE_PIECES: {
            if (TrilhaBoardEvaluator::isGameOver(board, mode)) return out;
            // The phase to go back to is derived from the count, since a node does not store the
            // one before the removal. A line closed by the 18th placement leaves 18 here, so
            // moving follows.
            const auto after = numOfPlays < 18 ? TrilhaGameMode::PLACE_PIECES : TrilhaGameMode::MOVE_PIECES;
            for (int i = 0; i < 24; ++i) {
                if (!canRemove(i, board, color)) continue;
                Board next = board;
                next[static_cast<size_t>(i)] = 0;
                // A removal passes false for the line, so the turn goes to the other side even if
                // lines are still standing. Origin and destination are both the emptied cell.
                addChild(out, next, i, i, false, after);
            }
            break;
        }
    }
    return out;
}

int TrilhaPlayTreeNode::evaluate() {
    return TrilhaBoardEvaluator::evaluate(board, myColor, color, numOfPlays, mode);
}

ZTPlayTreePlayPtr TrilhaPlayTreeNode::getPlay() const {
    return std::make_shared<TrilhaPlay>(origPos, destPos);
}

std::string TrilhaPlayTreeNode::printBoard(const Board& b) {
    auto c = [&b](int i) { return std::to_string(b[static_cast<size_t>(i)]); };
    // The rows follow the rings, so the numbers are not in index order: the middle row reads 0, 8,
    // 16 from the left edge inwards, then 20, 12, 4 outwards to the right.
    return c(1) + "     " + c(2) + "     " + c(3) + "\n" + "  " + c(9) + "   " + c(10) + "   " + c(11) +
           "\n" + "    " + c(17) + " " + c(18) + " " + c(19) + "\n" + c(0) + " " + c(8) + " " + c(16) +
           "   " + c(20) + " " + c(12) + " " + c(4) + "\n" + "    " + c(23) + " " + c(22) + " " + c(21) +
           "\n" + "  " + c(15) + "   " + c(14) + "   " + c(13) + "\n" + c(7) + "     " + c(6) + "     " +
           c(5);
}

}  // namespace zt
