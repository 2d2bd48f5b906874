#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

/// The table looks for sale: the items with their fixed ids and prices, and
/// today's items on sale (what each game offers is CustomItemsAvailable's).
class CosmeticCatalogue {
  public:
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
};

}  // namespace zt
