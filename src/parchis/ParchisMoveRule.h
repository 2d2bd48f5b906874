#pragma once

#include <memory>
#include <string>

#include "parchis/ParchisIdRotation.h"
#include "parchis/ParchisTileMap.h"

namespace zt {

class ParchisSystem;

/// The board screen's judgement of a move: the referee's rules (ParchisSystem::mayMove) asked of the
/// screen's own picture, its tiles and pieces turned to the server's ids, one screen player to move
/// the value. So the screen marks a destination, suggests a piece and counts a piece as movable
/// exactly when the referee would take the move.
class ParchisMoveRule {
  public:
    /// `screenPlayer`: 1 to 4, the user being 1.
    ParchisMoveRule(const std::string& gameType, const ParchisTileMap& tiles, const ParchisIdRotation& ids,
                    int value, int screenPlayer = 1);
    ~ParchisMoveRule();

    /// The screen piece ("P11".."P44") of the player to move may move by the value.
    bool allows(const std::string& screenPiece) const;

  private:
    std::shared_ptr<ParchisSystem> referee_;
    ParchisIdRotation ids_;
    int player_ = -1;
};

}  // namespace zt
