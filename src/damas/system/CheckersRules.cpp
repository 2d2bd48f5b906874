/*
 * Plays checkers steps, judges steps and finished games, and finds the longest sequences a side
 * can make. getPossibleMovess grows a tree of copied games with getPossibleMoveNodes, keeps the
 * deepest nodes and follows parent links back to the steps that led there; isMoveValid2 and
 * getCaptureMoves build on that result. makeMove changes the board and records lastMove,
 * pieceMustPerformJump and the side to move. It leaves gameOver as it found it, so the end of a
 * game is settled by a separate call to checkGameOver.
 */
#include <algorithm>

#include "damas/system/Checkers.h"
#include "damas/system/Node.h"
#include "utils/Logger.h"

namespace zt::damas {

namespace {

Logger& rulesLog() {
    static Logger& l = Logger::getLogger("damas::Checkers");
    return l;
}

}  // namespace

// ---------------------------------------------------------------------- the longest sequences

std::vector<Move> Checkers::getMovesWithCoordinate(const Coordinate& coord, const Checkers& game,
                                                   bool hadJump, int) {
    if (!game.validPieceToMove(coord)) return {};
    // While a capture goes on, the piece that landed last is the one that may move, so another
    // start square yields nothing.
    if (hadJump && !(game.lastMove && game.lastMove->coordEnd.equals(coord))) return {};
    std::vector<Move> out = game.getJumpWithCoord(coord, coord);
    // An empty list is returned here too: a plain step is not allowed in mid-capture, nor while
    // another piece of the side can take.
    if (!out.empty() || hadJump || game.availableJump()) return out;
    const bool king = game.getCell(coord).king;
    std::vector<std::vector<Move>> lists;
    if (game.player == UP_PLAYER || king) {
        lists.push_back(game.getMoveUpLeft(coord, coord));
        lists.push_back(game.getMoveUpRight(coord, coord));
    }
    if (game.player == DOWN_PLAYER || king) {
        lists.push_back(game.getMoveDownLeft(coord, coord));
        lists.push_back(game.getMoveDownRight(coord, coord));
    }
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

std::vector<Node*> Checkers::getPossibleMoveNodes(Node& node, bool hadJump, int currDepth, int maxDepth,
                                                  std::optional<Coordinate> specificRowCol) {
    if (node.game.gameOver || currDepth == maxDepth) return {};
    std::vector<Move> steps;
    if (specificRowCol) {
        steps = getMovesWithCoordinate(*specificRowCol, node.game, hadJump, currDepth);
    } else {
        for (int r = 0; r < NUM_ROWS; ++r)
            for (int c = 0; c < NUM_COLS; ++c) {
                std::vector<Move> more =
                    getMovesWithCoordinate(Coordinate(r, c), node.game, hadJump, currDepth);
                steps.insert(steps.end(), more.begin(), more.end());
            }
    }
    std::vector<Node*> out;
    for (const Move& step : steps) {
        Checkers copy = node.game.deepCopy();
        copy.makeMove(step);
        // The parent owns the child, so the raw pointers returned stay valid just as long as the
        // root node lives.
        node.owned.push_back(std::make_unique<Node>(std::move(copy), step, &node));
        out.push_back(node.owned.back().get());
    }
    // The count is fixed before deeper nodes are appended; looping to out.size() would expand
    // those a second time.
    const size_t children = out.size();
    for (size_t i = 0; i < children; ++i) {
        Node* child = out[i];
        std::vector<Node*> below =
            getPossibleMoveNodes(*child, hadJump, currDepth + 1, maxDepth, child->move->coordEnd);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// Results may repeat: two longest lines that share a first step both add it. With forCapture each
// line is added whole, last step first, as getParentMoves climbs from the leaf.
std::vector<Move> Checkers::getPossibleMovess(bool hadJump, bool forCapture) const {
    Node root(deepCopy());
    const std::vector<Node*> nodes = getPossibleMoveNodes(root, hadJump, 0, SEQUENCE_DEPTH);
    int deepest = 0;
    for (const Node* n : nodes) deepest = std::max(deepest, n->getDepth());
    std::vector<Move> out;
    for (const Node* n : nodes) {
        // If one piece can take two in a row and another just one, the single capture is dropped
        // here.
        if (n->getDepth() != deepest) continue;
        if (forCapture) {
            std::vector<Move> path = getParentMoves(n);
            out.insert(out.end(), path.begin(), path.end());
        } else if (auto first = getFirstParentMove(n)) {
            out.push_back(*first);
        }
    }
    return out;
}

std::optional<Move> Checkers::getFirstParentMove(const Node* node, std::optional<Move> move) {
    if (!node || !node->parent) return move;
    while (node->parent && node->parent->parent) node = node->parent;
    return node->move;
}

std::vector<Move> Checkers::getParentMoves(const Node* node) {
    std::vector<Move> out;
    for (; node; node = node->parent)
        if (node->move) out.push_back(*node->move);
    return out;
}

// ---------------------------------------------------------------------- validation and play

bool Checkers::isMoveValid(const Move& move) const {
    if (getCell(move.coordBegin).player == move.player && getCell(move.coordEnd).player == EMPTY) return true;
    rulesLog().debug("isMoveValid refused " + move.toString());
    printTable();
    return false;
}

bool Checkers::isMoveValid2(const Move& move, int movePos, int p) const {
    // movePos is a board number while toZentaroPos gives engine numbers, so 12 becomes 19 before
    // the comparison.
    const int target = 31 - movePos;
    if (!isMoveValid(move)) return false;
    // Capturing is compulsory.
    if (!move.captures() && availableJump()) return false;
    for (const Move& step : getPossibleMovess(hadJumpFor(p), false))
        if (step.coordBegin.equals(move.coordBegin) && step.coordEnd.toZentaroPos() == target) return true;
    return false;
}

Move Checkers::makeMove(const Move& move) {
    if (!isMoveValid(move)) {
        printTable();
        assertThat(false);
    }
    Cell& begin = cellAt(move.coordBegin);
    Cell& end = cellAt(move.coordEnd);
    end.player = begin.player;
    // Emptying a square clears its player but not its king flag, so the flag is copied even when
    // false; otherwise a man landing where a king once stood would become one.
    end.king = begin.king;
    begin.player = EMPTY;
    if (move.jumpOver) {
        // The taken piece leaves at once: a later step of the sequence may cross its square.
        cellAt(*move.jumpOver).player = EMPTY;
        numPlaysWithoutJump = 0;
    } else {
        ++numPlaysWithoutJump;
    }
    // Crowning comes before the test for another jump, so a man that captures onto the last row is
    // tested with a king's reach.
    if ((player == UP_PLAYER && move.coordEnd.row == 0) ||
        (player == DOWN_PLAYER && move.coordEnd.row == numRows - 1))
        end.king = true;
    // The turn must not pass before this test, because jumpAgainPossible generates steps for the
    // side in player.
    if (move.jumpOver && jumpAgainPossible(move)) {
        pieceMustPerformJump = move.coordEnd;
    } else {
        pieceMustPerformJump.reset();
        player = getOpponent(player);
    }
    Move made(move.coordBegin, move.coordEnd, move.jumpOver, move.player, end.king, gameOver);
    lastMove = made;
    return made;
}

std::optional<GameOver> Checkers::checkGameOver() {
    // A result once set is kept. The blocked-side and draw cases below also wait while a capture
    // is pending, since the same piece still has to move.
    if (gameOver) return gameOver;
    if (countPieces(PLAYER_ONE) == 0)
        gameOver = GameOver(PLAYER_TWO);
    else if (countPieces(PLAYER_TWO) == 0)
        gameOver = GameOver(PLAYER_ONE);
    else if (!pieceMustPerformJump && !hasAnyMove(player))
        gameOver = GameOver(getOpponent(player));
    else if (!pieceMustPerformJump && numPlaysWithoutJump == DRAW_STEPS)
        gameOver = GameOver(std::nullopt, true);
    return gameOver;
}

// ---------------------------------------------------------------------- lists for the table

Coordinate::CaptureTable Checkers::getCaptureMoves(int, Coordinate::CaptureTable table, bool hadJump) const {
    // A capture landing on (3, 1), engine number 12, fills entry [3][6] with board number 19.
    // Where two captures land on the same square they write the same number.
    for (const Move& step : getPossibleMovess(hadJump, true))
        if (step.captures())
            table[static_cast<size_t>(step.coordEnd.row)][static_cast<size_t>(7 - step.coordEnd.col)] =
                31 - step.coordEnd.toZentaroPos();
    return table;
}

bool Checkers::getTableEmpty(const Coordinate::CaptureTable& table) {
    // An entry counts by being present, so board number 0 is not mistaken for a gap.
    for (const auto& row : table)
        for (const auto& e : row)
            if (e) return false;
    return true;
}

std::vector<int> Checkers::getPiecesPositionRefresh(bool getWhite, bool espelhado) const {
    const int who = getWhite ? PLAYER_ONE : PLAYER_TWO;
    std::vector<int> out;
    for (int i = 0; i < NUM_ROWS; ++i)
        for (int j = 0; j < NUM_COLS; ++j) {
            if (getCell(i, espelhado ? 7 - j : j).player != who) continue;
            // n starts as an index over all 64 squares. Unmirrored, (1, 3) gives 11, the odd row
            // turns it into engine number 5, and the list receives 26.
            int n = 8 * i + j;
            if (i % 2 == 1)
                n = n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2;
            else
                n = n / 2;
            out.push_back(31 - n);
        }
    return out;
}

}  // namespace zt::damas
