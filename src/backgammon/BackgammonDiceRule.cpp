/*
 * Rebuilds the screen's board once as an engine table, then answers whether a checker may play a
 * sequence of dice. The constructor keeps the table, or null when the dice or the checker counts
 * are impossible, and a null table makes allows() refuse. The kept table is not played on: moves
 * after the first step are tried on clones, so one rule object can answer many questions.
 */
#include "backgammon/BackgammonDiceRule.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"

namespace zt {

// build() reads dice_, downward_ and side_, so table_ must stay declared after them: members are
// initialised in the order of declaration.
BackgammonDiceRule::BackgammonDiceRule(const BackgammonMoveTargets::Board& board, std::vector<int> dice,
                                       bool downward)
    : dice_(std::move(dice)),
      downward_(downward),
      side_(downward ? BackgammonTable::SOUTH : BackgammonTable::NORTH),
      table_(build(board)) {}

BackgammonTablePtr BackgammonDiceRule::build(const BackgammonMoveTargets::Board& board) const {
    if (std::any_of(dice_.begin(), dice_.end(), [](int die) { return die < 1 || die > 6; })) {
        BackGammonLogger::log("move targets: dice outside 1..6, no move offered");
        return nullptr;
    }
    // The engine's "SOUTH" moves from 24 toward 1 and enters from the bar as from 25, as the user moving
    // downward does; "NORTH" moves upward. The user's bar column is the engine's shared bar; checkers
    // the picture does not show are in their side's tray.
    const int userBar = downward_ ? 25 : 0;
    std::vector<int> mine;
    std::vector<int> theirs;
    for (int column = 0; column <= 25; ++column) {
        const auto& c = board[static_cast<size_t>(column)];
        const bool onPoint = column >= 1 && column <= 24;
        // Points and the user's own bar column are read; a checker in another bar column is left
        // out of the lists and so ends in its side's tray.
        if (c.count <= 0 || (!onPoint && !(c.mine && column == userBar))) continue;
        auto& side = c.mine ? mine : theirs;
        side.insert(side.end(), static_cast<size_t>(c.count), onPoint ? column : BackgammonTable::BAR);
        if (side.size() > 15) {
            BackGammonLogger::log("move targets: more than 15 checkers of a side, no move offered");
            return nullptr;
        }
    }
    auto table = std::make_shared<BackgammonTable>(false, false);
    table->createPieces();
    table->initTable(false);
    const auto place = [&](const std::vector<int>& indexes, int firstId, int tray) {
        for (int i = 0; i < 15; ++i) {
            const auto& piece = table->pieces[static_cast<size_t>(firstId + i)];
            piece->posIdx = static_cast<size_t>(i) < indexes.size() ? indexes[static_cast<size_t>(i)] : tray;
            table->table[piece->posIdx].push_back(piece);
        }
    };
    const bool south = side_ == BackgammonTable::SOUTH;
    place(south ? mine : theirs, 0, BackgammonTable::SOUTH_OFF);
    place(south ? theirs : mine, 15, BackgammonTable::NORTH_OFF);
    table->setHasGameBegun(true);
    table->setCurrentPosition(side_);
    return table;
}

// Plays the steps one after another, striking each die from those left. With dice 3 and 5, steps 5
// then 3 from column 13 moving downward: the 5 must be allowed from 13 with both dice left, then
// the 3 from 8 with only the 3 left.
bool BackgammonDiceRule::allows(int column, const std::vector<int>& steps) const {
    if (!table_ || steps.empty()) return false;
    const int userBar = downward_ ? 25 : 0;
    int at = column == userBar ? BackgammonTable::BAR : column;
    auto board = table_;
    auto left = dice_;
    try {
        for (size_t n = 0; n < steps.size(); ++n) {
            const auto die = std::find(left.begin(), left.end(), steps[n]);
            if (die == left.end()) return false;
            const auto moves = board->getPossibleMoves(side_, steps[n]);
            const auto move =
                std::find_if(moves.begin(), moves.end(), [at](const auto& m) { return m->from == at; });
            if (move == moves.end() || !board->allowsMove(side_, left, **move)) return false;
            left.erase(die);
            // The last step is checked but not played, since no later step needs its board.
            if (n + 1 < steps.size()) {
                board = board->getClone();
                // A move's pieces are those of the board it was found on: the copy plays a copy of it.
                board->doMove((*move)->getClone());
                at = (*move)->to;
            }
        }
    } catch (const BackgammonError& e) {
        BackGammonLogger::log(std::string("move targets: the engine refused the board: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace zt
