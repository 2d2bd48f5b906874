#pragma once

#include <array>
#include <vector>

namespace zt {

/// A copy of a Klondike position as plain card codes (bottom first): what the lock check reads,
/// on the UI thread or on the background worker, and what a solver searches. Columns are 0 to 6
/// here (the engine's 1 to 7); foundations are by the kernel's suit index.
struct SolitaireDeal {
    std::vector<int> waste;
    std::vector<int> stock;
    std::array<std::vector<int>, 7> columns;
    /// Face-down cards at the bottom of each column.
    std::array<int, 7> flipped{};
    std::array<std::vector<int>, 4> foundations;

    /// Waste, stock and every column empty.
    bool cleared() const;
    int foundationCards() const;
    int faceDownCards() const;
    bool operator==(const SolitaireDeal&) const = default;
};

}  // namespace zt
