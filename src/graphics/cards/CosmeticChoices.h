#pragma once

#include <optional>
#include <string>

namespace zt {

/// The looks the user chose for a game: the deck style (with its deck
/// letter in the one-deck games), the domino set and the felt's colour and
/// type, kept in the store per game and user ("cardType_", "dominoType_",
/// "tableColor_", "tableType_" followed by the upper-case game key and the
/// alias; the game key alone when there is no user record). Every lookup
/// answers a non-empty name: the choice, else the default of the game.
class CosmeticChoices {
  public:
    static std::string getCardType(const std::string& gameType);
    static std::string getDominoType(const std::string& gameType);
    /// With the table's room, a felt never chosen takes the colour of the stake level.
    static std::string getTableColor(const std::string& gameType, const std::string& tableTypeRankeada = {});
    static std::string getTableType(const std::string& gameType);

    /// The deck style chosen for the game, or none (the card clip then takes its own fallback).
    static std::optional<std::string> chosenCardType(const std::string& gameType);
    /// The deck style of the game when none was chosen.
    static std::string defaultCardType(const std::string& gameType);
    /// The colour of a stake level ("RANKEADAPRO_1" to "RANKEADAPRO_7"), "" for another room.
    static std::string stakeColor(const std::string& tableTypeRankeada);

    /// Writes a choice under the key of the current user (no flush of the store's file).
    static void setCardType(const std::string& gameType, const std::string& style);
    static void setDominoType(const std::string& gameType, const std::string& set);
    static void setTable(const std::string& gameType, const std::string& type, const std::string& color);

    /// The key of a kind ("cardType_" ...) for the game and the current user.
    static std::string key(const std::string& kind, const std::string& gameType);
};

}  // namespace zt
