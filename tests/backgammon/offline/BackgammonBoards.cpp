/*
 * Builds backgammon positions for tests and turns moves into short text that is easy to compare.
 * Both board makers return a begun game with the side to move set; makeBoard fills an empty table
 * by hand, 15 pieces a side.
 */
#include "BackgammonBoards.h"

namespace zt::test {

namespace {
// Takes ids upwards from firstId and sends the rest of the 15 to the tray. With firstId 15 and
// {{3, 2}, {5, 1}}, ids 15 and 16 stand on 3, id 17 on 5, and 18 to 29 are borne off. The counts
// may add up to 15 at most.
void place(BackgammonTable& board, const Placing& placing, int firstId, int tray) {
    int id = firstId;
    for (const auto& [index, count] : placing) {
        for (int i = 0; i < count; ++i, ++id) {
            auto& piece = board.pieces[static_cast<size_t>(id)];
            piece->posIdx = index;
            board.table[index].push_back(piece);
        }
    }
    for (; id < firstId + 15; ++id) {
        auto& piece = board.pieces[static_cast<size_t>(id)];
        piece->posIdx = tray;
        board.table[tray].push_back(piece);
    }
}
}  // namespace

BackgammonTablePtr makeBoard(const Placing& south, const Placing& north, const std::string& toMove) {
    auto board = std::make_shared<BackgammonTable>(false, false);
    board->createPieces();
    board->initTable(false);
    place(*board, south, 0, BackgammonTable::SOUTH_OFF);
    place(*board, north, 15, BackgammonTable::NORTH_OFF);
    board->setHasGameBegun(true);
    board->setCurrentPosition(toMove);
    board->doAssertChecks();
    return board;
}

BackgammonTablePtr openingBoard(const std::string& toMove) {
    auto board = std::make_shared<BackgammonTable>(false, true);
    board->setHasGameBegun(true);
    board->setCurrentPosition(toMove);
    return board;
}

std::string moveText(const BackgammonMove& move) {
    std::string s = std::to_string(move.from) + ">" + std::to_string(move.to);
    if (move.bearOffTo && *move.bearOffTo != move.to) s += "/" + std::to_string(*move.bearOffTo);
    if (move.isCapture()) s += "+";
    return s;
}

std::vector<std::string> moveTexts(const std::vector<BackgammonMovePtr>& moves) {
    std::vector<std::string> out;
    for (const auto& m : moves) out.push_back(moveText(*m));
    return out;
}

}  // namespace zt::test
