#pragma once

#include <optional>

namespace zt::damas {

/// The result of a finished game: the victor (1 or 2), or none with draw set.
struct GameOver {
    explicit GameOver(std::optional<int> v = std::nullopt, bool d = false) : victor(v), draw(d) {}
    GameOver copy() const { return *this; }
    bool operator==(const GameOver&) const = default;

    std::optional<int> victor;
    bool draw = false;
};

}  // namespace zt::damas
