/*
 * Builds the lists of decks, felts and domino sets a game can offer, and reads which of them the
 * user owns. The offer lists are rebuilt on each call from the game's traits and the events
 * enabled at that moment, so a caller that keeps a copy can hold looks that are no longer offered.
 * Order carries meaning: the free decks are counted from the head of the deck list, and domino
 * titles are matched by position. The owned lists all go through one reader over the user's bought
 * items.
 */
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/table/TableText.h"
#include "platform/value/Convert.h"

namespace zt {

namespace {

using CatalogueList = std::vector<std::string>;

const CatalogueList& seasonal() {
    static const CatalogueList s = {"CHRISTMAS1", "CHRISTMAS2", "EASTER1",    "EASTER2",   "EASTER3",
                                    "HALLOWEEN2", "HALLOWEEN3", "HALLOWEEN4", "HALLOWEEN5"};
    return s;
}

// Gives nullopt rather than an empty vector in every case with nothing to report, so callers have
// a single "none" to test. Entries that do not convert to an int are skipped without failing the
// rest.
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

}  // namespace

CatalogueList CustomItemsAvailable::getCardsAvailable(const std::string& gameType) {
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

int CustomItemsAvailable::getUnlockedCards(const std::string& gameType, bool noVip) {
    const std::string g = TableText::upperKey(gameType);
    auto user = DIVUUser::getInstance();
    // The pass count is the length of the list as offered now, so it shrinks and grows with the
    // events; the other count is the game's fixed number.
    if (!noVip && user && user->passportUser()) return static_cast<int>(getCardsAvailable(g).size());
    return GameTraits::of(g).freeDecks;
}

CatalogueList CustomItemsAvailable::getTableAvailable(const std::string& gameType) {
    const std::string g = TableText::upperKey(gameType);
    const GameTraits& traits = GameTraits::of(g);
    // Board games get the four classic felts unless their looks are tiles; a game marked
    // classicFeltsOnly gets them in any case.
    if (traits.classicFeltsOnly || !(!GameType::isBoardGame(g) || traits.looksAreTiles))
        return {"classico-green", "classico-blue", "classico-red", "classico-black"};
    CatalogueList out;
    // Three types times four colours give twelve felts, from "classico-green" to "fun-black"; the
    // event felts follow them.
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

CatalogueList CustomItemsAvailable::getDominoPieces() {
    CatalogueList out = {"normal", "kids", "black", "wood", "chocolate"};
    // Goes last so that positions 0 to 4 keep matching the titles with the event on or off.
    if (SeasonalEvent::isItemEnabledByEvent("carnaval")) out.push_back("carnaval2026");
    return out;
}

CatalogueList CustomItemsAvailable::getDominoPiecesNames() {
    // Every set's title, whichever sets the season offers: the titles are looked up by position.
    return {"traditional",  "dominoeskids",      "dominoesblack",
            "dominoeswood", "dominoeschocolate", "dominoescarnaval2026"};
}

std::optional<std::vector<int>> CustomItemsAvailable::getCardsBought() {
    return ownedIds("cardMobile");
}

std::optional<std::vector<int>> CustomItemsAvailable::getDominoPiecesBought() {
    return ownedIds("dominoPieceMobile");
}

std::optional<std::vector<int>> CustomItemsAvailable::getTablesBought() {
    return ownedIds("tableMobile");
}

}  // namespace zt
