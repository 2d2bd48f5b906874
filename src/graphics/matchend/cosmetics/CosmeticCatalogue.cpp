/*
 * Holds the ordered lists of looks for sale and turns an item name into its id, which is simply
 * its position in the list. That id together with the category is what the price lookup takes.
 * Prices and the items on rotation come from other classes, to which the calls are passed on
 * unchanged. The store button is decided here from the user's pass and the remote configuration.
 */
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"

#include <algorithm>
#include <cctype>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/matchend/cosmetics/ItemPrices.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/table/TableText.h"
#include "platform/value/Convert.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

using CatalogueList = std::vector<std::string>;

// Gives the zero-based position of the first exact match, or -1 when the item is absent.
int indexOf(const CatalogueList& list, const std::string& item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// The order is part of the data: inserting, removing or sorting entries shifts the ids behind them
// and so the prices they select. New items belong at the end; the last one here has id 21.
const CatalogueList& CosmeticCatalogue::getForSaleCards() {
    static const CatalogueList l = {
        "TARVO_139",       "TARVO_ESPANHOL", "VEXA_20",    "VEXA_COPAS",  "HALLOWEEN",  "POKER",
        "HALLOWEEN2",      "HALLOWEEN3",     "HALLOWEEN4", "EASTER1",     "EASTER2",    "EASTER3",
        "SOLITAIRE1",      "SOLITAIRE2",     "SOLITAIRE3", "CHRISTMAS1",  "CHRISTMAS2", "FESTAJUNINE",
        "ANNIVERSARY2025", "HALLOWEEN5",     "CHRISTMAS3", "CARNAVAL2026"};
    return l;
}

// Entries are matched as whole strings, so "cassino-green" is 3, while "cassino" alone gives -1.
const CatalogueList& CosmeticCatalogue::getForSaleTable() {
    static const CatalogueList l = {"cassino-blue",
                                    "cassino-red",
                                    "cassino-black",
                                    "cassino-green",
                                    "classico-blue",
                                    "classico-red",
                                    "classico-black",
                                    "fun-green",
                                    "fun-blue",
                                    "fun-red",
                                    "fun-black",
                                    "halloween-halloween",
                                    "christmas1-christmas1",
                                    "christmas2-christmas2",
                                    "carnaval2026-carnaval2026"};
    return l;
}

const CatalogueList& CosmeticCatalogue::getForSaleDomino() {
    static const CatalogueList l = {"kids", "black", "wood", "chocolate", "carnaval2026"};
    return l;
}

int CosmeticCatalogue::getCardId(const std::string& style) {
    // The card names are listed in upper case, so the style goes through upperKey before the
    // search; "HALLOWEEN2" is found at 6.
    return indexOf(getForSaleCards(), TableText::upperKey(style));
}

int CosmeticCatalogue::getTableId(const std::string& felt) {
    return indexOf(getForSaleTable(), felt);
}

// The name is compared as given, unlike a card style: "wood" is 2, but "Wood" gives -1.
int CosmeticCatalogue::getDominoId(const std::string& set) {
    return indexOf(getForSaleDomino(), set);
}

// The id is not checked here, so a -1 from a failed lookup reaches ItemPrices as it is.
int CosmeticCatalogue::getItemPrice(const std::string& category, int id) {
    return ItemPrices::of(category, id);
}

std::vector<std::pair<std::string, std::string>> CosmeticCatalogue::getOnRotationCustom(long long day) {
    return StoreScreenAvailableItems::drawCustomOfDay(day);
}

std::vector<std::pair<std::string, std::string>> CosmeticCatalogue::getOnRotationCustom() {
    return StoreScreenAvailableItems::getOnRotationCustom();
}

bool CosmeticCatalogue::isBtnGoToStoreEnabled() {
    // The pass decides first: with it the button is off whatever the remote configuration says.
    if (Register::getInstance().getBoolean("play_pass")) return false;
    return RemoteConfigFirebase::isConfEnabled("BTN_GO_TO_STORE_ENABLED", true);
}

}  // namespace zt
