#pragma once

#include <map>
#include <string>
#include <vector>

namespace zt {

/// What the user may already use of the table looks, read afresh from the
/// owned items the server sent ("cardMobile", "dominoPieceMobile",
/// "tableMobile" ids) and today's items on sale; the marks of items bought
/// and not looked at yet. No user, map or list reads as nothing owned.
class CosmeticOwnership {
  public:
    /// Reads the owned ids, the owned-felt map and today's items on sale.
    void read();

    /// Owned, by the style without its one-deck letter.
    bool ownsCard(const std::string& deck, bool oneDeck) const;
    bool ownsDomino(const std::string& set) const;
    /// Owned, by the felt name ("fun-blue"); green is the poker tables' own colour.
    bool ownsTable(const std::string& felt, const std::string& gameType) const;
    /// The same tests on the owned items as they stand now, so that a refresh after a purchase is seen.
    static bool ownsCardNow(const std::string& deck, bool oneDeck);
    static bool ownsDominoNow(const std::string& set);
    /// On sale today: category "card" (a style without letter), "dominoPiece" or "table".
    bool onSale(const std::string& category, const std::string& item) const;

    /// The ids bought and not looked at yet of a category, under the user's alias.
    static std::vector<int> newList(const std::string& category);
    /// Writes the list back; flush also writes the store's file at once.
    static void writeNewList(const std::string& category, const std::vector<int>& ids, bool flush = true);
    /// A deck style without its deck letter in the one-deck games ("VEXA_COPASb" gives "VEXA_COPAS").
    static std::string withoutLetter(const std::string& deck, bool oneDeck);
    static bool holds(const std::vector<int>& ids, int id);

    std::vector<int> cardsBought, dominoPiecesBought, tablesBought;
    /// Owned felt colours by upper-case felt type.
    std::map<std::string, std::vector<std::string>> tablesBoughtMap;
    std::vector<std::string> currentCardsReadyToBeSelling, currentDominoesPiecesReadyToBeSelling,
        currentTablesReadyToBeSelling;
};

}  // namespace zt
