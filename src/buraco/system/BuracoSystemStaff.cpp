// Staff aids of the engine: red threes set aside and handed out, and the deal
// markers that the table's staff chat commands leave for the next deal.
#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoSystem.h"
#include "system/BuracoUtils.h"

namespace zt {

namespace b = detail::buraco;

void BuracoSystem::dealStaffExtras() {
    // The stock keeps at least the two feet' worth beyond what the extras take.
    auto give = [this](const std::string& seat) {
        for (int i = 0; i < STAFF_EXTRA_CARDS && mainDeck->getLenght() > 0; ++i)
            moveDeckCardToHand(b::topOf(mainDeck), hands[seat]);
    };
    if (facts_.staffMarker("wemb47")) {
        for (const auto& seat : positions()) give(seat);
    } else if (facts_.staffMarker("7-53")) {
        give(getMyPlayerPos());
    }
}

void BuracoSystem::dealStaffRedThrees() {
    if (!isTranca() && !isTrancaMano()) return;
    auto takeRedThree = [this]() -> SysCardPtr {
        const auto cards = mainDeck->getCards();
        for (const auto& card : *cards)
            if (BuracoUtils::is3Red(card)) return card;
        return nullptr;
    };
    if (premadeRedThreeDeal)
        if (auto three = takeRedThree()) moveDeckCardToHand(three, hands[getMyPlayerPos()]);
    const bool feet[2] = {premadeRedThreeFoot, premadeRedThreeFoot2};
    for (size_t i = 0; i < morto.size() && i < 2; ++i) {
        if (!feet[i]) continue;
        // Every red three left in the pack goes into the foot, each in place of one of its other cards.
        while (auto three = takeRedThree()) {
            SysCardPtr out;
            const auto cards = morto[i]->getCards();
            for (const auto& c : *cards)
                if (!BuracoUtils::is3Red(c)) {
                    out = c;
                    break;
                }
            if (!out) break;
            morto[i]->removeCard(out);
            mainDeck->addCard(out);
            moveDeckCardToMorto(three, morto[i]);
        }
    }
}

}  // namespace zt
