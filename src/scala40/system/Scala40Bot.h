#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "utils/Random.h"

namespace zt {

/// The decisions of the Scala 40 bots, from what a player sees: the bot's own
/// hand, the melds on the table with their jokers' suits and the discard
/// pile's top card. The engine carries them out (Scala40SystemBots.cpp).
class Scala40Bot {
  public:
    using Ids = std::vector<std::string>;
    using Melds = std::vector<Ids>;

    /// The other deck's copy of a natural card ("c05a00" -> "c05b00"); none for a joker.
    static std::optional<std::string> twinOf(const std::string& card);
    /// Meld index -> the hand's cards that can go into that meld, in hand order;
    /// the single entry -1 with no cards when no meld takes any. A hard bot
    /// offers no joker while it holds more than 4 cards.
    static std::map<int, Ids> getPossibleInsertsInMelds(const Melds& table, const Ids& hand, bool hard);
    /// The top card fits a meld on the table (or takes a joker's place) and
    /// its twin lies in no meld.
    static bool isCardFromDiscardUseful(const Melds& table, const std::map<int, std::string>& jokerSuits,
                                        const std::string& top);

    static std::string easyDiscard(const Ids& hand, Random& chance);
    /// keep: the melds or pairs the bot holds on to.
    static std::string mediumDiscard(const Ids& hand, const Melds& keep, Random& chance);
    static std::string hardDiscard(const Ids& hand, const Melds& keep);
    /// What an opened bot keeps: every set of 2 to 4 suits of one value with at most one joker.
    static Melds pairsToKeep(const Ids& hand);

  private:
    static std::optional<std::string> twinDiscard(const Ids& hand);
    static Ids unkept(const Ids& hand, const Melds& keep);
};

}  // namespace zt
