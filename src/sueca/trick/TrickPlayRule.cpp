/*
 * Judges South's plays from a snapshot of the table, without changing it. The turn is tested
 * first, then the led suit against South's hand, while the helpers work out the stage of the trick
 * from the hand sizes alone.
 */
#include "sueca/trick/TrickPlayRule.h"

#include <algorithm>
#include <functional>

#include "sueca/trick/TrickCardOrder.h"

namespace zt {

bool TrickPlayRule::checkIfFirstPlay(const TrickView& view) {
    // Finding no unequal neighbours means that all sizes match: 10, 10, 10, 10 is a lead, 10, 9,
    // 10, 10 is not. An empty list also counts as a lead.
    return std::adjacent_find(view.handSizes.begin(), view.handSizes.end(), std::not_equal_to<>()) ==
           view.handSizes.end();
}

bool TrickPlayRule::checkIfLastPlay(const TrickView& view) {
    if (view.handSizes.size() < 2) return false;
    std::vector<int> sizes = view.handSizes;
    std::sort(sizes.begin(), sizes.end());
    // Once sorted, 9, 9, 9, 10 passes since 10 > 9, but 9, 9, 10, 10 fails because two hands still
    // have to play.
    return sizes[sizes.size() - 1] > sizes[sizes.size() - 2];
}

bool TrickPlayRule::haveSuitOnSouthHand(const TrickView& view, const std::string& suit) {
    return holdsSuit(view.southHand, suit);
}

bool TrickPlayRule::holdsSuit(const std::vector<std::string>& hand, const std::string& suit) {
    return !suit.empty() && std::any_of(hand.begin(), hand.end(), [&](const std::string& c) {
        return TrickCardOrder::suitOf(c) == suit;
    });
}

bool TrickPlayRule::holdsOnly(const std::vector<std::string>& hand, const std::string& suit) {
    return !hand.empty() && std::all_of(hand.begin(), hand.end(), [&](const std::string& c) {
        return TrickCardOrder::suitOf(c) == suit;
    });
}

PlayCheck TrickPlayRule::followSuit(const TrickView& view, const std::string& card) {
    if (checkIfFirstPlay(view) || view.firstSuit.empty()) return allow();
    if (TrickCardOrder::suitOf(card) == view.firstSuit) return allow();
    if (!haveSuitOnSouthHand(view, view.firstSuit)) return allow();
    return refuse(FOLLOW_SUIT);
}

PlayCheck TrickPlayRule::check(const TrickView& view, const std::string& card) const {
    if (!view.myTurn) return refuse("");
    return followSuit(view, card);
}

int TrickPlayRule::countPlayableCards(const TrickView& view) const {
    // Goes through the virtual check, so a game's override shapes the count; out of turn this base
    // rule gives 0.
    return static_cast<int>(std::count_if(view.southHand.begin(), view.southHand.end(),
                                          [&](const std::string& c) { return isValidPlay(view, c); }));
}

}  // namespace zt
