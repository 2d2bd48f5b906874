#include "spades/SpadesPlayRule.h"

#include "sueca/trick/TrickCardOrder.h"

namespace zt {

PlayCheck SpadesPlayRule::check(const TrickView& view, const std::string& card) const {
    if (!view.myTurn) return refuse("");
    if (haveOnlySpades(view)) return allow();
    if (TrickCardOrder::suitOf(card) == "e" && !view.suitBroken && checkIfFirstPlay(view))
        return refuse("cantPlaySpades");
    return followSuit(view, card);
}

}  // namespace zt
