#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "damas/system/Move.h"

namespace zt {

/// The checkers table's targets from its own picture of the board, judged by the engine's rules
/// (compulsory capture, the longest sequence, a king's landings), so that a lit square is a step
/// the controller takes and every step it takes from a piece is lit. The user moves towards the
/// higher board numbers; squares are board numbers (0 the user's bottom-left dark square).
class DamasMoveTargets {
  public:
    enum class Owner { None, Mine, Theirs };
    struct Square {
        Owner owner = Owner::None;
        bool king = false;
    };
    /// The 32 dark squares by board number.
    using Board = std::array<Square, 32>;

    /// `capturing`: the user's piece in the middle of a capture sequence, the only one that may go on.
    DamasMoveTargets(const Board& board, std::optional<int> capturing = std::nullopt);

    /// The squares the piece on `from` may step to (none for a square without the user's piece).
    std::set<int> targets(int from) const;
    /// A capture is due: every legal step takes a piece.
    bool capturesDue() const;
    /// The user's pieces whose steps take a piece.
    std::set<int> capturers() const;
    /// The opponent's pieces the user's next steps take.
    std::set<int> victims() const;
    /// Keeps only the steps that land on one of these squares (the landings a controller announced).
    void keepLandings(const std::set<int>& landings);
    /// Keeps the steps that take nothing and the jumps straight back over a neighbour: what the
    /// table lights while no capture was announced (a forward jump only ever comes announced).
    void keepStepsAndBackJumps();

  private:
    std::vector<damas::Move> steps_;
};

}  // namespace zt
