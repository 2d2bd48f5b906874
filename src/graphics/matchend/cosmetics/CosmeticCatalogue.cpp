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

const CatalogueList& seasonal() {
    static const CatalogueList s = {"CHRISTMAS1", "CHRISTMAS2", "EASTER1",    "EASTER2",   "EASTER3",
                                    "HALLOWEEN2", "HALLOWEEN3", "HALLOWEEN4", "HALLOWEEN5"};
    return s;
}

std::optional<std::vector<int>> ownedIds(const std::string& list) {
    if (!DIVUUser::getInstance() || !DIVUUser::itemsBought) return std::nullopt;
    const pf::Value ids = DIVUUser::itemsBought->get(list);
    if (!ids.isList()) return std::nullopt;
    std::vector<int> out;
    for (const auto& v : *ids.list())
        if (auto id = pf::exactValue<int>(v)) out.push_back(*id);
    if (out.empty()) return std::nullopt;
    return out;
}

int indexOf(const CatalogueList& list, const std::string& item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

CatalogueList CosmeticCatalogue::getCardsAvailable(const std::string& gameType) {
    // The game's own decks, the seasonal ones where the game takes them, then the rest.
    const GameTraits& traits = GameTraits::of(gameType);
    CatalogueList out = traits.ownDecks;
    if (traits.seasonalDecks) out.insert(out.end(), seasonal().begin(), seasonal().end());
    out.insert(out.end(), traits.moreDecks.begin(), traits.moreDecks.end());
    // The seasonal decks of an event are offered only while its items are.
    auto off = [&](const char* style, const char* event) {
        if (!SeasonalEvent::isItemEnabledByEvent(event))
            out.erase(std::remove(out.begin(), out.end(), style), out.end());
    };
    off("HALLOWEEN5", "halloween");
    off("CHRISTMAS3", "christmas");
    off("CARNAVAL2026", "carnaval");
    return out;
}

int CosmeticCatalogue::getUnlockedCards(const std::string& gameType, bool passport) {
    const std::string g = TableText::upperKey(gameType);
    if (passport) return static_cast<int>(getCardsAvailable(g).size());
    return GameTraits::of(g).freeDecks;
}

CatalogueList CosmeticCatalogue::getTableAvailable(const std::string& gameType) {
    const std::string g = TableText::upperKey(gameType);
    const GameTraits& traits = GameTraits::of(g);
    if (traits.classicFeltsOnly || !(!GameType::isBoardGame(g) || traits.looksAreTiles))
        return {"classico-green", "classico-blue", "classico-red", "classico-black"};
    CatalogueList out;
    for (const char* type : {"classico", "cassino", "fun"})
        for (const char* colour : {"green", "blue", "red", "black"})
            out.push_back(std::string(type) + "-" + colour);
    if (SeasonalEvent::isItemEnabledByEvent("halloween")) out.push_back("halloween-halloween");
    if (SeasonalEvent::isItemEnabledByEvent("christmas")) {
        out.push_back("christmas1-christmas1");
        out.push_back("christmas2-christmas2");
    }
    if (SeasonalEvent::isItemEnabledByEvent("carnaval")) out.push_back("carnaval2026-carnaval2026");
    return out;
}

CatalogueList CosmeticCatalogue::getDominoPieces() {
    CatalogueList out = {"normal", "kids", "black", "wood", "chocolate"};
    if (SeasonalEvent::isItemEnabledByEvent("carnaval")) out.push_back("carnaval2026");
    return out;
}

CatalogueList CosmeticCatalogue::getDominoPiecesNames() {
    CatalogueList out = {"traditional", "dominoeskids", "dominoesblack", "dominoeswood", "dominoeschocolate"};
    if (SeasonalEvent::isItemEnabledByEvent("carnaval")) out.push_back("dominoescarnaval2026");
    return out;
}

const CatalogueList& CosmeticCatalogue::getForSaleCards() {
    static const CatalogueList l = {
        "TARVO_139",       "TARVO_ESPANHOL", "VEXA_20",    "VEXA_COPAS",  "HALLOWEEN",  "POKER",
        "HALLOWEEN2",      "HALLOWEEN3",     "HALLOWEEN4", "EASTER1",     "EASTER2",    "EASTER3",
        "SOLITAIRE1",      "SOLITAIRE2",     "SOLITAIRE3", "CHRISTMAS1",  "CHRISTMAS2", "FESTAJUNINE",
        "ANNIVERSARY2025", "HALLOWEEN5",     "CHRISTMAS3", "CARNAVAL2026"};
    return l;
}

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
    return indexOf(getForSaleCards(), TableText::upperKey(style));
}

int CosmeticCatalogue::getTableId(const std::string& felt) {
    return indexOf(getForSaleTable(), felt);
}

int CosmeticCatalogue::getDominoId(const std::string& set) {
    return indexOf(getForSaleDomino(), set);
}

int CosmeticCatalogue::getItemPrice(const std::string& category, int id) {
    return ItemPrices::of(category, id);
}

std::vector<std::pair<std::string, std::string>> CosmeticCatalogue::getOnRotationCustom(long long day) {
    return StoreScreenAvailableItems::drawCustomOfDay(day);
}

std::vector<std::pair<std::string, std::string>> CosmeticCatalogue::getOnRotationCustom() {
    return StoreScreenAvailableItems::getOnRotationCustom();
}

std::optional<std::vector<int>> CosmeticCatalogue::getCardsBought() {
    return ownedIds("cardMobile");
}

std::optional<std::vector<int>> CosmeticCatalogue::getDominoPiecesBought() {
    return ownedIds("dominoPieceMobile");
}

std::optional<std::vector<int>> CosmeticCatalogue::getTablesBought() {
    return ownedIds("tableMobile");
}

bool CosmeticCatalogue::isBtnGoToStoreEnabled() {
    if (Register::getInstance().getBoolean("play_pass")) return false;
    return RemoteConfigFirebase::isConfEnabled("BTN_GO_TO_STORE_ENABLED", true);
}

}  // namespace zt
