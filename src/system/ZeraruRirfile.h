#pragma once

#include <string>
#include <vector>

#include "system/BuracoVariant.h"

namespace zt {

/// The rule profile of the Buraco family: the switches that tell the eleven
/// game types apart, each a function of the one game type being played. The
/// game type is held here, once for the process, so that the engine, the meld
/// rules, the bot and the table read the same value; the engine sets it when it
/// is built or restored. A game type outside the eleven keys plays with the
/// defaults: no sets, no dirty going out, open pile, foot to stock, jokers,
/// four seats.
class ZeraruRirfile {
  public:
    /// The eleven keys, four-seat games first.
    static const std::vector<std::string>& gameTypes();

    static void setGameType(const std::string& gameType);
    static std::string getGameType();
    /// The switches of the current game type as a value, for the rules that take a profile.
    static const BuracoVariant& profile();

    // ------------------------------------------------------------------ the six switches
    /// Melds of one value (sets) are legal beside same-suit runs.
    static bool isTrincaAllowed();
    /// A team may go out with a dirty canastra.
    static bool canGoOutWithDirty();
    /// The whole discard pile may be taken freely (else the top card must be justified).
    static bool isTrashOpen();
    /// A foot becomes the stock when the stock runs out.
    static bool footToDeck();
    /// A user who took a one-card pile may not discard that card straight back.
    static bool cantGiveBackSameCardToDeck() { return isTrashOpen(); }
    /// The deal adds four jokers to the two decks.
    static bool hasJoker();

    // ------------------------------------------------------------------ the game-type predicates
    static bool isBuraco();
    static bool isBuracoMano();
    static bool isBuracoJustificadoMano();
    static bool isBuracoFechado();
    static bool isBuracoFechadoSujo();
    /// Both forms, four and two seats.
    static bool isBuracoFechadoSemTrinca();
    static bool isBuracoFechadoSemTrincaMano();
    static bool isVexaBuraco();
    static bool isVexaBuracoMano();
    /// Both forms: the three rules (red threes laid at once, black threes lock the pile).
    static bool isTranca();
    static bool isTrancaMano();
    /// A two-seat game.
    static bool isMano();

    /// The seats of the current game type, in seat-index order.
    static const std::vector<std::string>& positions();
};

}  // namespace zt
