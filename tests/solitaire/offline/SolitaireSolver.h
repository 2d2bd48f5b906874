#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "solitaire/system/SolitaireDeal.h"

namespace zt::test {

/// A full-knowledge Klondike solver for the tests: a depth-first search over every legal move
/// (foundation cards back down included) with the stock cycled without limit, each position
/// visited once. It sees the face-down cards, so "won" means the deal can be won at all. The
/// waste and the stock are one talon in drawing order; in draw one any talon card can be reached,
/// in draw three those that runs of draws leave on top.
class SolitaireSolver {
  public:
    enum class Answer { WON, LOST, UNKNOWN };

    explicit SolitaireSolver(int buyQtd, int64_t nodeBudget = 200000)
        : buyQtd_(buyQtd), budget_(nodeBudget) {}
    /// Whether foundation cards may come back down (on by default).
    bool takeBack = true;
    Answer solve(const SolitaireDeal& deal);
    int64_t nodes() const { return nodes_; }

    struct Position {
        std::array<std::vector<int>, 7> columns;
        std::array<int, 7> flipped{};
        std::array<int, 4> home{};
        /// The waste bottom to top, then the stock in the order it is drawn.
        std::vector<int> talon;
        /// Cards of the talon in the waste.
        int drawn = 0;
    };

  private:
    bool search(Position& p, int depth);
    std::vector<int> reachable(const Position& p) const;
    std::string keyOf(const Position& p) const;
    int buyQtd_;
    int64_t budget_;
    int64_t nodes_ = 0;
    bool outOfBudget_ = false;
    std::unordered_set<std::string> seen_;
};

}  // namespace zt::test
