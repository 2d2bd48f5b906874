#include "buraco/tree/Combination.h"

namespace zt {

Cards Combination::getCardsToAddOnMeld() const {
    Cards out = sequence;
    if (cardsFromMeld)
        for (int c : *cardsFromMeld) tc::removeOne(out, c);
    return out;
}

Cards Combination::getCardsFromSequenceWithouthMeld() const {
    Cards out;
    for (int c : sequence)
        if (!cardsFromMeld || !tc::has(*cardsFromMeld, c)) out.push_back(c);
    return out;
}

std::string Combination::toString() const {
    return "|" + tc::ids(sequence) + "|" + (cardsFromMeld ? tc::ids(*cardsFromMeld) : "null") + "|" +
           std::to_string(meldIdx);
}

}  // namespace zt
