#pragma once

#include <string>
#include <vector>

namespace zt {

/// The coin price of every item sold for coins: its category's price for the
/// item's rarity tier ("COMMON", "RARE" or "RAREST"), which the remote
/// settings may change. The store, the looks chooser, the chat panels and the
/// avatar editor all price an item here, and the purchase carries this price.
class ItemPrices {
  public:
    /// The tier of an item: "RARE" or "RAREST" when its id is on the category's list, else "COMMON".
    static std::string tierOf(const std::string& category, int id);
    /// The price in coins; 0 (and a log line) for a category that is not sold.
    static int of(const std::string& category, int id);
    /// Whether the category is sold for coins.
    static bool isSold(const std::string& category);

    /// The rare and rarest ids of a category (the store's public lists); they start empty and nothing
    /// fills them, so every item is common. A category that is not sold has an empty list of its own.
    static std::vector<int>& rare(const std::string& category);
    static std::vector<int>& rarest(const std::string& category);
};

}  // namespace zt
