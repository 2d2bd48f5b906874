/*
 * Answers whether the user owns a table look, whether it is on sale today and which bought items
 * still carry a new mark. read() takes a snapshot of the bought ids and today's rotation, and
 * ownsCard, ownsDomino, ownsTable and onSale test that snapshot, so a later purchase does not show
 * in them until read() runs again. The Now variants skip the snapshot and go to the user's bought
 * items directly. The new marks live apart from both, in the Register store under a key per user
 * and category.
 */
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/table/TableText.h"
#include "platform/value/Convert.h"
#include "utils/Register.h"

namespace zt {

using pf::Value;

namespace {

// Entries that do not convert exactly to an int are dropped, so a malformed entry costs only
// itself and not the whole list.
std::vector<int> idsOf(const std::string& category) {
    std::vector<int> out;
    if (!DIVUUser::itemsBought) return out;
    const Value list = DIVUUser::itemsBought->get(category + "Mobile");
    if (!list.isList()) return out;
    for (const auto& v : *list.list())
        if (const auto id = pf::exactValue<int>(v)) out.push_back(*id);
    return out;
}

std::string newKey(const std::string& category) {
    auto user = DIVUUser::getInstance();
    return (user ? user->alias : std::string()) + "new_" + category;
}

}  // namespace

std::string CosmeticOwnership::withoutLetter(const std::string& deck, bool oneDeck) {
    if (!oneDeck || deck.empty()) return deck;
    const char last = deck.back();
    return last == 'a' || last == 'b' ? deck.substr(0, deck.size() - 1) : deck;
}

// A negative id matches nothing, even if the list holds the same number, so a catalogue lookup
// that ends in one does not count as owned.
bool CosmeticOwnership::holds(const std::vector<int>& ids, int id) {
    return id >= 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CosmeticOwnership::read() {
    cardsBought = idsOf("card");
    dominoPiecesBought = idsOf("dominoPiece");
    tablesBought = idsOf("table");
    tablesBoughtMap.clear();
    const auto& felts = CosmeticCatalogue::getForSaleTable();
    // A bought table id is an index into the for-sale list, and an id outside it is skipped. The
    // entry "fun-blue" files "blue" under "FUN". The colour keeps the catalogue's spelling while
    // ownsTable looks for a lower-case one, so the catalogue has to write its colours in lower
    // case.
    for (int id : tablesBought) {
        if (id < 0 || static_cast<size_t>(id) >= felts.size()) continue;
        const std::string& felt = felts[static_cast<size_t>(id)];
        const auto dash = felt.find('-');
        tablesBoughtMap[TableText::upperKey(felt.substr(0, dash))].push_back(felt.substr(dash + 1));
    }
    currentCardsReadyToBeSelling.clear();
    currentDominoesPiecesReadyToBeSelling.clear();
    currentTablesReadyToBeSelling.clear();
    for (const auto& [category, name] : CosmeticCatalogue::getOnRotationCustom()) {
        if (category == "card") currentCardsReadyToBeSelling.push_back(name);
        if (category == "dominoPiece") currentDominoesPiecesReadyToBeSelling.push_back(name);
        if (category == "table") currentTablesReadyToBeSelling.push_back(name);
    }
}

bool CosmeticOwnership::ownsCard(const std::string& deck, bool oneDeck) const {
    return holds(cardsBought, CosmeticCatalogue::getCardId(withoutLetter(deck, oneDeck)));
}

bool CosmeticOwnership::ownsDomino(const std::string& set) const {
    return holds(dominoPiecesBought, CosmeticCatalogue::getDominoId(set));
}

bool CosmeticOwnership::ownsCardNow(const std::string& deck, bool oneDeck) {
    return holds(idsOf("card"), CosmeticCatalogue::getCardId(withoutLetter(deck, oneDeck)));
}

bool CosmeticOwnership::ownsDominoNow(const std::string& set) {
    return holds(idsOf("dominoPiece"), CosmeticCatalogue::getDominoId(set));
}

bool CosmeticOwnership::ownsTable(const std::string& felt, const std::string& gameType) const {
    const auto dash = felt.find('-');
    if (dash == std::string::npos) return false;
    const std::string type = TableText::upperKey(felt.substr(0, dash)),
                      colour = TableText::lowerKey(felt.substr(dash + 1));
    // In a game whose traits own the green felts, green of any type passes without a purchase.
    if (GameTraits::of(gameType).ownsGreenFelts && colour == "green") return true;
    auto it = tablesBoughtMap.find(type);
    return it != tablesBoughtMap.end() &&
           std::find(it->second.begin(), it->second.end(), colour) != it->second.end();
}

bool CosmeticOwnership::onSale(const std::string& category, const std::string& item) const {
    const auto& l = category == "card"    ? currentCardsReadyToBeSelling
                    : category == "table" ? currentTablesReadyToBeSelling
                                          : currentDominoesPiecesReadyToBeSelling;
    return std::find(l.begin(), l.end(), item) != l.end();
}

std::vector<int> CosmeticOwnership::newList(const std::string& category) {
    std::vector<int> out;
    const Value v = Register::getInstance().getValue(newKey(category));
    if (v.isList())
        for (const auto& x : *v.list()) out.push_back(x.toInt());
    return out;
}

// With flush off the list is only set in the store, and a later save() has to write it to disk.
void CosmeticOwnership::writeNewList(const std::string& category, const std::vector<int>& ids, bool flush) {
    auto list = pf::List::make();
    for (int id : ids) list->push_back(Value(id));
    auto& store = Register::getInstance();
    store.setValue(newKey(category), Value(list));
    if (flush) store.save();
}

}  // namespace zt
