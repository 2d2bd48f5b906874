/*
 * Turns a category and an item id into a price in coins. The category picks a row of a fixed
 * table, the rarity lists pick the column, and the remote settings are asked under a key built
 * from both, with the table's number as the fallback. The lists are shared and handed out by
 * reference, so a change made through one affects every later price.
 */
#include "graphics/matchend/cosmetics/ItemPrices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

struct PriceRow {
    const char* category;
    std::array<int, 3> byTier;  // common, rare, rarest
};

// A category without a row here counts as not sold and is priced 0.
constexpr PriceRow kPrices[] = {
    {"card", {26000, 140000, 150000}},  {"dominoPiece", {26000, 140000, 150000}},
    {"table", {32000, 140000, 150000}}, {"emoji", {8000, 10000, 11500}},
    {"quickchat", {4000, 5500, 7000}},  {"reaction", {16000, 125000, 150000}},
    {"head", {2000, 15000, 20000}},     {"hair", {6000, 40000, 50000}},
    {"face", {6000, 40000, 50000}},     {"clothes", {8000, 40000, 50000}},
    {"access1", {2000, 15000, 20000}},  {"access2", {3000, 20000, 25000}},
    {"beard", {2000, 40000, 50000}},    {"bgcolor", {26000, 125000, 150000}},
};

const PriceRow* rowOf(const std::string& category) {
    for (const auto& r : kPrices)
        if (category == r.category) return &r;
    return nullptr;
}

std::string priceUpper(std::string s) {
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

namespace {

/// One list per sold category and tier; an unknown category gets a list of its own, never read.
std::vector<int>& tierList(const std::string& category, size_t tier) {
    static std::map<std::string, std::array<std::vector<int>, 2>> lists;
    // Indexing creates a missing category's lists, and map entries do not move, so references
    // handed out earlier stay valid.
    return lists[category][tier];
}

}  // namespace

std::vector<int>& ItemPrices::rare(const std::string& category) {
    return tierList(category, 0);
}

std::vector<int>& ItemPrices::rarest(const std::string& category) {
    return tierList(category, 1);
}

// The rare list is searched first, so an id on both lists is "RARE".
std::string ItemPrices::tierOf(const std::string& category, int id) {
    const auto& r = rare(category);
    if (std::find(r.begin(), r.end(), id) != r.end()) return "RARE";
    const auto& rr = rarest(category);
    if (std::find(rr.begin(), rr.end(), id) != rr.end()) return "RAREST";
    return "COMMON";
}

bool ItemPrices::isSold(const std::string& category) {
    return rowOf(category) != nullptr;
}

int ItemPrices::of(const std::string& category, int id) {
    const PriceRow* row = rowOf(category);
    if (!row) {
        Logger::getLogger("ItemPrices").warn("No price for an item of category {}", category);
        return 0;
    }
    const std::string tier = tierOf(category, id);
    const size_t t = tier == "RARE" ? 1 : tier == "RAREST" ? 2 : 0;
    // A "card" on neither list asks for ITEM_STORE_PRICE_CARD_COMMON with 26000 as the fallback.
    return RemoteConfigFirebase::getInt("ITEM_STORE_PRICE_" + priceUpper(category) + "_" + tier,
                                        row->byTier[t]);
}

}  // namespace zt
