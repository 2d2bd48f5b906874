#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

/// The table looks on offer: the deck styles of each game (free ones
/// first), the felts and the domino sets, the items for sale with their
/// fixed ids and prices, and today's items on sale.
class CosmeticCatalogue {
  public:
    static std::vector<std::string> getCardsAvailable(const std::string& gameType);
    /// How many decks at the head of getCardsAvailable are free (all of them with the pass).
    static int getUnlockedCards(const std::string& gameType, bool passport);
    static std::vector<std::string> getTableAvailable(const std::string& gameType);
    static std::vector<std::string> getDominoPieces();
    static std::vector<std::string> getDominoPiecesNames();

    static const std::vector<std::string>& getForSaleCards();
    static const std::vector<std::string>& getForSaleTable();
    static const std::vector<std::string>& getForSaleDomino();
    /// The id of an item (its place in the for-sale list of its category), -1 when not for sale.
    static int getCardId(const std::string& style);
    static int getTableId(const std::string& felt);
    static int getDominoId(const std::string& set);
    /// The price in coins of an item of a category.
    static int getItemPrice(const std::string& category, int id);
    /// The looks on sale, as pairs of category and name: of a day (days since 1970) as drawn, and
    /// today's as kept for the user.
    static std::vector<std::pair<std::string, std::string>> getOnRotationCustom(long long day);
    static std::vector<std::pair<std::string, std::string>> getOnRotationCustom();
    static bool isBtnGoToStoreEnabled();
    /// The ids the user owns of the decks, domino sets and felts; none without a user record, before the
    /// owned lists came from the server, or when the user owns none of the kind.
    static std::optional<std::vector<int>> getCardsBought();
    static std::optional<std::vector<int>> getDominoPiecesBought();
    static std::optional<std::vector<int>> getTablesBought();
};

}  // namespace zt
