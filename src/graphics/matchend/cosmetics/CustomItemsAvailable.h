#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The looks each game offers: its deck styles (free ones first), felts and
/// domino sets, fixed per game, less the seasonal ones whose event is off;
/// and the user's owned decks, felts and domino sets.
class CustomItemsAvailable {
  public:
    static std::vector<std::string> getCardsAvailable(const std::string& gameType);
    /// How many decks at the head of getCardsAvailable are free: all of them for a user with the pass
    /// unless noVip asks for the game's own count.
    static int getUnlockedCards(const std::string& gameType, bool noVip = false);
    static std::vector<std::string> getTableAvailable(const std::string& gameType);
    static std::vector<std::string> getDominoPieces();
    static std::vector<std::string> getDominoPiecesNames();
    /// The ids the user owns of the decks, domino sets and felts; none without a user record, before the
    /// owned lists came from the server, or when the user owns none of the kind.
    static std::optional<std::vector<int>> getCardsBought();
    static std::optional<std::vector<int>> getDominoPiecesBought();
    static std::optional<std::vector<int>> getTablesBought();
};

}  // namespace zt
