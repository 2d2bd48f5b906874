#pragma once

#include <string>
#include <vector>

#include "backgammon/BackgammonMoveTargets.h"
#include "backgammon/system/BackgammonTable.h"

namespace zt {

/// The engine's dice rule asked from the board screen's picture: the screen's board becomes an engine
/// board of the user's side, so that the screen offers only the moves the referee will accept (the rest
/// of the dice still playable after a move, the higher die when only one of two can be played).
class BackgammonDiceRule {
  public:
    /// `dice`: the unused dice, one value per step left (a double's value once per step).
    BackgammonDiceRule(const BackgammonMoveTargets::Board& board, std::vector<int> dice, bool downward);

    /// Whether the checker on the screen's column may play these dice in this order, one step each.
    /// A board or dice no engine position can hold allow nothing.
    bool allows(int column, const std::vector<int>& steps) const;

  private:
    /// The engine board, or null when the screen's picture holds no position (logged).
    BackgammonTablePtr build(const BackgammonMoveTargets::Board& board) const;

    std::vector<int> dice_;
    bool downward_;
    std::string side_;
    BackgammonTablePtr table_;
};

}  // namespace zt
