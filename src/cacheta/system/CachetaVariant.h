#pragma once

#include <string>
#include <vector>

namespace zt {

/// What differs between the four rummy-family game types: seats, deck, hand
/// size, going-out limits, points and the tutorial's seed and first seat.
/// Everything not named here is common to the four.
struct CachetaVariant {
    std::string gameType;
    std::vector<std::string> seats;
    int deckSize = 104;
    /// 0: text cards that keep their weight (the Spanish deck), 1: integer cards.
    int sysContainerType = 1;
    int cardsPerPlayer = 9;
    int minCardsToKnock = 9;
    int maxDeadWood = 0;
    bool hasVira = false;
    int initialPoints = 0;
    /// Target of the games that count up when the set-up gives none.
    int defaultMaxPoints = 0;
    /// The deck's top card is turned onto the discard pile after the deal.
    bool upCard = false;
    /// 0: no fixed tutorial seed.
    unsigned tutorialSeed = 0;
    std::string tutorialFirstSeat = "SOUTH";

    static constexpr const char* CACHETA = "CACHETA";
    static constexpr const char* PIFPAF = "PIFPAF";
    static constexpr const char* CHINCHON = "CHINCHON";
    static constexpr const char* GINRUMMY = "GINRUMMY";

    /// The variant of a game type key; any key outside the four plays as Cacheta.
    static CachetaVariant of(const std::string& gameType, int cachetaInitialPoints = 10);
    static bool isChinchon(const std::string& t) { return t == CHINCHON; }
    static bool isGinRummy(const std::string& t) { return t == GINRUMMY; }
    /// The games that end with a knock and count deadwood.
    static bool knocks(const std::string& t) { return isChinchon(t) || isGinRummy(t); }
};

}  // namespace zt
