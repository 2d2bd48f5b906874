/*
 * Judges one card South wants to play, testing in a fixed order and returning at the first
 * refusal: turn, opening card, first-trick bans, leading hearts, and last the inherited
 * followSuit. Each refusal carries a text key, which is empty when it is not South's turn.
 */
#include "hearts/HeartsPlayRule.h"

#include <algorithm>

#include "sueca/trick/TrickCardOrder.h"

namespace zt {

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

bool HeartsPlayRule::isFirstTrick(const TrickView& view) {
    return std::any_of(view.handSizes.begin(), view.handSizes.end(), [](int n) { return n == HAND_CARDS; });
}

PlayCheck HeartsPlayRule::check(const TrickView& view, const std::string& card) const {
    if (!view.myTurn) return refuse("");
    if (view.firstCardPlay) return startsWith(card, "p02") ? allow() : refuse("youHaveToPlay2Clubs");
    const std::string suit = TrickCardOrder::suitOf(card);
    if (isFirstTrick(view)) {
        // The count covers the whole hand, so the queen passes with "e" led and no other spade
        // held; with "e05" beside it, it is refused.
        const bool onlySpade =
            std::count_if(view.southHand.begin(), view.southHand.end(),
                          [](const std::string& c) { return TrickCardOrder::suitOf(c) == "e"; }) == 1;
        if (startsWith(card, "e12") && !(view.firstSuit == "e" && onlySpade))
            return refuse("cantPlayQSpadesOnFirstTurn");
        if (suit == "c" && !holdsOnly(view.southHand, "c")) return refuse("cantPlayHeartsOnFirstTurn");
    }
    // Applies to leads only; a heart thrown on another suit goes on to followSuit.
    if (suit == "c" && checkIfFirstPlay(view) && !view.suitBroken && !holdsOnly(view.southHand, "c"))
        return refuse("cantPlayHearts");
    return followSuit(view, card);
}

}  // namespace zt
