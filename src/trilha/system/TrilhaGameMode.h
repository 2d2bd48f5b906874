#pragma once

#include <optional>
#include <string>

namespace zt {

/// The phases of a Trilha match: placing the nine pieces, moving them, and removing an opponent's
/// piece after closing a line.
enum class TrilhaGameMode { PLACE_PIECES, MOVE_PIECES, REMOVE_PIECES };

class TrilhaGameModes {
  public:
    static std::string text(TrilhaGameMode m) {
        switch (m) {
            case TrilhaGameMode::PLACE_PIECES:
                return "PLACE_PIECES";
            case TrilhaGameMode::MOVE_PIECES:
                return "MOVE_PIECES";
            default:
                return "REMOVE_PIECES";
        }
    }
    static std::optional<TrilhaGameMode> fromText(const std::string& t) {
        if (t == "PLACE_PIECES") return TrilhaGameMode::PLACE_PIECES;
        if (t == "MOVE_PIECES") return TrilhaGameMode::MOVE_PIECES;
        if (t == "REMOVE_PIECES") return TrilhaGameMode::REMOVE_PIECES;
        return std::nullopt;
    }
};

}  // namespace zt
