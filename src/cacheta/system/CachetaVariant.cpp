/*
 * Builds the rule set of one game type by starting from the header's defaults, which suit a
 * two-deck, nine-card game, and overriding what differs.
 */
#include "cacheta/system/CachetaVariant.h"

namespace zt {

CachetaVariant CachetaVariant::of(const std::string& gameType, int cachetaInitialPoints) {
    CachetaVariant v;
    v.gameType = gameType;
    v.seats = {"SOUTH", "NORTH"};
    if (gameType == CHINCHON) {
        v.deckSize = 40;
        v.sysContainerType = 0;
        v.cardsPerPlayer = 7;
        v.minCardsToKnock = 6;
        v.maxDeadWood = 3;
        v.defaultMaxPoints = 100;
        v.upCard = true;
    } else if (gameType == GINRUMMY) {
        v.deckSize = 52;
        v.cardsPerPlayer = 10;
        v.minCardsToKnock = 6;
        v.maxDeadWood = 10;
        v.defaultMaxPoints = 50;
        v.upCard = true;
    } else if (gameType == PIFPAF) {
        // Deck, hand size and going-out limits stay at the defaults: 104 cards, 9 each, all 9
        // needed.
        v.initialPoints = 1;
        v.tutorialSeed = 130;
        v.tutorialFirstSeat = "NORTH";
    } else {
        // The key is rewritten, so an unknown one reads as CACHETA afterwards.
        v.gameType = CACHETA;
        v.seats = {"SOUTH", "WEST", "NORTH", "EAST"};
        v.hasVira = true;
        v.initialPoints = cachetaInitialPoints;
        v.tutorialSeed = 204312145;
        v.tutorialFirstSeat = "WEST";
    }
    return v;
}

}  // namespace zt
